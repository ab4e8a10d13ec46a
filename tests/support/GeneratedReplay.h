// A large synthetic replay for speed measurements: eight humans giving commands over many ticks.
#pragma once

#include <cstddef>
#include <string>

namespace tarnwick::test {

// The bytes of a replay of at least `targetBytes` bytes; the same bytes for the same size.
std::string GeneratedReplayBytes(std::size_t targetBytes);

}  // namespace tarnwick::test
