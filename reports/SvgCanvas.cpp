// SVG output of the canvas.
#include "reports/SvgCanvas.h"

#include <algorithm>
#include <cstdio>

namespace tarnwick {
namespace {

// Writes each component as two lowercase hex digits, so red 255, green 128, blue 0 gives
// "#ff8000"; those seven characters and the terminator fill the eight-byte buffer.
std::string Colour(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// Numbers with at most one decimal, which is all pixel centres need.
std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string s = text;
    // A trailing ".0" is dropped so whole numbers print as integers: 12.0 gives "12.0", then "12";
    // the length check keeps "0.0" from going below its first digit.
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    // A small negative such as -0.02 prints "-0.0", is trimmed to "-0", and is shown as "0".
    return s == "-0" ? "0" : s;
}

// Adding half a pixel puts a point on its pixel's centre: (3, 4) gives "3.5,4.5".
std::string Centre(Point p) { return Num(p.x + 0.5) + "," + Num(p.y + 0.5); }

std::string Stroke(const Pen& pen) {
    // Widths below one are drawn as one, e.g. width 0 gives stroke-width="1"; only wider pens get
    // round caps and joins.
    return " stroke=\"" + Colour(pen.colour) + "\" stroke-width=\"" + std::to_string(std::max(pen.width, 1)) + "\"" +
           (pen.width > 1 ? " stroke-linecap=\"round\" stroke-linejoin=\"round\"" : "");
}

// An absent fill writes fill="none", since an SVG shape with no fill attribute is filled black.
std::string Fill(std::optional<Rgb> fill) { return " fill=\"" + (fill ? Colour(*fill) : std::string("none")) + "\""; }

// Filled shapes and text say "no stroke" outright: some renderers (ImageMagick's own) otherwise
// outline them.
std::string FillOnly(Rgb fill) { return Fill(fill) + " stroke=\"none\""; }

// XML escapes; control characters are not allowed in XML 1.0 and become '?'.
std::string Escaped(std::string_view utf8) {
    std::string out;
    for (const char ch : utf8) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Bytes from 0x80 up pass through unchanged, keeping UTF-8 sequences whole; tab and
            // newline are below 0x20 and also become '?'. Apostrophes are not escaped, which suits
            // attributes quoted with '"'.
            out += static_cast<unsigned char>(ch) < 0x20 ? '?' : ch;
        }
    }
    return out;
}

}  // namespace

// Negative sizes become 0, so the viewBox never gets a negative extent.
SvgCanvas::SvgCanvas(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {}

void SvgCanvas::FillRect(const Rect& rect, Rgb colour) {
    // Right and bottom are exclusive: left 2, right 5 is three pixels wide; empty or inverted
    // rectangles add nothing.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    body_ += "<rect x=\"" + Num(rect.left) + "\" y=\"" + Num(rect.top) + "\" width=\"" + Num(rect.right - rect.left) +
             "\" height=\"" + Num(rect.bottom - rect.top) + "\"" + FillOnly(colour) + "/>\n";
}

void SvgCanvas::FrameRect(const Rect& rect, Rgb colour) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // The one-pixel stroke runs through the edge pixels' centres: left 2, right 5 gives x 2.5 and
    // width 2, so the stroke covers pixels 2 to 4 and none outside the rectangle.
    body_ += "<rect x=\"" + Num(rect.left + 0.5) + "\" y=\"" + Num(rect.top + 0.5) + "\" width=\"" +
             Num(rect.right - rect.left - 1) + "\" height=\"" + Num(rect.bottom - rect.top - 1) +
             "\" fill=\"none\"" + Stroke(Pen{colour, 1}) + "/>\n";
}

void SvgCanvas::Line(Point from, Point to, const Pen& pen) {
    body_ += "<line x1=\"" + Num(from.x + 0.5) + "\" y1=\"" + Num(from.y + 0.5) + "\" x2=\"" + Num(to.x + 0.5) +
             "\" y2=\"" + Num(to.y + 0.5) + "\"" + Stroke(pen) + "/>\n";
}

