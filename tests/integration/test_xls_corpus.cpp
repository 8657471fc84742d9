// trandox on the legacy workbooks of the corpus (XLS to XLSX and XLSM),
// checked with outside readers: xmllint on every part, an olefile walk of
// the workbook records (sheets, names, formats, fonts, theme), LibreOffice's
// CSV of every sheet against the workbook's own (listed differences only,
// with their reasons), forced recalculation, the VBA project, attached
// toolbars, custom XML and hyperlinks, the encrypted workbooks (checked with
// msoffcrypto-tool), and damaged copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/bedrock/Process.h"
#include "platform/bedrock/Unicode.h"
#include "platform/compound/CompoundStorage.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Packages.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace
{
    const std::string kScripts = std::string(TX_TEST_DATA_DIR) + "/xls/";
    const char* const kPython = "/usr/bin/python3";  // the one Debian's python3-olefile belongs to

    // The workbooks of the corpus that convert: all of poi/xls and
    // sheetjs/xls but the fuzzing cases, the BIFF4 file (no compound file)
    // and the password-protected ones (tested on their own).
    std::vector<fs::path> Workbooks()
    {
        std::vector<fs::path> files;
        for (const char* folder : {"poi/xls", "sheetjs/xls"})
            for (const fs::path& file : txtest::FilesUnder(txtest::CorpusFile(folder)))
            {
                const std::string name = file.filename().string();
                if (file.extension() != ".xls" || name.rfind("clusterfuzz-", 0) == 0 ||
                    name.rfind("password_2002_", 0) == 0 || name == "testEXCEL_4.xls")
                    continue;
                files.push_back(file);
            }
        return files;
    }

    struct Job
    {
        Job(fs::path from, fs::path to, std::vector<std::string> more = {})
            : source(std::move(from)), target(std::move(to)), extra(std::move(more))
        {
        }
        fs::path source;
        fs::path target;
        std::vector<std::string> extra;  // fonts folder and password of the two-path form
        int exitCode = -1;
        double seconds = 0;
    };

    // Runs trandox on every job, several at a time.
    void RunAll(std::vector<Job>& jobs, long long timeoutMs = 120000)
    {
        std::atomic<size_t> next{0};
        auto worker = [&]()
        {
            for (size_t i = next++; i < jobs.size(); i = next++)
            {
                Job& job = jobs[i];
                std::vector<std::string> args = {job.source.string(), job.target.string()};
                args.insert(args.end(), job.extra.begin(), job.extra.end());
                NSProcess::CRunOptions options;
                options.timeoutMs = timeoutMs;
                options.stdoutPath = L"/dev/null";
                options.stderrPath = L"/dev/null";
                const NSProcess::CRunResult r = NSProcess::Run(std::string(TRANDOX_PATH), args, options);
                job.exitCode = r.status == NSProcess::ERunStatus::Exited ? r.exitCode : -1;
                job.seconds = r.wallSeconds;
            }
        };
        const unsigned count = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
        std::vector<std::thread> threads;
        for (unsigned i = 0; i < count; ++i)
            threads.emplace_back(worker);
        for (std::thread& t : threads)
            t.join();
    }

    // The lines a script printed; the test fails when it did not end well.
    std::vector<std::string> RunScript(const std::string& script, const std::vector<std::string>& args)
    {
        std::vector<std::string> command = {kPython, kScripts + script};
        command.insert(command.end(), args.begin(), args.end());
        int code = -1;
        std::istringstream text(txtest::RunProgram(command, &code));
        EXPECT_EQ(0, code) << script << " failed (python3-olefile, msoffcrypto-tool, libxml2-utils, LibreOffice "
                           << "are installed by setup.sh)";
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    std::vector<std::string> Fields(const std::string& line, char separator)
    {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, separator);)
            fields.push_back(field);
        return fields;
    }

    bool WriteLines(const fs::path& path, const std::vector<std::string>& lines)
    {
        std::ofstream out(path);
        for (const std::string& line : lines)
            out << line << '\n';
        return static_cast<bool>(out);
    }

    // The listed differences: CSV name (or "sheets:" and a workbook name) to
    // reason.
    std::map<std::string, std::string> KnownDifferences()
    {
        std::map<std::string, std::string> known;
        std::ifstream in(kScripts + "csv_differences.txt");
        for (std::string line; std::getline(in, line);)
        {
            if (line.empty() || line[0] == '#') continue;
            const auto tab = line.find('\t');
            if (tab != std::string::npos) known[line.substr(0, tab)] = line.substr(tab + 1);
        }
        return known;
    }

    // The cache of the workbooks' own CSV files, kept in the build folder.
    std::string CsvCache() { return std::string(TX_BINARY_DIR) + "/test_cache/xls_csv"; }

    // The workbook stream of a compound file (empty when there is none).
    std::vector<uint8_t> WorkbookStream(const std::string& path)
    {
        CompoundStorage storage(NSUnicode::Utf8ToWide(path));
        if (!storage.Open(false, false)) return {};
        for (const wchar_t* name : {L"Workbook", L"Book"})
        {
            auto stream = OpenStorageStream(&storage, name);
            if (auto bytes = ReadWholeStorageStream(stream.get())) return *bytes;
        }
        return {};
    }

    size_t CountRecords(const std::vector<uint8_t>& stream, uint16_t type)
    {
        size_t count = 0;
        for (size_t pos = 0; pos + 4 <= stream.size();)
        {
            const uint16_t kind = static_cast<uint16_t>(stream[pos] | (stream[pos + 1] << 8));
            const size_t size = static_cast<size_t>(stream[pos + 2] | (stream[pos + 3] << 8));
            count += kind == type;
            pos += 4 + size;
        }
        return count;
    }

    size_t CountText(const std::string& text, const std::string& what)
    {
        size_t count = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++count;
        return count;
    }

    // Every stream of a storage, by path below it, with its bytes.
    void StreamsOf(CompoundStorage& storage, const std::wstring& path, const std::wstring& relative,
                   std::map<std::wstring, std::string>& out, int depth = 0)
    {
        if (depth > 16) return;
        for (const std::wstring& child : storage.Entries(path))
        {
            const std::wstring full = path == L"/" ? child : path + L"/" + child;
            const std::wstring rel = relative.empty() ? child : relative + L"/" + child;
            if (storage.IsDirectory(full))
                StreamsOf(storage, full, rel, out, depth + 1);
            else if (auto bytes = ReadWholeStorageStream(OpenStorageStream(&storage, full).get()))
                out[rel] = std::string(bytes->begin(), bytes->end());
        }
    }
}

