#pragma once
// The command line of trandox: one conversion task per process.
//
//   trandox                                  usage text, RESULT_NO_DIRECTION
//   trandox params.xml [xml-text]            parameters file, optional override
//   trandox -detectmacro file                RESULT_MACROS_FOUND when the file has macros
//   trandox source target [fonts [password]] two-path mode

#include <cstdint>
#include <string>
#include <vector>

namespace NSConverter
{
    class CTaskParams;

    // The usage text exactly as printed (narrow, each line ended by "\n").
    const std::string& UsageText();

    // Classifies the arguments (program name excluded), runs the task and
    // returns its 32-bit result code. The usage text goes to standard output.
    [[nodiscard]] int32_t RunCommandLine(const std::vector<std::wstring>& args);

    // Parameters-file mode: reads the file, applies the override text when it
    // is not empty, runs the task. A file or override that does not parse gives
    // RESULT_NO_DIRECTION and runs nothing.
    [[nodiscard]] int32_t RunParamsFile(const std::wstring& paramsFile, const std::wstring* overrideXml);

    // Reads the parameters file and the optional override into params; false
    // when either does not parse. Nothing runs.
    [[nodiscard]] bool LoadTaskParams(const std::wstring& paramsFile, const std::wstring* overrideXml,
                                      CTaskParams& params);

    // Macro-detection mode: RESULT_MACROS_FOUND when the format checker recognises the
    // file and reports macros, else 0. Writes nothing.
    [[nodiscard]] int32_t DetectMacros(const CTaskParams& params);
}
