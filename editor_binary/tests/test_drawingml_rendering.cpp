// Documents rebuilt with every DrawingML element the model holds replaced by
// what its editor-binary record gives back (link ids mapped back to the
// part's relationships; elements holding pictures, which the records do not
// carry yet, are entered instead) must look and read the same: LibreOffice
// renders the source and the rebuilt package to PDF; pdftotext gives the same
// text and pdftoppm pages that match within a small per-pixel tolerance.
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
    const char* const kDocuments[] = {
        "poi/pptx/shapes.pptx",      "poi/pptx/alterman_security.pptx",
        "poi/pptx/bug64693.pptx",    "poi/pptx/bug60993.pptx",
        "poi/pptx/keyframes.pptx",   "poi/pptx/aascu.org_workarea_downloadasset.aspx_id=5864.pptx",
        "poi/pptx/stress022.pptx",   "pandoc/pptx/reference.pptx",
        "poi/xlsx/WithTextBox.xlsx", "poi/docx/60316.docx"};

    std::string Extension(const std::string& path) { return std::filesystem::path(path).extension().string(); }

    bool ReadEntry(zip_t* archive, zip_int64_t index, std::string& bytes)
    {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !stat.name) return false;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
        if (!file) return false;
        bytes.assign(static_cast<size_t>(stat.size), '\0');
        const bool ok = zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
        zip_fclose(file);
        return ok;
    }

    // The relationships part of a part name.
    std::string RelsNameOf(const std::string& part)
    {
        const size_t slash = part.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
        return folder + "_rels/" + (slash == std::string::npos ? part : part.substr(slash + 1)) + ".rels";
    }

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
            const std::string name = zip_get_name(in, static_cast<zip_uint64_t>(i), 0);
            std::string bytes;
            ok = ReadEntry(in, i, bytes);
            if (!ok) break;
            if (name.ends_with(".xml"))
            {
                txtest::PartContext context;
                std::string rels;
                const zip_int64_t relsIndex = zip_name_locate(in, RelsNameOf(name).c_str(), 0);
                if (relsIndex >= 0 && ReadEntry(in, relsIndex, rels)) context = txtest::ReadPartContext(rels);
                bytes = txtest::RebuildPart(bytes, &report, &context);
            }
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

TEST(DrawingMLRendering, RebuiltDocumentsLookAndReadTheSame)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("dmlrender");
    ASSERT_TRUE(scratch.Valid());

    std::vector<std::string> args = {"soffice",      "-env:UserInstallation=file://" + scratch.Native("profile"),
                                     "--headless",   "--norestore",
                                     "--convert-to", "pdf",
                                     "--outdir",     scratch.Native()};
    for (size_t i = 0; i < std::size(kDocuments); ++i)
    {
        const std::string source = txtest::CorpusFile(kDocuments[i]);
        const std::string ext = Extension(source);
        const std::string copy = scratch.Native("source" + std::to_string(i) + ext);
        const std::string rebuilt = scratch.Native("rebuilt" + std::to_string(i) + ext);
        ASSERT_TRUE(txtest::WriteFile(copy, txtest::ReadFile(source))) << source;
        txtest::DrawingMLReport report;
        ASSERT_TRUE(RebuildPackage(source, rebuilt, report)) << source;
        EXPECT_GT(report.Total().elements, 10u) << source;
        EXPECT_EQ(report.Total().recordErrors, 0u) << report.Summary();
        args.push_back(copy);
        args.push_back(rebuilt);
    }
    int code = -1;
    (void)txtest::RunProgram(args, &code);
    ASSERT_EQ(code, 0) << "LibreOffice (soffice) did not convert the documents";

    for (size_t i = 0; i < std::size(kDocuments); ++i)
    {
        SCOPED_TRACE(kDocuments[i]);
        std::vector<std::string> pages[2];
        std::string text[2];
        for (int side = 0; side < 2; ++side)
        {
            const std::string name = (side == 0 ? "source" : "rebuilt") + std::to_string(i);
            text[side] = txtest::RunProgram({"pdftotext", scratch.Native(name + ".pdf"), "-"}, &code);
            ASSERT_EQ(code, 0) << "pdftotext (poppler-utils) did not read " << name;
            (void)txtest::RunProgram({"pdftoppm", "-r", "40", scratch.Native(name + ".pdf"), scratch.Native(name)},
                                     &code);
            ASSERT_EQ(code, 0) << "pdftoppm (poppler-utils) did not render " << name;
            pages[side] = Pages(scratch.Native(), name);
        }
        EXPECT_EQ(text[0], text[1]);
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
