// Building and drawing the command-point ladder.
#include "reports/CommandPointLadder.h"

#include <algorithm>

#include "reports/BuildOrder.h"

namespace tarnwick {
namespace {

// The caption row sits above the first strip, so CommandPointLadderHeight and LowestLadderHeight
// both add it once to the strips' heights.
constexpr int kCaptionHeight = 16;
constexpr int kStripHeight = 18;     // when there is room
constexpr int kLowestStrip = 7;      // a mark still shows; the doctrine's name needs kNamedStrip
constexpr int kNamedStrip = 13;
// kBeforeDoctrine shades a strip from its left end to the doctrine mark, and kLongWait shades the
// stretch between two marks at least kLongLadderWaitSeconds apart; DrawCaption explains both with
// the same colours.
constexpr Rgb kBeforeDoctrine{225, 225, 225};
constexpr Rgb kLongWait{255, 226, 180};
constexpr Rgb kCaptionText{80, 80, 80};
constexpr Rgb kStripLine{200, 200, 200};
const Font kSmall{"Arial", 13, 400, 0};

// A linear map from game seconds to x over lengthMinutes minutes, clamped to the area so late
// marks stay on its last column. For example, 300 s in a 20-minute game over an area from 0 to 600
// gives 300 / 1200 = 0.25, so x = 150. DrawCommandPointLadder only reaches this when lengthMinutes
// > 0.
int XOf(int seconds, const Rect& area, int lengthMinutes) {
    const double fraction = static_cast<double>(seconds) / (lengthMinutes * 60.0);
    const int x = area.left + static_cast<int>(fraction * (area.right - area.left));
    return std::clamp(x, area.left, area.right - 1);
}

// `size`: half the mark's height.
void DrawDiamond(Canvas& canvas, int x, int middle, int size, Rgb colour) {
    // Four points `size` away from (x, middle), so the diamond is 2 * size + 1 pixels tall.
    canvas.Polygon({{x, middle - size}, {x + size, middle}, {x, middle + size}, {x - size, middle}}, Pen{kBlack, 1}, colour);
}

// Apex up at middle - size; the base and its corners sit one pixel inside `size`.
void DrawTriangle(Canvas& canvas, int x, int middle, int size, Rgb colour) {
    canvas.Polygon({{x, middle - size}, {x + size - 1, middle + size - 1}, {x - size + 1, middle + size - 1}},
                   Pen{kBlack, 1}, colour);
}

// A half-open pixel stretch [left, right); its width is negative where two marks lie closer than
// their clearances.
struct Gap {
    int left = 0;
    int right = 0;
    int Width() const { return right - left; }
};

// The stretches of the strip between its marks (and its ends) where text covers no mark.
std::vector<Gap> GapsBetweenMarks(const Rect& strip, const std::vector<LadderMark>& marks, int markSize,
                                  int lengthMinutes) {
    // The xs are sorted so the gaps run left to right whatever order the marks come in. Each mark
    // keeps markSize + 3 pixels clear on its left and markSize + 4 on its right. For example, a
    // strip from 0 with one mark at x 100 and markSize 6 gives the gaps 8..91 and 110..right - 3.
    // There is always at least the final gap.
    std::vector<int> xs;
    for (const LadderMark& mark : marks) xs.push_back(XOf(mark.seconds, strip, lengthMinutes));
    std::sort(xs.begin(), xs.end());
    std::vector<Gap> gaps;
    int left = strip.left + 8;  // after the colour swatch
    for (const int x : xs) {
        gaps.push_back({left, x - markSize - 3});
        left = x + markSize + 4;
    }
    gaps.push_back({left, strip.right - 3});
    return gaps;
}

// The longest start of `name` that fits `width` pixels with "..." after it; empty when hardly any does.
NarrowText ShortenedToFit(Canvas& canvas, const NarrowText& name, int width) {
    // Only reached once the whole name has failed, so the first try already drops one character:
    // "Infantry" tries "Infantr...", then "Infant...", down to "Inf...". A name of three
    // characters or fewer gives an empty result.
    for (std::size_t keep = name.size(); keep >= 4; --keep) {
        NarrowText shortened = name.substr(0, keep - 1) + "...";
        if (canvas.Measure(shortened, kSmall).width <= width) return shortened;
    }
    return {};
}

// The doctrine's name where it covers no mark: in the stretch before its mark as long as it fits,
// else in the stretch after it, else in the widest stretch of the strip; shortened with "..." to
// the widest stretch when it fits nowhere whole.
void DrawDoctrineName(Canvas& canvas, const Rect& strip, const std::vector<LadderMark>& marks,
                      const LadderMark& doctrine, int markSize, int lengthMinutes) {
    const int middle = (strip.top + strip.bottom) / 2;
    const int doctrineX = XOf(doctrine.seconds, strip, lengthMinutes);
    const int textWidth = canvas.Measure(doctrine.name, kSmall).width;
    const std::vector<Gap> gaps = GapsBetweenMarks(strip, marks, markSize, lengthMinutes);
    // The first gap whose right end reaches the doctrine mark's left clearance, which is normally
    // the stretch just before it; the text is drawn right-aligned against the mark.
    const auto before = std::find_if(gaps.begin(), gaps.end(), [&](const Gap& gap) { return gap.right >= doctrineX - markSize - 3; });
    if (before != gaps.end() && before->Width() >= textWidth) {
        canvas.Text({before->right - textWidth, middle - 7}, doctrine.name, kSmall, kBlack, std::nullopt);
        return;
    }
    // The first gap starting right of the doctrine mark; the text is drawn left-aligned after the
    // mark's clearance.
    const auto after = std::find_if(gaps.begin(), gaps.end(), [&](const Gap& gap) { return gap.left > doctrineX; });
    if (after != gaps.end() && after->Width() >= textWidth) {
        canvas.Text({after->left, middle - 7}, doctrine.name, kSmall, kBlack, std::nullopt);
        return;
    }
    // Never at the end: GapsBetweenMarks always returns at least one gap.
    const Gap widest = *std::max_element(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.Width() < b.Width(); });
    if (widest.Width() >= textWidth) {
        canvas.Text({widest.left, middle - 7}, doctrine.name, kSmall, kBlack, std::nullopt);
        return;
    }
    const NarrowText shortened = ShortenedToFit(canvas, doctrine.name, widest.Width());
    if (!shortened.empty()) canvas.Text({widest.left, middle - 7}, shortened, kSmall, kBlack, std::nullopt);
}

void DrawStrip(Canvas& canvas, const Rect& strip, const std::vector<LadderMark>& marks, Rgb colour,
               int lengthMinutes) {
    const int middle = (strip.top + strip.bottom) / 2;
    // At most 6, and otherwise one less than half the strip. A 7-pixel strip gets marks of size 7
    // / 2 - 1 = 2.
    const int markSize = std::min(6, (strip.bottom - strip.top) / 2 - 1);
    const bool named = strip.bottom - strip.top >= kNamedStrip;
    // The first doctrine mark; without one, the before-doctrine shading runs to the strip's right
    // end.
    const auto doctrine = std::find_if(marks.begin(), marks.end(), [](const LadderMark& m) { return m.doctrine; });
    const int doctrineX = doctrine == marks.end() ? strip.right : XOf(doctrine->seconds, strip, lengthMinutes);
    canvas.FillRect({strip.left, strip.top + 1, doctrineX, strip.bottom - 1}, kBeforeDoctrine);
    // This compares neighbours in list order, so it relies on each strip being in time order. A
    // long wait that ends at the doctrine is left to the before-doctrine shading.
    for (std::size_t i = 1; i < marks.size(); ++i)
        if (marks[i].seconds - marks[i - 1].seconds >= kLongLadderWaitSeconds && !marks[i].doctrine)
            canvas.FillRect({XOf(marks[i - 1].seconds, strip, lengthMinutes), strip.top + 1,
                             XOf(marks[i].seconds, strip, lengthMinutes), strip.bottom - 1},
                            kLongWait);
    canvas.Line({strip.left, middle}, {strip.right, middle}, Pen{kStripLine, 1});
    // The player's colour at the left, as the graph's legend shows it.
    canvas.FillRect({strip.left, strip.top + 1, strip.left + 5, strip.bottom - 1}, colour);
    // Without a doctrine no unlock triangles are drawn either, only the caption text if the strip
    // is tall enough.
    if (doctrine == marks.end()) {
        if (named) canvas.Text({strip.left + 10, middle - 7}, "no doctrine chosen", kSmall, kCaptionText, std::nullopt);
        return;
    }
    // Triangles first, then the diamond, so the doctrine mark lies on top of any unlock at the
    // same x.
    for (const LadderMark& mark : marks)
        if (!mark.doctrine) DrawTriangle(canvas, XOf(mark.seconds, strip, lengthMinutes), middle, markSize, colour);
    DrawDiamond(canvas, doctrineX, middle, markSize, colour);
    if (named) DrawDoctrineName(canvas, strip, marks, *doctrine, markSize, lengthMinutes);
}

// What the marks and shadings mean, item by item from the left as long as each fits whole.
void DrawCaption(Canvas& canvas, const Rect& area) {
    // Items sit at fixed offsets, and the first one that does not fit before area.right - 3 stops
    // the rest, so a later item never shows without the earlier ones.
    const int captionMiddle = area.top + kCaptionHeight / 2;
    const auto fits = [&](int left, NarrowView text) { return left + canvas.Measure(text, kSmall).width <= area.right - 3; };
    if (!fits(area.left + 20, "doctrine")) return;
    DrawDiamond(canvas, area.left + 10, captionMiddle, 5, kWhite);
    canvas.Text({area.left + 20, area.top + 1}, "doctrine", kSmall, kCaptionText, std::nullopt);
    if (!fits(area.left + 95, "unlock")) return;
    DrawTriangle(canvas, area.left + 85, captionMiddle, 5, kWhite);
    canvas.Text({area.left + 95, area.top + 1}, "unlock", kSmall, kCaptionText, std::nullopt);
    if (!fits(area.left + 175, "before the doctrine")) return;
    canvas.FillRect({area.left + 150, area.top + 3, area.left + 170, area.top + 13}, kBeforeDoctrine);
    canvas.Text({area.left + 175, area.top + 1}, "before the doctrine", kSmall, kCaptionText, std::nullopt);
    if (!fits(area.left + 340, "5 minutes or more without an unlock")) return;
    canvas.FillRect({area.left + 315, area.top + 3, area.left + 335, area.top + 13}, kLongWait);
    canvas.Text({area.left + 340, area.top + 1}, "5 minutes or more without an unlock", kSmall, kCaptionText,
                std::nullopt);
}

}  // namespace

