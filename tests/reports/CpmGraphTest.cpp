// CPM Graph: the count scale, the player lines, both axes with their ticks and labels, the empty picture.
#include <gtest/gtest.h>

#include <vector>

#include "reports/CpmGraph.h"
#include "reports/RecordingCanvas.h"

namespace tarnwick {
namespace {

PlayerRecord PlayerWithCounts(Side side, int colourSlot, std::initializer_list<std::pair<int, int>> minuteCounts) {
    PlayerRecord p;
    p.side = side;
    p.colourSlot = colourSlot;
    for (const auto& [minute, count] : minuteCounts) p.tally.commandsPerMinute[static_cast<std::size_t>(minute)] = count;
    return p;
}

std::vector<DrawCall> Kind(const std::vector<DrawCall>& calls, DrawKind kind) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<DrawCall> LinesIn(const std::vector<DrawCall>& calls, Rgb colour) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : Kind(calls, DrawKind::Line))
        if (c.pen == Pen{colour, 1}) out.push_back(c);
    return out;
}

DrawCall LineCall(int x1, int y1, int x2, int y2, Rgb colour = kBlack) {
    return {.kind = DrawKind::Line, .points = {{x1, y1}, {x2, y2}}, .pen = {colour, 1}};
}

DrawCall Label(int x, int y, const char* text) {
    return {.kind = DrawKind::Text, .points = {{x, y}}, .colour = kBlack, .fill = kWhite, .text = text};
}

TEST(CpmGraph, ScaleIsTheLargestCountBelow1000WithinTheMatch) {
    struct Case { const char* name; int lengthMinutes; std::vector<PlayerRecord> players; int expected; } cases[] = {
        {"no players", 12, {}, 0},
        {"no commands", 12, {PlayerWithCounts(Side::Allies, 0, {})}, 0},
        {"largest of all players", 12,
         {PlayerWithCounts(Side::Allies, 0, {{0, 40}, {3, 90}}), PlayerWithCounts(Side::Axis, 1, {{12, 150}})}, 150},
        {"1000 and more do not count", 12, {PlayerWithCounts(Side::Allies, 0, {{1, 999}, {2, 1000}, {3, 5000}})}, 999},
        {"minutes after the match do not count", 12, {PlayerWithCounts(Side::Allies, 0, {{12, 20}, {13, 400}})}, 20},
        {"match of 0 minutes reads minute 0", 0, {PlayerWithCounts(Side::Allies, 0, {{0, 7}, {1, 9}})}, 7},
        {"long match stops at the last counted minute", 400, {PlayerWithCounts(Side::Allies, 0, {{255, 60}})}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrepareCpmGraph(c.players, c.lengthMinutes), c.expected);
    }
}