TEST(XlsCorpus, ConversionsMatchTheWorkbooks)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("xlscorpus");
    ASSERT_TRUE(scratch.Valid());
    const fs::path out = scratch.Native("xlsx");
    fs::create_directories(out);

    const std::vector<fs::path> sources = Workbooks();
    ASSERT_EQ(226u, sources.size());
    std::vector<Job> jobs;
    for (const fs::path& source : sources)
        jobs.push_back({source, out / (source.stem().string() + ".xlsx")});
    RunAll(jobs);

    // Every workbook converts but two whose workbook stream holds no sheet:
    // 64130 is a chart object, 61300 is damaged (an XF record states 38932
    // bytes and runs past the end of the stream; LibreOffice cannot open it
    // either).
    const std::map<std::string, int> failing = {{"64130.xls", 4}, {"61300.xls", 4}};
    std::vector<std::string> converted;
    for (const Job& job : jobs)
    {
        const std::string name = job.source.filename().string();
        const auto it = failing.find(name);
        EXPECT_EQ(it == failing.end() ? 0 : it->second, job.exitCode) << name;
        EXPECT_EQ(job.exitCode == 0, fs::exists(job.target)) << name;
        if (job.exitCode == 0) converted.push_back(job.source.string() + "\t" + job.target.string());
    }

    // The parts are well-formed, every relationship target is there, every
    // part has a content type.
    for (const std::string& line : RunScript("xlsx_package_check.py", {out.string()}))
        EXPECT_EQ(0u, line.rfind("CHECKED", 0)) << line;

    // The records of the workbooks, walked by an independent reader.
    const fs::path pairs = scratch.Native("pairs.txt");
    ASSERT_TRUE(WriteLines(pairs, converted));
    std::map<std::string, int> themes;
    size_t checked = 0;
    for (const std::string& line : RunScript("xls_record_walk.py", {pairs.string(), "7143"}))
    {
        const auto fields = Fields(line, ' ');
        ASSERT_FALSE(fields.empty());
        if (fields[0] == "CHECKED")
        {
            ++checked;
            if (fields.size() > 2) ++themes[fields[2]];
            continue;
        }
        // 60284 is XOR-obfuscated: msoffcrypto-tool does not read it.
        if (fields[0] == "SKIPPED" && fields.size() > 1 && fields[1] == "60284.xls") continue;
        ADD_FAILURE() << line;
    }
    EXPECT_EQ(converted.size() - 1, checked);
    // The built-in theme (73 workbooks, and 50833 once decrypted) or the
    // stored theme package's part, byte for byte.
    EXPECT_EQ(74, themes["default"]);
    EXPECT_EQ(34, themes["stored"]);

    // LibreOffice's CSV of every sheet.
    const fs::path list = scratch.Native("sources.txt");
    std::vector<std::string> convertedSources;
    for (const Job& job : jobs)
        if (job.exitCode == 0) convertedSources.push_back(job.source.string());
    ASSERT_TRUE(WriteLines(list, convertedSources));
    const auto known = KnownDifferences();
    std::set<std::string> seen;
    size_t compared = 0;
    for (const std::string& line :
         RunScript("xls_csv_compare.py", {list.string(), out.string(), CsvCache(), scratch.Native("lo")}))
    {
        const auto fields = Fields(line, '\t');
        ASSERT_GE(fields.size(), 2u) << line;
        if (fields[0] == "COMPARED")
        {
            compared = std::stoul(fields[1]);
            continue;
        }
        const std::string key = fields[0] == "SHEETS" ? "sheets:" + fields[1] : fields[1];
        seen.insert(key);
        EXPECT_TRUE(known.count(key)) << "a difference that is not listed: " << line;
    }
    EXPECT_GT(compared, 500u);
    for (const auto& [key, reason] : known)
        if (!seen.count(key)) std::printf("listed difference no longer seen: %s (%s)\n", key.c_str(), reason.c_str());
}

