#include "tests/support/RtfFixtures.h"

#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace txtest
{
    namespace
    {
        std::string Script() { return std::string(TX_SOURCE_DIR) + "/tools/rtf_fixtures.py"; }

        size_t Count(const std::string& text, const std::string& what)
        {
            size_t n = 0;
            for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
                ++n;
            return n;
        }

        // The length of a white-space character at the position (ASCII white
        // space, no-break and other Unicode spaces, line and paragraph
        // separators); 0 for anything else.
        size_t SpaceLength(const std::string& text, size_t at)
        {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return 1;
            if (c == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0xA0) return 2;
            if (c == 0xE2 && at + 2 < text.size())
            {
                const unsigned char b = static_cast<unsigned char>(text[at + 1]);
                const unsigned char d = static_cast<unsigned char>(text[at + 2]);
                if (b == 0x80 && ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF)) return 3;
                if (b == 0x81 && d == 0x9F) return 3;
            }
            if (c == 0xE3 && at + 2 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x80 &&
                static_cast<unsigned char>(text[at + 2]) == 0x80)
                return 3;
            return 0;
        }
    }

    std::vector<RtfFixture> RtfFixtures()
    {
        std::vector<RtfFixture> fixtures;
        const std::string folder = std::string(TX_SUPPORT_BINARY_DIR) + "/rtf_fixtures";
        int code = -1;
        (void)RunProgram({"python3", Script(), "make", CorpusDir(), folder}, &code);
        EXPECT_EQ(code, 0) << "the RTF fixtures could not be made (python3, LibreOffice)";
        std::istringstream manifest(ReadFile(folder + "/manifest.tsv"));
        std::string line;
        while (std::getline(manifest, line))
        {
            RtfFixture fixture;
            std::istringstream fields(line);
            std::getline(fields, fixture.name, '\t');
            std::getline(fields, fixture.rtf, '\t');
            std::getline(fields, fixture.textExport, '\t');
            std::getline(fields, fixture.odtExport, '\t');
            if (!fixture.rtf.empty()) fixtures.push_back(fixture);
        }
        return fixtures;
    }

    bool ExportWithLibreOffice(const std::vector<std::string>& files, const std::string& folder)
    {
        std::vector<std::string> args = {"python3", Script(), "export", folder};
        args.insert(args.end(), files.begin(), files.end());
        int code = -1;
        (void)RunProgram(args, &code);
        return code == 0;
    }

    std::string NormalisedText(const std::string& path)
    {
        std::string text = ReadFile(path);
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        std::string out;
        bool space = false;
        for (size_t at = 0; at < text.size();)
        {
            const size_t n = SpaceLength(text, at);
            if (n > 0)
            {
                space = true;
                at += n;
                continue;
            }
            if (space && !out.empty()) out += ' ';
            space = false;
            out += text[at++];
        }
        return out;
    }

    std::string OdtCounts(const std::string& path)
    {
        const std::string odt = ReadFile(path);
        std::ostringstream out;
        out << "tables " << Count(odt, "<table:table ") << ", images " << Count(odt, "<draw:image") << ", notes "
            << Count(odt, "<text:note ") << ", list items " << Count(odt, "<text:list-item") << ", comments "
            << Count(odt, "<office:annotation") << ", formulas " << Count(odt, "<math");
        return out.str();
    }
}
