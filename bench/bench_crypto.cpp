// Document encryption timings: decryption and re-encryption of the largest
// encrypted package of the corpus, split into key derivation (password hash
// iterations) and bulk cipher time, and bulk AES on a generated 100 MB package.
#include "platform/compound/CompoundStorage.h"
#include "crypto/ECMADecryptor.h"
#include "crypto/ECMAEncryptor.h"
#include "crypto/OfficeFileCrypt.h"
#include "crypto/EncryptionParameters.h"
#include "platform/bedrock/ByteCursor.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace CRYPT;

namespace
{
    using Clock = std::chrono::steady_clock;
    double Ms(Clock::time_point a, Clock::time_point b)
    {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }

    std::vector<unsigned char> ReadStream(const std::wstring& path, const std::wstring& name)
    {
        auto storage = OpenCompoundStorage(path);
        if (!storage->Open(false, false)) return {};
        auto s = OpenStorageStream(storage.get(), name);
        std::vector<unsigned char> out(s->Size());
        out.resize(ReadStorageStream(s.get(), out.data(), out.size()));
        return out;
    }

    void Bulk(const char* label, const std::vector<unsigned char>& package, const EncryptionParameters& params)
    {
        ECMAEncryptor enc;
        enc.SetParameters(params);
        auto t0 = Clock::now();
        bool encrypted = enc.SetPassword(L"Password1234_");
        auto t1 = Clock::now();
        std::vector<unsigned char> content;
        encrypted = enc.Encrypt(package.data(), package.size(), content) && encrypted;
        auto t2 = Clock::now();
        encrypted = enc.UpdateDataIntegrity(content.data(), content.size()) && encrypted;
        if (!encrypted) std::printf("%s: encryption failed\n", label);
        auto t3 = Clock::now();
        EncryptionParameters p;
        enc.GetParameters(p);

        ECMADecryptor dec;
        dec.SetParameters(p);
        auto t4 = Clock::now();
        const bool ok = dec.SetPassword(L"Password1234_");
        auto t5 = Clock::now();
        std::vector<unsigned char> plain;
        const bool decrypted = dec.DecryptPackage(content.data() + 8, content.size() - 8, plain, 0);
        auto t6 = Clock::now();
        if (!decrypted) std::printf("%s: decryption failed\n", label);
        const bool integrity = dec.CheckDataIntegrity(content.data(), content.size());
        auto t7 = Clock::now();
        plain.resize(package.size());
        const double mb = static_cast<double>(package.size()) / 1e6;
        std::printf("%s: %.2f MB, password %s, round trip %s, integrity %s\n", label, mb, ok ? "ok" : "FAILED",
                    plain == package ? "ok" : "FAILED", integrity ? "ok" : "FAILED");
        std::printf("  encrypt: key derivation %.1f ms, bulk cipher %.2f ms (%.0f MB/s), HMAC %.2f ms\n", Ms(t0, t1),
                    Ms(t1, t2), mb / (Ms(t1, t2) / 1000.0), Ms(t2, t3));
        std::printf("  decrypt: key derivation %.1f ms, bulk cipher %.2f ms (%.0f MB/s), HMAC check %.2f ms\n",
                    Ms(t4, t5), Ms(t5, t6), mb / (Ms(t5, t6) / 1000.0), Ms(t6, t7));
    }
}

int main()
{
    const std::string corpus = std::string(TX_CORPUS_DIR) + "/crypto/inputs/";
    const std::vector<std::string> files = {"example_password.docx", "example_password.xlsx",
                                            "ecma376standard_password.docx"};
    // The largest encrypted package of the corpus.
    std::string largest;
    size_t largestSize = 0;
    for (const auto& f : files)
    {
        const auto s = ReadStream(std::wstring(corpus.begin(), corpus.end()) + std::wstring(f.begin(), f.end()),
                                  L"EncryptedPackage");
        if (s.size() > largestSize) largestSize = s.size(), largest = f;
    }
    if (largest.empty())
    {
        std::fprintf(stderr, "corpus not found under %s\n", corpus.c_str());
        return 1;
    }
    const std::wstring path = std::wstring(corpus.begin(), corpus.end()) + std::wstring(largest.begin(), largest.end());
    std::printf("corpus container: %s (EncryptedPackage %zu bytes)\n", largest.c_str(), largestSize);

    EncryptionParameters params;
    if (ReadContainerEncryption(path, params) != EOfficeCryptResult::Ok) return 1;
    const auto stream = ReadStream(path, L"EncryptedPackage");
    ECMADecryptor dec;
    dec.SetParameters(params);
    auto t0 = Clock::now();
    const bool ok = dec.SetPassword(L"Password1234_");
    auto t1 = Clock::now();
    std::vector<unsigned char> plain;
    const bool decrypted = dec.DecryptPackage(stream.data() + 8, stream.size() - 8, plain, 0);
    auto t2 = Clock::now();
    if (!decrypted) std::printf("decryption failed\n");
    const uint64_t size = NSBinary::CByteCursor(stream.data(), stream.size()).ReadU64();
    plain.resize(size);
    std::printf("decrypt (spin count %d): password %s, key derivation %.1f ms, bulk cipher %.3f ms\n", params.spinCount,
                ok ? "ok" : "FAILED", Ms(t0, t1), Ms(t1, t2));
    Bulk("re-encrypt corpus package (agile)", plain, DefaultEncryptionParameters(false));

    std::vector<unsigned char> big(100u * 1000u * 1000u);
    uint32_t x = 1;
    for (auto& b : big)
    {
        x = x * 1664525u + 1013904223u;
        b = static_cast<unsigned char>(x >> 24);
    }
    Bulk("generated package (agile AES-256-CBC)", big, DefaultEncryptionParameters(false));
    return 0;
}
