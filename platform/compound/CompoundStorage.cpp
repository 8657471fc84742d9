#include "platform/compound/CompoundStorage.h"

#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    constexpr uint32_t FREESECT = 0xFFFFFFFF;
    constexpr uint32_t ENDOFCHAIN = 0xFFFFFFFE;
    constexpr uint32_t FATSECT = 0xFFFFFFFD;
    constexpr uint32_t DIFSECT = 0xFFFFFFFC;
    constexpr uint32_t NOSTREAM = 0xFFFFFFFF;

    constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    constexpr uint32_t kMiniCutoff = 4096;
    constexpr size_t kHeaderDifatCount = 109;
    constexpr size_t kHeaderSize = 512;
    constexpr size_t kEntrySize = 128;
    constexpr size_t kMaxNameUnits = 31;
    constexpr uint64_t kMaxStreamSize = 0xFFFFFFFFull;

    // Name order of the sibling trees: shorter names first, then code unit by
    // code unit (case-sensitive).
    int CompareNames(const std::u16string& a, const std::u16string& b)
    {
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        return 0;
    }

    struct DirEntry
    {
        bool inUse = false;
        char16_t prefix = 32;  // leading control character of the stored name; 32 = none
        std::u16string name;
        bool storage = false;
        uint32_t size = 0;
        uint32_t start = ENDOFCHAIN;
        uint32_t left = NOSTREAM;
        uint32_t right = NOSTREAM;
        uint32_t child = NOSTREAM;
    };

    // An allocation table (FAT or mini FAT) with the table sectors changed since
    // the last flush. Both tables are stored in regular sectors, so one table
    // sector holds sector size / 4 entries for either of them.
    struct AllocTable
    {
        std::vector<uint32_t> entries;
        std::vector<bool> dirty;  // per table sector
        uint32_t perSector = 128;
        bool mayHaveFree = false;
        size_t freeHint = 0;  // no FREESECT entry lies below this index

        void Reset(uint32_t entriesPerSector)
        {
            entries.clear();
            dirty.clear();
            perSector = entriesPerSector;
            mayHaveFree = false;
            freeHint = 0;
        }
        void MarkDirty(uint32_t index)
        {
            const size_t s = index / perSector;
            if (s >= dirty.size()) dirty.resize(s + 1, false);
            dirty[s] = true;
        }
        void Set(uint32_t index, uint32_t value)
        {
            if (index >= entries.size()) entries.resize(static_cast<size_t>(index) + 1, FREESECT);
            entries[index] = value;
            if (value == FREESECT)
            {
                mayHaveFree = true;
                freeHint = std::min<size_t>(freeHint, index);
            }
            MarkDirty(index);
        }
        // The first free entry when the table may hold one, else the index just
        // past its end.
        uint32_t Take()
        {
            if (mayHaveFree)
            {
                for (size_t i = freeHint; i < entries.size(); ++i)
                    if (entries[i] == FREESECT)
                    {
                        freeHint = i + 1;
                        return static_cast<uint32_t>(i);
                    }
                mayHaveFree = false;
                freeHint = entries.size();
            }
            return static_cast<uint32_t>(entries.size());
        }
        // Follows a chain from start. Stops at any special value, at an index
        // past the table and at the first index seen twice (a loop).
        std::vector<uint32_t> Chain(uint32_t start, bool* looped = nullptr) const
        {
            std::vector<uint32_t> chain;
            if (looped) *looped = false;
            if (start >= entries.size()) return chain;
            std::vector<bool> seen(entries.size(), false);
            uint32_t cur = start;
            while (cur < entries.size())
            {
                if (seen[cur])
                {
                    if (looped) *looped = true;
                    break;
                }
                seen[cur] = true;
                chain.push_back(cur);
                cur = entries[cur];
            }
            return chain;
        }
    };

    std::u16string ToUnits(const std::wstring& text) { return NSUnicode::WideToUtf16(text); }
    std::wstring FromUnits(const std::u16string& units) { return NSUnicode::Utf16ToWide(units); }
}  // namespace

struct CompoundStorage::Impl
{
    std::wstring path;
    int fd = -1;
    CompoundStorage::EResult result = kResultCannotOpen;
    bool open = false;
    bool writable = false;
    uint64_t fileSize = 0;

    // header
    uint16_t sectorShift = 9;
    uint16_t miniShift = 6;
    uint32_t numFat = 0;
    uint32_t firstDir = ENDOFCHAIN;
    uint32_t cutoff = kMiniCutoff;
    uint32_t firstMiniFat = ENDOFCHAIN;
    uint32_t numMiniFat = 0;
    uint32_t firstDifat = ENDOFCHAIN;
    uint32_t numDifat = 0;
    uint32_t headerDifat[kHeaderDifatCount] = {};
    bool headerDirty = false;

    std::vector<DirEntry> dir;
    std::vector<bool> dirDirty;  // per directory sector
    AllocTable fat;
    AllocTable miniFat;
    std::vector<uint32_t> dirChain;
    std::vector<uint32_t> miniFatChain;
    std::vector<uint32_t> miniStreamChain;
    std::vector<uint32_t> difatSectors;
    std::vector<uint32_t> difatEntries;  // FAT sector numbers beyond the 109th
    bool difatDirty = false;

    uint32_t SectorSize() const { return 1u << sectorShift; }
    uint32_t MiniSize() const { return 1u << miniShift; }
    uint32_t EntriesPerDirSector() const { return SectorSize() / kEntrySize; }
    uint64_t SectorOffset(uint32_t sector) const { return (static_cast<uint64_t>(sector) + 1) << sectorShift; }

