// Legacy binary protection: the encryption headers of the corpus .doc, .xls
// and .ppt files are found and recognised, the passwords verify against them,
// and the decrypted record data matches the plain files. RC4 and XOR
// known answers come from the published algorithm descriptions.
#include "platform/bedrock/ByteCursor.h"
#include "platform/compound/CompoundStorage.h"
#include "crypto/BiffCrypt.h"
#include "crypto/ECMADecryptor.h"
#include "crypto/LegacyDecryptors.h"
#include "crypto_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace CRYPT;
using namespace crypto_test;

namespace
{
    const std::wstring kPassword = L"Password1234_";
    const std::wstring kXorPassword = L"123456789012345";

    // The little-endian value at p; 0 when the bytes are not all there.
    uint16_t Le16(const std::vector<unsigned char>& b, size_t p)
    {
        return NSBinary::CByteCursor(b.data(), b.size()).SubAt(p, 2).ReadU16();
    }
    uint32_t Le32(const std::vector<unsigned char>& b, size_t p)
    {
        return NSBinary::CByteCursor(b.data(), b.size()).SubAt(p, 4).ReadU32();
    }

    std::vector<unsigned char> ReadStream(const std::string& file, const std::wstring& name)
    {
        auto storage = OpenCompoundStorage(Wide(file));
        if (!storage->Open(false, false)) return {};
        auto stream = OpenStorageStream(storage.get(), name);
        std::vector<unsigned char> out(stream->Size());
        out.resize(ReadStorageStream(stream.get(), out.data(), out.size()));
        return out;
    }

    enum class Kind
    {
        None,
        Xor,
        Rc4,
        CryptoApi
    };

    // What a legacy file's encryption header says, with the header itself.
    struct Found
    {
        Kind kind = Kind::None;
        LegacyEncryptionHeader header;
        uint16_t xorKey = 0, xorVerifier = 0;
        size_t filePassEnd = 0;  // xls: stream offset after the FilePass record
    };

    Found FromHeaderBytes(const unsigned char* data, size_t length)
    {
        Found f;
        EXPECT_TRUE(f.header.Load(data, length));
        f.kind = f.header.plainRc4 ? Kind::Rc4 : Kind::CryptoApi;
        return f;
    }

    // Workbook: the FilePass record after the first BOF.
    Found InspectXls(const std::string& file)
    {
        const auto wb = ReadStream(file, L"Workbook");
        Found f;
        for (size_t pos = 0; pos + 4 <= wb.size();)
        {
            const uint16_t type = Le16(wb, pos), size = Le16(wb, pos + 2);
            if (type == 0x002F)
            {
                const uint16_t encryptionType = Le16(wb, pos + 4);
                if (encryptionType == 0)
                {
                    f.kind = Kind::Xor;
                    f.xorKey = Le16(wb, pos + 6);
                    f.xorVerifier = Le16(wb, pos + 8);
                }
                else
                {
                    f = FromHeaderBytes(wb.data() + pos + 6, size - 2u);
                }
                f.filePassEnd = pos + 4 + size;
                return f;
            }
            if (type == 0x000A)  // EOF of the globals
                break;
            pos += 4u + size;
        }
        return f;
    }

    // Word: the FIB flags, then the header at the start of the table stream.
    Found InspectDoc(const std::string& file)
    {
        const auto wd = ReadStream(file, L"WordDocument");
        Found f;
        EXPECT_EQ(Le16(wd, 0), 0xA5EC);
        const uint16_t flags = Le16(wd, 0x0A);
        if (!(flags & 0x0100)) return f;
        const uint32_t lKey = Le32(wd, 0x0E);
        if (flags & 0x8000)
        {
            f.kind = Kind::Xor;
            f.xorVerifier = static_cast<uint16_t>(lKey);
            return f;
        }
        const auto table = ReadStream(file, (flags & 0x0200) ? L"1Table" : L"0Table");
        EXPECT_LE(lKey, table.size());
        return FromHeaderBytes(table.data(), std::min<size_t>(lKey, table.size()));
    }

