// DrawMarks through the recording canvas: each kind's shape and label, the three time tests, the
// filters, persistent construction and the continuation point.
#include <gtest/gtest.h>

#include <vector>

#include "mapview/MapMarks.h"
#include "reports/RecordingCanvas.h"

namespace tarnwick {
namespace {

// Tests DrawMarks by giving it a RecordingTarget and comparing the canvas calls it records against
// calls built by small helper functions. Draw filters out the fills that put the bare map back,
// counts those resets, and returns DrawMarks' own count of marks drawn. The time tests go through
// DrawnTimes, which maps each recorded call back to the mark that made it by its x. A MarkCursor
// can be shared between Draw calls to check how a later draw continues from where an earlier one
// stopped.
constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kBlue{0, 0, 200};

// Records the drawing, with a marker call for each time the bare map is put back.
class RecordingTarget final : public MapPictureTarget {
public:
    // Putting the map back is counted and recorded as one fill of the full 225 square in kMapBack.
    // Draw can then drop those fills by their colour.
    void PutMapBitmap() override { ++resets; canvas.FillRect({0, 0, 225, 225}, kMapBack); }
    Canvas& Surface() override { return canvas; }
    // A colour that no mark or label uses, so it works only as a tag for the bare map.
    static constexpr Rgb kMapBack{1, 2, 3};
    RecordingCanvas canvas;
    int resets = 0;
};

// Identifier 7 is given a name in three categories. Because Mark always uses identifier 7, labels
// read "Barracks", "Retreat" or "Artillery" depending on the mark's kind.
IdTables TablesWithNames() {
    BandEntries entries;
    entries.categories[static_cast<std::size_t>(IdCategory::Building)].push_back({"Barracks", 7, 0});
    entries.categories[static_cast<std::size_t>(IdCategory::UnitCommand)].push_back({"Retreat", 7, 0});
    entries.categories[static_cast<std::size_t>(IdCategory::SpecialAbility)].push_back({"Artillery", 7, 0});
    return IdTablesFromEntries(std::move(entries));
}

// The second point lies 20 to the right of and 10 below the first. The defense line from {50, 60}
// to {70, 70} comes from this offset.
MapMark Mark(int time, MarkKind kind, int player = 0, int x = 50, int y = 60) {
    return MapMark{.timeSeconds = time, .playerIndex = player, .kind = kind, .identifier = 7, .x = x, .y = y,
                   .x2 = x + 20, .y2 = y + 10};
}

struct Drawing {
    std::vector<DrawCall> calls;  // without the bare map
    int resets = 0;
    // The count that DrawMarks returns, not the number of canvas calls.
    int drawn = 0;
};

// Indexed by player: player 0 is red and player 1 is blue. Player 7 falls outside the list and is
// drawn black.
const std::vector<Rgb> kColours = {kRed, kBlue};

Drawing Draw(const std::vector<MapMark>& marks, MarkSelection selection, MapViewFlags flags = {},
             MarkCursor* cursor = nullptr) {
    // The tables are built once and shared by every Draw call.
    static const IdTables tables = TablesWithNames();
    RecordingTarget target;
    MarkCursor own;
    // Without a cursor from the test, a new local one is used, so each such call starts from its
    // own fresh cursor.
    const int drawn = DrawMarks(target, {marks, kColours, tables, flags}, selection, cursor ? *cursor : own);
    Drawing drawing{{}, target.resets, drawn};
    // Drops the bare-map fills. This is why kMapBack must never match a mark colour.
    for (const DrawCall& call : target.canvas.Calls())
        if (call.colour != RecordingTarget::kMapBack) drawing.calls.push_back(call);
    return drawing;
}

DrawCall Fill(Rect rect, Rgb colour) { return {.kind = DrawKind::FillRect, .rect = rect, .colour = colour}; }
DrawCall Frame(Rect rect) { return {.kind = DrawKind::FrameRect, .rect = rect, .colour = kWhite}; }
DrawCall LineCall(Point a, Point b, Pen pen) { return {.kind = DrawKind::Line, .points = {a, b}, .pen = pen}; }
DrawCall PolygonCall(std::vector<Point> points, Rgb fill) {
    return {.kind = DrawKind::Polygon, .points = std::move(points), .pen = {kWhite, 1}, .fill = fill};
}
DrawCall PixelCall(Point p, Rgb colour) { return {.kind = DrawKind::Pixel, .points = {p}, .colour = colour}; }

// Each shape is centred on (50, 60) in player 1's blue. For example, movement is the rect from 49
// to 51, and a building is the rect from 46 to 54 with a white frame on the same rect. The
// triangle has its base at y 64 and its apex at y 54. The rally flag starts at the mark's point
// and rises to y 53.
TEST(DrawMarks, EachKindHasItsShapeInItsPlayersColour) {
    struct Case { const char* name; MarkKind kind; std::vector<DrawCall> expected; } cases[] = {
        {"movement: 2x2 square", MarkKind::Movement, {Fill({49, 59, 51, 61}, kBlue)}},
        {"building: square with a white frame", MarkKind::Building,
         {Fill({46, 56, 54, 64}, kBlue), Frame({46, 56, 54, 64})}},
        {"defense: thick line to the second point", MarkKind::Defenses, {LineCall({50, 60}, {70, 70}, {kBlue, 3})}},
        {"unit command: triangle", MarkKind::UnitCommand, {PolygonCall({{45, 64}, {50, 54}, {55, 64}}, kBlue)}},
        {"special ability: circle", MarkKind::SpecialAbility,
         {{.kind = DrawKind::Ellipse, .rect = {45, 55, 55, 65}, .pen = {kWhite, 1}, .fill = kBlue}}},
        {"rally point: flag", MarkKind::RallyPoint,
         {PolygonCall({{50, 60}, {50, 53}, {55, 53}, {55, 57}, {52, 57}, {52, 60}}, kBlue)}},
        {"direct-fire tracking: a cross in the colour in a white ring", MarkKind::DirectFireTracking,
         {PixelCall({50, 60}, kBlue), PixelCall({50, 61}, kBlue), PixelCall({50, 59}, kBlue), PixelCall({51, 60}, kBlue),
          PixelCall({49, 60}, kBlue), PixelCall({50, 62}, kWhite), PixelCall({50, 58}, kWhite),
          PixelCall({52, 60}, kWhite), PixelCall({48, 60}, kWhite), PixelCall({51, 61}, kWhite),
          PixelCall({51, 59}, kWhite), PixelCall({49, 61}, kWhite), PixelCall({49, 59}, kWhite)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Draw({Mark(10, c.kind, 1)}, {.timeSeconds = 10, .fromScratch = true}).calls, c.expected);
    }
}

// A label adds a white one-pixel line from the mark to (57, 60), then the name at (58, 55) in
// black on the player's colour (red, for player 0). The expected calls are the plain shape
// followed by these two calls, so labels are always drawn after the shape.
TEST(DrawMarks, LabelsFollowTheirFlags) {
    const DrawCall line = LineCall({50, 60}, {57, 60}, {kWhite, 1});
    const auto text = [](const char* name) {
        return DrawCall{.kind = DrawKind::Text, .points = {{58, 55}}, .colour = kBlack, .fill = kRed, .text = name,
                        .font = Font{"Arial", 10, 400, 4}};
    };
    const MapViewFlags all{.constructionLabels = true, .specialAbilityLabels = true, .unitCommandLabels = true};
    struct Case { const char* name; MarkKind kind; MapViewFlags flags; std::vector<DrawCall> labelCalls; } cases[] = {
        {"building named from the building table", MarkKind::Building, {.constructionLabels = true},
         {line, text("Barracks")}},
        {"defense too, at its first point", MarkKind::Defenses, {.constructionLabels = true}, {line, text("Barracks")}},
        {"unit command", MarkKind::UnitCommand, {.unitCommandLabels = true}, {line, text("Retreat")}},
        {"special ability", MarkKind::SpecialAbility, {.specialAbilityLabels = true}, {line, text("Artillery")}},
        {"building with only the other flags", MarkKind::Building,
         {.specialAbilityLabels = true, .unitCommandLabels = true}, {}},
        {"labels off", MarkKind::UnitCommand, {}, {}},
        {"movement never", MarkKind::Movement, all, {}},
        {"rally point never", MarkKind::RallyPoint, all, {}},
        {"direct-fire tracking never", MarkKind::DirectFireTracking, all, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DrawCall> shape = Draw({Mark(10, c.kind)}, {.timeSeconds = 10}).calls;
        std::vector<DrawCall> expected = shape;
        expected.insert(expected.end(), c.labelCalls.begin(), c.labelCalls.end());
        EXPECT_EQ(Draw({Mark(10, c.kind)}, {.timeSeconds = 10}, c.flags).calls, expected);
    }
}

TEST(DrawMarks, AnUnnamedIdentifierGivesTheLineWithoutText) {
    MapMark mark = Mark(10, MarkKind::Building);
    mark.identifier = 5000;  // beyond the tables
    // Identifier 5000 has no name, so the only calls are the fill, the frame and the leader line:
    // three in all.
    const auto calls = Draw({mark}, {.timeSeconds = 10}, {.constructionLabels = true}).calls;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back(), LineCall({50, 60}, {57, 60}, {kWhite, 1}));
}

std::vector<int> DrawnTimes(const std::vector<MapMark>& marks, const Drawing& drawing) {
    // Each test mark has its own x, so the first point of a call names the mark.
    std::vector<int> times;
    for (const DrawCall& call : drawing.calls) {
        const bool isRect = call.kind == DrawKind::FillRect || call.kind == DrawKind::FrameRect;
        // A rect is traced back through its centre. The building rect from 46 to 54, for example,
        // gives x 50. Adjacent calls from the same mark are merged, so a mark drawn with several
        // calls yields one time.
        const int x = isRect ? (call.rect.left + call.rect.right) / 2 : call.points.at(0).x;
        for (const MapMark& m : marks)
            if (m.x == x && (times.empty() || times.back() != m.timeSeconds)) times.push_back(m.timeSeconds);
    }
    return times;
}

TEST(DrawMarks, TimeTestsFiltersAndWindows) {
    // Setting x to the time lets DrawnTimes read each mark's time straight from its calls.
    const auto at = [](int time, MarkKind kind, int player = 0) { return Mark(time, kind, player, time, 100); };
    struct Case {
        const char* name;
        std::vector<MapMark> marks;
        MarkSelection selection;
        MapViewFlags flags;
        std::vector<int> times;
    } cases[] = {
        {"cumulative at 0 shows the bare map", {at(1, MarkKind::Movement), at(2, MarkKind::Building)},
         {.timeSeconds = 0, .fromScratch = true}, {}, {}},
        {"cumulative includes its own second", {at(1, MarkKind::Movement), at(5, MarkKind::Movement), at(6, MarkKind::Movement)},
         {.timeSeconds = 5, .fromScratch = true}, {}, {1, 5}},
        {"persistent construction with 1min range at 600",
         {at(100, MarkKind::Building), at(569, MarkKind::Movement), at(620, MarkKind::Defenses),
          at(631, MarkKind::Building)},
         {.timeSeconds = 600, .rangeRow = 3}, {.persistentConstruction = true}, {100, 620}},
        {"the same window without persistent construction",
         {at(100, MarkKind::Building), at(570, MarkKind::Movement), at(620, MarkKind::Building),
          at(631, MarkKind::Building)},
         {.timeSeconds = 600, .rangeRow = 3}, {}, {570, 620}},
        {"10sec window holds both ends", {at(4, MarkKind::Movement), at(5, MarkKind::Movement), at(15, MarkKind::Movement),
                                          at(16, MarkKind::Movement)},
         {.timeSeconds = 10, .rangeRow = 1}, {}, {5, 15}},
        {"one player", {at(1, MarkKind::Movement, 0), at(2, MarkKind::Movement, 1), at(3, MarkKind::Movement, 0)},
         {.playerRow = 2, .timeSeconds = 9}, {}, {2}},
        {"one kind", {at(1, MarkKind::Movement), at(2, MarkKind::RallyPoint), at(3, MarkKind::Movement)},
         {.commandRow = 6, .timeSeconds = 9}, {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DrawnTimes(c.marks, Draw(c.marks, c.selection, c.flags)), c.times);
    }
}

TEST(DrawMarks, CumulativeStopsAtTheFirstLaterMarkOfAnyPlayer) {
    // Unsorted on purpose: a mark of player 1 at 3 after player 2's mark at 9 is never reached.
    const std::vector<MapMark> marks = {Mark(1, MarkKind::Movement, 0, 1), Mark(9, MarkKind::Movement, 1, 9),
                                        Mark(3, MarkKind::Movement, 0, 3)};
    // Player row 1 shows only player 0. The scan still stops at player 1's mark at 9, so player
    // 0's mark at 3 is never drawn.
    EXPECT_EQ(DrawnTimes(marks, Draw(marks, {.playerRow = 1, .timeSeconds = 5})), std::vector<int>{1});
}

TEST(DrawMarks, ContinuationPointAddsOnlyTheMarksThatBecameDue) {
    std::vector<MapMark> marks;
    // The times 1, 2, 4, 4, 7 get the x values 10, 21, 42, 43, 74, unique even where times repeat.
    for (int t : {1, 2, 4, 4, 7}) marks.push_back(Mark(t, MarkKind::Movement, 0, 10 * t + static_cast<int>(marks.size())));
    MarkCursor cursor;
    const Drawing first = Draw(marks, {.timeSeconds = 2, .fromScratch = true}, {}, &cursor);
    EXPECT_EQ(first.resets, 1);
    EXPECT_EQ(first.drawn, 2);
    // The continuation is the index of the last mark drawn. That mark is counted again next time,
    // which is why the second draw reports 3 marks for two new ones.
    EXPECT_EQ(cursor.continuation, 1u);
    // The last mark drawn is looked at again, then the two of time 4; the map is not put back.
    const Drawing second = Draw(marks, {.timeSeconds = 4}, {}, &cursor);
    EXPECT_EQ(second.resets, 0);
    EXPECT_EQ(second.drawn, 3);
    EXPECT_EQ(cursor.continuation, 3u);
    // A time window always starts again from the bare map and the first mark.
    const Drawing window = Draw(marks, {.timeSeconds = 7, .rangeRow = 1}, {}, &cursor);
    EXPECT_EQ(window.resets, 1);
    EXPECT_EQ(window.drawn, 4);  // times 2, 4, 4 and 7 lie within 7 +- 5
    EXPECT_EQ(cursor.continuation, 4u);
}

TEST(DrawMarks, ACursorBeyondAShorterListDrawsNothingAndDoesNotRead) {
    // Index 50 is past the one-mark list, so nothing is drawn and the list is never read at that
    // position.
    MarkCursor cursor{50};
    const Drawing drawing = Draw({Mark(1, MarkKind::Movement)}, {.timeSeconds = 9}, {}, &cursor);
    EXPECT_EQ(drawing.drawn, 0);
}

TEST(DrawMarks, AMarkOfAnUnknownPlayerIsBlack) {
    // Player 7 is beyond the two colours given, so the mark is black.
    const Drawing drawing = Draw({Mark(1, MarkKind::Movement, 7)}, {.timeSeconds = 9});
    ASSERT_EQ(drawing.calls.size(), 1u);
    EXPECT_EQ(drawing.calls[0].colour, kBlack);
}

TEST(TimeRanges, HalfWidthsByRow) {
    // Rows 0 and 7, like -1, have a half-width of 0.
    const int expected[] = {0, 5, 15, 30, 60, 150, 300, 0};
    for (int row = 0; row < 8; ++row) EXPECT_EQ(TimeRangeHalfWidth(row), expected[row]) << row;
    EXPECT_EQ(TimeRangeHalfWidth(-1), 0);
}

}  // namespace
}  // namespace tarnwick
