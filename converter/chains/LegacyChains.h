#pragma once
// Chains of the legacy binary sources that are read into an unpacked Office
// Open XML package first: XLS workbooks become an XLSX or XLSM folder, which
// is then packed into the target (encrypted with a save password).
#include "converter/chains/ChainContext.h"

#include <cstdint>
#include <string>

namespace NSConverter
{
    // The blocks: the workbook read into an unpacked package folder with the
    // task's password, fonts folder and working folder. XLSX targets get the
    // task's locale and no VBA project; XLSM targets locale 0 and the VBA
    // project. The reader's answer after the password results.
    [[nodiscard]] int32_t MakeXlsxFolderFromXls(const CChainContext& context, const std::wstring& folder);
    [[nodiscard]] int32_t MakeXlsmFolderFromXls(const CChainContext& context, const std::wstring& folder);

    // XLS to XLSX and to XLSM: the block into "xlsx_unpacked" or
    // "xlsm_unpacked", then packing. The block's failure codes pass on
    // unchanged.
    [[nodiscard]] int32_t ChainXlsIntoXlsx(const CChainContext& context);
    [[nodiscard]] int32_t ChainXlsIntoXlsm(const CChainContext& context);

    // The password results of a reader's code: a missing password is
    // RESULT_PASSWORD_MISSING, with the source copied beside the target as
    // "origin" (unless m_bDontSaveAdditional); a wrong one
    // RESULT_PASSWORD_WRONG; every other code is returned unchanged.
    [[nodiscard]] int32_t ApplyReaderPasswordResults(int32_t result, const CChainContext& context);
}
