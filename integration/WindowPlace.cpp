// The window's place as the value "Window": "left,top,width,height,maximized".
#include "integration/WindowPlace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace tarnwick::integration {
namespace {

constexpr char16_t kValueName[] = u"Window";
// Beyond any screen or desktop of several screens: such numbers were not written by this program.
constexpr int kFarthest = 100000;

}  // namespace

std::optional<WindowPlace> ReadWindowPlace(SettingsStore& store) {
    const std::optional<std::u16string> value = store.Text(kValueName);
    // An overlong value or any unit beyond ASCII is refused before parsing. Five bounded numbers
    // with their commas fit in far less.
    if (!value || value->size() > 80) return std::nullopt;
    std::string text;
    for (const char16_t c : *value) {
        if (c > 0x7F) return std::nullopt;
        text.push_back(static_cast<char>(c));
    }
    std::array<int, 5> numbers{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Exactly one comma separates the numbers. from_chars takes a leading minus but no plus
        // sign or spaces, so "10, 20,..." is refused.
        if (i > 0 && (at == end || *at++ != ',')) return std::nullopt;
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc() || numbers[i] < -kFarthest || numbers[i] > kFarthest) return std::nullopt;
        at = next;
    }
    // Text after the fifth number is refused. "10,20,800,600,1" gives {10,20,800,600,maximized},
    // and "10,20,800,600,1," gives nothing.
    if (at != end) return std::nullopt;
    const WindowPlace place{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4] != 0};
    // The last number must be exactly 0 or 1, and the frame must have a positive width and height.
    if (place.width <= 0 || place.height <= 0 || (numbers[4] != 0 && numbers[4] != 1)) return std::nullopt;
    return place;
}

WindowPlace FirstWindowPlace(const WorkArea& area, int minimumWidth, int minimumHeight) {
    // For a work area of 1920x1040 with minimum 800x600, this gives 1440x780 at left 240, top 130.
    // A minimum larger than the area centres the frame with negative offsets.
    const int width = std::max(area.width * 3 / 4, minimumWidth);
    const int height = std::max(area.height * 3 / 4, minimumHeight);
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width, height, false};
}

WindowPlace KeptReachable(WindowPlace place, const WorkArea& area) {
    constexpr int kTitleBar = 30;      // the caption's height, about
    constexpr int kGrip = 120;         // enough of the caption to take hold of
    place.width = std::min(place.width, std::max(area.width, 1));
    place.height = std::min(place.height, std::max(area.height, 1));
    const int right = area.left + area.width, bottom = area.top + area.height;
    // The top is kept between the area's top and 30 pixels above its bottom, so the caption is
    // never above the screen or below its edge. The std::max keeps this range valid on a very
    // short area.
    place.top = std::clamp(place.top, area.top, std::max(bottom - kTitleBar, area.top));
    // At least 120 pixels stay on screen on either side. On an area from 0 to 1920, an 800-wide
    // frame at 1900 moves to 1800, and one at -2000 moves to -680.
    place.left = std::clamp(place.left, area.left - place.width + kGrip, std::max(right - kGrip, area.left));
    return place;
}

bool WriteWindowPlace(SettingsStore& store, const WindowPlace& place) {
    const std::string text = std::to_string(place.left) + "," + std::to_string(place.top) + "," +
                             std::to_string(place.width) + "," + std::to_string(place.height) + "," +
                             (place.maximized ? "1" : "0");
    // Digits, commas and minus signs are ASCII, so widening each char gives the same UTF-16 text
    // that ReadWindowPlace parses.
    return store.SetText(kValueName, std::u16string(text.begin(), text.end()));
}

}  // namespace tarnwick::integration
