// Runs tarnwick-cli's whole command line in-process and keeps what it said.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace tarnwick::cli {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

inline Outcome RunWords(const std::vector<std::string>& words) {
    std::ostringstream out, err;
    const int code = RunCommandLine(words, {}, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace tarnwick::cli
