#include "crypto/ECMADecryptor.h"

#include "crypto/AgileBlockKeys.h"

#include <algorithm>
#include <cstring>

namespace CRYPT
{
    const wchar_t* const kDefaultPassword = L"VelvetSweatshop";

    namespace
    {
        // True when both are non-empty and agree over the shorter length.
        bool SameLeadingBytes(const _buf& a, const _buf& b)
        {
            if (a.empty() || b.empty()) return false;
            const size_t n = std::min(a.size(), b.size());
            return CryptoPP::VerifyBufsEqual(a.ptr(), b.ptr(), n);
        }
    }

    void ECMADecryptor::SetParameters(const EncryptionParameters& parameters)
    {
        m_parameters = parameters;
        m_verified = false;
        m_spun = _buf();
    }

    bool ECMADecryptor::SetPassword(const std::wstring& password)
    {
        m_password = _buf(password);
        m_verified = false;
        m_spun = _buf();
        if (password.empty()) return false;
        const EncryptionParameters& p = m_parameters;
        if (!CheckEncryptionParameters(p)) return false;

        m_spun = SpinPasswordHash(_buf(p.passwordSalt), m_password, p.spinCount, p.hashKind);
        if (m_spun.empty()) return false;

        _buf iv(p.passwordSalt);
        FitToBlock(iv, static_cast<size_t>(p.blockSize));
        _buf verifier, expected;
        if (p.isAgile)
        {
            _buf key1 = FinishAgileKey(m_spun, AgileBlockKey(kBlockKeyVerifierHashInput), p.keySize, p.hashKind);
            _buf key2 = FinishAgileKey(m_spun, AgileBlockKey(kBlockKeyVerifierHashValue), p.keySize, p.hashKind);
            if (key1.empty() || key2.empty()) return false;
            if (p.cipherKind == CipherRC4) LoadRc4DecryptionKey(key1);
            if (!DecryptWithCipher(key1, iv, _buf(p.encryptedVerifierHashInput), verifier, p.cipherKind)) return false;
            if (p.cipherKind == CipherRC4) LoadRc4DecryptionKey(key2);
            if (!DecryptWithCipher(key2, iv, _buf(p.encryptedVerifierHashValue), expected, p.cipherKind)) return false;
        }
        else
        {
            _buf key = FinishStandardKey(m_spun, p.hashSize, p.keySize, p.spinCount, p.hashKind, 0);
            if (key.empty()) return false;
            if (p.cipherKind == CipherRC4) LoadRc4DecryptionKey(key);  // one keystream for both values
            if (!DecryptWithCipher(key, iv, _buf(p.encryptedVerifierHashInput), verifier, p.cipherKind)) return false;
            if (!DecryptWithCipher(key, iv, _buf(p.encryptedVerifierHashValue), expected, p.cipherKind)) return false;
        }
        const _buf computed = HashOf(verifier.ptr(), verifier.size(), p.hashKind);
        m_verified = SameLeadingBytes(computed, expected);
        if (!m_verified) m_spun = _buf();
        return m_verified;
    }

    bool ECMADecryptor::PackageKey(_buf& key)
    {
        if (!UnwrapAgilePackageKey(m_spun, m_parameters, key)) return false;
        if (m_parameters.cipherKind == CipherRC4) LoadRc4DecryptionKey(key);
        return true;
    }

    bool ECMADecryptor::DecryptRange(unsigned char* data, size_t length, uint32_t firstSegment)
    {
        if (!m_verified || (!data && length)) return false;
        const EncryptionParameters& p = m_parameters;
        if (p.isAgile)
        {
            _buf key;
            if (!PackageKey(key)) return false;
            _buf salt(p.keyDataSalt);
            CBulkCipher bulk;
            const bool useBulk = p.cipherKind != CipherRC4;
            if (useBulk && !bulk.Init(p.cipherKind, key, false)) return false;
            uint32_t segment = firstSegment;
            for (size_t offset = 0; offset < length; offset += kAgileSegmentLength, ++segment)
            {
                const size_t n = std::min(kAgileSegmentLength, length - offset);
                const _buf iv = AgileSegmentIv(salt, segment, p);
                const bool ok = useBulk ? bulk.Process(iv, data + offset, data + offset, n)
                                        : DecryptInPlace(key, iv, data + offset, n, p.cipherKind);
                if (!ok) return false;
            }
            return true;
        }
        _buf key = FinishStandardKey(m_spun, p.hashSize, p.keySize, p.spinCount, p.hashKind, firstSegment);
        if (key.empty()) return false;
        if (p.cipherKind == CipherRC4) LoadRc4DecryptionKey(key);
        return DecryptInPlace(key, _buf(), data, length, p.cipherKind);
    }

    bool ECMADecryptor::DecryptPackage(const unsigned char* data, size_t length, std::vector<unsigned char>& out,
                                       uint32_t firstSegment)
    {
        out.assign(data, data + length);
        if (!DecryptRange(out.data(), out.size(), firstSegment))
        {
            out.clear();
            return false;
        }
        return true;
    }

    void ECMADecryptor::Decrypt(unsigned char* data, size_t length, uint32_t firstSegment)
    {
        if (!m_verified || !data || length == 0) return;
        std::vector<unsigned char> out;
        if (DecryptPackage(data, length, out, firstSegment)) std::memcpy(data, out.data(), length);
    }

    void ECMADecryptor::DecryptStream(unsigned char* data, size_t length, uint64_t position, size_t blockLength)
    {
        const EncryptionParameters& p = m_parameters;
        if (!m_verified || p.cipherKind != CipherRC4 || !data || length == 0 || blockLength == 0) return;
        std::vector<unsigned char> out(data, data + length);
        size_t done = 0;
        while (done < length)
        {
            const uint64_t block = position / blockLength;
            const size_t offset = static_cast<size_t>(position % blockLength);
            if (block > UINT32_MAX) return;  // beyond what block numbers can address: leave the data
            _buf key =
                FinishStandardKey(m_spun, p.hashSize, p.keySize, p.spinCount, p.hashKind, static_cast<uint32_t>(block));
            if (key.empty()) return;
            LoadRc4DecryptionKey(key);
            DiscardRc4DecryptionBytes(offset);
            const size_t n = std::min(length - done, blockLength - offset);
            if (!DecryptInPlace(key, _buf(), out.data() + done, n, CipherRC4)) return;
            done += n;
            position += n;
        }
        std::memcpy(data, out.data(), length);
    }

    bool ECMADecryptor::CheckDataIntegrity(const unsigned char* stream, size_t length)
    {
        const EncryptionParameters& p = m_parameters;
        if (!p.isAgile) return true;
        if (!m_verified) return false;
        _buf key;
        if (!PackageKey(key)) return false;
        _buf ivKey, ivValue;
        AgileIntegrityIvs(p, ivKey, ivValue);
        _buf hmacKey, expected;
        if (p.encryptedHmacKey.empty() || p.encryptedHmacValue.empty()) return false;
        if (!DecryptWithCipher(key, ivKey, _buf(p.encryptedHmacKey), hmacKey, p.cipherKind)) return false;
        if (!DecryptWithCipher(key, ivValue, _buf(p.encryptedHmacValue), expected, p.cipherKind)) return false;
        const _buf computed = HmacOf(hmacKey, p.hashKind, stream, length);
        return SameLeadingBytes(computed, expected);
    }
}
