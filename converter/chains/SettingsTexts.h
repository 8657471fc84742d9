#pragma once
// Texts that carry task settings into steps that run elsewhere: the settings
// XML of a script-engine run, the mail-merge data XML and the options XML of
// the CSV and plain-text readers and writers.
#include <string>

namespace NSConverter
{
    class CTaskParams;

    std::wstring BuildScriptSettingsXml(int sourceType, int targetType, const std::wstring& sourcePath,
                                        const std::wstring& targetPath, const std::wstring& imagesFolder,
                                        const std::wstring& themesFolder, int firstChangeIndex,
                                        const std::wstring& extra, const CTaskParams& params);

    std::wstring BuildMailMergeDataXml(const std::wstring& dataFilePath, int firstRecord, int lastRecord,
                                       const std::wstring& fieldName);

    std::wstring BuildTextOptionsXml(const CTaskParams& params);

    // The JSON options of a script-engine run (empty when there are none).
    std::wstring BuildScriptJsonParams(const CTaskParams& params);

    // XML text escaping: the five entities, tab/LF/CR as character references;
    // characters XML cannot hold become a space with replaceInvalid, and are
    // dropped without it.
    std::wstring EncodeXmlText(const std::wstring& text, bool replaceInvalid);

    // Order of change files: shorter paths first, equal lengths by UTF-16 code
    // units (so "changes9" comes before "changes10").
    [[nodiscard]] bool CompareChangeFiles(const std::wstring& a, const std::wstring& b);
}
