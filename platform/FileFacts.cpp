// Comparing what the system said about a file at two moments.
#include "platform/FileFacts.h"

namespace tarnwick {

bool SameFileState(const FileFacts& a, const FileFacts& b) {
    return a.device == b.device && a.index == b.index && a.size == b.size && a.modifiedStamp == b.modifiedStamp;
}

}  // namespace tarnwick
