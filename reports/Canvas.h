// The small drawing surface the reports and the map draw on: GDI in the shell, SVG for the CLI,
// a recording in tests.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "reports/ColoredText.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

// Pixels, x to the right and y downward from the top-left corner.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Right and bottom are outside the rectangle, as in GDI.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Pen {
    Rgb colour;
    int width = 1;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// An empty face means the surface's default font (the DC's own font in GDI); height in pixels,
// 0 for the face's default; width the average character width in pixels, 0 for the face's own
// proportions; weight 400 normal, 700 bold.
struct Font {
    NarrowText face;
    int height = 0;
    int weight = 400;
    int width = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

// The room a text takes when drawn, in pixels.
struct TextExtent {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

// A surface that cannot measure text estimates it: the cell height (16 for the default font) and half
// of it per character, wide enough for digits and most words in the faces the surfaces use.
inline TextExtent EstimatedTextExtent(std::size_t characters, const Font& font) {
    const int cell = font.height > 0 ? font.height : 16;
    const int average = font.width > 0 ? font.width : (cell + 1) / 2;
    return {static_cast<int>(characters) * average, cell};
}

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void FillRect(const Rect& rect, Rgb colour) = 0;
    // A border one pixel wide just inside the rectangle.
    virtual void FrameRect(const Rect& rect, Rgb colour) = 0;
    // The end point itself is not drawn, as with GDI's LineTo.
    virtual void Line(Point from, Point to, const Pen& pen) = 0;
    // Closed outline with the pen; filled when `fill` is given.
    virtual void Polygon(const std::vector<Point>& points, const Pen& pen, std::optional<Rgb> fill) = 0;
    // The ellipse inscribed in `bounds`.
    virtual void Ellipse(const Rect& bounds, const Pen& pen, std::optional<Rgb> fill) = 0;
    virtual void Pixel(Point at, Rgb colour) = 0;
    // Windows-1252 text with its top-left corner at `topLeft`; an opaque background when given.
    virtual void Text(Point topLeft, NarrowView text, const Font& font, Rgb colour,
                      std::optional<Rgb> background) = 0;
    // UTF-16 text (players' names); a surface that cannot show it whole shows its Windows-1252 form.
    virtual void TextWide(Point topLeft, std::u16string_view text, const Font& font, Rgb colour,
                          std::optional<Rgb> background) {
        Text(topLeft, ToWindows1252(text), font, colour, background);
    }
    // What Text and TextWide would cover, so that labels can be kept apart and inside the picture.
    virtual TextExtent Measure(NarrowView text, const Font& font) { return EstimatedTextExtent(text.size(), font); }
    virtual TextExtent MeasureWide(std::u16string_view text, const Font& font) {
        return EstimatedTextExtent(text.size(), font);
    }

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
};

}  // namespace tarnwick
