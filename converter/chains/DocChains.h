#pragma once
// Legacy Word documents (Word 97-2003, Word 6/95, Word 2) into the unpacked
// DOCX package folder, and the chains of the DOC to DOCX and DOC to DOCM
// directions.
#include "converter/chains/ChainContext.h"

#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    // The DOC file into an unpacked package folder: without the macro project
    // (the task's locale is passed on), or with it (a macro-enabled package).
    // 0; RESULT_PASSWORD_MISSING (the source is copied beside the target as
    // "origin" + extension unless the task says not to save additional
    // files); RESULT_PASSWORD_WRONG; RESULT_STEP_FAILED for any other failure.
    [[nodiscard]] int32_t MakeDocxFolderFromDoc(const std::wstring& doc, const std::wstring& docxFolder,
                                                const std::wstring& workFolder, const CTaskParams& params);
    [[nodiscard]] int32_t MakeDocmFolderFromDoc(const std::wstring& doc, const std::wstring& docxFolder,
                                                const std::wstring& workFolder, const CTaskParams& params);

    // The folder of the working subfolder "docx_unpacked" packed into the
    // target (through the encrypted save with a save password).
    [[nodiscard]] int32_t ChainDocIntoDocx(const CChainContext& context);
    [[nodiscard]] int32_t ChainDocIntoDocm(const CChainContext& context);
}
