#include "converter/chains/ChainFramework.h"

#include "converter/FileFormats.h"
#include "converter/LibraryResults.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainSteps.h"
#include "converter/chains/PackageVariants.h"
#include "crypto/OfficeFileCrypt.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/SystemPath.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace NSConverter
{
    CChainContext::CChainContext(const CTaskParams& task)
        : source(task.m_sFileFrom.value_or(std::wstring())), target(task.m_sFileTo.value_or(std::wstring())),
          sourceFormat(task.GetFormatFrom()), targetFormat(task.GetFormatTo()),
          themesFolder(task.m_sThemeDir.value_or(std::wstring())), fromChanges(task.GetFromChanges()), params(task)
    {
    }

    std::wstring MakeWorkSubfolder(const std::wstring& workFolder, const std::wstring& name)
    {
        const std::wstring folder = NSSystemPath::Combine(workFolder, name);
        // A folder that cannot be made fails the first step that writes into
        // it (every step checks its writes), with that step's message.
        (void)NSDirectory::CreateDirectory(folder);
        return folder;
    }

    int32_t ConversionNotAvailable(const std::wstring& what)
    {
        NSLog::Print(L"This conversion is not available yet: " + what);
        return RESULT_NO_DIRECTION;
    }

    int32_t EncryptPackedTarget(const std::wstring& packedPackage, const std::wstring& target, const std::wstring&,
                                const CTaskParams& params)
    {
        // The encryption leaves no target behind when it fails, so a target
        // that was to be protected is never there in the clear.
        const int32_t result = EncryptStepResult(
            CRYPT::EncryptOfficeFile(packedPackage, target, params.GetSavePassword(), params.GetDocumentID()));
        if (result != RESULT_OK) NSLog::Print(L"Couldn't write the encrypted " + target);
        return result;
    }

    int32_t UnpackEditorPackage(const std::wstring& package, const std::wstring& folder)
    {
        return UnpackPackage(package, folder);
    }

    namespace
    {
        // True when path is a folder itself, not a link to one.
        bool IsRealFolder(const std::wstring& path)
        {
            const std::string native = NSFile::PathToNative(path);
            struct stat st;
            return !native.empty() && ::lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }

        // Copies the files of the folder from into the folder to (created when
        // missing, refused when a link stands in its place). A file or link
        // of the same name in to is replaced in one step, never written
        // through; nothing else in to changes.
        bool CopyFilesInto(const std::wstring& from, const std::wstring& to, int depth)
        {
            if (depth > 16) return false;
            if (!IsRealFolder(to) && (!NSDirectory::CreateDirectory(to) || !IsRealFolder(to))) return false;
            bool ok = true;
            for (const std::wstring& file : NSDirectory::GetFiles(from, false))
                ok = NSFile::CFileBinary::CopyReplacing(file, NSSystemPath::Combine(to, NSFile::GetFileName(file))) &&
                     ok;
            for (const std::wstring& sub : NSDirectory::GetDirectories(from))
                ok = CopyFilesInto(sub, NSSystemPath::Combine(to, NSFile::GetFileName(sub)), depth + 1) && ok;
            return ok;
        }
    }

    int32_t WriteEditorBinaryTarget(const std::wstring& package, const std::wstring& target,
                                    const std::wstring& workFolder)
    {
        // Unpacked into a fresh working subfolder: whatever else the package
        // holds, and however its unpacking ends, nothing beside the target is
        // written or overwritten by it.
        const std::wstring folder = NSDirectory::CreateDirectoryWithUniqueName(workFolder);
        if (folder.empty())
        {
            NSLog::Print("Couldn't create temp folder");
            return RESULT_TEMP_FOLDER;
        }
        const int32_t unpacked = UnpackEditorPackage(package, folder);
        if (unpacked != RESULT_OK) return StepFailure(unpacked);
        const std::wstring binary = NSSystemPath::Combine(folder, L"Editor.bin");
        if (!NSFile::CFileBinary::Exists(binary))
        {
            NSLog::Print(L"The packed editor document " + package + L" holds no Editor.bin");
            return RESULT_STEP_FAILED;
        }
        // The images the binary refers to go into "media" beside it.
        const std::wstring media = NSSystemPath::Combine(folder, L"media");
        if (IsRealFolder(media))
        {
            const std::wstring targetFolder = NSDirectory::GetFolderPath(target);
            if (!CopyFilesInto(media, NSSystemPath::Combine(targetFolder.empty() ? L"." : targetFolder, L"media"), 0))
            {
                NSLog::Print(L"Couldn't write the images of " + target);
                return RESULT_STEP_FAILED;
            }
        }
        if (!NSFile::CFileBinary::CopyReplacing(binary, target))
        {
            NSLog::Print(L"Couldn't write " + target);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }

    int32_t WritePackageTarget(const std::wstring& folder, const std::wstring& target, const std::wstring& workFolder,
                               const std::wstring& tomscryptName, const CTaskParams& params)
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

    int32_t RunPackageChain(const CChainContext& context, const std::wstring& subfolder, PackageBlock block)
    {
        const std::wstring folder = MakeWorkSubfolder(context.workFolder, subfolder);
        const int32_t built = block(context.source, folder);
        if (built != RESULT_OK) return StepFailure(built);
        return WriteChainPackage(context, folder);
    }

    int32_t WriteChainPackage(const CChainContext& context, const std::wstring& folder)
    {
        // A target that must be protected is never written in the clear: with
        // a save password the package goes through the encrypted save.
        const CTaskParams& params = context.params;
        if (params.m_sSavePassword && !params.m_sSavePassword->empty())
        {
            const std::wstring extension = NSFile::GetFileExtention(context.target);
            return WritePackageTarget(folder, context.target, context.workFolder, L"tomscrypt." + extension, params);
        }
        if (PackPackage(folder, context.target) != RESULT_OK)
        {
            NSLog::Print(L"Couldn't write " + context.target);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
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

    int32_t PackFolderToZip(const std::wstring& folder, const std::wstring& zipPath)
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

    int32_t PackBinaryFolder(const std::wstring& binary, const std::wstring& target)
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

    int32_t ChainFolderToZip(const CChainContext& context) { return PackFolderToZip(context.source, context.target); }

    int32_t ChainZipToFolder(const CChainContext& context) { return UnpackPackage(context.source, context.target); }

    int32_t ChainEditorPackageToBinary(const CChainContext& context)
    {
        return WriteEditorBinaryTarget(context.source, context.target, context.workFolder);
    }

    int32_t ChainBinaryToEditorPackage(const CChainContext& context)
    {
        return PackBinaryFolder(context.source, context.target);
    }

    int32_t ChainFromPageCommands(const CChainContext& context)
    {
        if (context.targetFormat == NSFileFormats::FORMAT_FIXED_PDF)
            return ConversionNotAvailable(L"page commands to PDF");
        if (NSFileFormats::IsImage(context.targetFormat)) return ConversionNotAvailable(L"page commands to image");
        return RESULT_NO_DIRECTION;
    }
}
