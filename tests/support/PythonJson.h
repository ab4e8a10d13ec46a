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

}  // namespace tarnwick::test
