// Small typed wrappers over the messages of the common controls the main window uses.
#pragma once

#include <windows.h>

#include <string>

#include "replay/ColoredText.h"

namespace tarnwick::win {

void Window_Show(HWND window, bool visible);
void Window_Enable(HWND window, bool enabled);

void ListView_AddColumn(HWND list, int index, const wchar_t* caption, int width, int format);
void ListView_SetColours(HWND list, Rgb text, Rgb background);

void Tab_Add(HWND tabs, int index, const wchar_t* text);
void Tab_Select(HWND tabs, int index);
int Tab_Selected(HWND tabs);

void ComboBox_Add(HWND combo, const wchar_t* text);
void ComboBox_Select(HWND combo, int index);

void StatusBar_SetParts(HWND status, const int* rightEdges, int count);

}  // namespace tarnwick::win
