// The editor binary forms of the macro project parts, written and read
// through the editor binary stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/ImageManager.h"
#include "editor_binary/PackagePartsBinary.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/VbaProject.h"
#include "tests/support/TempFolder.h"

using namespace OOX;
namespace fs = std::filesystem;
using NSBinPptxRW::CBinaryFileWriter;
using NSBinPptxRW::CBinaryReadError;
using NSBinPptxRW::CBinaryStreamReader;
using NSBinPptxRW::CImageManager;

namespace
{
    // A source package with the project files, the folder of an editor
    // binary ("editor", media files in "editor/media") and the package being
    // produced from it ("package/word").
    class MacroProjectsBinary : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            scratch.Write(L"source/vbaProject.bin", "VBA-BYTES");
            scratch.Write(L"source/jsaProject.bin", std::string("JS\0A", 4));
            fs::create_directories(scratch.Native("editor/media"));
            fs::create_directories(scratch.Native("package/word"));
            writer.SetMediaFolder(scratch.Path(L"editor/media"));
            EXPECT_TRUE(manager.SetDestinationFolder(scratch.Path(L"package/word")));
            reader.GetRelsBuilder()->SetImageManager(&manager);
            reader.SetSourceFolder(scratch.Path(L"editor"));
        }

        // Reads the stream written so far (plus trailing bytes) and checks
        // the record's type byte.
        void Attach(uint8_t expectedType, const std::vector<uint8_t>& trailing = {})
        {
            data.assign(writer.GetBuffer(), writer.GetBuffer() + writer.GetPosition());
            data.insert(data.end(), trailing.begin(), trailing.end());
            reader.AttachBuffer(data.data(), 0, static_cast<int32_t>(data.size()));
            ASSERT_EQ(reader.ReadUInt8(), expectedType);
        }
        void AttachRaw(const std::vector<uint8_t>& bytes)
        {
            data = bytes;
            reader.AttachBuffer(data.data(), 0, static_cast<int32_t>(data.size()));
        }

        txtest::TempFolder scratch;
        CBinaryFileWriter writer;
        CImageManager manager;
        CBinaryStreamReader reader;
        std::vector<uint8_t> data;
    };

    std::vector<uint8_t> Utf16(const std::string& ascii)
    {
        std::vector<uint8_t> out;
        for (char c : ascii)
        {
            out.push_back(static_cast<uint8_t>(c));
            out.push_back(0);
        }
        return out;
    }

    std::vector<uint8_t> Le32(int32_t v)
    {
        const uint32_t u = static_cast<uint32_t>(v);
        return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    }

    std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts)
    {
        std::vector<uint8_t> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }
}

TEST_F(MacroProjectsBinary, VbaProjectRoundTrip)
{
    VbaProject source(nullptr);
    source.SetMediaPath(scratch.Path(L"source/vbaProject.bin"));
    writer.BeginRecord(0x11);
    EXPECT_TRUE(WriteEditorBinary(source, writer));
    writer.EndRecord();

    // Attribute block with the file name; the file goes to the media folder.
    const std::vector<uint8_t> body = Concat({{0xFA, 0x00}, Le32(14), Utf16("vbaProject.bin"), {0xFB}});
    const std::vector<uint8_t> expected = Concat({{0x11}, Le32(static_cast<int32_t>(body.size())), body});
    EXPECT_EQ(std::vector<uint8_t>(writer.GetBuffer(), writer.GetBuffer() + writer.GetPosition()), expected);
    EXPECT_EQ(scratch.Read(L"editor/media/vbaProject.bin"), "VBA-BYTES");

    Attach(0x11, {0x99});
    VbaProject target(nullptr);
    EXPECT_TRUE(ReadEditorBinary(target, reader));
    EXPECT_EQ(reader.GetPosition(), static_cast<int32_t>(expected.size()));  // after the record
    EXPECT_EQ(scratch.Read(L"package/word/vbaProject.bin"), "VBA-BYTES");
    EXPECT_EQ(target.filename().m_strFilename, scratch.Path(L"package/word/vbaProject.bin"));
    EXPECT_TRUE(target.IsExist());
    EXPECT_FALSE(target.IsExternal());
}

TEST_F(MacroProjectsBinary, VbaRecordWithoutAttributeZeroLeavesNoPath)
{
    // Type 5 carries no value: the next byte is read as the next type.
    AttachRaw(Concat({Le32(3), {0xFA, 0x05, 0xFB}, {0x42}}));
    VbaProject target(nullptr);
    EXPECT_TRUE(ReadEditorBinary(target, reader));
    EXPECT_TRUE(target.filename().IsEmpty());
    EXPECT_EQ(reader.GetPosition(), 7);
    EXPECT_FALSE(fs::exists(scratch.Native("package/word/vbaProject.bin")));
}

