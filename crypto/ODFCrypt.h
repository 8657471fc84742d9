#pragma once
// Encryption and decryption of single OpenDocument package entries: each
// entry is raw-Deflate compressed, then encrypted (AES-256-CBC, or the older
// Blowfish-CFB), with a checksum over the start of the compressed data that
// tells a right password from a wrong one. The package reader and writer fill
// the parameters from, and into, the manifest.

#include "crypto/EncryptionParameters.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace CRYPT
{
    struct ODFCryptParameters
    {
        int32_t cipherKind = CipherAesCbc;    // CipherAesCbc or CipherBlowfishCfb
        int32_t startKeyHashKind = HashSHA1;  // hash of the password before PBKDF2
        int32_t startKeyLength = 20;          // as the manifest states it
        int32_t iterationCount = 1024;        // PBKDF2 iterations
        int32_t keyLength = 16;               // derived key bytes
        std::string salt;
        std::string iv;
        std::string checksum;  // hash over the first checksumLength compressed bytes
        int32_t checksumLength = 1024;
        int32_t checksumHashKind = HashSHA1;
    };

    // Parameters of the two methods the writer uses: AES-256-CBC with a
    // SHA-256 start key and checksum, or, with weak, Blowfish-CFB with SHA-1.
    // Salt and IV are drawn from the operating system's random source.
    ODFCryptParameters DefaultODFParameters(bool weak);

    class ODFDecryptor
    {
    public:
        ODFDecryptor() = default;
        virtual ~ODFDecryptor() = default;

        ODFCryptParameters m_parameters;

        // True when the checksum matched and the entry inflated; out then
        // holds at most expectedSize bytes (the size the manifest states).
        // A manifest with an empty checksum accepts no password.
        [[nodiscard]] bool Decrypt(const std::wstring& password, const unsigned char* data, size_t length,
                                   std::vector<unsigned char>& out, size_t expectedSize);
        bool IsVerified() const { return m_verified; }

    private:
        bool m_verified = false;
    };

    class ODFEncryptor
    {
    public:
        ODFEncryptor() = default;
        virtual ~ODFEncryptor() = default;

        void SetParameters(const ODFCryptParameters& parameters) { m_parameters = parameters; }
        const ODFCryptParameters& GetParameters() const { return m_parameters; }

        // Compresses, stores the checksum in the parameters and encrypts;
        // returns the encrypted length (0 on failure, out empty).
        size_t Encrypt(const std::wstring& password, const unsigned char* data, size_t length,
                       std::vector<unsigned char>& out);

    private:
        ODFCryptParameters m_parameters;
    };
}
