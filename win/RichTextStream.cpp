// RTF building and EM_STREAMIN: one message fills a view where appending run by run takes three
// messages per run, which is slow for a Command Log of many thousand lines.
#include "win/RichTextStream.h"

#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace tarnwick::win {

namespace {

class RtfWriter {
public:
    // The colour's entry in the table; entry 0 is the table's "auto" entry, so ours start at 1.
    int ColourIndex(Rgb colour) {
        const auto found = std::find(colours_.begin(), colours_.end(), colour);
        if (found != colours_.end()) return static_cast<int>(found - colours_.begin()) + 1;
        colours_.push_back(colour);
        return static_cast<int>(colours_.size());
    }

    void BeginRun(Rgb colour) { body_ += "\\cf" + std::to_string(ColourIndex(colour)) + ' '; }

    // `unit` is a UTF-16 unit or a Windows-1252 byte; `nextIsLf` lets CR LF make one paragraph.
    void Add(unsigned unit, bool wide, bool nextIsLf) {
        switch (unit) {
        case '\\': body_ += "\\\\"; return;
        case '{': body_ += "\\{"; return;
        case '}': body_ += "\\}"; return;
        case '\t': body_ += "\\tab "; return;
        case '\r': if (!nextIsLf) body_ += "\\par\n"; return;
        case '\n': body_ += "\\par\n"; return;
        default: break;
        }
        if (unit < 0x80) {
            body_ += static_cast<char>(unit);
        } else if (!wide) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", unit);
            body_ += hex;
        } else {
            // \uN takes a signed 16-bit number; "?" is what readers without Unicode show.
            body_ += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + '?';
        }
    }

    std::string Document() const {
        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\colortbl;";
        for (const Rgb& c : colours_)
            out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
                   std::to_string(c.blue) + ';';
        return out + "}\n" + body_ + "}";
    }

private:
    std::vector<Rgb> colours_;
    std::string body_;
};

template <typename Runs>
std::string BuildRtf(const Runs& runs, bool wide) {
    RtfWriter writer;
    for (const auto& run : runs) {
        writer.BeginRun(run.colour);
        const auto& text = run.text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto unit = static_cast<unsigned>(static_cast<std::make_unsigned_t<typename std::decay_t<decltype(text)>::value_type>>(text[i]));
            writer.Add(unit, wide, i + 1 < text.size() && text[i + 1] == '\n');
        }
    }
    return writer.Document();
}

struct StreamSource {
    std::string_view rest;
};

DWORD CALLBACK ReadSource(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read) {
    auto& source = *reinterpret_cast<StreamSource*>(cookie);
    const std::size_t count = std::min(source.rest.size(), static_cast<std::size_t>(size));
    std::copy_n(source.rest.data(), count, buffer);
    source.rest.remove_prefix(count);
    *read = static_cast<LONG>(count);
    return 0;
}

}  // namespace

std::string RunsAsRtf(const WideRuns& runs) { return BuildRtf(runs, true); }
std::string RunsAsRtf(const NarrowRuns& runs) { return BuildRtf(runs, false); }

namespace {

void Stream(HWND edit, const std::string& rtf, WPARAM format) {
    StreamSource source{rtf};
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = ReadSource;
    SendMessageW(edit, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
}

}  // namespace

void RichEdit_StreamRtf(HWND edit, const std::string& rtf) { Stream(edit, rtf, SF_RTF); }

}  // namespace tarnwick::win
