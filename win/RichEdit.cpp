// Rich edit 2.0 wrappers: loading the library, coloured appends, background, URL detection.
#include "win/RichEdit.h"

#include <richedit.h>

#include <algorithm>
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
    // The frame too: the scroll bar came or went while the view did not draw.
    RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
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

}  // namespace tarnwick::win
