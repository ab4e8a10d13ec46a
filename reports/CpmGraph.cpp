// Drawing the CPM Graph through the canvas.
#include "reports/CpmGraph.h"

#include <algorithm>
#include <string>

#include "replay/VisibleText.h"

namespace tarnwick {
namespace {

// Truncation toward zero; far-off positions are held where an int still holds them.
int Trunc(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

// The last minute whose entry may be read: the per-minute array ends at kMinutesCounted - 1.
int LastMinute(int lengthMinutes) { return std::min(lengthMinutes, static_cast<int>(kMinutesCounted) - 1); }

constexpr Pen kAxisPen{kBlack, 1};
constexpr int kLegendWidth = 170;
constexpr int kLegendRow = 16;

// Closer than this, the count labels run into one another.
constexpr double kMinLabelSpacing = 14.0;

// 10, 20, 50, 100, 200, 500, 1000, ...
int NextCountStep(int step) {
    int decade = 1;
    while (step / decade >= 10) decade *= 10;
    return step / decade == 2 ? step / 2 * 5 : step * 2;
}

void Label(Canvas& canvas, Point at, NarrowView text) {
    canvas.Text(at, text, Font{}, kBlack, kWhite);
}

void DrawPlayerLines(Canvas& canvas, int height, const CpmGraphInput& input, double xScale, double yScale) {
    // A segment ends at the next minute, so the last start is one before the last readable entry.
    const int lastStart = std::min(input.lengthMinutes, static_cast<int>(kMinutesCounted) - 2);
    for (const PlayerRecord& player : input.players) {
        const Pen pen{PlayerColour(input.colours, player), 1};
        const auto at = [&](int d) {
            return Point{Trunc(xScale * d), Trunc(height - player.tally.commandsPerMinute[static_cast<std::size_t>(d)] * yScale)};
        };
        for (int d = 0; d <= lastStart; ++d) canvas.Line(at(d), at(d + 1), pen);
    }
}

void DrawTimeAxis(Canvas& canvas, int height, int lengthMinutes, double xScale) {
    for (int k = 5; k <= lengthMinutes + 5; k += 5) {
        const int x = Trunc(xScale * k);
        canvas.Line({x, height}, {x, height - 10}, kAxisPen);
        for (int j = 1; j <= 4; ++j) {
            const int xj = Trunc(x - xScale * j);
            canvas.Line({xj, height}, {xj, height - 7}, kAxisPen);
        }
        Label(canvas, {x - 8, height - 25}, DecimalText(k));
    }
}

void DrawCountAxis(Canvas& canvas, int height, int scale, double yScale) {
    const int step = CountAxisStep(scale, height);
    for (int v = step; v <= scale + step; v += step) {
        const int y = Trunc(height - v * yScale);
        canvas.Line({0, y}, {10, y}, kAxisPen);
        const int ym = Trunc(yScale * step * 0.5 + y);  // half a step below
        canvas.Line({0, ym}, {5, ym}, kAxisPen);
        Label(canvas, {15, y - 5}, DecimalText(v));
    }
}

// Which line is whose: the player's colour and name, one row each in list order, in a box at
// the top right that hides the lines behind it.
void DrawLegend(Canvas& canvas, int width, const CpmGraphInput& input) {
    if (input.players.empty()) return;
    const int rows = static_cast<int>(input.players.size());
    const int left = std::max(width - kLegendWidth - 6, 0);
    const Rect box{left, 6, left + kLegendWidth, 6 + rows * kLegendRow + 6};
    canvas.FillRect(box, kWhite);
    canvas.FrameRect(box, Rgb{160, 160, 160});
    int y = box.top + 3;
    for (const PlayerRecord& player : input.players) {
        canvas.FillRect({left + 6, y + 6, left + 24, y + 9}, PlayerColour(input.colours, player));
        canvas.TextWide({left + 30, y}, VisibleName(player.name), Font{}, kBlack, std::nullopt);
        y += kLegendRow;
    }
}

}  // namespace

int CountAxisStep(int scale, int height) {
    int step = scale > 150 ? 20 : 10;
    // A step above the scale leaves at most two labels, which always fit.
    while (scale > 0 && step <= scale && step * static_cast<double>(height) / scale < kMinLabelSpacing)
        step = NextCountStep(step);
    return step;
}

int PrepareCpmGraph(const std::vector<PlayerRecord>& players, int lengthMinutes) {
    int scale = 0;
    for (const PlayerRecord& player : players)
        for (int d = 0; d <= LastMinute(lengthMinutes); ++d) {
            const int count = player.tally.commandsPerMinute[static_cast<std::size_t>(d)];
            if (count > scale && count < 1000) scale = count;
        }
    return scale;
}

void DrawCpmGraph(Canvas& canvas, int width, int height, const CpmGraphInput& input) {
    canvas.FillRect({0, 0, width, height}, kWhite);
    if (input.lengthMinutes > 0 && input.scale > 0) {
        const double xScale = static_cast<double>(width) / input.lengthMinutes;
        const double yScale = static_cast<double>(height) / input.scale;
        DrawPlayerLines(canvas, height, input, xScale, yScale);
        DrawTimeAxis(canvas, height, input.lengthMinutes, xScale);
        DrawCountAxis(canvas, height, input.scale, yScale);
        DrawLegend(canvas, width, input);
    }
    Label(canvas, {60, 3}, "x: minutes");
    Label(canvas, {60, 20}, "y: commands");
    canvas.FrameRect({0, 0, width, height}, kBlack);
}

}  // namespace tarnwick
