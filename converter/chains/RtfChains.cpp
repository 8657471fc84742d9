#include "converter/chains/RtfChains.h"

#include "converter/FileFormats.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/FamilyChains.h"
#include "platform/bedrock/File.h"
#include "rtf/RtfConvert.h"

namespace NSConverter
{
    using namespace NSFileFormats;

    int32_t MakeDocxFolderFromRtf(const std::wstring& source, const std::wstring& folder,
                                  const std::wstring& workFolder, const CTaskParams& params)
    {
        RtfConversionContext converter;
        converter.m_sTempFolder = workFolder;
        converter.m_nLocaleId = params.m_nLcid ? *params.m_nLcid : -1;
        return ConvertRtfToDocx(converter, source, folder) == kRtfConversionOk ? RESULT_OK : RESULT_STEP_FAILED;
    }

    int32_t ChainRtfToDocx(const CChainContext& context)
    {
        CChainContext step = context;
        if (step.targetFormat == 0)
        {
            std::wstring extension = L"." + NSFile::GetFileExtention(context.target);
            for (wchar_t& c : extension)
                if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
            const int byExtension = ExtensionToFormat(extension);
            step.targetFormat = byExtension == FORMAT_DOCUMENT_DOCM ? FORMAT_DOCUMENT_DOCM : FORMAT_DOCUMENT_DOCX;
        }
        const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"docx_unpacked");
        const int32_t built = MakeDocxFolderFromRtf(context.source, folder, context.workFolder, context.params);
        if (built != RESULT_OK) return built;
        return MakeTargetFromDocxFolder(step, folder);
    }
}
