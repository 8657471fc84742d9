#include "crypto/LegacyDecryptors.h"

#include "crypto/BiffCrypt.h"
#include "crypto/ECMADecryptor.h"

#include <cryptopp/misc.h>

#include <algorithm>
#include <cstring>

namespace CRYPT
{
    // ---- RC4 ------------------------------------------------------------

    RC4Decryptor::RC4Decryptor(const unsigned char block[48], const std::wstring& password)
    {
        std::memcpy(m_block, block, 48);
        (void)SetPassword(password);  // whether it opens is asked with IsVerified()
    }

    RC4Decryptor::~RC4Decryptor() = default;

    bool RC4Decryptor::SetPassword(const std::wstring& password)
    {
        m_core.reset();
        m_core = std::make_shared<RC4Crypt>(m_block, m_block + 16, m_block + 32, password);
        return m_core->IsVerified();
    }

    bool RC4Decryptor::IsVerified() { return m_core && m_core->IsVerified(); }

    void RC4Decryptor::Decrypt(unsigned char* data, size_t length, uint32_t blockNumber)
    {
        if (m_core) m_core->Decrypt(data, length, blockNumber);
    }

    void RC4Decryptor::DecryptStream(unsigned char* data, size_t length, uint64_t position, size_t blockLength)
    {
        if (m_core) m_core->DecryptAt(data, length, position, blockLength);
    }

    // ---- XOR ------------------------------------------------------------

    XORDecryptor::XORDecryptor(int method, uint16_t key, uint16_t verifier, const std::wstring& password)
        : m_key(key), m_verifier(verifier), m_method(method)
    {
        (void)SetPassword(password);  // whether it opens is asked with IsVerified()
    }

    XORDecryptor::~XORDecryptor() = default;

    bool XORDecryptor::SetPassword(const std::wstring& password)
    {
        m_core.reset();
        m_core = std::make_shared<XORCrypt>(m_method, m_key, m_verifier, password);
        return m_core->IsVerified();
    }

    bool XORDecryptor::IsVerified() { return m_core && m_core->IsVerified(); }

    void XORDecryptor::Seek(uint64_t position)
    {
        if (m_core) m_core->SetKeyOffset(static_cast<uint32_t>(position % 16));
    }

    void XORDecryptor::Decrypt(unsigned char* data, size_t length, uint32_t blockNumber)
    {
        if (m_core) m_core->Decrypt(data, length, blockNumber);
    }

    void XORDecryptor::DecryptStream(unsigned char* data, size_t length, uint64_t position, size_t blockLength)
    {
        if (m_core) m_core->DecryptAt(data, length, position, blockLength);
    }

    // ---- header ---------------------------------------------------------

    namespace
    {
        class CReader
        {
        public:
            CReader(const unsigned char* data, size_t length) : m_data(data), m_length(data ? length : 0) {}
            bool Skip(size_t n)
            {
                if (n > m_length - m_pos) return false;
                m_pos += n;
                return true;
            }
            bool U16(uint16_t& v)
            {
                if (2 > m_length - m_pos) return false;
                v = static_cast<uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
                m_pos += 2;
                return true;
            }
            bool U32(uint32_t& v)
            {
                if (4 > m_length - m_pos) return false;
                v = 0;
                for (int i = 3; i >= 0; --i)
                    v = (v << 8) | m_data[m_pos + static_cast<size_t>(i)];
                m_pos += 4;
                return true;
            }
            bool Bytes(void* out, size_t n)
            {
                if (n > m_length - m_pos) return false;
                std::memcpy(out, m_data + m_pos, n);
                m_pos += n;
                return true;
            }
            bool Bytes(std::string& out, size_t n)
            {
                if (n > m_length - m_pos) return false;
                out.assign(reinterpret_cast<const char*>(m_data + m_pos), n);
                m_pos += n;
                return true;
            }
            size_t Remaining() const { return m_length - m_pos; }

        private:
            const unsigned char* m_data;
            size_t m_length;
            size_t m_pos = 0;
        };
    }

    bool LegacyEncryptionHeader::Load(const unsigned char* data, size_t length)
    {
        CReader r(data, length);
        if (!r.U16(versionMajor) || !r.U16(versionMinor)) return false;
        plainRc4 = versionMajor == 1;
        if (plainRc4) return r.Bytes(rc4Block, 48);

        EncryptionParameters& p = parameters;
        p = EncryptionParameters();
        p.isAgile = false;
        uint32_t algId = 0, algIdHash = 0, keyBits = 0, providerType = 0, saltSize = 0, hashSize = 0;
        // Flags, header size, header flags, size extra.
        if (!r.Skip(16) || !r.U32(algId) || !r.U32(algIdHash) || !r.U32(keyBits) || !r.U32(providerType) || !r.Skip(8))
            return false;
        for (;;)  // CSP name, ended by a 16-bit zero
        {
            uint16_t c = 0;
            if (!r.U16(c)) return false;
            if (c == 0) break;
        }
        if (!r.U32(saltSize) || saltSize == 0 || saltSize > static_cast<uint32_t>(kMaxSaltSize)) return false;
        if (!r.Bytes(p.passwordSalt, saltSize) || !r.Bytes(p.encryptedVerifierHashInput, 16) || !r.U32(hashSize))
            return false;
        if (hashSize == 0 || hashSize > static_cast<uint32_t>(kMaxHashSize)) return false;
        const size_t hashBytes = providerType == 1 ? 20 : 32;
        if (!r.Bytes(p.encryptedVerifierHashValue, std::min(hashBytes, r.Remaining())) ||
            p.encryptedVerifierHashValue.empty())
            return false;
        p.saltSize = static_cast<int32_t>(saltSize);
        p.hashSize = static_cast<int32_t>(hashSize);
        if (algIdHash == 0x8003)
            p.hashKind = HashMD5;
        else if (algIdHash == 0 || algIdHash == 0x8004)
            p.hashKind = HashSHA1;
        p.spinCount = 0;
        SetCryptoApiCipher(p, algId, keyBits);
        return true;
    }

    std::unique_ptr<Decryptor> LegacyEncryptionHeader::CreateDecryptor(const std::wstring& password) const
    {
        if (plainRc4) return std::make_unique<RC4Decryptor>(rc4Block, password);
        auto d = std::make_unique<ECMADecryptor>();
        d->SetParameters(parameters);
        (void)d->SetPassword(password);  // whether it opens is asked with IsVerified()
        return d;
    }
}
