// The match's operation mode, read from the game settings and used to choose identifier rows.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarnwick {

// 0 none, 1 Stonewall, 2 Panzerkrieg, 3 Assault.
using OperationKind = std::uint8_t;
inline constexpr OperationKind kNoOperation = 0;
inline constexpr OperationKind kStonewall = 1;
inline constexpr OperationKind kPanzerkrieg = 2;
inline constexpr OperationKind kAssault = 3;
inline constexpr std::size_t kOperationKindCount = 4;

}  // namespace tarnwick