    void ResetState()
    {
        sectorShift = 9;
        miniShift = 6;
        numFat = 0;
        firstDir = ENDOFCHAIN;
        cutoff = kMiniCutoff;
        firstMiniFat = ENDOFCHAIN;
        numMiniFat = 0;
        firstDifat = ENDOFCHAIN;
        numDifat = 0;
        std::fill(std::begin(headerDifat), std::end(headerDifat), FREESECT);
        headerDirty = false;
        dir.clear();
        dirDirty.clear();
        fat.Reset(128);
        miniFat.Reset(128);
        dirChain.clear();
        miniFatChain.clear();
        miniStreamChain.clear();
        difatSectors.clear();
        difatEntries.clear();
        difatDirty = false;
        fileSize = 0;
    }

    // ---- file access -------------------------------------------------------

    // Reads up to len bytes at offset, never past the file size taken at
    // opening (raised by writes). Returns the bytes read.
    size_t ReadAt(uint64_t offset, uint8_t* out, size_t len) const
    {
        if (fd < 0 || offset >= fileSize) return 0;
        len = static_cast<size_t>(std::min<uint64_t>(len, fileSize - offset));
        size_t done = 0;
        while (done < len)
        {
            const ssize_t r = ::pread(fd, out + done, len - done, static_cast<off_t>(offset + done));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            done += static_cast<size_t>(r);
        }
        return done;
    }

