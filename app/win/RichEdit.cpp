// Rich edit 2.0 wrappers: loading the library, coloured appends, background, URL detection.
#include "app/win/RichEdit.h"

#include <richedit.h>

#include "app/win/RichTextStream.h"
#include "app/win/WideText.h"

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

void RichEdit_AppendNarrow(HWND edit, std::string_view text, Rgb colour) {
    SelectEnd(edit);
    SetSelectionColour(edit, colour);
    const std::string copy(text);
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

// One RTF stream: appending run by run costs three messages per run, far too slow for a long log.
template <typename Runs>
void SetRunsWithoutDrawing(HWND edit, const Runs& runs) {
    SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
    RichEdit_StreamRtf(edit, RunsAsRtf(runs));
    // The view is read from its start.
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, WM_VSCROLL, SB_TOP, 0);
    SendMessageW(edit, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(edit, nullptr, TRUE);
}

}  // namespace

void RichEdit_SetRuns(HWND edit, const WideRuns& runs) { SetRunsWithoutDrawing(edit, runs); }
void RichEdit_SetRuns(HWND edit, const NarrowRuns& runs) { SetRunsWithoutDrawing(edit, runs); }

void RichEdit_SetBackground(HWND edit, Rgb colour) {
    SendMessageW(edit, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ToColorRef(colour)));
}

void RichEdit_DetectUrls(HWND edit) {
    SendMessageW(edit, EM_AUTOURLDETECT, TRUE, 0);
    const auto mask = static_cast<LPARAM>(SendMessageW(edit, EM_GETEVENTMASK, 0, 0));
    SendMessageW(edit, EM_SETEVENTMASK, 0, mask | ENM_LINK);
}

}  // namespace tarnwick::win
