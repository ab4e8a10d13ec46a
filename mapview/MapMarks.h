// Drawing the match's commands onto the map picture: which marks show for the Map View's
// filters, a time and a time range, and each mark's shape, colour and label.
#pragma once

#include <cstddef>
#include <vector>

#include "gamedata/IdTables.h"
#include "reports/Canvas.h"
#include "reports/CommandLog.h"
#include "reports/PlayerColours.h"
#include "replay/PlayerRecord.h"

namespace tarnwick {

// The Map View's options that change the drawing; all off until the user turns them on.
struct MapViewFlags {
    bool persistentConstruction = false;  // buildings and defenses of the past stay in a time window
    bool constructionLabels = false;
    bool specialAbilityLabels = false;
    bool unitCommandLabels = false;
};

// What to show: the rows of the Map View's three lists, a time, and whether to start again.
struct MarkSelection {
    int playerRow = 0;     // 0 every player, otherwise the player with index playerRow - 1
    int commandRow = 0;    // 0 every kind, otherwise the MarkKind with this number
    int timeSeconds = 0;
    int rangeRow = 0;      // 0 cumulative, otherwise a time window (see TimeRangeHalfWidth)
    bool fromScratch = false;
};

struct MapMarksInput {
    const std::vector<MapMark>& marks;       // sorted by time
    const std::vector<Rgb>& playerColours;   // by player index
    const IdTables& tables;                  // the label names
    MapViewFlags flags;
};

// The map picture DrawMarks draws on: its canvas, and a way to put the map's own picture back
// (erasing every mark).
class MapPictureTarget {
public:
    virtual ~MapPictureTarget() = default;
    virtual void PutMapBitmap() = 0;
    virtual Canvas& Surface() = 0;

protected:
    MapPictureTarget() = default;
    MapPictureTarget(const MapPictureTarget&) = default;
    MapPictureTarget& operator=(const MapPictureTarget&) = default;
};

// The index of the last mark drawn, where a cumulative call that does not start again resumes,
// so a playback tick costs only the marks that became due.
struct MarkCursor {
    std::size_t continuation = 0;
};

// The rows of the time-range list.
inline constexpr int kTimeRangeRowCount = 7;

// Half the width of a time-range row's window in seconds; 0 for row 0 (cumulative) and for rows
// outside the list.
int TimeRangeHalfWidth(int rangeRow);

// The colour of each player's marks, by player index.
std::vector<Rgb> MarkColours(const ColourTable& table, const std::vector<PlayerRecord>& players);

// The font of the labels: narrow Arial, small enough to sit beside a mark.
Font MarkLabelFont();

// Draws the selected marks in list order (later ones cover earlier ones) and returns how many it
// drew. A time window, or `fromScratch`, starts from the bare map; a cumulative call otherwise
// adds the marks from the continuation point on. A cumulative call stops at the first mark later
// than the time, whatever the filters, since the list is sorted by time.
int DrawMarks(MapPictureTarget& target, const MapMarksInput& input, const MarkSelection& selection, MarkCursor& cursor);

}  // namespace tarnwick
