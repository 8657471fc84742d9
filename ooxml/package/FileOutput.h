#pragma once
// Small output helpers of the package writers: saving a part's text or bytes
// into a folder, opening a legacy document's compound file, and filling a
// picture buffer from a (possibly deflated) metafile record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CompoundStorage;

namespace OOX
{
    // Creates (or empties) the file and writes the text: as UTF-8 without a
    // byte-order mark when bUtf8, otherwise one byte per UTF-16 code unit (its
    // low byte). False when the file cannot be created or not every byte
    // reached it (a short write or a failed close); a file that could not be
    // written completely is removed again.
    [[nodiscard]] bool SaveTextFile(const std::wstring& sText, const std::wstring& sPath, bool bUtf8);
    // Creates (or empties) the file and writes the bytes as they are. False
    // when not every byte reached it (the file is then removed again).
    [[nodiscard]] bool SaveBytesFile(const std::string& sBytes, const std::wstring& sPath);
    // Writes the text as UTF-8 to folder + "/" + name. An empty text writes
    // nothing and is no failure; false when the file cannot be written.
    [[nodiscard]] bool WriteTextToFolder(const std::wstring& sFolder, const std::wstring& sName,
                                         const std::wstring& sText);
    // Writes the bytes to folder + "/" + name. A null pointer writes nothing
    // and is no failure; false when the file cannot be written (then it is
    // removed again).
    [[nodiscard]] bool WriteBytesToFolder(const std::wstring& sFolder, const std::wstring& sName,
                                          const unsigned char* pData, size_t nLength);

    // Makes the compound-file storage object for the path and, when there is
    // one, opens the existing file read-only (nothing is created or written).
    // The storage comes back through pStorage (null when it could not be
    // made). True when the file opened (the storage tells the same).
    [[nodiscard]] bool OpenCompoundFileForReading(const std::wstring& sPath,
                                                  std::unique_ptr<CompoundStorage>& pStorage);

    // The picture bytes of a metafile record: copied as they are, or, when
    // bCompressed, inflated from zlib data into at most nDeclaredSize bytes
    // (a declared size above what the data can inflate to is not allocated).
    // On inflation failure the buffer holds what was inflated and the answer
    // is false.
    [[nodiscard]] bool SetBlipData(std::vector<unsigned char>& oBuffer, const unsigned char* pRecord, size_t nLength,
                                   uint32_t nDeclaredSize, bool bCompressed);
}
