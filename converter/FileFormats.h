#pragma once
// Format codes of every file kind the converter handles, their groups and the
// translations between codes and file extensions.
//
// A format code is a signed 32-bit integer; 0 means unknown or not given.
// Each code lies in one group, and the group is one bit of the code, so a
// group test is a bitwise AND.

#include <string>

namespace NSFileFormats
{
    // ---- group bits ---------------------------------------------------------
    constexpr int FORMAT_UNKNOWN = 0x0000;
    constexpr int FORMAT_GROUP_DOCUMENT = 0x0040;  // word-processing documents
    constexpr int FORMAT_GROUP_PRESENTATION = 0x0080;
    constexpr int FORMAT_GROUP_SPREADSHEET = 0x0100;
    constexpr int FORMAT_GROUP_FIXED = 0x0200;          // PDF, XPS, DjVu, SVG, rendered HTML
    constexpr int FORMAT_GROUP_IMAGE = 0x0400;          // raster and vector images
    constexpr int FORMAT_GROUP_OTHER = 0x0800;          // containers and other files
    constexpr int FORMAT_GROUP_EDITOR_PACKED = 0x1000;  // ZIP holding "Editor.bin"
    constexpr int FORMAT_GROUP_EDITOR_BINARY = 0x2000;

    // ---- word-processing documents -----------------------------------------
    constexpr int FORMAT_DOCUMENT_DOCX = 65;
    constexpr int FORMAT_DOCUMENT_DOC = 66;  // legacy Word binary in a compound file
    constexpr int FORMAT_DOCUMENT_ODT = 67;
    constexpr int FORMAT_DOCUMENT_RTF = 68;
    constexpr int FORMAT_DOCUMENT_TXT = 69;
    constexpr int FORMAT_DOCUMENT_HTML = 70;
    constexpr int FORMAT_DOCUMENT_MHT = 71;
    constexpr int FORMAT_DOCUMENT_EPUB = 72;
    constexpr int FORMAT_DOCUMENT_FB2 = 73;
    constexpr int FORMAT_DOCUMENT_MOBI = 74;
    constexpr int FORMAT_DOCUMENT_DOCM = 75;
    constexpr int FORMAT_DOCUMENT_DOTX = 76;
    constexpr int FORMAT_DOCUMENT_DOTM = 77;
    constexpr int FORMAT_DOCUMENT_FODT = 78;  // flat ODT XML
    constexpr int FORMAT_DOCUMENT_OTT = 79;
    constexpr int FORMAT_DOCUMENT_DOC_FLAT = 80;           // legacy Word binary without compound storage
    constexpr int FORMAT_DOCUMENT_XML2003 = 81;            // Word 2003 XML
    constexpr int FORMAT_DOCUMENT_HTML_IN_CONTAINER = 82;  // HTML stored in a Word compound file

    // ---- presentations ----------------------------------------------------
    constexpr int FORMAT_PRESENTATION_PPTX = 129;
    constexpr int FORMAT_PRESENTATION_PPT = 130;
    constexpr int FORMAT_PRESENTATION_ODP = 131;
    constexpr int FORMAT_PRESENTATION_PPSX = 132;
    constexpr int FORMAT_PRESENTATION_PPTM = 133;
    constexpr int FORMAT_PRESENTATION_PPSM = 134;
    constexpr int FORMAT_PRESENTATION_POTX = 135;
    constexpr int FORMAT_PRESENTATION_POTM = 136;
    constexpr int FORMAT_PRESENTATION_FODP = 137;  // flat ODP XML
    constexpr int FORMAT_PRESENTATION_OTP = 138;

    // ---- spreadsheets -------------------------------------------------------
    constexpr int FORMAT_SPREADSHEET_XLSX = 257;
    constexpr int FORMAT_SPREADSHEET_XLS = 258;
    constexpr int FORMAT_SPREADSHEET_ODS = 259;
    constexpr int FORMAT_SPREADSHEET_CSV = 260;
    constexpr int FORMAT_SPREADSHEET_XLSM = 261;
    constexpr int FORMAT_SPREADSHEET_XLTX = 262;
    constexpr int FORMAT_SPREADSHEET_XLTM = 263;
    constexpr int FORMAT_SPREADSHEET_FODS = 264;  // flat ODS XML
    constexpr int FORMAT_SPREADSHEET_OTS = 265;
    constexpr int FORMAT_SPREADSHEET_XML2003 = 266;  // SpreadsheetML 2003 XML

    // ---- fixed-layout and web outputs ---------------------------------------
    constexpr int FORMAT_FIXED_PDF = 513;
    constexpr int FORMAT_FIXED_SWF = 514;
    constexpr int FORMAT_FIXED_DJVU = 515;
    constexpr int FORMAT_FIXED_XPS = 516;
    constexpr int FORMAT_FIXED_SVG = 517;
    constexpr int FORMAT_FIXED_HTMLR = 518;  // HTML written by the HTML renderer

