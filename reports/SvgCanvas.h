// A canvas that writes an SVG document: pictures for web pages and forum posts.
#pragma once

#include <string>

#include "reports/Canvas.h"

namespace tarnwick {

// Pixel shapes sit on pixel centres so one-pixel lines stay sharp; text is positioned from the
// font's cell height with the ascent guessed at four fifths of it.
class SvgCanvas final : public Canvas {
public:
    SvgCanvas(int width, int height);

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

    // The whole document, UTF-8.
    std::string Document() const;
    // The same drawing scaled to be shown at another size.
    std::string Document(int shownWidth, int shownHeight) const;

private:
    void AddText(Point topLeft, const std::string& utf8, std::size_t characters, const Font& font, Rgb colour,
                 std::optional<Rgb> background);

    int width_;
    int height_;
    std::string body_;
};

// The cell height used for a Font without one.
inline constexpr int kSvgDefaultFontHeight = 16;

}  // namespace tarnwick
