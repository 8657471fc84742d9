// Format detection and image frames over the pictures inside the corpus
// packages (word/media, xl/media, ppt/media), checked against `file`.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/images/BgraFrame.h"
#include "platform/bedrock/ByteCursor.h"
#include "graphics/images/ImageFileFormatChecker.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Process.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{
    std::wstring W(const std::string& s) { return std::wstring(s.begin(), s.end()); }

    // Entry names of a ZIP archive from its central directory (empty when the
    // file is no readable archive).
    std::vector<std::string> ZipNames(const fs::path& path)
    {
        std::vector<std::string> names;
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (d.size() < 22) return names;
        const NSBinary::CByteCursor bytes(d.data(), d.size());
        auto le16 = [&](size_t p) { return uint32_t(bytes.SubAt(p, 2).ReadU16()); };
        auto le32 = [&](size_t p) { return bytes.SubAt(p, 4).ReadU32(); };
        size_t eocd = std::string::npos;
        for (size_t p = d.size() - 22;; --p)
        {
            if (le32(p) == 0x06054b50)
            {
                eocd = p;
                break;
            }
            if (p == 0 || d.size() - p > 65557) break;
        }
        if (eocd == std::string::npos) return names;
        const uint32_t count = le16(eocd + 10);
        size_t pos = le32(eocd + 16);
        for (uint32_t i = 0; i < count; ++i)
        {
            if (pos + 46 > d.size() || le32(pos) != 0x02014b50) break;
            const uint32_t nameLength = le16(pos + 28);
            const uint32_t extra = le16(pos + 30), comment = le16(pos + 32);
            if (pos + 46 + nameLength > d.size()) break;
            names.emplace_back(reinterpret_cast<const char*>(d.data() + pos + 46), nameLength);
            pos += 46 + nameLength + extra + comment;
        }
        return names;
    }

    struct CPicture
    {
        std::string source;  // package and entry, for messages
        std::string path;    // extracted copy
        std::string fileAnswer;
    };

    // `file` answers for kinds that detection answers with 0.
    const char* const kNotPictures[] = {"JPEG-XR", "PDF document", "Audio file", "empty"};

    // Type code expected for a `file` answer; -1 when the answer is unknown here.
    int ExpectedType(const std::string& answer)
    {
        static const std::pair<const char*, int> table[] = {
            {"PNG image data", 4},
            {"JPEG image data", 3},
            {"GIF image data", 2},
            {"TIFF image data", 6},
            {"PC bitmap", 1},
            {"Windows Enhanced Metafile", 21},
            {"Windows metafile", 10},
            {"MS Windows icon", 5},
            {"Targa image", 7},
            {"PCX", 8},
            {"JPEG 2000", 11},
            {"Adobe Photoshop", 20},
            {"SVG Scalable Vector", 24},
        };
        for (const auto& [prefix, type] : table)
            if (answer.rfind(prefix, 0) == 0) return type;
        for (const char* prefix : kNotPictures)
            if (answer.rfind(prefix, 0) == 0) return 0;
        return -1;
    }

    class GraphicsImagesCorpus : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            if (!txtest::HaveCorpus()) return;
            s_folder = new txtest::TempFolder("gimages_corpus");
            if (!s_folder->Valid()) return;
            std::vector<fs::path> packages;
            for (const fs::path& file : txtest::FilesUnder(txtest::CorpusDir()))
            {
                const std::string ext = file.extension().string();
                if (ext == ".docx" || ext == ".xlsx" || ext == ".pptx") packages.push_back(file);
            }
            COfficeUtils zip;
            std::vector<std::wstring> args = {L"-b"};
            for (const auto& package : packages)
            {
                for (const std::string& name : ZipNames(package))
                {
                    if (name.rfind("word/media/", 0) != 0 && name.rfind("xl/media/", 0) != 0 &&
                        name.rfind("ppt/media/", 0) != 0)
                        continue;
                    unsigned char* data = nullptr;
                    size_t size = 0;
                    if (zip.LoadFileFromArchive(package.wstring(), W(name), &data, size) != 0) continue;
                    CPicture picture;
                    picture.source = package.filename().string() + ":" + name;
                    picture.path = s_folder->Native(std::to_string(s_pictures.size()) + ".bin");
                    txtest::WriteFile(picture.path, std::string_view(reinterpret_cast<char*>(data), size));
                    delete[] data;
                    args.push_back(W(picture.path));
                    s_pictures.push_back(picture);
                }
            }
            // One `file` run for all pictures; one answer a line, in order.
            const std::string answers = s_folder->Native("answers.txt");
            NSProcess::CRunOptions options;
            options.searchPath = true;
            options.stdoutPath = W(answers);
            options.timeoutMs = 60000;
            if (!NSProcess::Run(std::wstring(L"file"), args, options).Succeeded()) return;
            std::ifstream in(answers);
            std::string line;
            for (size_t i = 0; i < s_pictures.size() && std::getline(in, line); ++i)
                s_pictures[i].fileAnswer = line;
        }

        static void TearDownTestSuite()
        {
            delete s_folder;
            s_folder = nullptr;
            s_pictures.clear();
        }

        static txtest::TempFolder* s_folder;
        static std::vector<CPicture> s_pictures;
    };

    txtest::TempFolder* GraphicsImagesCorpus::s_folder = nullptr;
    std::vector<CPicture> GraphicsImagesCorpus::s_pictures;

    void WriteBytes(const std::string& path, const unsigned char* data, size_t size)
    {
        ASSERT_TRUE(txtest::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size)));
    }
}

