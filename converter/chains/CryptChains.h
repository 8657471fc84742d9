#pragma once
// Chains of encrypted Office Open XML containers (a compound file holding
// "EncryptionInfo" and "EncryptedPackage"): decrypt the container with the
// task's password into "uncrypt_file.oox" in the working folder, find out
// which package it holds and go on with the chain of that family.
#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    // Decrypts source into decrypted with the task's password (an empty
    // password tries the default password of documents protected without a
    // user password): 0; 0x8004135a when it does not open and no password was
    // given; 0x8004135b when the given password does not open it; 0x80041350
    // when the decrypted package could not be written.
    int32_t DecryptPackageToFile(const std::wstring& source, const std::wstring& decrypted,
                                 const std::wstring& workFolder, CTaskParams& params);

    // Direction 97: the editor binary of the decrypted package's family.
    int32_t ChainEncryptedToBinary(const std::wstring& source, const std::wstring& targetBinary,
                                   const std::wstring& workFolder, CTaskParams& params);
    // Directions 94 to 96: the packed editor document of the decrypted
    // package's family.
    int32_t ChainEncryptedToEditorPackage(const std::wstring& source, const std::wstring& target,
                                          const std::wstring& workFolder, CTaskParams& params);
    // Direction 93 (formats given, source an encrypted container): decrypts,
    // adopts the decrypted package's format as the task's source format and
    // runs the family chain to the task's target (m_sFileTo, m_nFormatTo).
    // Without a password that opens it the source is kept beside the target as
    // "origin" + extension (unless m_bDontSaveAdditional) and the result is
    // 0x8004135a.
    int32_t ChainDecryptFirst(const std::wstring& source, const std::wstring& workFolder, CTaskParams& params);

    // True when the format checker recognises path as an encrypted container.
    bool IsEncryptedContainer(const std::wstring& path);

    // The password the spreadsheet format publishes for workbooks encrypted
    // without a user password.
    extern const wchar_t* const kDefaultWorkbookPassword;
}