// A 12-minute match on 600 x 400: 50 pixels a minute. The scale 150 gives 8/3 pixels a command.
TEST(CpmGraph, TwelveMinutesWithScale150) {
    std::vector<PlayerRecord> players{
        PlayerWithCounts(Side::Allies, 0, {{1, 75}, {2, 150}, {5, 1500}}),  // 1500 leaves the top of the picture
        PlayerWithCounts(Side::Axis, 1, {{12, 30}}),
    };
    players[0].name = u"Able";
    const ColourTable colours = BuildColourTable(1);
    ASSERT_EQ(PrepareCpmGraph(players, 12), 150);
    RecordingCanvas canvas;
    DrawCpmGraph(canvas, 600, 400, {players, colours, 12, 150});
    const auto& calls = canvas.Calls();

    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front(), (DrawCall{.kind = DrawKind::FillRect, .rect = {0, 0, 600, 400}, .colour = kWhite}));
    EXPECT_EQ(calls.back(), (DrawCall{.kind = DrawKind::FrameRect, .rect = {0, 0, 600, 400}, .colour = kBlack}));

    // One segment per minute 0 to 12, the last one ending beyond the right edge.
    const Rgb blue{0, 0, 255}, red{255, 0, 0};
    const std::vector<DrawCall> allied = LinesIn(calls, blue);
    ASSERT_EQ(allied.size(), 13u);
    EXPECT_EQ(allied[0], LineCall(0, 400, 50, 200, blue));
    EXPECT_EQ(allied[1], LineCall(50, 200, 100, 0, blue));
    EXPECT_EQ(allied[4], LineCall(200, 400, 250, -3600, blue));
    EXPECT_EQ(allied[12], LineCall(600, 400, 650, 400, blue));
    const std::vector<DrawCall> axis = LinesIn(calls, red);
    ASSERT_EQ(axis.size(), 13u);
    EXPECT_EQ(axis[11], LineCall(550, 400, 600, 320, red));
    EXPECT_EQ(axis[12], LineCall(600, 320, 650, 400, red));
    // Later players are drawn over earlier ones.
    const auto firstOf = [&](Rgb colour) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == DrawKind::Line && calls[i].pen.colour == colour) return i;
        return calls.size();
    };
    EXPECT_LT(firstOf(blue), firstOf(red));

    // Time axis: majors at 5, 10, 15 (k <= 12 + 5), each followed by its four minor ticks.
    std::vector<DrawCall> black = LinesIn(calls, kBlack);
    std::vector<DrawCall> expectedTime;
    for (const int x : {250, 500, 750}) {
        expectedTime.push_back(LineCall(x, 400, x, 390));
        for (int j = 1; j <= 4; ++j) expectedTime.push_back(LineCall(x - 50 * j, 400, x - 50 * j, 393));
    }
    ASSERT_GE(black.size(), expectedTime.size());
    EXPECT_EQ(std::vector<DrawCall>(black.begin(), black.begin() + 15), expectedTime);

    // Count axis: steps of 10 up to 160 (v <= 150 + 10); minor ticks half a step below.
    const std::vector<DrawCall> countTicks(black.begin() + 15, black.end());
    ASSERT_EQ(countTicks.size(), 32u);
    EXPECT_EQ(countTicks[0], LineCall(0, 373, 10, 373));  // 400 - 26.67 truncated
    EXPECT_EQ(countTicks[1], LineCall(0, 386, 5, 386));   // 13.33 + 373 truncated
    EXPECT_EQ(countTicks[28], LineCall(0, 0, 10, 0));     // v = 150 at the very top
    EXPECT_EQ(countTicks[29], LineCall(0, 13, 5, 13));
    EXPECT_EQ(countTicks[30], LineCall(0, -26, 10, -26)); // v = 160, truncated toward zero
    EXPECT_EQ(countTicks[31], LineCall(0, -12, 5, -12));

    // Labels that would stand outside the picture (15 minutes, 150 and 160 commands) are left out.
    const std::vector<DrawCall> texts = Kind(calls, DrawKind::Text);
    std::vector<DrawCall> expectedTexts{Label(242, 375, "5"), Label(492, 375, "10")};
    expectedTexts.push_back(Label(15, 368, "10"));
    ASSERT_EQ(texts.size(), 2u + 14u + 2u + 2u);
    EXPECT_EQ(std::vector<DrawCall>(texts.begin(), texts.begin() + 3), expectedTexts);
    EXPECT_EQ(texts[15], Label(15, 21, "140"));
    EXPECT_EQ(texts[18], Label(60, 3, "x: minutes"));
    EXPECT_EQ(texts[19], Label(60, 20, "y: commands"));

    // The legend at the top right: a box over the lines, then per player its colour and name.
    const std::vector<DrawCall> fills = Kind(calls, DrawKind::FillRect);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[1], (DrawCall{.kind = DrawKind::FillRect, .rect = {424, 6, 594, 44}, .colour = kWhite}));
    EXPECT_EQ(fills[2], (DrawCall{.kind = DrawKind::FillRect, .rect = {430, 15, 448, 18}, .colour = blue}));
    EXPECT_EQ(fills[3], (DrawCall{.kind = DrawKind::FillRect, .rect = {430, 31, 448, 34}, .colour = red}));
    EXPECT_EQ(texts[16].points, (std::vector<Point>{{454, 9}}));
    EXPECT_EQ(texts[16].text, "Able");
    EXPECT_EQ(texts[17].points, (std::vector<Point>{{454, 25}}));
    EXPECT_EQ(texts[17].colour, kBlack);
}

TEST(CpmGraph, ScaleAbove150CountsInTwenties) {
    const std::vector<PlayerRecord> players{PlayerWithCounts(Side::Allies, 0, {{3, 151}})};
    const ColourTable colours = BuildColourTable(1);
    RecordingCanvas canvas;
    DrawCpmGraph(canvas, 600, 400, {players, colours, 12, PrepareCpmGraph(players, 12)});
    const std::vector<DrawCall> black = LinesIn(canvas.Calls(), kBlack);
    ASSERT_EQ(black.size(), 15u + 16u);  // 20, 40, ... 160 (v <= 151 + 20)
    EXPECT_EQ(black[15], LineCall(0, 347, 10, 347));  // 400 - 20 * 400 / 151 = 347.02
    EXPECT_EQ(black[16], LineCall(0, 373, 5, 373));   // 347 + 26.49
    EXPECT_EQ(black[29], LineCall(0, -23, 10, -23));  // v = 160: -23.84
    EXPECT_EQ(black[30], LineCall(0, 3, 5, 3));       // -23 + 26.49
    const std::vector<DrawCall> texts = Kind(canvas.Calls(), DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u + 7u + 1u + 2u);  // time, count up to 140, the legend's one name, captions
    EXPECT_EQ(texts[2], Label(15, 342, "20"));
    EXPECT_EQ(texts[8], Label(15, 24, "140"));
}

