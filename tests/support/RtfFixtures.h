#pragma once
// The RTF fixtures that LibreOffice makes from the corpus (tools/rtf_fixtures.py):
// made once, kept in the build folder, shared by the RTF tests, with
// LibreOffice's text and flat-ODT exports of each; and LibreOffice exports
// of the files a test made, for comparison with those.
#include <string>
#include <vector>

namespace txtest
{
    struct RtfFixture
    {
        std::string name;        // group/file.rtf
        std::string rtf;         // the fixture's path
        std::string textExport;  // LibreOffice's UTF-8 text of it ("" when none)
        std::string odtExport;   // LibreOffice's flat ODT of it ("" when none)
    };

    // Makes the fixtures when the build folder does not hold them yet (a
    // failure is recorded when LibreOffice cannot be run) and lists them.
    std::vector<RtfFixture> RtfFixtures();

    // Exports each file to folder/<n>.txt and folder/<n>.fodt (n its position).
    bool ExportWithLibreOffice(const std::vector<std::string>& files, const std::string& folder);

    // The text LibreOffice exported, without the byte-order mark and with
    // every run of white space (Unicode spaces included) made one blank.
    std::string NormalisedText(const std::string& path);

    // The counts of what a flat ODT holds: tables, images, notes, list
    // items, comments and formulas, as "tables 2, images 1, ...".
    std::string OdtCounts(const std::string& path);
}
