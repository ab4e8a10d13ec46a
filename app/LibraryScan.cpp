// The scan: one runner finds the files, then as many workers as there are cores read them.
#include "app/LibraryScan.h"

#include <shlobj.h>

#include <algorithm>

#include "analysis/ListingCache.h"
#include "version/TarnwickVersion.h"

namespace tarnwick::app {

namespace {

// Another release may read rows differently: its cache is not used.
const std::string kCacheKind = std::string(kListingCacheKind) + " tarnwick " TARNWICK_VERSION;

// Rows that may be different on the next read are not kept: a file the game still holds open.
bool WorthCaching(const ListedReplay& row) {
    return !row.problem || *row.problem == ProblemKind::NotAReplay || *row.problem == ProblemKind::TooLarge;
}

std::filesystem::path LocalAppDataFolder() {
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    if (length >= value.size()) {
        value.resize(length);
        length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    }
    if (length > 0 && length < value.size()) return std::filesystem::path(value.substr(0, length));
    PWSTR known = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known))) folder = known;
    CoTaskMemFree(known);
    return folder;
}

}  // namespace

std::filesystem::path LibraryCacheFile() {
    const std::filesystem::path folder = LocalAppDataFolder();
    return folder.empty() ? folder : folder / L"Tarnwick" / L"library-cache.txt";
}

LibraryScan::LibraryScan(std::filesystem::path folder, bool recursive, GameData gameData, HWND notify, UINT message,
                         std::filesystem::path cacheFile)
    : gameData_(std::move(gameData)),
      cacheFile_(std::move(cacheFile)),
      cache_(kCacheKind),
      notify_(notify),
      message_(message),
      runner_([this, folder = std::move(folder), recursive] {
          Run(folder, recursive, std::max(1u, std::thread::hardware_concurrency()));
      }) {}

LibraryScan::~LibraryScan() {
    stop_ = true;
    if (runner_.joinable()) runner_.join();
}

std::vector<ListedReplay> LibraryScan::TakeRows() {
    std::vector<ListedReplay> rows;
    {
        const std::lock_guard lock(pendingMutex_);
        rows.swap(pending_);
        notified_ = false;
    }
    return rows;
}

void LibraryScan::Run(std::filesystem::path folder, bool recursive, unsigned workers) {
    // A folder that is gone or unreadable lists nothing rather than one row for the folder itself.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) files_ = FindReplayFiles({folder}, recursive);
    if (!cacheFile_.empty()) cache_ = RowCache::Load(cacheFile_, kCacheKind);
    total_ = files_.size();
    std::vector<std::thread> readers;
    for (unsigned i = 1; i < std::min<std::size_t>(workers, files_.size()); ++i) readers.emplace_back([this] { ReadFiles(); });
    ReadFiles();
    for (std::thread& reader : readers) reader.join();
    // A stopped scan keeps what it read too: the next one goes on from there.
    SaveCache();
    finished_ = true;
    Notify();
}

void LibraryScan::ReadFiles() {
    for (std::size_t i = next_++; i < files_.size() && !stop_; i = next_++) {
        ListedReplay row = Row(files_[i]);
        {
            const std::lock_guard lock(pendingMutex_);
            pending_.push_back(std::move(row));
        }
        ++read_;
        Notify();
    }
}

ListedReplay LibraryScan::Row(const std::filesystem::path& file) {
    const std::optional<RowCacheKey> key = CurrentRowCacheKey(file);
    if (key && !cacheFile_.empty()) {
        if (const RowFields* fields = cache_.Find(file, *key))
            if (std::optional<ListedReplay> row = ListingFromCacheFields(file, *fields)) return std::move(*row);
    }
    ListedReplay row = ListReplay(file, gameData_);
    if (key && !cacheFile_.empty() && WorthCaching(row)) {
        RowCacheEntry entry{*key, ListingCacheFields(row)};
        const std::lock_guard lock(storedMutex_);
        stored_.emplace_back(file, std::move(entry));
    }
    return row;
}

void LibraryScan::SaveCache() {
    if (cacheFile_.empty()) return;
    const std::size_t before = cache_.Size();
    for (auto& [file, entry] : stored_) cache_.Store(file, entry.key, std::move(entry.fields));
    cache_.DropMissingFiles();
    // A cache that cannot be written only costs the next scan its speed.
    if (!stored_.empty() || cache_.Size() != before) (void)cache_.Save(cacheFile_);
}

void LibraryScan::Notify() {
    // One message until the window takes the rows: a fast scan does not flood its queue.
    if (!notified_.exchange(true)) PostMessageW(notify_, message_, 0, 0);
}

}  // namespace tarnwick::app
