// The font list: records, the catalogue file "font_selection.bin", the range
// table, and the catalogue object.
#include "graphics/fonts/FontList.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "graphics/fonts/FontManager.h"
#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/LazyLibrary.h"
#include "platform/bedrock/MemoryUtils.h"

CFontList::~CFontList()
{
    for (CFontFaceRecord* r : m_arRecords)
        delete r;
    m_arRecords.clear();
}

void CFontList::AddFace(CFontFaceRecord* record)
{
    if (!record) return;
    for (const CFontFaceRecord* r : m_arRecords)
    {
        if (r->m_wsName == record->m_wsName && r->m_wsStyle == record->m_wsStyle && r->m_wsPath == record->m_wsPath &&
            r->m_bItalic == record->m_bItalic && r->m_bBold == record->m_bBold)
        {
            delete record;
            return;
        }
    }
    m_arRecords.push_back(record);
}

std::vector<CFontFaceRecord*> CFontList::FacesNamed(const std::wstring& name) const
{
    std::vector<CFontFaceRecord*> out;
    for (CFontFaceRecord* r : m_arRecords)
        if (r->m_wsName == name) out.push_back(r);
    return out;
}

// ---------------------------------------------------------------- writing

namespace
{
    class CWriter
    {
    public:
        explicit CWriter(uint8_t* data) : m_p(data) {}
        void Int(int32_t v) { U32(static_cast<uint32_t>(v)); }
        void U32(uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                *m_p++ = static_cast<uint8_t>(v >> (8 * i));
        }
        void I16(int32_t v)
        {
            *m_p++ = static_cast<uint8_t>(v & 0xFF);
            *m_p++ = static_cast<uint8_t>((v >> 8) & 0xFF);
        }
        void Bytes(const void* d, size_t n)
        {
            if (n) std::memcpy(m_p, d, n);
            m_p += n;
        }
        uint8_t* Pos() const { return m_p; }

    private:
        uint8_t* m_p;
    };

    constexpr size_t kFixedSize = 74;

    void WriteFixed(CWriter& w, const CFontFaceRecord& r)
    {
        w.Int(r.m_lIndex);
        w.Int(r.m_bItalic);
        w.Int(r.m_bBold);
        w.Int(r.m_bIsFixed);
        w.Int(10);
        w.Bytes(r.m_aPanose.data(), 10);
        w.U32(r.m_ulUnicodeRange1);
        w.U32(r.m_ulUnicodeRange2);
        w.U32(r.m_ulUnicodeRange3);
        w.U32(r.m_ulUnicodeRange4);
        w.U32(r.m_ulCodePageRange1);
        w.U32(r.m_ulCodePageRange2);
        w.I16(r.m_usWeigth);
        w.I16(r.m_usWidth);
        w.I16(r.m_sFamilyClass);
        w.I16(r.m_eFontFormat & 0xFFFF);
        w.I16(r.m_shAvgCharWidth);
        w.I16(r.m_shAscent);
        w.I16(r.m_shDescent);
        w.I16(r.m_shLineGap);
        w.I16(r.m_shXHeight);
        w.I16(r.m_shCapHeight);
    }

    std::string Utf8(const std::wstring& s)
    {
        return NSFile::CUtf8Converter::GetUtf8StringFromUnicode2(s.c_str(), static_cast<long>(s.size()));
    }
}  // namespace

