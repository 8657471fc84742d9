#include "graphics/metafile/ByteReader.h"

#include <algorithm>
#include <cstring>

#include "graphics/metafile/MetaFileObjects.h"
#include "platform/bedrock/StringExt.h"
#include "platform/charflux/Charflux.h"

namespace MetaFile
{

    namespace
    {
        // Code-page names of the StarView character sets 0 to 94; empty where
        // the set has no converter here.
        constexpr const char* kSvmCharsets[95] = {
            "",                   // 0 unknown
            "windows-1252",       // 1
            "macintosh",          // 2
            "IBM437",             // 3
            "IBM850",             // 4
            "IBM860",             // 5
            "IBM861",             // 6
            "IBM863",             // 7
            "IBM865",             // 8
            "",                   // 9 symbol
            "us-ascii",           // 10
            "ISO-8859-1",         // 11
            "ISO-8859-2",         // 12
            "ISO-8859-3",         // 13
            "ISO-8859-4",         // 14
            "ISO-8859-5",         // 15
            "ISO-8859-6",         // 16
            "ISO-8859-7",         // 17
            "ISO-8859-8",         // 18
            "ISO-8859-9",         // 19
            "ISO-8859-14",        // 20
            "ISO-8859-15",        // 21
            "IBM737",             // 22
            "IBM775",             // 23
            "IBM852",             // 24
            "IBM855",             // 25
            "IBM857",             // 26
            "IBM862",             // 27
            "IBM864",             // 28
            "IBM866",             // 29
            "IBM869",             // 30
            "windows-874",        // 31
            "windows-1250",       // 32
            "windows-1251",       // 33
            "windows-1253",       // 34
            "windows-1254",       // 35
            "windows-1255",       // 36
            "windows-1256",       // 37
            "windows-1257",       // 38
            "windows-1258",       // 39
            "x-mac-arabic",       // 40
            "x-mac-ce",           // 41
            "x-mac-croatian",     // 42
            "x-mac-cyrillic",     // 43
            "",                   // 44 Mac Devanagari
            "",                   // 45 Mac Farsi
            "x-mac-greek",        // 46
            "",                   // 47 Mac Gujarati
            "",                   // 48 Mac Gurmukhi
            "x-mac-hebrew",       // 49
            "x-mac-icelandic",    // 50
            "x-mac-romanian",     // 51
            "x-mac-thai",         // 52
            "x-mac-turkish",      // 53
            "x-mac-ukrainian",    // 54
            "x-mac-chinesesimp",  // 55
            "x-mac-chinesetrad",  // 56
            "x-mac-japanese",     // 57
            "x-mac-korean",       // 58
            "shift_jis",          // 59 Windows 932
            "gb2312",             // 60 Windows 936
            "ks_c_5601-1987",     // 61 Windows 949
            "big5",               // 62 Windows 950
            "shift_jis",          // 63
            "gb2312",             // 64
            "",                   // 65 GB/T 12345
            "gbk",                // 66
            "big5",               // 67
            "euc-jp",             // 68
            "EUC-CN",             // 69
            "EUC-TW",             // 70
            "iso-2022-jp",        // 71
            "ISO-2022-CN",        // 72
            "koi8-r",             // 73
            "utf-7",              // 74
            "utf-8",              // 75
            "ISO-8859-10",        // 76
            "ISO-8859-13",        // 77
            "euc-kr",             // 78
            "iso-2022-kr",        // 79
            "",                   // 80 JIS X 0201
            "",                   // 81 JIS X 0208
            "",                   // 82 JIS X 0212
            "Johab",              // 83
            "GB18030",            // 84
            "big5-hkscs",         // 85
            "TIS-620",            // 86
            "koi8-u",             // 87
            "",                   // 88 ISCII Devanagari
            "utf-8",              // 89 Java UTF-8
            "",                   // 90 Adobe standard
            "",                   // 91 Adobe symbol
            "PT154",              // 92
            "",                   // 93 Adobe dingbats
            "",                   // 94
        };
    }  // namespace

    const char* SvmCharsetName(uint16_t charset)
    {
        if (charset >= 1 && charset <= 94 && kSvmCharsets[charset][0]) return kSvmCharsets[charset];
        return nullptr;
    }

