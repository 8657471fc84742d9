#pragma once
// The cipher cores of the legacy binaries' protection: RC4 with an MD5-derived
// key (the older RC4 encryption of Word and Excel binaries) and XOR
// obfuscation. Each core checks the password against the file's verifier when
// it is made and then decrypts byte ranges in place.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace CRYPT
{
    class Crypt
    {
    public:
        virtual ~Crypt() = default;
        // Where the next key byte is taken from (XOR: position modulo 16;
        // RC4 ignores it).
        virtual void SetKeyOffset(uint32_t position) = 0;
        // Decrypts continuing from the key position (XOR) or from the start of
        // the block's keystream (RC4).
        virtual void Decrypt(unsigned char* data, size_t size, uint32_t blockNumber) = 0;
        // Decrypts the bytes found at streamOffset of the encrypted stream.
        virtual void DecryptAt(unsigned char* data, size_t size, uint64_t streamOffset, size_t blockSize) = 0;
        virtual bool IsVerified() const = 0;
    };

    // RC4 with MD5 keys: the key of block b is MD5(first 5 bytes of H1 | b),
    // H1 = MD5(16 x (first 5 bytes of MD5(password)) | salt).
    class RC4Crypt : public Crypt
    {
    public:
        RC4Crypt(const unsigned char salt[16], const unsigned char encryptedVerifier[16],
                 const unsigned char encryptedVerifierHash[16], const std::wstring& password);
        ~RC4Crypt() override;
        void SetKeyOffset(uint32_t) override {}
        void Decrypt(unsigned char* data, size_t size, uint32_t blockNumber) override;
        void DecryptAt(unsigned char* data, size_t size, uint64_t streamOffset, size_t blockSize) override;
        bool IsVerified() const override { return m_verified; }

    private:
        struct Impl;
        std::unique_ptr<Impl> m_impl;
        bool m_verified = false;
    };

    // XOR obfuscation. Variant 1 is the word-processing form (key bytes
    // rotated by 7, zero bytes and bytes equal to their key left alone),
    // variant 2 the spreadsheet form (rotated by 2; data rotated left by 3
    // before the XOR).
    class XORCrypt : public Crypt
    {
    public:
        XORCrypt(int variant, uint16_t storedKey, uint16_t storedVerifier, const std::wstring& password);
        ~XORCrypt() override;
        void SetKeyOffset(uint32_t position) override { m_keyOffset = position % 16; }
        void Decrypt(unsigned char* data, size_t size, uint32_t blockNumber) override;
        void DecryptAt(unsigned char* data, size_t size, uint64_t streamOffset, size_t blockSize) override;
        bool IsVerified() const override { return m_verified; }

        uint16_t GetKey() const { return m_key; }
        uint16_t GetVerifier() const { return m_verifier; }

        // The published password verifier and XOR key of the password bytes
        // (each character's low 8 bits, at most 15 used for the key).
        static uint16_t PasswordVerifier(const unsigned char* bytes, size_t length);
        static uint16_t XorKey(const unsigned char* bytes, size_t length);

    private:
        void Decode(unsigned char* data, size_t size);

        uint16_t m_key = 0;
        uint16_t m_verifier = 0;
        bool m_verified = false;
        unsigned char m_xorArray[16] = {};
        uint32_t m_keyOffset = 0;
        int m_rotation = 2;
        int m_variant = 2;
    };
}
