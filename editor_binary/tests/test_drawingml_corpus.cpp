// Every DrawingML element of the corpus the model holds, through both XML
// readers, the XML writer and the editor binary (drawingml_test_support.h);
// the written XML of every part passes xmllint.
#include <gtest/gtest.h>

#include "editor_binary/tests/drawingml_test_support.h"
#include "tests/support/Corpus.h"

namespace
{
    bool IsPackage(const std::filesystem::path& file)
    {
        const std::string ext = file.extension().string();
        for (const char* e : {".docx", ".docm", ".dotx", ".dotm", ".xlsx", ".xlsm", ".xltx", ".xltm", ".pptx", ".pptm",
                              ".potx", ".potm", ".ppsx", ".ppsm", ".thmx"})
            if (ext == e) return true;
        return false;
    }

    size_t Elements(const txtest::DrawingMLReport& report, const std::string& kind)
    {
        const auto found = report.kinds.find(kind);
        return found == report.kinds.end() ? 0 : found->second.elements;
    }
}

TEST(DrawingMLCorpus, EveryElementReadsWritesAndTravelsAlike)
{
    TX_SKIP_WITHOUT_CORPUS();
    std::vector<std::string> packages;
    for (const auto& file : txtest::FilesUnder(txtest::CorpusDir()))
        if (IsPackage(file)) packages.push_back(file.string());
    const txtest::DrawingMLReport report = txtest::RoundTripPackages(packages, true);
    const txtest::DrawingMLCounts total = report.Total();
    RecordProperty("summary", report.Summary());
    std::cout << report.Summary();
    // The corpus holds about these many of the text, fill, line, effect,
    // style and background elements (nested ones counted too).
    EXPECT_GT(Elements(report, "txBody"), 8000u);
    EXPECT_GT(Elements(report, "solidFill"), 11000u);
    EXPECT_GT(Elements(report, "gradFill"), 500u);
    EXPECT_GT(Elements(report, "blipFill"), 400u);
    EXPECT_GT(Elements(report, "ln"), 4000u);
    EXPECT_GT(Elements(report, "effectLst"), 1900u);
    EXPECT_GT(Elements(report, "style"), 1900u);
    EXPECT_GT(Elements(report, "tableLine"), 400u);
    EXPECT_GT(Elements(report, "tableFill"), 200u);
    EXPECT_GT(Elements(report, "bg"), 100u);
    EXPECT_GT(Elements(report, "txStyles"), 50u);
    EXPECT_GT(Elements(report, "link"), 200u);
    EXPECT_GT(Elements(report, "xmllint"), 300u);
    EXPECT_GT(total.elements, 100000u);
    EXPECT_EQ(total.readerMismatches, 0u) << report.Summary();
    EXPECT_EQ(total.xmlMismatches, 0u) << report.Summary();
    EXPECT_EQ(total.notWellFormed, 0u) << report.Summary();
    EXPECT_EQ(total.recordMismatches, 0u) << report.Summary();
    EXPECT_EQ(total.recordErrors, 0u) << report.Summary();
}
