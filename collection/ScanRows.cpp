// The scan: the walk, one pass over the cache, then workers sharing the index of the next file.
// Each worker gathers its rows and hands them on in batches, so that a window is woken a few times
// a second rather than once a file.
#include "collection/ScanRows.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "collection/MatchGroups.h"
#include "collection/ReplayFiles.h"
#include "collection/RowCodec.h"

namespace tarnwick::collection {
namespace {

// A batch is sent at 64 rows or once 100 ms have passed since the last send. The time is checked
// only when a row is added, so a pause between rows holds the batch until the next row or the
// destructor.
constexpr std::size_t kBatchRows = 64;
constexpr auto kBatchWait = std::chrono::milliseconds(100);

// Shared by all workers and filled under its mutex, then merged into the cache after the workers
// are joined.
struct CacheStore {
    std::mutex mutex;
    std::vector<std::pair<std::filesystem::path, RowCacheEntry>> entries;  // rows read this time
};

// Each thread owns one sender; the sink mutex and the `given` counter are shared by all of them.
class BatchSender {
public:
    BatchSender(const ScanSink& sink, std::mutex& sinkMutex, std::atomic<std::size_t>& given)
        : sink_(sink), sinkMutex_(sinkMutex), given_(given) {}
    // Flushing on destruction delivers the last partial batch when the sender's scope ends.
    ~BatchSender() { Flush(); }
    BatchSender(const BatchSender&) = delete;
    BatchSender& operator=(const BatchSender&) = delete;

    void Add(ScannedRow row) {
        batch_.push_back(std::move(row));
        if (batch_.size() >= kBatchRows || std::chrono::steady_clock::now() - sent_ >= kBatchWait) Flush();
    }
    void Flush() {
        // The clock restarts even when there was nothing to send.
        sent_ = std::chrono::steady_clock::now();
        if (batch_.empty()) return;
        // Rows are counted as given even when the sink has no `rows` callback.
        given_ += batch_.size();
        // The lock keeps sink calls one at a time across threads, as ScanSink requires.
        const std::lock_guard lock(sinkMutex_);
        if (sink_.rows) sink_.rows(std::exchange(batch_, {}));
        // exchange already left `batch_` empty. The clear covers the case with no callback, where
        // the rows are dropped.
        batch_.clear();
    }

private:
    const ScanSink& sink_;
    std::mutex& sinkMutex_;
    std::atomic<std::size_t>& given_;
    std::vector<ScannedRow> batch_;
    std::chrono::steady_clock::time_point sent_ = std::chrono::steady_clock::now();
};

}  // namespace

ScanOutcome ScanRows(const ScanRequest& request, const GameData& gameData, const ScanSink& sink,
                     const StopFlag* stop) {
    ScanOutcome outcome;
    const std::vector<std::filesystem::path> files = FindReplayFiles(request.paths, request.recursive, stop);
    outcome.filesFound = files.size();
    std::mutex sinkMutex;
    if (sink.found) {
        const std::lock_guard lock(sinkMutex);
        sink.found(files.size());
    }
    const bool cached = !request.cacheFile.empty();
    // Without a cache file, an empty cache is used but never consulted, because every key stays
    // empty.
    RowCache cache = cached ? RowCache::Load(request.cacheFile, RowCacheKind(request.reading, request.dataFile))
                            : RowCache(std::string());
    std::vector<std::optional<RowCacheKey>> keys(files.size());
    std::vector<std::size_t> toRead;
    std::atomic<std::size_t> given{0};
    {
        // This sender is destroyed at the end of the block, before any worker starts, so all
        // cached rows reach the sink before read rows.
        BatchSender sender(sink, sinkMutex, given);
        // A stop ends the pass. Files not yet visited go neither to the sink nor into `toRead`.
        for (std::size_t i = 0; i < files.size() && !StopAsked(stop); ++i) {
            if (cached) keys[i] = CurrentRowCacheKey(files[i]);
            const RowFields* fields = keys[i] ? cache.Find(files[i], *keys[i]) : nullptr;
            // A cached row that fails to decode is read from its file again.
            std::optional<ReplayRow> row = fields ? RowFromCacheFields(files[i], *fields) : std::nullopt;
            if (row) sender.Add({i, std::move(*row)});
            else toRead.push_back(i);
        }
    }

    CacheStore stored;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        BatchSender sender(sink, sinkMutex, given);
        std::string spare;  // one file's memory, used again for the next
        // The atomic post-increment hands each position in `toRead` to exactly one thread.
        for (std::size_t k = next++; k < toRead.size() && !StopAsked(stop); k = next++) {
            const std::size_t i = toRead[k];
            ReplayRow row = ReadReplayRow(files[i], gameData, request.reading, spare);
            // Files without a key (no cache, or no current key) are read but never stored.
            if (keys[i] && IsCacheableRow(row)) {
                const std::lock_guard lock(stored.mutex);
                stored.entries.emplace_back(files[i], RowCacheEntry{*keys[i], RowCacheFields(row)});
            }
            sender.Add({i, std::move(row)});
        }
    };
    // Clamps the thread count to at least 1 and at most the number of files to read. For example,
    // jobs 8 with 3 files gives 3 threads, and jobs 0 gives 1.
    const std::size_t threadCount =
        std::clamp<std::size_t>(request.jobs, 1, std::max<std::size_t>(toRead.size(), 1));
    {
        // Each read stands alone (the core keeps no global state): the workers share only the index.
        std::vector<std::jthread> workers;
        // The count starts at 1 because the calling thread runs as the last worker; the jthreads
        // join when the block ends.
        for (std::size_t t = 1; t < threadCount; ++t) workers.emplace_back(work);
        work();
    }
    outcome.rowsGiven = given.load();
    outcome.stopped = StopAsked(stop);

