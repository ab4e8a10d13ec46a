// SplitCommandLine over CommandLineToArgvW, with the word array released at once.
#include "win/CommandLineWords.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>

namespace tarnwick::win {

namespace {

struct LocalFreeDeleter {
    void operator()(LPWSTR* words) const noexcept { LocalFree(words); }
};

}  // namespace

std::vector<std::wstring> SplitCommandLine(const wchar_t* commandLine) {
    int count = 0;
    const std::unique_ptr<LPWSTR, LocalFreeDeleter> words(CommandLineToArgvW(commandLine, &count));
    std::vector<std::wstring> result;
    if (!words) return result;
    for (int i = 0; i < count; ++i) result.emplace_back(words.get()[i]);
    return result;
}

}  // namespace tarnwick::win
