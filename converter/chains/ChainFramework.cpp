#include "converter/chains/ChainFramework.h"

#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainSteps.h"
#include "converter/chains/PackageVariants.h"
#include "crypto/OfficeFileCrypt.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/SystemPath.h"

#include <filesystem>
#include <system_error>

namespace NSConverter
{
    using namespace NSContentTypes;

    std::wstring MakeWorkSubfolder(const std::wstring& workFolder, const std::wstring& name)
    {
        const std::wstring folder = NSSystemPath::Combine(workFolder, name);
        NSDirectory::CreateDirectory(folder);
        return folder;
    }

    int32_t ConversionNotAvailable(const std::wstring& what)
    {
        NSLog::Print(L"This conversion is not available yet: " + what);
        return RESULT_NO_DIRECTION;
    }

    int32_t EncryptPackedTarget(const std::wstring& packedPackage, const std::wstring& target, const std::wstring&,
                                CTaskParams& params)
    {
        // The encryption leaves no target behind when it fails, so a target
        // that was to be protected is never there in the clear.
        const CRYPT::EOfficeCryptResult r =
            CRYPT::EncryptOfficeFile(packedPackage, target, params.GetSavePassword(), params.GetDocumentID());
        if (r != CRYPT::EOfficeCryptResult::Ok)
        {
            NSLog::Print(L"Couldn't write the encrypted " + target);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }

    int32_t UnpackEditorPackage(const std::wstring& package, const std::wstring& folder)
    {
        return UnpackPackage(package, folder);
    }

    int32_t WritePackageTarget(const std::wstring& folder, const std::wstring& target, const std::wstring& workFolder,
                               const std::wstring& tomscryptName, CTaskParams& params)
    {
        if (params.m_sSavePassword)
        {
            const std::wstring packed = NSSystemPath::Combine(workFolder, tomscryptName);
            if (PackContainer(folder, packed) != RESULT_OK) return RESULT_STEP_FAILED;
            return EncryptPackedTarget(packed, target, workFolder, params);
        }
        if (PackPackage(folder, target) != RESULT_OK)
        {
            NSLog::Print(L"Couldn't write " + target);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }

    int32_t RunPackageChain(const std::wstring& source, const std::wstring& target, const std::wstring& workFolder,
                            const std::wstring& subfolder, PackageBlock block, bool passBlockCode, CTaskParams& params)
    {
        const std::wstring folder = MakeWorkSubfolder(workFolder, subfolder);
        const int32_t blockResult = block(source, folder, params);
        if (blockResult != RESULT_OK) return passBlockCode ? blockResult : RESULT_STEP_FAILED;

        // A target that must be protected is never written in the clear: with
        // a save password the package goes through the encrypted save.
        if (params.m_sSavePassword && !params.m_sSavePassword->empty())
        {
            const std::wstring extension = NSFile::GetFileExtention(target);
            return WritePackageTarget(folder, target, workFolder, L"tomscrypt." + extension, params);
        }
        if (PackPackage(folder, target) != RESULT_OK)
        {
            NSLog::Print(L"Couldn't write " + target);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }

    int32_t ChainPpsxToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"pptx_unpacked", MakePptxFolderFromPpsx, false, p);
    }
    int32_t ChainPotxToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"pptx_unpacked", MakePptxFolderFromPotx, false, p);
    }
    int32_t ChainPptmToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"pptx_unpacked", MakePptxFolderFromPptm, false, p);
    }
    int32_t ChainPotmToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"pptx_unpacked", MakePptxFolderFromPotm, false, p);
    }
    int32_t ChainPpsmToPptx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"pptx_unpacked", MakePptxFolderFromPpsm, false, p);
    }
    int32_t ChainPotmToPptm(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"pptm_unpacked", MakePptmFolderFromPotm, false, p);
    }
    int32_t ChainPpsmToPptm(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"pptm_unpacked", MakePptmFolderFromPpsm, false, p);
    }
    int32_t ChainXltxToXlsx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"xlsx_unpacked", MakeXlsxFolderFromXltx, false, p);
    }
    int32_t ChainXlsmToXlsx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"xlsx_unpacked", MakeXlsxFolderFromXlsm, false, p);
    }
    int32_t ChainXltmToXlsx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"xlsx_unpacked", MakeXlsxFolderFromXltm, false, p);
    }

    namespace
    {
        // Any workbook to XLSM.
        int32_t MakeXlsmFolderFromWorkbook(const std::wstring& source, const std::wstring& folder, CTaskParams&)
        {
            return MakeMacroEnabledPackageFolder(source, folder, kXltm, kXlsx, kXltx, kXlsm);
        }
    }

    int32_t ChainXltmToXlsm(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p)
    {
        return RunPackageChain(s, t, w, L"xlsm_unpacked", MakeXlsmFolderFromWorkbook, false, p);
    }

    bool IsPathInsideFolder(const std::wstring& path, const std::wstring& folder)
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path p = fs::weakly_canonical(fs::absolute(fs::path(NSFile::PathToNative(path)), ec), ec);
        const fs::path f = fs::weakly_canonical(fs::absolute(fs::path(NSFile::PathToNative(folder)), ec), ec);
        if (ec) return false;
        auto pi = p.begin();
        for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi)
        {
            if (fi->empty()) continue;  // trailing separator
            if (pi == p.end() || *pi != *fi) return false;
        }
        return true;
    }

    int32_t ChainFolderToZip(const std::wstring& folder, const std::wstring& zipPath)
    {
        if (IsPathInsideFolder(zipPath, folder))
        {
            NSLog::Print(L"Couldn't pack " + folder + L": the target " + zipPath + L" lies inside it");
            return RESULT_STEP_FAILED;
        }
        if (PackFolder(folder, zipPath, false, 8, -1, true) != RESULT_OK)
        {
            NSLog::Print(L"Couldn't pack " + folder + L" into " + zipPath);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }

    int32_t ChainZipToFolder(const std::wstring& zipPath, const std::wstring& folder)
    {
        return UnpackPackage(zipPath, folder);
    }

    int32_t ChainBinaryFolderToEditorPackage(const std::wstring& binary, const std::wstring& target)
    {
        const std::wstring folder = NSDirectory::GetFolderPath(binary);
        if (IsPathInsideFolder(target, folder.empty() ? std::wstring(L".") : folder))
        {
            NSLog::Print(L"Couldn't pack the folder of " + binary + L": the target " + target + L" lies inside it");
            return RESULT_STEP_FAILED;
        }
        if (PackContainer(folder.empty() ? std::wstring(L".") : folder, target) != RESULT_OK)
        {
            NSLog::Print(L"Couldn't write " + target);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }
}
