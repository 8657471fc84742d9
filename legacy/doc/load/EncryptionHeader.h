#pragma once
// The encryption of a legacy Word document: XOR obfuscation (the key and
// verifier kept in the FIB; the only method Word 6/95 and Word 2 know), or
// RC4 and RC4 CryptoAPI encryption (the header at the start of the table
// stream).
#include <cstdint>
#include <memory>
#include <string>

#include "crypto/LegacyDecryptors.h"

class StorageStream;

namespace CRYPT
{
    class Decryptor;
}

namespace DocFileFormat
{
    class FileInformationBlock;

    struct EncryptionHeader
    {
        EncryptionHeader(const FileInformationBlock& fib, StorageStream* tableStream);

        // A decryptor for the password (check IsVerified); null when the
        // header names no method.
        std::unique_ptr<CRYPT::Decryptor> CreateDecryptor(const std::wstring& password) const;

        bool isXor = false;
        bool isRc4 = false;
        bool isCryptoApi = false;
        uint16_t xorKey = 0;
        uint16_t xorVerifier = 0;
        // CryptoAPI: bit 2 of the stored flags; the summary streams are then
        // decrypted too.
        bool summaryEncrypted = false;
        CRYPT::LegacyEncryptionHeader legacy;
    };
}
