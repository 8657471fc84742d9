#pragma once
// Test helpers: a temporary folder with links to (or copies of) a few Debian fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/TempFolder.h"

namespace fonts_test
{

    namespace fs = std::filesystem;

    struct CFontFixture
    {
        txtest::TempFolder folder{"gfonts"};
        fs::path dir;                     // the folder; empty when it could not be made
        std::vector<std::string> linked;  // file names in the folder

        // Links every existing file of `sources` into a new temporary folder.
        explicit CFontFixture(const std::vector<std::string>& sources)
        {
            if (!folder.Valid()) return;
            dir = folder.Native();
            for (const std::string& s : sources)
            {
                std::error_code ec;
                if (!fs::exists(s, ec)) continue;
                fs::path target = dir / fs::path(s).filename();
                // Hard links (or copies): folder listings skip symbolic links.
                fs::create_hard_link(s, target, ec);
                if (ec)
                {
                    ec.clear();
                    fs::copy_file(s, target, ec);
                }
                if (!ec) linked.push_back(fs::path(s).filename().string());
            }
        }
        std::wstring Path(const std::string& name) const { return (dir / name).wstring(); }
        std::wstring Folder() const { return dir.wstring(); }
        bool Has(const std::string& name) const
        {
            for (const auto& l : linked)
                if (l == name) return true;
            return false;
        }
    };

    inline const std::vector<std::string>& StandardFonts()
    {
        static const std::vector<std::string> fonts = {
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
            "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf",
            "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf",
            "/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf",
        };
        return fonts;
    }

    // The setup installs the fonts these tests use: a missing one is a failure.
    inline const char* const kFontsMissing =
        "Debian fonts absent: setup.sh installs fonts-dejavu-core, fonts-liberation2 and fonts-crosextra-carlito";

#define REQUIRE_FONTS(fixture, count)                                                                                  \
    ASSERT_GE((fixture).linked.size(), static_cast<size_t>(count)) << ::fonts_test::kFontsMissing

}  // namespace fonts_test
