// Joins the runs' texts, dropping colours, and converts them to UTF-8.
#include "cli/PlainText.h"

namespace tarnwick::cli {

std::string PlainText(const WideRuns& runs) {
    std::string text;
    for (const WideRun& run : runs) text += Utf8FromUtf16(run.text);
    return text;
}

std::string PlainText(const NarrowRuns& runs) {
    std::string text;
    for (const NarrowRun& run : runs) text += Utf8FromWindows1252(run.text);
    return text;
}

}  // namespace tarnwick::cli