TEST(XlsCorpus, RecalculatedFormulasStillMatch)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("xlsrecalc");
    ASSERT_TRUE(scratch.Valid());
    const fs::path out = scratch.Native("xlsx");
    fs::create_directories(out);
    const char* const names[] = {"SharedFormulaTest", "shared_formulas",     "overlapSharedFormula",
                                 "FormulaSheetRange", "XRefCalcData",        "IntersectionPtg",
                                 "UnionPtg",          "testArraysAndTables", "named-cell-test",
                                 "StringFormulas",    "IfFormulaTest",       "43623"};
    std::vector<Job> jobs;
    std::vector<std::string> sources;
    for (const char* name : names)
    {
        const fs::path source = txtest::CorpusFile(std::string("poi/xls/") + name + ".xls");
        jobs.push_back({source, out / (std::string(name) + ".xlsx")});
        sources.push_back(source.string());
    }
    RunAll(jobs);
    for (const Job& job : jobs)
        ASSERT_EQ(0, job.exitCode) << job.source;
    const fs::path list = scratch.Native("sources.txt");
    ASSERT_TRUE(WriteLines(list, sources));
    bool comparedAny = false;
    for (const std::string& line :
         RunScript("xls_csv_compare.py", {list.string(), out.string(), CsvCache(), scratch.Native("lo"), "--recalc"}))
    {
        if (line.rfind("COMPARED", 0) == 0)
        {
            comparedAny = std::stoul(Fields(line, '\t').at(1)) >= 12;
            continue;
        }
        ADD_FAILURE() << line;
    }
    EXPECT_TRUE(comparedAny);
}

