// The allies and axis lists: a faction picture, name and doctrine per player, the player's colour beside the picture.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "reports/PlayerColours.h"
#include "replay/PlayerRecord.h"
#include "reports/TeamLists.h"

namespace tarnwick::app {

inline constexpr int kFactionPictureCount = 10;
inline constexpr int kFactionPictureWidth = 41;
inline constexpr int kFactionPictureHeight = 16;

// Replaces the list's rows; each row carries its player's colour for the custom draw.
void FillTeamList(HWND list, const std::vector<TeamRow>& rows, const std::vector<PlayerRecord>& players,
                  const ColourTable& colours);

// The word on a team's heading ("probably won", "left the match" or nothing).
void ShowTeamResult(HWND label, NarrowView word);
// Its badge colour: green for the probable winner, red for the team that left.
COLORREF TeamResultColour(HWND label);

// The answer to a team list's NM_CUSTOMDRAW: column 0 of a row gets its player's colour as text
// background, the other columns the list's own background.
LRESULT AnswerTeamListDraw(NMLVCUSTOMDRAW& draw);

}  // namespace tarnwick::app
