// Typed wrappers over the messages of the rich edit 2.0 control.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "reports/ColoredText.h"

namespace tarnwick::win {

// Makes the RichEdit20A/RichEdit20W classes available; release the module after the controls are gone.
HMODULE LoadRichEdit();

// Appends in the given colour: a format holding only the colour goes onto the empty selection at the
// end, and the text replaces that selection. The wide variant is for RichEdit20W views, the narrow one
// sends the ANSI message so that Windows-1252 bytes reach a RichEdit20A view unchanged.
void RichEdit_Append(HWND edit, std::u16string_view text, Rgb colour);
void RichEdit_AppendNarrow(HWND edit, NarrowView text, Rgb colour);
void RichEdit_AppendRuns(HWND edit, const WideRuns& runs);
void RichEdit_AppendRuns(HWND edit, const NarrowRuns& runs);

void RichEdit_Clear(HWND edit);
// Clears the view and appends the runs in `font`, drawing once at the end rather than after every
// run; the view then shows the first line.
// Returns the control that now shows the text: a view holding a long text is replaced by a fresh
// copy of itself (same id, place and style), so callers look controls up by id afterwards. The font
// is given rather than copied: Wine's rich edit stops reporting it after one replacement.
HWND RichEdit_SetRuns(HWND edit, const WideRuns& runs, HFONT font);
HWND RichEdit_SetRuns(HWND edit, const NarrowRuns& runs, HFONT font);
void RichEdit_SetBackground(HWND edit, Rgb colour);
void RichEdit_DetectUrls(HWND edit);
COLORREF ToColorRef(Rgb colour);

}  // namespace tarnwick::win
