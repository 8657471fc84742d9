// Key derivations, ciphers and descriptors. Expected values were computed
// separately from the published algorithm descriptions (Python's hashlib and
// a plain RC4), not with this code.
#include "crypto/CryptPrimitives.h"
#include "crypto/Descriptors.h"
#include "crypto/AgileBlockKeys.h"

#include <gtest/gtest.h>

#include <vector>

using namespace CRYPT;

namespace
{
    std::vector<unsigned char> V(const _buf& b) { return std::vector<unsigned char>(b.ptr(), b.ptr() + b.size()); }
    _buf Salt()
    {
        unsigned char s[16];
        for (int i = 0; i < 16; ++i)
            s[i] = static_cast<unsigned char>(0x10 + i);
        return _buf(s, 16);
    }
    const _buf kPassword(std::wstring(L"Password1234_"));
}

TEST(CryptoPrimitives, AgileKeyKnownAnswers)
{
    const _buf blockKey(kBlockKeyVerifierHashInput, 8);
    // SHA-512, 100000 iterations: the 64-byte hash is cut to 32 bytes.
    EXPECT_EQ(V(DeriveAgileKey(Salt(), kPassword, blockKey, 32, 100000, HashSHA512)),
              (std::vector<unsigned char>{0x5C, 0xC5, 0xC3, 0x91, 0xD1, 0x8A, 0x4D, 0x93, 0x3A, 0x68, 0x3A,
                                          0x27, 0xEB, 0x6F, 0x95, 0x3E, 0xC7, 0x13, 0x80, 0x44, 0xE0, 0x07,
                                          0xD3, 0x07, 0x67, 0x14, 0xE1, 0x78, 0x59, 0x36, 0x27, 0x21}));
    // SHA-1 with a 32-byte key: 20 hash bytes and twelve 0x36 bytes.
    EXPECT_EQ(V(DeriveAgileKey(Salt(), kPassword, blockKey, 32, 1000, HashSHA1)),
              (std::vector<unsigned char>{0x9F, 0x1C, 0x85, 0x08, 0x28, 0x5E, 0xF0, 0x09, 0x9A, 0xAF, 0x54,
                                          0x28, 0xB9, 0xDB, 0xD1, 0x1B, 0xAE, 0x8D, 0x5B, 0xB1, 0x36, 0x36,
                                          0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}));
}

