// The hash a Content-Security-Policy names an inline script by: SHA-256, in Base64.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::cli {

// The Base64 text of the SHA-256 digest of the bytes, as a policy's 'sha256-...' source takes it.
std::string Sha256Base64(std::string_view bytes);

}  // namespace tarnwick::cli
