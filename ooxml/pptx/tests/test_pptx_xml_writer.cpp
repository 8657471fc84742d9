// The XML text writer of the presentation model, its text helpers and the
// small file class.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>

#include "ooxml/pptx/CFile.h"
#include "ooxml/pptx/Logic/Gd.h"
#include "ooxml/pptx/WrapperFile.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Random.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

TEST(PptxXmlWriter, AttributesAndTextAreEscapedAndForbiddenCharactersBecomeSpaces)
{
    NSBinPptxRW::CXmlTextWriter writer;
    writer.StartNode(L"a:t");
    writer.WriteAttribute(L"v", L"<&\"\"\x01");
    writer.WriteAttributeInt(L"n", -12);
    writer.WriteAttributeBool(L"b", true);
    NSCommon::nullable_string unset;
    writer.WriteNullableAttributeEscaped(L"u", unset);
    writer.EndAttributes();
    writer.WriteStringXml(L"a\x0B"
                          L"b'");
    writer.WriteNodeEnd(L"a:t");
    EXPECT_EQ(writer.GetXmlString(), L"<a:t v=\"&lt;&amp;&quot;&quot; \" n=\"-12\" b=\"1\">a b&apos;</a:t>");

    NSBinPptxRW::CXmlTextWriter empty;
    empty.StartNode(L"x");
    empty.WriteNodeEnd(L"x", true, true);
    empty.StartNode(L"y");
    empty.WriteNodeEnd(L"y", true, false);
    EXPECT_EQ(empty.GetXmlString(), L"<x/><y>");
}

TEST(PptxXmlWriter, EveryWriterStartsEmptyAndLongPiecesAreWrittenWhole)
{
    {
        NSBinPptxRW::CXmlTextWriter first;
        first.WriteString(std::wstring(5000, L'a'));
    }
    NSBinPptxRW::CXmlTextWriter writer;
    EXPECT_EQ(writer.GetSize(), 0u);
    const std::wstring name(150, L'n');
    const std::wstring value = std::wstring(140, L'v') + L"<";
    writer.StartNode(name);
    {
        // A writer made while another one is in use has its own text.
        NSBinPptxRW::CXmlTextWriter inner;
        inner.StartNode(L"a:b");
        inner.WriteAttribute(L"c", L"d");
        inner.WriteAttributeInt(L"n", INT64_MIN);
        inner.EndAttributes();
        inner.EndNode(L"a:b");
        EXPECT_EQ(inner.GetXmlString(), L"<a:b c=\"d\" n=\"-9223372036854775808\"></a:b>");
    }
    writer.WriteAttribute(name, value);
    writer.WriteAttributeInt(name, 7);
    writer.EndAttributes();
    writer.EndNode(name);
    EXPECT_EQ(writer.GetXmlString(), L"<" + name + L" " + name + L"=\"" + std::wstring(140, L'v') + L"&lt;\" " + name +
                                         L"=\"7\"></" + name + L">");
}

TEST(PptxXmlWriter, EncodeXmlStringKeepsPairsAndReplacesLoneSurrogates)
{
    const std::wstring pair = L"\U0001F600";
    EXPECT_EQ(EncodeXmlString(L"a\x01"
                              L"b" +
                              pair + L"&"),
              L"a b" + pair + L"&amp;");
    std::wstring lone = L"x";
    lone += static_cast<wchar_t>(0xD800);
    lone += L"y";
    EXPECT_EQ(EncodeXmlString(lone), L"x y");
    EXPECT_EQ(EncodeXmlString(std::wstring(L"ab\0cd", 5), false), L"ab");
}

TEST(PptxXmlWriter, RelationshipReferences)
{
    CRelationshipRef ref;
    ref.FromString(L"rId7");
    EXPECT_TRUE(ref.m_hasNumber);
    EXPECT_EQ(ref.m_number, 7);
    EXPECT_EQ(ref.ToString(), L"rId7");
    ref.FromString(L"rId12");
    EXPECT_EQ(ref.m_number, 12);
    ref.FromString(L"rIdx");
    EXPECT_FALSE(ref.m_hasNumber);
    EXPECT_EQ(ref.ToString(), L"rIdx");
    EXPECT_EQ(CRelationshipRef(3).ToString(), L"rId3");
    EXPECT_EQ(CRelationshipRef().ToString(), L"");
}

TEST(PptxXmlWriter, GuidTextLayoutFromTheInjectableGenerator)
{
    NSRandom::SetSeed(42);
    const std::wstring first = CreateGuidText();
    NSRandom::SetSeed(42);
    EXPECT_EQ(CreateGuidText(), first);
    for (int i = 0; i < 50; ++i)
    {
        const std::wstring guid = CreateGuidText();
        ASSERT_EQ(guid.size(), 36u);
        EXPECT_EQ(guid[8], L'-');
        EXPECT_EQ(guid[14], L'4');
        EXPECT_NE(std::wstring(L"89AB").find(guid[19]), std::wstring::npos) << guid;
        // Byte values are printed with four digits.
        EXPECT_EQ(guid.substr(9, 2), L"00");
        EXPECT_EQ(guid.substr(24, 2), L"00");
    }
    NSRandom::Reset();
}

