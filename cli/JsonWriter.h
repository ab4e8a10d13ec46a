// A small streaming JSON writer for tarnwick-cli's machine-readable output.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::cli {

// The text as a JSON string literal, quotes included. The input is UTF-8 and passes through;
// quotes, backslashes and control characters below 0x20 are escaped, the latter as \uXXXX.
std::string JsonQuoted(std::string_view utf8);

// Indented containers put each member on a line of its own; inline ones (and everything inside
// them) keep their members on one line, for short records and long number lists.
enum class JsonLayout { Indented, Inline };

// Writes one document as it is called; the caller keeps keys and values paired and closes what
// it opens. Inside an object each value follows a Key call. The text is gathered in blocks and
// reaches the stream at the latest when the outermost container closes (or the writer goes).
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& BeginObject(JsonLayout layout = JsonLayout::Indented);
    JsonWriter& EndObject();
    JsonWriter& BeginArray(JsonLayout layout = JsonLayout::Indented);
    JsonWriter& EndArray();

    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view utf8);
    JsonWriter& Int(std::int64_t value);
    // A number already written in decimal ("13.8", "0"), kept as it is so it reads the same as
    // where the program shows it; anything else is written as null.
    JsonWriter& Decimal(std::string_view digits);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

private:
    struct Container {
        bool inlineLayout = false;
        int members = 0;
    };

    // Separator and line break before a key or an array element; nothing right after a key.
    void BeforeValue();
    void Begin(char open, JsonLayout layout);
    void End(char close);
    void NewLine(std::size_t depth);
    void Flush();

    std::ostream& out_;
    std::string pending_;  // written but not yet handed to the stream
    std::vector<Container> open_;
    bool afterKey_ = false;
};

}  // namespace tarnwick::cli
