// The fonts step of the chains loads the task's font folder into the graphics
// library's catalogue.
#include "converter/TaskParams.h"
#include "converter/chains/ChainSteps.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/fonts/FontRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

TEST(ChainsFonts, TaskFontFolderFillsTheCatalogue)
{
    const fs::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!fs::exists(font)) GTEST_SKIP() << "fonts-dejavu-core is not installed";

    const fs::path dir = fs::path(TX_BINARY_DIR) / "chains_fonts_fixture";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(font, dir / font.filename());

    NSConverter::CTaskParams params;
    params.m_sFontDir = dir.wstring();

    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    ASSERT_NE(fonts, nullptr);
    NSConverter::InitTaskFonts(*fonts, params);

    const auto& records = fonts->GetFontList()->GetFaceRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->m_wsName, L"DejaVu Sans");
    fonts->Release();
    fs::remove_all(dir);
}