    // A write that does not reach the file (a full disk, an I/O error) makes
    // the storage's result kResultWriteFailed; callers that write check it
    // after Close. The count handed on to the caller stays the full length.
    void WriteAt(uint64_t offset, const uint8_t* data, size_t len)
    {
        if (fd < 0) return;
        size_t done = 0;
        while (done < len)
        {
            const ssize_t r = ::pwrite(fd, data + done, len - done, static_cast<off_t>(offset + done));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0)
            {
                result = kResultWriteFailed;
                break;
            }
            done += static_cast<size_t>(r);
        }
        fileSize = std::max<uint64_t>(fileSize, offset + len);
    }

    // Loads a table from the given sectors; bytes missing from the file read
    // as FREESECT.
    void LoadTable(AllocTable& table, const std::vector<uint32_t>& sectors)
    {
        const uint32_t ss = SectorSize();
        const uint32_t per = ss / 4;
        table.Reset(per);
        table.entries.assign(sectors.size() * per, FREESECT);
        std::vector<uint8_t> buf;
        size_t i = 0;
        while (i < sectors.size())
        {
            // Coalesce runs of consecutive sectors into one read.
            size_t run = 1;
            while (i + run < sectors.size() && sectors[i + run] == sectors[i] + run && run < 256)
                ++run;
            buf.assign(static_cast<size_t>(run) * ss, 0xFF);
            if (sectors[i] < DIFSECT) ReadAt(SectorOffset(sectors[i]), buf.data(), buf.size());
            NSBinary::CByteCursor(buf.data(), buf.size()).ReadArrayLE(table.entries.data() + i * per, run * per);
            i += run;
        }
        for (uint32_t v : table.entries)
            if (v == FREESECT)
            {
                table.mayHaveFree = true;
                break;
            }
    }

    // ---- opening -------------------------------------------------------------

    bool OpenExisting(bool wantWritable)
    {
        result = kResultCannotOpen;
        const std::string narrow = NSFile::PathToNative(path);
        // Opened without blocking and kept only when it is a regular file: a
        // FIFO or a device never stalls the caller.
        fd = ::open(narrow.c_str(), (wantWritable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st;
        const int flags = ::fcntl(fd, F_GETFL);
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        {
            CloseFd();
            return false;
        }
        ResetState();
        fileSize = static_cast<uint64_t>(st.st_size);

        uint8_t h[kHeaderSize];
        const size_t got = ReadAt(0, h, sizeof(h));
        result = kResultNotCompound;
        if (got < sizeof(kSignature) || std::memcmp(h, kSignature, sizeof(kSignature)) != 0) return FailOpen();
        result = kResultInvalid;
        if (got < kHeaderSize) return FailOpen();

        NSBinary::CByteCursor header(h, sizeof(h));
        header.Seek(30);
        sectorShift = header.ReadU16();
        miniShift = header.ReadU16();
        header.Seek(44);
        numFat = header.ReadU32();
        firstDir = header.ReadU32();
        header.Skip(4);  // transaction signature
        cutoff = header.ReadU32();
        if (cutoff == 0) cutoff = kMiniCutoff;
        firstMiniFat = header.ReadU32();
        numMiniFat = header.ReadU32();
        firstDifat = header.ReadU32();
        numDifat = header.ReadU32();
        header.ReadArrayLE(headerDifat, kHeaderDifatCount);

        if (cutoff != kMiniCutoff || numFat == 0 || (numFat < kHeaderDifatCount && numDifat != 0) ||
            miniShift > sectorShift || sectorShift < 7 || sectorShift > 30)
            return FailOpen();
        // The format defines 512- and 4096-byte sectors with 64-byte mini
        // sectors; other sizes only come from damaged files and would make
        // every buffer size depend on an unchecked header field.
        if ((sectorShift != 9 && sectorShift != 12) || miniShift != 6) return FailOpen();

        const uint32_t ss = SectorSize();
        fat.Reset(ss / 4);
        miniFat.Reset(ss / 4);
        // Sectors whose start lies inside the file: no table can have more
        // sectors than that.
        const uint64_t fileSectors = fileSize > ss ? (fileSize - ss + ss - 1) / ss : 0;
        if (numFat > fileSectors || numDifat > fileSectors) return FailOpen();

        // FAT sector list: the header's entries, then the DIFAT chain.
        std::vector<uint32_t> fatSectors;
        const size_t inHeader = std::min<size_t>(numFat, kHeaderDifatCount);
        fatSectors.assign(headerDifat, headerDifat + inHeader);
        if (numFat > kHeaderDifatCount && numDifat > 0)
        {
            const uint32_t per = ss / 4 - 1;
            std::vector<uint8_t> buf(ss);
            std::vector<bool> seen;
            uint32_t cur = firstDifat;
            for (uint32_t d = 0; d < numDifat && fatSectors.size() < numFat; ++d)
            {
                if (cur >= fileSectors) break;
                if (seen.empty()) seen.assign(static_cast<size_t>(fileSectors), false);
                if (seen[cur]) return FailOpen();  // the DIFAT chain loops
                seen[cur] = true;
                difatSectors.push_back(cur);
                if (ReadAt(SectorOffset(cur), buf.data(), ss) != ss) break;
                NSBinary::CByteCursor words(buf.data(), buf.size());
                for (uint32_t k = 0; k < per && fatSectors.size() < numFat; ++k)
                {
                    const uint32_t v = words.ReadU32();
                    fatSectors.push_back(v);
                    difatEntries.push_back(v);
                }
                words.Seek(uint64_t(per) * 4);
                cur = words.ReadU32();
            }
        }
        LoadTable(fat, fatSectors);

        bool looped = false;
        miniFatChain = fat.Chain(firstMiniFat, &looped);
        if (looped) return FailOpen();
        // The mini FAT chain is cut at its first sector past the end of the
        // file: such a sector holds no entries, and a chain running through
        // a FAT of mostly absent sectors would otherwise make the table
        // (sector size / 4 entries per chain link) a thousand times the size
        // of the file.
        for (size_t i = 0; i < miniFatChain.size(); ++i)
            if (miniFatChain[i] >= fileSectors)
            {
                miniFatChain.resize(i);
                break;
            }
        LoadTable(miniFat, miniFatChain);

        dirChain = fat.Chain(firstDir, &looped);
        if (looped || dirChain.empty()) return FailOpen();
        if (!LoadDirectory()) return FailOpen();

        miniStreamChain = fat.Chain(dir[0].start, &looped);
        if (looped) return FailOpen();

        writable = wantWritable;
        result = kResultOk;
        open = true;
        return true;
    }

    bool LoadDirectory()
    {
        const uint32_t ss = SectorSize();
        const uint32_t per = EntriesPerDirSector();
        std::vector<uint8_t> buf(ss);
        dir.clear();
        dir.reserve(dirChain.size() * per);
        for (uint32_t sector : dirChain)
        {
            // A directory cut short by the end of the file keeps the whole
            // entries that are there.
            const size_t got = ReadAt(SectorOffset(sector), buf.data(), ss);
            for (size_t off = 0; off + kEntrySize <= got; off += kEntrySize)
                dir.push_back(ParseEntry(buf.data() + off, dir.empty()));
            if (got < ss) break;
        }
        return !dir.empty();
    }

    // p holds a whole entry (the caller checked its 128 bytes are there): its
    // fields are read by their fixed offsets.
    static DirEntry ParseEntry(const uint8_t* p, bool isRoot)
    {
        DirEntry e;
        const uint16_t nameLength = std::min<uint16_t>(NSBinary::LoadU16(p + 64), 64);
        if (nameLength >= 2)
        {
            const size_t units = nameLength / 2 - 1;
            e.name.resize(units);
            for (size_t i = 0; i < units; ++i)
                e.name[i] = static_cast<char16_t>(NSBinary::LoadU16(p + i * 2));
        }
        if (!e.name.empty() && e.name[0] < 32)
        {
            e.prefix = e.name[0];
            e.name.erase(0, 1);
        }
        const uint8_t type = p[66];
        e.inUse = type == 1 || type == 2 || type == 5;
        e.storage = type != 2;
        e.left = NSBinary::LoadU32(p + 68);
        e.right = NSBinary::LoadU32(p + 72);
        e.child = NSBinary::LoadU32(p + 76);
        e.start = NSBinary::LoadU32(p + 116);
        e.size = NSBinary::LoadU32(p + 120);
        if (nameLength == 0 && !isRoot) e.inUse = false;
        return e;
    }

    bool FailOpen()
    {
        CloseFd();
        ResetState();
        open = false;
        writable = false;
        return false;
    }

    void CloseFd()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    bool Create()
    {
        result = kResultCannotOpen;
        const std::string narrow = NSFile::PathToNative(path);
        fd = ::open(narrow.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        ResetState();
        DirEntry root;
        root.inUse = true;
        root.name = u"Root Entry";
        root.storage = true;
        root.start = NOSTREAM;
        dir.push_back(root);
        MarkDirDirty(0);

        headerDifat[0] = 0;
        numFat = 1;
        firstDir = 1;
        firstMiniFat = 2;
        numMiniFat = 1;
        fat.Set(0, FATSECT);
        fat.Set(1, ENDOFCHAIN);
        fat.Set(2, ENDOFCHAIN);
        fat.Set(3, ENDOFCHAIN);
        dirChain = {1};
        miniFatChain = {2};
        miniStreamChain = {3};
        // The mini FAT sector is written even when no small stream follows,
        // so that it never reads as zeros.
        miniFat.MarkDirty(0);
        headerDirty = true;
        difatDirty = false;

        result = kResultOk;
        open = true;
        writable = true;
        return true;
    }

    void Close()
    {
        if (open && writable && fd >= 0)
        {
            // Pad to whole sectors, covering every sector the FAT allocates
            // (an allocated sector never written would otherwise lie past the
            // end of the file).
            const uint64_t ss = SectorSize();
            struct stat st;
            uint64_t size = ::fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : fileSize;
            uint64_t want = (size + ss - 1) / ss * ss;
            size_t last = fat.entries.size();
            while (last > 0 && fat.entries[last - 1] == FREESECT)
                --last;
            if (last > 0) want = std::max<uint64_t>(want, SectorOffset(static_cast<uint32_t>(last - 1)) + ss);
            if (want > size && ::ftruncate(fd, static_cast<off_t>(want)) != 0) result = kResultWriteFailed;
            // Closing is where some file systems report a write that failed.
            if (::close(fd) != 0) result = kResultWriteFailed;
            fd = -1;
        }
        CloseFd();
        open = false;
        writable = false;
    }

    // ---- directory -------------------------------------------------------------

    void MarkDirDirty(uint32_t index)
    {
        const size_t s = index / EntriesPerDirSector();
        if (s >= dirDirty.size()) dirDirty.resize(s + 1, false);
        dirDirty[s] = true;
    }

    bool ValidSibling(uint32_t index) const { return index != 0 && index < dir.size(); }

    // In-order walk of a sibling tree: left subtree, the entry, then its right
    // siblings. Entries not in use are not entered; an entry seen twice ends
    // that branch, so looping trees end.
    template<class F>
    void WalkSiblings(uint32_t start, F&& visit) const
    {
        if (!ValidSibling(start)) return;
        std::vector<bool> seen(dir.size(), false);
        std::vector<uint32_t> stack;
        uint32_t cur = start;
        for (;;)
        {
            while (ValidSibling(cur) && !seen[cur] && dir[cur].inUse)
            {
                seen[cur] = true;
                stack.push_back(cur);
                cur = dir[cur].left;
            }
            if (stack.empty()) break;
            cur = stack.back();
            stack.pop_back();
            if (!visit(cur)) return;
            cur = dir[cur].right;
        }
    }

    // Binary search by name order from the parent's child. Returns the match
    // or -1; *insertion is the last entry reached (NOSTREAM when the parent
    // has no child), *broken tells that the tree held an unusable link.
    int64_t TreeSearch(uint32_t parent, const std::u16string& name, uint32_t* insertion, bool* broken) const
    {
        *insertion = NOSTREAM;
        *broken = false;
        if (!dir[parent].inUse || dir[parent].child >= dir.size()) return -1;
        uint32_t e = dir[parent].child;
        if (e == 0)
        {
            *broken = true;
            return -1;
        }
        for (size_t steps = 0; steps <= dir.size(); ++steps)
        {
            if (!dir[e].inUse)
            {
                *broken = true;
                return -1;
            }
            const int c = CompareNames(dir[e].name, name);
            if (c == 0) return e;
            const uint32_t next = c < 0 ? dir[e].right : dir[e].left;
            if (!ValidSibling(next))
            {
                *insertion = e;
                return -1;
            }
            e = next;
        }
        *broken = true;  // the tree loops
        return -1;
    }

    int64_t WalkFind(uint32_t parent, const std::u16string& name) const
    {
        if (!dir[parent].inUse) return -1;
        int64_t found = -1;
        WalkSiblings(dir[parent].child,
                     [&](uint32_t i)
                     {
                         if (dir[i].name == name)
                         {
                             found = i;
                             return false;
                         }
                         return true;
                     });
        return found;
    }

    static bool SplitPath(const std::wstring& path, std::vector<std::u16string>& parts)
    {
        parts.clear();
        size_t pos = 0;
        if (!path.empty() && path[0] == L'/') pos = 1;
        while (pos < path.size())
        {
            size_t slash = path.find(L'/', pos);
            if (slash == std::wstring::npos) slash = path.size();
            if (slash == pos) return false;  // an empty component names nothing
            // Stored names hold at most 31 units; a longer component names
            // the entry it was stored as.
            std::u16string part = ToUnits(path.substr(pos, slash - pos));
            if (part.size() > kMaxNameUnits) part.resize(kMaxNameUnits);
            parts.push_back(std::move(part));
            pos = slash + 1;
        }
        return true;
    }

    // Path lookup; with create on a writable storage missing entries are
    // created (storages on the way, a stream of initialSize at the end).
    int64_t Lookup(const std::wstring& path, bool create, uint64_t initialSize)
    {
        if (!open || dir.empty() || path.empty()) return -1;
        if (path == L"/") return 0;
        std::vector<std::u16string> parts;
        if (!SplitPath(path, parts) || parts.empty()) return -1;
        const bool creating = create && writable;
        uint32_t cur = 0;
        for (size_t i = 0; i < parts.size(); ++i)
        {
            if (!dir[cur].storage) return -1;  // a stream has no children
            uint32_t insertion = NOSTREAM;
            bool broken = false;
            int64_t found = TreeSearch(cur, parts[i], &insertion, &broken);
            if (found < 0) found = WalkFind(cur, parts[i]);
            if (found < 0)
            {
                if (!creating || broken) return -1;
                const bool last = i + 1 == parts.size();
                found = CreateEntry(cur, insertion, parts[i], !last, last ? initialSize : 0);
            }
            cur = static_cast<uint32_t>(found);
        }
        return cur;
    }

    int64_t LookupConst(const std::wstring& path) const { return const_cast<Impl*>(this)->Lookup(path, false, 0); }

    int64_t CreateEntry(uint32_t parent, uint32_t insertion, const std::u16string& name, bool isStorage, uint64_t size)
    {
        uint32_t slot = 0;
        for (uint32_t i = 1; i < dir.size(); ++i)
            if (!dir[i].inUse)
            {
                slot = i;
                break;
            }
        if (slot == 0)
        {
            if (dir.size() >= NOSTREAM - 1) return -1;
            slot = static_cast<uint32_t>(dir.size());
            dir.emplace_back();
        }
        DirEntry& e = dir[slot];
        e = DirEntry();
        e.inUse = true;
        e.name = name.substr(0, kMaxNameUnits);
        e.storage = isStorage;
        e.size = static_cast<uint32_t>(std::min<uint64_t>(size, kMaxStreamSize));
        e.start = ENDOFCHAIN;
        e.child = NOSTREAM;
        if (insertion == NOSTREAM)
        {
            e.left = NOSTREAM;
            e.right = ValidSibling(dir[parent].child) ? dir[parent].child : NOSTREAM;
            dir[parent].child = slot;
            MarkDirDirty(parent);
        }
        else
        {
            DirEntry& at = dir[insertion];
            if (CompareNames(at.name, e.name) < 0)
            {
                e.left = ValidSibling(at.right) ? at.right : NOSTREAM;
                e.right = NOSTREAM;
                at.right = slot;
            }
            else
            {
                e.right = ValidSibling(at.left) ? at.left : NOSTREAM;
                e.left = NOSTREAM;
                at.left = slot;
            }
            MarkDirDirty(insertion);
        }
        MarkDirDirty(slot);
        while (dirChain.size() <= slot / EntriesPerDirSector())
            AllocateSector(dirChain);
        if (firstDir != dirChain.front())
        {
            firstDir = dirChain.front();
            headerDirty = true;
        }
        return slot;
    }

    // ---- allocation --------------------------------------------------------

    void AllocateSector(std::vector<uint32_t>& chain)
    {
        const uint32_t s = fat.Take();
        fat.Set(s, ENDOFCHAIN);
        while (s / fat.perSector >= numFat)
            AddFatSector();
        if (!chain.empty()) fat.Set(chain.back(), s);
        chain.push_back(s);
    }

    void AddFatSector()
    {
        const uint32_t f = fat.Take();
        fat.Set(f, FATSECT);
        if (numFat < kHeaderDifatCount)
            headerDifat[numFat] = f;
        else
        {
            difatEntries.push_back(f);
            difatDirty = true;
            if ((numFat - kHeaderDifatCount) / (fat.perSector - 1) == difatSectors.size())
            {
                const uint32_t d = fat.Take();
                fat.Set(d, DIFSECT);
                difatSectors.push_back(d);
                if (difatSectors.size() == 1) firstDifat = d;
                ++numDifat;
            }
        }
        ++numFat;
        headerDirty = true;
    }

    // ---- flushing --------------------------------------------------------------

    void WriteHeader()
    {
        uint8_t h[kHeaderSize] = {};
        std::memcpy(h, kSignature, sizeof(kSignature));
        const bool v4 = sectorShift == 12;
        NSBinary::StoreU16(h + 24, 0x003E);
        NSBinary::StoreU16(h + 26, v4 ? 4 : 3);
        NSBinary::StoreU16(h + 28, 0xFFFE);
        NSBinary::StoreU16(h + 30, sectorShift);
        NSBinary::StoreU16(h + 32, miniShift);
        NSBinary::StoreU32(h + 40, v4 ? static_cast<uint32_t>(dirChain.size()) : 0);
        NSBinary::StoreU32(h + 44, numFat);
        NSBinary::StoreU32(h + 48, firstDir);
        NSBinary::StoreU32(h + 52, 0);
        NSBinary::StoreU32(h + 56, cutoff);
        NSBinary::StoreU32(h + 60, firstMiniFat);
        NSBinary::StoreU32(h + 64, numMiniFat);
        NSBinary::StoreU32(h + 68, firstDifat);
        NSBinary::StoreU32(h + 72, numDifat);
        for (size_t i = 0; i < kHeaderDifatCount; ++i)
            NSBinary::StoreU32(h + 76 + i * 4, headerDifat[i]);
        WriteAt(0, h, sizeof(h));
        headerDirty = false;
    }

    void FlushTable(AllocTable& table, const std::vector<uint32_t>& sectors)
    {
        const uint32_t ss = SectorSize();
        std::vector<uint8_t> buf(ss);
        for (size_t i = 0; i < table.dirty.size(); ++i)
        {
            if (!table.dirty[i] || i >= sectors.size()) continue;
            for (uint32_t k = 0; k < table.perSector; ++k)
            {
                const size_t idx = i * table.perSector + k;
                NSBinary::StoreU32(buf.data() + k * 4, idx < table.entries.size() ? table.entries[idx] : FREESECT);
            }
            WriteAt(SectorOffset(sectors[i]), buf.data(), ss);
        }
        table.dirty.clear();
    }

    void SerializeEntry(uint32_t index, uint8_t* p)
    {
        std::memset(p, 0, kEntrySize);
        if (index >= dir.size())
        {
            // unused slot of the last directory sector
            NSBinary::StoreU32(p + 68, NOSTREAM);
            NSBinary::StoreU32(p + 72, NOSTREAM);
            NSBinary::StoreU32(p + 76, NOSTREAM);
            return;
        }
        DirEntry& e = dir[index];
        if (index == 0)
        {
            static const char16_t kRoot[] = u"Root Entry";
            for (size_t i = 0; i < 10; ++i)
                NSBinary::StoreU16(p + i * 2, kRoot[i]);
            NSBinary::StoreU16(p + 64, 22);
            p[66] = 5;
            p[67] = 0;
            NSBinary::StoreU32(p + 68, NOSTREAM);
            NSBinary::StoreU32(p + 72, NOSTREAM);
            NSBinary::StoreU32(p + 76, e.child);
            NSBinary::StoreU32(p + 116, miniStreamChain.empty() ? NOSTREAM : miniStreamChain.front());
            NSBinary::StoreU32(p + 120,
                               static_cast<uint32_t>(miniStreamChain.size() * static_cast<uint64_t>(SectorSize())));
            return;
        }
        if (e.inUse && e.storage)
        {
            e.start = NOSTREAM;
            e.size = 0;
        }
        std::u16string full = e.name;
        if (e.prefix != 32) full.insert(full.begin(), e.prefix);
        if (full.size() > kMaxNameUnits) full.resize(kMaxNameUnits);
        for (size_t i = 0; i < full.size(); ++i)
            NSBinary::StoreU16(p + i * 2, full[i]);
        NSBinary::StoreU16(p + 64, static_cast<uint16_t>((full.size() + 1) * 2));
        p[66] = !e.inUse ? 0 : (e.storage ? 1 : 2);
        p[67] = 1;
        NSBinary::StoreU32(p + 68, e.left);
        NSBinary::StoreU32(p + 72, e.right);
        NSBinary::StoreU32(p + 76, e.child);
        NSBinary::StoreU32(p + 116, e.start);
        NSBinary::StoreU32(p + 120, e.size);
    }

    void Flush()
    {
        if (!open || !writable) return;
        if (headerDirty) WriteHeader();

        std::vector<uint32_t> fatSectors(headerDifat, headerDifat + std::min<size_t>(numFat, kHeaderDifatCount));
        fatSectors.insert(fatSectors.end(), difatEntries.begin(), difatEntries.end());
        FlushTable(fat, fatSectors);
        FlushTable(miniFat, miniFatChain);

        const uint32_t ss = SectorSize();
        const uint32_t per = EntriesPerDirSector();
        std::vector<uint8_t> buf(ss);
        for (size_t i = 0; i < dirDirty.size(); ++i)
        {
            if (!dirDirty[i] || i >= dirChain.size()) continue;
            for (uint32_t k = 0; k < per; ++k)
                SerializeEntry(static_cast<uint32_t>(i * per + k), buf.data() + k * kEntrySize);
            WriteAt(SectorOffset(dirChain[i]), buf.data(), ss);
        }
        dirDirty.clear();

        if (difatDirty && !difatSectors.empty())
        {
            const uint32_t perDifat = ss / 4 - 1;
            for (size_t d = 0; d < difatSectors.size(); ++d)
            {
                for (uint32_t k = 0; k < perDifat; ++k)
                {
                    const size_t idx = d * perDifat + k;
                    NSBinary::StoreU32(buf.data() + k * 4, idx < difatEntries.size() ? difatEntries[idx] : FREESECT);
                }
                NSBinary::StoreU32(buf.data() + perDifat * 4,
                                   d + 1 < difatSectors.size() ? difatSectors[d + 1] : ENDOFCHAIN);
                WriteAt(SectorOffset(difatSectors[d]), buf.data(), ss);
            }
            difatDirty = false;
        }
    }

    // ---- streams ---------------------------------------------------------------

    uint64_t Read(StorageStream& s, uint8_t* out, uint64_t count) const
    {
        if (!open || s.m_entry >= dir.size()) return 0;
        const DirEntry& e = dir[s.m_entry];
        const uint64_t size = std::min<uint64_t>(e.size, s.m_limit);
        const uint64_t p = s.m_position;
        if (p >= size) return 0;
        const uint64_t n = std::min<uint64_t>(count, size - p);
        uint64_t copied = 0;
        const uint32_t ss = SectorSize();
        if (e.size < cutoff)  // the stored size decides where the stream lives
        {
            const uint32_t unit = MiniSize();
            size_t idx = static_cast<size_t>(p / unit);
            uint32_t off = static_cast<uint32_t>(p % unit);
            while (copied < n && idx < s.m_chain.size())
            {
                const uint64_t byte = static_cast<uint64_t>(s.m_chain[idx]) * unit + off;
                const uint64_t si = byte / ss;
                if (si >= miniStreamChain.size()) break;
                const size_t len = static_cast<size_t>(std::min<uint64_t>(unit - off, n - copied));
                const size_t got = ReadAt(SectorOffset(miniStreamChain[si]) + byte % ss, out + copied, len);
                copied += got;
                if (got < len) break;
                ++idx;
                off = 0;
            }
        }
        else
        {
            size_t idx = static_cast<size_t>(p / ss);
            uint32_t off = static_cast<uint32_t>(p % ss);
            while (copied < n && idx < s.m_chain.size())
            {
                // Consecutive sectors are read in one piece.
                size_t run = 1;
                while (idx + run < s.m_chain.size() && s.m_chain[idx + run] == s.m_chain[idx] + run &&
                       static_cast<uint64_t>(run) * ss - off < n - copied)
                    ++run;
                const size_t len =
                    static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(run) * ss - off, n - copied));
                const size_t got = ReadAt(SectorOffset(s.m_chain[idx]) + off, out + copied, len);
                copied += got;
                if (got < len) break;
                idx += run;
                off = 0;
            }
        }
        return copied;
    }

    // The whole stream into one block: a unit (sector or mini sector) the
    // file does not hold reads as zeros and reading goes on after it. The
    // block is cut at the file size: a stream cannot hold more bytes than
    // the file, and a damaged chain must not make a block larger than it.
    std::vector<uint8_t> ReadWhole(StorageStream& s) const
    {
        const uint64_t size = std::min<uint64_t>(s.Size(), fileSize);
        if (!open || size == 0) return {};
        std::vector<uint8_t> bytes(static_cast<size_t>(size), 0);
        const uint64_t unit = dir[s.m_entry].size < cutoff ? MiniSize() : SectorSize();
        const uint64_t saved = s.m_position;
        uint64_t p = 0;
        while (p < size)
        {
            s.m_position = p;
            p += Read(s, bytes.data() + p, size - p);
            if (p < size) p = (p / unit + 1) * unit;  // past the missing unit
        }
        s.m_position = saved;
        return bytes;
    }

    void ChangeSize(StorageStream& s, uint64_t newSize)
    {
        DirEntry& e = dir[s.m_entry];
        const uint64_t oldSize = e.size;
        if ((oldSize < cutoff) == (newSize < cutoff))
        {
            if (oldSize != newSize)
            {
                e.size = static_cast<uint32_t>(newSize);
                MarkDirDirty(s.m_entry);
            }
            return;
        }
        // The stream moves between the mini stream and regular sectors.
        const uint64_t keep = std::min(oldSize, newSize);
        std::vector<uint8_t> data(static_cast<size_t>(keep));
        const uint64_t savedPos = s.m_position;
        s.m_position = 0;
        const uint64_t got = Read(s, data.data(), keep);
        AllocTable& table = oldSize < cutoff ? miniFat : fat;
        for (uint32_t sector : s.m_chain)
            table.Set(sector, FREESECT);
        s.m_chain.clear();
        e.start = NOSTREAM;
        e.size = static_cast<uint32_t>(newSize);
        MarkDirDirty(s.m_entry);
        s.m_position = 0;
        if (got > 0) Write(s, data.data(), got);
        if (savedPos <= newSize) s.m_position = savedPos;
    }

    uint64_t Write(StorageStream& s, const uint8_t* data, uint64_t count)
    {
        if (!open || !writable || !data || count == 0 || s.m_entry >= dir.size()) return 0;
        const uint64_t p = s.m_position;
        if (p > kMaxStreamSize || count > kMaxStreamSize - p) return 0;
        const uint64_t end = p + count;
        if (end > dir[s.m_entry].size) ChangeSize(s, end);
        const uint32_t ss = SectorSize();
        if (dir[s.m_entry].size < cutoff)
        {
            const uint32_t unit = MiniSize();
            const uint64_t lastMini = (end - 1) / unit;
            while (s.m_chain.size() <= lastMini)
            {
                const uint32_t m = miniFat.Take();
                miniFat.Set(m, ENDOFCHAIN);
                if (!s.m_chain.empty()) miniFat.Set(s.m_chain.back(), m);
                s.m_chain.push_back(m);
                while (m / miniFat.perSector >= miniFatChain.size())
                {
                    AllocateSector(miniFatChain);
                    numMiniFat = static_cast<uint32_t>(miniFatChain.size());
                    firstMiniFat = miniFatChain.front();
                    headerDirty = true;
                }
                while (static_cast<uint64_t>(m) * unit / ss >= miniStreamChain.size())
                {
                    AllocateSector(miniStreamChain);
                    MarkDirDirty(0);
                }
            }
            uint64_t pos = p;
            while (pos < end)
            {
                const uint64_t idx = pos / unit;
                const uint32_t off = static_cast<uint32_t>(pos % unit);
                const size_t len = static_cast<size_t>(std::min<uint64_t>(unit - off, end - pos));
                const uint64_t byte = static_cast<uint64_t>(s.m_chain[idx]) * unit + off;
                WriteAt(SectorOffset(miniStreamChain[byte / ss]) + byte % ss, data + (pos - p), len);
                pos += len;
            }
        }
        else
        {
            const uint64_t lastSector = (end - 1) / ss;
            while (s.m_chain.size() <= lastSector)
                AllocateSector(s.m_chain);
            uint64_t pos = p;
            while (pos < end)
            {
                const uint64_t idx = pos / ss;
                const uint32_t off = static_cast<uint32_t>(pos % ss);
                const size_t len = static_cast<size_t>(std::min<uint64_t>(ss - off, end - pos));
                WriteAt(SectorOffset(s.m_chain[idx]) + off, data + (pos - p), len);
                pos += len;
            }
        }
        DirEntry& e = dir[s.m_entry];
        if (!s.m_chain.empty() && s.m_chain.front() != e.start)
        {
            e.start = s.m_chain.front();
            MarkDirDirty(s.m_entry);
        }
        s.m_position = end;
        return count;
    }
};