TEST_F(MacroProjectsBinary, VbaRecordLengthIsNotTrustedBeyondTheData)
{
    struct Case
    {
        const char* name;
        int32_t length;
        int32_t endPosition;
    };
    const std::vector<uint8_t> body = Concat({{0xFA, 0x00}, Le32(0), {0xFB}});
    const int32_t whole = static_cast<int32_t>(4 + body.size());
    const Case cases[] = {
        {"longer than the data: stops at the end", 1000, whole},
        {"near 2^31: no overflow", 0x7FFFFFFF, whole},
        {"negative: no body", -5, 4},
        {"zero: no body", 0, 4},
    };
    for (const Case& c : cases)
    {
        AttachRaw(Concat({Le32(c.length), body}));
        VbaProject target(nullptr);
        EXPECT_NO_THROW((void)ReadEditorBinary(target, reader)) << c.name;
        EXPECT_EQ(reader.GetPosition(), c.endPosition) << c.name;
    }
}

TEST_F(MacroProjectsBinary, VbaNameCannotReachOutsideTheMediaFolder)
{
    scratch.Write(L"editor/secret.bin", "SECRET");
    for (const std::string name : {"../secret.bin", "..", "sub/x.bin", "..\\secret.bin"})
    {
        const std::vector<uint8_t> body =
            Concat({{0xFA, 0x00}, Le32(static_cast<int32_t>(name.size())), Utf16(name), {0xFB}});
        AttachRaw(Concat({Le32(static_cast<int32_t>(body.size())), body}));
        VbaProject target(nullptr);
        EXPECT_TRUE(ReadEditorBinary(target, reader));
        EXPECT_FALSE(fs::exists(scratch.Native("package/word/vbaProject.bin"))) << name;
        EXPECT_FALSE(target.IsExist()) << name;
        EXPECT_EQ(reader.GetPosition(), static_cast<int32_t>(4 + body.size())) << name;
    }
}

TEST_F(MacroProjectsBinary, WithoutAPackageNothingIsStored)
{
    reader.GetRelsBuilder()->SetImageManager(nullptr);
    scratch.Write(L"editor/media/vbaProject.bin", "VBA");
    const std::vector<uint8_t> body = Concat({{0xFA, 0x00}, Le32(14), Utf16("vbaProject.bin"), {0xFB}});
    AttachRaw(Concat({Le32(static_cast<int32_t>(body.size())), body, Le32(2), {'j', 's'}}));
    VbaProject vba(nullptr);
    EXPECT_TRUE(ReadEditorBinary(vba, reader));
    EXPECT_TRUE(vba.filename().IsEmpty());
    JsaProject jsa(nullptr);
    EXPECT_TRUE(ReadEditorBinary(jsa, reader));
    EXPECT_TRUE(jsa.filename().IsEmpty());
    EXPECT_EQ(reader.GetPosition(), static_cast<int32_t>(data.size()));
    EXPECT_TRUE(fs::is_empty(scratch.Native("package/word/media")));
    EXPECT_FALSE(fs::exists(scratch.Native("package/word/jsaProject.bin")));
}

TEST_F(MacroProjectsBinary, JsaProjectRoundTrip)
{
    JsaProject source(nullptr, CPartPath(scratch.Path(L"source/jsaProject.bin"), true));
    writer.BeginRecord(0x12);
    WriteEditorBinary(source, writer);
    writer.EndRecord();
    EXPECT_EQ(std::vector<uint8_t>(writer.GetBuffer(), writer.GetBuffer() + writer.GetPosition()),
              Concat({{0x12}, Le32(4), {'J', 'S', 0, 'A'}}));

    Attach(0x12, {0x77});
    manager.ContentTypes().m_mapDefaults.clear();
    JsaProject target(nullptr);
    EXPECT_TRUE(ReadEditorBinary(target, reader));
    EXPECT_EQ(reader.GetPosition(), 9);
    EXPECT_EQ(scratch.Read(L"package/word/jsaProject.bin"), std::string("JS\0A", 4));
    EXPECT_EQ(target.filename().m_strFilename, scratch.Path(L"package/word/jsaProject.bin"));
    EXPECT_EQ(manager.ContentTypes().m_mapDefaults.count(L"bin"), 1u);
}

TEST_F(MacroProjectsBinary, JsaRecordOfLengthZeroWritesNoFile)
{
    AttachRaw(Concat({Le32(0), {0x55}}));
    JsaProject target(nullptr);
    EXPECT_TRUE(ReadEditorBinary(target, reader));
    EXPECT_EQ(reader.GetPosition(), 4);
    EXPECT_TRUE(target.filename().IsEmpty());
    EXPECT_FALSE(fs::exists(scratch.Native("package/word/jsaProject.bin")));
}

TEST_F(MacroProjectsBinary, JsaRecordPastTheDataRaisesTheReaderError)
{
    for (int32_t length : {5, -1})
    {
        AttachRaw(Concat({Le32(length), {1, 2}}));
        JsaProject target(nullptr);
        EXPECT_THROW((void)ReadEditorBinary(target, reader), CBinaryReadError) << length;
        EXPECT_FALSE(fs::exists(scratch.Native("package/word/jsaProject.bin")));
    }
}

TEST_F(MacroProjectsBinary, JsaProjectWithoutItsFileWritesNothing)
{
    JsaProject source(nullptr, CPartPath(scratch.Path(L"source/missing.bin"), true));
    WriteEditorBinary(source, writer);
    EXPECT_EQ(writer.GetPosition(), 0u);
}