    // ---- images -------------------------------------------------------------
    constexpr int FORMAT_IMAGE = 1024;
    constexpr int FORMAT_IMAGE_JPG = 1025;
    constexpr int FORMAT_IMAGE_TIFF = 1026;
    constexpr int FORMAT_IMAGE_TGA = 1027;
    constexpr int FORMAT_IMAGE_GIF = 1028;
    constexpr int FORMAT_IMAGE_PNG = 1029;
    constexpr int FORMAT_IMAGE_EMF = 1030;
    constexpr int FORMAT_IMAGE_WMF = 1031;
    constexpr int FORMAT_IMAGE_BMP = 1032;
    constexpr int FORMAT_IMAGE_CR2 = 1033;
    constexpr int FORMAT_IMAGE_PCX = 1034;
    constexpr int FORMAT_IMAGE_RAS = 1035;
    constexpr int FORMAT_IMAGE_PSD = 1036;
    constexpr int FORMAT_IMAGE_ICO = 1037;

    // ---- containers and other files -----------------------------------------
    constexpr int FORMAT_OTHER_MS_OFFCRYPTO = 2050;  // compound file with "EncryptionInfo" + "EncryptedPackage"
    constexpr int FORMAT_OTHER_ZIP = 2051;
    constexpr int FORMAT_OTHER_OOXML = 2055;  // package of the source's kind (target only)
    constexpr int FORMAT_OTHER_JSON = 2056;
    constexpr int FORMAT_OTHER_FOLDER_PACK = 2057;  // pack a folder into a ZIP / unpack

    // ---- packed editor documents (ZIP holding "Editor.bin") ------------------
    constexpr int FORMAT_EDITOR_PACKED_DOCUMENT = 4097;
    constexpr int FORMAT_EDITOR_PACKED_SPREADSHEET = 4098;
    constexpr int FORMAT_EDITOR_PACKED_PRESENTATION = 4099;

    // ---- editor binaries -----------------------------------------------------
    constexpr int FORMAT_EDITOR_BINARY = 8192;               // of the source's kind (target only)
    constexpr int FORMAT_EDITOR_BINARY_DOCUMENT = 8193;      // "DOCY"
    constexpr int FORMAT_EDITOR_BINARY_SPREADSHEET = 8194;   // "XLSY"
    constexpr int FORMAT_EDITOR_BINARY_PRESENTATION = 8195;  // "PPTY"
    constexpr int FORMAT_EDITOR_BINARY_PAGES = 8196;         // page-command stream

    // One row per format code: its extension (empty where it has none) and
    // whether the extension maps back to the code.
    struct FormatRow
    {
        int code;
        const wchar_t* extension;
        bool back;
    };

