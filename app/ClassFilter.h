// Rows of the Command Log's command-class filter and the class code each row stands for.
#pragma once

#include <array>

namespace tarnwick::app {

struct ClassFilterRow {
    const wchar_t* text;
    int classCode;
};

inline constexpr std::array<ClassFilterRow, 9> kClassFilterRows{{
    {L"All Commands", 99},
    {L"Production", 1},
    {L"Building Construction", 3},
    {L"Defense Construction", 4},
    {L"Global Upgrades", 11},
    {L"Unit Upgrades", 5},
    {L"Obtain Special Ability", 7},
    {L"Use Special Ability", 8},
    {L"Special Unit Commands", 13},
}};

}  // namespace tarnwick::app
