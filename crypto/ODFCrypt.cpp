#include "crypto/ODFCrypt.h"

#include "crypto/CryptPrimitives.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/ZlibStream.h"

#include <algorithm>
#include <cstring>

namespace CRYPT
{
    namespace
    {
        _buf PasswordUtf8(const std::wstring& password)
        {
            std::string utf8 = NSUnicode::WideToUtf8(password);
            _buf out(utf8);
            CryptoPP::SecureWipeBuffer(reinterpret_cast<CryptoPP::byte*>(utf8.data()), utf8.size());
            return out;
        }

        _buf DeriveKey(const ODFCryptParameters& p, const std::wstring& password)
        {
            return DerivePbkdf2Key(_buf(p.salt), PasswordUtf8(password), p.keyLength, p.iterationCount,
                                   p.startKeyHashKind);
        }

        bool ChecksumMatches(const ODFCryptParameters& p, const unsigned char* data, size_t n)
        {
            if (p.checksum.empty()) return false;
            const _buf h = HashOf(data, n, p.checksumHashKind);
            if (h.empty()) return false;
            const size_t m = std::min(h.size(), p.checksum.size());
            return std::memcmp(h.ptr(), p.checksum.data(), m) == 0;
        }

        // Raw Deflate (no header) into out, growing it as needed but never past
        // limit bytes (reaching the limit ends the work, successfully); data
        // after the end of the Deflate stream is ignored.
        bool InflateRaw(const unsigned char* data, size_t length, size_t limit, std::vector<unsigned char>& out)
        {
            out.clear();
            if (limit == 0) return true;
            NSZip::CZlibStream z(NSZip::CZlibStream::EMode::Inflate, NSZip::CZlibStream::EFormat::Raw);
            z.SetOutput(out, limit);
            const NSZip::CZlibStream::EStatus status = z.Write(data, length, true);
            return status == NSZip::CZlibStream::EStatus::End || status == NSZip::CZlibStream::EStatus::OutputFull;
        }

        bool DeflateRaw(const unsigned char* data, size_t length, std::vector<unsigned char>& out)
        {
            out.clear();
            NSZip::CZlibStream z(NSZip::CZlibStream::EMode::Deflate, NSZip::CZlibStream::EFormat::Raw, 6);
            z.SetOutput(out);
            return z.Write(data, length, true) == NSZip::CZlibStream::EStatus::End;
        }
    }

    ODFCryptParameters DefaultODFParameters(bool weak)
    {
        ODFCryptParameters p;
        if (weak)
        {
            p.cipherKind = CipherBlowfishCfb;
            p.startKeyHashKind = HashSHA1;
            p.startKeyLength = 20;
            p.iterationCount = 1024;
            p.keyLength = 16;
            p.checksumHashKind = HashSHA1;
            p.iv = RandomBytes(8).ToString();
        }
        else
        {
            p.cipherKind = CipherAesCbc;
            p.startKeyHashKind = HashSHA256;
            p.startKeyLength = 32;
            p.iterationCount = 100000;
            p.keyLength = 32;
            p.checksumHashKind = HashSHA256;
            p.iv = RandomBytes(16).ToString();
        }
        p.salt = RandomBytes(16).ToString();
        p.checksumLength = 1024;
        return p;
    }

    bool ODFDecryptor::Decrypt(const std::wstring& password, const unsigned char* data, size_t length,
                               std::vector<unsigned char>& out, size_t expectedSize)
    {
        m_verified = false;
        out.clear();
        const ODFCryptParameters& p = m_parameters;
        if (!data || length == 0 || p.checksum.empty() || p.checksumLength < 1) return false;
        if (p.cipherKind != CipherAesCbc && p.cipherKind != CipherBlowfishCfb) return false;
        const _buf key = DeriveKey(p, password);
        if (key.empty()) return false;
        std::vector<unsigned char> plain(data, data + length);
        if (!DecryptInPlace(key, _buf(p.iv), plain.data(), plain.size(), p.cipherKind)) return false;

        const size_t checked = static_cast<size_t>(p.checksumLength);
        m_verified = ChecksumMatches(p, plain.data(), std::min(plain.size(), checked));
        if (!m_verified && plain.size() < checked + 16)
        {
            // A short entry: its padding (1 to 16 bytes, one cipher block at
            // most) lies inside the checked range; find the real end by the
            // checksum. Only the lengths the padding allows are tried, so a
            // manifest's checksum length cannot make this quadratic.
            const size_t lowest = plain.size() > 16 ? plain.size() - 16 : 1;
            for (size_t n = plain.size() - 1; n >= lowest && !m_verified; --n)
                m_verified = ChecksumMatches(p, plain.data(), n);
        }
        if (!m_verified) return false;
        const size_t limit = expectedSize > SIZE_MAX - 1024 ? SIZE_MAX : expectedSize + 1024;
        if (!InflateRaw(plain.data(), plain.size(), limit, out))
        {
            out.clear();
            return false;
        }
        if (out.size() > expectedSize) out.resize(expectedSize);
        return m_verified;
    }

    size_t ODFEncryptor::Encrypt(const std::wstring& password, const unsigned char* data, size_t length,
                                 std::vector<unsigned char>& out)
    {
        out.clear();
        ODFCryptParameters& p = m_parameters;
        if (p.cipherKind != CipherAesCbc && p.cipherKind != CipherBlowfishCfb) return 0;
        const _buf key = DeriveKey(p, password);
        if (key.empty() || p.checksumLength < 1) return 0;
        std::vector<unsigned char> compressed;
        if (!DeflateRaw(data, data ? length : 0, compressed)) return 0;
        const size_t c = compressed.size();
        const _buf checksum =
            HashOf(compressed.data(), std::min(c, static_cast<size_t>(p.checksumLength)), p.checksumHashKind);
        if (checksum.empty()) return 0;
        p.checksum = checksum.ToString();
        _buf output;
        if (p.cipherKind == CipherAesCbc)
            output.Resize((c / 16 + 1) * 16);
        else
            output.Resize(c);
        if (!EncryptWithCipher(key, _buf(p.iv), _buf(compressed.data(), c), output, p.cipherKind,
                               p.cipherKind == CipherAesCbc ? Padding::W3c : Padding::None))
            return 0;
        out.assign(output.ptr(), output.ptr() + output.size());
        return out.size();
    }
}
