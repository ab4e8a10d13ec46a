// Batch report export: the Command Log report is not built yet, so this writes nothing for now.
#include "app/BatchReport.h"

namespace tarnwick::app {

void ExportBatchReport(const AppState&) {}

}  // namespace tarnwick::app
