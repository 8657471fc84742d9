// Every DrawingML element of the corpus the model holds, through both XML
// readers, the XML writer and the editor binary (drawingml_test_support.h).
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
}

TEST(DrawingMLCorpus, EveryElementReadsWritesAndTravelsAlike)
{
    TX_SKIP_WITHOUT_CORPUS();
    std::vector<std::string> packages;
    for (const auto& file : txtest::FilesUnder(txtest::CorpusDir()))
        if (IsPackage(file)) packages.push_back(file.string());
    const txtest::DrawingMLReport report = txtest::RoundTripPackages(packages);
    const txtest::DrawingMLCounts total = report.Total();
    RecordProperty("summary", report.Summary());
    std::cout << report.Summary();
    EXPECT_GT(total.elements, 40000u);
    EXPECT_EQ(total.readerMismatches, 0u) << report.Summary();
    EXPECT_EQ(total.xmlMismatches, 0u) << report.Summary();
    EXPECT_EQ(total.notWellFormed, 0u) << report.Summary();
    EXPECT_EQ(total.recordMismatches, 0u) << report.Summary();
    EXPECT_EQ(total.recordErrors, 0u) << report.Summary();
}
