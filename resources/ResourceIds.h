// Numbers of the resources and menu commands, shared by the resource script and the shell.
#pragma once

#define IDI_PROGRAM 49
#define IDB_ALLIED_HEADING 50
#define IDB_AXIS_HEADING 51
#define IDB_BANNER 52
#define IDB_GAME_SETUP_HEADING 53
#define IDB_COVER 59
// Map pictures of the catalogue, one number per row; the catalogue says which is which.
#define IDB_MAP_FIRST 60
#define IDB_MAP_LAST 108
// Faction pictures of the team lists, ten in a row from this number.
#define IDI_FACTION_FIRST 400
#define IDD_MAP_VIEW 500
#define IDR_MAIN_MENU 400
#define IDR_SHORTCUTS 401
#define IDD_RENAME_REPLAY 501
#define IDD_ABOUT 502
#define IDD_REPLAY_LIBRARY 503
#define IDD_KEEP_MATCHES 504

#define IDM_OPEN_REPLAY 101
#define IDM_ABOUT 102
#define IDM_EDIT_INTERNAL_NAME 103
#define IDM_EXIT 128
#define IDM_COPY_TO_PLAYBACK 129
#define IDM_COPY_AND_START_GAME 130
#define IDM_ASSOCIATE_FILES 1032
#define IDM_PARSE_WITH_BAND_FIRST 5100
#define IDM_AUTO_DETECT_BAND 5199
#define IDM_EXPORT_ID_DATA 6000
#define IDM_SHOW_TAB_FIRST 7001  /* Ctrl+1 ... Ctrl+6: the tabs in their order */
#define IDM_REANALYSE 7010
#define IDM_FIND 7011
#define IDM_FIND_NEXT 7012
#define IDM_FIND_PREVIOUS 7013
#define IDM_COPY 7020
#define IDM_SELECT_ALL 7021
#define IDM_SAVE_REPORT 7030
#define IDM_RECENT_FIRST 7040  /* ... 7047: the recent replays, newest first */
#define IDM_RECENT_NONE 7049
#define IDM_REPLAY_LIBRARY 7050
#define IDM_KEEP_MATCHES 7060
#define IDM_KEPT_MATCHES 7061