    void CByteReader::SeekTo(uint64_t offset)
    {
        if (offset <= m_oCursor.Size())
            m_oCursor.Seek(offset);
        else
            m_oCursor.Fail();
    }

    void CByteReader::Skip(uint64_t n)
    {
        if (m_oCursor.Has(n)) m_oCursor.Skip(n);
    }

    void CByteReader::SkipUntested(uint64_t n)
    {
        if (m_oCursor.Has(n))
            m_oCursor.Skip(n);
        else
            m_oCursor.Fail();
    }

    CByteReader CByteReader::Sub(uint64_t n)
    {
        n = std::min<uint64_t>(n, m_oCursor.Remaining());
        return CByteReader(m_oCursor.Sub(n));
    }

    CByteReader CByteReader::SubAt(uint64_t offset, uint64_t n) const
    {
        if (offset > m_oCursor.Size() || n > m_oCursor.Size() - offset) return CByteReader();
        return CByteReader(m_oCursor.SubAt(offset, n));
    }

    uint32_t CByteReader::ReadBytes(uint32_t count, std::vector<uint8_t>& target)
    {
        count = static_cast<uint32_t>(std::min<uint64_t>(count, m_oCursor.Remaining()));
        target.resize(count);
        if (count) m_oCursor.ReadBytes(target.data(), count);
        return count;
    }

    template<class T>
    uint32_t CByteReader::ReadValues(uint32_t count, std::vector<T>& target)
    {
        count = static_cast<uint32_t>(std::min<uint64_t>(count, m_oCursor.Remaining() / sizeof(T)));
        target.resize(count);
        for (T& v : target)
            *this >> v;
        return count;
    }

    uint32_t CByteReader::ReadUShorts(uint32_t count, std::vector<uint16_t>& target)
    {
        return ReadValues(count, target);
    }

    uint32_t CByteReader::ReadInts(uint32_t count, std::vector<int32_t>& target) { return ReadValues(count, target); }

    uint32_t CByteReader::ReadUInts(uint32_t count, std::vector<uint32_t>& target) { return ReadValues(count, target); }

    void CByteReader::ReadUShortsInto(uint16_t* target, uint32_t count)
    {
        count = static_cast<uint32_t>(std::min<uint64_t>(count, m_oCursor.Remaining() / 2));
        for (uint32_t i = 0; i < count; ++i)
            target[i] = m_oCursor.ReadU16();
    }

    // ---- EMF -----------------------------------------------------------------

    CByteReader& CByteReader::operator>>(uint8_t& v)
    {
        v = ReadU8();
        return *this;
    }
    CByteReader& CByteReader::operator>>(int16_t& v)
    {
        v = ReadI16();
        return *this;
    }
    CByteReader& CByteReader::operator>>(uint16_t& v)
    {
        v = ReadU16();
        return *this;
    }
    CByteReader& CByteReader::operator>>(int32_t& v)
    {
        v = ReadI32();
        return *this;
    }
    CByteReader& CByteReader::operator>>(uint32_t& v)
    {
        v = ReadU32();
        return *this;
    }
    CByteReader& CByteReader::operator>>(double& v)
    {
        v = ReadFloat();
        return *this;
    }
    CByteReader& CByteReader::operator>>(TRectL& v) { return *this >> v.Left >> v.Top >> v.Right >> v.Bottom; }
    CByteReader& CByteReader::operator>>(TPointL& v) { return *this >> v.X >> v.Y; }
    CByteReader& CByteReader::operator>>(TPointS& v) { return *this >> v.X >> v.Y; }
    CByteReader& CByteReader::operator>>(TColor& v) { return *this >> v.R >> v.G >> v.B >> v.A; }
    CByteReader& CByteReader::operator>>(TXForm& v)
    {
        return *this >> v.M11 >> v.M12 >> v.M21 >> v.M22 >> v.Dx >> v.Dy;
    }

    CByteReader& CByteReader::operator>>(CEmfLogBrushEx& v) { return *this >> v.Style >> v.Color >> v.Hatch; }

