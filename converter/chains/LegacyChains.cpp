#include "converter/chains/LegacyChains.h"

#include "converter/FileFormats.h"
#include "converter/LibraryResults.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/ChainSteps.h"
#include "converter/chains/FamilyChains.h"
#include "legacy/xls/xlsx/XlsConverter.h"
#include "platform/bedrock/Log.h"

namespace NSConverter
{
    namespace
    {
        int32_t ReadWorkbook(const CChainContext& context, const std::wstring& folder, int32_t lcid, bool keepMacros)
        {
            const CTaskParams& params = context.params;
            const XLS::ELegacyWorkbookResult read =
                ConvertLegacyWorkbook(context.source, folder, params.GetPassword(), params.GetFontDir(),
                                      context.workFolder, lcid, keepMacros);
            return ApplyReaderPasswordResults(LegacyWorkbookResult(read), context);
        }
    }

    int32_t ApplyReaderPasswordResults(int32_t result, const CChainContext& context)
    {
        if (result == READER_PASSWORD_MISSING)
        {
            if (!context.params.GetDontSaveAdditional() && !CopySourceAsOrigin(context.source, context.target))
                NSLog::Print(L"Couldn't copy the source beside " + context.target);
            return RESULT_PASSWORD_MISSING;
        }
        if (result == READER_PASSWORD_WRONG) return RESULT_PASSWORD_WRONG;
        return result;
    }

    int32_t MakeXlsxFolderFromXls(const CChainContext& context, const std::wstring& folder)
    {
        return ReadWorkbook(context, folder, context.params.m_nLcid.value_or(-1), false);
    }

    int32_t MakeXlsmFolderFromXls(const CChainContext& context, const std::wstring& folder)
    {
        return ReadWorkbook(context, folder, 0, true);
    }

    int32_t ChainXlsIntoXlsx(const CChainContext& context)
    {
        const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"xlsx_unpacked");
        const int32_t built = MakeXlsxFolderFromXls(context, folder);
        if (built != RESULT_OK) return built;
        return WriteChainPackage(context, folder);
    }

    int32_t ChainXlsIntoXlsm(const CChainContext& context)
    {
        const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"xlsm_unpacked");
        const int32_t built = MakeXlsmFolderFromXls(context, folder);
        if (built != RESULT_OK) return built;
        // A workbook without macros is read as a plain package: the target's
        // extension asks for the macro-enabled main part.
        const int32_t variant = SetPackageVariant(folder, NSFileFormats::FORMAT_SPREADSHEET_XLSM);
        if (variant != RESULT_OK) return variant;
        return WriteChainPackage(context, folder);
    }
}
