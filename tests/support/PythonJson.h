// Python's standard JSON parser as the judge of the CLI's JSON documents, for tests.
#pragma once

#include <map>
#include <string>

#include "tests/support/TempFolder.h"

namespace tarnwick::test {

bool HavePython();

// The document flattened to "path" -> value in JSON (e.g. "players[0].name" -> "\"Able\""),
// empty containers included; false when Python rejects it (its message is in `error`). With
// `firstElementsOnly` only the first element of each array is listed, which keeps big documents quick.
bool ParseWithPython(const TempFolder& folder, const std::string& document,
                     std::map<std::string, std::string>& values, std::string& error, bool firstElementsOnly = false);

// The CSV text read by Python's csv module (strict quoting, every line as many fields as the
// header) and flattened the same way, one object per line under the header's names:
// "[0].dateIso" -> "\"2024-10-29T22:01\"".
bool ParseCsvWithPython(const TempFolder& folder, const std::string& csvText,
                        std::map<std::string, std::string>& values, std::string& error);

}  // namespace tarnwick::test
