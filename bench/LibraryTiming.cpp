// The replay library's scan of a folder under Wine, in the real window: from showing the folder to
// every row in the list, first with an empty cache (every file read) and then from the cache.
// Usage: tarnwick_library_timing.exe FOLDER [RUNS] [parts]   (compare the first figure with `cat` of the files)
// Google Benchmark is not built for MinGW, so this program times with the performance counter.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/TimingWindow.h"
#include "collection/ReplayRow.h"
#include "collection/ScanRows.h"
#include "replay/ReplayFile.h"
#include "app/MainWindow.h"
#include "app/ReplayLibraryDialog.h"
#include "app/Shell.h"
#include "resources/ResourceIds.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace tarnwick;

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarnwick_library_timing.exe FOLDER [RUNS]\n");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (argc > 3 && std::string(argv[3]) == "parts") {
        // The scan's parts without the window: reading the files, then reading their rows.
        LARGE_INTEGER start{}, end{};
        QueryPerformanceCounter(&start);
        std::size_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (const Result<Replay> loaded = LoadReplayFile(entry.path())) bytes += loaded->bytes.size();
        QueryPerformanceCounter(&end);
        std::printf("load only: %zu bytes, %8.1f ms\n", bytes, Milliseconds(start, end));
        // The same with one buffer handed from file to file, as the rows are read.
        QueryPerformanceCounter(&start);
        std::string spare;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            files.push_back(entry.path());
            Result<Replay> loaded = LoadReplayFile(entry.path(), kMaxReplayBytes, std::move(spare));
            if (loaded) spare = std::move(loaded->bytes);
        }
        QueryPerformanceCounter(&end);
        std::printf("load, one buffer: %8.1f ms\n", Milliseconds(start, end));
        // A row's analysis alone, of the first file as many times as there are files.
        if (!files.empty()) {
            if (const Result<Replay> first = LoadReplayFile(files.front())) {
                const GameData gameData = BuiltInGameData();
                QueryPerformanceCounter(&start);
                for (std::size_t i = 0; i < files.size(); ++i)
                    (void)collection::RowOfReplay(files.front(), *first, gameData);
                QueryPerformanceCounter(&end);
                std::printf("row analysis alone, %zu times: %8.1f ms\n", files.size(), Milliseconds(start, end));
            }
        }
        for (const unsigned jobs : {1u, 2u}) {
            QueryPerformanceCounter(&start);
            const auto read = collection::ReadRows({.paths = {folder}, .jobs = jobs}, BuiltInGameData());
            QueryPerformanceCounter(&end);
            std::printf("rows, %u jobs: %zu rows, %8.1f ms\n", jobs, read.rows.size(), Milliseconds(start, end));
        }
        // The rows from a cache that holds them all, without the window: what a reopen costs below it.
        const test::TempFolder cacheFolder;
        const collection::ScanRequest cachedRequest{.paths = {folder}, .jobs = 2, .cacheFile = cacheFolder.Path() / "rows.cache"};
        (void)collection::ReadRows(cachedRequest, BuiltInGameData());
        QueryPerformanceCounter(&start);
        const auto cachedRows = collection::ReadRows(cachedRequest, BuiltInGameData());
        QueryPerformanceCounter(&end);
        std::printf("rows from the cache: %zu rows, %8.1f ms\n", cachedRows.rows.size(), Milliseconds(start, end));
        return 0;
    }
    const test::TempFolder appData;  // never the user's own cache
    SetEnvironmentVariableW(L"LOCALAPPDATA", appData.Path().c_str());
    bench::ChosenReplay dialogs;
    bench::NoShell shell;
    app::MainWindow window(GetModuleHandleW(nullptr), dialogs, shell);
    if (!window.Create()) return 1;
    bench::PumpPendingMessages();
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDM_REPLAY_LIBRARY, 0), 0);
    app::ReplayLibraryDialog* library = window.Library();
    if (library == nullptr) return 1;
    std::vector<double> cached;
    for (int run = 0; run <= runs; ++run) {
        LARGE_INTEGER start{}, end{};
        QueryPerformanceCounter(&start);
        library->ShowFolder(folder);
        while (library->Scanning()) {
            bench::PumpPendingMessages();
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
        bench::PumpPendingMessages();
        QueryPerformanceCounter(&end);
        const int rows = static_cast<int>(SendMessageW(library->Control(app::kLibraryList), LVM_GETITEMCOUNT, 0, 0));
        const double ms = Milliseconds(start, end);
        if (run == 0) std::printf("library, %d rows, first scan    %8.1f ms\n", rows, ms);
        else cached.push_back(ms);
    }
    std::sort(cached.begin(), cached.end());
    std::printf("library, from the cache         fastest %8.1f ms  median %8.1f ms\n", cached.front(),
                cached[cached.size() / 2]);
    return 0;
}
