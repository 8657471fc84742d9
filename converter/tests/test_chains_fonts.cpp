// The fonts step of the chains loads the task's font folder into the graphics
// library's catalogue.
#include "converter/TaskParams.h"
#include "converter/chains/ChainSteps.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/fonts/FontRecords.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

TEST(ChainsFonts, TaskFontFolderFillsTheCatalogue)
{
    const fs::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(fs::exists(font)) << "fonts-dejavu-core is not installed (setup.sh installs it)";

    txtest::TempFolder dir("chains_fonts");
    ASSERT_TRUE(dir.Valid());
    fs::copy_file(font, dir.Native(font.filename().string()));

    NSConverter::CTaskParams params;
    params.m_sFontDir = dir.Path();

    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    ASSERT_NE(fonts, nullptr);
    NSConverter::InitTaskFonts(*fonts, params);

    const auto& records = fonts->GetFontList()->GetFaceRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->m_wsName, L"DejaVu Sans");
    fonts->Release();
}
