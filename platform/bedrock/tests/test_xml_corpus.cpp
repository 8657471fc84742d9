// Walks word/document.xml of real DOCX files with the streaming reader and the
// DOM and checks that both see the same paragraphs, runs and text.
#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bedrock/Xml.h"
#include "tests/support/Corpus.h"

namespace
{
    bool ReadZipEntry(const std::string& zipPath, const char* entry, std::string& out)
    {
        int error = 0;
        zip_t* z = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
        if (!z) return false;
        bool ok = false;
        zip_stat_t st;
        if (zip_stat(z, entry, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size < (64u << 20))
        {
            if (zip_file_t* f = zip_fopen(z, entry, 0))
            {
                out.resize(st.size);
                ok = zip_fread(f, out.data(), st.size) == static_cast<zip_int64_t>(st.size);
                zip_fclose(f);
            }
        }
        zip_close(z);
        return ok;
    }

    struct Counts
    {
        int paragraphs = 0;
        int runs = 0;
        std::wstring text;  // all w:t texts, in order, separated by '|'
        bool operator==(const Counts& o) const
        {
            return paragraphs == o.paragraphs && runs == o.runs && text == o.text;
        }
    };

    void DomWalk(const XmlUtils::CXmlNode& node, Counts& c)
    {
        XmlUtils::CXmlNodes children;
        node.GetNodes(L"*", children);
        for (int i = 0; i < children.GetCount(); ++i)
        {
            XmlUtils::CXmlNode child = children.GetAt(i);
            const std::wstring name = child.GetName();
            if (name == L"w:p")
                ++c.paragraphs;
            else if (name == L"w:r")
                ++c.runs;
            if (name == L"w:t")
            {
                c.text += child.GetText() + L"|";
                continue;
            }
            DomWalk(child, c);
        }
    }

    // Reader walk the way the document model reads: nested sibling loops.
    void ReaderWalk(XmlUtils::CXmlLiteReader& r, Counts& c)
    {
        if (r.IsEmptyNode()) return;
        const int depth = r.GetDepth();
        while (r.ReadNextSiblingNode(depth))
        {
            const std::wstring name = r.GetName();
            if (name == L"w:p")
                ++c.paragraphs;
            else if (name == L"w:r")
                ++c.runs;
            if (name == L"w:t")
            {
                c.text += r.GetText2() + L"|";
                continue;
            }
            ReaderWalk(r, c);
        }
    }

    std::vector<std::string> CorpusDocx()
    {
        std::vector<std::string> files;
        const std::filesystem::path dir = txtest::CorpusFile("pandoc/docx");
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.path().extension() == ".docx") files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        return files;
    }
}  // namespace

TEST(XmlCorpus, ReaderAndDomAgreeOnDocx)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::vector<std::string> files = CorpusDocx();
    ASSERT_FALSE(files.empty());
    int checked = 0;
    for (const std::string& file : files)
    {
        std::string xml;
        if (!ReadZipEntry(file, "word/document.xml", xml)) continue;
        SCOPED_TRACE(file);

        XmlUtils::CXmlNode dom;
        ASSERT_TRUE(dom.FromXmlStringA(xml));
        Counts fromDom;
        if (dom.GetName() == L"w:p") ++fromDom.paragraphs;
        DomWalk(dom, fromDom);

        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromStringA(xml));
        ASSERT_TRUE(reader.ReadNextNode());
        EXPECT_EQ(reader.GetName(), L"w:document");
        Counts fromReader;
        ReaderWalk(reader, fromReader);
        EXPECT_FALSE(reader.ReadNextNode());

        EXPECT_GT(fromDom.paragraphs, 0);
        EXPECT_EQ(fromReader.paragraphs, fromDom.paragraphs);
        EXPECT_EQ(fromReader.runs, fromDom.runs);
        EXPECT_EQ(fromReader.text, fromDom.text);

        // A flat walk over every element start sees the same paragraphs.
        XmlUtils::CXmlLiteReader flat;
        ASSERT_TRUE(flat.FromStringA(xml));
        int flatParagraphs = 0;
        int balance = 0;
        XmlUtils::XmlNodeType type;
        while (flat.Read(type))
        {
            if (type == XmlUtils::XmlNodeType_Element && flat.GetName() == L"w:p") ++flatParagraphs;
            if (type == XmlUtils::XmlNodeType_Element && !flat.IsEmptyNode())
                ++balance;
            else if (type == XmlUtils::XmlNodeType_EndElement)
                --balance;
        }
        EXPECT_EQ(flatParagraphs, fromDom.paragraphs);
        EXPECT_EQ(balance, 0);

        // The whole document survives a trip through outer XML.
        XmlUtils::CXmlLiteReader outer;
        ASSERT_TRUE(outer.FromStringA(xml));
        ASSERT_TRUE(outer.ReadNextNode());
        XmlUtils::CXmlNode again;
        ASSERT_TRUE(again.FromXmlString(outer.GetOuterXml()));
        EXPECT_EQ(again.GetXml(), dom.GetXml());
        ++checked;
    }
    EXPECT_GE(checked, 5);
}
