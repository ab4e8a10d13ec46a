// Load failure texts with the reason the system gives for a file that could not be opened.
#include "app/LoadFailureText.h"

#include <windows.h>

#include "replay/ReplayFile.h"
#include "replay/TextEncoding.h"
#include "win/UniqueHandle.h"
#include "win/WideText.h"

namespace tarnwick::app {

namespace {

const wchar_t* ReasonOfError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return L"no such file";
    case ERROR_ACCESS_DENIED: return L"no permission to read it";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return L"locked by another program";
    default: return nullptr;
    }
}

// Asked again after the load failed; the file may have changed in between, so a reason is only
// given when the system names one.
const wchar_t* ReasonNotOpened(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return ReasonOfError(GetLastError());
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return L"a folder, not a file";
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ReasonOfError(GetLastError());
    const win::UniqueKernelHandle opened(file);
    return nullptr;
}

}  // namespace

std::wstring LoadFailureText(const Problem& problem, const std::wstring& path) {
    const std::wstring text = win::WideFrom1252(LoadProblemText(problem.kind));
    if (problem.kind == ProblemKind::NotAReplay) return text;
    const NarrowView cliReason = LoadProblemReason(problem.kind);
    if (!cliReason.empty()) return text + L" (" + win::WideFrom1252(cliReason) + L")";
    const wchar_t* reason = ReasonNotOpened(path);
    return reason == nullptr ? text : text + L" (" + reason + L")";
}

}  // namespace tarnwick::app
