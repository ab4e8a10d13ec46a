// A quick fingerprint of a file's bytes, to find files that may be equal without comparing each
// pair: equal bytes give equal hashes; equal hashes still need the bytes compared.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarnwick::integration {

// 64-bit FNV-1a. Not for anything an adversary chooses to collide: callers compare the bytes.
std::uint64_t ContentHash(std::string_view bytes);

}  // namespace tarnwick::integration
