// The identifier rows compiled into the program, parsed with the data-file reader.
#include "gamedata/BuiltInIdRows.h"

#include <string>

#include "gamedata/BandNames.h"
#include "gamedata/ExternalIdData.h"

namespace tarnwick {
namespace {

// The compiled-in text keeps the source file's plain line ends, whatever the checkout did to
// them; the reader wants CR LF.
constexpr std::string_view kRowsWithPlainLineEnds =
#include "gamedata/BuiltInIdRows.inc"
    ;

std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

std::string BuiltInIdRowsText() { return WithCrLf(kRowsWithPlainLineEnds); }

const ExternalIdData& BuiltInIdRows() {
    // Parsed once: every analysis builds its tables from these rows, and they never change.
    static const ExternalIdData rows = [] {
        BandNameList bands = InitBandNameList();
        ExternalIdData parsed = InitExternalIdData();
        ApplyIdDataText(BuiltInIdRowsText(), bands, parsed);
        return parsed;
    }();
    return rows;
}

}  // namespace tarnwick
