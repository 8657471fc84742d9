#include "ooxml/package/FileOutput.h"

#include <algorithm>

#include "converter/compound/CompoundStorage.h"
#include "ooxml/common/PartPath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"

namespace OOX
{
    bool SaveTextFile(const std::wstring& sText, const std::wstring& sPath, bool bUtf8)
    {
        NSFile::CFileBinary oFile;
        if (!oFile.CreateFileW(sPath)) return false;
        if (bUtf8)
            oFile.WriteStringUTF8(sText, false);
        else
        {
            const std::u16string units = NSFile::CUtf8Converter::GetUtf16StringFromUnicode(sText);
            std::string bytes(units.size(), '\0');
            for (size_t i = 0; i < units.size(); ++i)
                bytes[i] = static_cast<char>(units[i] & 0xFF);
            oFile.WriteFile(bytes);
        }
        oFile.CloseFile();
        return true;
    }

    void WriteTextToFolder(const std::wstring& sFolder, const std::wstring& sName, const std::wstring& sText)
    {
        if (sText.empty()) return;
        SaveTextFile(sText, CombineFilePath(sFolder, sName), true);
    }

    void WriteBytesToFolder(const std::wstring& sFolder, const std::wstring& sName, const unsigned char* pData,
                            size_t nLength)
    {
        if (!pData) return;
        NSFile::CFileBinary oFile;
        if (!oFile.CreateFileW(CombineFilePath(sFolder, sName))) return;
        oFile.WriteFile(pData, nLength);
        oFile.CloseFile();
    }

    void OpenCompoundFileForReading(const std::wstring& sPath, std::unique_ptr<CompoundStorage>& pStorage)
    {
        pStorage = OpenCompoundStorage(sPath);
        if (pStorage) pStorage->Open(false, false);
    }

    void SetBlipData(std::vector<unsigned char>& oBuffer, const unsigned char* pRecord, size_t nLength,
                     uint32_t nDeclaredSize, bool bCompressed)
    {
        oBuffer.clear();
        if (!pRecord && nLength != 0) return;
        if (!bCompressed)
        {
            oBuffer.assign(pRecord, pRecord + nLength);
            return;
        }
        // Deflate cannot expand data more than about 1032 times: a larger
        // declared size is a lie and is not allocated.
        const uint64_t nBound = static_cast<uint64_t>(nLength) * 1032u + 1024u;
        const size_t nCapacity = static_cast<size_t>(std::min<uint64_t>(nDeclaredSize, nBound));
        oBuffer.resize(nCapacity);
        size_t nOut = 0;
        NSZip::Decompress(pRecord, nLength, oBuffer.data(), nCapacity, nOut);
        oBuffer.resize(std::min(nOut, nCapacity));
    }
}