// ---- CompoundStorage -------------------------------------------------------------

CompoundStorage::CompoundStorage(const std::wstring& path) : m_impl(std::make_unique<Impl>())
{
    m_impl->path = path;
    m_impl->ResetState();
}

CompoundStorage::~CompoundStorage()
{
    if (m_impl->open) m_impl->Close();
}

bool CompoundStorage::Open(bool writable, bool create)
{
    if (m_impl->open) m_impl->Close();
    if (create) return m_impl->Create();
    return m_impl->OpenExisting(writable);
}

void CompoundStorage::Close() { m_impl->Close(); }

bool CompoundStorage::Exists(const std::wstring& path) const { return m_impl->LookupConst(path) >= 0; }

bool CompoundStorage::IsDirectory(const std::wstring& path) const
{
    const int64_t i = m_impl->LookupConst(path);
    return i >= 0 && m_impl->dir[static_cast<size_t>(i)].storage;
}

namespace
{
    std::vector<std::wstring> ListChildren(const CompoundStorage::Impl& impl, int64_t index, bool withPrefix)
    {
        std::vector<std::wstring> names;
        if (index < 0) return names;
        const auto& entry = impl.dir[static_cast<size_t>(index)];
        if (!entry.inUse || !entry.storage) return names;
        impl.WalkSiblings(entry.child,
                          [&](uint32_t i)
                          {
                              const auto& e = impl.dir[i];
                              std::wstring name = FromUnits(e.name);
                              if (withPrefix && e.prefix != 32)
                                  name.insert(name.begin(), static_cast<wchar_t>(e.prefix));
                              names.push_back(std::move(name));
                              return true;
                          });
        return names;
    }
}  // namespace

