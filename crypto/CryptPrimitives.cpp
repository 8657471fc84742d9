#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include "crypto/CryptPrimitives.h"

#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/Unicode.h"

#include <cryptopp/aes.h>
#include <cryptopp/arc4.h>
#include <cryptopp/blowfish.h>
#include <cryptopp/des.h>
#include <cryptopp/hmac.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace CRYPT
{
    // ---- parameters -----------------------------------------------------

    int HashLength(int32_t hashKind)
    {
        switch (hashKind)
        {
            case HashMD5: return 16;
            case HashSHA1: return 20;
            case HashSHA256: return 32;
            case HashSHA512: return 64;
            default: return 0;
        }
    }

    bool CheckEncryptionParameters(const EncryptionParameters& p)
    {
        if (p.spinCount < 0 || p.spinCount > kMaxSpinCount) return false;
        if (p.keySize < 1 || p.keySize > kMaxKeySize) return false;
        if (p.hashSize < 1 || p.hashSize > kMaxHashSize) return false;
        if (p.blockSize < 1 || p.blockSize > kMaxBlockSize) return false;
        if (p.saltSize < 1 || p.saltSize > kMaxSaltSize) return false;
        if (HashLength(p.hashKind) == 0) return false;
        switch (p.cipherKind)
        {
            case CipherAesCbc:
            case CipherAesEcb: return (p.keySize == 16 || p.keySize == 24 || p.keySize == 32) && p.blockSize == 16;
            case CipherDesCbc:
            case CipherDesEcb: return p.keySize == 7 || p.keySize == 8;
            case CipherRC4: return p.keySize >= 5 && p.keySize <= 32;
            case CipherBlowfishCfb: return p.keySize >= 4 && p.keySize <= 56;
            default: return false;
        }
    }

    bool SetCryptoApiCipher(EncryptionParameters& p, uint32_t algId, uint32_t keyBits)
    {
        switch (algId)
        {
            case 0x660E:
            case 0x660F:
            case 0x6610:
                p.cipherKind = CipherAesEcb;
                p.keySize = algId == 0x660E ? 16 : algId == 0x660F ? 24 : 32;
                return true;
            case 0x6801:
                p.cipherKind = CipherRC4;
                p.keySize = keyBits < 8 ? 5 : static_cast<int32_t>(std::min<uint32_t>(keyBits / 8, 1024));
                return true;
            default: return false;
        }
    }

    // ---- _buf -----------------------------------------------------------

    _buf::_buf(const std::string& bytes) : m_block(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size())
    {
    }

    _buf::_buf(const std::wstring& text)
    {
        std::u16string units = NSUnicode::WideToUtf16(text);
        m_block.New(units.size() * 2);
        for (size_t i = 0; i < units.size(); ++i)
        {
            m_block[2 * i] = static_cast<CryptoPP::byte>(units[i] & 0xFF);
            m_block[2 * i + 1] = static_cast<CryptoPP::byte>(units[i] >> 8);
        }
        // The converted copy held password characters: wipe it.
        CryptoPP::SecureWipeBuffer(reinterpret_cast<CryptoPP::byte*>(units.data()), units.size() * 2);
    }

    _buf::_buf(const void* data, size_t length) : m_block(static_cast<const CryptoPP::byte*>(data), data ? length : 0)
    {
    }

    void _buf::Resize(size_t length, unsigned char fill)
    {
        const size_t old = m_block.size();
        m_block.resize(length);  // keeps the content, wipes the old memory
        if (length > old) std::memset(m_block.data() + old, fill, length - old);
    }

    void _buf::Append(const void* data, size_t length)
    {
        if (!data || length == 0) return;
        const size_t old = m_block.size();
        m_block.resize(old + length);
        std::memcpy(m_block.data() + old, data, length);
    }

    std::string _buf::ToString() const
    {
        return std::string(reinterpret_cast<const char*>(m_block.data()), m_block.size());
    }

    // ---- hashes ---------------------------------------------------------

    namespace
    {
        std::unique_ptr<CryptoPP::HashTransformation> MakeHash(int32_t kind)
        {
            switch (kind)
            {
                case HashMD5: return std::make_unique<CryptoPP::Weak::MD5>();
                case HashSHA1: return std::make_unique<CryptoPP::SHA1>();
                case HashSHA256: return std::make_unique<CryptoPP::SHA256>();
                case HashSHA512: return std::make_unique<CryptoPP::SHA512>();
                default: return nullptr;
            }
        }

        // The iterated part of the password hashes, on a concrete hash class
        // so the loop runs without virtual calls or allocations.
        template<class H>
        void Spin(unsigned char* digest, int32_t spinCount)
        {
            H hash;
            unsigned char counter[4];
            for (int32_t i = 0; i < spinCount; ++i)
            {
                NSBinary::StoreU32(counter, static_cast<uint32_t>(i));
                hash.Update(counter, 4);
                hash.Update(digest, H::DIGESTSIZE);
                hash.Final(digest);
            }
        }
    }

    _buf HashOf(const void* data, size_t length, int32_t hashKind)
    {
        auto hash = MakeHash(hashKind);
        if (!hash) return _buf();
        _buf out;
        out.Resize(hash->DigestSize());
        if (data && length) hash->Update(static_cast<const CryptoPP::byte*>(data), length);
        hash->Final(out.ptr());
        return out;
    }

    _buf HashConcat(const _buf& first, const _buf& second, int32_t hashKind)
    {
        auto hash = MakeHash(hashKind);
        if (!hash) return _buf();
        _buf out;
        out.Resize(hash->DigestSize());
        if (!first.empty()) hash->Update(first.ptr(), first.size());
        if (!second.empty()) hash->Update(second.ptr(), second.size());
        hash->Final(out.ptr());
        return out;
    }

    _buf HmacOf(const _buf& key, int32_t hashKind, const void* data, size_t length)
    {
        std::unique_ptr<CryptoPP::MessageAuthenticationCode> mac;
        try
        {
            switch (hashKind)
            {
                case HashSHA1: mac = std::make_unique<CryptoPP::HMAC<CryptoPP::SHA1>>(key.ptr(), key.size()); break;
                case HashSHA256: mac = std::make_unique<CryptoPP::HMAC<CryptoPP::SHA256>>(key.ptr(), key.size()); break;
                case HashSHA512: mac = std::make_unique<CryptoPP::HMAC<CryptoPP::SHA512>>(key.ptr(), key.size()); break;
                default: return _buf();
            }
            _buf out;
            out.Resize(mac->DigestSize());
            if (data && length) mac->Update(static_cast<const CryptoPP::byte*>(data), length);
            mac->Final(out.ptr());
            return out;
        }
        catch (const CryptoPP::Exception&)
        {
            return _buf();
        }
    }

    void FitToBlock(_buf& buffer, size_t length) { buffer.Resize(length, 0x36); }

    // ---- key derivation -------------------------------------------------

    _buf SpinPasswordHash(const _buf& salt, const _buf& password, int32_t spinCount, int32_t hashKind)
    {
        if (spinCount < 0 || spinCount > kMaxSpinCount) return _buf();
        _buf h = HashConcat(salt, password, hashKind);
        if (h.empty()) return h;
        switch (hashKind)
        {
            case HashMD5: Spin<CryptoPP::Weak::MD5>(h.ptr(), spinCount); break;
            case HashSHA1: Spin<CryptoPP::SHA1>(h.ptr(), spinCount); break;
            case HashSHA256: Spin<CryptoPP::SHA256>(h.ptr(), spinCount); break;
            case HashSHA512: Spin<CryptoPP::SHA512>(h.ptr(), spinCount); break;
            default: return _buf();
        }
        return h;
    }

    _buf FinishAgileKey(const _buf& spun, const _buf& blockKey, int32_t keySize, int32_t hashKind)
    {
        if (spun.empty() || keySize < 1 || keySize > kMaxKeySize) return _buf();
        _buf key = HashConcat(spun, blockKey, hashKind);
        if (key.empty()) return key;
        FitToBlock(key, static_cast<size_t>(keySize));
        return key;
    }

    _buf DeriveAgileKey(const _buf& salt, const _buf& password, const _buf& blockKey, int32_t keySize,
                        int32_t spinCount, int32_t hashKind)
    {
        return FinishAgileKey(SpinPasswordHash(salt, password, spinCount, hashKind), blockKey, keySize, hashKind);
    }

    _buf FinishStandardKey(const _buf& spun, int32_t hashSize, int32_t keySize, int32_t spinCount, int32_t hashKind,
                           uint32_t blockNumber)
    {
        if (spun.empty() || keySize < 1 || keySize > kMaxKeySize) return _buf();
        unsigned char block[4];
        NSBinary::StoreU32(block, blockNumber);
        _buf h = HashConcat(spun, _buf(block, 4), hashKind);
        if (h.empty()) return h;
        _buf key;
        if (spinCount == 0)
        {
            key = h;
        }
        else
        {
            if (hashSize < 1 || static_cast<size_t>(hashSize) > h.size()) return _buf();
            _buf x1(nullptr, 0), x2(nullptr, 0);
            unsigned char pad36[64], pad5c[64];
            std::memset(pad36, 0x36, sizeof pad36);
            std::memset(pad5c, 0x5C, sizeof pad5c);
            for (size_t i = 0; i < h.size() && i < 64; ++i)
            {
                pad36[i] ^= h.ptr()[i];
                pad5c[i] ^= h.ptr()[i];
            }
            x1 = HashOf(pad36, sizeof pad36, hashKind);
            x2 = HashOf(pad5c, sizeof pad5c, hashKind);
            CryptoPP::SecureWipeBuffer(pad36, sizeof pad36);
            CryptoPP::SecureWipeBuffer(pad5c, sizeof pad5c);
            key.Append(x1.ptr(), static_cast<size_t>(hashSize));
            key.Append(x2.ptr(), static_cast<size_t>(hashSize));
        }
        if (keySize == 5)
        {
            // 40-bit keys are used as 16 bytes: the 5 key bytes and 11 zeros.
            key.Resize(5);
            key.Resize(16, 0);
        }
        else
        {
            key.Resize(static_cast<size_t>(keySize), 0);
        }
        return key;
    }

    _buf DeriveStandardKey(const _buf& salt, const _buf& password, int32_t hashSize, int32_t keySize, int32_t spinCount,
                           int32_t hashKind, uint32_t blockNumber)
    {
        return FinishStandardKey(SpinPasswordHash(salt, password, spinCount, hashKind), hashSize, keySize, spinCount,
                                 hashKind, blockNumber);
    }

    _buf DerivePbkdf2Key(const _buf& salt, const _buf& password, int32_t keyLength, int32_t iterationCount,
                         int32_t startKeyHashKind)
    {
        if (keyLength < 1 || keyLength > kMaxKeySize || iterationCount < 1 || iterationCount > kMaxSpinCount)
            return _buf();
        _buf start = HashConcat(password, _buf(), startKeyHashKind);
        if (start.empty()) return start;
        try
        {
            _buf key;
            key.Resize(static_cast<size_t>(keyLength));
            CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA1> kdf;
            kdf.DeriveKey(key.ptr(), key.size(), 0, start.ptr(), start.size(), salt.ptr(), salt.size(),
                          static_cast<unsigned int>(iterationCount));
            return key;
        }
        catch (const CryptoPP::Exception&)
        {
            return _buf();
        }
    }

    // ---- ciphers --------------------------------------------------------

    namespace
    {
        thread_local std::unique_ptr<CryptoPP::Weak::ARC4> g_rc4Decrypt;
        thread_local std::unique_ptr<CryptoPP::Weak::ARC4> g_rc4Encrypt;

        size_t CipherBlock(int32_t kind)
        {
            switch (kind)
            {
                case CipherAesCbc:
                case CipherAesEcb: return 16;
                case CipherDesCbc:
                case CipherDesEcb: return 8;
                default: return 1;  // stream ciphers and CFB
            }
        }

        // A keyed cipher object for a block or CFB kind; null for RC4 and
        // unimplemented kinds. Throws Crypto++ exceptions on bad key or IV.
        std::unique_ptr<CryptoPP::SymmetricCipher> MakeCipher(int32_t kind, const _buf& keyIn, const _buf& ivIn,
                                                              bool encrypt)
        {
            _buf key = keyIn;
            _buf iv = ivIn;
            if ((kind == CipherDesCbc || kind == CipherDesEcb) && key.size() == 7) key.Resize(8, 0);
            if (iv.empty()) iv.Resize(16, 0);
            auto withIv = [&](auto cipher, size_t ivLength) -> std::unique_ptr<CryptoPP::SymmetricCipher>
            {
                if (iv.size() < ivLength) return nullptr;
                cipher->SetKeyWithIV(key.ptr(), key.size(), iv.ptr(), ivLength);
                return cipher;
            };
            auto noIv = [&](auto cipher) -> std::unique_ptr<CryptoPP::SymmetricCipher>
            {
                cipher->SetKey(key.ptr(), key.size());
                return cipher;
            };
            using namespace CryptoPP;
            switch (kind)
            {
                case CipherAesCbc:
                    return encrypt ? withIv(std::make_unique<CBC_Mode<AES>::Encryption>(), 16)
                                   : withIv(std::make_unique<CBC_Mode<AES>::Decryption>(), 16);
                case CipherAesEcb:
                    return encrypt ? noIv(std::make_unique<ECB_Mode<AES>::Encryption>())
                                   : noIv(std::make_unique<ECB_Mode<AES>::Decryption>());
                case CipherDesCbc:
                    return encrypt ? withIv(std::make_unique<CBC_Mode<DES>::Encryption>(), 8)
                                   : withIv(std::make_unique<CBC_Mode<DES>::Decryption>(), 8);
                case CipherDesEcb:
                    return encrypt ? noIv(std::make_unique<ECB_Mode<DES>::Encryption>())
                                   : noIv(std::make_unique<ECB_Mode<DES>::Decryption>());
                case CipherBlowfishCfb:
                    return encrypt ? withIv(std::make_unique<CFB_Mode<Blowfish>::Encryption>(), 8)
                                   : withIv(std::make_unique<CFB_Mode<Blowfish>::Decryption>(), 8);
                default: return nullptr;
            }
        }

        bool Transform(const _buf& key, const _buf& iv, unsigned char* out, const unsigned char* in, size_t length,
                       int32_t kind, bool encrypt)
        {
            if (kind == CipherRC4)
            {
                auto& state = encrypt ? g_rc4Encrypt : g_rc4Decrypt;
                if (!state) return false;
                state->ProcessData(out, in, length);
                return true;
            }
            if (length % CipherBlock(kind) != 0) return false;
            try
            {
                auto cipher = MakeCipher(kind, key, iv, encrypt);
                if (!cipher) return false;
                if (length) cipher->ProcessData(out, in, length);
                return true;
            }
            catch (const CryptoPP::Exception&)
            {
                return false;
            }
        }
    }

    struct CBulkCipher::Impl
    {
        std::unique_ptr<CryptoPP::SymmetricCipher> cipher;
        int32_t kind = CipherNone;
    };

    CBulkCipher::CBulkCipher() : m_impl(new Impl) {}
    CBulkCipher::~CBulkCipher() { delete m_impl; }

    bool CBulkCipher::Init(int32_t cipherKind, const _buf& key, bool encrypt)
    {
        m_impl->cipher.reset();
        m_impl->kind = cipherKind;
        if (cipherKind == CipherRC4) return false;
        try
        {
            m_impl->cipher = MakeCipher(cipherKind, key, _buf(), encrypt);
        }
        catch (const CryptoPP::Exception&)
        {
            m_impl->cipher.reset();
        }
        return m_impl->cipher != nullptr;
    }

    bool CBulkCipher::Process(const _buf& iv, unsigned char* out, const unsigned char* in, size_t length)
    {
        if (!m_impl->cipher || length % CipherBlock(m_impl->kind) != 0) return false;
        try
        {
            if (m_impl->cipher->IsResynchronizable())
            {
                const size_t ivLength = m_impl->cipher->IVSize();
                if (iv.size() < ivLength) return false;
                m_impl->cipher->Resynchronize(iv.ptr(), static_cast<int>(ivLength));
            }
            if (length) m_impl->cipher->ProcessData(out, in, length);
            return true;
        }
        catch (const CryptoPP::Exception&)
        {
            return false;
        }
    }

    bool DecryptInPlace(const _buf& key, const _buf& iv, unsigned char* data, size_t length, int32_t cipherKind)
    {
        return Transform(key, iv, data, data, length, cipherKind, false);
    }

    bool EncryptInPlace(const _buf& key, const _buf& iv, unsigned char* data, size_t length, int32_t cipherKind)
    {
        return Transform(key, iv, data, data, length, cipherKind, true);
    }

    bool DecryptWithCipher(const _buf& key, const _buf& iv, const _buf& input, _buf& output, int32_t cipherKind,
                           Padding padding)
    {
        _buf plain = input;
        if (!Transform(key, iv, plain.ptr(), plain.ptr(), plain.size(), cipherKind, false)) return false;
        const size_t block = CipherBlock(cipherKind);
        if (padding != Padding::None && block > 1 && !plain.empty())
        {
            const size_t n = plain.ptr()[plain.size() - 1];
            if (n == 0 || n > block || n > plain.size()) return false;
            plain.Resize(plain.size() - n);
        }
        if (output.empty()) output.Resize(input.size());
        // An empty input leaves both buffers without storage (null pointers).
        if (const size_t n = std::min(output.size(), plain.size()); n > 0) std::memcpy(output.ptr(), plain.ptr(), n);
        return true;
    }

    bool EncryptWithCipher(const _buf& key, const _buf& iv, const _buf& input, _buf& output, int32_t cipherKind,
                           Padding padding)
    {
        _buf data = input;
        const size_t block = CipherBlock(cipherKind);
        if (padding != Padding::None && block > 1)
        {
            const size_t n = block - data.size() % block;  // 1 .. block
            data.Resize(data.size() + n, padding == Padding::Pkcs7 ? static_cast<unsigned char>(n) : 0);
            data.ptr()[data.size() - 1] = static_cast<unsigned char>(n);
        }
        if (!Transform(key, iv, data.ptr(), data.ptr(), data.size(), cipherKind, true)) return false;
        if (output.empty()) output.Resize(input.size());
        if (const size_t n = std::min(output.size(), data.size()); n > 0) std::memcpy(output.ptr(), data.ptr(), n);
        return true;
    }

    void LoadRc4DecryptionKey(const _buf& key)
    {
        if (key.empty())
        {
            g_rc4Decrypt.reset();
            return;
        }
        if (!g_rc4Decrypt) g_rc4Decrypt = std::make_unique<CryptoPP::Weak::ARC4>();
        g_rc4Decrypt->SetKey(key.ptr(), std::min<size_t>(key.size(), 256));
    }

    void LoadRc4EncryptionKey(const _buf& key)
    {
        if (key.empty())
        {
            g_rc4Encrypt.reset();
            return;
        }
        if (!g_rc4Encrypt) g_rc4Encrypt = std::make_unique<CryptoPP::Weak::ARC4>();
        g_rc4Encrypt->SetKey(key.ptr(), std::min<size_t>(key.size(), 256));
    }

    void DiscardRc4DecryptionBytes(size_t count)
    {
        if (g_rc4Decrypt) g_rc4Decrypt->DiscardBytes(count);
    }

    _buf RandomBytes(size_t count)
    {
        _buf out;
        out.Resize(count);
        CryptoPP::AutoSeededRandomPool rng;
        if (count) rng.GenerateBlock(out.ptr(), count);
        return out;
    }

    // ---- write protection -----------------------------------------------

    bool ECMAWriteProtect::ComputeWithSalt(const std::string& salt)
    {
        if (m_spinCount < 0 || m_spinCount > kMaxSpinCount || HashLength(m_hashKind) == 0) return false;
        _buf h = HashConcat(_buf(salt), m_password, m_hashKind);
        unsigned char counter[4];
        for (int32_t i = 0; i < m_spinCount; ++i)
        {
            NSBinary::StoreU32(counter, static_cast<uint32_t>(i));
            h = HashConcat(h, _buf(counter, 4), m_hashKind);
        }
        m_salt = salt;
        m_hashValue = h.ToString();
        return true;
    }

    bool ECMAWriteProtect::ComputeWriteProtectHash() { return ComputeWithSalt(RandomBytes(16).ToString()); }
}
