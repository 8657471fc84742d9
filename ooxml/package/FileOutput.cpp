#include "ooxml/package/FileOutput.h"

#include <algorithm>

#include "platform/compound/CompoundStorage.h"
#include "ooxml/common/PartPath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"

namespace OOX
{
    namespace
    {
        // Creates the file and writes the bytes; a file that could not be
        // written completely (short write, failed flush or close) is removed.
        bool WriteWholeFile(const std::wstring& sPath, const void* pData, size_t nLength)
        {
            NSFile::CFileBinary oFile;
            if (!oFile.CreateFileW(sPath)) return false;
            const bool bWritten = oFile.WriteFile(pData, nLength);
            const bool bClosed = oFile.CloseFile();
            if (bWritten && bClosed) return true;
            (void)NSFile::CFileBinary::Remove(sPath);  // best effort: the failure is already reported
            return false;
        }
    }

    bool SaveTextFile(const std::wstring& sText, const std::wstring& sPath, bool bUtf8)
    {
        if (bUtf8)
        {
            const std::string bytes = NSFile::CUtf8Converter::GetUtf8StringFromUnicode(sText);
            return WriteWholeFile(sPath, bytes.data(), bytes.size());
        }
        const std::u16string units = NSFile::CUtf8Converter::GetUtf16StringFromUnicode(sText);
        std::string bytes(units.size(), '\0');
        for (size_t i = 0; i < units.size(); ++i)
            bytes[i] = static_cast<char>(units[i] & 0xFF);
        return WriteWholeFile(sPath, bytes.data(), bytes.size());
    }

    bool SaveBytesFile(const std::string& sBytes, const std::wstring& sPath)
    {
        return WriteWholeFile(sPath, sBytes.data(), sBytes.size());
    }

    bool WriteTextToFolder(const std::wstring& sFolder, const std::wstring& sName, const std::wstring& sText)
    {
        if (sText.empty()) return true;
        return SaveTextFile(sText, CombineFilePath(sFolder, sName), true);
    }

    bool WriteBytesToFolder(const std::wstring& sFolder, const std::wstring& sName, const unsigned char* pData,
                            size_t nLength)
    {
        if (!pData) return true;
        return WriteWholeFile(CombineFilePath(sFolder, sName), pData, nLength);
    }

    bool OpenCompoundFileForReading(const std::wstring& sPath, std::unique_ptr<CompoundStorage>& pStorage)
    {
        pStorage = OpenCompoundStorage(sPath);
        return pStorage && pStorage->Open(false, false);
    }

    bool SetBlipData(std::vector<unsigned char>& oBuffer, const unsigned char* pRecord, size_t nLength,
                     uint32_t nDeclaredSize, bool bCompressed)
    {
        oBuffer.clear();
        if (!pRecord && nLength != 0) return false;
        if (!bCompressed)
        {
            oBuffer.assign(pRecord, pRecord + nLength);
            return true;
        }
        // Deflate cannot expand data more than about 1032 times: a larger
        // declared size is a lie and is not allocated.
        const uint64_t nBound = static_cast<uint64_t>(nLength) * 1032u + 1024u;
        const size_t nCapacity = static_cast<size_t>(std::min<uint64_t>(nDeclaredSize, nBound));
        oBuffer.resize(nCapacity);
        size_t nOut = 0;
        const bool bInflated = NSZip::Decompress(pRecord, nLength, oBuffer.data(), nCapacity, nOut);
        oBuffer.resize(std::min(nOut, nCapacity));
        return bInflated;
    }
}
