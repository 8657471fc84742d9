// "trandox -detectmacro FILE" over every corpus file: exit code 7 where the
// file carries macros, 0 otherwise, never a crash or a hang. Whether a file
// carries macros is found here independently of the converter: from the
// package's content types (a macro-enabled main part, or macro content
// registered beside any main part; read with the base library's ZIP access)
// and, for compound files, from the listing of gsf (libgsf-bin).
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace txtest;
namespace fs = std::filesystem;

namespace
{
    // Runs the program with a time limit; the exit status, -1 for a crash (a
    // signal) and -2 for a run that had to be killed.
    int RunWithTimeout(const std::vector<std::string>& args, double seconds)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return -3;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        for (;;)
        {
            const pid_t r = ::waitpid(pid, &status, WNOHANG);
            if (r == pid) break;
            if (r < 0 && errno != EINTR) return -3;
            if (std::chrono::steady_clock::now() > deadline)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return -2;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool StartsWith(const std::vector<uint8_t>& bytes, const char* sig, size_t n)
    {
        return bytes.size() >= n && std::memcmp(bytes.data(), sig, n) == 0;
    }

    // Macro-enabled main content types of Office Open XML packages.
    const char* const kMacroTypes[] = {
        "application/vnd.ms-word.document.macroEnabled.main+xml",
        "application/vnd.ms-word.template.macroEnabledTemplate.main+xml",
        "application/vnd.ms-excel.sheet.macroEnabled.main+xml",
        "application/vnd.ms-excel.template.macroEnabled.main+xml",
        "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml",
        "application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml",
        "application/vnd.ms-powerpoint.template.macroEnabled.main+xml",
    };
    const char* const kPlainTypes[] = {
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
        "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml",
        "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml",
        "application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml",
        "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml",
    };

    // 1 macros, 0 none, -1 unknown (gsf cannot read the file).
    int CarriesMacros(const fs::path& file)
    {
        std::vector<uint8_t> head(8);
        {
            std::ifstream in(file, std::ios::binary);
            in.read(reinterpret_cast<char*>(head.data()), 8);
            head.resize(static_cast<size_t>(in.gcount()));
        }
        const std::wstring wpath = NSUnicode::Utf8ToWide(file.string());
        if (StartsWith(head, "PK", 2))
        {
            COfficeUtils zip;
            unsigned char* data = nullptr;
            size_t size = 0;
            if (zip.LoadFileFromArchive(wpath, L"[Content_Types].xml", &data, size) != 0 || !data) return 0;
            const std::string types(reinterpret_cast<char*>(data), size);
            delete[] data;
            // A package registering macro content (a VBA project, its data, an
            // Excel 4 macro sheet) carries macros whatever its main part is.
            std::string lower = types;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const char* macro : {"application/vnd.ms-office.vbaproject", "application/vnd.ms-word.vbadata+xml",
                                      "application/vnd.ms-excel.macrosheet", "application/vnd.ms-excel.intlmacrosheet"})
                if (lower.find(macro) != std::string::npos) return 1;
            // The first main type of the checker's order decides: document,
            // macro document, template, macro template, then the same for
            // spreadsheets and presentations (where the macro slide show comes
            // before the plain one).
            const char* const order[] = {kPlainTypes[0], kMacroTypes[0], kPlainTypes[1], kMacroTypes[1], kPlainTypes[2],
                                         kMacroTypes[2], kPlainTypes[3], kMacroTypes[3], kPlainTypes[4], kMacroTypes[4],
                                         kMacroTypes[5], kPlainTypes[5], kPlainTypes[6], kMacroTypes[6]};
            for (const char* type : order)
                if (types.find(type) != std::string::npos)
                    return std::find(std::begin(kMacroTypes), std::end(kMacroTypes), type) != std::end(kMacroTypes);
            return 0;
        }
        if (!StartsWith(head, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return 0;
        int code = -1;
        const std::vector<GsfEntry> listing = GsfListEntries(file.string(), &code);
        if (code != 0) return -1;
        std::set<std::string> dirs, streams;
        for (const GsfEntry& e : listing)
            (e.kind == "d" ? dirs : streams).insert(e.name);
        if (streams.count("WordDocument"))
            return dirs.count("Macros") && !dirs.count("\x06"
                                                       "DataSpaces");
        for (const char* book : {"Workbook", "Book", "WORKBOOK", "BOOK", "book"})
            if (streams.count(book)) return dirs.count("_VBA_PROJECT_CUR") ? 1 : 0;
        return 0;
    }
}  // namespace

TEST(DetectMacroCorpus, ExitCodeTellsWhetherTheFileCarriesMacros)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::string trandox = TRANDOX_PATH;
    ASSERT_TRUE(fs::exists(trandox));
    ASSERT_TRUE(ExpectGsfInstalled());

    const auto files = FilesUnder(CorpusDir());
    ASSERT_GT(files.size(), 1000u);
    std::vector<int> exits(files.size(), -9), expected(files.size(), -1);
    std::atomic<size_t> next{0};
    const auto start = std::chrono::steady_clock::now();
    auto worker = [&]
    {
        for (size_t i = next++; i < files.size(); i = next++)
        {
            exits[i] = RunWithTimeout({trandox, "-detectmacro", files[i].string()}, 20.0);
            expected[i] = CarriesMacros(files[i]);
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 12u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    size_t withMacros = 0;
    for (size_t i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE(files[i].string());
        ASSERT_TRUE(exits[i] == 0 || exits[i] == 7) << "exit " << exits[i] << " (-1 crash, -2 hang)";
        withMacros += exits[i] == 7;
        if (expected[i] < 0 || LooksDamaged(files[i])) continue;  // damaged: either answer, as long as it ends
        EXPECT_EQ(exits[i], expected[i] ? 7 : 0);
    }
    // no file and no argument: 0
    EXPECT_EQ(RunWithTimeout({trandox, "-detectmacro"}, 20.0), 0);
    EXPECT_EQ(RunWithTimeout({trandox, "-detectmacro", CorpusDir() + "/no-such-file.xlsm"}, 20.0), 0);
    EXPECT_GT(withMacros, 30u);
    EXPECT_LT(seconds, 60.0);
    std::printf("%zu files, %zu with macros, %.1f s\n", files.size(), withMacros, seconds);
}
