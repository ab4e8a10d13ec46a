// Which team a player or a chat line belongs to.
#pragma once

#include <cstdint>

namespace tarnwick {

// None: the faction is unknown, so the player is on neither team.
enum class Side : std::uint8_t { None, Allies, Axis };

}  // namespace tarnwick