std::vector<std::wstring> CompoundStorage::Entries(const std::wstring& path) const
{
    return ListChildren(*m_impl, m_impl->LookupConst(path), false);
}

std::vector<std::wstring> CompoundStorage::EntriesWithPrefix(const std::wstring& path) const
{
    return ListChildren(*m_impl, m_impl->LookupConst(path), true);
}

CompoundStorage::EResult CompoundStorage::GetResult() const { return m_impl->result; }
bool CompoundStorage::IsOpen() const { return m_impl->open; }
bool CompoundStorage::IsWritable() const { return m_impl->open && m_impl->writable; }
const std::wstring& CompoundStorage::GetPath() const { return m_impl->path; }

std::unique_ptr<CompoundStorage> OpenCompoundStorage(const std::wstring& path)
{
    return std::make_unique<CompoundStorage>(path);
}

// ---- StorageStream -----------------------------------------------------------------

StorageStream::~StorageStream() = default;

void StorageStream::Seek(uint64_t position)
{
    if (m_storage) m_position = position;
}

uint64_t StorageStream::Tell() const { return m_storage ? m_position : 0; }

uint64_t StorageStream::Size() const
{
    if (!m_storage || m_entry >= m_storage->m_impl->dir.size()) return 0;
    return std::min<uint64_t>(m_storage->m_impl->dir[m_entry].size, m_limit);
}

