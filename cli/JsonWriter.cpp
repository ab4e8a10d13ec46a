// The streaming JSON writer: separators, indentation and string escaping.
#include "cli/JsonWriter.h"

#include <cstdio>

#include "cli/TerminalText.h"

namespace tarnwick::cli {

std::string JsonQuoted(std::string_view text) {
    // A document must be valid UTF-8 even when a file name is not.
    const std::string utf8 = WellFormedUtf8(text);
    std::string quoted;
    quoted.reserve(utf8.size() + 2);
    quoted += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
            quoted += escape;
        } else {
            quoted += c;  // bytes of multi-byte UTF-8 sequences pass through unchanged
        }
    }
    quoted += '"';
    return quoted;
}

void JsonWriter::NewLine(std::size_t depth) {
    out_ << '\n';
    for (std::size_t i = 0; i < depth; ++i) out_ << "  ";
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Container& container = open_.back();
    if (container.members++ > 0) out_ << (container.inlineLayout ? ", " : ",");
    if (!container.inlineLayout) NewLine(open_.size());
}

void JsonWriter::Begin(char open, JsonLayout layout) {
    BeforeValue();
    out_ << open;
    // Everything inside an inline container stays on its line.
    const bool inlineLayout = layout == JsonLayout::Inline || (!open_.empty() && open_.back().inlineLayout);
    open_.push_back({inlineLayout, 0});
}

void JsonWriter::End(char close) {
    if (open_.empty()) return;
    const Container container = open_.back();
    open_.pop_back();
    if (container.members > 0 && !container.inlineLayout) NewLine(open_.size());
    out_ << close;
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
    out_ << JsonQuoted(key) << ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    out_ << JsonQuoted(utf8);
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    out_ << value;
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
    if (IsJsonDecimal(digits)) out_ << digits;
    else out_ << "null";
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ << (value ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ << "null";
    return *this;
}

}  // namespace tarnwick::cli