    // PowerPoint: CurrentUser -> UserEditAtom -> persist directory -> the
    // CryptSession10Container named by encryptSessionPersistIdRef.
    Found InspectPpt(const std::string& file)
    {
        Found f;
        const auto cu = ReadStream(file, L"Current User");
        const auto doc = ReadStream(file, L"PowerPoint Document");
        if (Le32(cu, 12) != 0xF3D1C4DF)  // the token of an encrypted document
            return f;
        const uint32_t edit = Le32(cu, 16);
        EXPECT_EQ(Le16(doc, edit + 2), 0x0FF5);
        EXPECT_GE(Le32(doc, edit + 4), 0x20u);
        const uint32_t persistDir = Le32(doc, edit + 20);
        const uint32_t sessionId = Le32(doc, edit + 36);
        const uint32_t dirLen = Le32(doc, persistDir + 4);
        uint32_t sessionOffset = 0;
        for (size_t p = persistDir + 8; p + 4 <= persistDir + 8 + dirLen;)
        {
            const uint32_t entry = Le32(doc, p);
            const uint32_t first = entry & 0xFFFFF, count = entry >> 20;
            for (uint32_t i = 0; i < count; ++i)
                if (first + i == sessionId) sessionOffset = Le32(doc, p + 4 + 4 * i);
            p += 4 + 4 * static_cast<size_t>(count);
        }
        EXPECT_EQ(Le16(doc, sessionOffset + 2), 0x2F14);
        const uint32_t len = Le32(doc, sessionOffset + 4);
        EXPECT_LE(sessionOffset + 8 + static_cast<size_t>(len), doc.size());
        return FromHeaderBytes(doc.data() + sessionOffset + 8, len);
    }

    // Decrypts the record data of a workbook stream after FilePass (record
    // headers stay in clear) and returns the CodePage record's value.
    int DecryptedCodePage(const std::string& file, Decryptor& d, size_t start)
    {
        auto wb = ReadStream(file, L"Workbook");
        for (size_t pos = start; pos + 4 <= wb.size();)
        {
            const uint16_t type = Le16(wb, pos), size = Le16(wb, pos + 2);
            if (pos + 4 + size > wb.size()) break;
            // Records that are never encrypted.
            const bool clear = type == 0x0809 || type == 0x002F || type == 0x0194 || type == 0x0195 || type == 0x00E1 ||
                               type == 0x0196 || type == 0x0138;
            if (!clear) d.DecryptStream(wb.data() + pos + 4, size, pos + 4, 1024);
            if (type == 0x0042) return Le16(wb, pos + 4);
            pos += 4u + size;
        }
        return -1;
    }
}

TEST(CryptoLegacy, CorpusFilesAreRecognisedAndPasswordsVerify)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* file;
        Kind kind;
    };
    const Case cases[] = {
        {"inputs/rc4cryptoapi_password.doc", Kind::CryptoApi},
        {"inputs/rc4cryptoapi_password.xls", Kind::CryptoApi},
        {"inputs/rc4cryptoapi_password.ppt", Kind::CryptoApi},
        {"inputs/xor_password_123456789012345.xls", Kind::Xor},
        {"inputs/plain.doc", Kind::None},
        {"inputs/plain.xls", Kind::None},
        {"inputs/plain.ppt", Kind::None},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string path = CryptoCorpusFile(c.file);
        const std::string name = c.file;
        Found f = name.ends_with(".doc")   ? InspectDoc(path)
                  : name.ends_with(".xls") ? InspectXls(path)
                                           : InspectPpt(path);
        ASSERT_EQ(f.kind, c.kind);
        if (f.kind == Kind::CryptoApi)
        {
            EXPECT_EQ(f.header.parameters.cipherKind, CipherRC4);
            EXPECT_EQ(f.header.parameters.spinCount, 0);
            EXPECT_TRUE(f.header.CreateDecryptor(kPassword)->IsVerified());
            EXPECT_FALSE(f.header.CreateDecryptor(L"Password1234")->IsVerified());
            EXPECT_FALSE(f.header.CreateDecryptor(L"")->IsVerified());
            // A wrong password, then the right one, on the same decryptor.
            auto d = f.header.CreateDecryptor(L"wrong");
            EXPECT_FALSE(d->IsVerified());
            EXPECT_TRUE(d->SetPassword(kPassword));
        }
        else if (f.kind == Kind::Xor)
        {
            XORDecryptor d(2, f.xorKey, f.xorVerifier, kXorPassword);
            EXPECT_TRUE(d.IsVerified());
            EXPECT_FALSE(d.SetPassword(L"123456789012346"));
            EXPECT_FALSE(d.SetPassword(L""));
            EXPECT_TRUE(d.SetPassword(kXorPassword));
        }
    }
}

TEST(CryptoLegacy, WorkbookRecordsDecryptToTheirPlainValues)
{
    TX_SKIP_WITHOUT_CORPUS();
    // The CodePage record of both protected workbooks holds 1200 (UTF-16).
    {
        const std::string path = CryptoCorpusFile("inputs/rc4cryptoapi_password.xls");
        Found f = InspectXls(path);
        auto d = f.header.CreateDecryptor(kPassword);
        ASSERT_TRUE(d->IsVerified());
        EXPECT_EQ(DecryptedCodePage(path, *d, f.filePassEnd), 1200);
    }
    {
        const std::string path = CryptoCorpusFile("inputs/xor_password_123456789012345.xls");
        Found f = InspectXls(path);
        XORDecryptor d(2, f.xorKey, f.xorVerifier, kXorPassword);
        ASSERT_TRUE(d.IsVerified());
        EXPECT_EQ(DecryptedCodePage(path, d, f.filePassEnd), 1200);
    }
}

