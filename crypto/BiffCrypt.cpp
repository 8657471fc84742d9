#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include "crypto/BiffCrypt.h"

#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/Unicode.h"

#include <cryptopp/arc4.h>
#include <cryptopp/md5.h>
#include <cryptopp/secblock.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace CRYPT
{
    // ---- RC4 ------------------------------------------------------------

    struct RC4Crypt::Impl
    {
        CryptoPP::FixedSizeSecBlock<CryptoPP::byte, 16> salt, verifier, verifierHash;
        CryptoPP::FixedSizeSecBlock<CryptoPP::byte, 16> digest;  // H1; its first 5 bytes key every block
        CryptoPP::Weak::ARC4 rc4;

        void InitCipher(uint32_t block)
        {
            CryptoPP::byte input[9];
            std::memcpy(input, digest.data(), 5);
            NSBinary::StoreU32(input + 5, block);
            CryptoPP::FixedSizeSecBlock<CryptoPP::byte, 16> key;
            CryptoPP::Weak::MD5 md5;
            md5.CalculateDigest(key.data(), input, sizeof input);
            CryptoPP::SecureWipeBuffer(input, sizeof input);
            rc4.SetKey(key.data(), 16);
        }

        bool Verify(const std::wstring& password)
        {
            const std::u16string units = NSUnicode::WideToUtf16(password);
            if (units.empty() || units.size() > 15) return false;
            CryptoPP::SecByteBlock bytes(units.size() * 2);
            size_t n = 0;
            for (char16_t u : units)
            {
                if (u == 0) break;
                bytes[n++] = static_cast<CryptoPP::byte>(u & 0xFF);
                bytes[n++] = static_cast<CryptoPP::byte>(u >> 8);
            }
            CryptoPP::Weak::MD5 md5;
            CryptoPP::FixedSizeSecBlock<CryptoPP::byte, 16> h0;
            md5.CalculateDigest(h0.data(), bytes.data(), n);
            // 16 x (5 bytes of H0 | 16 bytes of salt) = 336 bytes.
            for (int i = 0; i < 16; ++i)
            {
                md5.Update(h0.data(), 5);
                md5.Update(salt.data(), 16);
            }
            md5.Final(digest.data());

            InitCipher(0);
            CryptoPP::FixedSizeSecBlock<CryptoPP::byte, 16> plainVerifier, plainHash, computed;
            rc4.ProcessData(plainVerifier.data(), verifier.data(), 16);
            rc4.ProcessData(plainHash.data(), verifierHash.data(), 16);
            md5.CalculateDigest(computed.data(), plainVerifier.data(), 16);
            return CryptoPP::VerifyBufsEqual(computed.data(), plainHash.data(), 16);
        }
    };

    RC4Crypt::RC4Crypt(const unsigned char salt[16], const unsigned char encryptedVerifier[16],
                       const unsigned char encryptedVerifierHash[16], const std::wstring& password)
        : m_impl(std::make_unique<Impl>())
    {
        std::memcpy(m_impl->salt.data(), salt, 16);
        std::memcpy(m_impl->verifier.data(), encryptedVerifier, 16);
        std::memcpy(m_impl->verifierHash.data(), encryptedVerifierHash, 16);
        m_verified = m_impl->Verify(password);
    }

    RC4Crypt::~RC4Crypt() = default;

    void RC4Crypt::Decrypt(unsigned char* data, size_t size, uint32_t blockNumber)
    {
        if (!data || size == 0 || !m_verified) return;
        m_impl->InitCipher(blockNumber);
        m_impl->rc4.ProcessData(data, data, size);
    }

    void RC4Crypt::DecryptAt(unsigned char* data, size_t size, uint64_t position, size_t blockSize)
    {
        if (!data || size == 0 || !m_verified || blockSize == 0) return;
        size_t done = 0;
        while (done < size)
        {
            const uint64_t block = position / blockSize;
            const size_t offset = static_cast<size_t>(position % blockSize);
            if (block > UINT32_MAX) return;
            m_impl->InitCipher(static_cast<uint32_t>(block));
            m_impl->rc4.DiscardBytes(offset);
            const size_t n = std::min(size - done, blockSize - offset);
            m_impl->rc4.ProcessData(data + done, data + done, n);
            done += n;
            position += n;
        }
    }

    // ---- XOR ------------------------------------------------------------

    namespace
    {
        constexpr uint16_t kInitialCode[15] = {0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C, 0x0E10, 0xF1CE, 0x313E,
                                               0x1872, 0xE139, 0xD40F, 0x84F9, 0x280C, 0xA96A, 0x4EC3};
        constexpr uint16_t kXorMatrix[105] = {
            0xAEFC, 0x4DD9, 0x9BB2, 0x2745, 0x4E8A, 0x9D14, 0x2A09, 0x7B61, 0xF6C2, 0xFDA5, 0xEB6B, 0xC6F7,
            0x9DCF, 0x2BBF, 0x4563, 0x8AC6, 0x05AD, 0x0B5A, 0x16B4, 0x2D68, 0x5AD0, 0x0375, 0x06EA, 0x0DD4,
            0x1BA8, 0x3750, 0x6EA0, 0xDD40, 0xD849, 0xA0B3, 0x5147, 0xA28E, 0x553D, 0xAA7A, 0x44D5, 0x6F45,
            0xDE8A, 0xAD35, 0x4A4B, 0x9496, 0x390D, 0x721A, 0xEB23, 0xC667, 0x9CEF, 0x29FF, 0x53FE, 0xA7FC,
            0x5FD9, 0x47D3, 0x8FA6, 0x0F6D, 0x1EDA, 0x3DB4, 0x7B68, 0xF6D0, 0xB861, 0x60E3, 0xC1C6, 0x93AD,
            0x377B, 0x6EF6, 0xDDEC, 0x45A0, 0x8B40, 0x06A1, 0x0D42, 0x1A84, 0x3508, 0x6A10, 0xAA51, 0x4483,
            0x8906, 0x022D, 0x045A, 0x08B4, 0x1168, 0x76B4, 0xED68, 0xCAF1, 0x85C3, 0x1BA7, 0x374E, 0x6E9C,
            0x3730, 0x6E60, 0xDCC0, 0xA9A1, 0x4363, 0x86C6, 0x1DAD, 0x3331, 0x6662, 0xCCC4, 0x89A9, 0x0373,
            0x06E6, 0x0DCC, 0x1021, 0x2042, 0x4084, 0x8108, 0x1231, 0x2462, 0x48C4};
        constexpr unsigned char kPadArray[16] = {0xBB, 0xFF, 0xFF, 0xBA, 0xFF, 0xFF, 0xB9, 0x80,
                                                 0x00, 0xBE, 0x0F, 0x00, 0xBF, 0x0F, 0x00, 0x00};
        constexpr uint16_t kVerifierConstant = 0xCE4B;

        unsigned char RotateLeft8(unsigned char b, int n)
        {
            n &= 7;
            return static_cast<unsigned char>((b << n) | (b >> ((8 - n) & 7)));
        }
    }

    uint16_t XORCrypt::PasswordVerifier(const unsigned char* bytes, size_t length)
    {
        if (length == 0) return 0;
        uint32_t verifier = 0;
        for (size_t i = 0; i < length; ++i)
        {
            const int shift = static_cast<int>((i + 1) % 15);
            uint32_t v = static_cast<uint32_t>(bytes[i]) << shift;
            v = (v & 0x7FFF) | (v >> 15);  // rotate within 15 bits
            verifier ^= v;
        }
        return static_cast<uint16_t>(verifier ^ static_cast<uint32_t>(length) ^ kVerifierConstant);
    }

    uint16_t XORCrypt::XorKey(const unsigned char* bytes, size_t length)
    {
        if (length == 0) return 0;
        length = std::min<size_t>(length, 15);
        uint16_t key = kInitialCode[length - 1];
        int element = 104;
        for (size_t i = length; i-- > 0;)
        {
            unsigned char c = bytes[i];
            for (int bit = 0; bit < 7; ++bit, --element)
            {
                if (c & 0x40) key ^= kXorMatrix[element];
                c = static_cast<unsigned char>(c << 1);
            }
        }
        return key;
    }

    XORCrypt::XORCrypt(int variant, uint16_t storedKey, uint16_t storedVerifier, const std::wstring& password)
        : m_rotation(variant == 1 ? 7 : 2), m_variant(variant == 1 ? 1 : 2)
    {
        const std::u16string units = NSUnicode::WideToUtf16(password);
        if (units.size() > 16) return;
        unsigned char bytes[16] = {};
        size_t length = 0;
        for (char16_t u : units)
        {
            const unsigned char b = static_cast<unsigned char>(u & 0xFF);
            if (b == 0) break;
            bytes[length++] = b;
        }
        m_verifier = PasswordVerifier(bytes, length);
        m_key = XorKey(bytes, length);
        for (size_t i = 0; i < 16; ++i)
            m_xorArray[i] = i < length ? bytes[i] : kPadArray[i - length];
        for (size_t i = 0; i < 16; ++i)
        {
            const unsigned char k =
                (i % 2 == 0) ? static_cast<unsigned char>(m_key & 0xFF) : static_cast<unsigned char>(m_key >> 8);
            m_xorArray[i] = RotateLeft8(static_cast<unsigned char>(m_xorArray[i] ^ k), m_rotation);
        }
        CryptoPP::SecureWipeBuffer(bytes, sizeof bytes);
        m_verified = storedKey == m_key && storedVerifier == m_verifier;
    }

    XORCrypt::~XORCrypt() { CryptoPP::SecureWipeBuffer(m_xorArray, sizeof m_xorArray); }

    void XORCrypt::Decode(unsigned char* data, size_t size)
    {
        uint32_t index = m_keyOffset;
        for (size_t i = 0; i < size; ++i)
        {
            const unsigned char k = m_xorArray[index];
            unsigned char d = data[i];
            if (m_variant == 1)
            {
                if (d != 0 && (d ^ k) != 0) d = static_cast<unsigned char>(d ^ k);
            }
            else
            {
                d = static_cast<unsigned char>(RotateLeft8(d, 3) ^ k);
            }
            data[i] = d;
            index = (index + 1) % 16;
        }
    }

    void XORCrypt::Decrypt(unsigned char* data, size_t size, uint32_t)
    {
        if (!data) return;
        Decode(data, size);
        m_keyOffset = static_cast<uint32_t>((m_keyOffset + size) % 16);
    }

    void XORCrypt::DecryptAt(unsigned char* data, size_t size, uint64_t streamOffset, size_t)
    {
        if (!data) return;
        SetKeyOffset(static_cast<uint32_t>((streamOffset + size) % 16));
        Decode(data, size);
    }
}
