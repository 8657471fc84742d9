// OpenDocument entry encryption: round trips with both methods, lengths of
// the encrypted form, short entries, wrong passwords and empty checksums.
#include "crypto/CryptPrimitives.h"
#include "crypto/ODFCrypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace CRYPT;

namespace
{
    std::vector<unsigned char> Text(size_t length)
    {
        std::vector<unsigned char> v(length);
        const std::string words = "<text:p>Lorem ipsum dolor sit amet, \xc3\xa9t\xc3\xa9</text:p>\n";
        for (size_t i = 0; i < length; ++i)
            v[i] = static_cast<unsigned char>(words[i % words.size()]);
        return v;
    }

    // Incompressible bytes (a fixed pseudo-random sequence).
    std::vector<unsigned char> Noise(size_t length)
    {
        std::vector<unsigned char> v(length);
        uint32_t x = 12345;
        for (auto& b : v)
        {
            x = x * 1103515245u + 12345u;
            b = static_cast<unsigned char>(x >> 16);
        }
        return v;
    }
}

TEST(CryptoOdf, EntriesRoundTripWithBothMethods)
{
    for (bool weak : {false, true})
    {
        ODFCryptParameters params = DefaultODFParameters(weak);
        params.iterationCount = weak ? 1024 : 100000;
        for (const auto& plain : {Text(0), Text(1), Text(100), Text(5000), Noise(3000), Noise(70000)})
        {
            SCOPED_TRACE(std::to_string(plain.size()) + (weak ? " blowfish" : " aes"));
            ODFEncryptor enc;
            enc.SetParameters(params);
            std::vector<unsigned char> encrypted;
            const size_t n = enc.Encrypt(L"s\u00e9cret", plain.data(), plain.size(), encrypted);
            ASSERT_GT(n, 0u);
            ASSERT_EQ(n, encrypted.size());
            if (!weak)
            {
                EXPECT_EQ(n % 16, 0u);
            }

            ODFDecryptor dec;
            dec.m_parameters = enc.GetParameters();
            std::vector<unsigned char> back;
            ASSERT_TRUE(dec.Decrypt(L"s\u00e9cret", encrypted.data(), encrypted.size(), back, plain.size()));
            EXPECT_TRUE(dec.IsVerified());
            EXPECT_EQ(back, plain);

            EXPECT_FALSE(dec.Decrypt(L"secret", encrypted.data(), encrypted.size(), back, plain.size()));
            EXPECT_FALSE(dec.IsVerified());
            EXPECT_TRUE(back.empty());
        }
    }
}

TEST(CryptoOdf, EncryptedLengthFollowsTheCipher)
{
    // Blowfish-CFB keeps the compressed length C; AES-CBC with W3C padding
    // always adds 1 to 16 bytes: (C div 16 + 1) x 16, so whole blocks grow too.
    bool sawWholeBlocks = false;
    for (size_t length = 20; length < 80; ++length)
    {
        const auto plain = Noise(length);
        ODFEncryptor bf;
        bf.SetParameters(DefaultODFParameters(true));
        bf.SetParameters(
            [&]
            {
                auto p = bf.GetParameters();
                p.iterationCount = 1;
                return p;
            }());
        std::vector<unsigned char> out;
        const size_t c = bf.Encrypt(L"pw", plain.data(), plain.size(), out);
        ASSERT_GT(c, 0u);
        ODFEncryptor aes;
        auto p = DefaultODFParameters(false);
        p.iterationCount = 1;
        aes.SetParameters(p);
        EXPECT_EQ(aes.Encrypt(L"pw", plain.data(), plain.size(), out), (c / 16 + 1) * 16) << c;
        sawWholeBlocks = sawWholeBlocks || c % 16 == 0;
    }
    EXPECT_TRUE(sawWholeBlocks);
}

