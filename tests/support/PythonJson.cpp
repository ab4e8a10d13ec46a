// Python's standard JSON parser as the judge of the CLI's JSON documents.
#include "tests/support/PythonJson.h"

#include <cstdlib>
#include <sstream>

namespace tarnwick::test {
namespace {

// Flattens a JSON document into "path=value" lines (values in JSON, empty containers included),
// so the tests compare with Python's standard parser as the judge of validity. With "first" only
// the first element of each array is listed, which keeps big documents quick.
constexpr const char* kFlattenScript = R"(import json, sys
first_only = len(sys.argv) > 2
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
with open(sys.argv[1], encoding='utf-8') as document:
    walk('', json.load(document))
)";

}  // namespace

bool HavePython() { return std::system("python3 -c pass >/dev/null 2>&1") == 0; }

bool ParseWithPython(const TempFolder& folder, const std::string& document,
                     std::map<std::string, std::string>& values, std::string& error, bool firstElementsOnly) {
    const auto script = folder.Write("flatten.py", kFlattenScript);
    const auto input = folder.Write("document.json", document);
    const auto output = folder.Path() / "flat.txt";
    const auto errors = folder.Path() / "errors.txt";
    const std::string command = "python3 '" + script.string() + "' '" + input.string() + "'" +
                                (firstElementsOnly ? " first" : "") + " >'" + output.string() + "' 2>'" +
                                errors.string() + "'";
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

}  // namespace tarnwick::test
