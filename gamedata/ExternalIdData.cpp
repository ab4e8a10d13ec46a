// Reading tarnwick.dat: line splitting, field rules and the store of external entries.
#include "gamedata/ExternalIdData.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

// Lines end at CR LF only; a lone LF stays inside its line. Text after the last CR LF is a
// line when it is not empty.
std::vector<std::string_view> SplitCrLfLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Every comma ends a field; the empty field after a comma that ends the line does not count.
// Stops after maxFields + 1 fields, which is enough to tell that a line has too many.
std::vector<std::string_view> SplitFields(std::string_view line, std::size_t maxFields) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (fields.size() <= maxFields) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            if (start < line.size() || fields.empty()) fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int DigitValue(char c, int base) {
    int value = 36;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'z') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Leading white space, an optional sign, then digits; no digits read as 0. The value's magnitude
// is capped far above anything the callers keep, so long digit runs cannot overflow.
struct SignedNumber {
    bool negative = false;
    long long magnitude = 0;
    std::uint8_t lowByte = 0;  // low byte of the exact value, two's complement
};

SignedNumber ReadNumber(std::string_view text, int base) {
    SignedNumber number;
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
    unsigned lowByte = 0;
    for (; i < text.size() && DigitValue(text[i], base) >= 0; ++i) {
        const int digit = DigitValue(text[i], base);
        if (number.magnitude < (1LL << 40)) number.magnitude = number.magnitude * base + digit;
        lowByte = (lowByte * static_cast<unsigned>(base) + static_cast<unsigned>(digit)) & 0xFFu;
    }
    if (number.magnitude == 0) number.negative = false;
    number.lowByte = static_cast<std::uint8_t>(number.negative ? (0x100u - lowByte) & 0xFFu : lowByte);
    return number;
}

// A one-character field is read as a number (a non-digit gives 0), so bands 10 and up can only
// be named. A longer field names a band; an unknown name adds one. An empty field gives no band.
std::optional<VersionBand> BandOfField(std::string_view field, BandNameList& bands, ExternalIdData& data) {
    if (field.empty()) return std::nullopt;
    if (field.size() == 1) return ReadNumber(field, 10).lowByte;
    // The data file is Windows-1252 text.
    const NarrowText name = Windows1252FromBytes(field.substr(0, kMaxIdDataNameBytes));
    if (const auto known = FindBandByName(bands, name)) return known;
    return AddExternalBand(bands, data, name);
}

void ApplyLine(std::string_view line, BandNameList& bands, ExternalIdData& data) {
    const std::vector<std::string_view> fields = SplitFields(line, 6);
    if (fields.size() != 6) return;
    // A new band is added before the other fields are checked, so it stays even when they fail.
    const std::optional<VersionBand> band = BandOfField(fields[0], bands, data);
    if (!band) return;
    if (fields[1].size() != 1) return;
    const std::uint8_t operation = ReadNumber(fields[1], 10).lowByte;
    // The identifier is up to four characters after the first "0x"; a field without "0x" is
    // skipped rather than read from its second character.
    const std::size_t hex = fields[4].find("0x");
    if (hex == std::string_view::npos) return;
    const SignedNumber identifier = ReadNumber(fields[4].substr(hex + 2, 4), 16);
    if (identifier.negative || identifier.magnitude >= static_cast<long long>(kIdentifierCount)) return;
    if (*band >= bands.names.size() || operation >= kOperationKindCount) return;
    const std::optional<IdCategory> category = IdCategoryFromKeyword(fields[2]);
    if (!category) return;
    ExternalIdEntry entry;
    for (const char c : fields[3]) {
        if (c != '"' && entry.name.size() < kMaxIdDataNameBytes) entry.name += c;
    }
    entry.identifier = static_cast<std::uint16_t>(identifier.magnitude);
    if (CarriesPositional(*category)) entry.positional = ReadNumber(fields[5], 10).lowByte;
    AddExternalEntry(data, operation, *band, *category, std::move(entry));
}

}  // namespace

std::optional<VersionBand> AddExternalBand(BandNameList& bands, ExternalIdData& data, const NarrowText& name) {
    if (bands.names.size() >= kMaxBandCount) return std::nullopt;
    const auto band = static_cast<VersionBand>(bands.names.size());
    bands.names.push_back(name);
    for (auto& operation : data.operations) operation.resize(bands.names.size());
    return band;
}

void ApplyIdDataText(std::string_view text, BandNameList& bands, ExternalIdData& data) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    for (const std::string_view line : SplitCrLfLines(text)) ApplyLine(line, bands, data);
}

void LoadExternalIdData(const std::filesystem::path& file, BandNameList& bands, ExternalIdData& data) {
    std::error_code ec;
    // Only regular files: a FIFO or device of that name would block or never end.
    if (!std::filesystem::is_regular_file(file, ec)) return;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    // One byte more than the cap tells a file that is longer than the cap.
    std::string text(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kMaxExternalIdDataBytes) + 1), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file cut at the cap loses its partial last line, which could otherwise pass as a
    // shorter, wrong entry (a positional of 25 read as 2, say).
    if (text.size() > kMaxExternalIdDataBytes) {
        text.resize(kMaxExternalIdDataBytes);
        const std::size_t lastLineEnd = text.rfind("\r\n");
        text.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 2);
    }
    ApplyIdDataText(text, bands, data);
}

std::filesystem::path ExternalIdDataPath(const std::filesystem::path& programFolder) {
    return programFolder / std::string(kExternalIdDataFileName);
}

}  // namespace tarnwick
