// Values that several JSON documents of tarnwick-cli write the same way: texts of the core,
// teams, operations and colours.
#pragma once

#include <string>
#include <string_view>

#include "cli/JsonWriter.h"
#include "reports/ColoredText.h"
#include "replay/OperationKind.h"
#include "replay/Side.h"
#include "reports/RecordingCut.h"

namespace tarnwick::cli {

// 8-bit texts of the core are Windows-1252.
void Text(JsonWriter& json, std::string_view key, NarrowView windows1252);
void TextOrNull(JsonWriter& json, std::string_view key, NarrowView windows1252);
// Texts the replay holds as UTF-16 (players' names), whole.
void Text(JsonWriter& json, std::string_view key, std::u16string_view utf16);

// "allies", "axis", or null without a side.
void Team(JsonWriter& json, Side side);
// The same under another key.
void Team(JsonWriter& json, std::string_view key, Side side);
// {"code": 0-3, "name": "None" | "Stonewall" | "Panzerkrieg" | "Assault"}
void Operation(JsonWriter& json, OperationKind kind);

std::string HexColour(Rgb colour);  // "#rrggbb"

// "cut": true when the file stops before the match did, "cutReason": "endsMidRecord" |
// "endsEarly" | null, "recordedSeconds": the last game time the file holds.
void WriteCutFields(JsonWriter& json, const RecordingCut& cut);
// "dateIso": "2024-10-29T22:01" or null, "dateAmbiguous": whether day and month could be either.
void WriteDateFields(JsonWriter& json, NarrowView recordedDate);

}  // namespace tarnwick::cli
