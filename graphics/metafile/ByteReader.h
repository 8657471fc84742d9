#pragma once
// The little-endian reader of the metafile players: a thin layer over the
// bounded byte cursor with one structure reader per record structure.
//
// A read that does not fit yields 0 and leaves the position where it was;
// the cursor then stays failed, so every later read of the same span yields 0
// too. The players give every record its own reader over a sub-cursor of the
// record's bytes, so no handler can read into the next record; the loops
// treat a failed record reader as a record shorter than its fields.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/metafile/MetaFileTypes.h"
#include "platform/bedrock/ByteCursor.h"

namespace MetaFile
{

    class CEmfLogBrushEx;
    class CEmfLogPen;
    class CEmfLogFont;
    class CEmfLogPalette;
    class CWmfFont;
    class CWmfPen;
    class CWmfBrush;
    class CWmfPalette;
    class CWmfRegion;
    class CSvmFont;
    template<class TValue>
    class CLogFontBase;

    class CByteReader
    {
    public:
        CByteReader() = default;
        explicit CByteReader(const NSBinary::CByteCursor& cursor) : m_oCursor(cursor) {}
        CByteReader(const uint8_t* data, uint64_t size) : m_oCursor(data, size) {}

        NSBinary::CByteCursor& Cursor() { return m_oCursor; }
        const NSBinary::CByteCursor& Cursor() const { return m_oCursor; }
        void Clear() { m_oCursor = NSBinary::CByteCursor(); }
        bool IsEmpty() const { return m_oCursor.Data() == nullptr; }
        const uint8_t* GetBuffer() const { return m_oCursor.Data(); }
        uint64_t Size() const { return m_oCursor.Size(); }
        uint64_t Tell() const { return m_oCursor.Position(); }
        uint64_t CanRead() const { return m_oCursor.Remaining(); }
        bool Failed() const { return m_oCursor.Failed(); }
        // Moves to an absolute offset of the span (the end included).
        void SeekTo(uint64_t offset);
        // Moves n bytes on only when they remain; otherwise stays (no failure).
        void Skip(uint64_t n);
        // Moves n bytes on; when they do not remain, the reader is exhausted
        // (it fails and every later read yields 0).
        void SkipUntested(uint64_t n);
        // A reader over the next n bytes (n capped at what remains); this
        // reader steps over them.
        CByteReader Sub(uint64_t n);
        // A reader over [offset, offset + n) of this span, or an empty one.
        CByteReader SubAt(uint64_t offset, uint64_t n) const;

        uint8_t ReadU8() { return m_oCursor.ReadU8(); }
        int8_t ReadI8() { return m_oCursor.ReadI8(); }
        uint16_t ReadU16() { return m_oCursor.ReadU16(); }
        int16_t ReadI16() { return m_oCursor.ReadI16(); }
        uint32_t ReadU32() { return m_oCursor.ReadU32(); }
        int32_t ReadI32() { return m_oCursor.ReadI32(); }
        double ReadFloat()
        {
            const float f = m_oCursor.ReadF32();
            return static_cast<double>(f);
        }

        // Array reads: the count is capped at what remains divided by the
        // element width; the target is resized to the elements read.
        uint32_t ReadBytes(uint32_t count, std::vector<uint8_t>& target);
        uint32_t ReadUShorts(uint32_t count, std::vector<uint16_t>& target);
        uint32_t ReadInts(uint32_t count, std::vector<int32_t>& target);
        uint32_t ReadUInts(uint32_t count, std::vector<uint32_t>& target);
        // Reads up to count 16-bit units into a fixed array (the rest keeps
        // its value); the count is capped as above.
        void ReadUShortsInto(uint16_t* target, uint32_t count);

