// Common-control wrappers: each one is a single message with its parameters spelt out.
#include "win/CommonControls.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "win/RichEdit.h"
#include "win/UniqueHandle.h"

namespace tarnwick::win {

void Window_Show(HWND window, bool visible) { ShowWindow(window, visible ? SW_SHOW : SW_HIDE); }
void Window_Enable(HWND window, bool enabled) { EnableWindow(window, enabled ? TRUE : FALSE); }

// The list view copies the caption when it inserts the column, so the const_cast only fits the
// struct's type and the caller's string need not outlive the call; the new column goes before the
// one now at `index`.
void ListView_AddColumn(HWND list, int index, const wchar_t* caption, int width, int format) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<wchar_t*>(caption);
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

// LVM_SETTEXTBKCOLOR gets the same colour as the list's background, so item text sits on the
// list's own colour rather than on a separate one.
void ListView_SetColours(HWND list, Rgb text, Rgb background) {
    SendMessageW(list, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(ToColorRef(text)));
    SendMessageW(list, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(ToColorRef(background)));
    SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(ToColorRef(background)));
}

void ListView_Clear(HWND list) { SendMessageW(list, LVM_DELETEALLITEMS, 0, 0); }

// Walks the selected rows with LVM_GETNEXTITEM, starting from -1 so the first search begins at row
// 0, until it returns -1. Each cell is read into a 512-character buffer, so at most 511 characters
// of a cell are taken. With no selected row the result is empty.
std::wstring ListView_SelectedTexts(HWND list, int column) {
    std::wstring texts;
    for (int row = -1; (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) >= 0;) {
        wchar_t text[512]{};
        LVITEMW cell{};
        cell.iSubItem = column;
        cell.pszText = text;
        cell.cchTextMax = 512;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        if (!texts.empty()) texts += L"\r\n";
        texts += text;
    }
    return texts;
}

// Index -1 applies the state to every item; the state mask limits the change to the selected bit,
// so focus and other states stay as they were.
void ListView_SelectAll(HWND list) {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
}

// iItem is the current count, so each row is appended and rows keep the order of the calls. Column
// 0 gets an empty text and the image; texts[0] goes to sub-item 1 and texts[textCount - 1] to
// sub-item textCount. The sub-item texts go to the row the insert returns, which is the row it
// actually used.
void ListView_AddRow(HWND list, int image, const std::wstring* texts, int textCount, LPARAM data) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE | LVIF_PARAM | LVIF_TEXT;
    item.iItem = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    item.iImage = image;
    item.lParam = data;
    item.pszText = const_cast<wchar_t*>(L"");
    const auto row = SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (int column = 1; column <= textCount; ++column) {
        LVITEMW cell{};
        cell.iSubItem = column;
        cell.pszText = const_cast<wchar_t*>(texts[column - 1].c_str());
        SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    }
}

namespace {

// A control's own text as its font draws it, '&' marks of access keys left out, and the font's metrics.
struct DrawnText {
    SIZE extent{};
    TEXTMETRICW metrics{};
};

// The buffer has room for the terminator and is then cut to the count GetWindowTextW returns.
// Measuring uses a memory DC with the control's font, or DEFAULT_GUI_FONT when WM_GETFONT gives
// none. The selection scope is declared after the DC, so the font is selected out before the DC is
// deleted.
DrawnText MeasureOwnText(HWND control) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    std::erase(text, L'&');
    UniqueDc dc(CreateCompatibleDC(nullptr));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    SelectScope selection(dc.Get(), font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    DrawnText drawn;
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &drawn.extent);
    GetTextMetricsW(dc.Get(), &drawn.metrics);
    return drawn;
}

}  // namespace

// The height is the font's tmHeight, one line, whatever the text holds.
SIZE Window_TextExtent(HWND control) {
    const DrawnText drawn = MeasureOwnText(control);
    return {drawn.extent.cx, drawn.metrics.tmHeight};
}

// With SM_CXMENUCHECK 13, tmAveCharWidth 7 and a text 60 pixels wide, the width is 13 + 21 + 60 =
// 94.
int Button_CheckBoxWidthForText(HWND box) {
    const DrawnText drawn = MeasureOwnText(box);
    // The box itself, then the gap the button leaves before the text and its own margins around the
    // label (Wine's need more than the gap): three average characters cover them.
    return GetSystemMetrics(SM_CXMENUCHECK) + 3 * static_cast<int>(drawn.metrics.tmAveCharWidth) + drawn.extent.cx;
}

// The current height is read back from the window rectangle and passed unchanged; SWP_NOMOVE keeps
// the position, so the zero x and y are ignored.
void Button_FitCheckBoxToText(HWND box) {
    RECT place{};
    GetWindowRect(box, &place);
    SetWindowPos(box, nullptr, 0, 0, Button_CheckBoxWidthForText(box), place.bottom - place.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Two pixels are added to the text width. The height only grows: it becomes the font's line height
// when the label is shorter and is never reduced.
void Static_FitToText(HWND label) {
    const SIZE extent = Window_TextExtent(label);
    RECT place{};
    GetWindowRect(label, &place);
    SetWindowPos(label, nullptr, 0, 0, extent.cx + 2, std::max<int>(place.bottom - place.top, extent.cy),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tab control copies the text on insert; the new tab goes before the one now at `index`.
void Tab_Add(HWND tabs, int index, const wchar_t* text) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(text);
    SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void Tab_Select(HWND tabs, int index) { SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0); }
// TCM_GETCURSEL gives -1 when no tab is selected.
int Tab_Selected(HWND tabs) { return static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)); }

void ComboBox_Add(HWND combo, const wchar_t* text) {
    // CB_ADDSTRING appends, or inserts in sort order when the combo box has CBS_SORT, so the
    // indices used with ComboBox_Select follow that order.
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}
void ComboBox_Select(HWND combo, int index) { SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void ComboBox_Clear(HWND combo) { SendMessageW(combo, CB_RESETCONTENT, 0, 0); }
int ComboBox_Selected(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)); }

// Returns the new item's handle, or null when the insert fails; pass it as `parent` to add
// children under it.
HTREEITEM Tree_AddChild(HWND tree, HTREEITEM parent, const std::wstring& text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// TVI_ROOT as the item deletes every item in the tree.
void Tree_Clear(HWND tree) { SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)); }

void Tree_Expand(HWND tree, HTREEITEM item) {
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

// rightEdges holds `count` client x-coordinates, one right edge per part; -1 as the last makes
// that part reach the bar's right end.
void StatusBar_SetParts(HWND status, const int* rightEdges, int count) {
    SendMessageW(status, SB_SETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(rightEdges));
}

void StatusBar_SetText(HWND status, int part, const std::wstring& text) {
    SendMessageW(status, SB_SETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.c_str()));
}

// The tooltip shows only when the status bar has the SBARS_TOOLTIPS style.
void StatusBar_SetTip(HWND status, int part, const std::wstring& text) {
    SendMessageW(status, SB_SETTIPTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace tarnwick::win