TEST(CryptoOdf, EmptyChecksumAcceptsNoPassword)
{
    ODFEncryptor enc;
    enc.SetParameters(DefaultODFParameters(false));
    const auto plain = Text(300);
    std::vector<unsigned char> encrypted;
    ASSERT_GT(enc.Encrypt(L"pw", plain.data(), plain.size(), encrypted), 0u);
    ODFDecryptor dec;
    dec.m_parameters = enc.GetParameters();
    dec.m_parameters.checksum.clear();
    std::vector<unsigned char> back;
    for (const wchar_t* pw : {L"pw", L"", L"other"})
        EXPECT_FALSE(dec.Decrypt(pw, encrypted.data(), encrypted.size(), back, plain.size())) << pw;
}

TEST(CryptoOdf, HostileManifestValuesAreRefused)
{
    ODFEncryptor enc;
    enc.SetParameters(DefaultODFParameters(false));
    const auto plain = Text(300);
    std::vector<unsigned char> encrypted;
    ASSERT_GT(enc.Encrypt(L"pw", plain.data(), plain.size(), encrypted), 0u);
    const ODFCryptParameters good = enc.GetParameters();
    std::vector<unsigned char> back;

    auto refused = [&](auto change)
    {
        ODFDecryptor dec;
        dec.m_parameters = good;
        change(dec.m_parameters);
        return !dec.Decrypt(L"pw", encrypted.data(), encrypted.size(), back, plain.size());
    };
    EXPECT_TRUE(refused([](ODFCryptParameters& p) { p.iterationCount = kMaxSpinCount + 1; }));
    EXPECT_TRUE(refused([](ODFCryptParameters& p) { p.iterationCount = 0; }));
    EXPECT_TRUE(refused([](ODFCryptParameters& p) { p.keyLength = 1 << 30; }));
    EXPECT_TRUE(refused([](ODFCryptParameters& p) { p.iv = "short"; }));
    EXPECT_TRUE(refused([](ODFCryptParameters& p) { p.cipherKind = CipherAesCfb; }));
    EXPECT_TRUE(refused([](ODFCryptParameters& p) { p.checksumLength = 0; }));

    // A huge stated size allocates only what the data inflates to.
    ODFDecryptor dec;
    dec.m_parameters = good;
    ASSERT_TRUE(dec.Decrypt(L"pw", encrypted.data(), encrypted.size(), back, SIZE_MAX / 2));
    EXPECT_EQ(back, plain);
    // A stated size below the real one cuts the output.
    ASSERT_TRUE(dec.Decrypt(L"pw", encrypted.data(), encrypted.size(), back, 10));
    EXPECT_EQ(back.size(), 10u);
    // A partial AES block is refused.
    EXPECT_FALSE(dec.Decrypt(L"pw", encrypted.data(), encrypted.size() - 1, back, plain.size()));
}

// A manifest may state a checksum length far beyond the entry. The search for
// the real end of a short entry then covers only the padding of the last
// block: a wrong password on a large entry ends at once instead of hashing
// every prefix, and the right one still finds the end.
TEST(CryptoOdf, HugeChecksumLengthSearchesOnlyThePadding)
{
    for (bool weak : {false, true})
    {
        ODFCryptParameters params = DefaultODFParameters(weak);
        params.iterationCount = 16;
        params.checksumLength = INT32_MAX;
        ODFEncryptor enc;
        enc.SetParameters(params);
        const auto plain = Noise(1 << 20);
        std::vector<unsigned char> encrypted;
        ASSERT_GT(enc.Encrypt(L"pw", plain.data(), plain.size(), encrypted), 0u);

        ODFDecryptor dec;
        dec.m_parameters = enc.GetParameters();
        std::vector<unsigned char> back;
        EXPECT_FALSE(dec.Decrypt(L"wrong", encrypted.data(), encrypted.size(), back, plain.size())) << weak;
        ASSERT_TRUE(dec.Decrypt(L"pw", encrypted.data(), encrypted.size(), back, plain.size())) << weak;
        EXPECT_EQ(back, plain);
    }
}
