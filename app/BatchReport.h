// The report that batch mode writes next to the replay.
#pragma once

#include <functional>

namespace tarnwick::app {

class MainWindow;

// How start-up hands the window (its state and its message boxes) to the report writer; tests pass their own.
using ReportExport = std::function<void(MainWindow&)>;

// Writes the Command Log of the last analysis to the replay path + ".txt"; an empty file when the
// replay could not be read. A failed write (or a path too long for the suffix) is shown as an error.
void ExportBatchReport(MainWindow& window);

}  // namespace tarnwick::app
