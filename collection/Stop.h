// Long work over many replays ends early when asked: a flag set from another thread or a signal
// handler (lock-free, so a handler may set it), read between files.
#pragma once

#include <atomic>

namespace tarnwick::collection {

using StopFlag = std::atomic<bool>;
static_assert(StopFlag::is_always_lock_free);

// Null: never asked to stop.
inline bool StopAsked(const StopFlag* stop) { return stop != nullptr && stop->load(std::memory_order_relaxed); }

}  // namespace tarnwick::collection
