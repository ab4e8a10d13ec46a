// DrawMarks: the three tests of each mark and its shape by kind.
#include "mapview/MapMarks.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tarnwick {
namespace {

// Indexed by time-range row: row 3 gives 30, a window from t-30 to t+30; row 0 is cumulative and
// never uses its entry.
constexpr std::array<int, kTimeRangeRowCount> kHalfWidths = {0, 5, 15, 30, 60, 150, 300};

constexpr Pen kOutline{kWhite, 1};
constexpr int kDefenseLineWidth = 3;

bool IsConstruction(MarkKind kind) { return kind == MarkKind::Building || kind == MarkKind::Defenses; }

// The table a mark's label is named from, when its kind has a label whose flag is on.
std::optional<IdCategory> LabelCategory(MarkKind kind, const MapViewFlags& flags) {
    switch (kind) {
    case MarkKind::Building:
    case MarkKind::Defenses:
        // Buildings and Defenses share the building name table and the construction label flag.
        if (flags.constructionLabels) return IdCategory::Building;
        break;
    case MarkKind::UnitCommand:
        if (flags.unitCommandLabels) return IdCategory::UnitCommand;
        break;
    case MarkKind::SpecialAbility:
        if (flags.specialAbilityLabels) return IdCategory::SpecialAbility;
        break;
    default:
        break;
    }
    return std::nullopt;
}

void DrawDirectFireTracking(Canvas& canvas, int x, int y, Rgb colour) {
    // A plus of five pixels in the player's colour, ringed by eight white pixels on the axes at
    // distance 2 and on the diagonals.
    for (const Point p : {Point{x, y}, {x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}}) canvas.Pixel(p, colour);
    for (const Point p : {Point{x, y + 2}, {x, y - 2}, {x + 2, y}, {x - 2, y}, {x + 1, y + 1}, {x + 1, y - 1},
                          {x - 1, y + 1}, {x - 1, y - 1}})
        canvas.Pixel(p, kWhite);
}

void DrawShape(Canvas& canvas, const MapMark& mark, Rgb colour) {
    const int x = mark.x, y = mark.y;
    switch (mark.kind) {
    case MarkKind::Movement:
        canvas.FillRect({x - 1, y - 1, x + 1, y + 1}, colour);
        break;
    case MarkKind::Building:
        canvas.FillRect({x - 4, y - 4, x + 4, y + 4}, colour);
        canvas.FrameRect({x - 4, y - 4, x + 4, y + 4}, kWhite);
        break;
    case MarkKind::Defenses:
        // Unlike the other kinds, a defense is a thick line from the mark to its second point (x2,
        // y2).
        canvas.Line({x, y}, {mark.x2, mark.y2}, Pen{colour, kDefenseLineWidth});
        break;
    case MarkKind::UnitCommand:
        canvas.Polygon({{x - 5, y + 4}, {x, y - 6}, {x + 5, y + 4}}, kOutline, colour);
        break;
    case MarkKind::SpecialAbility:
        canvas.Ellipse({x - 5, y - 5, x + 5, y + 5}, kOutline, colour);
        break;
    case MarkKind::RallyPoint:
        canvas.Polygon({{x, y}, {x, y - 7}, {x + 5, y - 7}, {x + 5, y - 3}, {x + 2, y - 3}, {x + 2, y}}, kOutline, colour);
        break;
    case MarkKind::DirectFireTracking:
        DrawDirectFireTracking(canvas, x, y, colour);
        break;
    }
}

void DrawLabel(Canvas& canvas, const MapMark& mark, Rgb colour, IdCategory category, const IdTables& tables,
               const Font& font) {
    // The leader line is drawn even when the identifier has no name and the text is then skipped.
    canvas.Line({mark.x, mark.y}, {mark.x + 7, mark.y}, kOutline);
    const NarrowView name = LookupIdName(tables, category, static_cast<std::uint32_t>(mark.identifier));
    if (!name.empty()) canvas.Text({mark.x + 8, mark.y - 5}, name, font, kBlack, colour);
}

}  // namespace

int TimeRangeHalfWidth(int rangeRow) {
    // Row 0 and any row outside 1..6 give 0, which keeps the index inside kHalfWidths.
    return rangeRow > 0 && rangeRow < kTimeRangeRowCount ? kHalfWidths[static_cast<std::size_t>(rangeRow)] : 0;
}

std::vector<Rgb> MarkColours(const ColourTable& table, const std::vector<PlayerRecord>& players) {
    std::vector<Rgb> colours;
    colours.reserve(players.size());
    for (const PlayerRecord& player : players) colours.push_back(PlayerColour(table, player));
    return colours;
}

Font MarkLabelFont() { return Font{"Arial", 10, 400, 4}; }

int DrawMarks(MapPictureTarget& target, const MapMarksInput& input, const MarkSelection& selection, MarkCursor& cursor) {
    const bool cumulative = selection.rangeRow == 0;
    // Only a cumulative call that does not start again draws on top of the current picture; every
    // other call restores the bare map and resumes from the first mark.
    if (selection.fromScratch || !cumulative) {
        target.PutMapBitmap();
        cursor.continuation = 0;
    }
    // A cursor left by another mark list (a new analysis) may lie beyond this one.
    const std::size_t start = std::min(cursor.continuation, input.marks.size());
    const int t = selection.timeSeconds;
    const int h = TimeRangeHalfWidth(selection.rangeRow);
    const Font font = MarkLabelFont();
    Canvas& canvas = target.Surface();

    int drawn = 0;
    for (std::size_t i = start; i < input.marks.size(); ++i) {
        const MapMark& mark = input.marks[i];
        // In cumulative mode the sorted list means no later mark can be due, so the loop stops
        // instead of skipping.
        if (cumulative && mark.timeSeconds > t) break;
        // Player rows are one-based in the list, so row 2 keeps marks of player index 1.
        if (selection.playerRow != 0 && mark.playerIndex != selection.playerRow - 1) continue;
        if (selection.commandRow != 0 && static_cast<int>(mark.kind) != selection.commandRow) continue;
        if (!cumulative) {
            const bool keptBuilt = input.flags.persistentConstruction && IsConstruction(mark.kind);
            // With t = 100 and row 3 (h = 30), marks from 70 to 130 show; with persistent
            // construction on, a building at 20 also shows, but one at 140 does not.
            const bool inWindow = mark.timeSeconds <= t + h && (keptBuilt || mark.timeSeconds >= t - h);
            if (!inWindow) continue;
        }
        // The cursor points at the last drawn mark itself, so the next cumulative call starts by
        // drawing that mark once more.
        cursor.continuation = i;
        const std::size_t player = static_cast<std::size_t>(mark.playerIndex);
        // A mark with a negative or out-of-range player index is drawn in black.
        const Rgb colour = mark.playerIndex >= 0 && player < input.playerColours.size() ? input.playerColours[player] : kBlack;
        DrawShape(canvas, mark, colour);
        if (const auto category = LabelCategory(mark.kind, input.flags))
            DrawLabel(canvas, mark, colour, *category, input.tables, font);
        ++drawn;
    }
    return drawn;
}

}  // namespace tarnwick