TEST(PptxXmlWriter, AttributeStringsOfTheTextForms)
{
    std::wstring text;
    AppendXmlAttribute(text, L"a", L"x<y");
    AppendXmlAttributeInt(text, L"b", 5);
    AppendXmlAttributeBoolIfSet(text, L"c", NSCommon::nullable_bool(true));
    AppendXmlAttributeIntIfSet(text, L"d", NSCommon::nullable_int());
    EXPECT_EQ(text, L" a=\"x&lt;y\" b=\"5\" c=\"true\"");
    std::vector<PPTX::Logic::Gd> none;
    NSBinPptxRW::CXmlTextWriter writer;
    writer.WriteElementList(L"p:x", none);
    EXPECT_EQ(writer.GetXmlString(), L"");
    std::wstring list;
    AppendXmlChildList(list, L"p:x", none);
    EXPECT_EQ(list, L"<p:x></p:x>");
}

TEST(PptxXmlWriter, FileNameOfPathUsesTheLastSeparator)
{
    EXPECT_EQ(PPTX::FileNameOfPath(L"/a/b/theme1.xml"), L"theme1.xml");
    EXPECT_EQ(PPTX::FileNameOfPath(L"theme1.xml"), L"theme1.xml");
    EXPECT_EQ(PPTX::FileNameOfPath(L"/a/b/"), L"");
}

class PptxFileTest : public txtest::TempFolderTest
{
};

TEST_F(PptxFileTest, SaveToFileWritesTheDeclarationAndEmptiesTheWriter)
{
    NSBinPptxRW::CXmlTextWriter writer;
    ASSERT_TRUE(writer.SaveToFile(Path(L"empty.xml")));
    EXPECT_EQ(txtest::ReadFile(Path(L"empty.xml")).size(), 55u);
    writer.WriteString(L"<a>\u00E9</a>");
    ASSERT_TRUE(writer.SaveToFile(Path(L"one.xml")));
    EXPECT_EQ(txtest::ReadFile(Path(L"one.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><a>\xC3\xA9</a>");
    EXPECT_EQ(writer.GetXmlString(), L"");
    writer.WriteString(L"<b/>");
    ASSERT_TRUE(writer.SaveToFile(Path(L"two.xml"), false, false));
    EXPECT_EQ(txtest::ReadFile(Path(L"two.xml")), "<b/>");
    EXPECT_EQ(writer.GetXmlString(), L"<b/>");
}

TEST_F(PptxFileTest, SaveToFileReportsAFileThatCannotBeWritten)
{
    NSBinPptxRW::CXmlTextWriter writer;
    writer.WriteString(L"<a/>");
    EXPECT_FALSE(writer.SaveToFile(Path(L"missing/folder/x.xml")));
    EXPECT_FALSE(writer.SaveToFile(Path(L"")));
}

TEST_F(PptxFileTest, OpensOnlyRegularFilesAndReadsWithinTheSize)
{
    const std::wstring path = Write(L"data.bin", "abcdef");
    CFile file;
    EXPECT_EQ(file.OpenFile(Path(L"") + L"/"), 1);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.OpenFile(Work(L"folder")), 1);
    ASSERT_EQ(file.OpenFile(path), 0);
    EXPECT_EQ(file.GetFileSize(), 6);
    char buffer[16] = {};
    size_t read = 0;
    EXPECT_EQ(file.SetPosition(4), 0);
    EXPECT_EQ(file.ReadFile(buffer, 10, &read), 0);
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(std::string(buffer, 2), "ef");
    EXPECT_EQ(file.GetPosition(), 6);
    EXPECT_EQ(file.SetPosition(7), 0);  // past the size: nothing changes
    EXPECT_EQ(file.GetPosition(), 6);

    // Opening another file closes the first.
    const std::wstring other = Write(L"other.bin", "xy");
    ASSERT_EQ(file.OpenFile(other), 0);
    EXPECT_EQ(file.GetFileSize(), 2);
    EXPECT_EQ(file.CloseFile(), 0);
    EXPECT_EQ(file.ReadFile(buffer, 1, &read), 1);
    EXPECT_EQ(file.SetPosition(0), 1);

    ASSERT_EQ(file.CreateFile(Path(L"new.txt")), 0);
    EXPECT_EQ(file.WriteStringUtf8(L"\u00E9"), 0);
    EXPECT_EQ(file.CloseFile(), 0);
    EXPECT_EQ(txtest::ReadFile(Path(L"new.txt")), "\xC3\xA9");
}
