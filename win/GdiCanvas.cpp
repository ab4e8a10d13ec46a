// GdiCanvas: each drawing call selects its own pen, brush or font for the length of the call.
#include "win/GdiCanvas.h"

#include <algorithm>
#include <string>

#include "win/RichEdit.h"
#include "win/WideText.h"

namespace tarnwick::win {

namespace {

RECT ToRect(const Rect& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

// A width below 1 is raised to 1, so a zero or negative pen width still draws a one-pixel line.
UniquePen MakePen(const Pen& pen) { return UniquePen(CreatePen(PS_SOLID, std::max(pen.width, 1), ToColorRef(pen.colour))); }

// A solid brush for a fill, or the stock hollow brush (which must not be deleted) for none.
struct FillBrush {
    // `owned` is declared before `handle`, so it is made first and `handle` can read it. With no
    // fill, `owned` stays null and the stock brush is never deleted.
    explicit FillBrush(std::optional<Rgb> fill)
        : owned(fill ? CreateSolidBrush(ToColorRef(*fill)) : nullptr),
          handle(fill ? owned.Get() : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))) {}
    UniqueBrush owned;
    HBRUSH handle;
};

std::vector<POINT> ToPoints(const std::vector<Point>& points) {
    std::vector<POINT> out;
    out.reserve(points.size());
    for (const Point& p : points) out.push_back(POINT{p.x, p.y});
    return out;
}

}  // namespace

// SaveDC gives 0 when it fails; the destructor then skips RestoreDC.
GdiCanvas::GdiCanvas(HDC dc) noexcept : dc_(dc), savedState_(SaveDC(dc)) {}

// The DC gets its own objects back before the font made here is deleted.
GdiCanvas::~GdiCanvas() {
    if (savedState_ != 0) RestoreDC(dc_, savedState_);
}

// The brush is deleted when the call returns; GDI fills up to but not including the right and
// bottom edges.
void GdiCanvas::FillRect(const Rect& rect, Rgb colour) {
    const UniqueBrush brush(CreateSolidBrush(ToColorRef(colour)));
    const RECT r = ToRect(rect);
    ::FillRect(dc_, &r, brush.Get());
}

// FrameRect draws a one-pixel border with a brush, so no pen is made.
void GdiCanvas::FrameRect(const Rect& rect, Rgb colour) {
    const UniqueBrush brush(CreateSolidBrush(ToColorRef(colour)));
    const RECT r = ToRect(rect);
    ::FrameRect(dc_, &r, brush.Get());
}

// The pen scope is declared after the pen, so the pen is selected out before it is deleted; LineTo
// draws up to but not including `to`.
void GdiCanvas::Line(Point from, Point to, const Pen& pen) {
    const UniquePen gdiPen = MakePen(pen);
    const SelectScope penScope(dc_, gdiPen.Get());
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
}

// An empty point list draws nothing. Polygon closes the shape from the last point back to the
// first. Both scopes follow the objects they select, so they undo the selection before the pen and
// brush are deleted.
void GdiCanvas::Polygon(const std::vector<Point>& points, const Pen& pen, std::optional<Rgb> fill) {
    if (points.empty()) return;
    const UniquePen gdiPen = MakePen(pen);
    const FillBrush brush(fill);
    const SelectScope penScope(dc_, gdiPen.Get());
    const SelectScope brushScope(dc_, brush.handle);
    const std::vector<POINT> corners = ToPoints(points);
    ::Polygon(dc_, corners.data(), static_cast<int>(corners.size()));
}

// With no fill the hollow brush leaves the inside as it was, so only the outline is drawn.
void GdiCanvas::Ellipse(const Rect& bounds, const Pen& pen, std::optional<Rgb> fill) {
    const UniquePen gdiPen = MakePen(pen);
    const FillBrush brush(fill);
    const SelectScope penScope(dc_, gdiPen.Get());
    const SelectScope brushScope(dc_, brush.handle);
    ::Ellipse(dc_, bounds.left, bounds.top, bounds.right, bounds.bottom);
}

// SetPixelV sets the pixel without reporting the colour actually used.
void GdiCanvas::Pixel(Point at, Rgb colour) { SetPixelV(dc_, at.x, at.y, ToColorRef(colour)); }

// Wide output: the text is Windows-1252 whatever the system's ANSI code page is.
void GdiCanvas::Text(Point topLeft, NarrowView text, const Font& font, Rgb colour,
                     std::optional<Rgb> background) {
    PutText(topLeft, WideFrom1252(text), font, colour, background);
}

void GdiCanvas::TextWide(Point topLeft, std::u16string_view text, const Font& font, Rgb colour,
                         std::optional<Rgb> background) {
    PutText(topLeft, ToWide(text), font, colour, background);
}

TextExtent GdiCanvas::Measure(NarrowView text, const Font& font) { return MeasureText(WideFrom1252(text), font); }

TextExtent GdiCanvas::MeasureWide(std::u16string_view text, const Font& font) { return MeasureText(ToWide(text), font); }

// For an empty face the DC's current font is selected again, so the scope still has a font to put
// back. When measuring fails, the extent is estimated from the character count and the font.
TextExtent GdiCanvas::MeasureText(const std::wstring& wide, const Font& font) {
    HFONT gdiFont = FontFor(font);
    const SelectScope fontScope(dc_, gdiFont != nullptr ? static_cast<HGDIOBJ>(gdiFont) : GetCurrentObject(dc_, OBJ_FONT));
    SIZE size{};
    if (!GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size))
        return EstimatedTextExtent(wide.size(), font);
    return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

// The text is anchored at its top-left corner and the current position is left alone. Without a
// background the text is drawn transparently over what is already there.
void GdiCanvas::PutText(Point topLeft, const std::wstring& wide, const Font& font, Rgb colour,
                         std::optional<Rgb> background) {
    HFONT gdiFont = FontFor(font);
    const SelectScope fontScope(dc_, gdiFont != nullptr ? static_cast<HGDIOBJ>(gdiFont) : GetCurrentObject(dc_, OBJ_FONT));
    SetTextColor(dc_, ToColorRef(colour));
    SetBkMode(dc_, background ? OPAQUE : TRANSPARENT);
    if (background) SetBkColor(dc_, ToColorRef(*background));
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutW(dc_, topLeft.x, topLeft.y, wide.c_str(), static_cast<int>(wide.size()));
}

// Only the last font is cached: the run A, A, B makes two fonts, while A, B, A makes three. The
// face goes through the same Windows-1252 widening as the text; no italic, underline or strike-out
// is asked for.
HFONT GdiCanvas::FontFor(const Font& font) {
    if (font.face.empty()) return nullptr;
    if (!fontSpec_ || !(*fontSpec_ == font)) {
        const std::wstring face = WideFrom1252(font.face);
        // A negative height asks for the character height in pixels, as the canvas means it.
        font_.Reset(CreateFontW(-font.height, font.width, 0, 0, font.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                face.c_str()));
        fontSpec_ = font;
    }
    return font_.Get();
}

}  // namespace tarnwick::win
