// The plain map field, with the colours and proportions of resources/make-map-pictures.sh.
#include "mapview/MapField.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr Rgb kBorder{0x14, 0x14, 0x0f};
constexpr Rgb kField{0x6f, 0x76, 0x56};
constexpr Rgb kGrid{0x9a, 0x9d, 0x80};
constexpr Rgb kFrame{0xb8, 0xb8, 0x98};
constexpr Rgb kName{0xe4, 0xdc, 0xb8};
constexpr int kCell = 28;  // roughly square grid cells
constexpr int kNameHeight = 11;

}  // namespace

void DrawMapField(Canvas& canvas, const MapEntry& map) {
    const int size = kMapPictureSize;
    canvas.FillRect({0, 0, size, size}, kBorder);
    const int xm = std::clamp(map.xMargin, 0, size / 2), ym = std::clamp(map.yMargin, 0, size / 2);
    const int w = size - 2 * xm, h = size - 2 * ym;
    if (w <= 0 || h <= 0) return;
    canvas.FillRect({xm, ym, xm + w, ym + h}, kField);
    const int nx = std::max((w + kCell / 2) / kCell, 2), ny = std::max((h + kCell / 2) / kCell, 2);
    for (int k = 1; k < nx; ++k) canvas.Line({xm + k * w / nx, ym}, {xm + k * w / nx, ym + h}, Pen{kGrid, 1});
    for (int k = 1; k < ny; ++k) canvas.Line({xm, ym + k * h / ny}, {xm + w, ym + k * h / ny}, Pen{kGrid, 1});
    canvas.FrameRect({xm, ym, xm + w, ym + h}, kFrame);
    // Centred by a guessed average width of half the height, as the SVG canvas positions text.
    const int guessedWidth = static_cast<int>(map.displayName.size()) * kNameHeight / 2;
    canvas.Text({xm + std::max((w - guessedWidth) / 2, 2), ym + h - kNameHeight - 6}, map.displayName,
                Font{"DejaVu Sans", kNameHeight, 700}, kName, std::nullopt);
}

}  // namespace tarnwick
