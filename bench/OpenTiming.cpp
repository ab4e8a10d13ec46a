// Open times of the real main window under Wine, for the largest real replay, a generated one of
// 3 MB and a generated Command Log of 45,000 lines: the load and analysis alone, then from the
// "Open replay..." command to the first screen of every view painted, and to the log's last line
// found and shown (the whole log there and searchable). With "library", the replay library over
// 2,000 generated replays, first read and then from its cache.
// Google Benchmark is not built for MinGW, so this program times with the performance counter and
// prints the fastest and the median of its runs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/ControlIds.h"
#include "app/Dialogs.h"
#include "bench/TimingWindow.h"
#include "app/MainWindow.h"
#include "app/ReplayLibraryDialog.h"
#include "app/ReplaySession.h"
#include "app/Shell.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixtures.h"
#include "tests/support/GeneratedReplay.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"
#include "win/LogView.h"

namespace {

using namespace tarnwick;

using bench::ChosenReplay;
using bench::NoShell;
using bench::PumpPendingMessages;

// The wall time `work` takes, in milliseconds.
template <typename Work>
double MillisecondsOf(Work work) {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER start{};
    LARGE_INTEGER end{};
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Now() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Figures {
    std::vector<double> analysis;
    std::vector<double> firstScreen;
    std::vector<double> searchable;
};

void PrintFigure(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("  %-34s fastest %7.1f ms  median %7.1f ms\n", what, ms.front(), ms[ms.size() / 2]);
}

// The log's last line, found from its start as Find does, selected and drawn.
void FindLastLine(HWND log) {
    const LogLines& lines = win::LogView_Lines(log);
    if (LineCount(lines) == 0) return;
    const std::u16string last(LineText(lines, LineCount(lines) - 1));
    if (const std::optional<TextRange> found = FindInLines(lines, last, {}, true, true)) win::LogView_Select(log, *found);
    UpdateWindow(log);
}

void Time(app::MainWindow& window, ChosenReplay& dialogs, const std::filesystem::path& path, const char* name, int runs) {
    dialogs.path = path.wstring();
    Figures figures;
    for (int run = 0; run <= runs; ++run) {
        const double analysis = MillisecondsOf([&] {
            app::ReplaySession session;
            if (session.Load(path)) session.Analyse({}, window.State().gameData);
        });
        const double start = Now();
        // The open paints the window before it returns.
        SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDM_OPEN_REPLAY, 0), 0);
        const double firstScreen = Now() - start;
        FindLastLine(window.Control(app::kCommandLogView));
        const double searchable = Now() - start;
        PumpPendingMessages();
        std::fprintf(stderr, "%s run %d: analysis %.1f ms, first screen %.1f ms, last line found %.1f ms\n", name, run,
                     analysis, firstScreen, searchable);
        if (run == 0) continue;
        figures.analysis.push_back(analysis);
        figures.firstScreen.push_back(firstScreen);
        figures.searchable.push_back(searchable);
    }
    const std::size_t lines = LineCount(win::LogView_Lines(window.Control(app::kCommandLogView)));
    std::printf("%s: %llu bytes, Command Log of %zu lines\n", name,
                static_cast<unsigned long long>(std::filesystem::file_size(path)), lines);
    PrintFigure("load and analysis alone", figures.analysis);
    PrintFigure("open to every first screen", figures.firstScreen);
    PrintFigure("open to the last line found", figures.searchable);
}

// From choosing the folder to every row in the list: the first run reads every file and fills the
// cache, the others list from it.
void TimeLibrary(app::MainWindow& window, int files, int runs) {
    const test::TempFolder appData;  // never the user's own cache
    SetEnvironmentVariableW(L"LOCALAPPDATA", appData.Path().c_str());
    const test::TempFolder replays;
    for (int i = 0; i < files; ++i) {
        const std::string digits = std::to_string(i);
        const std::u16string n(digits.begin(), digits.end());
        replays.Write("match " + std::to_string(i) + ".rec",
                      test::ReplayBuilder()
                          .InternalName(u"Game " + n)
                          .AddPlayer({.name = u"Able " + n, .faction = 6})
                          .AddPlayer({.name = u"Otto " + n, .faction = 4})
                          .Build());
    }
    SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(IDM_REPLAY_LIBRARY, 0), 0);
    app::ReplayLibraryDialog* library = window.Library();
    if (library == nullptr) return;
    std::vector<double> ms;
    for (int run = 0; run <= runs; ++run) {
        const double elapsed = MillisecondsOf([&] {
            library->ShowFolder(replays.Path());
            while (library->Scanning()) {
                PumpPendingMessages();
                Sleep(1);
            }
            PumpPendingMessages();
        });
        const int rows = static_cast<int>(SendMessageW(library->Control(app::kLibraryList), LVM_GETITEMCOUNT, 0, 0));
        std::fprintf(stderr, "library run %d: %d rows, %.1f ms\n", run, rows, elapsed);
        if (run == 0) std::printf("library, %d files, first read   %7.1f ms\n", files, elapsed);
        else ms.push_back(elapsed);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("library, %d files, from cache   fastest %7.1f ms  median %7.1f ms\n", files, ms.front(), ms[ms.size() / 2]);
}

}  // namespace

// Arguments: the number of timed runs after the first (default 5), then "real", "generated", "long"
// or "library" to time only one. "write PATH" writes the generated replay (for a picture of the window
// while its log streams in) and times nothing.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "write") {
        const std::string bytes = test::GeneratedReplayBytes(3u << 20);
        FILE* file = std::fopen(argv[2], "wb");
        const bool written = file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        if (file != nullptr) std::fclose(file);
        return written ? 0 : 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string only = argc > 2 ? argv[2] : "";
    ChosenReplay dialogs;
    NoShell shell;
    app::MainWindow window(GetModuleHandleW(nullptr), dialogs, shell);
    if (!window.Create()) return 1;
    PumpPendingMessages();
    if (only == "library") {
        TimeLibrary(window, 2000, runs);
        return 0;
    }
    const test::TempFolder folder;
    if (only.empty() || only == "generated")
        Time(window, dialogs, folder.Write("generated.rec", test::GeneratedReplayBytes(3u << 20)), "generated 3 MB", runs);
    if (only.empty() || only == "long")
        Time(window, dialogs, folder.Write("long.rec", test::LongCommandLogEndingLateReplay(44999)), "45,000-line log", runs);
    if (only == "generated" || only == "long") return 0;
    std::filesystem::path largest;
    for (const char* file : test::kRealReplayFiles) {
        const std::filesystem::path path = test::RealReplayPath(file);
        if (!path.empty() && (largest.empty() || file_size(path) > file_size(largest))) largest = path;
    }
    if (largest.empty()) std::printf("real replays not present\n");
    else Time(window, dialogs, largest, largest.filename().string().c_str(), runs);
    return 0;
}
