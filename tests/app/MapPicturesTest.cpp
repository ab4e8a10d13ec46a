// The map pictures linked into the program: one per catalogue row, the size and playable area the row says.
#include <gtest/gtest.h>

#include <windows.h>

#include "win/UniqueHandle.h"
#include "gamedata/MapCatalogue.h"

namespace tarnwick::app {
namespace {

bool IsDark(COLORREF colour) { return GetRValue(colour) < 48 && GetGValue(colour) < 48 && GetBValue(colour) < 48; }

TEST(MapPicturesTest, EveryCatalogueRowHasItsPictureWithTheRowsMargins) {
    for (const MapCatalogueRow& row : MapCatalogue()) {
        SCOPED_TRACE(std::string(BytesOf(row.displayName)));
        win::UniqueBitmap bitmap(static_cast<HBITMAP>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(row.bitmapId), IMAGE_BITMAP, 0, 0, 0)));
        ASSERT_NE(bitmap.Get(), nullptr) << row.bitmapId;
        BITMAP info{};
        GetObjectW(bitmap.Get(), sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 225);
        EXPECT_EQ(info.bmHeight, 225);

        // A picture under the wrong number shows its dark bands where this row's playable area begins.
        win::UniqueDc dc(CreateCompatibleDC(nullptr));
        win::SelectScope selection(dc.Get(), bitmap.Get());
        EXPECT_FALSE(IsDark(GetPixel(dc.Get(), row.xMargin, row.yMargin))) << "playable area's first pixel";
        EXPECT_FALSE(IsDark(GetPixel(dc.Get(), 224 - row.xMargin, 224 - row.yMargin))) << "playable area's last pixel";
        if (row.xMargin > 0) {
            EXPECT_TRUE(IsDark(GetPixel(dc.Get(), row.xMargin - 1, 112))) << "left band";
            EXPECT_TRUE(IsDark(GetPixel(dc.Get(), 225 - row.xMargin, 112))) << "right band";
        }
        if (row.yMargin > 0) {
            EXPECT_TRUE(IsDark(GetPixel(dc.Get(), 112, row.yMargin - 1))) << "top band";
            EXPECT_TRUE(IsDark(GetPixel(dc.Get(), 112, 225 - row.yMargin))) << "bottom band";
        }
    }
}

}  // namespace
}  // namespace tarnwick::app
