#include "crypto/ECMAEncryptor.h"

#include "crypto/AgileBlockKeys.h"

#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/SystemUtils.h"

#include <algorithm>
#include <cstring>

namespace CRYPT
{
    namespace
    {
        void PadToBlocks(_buf& b, size_t block)
        {
            if (b.size() % block) b.Resize((b.size() / block + 1) * block, 0);
        }
    }

    EncryptionParameters DefaultEncryptionParameters(bool weak)
    {
        EncryptionParameters p;
        if (weak)
        {
            p.isAgile = false;
            p.cipherKind = CipherDesEcb;
            p.hashKind = HashSHA1;
            p.keySize = 8;
            p.hashSize = 20;
            p.spinCount = 50000;
        }
        else
        {
            p.isAgile = true;
            p.cipherKind = CipherAesCbc;
            p.hashKind = HashSHA512;
            p.keySize = 32;
            p.hashSize = 64;
            p.spinCount = 100000;
        }
        p.blockSize = 16;
        p.saltSize = 16;
        return p;
    }

    bool IsWeakEncryptionRequested() { return NSSystemUtils::GetEnvVariableA("METHOD_CRYPT") == "Weak"; }

    void ECMAEncryptor::SetParameters(const EncryptionParameters& parameters)
    {
        m_parameters = parameters;
        m_ready = false;
        m_spun = _buf();
    }

    bool ECMAEncryptor::SetPassword(const std::wstring& password)
    {
        m_ready = false;
        m_password = _buf(password);
        EncryptionParameters& p = m_parameters;
        if (!CheckEncryptionParameters(p) || p.saltSize > 1024) return false;
        const size_t saltSize = static_cast<size_t>(p.saltSize);
        _buf passwordSalt = RandomBytes(saltSize);
        _buf keyDataSalt = RandomBytes(saltSize);
        _buf packageKey = RandomBytes(static_cast<size_t>(p.keySize));
        _buf verifier = RandomBytes(saltSize);

        m_spun = SpinPasswordHash(passwordSalt, m_password, p.spinCount, p.hashKind);
        if (m_spun.empty()) return false;
        _buf iv = passwordSalt;
        FitToBlock(iv, static_cast<size_t>(p.blockSize));
        const bool rc4 = p.cipherKind == CipherRC4;
        _buf verifierHash = HashOf(verifier.ptr(), verifier.size(), p.hashKind);
        if (!rc4) PadToBlocks(verifierHash, 16);

        _buf encVerifier, encVerifierHash;
        if (p.isAgile)
        {
            _buf kek = FinishAgileKey(m_spun, AgileBlockKey(kBlockKeyEncryptedKeyValue), p.keySize, p.hashKind);
            _buf key1 = FinishAgileKey(m_spun, AgileBlockKey(kBlockKeyVerifierHashInput), p.keySize, p.hashKind);
            _buf key2 = FinishAgileKey(m_spun, AgileBlockKey(kBlockKeyVerifierHashValue), p.keySize, p.hashKind);
            if (kek.empty() || key1.empty() || key2.empty()) return false;
            _buf paddedKey = packageKey;
            if (!rc4) PadToBlocks(paddedKey, 16);
            _buf encKey;
            if (rc4) LoadRc4EncryptionKey(kek);
            if (!EncryptWithCipher(kek, iv, paddedKey, encKey, p.cipherKind)) return false;
            if (rc4) LoadRc4EncryptionKey(key1);
            if (!EncryptWithCipher(key1, iv, verifier, encVerifier, p.cipherKind)) return false;
            if (rc4) LoadRc4EncryptionKey(key2);
            if (!EncryptWithCipher(key2, iv, verifierHash, encVerifierHash, p.cipherKind)) return false;
            p.encryptedKeyValue = encKey.ToString();
            p.keyDataSalt = keyDataSalt.ToString();
        }
        else
        {
            _buf key = FinishStandardKey(m_spun, p.hashSize, p.keySize, p.spinCount, p.hashKind, 0);
            if (key.empty()) return false;
            if (rc4) LoadRc4EncryptionKey(key);
            _buf verifier16 = verifier;
            verifier16.Resize(16, 0);
            if (!EncryptWithCipher(key, iv, verifier16, encVerifier, p.cipherKind)) return false;
            if (!EncryptWithCipher(key, iv, verifierHash, encVerifierHash, p.cipherKind)) return false;
            p.encryptedKeyValue.clear();
            p.keyDataSalt.clear();
        }
        p.passwordSalt = passwordSalt.ToString();
        p.encryptedVerifierHashInput = encVerifier.ToString();
        p.encryptedVerifierHashValue = encVerifierHash.ToString();
        p.encryptedHmacKey.clear();
        p.encryptedHmacValue.clear();
        m_ready = true;
        return true;
    }

