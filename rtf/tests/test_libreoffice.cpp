// The RTF writer on the model of every RTF fixture: each file is read and
// written back as RTF; the result is 7-bit, ends "\n}\n" and a zero byte, and
// LibreOffice reads the same text and the same counts of tables, images,
// notes, list items, comments and formulas from it as from the source.
#include "platform/bedrock/File.h"
#include "rtf/RtfDocument.h"
#include "rtf/reader/RtfReader.h"
#include "rtf/writer/RtfDocumentWriter.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/RtfFixtures.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
    // Fixtures whose written RTF LibreOffice reads differently from the
    // source, and why.
    const std::map<std::string, std::string> kExceptions = {
        {"poi-doc/Bug44431.rtf", "a FILENAME field: LibreOffice shows the name of the file it reads"},
        {"poi-doc/TestSectionDictionary.rtf", "a FILENAME field: LibreOffice shows the name of the file it reads"},
        {"poi-doc/Bug50936_3.rtf",
         "a HYPERLINK field with an empty result: the reader gives it its address as the visible text"},
        {"pandoc-rtf/table_simple.rtf", "four cells under one \\cellx: the row keeps the cells its definitions name"},
    };
}

TEST(RtfWriterLibreOffice, WrittenModelsReadLikeTheirSources)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::vector<txtest::RtfFixture> fixtures = txtest::RtfFixtures();
    ASSERT_GT(fixtures.size(), 100u);
    txtest::TempFolder folder("rtfwriterlo");
    ASSERT_TRUE(folder.Valid());

    std::vector<std::string> written;
    for (size_t i = 0; i < fixtures.size(); ++i)
    {
        SCOPED_TRACE(fixtures[i].name);
        const std::string path = folder.Native(std::to_string(i) + ".rtf");
        {
            RtfDocument document;
            document.m_oProperty.SetDefault();
            document.m_oProperty.m_bUseLtbaln = 0;
            RtfReader reader(document, NSFile::PathFromNative(fixtures[i].rtf));
            reader.m_sTempFolder = folder.Subfolder(L"read" + std::to_wstring(i));
            ASSERT_TRUE(reader.Load());
            RtfDocumentWriter writer(document, NSFile::PathFromNative(path), folder.Subfolder(L"write"));
            ASSERT_TRUE(writer.Save());
        }
        const std::string bytes = txtest::ReadFile(path);
        ASSERT_GE(bytes.size(), 10u);
        EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
        EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\n}\n") + '\0');
        size_t high = 0;
        for (size_t k = 0; k + 1 < bytes.size(); ++k)
            if (static_cast<unsigned char>(bytes[k]) >= 0x80 || bytes[k] == '\0') ++high;
        EXPECT_EQ(high, 0u) << "bytes that are not 7-bit text";
        written.push_back(path);
    }
    ASSERT_TRUE(txtest::ExportWithLibreOffice(written, folder.Native("exports")));

    size_t compared = 0;
    for (size_t i = 0; i < fixtures.size(); ++i)
    {
        const txtest::RtfFixture& fixture = fixtures[i];
        if (kExceptions.count(fixture.name) || fixture.textExport.empty()) continue;
        SCOPED_TRACE(fixture.name);
        const std::string exported = folder.Native("exports/" + std::to_string(i));
        EXPECT_EQ(txtest::NormalisedText(exported + ".txt"), txtest::NormalisedText(fixture.textExport));
        EXPECT_EQ(txtest::OdtCounts(exported + ".fodt"), txtest::OdtCounts(fixture.odtExport));
        ++compared;
    }
    EXPECT_GT(compared, 100u);
}
