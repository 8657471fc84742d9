#pragma once
// Key material and encryption of a package for the encrypted container:
// agile (AES-256-CBC, SHA-512) or standard (the older method) encryption.

#include "crypto/CryptPrimitives.h"
#include "crypto/EncryptionParameters.h"

#include <vector>

namespace CRYPT
{
    // The parameters written by default (agile) or, with weak set, the
    // standard method's.
    EncryptionParameters DefaultEncryptionParameters(bool weak);
    // True when the environment variable "METHOD_CRYPT" is exactly "Weak".
    bool IsWeakEncryptionRequested();

    class ECMAEncryptor
    {
    public:
        ECMAEncryptor() = default;
        virtual ~ECMAEncryptor() = default;

        void SetParameters(const EncryptionParameters& parameters);
        void GetParameters(EncryptionParameters& parameters) const { parameters = m_parameters; }

        // Draws new salts, package key and verifier from the operating
        // system's random source and stores the encrypted verifier values
        // (and, agile, the encrypted package key) in the parameters. False
        // when the parameters are unusable.
        [[nodiscard]] bool SetPassword(const std::wstring& password);
        // The "EncryptedPackage" content: the plain length (64-bit) and the
        // ciphertext. False (out empty) on failure.
        [[nodiscard]] bool Encrypt(const unsigned char* data, size_t length, std::vector<unsigned char>& out);
        // Agile only: a new HMAC key and the HMAC of the complete content,
        // both stored encrypted in the parameters.
        [[nodiscard]] bool UpdateDataIntegrity(const unsigned char* stream, size_t length);

    private:
        [[nodiscard]] bool PackageKey(_buf& key);

        _buf m_password;  // UTF-16LE code units
        EncryptionParameters m_parameters;
        _buf m_spun;  // iterated password hash
        bool m_ready = false;
    };
}