TEST(CryptoPrimitives, StandardAndCryptoApiKeyKnownAnswers)
{
    // Standard: SHA-1, 50000 iterations, hash size 20: key 16 is X1's start,
    // key 32 runs on into X2.
    const std::vector<unsigned char> key32 = {0x53, 0xC4, 0xF5, 0xBC, 0x09, 0x03, 0x31, 0x17, 0x47, 0xDC, 0x31,
                                              0x09, 0xA6, 0xDB, 0xDB, 0xB8, 0xFE, 0x25, 0x42, 0xB9, 0xBA, 0x2E,
                                              0x41, 0x0B, 0x90, 0x2A, 0xDA, 0x8C, 0xBE, 0xB9, 0x3F, 0xCF};
    EXPECT_EQ(V(DeriveStandardKey(Salt(), kPassword, 20, 16, 50000, HashSHA1, 0)),
              std::vector<unsigned char>(key32.begin(), key32.begin() + 16));
    EXPECT_EQ(V(DeriveStandardKey(Salt(), kPassword, 20, 32, 50000, HashSHA1, 0)), key32);
    // CryptoAPI (no iterations), 40-bit key: 5 bytes then 11 zeros, per block.
    EXPECT_EQ(V(DeriveStandardKey(Salt(), kPassword, 20, 5, 0, HashSHA1, 0)),
              (std::vector<unsigned char>{0x84, 0x22, 0xCF, 0x3F, 0x52, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(V(DeriveStandardKey(Salt(), kPassword, 20, 5, 0, HashSHA1, 1)),
              (std::vector<unsigned char>{0xC2, 0xB7, 0x95, 0xC7, 0x8A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CryptoPrimitives, Pbkdf2KeyKnownAnswer)
{
    const std::string utf8 = "Password1234_";
    EXPECT_EQ(V(DerivePbkdf2Key(Salt(), _buf(utf8), 32, 1000, HashSHA256)),
              (std::vector<unsigned char>{0xB0, 0x5B, 0x12, 0xDD, 0x51, 0xB8, 0x0A, 0x99, 0x89, 0xCF, 0x0E,
                                          0x43, 0x92, 0x16, 0x39, 0xBD, 0x05, 0x18, 0x6B, 0xE9, 0x0F, 0x4F,
                                          0x28, 0xFD, 0x8E, 0x82, 0xB8, 0x7C, 0x01, 0x7E, 0x3D, 0xD1}));
}

TEST(CryptoPrimitives, RefusedArgumentsGiveEmptyKeysNotLoops)
{
    const _buf blockKey(kBlockKeyVerifierHashInput, 8);
    EXPECT_TRUE(DeriveAgileKey(Salt(), kPassword, blockKey, 32, kMaxSpinCount + 1, HashSHA512).empty());
    EXPECT_TRUE(DeriveAgileKey(Salt(), kPassword, blockKey, 32, -1, HashSHA512).empty());
    EXPECT_TRUE(DeriveAgileKey(Salt(), kPassword, blockKey, 0x7FFFFFFF / 8, 10, HashSHA512).empty());
    EXPECT_TRUE(DeriveStandardKey(Salt(), kPassword, 64, 16, 10, HashSHA1, 0).empty());  // hash size > SHA-1
    EXPECT_TRUE(DerivePbkdf2Key(Salt(), kPassword, 32, 0, HashSHA1).empty());
    EXPECT_TRUE(DerivePbkdf2Key(Salt(), kPassword, 32, kMaxSpinCount + 1, HashSHA1).empty());
    EXPECT_TRUE(HashConcat(Salt(), kPassword, HashSHA384).empty());
    EXPECT_TRUE(HashConcat(Salt(), kPassword, HashSHA224).empty());
    EXPECT_TRUE(HmacOf(Salt(), HashMD5, "x", 1).empty());
}

TEST(CryptoPrimitives, BlockModesPaddingAndRefusals)
{
    _buf key(Salt());
    _buf iv(Salt());
    std::vector<unsigned char> bytes(32, 0xAB);
    _buf in32(bytes.data(), 32), in20(bytes.data(), 20);
    _buf out;
    ASSERT_TRUE(EncryptWithCipher(key, iv, in32, out, CipherAesCbc, Padding::Pkcs7));
    EXPECT_EQ(out.size(), 32u);  // whole blocks: the padding block is cut
    _buf out20;
    ASSERT_TRUE(EncryptWithCipher(key, iv, in20, out20, CipherAesCbc, Padding::Pkcs7));
    EXPECT_EQ(out20.size(), 20u);  // 20 bytes of a padded 32-byte ciphertext
    _buf back;
    ASSERT_TRUE(DecryptWithCipher(key, iv, out, back, CipherAesCbc));
    EXPECT_EQ(V(back), bytes);
    // Without padding a block mode refuses partial blocks; unknown kinds fail.
    _buf bad;
    EXPECT_FALSE(DecryptWithCipher(key, iv, in20, bad, CipherAesCbc));
    EXPECT_FALSE(DecryptWithCipher(key, iv, in32, bad, CipherAesCfb));
    EXPECT_FALSE(DecryptWithCipher(key, iv, in32, bad, CipherNone));
    EXPECT_FALSE(DecryptWithCipher(_buf(bytes.data(), 7), iv, in32, bad, CipherAesEcb));  // bad AES key size
    // DES takes a 7-byte key as 8 and an empty IV as zeros.
    _buf des;
    EXPECT_TRUE(EncryptWithCipher(_buf(bytes.data(), 7), _buf(), in32, des, CipherDesCbc, Padding::None));
    // An empty value (a descriptor whose encrypted verifier is missing) gives
    // an empty result and touches no memory.
    _buf none, emptyOut;
    EXPECT_TRUE(DecryptWithCipher(key, iv, none, emptyOut, CipherAesEcb));
    EXPECT_TRUE(emptyOut.empty());
    EXPECT_TRUE(EncryptWithCipher(key, iv, none, emptyOut, CipherAesEcb, Padding::None));
    EXPECT_TRUE(emptyOut.empty());
}

TEST(CryptoDescriptors, AgileDescriptorRoundTripAndRefusals)
{
    EncryptionParameters p;
    p.cipherKind = CipherAesCbc;
    p.hashKind = HashSHA512;
    p.spinCount = 100000;
    p.keySize = 32;
    p.hashSize = 64;
    p.keyDataSalt = std::string("\x01\x02\x03<&>\"'", 9);
    p.passwordSalt = "0123456789abcdef";
    p.encryptedKeyValue = std::string(32, '\x7f');
    p.encryptedVerifierHashInput = std::string(16, '\x10');
    p.encryptedVerifierHashValue = std::string(64, '\x20');
    p.encryptedHmacKey = std::string(64, '\x30');
    p.encryptedHmacValue = std::string(64, '\x40');
    std::string xml;
    ASSERT_TRUE(WriteAgileDescriptor(p, xml));
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<encryption ", 0), 0u);
    EncryptionParameters q;
    ASSERT_TRUE(ReadAgileDescriptor(xml, q));
    EXPECT_EQ(q.cipherKind, p.cipherKind);
    EXPECT_EQ(q.hashKind, p.hashKind);
    EXPECT_EQ(q.spinCount, p.spinCount);
    EXPECT_EQ(q.keySize, p.keySize);
    EXPECT_EQ(q.hashSize, p.hashSize);
    EXPECT_EQ(q.keyDataSalt, p.keyDataSalt);
    EXPECT_EQ(q.passwordSalt, p.passwordSalt);
    EXPECT_EQ(q.encryptedKeyValue, p.encryptedKeyValue);
    EXPECT_EQ(q.encryptedVerifierHashInput, p.encryptedVerifierHashInput);
    EXPECT_EQ(q.encryptedVerifierHashValue, p.encryptedVerifierHashValue);
    EXPECT_EQ(q.encryptedHmacKey, p.encryptedHmacKey);
    EXPECT_EQ(q.encryptedHmacValue, p.encryptedHmacValue);

    // Another prefix for the password key encryptor, no encryptor at all, a
    // keyData without attributes, and text that is no XML are refused.
    std::string other = xml;
    for (size_t pos; (pos = other.find("p:encryptedKey")) != std::string::npos;)
        other.replace(pos, 14, "q:encryptedKey");
    EncryptionParameters r;
    EXPECT_FALSE(ReadAgileDescriptor(other, r));
    EXPECT_FALSE(ReadAgileDescriptor("<encryption><keyData saltSize=\"16\"/></encryption>", r));
    EXPECT_FALSE(ReadAgileDescriptor("<encryption><keyData/><keyEncryptors><keyEncryptor>"
                                     "<p:encryptedKey spinCount=\"1\"/></keyEncryptor></keyEncryptors></encryption>",
                                     r));
    EXPECT_FALSE(ReadAgileDescriptor("not xml", r));
}

TEST(CryptoDescriptors, StandardHeaderRoundTripAndTruncation)
{
    EncryptionParameters p;
    p.isAgile = false;
    p.cipherKind = CipherAesEcb;
    p.keySize = 16;
    p.hashKind = HashSHA1;
    p.hashSize = 20;
    p.passwordSalt = std::string(16, 's');
    p.encryptedVerifierHashInput = std::string(16, 'v');
    p.encryptedVerifierHashValue = std::string(32, 'h');
    p.spinCount = 7;
    unsigned char buffer[4096];
    int length = sizeof buffer;
    ASSERT_TRUE(WriteStandardHeader(buffer, length, p));
    EncryptionParameters q;
    ASSERT_TRUE(ReadStandardHeader(buffer, static_cast<size_t>(length), q));
    EXPECT_EQ(q.cipherKind, CipherAesEcb);
    EXPECT_EQ(q.keySize, 16);
    EXPECT_EQ(q.hashKind, HashSHA1);
    EXPECT_EQ(q.spinCount, 50000);
    EXPECT_EQ(q.passwordSalt, p.passwordSalt);
    EXPECT_EQ(q.encryptedVerifierHashInput, p.encryptedVerifierHashInput);
    EXPECT_EQ(q.encryptedVerifierHashValue, p.encryptedVerifierHashValue);
    // Every cut before the verifier hash is refused, never read past.
    for (int cut = 0; cut < length - 32; ++cut)
    {
        std::vector<unsigned char> part(buffer, buffer + cut);
        EncryptionParameters r;
        EXPECT_FALSE(ReadStandardHeader(part.data(), part.size(), r)) << cut;
    }
    // A salt size beyond the stream is refused.
    std::vector<unsigned char> big(buffer, buffer + length);
    const size_t saltPos = static_cast<size_t>(buffer[0]) + 4;  // after the header and its size field
    big[saltPos] = 0xFF;
    big[saltPos + 1] = 0xFF;
    EncryptionParameters r;
    EXPECT_FALSE(ReadStandardHeader(big.data(), big.size(), r));
    // RC4: KeySize 0 is a 40-bit key, 128 a 16-byte key.
    p.cipherKind = CipherRC4;
    p.keySize = 5;
    length = sizeof buffer;
    ASSERT_TRUE(WriteStandardHeader(buffer, length, p));
    ASSERT_TRUE(ReadStandardHeader(buffer, static_cast<size_t>(length), q));
    EXPECT_EQ(q.cipherKind, CipherRC4);
    EXPECT_EQ(q.keySize, 5);
}

// The AlgID rule every CryptoAPI header reader shares (the package
// container's standard header and the legacy binaries' headers).
TEST(CryptoDescriptors, CryptoApiAlgIdGivesCipherAndKeySize)
{
    struct Case
    {
        uint32_t algId;
        uint32_t keyBits;
        bool known;
        int32_t cipher;
        int32_t keySize;
    };
    const Case cases[] = {
        {0x660E, 128, true, CipherAesEcb, 16},
        {0x660F, 0, true, CipherAesEcb, 24},
        {0x6610, 256, true, CipherAesEcb, 32},
        {0x6801, 0, true, CipherRC4, 5},
        {0x6801, 4, true, CipherRC4, 5},  // below one byte: a 40-bit key, never an empty one
        {0x6801, 40, true, CipherRC4, 5},
        {0x6801, 128, true, CipherRC4, 16},
        {0x6801, 0xFFFFFFFF, true, CipherRC4, 1024},
        {0x6601, 64, false, CipherBlowfishCfb, 9},  // DES is the container header's own addition
        {0, 40, false, CipherBlowfishCfb, 9},
    };
    for (const Case& c : cases)
    {
        EncryptionParameters p;
        p.cipherKind = CipherBlowfishCfb;
        p.keySize = 9;
        EXPECT_EQ(SetCryptoApiCipher(p, c.algId, c.keyBits), c.known) << std::hex << c.algId;
        EXPECT_EQ(p.cipherKind, c.cipher) << std::hex << c.algId;
        EXPECT_EQ(p.keySize, c.keySize) << std::hex << c.algId << " " << std::dec << c.keyBits;
    }
}

TEST(CryptoPrimitives, EncryptionParameterDefaults)
{
    CRYPT::EncryptionParameters parameters;
    parameters.cipherKind = CRYPT::CipherRC4;
    parameters.keySize = 5;
    parameters.passwordSalt = "salt";
    parameters.isAgile = false;
    CRYPT::EncryptionParameters& same = CRYPT::InitEncryptionParameters(parameters);
    EXPECT_EQ(&parameters, &same);
    EXPECT_EQ(CRYPT::CipherAesCbc, parameters.cipherKind);
    EXPECT_EQ(CRYPT::HashSHA1, parameters.hashKind);
    EXPECT_EQ(100000, parameters.spinCount);
    EXPECT_EQ(16, parameters.keySize);
    EXPECT_EQ(20, parameters.hashSize);
    EXPECT_EQ(16, parameters.blockSize);
    EXPECT_EQ(16, parameters.saltSize);
    EXPECT_TRUE(parameters.passwordSalt.empty() && parameters.keyDataSalt.empty() &&
                parameters.encryptedKeyValue.empty() && parameters.encryptedVerifierHashInput.empty() &&
                parameters.encryptedVerifierHashValue.empty() && parameters.encryptedHmacKey.empty() &&
                parameters.encryptedHmacValue.empty());
    EXPECT_TRUE(parameters.isAgile);
}
