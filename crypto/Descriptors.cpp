#include "crypto/Descriptors.h"

#include "platform/bedrock/Base64.h"
#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/Xml.h"
#include "platform/bedrock/XmlEscape.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <vector>

namespace CRYPT
{
    namespace
    {
        constexpr const char* kNsEncryption = "http://schemas.microsoft.com/office/2006/encryption";
        constexpr const char* kNsPassword = "http://schemas.microsoft.com/office/2006/keyEncryptor/password";
        constexpr const char* kNsCertificate = "http://schemas.microsoft.com/office/2006/keyEncryptor/certificate";

        // Decimal text as a 32-bit value; text that is no number reads as 0,
        // values beyond 32 bits are clamped so that range checks refuse them.
        int32_t ParseInt(const std::string& text)
        {
            const char* b = text.data();
            const char* e = b + text.size();
            while (b < e && (*b == ' ' || *b == '\t'))
                ++b;
            if (b < e && *b == '+') ++b;
            long long v = 0;
            auto [ptr, ec] = std::from_chars(b, e, v);
            if (ec == std::errc::result_out_of_range) return (b < e && *b == '-') ? INT32_MIN : INT32_MAX;
            if (ec != std::errc()) return 0;
            (void)ptr;
            if (v > INT32_MAX) return INT32_MAX;
            if (v < INT32_MIN) return INT32_MIN;
            return static_cast<int32_t>(v);
        }

        std::string Attr(const XmlUtils::CXmlNode& node, const wchar_t* name) { return node.GetAttributeA(name); }

        const char* CipherName(int32_t kind)
        {
            switch (kind)
            {
                case CipherRC4: return "RC4";
                case CipherAesCbc:
                case CipherAesCfb:
                case CipherAesEcb: return "AES";
                case CipherDesCbc:
                case CipherDesEcb: return "DES";
                default: return "";
            }
        }

        const char* ChainingName(int32_t kind)
        {
            switch (kind)
            {
                case CipherAesCbc:
                case CipherDesCbc: return "ChainingModeCBC";
                case CipherAesCfb: return "ChainingModeCFB";
                case CipherAesEcb:
                case CipherDesEcb: return "ChainingModeECB";
                default: return "";
            }
        }

        const char* HashName(int32_t kind)
        {
            switch (kind)
            {
                case HashMD5: return "MD5";
                case HashSHA1: return "SHA1";
                case HashSHA224: return "SHA224";
                case HashSHA256: return "SHA256";
                case HashSHA384: return "SHA384";
                case HashSHA512: return "SHA512";
                default: return "";
            }
        }

        // A small element writer: a start tag stays open until its first child
        // opens (then ">") or the element ends ("/>").
        class CElementWriter
        {
        public:
            explicit CElementWriter(std::string& out) : m_out(out) {}
            void Start(const std::string& name)
            {
                CloseStartTag();
                m_out += '<';
                m_out += name;
                m_stack.push_back({name, false});
                m_open = true;
            }
            void Attribute(const std::string& name, const std::string& value)
            {
                m_out += ' ';
                m_out += name;
                m_out += "=\"";
                XmlUtils::AppendEncodedXmlTextUtf8(m_out, std::string_view(value));
                m_out += '"';
            }
            void End()
            {
                if (m_stack.empty()) return;
                if (!m_stack.back().hasChild)
                    m_out += "/>";
                else
                {
                    m_out += "</";
                    m_out += m_stack.back().name;
                    m_out += '>';
                }
                m_stack.pop_back();
                m_open = false;
            }

        private:
            void CloseStartTag()
            {
                if (m_open && !m_stack.empty())
                {
                    m_out += '>';
                    m_stack.back().hasChild = true;
                }
                else if (!m_stack.empty())
                    m_stack.back().hasChild = true;
                m_open = false;
            }
            struct Open
            {
                std::string name;
                bool hasChild;
            };
            std::string& m_out;
            std::vector<Open> m_stack;
            bool m_open = false;
        };
    }

