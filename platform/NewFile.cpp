// The access a copy takes from its original, the same on every system.
#include "platform/NewFile.h"

namespace tarnwick {

NewFileAccess AccessLike(const FileFacts& original, bool keepOwner) {
    // Only the permission bits: set-user-id and the like mean nothing on a replay and are not
    // worth handing on to whoever owns the copy.
    return {.mode = original.mode & 0777, .keepOwner = keepOwner, .owner = original.owner, .group = original.group};
}

}  // namespace tarnwick
