// Values that several JSON documents of tarnwick-cli write the same way.
#include "cli/JsonFields.h"

#include <cstdio>

#include "replay/TextEncoding.h"
#include "reports/RecordedDate.h"
#include "reports/SettingsText.h"

namespace tarnwick::cli {

// Core 8-bit texts are converted from Windows-1252, so the JSON string is always UTF-8 even for
// accented map or unit names.
void Text(JsonWriter& json, std::string_view key, NarrowView windows1252) {
    json.Key(key).String(Utf8FromWindows1252(windows1252));
}

void Text(JsonWriter& json, std::string_view key, std::u16string_view utf16) {
    json.Key(key).String(Utf8FromUtf16(utf16));
}

// An empty text is written as null rather than as "", so the key is always present and an absent
// name can be told apart from one that was read.
void TextOrNull(JsonWriter& json, std::string_view key, NarrowView windows1252) {
    if (windows1252.empty())
        json.Key(key).Null();
    else
        Text(json, key, windows1252);
}

void Team(JsonWriter& json, Side side) { Team(json, "team", side); }

void Team(JsonWriter& json, std::string_view key, Side side) {
    switch (side) {
        case Side::Allies: json.Key(key).String("allies"); break;
        case Side::Axis: json.Key(key).String("axis"); break;
        case Side::None: json.Key(key).Null(); break;
    }
}

void Operation(JsonWriter& json, OperationKind kind) {
    // Inline layout keeps code and name on one line even inside an indented document, and the name
    // is converted from Windows-1252 like every other core text.
    json.Key("operation").BeginObject(JsonLayout::Inline);
    json.Key("code").Int(kind).Key("name").String(Utf8FromWindows1252(OperationName(kind)));
    json.EndObject();
}

std::string HexColour(Rgb colour) {
    // Eight bytes hold '#', six hex digits and the terminator; with channels 0 to 255, red 255,
    // green 128, blue 0 gives "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

void WriteCutFields(JsonWriter& json, const RecordingCut& cut) {
    json.Key("cut").Bool(cut.IsCut());
    // The key is written either way, as a reason or as null, so every document has the same keys.
    if (cut.IsCut()) json.Key("cutReason").String(CutReasonKey(cut.reason));
    else json.Key("cutReason").Null();
    json.Key("recordedSeconds").Int(cut.lastSeconds);
}

void WriteDateFields(JsonWriter& json, NarrowView recordedDate) {
    // The core date text is handed over as a plain string_view built from data and size; its
    // length is kept, so no terminator is needed.
    const RecordedDate date = ReadRecordedDate(std::string_view(recordedDate.data(), recordedDate.size()));
    const std::string iso = IsoDateText(date);
    // IsoDateText gives an empty string when the date could not be read, which becomes null;
    // "dateAmbiguous" is still written from the date as read.
    if (iso.empty()) json.Key("dateIso").Null();
    else json.Key("dateIso").String(iso);
    json.Key("dateAmbiguous").Bool(date.dayMonthAmbiguous);
}

}  // namespace tarnwick::cli
