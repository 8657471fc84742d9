#pragma once
// Helpers of the compound-file and checker tests: a byte-level builder of
// small compound files (so that tests can damage any field on purpose), temp
// folders, running an outside program, and walking the corpus.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace cfbtest
{
    namespace fs = std::filesystem;

    inline void Put16(std::vector<uint8_t>& b, size_t off, uint16_t v)
    {
        b[off] = static_cast<uint8_t>(v);
        b[off + 1] = static_cast<uint8_t>(v >> 8);
    }
    inline void Put32(std::vector<uint8_t>& b, size_t off, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b[off + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    inline uint32_t Get32(const std::vector<uint8_t>& b, size_t off)
    {
        return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
               (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
    }

    constexpr uint32_t kFree = 0xFFFFFFFF;
    constexpr uint32_t kEnd = 0xFFFFFFFE;
    constexpr uint32_t kFatSect = 0xFFFFFFFD;
    constexpr uint32_t kNone = 0xFFFFFFFF;

    // A compound file laid out by hand: sector 0 holds the FAT (one sector), the
    // directory follows, then the mini FAT, the mini stream and the regular
    // streams. All streams sit in the root; their sibling tree is a right-leaning
    // list in name order (valid for lookups). The offsets are kept so that tests
    // can damage single fields afterwards.
    struct RawStream
    {
        std::u16string name;  // as stored, a leading control character included
        std::string data;
    };

    struct RawImage
    {
        std::vector<uint8_t> bytes;
        uint32_t sectorSize = 512;
        uint32_t dirSector = 1;
        std::vector<uint32_t> streamStart;  // per stream (mini or regular)

        size_t SectorOffset(uint32_t s) const { return (static_cast<size_t>(s) + 1) * sectorSize; }
        // Directory entry i (0 = root); the directory occupies consecutive sectors.
        size_t EntryOffset(uint32_t i) const { return SectorOffset(dirSector) + static_cast<size_t>(i) * 128; }
        size_t FatOffset(uint32_t index) const { return SectorOffset(0) + static_cast<size_t>(index) * 4; }
    };

    inline bool NameLess(const std::u16string& a, const std::u16string& b)
    {
        if (a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }

    inline RawImage BuildRaw(std::vector<RawStream> streams, uint16_t sectorShift = 9)
    {
        RawImage img;
        img.sectorSize = 1u << sectorShift;
        const uint32_t ss = img.sectorSize;
        std::sort(streams.begin(), streams.end(),
                  [](const RawStream& a, const RawStream& b)
                  {
                      // the tree is ordered on the name without its control character
                      auto strip = [](const std::u16string& n) { return !n.empty() && n[0] < 32 ? n.substr(1) : n; };
                      return NameLess(strip(a.name), strip(b.name));
                  });
        const uint32_t entries = static_cast<uint32_t>(streams.size()) + 1;
        const uint32_t dirSectors = (entries * 128 + ss - 1) / ss;
        std::vector<uint32_t> fat(ss / 4, kFree);
        fat[0] = kFatSect;
        uint32_t next = 1;
        auto chain = [&](uint32_t count)
        {
            const uint32_t first = next;
            for (uint32_t i = 0; i < count; ++i)
                fat[next + i] = i + 1 < count ? next + i + 1 : kEnd;
            next += count;
            return first;
        };
        img.dirSector = chain(dirSectors);

        // mini stream contents
        std::string mini;
        std::vector<uint32_t> miniFat;
        img.streamStart.assign(streams.size(), kEnd);
        for (size_t i = 0; i < streams.size(); ++i)
        {
            const auto& d = streams[i].data;
            if (d.empty() || d.size() >= 4096) continue;
            const uint32_t first = static_cast<uint32_t>(mini.size() / 64);
            const uint32_t count = static_cast<uint32_t>((d.size() + 63) / 64);
            for (uint32_t k = 0; k < count; ++k)
                miniFat.push_back(k + 1 < count ? first + k + 1 : kEnd);
            mini += d;
            mini.resize((first + count) * 64, '\0');
            img.streamStart[i] = first;
        }
        uint32_t miniFatStart = kEnd, miniFatCount = 0, miniStreamStart = kEnd;
        if (!miniFat.empty())
        {
            miniFatCount = static_cast<uint32_t>((miniFat.size() * 4 + ss - 1) / ss);
            miniFatStart = chain(miniFatCount);
            miniStreamStart = chain(static_cast<uint32_t>((mini.size() + ss - 1) / ss));
        }
        for (size_t i = 0; i < streams.size(); ++i)
        {
            const auto& d = streams[i].data;
            if (d.size() >= 4096) img.streamStart[i] = chain(static_cast<uint32_t>((d.size() + ss - 1) / ss));
        }
        img.bytes.assign(static_cast<size_t>(next + 1) * ss, 0);
        auto& b = img.bytes;
        const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        std::memcpy(b.data(), sig, 8);
        Put16(b, 24, 0x3E);
        Put16(b, 26, sectorShift == 12 ? 4 : 3);
        Put16(b, 28, 0xFFFE);
        Put16(b, 30, sectorShift);
        Put16(b, 32, 6);
        Put32(b, 44, 1);
        Put32(b, 48, img.dirSector);
        Put32(b, 56, 4096);
        Put32(b, 60, miniFatStart);
        Put32(b, 64, miniFatCount);
        Put32(b, 68, kEnd);
        Put32(b, 72, 0);
        for (int i = 0; i < 109; ++i)
            Put32(b, 76 + i * 4, i == 0 ? 0 : kFree);
        for (size_t i = 0; i < fat.size(); ++i)
            Put32(b, img.SectorOffset(0) + i * 4, fat[i]);
        if (!miniFat.empty())
        {
            for (size_t i = 0; i < miniFat.size(); ++i)
                Put32(b, img.SectorOffset(miniFatStart) + i * 4, miniFat[i]);
            for (size_t i = miniFat.size(); i < miniFatCount * ss / 4; ++i)
                Put32(b, img.SectorOffset(miniFatStart) + i * 4, kFree);
            std::memcpy(b.data() + img.SectorOffset(miniStreamStart), mini.data(), mini.size());
        }
        auto writeEntry = [&](uint32_t index, const std::u16string& name, uint8_t type, uint32_t left, uint32_t right,
                              uint32_t child, uint32_t start, uint32_t size)
        {
            const size_t o = img.EntryOffset(index);
            for (size_t k = 0; k < name.size(); ++k)
                Put16(b, o + k * 2, name[k]);
            Put16(b, o + 64, static_cast<uint16_t>((name.size() + 1) * 2));
            b[o + 66] = type;
            b[o + 67] = 1;
            Put32(b, o + 68, left);
            Put32(b, o + 72, right);
            Put32(b, o + 76, child);
            Put32(b, o + 116, start);
            Put32(b, o + 120, size);
        };
        writeEntry(0, u"Root Entry", 5, kNone, kNone, streams.empty() ? kNone : 1, miniStreamStart,
                   static_cast<uint32_t>(mini.size()));
        for (uint32_t i = 0; i < streams.size(); ++i)
        {
            writeEntry(i + 1, streams[i].name, 2, kNone, i + 1 < streams.size() ? i + 2 : kNone, kNone,
                       img.streamStart[i], static_cast<uint32_t>(streams[i].data.size()));
            if (streams[i].data.size() >= 4096)
                std::memcpy(b.data() + img.SectorOffset(img.streamStart[i]), streams[i].data.data(),
                            streams[i].data.size());
        }
        for (uint32_t i = entries; i < dirSectors * ss / 128; ++i)
        {
            const size_t o = img.EntryOffset(i);
            Put32(b, o + 68, kNone);
            Put32(b, o + 72, kNone);
            Put32(b, o + 76, kNone);
        }
        return img;
    }

    // A folder removed with its contents at the end of the test.
    class TempDir
    {
    public:
        TempDir()
        {
            const char* base = std::getenv("TMPDIR");
            std::string tmpl = std::string(base && *base ? base : "/tmp") + "/cfbtest-XXXXXX";
            std::vector<char> buf(tmpl.begin(), tmpl.end());
            buf.push_back('\0');
            if (::mkdtemp(buf.data())) m_path = buf.data();
        }
        ~TempDir()
        {
            std::error_code ec;
            if (!m_path.empty()) fs::remove_all(m_path, ec);
        }
        const std::string& Path() const { return m_path; }
        std::string File(const std::string& name) const { return m_path + "/" + name; }

    private:
        std::string m_path;
    };

    inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    inline void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    inline std::vector<uint8_t> ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Runs a program (no shell) and returns its standard output; exitCode gets
    // the exit status, or -1 when it could not run or ended by a signal.
    inline std::string RunProgram(const std::vector<std::string>& args, int* exitCode)
    {
        *exitCode = -1;
        int pipefd[2];
        if (::pipe(pipefd) != 0) return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipefd[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipefd[1]);
        std::string out;
        if (rc == 0)
        {
            char buf[4096];
            ssize_t n;
            while ((n = ::read(pipefd[0], buf, sizeof(buf))) > 0)
                out.append(buf, static_cast<size_t>(n));
        }
        ::close(pipefd[0]);
        if (rc != 0) return {};
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        if (WIFEXITED(status)) *exitCode = WEXITSTATUS(status);
        return out;
    }

    // One entry of gsf's listing: kind ("d" storage, "f" stream), size as
    // printed, full name.
    struct GsfEntry
    {
        std::string kind, size, name;
    };

    // Runs "gsf list path" (libgsf-bin, an independent reader); exitCode gets its
    // status. gsf prints the file name, then one line per entry: kind, [date
    // time,] size, full name.
    inline std::vector<GsfEntry> GsfListEntries(const std::string& path, int* exitCode)
    {
        const std::string out = RunProgram({"gsf", "list", path}, exitCode);
        std::vector<GsfEntry> entries;
        std::istringstream lines(out);
        std::string line;
        std::getline(lines, line);  // the file name
        while (std::getline(lines, line))
        {
            std::istringstream f(line);
            GsfEntry e;
            std::string time;
            f >> e.kind >> e.size;
            if (e.size.find('-') != std::string::npos) f >> time >> e.size;  // date and time come before the size
            std::getline(f, e.name);
            e.name.erase(0, e.name.find_first_not_of(' '));
            entries.push_back(std::move(e));
        }
        return entries;
    }

    inline std::string CorpusDir()
    {
        const char* env = std::getenv("TX_CORPUS_DIR");
        return env && *env ? env : TX_CORPUS_DIR;
    }

    inline std::string LowerExtension(const fs::path& p)
    {
        std::string ext = p.extension().string();
        for (auto& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return ext;
    }

    // Every regular file under the folder, sorted, for stable failure output.
    inline std::vector<fs::path> FilesUnder(const std::string& dir)
    {
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file()) files.push_back(it->path());
        std::sort(files.begin(), files.end());
        return files;
    }

    // Damaged or fuzzer-made files of the corpus, told by their names. (Files
    // named after bug reports are ordinary documents and are not among them.)
    inline bool LooksDamaged(const fs::path& p)
    {
        std::string name = p.filename().string();
        for (auto& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* mark : {"clusterfuzz", "fuzz", "crash", "corrupt", "damaged"})
            if (name.find(mark) != std::string::npos) return true;
        return false;
    }
}  // namespace cfbtest
