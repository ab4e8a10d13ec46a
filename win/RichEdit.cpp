// Rich edit 2.0 wrappers: loading the library, coloured appends, background, URL detection.
#include "win/RichEdit.h"

#include <commdlg.h>
#include <richedit.h>

#include <algorithm>
#include <optional>
#include <string>

#include "win/RichTextStream.h"
#include "win/WideText.h"

namespace tarnwick::win {

namespace {

void SelectEnd(HWND edit) {
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto end = static_cast<LONG>(SendMessageW(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    CHARRANGE range{end, end};
    SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void SetSelectionColour(HWND edit, Rgb colour) {
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = ToColorRef(colour);
    SendMessageW(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

}  // namespace

HMODULE LoadRichEdit() { return LoadLibraryW(L"riched20.dll"); }

COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

// The selection goes to the end before the colour is set: moving the caret would reset the
// insertion format, and a user may have clicked somewhere in the read-only text.
void RichEdit_Append(HWND edit, std::u16string_view text, Rgb colour) {
    SelectEnd(edit);
    SetSelectionColour(edit, colour);
    const std::wstring copy = ToWide(text);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(copy.c_str()));
}

void RichEdit_AppendNarrow(HWND edit, NarrowView text, Rgb colour) {
    SelectEnd(edit);
    SetSelectionColour(edit, colour);
    const NarrowText copy(text);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(copy.c_str()));
}

void RichEdit_AppendRuns(HWND edit, const WideRuns& runs) {
    for (const WideRun& run : runs) RichEdit_Append(edit, run.text, run.colour);
}

void RichEdit_AppendRuns(HWND edit, const NarrowRuns& runs) {
    for (const NarrowRun& run : runs) RichEdit_AppendNarrow(edit, run.text, run.colour);
}

void RichEdit_Clear(HWND edit) { SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"")); }

namespace {

// Past this many characters a view is replaced by an empty copy instead of being emptied.
constexpr LRESULT kLongText = 50000;

// Wine's rich edit takes time that grows with the square of the text to drop a long one: a
// Command Log of 45,000 lines took over a minute. Destroying the control frees it at once, so a
// long text is dropped with its control, and a fresh copy (same class, place, style, event mask
// and text limit; the caller sets the font) takes its place. Shorter texts are cut from the end in pieces, which is a
// fifth of the time of dropping them in one piece.
HWND Emptied(HWND edit) {
    const LRESULT length = SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0);
    if (length > kLongText) {
        HWND parent = GetParent(edit);
        RECT place{};
        GetWindowRect(edit, &place);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
        wchar_t className[64]{};
        GetClassNameW(edit, className, 64);
        const bool focused = GetFocus() == edit;
        HWND fresh = CreateWindowExW(
            static_cast<DWORD>(GetWindowLongPtrW(edit, GWL_EXSTYLE)), className, L"",
            static_cast<DWORD>(GetWindowLongPtrW(edit, GWL_STYLE)), place.left, place.top, place.right - place.left,
            place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(edit))),
            reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(edit, GWLP_HINSTANCE)), nullptr);
        if (fresh != nullptr) {
            SendMessageW(fresh, EM_SETEVENTMASK, 0, SendMessageW(edit, EM_GETEVENTMASK, 0, 0));
            SendMessageW(fresh, EM_EXLIMITTEXT, 0, SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
            SetWindowPos(fresh, edit, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            DestroyWindow(edit);
            if (focused) SetFocus(fresh);
            return fresh;
        }
    }
    constexpr LRESULT kPiece = 8192;
    for (LRESULT end = length; end > 0;) {
        const LRESULT start = end > kPiece ? end - kPiece : 0;
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), end);
        SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
        end = start;
    }
    return edit;
}

// The font's face, size and weight on the whole text. The stream's text does not always take the
// font set on the empty view: a view emptied piece by piece kept the format of what it held, and
// Wine showed a refilled view in a larger bold face.
void ApplyFont(HWND edit, HFONT font) {
    LOGFONTW logFont{};
    if (font == nullptr || GetObjectW(font, sizeof logFont, &logFont) == 0) return;
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_CHARSET | CFM_WEIGHT;
    lstrcpynW(format.szFaceName, logFont.lfFaceName, LF_FACESIZE);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const int height = logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight;
    format.yHeight = MulDiv(height, 1440, dpi > 0 ? dpi : 96);  // twips
    format.wWeight = static_cast<WORD>(logFont.lfWeight == 0 ? FW_NORMAL : logFont.lfWeight);
    format.dwEffects = (logFont.lfWeight >= FW_BOLD ? CFE_BOLD : 0) | (logFont.lfItalic ? CFE_ITALIC : 0);
    format.bCharSet = logFont.lfCharSet;
    SendMessageW(edit, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

// One RTF stream: appending run by run costs three messages per run, far too slow for a long log.
template <typename Runs>
void SetRunsWithoutDrawing(HWND& edit, const Runs& runs, HFONT font) {
    SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
    edit = Emptied(edit);
    SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
    // Set while the view is empty, it becomes the format the stream's text takes.
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    RichEdit_StreamRtf(edit, RunsAsRtf(runs));
    ApplyFont(edit, font);
    // The view is read from its start.
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, WM_VSCROLL, SB_TOP, 0);
    SendMessageW(edit, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(edit, nullptr, TRUE);
}

}  // namespace

HWND RichEdit_SetRuns(HWND edit, const WideRuns& runs, HFONT font) {
    SetRunsWithoutDrawing(edit, runs, font);
    return edit;
}

HWND RichEdit_SetRuns(HWND edit, const NarrowRuns& runs, HFONT font) {
    SetRunsWithoutDrawing(edit, runs, font);
    return edit;
}

void RichEdit_SetBackground(HWND edit, Rgb colour) {
    SendMessageW(edit, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ToColorRef(colour)));
}