TEST(XlsCorpus, MacrosToolbarsCustomXmlAndHyperlinks)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("xlsparts");
    ASSERT_TRUE(scratch.Valid());
    const fs::path out = scratch.Native("out");
    fs::create_directories(out);
    const std::string macro = txtest::CorpusFile("poi/xls/SquareMacro.xls");
    std::vector<Job> jobs = {
        {macro, out / "SquareMacro.xlsm"},
        {macro, out / "SquareMacro.xlsx"},
        {txtest::CorpusFile("poi/xls/31749.xls"), out / "31749.xlsx"},
        {txtest::CorpusFile("poi/xls/59858.xls"), out / "59858.xlsx"},
        {txtest::CorpusFile("poi/xls/WithHyperlink.xls"), out / "WithHyperlink.xlsx"},
        {txtest::CorpusFile("sheetjs/xls/internal_link.xls"), out / "internal_link.xlsx"},
        {txtest::CorpusFile("poi/xls/47847.xls"), out / "47847.xlsx"},
    };
    RunAll(jobs);
    for (const Job& job : jobs)
        ASSERT_EQ(0, job.exitCode) << job.target;

    // The macro-enabled package holds the VBA storage's streams under their
    // own names; the plain one holds none.
    const std::wstring xlsm = (out / "SquareMacro.xlsm").wstring();
    const std::string project = txtest::EntryBytes(xlsm, L"xl/vbaProject.bin");
    ASSERT_FALSE(project.empty());
    const std::string vbaCopy = scratch.Native("vbaProject.bin");
    ASSERT_TRUE(txtest::WriteFile(vbaCopy, project));
    CompoundStorage source(NSUnicode::Utf8ToWide(macro)), copy(NSUnicode::Utf8ToWide(vbaCopy));
    ASSERT_TRUE(source.Open(false, false));
    ASSERT_TRUE(copy.Open(false, false));
    std::map<std::wstring, std::string> expected, actual;
    StreamsOf(source, L"_VBA_PROJECT_CUR", L"", expected);
    StreamsOf(copy, L"/", L"", actual);
    EXPECT_GE(expected.size(), 3u);
    EXPECT_TRUE(expected == actual);
    EXPECT_NE(std::string::npos, txtest::EntryBytes(xlsm, L"[Content_Types].xml").find("macroEnabled.main+xml"));
    const std::wstring xlsx = (out / "SquareMacro.xlsx").wstring();
    EXPECT_FALSE(txtest::HasEntry(xlsx, L"xl/vbaProject.bin"));
    EXPECT_EQ(std::string::npos, txtest::EntryBytes(xlsx, L"[Content_Types].xml").find("vbaProject"));

    // The attached toolbars are the "XCB" stream; the custom XML is the
    // data store's item.
    CompoundStorage toolbars(txtest::CorpusPath("poi/xls/31749.xls"));
    ASSERT_TRUE(toolbars.Open(false, false));
    const auto xcb = ReadWholeStorageStream(OpenStorageStream(&toolbars, L"XCB").get());
    ASSERT_TRUE(xcb);
    EXPECT_EQ(std::string(xcb->begin(), xcb->end()),
              txtest::EntryBytes((out / "31749.xlsx").wstring(), L"xl/attachedToolbars.bin"));
    CompoundStorage store(txtest::CorpusPath("poi/xls/59858.xls"));
    ASSERT_TRUE(store.Open(false, false));
    std::map<std::wstring, std::string> items;
    StreamsOf(store, L"MsoDataStore", L"", items);
    std::set<std::string> wanted, written;
    for (const auto& [path, bytes] : items)
        if (path.size() > 5 && path.compare(path.size() - 5, 5, L"/Item") == 0) wanted.insert(bytes);
    for (int i = 1; i <= 8; ++i)
    {
        const std::string item =
            txtest::EntryBytes((out / "59858.xlsx").wstring(), L"customXml/item" + std::to_wstring(i) + L".xml");
        if (!item.empty()) written.insert(item);
    }
    EXPECT_FALSE(wanted.empty());
    EXPECT_EQ(wanted, written);

    // One hyperlink element per HLink record.
    for (const auto& [source, target] :
         std::vector<std::pair<std::string, std::string>>{{"poi/xls/WithHyperlink.xls", "WithHyperlink.xlsx"},
                                                          {"sheetjs/xls/internal_link.xls", "internal_link.xlsx"},
                                                          {"poi/xls/47847.xls", "47847.xlsx"}})
    {
        const size_t records = CountRecords(WorkbookStream(txtest::CorpusFile(source)), 0x01B8);
        size_t links = 0;
        for (int i = 1; i <= 16; ++i)
            links += CountText(
                txtest::EntryBytes((out / target).wstring(), L"xl/worksheets/sheet" + std::to_wstring(i) + L".xml"),
                "<hyperlink ");
        EXPECT_GT(records, 0u) << source;
        EXPECT_EQ(records, links) << source;
    }
    EXPECT_EQ(75u, CountRecords(WorkbookStream(txtest::CorpusFile("poi/xls/47847.xls")), 0x01B8));
}