// The graph's own steps where labels stand 14 pixels apart or more, else the next of 10, 20, 50, ...
TEST(CpmGraph, CountAxisStepKeepsLabelsApart) {
    struct Case { int scale; int height; int step; } cases[] = {
        {150, 400, 10},  // 26.7 pixels apart
        {151, 400, 20},
        {560, 400, 20},  // 14.3
        {560, 170, 50},  // 20 would be 6.1 pixels; 50 is 15.2
        {560, 100, 100},
        {140, 170, 20},  // 10 would be 12.1
        {60, 50, 20},
        {999, 30, 500},
        {999, 5, 1000},  // above the scale: one label
        {5, 400, 10},
        {0, 400, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(CountAxisStep(c.scale, c.height), c.step) << c.scale << " " << c.height;
}

// A 560-command spike in a window-sized graph: 50 would stand 15 pixels apart, closer than a label
// is high, so labels every 100, minor ticks at the halves.
TEST(CpmGraph, SpikeInASmallGraphKeepsItsLabelsReadable) {
    const std::vector<PlayerRecord> players{PlayerWithCounts(Side::Allies, 0, {{3, 560}})};
    const ColourTable colours = BuildColourTable(1);
    RecordingCanvas canvas;
    DrawCpmGraph(canvas, 400, 170, {players, colours, 12, PrepareCpmGraph(players, 12)});
    std::vector<DrawCall> texts = Kind(canvas.Calls(), DrawKind::Text);
    std::erase_if(texts, [](const DrawCall& call) { return call.points[0].x != 15; });  // the count labels
    ASSERT_EQ(texts.size(), 5u);  // 100, 200, ... 500; 600 would stand above the picture
    EXPECT_EQ(texts.front().text, "100");
    EXPECT_EQ(texts.back().text, "500");
    for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_GE(texts[i - 1].points[0].y - texts[i].points[0].y, 16);
    const std::vector<DrawCall> black = LinesIn(canvas.Calls(), kBlack);
    const DrawCall& major = black[black.size() - 12];  // 100: 170 - 30.36
    EXPECT_EQ(major, LineCall(0, 139, 10, 139));
    EXPECT_EQ(black[black.size() - 11], LineCall(0, 154, 5, 154));  // 50 below it
}

Rect TextBox(const DrawCall& call) {
    const std::size_t characters = call.wideText.empty() ? call.text.size() : call.wideText.size();
    const TextExtent extent = EstimatedTextExtent(characters, call.font);
    return {call.points[0].x, call.points[0].y, call.points[0].x + extent.width, call.points[0].y + extent.height};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every size from a small window to a large screen, 2 to 8 players, short to long matches: every
// label whole inside the picture, no two labels on one another, the legend over none of them, and
// still labels on both axes.
TEST(CpmGraph, LabelsStandWholeAndApartAtEverySize) {
    const std::pair<int, int> sizes[] = {{300, 100}, {740, 100}, {740, 300}, {1600, 700}};
    for (const int playerCount : {2, 4, 8})
        for (const int lengthMinutes : {12, 45, 100, 250})
            for (const auto& [width, height] : sizes) {
                SCOPED_TRACE(testing::Message() << playerCount << " players, " << lengthMinutes << " minutes, " << width
                                                << " x " << height);
                std::vector<PlayerRecord> players;
                for (int i = 0; i < playerCount; ++i) {
                    PlayerRecord player = PlayerWithCounts(i % 2 ? Side::Axis : Side::Allies, i / 2, {});
                    player.name = i % 3 ? u"Sytrak" : u"A rather long player name";
                    for (int d = 0; d <= std::min(lengthMinutes, 255); ++d)
                        player.tally.commandsPerMinute[static_cast<std::size_t>(d)] = (d * 37 + i * 53) % (40 + 30 * i);
                    players.push_back(player);
                }
                const ColourTable colours = BuildColourTable(1);
                RecordingCanvas canvas;
                DrawCpmGraph(canvas, width, height, {players, colours, lengthMinutes, PrepareCpmGraph(players, lengthMinutes)});
                std::vector<Rect> labels;
                int timeLabels = 0, countLabels = 0;
                for (const DrawCall& call : Kind(canvas.Calls(), DrawKind::Text))
                    if (call.fill == kWhite) {
                        const Rect box = TextBox(call);
                        EXPECT_TRUE(box.left >= 1 && box.top >= 1 && box.right <= width - 1 && box.bottom <= height - 1)
                            << std::string(call.text.data(), call.text.size()) << " at " << box.left << "," << box.top;
                        for (const Rect& other : labels) EXPECT_FALSE(Overlap(box, other)) << std::string(call.text.data(), call.text.size());
                        labels.push_back(box);
                        timeLabels += box.top == height - 25;
                        countLabels += box.left == 15;
                    }
                // The legend's box, where there is room for one (not for 8 players in 300 x 100).
                const std::vector<DrawCall> fills = Kind(canvas.Calls(), DrawKind::FillRect);
                EXPECT_TRUE(fills.size() >= 2 || (width == 300 && playerCount == 8));
                if (fills.size() >= 2)
                    for (const Rect& label : labels) EXPECT_FALSE(Overlap(fills[1].rect, label)) << "legend over a label";
                EXPECT_GE(timeLabels, 2);
                EXPECT_GE(countLabels, 2);
            }
}

// A line high over the right half: the legend goes to the emptiest corner, not over it.
TEST(CpmGraph, LegendTakesTheEmptiestCorner) {
    PlayerRecord player = PlayerWithCounts(Side::Allies, 0, {});
    for (int d = 0; d <= 12; ++d) player.tally.commandsPerMinute[static_cast<std::size_t>(d)] = d < 6 ? 10 : 140;
    const std::vector<PlayerRecord> players{player};
    const ColourTable colours = BuildColourTable(1);
    RecordingCanvas canvas;
    DrawCpmGraph(canvas, 600, 400, {players, colours, 12, 150});
    const std::vector<DrawCall> fills = Kind(canvas.Calls(), DrawKind::FillRect);
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[1].rect, (Rect{424, 348, 594, 370})) << "the bottom right, above the time labels";
}

// The width does not divide evenly: positions are truncated, not rounded.
TEST(CpmGraph, TimeAxisTruncates) {
    const std::vector<PlayerRecord> players{PlayerWithCounts(Side::Allies, 0, {{0, 10}})};
    const ColourTable colours = BuildColourTable(1);
    RecordingCanvas canvas;
    DrawCpmGraph(canvas, 800, 400, {players, colours, 12, 10});
    const std::vector<DrawCall> black = LinesIn(canvas.Calls(), kBlack);
    EXPECT_EQ(black[0], LineCall(333, 400, 333, 390));  // 66.67 * 5 = 333.3
    EXPECT_EQ(black[1], LineCall(266, 400, 266, 393));  // 333 - 66.67
    EXPECT_EQ(black[5], LineCall(666, 400, 666, 390));  // 66.67 * 10 = 666.7
}

TEST(CpmGraph, EmptyPictureForNoLengthOrNoScale) {
    const std::vector<PlayerRecord> players{PlayerWithCounts(Side::Allies, 0, {{0, 10}})};
    const ColourTable colours = BuildColourTable(1);
    struct Case { const char* name; int lengthMinutes; int scale; } cases[] = {
        {"match of 0 minutes", 0, 10},
        {"no commands", 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        DrawCpmGraph(canvas, 300, 200, {players, colours, c.lengthMinutes, c.scale});
        const std::vector<DrawCall> expected{
            {.kind = DrawKind::FillRect, .rect = {0, 0, 300, 200}, .colour = kWhite},
            Label(60, 3, "x: minutes"),
            Label(60, 20, "y: commands"),
            {.kind = DrawKind::FrameRect, .rect = {0, 0, 300, 200}, .colour = kBlack},
        };
        EXPECT_EQ(canvas.Calls(), expected);
    }
}

// 300 minutes: the lines end at the last counted minute instead of reading past the array.
TEST(CpmGraph, LongMatchStopsAtTheLastCountedMinute) {
    const std::vector<PlayerRecord> players{PlayerWithCounts(Side::Allies, 0, {{255, 50}})};
    const ColourTable colours = BuildColourTable(1);
    RecordingCanvas canvas;
    DrawCpmGraph(canvas, 3000, 100, {players, colours, 300, 50});
    const std::vector<DrawCall> lines = LinesIn(canvas.Calls(), Rgb{0, 0, 255});
    ASSERT_EQ(lines.size(), 255u);
    EXPECT_EQ(lines.back(), LineCall(2540, 100, 2550, 0, Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace tarnwick
