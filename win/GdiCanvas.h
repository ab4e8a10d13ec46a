// The canvas over a GDI device context, so the window draws with the same code as the SVG output.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "win/UniqueHandle.h"
#include "reports/Canvas.h"

namespace tarnwick::win {

// Draws into a DC it does not own. The DC's state (colours, background mode, selected objects) is
// saved when the canvas is made and restored when it goes, so the caller's DC is left as it was.
// Pens, brushes and fonts are made per call and deleted after it; only the last font is kept,
// because text comes in runs of the same font.
class GdiCanvas final : public Canvas {
public:
    explicit GdiCanvas(HDC dc) noexcept;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;
    ~GdiCanvas() override;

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
    TextExtent Measure(NarrowView text, const Font& font) override;
    TextExtent MeasureWide(std::u16string_view text, const Font& font) override;

private:
    TextExtent MeasureText(const std::wstring& wide, const Font& font);
    void PutText(Point topLeft, const std::wstring& wide, const Font& font, Rgb colour, std::optional<Rgb> background);
    // The font to select for `font`; null for the DC's own font (an empty face).
    HFONT FontFor(const Font& font);

    HDC dc_;
    int savedState_;
    std::optional<Font> fontSpec_;  // what `font_` was made for
    UniqueFont font_;
};

}  // namespace tarnwick::win
