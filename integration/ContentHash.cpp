// 64-bit FNV-1a over the bytes.
#include "integration/ContentHash.h"

namespace tarnwick::integration {

// Folds each byte into the hash by XOR, then multiplies by the prime; an empty input returns the
// offset basis unchanged.
std::uint64_t ContentHash(std::string_view bytes) {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffsetBasis;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    return hash;
}

}  // namespace tarnwick::integration
