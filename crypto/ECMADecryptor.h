#pragma once
// Password check and decryption of an encrypted package (agile and standard
// encryption), also serving CryptoAPI RC4 streams of the legacy binaries.

#include "crypto/CryptPrimitives.h"
#include "crypto/Decryptor.h"
#include "crypto/EncryptionParameters.h"

#include <vector>

namespace CRYPT
{
    // The password the Excel binary format prescribes for documents encrypted
    // without a user password.
    extern const wchar_t* const kDefaultPassword;

    class ECMADecryptor : public Decryptor
    {
    public:
        ECMADecryptor() = default;
        ~ECMADecryptor() override = default;

        // Copies the parameters; call before SetPassword.
        void SetParameters(const EncryptionParameters& parameters);
        const EncryptionParameters& GetParameters() const { return m_parameters; }

        [[nodiscard]] bool SetPassword(const std::wstring& password) override;
        bool IsVerified() override { return m_verified; }
        void Decrypt(unsigned char* data, size_t length, uint32_t firstSegment) override;
        // CryptoAPI RC4 only: re-keyed every blockLength bytes of the stream.
        void DecryptStream(unsigned char* data, size_t length, uint64_t streamPosition, size_t blockLength) override;
        void Seek(uint64_t) override {}

        // Fills out with the decrypted bytes (as long as the input). False
        // when unverified, or the data is not whole cipher blocks.
        [[nodiscard]] bool DecryptPackage(const unsigned char* data, size_t length, std::vector<unsigned char>& out,
                                          uint32_t firstSegment);
        // Agile: the HMAC over the complete "EncryptedPackage" stream (its
        // 8-byte size included) matches the descriptor's. Standard: true.
        [[nodiscard]] bool CheckDataIntegrity(const unsigned char* stream, size_t length);

    private:
        [[nodiscard]] bool DecryptRange(unsigned char* data, size_t length, uint32_t firstSegment);
        [[nodiscard]] bool PackageKey(_buf& key);

        _buf m_password;  // UTF-16LE code units
        EncryptionParameters m_parameters;
        bool m_verified = false;
        // The iterated password hash, shared by every key of the password.
        _buf m_spun;
    };
}
