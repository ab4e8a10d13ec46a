# tarnwick-cli stats and graph; included once from cli/CMakeLists.txt and by the CLI tests.
include_guard(GLOBAL)
target_sources(tarnwick_cli_commands PRIVATE ${CMAKE_CURRENT_LIST_DIR}/StatisticsCommands.cpp)