// Keeps only doctrine choices and ability unlocks from the build order, and puts each on the strip
// of every player whose playerNumber matches.
LadderStrips CommandPointLadder(const std::vector<LogEntry>& entries, const IdTables& tables,
                                const std::vector<PlayerRecord>& players) {
    LadderStrips strips(players.size());
    for (BuildOrderEntry& step : BuildOrder(entries, tables)) {
        const bool doctrine = step.commandClass == CommandClass::DoctrineChoice;
        if (!doctrine && step.commandClass != CommandClass::AbilityObtained) continue;
        for (std::size_t i = 0; i < players.size(); ++i)
            if (players[i].playerNumber == step.playerNumber)
                strips[i].push_back({step.seconds, doctrine, std::move(step.name)});
    }
    return strips;
}

// Four players need 16 + 4 * 18 = 88 pixels at full size and 16 + 4 * 7 = 44 at the least; a
// negative count counts as none.
int CommandPointLadderHeight(int playerCount) { return kCaptionHeight + std::max(playerCount, 0) * kStripHeight; }

int LowestLadderHeight(int playerCount) { return kCaptionHeight + std::max(playerCount, 0) * kLowestStrip; }

void DrawCommandPointLadder(Canvas& canvas, const Rect& area, const LadderInput& input) {
    canvas.FillRect(area, kWhite);
    DrawCaption(canvas, area);
    const std::size_t count = std::min(input.strips.size(), input.players.size());
    if (input.lengthMinutes > 0 && count > 0) {
        // Either the full 18 pixels or an equal share of what the caption leaves. For example, 60
        // pixels for 4 players gives (60 - 16) / 4 = 11, below kNamedStrip, so no doctrine names
        // are drawn.
        const int stripHeight = std::min(kStripHeight, (area.bottom - area.top - kCaptionHeight) / static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            const int top = area.top + kCaptionHeight + static_cast<int>(i) * stripHeight;
            DrawStrip(canvas, {area.left, top, area.right, top + stripHeight}, input.strips[i],
                      PlayerColour(input.colours, input.players[i]), input.lengthMinutes);
        }
    }
    // The frame is drawn last so the strips never paint over it.
    canvas.FrameRect(area, kBlack);
}

void DrawCpmGraphOverLadder(Canvas& canvas, int width, int height, const CpmGraphInput& graph, const LadderStrips& strips) {
    const int players = static_cast<int>(graph.players.size());
    // The ladder is capped at two fifths of the picture. At a height of 300 with 4 players,
    // min(88, 120) = 88; at 100, min(88, 40) = 40 < 44, so only the graph is drawn.
    const int ladderHeight = std::min(CommandPointLadderHeight(players), height * 2 / 5);
    if (players == 0 || ladderHeight < LowestLadderHeight(players)) return DrawCpmGraph(canvas, width, height, graph);
    const int graphHeight = height - ladderHeight;
    DrawCpmGraph(canvas, width, graphHeight, graph);
    // The ladder spans the full width from x 0, so XOf's seconds / 60 * width / lengthMinutes
    // lands on the graph's own x for the same minute.
    DrawCommandPointLadder(canvas, {0, graphHeight, width, height},
                           LadderInput{strips, graph.players, graph.colours, graph.lengthMinutes});
}

}  // namespace tarnwick
