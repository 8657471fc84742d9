// Presentations rebuilt with every DrawingML element the model holds replaced
// by what its editor-binary record gives back must look the same: LibreOffice
// renders the source and the rebuilt package to PDF, pdftoppm turns the pages
// into small pictures, and every pixel must match within a small tolerance.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "editor_binary/tests/drawingml_test_support.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

namespace
{
    const char* const kPresentations[] = {"poi/pptx/shapes.pptx", "poi/pptx/stress022.pptx",
                                          "poi/pptx/aascu.org_workarea_downloadasset.aspx_id=5864.pptx"};

    // The package with every XML part rebuilt; false when it cannot be read
    // or written.
    bool RebuildPackage(const std::string& from, const std::string& to, txtest::DrawingMLReport& report)
    {
        int error = 0;
        zip_t* in = zip_open(from.c_str(), ZIP_RDONLY, &error);
        if (!in) return false;
        zip_t* out = zip_open(to.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!out)
        {
            zip_close(in);
            return false;
        }
        std::vector<std::string> kept;  // buffers stay alive until zip_close
        const zip_int64_t count = zip_get_num_entries(in, 0);
        kept.reserve(static_cast<size_t>(std::max<zip_int64_t>(count, 0)));
        bool ok = true;
        for (zip_int64_t i = 0; ok && i < count; ++i)
        {
            zip_stat_t stat;
            ok = zip_stat_index(in, static_cast<zip_uint64_t>(i), 0, &stat) == 0 && stat.name;
            zip_file_t* file = ok ? zip_fopen_index(in, static_cast<zip_uint64_t>(i), 0) : nullptr;
            ok = file != nullptr;
            if (!ok) break;
            std::string bytes(static_cast<size_t>(stat.size), '\0');
            ok = zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
            zip_fclose(file);
            const std::string name = stat.name;
            if (name.ends_with(".xml")) bytes = txtest::RebuildPart(bytes, &report);
            kept.push_back(std::move(bytes));
            zip_source_t* source = zip_source_buffer(out, kept.back().data(), kept.back().size(), 0);
            ok = ok && source && zip_file_add(out, name.c_str(), source, ZIP_FL_OVERWRITE) >= 0;
        }
        zip_close(in);
        if (!ok)
        {
            zip_discard(out);
            return false;
        }
        return zip_close(out) == 0;
    }

    struct Picture
    {
        int width = 0, height = 0;
        std::string rgb;
    };

    // A binary PPM (P6, 8-bit) as pdftoppm writes it.
    bool ReadPpm(const std::string& path, Picture& picture)
    {
        const std::string bytes = txtest::ReadFile(path);
        std::istringstream in(bytes);
        std::string magic;
        int maxValue = 0;
        in >> magic >> picture.width >> picture.height >> maxValue;
        if (magic != "P6" || maxValue != 255 || picture.width <= 0 || picture.height <= 0) return false;
        in.get();
        const size_t size = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3;
        const size_t at = static_cast<size_t>(in.tellg());
        if (bytes.size() < at + size) return false;
        picture.rgb = bytes.substr(at, size);
        return true;
    }

    std::vector<std::string> Pages(const std::string& folder, const std::string& prefix)
    {
        std::vector<std::string> pages;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix + "-") && name.ends_with(".ppm")) pages.push_back(entry.path().string());
        }
        std::sort(pages.begin(), pages.end());
        return pages;
    }
}

TEST(DrawingMLRendering, RebuiltPresentationsLookTheSame)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("dmlrender");
    ASSERT_TRUE(scratch.Valid());

    std::vector<std::string> args = {"soffice",      "-env:UserInstallation=file://" + scratch.Native("profile"),
                                     "--headless",   "--norestore",
                                     "--convert-to", "pdf",
                                     "--outdir",     scratch.Native()};
    for (size_t i = 0; i < std::size(kPresentations); ++i)
    {
        const std::string source = txtest::CorpusFile(kPresentations[i]);
        const std::string copy = scratch.Native("source" + std::to_string(i) + ".pptx");
        const std::string rebuilt = scratch.Native("rebuilt" + std::to_string(i) + ".pptx");
        ASSERT_TRUE(txtest::WriteFile(copy, txtest::ReadFile(source))) << source;
        txtest::DrawingMLReport report;
        ASSERT_TRUE(RebuildPackage(source, rebuilt, report)) << source;
        EXPECT_GT(report.Total().elements, 100u) << source;
        EXPECT_EQ(report.Total().recordErrors, 0u) << report.Summary();
        args.push_back(copy);
        args.push_back(rebuilt);
    }
    int code = -1;
    (void)txtest::RunProgram(args, &code);
    ASSERT_EQ(code, 0) << "LibreOffice (soffice) did not convert the presentations";

    for (size_t i = 0; i < std::size(kPresentations); ++i)
    {
        SCOPED_TRACE(kPresentations[i]);
        std::vector<std::string> pages[2];
        for (int side = 0; side < 2; ++side)
        {
            const std::string name = (side == 0 ? "source" : "rebuilt") + std::to_string(i);
            (void)txtest::RunProgram({"pdftoppm", "-r", "40", scratch.Native(name + ".pdf"), scratch.Native(name)},
                                     &code);
            ASSERT_EQ(code, 0) << "pdftoppm (poppler-utils) did not render " << name;
            pages[side] = Pages(scratch.Native(), name);
        }
        ASSERT_FALSE(pages[0].empty());
        ASSERT_EQ(pages[0].size(), pages[1].size());
        for (size_t page = 0; page < pages[0].size(); ++page)
        {
            Picture a, b;
            ASSERT_TRUE(ReadPpm(pages[0][page], a));
            ASSERT_TRUE(ReadPpm(pages[1][page], b));
            ASSERT_EQ(a.width, b.width);
            ASSERT_EQ(a.height, b.height);
            size_t off = 0;
            int worst = 0;
            for (size_t p = 0; p < a.rgb.size(); ++p)
            {
                const int d = std::abs(static_cast<unsigned char>(a.rgb[p]) - static_cast<unsigned char>(b.rgb[p]));
                worst = std::max(worst, d);
                if (d > 2) ++off;
            }
            EXPECT_EQ(off, 0u) << "page " << page + 1 << ": " << off << " channel values differ, by up to " << worst;
        }
    }
}