int32_t CFontList::SerializeToBuffer(uint8_t** buffer, int32_t* size, std::wstring prefix, bool namesOnly, int32_t utf8)
{
    auto storedPath = [&](const std::wstring& path)
    {
        if (!prefix.empty() && path.compare(0, prefix.size(), prefix) == 0) return path.substr(prefix.size());
        if (namesOnly) return NSFile::GetFileName(path);
        return path;
    };
    struct Prepared
    {
        std::string name, path;
        std::vector<std::string> alts;
        std::u16string wname, wpath;
    };
    std::vector<Prepared> prepared(m_arRecords.size());
    size_t total = 4;
    for (size_t i = 0; i < m_arRecords.size(); ++i)
    {
        const CFontFaceRecord& r = *m_arRecords[i];
        Prepared& p = prepared[i];
        std::wstring path = storedPath(r.m_wsPath);
        if (utf8)
        {
            p.name = Utf8(r.m_wsName);
            p.path = Utf8(path);
            total += 4 + p.name.size() + 4 + 4 + p.path.size() + kFixedSize;
            for (const std::wstring& a : r.m_arNamesAdditional)
            {
                p.alts.push_back(Utf8(a));
                total += 4 + p.alts.back().size();
            }
        }
        else
        {
            p.wname = NSFile::CUtf8Converter::GetUtf16StringFromUnicode(r.m_wsName);
            p.wpath = NSFile::CUtf8Converter::GetUtf16StringFromUnicode(path);
            total += 4 + 2 * p.wname.size() + 2 + 4 + 2 * p.wpath.size() + 2 + kFixedSize;
        }
    }
    auto* data = new uint8_t[total];
    CWriter w(data);
    w.Int(static_cast<int32_t>(m_arRecords.size()));
    auto wide = [&](const std::u16string& s)
    {
        w.Int(static_cast<int32_t>(2 * s.size() + 2));
        for (char16_t c : s)
            w.I16(c);
        w.I16(0);
    };
    for (size_t i = 0; i < m_arRecords.size(); ++i)
    {
        const Prepared& p = prepared[i];
        if (utf8)
        {
            w.Int(static_cast<int32_t>(p.name.size()));
            w.Bytes(p.name.data(), p.name.size());
            w.Int(static_cast<int32_t>(p.alts.size()));
            for (const std::string& a : p.alts)
            {
                w.Int(static_cast<int32_t>(a.size()));
                w.Bytes(a.data(), a.size());
            }
            w.Int(static_cast<int32_t>(p.path.size()));
            w.Bytes(p.path.data(), p.path.size());
        }
        else
        {
            wide(p.wname);
            wide(p.wpath);
        }
        WriteFixed(w, *m_arRecords[i]);
    }
    *buffer = data;
    *size = static_cast<int32_t>(w.Pos() - data);
    return 0;
}

// ---------------------------------------------------------------- reading

namespace
{
    constexpr size_t kMinRecordSize = 4 + 4 + 4 + kFixedSize;

    // A catalogue string: an int32 byte count, then that many UTF-8 bytes.
    inline bool ReadString(NSBinary::CByteCursor& rd, std::wstring& s)
    {
        int32_t length = 0;
        if (!rd.Read(length) || length < 0) return false;
        const std::span<const uint8_t> bytes = rd.TakeBytes(static_cast<uint64_t>(length));
        if (rd.Failed()) return false;
        s = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(bytes.data(), length);
        return true;
    }

    bool ReadRecord(NSBinary::CByteCursor& rd, CFontFaceRecord& r)
    {
        int32_t altCount = 0;
        if (!ReadString(rd, r.m_wsName) || !rd.Read(altCount) || altCount < 0) return false;
        // Each alternative name takes at least its 4-byte length.
        if (static_cast<uint64_t>(altCount) > rd.Remaining() / 4) return false;
        for (int32_t i = 0; i < altCount; ++i)
        {
            std::wstring a;
            if (!ReadString(rd, a)) return false;
            r.m_arNamesAdditional.push_back(std::move(a));
        }
        if (!ReadString(rd, r.m_wsPath)) return false;
        // The fixed part (as WriteFixed lays it out), taken whole from the
        // cursor and read by its offsets.
        const std::span<const uint8_t> fixed = rd.TakeBytes(kFixedSize);
        if (fixed.size() != kFixedSize) return false;
        const uint8_t* p = fixed.data();
        if (NSBinary::LoadU32(p + 16) != 10) return false;  // the panose length
        r.m_lIndex = static_cast<int32_t>(NSBinary::LoadU32(p));
        r.m_bItalic = static_cast<int32_t>(NSBinary::LoadU32(p + 4));
        r.m_bBold = static_cast<int32_t>(NSBinary::LoadU32(p + 8));
        r.m_bIsFixed = static_cast<int32_t>(NSBinary::LoadU32(p + 12));
        std::memcpy(r.m_aPanose.data(), p + 20, 10);
        r.m_ulUnicodeRange1 = NSBinary::LoadU32(p + 30);
        r.m_ulUnicodeRange2 = NSBinary::LoadU32(p + 34);
        r.m_ulUnicodeRange3 = NSBinary::LoadU32(p + 38);
        r.m_ulUnicodeRange4 = NSBinary::LoadU32(p + 42);
        r.m_ulCodePageRange1 = NSBinary::LoadU32(p + 46);
        r.m_ulCodePageRange2 = NSBinary::LoadU32(p + 50);
        r.m_usWeigth = NSBinary::LoadU16(p + 54);
        r.m_usWidth = NSBinary::LoadU16(p + 56);
        r.m_sFamilyClass = static_cast<int16_t>(NSBinary::LoadU16(p + 58));
        r.m_eFontFormat = static_cast<int16_t>(NSBinary::LoadU16(p + 60));
        r.m_shAvgCharWidth = static_cast<int16_t>(NSBinary::LoadU16(p + 62));
        r.m_shAscent = static_cast<int16_t>(NSBinary::LoadU16(p + 64));
        r.m_shDescent = static_cast<int16_t>(NSBinary::LoadU16(p + 66));
        r.m_shLineGap = static_cast<int16_t>(NSBinary::LoadU16(p + 68));
        r.m_shXHeight = static_cast<int16_t>(NSBinary::LoadU16(p + 70));
        r.m_shCapHeight = static_cast<int16_t>(NSBinary::LoadU16(p + 72));
        return true;
    }
}  // namespace

