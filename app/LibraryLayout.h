// The replay library's controls and where each one goes for a client size and the measured widths
// of their texts: a pure function, so that a test can lay it out at any size and font.
#pragma once

#include <functional>
#include <vector>

#include "win/ControlTable.h"

namespace tarnwick::app {

enum LibraryControl : int {
    kLibraryFolderEdit = 101,
    kLibraryFolderButton,
    kLibrarySubFolders,
    kLibrarySearch,
    kLibraryList,
    kLibraryProgress,
    kLibraryCount,
    kLibraryFolderLabel,
    kLibrarySearchLabel,
    kLibraryCopyButton,
    kLibraryOneRowPerMatch,
    kLibraryRulesButton,
    kLibraryPlayerLabel,
    kLibraryPlayer,
    kLibraryFactionLabel,
    kLibraryFaction,
    kLibraryMapLabel,
    kLibraryMap,
    kLibraryResultLabel,
    kLibraryResult,
    kLibraryFromLabel,
    kLibraryFrom,
    kLibraryUntilLabel,
    kLibraryUntil,
    kLibraryMinLengthLabel,
    kLibraryMinLength,
};

using LibraryBox = win::ControlPlace;

struct LibraryPlace {
    int id = 0;
    LibraryBox box;
    friend bool operator==(const LibraryPlace&, const LibraryPlace&) = default;
};

// What the layout needs of the font: the height of a line of text, and the drawn width of each
// control's text (a box: of the widest text it is meant to hold; a drop-down list: of its widest item).
struct LibraryMeasures {
    int lineHeight = 13;
    std::function<int(int id)> textWidth;
};

// Every control's place. The controls above the list flow in lines, wrapping before a label would
// be parted from its box; the count and the scan's progress share the last line when the count's
// text leaves room, else the progress takes a line of its own.
std::vector<LibraryPlace> LayOutLibrary(int clientWidth, int clientHeight, const LibraryMeasures& measures);

// The smallest client the layout is made for, from the line height.
int LibraryMinClientWidth(int lineHeight);
int LibraryMinClientHeight(int lineHeight);

}  // namespace tarnwick::app
