// The open modeless dialogs, which the message loop serves before anything else.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace tarnwick::win {

class ModelessDialogs {
public:
    void Add(HWND dialog);
    void Remove(HWND dialog);
    std::size_t Count() const noexcept { return dialogs_.size(); }

    // Gives the message to the dialog it is for (keyboard navigation: Tab, Enter, Esc); true when taken.
    bool Take(MSG& message) const;

private:
    std::vector<HWND> dialogs_;
};

}  // namespace tarnwick::win