bool CFontList::LoadSelectionBuffer(const uint8_t* data, size_t size, const std::wstring& folder)
{
    NSBinary::CByteCursor rd(data, size);
    int32_t count = 0;
    if (!rd.Read(count) || count < 0) return false;
    // A count that the remaining bytes cannot hold marks a damaged file.
    if (static_cast<uint64_t>(count) > rd.Remaining() / kMinRecordSize) return false;
    std::vector<CFontFaceRecord*> records;
    for (int32_t i = 0; i < count; ++i)
    {
        auto* r = new CFontFaceRecord();
        if (!ReadRecord(rd, *r))
        {
            delete r;
            for (CFontFaceRecord* p : records)
                delete p;
            return false;
        }
        std::replace(r->m_wsPath.begin(), r->m_wsPath.end(), L'\\', L'/');
        if (r->m_wsPath.find(L'/') == std::wstring::npos) r->m_wsPath = folder + L"/" + r->m_wsPath;
        records.push_back(r);
    }
    for (CFontFaceRecord* r : records)
        AddFace(r);
    // The range table is optional: a damaged one is left empty, the faces stay.
    if (rd.Remaining() > 0) (void)LoadTrailingTable(rd.Current(), rd.Remaining());
    return true;
}

bool CFontList::LoadSelectionFile(const std::wstring& folder)
{
    std::vector<uint8_t> data;
    if (!NSFile::CFileBinary::ReadAllBytes(folder + L"/font_selection.bin", data, 0x7FFFFFFF)) return false;
    // A damaged file counts as not read: start-up then falls back to a scan.
    return LoadSelectionBuffer(data.data(), data.size(), folder);
}

bool CFontList::LoadTrailingTable(const uint8_t* data, size_t size)
{
    m_arRanges.clear();
    NSMemoryUtils::CByteReader rd(data, size);
    int32_t count = rd.GetInt();
    if (rd.IsFailed() || count <= 0) return !rd.IsFailed() && count >= 0;
    if (static_cast<uint64_t>(count) > rd.GetRemaining() / 12) return false;
    std::vector<CFontRange> ranges(static_cast<size_t>(count));
    for (CFontRange& r : ranges)
    {
        r.name = rd.GetStringUTF8();
        r.first = rd.GetInt();
        r.last = rd.GetInt();
        if (rd.IsFailed()) return false;
    }
    m_arRanges = std::move(ranges);
    return true;
}

std::wstring CFontList::RangeFontName(int32_t code)
{
    for (const CFontRange& r : m_arRangeCache)
        if (r.first <= code && code <= r.last) return r.name;
    if (m_arRanges.empty()) return std::wstring();
    int32_t low = 0, high = static_cast<int32_t>(m_arRanges.size()) - 1;
    const CFontRange* found = nullptr;
    while (low < high)
    {
        int32_t mid = (low + high) / 2;
        const CFontRange& m = m_arRanges[static_cast<size_t>(mid)];
        if (code < m.first)
        {
            high = mid - 1;
        }
        else if (code <= m.last)
        {
            found = &m;
            break;
        }
        else
        {
            low = mid + 1;
        }
    }
    if (!found && low == high)
    {
        const CFontRange& m = m_arRanges[static_cast<size_t>(low)];
        if (m.first <= code && code <= m.last) found = &m;
    }
    if (!found) return std::wstring();
    m_arRangeCache.push_front(*found);
    return found->name;
}

