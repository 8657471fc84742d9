#include "converter/chains/DocChains.h"

#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/ChainSteps.h"
#include "legacy/doc/load/Converter.h"
#include "platform/bedrock/Log.h"

namespace NSConverter
{
    namespace
    {
        int32_t MakeFolderFromDoc(const std::wstring& doc, const std::wstring& docxFolder,
                                  const std::wstring& workFolder, const CTaskParams& params, bool macros)
        {
            const int32_t lcid = macros ? -1 : params.m_nLcid.value_or(-1);
            COfficeDocFile file(workFolder, lcid);
            const int32_t result = file.ConvertToDocxFolder(doc, docxFolder, params.GetPassword(), macros);
            switch (static_cast<uint32_t>(result))
            {
                case 0: return RESULT_OK;
                case 0x80040306u:
                    NSLog::Print(L"The document is protected by a password: " + doc);
                    if (!params.GetDontSaveAdditional() && params.m_sFileTo &&
                        !CopySourceAsOrigin(doc, *params.m_sFileTo))
                        NSLog::Print(L"Couldn't copy the source beside the target");
                    return RESULT_PASSWORD_MISSING;
                case 0x80040305u:
                    NSLog::Print(L"The password does not open the document: " + doc);
                    return RESULT_PASSWORD_WRONG;
                case 0x80040304u: NSLog::Print(L"Not a Word document: " + doc); return RESULT_STEP_FAILED;
                default: NSLog::Print(L"Couldn't convert the Word document " + doc); return RESULT_STEP_FAILED;
            }
        }

        int32_t ChainDoc(const CChainContext& context, bool macros)
        {
            const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"docx_unpacked");
            const int32_t result =
                macros ? MakeDocmFolderFromDoc(context.source, folder, context.workFolder, context.params)
                       : MakeDocxFolderFromDoc(context.source, folder, context.workFolder, context.params);
            if (result != RESULT_OK) return result;
            const wchar_t* packed = macros ? L"tomscrypt.docm" : L"tomscrypt.docx";
            return WritePackageTarget(folder, context.target, context.workFolder, packed, context.params);
        }
    }

    int32_t MakeDocxFolderFromDoc(const std::wstring& doc, const std::wstring& docxFolder,
                                  const std::wstring& workFolder, const CTaskParams& params)
    {
        return MakeFolderFromDoc(doc, docxFolder, workFolder, params, false);
    }

    int32_t MakeDocmFolderFromDoc(const std::wstring& doc, const std::wstring& docxFolder,
                                  const std::wstring& workFolder, const CTaskParams& params)
    {
        return MakeFolderFromDoc(doc, docxFolder, workFolder, params, true);
    }

    int32_t ChainDocIntoDocx(const CChainContext& context) { return ChainDoc(context, false); }

    int32_t ChainDocIntoDocm(const CChainContext& context) { return ChainDoc(context, true); }
}
