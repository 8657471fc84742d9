#pragma once
// The interface of every document decryptor: the package decryptor of
// encrypted containers (also used for CryptoAPI RC4 in the legacy binaries)
// and the RC4 and XOR decryptors of the legacy binary readers.

#include <cstddef>
#include <cstdint>
#include <string>

namespace CRYPT
{
    class Decryptor
    {
    public:
        // Decrypts in place as package data starting at the given segment
        // (block) number.
        virtual void Decrypt(unsigned char* data, size_t length, uint32_t firstSegment) = 0;
        // Decrypts in place the bytes found at streamPosition of an encrypted
        // stream whose key changes every blockLength bytes.
        virtual void DecryptStream(unsigned char* data, size_t length, uint64_t streamPosition, size_t blockLength) = 0;
        // Takes a password, derives the keys and checks it; the result is also
        // kept as the verified state.
        [[nodiscard]] virtual bool SetPassword(const std::wstring& password) = 0;
        // Moves a keystream position (used by the XOR decryptor).
        virtual void Seek(uint64_t position) = 0;
        virtual bool IsVerified() = 0;
        virtual ~Decryptor() = default;
    };
}
