// Containers with crafted "EncryptionInfo" and "EncryptedPackage" streams:
// values outside the limits end with an error at once, never with a long
// loop, a huge allocation or a read past the data.
#include "platform/compound/CompoundStorage.h"
#include "crypto/Descriptors.h"
#include "crypto/ECMAEncryptor.h"
#include "crypto/OfficeFileCrypt.h"
#include "crypto_test_support.h"
#include "platform/bedrock/ByteCursor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace CRYPT;
using namespace crypto_test;

namespace
{
    bool WriteContainer(const std::string& path, const std::string& info, const std::vector<unsigned char>& package)
    {
        auto storage = OpenCompoundStorage(Wide(path));
        if (!storage->Open(true, true)) return false;
        auto a = OpenStorageStream(storage.get(), L"EncryptionInfo", true, 0);
        if (WriteStorageStream(a.get(), info.data(), info.size()) != info.size()) return false;
        a->Flush();
        auto b = OpenStorageStream(storage.get(), L"EncryptedPackage", true, 0);
        if (!package.empty() && WriteStorageStream(b.get(), package.data(), package.size()) != package.size())
            return false;
        b->Flush();
        storage->Close();
        return storage->GetResult() == CompoundStorage::kResultOk;
    }

    std::string AgileInfo(const EncryptionParameters& p)
    {
        std::string xml;
        EXPECT_TRUE(WriteAgileDescriptor(p, xml));
        return std::string("\x04\x00\x04\x00\x40\x00\x00\x00", 8) + xml;
    }

    // A valid agile parameter set and package content for "pw".
    void MakeAgile(EncryptionParameters& p, std::vector<unsigned char>& content, size_t length = 5000)
    {
        std::vector<unsigned char> data(length, 0x41);
        ECMAEncryptor enc;
        auto params = DefaultEncryptionParameters(false);
        params.spinCount = 1000;
        enc.SetParameters(params);
        ASSERT_TRUE(enc.SetPassword(L"pw"));
        ASSERT_TRUE(enc.Encrypt(data.data(), data.size(), content));
        ASSERT_TRUE(enc.UpdateDataIntegrity(content.data(), content.size()));
        enc.GetParameters(p);
    }
}

