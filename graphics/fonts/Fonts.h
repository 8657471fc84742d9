#pragma once
// Public font interfaces of `graphics`: catalogue, font list, font streams,
// face cache, font file, font manager, outline path, coverage walker and the
// factories that create them.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "graphics/Export.h"
#include "graphics/drawing/BaseRefCounter.h"
#include "graphics/drawing/SimpleGraphicsPath.h"
#include "graphics/fonts/FontRecords.h"

class CFontFile;
struct FT_LibraryRec_;

namespace NSFonts
{

    class IFontManager;

    // Carries a FreeType library handle for the duration of one open call.
    class GRAPHICS_EXPORT CLibrary
    {
    public:
        CLibrary();
        ~CLibrary();
        CLibrary(const CLibrary&) = delete;
        CLibrary& operator=(const CLibrary&) = delete;
        FT_LibraryRec_** m_pLibrary;  // cell holding the handle (none at start)
    };

    // Outline path of glyphs; replays into any ISimpleGraphicsPath.
    class GRAPHICS_EXPORT IFontPath : public NSBase::CBaseRefCounter
    {
    public:
        IFontPath();
        virtual int32_t EmitTo(ISimpleGraphicsPath* sink) = 0;
    };

    // A whole font file in memory.
    class GRAPHICS_EXPORT IFontStream : public NSBase::CBaseRefCounter
    {
    public:
        IFontStream();
        // Reads the file into buffer (the stream's own one when buffer is null).
        // bufferSize bounds a caller's buffer: a larger file is not read.
        [[nodiscard]] virtual bool ReadWholeFile(const std::wstring& path, uint8_t* buffer = nullptr,
                                                 int64_t bufferSize = -1) = 0;
    };

    // Font streams shared by path.
    class GRAPHICS_EXPORT IApplicationFontStreams : public NSBase::CBaseRefCounter
    {
    public:
        IApplicationFontStreams();
        virtual IFontStream* OpenStream(const std::wstring& path) = 0;
        virtual void DropStreams(const std::set<std::wstring>& paths) = 0;
        virtual void ReleaseAll() = 0;
    };

    // One face of one font file.
    class GRAPHICS_EXPORT IFontFile : public NSBase::CBaseRefCounter
    {
    public:
        IFontFile();
        virtual std::string GetFaceStyleName() = 0;
        virtual void ReadPanose(uint8_t* panose10) = 0;
        virtual bool IsMonospaced() = 0;
        virtual int32_t GetFaceAscent() = 0;
        virtual int32_t GetFaceDescent() = 0;
        virtual int32_t GetFaceLineSpacing() = 0;
        virtual int32_t GetEmSize() = 0;
        virtual std::wstring GetFormatName() = 0;
        virtual bool HasItalicStyle() = 0;
        virtual bool HasBoldStyle() = 0;
        virtual void SetItalicEmulation(const int32_t& value) = 0;
        virtual void SetBoldEmulation(const int32_t& value) = 0;
        virtual bool HasSymbolEncoding(bool checkCodePages) = 0;
        virtual int32_t TestOs2RangeBit(uint32_t bit, uint32_t kind) = 0;
        virtual void RefreshTransform() = 0;
        virtual bool SetDeviceMatrix(double a, double b, double c, double d, double e, double f) = 0;
        virtual void SetStyleMatrix(double a, double b, double c, double d, double e, double f) = 0;
        virtual int32_t MapCodeToGlyph(uint32_t code, int32_t& charmapIndex) = 0;
        virtual double GetGlyphAdvance(int32_t glyphIndex) = 0;
        virtual int32_t LookupGlyphIndex(int32_t code) = 0;
    };

    // Opened faces by path, face index and size.
    class GRAPHICS_EXPORT IFontsCache : public NSBase::CBaseRefCounter
    {
    public:
        IFontsCache();
        virtual void RemoveAll() = 0;
        virtual int32_t SetCapacity(const int32_t& n) = 0;
        virtual void AttachStreams(IApplicationFontStreams* streams) = 0;
        virtual CFontFile* GetOrLoadFont(CLibrary& library, const std::wstring& path, const int32_t& faceIndex,
                                         const double& size) = 0;
    };

