// Rows of replay files kept between runs, so that a folder read once lists again without reading
// its replays: one text file, one line per file keyed by its path, size and last write time. The
// file is foreign input (another program or a damaged disk may have written it): reading never
// throws, skips what does not parse and bounds every length; the rows' own codecs check the fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay/Result.h"

namespace tarnwick::collection {

// What makes a cached row still good: the file's size and last write time as they were read.
struct RowCacheKey {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // the file clock's ticks since its epoch
    bool operator==(const RowCacheKey&) const = default;
};

// The key of `file` as it is now; nothing when it cannot be read (gone, no permission).
std::optional<RowCacheKey> CurrentRowCacheKey(const std::filesystem::path& file);

using RowFields = std::vector<std::string>;

// Who chose the cache file's name: a user naming any file, or the program naming its own.
enum class CacheFileOwner { User, Program };

struct RowCacheEntry {
    RowCacheKey key;
    RowFields fields;
};

// Beyond these a cache file or line is taken as foreign and left out.
inline constexpr std::uintmax_t kMaxRowCacheBytes = 64u << 20;
inline constexpr std::size_t kMaxRowCacheFieldBytes = 4096;
inline constexpr std::size_t kMaxRowCacheFields = 256;

class RowCache {
public:
    // `kind` names the rows' format and version; a file written for another kind is ignored.
    explicit RowCache(std::string kind) : kind_(std::move(kind)) {}

    // The entries of `file`; an absent, foreign or oversized file gives an empty cache, and
    // damaged lines are skipped.
    static RowCache Load(const std::filesystem::path& file, std::string kind);
    static RowCache Parse(std::string_view text, std::string kind);

    // The fields cached for `file` when its key still matches.
    const RowFields* Find(const std::filesystem::path& file, const RowCacheKey& key) const;
    void Store(const std::filesystem::path& file, RowCacheKey key, RowFields fields);
    // Leaves out the entries of files that are no longer there.
    void DropMissingFiles();
    std::size_t Size() const noexcept { return entries_.size(); }

    std::string Text() const;
    // The whole file replaced in one step; its folder is made when missing. A file the user named is
    // refused (Refused) when it is there and is no cache of ours, or is named as a replay: a slip
    // ("--cache DIR/*.rec") must not cost a file. The program's own cache file is rebuilt when damaged.
    Result<> Save(const std::filesystem::path& file, CacheFileOwner owner = CacheFileOwner::User) const;

private:
    std::string kind_;
    std::map<std::filesystem::path, RowCacheEntry> entries_;
};

// Whether `file` may be written as a cache: absent, or a regular file whose first line says it is
// a Tarnwick row cache; never a .rec file. The failure says why not.
Result<> MayWriteCache(const std::filesystem::path& file);

// Strict field readers for the codecs: the whole text a decimal number within the bounds.
std::optional<long long> ParseCachedNumber(std::string_view text, long long low, long long high);
// True when the text holds no control character (the rows' names and labels never do).
bool IsPlainCachedText(std::string_view text);

}  // namespace tarnwick::collection
