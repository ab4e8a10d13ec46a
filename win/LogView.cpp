// The log view: a window of its own that asks the LogLines for the lines it shows and draws their
// coloured spans, with a selection, scrolling by lines and copying.
#include "win/LogView.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "win/Clipboard.h"
#include "win/RichEdit.h"
#include "win/UniqueHandle.h"
#include "win/WideText.h"

namespace tarnwick::win {

namespace {

// The margin is left on each side: the wrap width subtracts it twice, and x positions add it once.
constexpr int kMarginX = 1;  // as the rich edit views had

// One line broken into rows: the right edge of each unit and where each row starts.
struct LineLayout {
    // edges[i] is the right edge in pixels, from the line's left end, of unit i; rows[r] is the
    // unit offset in the line where row r begins, and rows.size() is the number of rows the line
    // takes.
    std::vector<int> edges;
    std::vector<std::uint32_t> rows;
    // Edge(u) is where unit u starts: the line's left end for 0, otherwise the right edge of unit
    // u - 1. With edges {7, 14, 20}, Edge(2) is 14.
    int Edge(std::uint32_t unit) const { return unit == 0 ? 0 : edges[unit - 1]; }
};

// Per-window state of one log view, made on WM_NCCREATE and deleted on WM_NCDESTROY by
// LogViewProcedure. Offsets are UTF-16 units into lines_.text; lines count from 0.
class LogViewState {
public:
    explicit LogViewState(HWND window) : window_(window) {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Top, selection and anchor are reset because old offsets may lie past the new text; Refresh
    // then clamps the top and updates the scroll bar.
    void SetLines(LogLines lines) {
        lines_ = std::move(lines);
        top_ = 0;
        selection_ = {};
        anchor_ = 0;
        Refresh();
    }
    const LogLines& Lines() const noexcept { return lines_; }
    TextRange Selection() const noexcept { return selection_; }
    std::size_t Top() const noexcept { return top_; }

    void Select(TextRange range) {
        const auto size = static_cast<std::uint32_t>(lines_.text.size());
        selection_ = {std::min(range.start, size), std::min(std::max(range.start, range.end), size)};
        anchor_ = selection_.start;
        const std::size_t line = LineAt(lines_, selection_.start);
        const std::size_t visible = VisibleLines();
        const bool beforeLast = visible <= 2 ? line < top_ + visible : line + 1 < top_ + visible;
        if (line < top_ || !beforeLast) ScrollTo(line > visible / 3 ? line - visible / 3 : 0);
        InvalidateRect(window_, nullptr, FALSE);
    }

    // The line goes to the top of the view, as far as MaxTop lets it.
    void SelectLine(std::size_t line) {
        selection_ = LineRange(lines_, line);
        anchor_ = selection_.start;
        ScrollTo(line);
        InvalidateRect(window_, nullptr, FALSE);
    }

    void SelectAll() {
        selection_ = WholeText(lines_);
        anchor_ = 0;
        InvalidateRect(window_, nullptr, FALSE);
    }

    // With an empty selection, the whole line holding its offset is copied instead.
    std::u16string CopyTextNow() const {
        if (selection_.start != selection_.end) return CopyText(lines_, selection_);
        return CopyText(lines_, LineRange(lines_, LineAt(lines_, selection_.start)));
    }

    // Clamped to MaxTop so the last screen stays full; nothing is redrawn when the top does not
    // change.
    void ScrollTo(std::size_t line) {
        const std::size_t top = std::min(line, MaxTop());
        if (top == top_) return;
        top_ = top;
        UpdateScrollBar();
        InvalidateRect(window_, nullptr, FALSE);
    }

    // Counts lines from top_ whose rows fit wholly in the client height; a line cut off at the
    // bottom is not counted. The first line always counts, even when it is taller than the view.
    std::size_t VisibleLines() const {
        const Measure measure(*this);
        std::size_t count = 0;
        int y = 0;
        for (std::size_t line = top_; line < LineCount(lines_); ++line) {
            y += measure.Height(line);
            if (y > measure.clientHeight && count > 0) break;
            ++count;
        }
        return count;
    }

private:
    // A screen DC with the view's font, for measuring lines.
    struct Measure {
        // The line height and the wrap width are each at least 1 pixel, so wrapping and row
        // arithmetic never work with zero.
        explicit Measure(const LogViewState& view)
            : state(view), dc(GetDC(view.window_)), font(dc, view.Font()) {
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            lineHeight = std::max<int>(1, metrics.tmHeight);
            RECT client{};
            GetClientRect(view.window_, &client);
            width = std::max<int>(1, client.right - 2 * kMarginX);
            clientHeight = client.bottom;
        }
        Measure(const Measure&) = delete;
        Measure& operator=(const Measure&) = delete;
        ~Measure() { ReleaseDC(state.window_, dc); }

        LineLayout LayOut(std::size_t line) const { return state.LayOut(dc, line, width); }
        // Lines are laid out afresh on each call; nothing is cached between measurements.
        int Height(std::size_t line) const { return lineHeight * static_cast<int>(LayOut(line).rows.size()); }

        const LogViewState& state;
        HDC dc;
        SelectScope font;
        int lineHeight = 1;
        int width = 1;
        int clientHeight = 0;
    };

    // The view does not own either font; DEFAULT_GUI_FONT stands until WM_SETFONT gives one.
    HFONT Font() const { return font_ != nullptr ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

    // With a zero maximum and no fit count, GetTextExtentExPointW only fills the cumulative right
    // edge of every unit. An empty line gets no edges, and WrapRows decides its rows.
    LineLayout LayOut(HDC dc, std::size_t line, int width) const {
        const std::u16string_view text = LineText(lines_, line);
        LineLayout layout;
        layout.edges.resize(text.size());
        SIZE size{};
        if (!text.empty())
            GetTextExtentExPointW(dc, reinterpret_cast<LPCWSTR>(text.data()), static_cast<int>(text.size()), 0, nullptr,
                                  layout.edges.data(), &size);
        layout.rows = WrapRows(text, layout.edges, width);
        return layout;
    }

    // The first line from which the rest of the log fills the view: only the last screen is measured.
    std::size_t MaxTop() const {
        const std::size_t count = LineCount(lines_);
        if (count == 0) return 0;
        const Measure measure(*this);
        int y = 0;
        std::size_t top = count;
        while (top > 0) {
            y += measure.Height(top - 1);
            if (y > measure.clientHeight) break;
            --top;
        }
        return std::min(top, count - 1);
    }

    // The range is 0 to count - 1 and the page is count - maxTop, so the thumb stops exactly at
    // maxTop. With 5 lines and maxTop 3, the page is 2 and the highest position is 4 - 2 + 1 = 3.
    void UpdateScrollBar() {
        const std::size_t count = LineCount(lines_);
        const std::size_t maxTop = MaxTop();
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
        info.nMax = count == 0 ? 0 : static_cast<int>(count - 1);
        info.nPage = static_cast<UINT>(count == 0 ? 1 : count - maxTop);
        info.nPos = static_cast<int>(top_);
        SetScrollInfo(window_, SB_VERT, &info, TRUE);
    }

    // Used after the text, the size or the font changes: the top is clamped first because the last
    // screen may now hold a different number of lines.
    void Refresh() {
        top_ = std::min(top_, MaxTop());
        UpdateScrollBar();
        InvalidateRect(window_, nullptr, FALSE);
    }

    // A target above the first line stops at 0; ScrollTo clamps the far end.
    void ScrollBy(long lines) {
        const long target = static_cast<long>(top_) + lines;
        ScrollTo(target < 0 ? 0 : static_cast<std::size_t>(target));
    }

    // At least one line, so paging always moves.
    long Page() const { return static_cast<long>(std::max<std::size_t>(1, VisibleLines())); }

    void OnVScroll(int request) {
        switch (request) {
        case SB_LINEUP: ScrollBy(-1); break;
        case SB_LINEDOWN: ScrollBy(1); break;
        case SB_PAGEUP: ScrollBy(-Page()); break;
        case SB_PAGEDOWN: ScrollBy(Page()); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(MaxTop()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The 32-bit track position is read, because the one in wParam holds only 16 bits.
            SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(window_, SB_VERT, &info);
            ScrollTo(static_cast<std::size_t>(std::max(0, info.nTrackPos)));
            break;
        }
        default: break;
        }
    }

    // Deltas are summed in wheel_, so fine-grained wheels that send less than WHEEL_DELTA still
    // scroll once enough has built up; the rest is kept. A positive delta scrolls up. Two deltas
    // of 60 give 0 notches, then 1 notch.
    void OnWheel(int delta) {
        UINT perNotch = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &perNotch, 0);
        wheel_ += delta;
        const int notches = wheel_ / WHEEL_DELTA;
        wheel_ -= notches * WHEEL_DELTA;
        if (perNotch == WHEEL_PAGESCROLL) ScrollBy(-notches * Page());
        else ScrollBy(-notches * static_cast<long>(perNotch));
    }

    // Keys scroll but never move the selection. Ctrl+A selects all and Ctrl+C or Ctrl+Insert
    // copies; a plain A or C does nothing.
    void OnKey(UINT key) {
        const bool control = GetKeyState(VK_CONTROL) < 0;
        switch (key) {
        case VK_UP: ScrollBy(-1); break;
        case VK_DOWN: ScrollBy(1); break;
        case VK_PRIOR: ScrollBy(-Page()); break;
        case VK_NEXT: ScrollBy(Page()); break;
        case VK_HOME: ScrollTo(0); break;
        case VK_END: ScrollTo(MaxTop()); break;
        case 'A': if (control) SelectAll(); break;
        case 'C':
        case VK_INSERT: if (control) CopyToClipboardNow(); break;
        default: break;
        }
    }

    void CopyToClipboardNow() const { CopyToClipboard(window_, ToWide(CopyTextNow())); }

    // The text offset under a point of the client area.
    std::uint32_t OffsetAt(int x, int y) const {
        // An empty log gives 0, and a point above the view gives the start of the top line.
        const std::size_t count = LineCount(lines_);
        if (count == 0) return 0;
        const Measure measure(*this);
        if (y < 0) return LineRange(lines_, top_).start;
        // Rows are walked down from the top line, rowTop growing by one line height per row, until
        // the row under y is found.
        int rowTop = 0;
        for (std::size_t line = top_; line < count; ++line) {
            const LineLayout layout = measure.LayOut(line);
            const TextRange range = LineRange(lines_, line);
            for (std::size_t row = 0; row < layout.rows.size(); ++row, rowTop += measure.lineHeight) {
                if (y >= rowTop + measure.lineHeight) continue;
                const std::uint32_t first = layout.rows[row];
                // The row ends at the next row's start, or at the line's length for the last row.
                const std::uint32_t end = row + 1 < layout.rows.size() ? layout.rows[row + 1] : range.end - range.start;
                const int base = layout.Edge(first);
                // The unit advances while x lies past the unit's midpoint, both taken from the
                // row's left. With edges {10, 20} and x - kMarginX at 12, the midpoints are 5 and
                // 15, so the offset stops at unit 1.
                std::uint32_t unit = first;
                // The nearer edge of the unit under the point.
                while (unit < end && x - kMarginX > (layout.Edge(unit) + layout.Edge(unit + 1)) / 2 - base) ++unit;
                return range.start + unit;
            }
            // Once past the client height, the point gives the end of the line just passed rather
            // than walking the rest of the log.
            if (rowTop > measure.clientHeight) return range.end;
        }
        // A point below the last line gives the end of the text.
        return static_cast<std::uint32_t>(lines_.text.size());
    }

    // Shift keeps the anchor and extends the selection from it; a plain click moves the anchor to
    // the click. Mouse capture keeps moves coming while the drag leaves the window.
    void OnButtonDown(int x, int y, bool extend) {
        SetFocus(window_);
        const std::uint32_t at = OffsetAt(x, y);
        if (!extend) anchor_ = at;
        selection_ = {std::min(anchor_, at), std::max(anchor_, at)};
        selecting_ = true;
        SetCapture(window_);
        InvalidateRect(window_, nullptr, FALSE);
    }

    // A drag above or below the client area scrolls one line per mouse move, so the selection can
    // grow past what is shown.
    void OnMouseMove(int x, int y) {
        if (!selecting_) return;
        RECT client{};
        GetClientRect(window_, &client);
        if (y < 0) ScrollBy(-1);
        if (y > client.bottom) ScrollBy(1);
        const std::uint32_t at = OffsetAt(x, y);
        selection_ = {std::min(anchor_, at), std::max(anchor_, at)};
        InvalidateRect(window_, nullptr, FALSE);
    }

    // Also run on WM_CAPTURECHANGED, so losing capture ends the drag.
    void OnButtonUp() {
        selecting_ = false;
        if (GetCapture() == window_) ReleaseCapture();
    }

    void Paint(HDC target) const;
    void DrawRow(HDC dc, std::size_t line, const LineLayout& layout, std::size_t row, int y) const;

    HWND window_;
    LogLines lines_;
    std::size_t top_ = 0;
    TextRange selection_;
    std::uint32_t anchor_ = 0;
    HFONT font_ = nullptr;
    bool selecting_ = false;
    int wheel_ = 0;
};

// One row: the selection's background, then each colour span (split where the selection starts
// and ends) at the place its units take in the measured line.
void LogViewState::DrawRow(HDC dc, std::size_t line, const LineLayout& layout, std::size_t row, int y) const {
    const TextRange range = LineRange(lines_, line);
    const std::uint32_t first = range.start + layout.rows[row];
    const std::uint32_t end = row + 1 < layout.rows.size() ? range.start + layout.rows[row + 1] : range.end;
    const int base = layout.Edge(layout.rows[row]);
    // Turns a text offset into a client x: the unit's start edge less the row's start edge, plus
    // the margin.
    const auto xOf = [&](std::uint32_t offset) { return kMarginX + layout.Edge(offset - range.start) - base; };
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The selection is clipped to this row; when the row holds none of it, no band is drawn.
    const std::uint32_t selectedFirst = std::max(first, selection_.start);
    const std::uint32_t selectedEnd = std::min(end, selection_.end);
    if (selectedFirst < selectedEnd) {
        // The band is one font line tall.
        const RECT band{xOf(selectedFirst), y, xOf(selectedEnd), y + metrics.tmHeight};
        FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    const std::vector<ColourSpan> spans = SpansIn(lines_, {first, end});
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Each span runs to the next span's start, or to the row's end for the last one.
        const std::uint32_t spanEnd = i + 1 < spans.size() ? spans[i + 1].start : end;
        // The clamped selection bounds cut the span into pieces before, inside and after the
        // selection; empty pieces are skipped. For span 10–20 and selection 15–30 the cuts are 10,
        // 15, 20, 20, drawn as 10–15 in the span colour and 15–20 as highlighted. The max keeps
        // the cuts in order when the row holds no selection.
        std::uint32_t cuts[] = {spans[i].start, std::clamp(selectedFirst, spans[i].start, spanEnd),
                                std::clamp(std::max(selectedEnd, selectedFirst), spans[i].start, spanEnd), spanEnd};
        for (int piece = 0; piece < 3; ++piece) {
            if (cuts[piece] >= cuts[piece + 1]) continue;
            const bool selected = piece == 1;
            SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ToColorRef(spans[i].colour));
            // Each piece is drawn at its own x from the measured edges, so pieces line up with the
            // layout used for wrapping and hit-testing.
            ExtTextOutW(dc, xOf(cuts[piece]), y, 0, nullptr, reinterpret_cast<LPCWSTR>(lines_.text.data() + cuts[piece]),
                        static_cast<UINT>(cuts[piece + 1] - cuts[piece]), nullptr);
        }
    }
}

// Into a picture of the client area first, so that scrolling does not flicker.
void LogViewState::Paint(HDC target) const {
    RECT client{};
    GetClientRect(window_, &client);
    const UniqueDc memory(CreateCompatibleDC(target));
    // The bitmap is at least 1 by 1, so a zero-sized client still gets one.
    const UniqueBitmap picture(CreateCompatibleBitmap(target, std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom)));
    const SelectScope usePicture(memory.Get(), picture.Get());
    FillRect(memory.Get(), &client, GetSysColorBrush(COLOR_WINDOW));
    {
        const SelectScope useFont(memory.Get(), Font());
        SetBkMode(memory.Get(), TRANSPARENT);
        TEXTMETRICW metrics{};
        GetTextMetricsW(memory.Get(), &metrics);
        const int width = std::max<int>(1, client.right - 2 * kMarginX);
        int y = 0;
        // Drawing stops once y reaches the client bottom; a line's later rows past it go to the
        // bitmap and are cut off there.
        for (std::size_t line = top_; line < LineCount(lines_) && y < client.bottom; ++line) {
            const LineLayout layout = LayOut(memory.Get(), line, width);
            for (std::size_t row = 0; row < layout.rows.size(); ++row, y += metrics.tmHeight)
                DrawRow(memory.Get(), line, layout, row, y);
        }
    }
    // The finished picture is copied to the window in one step.
    BitBlt(target, 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
}

LRESULT LogViewState::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: { const PaintDc dc(window_); Paint(dc.Get()); return 0; }
    // Draws into the DC the caller passes, the same way as a paint.
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return 0;
    // Reports the background as erased; Paint fills it itself, so no erase is seen before the
    // picture.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: Refresh(); return 0;
    // The font is only stored; the redraw flag in lParam decides whether layout and scroll bar are
    // refreshed at once.
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0) Refresh();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_VSCROLL: OnVScroll(LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: OnWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_KEYDOWN: OnKey(static_cast<UINT>(wParam)); return 0;
    // Asks the dialog manager to pass arrow keys to the view rather than moving the focus with
    // them.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: OnButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (wParam & MK_SHIFT) != 0); return 0;
    case WM_MOUSEMOVE: OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: OnButtonUp(); return 0;
    // Selects the whole line under the pointer; the class's CS_DBLCLKS makes this message arrive.
    case WM_LBUTTONDBLCLK: SelectLine(LineAt(lines_, OffsetAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))); return 0;
    case WM_COPY: CopyToClipboardNow(); return 0;
    // The whole text, for what reads a window's text (screen readers, tests).
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(CopyText(lines_, WholeText(lines_)).size());
    // wParam is the buffer size with its terminator. The text is cut to wParam - 1 units and
    // terminated, and the count copied, without the terminator, is returned. char16_t and wchar_t
    // are both 16 bits here, so units copy one to one.
    case WM_GETTEXT: {
        if (wParam == 0) return 0;
        const std::u16string text = CopyText(lines_, WholeText(lines_));
        const std::size_t copied = std::min<std::size_t>(text.size(), wParam - 1);
        auto* out = reinterpret_cast<wchar_t*>(lParam);
        std::copy_n(text.begin(), copied, out);
        out[copied] = L'\0';
        return static_cast<LRESULT>(copied);
    }
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// The state is stored in the user data on WM_NCCREATE; messages without it, before that or after
// WM_NCDESTROY cleared it, get default handling. An exception from a handler also falls back to
// DefWindowProcW rather than passing through user32.
LRESULT CALLBACK LogViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<LogViewState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        state = new LogViewState(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    }
    if (state == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete state;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return state->Handle(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The class name is checked before the user data is read, so a window of another class gives null
// and each LogView_ call on it does nothing.
LogViewState* StateOf(HWND view) {
    wchar_t name[64]{};
    if (view == nullptr || GetClassNameW(view, name, 64) == 0 || std::wstring_view(name) != kLogViewClass) return nullptr;
    return reinterpret_cast<LogViewState*>(GetWindowLongPtrW(view, GWLP_USERDATA));
}

}  // namespace

// An existing class counts as success, so registering twice is harmless. No background brush is
// set because Paint fills the client itself.
bool RegisterLogViewClass(HINSTANCE instance) {
    WNDCLASSEXW viewClass{};
    viewClass.cbSize = sizeof viewClass;
    viewClass.style = CS_DBLCLKS;
    viewClass.lpfnWndProc = LogViewProcedure;
    viewClass.hInstance = instance;
    viewClass.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    viewClass.lpszClassName = kLogViewClass;
    return RegisterClassExW(&viewClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void LogView_SetLines(HWND view, LogLines lines) {
    if (LogViewState* state = StateOf(view)) state->SetLines(std::move(lines));
}

// A window that is not a log view gets a shared empty LogLines, so the returned reference always
// stays valid.
const LogLines& LogView_Lines(HWND view) {
    static const LogLines kNone;
    const LogViewState* state = StateOf(view);
    return state != nullptr ? state->Lines() : kNone;
}

TextRange LogView_Selection(HWND view) {
    const LogViewState* state = StateOf(view);
    return state != nullptr ? state->Selection() : TextRange{};
}

void LogView_Select(HWND view, TextRange range) {
    if (LogViewState* state = StateOf(view)) state->Select(range);
}

void LogView_SelectAll(HWND view) {
    if (LogViewState* state = StateOf(view)) state->SelectAll();
}

void LogView_SelectLine(HWND view, std::size_t line) {
    if (LogViewState* state = StateOf(view)) state->SelectLine(line);
}

std::u16string LogView_CopyText(HWND view) {
    const LogViewState* state = StateOf(view);
    return state != nullptr ? state->CopyTextNow() : std::u16string();
}

// Puts `line` at the top, as far as the last screen allows.
void LogView_ScrollLineToTop(HWND view, std::size_t line) {
    if (LogViewState* state = StateOf(view)) state->ScrollTo(line);
}

std::size_t LogView_TopLine(HWND view) {
    const LogViewState* state = StateOf(view);
    return state != nullptr ? state->Top() : 0;
}

// 0 for a window that is not a log view.
std::size_t LogView_VisibleLines(HWND view) {
    const LogViewState* state = StateOf(view);
    return state != nullptr ? state->VisibleLines() : 0;
}

}  // namespace tarnwick::win
