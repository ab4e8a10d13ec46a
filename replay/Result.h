// The one way an operation fails: a value, or a Problem saying what kind of failure and why.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tarnwick {

// Callers choose exit codes and texts by the kind; the message is the detail for the user.
enum class ProblemKind {
    CouldNotOpen,    // a folder, no permission, unreadable
    Missing,         // not there (any more)
    NotRegularFile,  // a FIFO or a device: refused before it is read
    TooLarge,
    NotAReplay,
    Refused,         // the request does not fit what it works on (a name too long, a read-only file)
    ChangedOnDisk,   // the file is no longer what was read
    BackupFailed,
    WriteFailed,
};

struct Problem {
    ProblemKind kind = ProblemKind::CouldNotOpen;
    std::string message;  // UTF-8; converted at the edges, may be empty when the kind says it all
};

// Nothing to return but success.
struct Done {};

// An edge may fail in its own terms (the CLI's failures carry their exit code): `Error` is
// Problem everywhere else.
template <typename T = Done, typename Error = Problem>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error failure) : state_(std::move(failure)) {}

    bool Ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return Ok(); }

    // Only when Ok().
    const T& Value() const& { return std::get<0>(state_); }
    T& Value() & { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }

    // Only when !Ok().
    const Error& Failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

}  // namespace tarnwick
