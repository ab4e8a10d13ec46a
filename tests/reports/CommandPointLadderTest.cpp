// The command-point ladder: whose marks, in time order, and where they are drawn on the graph's axis.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/CommandPointLadder.h"
#include "reports/RecordingCanvas.h"

namespace tarnwick {
namespace {

// Only time, player number, class and text are set; the ladder takes a mark's name from the second
// element of ownWords.
LogEntry Entry(int seconds, int playerNumber, CommandClass commandClass, const char* name) {
    LogEntry entry{.seconds = seconds, .playerNumber = playerNumber, .commandClass = commandClass, .text = "line"};
    entry.ownWords = {"", name};
    return entry;
}

// Only the number and colour slot are set, the two fields these tests need.
PlayerRecord Player(int number, int colourSlot) {
    PlayerRecord player;
    player.playerNumber = number;
    player.colourSlot = colourSlot;
    return player;
}

TEST(CommandPointLadderTest, EachPlayersDoctrineAndUnlocksInTimeOrder) {
    // The entries are out of time order and include a production step, which is not a command-tree
    // step, and an unlock for player 9, who is not in the player list.
    const std::vector<LogEntry> entries{
        Entry(900, 2, CommandClass::AbilityObtained, "Raid"),
        Entry(420, 1, CommandClass::DoctrineChoice, "Infantry Company"),
        Entry(60, 1, CommandClass::Production, "Riflemen"),  // no command-tree step
        Entry(421, 1, CommandClass::AbilityObtained, "Defensive Operations"),
        Entry(899, 2, CommandClass::DoctrineChoice, "Armor Company"),
        Entry(950, 9, CommandClass::AbilityObtained, "of no player in the list"),
    };
    const std::vector<PlayerRecord> players{Player(1, 0), Player(2, 1), Player(3, 2)};
    // One strip per player in list order: player 1 keeps its doctrine at 420 and unlock at 421,
    // player 9's entry is dropped, and player 3, with no entries, gets an empty strip.
    const LadderStrips strips = CommandPointLadder(entries, IdTables{}, players);
    ASSERT_EQ(strips.size(), 3u);
    ASSERT_EQ(strips[0].size(), 2u);
    EXPECT_TRUE(strips[0][0].doctrine);
    EXPECT_EQ(strips[0][0].name, "Infantry Company");
    EXPECT_EQ(strips[0][1].seconds, 421);
    ASSERT_EQ(strips[1].size(), 2u);
    // Player 2's doctrine at 899 must come first although the entry list holds it after the unlock
    // at 900.
    EXPECT_EQ(strips[1][0].name, "Armor Company") << "sorted by time, not by position";
    EXPECT_TRUE(strips[2].empty());
}

TEST(CommandPointLadderTest, MarksLieOnTheGraphsTimeAxisAndLongWaitsAreShaded) {
    const std::vector<PlayerRecord> players{Player(1, 0), Player(2, 1)};
    // Marks are given as seconds, whether the mark is the doctrine, and name; the second player's
    // strip is empty.
    const LadderStrips strips{{{600, true, "Infantry Company"}, {660, false, "Rangers"}, {1200, false, "Howitzer"}}, {}};
    const ColourTable colours{};
    RecordingCanvas canvas;
    const Rect area{0, 300, 800, 300 + CommandPointLadderHeight(2)};
    // A 40-minute match: 600 s is minute 10 and lands at x 200, 660 s at 220 and 1200 s at 400.
    DrawCommandPointLadder(canvas, area, LadderInput{strips, players, colours, 40});

    // 40 minutes over 800 pixels: 20 pixels a minute.
    std::vector<int> markXs;
    // Polygons starting more than 16 pixels below the area's top are the marks; the top 16 rows
    // hold the caption.
    for (const DrawCall& call : canvas.Calls())
        if (call.kind == DrawKind::Polygon && call.points.front().y > area.top + 16) markXs.push_back(call.points.front().x);
    std::sort(markXs.begin(), markXs.end());
    EXPECT_EQ(markXs, (std::vector<int>{200, 220, 400}));

    // A fill matches on left, right and top only, so the 0 passed as bottom is never compared.
    const auto filled = [&](Rect r) {
        return std::any_of(canvas.Calls().begin(), canvas.Calls().end(),
                           [&](const DrawCall& c) { return c.kind == DrawKind::FillRect && c.rect.left == r.left && c.rect.right == r.right && c.rect.top == r.top; });
    };
    EXPECT_TRUE(filled({0, area.top + 17, 200, 0})) << "before the doctrine";
    // 220 to 400 spans 660 s to 1200 s, nine minutes without an unlock, which must be shaded.
    EXPECT_TRUE(filled({220, area.top + 17, 400, 0})) << "nine minutes without an unlock";
    // The second strip's row starts 18 pixels below the first and is shaded across the whole
    // width.
    EXPECT_TRUE(filled({0, area.top + 35, 800, 0})) << "the second player never chose";
    const bool saysNoDoctrine = std::any_of(canvas.Calls().begin(), canvas.Calls().end(),
                                            [](const DrawCall& c) { return c.text == "no doctrine chosen"; });
    EXPECT_TRUE(saysNoDoctrine);
    // No point of any call may leave the area's rows, top inclusive and bottom exclusive.
    for (const DrawCall& call : canvas.Calls())
        for (const Point p : call.points) {
            EXPECT_GE(p.y, area.top);
            EXPECT_LT(p.y, area.bottom);
        }
}

// The doctrine's name where it covers no mark, whole when a stretch between marks holds it,
// shortened with "..." when none does, and the caption's items only where they fit whole.
TEST(CommandPointLadderTest, DoctrineNameCoversNoMark) {
    const std::vector<PlayerRecord> players{Player(1, 0)};
    const ColourTable colours{};
    // Each case gives its name, the area's width, one player's marks and the expected text; an
    // expected text ending in "..." is only checked for being shortened.
    struct Case { const char* name; int width; std::vector<LadderMark> marks; const char* shown; } cases[] = {
        {"room before the choice", 800, {{600, true, "Infantry Company"}, {660, false, "Rangers"}}, "Infantry Company"},
        {"early choice, unlocks close after it", 800,
         {{10, true, "Infantry Company"}, {60, false, "Rangers"}, {120, false, "Howitzer"}}, "Infantry Company"},
        {"no stretch long enough", 240,
         {{10, true, "Infantry Company"}, {300, false, "Rangers"}, {600, false, "Howitzer"}, {900, false, "Raid"}}, "Inf..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LadderStrips strips{c.marks};
        RecordingCanvas canvas;
        // The area starts at y 0, so the 16-pixel caption limit is an absolute row here.
        const Rect area{0, 0, c.width, CommandPointLadderHeight(1)};
        DrawCommandPointLadder(canvas, area, LadderInput{strips, players, colours, 20});
        std::vector<Rect> markBoxes;
        for (const DrawCall& call : canvas.Calls())
            if (call.kind == DrawKind::Polygon && call.points.front().y > 16) {
                // Each mark's bounding box, with right and bottom one past the last pixel so the
                // overlap test below is half-open.
                Rect box{call.points[0].x, call.points[0].y, call.points[0].x, call.points[0].y};
                for (const Point p : call.points)
                    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x + 1), std::max(box.bottom, p.y + 1)};
                markBoxes.push_back(box);
            }
        // The first text below the caption band is taken as the doctrine's name.
        const auto name = std::find_if(canvas.Calls().begin(), canvas.Calls().end(),
                                       [](const DrawCall& call) { return call.kind == DrawKind::Text && call.points[0].y > 16; });
        ASSERT_NE(name, canvas.Calls().end());
        if (std::string(c.shown).ends_with("...")) {
            EXPECT_TRUE(name->text.ends_with("...")) << std::string(name->text.data(), name->text.size());
            EXPECT_LT(name->text.size(), std::string("Infantry Company").size());
        } else {
            EXPECT_EQ(name->text, c.shown);
        }
        // Text size is estimated from the character count and font, since the recording canvas
        // only records the calls.
        const TextExtent extent = EstimatedTextExtent(name->text.size(), name->font);
        const Rect textBox{name->points[0].x, name->points[0].y, name->points[0].x + extent.width, name->points[0].y + extent.height};
        EXPECT_GE(textBox.left, area.left);
        EXPECT_LE(textBox.right, area.right);
        for (const Rect& mark : markBoxes)
            EXPECT_FALSE(textBox.left < mark.right && mark.left < textBox.right) << "over the mark at " << mark.left;
        // Every caption item in the top band must end inside the right edge.
        for (const DrawCall& call : canvas.Calls())
            if (call.kind == DrawKind::Text && call.points[0].y <= 16)
                EXPECT_LE(call.points[0].x + EstimatedTextExtent(call.text.size(), call.font).width, area.right) << std::string(call.text.data(), call.text.size());
    }
}

TEST(CommandPointLadderTest, GraphKeepsTheWholePictureWhenTooLowForBoth) {
    const std::vector<PlayerRecord> players(8, Player(1, 0));
    const ColourTable colours{};
    // A 10-minute graph with scale 0 for eight copies of one player.
    const CpmGraphInput graph{players, colours, 10, 0};
    // Full strips in a tall picture, thinner ones in a lower one, none where not even those fit.
    for (const auto& [height, graphHeight] :
         {std::pair{600, 600 - CommandPointLadderHeight(8)}, std::pair{200, 120}, std::pair{150, 150}}) {
        RecordingCanvas canvas;
        DrawCpmGraphOverLadder(canvas, 600, height, graph, LadderStrips(8));
        // The first call is taken as the graph's background fill, so its rectangle shows how much
        // height the graph got.
        EXPECT_EQ(canvas.Calls().front().rect, (Rect{0, 0, 600, graphHeight})) << height;
    }
}

}  // namespace
}  // namespace tarnwick
