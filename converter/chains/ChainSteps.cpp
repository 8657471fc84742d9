#include "converter/chains/ChainSteps.h"

#include "converter/FileFormats.h"
#include "converter/LibraryResults.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "graphics/fonts/Fonts.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/SystemPath.h"

using namespace NSFileFormats;

namespace NSConverter
{
    namespace
    {
        // Position of the last "." of the file-name part, npos when none: a dot
        // in a folder name is not an extension.
        size_t ExtensionDot(const std::wstring& path)
        {
            const size_t dot = path.rfind(L'.');
            if (dot == std::wstring::npos) return dot;
            const size_t slash = path.rfind(L'/');
            if (slash != std::wstring::npos && slash > dot) return std::wstring::npos;
            return dot;
        }
    }

    std::wstring OriginCopyPath(const std::wstring& sourcePath, const std::wstring& targetPath)
    {
        const size_t dot = ExtensionDot(sourcePath);
        const std::wstring extension = dot == std::wstring::npos ? std::wstring() : sourcePath.substr(dot);
        return NSSystemPath::Combine(NSSystemPath::GetDirectoryName(targetPath), L"origin" + extension);
    }

    bool CopySourceAsOrigin(const std::wstring& sourcePath, const std::wstring& targetPath)
    {
        // Without a target there is no folder to write beside: an empty path
        // would put the copy in the process's current folder.
        if (targetPath.empty()) return false;
        // A file or symbolic link of that name is replaced, never written
        // through.
        return NSFile::CFileBinary::CopyReplacing(sourcePath, OriginCopyPath(sourcePath, targetPath));
    }

    int32_t PackFolder(const std::wstring& folder, const std::wstring& zipPath, bool flag1, int method, int level,
                       bool flag2)
    {
        COfficeUtils zip(nullptr);
        return ZipStepResult(
            zip.CompressFileOrDirectory(folder, zipPath, flag1, method, static_cast<short>(level), flag2));
    }

    int32_t PackPackage(const std::wstring& folder, const std::wstring& zipPath)
    {
        return PackFolder(folder, zipPath, true, 8, -1, false);
    }

    int32_t PackContainer(const std::wstring& folder, const std::wstring& zipPath)
    {
        return PackFolder(folder, zipPath, false, 8, -1, false);
    }

    int32_t PackOpenDocument(const std::wstring& folder, const std::wstring& zipPath, const CTaskParams& params)
    {
        return PackFolder(folder, zipPath, false, params.m_sSavePassword ? 0 : 8, -1, false);
    }

    void InitTaskFonts(NSFonts::IApplicationFonts& fonts, const CTaskParams& params)
    {
        if (params.m_sFontDir && !params.m_sFontDir->empty())
            fonts.InitFromFolder(*params.m_sFontDir, true);
        else
            fonts.InitFromProcessFolder(true);
    }

    std::wstring ReplaceExtension(const std::wstring& path, const std::wstring& extension)
    {
        const size_t dot = ExtensionDot(path);
        if (dot == std::wstring::npos) return path + extension;
        return path.substr(0, dot) + extension;
    }

    void AdoptDetectedSourceFormat(CTaskParams& params, int detected)
    {
        params.m_nFormatFrom = detected;
        if (!params.m_nFormatTo) return;

        int& to = *params.m_nFormatTo;
        if (to == FORMAT_EDITOR_BINARY)
        {
            if (detected == FORMAT_EDITOR_PACKED_SPREADSHEET || IsSpreadsheet(detected))
                to = FORMAT_EDITOR_BINARY_SPREADSHEET;
            else if (detected == FORMAT_EDITOR_PACKED_PRESENTATION || IsPresentation(detected))
                to = FORMAT_EDITOR_BINARY_PRESENTATION;
            else if (detected == FORMAT_EDITOR_PACKED_DOCUMENT || IsDocument(detected))
                to = FORMAT_EDITOR_BINARY_DOCUMENT;
        }
        else if (to == FORMAT_OTHER_OOXML)
        {
            if (detected == FORMAT_EDITOR_PACKED_SPREADSHEET || detected == FORMAT_EDITOR_BINARY_SPREADSHEET ||
                IsSpreadsheet(detected))
                to = FORMAT_SPREADSHEET_XLSX;
            else if (detected == FORMAT_EDITOR_PACKED_PRESENTATION || detected == FORMAT_EDITOR_BINARY_PRESENTATION ||
                     IsPresentation(detected))
                to = FORMAT_PRESENTATION_PPTX;
            else if (detected == FORMAT_EDITOR_PACKED_DOCUMENT || detected == FORMAT_EDITOR_BINARY_DOCUMENT ||
                     IsDocument(detected))
                to = FORMAT_DOCUMENT_DOCX;
            if (params.m_sFileTo) params.m_sFileTo = ReplaceExtension(*params.m_sFileTo, FormatToExtension(to));
        }
    }
}
