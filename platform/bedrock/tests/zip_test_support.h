#pragma once
// Helpers shared by the ZIP tests: file trees, and archives built directly
// with libzip (so fixtures can hold names and layouts that the packer itself
// would never write).
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/bedrock/ByteCursor.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace ZipTest
{
    namespace fs = std::filesystem;

    inline std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

    using txtest::ReadFile;
    using txtest::WriteFile;

    // Relative path -> content for files, "<dir>" for folders (links are listed
    // as "<link>" so a test notices them).
    inline std::map<std::string, std::string> Tree(const std::string& root)
    {
        std::map<std::string, std::string> out;
        std::error_code ec;
        if (!fs::exists(root, ec)) return out;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
             it.increment(ec))
        {
            const std::string rel = it->path().lexically_relative(root).generic_string();
            if (it->is_symlink())
                out[rel] = "<link>";
            else if (it->is_directory())
                out[rel] = "<dir>";
            else
                out[rel] = ReadFile(it->path().string());
        }
        return out;
    }

    // Files only (folders dropped): what two unpacked packages must agree on.
    inline std::map<std::string, std::string> Files(const std::string& root)
    {
        auto all = Tree(root);
        for (auto it = all.begin(); it != all.end();)
            it = it->second == "<dir>" ? all.erase(it) : std::next(it);
        return all;
    }

    struct FixtureEntry
    {
        std::string name;
        std::string data;
        bool symlink = false;  // Unix symbolic link whose target is data
        bool stored = false;
        const char* password = nullptr;
    };

    // Writes an archive holding exactly these entries, names as given.
    inline bool MakeArchive(const std::string& path, const std::vector<FixtureEntry>& entries)
    {
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive) return false;
        for (const FixtureEntry& e : entries)
        {
            zip_source_t* src = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
            const zip_int64_t index = zip_file_add(archive, e.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
            if (index < 0)
            {
                zip_source_free(src);
                zip_discard(archive);
                return false;
            }
            if (e.symlink) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
            if (e.stored) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
            if (e.password) zip_file_set_encryption(archive, index, ZIP_EM_AES_256, e.password);
        }
        if (zip_close(archive) != 0)
        {
            zip_discard(archive);
            return false;
        }
        return true;
    }

    // Entry names of an archive in central-directory order.
    inline std::vector<std::string> EntryNames(const std::string& path)
    {
        std::vector<std::string> names;
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
        if (!archive) return names;
        const zip_int64_t n = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < n; ++i)
            names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
        zip_discard(archive);
        return names;
    }

    // Little-endian values at a position of an archive's bytes; 0 when the
    // bytes are not all there.
    inline uint16_t Le16(const std::string& b, size_t at)
    {
        return NSBinary::CByteCursor(b.data(), b.size()).SubAt(at, 2).ReadU16();
    }
    inline uint32_t Le32(const std::string& b, size_t at)
    {
        return NSBinary::CByteCursor(b.data(), b.size()).SubAt(at, 4).ReadU32();
    }
}