namespace
{
    // Runs trandox on a parameters file: source, target, password; its exit
    // code.
    int RunWithPassword(const txtest::TempFolder& scratch, const fs::path& source, const fs::path& target,
                        const std::string& password)
    {
        const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert><m_sFileFrom>" +
                                source.string() + "</m_sFileFrom><m_sFileTo>" + target.string() +
                                "</m_sFileTo><m_sPassword>" + password + "</m_sPassword></TaskQueueDataConvert>";
        const std::string params = scratch.Native("params.xml");
        EXPECT_TRUE(txtest::WriteFile(params, xml));
        NSProcess::CRunOptions options;
        options.timeoutMs = 120000;
        options.stdoutPath = L"/dev/null";
        options.stderrPath = L"/dev/null";
        const NSProcess::CRunResult r = NSProcess::Run(std::string(TRANDOX_PATH), {params}, options);
        return r.status == NSProcess::ERunStatus::Exited ? r.exitCode : -1;
    }

    // LibreOffice's CSV of each package equals the CSV of its plain workbook
    // (the packages are copied under the workbooks' names first).
    void ExpectSameCsv(const txtest::TempFolder& scratch, const std::vector<std::pair<fs::path, fs::path>>& pairs)
    {
        const fs::path folder = scratch.Native("compare");
        fs::create_directories(folder / "xlsx");
        std::vector<std::string> plains;
        for (const auto& [plain, package] : pairs)
        {
            fs::copy_file(package, folder / "xlsx" / (plain.stem().string() + ".xlsx"),
                          fs::copy_options::overwrite_existing);
            plains.push_back(plain.string());
        }
        ASSERT_TRUE(WriteLines(folder / "sources.txt", plains));
        size_t compared = 0;
        for (const std::string& line :
             RunScript("xls_csv_compare.py", {(folder / "sources.txt").string(), (folder / "xlsx").string(),
                                              (folder / "csv").string(), (folder / "lo").string()}))
        {
            if (line.rfind("COMPARED", 0) == 0)
            {
                compared = std::stoul(Fields(line, '\t').at(1));
                continue;
            }
            ADD_FAILURE() << line;
        }
        EXPECT_GE(compared, pairs.size());
    }
}