        // EMF structures.
        CByteReader& operator>>(uint8_t& v);
        CByteReader& operator>>(int16_t& v);
        CByteReader& operator>>(uint16_t& v);
        CByteReader& operator>>(int32_t& v);
        CByteReader& operator>>(uint32_t& v);
        CByteReader& operator>>(double& v);  // a 32-bit float
        CByteReader& operator>>(TRectL& v);
        CByteReader& operator>>(TPointL& v);
        CByteReader& operator>>(TPointS& v);
        CByteReader& operator>>(TColor& v);
        CByteReader& operator>>(TXForm& v);
        CByteReader& operator>>(CEmfLogBrushEx& v);
        CByteReader& operator>>(CEmfLogPalette& v);
        CByteReader& operator>>(CEmfLogFont& v);
        CByteReader& operator>>(TEmfBitBlt& v);
        CByteReader& operator>>(TEmfStretchBlt& v);
        CByteReader& operator>>(TEmfAlphaBlend& v);
        CByteReader& operator>>(TEmfSetDiBitsToDevice& v);
        CByteReader& operator>>(TEmfStretchDiBits& v);
        CByteReader& operator>>(TEmfDibPatternBrush& v);
        CByteReader& operator>>(TBitmapInfoHeader& v);
        // LogFontW, LogFontExW (and a design vector) into a font.
        void ReadLogFontW(CEmfLogFont& font);
        void ReadLogFontExW(CEmfLogFont& font);
        void ReadDesignVector(CEmfLogFont& font);
        // The EmrText starting at the current position, which lies at record
        // offset textOffset (the record reader's offsets count from the
        // record's type field); wide: UTF-16 string, else 8-bit.
        void ReadEmrText(TEmfEmrText& text, uint32_t textOffset, bool wide);

        // WMF structures.
        CByteReader& operator>>(TWmfRect& v);
        CByteReader& operator>>(CWmfFont& v);
        CByteReader& operator>>(CWmfPen& v);
        CByteReader& operator>>(CWmfBrush& v);  // LogBrush
        CByteReader& operator>>(CWmfPalette& v);
        CByteReader& operator>>(CWmfRegion& v);
        CByteReader& operator>>(TWmfScan& v);
        CByteReader& operator>>(TWmfBitmap16& v);
        CByteReader& operator>>(TWmfBitBlt& v);
        CByteReader& operator>>(TWmfStretchBlt& v);
        CByteReader& operator>>(TWmfSetDibToDev& v);
        CByteReader& operator>>(TWmfStretchDib& v);

        // StarView structures.
        CByteReader& operator>>(TSvmVersionHeader& v);
        CByteReader& operator>>(TSvmHeader& v);
        CByteReader& operator>>(TSvmMapMode& v);
        CByteReader& operator>>(TSvmColor& v);
        CByteReader& operator>>(TSvmNamedColor& v);
        CByteReader& operator>>(TSvmGradient& v);
        CByteReader& operator>>(TSvmLineInfo& v);
        CByteReader& operator>>(TSvmRect& v);
        CByteReader& operator>>(CSvmFont& v);
        // A point count and that many points, appended to the list; nothing
        // read when fewer than 2 bytes remain. The count is capped at what the
        // span holds.
        void ReadSvmPolygon(std::vector<TPointL>& points);
        // A StarView string in the given character set (0xFFFF: UTF-16 with a
        // 32-bit count); the bytes consumed.
        uint32_t ReadSvmString(std::wstring& text, uint16_t charset);

    private:
        // count values of T (capped as above) into target.
        template<class T>
        uint32_t ReadValues(uint32_t count, std::vector<T>& target);
        // The fixed part of a logical font (sizes, angles, weight, style bytes).
        template<class TValue>
        void ReadLogFontFields(CLogFontBase<TValue>& font);
        // A 16-bit entry count and that many colours (as many as remain); the
        // count becomes the number read.
        void ReadPaletteEntries(uint16_t& count, std::vector<TColor>& entries);

        NSBinary::CByteCursor m_oCursor;
    };

    // The code-page name of a StarView character set (1 to 94), or null.
    const char* SvmCharsetName(uint16_t charset);

}  // namespace MetaFile
