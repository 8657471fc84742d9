#include "crypto/LegacyDecryptors.h"

#include "crypto/BiffCrypt.h"
#include "crypto/ECMADecryptor.h"
#include "platform/bedrock/ByteCursor.h"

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

    bool LegacyEncryptionHeader::Load(const unsigned char* data, size_t length)
    {
        NSBinary::CByteCursor r(data, length);
        uint16_t major = 0, minor = 0;
        if (!r.Read(major)) return false;
        versionMajor = major;
        if (!r.Read(minor)) return false;
        versionMinor = minor;
        plainRc4 = versionMajor == 1;
        if (plainRc4) return r.ReadBytes(rc4Block, 48);

        EncryptionParameters& p = parameters;
        p = EncryptionParameters();
        p.isAgile = false;
        // Flags, header size, header flags, size extra; then the algorithms.
        r.Skip(16);
        const uint32_t algId = r.ReadU32();
        const uint32_t algIdHash = r.ReadU32();
        const uint32_t keyBits = r.ReadU32();
        const uint32_t providerType = r.ReadU32();
        r.Skip(8);
        static_cast<void>(r.ReadUtf16Z());  // the CSP name, ended by a 16-bit zero
        uint32_t saltSize = 0;
        if (!r.Read(saltSize) || saltSize == 0 || saltSize > static_cast<uint32_t>(kMaxSaltSize)) return false;
        p.passwordSalt = r.ReadByteString(saltSize);
        p.encryptedVerifierHashInput = r.ReadByteString(16);
        uint32_t hashSize = 0;
        if (!r.Read(hashSize)) return false;
        if (hashSize == 0 || hashSize > static_cast<uint32_t>(kMaxHashSize)) return false;
        const uint64_t hashBytes = providerType == 1 ? 20 : 32;
        p.encryptedVerifierHashValue = r.ReadByteString(std::min(hashBytes, r.Remaining()));
        if (p.encryptedVerifierHashValue.empty()) return false;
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