TEST(XlsCorpus, EncryptedWorkbooks)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("xlscrypt");
    ASSERT_TRUE(scratch.Valid());

    // Opened with the task's password: the rows of the plain workbooks.
    const struct
    {
        const char* source;
        const char* plain;
        const char* password;
    } opened[] = {
        {"crypto/inputs/rc4cryptoapi_password.xls", "crypto/outputs/rc4cryptoapi_password_plain.xls", "Password1234_"},
        {"crypto/inputs/xor_password_123456789012345.xls", "crypto/outputs/xor_password_123456789012345_plain.xls",
         "123456789012345"},
    };
    std::vector<std::pair<fs::path, fs::path>> same;
    for (const auto& c : opened)
    {
        const fs::path target = scratch.Native(fs::path(c.source).stem().string() + ".xlsx");
        ASSERT_EQ(0, RunWithPassword(scratch, txtest::CorpusFile(c.source), target, c.password)) << c.source;
        same.emplace_back(txtest::CorpusFile(c.plain), target);
    }

    // The workbooks protected without a user password open with the default
    // one (RC4 CryptoAPI, and BIFF5 with XOR obfuscation).
    for (const char* name : {"poi/xls/50833.xls", "poi/xls/60284.xls"})
    {
        const fs::path target = scratch.Native(fs::path(name).stem().string() + ".xlsx");
        NSProcess::CRunOptions options;
        options.stdoutPath = L"/dev/null";
        options.stderrPath = L"/dev/null";
        const auto r = NSProcess::Run(std::string(TRANDOX_PATH), {txtest::CorpusFile(name), target.string()}, options);
        EXPECT_TRUE(r.Succeeded()) << name;
        EXPECT_TRUE(txtest::HasEntry(target.wstring(), L"xl/worksheets/sheet1.xml")) << name;
    }

    // The two-path form with a password: the XLSX is saved with it.
    // msoffcrypto-tool opens it and, where it decrypts the workbook itself,
    // LibreOffice shows the same rows.
    for (const char* kind : {"128_enhdss", "128_enhrsasc", "40_972000", "40_dhsc", "40_xor"})
    {
        const std::string name = std::string("password_2002_") + kind;
        const fs::path source = txtest::CorpusFile("sheetjs/xls/" + name + ".xls");
        const fs::path target = scratch.Native(name + ".xlsx");
        std::vector<Job> jobs = {{source, target, {"", "password"}}};
        RunAll(jobs);
        ASSERT_EQ(0, jobs[0].exitCode) << name;
        int code = -1;
        const fs::path opened = scratch.Native(name + "-opened.xlsx");
        (void)txtest::RunProgram({"msoffcrypto-tool", "-p", "password", target.string(), opened.string()}, &code);
        ASSERT_EQ(0, code) << name << ": msoffcrypto-tool (python3-msoffcrypto-tool) does not open the target";
        EXPECT_TRUE(txtest::HasEntry(opened.wstring(), L"xl/workbook.xml")) << name;
        const fs::path plain = scratch.Native(name + ".xls");
        std::vector<std::string> command = {kPython, kScripts + "office_decrypt.py", source.string(), plain.string(),
                                            "password"};
        (void)txtest::RunProgram(command, &code);
        if (code == 0)
            same.emplace_back(plain, opened);
        else
            EXPECT_EQ(2, code) << name;
    }
    EXPECT_EQ(5u, same.size());
    ExpectSameCsv(scratch, same);

    // No password: exit 90 and the source kept beside the target as
    // "origin.xls"; a wrong one: exit 91. No target either way.
    const fs::path protectedSource = txtest::CorpusFile("crypto/inputs/rc4cryptoapi_password.xls");
    const fs::path missing = scratch.Native("missing/out.xlsx");
    fs::create_directories(missing.parent_path());
    std::vector<Job> jobs = {{protectedSource, missing}};
    RunAll(jobs);
    EXPECT_EQ(90, jobs[0].exitCode);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(fs::exists(missing.parent_path() / "origin.xls"));
    const fs::path wrong = scratch.Native("wrong/out.xlsx");
    fs::create_directories(wrong.parent_path());
    jobs = {{protectedSource, wrong, {"", "not it"}}};
    RunAll(jobs);
    EXPECT_EQ(91, jobs[0].exitCode);
    EXPECT_FALSE(fs::exists(wrong));
    EXPECT_FALSE(fs::exists(wrong.parent_path() / "origin.xls"));
}

