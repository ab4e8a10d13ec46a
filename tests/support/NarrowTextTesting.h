// How tests print Windows-1252 text in their failure messages: as its bytes.
#pragma once

#include <ostream>

#include "replay/TextEncoding.h"

namespace tarnwick {

// Found by argument lookup (the traits live here), for GoogleTest's printer and for messages streamed onto a check.
inline std::ostream& operator<<(std::ostream& out, NarrowView text) { return out << BytesOf(text); }
inline void PrintTo(const NarrowText& text, std::ostream* out) { *out << '"' << BytesOf(text) << '"'; }

}  // namespace tarnwick
