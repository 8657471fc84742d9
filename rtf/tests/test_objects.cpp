// Embedded objects: the OLE 1.0 data of "\objdata" becomes the package's
// embedded object, read back with olefile (python3-olefile), an independent
// compound-file reader.
#include "platform/compound/CompoundStorage.h"
#include "rtf/RtfUtils.h"
#include "rtf_test_util.h"
#include "tests/support/Programs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
    void Put32(std::string& out, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>(value >> (8 * i)));
    }

    // An OLE 1.0 embedded-object record around the native data.
    std::string Ole1(const std::string& className, const std::string& native)
    {
        std::string record;
        Put32(record, 0x00000501);
        Put32(record, 2);
        Put32(record, static_cast<uint32_t>(className.size() + 1));
        record += className;
        record.push_back('\0');
        Put32(record, 0);  // topic
        Put32(record, 0);  // item
        Put32(record, static_cast<uint32_t>(native.size()));
        record += native;
        return record;
    }

    std::string Hex(const std::string& bytes)
    {
        static const char kDigits[] = "0123456789abcdef";
        std::string out;
        for (unsigned char c : bytes)
            out += {kDigits[c >> 4], kDigits[c & 15]};
        return out;
    }

    std::string RtfWithObject(const std::string& record)
    {
        return "{\\rtf1 {\\object\\objemb\\objw1000\\objh1000{\\*\\objclass Package}{\\*\\objdata " + Hex(record) +
               "}{\\result {\\pict\\pngblip 89504e470d0a1a0a0000000d49484452}}}\\par}";
    }

    // The one embedded object of the package.
    std::string EmbeddedObject(const txtest::TempFolder& folder)
    {
        std::string found;
        const std::filesystem::path embeddings = folder.Native("docx/word/embeddings");
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(embeddings, ec))
        {
            EXPECT_TRUE(found.empty()) << "more than one embedded object";
            found = entry.path().string();
        }
        return found;
    }

    // olefile's listing: one line a stream, its name (control characters as
    // "\x01") and size.
    std::string OlefileListing(const std::string& path, int* code)
    {
        return txtest::RunProgram({"/usr/bin/python3", "-c",
                                   "import sys, olefile\n"
                                   "f = olefile.OleFileIO(sys.argv[1])\n"
                                   "for s in sorted(f.listdir()):\n"
                                   "    n = '/'.join(s)\n"
                                   "    print(n.encode('unicode_escape').decode(), f.get_size(n))\n",
                                   path},
                                  code);
    }
}

TEST(RtfObjects, PackageStreamOfACompoundFileIsEmbeddedAsItIs)
{
    txtest::TempFolder folder("rtfpackage");
    // A compound file with a "Package" stream, as Word embeds documents.
    const std::string package = "PK\x03\x04 an embedded package";
    const std::wstring compound = folder.Path(L"native.bin");
    {
        auto storage = OpenCompoundStorage(compound);
        ASSERT_TRUE(storage->Open(true, true));
        auto stream = OpenStorageStream(storage.get(), L"Package", true, package.size());
        ASSERT_TRUE(stream);
        ASSERT_EQ(WriteStorageStream(stream.get(), package.data(), package.size()), package.size());
        stream->Flush();
        stream.reset();
        storage->Close();
        ASSERT_EQ(storage->GetResult(), CompoundStorage::kResultOk);
    }
    ASSERT_EQ(rtftest::ToDocx(folder, RtfWithObject(Ole1("Package", folder.Read(L"native.bin")))), 0);
    const std::string embedded = EmbeddedObject(folder);
    ASSERT_FALSE(embedded.empty());
    const std::string bytes = txtest::ReadFile(embedded);
    EXPECT_TRUE(bytes == package) << bytes.size() << " bytes, not the package stream";
}

TEST(RtfObjects, OtherNativeDataBecomesAnOle10NativeStorage)
{
    txtest::TempFolder folder("rtfole10");
    const std::string native = "native bytes of an object";
    ASSERT_EQ(rtftest::ToDocx(folder, RtfWithObject(Ole1("Paint.Picture", native))), 0);
    const std::string embedded = EmbeddedObject(folder);
    ASSERT_FALSE(embedded.empty());
    int code = -1;
    const std::string listing = OlefileListing(embedded, &code);
    ASSERT_EQ(code, 0) << "olefile (python3-olefile) cannot read the embedded object";
    // The class name as the record stores it, its zero byte included.
    const size_t name = std::string("Paint.Picture").size() + 1;
    EXPECT_EQ(listing, "\\x01CompObj " + std::to_string(28 + 4 + name + 1 + 2 * (4 + name) + 16) +
                           "\n\\x01Ole 20\n\\x01Ole10Native " + std::to_string(native.size() + 4) +
                           "\n\\x03ObjInfo 6\n");
    const std::string stream = txtest::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, olefile\nsys.stdout.write(olefile.OleFileIO(sys.argv[1]).openstream('\\x01Ole10Native')"
         ".read()[4:].decode())",
         embedded},
        &code);
    EXPECT_EQ(stream, native);
}

TEST(RtfObjects, Ole1SizesPastTheDataAreClamped)
{
    // The native size says far more than the record holds.
    std::string record = Ole1("Package", "abc");
    record.replace(record.size() - 7, 4, std::string("\xff\xff\xff\x7f", 4));
    const RtfUtils::Ole1FormatReaderWriter read(reinterpret_cast<const uint8_t*>(record.data()), record.size());
    EXPECT_LE(read.m_nNativeDataSize, 3u);
    txtest::TempFolder folder("rtfole1size");
    ASSERT_EQ(rtftest::ToDocx(folder, RtfWithObject(record)), 0);
}