TEST_F(GraphicsImagesCorpus, DetectionAgreesWithFileCommand)
{
    TX_SKIP_WITHOUT_CORPUS();
    ASSERT_GT(s_pictures.size(), 100u);
    std::map<int, int> seen;
    for (const CPicture& picture : s_pictures)
    {
        ASSERT_FALSE(picture.fileAnswer.empty()) << picture.source;
        const int expected = ExpectedType(picture.fileAnswer);
        ASSERT_NE(expected, -1) << picture.source << ": unmapped answer " << picture.fileAnswer;
        CImageFileFormatChecker checker;
        const bool recognised = checker.isImageFile(W(picture.path));
        EXPECT_EQ(int(checker.eFileType), expected) << picture.source << " (" << picture.fileAnswer << ")";
        EXPECT_EQ(recognised, expected != 0) << picture.source;
        // The buffer form names the same kinds.
        const std::vector<unsigned char> bytes = txtest::ReadBytes(picture.path);
        const std::wstring ext = CImageFileFormatChecker().DetectFormatByData(bytes.data(), int(bytes.size()));
        static const std::map<int, std::wstring> extensions = {{1, L"bmp"}, {2, L"gif"},  {3, L"jpg"},  {4, L"png"},
                                                               {6, L"tif"}, {10, L"wmf"}, {21, L"emf"}, {0, L""}};
        if (extensions.count(expected))
        {
            EXPECT_EQ(ext, extensions.at(expected)) << picture.source;
        }
        ++seen[expected];
    }
    // The corpus holds at least these kinds.
    for (int type : {2, 3, 4, 6, 10, 21, 0})
        EXPECT_GT(seen[type], 0) << "type " << type;
}

