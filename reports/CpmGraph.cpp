// Drawing the CPM Graph through the canvas.
#include "reports/CpmGraph.h"

#include <algorithm>
#include <cmath>
#include <optional>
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
// The least room between two time labels.
constexpr int kMinLabelGap = 8;

// 10, 20, 50, 100, 200, 500, 1000, ...
int NextCountStep(int step) {
    int decade = 1;
    while (step / decade >= 10) decade *= 10;
    return step / decade == 2 ? step / 2 * 5 : step * 2;
}

// Labels are written black on white in the surface's default font.
const Font kLabelFont{};

// 5, 10, 15, 30, 60, 120, ... minutes between time labels.
int NextMinuteStep(int step) { return step < 15 ? step + 5 : step * 2; }

void Label(Canvas& canvas, Point at, NarrowView text) {
    canvas.Text(at, text, kLabelFont, kBlack, kWhite);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool OverlapsAny(const Rect& box, const std::vector<Rect>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Rect& other) { return Overlap(box, other); });
}

// Whole inside the picture, clear of its one-pixel frame.
bool Inside(const Rect& box, int width, int height) {
    return box.left >= 1 && box.top >= 1 && box.right <= width - 1 && box.bottom <= height - 1;
}

Rect BoxAt(Point topLeft, TextExtent extent) {
    return {topLeft.x, topLeft.y, topLeft.x + extent.width, topLeft.y + extent.height};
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

struct PlacedLabel {
    int value = 0;  // minutes or commands
    Rect box;
};

// A label on every `labelStep` minutes of the five-minute ticks that stands whole inside the
// picture and clear of the count labels and of one another.
std::vector<PlacedLabel> TimeLabels(Canvas& canvas, int width, int height, int lengthMinutes, double xScale,
                                    const std::vector<PlacedLabel>& countLabels) {
    const int widest = canvas.Measure(DecimalText(lengthMinutes + 5), kLabelFont).width;
    int labelStep = 5;
    while (labelStep < lengthMinutes && labelStep * xScale < widest + kMinLabelGap) labelStep = NextMinuteStep(labelStep);
    std::vector<PlacedLabel> labels;
    for (int k = labelStep; k <= lengthMinutes + 5; k += labelStep) {
        const Rect box = BoxAt({Trunc(xScale * k) - 8, height - 25}, canvas.Measure(DecimalText(k), kLabelFont));
        const auto overlaps = [&](const PlacedLabel& other) { return Overlap(box, other.box); };
        if (!Inside(box, width, height) || std::any_of(countLabels.begin(), countLabels.end(), overlaps) ||
            std::any_of(labels.begin(), labels.end(), overlaps))
            continue;
        labels.push_back({k, box});
    }
    return labels;
}

// A label beside every count tick that stands whole inside the picture.
std::vector<PlacedLabel> CountLabels(Canvas& canvas, int width, int height, int scale, double yScale) {
    std::vector<PlacedLabel> labels;
    const int step = CountAxisStep(scale, height, canvas.Measure("0", kLabelFont).height);
    for (int v = step; v <= scale + step; v += step) {
        const Rect box = BoxAt({15, Trunc(height - v * yScale) - 5}, canvas.Measure(DecimalText(v), kLabelFont));
        if (Inside(box, width, height)) labels.push_back({v, box});
    }
    return labels;
}

bool IsPlaced(const std::vector<PlacedLabel>& labels, int value) {
    return std::any_of(labels.begin(), labels.end(), [&](const PlacedLabel& label) { return label.value == value; });
}

void DrawTimeAxis(Canvas& canvas, int height, int lengthMinutes, double xScale, const std::vector<PlacedLabel>& labels) {
    for (int k = 5; k <= lengthMinutes + 5; k += 5) {
        const int x = Trunc(xScale * k);
        canvas.Line({x, height}, {x, height - 10}, kAxisPen);
        for (int j = 1; j <= 4; ++j) {
            const int xj = Trunc(x - xScale * j);
            canvas.Line({xj, height}, {xj, height - 7}, kAxisPen);
        }
        if (IsPlaced(labels, k)) Label(canvas, {x - 8, height - 25}, DecimalText(k));
    }
}

void DrawCountAxis(Canvas& canvas, int height, int scale, double yScale, const std::vector<PlacedLabel>& labels) {
    const int step = CountAxisStep(scale, height, canvas.Measure("0", kLabelFont).height);
    for (int v = step; v <= scale + step; v += step) {
        const int y = Trunc(height - v * yScale);
        canvas.Line({0, y}, {10, y}, kAxisPen);
        const int ym = Trunc(yScale * step * 0.5 + y);  // half a step below
        canvas.Line({0, ym}, {5, ym}, kAxisPen);
        if (IsPlaced(labels, v)) Label(canvas, {15, y - 5}, DecimalText(v));
    }
}

// How much of the players' lines a box would hide: points every few pixels along every segment.
int LinePointsInside(const Rect& box, int height, const CpmGraphInput& input, double xScale, double yScale) {
    const int lastStart = std::min(input.lengthMinutes, static_cast<int>(kMinutesCounted) - 2);
    int inside = 0;
    for (const PlayerRecord& player : input.players)
        for (int d = 0; d <= lastStart; ++d) {
            const double x0 = xScale * d, x1 = xScale * (d + 1);
            const double y0 = height - player.tally.commandsPerMinute[static_cast<std::size_t>(d)] * yScale;
            const double y1 = height - player.tally.commandsPerMinute[static_cast<std::size_t>(d) + 1] * yScale;
            const int samples = std::clamp(static_cast<int>((x1 - x0 + std::abs(y1 - y0)) / 4.0), 1, 400);
            for (int i = 0; i <= samples; ++i) {
                const double t = static_cast<double>(i) / samples;
                const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
                inside += x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            }
        }
    return inside;
}

// Which line is whose: the players' colours and names in list order, in as many columns as the
// picture's height asks for.
struct Legend {
    Rect box;
    int rowsPerColumn = 1;
    int columnWidth = 0;
};

Legend LegendOfSize(int players, int columnWidth, int height) {
    Legend legend;
    const int roomForRows = std::max((height - 6 - 30 - 6) / kLegendRow, 1);
    legend.rowsPerColumn = std::min(players, roomForRows);
    legend.columnWidth = columnWidth;
    const int columns = (players + legend.rowsPerColumn - 1) / legend.rowsPerColumn;
    legend.box = {0, 0, columns * columnWidth, legend.rowsPerColumn * kLegendRow + 6};
    return legend;
}

Rect Moved(const Rect& box, int left, int top) {
    return {left, top, left + box.right - box.left, top + box.bottom - box.top};
}

// The legend goes into the corner that hides least of the lines (the top right when several hide
// as little) and covers no caption or label, at its usual width or else just as wide as its
// names. Where no corner is free, it takes the room right of the captions at the top, with names
// shortened to fit, and the labels under it give way; in a picture too narrow even for that, none.
std::optional<Legend> PlaceLegend(Canvas& canvas, int width, int height, const CpmGraphInput& input, double xScale,
                                  double yScale, const std::vector<Rect>& captions, const std::vector<Rect>& labels) {
    int widest = 0;
    for (const PlayerRecord& player : input.players)
        widest = std::max(widest, canvas.MeasureWide(VisibleName(player.name), kLabelFont).width);
    const int players = static_cast<int>(input.players.size());
    std::vector<Rect> taken = captions;
    taken.insert(taken.end(), labels.begin(), labels.end());
    for (const int columnWidth : {std::max(kLegendWidth, widest + 36), widest + 36}) {
        Legend legend = LegendOfSize(players, columnWidth, height);
        if (players > legend.rowsPerColumn && columnWidth == kLegendWidth && widest + 36 < kLegendWidth)
            continue;  // side by side, columns take only the names' width
        const int boxWidth = legend.box.right, boxHeight = legend.box.bottom;
        const int right = width - boxWidth - 6, bottom = height - 30 - boxHeight;
        const int left = 50, top = 40;  // clear of the count labels and the captions
        int least = -1;
        for (const Point corner : {Point{right, 6}, Point{right, bottom}, Point{left, top}, Point{left, bottom}}) {
            const Rect candidate = Moved(legend.box, corner.x, corner.y);
            if (!Inside(candidate, width, height) || OverlapsAny(candidate, taken)) continue;
            const int hidden = LinePointsInside(candidate, height, input, xScale, yScale);
            if (least < 0 || hidden < least) legend.box = candidate, least = hidden;
        }
        if (least >= 0) return legend;
    }
    int captionsRight = 0;
    for (const Rect& caption : captions) captionsRight = std::max(captionsRight, caption.right);
    const int room = width - 6 - (captionsRight + 6);
    Legend legend = LegendOfSize(players, 1, height);
    const int columns = legend.box.right;
    legend.columnWidth = columns > 0 ? room / columns : 0;
    if (legend.columnWidth < 60) return std::nullopt;
    legend.box = {captionsRight + 6, 6, captionsRight + 6 + columns * legend.columnWidth, legend.box.bottom + 6};
    return legend;
}

// The name, shortened with "..." where it is wider than `room`.
std::u16string NameToFit(Canvas& canvas, const std::u16string& name, int room) {
    if (canvas.MeasureWide(name, kLabelFont).width <= room) return name;
    for (std::size_t keep = name.size(); keep > 1; --keep) {
        std::u16string shortened = name.substr(0, keep - 1) + u"...";
        if (canvas.MeasureWide(shortened, kLabelFont).width <= room) return shortened;
    }
    return u"";
}

void DrawLegend(Canvas& canvas, const Legend& legend, const CpmGraphInput& input) {
    canvas.FillRect(legend.box, kWhite);
    canvas.FrameRect(legend.box, Rgb{160, 160, 160});
    for (std::size_t i = 0; i < input.players.size(); ++i) {
        const PlayerRecord& player = input.players[i];
        const int row = static_cast<int>(i) % legend.rowsPerColumn, column = static_cast<int>(i) / legend.rowsPerColumn;
        const int x = legend.box.left + column * legend.columnWidth, y = legend.box.top + 3 + row * kLegendRow;
        canvas.FillRect({x + 6, y + 6, x + 24, y + 9}, PlayerColour(input.colours, player));
        canvas.TextWide({x + 30, y}, NameToFit(canvas, VisibleName(player.name), legend.columnWidth - 36), kLabelFont,
                        kBlack, std::nullopt);
    }
}

std::vector<Rect> CaptionBoxes(Canvas& canvas) {
    return {BoxAt({60, 3}, canvas.Measure("x: minutes", kLabelFont)), BoxAt({60, 20}, canvas.Measure("y: commands", kLabelFont))};
}

std::vector<Rect> Boxes(const std::vector<PlacedLabel>& labels) {
    std::vector<Rect> boxes;
    for (const PlacedLabel& label : labels) boxes.push_back(label.box);
    return boxes;
}

void DrawAxesAndLegend(Canvas& canvas, int width, int height, const CpmGraphInput& input, double xScale, double yScale) {
    std::vector<PlacedLabel> countLabels = CountLabels(canvas, width, height, input.scale, yScale);
    std::vector<PlacedLabel> timeLabels = TimeLabels(canvas, width, height, input.lengthMinutes, xScale, countLabels);
    std::optional<Legend> legend;
    if (!input.players.empty()) {
        std::vector<Rect> labels = Boxes(countLabels);
        for (const Rect& box : Boxes(timeLabels)) labels.push_back(box);
        legend = PlaceLegend(canvas, width, height, input, xScale, yScale, CaptionBoxes(canvas), labels);
    }
    if (legend) {
        const auto underLegend = [&](const PlacedLabel& label) { return Overlap(label.box, legend->box); };
        std::erase_if(countLabels, underLegend);
        std::erase_if(timeLabels, underLegend);
    }
    DrawTimeAxis(canvas, height, input.lengthMinutes, xScale, timeLabels);
    DrawCountAxis(canvas, height, input.scale, yScale, countLabels);
    if (legend) DrawLegend(canvas, *legend, input);
}

}  // namespace

int CountAxisStep(int scale, int height, int labelHeight) {
    int step = scale > 150 ? 20 : 10;
    const double spacing = std::max(kMinLabelSpacing, static_cast<double>(labelHeight));
    // A step above the scale leaves at most two labels, which always fit.
    while (scale > 0 && step <= scale && step * static_cast<double>(height) / scale < spacing)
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
        DrawAxesAndLegend(canvas, width, height, input, xScale, yScale);
    }
    Label(canvas, {60, 3}, "x: minutes");
    Label(canvas, {60, 20}, "y: commands");
    canvas.FrameRect({0, 0, width, height}, kBlack);
}

}  // namespace tarnwick