namespace
{
    // A compound file holding the streams (paths below the root).
    bool WriteCompound(const std::string& path, const std::map<std::wstring, std::string>& streams)
    {
        CompoundStorage storage(NSUnicode::Utf8ToWide(path));
        if (!storage.Open(true, true)) return false;
        for (const auto& [name, bytes] : streams)
        {
            auto stream = OpenStorageStream(&storage, name, true, bytes.size());
            if (!stream || stream->Fail()) return false;
            if (!bytes.empty() && WriteStorageStream(stream.get(), bytes.data(), bytes.size()) != bytes.size())
                return false;
            stream->Flush();
        }
        storage.Close();
        return storage.GetResult() == CompoundStorage::kResultOk;
    }
}

TEST(XlsCorpus, DamagedWorkbooksEndCleanly)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("xlsdamaged");
    ASSERT_TRUE(scratch.Valid());
    const fs::path inputs = scratch.Native("in");
    fs::create_directories(inputs);

    // The fuzzing cases and damaged files of the corpus as they are.
    std::vector<fs::path> sources;
    for (const fs::path& file : txtest::FilesUnder(txtest::CorpusFile("poi/xls")))
    {
        const std::string name = file.filename().string();
        if (name.rfind("clusterfuzz-", 0) == 0 || name == "poi-fuzz.xls" || name == "42464-ExpPtg-bad.xls")
            sources.push_back(file);
    }
    EXPECT_EQ(9u, sources.size());

    // Workbook streams cut short and with bytes changed (a fixed sequence,
    // so failures repeat), in otherwise sound compound files; and whole files
    // cut short.
    const char* const originals[] = {"poi/xls/47245_test.xls",
                                     "poi/xls/59858.xls",
                                     "poi/xls/SquareMacro.xls",
                                     "poi/xls/50833.xls",
                                     "poi/xls/60284.xls",
                                     "poi/xls/Themes2.xls",
                                     "poi/xls/15228.xls",
                                     "poi/xls/testEXCEL_95.xls",
                                     "poi/xls/FormulaEvalTestData.xls",
                                     "sheetjs/xls/comments_stress_test.xls"};
    uint32_t seed = 12345;
    auto random = [&seed]()
    {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (const char* original : originals)
    {
        const std::string path = txtest::CorpusFile(original);
        CompoundStorage storage(NSUnicode::Utf8ToWide(path));
        ASSERT_TRUE(storage.Open(false, false)) << original;
        std::map<std::wstring, std::string> streams;
        StreamsOf(storage, L"/", L"", streams);
        const std::wstring workbook = streams.count(L"Workbook") ? L"Workbook" : L"Book";
        ASSERT_TRUE(streams.count(workbook)) << original;
        const std::string stream = streams[workbook];
        const std::string stem = fs::path(original).stem().string();
        int variant = 0;
        for (double cut : {0.1, 0.5, 0.9})
        {
            auto damaged = streams;
            damaged[workbook] = stream.substr(0, static_cast<size_t>(stream.size() * cut));
            const std::string name = (inputs / (stem + "-cut" + std::to_string(++variant) + ".xls")).string();
            ASSERT_TRUE(WriteCompound(name, damaged));
            sources.push_back(name);
        }
        for (int round = 0; round < 4; ++round)
        {
            auto damaged = streams;
            std::string& bytes = damaged[workbook];
            for (int flips = 0; flips < 24; ++flips)
                bytes[random() % bytes.size()] ^= static_cast<char>(1u << (random() % 8));
            const std::string name = (inputs / (stem + "-flip" + std::to_string(round) + ".xls")).string();
            ASSERT_TRUE(WriteCompound(name, damaged));
            sources.push_back(name);
        }
        const std::string whole = txtest::ReadFile(path);
        const std::string cutFile = (inputs / (stem + "-file.xls")).string();
        ASSERT_TRUE(txtest::WriteFile(cutFile, whole.substr(0, whole.size() / 2)));
        sources.push_back(cutFile);
    }

    const fs::path out = scratch.Native("out");
    std::vector<Job> jobs;
    for (const fs::path& source : sources)
    {
        const fs::path folder = out / source.stem();
        fs::create_directories(folder);
        jobs.push_back({source, folder / "out.xlsx"});
    }
    RunAll(jobs, 60000);
    const fs::path good = scratch.Native("good");
    fs::create_directories(good);
    size_t converted = 0;
    for (const Job& job : jobs)
    {
        const std::string name = job.source.filename().string();
        // A package, or: not readable (4), not recognised (88), a password
        // needed (90: the source is kept as "origin.xls"); a compound file
        // cut short is a damaged container for the driver (80).
        const bool cutFile = name.find("-file.xls") != std::string::npos;
        EXPECT_TRUE(job.exitCode == 0 || job.exitCode == 4 || job.exitCode == 88 || job.exitCode == 90 ||
                    (cutFile && job.exitCode == 80))
            << name << " ended with " << job.exitCode;
        EXPECT_LT(job.seconds, 20.0) << name;
        std::set<std::string> left;
        for (const auto& entry : fs::directory_iterator(job.target.parent_path()))
            left.insert(entry.path().filename().string());
        if (job.exitCode == 0)
        {
            EXPECT_EQ(std::set<std::string>{"out.xlsx"}, left) << name;
            fs::copy_file(job.target, good / (job.source.stem().string() + ".xlsx"));
            ++converted;
        }
        else if (job.exitCode == 90)
            EXPECT_EQ(std::set<std::string>{"origin.xls"}, left) << name;
        else
            EXPECT_TRUE(left.empty()) << name;
    }
    EXPECT_GT(converted, 20u);
    for (const std::string& line : RunScript("xlsx_package_check.py", {good.string()}))
        EXPECT_EQ(0u, line.rfind("CHECKED", 0)) << line;
}