    std::string DecodeBase64Text(const std::string& text)
    {
        if (text.empty() || text.size() > static_cast<size_t>(INT32_MAX / 2)) return std::string();
        const int srcLength = static_cast<int>(text.size());
        int length = NSBase64::Base64DecodeGetRequiredLength(srcLength);
        if (length <= 0) return std::string();
        std::string out(static_cast<size_t>(length), '\0');
        if (!NSBase64::Base64Decode(text.data(), srcLength, reinterpret_cast<unsigned char*>(out.data()), &length))
            return std::string();
        out.resize(static_cast<size_t>(length));
        return out;
    }

    std::string EncodeBase64Text(const std::string& bytes)
    {
        if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX / 2)) return std::string();
        const int srcLength = static_cast<int>(bytes.size());
        int length = NSBase64::Base64EncodeGetRequiredLength(srcLength, NSBase64::B64_BASE64_FLAG_NOCRLF);
        std::string out(static_cast<size_t>(length), '\0');
        if (!NSBase64::Base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), srcLength,
                                    reinterpret_cast<unsigned char*>(out.data()), &length,
                                    NSBase64::B64_BASE64_FLAG_NOCRLF))
            return std::string();
        out.resize(static_cast<size_t>(length));
        return out;
    }

    bool ReadStandardHeader(const unsigned char* data, size_t length, EncryptionParameters& p)
    {
        // Fixed part: HeaderSize .. Reserved2 (36 bytes), then the CSP name.
        if (!data || length < 36) return false;
        NSBinary::CByteCursor in(data, length);
        in.Seek(12);
        const uint32_t algId = in.ReadU32();
        const uint32_t algIdHash = in.ReadU32();
        const uint32_t keyBits = in.ReadU32();
        const uint32_t providerType = in.ReadU32();
        in.Seek(36);
        static_cast<void>(in.ReadUtf16Z());  // the CSP name; no terminator fails the cursor
        uint32_t saltSize = 0;
        if (!in.Read(saltSize)) return false;
        if (saltSize == 0 || saltSize > static_cast<uint32_t>(kMaxSaltSize) || saltSize > in.Remaining()) return false;
        const std::string salt = in.ReadByteString(saltSize);
        if (in.Remaining() < 16 + 4) return false;
        const std::string verifier = in.ReadByteString(16);
        const uint32_t verifierHashSize = in.ReadU32();
        const uint64_t hashBytes = std::min<uint64_t>(providerType == 1 ? 20 : 32, in.Remaining());
        if (hashBytes == 0) return false;
        if (verifierHashSize == 0 || verifierHashSize > static_cast<uint32_t>(kMaxHashSize)) return false;

        p.saltSize = static_cast<int32_t>(saltSize);
        p.passwordSalt = salt;
        p.encryptedVerifierHashInput = verifier;
        p.hashSize = static_cast<int32_t>(verifierHashSize);
        p.encryptedVerifierHashValue = in.ReadByteString(hashBytes);

        switch (algIdHash)
        {
            case 0:
            case 0x8004: p.hashKind = HashSHA1; break;
            case 0x8003: p.hashKind = HashMD5; break;
            case 0x800C: p.hashKind = HashSHA256; break;
            case 0x800D: p.hashKind = HashSHA384; break;
            case 0x800E: p.hashKind = HashSHA512; break;
            default: break;
        }
        p.spinCount = 50000;
        if (algId == 0x6601)
        {
            p.cipherKind = CipherDesEcb;
            p.keySize = 8;
        }
        else
            SetCryptoApiCipher(p, algId, keyBits);
        return true;
    }

    bool ReadAgileDescriptor(const std::string& xml, EncryptionParameters& p)
    {
        XmlUtils::CXmlNode root;
        if (!root.FromXmlStringA(xml) || !root.IsValid()) return false;

        struct KeyData
        {
            std::string saltValue, cipherAlgorithm, cipherChaining, hashAlgorithm;
        } keyData;
        bool haveKeyData = false;
        std::string hmacKey, hmacValue;
        bool haveEncryptedKey = false;
        XmlUtils::CXmlNode encryptedKey;

        XmlUtils::CXmlNodes children;
        root.GetChilds(children);
        for (int i = 0; i < children.GetCount(); ++i)
        {
            XmlUtils::CXmlNode child = children.GetAt(i);
            const std::wstring name = child.GetName();
            if (name == L"keyData")
            {
                if (child.GetAttributesCount() == 0) return false;
                keyData.saltValue = Attr(child, L"saltValue");
                keyData.cipherAlgorithm = Attr(child, L"cipherAlgorithm");
                keyData.cipherChaining = Attr(child, L"cipherChaining");
                keyData.hashAlgorithm = Attr(child, L"hashAlgorithm");
                haveKeyData = true;
            }
            else if (name == L"dataIntegrity")
            {
                if (child.GetAttributesCount() == 0) return false;
                hmacKey = Attr(child, L"encryptedHmacKey");
                hmacValue = Attr(child, L"encryptedHmacValue");
            }
            else if (name == L"keyEncryptors")
            {
                XmlUtils::CXmlNodes encryptors;
                child.GetChilds(encryptors);
                for (int j = 0; j < encryptors.GetCount(); ++j)
                {
                    XmlUtils::CXmlNode encryptor = encryptors.GetAt(j);
                    if (encryptor.GetName() != L"keyEncryptor") continue;
                    XmlUtils::CXmlNodes keys;
                    encryptor.GetChilds(keys);
                    for (int k = 0; k < keys.GetCount(); ++k)
                    {
                        XmlUtils::CXmlNode key = keys.GetAt(k);
                        if (key.GetName() != L"p:encryptedKey") continue;
                        if (key.GetAttributesCount() == 0) return false;
                        if (!haveEncryptedKey)
                        {
                            encryptedKey = key;
                            haveEncryptedKey = true;
                        }
                    }
                }
            }
        }
        if (!haveEncryptedKey) return false;

        p.spinCount = ParseInt(Attr(encryptedKey, L"spinCount"));
        p.blockSize = ParseInt(Attr(encryptedKey, L"blockSize"));
        p.hashSize = ParseInt(Attr(encryptedKey, L"hashSize"));
        p.saltSize = ParseInt(Attr(encryptedKey, L"saltSize"));
        p.keySize = ParseInt(Attr(encryptedKey, L"keyBits")) / 8;
        p.passwordSalt = DecodeBase64Text(Attr(encryptedKey, L"saltValue"));
        p.encryptedKeyValue = DecodeBase64Text(Attr(encryptedKey, L"encryptedKeyValue"));
        p.encryptedVerifierHashInput = DecodeBase64Text(Attr(encryptedKey, L"encryptedVerifierHashInput"));
        p.encryptedVerifierHashValue = DecodeBase64Text(Attr(encryptedKey, L"encryptedVerifierHashValue"));
        if (haveKeyData) p.keyDataSalt = DecodeBase64Text(keyData.saltValue);
        p.encryptedHmacKey = DecodeBase64Text(hmacKey);
        p.encryptedHmacValue = DecodeBase64Text(hmacValue);

        if (keyData.cipherAlgorithm == "AES")
            p.cipherKind = keyData.cipherChaining == "ChainingModeCFB" ? CipherAesCfb : CipherAesCbc;
        else if (keyData.cipherAlgorithm == "RC4")
            p.cipherKind = CipherRC4;
        else if (keyData.cipherAlgorithm == "DES")
            p.cipherKind = keyData.cipherChaining == "ChainingModeECB" ? CipherDesEcb : CipherDesCbc;

        static const struct
        {
            const char* name;
            int32_t kind;
        } kHashes[] = {{"SHA1", HashSHA1},     {"SHA224", HashSHA224}, {"SHA256", HashSHA256},
                       {"SHA384", HashSHA384}, {"SHA512", HashSHA512}, {"MD5", HashMD5}};
        for (const auto& h : kHashes)
            if (keyData.hashAlgorithm == h.name) p.hashKind = h.kind;
        return true;
    }

    bool WriteStandardHeader(unsigned char* buffer, int& length, const EncryptionParameters& p)
    {
        if (!buffer || length <= 0) return false;
        std::string out;
        auto put32 = [&out](uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                out += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        const uint32_t flags = p.cipherKind == CipherRC4 ? 0x04 : 0x24;
        uint32_t algId = 0, providerType = 0, keyBits = static_cast<uint32_t>(p.keySize) * 8;
        std::string csp;
        switch (p.cipherKind)
        {
            case CipherRC4:
                algId = 0x6801;
                providerType = 1;
                csp = "Microsoft Strong Cryptographic Provider";
                if (p.keySize == 5) keyBits = 0;
                break;
            case CipherAesCbc:
            case CipherAesEcb:
                algId = p.keySize == 16 ? 0x660E : p.keySize == 24 ? 0x660F : p.keySize == 32 ? 0x6610 : 0;
                providerType = 0x18;
                csp = "Microsoft Enhanced RSA and AES Cryptographic Provider";
                break;
            case CipherDesCbc:
            case CipherDesEcb: algId = 0x6601; break;
            default: break;
        }
        uint32_t algIdHash = 0;
        switch (p.hashKind)
        {
            case HashMD5: algIdHash = 0x8003; break;
            case HashSHA1: algIdHash = 0x8004; break;
            case HashSHA256: algIdHash = 0x800C; break;
            case HashSHA384: algIdHash = 0x800D; break;
            case HashSHA512: algIdHash = 0x800E; break;
            default: break;
        }
        put32(0);  // HeaderSize, filled in below
        put32(flags);
        put32(0);  // SizeExtra
        put32(algId);
        put32(algIdHash);
        put32(keyBits);
        put32(providerType);
        put32(0);
        put32(0);
        for (char c : csp)
        {
            out += c;
            out += '\0';
        }
        out += '\0';
        out += '\0';
        const uint32_t headerSize = static_cast<uint32_t>(out.size() - 4);
        for (int i = 0; i < 4; ++i)
            out[static_cast<size_t>(i)] = static_cast<char>((headerSize >> (8 * i)) & 0xFF);
        put32(static_cast<uint32_t>(p.passwordSalt.size()));
        out += p.passwordSalt;
        std::string verifier = p.encryptedVerifierHashInput.substr(0, 16);
        verifier.resize(16, '\0');
        out += verifier;
        put32(static_cast<uint32_t>(p.hashSize));
        out += p.encryptedVerifierHashValue;
        if (out.size() > static_cast<size_t>(length)) return false;
        std::memcpy(buffer, out.data(), out.size());
        length = static_cast<int>(out.size());
        return true;
    }

    bool WriteAgileDescriptor(const EncryptionParameters& p, std::string& xml)
    {
        xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
        CElementWriter w(xml);
        const std::string keyBits = std::to_string(static_cast<long long>(p.keySize) * 8);
        const std::string cipher = CipherName(p.cipherKind);
        const std::string chaining = ChainingName(p.cipherKind);
        const std::string hash = HashName(p.hashKind);

        w.Start("encryption");
        w.Attribute("xmlns", kNsEncryption);
        w.Attribute("xmlns:p", kNsPassword);
        w.Attribute("xmlns:c", kNsCertificate);

        // The cipher description both keyData and the password key encryptor
        // carry, each with its own salt.
        auto cipherAttributes = [&](const std::string& salt)
        {
            w.Attribute("saltSize", std::to_string(p.saltSize));
            w.Attribute("blockSize", std::to_string(p.blockSize));
            w.Attribute("keyBits", keyBits);
            w.Attribute("hashSize", std::to_string(p.hashSize));
            w.Attribute("cipherAlgorithm", cipher);
            if (!chaining.empty()) w.Attribute("cipherChaining", chaining);
            w.Attribute("hashAlgorithm", hash);
            w.Attribute("saltValue", EncodeBase64Text(salt));
        };

        w.Start("keyData");
        cipherAttributes(p.keyDataSalt);
        w.End();

        w.Start("dataIntegrity");
        w.Attribute("encryptedHmacKey", EncodeBase64Text(p.encryptedHmacKey));
        w.Attribute("encryptedHmacValue", EncodeBase64Text(p.encryptedHmacValue));
        w.End();

        w.Start("keyEncryptors");
        w.Start("keyEncryptor");
        w.Attribute("uri", kNsPassword);
        w.Start("p:encryptedKey");
        w.Attribute("spinCount", std::to_string(p.spinCount));
        cipherAttributes(p.passwordSalt);
        w.Attribute("encryptedVerifierHashInput", EncodeBase64Text(p.encryptedVerifierHashInput));
        w.Attribute("encryptedVerifierHashValue", EncodeBase64Text(p.encryptedVerifierHashValue));
        w.Attribute("encryptedKeyValue", EncodeBase64Text(p.encryptedKeyValue));
        w.End();
        w.End();
        w.End();
        w.End();
        return true;
    }
}
