#include "converter/chains/WordChains.h"

#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/PackageVariants.h"

namespace NSConverter
{
    using namespace NSContentTypes;

    namespace
    {
        int32_t DotxBlock(const std::wstring& s, const std::wstring& f, CTaskParams&)
        {
            return MakeDocxFolderFromDotx(s, f);
        }
        int32_t DocmBlock(const std::wstring& s, const std::wstring& f, CTaskParams&)
        {
            return MakeDocxFolderFromDocm(s, f);
        }
        int32_t DotmBlock(const std::wstring& s, const std::wstring& f, CTaskParams&)
        {
            return MakeDocxFolderFromDotm(s, f);
        }

        // Any word-processing package to DOCM.
        int32_t DocmFromAnyBlock(const std::wstring& s, const std::wstring& f, CTaskParams&)
        {
            return MakeMacroEnabledPackageFolder(s, f, kDotm, kDocx, kDotx, kDocm);
        }
    }

    int32_t ChainDotxToDocx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"docx_unpacked", DotxBlock, false, p);
    }
    int32_t ChainDocmToDocx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"docx_unpacked", DocmBlock, false, p);
    }
    int32_t ChainDotmToDocx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"docx_unpacked", DotmBlock, false, p);
    }
    int32_t ChainDocxToDocm(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"docm_unpacked", DocmFromAnyBlock, false, p);
    }
}
