#pragma once
// The formatting records of the globals: number formats, differential
// formats, cell formats (XF) with their extensions, cell styles, table
// styles and the theme, with the SpreadsheetML of the style sheet entries.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/records/Records.h"
#include "legacy/xls/structures/FormatProperties.h"
#include "legacy/xls/structures/FrtHeaders.h"

namespace XLS
{
    class Format : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Format)
        void ParseFields(CFRecord& record) override;
        // One "numFmt" element; returns 1.
        int WriteXlsx(std::wostream& stream) override;
        uint16_t ifmt = 0;
        // The format code, escaped for XML when read.
        std::wstring stFormat;
    };

    class DXF : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DXF)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;
        FrtRefHeaderU frtRefHeaderU;
        XFProps xfprops;
    };

    class XF : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(XF)
        void ParseFields(CFRecord& record) override;
        // One "xf" element of "cellStyleXfs" or "cellXfs".
        int WriteXlsx(std::wostream& stream) override;

        // Applies one extension property (24.162's rules) to the format's
        // descriptions; nothing for none.
        void ApplyExtProp(const ExtProp* property);
        // Applies one formatting property of a style extension.
        void ApplyXFProp(const XFProp* property);
        // Applies the extension and style-extension properties in order and
        // registers the border, fill and font descriptions.
        void RegisterStyles();

        uint16_t ifnt = 0;
        uint16_t ifmt = 0;
        uint16_t ixfParent = 0;
        bool fLocked = false, fHidden = false, fStyle = false, f123Prefix = false;
        uint8_t alc = 0;
        bool fWrap = false;
        uint8_t alcV = 0;
        bool fJustLast = false;
        uint16_t trot = 0;
        uint8_t cIndent = 0;
        bool fShrinkToFit = false;
        uint8_t iReadOrder = 0;
        bool fAtrNum = false, fAtrFnt = false, fAtrAlc = false, fAtrBdr = false, fAtrPat = false, fAtrProt = false;
        BorderDescription border;
        FillDescription fill;
        FontDescription font;
        bool fHasXFExt = false;
        bool fsxButton = false;
        std::vector<std::shared_ptr<ExtProp>> extProps;
        std::vector<std::shared_ptr<XFProp>> xfProps;
        int64_t borderId = -1;
        int64_t fillId = -1;
        int64_t fontId = -1;
        int32_t index = 0;
        GlobalWorkbookInfoPtr global_info;
    };

    class XFCRC : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(XFCRC)
        void ParseFields(CFRecord& record) override;
        FrtHeader frtHeader;
        uint16_t cxfs = 0;
        uint32_t crc = 0;
    };

    class XFExt : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(XFExt)
        void ParseFields(CFRecord& record) override;
        FrtHeader frtHeader;
        uint16_t ixfe = 0;
        uint16_t cexts = 0;
        std::vector<std::shared_ptr<ExtProp>> rgExt;
    };

    class Style : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Style)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream&) override { return 0; }
        uint16_t ixfe = 0;
        BuiltInStyle builtInData;
        XLUnicodeString_T<uint16_t, 2, 0> user;
        bool fBuiltIn = false;
        GlobalWorkbookInfoPtr global_info;
    };

    class StyleExt : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(StyleExt)
        void ParseFields(CFRecord& record) override;
        int WriteXlsx(std::wostream&) override { return 0; }
        bool fBuiltIn = false;
        bool fHidden = false;
        bool fCustom = false;
        uint8_t reserved = 0;
        BuiltInStyle builtInData;
        XLUnicodeString_T<uint16_t, 1, 0> stName;
        XFProps xfProps;
        FrtHeader frtHeader;
    };

    class TableStyles : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(TableStyles)
        void ParseFields(CFRecord& record) override;
        uint32_t cts = 0;
        XLUnicodeString_T<uint16_t, 1, 1> defTableStyle;
        XLUnicodeString_T<uint16_t, 1, 1> defPivotStyle;
        FrtHeader frtHeader;
    };

    class TableStyle : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(TableStyle)
        void ParseFields(CFRecord& record) override;
        bool fIsPivot = false;
        bool fIsTable = false;
        uint32_t ctse = 0;
        XLUnicodeString_T<uint16_t, 1, 1> name;
        FrtHeader frtHeader;
    };

    class TableStyleElement : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(TableStyleElement)
        void ParseFields(CFRecord& record) override;
        uint32_t tseType = 0;
        uint32_t size = 0;
        uint32_t index = 0;
        FrtHeader frtHeader;
    };

    // The theme: the version of the built-in theme, or a theme package.
    class Theme : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Theme)
        void ParseFields(CFRecord& record) override;
        // Takes the theme part out of the package bytes (joined with the
        // package's continuation records) into the workbook information.
        void ApplyPackage(const GlobalWorkbookInfoPtr& info);

        uint32_t dwThemeVersion = 0;
        FrtHeader frtHeader;
        uint32_t len = 0;
        std::shared_ptr<std::vector<uint8_t>> rgb;
    };

    // A continuation of a future record: its header, then the data.
    class ContinueFrt12 : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(ContinueFrt12)
        void ParseFields(CFRecord& record) override;
        FrtHeader frtHeader;
        std::shared_ptr<std::vector<uint8_t>> rgb;
    };

    // The theme part of a theme package held in memory (the entry names
    // "theme1.xml", "theme/theme1.xml", "theme/theme/theme1.xml" in this
    // order); empty when there is none or the package is damaged or larger
    // than the limits.
    std::string ThemePartFromPackage(const uint8_t* data, size_t size);
    // The major and minor Latin typefaces of a theme part.
    std::shared_ptr<ThemeFonts> ReadThemeFonts(const std::string& themeXml);

    // The style sheet's entries of the registered descriptions.
    void WriteRegistryFont(std::wostream& stream, const FontDescription& font);
    void WriteRegistryFill(std::wostream& stream, FillDescription fill);
    void WriteRegistryBorder(std::wostream& stream, const BorderDescription& border);
}
