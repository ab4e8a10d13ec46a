// Python's standard JSON parser as the judge of the CLI's JSON documents.
#include "tests/support/PythonJson.h"

#include <cstdlib>
#include <sstream>

namespace tarnwick::test {
namespace {

// Flattens a JSON document into "path=value" lines (values in JSON, empty containers included),
// so the tests compare with Python's standard parser as the judge of validity. With "first" only
// the first element of each array is listed, which keeps big documents quick; with "csv" the input
// is CSV, read strictly into one object per line.
constexpr const char* kFlattenScript = R"(import csv, json, sys
first_only = len(sys.argv) > 2 and sys.argv[2] == 'first'
as_csv = len(sys.argv) > 2 and sys.argv[2] == 'csv'
def read_csv(document):
    rows = list(csv.reader(document, strict=True))
    for number, row in enumerate(rows[1:], 2):
        if len(row) != len(rows[0]):
            sys.exit('line %d has %d fields, the header %d' % (number, len(row), len(rows[0])))
    return [dict(zip(rows[0], row)) for row in rows[1:]]
def walk(path, value):
    if isinstance(value, (dict, list)) and len(value) == 0:
        print(path + '=' + json.dumps(value))
    elif isinstance(value, dict):
        for key, item in value.items():
            walk(path + '.' + key if path else key, item)
    elif isinstance(value, list):
        for index, item in enumerate(value[:1] if first_only else value):
            walk('%s[%d]' % (path, index), item)
    else:
        print(path + '=' + json.dumps(value, ensure_ascii=False))
with open(sys.argv[1], encoding='utf-8', newline='') as document:
    walk('', read_csv(document) if as_csv else json.load(document))
)";

bool Flatten(const TempFolder& folder, const std::string& document, const char* mode,
             std::map<std::string, std::string>& values, std::string& error) {
    const auto script = folder.Write("flatten.py", kFlattenScript);
    const auto input = folder.Write("document.json", document);
    const auto output = folder.Path() / "flat.txt";
    const auto errors = folder.Path() / "errors.txt";
    const std::string command = "python3 '" + script.string() + "' '" + input.string() + "' " + mode + " >'" +
                                output.string() + "' 2>'" + errors.string() + "'";
    if (std::system(command.c_str()) != 0) {
        error = ReadFileBytes(errors);
        return false;
    }
    std::istringstream lines(ReadFileBytes(output));
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return true;
}

}  // namespace

bool HavePython() { return std::system("python3 -c pass >/dev/null 2>&1") == 0; }

bool ParseWithPython(const TempFolder& folder, const std::string& document,
                     std::map<std::string, std::string>& values, std::string& error, bool firstElementsOnly) {
    return Flatten(folder, document, firstElementsOnly ? "first" : "all", values, error);
}

bool ParseCsvWithPython(const TempFolder& folder, const std::string& csvText,
                        std::map<std::string, std::string>& values, std::string& error) {
    return Flatten(folder, csvText, "csv", values, error);
}

}  // namespace tarnwick::test