TEST(XlsCorpus, FormatsGivenAndDirectionsNotAvailable)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("xlsformats");
    ASSERT_TRUE(scratch.Valid());
    const std::string source = txtest::CorpusFile("poi/xls/SimpleMultiCell.xls");
    // Formats given (the family chains): XLSX and XLSM packages; the editor
    // binary is not available yet and leaves no target.
    const struct
    {
        int format;
        const char* target;
        int exitCode;
        const char* mainType;
    } cases[] = {
        {257, "formats.xlsx", 0, "spreadsheetml.sheet.main+xml"},
        {261, "formats.xlsm", 0, "sheet.macroEnabled.main+xml"},
        {8194, "formats.bin", 88, nullptr},
    };
    for (const auto& c : cases)
    {
        const std::string target = scratch.Native(c.target);
        const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert><m_sFileFrom>" +
                                source + "</m_sFileFrom><m_sFileTo>" + target +
                                "</m_sFileTo><m_nFormatFrom>258</m_nFormatFrom><m_nFormatTo>" +
                                std::to_string(c.format) + "</m_nFormatTo></TaskQueueDataConvert>";
        const std::string params = scratch.Native("params.xml");
        ASSERT_TRUE(txtest::WriteFile(params, xml));
        NSProcess::CRunOptions options;
        options.stdoutPath = L"/dev/null";
        options.stderrPath = NSUnicode::Utf8ToWide(scratch.Native("stderr.txt"));
        const auto r = NSProcess::Run(std::string(TRANDOX_PATH), {params}, options);
        EXPECT_EQ(c.exitCode, r.exitCode) << c.target;
        EXPECT_EQ(c.exitCode == 0, fs::exists(target)) << c.target;
        if (c.mainType)
            EXPECT_NE(std::string::npos,
                      txtest::EntryBytes(NSUnicode::Utf8ToWide(target), L"[Content_Types].xml").find(c.mainType))
                << c.target;
        else
            EXPECT_NE(std::string::npos, txtest::ReadFile(scratch.Native("stderr.txt")).find("not available yet"));
    }
}