void CFontList::ScanFolder(const std::wstring& folder)
{
    std::vector<std::wstring> files = NSDirectory::GetFiles(folder, true);
    std::sort(files.begin(), files.end());
    // The folder adds what it can: a font library that does not start adds nothing.
    (void)ScanFontFiles(files, 0);
}

// ---------------------------------------------------------------- catalogue

CApplicationFonts::CApplicationFonts() { m_oCache.AttachStreams(&m_oStreams); }

CApplicationFonts::~CApplicationFonts()
{
    // Faces hold references on streams: the cache goes first.
    m_oCache.RemoveAll();
}

void CApplicationFonts::InitFromFolder(std::wstring folder, bool useCatalogue)
{
    if (useCatalogue)
    {
        if (m_oList.LoadSelectionFile(folder)) return;
        if (m_oList.LoadSelectionFile(NSFile::GetProcessDirectory())) return;
    }
    m_oList.ScanFolder(folder);
    m_oCache.AttachStreams(&m_oStreams);
}

void CApplicationFonts::InitFromProcessFolder(bool useCatalogue)
{
    if (useCatalogue && m_oList.LoadSelectionFile(NSFile::GetProcessDirectory())) return;
    InitFromSystemFonts();
    m_oCache.AttachStreams(&m_oStreams);
}

void CApplicationFonts::LoadFontListTail(const uint8_t* data, int64_t size)
{
    if (!data || size < 0) return;
    (void)m_oList.LoadTrailingTable(data, static_cast<size_t>(size));  // optional: a damaged table stays empty
}

namespace
{
    // fontconfig is opened when the system's fonts are first listed (see
    // graphics/fonts/FreeTypeApi.h).
// clang-format off
#define TX_FONTCONFIG_FUNCTIONS(X) \
    X(FcConfigDestroy) \
    X(FcFontList) \
    X(FcFontSetDestroy) \
    X(FcInitLoadConfigAndFonts) \
    X(FcObjectSetBuild) \
    X(FcObjectSetDestroy) \
    X(FcPatternCreate) \
    X(FcPatternDestroy) \
    X(FcPatternGetString)
    // clang-format on
    TX_LAZY_LIBRARY(CFontconfigApi, FontconfigApi, TX_FONTCONFIG_SONAME, TX_FONTCONFIG_FUNCTIONS)
#undef TX_FONTCONFIG_FUNCTIONS
}  // namespace

std::vector<std::wstring> CApplicationFonts::GetSystemFontFiles()
{
    // fontconfig's list of font files, sorted so that every run sees the same order.
    std::vector<std::wstring> files;
    const CFontconfigApi* fc = FontconfigApi();
    if (!fc) return files;
    FcConfig* config = fc->FcInitLoadConfigAndFonts();
    if (!config) return files;
    FcPattern* pattern = fc->FcPatternCreate();
    FcObjectSet* os = fc->FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* set = fc->FcFontList(config, pattern, os);
    std::set<std::string> seen;
    if (set)
    {
        for (int i = 0; i < set->nfont; ++i)
        {
            FcChar8* file = nullptr;
            if (fc->FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file)
                seen.insert(reinterpret_cast<const char*>(file));
        }
        fc->FcFontSetDestroy(set);
    }
    fc->FcObjectSetDestroy(os);
    fc->FcPatternDestroy(pattern);
    fc->FcConfigDestroy(config);
    for (const std::string& s : seen)
        files.push_back(NSFile::PathFromNative(s));
    return files;
}

int32_t CApplicationFonts::InitFromFileList(std::vector<std::wstring>& paths, int32_t formatFlags)
{
    return m_oList.ScanFontFiles(paths, formatFlags);
}

void CApplicationFonts::InitFromSystemFonts()
{
    std::vector<std::wstring> files = GetSystemFontFiles();
    // The system fonts are what can be had: a font library that does not start leaves the list empty.
    (void)InitFromFileList(files, 0);
}

NSFonts::IFontManager* CApplicationFonts::CreateFontManager()
{
    auto* manager = new CFontManager();
    manager->SetCatalogue(this);
    return manager;
}
