// OpenDocument entry decryption with parameters as a manifest could state
// them (all taken from the input) and a fixed password. The iteration count
// is kept small: key stretching costs what the manifest asks by design.
#include "crypto/EncryptionParameters.h"
#include "crypto/ODFCrypt.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
    struct Reader
    {
        const uint8_t* p;
        size_t n;
        uint8_t U8()
        {
            if (n == 0) return 0;
            --n;
            return *p++;
        }
        int32_t I32()
        {
            uint32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v |= static_cast<uint32_t>(U8()) << (8 * i);
            return static_cast<int32_t>(v);
        }
        std::string Bytes(size_t max)
        {
            const size_t len = std::min<size_t>(U8() % (max + 1), n);
            std::string s(reinterpret_cast<const char*>(p), len);
            p += len;
            n -= len;
            return s;
        }
    };
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader r{data, size};
    CRYPT::ODFDecryptor d;
    CRYPT::ODFCryptParameters& p = d.m_parameters;
    p.cipherKind = (r.U8() & 1) ? CRYPT::CipherAesCbc : CRYPT::CipherBlowfishCfb;
    p.startKeyHashKind = static_cast<int32_t>(r.U8() % 7);
    p.checksumHashKind = static_cast<int32_t>(r.U8() % 7);
    p.iterationCount = 1 + r.U8() % 4;
    p.keyLength = static_cast<int32_t>(static_cast<int8_t>(r.U8()));
    p.checksumLength = r.I32();
    p.salt = r.Bytes(32);
    p.iv = r.Bytes(24);
    p.checksum = r.Bytes(64);
    const size_t expected = static_cast<size_t>(static_cast<uint32_t>(r.I32()));
    std::vector<unsigned char> out;
    (void)d.Decrypt(L"Password1234_", r.p, r.n, out, expected);
    if (out.size() > expected) __builtin_trap();
    return 0;
}
