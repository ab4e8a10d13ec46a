// The replay library's layout as a pure function: at a small, the default and a large client, at the
// font of 96 and of 144 dots an inch, no control leaves the window, none overlaps another, and each
// text fits the control that draws it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/LibraryLayout.h"

namespace tarnwick::app {
namespace {

// Texts as the window shows them; the boxes measure what they are meant to hold.
const std::map<int, std::wstring> kTexts = {
    {kLibraryFolderLabel, L"Folder:"},
    {kLibraryFolderButton, L"Choose folder..."},
    {kLibrarySubFolders, L"Include sub-folders"},
    {kLibrarySearchLabel, L"Search:"},
    {kLibrarySearch, L"player, map, replay name or file name"},
    {kLibraryPlayerLabel, L"Player:"},
    {kLibraryPlayer, L"Verrieres Ridge"},
    {kLibraryFactionLabel, L"Faction:"},
    {kLibraryFaction, L"Panzer Elite"},
    {kLibraryMapLabel, L"Map:"},
    {kLibraryMap, L"Verrieres Ridge"},
    {kLibraryResultLabel, L"Result:"},
    {kLibraryResult, L"Allies probably won"},
    {kLibraryFromLabel, L"From:"},
    {kLibraryFrom, L"0000-00-00"},
    {kLibraryUntilLabel, L"Until:"},
    {kLibraryUntil, L"0000-00-00"},
    {kLibraryMinLengthLabel, L"Min. length:"},
    {kLibraryMinLength, L"00:00:00"},
    {kLibraryOneRowPerMatch, L"One row per match"},
    {kLibraryCopyButton, L"Copy selected to folder..."},
    {kLibraryRulesButton, L"Check against rules..."},
    {kLibraryCount, L"12345 files of 67890; 12000 pass, 345 flagged by league rules.txt, reading 60000 of 67890"},
};

struct Font {
    const char* name;
    int lineHeight;
    int charWidth;  // a generous average: the widest letters of the texts above
};

LibraryMeasures MeasuresFor(const Font& font) {
    return {font.lineHeight, [font](int id) {
                const auto it = kTexts.find(id);
                return it == kTexts.end() ? 0 : static_cast<int>(it->second.size()) * font.charWidth;
            }};
}

bool Overlap(const LibraryBox& a, const LibraryBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(LibraryLayoutTest, NothingOutsideNothingOverlappingEveryTextWhole) {
    const Font fonts[] = {{"96 dpi", 13, 6}, {"144 dpi", 20, 9}};
    for (const Font& font : fonts) {
        const int small[2] = {LibraryMinClientWidth(font.lineHeight), LibraryMinClientHeight(font.lineHeight)};
        const int sizes[][2] = {{small[0], small[1]}, {944, 562}, {1920, 1040}};
        for (const auto& size : sizes) {
            const std::string where = std::string(font.name) + " at " + std::to_string(size[0]) + "x" + std::to_string(size[1]);
            const std::vector<LibraryPlace> places = LayOutLibrary(size[0], size[1], MeasuresFor(font));
            ASSERT_EQ(places.size(), 26u) << where << ": every control placed";
            for (std::size_t i = 0; i < places.size(); ++i) {
                const LibraryBox& box = places[i].box;
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= size[0] && box.y + box.height <= size[1])
                    << where << ": control " << places[i].id << " leaves the window";
                if (places[i].id != kLibraryProgress) {  // a bar: no text
                    EXPECT_GE(box.height, font.lineHeight + 4) << where << ": control " << places[i].id << " is cut in height";
                }
                for (std::size_t j = i + 1; j < places.size(); ++j)
                    EXPECT_FALSE(Overlap(box, places[j].box)) << where << ": " << places[i].id << " over " << places[j].id;
                const int text = MeasuresFor(font).textWidth(places[i].id);
                EXPECT_GE(box.width, text) << where << ": the text of control " << places[i].id << " is cut";
            }
        }
    }
}

TEST(LibraryLayoutTest, TheListTakesWhatIsLeftAndTheCountKeepsItsWholeText) {
    const LibraryMeasures measures = MeasuresFor({"96 dpi", 13, 6});
    const auto place = [](const std::vector<LibraryPlace>& places, int id) {
        for (const LibraryPlace& p : places)
            if (p.id == id) return p.box;
        return LibraryBox{};
    };
    const std::vector<LibraryPlace> normal = LayOutLibrary(944, 562, measures);
    const std::vector<LibraryPlace> taller = LayOutLibrary(944, 762, measures);
    EXPECT_EQ(place(taller, kLibraryList).height, place(normal, kLibraryList).height + 200);
    EXPECT_EQ(place(taller, kLibrarySearch), place(normal, kLibrarySearch)) << "the controls above stay";
    // A narrow window: the count's long text takes the whole line and the progress one below it.
    const std::vector<LibraryPlace> narrow = LayOutLibrary(LibraryMinClientWidth(13), 562, measures);
    EXPECT_GT(place(narrow, kLibraryProgress).y, place(narrow, kLibraryCount).y);
    const std::vector<LibraryPlace> wide = LayOutLibrary(1920, 562, measures);
    EXPECT_EQ(place(wide, kLibraryProgress).y, place(wide, kLibraryCount).y + 4) << "one line when there is room";
}

}  // namespace
}  // namespace tarnwick::app
