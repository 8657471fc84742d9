#include "editor_binary/PackagePartsBinary.h"

#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/ImageManager.h"
#include "ooxml/common/PartPath.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileOutput.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/PackagePath.h"
#include "ooxml/package/VbaProject.h"
#include "platform/bedrock/File.h"

namespace NSBinPptxRW
{
    using namespace OOX;

    namespace
    {
        constexpr uint8_t kAttributesStart = 0xFA;
        constexpr uint8_t kAttributesEnd = 0xFB;

        // A file name read from a stream names a file of the source's media
        // folder only: no separators, no "." or "..", no NUL.
        bool IsPlainFileName(const std::wstring& name)
        {
            if (name.empty() || name == L"." || name == L"..") return false;
            return name.find_first_of(std::wstring(L"/\\\0", 3)) == std::wstring::npos;
        }

        // The folder of the package being produced, or empty when the reader
        // has no image manager (then nothing can be stored).
        std::wstring DestinationFolder(const CBinaryStreamReader& oReader)
        {
            const CImageManager* pManager = oReader.GetImageManager();
            return pManager ? pManager->GetDestinationFolder() : std::wstring();
        }
    }

    bool WriteEditorBinary(const VbaProject& oProject, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(kAttributesStart);
        oWriter.WriteStringItem(0, GetFileNameFromPath(oProject.m_oFilename.m_strFilename));
        oWriter.WriteUInt8(kAttributesEnd);

        // Without a media folder there is nowhere to put the file.
        std::wstring sMediaFolder = oWriter.MediaFolder();
        NormalizeFilePath(sMediaFolder);
        return sMediaFolder.empty() || oProject.CopyToFolder(sMediaFolder);
    }

    bool ReadEditorBinary(VbaProject& oProject, CBinaryStreamReader& oReader)
    {
        const int64_t nStart = oReader.GetPosition();
        // The record's length is not checked against the data: the final
        // seek stops at the end. A length of 0 or less carries no body.
        const int32_t nLength = oReader.ReadInt32();
        if (nLength <= 0)
        {
            oReader.SeekTo(nStart + 4);
            return true;
        }
        bool bWritten = true;

        oReader.Skip(1);  // the attribute block's start byte
        for (uint8_t type = oReader.ReadAttributeType(); type != kAttributesEnd; type = oReader.ReadAttributeType())
        {
            if (type != 0) continue;  // other types carry no value here
            const std::wstring sName = oReader.ReadCountedString();
            const std::wstring sDestination = DestinationFolder(oReader);
            if (sDestination.empty()) continue;

            const std::wstring sMediaFolder = CombineFilePath(oReader.SourceFolder(), L"media");
            const std::wstring sTarget =
                CombineFilePath(sDestination, FileTypes::VbaProject.DefaultFileName().m_strFilename);
            // Only a regular file inside the source's media folder is copied;
            // a name that would leave it, or a missing source, copies nothing
            // and is no write failure.
            if (IsPlainFileName(sName))
            {
                std::wstring sSource = CombineFilePath(sMediaFolder, sName);
                if (ResolvePackageFile(sMediaFolder, sSource, PackageFileSizeLimit()) == EPackageFileState::Regular &&
                    !NSFile::CFileBinary::Copy(sSource, sTarget))
                    bWritten = false;
            }
            oProject.SetMediaPath(sTarget, false);
        }

        oReader.SeekTo(nStart + static_cast<int64_t>(nLength) + 4);
        return bWritten;
    }

    void WriteEditorBinary(const JsaProject& oProject, CBinaryFileWriter& oWriter)
    {
        std::vector<unsigned char> bytes;
        if (oProject.m_bExternal || oProject.m_oFilename.m_strFilename.empty() ||
            !NSFile::CFileBinary::ReadAllBytes(oProject.m_oFilename.m_strFilename, bytes))
            return;
        oWriter.WriteByteArray(bytes.data(), bytes.size());
    }

    bool ReadEditorBinary(JsaProject& oProject, CBinaryStreamReader& oReader)
    {
        // Raises the reader's error for a negative length or one that runs
        // past the data.
        const int32_t nLength = oReader.ReadCheckedLength();
        const int64_t nStart = oReader.GetPosition();
        bool bWritten = true;
        if (nLength > 0)
        {
            const uint8_t* pData = oReader.TakeBytes(nLength);
            const std::wstring sDestination = DestinationFolder(oReader);
            if (!sDestination.empty())
            {
                const std::wstring sFileName = FileTypes::JsaProject.DefaultFileName().m_strFilename;
                const std::wstring sTarget = CombineFilePath(sDestination, sFileName);
                bWritten = WriteBytesToFolder(sDestination, sFileName, pData, static_cast<size_t>(nLength));
                CImageManager* pManager = oReader.GetImageManager();
                pManager->ContentTypes().AddDefault(CPartPath(sFileName).GetExtension(false));
                oProject.SetMediaPath(sTarget, false);
            }
        }
        oReader.SeekTo(nStart + nLength);
        return bWritten;
    }
}
