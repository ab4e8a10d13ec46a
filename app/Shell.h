// The system shell behind a small interface, so tests can see what would be opened without opening it.
#pragma once

#include <string>

namespace tarnwick::app {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a web address or a document with the system's default handler; false when that fails.
    virtual bool OpenWithDefaultHandler(const std::wstring& target) = 0;
};

class SystemShell final : public Shell {
public:
    bool OpenWithDefaultHandler(const std::wstring& target) override;
};

}  // namespace tarnwick::app
