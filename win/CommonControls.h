// Small typed wrappers over the messages of the common controls the main window uses.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "reports/ColoredText.h"

namespace tarnwick::win {

void Window_Show(HWND window, bool visible);
void Window_Enable(HWND window, bool enabled);

void ListView_AddColumn(HWND list, int index, const wchar_t* caption, int width, int format);
void ListView_SetColours(HWND list, Rgb text, Rgb background);
void ListView_Clear(HWND list);
// A row showing image `image` in column 0 and `texts` in the columns after it; `data` is the item's lParam.
void ListView_AddRow(HWND list, int image, const std::wstring* texts, int textCount, LPARAM data);

// Makes a check box exactly as wide as its box and its text in its font; the height stays.
void Button_FitCheckBoxToText(HWND box);
// The width of a control's own text as its font draws it ('&' of access keys left out) and the font's line height.
SIZE Window_TextExtent(HWND control);
// A one-line label as wide as its text drawn in its font, and tall enough for it.
void Static_FitToText(HWND label);
// The width that shows the check box's box and its whole text.
int Button_CheckBoxWidthForText(HWND box);

void Tab_Add(HWND tabs, int index, const wchar_t* text);
void Tab_Select(HWND tabs, int index);
int Tab_Selected(HWND tabs);

// The texts of a column of the selected rows, one line each (CR LF between them).
std::wstring ListView_SelectedTexts(HWND list, int column);
void ListView_SelectAll(HWND list);

void ComboBox_Add(HWND combo, const wchar_t* text);
void ComboBox_Select(HWND combo, int index);
void ComboBox_Clear(HWND combo);
int ComboBox_Selected(HWND combo);  // -1 when no row is selected

// Tree items: appended as the last child of `parent` (TVI_ROOT for a top-level item).
HTREEITEM Tree_AddChild(HWND tree, HTREEITEM parent, const std::wstring& text);
void Tree_Clear(HWND tree);
void Tree_Expand(HWND tree, HTREEITEM item);

void StatusBar_SetParts(HWND status, const int* rightEdges, int count);
void StatusBar_SetText(HWND status, int part, const std::wstring& text);
void StatusBar_SetTip(HWND status, int part, const std::wstring& text);

}  // namespace tarnwick::win
