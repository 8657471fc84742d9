#include "converter/FormatDetection.h"

#include "converter/checker/DocumentFormatChecker.h"

namespace NSConverter
{
    DetectedFormat DetectFileFormat(const std::wstring& path)
    {
        DetectedFormat result;
        CDocumentFormatChecker checker;
        result.recognised = checker.DetectFormat(path);
        if (result.recognised)
        {
            result.format = checker.nFileType;
            result.macroEnabled = checker.bMacroEnabled;
            result.documentID = checker.sDocumentID;
        }
        return result;
    }
}