    // The catalogue proper: face records in insertion order.
    class GRAPHICS_EXPORT IFontList : public NSBase::CBaseRefCounter
    {
    public:
        IFontList();
        virtual std::vector<CFontFaceRecord*>& GetFaceRecords() = 0;
        virtual CFontFaceRecord* FindBestFont(CFontRequest* request, bool useDictionary) = 0;
        // Writes the catalogue buffer (new[]; the caller frees it with delete[]).
        // utf8 non-zero: UTF-8 record form; zero: the wide form.
        virtual int32_t SerializeToBuffer(uint8_t** buffer, int32_t* size, std::wstring prefix, bool namesOnly,
                                          int32_t utf8) = 0;
    };

    // The font catalogue.
    class GRAPHICS_EXPORT IApplicationFonts : public NSBase::CBaseRefCounter
    {
    public:
        IApplicationFonts();
        virtual IFontsCache* GetFontsCache() = 0;
        virtual IFontList* GetFontList() = 0;
        virtual IApplicationFontStreams* GetFontStreams() = 0;
        virtual void InitFromFolder(std::wstring folder, bool useCatalogue) = 0;
        virtual void InitFromProcessFolder(bool useCatalogue) = 0;
        // Replaces the range table with the table in data (size bytes).
        virtual void LoadFontListTail(const uint8_t* data, int64_t size) = 0;
        virtual std::vector<std::wstring> GetSystemFontFiles() = 0;
        [[nodiscard]] virtual int32_t InitFromFileList(std::vector<std::wstring>& paths, int32_t formatFlags) = 0;
        virtual void InitFromSystemFonts() = 0;
        virtual IFontManager* CreateFontManager() = 0;
    };

    // Character metrics of MeasureChar: pixels, y up.
    struct GRAPHICS_EXPORT CCharMetrics
    {
        float fMinX = 0, fMaxX = 0, fMinY = 0, fMaxY = 0, fAdvanceX = 0, fAdvanceY = 0;
    };
    // A box in device pixels, y down.
    struct GRAPHICS_EXPORT CRunBox
    {
        float fLeft = 0, fRight = 0, fTop = 0, fBottom = 0;
    };

