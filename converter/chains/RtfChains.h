#pragma once
// Chains of RTF sources: RTF to an unpacked DOCX folder (the block the
// family chains use too) and RTF to a DOCX or DOCM target.
#include "converter/chains/ChainContext.h"

#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    // Reads the RTF source into an unpacked DOCX package in folder, with the
    // task's locale (-1 without one) and temporary files inside the working
    // folder. RESULT_OK or RESULT_STEP_FAILED.
    [[nodiscard]] int32_t MakeDocxFolderFromRtf(const std::wstring& source, const std::wstring& folder,
                                                const std::wstring& workFolder, const CTaskParams& params);
    // RTF to the target DOCX, or DOCM (by the target format, else the target
    // extension) with the macro-enabled main content type.
    [[nodiscard]] int32_t ChainRtfToDocx(const CChainContext& context);
}
