#pragma once
// Decryptors of the legacy Word, Excel and PowerPoint binaries, behind the
// common Decryptor interface: RC4 and XOR obfuscation wrap their cipher cores
// (a new password makes a new core); CryptoAPI RC4 uses ECMADecryptor with
// parameters read by LegacyEncryptionHeader.

#include "crypto/Decryptor.h"
#include "crypto/EncryptionParameters.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace CRYPT
{
    class RC4Crypt;
    class XORCrypt;

    class RC4Decryptor : public Decryptor
    {
    public:
        // block: salt, encrypted verifier and encrypted verifier hash, 16
        // bytes each. The password is checked at once.
        RC4Decryptor(const unsigned char block[48], const std::wstring& password);
        ~RC4Decryptor() override;
        void Decrypt(unsigned char* data, size_t length, uint32_t blockNumber) override;
        void DecryptStream(unsigned char* data, size_t length, uint64_t streamPosition, size_t blockLength) override;
        [[nodiscard]] bool SetPassword(const std::wstring& password) override;
        void Seek(uint64_t) override {}
        bool IsVerified() override;

    private:
        std::shared_ptr<RC4Crypt> m_core;
        unsigned char m_block[48];
    };

    class XORDecryptor : public Decryptor
    {
    public:
        // method: 1 for Word documents, 2 for Excel workbooks.
        XORDecryptor(int method, uint16_t key, uint16_t verifier, const std::wstring& password);
        ~XORDecryptor() override;
        void Decrypt(unsigned char* data, size_t length, uint32_t blockNumber) override;
        void DecryptStream(unsigned char* data, size_t length, uint64_t streamPosition, size_t blockLength) override;
        [[nodiscard]] bool SetPassword(const std::wstring& password) override;
        void Seek(uint64_t position) override;
        bool IsVerified() override;

    private:
        std::shared_ptr<XORCrypt> m_core;
        uint16_t m_key;
        uint16_t m_verifier;
        int m_method;
    };

    // The RC4 encryption header of a legacy binary as it follows the
    // encryption type (Excel's FilePass record data after its 16-bit type,
    // the start of Word's table stream, PowerPoint's CryptSession10Container
    // data): the version, then either the plain RC4 block (version 1.1) or the
    // CryptoAPI header and verifier (versions 2.2, 3.2, 4.2).
    struct LegacyEncryptionHeader
    {
        uint16_t versionMajor = 0;
        uint16_t versionMinor = 0;
        unsigned char rc4Block[48] = {};  // salt, encrypted verifier, encrypted verifier hash
        EncryptionParameters parameters;  // CryptoAPI: cipher, hash, salt and verifier
        bool plainRc4 = false;

        // Reads the header; false when a field runs past the end or a size is
        // outside the accepted limits.
        [[nodiscard]] bool Load(const unsigned char* data, size_t length);
        // A decryptor for the header with the password (RC4Decryptor or, for
        // CryptoAPI, ECMADecryptor); check IsVerified.
        [[nodiscard]] std::unique_ptr<Decryptor> CreateDecryptor(const std::wstring& password) const;
    };
}
