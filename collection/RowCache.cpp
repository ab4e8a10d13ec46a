// The cache file: a first line naming the format and the rows' kind, then one tab-separated line
// per file (path, size, write time, the row's fields), every field escaped so that no tab, line
// break or other control character stands in it as itself.
#include "collection/RowCache.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "collection/ReplayFiles.h"
#include "platform/SafeFileWrite.h"

namespace tarnwick::collection {
namespace {

// The header is this text followed by the kind and a newline. MayWriteCache checks only this
// prefix, so it accepts a cache of any kind.
constexpr std::string_view kFormatLine = "Tarnwick row cache 1\t";
constexpr char kHex[] = "0123456789abcdef";

// The backslash itself is escaped so that a backslash in the file always starts an escape.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == 0x7f || c == '\\'; }

void AppendEscaped(std::string& out, std::string_view field) {
    for (const char ch : field) {
        const auto c = static_cast<unsigned char>(ch);
        if (!NeedsEscape(c)) {
            out += ch;
            continue;
        }
        // Each escaped byte becomes a backslash and two lowercase hex digits. A tab (0x09) becomes
        // "\09" and a backslash becomes "\5c".
        out += '\\';
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
    }
}

// Only lowercase digits are accepted, matching kHex. An uppercase escape makes the whole field
// fail.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view field) {
    // Each raw byte takes at most three bytes of text, so a longer field cannot unescape within
    // the limit. Rejecting it here avoids building the string.
    if (field.size() > 3 * kMaxRowCacheFieldBytes) return std::nullopt;
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // A backslash needs two more characters. A field ending in "\0" fails.
        if (i + 2 >= field.size()) return std::nullopt;
        const int high = HexValue(field[i + 1]);
        const int low = HexValue(field[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (out.size() > kMaxRowCacheFieldBytes) return std::nullopt;
    return out;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        // Splitting stops after kMaxRowCacheFields + 4 parts, with the remainder left unsplit in
        // the last part. Parse rejects that count, so an overlong line costs bounded work.
        if (tab == std::string_view::npos || parts.size() > kMaxRowCacheFields + 3) return parts;
        start = tab + 1;
    }
}

std::string PathText(const std::filesystem::path& file) {
    const std::u8string text = file.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

// The time is the raw tick count of the filesystem clock. Keys compare only with keys taken by the
// same clock.
std::optional<RowCacheKey> CurrentRowCacheKey(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return RowCacheKey{size, static_cast<std::int64_t>(modified.time_since_epoch().count())};
}

// The whole text must be digits with an optional leading minus. For example, "12a", " 12", "+5"
// and "" all fail, as does any value outside [low, high].
std::optional<long long> ParseCachedNumber(std::string_view text, long long low, long long high) {
    long long value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || (text[0] == '+')) return std::nullopt;
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || value < low || value > high) return std::nullopt;
    return value;
}

bool IsPlainCachedText(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// The header must match exactly, kind included. Otherwise the cache stays empty and every row is
// read again.
RowCache RowCache::Parse(std::string_view text, std::string kind) {
    RowCache cache(std::move(kind));
    const std::string header = std::string(kFormatLine) + cache.kind_ + "\n";
    if (text.substr(0, header.size()) != header) return cache;
    text.remove_prefix(header.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::vector<std::string_view> parts = SplitTabs(line);
        if (parts.size() < 3 || parts.size() > kMaxRowCacheFields + 3) continue;
        const std::optional<std::string> path = Unescaped(parts[0]);
        // The size bound is 64 times the largest cache file, which is 4 GiB.
        const auto size = ParseCachedNumber(parts[1], 0, static_cast<long long>(kMaxRowCacheBytes) * 64);
        const auto modified = ParseCachedNumber(parts[2], std::numeric_limits<long long>::min(),
                                                std::numeric_limits<long long>::max());
        // An empty path or a bad number drops just that line.
        if (!path || path->empty() || !size || !modified) continue;
        RowCacheEntry entry{{static_cast<std::uintmax_t>(*size), *modified}, {}};
        // One field that fails to unescape drops the whole line rather than shifting the fields
        // that follow.
        bool whole = true;
        for (std::size_t i = 3; i < parts.size() && whole; ++i) {
            std::optional<std::string> field = Unescaped(parts[i]);
            whole = field.has_value();
            if (whole) entry.fields.push_back(std::move(*field));
        }
        if (!whole) continue;
        try {
            // A path that is no valid UTF-8 cannot name any file this program listed.
            std::filesystem::path file(std::u8string(path->begin(), path->end()));
            // A later line for the same path replaces the earlier one.
            cache.entries_.insert_or_assign(std::move(file), std::move(entry));
        } catch (const std::exception&) {
        }
    }
    return cache;
}

// The size is checked before reading and again after, since the file can grow in between. Any
// failure, including an exception, gives an empty cache of the given kind.
RowCache RowCache::Load(const std::filesystem::path& file, std::string kind) {
    try {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        if (ec || size > kMaxRowCacheBytes) return RowCache(std::move(kind));
        std::ifstream in(file, std::ios::binary);
        std::string text;
        text.reserve(static_cast<std::size_t>(size));
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (text.size() > kMaxRowCacheBytes) return RowCache(std::move(kind));
        return Parse(text, std::move(kind));
    } catch (const std::exception&) {
        return RowCache(std::move(kind));
    }
}

// A key that no longer matches gives null, so the caller reads the file again instead of using the
// stale row.
const RowFields* RowCache::Find(const std::filesystem::path& file, const RowCacheKey& key) const {
    const auto it = entries_.find(file);
    return it != entries_.end() && it->second.key == key ? &it->second.fields : nullptr;
}

void RowCache::Store(const std::filesystem::path& file, RowCacheKey key, RowFields fields) {
    entries_.insert_or_assign(file, RowCacheEntry{key, std::move(fields)});
}

void RowCache::DropMissingFiles() {
    std::erase_if(entries_, [](const auto& entry) {
        std::error_code ec;
        // An error from the check counts as missing. A path that is now a folder is also dropped.
        return !std::filesystem::is_regular_file(entry.first, ec);
    });
}

// Writes exactly what Parse reads back. Lines come out in the map's path order.
std::string RowCache::Text() const {
    std::string text = std::string(kFormatLine) + kind_ + "\n";
    for (const auto& [file, entry] : entries_) {
        std::string path;
        try {
            path = PathText(file);
        } catch (const std::exception&) {
            continue;  // a name with no UTF-8 form is read again next time
        }
        AppendEscaped(text, path);
        // The numbers are written unescaped because they hold only digits and a minus sign.
        text += '\t' + std::to_string(entry.key.size) + '\t' + std::to_string(entry.key.modified);
        for (const std::string& field : entry.fields) {
            text += '\t';
            AppendEscaped(text, field);
        }
        text += '\n';
    }
    return text;
}

Result<> MayWriteCache(const std::filesystem::path& file) {
    if (HasReplayExtension(file)) return Problem{ProblemKind::Refused, "a replay is no cache file"};
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // When status fails for another reason, the type is not regular and the write is refused.
    if (status.type() == std::filesystem::file_type::not_found) return Done{};
    if (status.type() != std::filesystem::file_type::regular)
        return Problem{ProblemKind::Refused, "it is not a regular file"};
    std::ifstream in(file, std::ios::binary);
    std::string start(kFormatLine.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    // A file shorter than the prefix fails the read and is refused.
    if (!in || start != kFormatLine) return Problem{ProblemKind::Refused, "it is not a Tarnwick cache file"};
    return Done{};
}

Result<> RowCache::Save(const std::filesystem::path& file, CacheFileOwner owner) const {
    if (owner == CacheFileOwner::User)
        if (Result<> allowed = MayWriteCache(file); !allowed) return allowed;
    std::error_code ec;
    // A failure to make the folder is ignored here; WriteFileAtomically then reports the failure.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return WriteFileAtomically(file, Text());
}

}  // namespace tarnwick::collection
