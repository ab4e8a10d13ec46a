// Coloured appends into both kinds of rich edit view.
#include <gtest/gtest.h>

#include <richedit.h>

#include "win/RichEdit.h"
#include "win/UniqueHandle.h"
#include "tests/app/ShellTestSupport.h"

namespace tarnwick::win {
namespace {

// Fixture whose windows live in edits_ and are destroyed with it; members are destroyed in reverse
// order, so the windows go before whatever library_ holds is released.
class RichEditTest : public testing::Test {
protected:
    // Creates an edit of the given class as a popup without WS_VISIBLE, so it is never shown; the
    // handle stays owned by edits_ and is destroyed when the test ends.
    HWND Make(const wchar_t* className) {
        edits_.emplace_back(CreateWindowExW(0, className, L"", WS_POPUP | ES_MULTILINE | ES_READONLY, 0, 0, 200, 100,
                                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
        return edits_.back().Get();
    }

    // Reads the colour by selecting the one character [position, position + 1) and asking for the
    // selection's format, so it moves the selection as a side effect.
    static COLORREF ColourAt(HWND edit, LONG position) {
        CHARRANGE range{position, position + 1};
        SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        CHARFORMAT2W format{};
        format.cbSize = sizeof format;
        SendMessageW(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format.crTextColor;
    }

    UniqueModule library_{LoadRichEdit()};
    std::vector<UniqueWindow> edits_;
};

// "Red " is four units, so position 4 is the 'B' of the second run; "Blue " adds five more, so
// position 9 is the β, one UTF-16 unit.
TEST_F(RichEditTest, WideRunsKeepTheirColours) {
    HWND edit = Make(L"RichEdit20W");
    RichEdit_AppendRuns(edit, WideRuns{{u"Red ", {200, 0, 0}}, {u"Blue \u03b2", {0, 0, 200}}});
    EXPECT_EQ(test::WindowText(edit), L"Red Blue \u03b2");
    EXPECT_EQ(ColourAt(edit, 0), RGB(200, 0, 0));
    EXPECT_EQ(ColourAt(edit, 4), RGB(0, 0, 200));
    EXPECT_EQ(ColourAt(edit, 9), RGB(0, 0, 200));
}

// The caret is moved to the start between the two appends; "second" must still land after "first
// ", at position 6, in its own colour.
TEST_F(RichEditTest, AppendGoesToTheEndWhereverTheCaretIs) {
    HWND edit = Make(L"RichEdit20W");
    RichEdit_Append(edit, u"first ", {0, 128, 0});
    CHARRANGE start{0, 0};
    SendMessageW(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&start));
    RichEdit_Append(edit, u"second", {128, 0, 0});
    EXPECT_EQ(test::WindowText(edit), L"first second");
    EXPECT_EQ(ColourAt(edit, 0), RGB(0, 128, 0));
    EXPECT_EQ(ColourAt(edit, 6), RGB(128, 0, 0));
}

// Uses the narrow class; "Win condition: " is 15 bytes, so position 15 is the 'R' of the second
// run, and the bytes 0x99 and 0xE9 must read back unchanged.
TEST_F(RichEditTest, NarrowRunsKeepWindows1252Bytes) {
    HWND edit = Make(L"RichEdit20A");
    RichEdit_AppendRuns(edit, NarrowRuns{{"Win condition: ", {255, 255, 255}}, {"Red\x99 caf\xe9", {255, 200, 0}}});
    EXPECT_EQ(test::WindowTextNarrow(edit), "Win condition: Red\x99 caf\xe9");
    EXPECT_EQ(ColourAt(edit, 0), RGB(255, 255, 255));
    EXPECT_EQ(ColourAt(edit, 15), RGB(255, 200, 0));
}

// After a coloured append, clearing must leave no text at all.
TEST_F(RichEditTest, ClearEmptiesTheView) {
    HWND edit = Make(L"RichEdit20W");
    RichEdit_Append(edit, u"text", kBlack);
    RichEdit_Clear(edit);
    EXPECT_EQ(test::WindowText(edit), L"");
}

}  // namespace
}  // namespace tarnwick::win