    void CByteReader::ReadPaletteEntries(uint16_t& count, std::vector<TColor>& entries)
    {
        *this >> count;
        const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(count, CanRead() / 4));
        entries.resize(n);
        for (TColor& c : entries)
            *this >> c;
        count = static_cast<uint16_t>(n);
    }

    template<class TValue>
    void CByteReader::ReadLogFontFields(CLogFontBase<TValue>& f)
    {
        *this >> f.Height >> f.Width >> f.Escapement >> f.Orientation >> f.Weight;
        *this >> f.Italic >> f.Underline >> f.StrikeOut >> f.CharSet >> f.OutPrecision >> f.ClipPrecision >>
            f.Quality >> f.PitchAndFamily;
    }

    CByteReader& CByteReader::operator>>(CEmfLogPalette& v)
    {
        Skip(2);
        ReadPaletteEntries(v.NumberOfEntries, v.Entries);
        return *this;
    }

    void CByteReader::ReadLogFontW(CEmfLogFont& f)
    {
        ReadLogFontFields(f);
        ReadUShortsInto(f.FaceName, 32);
    }

    void CByteReader::ReadLogFontExW(CEmfLogFont& f)
    {
        ReadLogFontW(f);
        ReadUShortsInto(f.FullName, 64);
        ReadUShortsInto(f.Style, 32);
        ReadUShortsInto(f.Script, 32);
    }

    void CByteReader::ReadDesignVector(CEmfLogFont& f)
    {
        *this >> f.DvSignature >> f.DvNumAxes;
        f.DvValues.clear();
        if (f.DvSignature == 0x08007664 && f.DvNumAxes >= 1 && f.DvNumAxes <= 16) ReadInts(f.DvNumAxes, f.DvValues);
    }

    CByteReader& CByteReader::operator>>(CEmfLogFont& f)
    {
        if (f.FixedSize)
        {
            ReadLogFontW(f);
            ReadUShortsInto(f.FullName, 64);
            ReadUShortsInto(f.Style, 32);
            ReadUShortsInto(f.Script, 18);
        }
        else
        {
            ReadLogFontExW(f);
            ReadDesignVector(f);
        }
        return *this;
    }

    void CByteReader::ReadEmrText(TEmfEmrText& t, uint32_t textOffset, bool wide)
    {
        *this >> t.Reference >> t.Chars >> t.offString >> t.Options >> t.Rectangle >> t.offDx;
        t.HasString = false;
        t.String16.clear();
        t.String8.clear();
        t.Dx.clear();
        // The string and the spacing array lie at their record offsets; an
        // offset before the end of the text structure, or outside the record,
        // gives neither. Counts never exceed what the record holds.
        const uint64_t afterText = static_cast<uint64_t>(textOffset) + 40;
        if (t.offString < afterText || t.offString > Size())
        {
            m_oCursor.Fail();
            return;
        }
        SeekTo(t.offString);
        if (wide)
        {
            t.HasString = true;
            t.Chars = ReadUShorts(t.Chars, t.String16);
        }
        else
        {
            t.HasString = true;
            t.Chars = ReadBytes(t.Chars, t.String8);
        }
        if (t.offDx == 0 || t.offDx > Size()) return;
        SeekTo(t.offDx);
        const uint64_t values = (t.Options & 0x2000) ? 2ull * t.Chars : t.Chars;
        const uint64_t fits = std::min<uint64_t>(values, CanRead() / 4);
        ReadUInts(static_cast<uint32_t>(fits), t.Dx);
    }

    CByteReader& CByteReader::operator>>(TEmfBitBlt& v)
    {
        return *this >> v.Bounds >> v.xDest >> v.yDest >> v.cxDest >> v.cyDest >> v.BitBltRasterOperation >> v.xSrc >>
               v.ySrc >> v.XformSrc >> v.BkColorSrc >> v.UsageSrc >> v.offBmiSrc >> v.cbBmiSrc >> v.offBitsSrc >>
               v.cbBitsSrc;
    }

    CByteReader& CByteReader::operator>>(TEmfStretchBlt& v)
    {
        return *this >> static_cast<TEmfBitBlt&>(v) >> v.cxSrc >> v.cySrc;
    }

    CByteReader& CByteReader::operator>>(TEmfAlphaBlend& v)
    {
        return *this >> v.Bounds >> v.xDest >> v.yDest >> v.cxDest >> v.cyDest >> v.BlendOperation >> v.BlendFlags >>
               v.SrcConstantAlpha >> v.AlphaFormat >> v.xSrc >> v.ySrc >> v.XformSrc >> v.BkColorSrc >> v.UsageSrc >>
               v.offBmiSrc >> v.cbBmiSrc >> v.offBitsSrc >> v.cbBitsSrc >> v.cxSrc >> v.cySrc;
    }

    CByteReader& CByteReader::operator>>(TEmfSetDiBitsToDevice& v)
    {
        return *this >> v.Bounds >> v.xDest >> v.yDest >> v.xSrc >> v.ySrc >> v.cxSrc >> v.cySrc >> v.offBmiSrc >>
               v.cbBmiSrc >> v.offBitsSrc >> v.cbBitsSrc >> v.UsageSrc >> v.iStartScan >> v.cScans;
    }

    CByteReader& CByteReader::operator>>(TEmfStretchDiBits& v)
    {
        return *this >> v.Bounds >> v.xDest >> v.yDest >> v.xSrc >> v.ySrc >> v.cxSrc >> v.cySrc >> v.offBmiSrc >>
               v.cbBmiSrc >> v.offBitsSrc >> v.cbBitsSrc >> v.UsageSrc >> v.BitBltRasterOperation >> v.cxDest >>
               v.cyDest;
    }

    CByteReader& CByteReader::operator>>(TEmfDibPatternBrush& v)
    {
        return *this >> v.Usage >> v.offBmi >> v.cbBmi >> v.offBits >> v.cbBits;
    }

    CByteReader& CByteReader::operator>>(TBitmapInfoHeader& h)
    {
        if (CanRead() < 4)
        {
            h.Size = 0;
            return *this;
        }
        *this >> h.Size;
        if (h.Size == 12)
        {
            h.Width = ReadI16();
            h.Height = ReadI16();
            *this >> h.Planes >> h.BitCount;
        }
        else if (h.Size >= 40)
        {
            *this >> h.Width >> h.Height >> h.Planes >> h.BitCount >> h.Compression >> h.ImageSize >> h.XPelsPerMeter >>
                h.YPelsPerMeter >> h.ColorUsed >> h.ColorImportant;
            if (h.Size > 40) SkipUntested(h.Size - 40);
        }
        else
        {
            *this >> h.Width >> h.Height >> h.Planes >> h.BitCount;
            if (h.Size > 16) *this >> h.Compression;
            if (h.Size > 20) *this >> h.ImageSize;
            if (h.Size > 24) *this >> h.XPelsPerMeter;
            if (h.Size > 28) *this >> h.YPelsPerMeter;
            if (h.Size > 32) *this >> h.ColorUsed;
            if (h.Size > 36) *this >> h.ColorImportant;
        }
        const uint32_t area = static_cast<uint32_t>(h.Width) * static_cast<uint32_t>(h.Height);
        if (h.ImageSize > area * 16u) h.ImageSize = 0;
        return *this;
    }

    // ---- WMF -----------------------------------------------------------------

    CByteReader& CByteReader::operator>>(TWmfRect& v) { return *this >> v.Left >> v.Top >> v.Right >> v.Bottom; }

    CByteReader& CByteReader::operator>>(CWmfFont& f)
    {
        ReadLogFontFields(f);
        for (int i = 0; i < 32 && CanRead() > 0; ++i)
        {
            f.FaceName[i] = ReadU8();
            if (f.FaceName[i] == 0) break;
        }
        return *this;
    }

    CByteReader& CByteReader::operator>>(CWmfPen& v) { return *this >> v.Style >> v.WidthX >> v.WidthY >> v.Color; }

    CByteReader& CByteReader::operator>>(CWmfBrush& v) { return *this >> v.Style >> v.Color >> v.Hatch; }

    CByteReader& CByteReader::operator>>(CWmfPalette& v)
    {
        *this >> v.Start;
        ReadPaletteEntries(v.NumberOfEntries, v.Entries);
        return *this;
    }

    CByteReader& CByteReader::operator>>(TWmfScan& v)
    {
        *this >> v.Count >> v.Top >> v.Bottom;
        v.Pairs.clear();
        if (v.Count != 0 && (v.Count % 2) == 0)
        {
            // Count / 2 pairs of two 16-bit values: at most what remains.
            const uint64_t values = std::min<uint64_t>(v.Count, CanRead() / 2);
            v.Pairs.resize(values & ~1ull);
            for (int16_t& p : v.Pairs)
                p = ReadI16();
        }
        *this >> v.Count2;
        return *this;
    }

    CByteReader& CByteReader::operator>>(CWmfRegion& v)
    {
        *this >> v.NextInChain >> v.ObjectType >> v.ObjectCount >> v.RegionSize >> v.ScanCount >> v.BoundingRect;
        v.Scans.clear();
        if (v.RegionSize > 0)
        {
            // Every scan takes at least 8 bytes.
            const int n = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(v.RegionSize), CanRead() / 8));
            v.Scans.resize(static_cast<size_t>(n));
            for (TWmfScan& s : v.Scans)
                *this >> s;
        }
        return *this;
    }

    CByteReader& CByteReader::operator>>(TWmfBitmap16& v)
    {
        *this >> v.Type >> v.Width >> v.Height >> v.WidthBytes >> v.Planes >> v.BitsPixel;
        const int32_t rowBytes = ((static_cast<int32_t>(v.Width) * v.BitsPixel + 15) >> 3) & ~1;
        const int64_t need = static_cast<int64_t>(rowBytes) * v.Height;
        if (need < 0 || static_cast<uint64_t>(need) > CanRead())
        {
            v.Width = 0;
            v.Height = 0;
        }
        return *this;
    }

    CByteReader& CByteReader::operator>>(TWmfBitBlt& v)
    {
        return *this >> v.RasterOperation >> v.YSrc >> v.XSrc >> v.Height >> v.Width >> v.YDest >> v.XDest;
    }

    CByteReader& CByteReader::operator>>(TWmfStretchBlt& v)
    {
        return *this >> v.RasterOperation >> v.SrcHeight >> v.SrcWidth >> v.YSrc >> v.XSrc >> v.DestHeight >>
               v.DestWidth >> v.YDest >> v.XDest;
    }

    CByteReader& CByteReader::operator>>(TWmfSetDibToDev& v)
    {
        return *this >> v.ColorUsage >> v.ScanCount >> v.StartScan >> v.yDib >> v.xDib >> v.Height >> v.Width >>
               v.yDest >> v.xDest;
    }

    CByteReader& CByteReader::operator>>(TWmfStretchDib& v)
    {
        return *this >> v.RasterOperation >> v.ColorUsage >> v.SrcHeight >> v.SrcWidth >> v.YSrc >> v.XSrc >>
               v.DestHeight >> v.DestWidth >> v.yDst >> v.xDst;
    }

    // ---- StarView ------------------------------------------------------------

    CByteReader& CByteReader::operator>>(TSvmVersionHeader& v) { return *this >> v.Version >> v.Length; }

    CByteReader& CByteReader::operator>>(TSvmMapMode& v)
    {
        *this >> v.Header >> v.Unit >> v.Origin >> v.ScaleXNum >> v.ScaleXDen >> v.ScaleYNum >> v.ScaleYDen;
        v.IsSimple = ReadU8() != 0;
        return *this;
    }

    CByteReader& CByteReader::operator>>(TSvmHeader& v)
    {
        *this >> v.Header >> v.CompressionMode >> v.MapMode >> v.Width >> v.Height >> v.ActionCount;
        if (v.Header.Version > 1) Skip(1);
        return *this;
    }

    CByteReader& CByteReader::operator>>(TSvmColor& v)
    {
        // File order blue, green, red, transparency.
        *this >> v.Color.B >> v.Color.G >> v.Color.R >> v.Color.A;
        v.Packed = (static_cast<uint32_t>(v.Color.A) << 24) | (static_cast<uint32_t>(v.Color.B) << 16) |
                   (static_cast<uint32_t>(v.Color.G) << 8) | v.Color.R;
        return *this;
    }

    CByteReader& CByteReader::operator>>(TSvmNamedColor& v)
    {
        v = TSvmNamedColor();
        if (CanRead() < 2) return *this;
        *this >> v.Name;
        if (v.Name & 0x8000) *this >> v.R >> v.G >> v.B;
        return *this;
    }

    CByteReader& CByteReader::operator>>(TSvmGradient& v)
    {
        return *this >> v.Header >> v.Style >> v.Start >> v.End >> v.Angle >> v.Border >> v.OffX >> v.OffY >>
               v.IntensityStart >> v.IntensityEnd >> v.StepCount;
    }

    CByteReader& CByteReader::operator>>(TSvmLineInfo& v)
    {
        *this >> v.Version;
        Skip(4);
        v.Style = ReadU16();
        *this >> v.Width;
        if (v.Version >= 2) Skip(16);
        return *this;
    }

    CByteReader& CByteReader::operator>>(TSvmRect& v)
    {
        int32_t l = ReadI32(), t = ReadI32(), r = ReadI32(), b = ReadI32();
        v.Left = l;
        v.Top = t;
        v.Right = r;
        v.Bottom = b;
        return *this;
    }

    CByteReader& CByteReader::operator>>(CSvmFont& f)
    {
        TSvmVersionHeader h;
        *this >> h.Version;
        Skip(4);
        ReadSvmString(f.FamilyName, 0);
        ReadSvmString(f.StyleName, 0);
        *this >> f.Width >> f.Height;
        *this >> f.CharSet >> f.Family >> f.Pitch >> f.Weight >> f.Underline >> f.StrikeOut >> f.Italic >> f.Language >>
            f.WidthType >> f.Orientation;
        f.WordLine = ReadU8() != 0;
        f.Outline = ReadU8() != 0;
        f.Shadow = ReadU8() != 0;
        f.Kerning = ReadU8();
        if (h.Version >= 2)
        {
            Skip(1);
            Skip(2);
            if (ReadU8() != 0) f.Orientation = 2;
            Skip(2);
        }
        if (h.Version >= 3) Skip(2);
        return *this;
    }

    void CByteReader::ReadSvmPolygon(std::vector<TPointL>& points)
    {
        if (CanRead() < 2) return;
        const uint16_t count = ReadU16();
        const uint64_t n = std::min<uint64_t>(count, CanRead() / 8);
        for (uint64_t i = 0; i < n; ++i)
        {
            TPointL p;
            *this >> p;
            points.push_back(p);
        }
        // A count beyond the data: the missing points read as (0, 0) and the
        // reader is exhausted.
        if (n < count) m_oCursor.Fail();
    }

    uint32_t CByteReader::ReadSvmString(std::wstring& text, uint16_t charset)
    {
        text.clear();
        if (charset == 0xFFFF)
        {
            const uint32_t count = ReadU32();
            std::vector<uint16_t> units;
            ReadUShorts(count, units);
            if (units.size() < count) m_oCursor.Fail();
            text = NSStringExt::CConverter::GetUnicodeFromUTF16(units.data(), static_cast<long>(units.size()));
            return 4 + 2 * static_cast<uint32_t>(units.size());
        }
        const uint16_t length = ReadU16();
        std::vector<uint8_t> bytes;
        ReadBytes(length, bytes);
        if (bytes.size() < length) m_oCursor.Fail();
        if (charset == 0)
        {
            text.assign(bytes.begin(), bytes.end());
        }
        else if (const char* name = SvmCharsetName(charset))
        {
            NSCharflux::CCharflux flux;
            text = flux.toUnicode(reinterpret_cast<const char*>(bytes.data()), bytes.size(), name);
            if (text.empty() && !bytes.empty()) text.assign(bytes.begin(), bytes.end());
        }
        else
        {
            text = NSStringExt::CConverter::GetUnicodeFromSingleByteString(bytes.data(),
                                                                           static_cast<long>(bytes.size()), charset);
        }
        return 2 + static_cast<uint32_t>(bytes.size());
    }

}  // namespace MetaFile