void RichEdit_DetectUrls(HWND edit) {
    SendMessageW(edit, EM_AUTOURLDETECT, TRUE, 0);
    const auto mask = static_cast<LPARAM>(SendMessageW(edit, EM_GETEVENTMASK, 0, 0));
    SendMessageW(edit, EM_SETEVENTMASK, 0, mask | ENM_LINK);
}

long RichEdit_FindWholeWord(HWND edit, const std::wstring& word, long start) {
    FINDTEXTEXW search{};
    search.chrg = {start, -1};
    search.lpstrText = word.c_str();
    return static_cast<long>(SendMessageW(edit, EM_FINDTEXTEXW, FR_DOWN | FR_WHOLEWORD, reinterpret_cast<LPARAM>(&search)));
}

void RichEdit_SelectParagraph(HWND edit, long paragraph) {
    // The text as the view counts its characters: one CR ends a paragraph.
    GETTEXTLENGTHEX length{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto units = SendMessageW(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    std::wstring text(static_cast<std::size_t>(units) + 1, L'\0');
    GETTEXTEX get{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr};
    text.resize(static_cast<std::size_t>(SendMessageW(edit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get),
                                                      reinterpret_cast<LPARAM>(text.data()))));
    std::size_t start = 0;
    for (long p = 0; p < paragraph && start != std::wstring::npos; ++p) {
        start = text.find(L'\r', start);
        if (start != std::wstring::npos) ++start;
    }
    if (start == std::wstring::npos) return;
    const std::size_t end = std::min(text.find(L'\r', start), text.size());
    RichEdit_ScrollLineToTop(edit, static_cast<long>(start));
    CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(end)};
    SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    SendMessageW(edit, EM_HIDESELECTION, FALSE, 0);
}

bool RichEdit_FindAndSelect(HWND edit, const std::wstring& text, bool down, bool matchCase) {
    if (text.empty()) return false;
    CHARRANGE selection{};
    SendMessageW(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    const WPARAM flags = FR_DOWN | (matchCase ? FR_MATCHCASE : 0);
    const auto search = [&](LONG from, LONG to) {
        FINDTEXTEXW find{};
        find.chrg = {from, to};
        find.lpstrText = text.c_str();
        return SendMessageW(edit, EM_FINDTEXTEXW, flags, reinterpret_cast<LPARAM>(&find)) >= 0
                   ? std::optional<CHARRANGE>(find.chrgText)
                   : std::nullopt;
    };
    // Down: from the selection's end to the end, then from the start. Up: the last hit before the
    // selection, else the last of all; found by searching down, since Wine's upward search
    // returns the first hit of the range.
    std::optional<CHARRANGE> found;
    if (down) {
        found = search(selection.cpMax, -1);
        if (!found) found = search(0, -1);
    } else {
        std::optional<CHARRANGE> before;
        for (std::optional<CHARRANGE> hit = search(0, -1); hit && hit->cpMax > hit->cpMin; hit = search(hit->cpMax, -1)) {
            if (hit->cpMin < selection.cpMin) before = hit;
            found = hit;
        }
        if (before) found = before;
    }
    if (!found) return false;
    SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&*found));
    SendMessageW(edit, EM_HIDESELECTION, FALSE, 0);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    return true;
}

void RichEdit_CopyLines(HWND edit) {
    CHARRANGE selection{};
    SendMessageW(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    if (selection.cpMin == selection.cpMax) {
        const auto line = SendMessageW(edit, EM_EXLINEFROMCHAR, 0, selection.cpMin);
        const auto start = SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
        const auto length = SendMessageW(edit, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
        CHARRANGE whole{static_cast<LONG>(start), static_cast<LONG>(start + length)};
        SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&whole));
    }
    SendMessageW(edit, WM_COPY, 0, 0);
}

void RichEdit_ScrollLineToTop(HWND edit, long position) {
    const auto line = SendMessageW(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(position), 0);
    const auto lineStart = SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    POINTL at{};
    SendMessageW(edit, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), lineStart);
    POINT scroll{};
    SendMessageW(edit, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
    scroll = {0, scroll.y + at.y};
    SendMessageW(edit, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
}

}  // namespace tarnwick::win