TEST(CryptoCrafted, DescriptorValuesOutsideTheLimitsAreRefusedQuickly)
{
    EncryptionParameters good;
    std::vector<unsigned char> content;
    MakeAgile(good, content);
    TempFolder dir;
    const std::string out = dir.Native("out.zip");

    struct Case
    {
        const char* what;
        void (*change)(EncryptionParameters&);
    };
    const Case cases[] = {
        {"spin count above 10,000,000", [](EncryptionParameters& p) { p.spinCount = 10000001; }},
        {"spin count at the 32-bit limit", [](EncryptionParameters& p) { p.spinCount = 0x7FFFFFFF; }},
        {"negative spin count", [](EncryptionParameters& p) { p.spinCount = -5; }},
        {"huge key", [](EncryptionParameters& p) { p.keySize = 0x10000000; }},
        {"zero key", [](EncryptionParameters& p) { p.keySize = 0; }},
        {"AES key of 20 bytes", [](EncryptionParameters& p) { p.keySize = 20; }},
        {"huge block", [](EncryptionParameters& p) { p.blockSize = 0x7FFFFFFF; }},
        {"zero block", [](EncryptionParameters& p) { p.blockSize = 0; }},
        {"huge hash size", [](EncryptionParameters& p) { p.hashSize = 1 << 30; }},
        {"huge salt size", [](EncryptionParameters& p) { p.saltSize = 1 << 30; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EncryptionParameters p = good;
        c.change(p);
        const std::string container = dir.Native("c.docx");
        ASSERT_TRUE(WriteContainer(container, AgileInfo(p), content));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(DecryptOfficeFile(Wide(container), Wide(out), L"pw"), EOfficeCryptResult::UnsupportedEncryption);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }

    // Numbers that are no numbers, or beyond 64 bits, are refused too.
    EncryptionParameters p = good;
    std::string info = AgileInfo(p);
    for (size_t pos = 0; (pos = info.find("spinCount=\"1000\"", pos)) != std::string::npos;)
        info.replace(pos, 16, "spinCount=\"99999999999999999999999\"");
    const std::string container = dir.Native("big.docx");
    ASSERT_TRUE(WriteContainer(container, info, content));
    EXPECT_EQ(DecryptOfficeFile(Wide(container), Wide(out), L"pw"), EOfficeCryptResult::UnsupportedEncryption);

    // The untouched set opens.
    ASSERT_TRUE(WriteContainer(container, AgileInfo(good), content));
    EXPECT_EQ(DecryptOfficeFile(Wide(container), Wide(out), L"pw"), EOfficeCryptResult::Ok);
}

TEST(CryptoCrafted, PackageStreamSizesThatDoNotFit)
{
    EncryptionParameters p;
    std::vector<unsigned char> content;
    MakeAgile(p, content);
    TempFolder dir;
    const std::string container = dir.Native("c.docx");
    const std::string out = dir.Native("out.zip");

    auto attempt = [&](const std::vector<unsigned char>& package)
    {
        EXPECT_TRUE(WriteContainer(container, AgileInfo(p), package));
        const auto r = DecryptOfficeFile(Wide(container), Wide(out), L"pw");
        struct stat st;
        EXPECT_NE(::stat(out.c_str(), &st), 0) << "no target on failure";
        return r;
    };
    // Empty stream, shorter than the size field, a size beyond the data, the
    // largest size.
    EXPECT_EQ(attempt({}), EOfficeCryptResult::DamagedPackage);
    EXPECT_EQ(attempt({1, 2, 3}), EOfficeCryptResult::DamagedPackage);
    auto bigger = content;
    bigger[1] = 0x20;  // 5000 -> 5000 + 0x2000 * 256
    EXPECT_EQ(attempt(bigger), EOfficeCryptResult::DamagedPackage);
    auto largest = content;
    std::fill(largest.begin(), largest.begin() + 8, 0xFF);
    EXPECT_EQ(attempt(largest), EOfficeCryptResult::DamagedPackage);

    // Bytes past the last whole block are ignored; a smaller stated size
    // gives just that many bytes.
    auto slack = content;
    slack.push_back(0x99);
    ASSERT_TRUE(WriteContainer(container, AgileInfo(p), slack));
    ASSERT_EQ(DecryptOfficeFile(Wide(container), Wide(out), L"pw"), EOfficeCryptResult::Ok);
    EXPECT_EQ(ReadBytes(out), std::vector<unsigned char>(5000, 0x41));
    auto smaller = content;
    smaller[0] = 10;
    smaller[1] = 0;
    ASSERT_TRUE(WriteContainer(container, AgileInfo(p), smaller));
    ASSERT_EQ(DecryptOfficeFile(Wide(container), Wide(out), L"pw"), EOfficeCryptResult::Ok);
    EXPECT_EQ(ReadBytes(out), std::vector<unsigned char>(10, 0x41));
}

TEST(CryptoCrafted, DescriptorVersionsAndTruncatedInfo)
{
    EncryptionParameters p;
    std::vector<unsigned char> content;
    MakeAgile(p, content);
    TempFolder dir;
    const std::string container = dir.Native("c.docx");
    const std::string out = dir.Native("out.zip");
    const std::string xml = AgileInfo(p).substr(8);
    // Standard-only and extensible versions, and majors 2 and 5, are refused.
    for (const char* version :
         {"\x03\x00\x03\x00", "\x04\x00\x03\x00", "\x02\x00\x02\x00", "\x05\x00\x04\x00", "\x04\x00\x02\x00"})
    {
        ASSERT_TRUE(WriteContainer(container, std::string(version, 4) + std::string("\x40\0\0\0", 4) + xml, content));
        EXPECT_EQ(DecryptOfficeFile(Wide(container), Wide(out), L"pw"), EOfficeCryptResult::UnsupportedEncryption)
            << version[0] + 0 << "." << version[2] + 0;
    }
    // Every cut of the stream fails cleanly.
    const std::string info = AgileInfo(p);
    for (size_t cut : {0u, 3u, 7u, 8u, 100u, 500u})
    {
        ASSERT_TRUE(WriteContainer(container, info.substr(0, cut), content));
        EXPECT_NE(DecryptOfficeFile(Wide(container), Wide(out), L"pw"), EOfficeCryptResult::Ok) << cut;
    }
}

// An "EncryptionInfo" stream whose sector chain runs on through every FAT
// entry, past the end of the file: its size then reaches some 450 MB for a
// file of 450 KB. Reading it must not allocate what the chain states.
TEST(CryptoCrafted, InfoStreamChainingPastTheFileAllocatesLittle)
{
    constexpr uint32_t ss = 4096, per = ss / 4, fatSectors = 109, dirSector = 109, infoSector = 110;
    constexpr uint32_t kEnd = 0xFFFFFFFE, kNone = 0xFFFFFFFF;
    std::vector<uint8_t> b(static_cast<size_t>(infoSector + 2) * ss, 0);
    auto at = [](uint32_t sector) { return static_cast<size_t>(sector + 1) * ss; };
    auto put16 = [&](size_t o, uint16_t v) { NSBinary::StoreU16(b.data() + o, v); };
    auto put32 = [&](size_t o, uint32_t v) { NSBinary::StoreU32(b.data() + o, v); };
    const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(b.data(), sig, 8);
    put16(24, 0x3E);
    put16(26, 4);
    put16(28, 0xFFFE);
    put16(30, 12);
    put16(32, 6);
    put32(40, 1);
    put32(44, fatSectors);
    put32(48, dirSector);
    put32(56, 4096);
    put32(60, kEnd);
    put32(68, kEnd);
    for (uint32_t i = 0; i < 109; ++i)
        put32(76 + i * 4, i);
    const uint32_t entries = fatSectors * per;
    for (uint32_t i = 0; i < entries; ++i)
        put32(at(i / per) + (i % per) * 4,
              i < fatSectors ? 0xFFFFFFFD : (i == dirSector || i + 1 == entries ? kEnd : i + 1));
    auto entry =
        [&](uint32_t index, const std::u16string& name, uint8_t type, uint32_t child, uint32_t start, uint32_t size)
    {
        const size_t o = at(dirSector) + index * 128;
        for (size_t k = 0; k < name.size(); ++k)
            put16(o + k * 2, name[k]);
        put16(o + 64, static_cast<uint16_t>((name.size() + 1) * 2));
        b[o + 66] = type;
        put32(o + 68, kNone);
        put32(o + 72, kNone);
        put32(o + 76, child);
        put32(o + 116, start);
        put32(o + 120, size);
    };
    entry(0, u"Root Entry", 5, 1, kEnd, 0);
    entry(1, u"EncryptionInfo", 2, kNone, infoSector, 0xFFFFFFF0);
    for (uint32_t i = 2; i < ss / 128; ++i)
        entry(i, u"", 0, kNone, 0, 0);
    TempFolder dir;
    const std::string path = dir.Native("chain.docx");
    ASSERT_TRUE(txtest::WriteFile(path, b));

    struct rusage before
    {
    };
    getrusage(RUSAGE_SELF, &before);
    EncryptionParameters p;
    EXPECT_NE(ReadContainerEncryption(Wide(path), p), EOfficeCryptResult::Ok);
    struct rusage after
    {
    };
    getrusage(RUSAGE_SELF, &after);
    // Peak resident size in KB; reading the stated size took 450 MB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100L * 1024);
}