    // The text service: selects fonts, lays text out, measures and outlines it.
    class GRAPHICS_EXPORT IFontManager : public NSBase::CBaseRefCounter
    {
    public:
        IFontManager();
        virtual IFontsCache* GetBoundCache() = 0;
        virtual IApplicationFonts* GetCatalogue() = 0;
        virtual IFontFile* GetCurrentFont() = 0;
        virtual double GetLetterSpacing() = 0;
        virtual void SetLetterSpacing(const double& value) = 0;
        virtual int32_t GetGlyphIndexMode() = 0;
        virtual void SetGlyphIndexMode(const int32_t& value) = 0;
        virtual int32_t GetEmSize() = 0;
        virtual int32_t GetAscent() = 0;
        virtual int32_t GetDescent() = 0;
        virtual int32_t GetLineSpacing() = 0;
        virtual std::wstring GetFamilyName() = 0;
        virtual void Initialize() = 0;
        virtual void SetOwnerCache(IFontsCache* cache) = 0;
        virtual void AdoptFontMetrics() = 0;
        virtual double ScaleSizeForDpi(const double& size, const double& dpi, const double& loadDpi) = 0;
        virtual int32_t LayoutCodesMetrics(const int32_t* codes, const int32_t& count, const float& x,
                                           const float& y) = 0;
        virtual int32_t LayoutTextMetrics(const std::wstring& text, const float& x, const float& y) = 0;
        virtual int32_t LayoutCodes(const int32_t* codes, const int32_t& count, const float& x, const float& y) = 0;
        virtual int32_t LayoutText(const std::wstring& text, const float& x, const float& y) = 0;
        virtual int32_t LayoutGlyphIndex(const int32_t& glyph, const float& x, const float& y) = 0;
        virtual int32_t LayoutGlyphIndexChar(const int32_t& glyph, const float& x, const float& y) = 0;
        virtual int32_t LayoutChar(const int32_t& code, const float& x, const float& y) = 0;
        virtual CCharMetrics MeasureChar(const int32_t& code) = 0;
        virtual CRunBox MeasureGlyphBoxes() = 0;
        virtual CRunBox MeasureRun() = 0;
        virtual int32_t SetDeviceMatrix(const double& m11, const double& m12, const double& m21, const double& m22,
                                        const double& dx, const double& dy) = 0;
        virtual int32_t SetDeviceMatrixEx(const double& m11, const double& m12, const double& m21, const double& m22,
                                          const double& dx, const double& dy) = 0;
        virtual int32_t GetRunOutline(ISimpleGraphicsPath* sink) = 0;
        virtual CFontFaceRecord* FindFontInfo(CFontRequest& request, const bool& useDictionary) = 0;
        virtual std::vector<CFontFaceRecord*> ListFontInfosByName(const std::wstring& name) = 0;
        [[nodiscard]] virtual int32_t SelectFontByName(const std::wstring& name, const double& size,
                                                       const int32_t& style, const double& dpiX,
                                                       const double& dpiY) = 0;
        [[nodiscard]] virtual int32_t OpenFontFile(const std::wstring& path, const int32_t& faceIndex,
                                                   const double& size, const double& dpiX, const double& dpiY) = 0;
        [[nodiscard]] virtual int32_t OpenFontFileInCache(IFontsCache* cache, const std::wstring& path,
                                                          const int32_t& faceIndex, const double& size,
                                                          const double& dpiX, const double& dpiY) = 0;
        virtual void CloseFont() = 0;
        virtual std::wstring GetFormatName() = 0;
        virtual void SetSubpixelMode(const bool& horizontal, const bool& vertical) = 0;
        virtual int32_t FindGlyphByName(const std::wstring& name) = 0;
        virtual void GetVerticalMetrics(double& emSize, double& ascent, double& descent) = 0;

        // Static face loader: opens face faceIndex of the stream with the library
        // in holder. A new font (count 1) or null.
        static IFontFile* LoadFontFile(CLibrary& library, IFontStream* stream, int32_t faceIndex);
    };

    // Callback of the coverage walk.
    class GRAPHICS_EXPORT CApplicationFontsSymbolsChecker
    {
    public:
        virtual ~CApplicationFontsSymbolsChecker();
        virtual void OnCodePoint(const int32_t& code, const uint32_t& glyphIndex) = 0;
    };

    // Reports every character code that one face maps to a glyph.
    class GRAPHICS_EXPORT CApplicationFontsSymbols
    {
    public:
        CApplicationFontsSymbols();
        ~CApplicationFontsSymbols();
        CApplicationFontsSymbols(const CApplicationFontsSymbols&) = delete;
        CApplicationFontsSymbols& operator=(const CApplicationFontsSymbols&) = delete;
        void CheckSymbols(const std::wstring& path, const int32_t& faceIndex, CApplicationFontsSymbolsChecker* checker);

    private:
        struct CInternal;
        CInternal* m_internal;
    };

    namespace NSApplication
    {
        GRAPHICS_EXPORT IApplicationFonts* Create();
    }
    namespace NSApplicationFontStream
    {
        GRAPHICS_EXPORT IApplicationFontStreams* Create();
    }
    namespace NSFontCache
    {
        GRAPHICS_EXPORT IFontsCache* Create();
    }
    namespace NSFontFile
    {
        GRAPHICS_EXPORT IFontFile* Create();
    }
    namespace NSFontManager
    {
        GRAPHICS_EXPORT IFontManager* Create();
    }
    namespace NSFontPath
    {
        GRAPHICS_EXPORT IFontPath* Create();
    }
    namespace NSStream
    {
        GRAPHICS_EXPORT IFontStream* Create();
    }

}  // namespace NSFonts