TEST_F(GraphicsImagesCorpus, FramesOpenAndResave)
{
    TX_SKIP_WITHOUT_CORPUS();
    std::map<int, int> done;
    for (const CPicture& picture : s_pictures)
    {
        const int type = ExpectedType(picture.fileAnswer);
        if (!(type == 1 || type == 2 || type == 3 || type == 4 || type == 6) || done[type] >= 12) continue;
        ++done[type];
        CBgraFrame frame;
        ASSERT_TRUE(frame.OpenFile(W(picture.path))) << picture.source;
        EXPECT_EQ(int(frame.get_FileType()), type);
        const int w = frame.get_Width(), h = frame.get_Height();
        ASSERT_GT(w, 0);
        ASSERT_GT(h, 0);
        EXPECT_EQ(frame.get_Stride(), -4 * w);

        const std::string saved = picture.path + ".resaved";
        ASSERT_TRUE(frame.SaveFile(W(saved), unsigned(type))) << picture.source;
        CImageFileFormatChecker checker(W(saved));
        EXPECT_EQ(int(checker.eFileType), type) << picture.source;
        CBgraFrame again;
        ASSERT_TRUE(again.OpenFile(W(saved))) << picture.source;
        ASSERT_EQ(again.get_Width(), w);
        ASSERT_EQ(again.get_Height(), h);
        // A few pixels: exact for lossless formats (GIF re-quantises only
        // pictures of more than 256 colours, and GIF frames come from GIF).
        const int tolerance = type == 3 ? 48 : 0;
        const unsigned char* a = frame.get_Data();
        const unsigned char* b = again.get_Data();
        const int points[][2] = {{0, 0}, {w - 1, h - 1}, {w / 2, h / 2}, {w / 3, 2 * h / 3}};
        for (const auto& p : points)
        {
            const size_t i = (size_t(p[1]) * size_t(w) + size_t(p[0])) * 4;
            // Colour of fully transparent pixels is free.
            if (a[i + 3] < 128 && b[i + 3] < 128) continue;
            for (int c = 0; c < 3; ++c)
                EXPECT_LE(std::abs(int(a[i + c]) - int(b[i + c])), tolerance)
                    << picture.source << " pixel " << p[0] << "," << p[1] << " channel " << c;
            if (type != 3)
            {
                EXPECT_EQ(a[i + 3] >= 128, b[i + 3] >= 128) << picture.source;
            }
        }
        std::remove(saved.c_str());
    }
    for (int type : {2, 3, 4, 6})
        EXPECT_GT(done[type], 0) << "no corpus picture of type " << type;
}

TEST_F(GraphicsImagesCorpus, DamagedPicturesFailCleanly)
{
    std::map<int, int> done;
    for (const CPicture& picture : s_pictures)
    {
        const int type = ExpectedType(picture.fileAnswer);
        if (!(type == 2 || type == 3 || type == 4 || type == 6) || done[type] >= 4) continue;
        ++done[type];
        const std::vector<unsigned char> bytes = txtest::ReadBytes(picture.path);
        const std::string damaged = picture.path + ".damaged";
        // Truncated: must fail.
        // (An animated GIF may hold its whole first frame in its first half.)
        std::vector<size_t> cuts = {size_t(64), size_t(20)};
        if (type != 2) cuts.insert(cuts.end(), {bytes.size() / 2, bytes.size() * 9 / 10});
        for (size_t keep : cuts)
        {
            if (keep >= bytes.size()) continue;
            WriteBytes(damaged, bytes.data(), keep);
            CBgraFrame frame;
            EXPECT_FALSE(frame.OpenFile(W(damaged))) << picture.source << " cut at " << keep;
            EXPECT_EQ(frame.get_Data(), nullptr);
        }
        // Corrupted header and data bytes: must not crash; the answer may be
        // either (decoders tolerate damaged entropy-coded data).
        for (size_t step : {size_t(7), size_t(31), size_t(97)})
        {
            std::vector<unsigned char> copy = bytes;
            for (size_t i = 8; i < copy.size() && i < 4096; i += step)
                copy[i] = static_cast<unsigned char>(copy[i] ^ 0x5A);
            WriteBytes(damaged, copy.data(), copy.size());
            CBgraFrame frame;
            if (frame.OpenFile(W(damaged)))
            {
                EXPECT_GT(frame.get_Width(), 0);
                EXPECT_GT(frame.get_Height(), 0);
            }
            else
            {
                EXPECT_EQ(frame.get_Data(), nullptr);
            }
        }
        std::remove(damaged.c_str());
    }
}
