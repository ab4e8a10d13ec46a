// A reader of just enough KeyValues text to list Steam's library folders.
#include "integration/SteamLibraries.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace tarnwick::integration {

namespace {

// End comes both at the end of the text and from an unterminated quoted string, so the parser
// stops the same way for either.
enum class TokenKind { Text, Open, Close, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
};

class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

    // An unquoted run ends at whitespace, a brace or a quote, so "path"{ gives Text and then Open.
    Token Next() {
        SkipSpaceAndComments();
        if (at_ >= text_.size()) return {};
        const char c = text_[at_];
        if (c == '{' || c == '}') {
            ++at_;
            return {c == '{' ? TokenKind::Open : TokenKind::Close, {}};
        }
        if (c == '"') return Quoted();
        std::string word;
        while (at_ < text_.size() && !IsSpace(text_[at_]) && text_[at_] != '{' && text_[at_] != '}' && text_[at_] != '"')
            word += text_[at_++];
        return {TokenKind::Text, word};
    }

private:
    static bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

    void SkipSpaceAndComments() {
        for (;;) {
            while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
            // A comment starts only where // follows the skipped whitespace, and it runs to the
            // newline. A lone / stays part of a word.
            if (text_.substr(at_, 2) != "//") return;
            while (at_ < text_.size() && text_[at_] != '\n') ++at_;
        }
    }

    Token Quoted() {
        std::string value;
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return {TokenKind::Text, value};
            }
            if (c == '\\' && at_ + 1 < text_.size()) {
                const char escaped = text_[++at_];
                value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                continue;
            }
            value += c;
        }
        return {};  // an unterminated string ends the text
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Reads key/value pairs and tracks the brace depth. Tracing "libraryfolders" { "0" { "path"
// "C:\\Steam" } }: the two Opens raise the depth to 2, "path" at depth 2 is kept as C:\Steam, the
// Closes bring the depth back to 0, and End then stops the loop.
std::vector<std::string> ParseLibraryFolderPaths(std::string_view vdfText) {
    std::vector<std::string> paths;
    Tokens tokens(vdfText);
    int depth = 0;
    for (;;) {
        const Token key = tokens.Next();
        if (key.kind == TokenKind::Close) {
            // A closing brace with no open one ends the list.
            if (--depth < 0) break;
            continue;
        }
        if (key.kind != TokenKind::Text) break;
        const Token value = tokens.Next();
        if (value.kind == TokenKind::Open) {
            ++depth;
            continue;
        }
        if (value.kind != TokenKind::Text) break;
        // Today's layout: "libraryfolders" { "0" { "path" "..." } }; the older one: "1" "D:\\Games".
        const bool currentLayout = Lower(key.text) == "path" && depth >= 2;
        // A "path" key in any letter case counts at depth 2 or deeper. At depth 1 only keys made
        // wholly of digits count, so "1" "D:\\Games" is kept and a key of letters is not.
        const bool olderLayout = depth == 1 && IsNumber(key.text);
        // Empty values are skipped.
        if ((currentLayout || olderLayout) && !value.text.empty()) paths.push_back(value.text);
    }
    return paths;
}

}  // namespace tarnwick::integration