bool StorageStream::Fail() const { return m_storage == nullptr; }

void StorageStream::Flush()
{
    if (m_storage) m_storage->m_impl->Flush();
}

std::unique_ptr<StorageStream> OpenStorageStream(CompoundStorage* storage, const std::wstring& path, bool create,
                                                 uint64_t initialSize)
{
    std::unique_ptr<StorageStream> stream(new StorageStream());
    stream->m_path = path;
    if (!storage || path.empty()) return stream;
    CompoundStorage::Impl& impl = *storage->m_impl;
    const int64_t index = impl.Lookup(path, create, initialSize);
    if (index < 0 || impl.dir[static_cast<size_t>(index)].storage) return stream;
    const DirEntry& e = impl.dir[static_cast<size_t>(index)];
    stream->m_storage = storage;
    stream->m_entry = static_cast<uint32_t>(index);
    if (e.start != ENDOFCHAIN && e.start != NOSTREAM)
        stream->m_chain = e.size < impl.cutoff ? impl.miniFat.Chain(e.start) : impl.fat.Chain(e.start);
    if (!impl.writable)
        stream->m_limit = static_cast<uint64_t>(stream->m_chain.size())
                          << (e.size < impl.cutoff ? impl.miniShift : impl.sectorShift);
    return stream;
}

uint64_t ReadStorageStream(StorageStream* stream, void* buffer, uint64_t count)
{
    if (!stream || !stream->m_storage || !buffer || count == 0) return 0;
    const uint64_t got = stream->m_storage->m_impl->Read(*stream, static_cast<uint8_t*>(buffer), count);
    stream->m_position += got;
    return got;
}

std::shared_ptr<const std::vector<uint8_t>> ReadWholeStorageStream(StorageStream* stream)
{
    if (!stream || !stream->m_storage) return nullptr;
    if (!stream->m_contents)
        stream->m_contents =
            std::make_shared<const std::vector<uint8_t>>(stream->m_storage->m_impl->ReadWhole(*stream));
    return stream->m_contents;
}

uint64_t WriteStorageStream(StorageStream* stream, const void* data, uint64_t count)
{
    if (!stream || !stream->m_storage) return 0;
    stream->m_contents.reset();
    return stream->m_storage->m_impl->Write(*stream, static_cast<const uint8_t*>(data), count);
}