TEST(CryptoLegacy, WordDocumentStreamDecryptsToThePlainFile)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::string path = CryptoCorpusFile("inputs/rc4cryptoapi_password.doc");
    Found f = InspectDoc(path);
    auto d = f.header.CreateDecryptor(kPassword);
    ASSERT_TRUE(d->IsVerified());
    auto stream = ReadStream(path, L"WordDocument");
    const auto plain = ReadStream(CryptoCorpusFile("outputs/rc4cryptoapi_password_plain.doc"), L"WordDocument");
    ASSERT_EQ(stream.size(), plain.size());
    // Decrypt in uneven pieces, as a reader would, crossing 512-byte blocks.
    for (size_t pos = 0; pos < stream.size();)
    {
        const size_t n = std::min<size_t>(700, stream.size() - pos);
        d->DecryptStream(stream.data() + pos, n, pos, 512);
        pos += n;
    }
    // The first 68 bytes of the file information block are stored in clear.
    EXPECT_TRUE(std::equal(stream.begin() + 68, stream.end(), plain.begin() + 68));
}

TEST(CryptoLegacy, Rc4KnownAnswers)
{
    // Salt 0x10..0x1F, verifier 0xA0..0xAF, password "Password1234_"; the
    // encrypted verifier and hash, and the ciphertext of bytes i & 0xFF at
    // stream offsets 1020..1029 (blocks of 1024), were computed separately.
    unsigned char block[48];
    for (int i = 0; i < 16; ++i)
        block[i] = static_cast<unsigned char>(0x10 + i);
    const unsigned char encVerifier[16] = {0xCB, 0x53, 0x88, 0x15, 0xB2, 0x99, 0x30, 0xA8,
                                           0x7B, 0xE7, 0xC2, 0x98, 0xD0, 0xFB, 0x87, 0x4E};
    const unsigned char encHash[16] = {0x32, 0x7B, 0x17, 0x3C, 0xA5, 0x0B, 0xB5, 0xE3,
                                       0xB6, 0x05, 0xB9, 0x6F, 0x09, 0xDB, 0xC4, 0x39};
    std::memcpy(block + 16, encVerifier, 16);
    std::memcpy(block + 32, encHash, 16);
    RC4Decryptor d(block, kPassword);
    ASSERT_TRUE(d.IsVerified());
    unsigned char data[10] = {0x57, 0x82, 0xD9, 0x3A, 0x79, 0x5B, 0x0F, 0xEC, 0x17, 0x5E};
    d.DecryptStream(data, sizeof data, 1020, 1024);  // 4 bytes of block 0, 6 of block 1
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(data[i], static_cast<unsigned char>((1020 + i) & 0xFF)) << i;

    EXPECT_FALSE(d.SetPassword(L"Password1234"));
    unsigned char untouched[4] = {1, 2, 3, 4};
    d.DecryptStream(untouched, 4, 0, 1024);  // unverified: data left as it was
    EXPECT_EQ(untouched[0], 1);
    EXPECT_FALSE(d.SetPassword(L"0123456789abcdef"));  // 16 characters: never verified
    EXPECT_FALSE(d.SetPassword(L""));
    EXPECT_TRUE(d.SetPassword(kPassword));
}

TEST(CryptoLegacy, XorVerifierAndKeyFollowThePublishedMethod)
{
    TX_SKIP_WITHOUT_CORPUS();
    // The verifier as the published method 1 computes it: the bytes with the
    // length in front, walked backwards with a 15-bit rotation.
    auto reference = [](const std::string& pw)
    {
        std::vector<unsigned char> arr;
        arr.push_back(static_cast<unsigned char>(pw.size()));
        arr.insert(arr.end(), pw.begin(), pw.end());
        uint16_t v = 0;
        for (size_t i = arr.size(); i-- > 0;)
        {
            const uint16_t i1 = (v & 0x4000) ? 1 : 0;
            const uint16_t i2 = static_cast<uint16_t>((v * 2) & 0x7FFF);
            v = static_cast<uint16_t>((i1 | i2) ^ arr[i]);
        }
        return static_cast<uint16_t>(v ^ 0xCE4B);
    };
    for (const std::string pw : {"a", "abc", "Password1234_", "123456789012345", "\xff\x80zz"})
    {
        const auto* b = reinterpret_cast<const unsigned char*>(pw.data());
        EXPECT_EQ(XORCrypt::PasswordVerifier(b, pw.size()), reference(pw)) << pw;
    }
    // The corpus workbook stores the key and verifier of its password.
    Found f = InspectXls(CryptoCorpusFile("inputs/xor_password_123456789012345.xls"));
    const std::string pw = "123456789012345";
    const auto* b = reinterpret_cast<const unsigned char*>(pw.data());
    EXPECT_EQ(XORCrypt::XorKey(b, pw.size()), f.xorKey);
    EXPECT_EQ(XORCrypt::PasswordVerifier(b, pw.size()), f.xorVerifier);
    // An empty password verifies only against a zero key and verifier.
    EXPECT_TRUE(XORCrypt(2, 0, 0, L"").IsVerified());
    EXPECT_FALSE(XORCrypt(2, 1, 0, L"").IsVerified());
    EXPECT_FALSE(XORCrypt(2, 0, 0, L"12345678901234567").IsVerified());  // 17 characters
}

