// The class filter's rows, read from the command class table.
#include "app/ClassFilter.h"

#include <string>

#include "win/WideText.h"

namespace tarnwick::app {

// Row 0 is "All Commands"; each row after it is one filterable class in table order, the indexing
// that ClassOfFilterRow undoes.
std::vector<std::wstring> ClassFilterRowTexts() {
    std::vector<std::wstring> rows{kAllCommandsRowText};
    for (const CommandClassInfo& info : FilterableCommandClasses())
        rows.push_back(win::WideFrom1252(Windows1252FromBytes(info.filterName)));
    return rows;
}

// Row 1 maps to the first filterable class; row 0 and rows past the class count return nothing.
std::optional<CommandClass> ClassOfFilterRow(int row) {
    const auto classes = FilterableCommandClasses();
    if (row < 1 || static_cast<std::size_t>(row) > classes.size()) return std::nullopt;
    return classes[static_cast<std::size_t>(row) - 1].commandClass;
}

}  // namespace tarnwick::app