    bool ECMAEncryptor::PackageKey(_buf& key) { return UnwrapAgilePackageKey(m_spun, m_parameters, key); }

    bool ECMAEncryptor::Encrypt(const unsigned char* data, size_t length, std::vector<unsigned char>& out)
    {
        out.clear();
        if (!m_ready || (!data && length)) return false;
        const EncryptionParameters& p = m_parameters;
        const bool rc4 = p.cipherKind == CipherRC4;
        const size_t total = rc4 ? length : (length + 15) / 16 * 16;
        out.resize(total + 8);
        NSBinary::StoreU64(out.data(), length);
        unsigned char* cipher = out.data() + 8;
        if (length) std::memcpy(cipher, data, length);
        std::memset(cipher + length, 0, total - length);

        if (p.isAgile)
        {
            _buf key;
            if (!PackageKey(key))
            {
                out.clear();
                return false;
            }
            if (rc4) LoadRc4EncryptionKey(key);
            _buf salt(p.keyDataSalt);
            CBulkCipher bulk;
            if (!rc4 && !bulk.Init(p.cipherKind, key, true))
            {
                out.clear();
                return false;
            }
            uint32_t segment = 0;
            for (size_t offset = 0; offset < length; offset += kAgileSegmentLength, ++segment)
            {
                size_t n = std::min(kAgileSegmentLength, length - offset);
                if (!rc4 && n % 16)
                {
                    // The last, short segment: PKCS #7 padding up to a whole block.
                    const size_t padded = (n / 16 + 1) * 16;
                    std::memset(cipher + offset + n, static_cast<int>(padded - n), padded - n);
                    n = padded;
                }
                const _buf iv = AgileSegmentIv(salt, segment, p);
                const bool ok = rc4 ? EncryptInPlace(key, iv, cipher + offset, n, p.cipherKind)
                                    : bulk.Process(iv, cipher + offset, cipher + offset, n);
                if (!ok)
                {
                    out.clear();
                    return false;
                }
            }
            return true;
        }

        _buf key = FinishStandardKey(m_spun, p.hashSize, p.keySize, p.spinCount, p.hashKind, 0);
        if (key.empty())
        {
            out.clear();
            return false;
        }
        if (rc4)
        {
            LoadRc4EncryptionKey(key);
            if (!EncryptInPlace(key, _buf(), cipher, length, p.cipherKind)) out.clear();
            return !out.empty();
        }
        // PKCS #7 padding to the cipher's block; of the padded ciphertext only
        // the whole-16-byte region is kept (DES leaves its last 8 bytes zero
        // when its padding ends 8 bytes short of that region).
        const size_t block = (p.cipherKind == CipherDesCbc || p.cipherKind == CipherDesEcb) ? 8 : 16;
        const size_t padded = (length / block + 1) * block;
        for (size_t i = length; i < std::min(padded, total); ++i)
            cipher[i] = static_cast<unsigned char>(padded - length);
        if (!EncryptInPlace(key, _buf(), cipher, std::min(padded, total), p.cipherKind))
        {
            out.clear();
            return false;
        }
        return true;
    }

    bool ECMAEncryptor::UpdateDataIntegrity(const unsigned char* stream, size_t length)
    {
        EncryptionParameters& p = m_parameters;
        if (!p.isAgile) return true;
        if (!m_ready) return false;
        _buf key;
        if (!PackageKey(key)) return false;
        _buf ivKey, ivValue;
        AgileIntegrityIvs(p, ivKey, ivValue);
        _buf hmacKey = RandomBytes(static_cast<size_t>(p.hashSize));
        _buf hmacValue = HmacOf(hmacKey, p.hashKind, stream, length);
        if (hmacValue.empty()) return false;
        const bool rc4 = p.cipherKind == CipherRC4;
        if (!rc4)
        {
            PadToBlocks(hmacKey, 16);
            PadToBlocks(hmacValue, 16);
        }
        _buf encKey, encValue;
        if (rc4) LoadRc4EncryptionKey(key);
        if (!EncryptWithCipher(key, ivKey, hmacKey, encKey, p.cipherKind, Padding::None)) return false;
        if (!EncryptWithCipher(key, ivValue, hmacValue, encValue, p.cipherKind, Padding::None)) return false;
        p.encryptedHmacKey = encKey.ToString();
        p.encryptedHmacValue = encValue.ToString();
        return true;
    }
}