    if (cached) {
        // A stopped scan keeps what it read too: the next one goes on from there.
        const std::size_t before = cache.Size();
        for (auto& [file, entry] : stored.entries) cache.Store(file, entry.key, std::move(entry.fields));
        // Only a whole walk tells which files are gone.
        if (!outcome.stopped) cache.DropMissingFiles();
        // The cache is saved only when rows were stored, missing files were dropped, or the cache
        // file does not yet exist.
        if (!stored.entries.empty() || cache.Size() != before || !std::filesystem::exists(request.cacheFile)) {
            // A failed save is reported in the outcome; the scan's rows stand without it.
            if (const Result<> saved = cache.Save(request.cacheFile, request.cacheOwner); !saved) outcome.cacheNotWritten = saved.Failure();
        }
    }
    return outcome;
}

ReadRowsResult ReadRows(const ScanRequest& request, const GameData& gameData,
                        const std::function<void(std::size_t done, std::size_t total)>& progress,
                        const StopFlag* stop) {
    ReadRowsResult result;
    std::size_t total = 0;
    std::size_t done = 0;
    std::vector<std::optional<ReplayRow>> placed;
    ScanSink sink;
    // ScanRows calls `found` before any rows, so `placed` is sized before any batch arrives.
    sink.found = [&](std::size_t filesFound) {
        total = filesFound;
        placed.resize(filesFound);
    };
    sink.rows = [&](std::vector<ScannedRow> batch) {
        // `placed` is indexed by each row's position among the files found, so batches may arrive
        // in any order.
        for (ScannedRow& scanned : batch) placed[scanned.index] = std::move(scanned.row);
        done += batch.size();
        // Called from the scanning threads while the sink lock is held.
        if (progress) progress(done, total);
    };
    result.outcome = ScanRows(request, gameData, sink, stop);
    // Slots never filled, because the scan stopped, are skipped, so `rows` can be shorter than
    // `total`.
    for (std::optional<ReplayRow>& row : placed)
        if (row) result.rows.push_back(std::move(*row));
    // Match keys are assigned only after all rows are gathered, in file order.
    AssignMatchKeys(result.rows);
    return result;
}

}  // namespace tarnwick::collection