    inline constexpr FormatRow kFormatTable[] = {
        {FORMAT_DOCUMENT_DOCX, L".docx", true},
        {FORMAT_DOCUMENT_DOC, L".doc", true},
        {FORMAT_DOCUMENT_ODT, L".odt", true},
        {FORMAT_DOCUMENT_RTF, L".rtf", true},
        {FORMAT_DOCUMENT_TXT, L".txt", true},
        {FORMAT_DOCUMENT_HTML, L".html", true},
        {FORMAT_DOCUMENT_MHT, L".mht", true},
        {FORMAT_DOCUMENT_EPUB, L".epub", true},
        {FORMAT_DOCUMENT_FB2, L".fb2", true},
        {FORMAT_DOCUMENT_MOBI, L".mobi", true},
        {FORMAT_DOCUMENT_DOCM, L".docm", true},
        {FORMAT_DOCUMENT_DOTX, L".dotx", true},
        {FORMAT_DOCUMENT_DOTM, L".dotm", true},
        {FORMAT_DOCUMENT_FODT, L".fodt", true},
        {FORMAT_DOCUMENT_OTT, L".ott", true},
        {FORMAT_DOCUMENT_DOC_FLAT, L"", false},
        {FORMAT_DOCUMENT_XML2003, L"", false},
        {FORMAT_DOCUMENT_HTML_IN_CONTAINER, L"", false},
        {FORMAT_PRESENTATION_PPTX, L".pptx", true},
        {FORMAT_PRESENTATION_PPT, L".ppt", true},
        {FORMAT_PRESENTATION_ODP, L".odp", true},
        {FORMAT_PRESENTATION_PPSX, L".ppsx", true},
        {FORMAT_PRESENTATION_PPTM, L".pptm", true},
        {FORMAT_PRESENTATION_PPSM, L".ppsm", true},
        {FORMAT_PRESENTATION_POTX, L".potx", true},
        {FORMAT_PRESENTATION_POTM, L".potm", true},
        {FORMAT_PRESENTATION_FODP, L".fodp", true},
        {FORMAT_PRESENTATION_OTP, L".otp", true},
        {FORMAT_SPREADSHEET_XLSX, L".xlsx", true},
        {FORMAT_SPREADSHEET_XLS, L".xls", true},
        {FORMAT_SPREADSHEET_ODS, L".ods", true},
        {FORMAT_SPREADSHEET_CSV, L".csv", true},
        {FORMAT_SPREADSHEET_XLSM, L".xlsm", true},
        {FORMAT_SPREADSHEET_XLTX, L".xltx", true},
        {FORMAT_SPREADSHEET_XLTM, L".xltm", true},
        {FORMAT_SPREADSHEET_FODS, L".fods", true},
        {FORMAT_SPREADSHEET_OTS, L".ots", true},
        {FORMAT_SPREADSHEET_XML2003, L"", false},
        {FORMAT_FIXED_PDF, L".pdf", true},
        {FORMAT_FIXED_SWF, L".swf", false},
        {FORMAT_FIXED_DJVU, L".djvu", true},
        {FORMAT_FIXED_XPS, L".xps", true},
        {FORMAT_FIXED_SVG, L".svg", false},
        {FORMAT_FIXED_HTMLR, L".htmlr", false},
        {FORMAT_IMAGE, L".jpg", false},
        {FORMAT_IMAGE_JPG, L".jpg", false},
        {FORMAT_IMAGE_TIFF, L".tiff", false},
        {FORMAT_IMAGE_TGA, L".tga", false},
        {FORMAT_IMAGE_GIF, L".gif", false},
        {FORMAT_IMAGE_PNG, L".png", false},
        {FORMAT_IMAGE_EMF, L".emf", false},
        {FORMAT_IMAGE_WMF, L".wmf", false},
        {FORMAT_IMAGE_BMP, L".bmp", false},
        {FORMAT_IMAGE_CR2, L".cr2", false},
        {FORMAT_IMAGE_PCX, L".pcx", false},
        {FORMAT_IMAGE_RAS, L".ras", false},
        {FORMAT_IMAGE_PSD, L".psd", false},
        {FORMAT_IMAGE_ICO, L".ico", false},
        {FORMAT_OTHER_MS_OFFCRYPTO, L"", false},
        {FORMAT_OTHER_ZIP, L".zip", false},
        {FORMAT_OTHER_OOXML, L"", false},
        {FORMAT_OTHER_JSON, L".json", false},
        {FORMAT_OTHER_FOLDER_PACK, L"", false},
        {FORMAT_EDITOR_PACKED_DOCUMENT, L".textry", false},
        {FORMAT_EDITOR_PACKED_SPREADSHEET, L".gridry", false},
        {FORMAT_EDITOR_PACKED_PRESENTATION, L".slidry", false},
        {FORMAT_EDITOR_BINARY, L"", false},
        {FORMAT_EDITOR_BINARY_DOCUMENT, L".bin", false},
        {FORMAT_EDITOR_BINARY_SPREADSHEET, L".bin", false},
        {FORMAT_EDITOR_BINARY_PRESENTATION, L".bin", false},
        {FORMAT_EDITOR_BINARY_PAGES, L"", false},
    };

    // ---- group tests ---------------------------------------------------------
    constexpr bool IsDocument(int nFormat) { return (nFormat & FORMAT_GROUP_DOCUMENT) != 0; }
    constexpr bool IsPresentation(int nFormat) { return (nFormat & FORMAT_GROUP_PRESENTATION) != 0; }
    constexpr bool IsSpreadsheet(int nFormat) { return (nFormat & FORMAT_GROUP_SPREADSHEET) != 0; }
    constexpr bool IsFixed(int nFormat) { return (nFormat & FORMAT_GROUP_FIXED) != 0; }
    constexpr bool IsImage(int nFormat) { return (nFormat & FORMAT_GROUP_IMAGE) != 0; }
    constexpr bool IsOther(int nFormat) { return (nFormat & FORMAT_GROUP_OTHER) != 0; }
    constexpr bool IsEditorPacked(int nFormat) { return (nFormat & FORMAT_GROUP_EDITOR_PACKED) != 0; }
    constexpr bool IsEditorBinary(int nFormat) { return (nFormat & FORMAT_GROUP_EDITOR_BINARY) != 0; }

    // Whether the code is one of the table's rows.
    bool IsKnownFormat(int nFormat);

    // The extension of the code with its leading dot; empty for codes without
    // one and for codes the table does not list.
    std::wstring FormatToExtension(int nFormat);

    // The code of an extension (leading dot, lower case, compared exactly);
    // 0 for any text that is not one of the extensions that map back.
    int ExtensionToFormat(const std::wstring& sExtension);

    // Extension of a thumbnail format number: 1 ".bmp", 2 ".gif", 3 ".jpg",
    // anything else ".png".
    std::wstring ThumbnailExtension(int nThumbnailFormat);
}