void SvgCanvas::Polygon(const std::vector<Point>& points, const Pen& pen, std::optional<Rgb> fill) {
    // An empty point list adds nothing, since SVG has no use for a polygon without points.
    if (points.empty()) return;
    std::string list;
    for (const Point& p : points) {
        if (!list.empty()) list += ' ';
        list += Centre(p);
    }
    body_ += "<polygon points=\"" + list + "\"" + Fill(fill) + Stroke(pen) + "/>\n";
}

void SvgCanvas::Ellipse(const Rect& bounds, const Pen& pen, std::optional<Rgb> fill) {
    // One pixel less than the bounds, halved, puts the outline on the edge pixels' centres: left
    // 0, right 11 gives rx 5 and cx 5.5; bounds of zero width clamp to radius 0.
    const double rx = std::max(bounds.right - bounds.left - 1, 0) / 2.0;
    const double ry = std::max(bounds.bottom - bounds.top - 1, 0) / 2.0;
    body_ += "<ellipse cx=\"" + Num(bounds.left + 0.5 + rx) + "\" cy=\"" + Num(bounds.top + 0.5 + ry) + "\" rx=\"" +
             Num(rx) + "\" ry=\"" + Num(ry) + "\"" + Fill(fill) + Stroke(pen) + "/>\n";
}

void SvgCanvas::Pixel(Point at, Rgb colour) {
    // A pixel fills its whole 1×1 cell from its corner, so it needs no half-pixel shift.
    body_ += "<rect x=\"" + Num(at.x) + "\" y=\"" + Num(at.y) + "\" width=\"1\" height=\"1\"" + FillOnly(colour) + "/>\n";
}

void SvgCanvas::Text(Point topLeft, NarrowView text, const Font& font, Rgb colour,
                     std::optional<Rgb> background) {
    // Windows-1252 uses one byte per character, so the byte count is the character count the
    // background width needs.
    AddText(topLeft, Utf8FromWindows1252(text), text.size(), font, colour, background);
}

void SvgCanvas::TextWide(Point topLeft, std::u16string_view text, const Font& font, Rgb colour,
                         std::optional<Rgb> background) {
    // The count is UTF-16 code units, one per character outside surrogate pairs.
    AddText(topLeft, Utf8FromUtf16(text), text.size(), font, colour, background);
}

void SvgCanvas::AddText(Point topLeft, const std::string& utf8, std::size_t characters, const Font& font, Rgb colour,
                        std::optional<Rgb> background) {
    // A cell of 20 gives a font size of 16; a font without a height uses the default cell of 16,
    // giving 12.8.
    const int cell = font.height > 0 ? font.height : kSvgDefaultFontHeight;
    const double size = cell * 0.8;
    if (background) {
        // No text measuring here: an average width of about half the font size covers digits and most words.
        const double width = static_cast<double>(characters) * size * 0.56;
        body_ += "<rect x=\"" + Num(topLeft.x) + "\" y=\"" + Num(topLeft.y) + "\" width=\"" + Num(width) +
                 "\" height=\"" + Num(cell) + "\"" + FillOnly(*background) + "/>\n";
    }
    std::string face = Escaped(Utf8FromWindows1252(font.face));
    // Escaped leaves apostrophes in place, and one inside the face would end its quoted name
    // early.
    std::erase(face, '\'');  // the face is quoted with these inside the attribute
    const std::string family = face.empty() ? "sans-serif" : "'" + face + "', sans-serif";
    // y is the baseline: the top plus the guessed ascent, so top 10 with cell 20 gives y 26.
    body_ += "<text x=\"" + Num(topLeft.x) + "\" y=\"" + Num(topLeft.y + size) + "\" font-family=\"" + family +
             "\" font-size=\"" + Num(size) + "\" font-weight=\"" + std::to_string(font.weight) + "\"" + FillOnly(colour) +
             ">" + Escaped(utf8) + "</text>\n";
}

std::string SvgCanvas::Document() const { return Document(width_, height_); }

std::string SvgCanvas::Document(int shownWidth, int shownHeight) const {
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    // The viewBox keeps the drawing's own coordinates while width and height set the shown size: a
    // 400×300 drawing shown at 800×600 is scaled by two.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(shownWidth) + "\" height=\"" +
           std::to_string(shownHeight) + "\" viewBox=\"0 0 " + w + " " + h + "\" shape-rendering=\"crispEdges\">\n" +
           body_ + "</svg>\n";
}

}  // namespace tarnwick
