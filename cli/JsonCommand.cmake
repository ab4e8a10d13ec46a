# tarnwick-cli json: the JSON writer and the command; included from cli/CMakeLists.txt and by the
# CLI tests, so they build either way.
include_guard(GLOBAL)
target_sources(tarnwick_cli_commands PRIVATE ${CMAKE_CURRENT_LIST_DIR}/JsonWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonCommand.cpp)
