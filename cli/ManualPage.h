// tarnwick-cli's manual page and bash completion, made from the same command rows as --help, so
// the three never disagree. The build writes them with tarnwick_cli_docs for the packages.
#pragma once

#include <string>

namespace tarnwick::cli {

// tarnwick-cli.1 in man(7) markup.
std::string ManualPage();

// A bash completion script: commands, each command's options and the common ones, file names for
// arguments and for options that take a file.
std::string BashCompletion();

}  // namespace tarnwick::cli
