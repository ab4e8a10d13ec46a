// The streaming JSON writer: separators, indentation and string escaping.
#include "cli/JsonWriter.h"

#include <charconv>
#include <cstdio>

#include "cli/TerminalText.h"

namespace tarnwick::cli {

namespace {

// Large documents (a long Command Log) are handed to the stream in blocks of about this size.
constexpr std::size_t kFlushBytes = 1 << 16;

// Escapes quotes, backslashes and control characters; bytes of multi-byte UTF-8 sequences pass
// through unchanged. Returns where a byte above 0x7F stops it when `stopAtNonAscii`, else the size.
std::size_t AppendEscaped(std::string& quoted, std::string_view utf8, bool stopAtNonAscii) {
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    for (; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && stopAtNonAscii) break;
        if (c != '"' && c != '\\' && byte >= 0x20) continue;
        quoted.append(utf8, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        if (byte >= 0x20) {
            quoted += '\\';
            quoted += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
            quoted += escape;
        }
    }
    quoted.append(utf8, plainFrom, i - plainFrom);
    return i;
}

void AppendQuoted(std::string& quoted, std::string_view text) {
    quoted += '"';
    // A document must be valid UTF-8 even when a file name is not. Plain ASCII always is, so only
    // the rest from the first other byte (a character boundary) is checked.
    const std::size_t ascii = AppendEscaped(quoted, text, true);
    if (ascii < text.size()) AppendEscaped(quoted, WellFormedUtf8(text.substr(ascii)), false);
    quoted += '"';
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    AppendQuoted(quoted, text);
    return quoted;
}

void JsonWriter::Flush() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

void JsonWriter::NewLine(std::size_t depth) {
    if (pending_.size() >= kFlushBytes) Flush();
    pending_ += '\n';
    pending_.append(2 * depth, ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Container& container = open_.back();
    if (container.members++ > 0) pending_ += container.inlineLayout ? ", " : ",";
    if (!container.inlineLayout) NewLine(open_.size());
}

void JsonWriter::Begin(char open, JsonLayout layout) {
    BeforeValue();
    pending_ += open;
    // Everything inside an inline container stays on its line.
    const bool inlineLayout = layout == JsonLayout::Inline || (!open_.empty() && open_.back().inlineLayout);
    open_.push_back({inlineLayout, 0});
}

void JsonWriter::End(char close) {
    if (open_.empty()) return;
    const Container container = open_.back();
    open_.pop_back();
    if (container.members > 0 && !container.inlineLayout) NewLine(open_.size());
    pending_ += close;
    if (open_.empty()) Flush();
}

JsonWriter& JsonWriter::BeginObject(JsonLayout layout) {
    Begin('{', layout);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    End('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray(JsonLayout layout) {
    Begin('[', layout);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    End(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(pending_, key);
    pending_ += ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    AppendQuoted(pending_, utf8);
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    pending_.append(digits, written.ptr);
    return *this;
}

namespace {

// JSON's form of a number without exponent: -?(0|[1-9][0-9]*)(\.[0-9]+)?
bool IsJsonDecimal(std::string_view text) {
    const auto digits = [&](std::size_t& i) {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - start;
    };
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t first = i;
    const std::size_t whole = digits(i);
    if (whole == 0 || (whole > 1 && text[first] == '0')) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits(i) == 0) return false;
    }
    return i == text.size();
}

}  // namespace

JsonWriter& JsonWriter::Decimal(std::string_view digits) {
    BeforeValue();
    pending_ += IsJsonDecimal(digits) ? digits : std::string_view("null");
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    pending_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    pending_ += "null";
    return *this;
}

}  // namespace tarnwick::cli
