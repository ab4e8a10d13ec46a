# Commands of tarnwick-cli kept apart from cli/CMakeLists.txt; included once from there (and by
# the CLI tests, so they build either way).
include_guard(GLOBAL)
target_sources(tarnwick_cli_commands PRIVATE ${CMAKE_CURRENT_LIST_DIR}/IdsCommand.cpp)
