// The report that batch mode writes next to the replay.
#pragma once

#include <functional>

#include "app/AppState.h"

namespace tarnwick::app {

// How start-up hands the state to the report writer; tests pass their own.
using ReportExport = std::function<void(const AppState&)>;

// Writes the batch report for the current state.
void ExportBatchReport(const AppState& state);

}  // namespace tarnwick::app
