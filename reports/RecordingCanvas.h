// A canvas that only writes down what was drawn, so tests can check drawings call by call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/Canvas.h"

namespace tarnwick {

enum class DrawKind { FillRect, FrameRect, Line, Polygon, Ellipse, Pixel, Text };

// One drawing call; only the fields of its kind are set.
struct DrawCall {
    DrawKind kind = DrawKind::Pixel;
    Rect rect;                   // FillRect, FrameRect, Ellipse
    std::vector<Point> points;   // Line: from and to; Polygon: the corners; Pixel: the one point;
                                 // Text: the top-left corner
    Pen pen;                     // Line, Polygon, Ellipse
    Rgb colour;                  // FillRect, FrameRect, Pixel, Text
    std::optional<Rgb> fill;     // Polygon, Ellipse; the background of Text
    NarrowText text;             // Text; for TextWide its Windows-1252 form
    WideText wideText;           // TextWide only
    Font font;
    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas() = default;
    // Text is measured as `measuring` measures it (a test that plays the calls onto that surface);
    // without one, estimated.
    explicit RecordingCanvas(Canvas& measuring) : measuring_(&measuring) {}

    void FillRect(const Rect& rect, Rgb colour) override;
    void FrameRect(const Rect& rect, Rgb colour) override;
    void Line(Point from, Point to, const Pen& pen) override;
    void Polygon(const std::vector<Point>& points, const Pen& pen, std::optional<Rgb> fill) override;
    void Ellipse(const Rect& bounds, const Pen& pen, std::optional<Rgb> fill) override;
    void Pixel(Point at, Rgb colour) override;
    void Text(Point topLeft, NarrowView text, const Font& font, Rgb colour,
              std::optional<Rgb> background) override;
    void TextWide(Point topLeft, std::u16string_view text, const Font& font, Rgb colour,
                  std::optional<Rgb> background) override;

    TextExtent Measure(NarrowView text, const Font& font) override {
        return measuring_ != nullptr ? measuring_->Measure(text, font) : Canvas::Measure(text, font);
    }
    TextExtent MeasureWide(std::u16string_view text, const Font& font) override {
        return measuring_ != nullptr ? measuring_->MeasureWide(text, font) : Canvas::MeasureWide(text, font);
    }

    const std::vector<DrawCall>& Calls() const { return calls_; }

private:
    Canvas* measuring_ = nullptr;
    std::vector<DrawCall> calls_;
};

}  // namespace tarnwick
