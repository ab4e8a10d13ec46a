// The recording canvas: every call becomes one DrawCall.
#include "reports/RecordingCanvas.h"

namespace tarnwick {
namespace {

// Every field except kind keeps its default, so two calls compare equal on the fields their method
// set.
DrawCall Call(DrawKind kind) {
    DrawCall call;
    call.kind = kind;
    return call;
}

}  // namespace

void RecordingCanvas::FillRect(const Rect& rect, Rgb colour) {
    // emplace_back returns the new element, which is filled in place.
    DrawCall& call = calls_.emplace_back(Call(DrawKind::FillRect));
    call.rect = rect;
    call.colour = colour;
}

void RecordingCanvas::FrameRect(const Rect& rect, Rgb colour) {
    DrawCall& call = calls_.emplace_back(Call(DrawKind::FrameRect));
    call.rect = rect;
    call.colour = colour;
}

void RecordingCanvas::Line(Point from, Point to, const Pen& pen) {
    DrawCall& call = calls_.emplace_back(Call(DrawKind::Line));
    call.points = {from, to};
    call.pen = pen;
}

void RecordingCanvas::Polygon(const std::vector<Point>& points, const Pen& pen, std::optional<Rgb> fill) {
    DrawCall& call = calls_.emplace_back(Call(DrawKind::Polygon));
    call.points = points;
    call.pen = pen;
    // A nullopt fill is recorded as it is.
    call.fill = fill;
}

void RecordingCanvas::Ellipse(const Rect& bounds, const Pen& pen, std::optional<Rgb> fill) {
    DrawCall& call = calls_.emplace_back(Call(DrawKind::Ellipse));
    call.rect = bounds;
    call.pen = pen;
    call.fill = fill;
}

void RecordingCanvas::Pixel(Point at, Rgb colour) {
    DrawCall& call = calls_.emplace_back(Call(DrawKind::Pixel));
    call.points = {at};
    call.colour = colour;
}

void RecordingCanvas::Text(Point topLeft, NarrowView text, const Font& font, Rgb colour,
                           std::optional<Rgb> background) {
    DrawCall& call = calls_.emplace_back(Call(DrawKind::Text));
    call.points = {topLeft};
    call.colour = colour;
    call.fill = background;
    // The view is copied into owned text, because it may not outlive the call.
    call.text = NarrowText(text);
    call.font = font;
}

void RecordingCanvas::TextWide(Point topLeft, std::u16string_view text, const Font& font, Rgb colour,
                               std::optional<Rgb> background) {
    // Going through Text gives exactly one DrawCall holding the Windows-1252 form; back() is that
    // call only because nothing is recorded in between.
    Text(topLeft, ToWindows1252(text), font, colour, background);
    calls_.back().wideText = WideText(text);
}

}  // namespace tarnwick