TEST(CryptoLegacy, XorKeyPositions)
{
    // Variant 2: DecryptAt of 10 bytes at offset 20 starts at array entry
    // (20 + 10) mod 16 = 14 and wraps; encrypting (rotate right 3 after the
    // XOR) and decrypting are inverse at every offset.
    XORCrypt c(2, 0, 0, L"");
    unsigned char zeros[16] = {};
    c.DecryptAt(zeros, 16, 0, 1024);  // offset 16 mod 16 = 0: the array itself
    unsigned char data[10];
    for (int i = 0; i < 10; ++i)
    {
        const unsigned char k = zeros[(14 + i) % 16];
        const unsigned char plain = static_cast<unsigned char>(0x21 + i);
        const unsigned char x = static_cast<unsigned char>(plain ^ k);
        data[i] = static_cast<unsigned char>((x >> 3) | (x << 5));
    }
    c.DecryptAt(data, 10, 20, 1024);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(data[i], 0x21 + i) << i;
    // Variant 1: zero bytes, and bytes equal to their key byte, stay.
    XORCrypt w(1, 0, 0, L"");
    unsigned char key[16] = {};
    unsigned char probe[16];
    std::memset(probe, 0xFF, 16);
    w.SetKeyOffset(0);
    w.Decrypt(probe, 16, 0);
    unsigned char ones[16];
    std::memset(ones, 0x01, 16);
    w.SetKeyOffset(0);
    w.Decrypt(ones, 16, 0);
    for (int i = 0; i < 16; ++i)  // a probe equal to its key byte stays: use the other
        key[i] =
            probe[i] != 0xFF ? static_cast<unsigned char>(probe[i] ^ 0xFF) : static_cast<unsigned char>(ones[i] ^ 0x01);
    unsigned char same[3] = {key[0], 0x00, static_cast<unsigned char>(key[2] ^ 0x5A)};
    w.SetKeyOffset(0);
    w.Decrypt(same, 3, 0);
    EXPECT_EQ(same[0], key[0]);  // equal to its key byte: left alone
    EXPECT_EQ(same[1], 0x00);    // zero: left alone
    EXPECT_EQ(same[2], 0x5A);    // any other byte is XORed
}

TEST(CryptoLegacy, CraftedHeadersAreRefused)
{
    TX_SKIP_WITHOUT_CORPUS();
    Found f = InspectDoc(CryptoCorpusFile("inputs/rc4cryptoapi_password.doc"));
    ASSERT_EQ(f.kind, Kind::CryptoApi);
    const auto table = ReadStream(CryptoCorpusFile("inputs/rc4cryptoapi_password.doc"), L"1Table");
    const uint32_t headerSize = Le32(table, 8);
    const size_t saltField = 12 + headerSize;
    // Every truncation before the verifier hash is refused.
    for (size_t cut = 0; cut < saltField + 4 + 16 + 16 + 4; ++cut)
    {
        LegacyEncryptionHeader h;
        EXPECT_FALSE(h.Load(table.data(), cut)) << cut;
    }
    // A salt size that runs past the data, or a huge one.
    for (uint32_t salt : {0u, 0x1000u, 0xFFFFFFFFu})
    {
        std::vector<unsigned char> bad(table.begin(), table.begin() + 400);
        for (int i = 0; i < 4; ++i)
            bad[saltField + static_cast<size_t>(i)] = static_cast<unsigned char>(salt >> (8 * i));
        LegacyEncryptionHeader h;
        EXPECT_FALSE(h.Load(bad.data(), bad.size())) << salt;
    }
    // A CSP name without terminator.
    std::vector<unsigned char> noName(table.begin(), table.begin() + 48);
    std::fill(noName.begin() + 44, noName.end(), 'A');
    LegacyEncryptionHeader h;
    EXPECT_FALSE(h.Load(noName.data(), noName.size()));
    // DecryptStream with a zero block length does nothing (no division).
    auto d = f.header.CreateDecryptor(kPassword);
    unsigned char data[4] = {1, 2, 3, 4};
    d->DecryptStream(data, 4, 10, 0);
    EXPECT_EQ(data[0], 1);
}
