#pragma once
// Workbook-level records: the substream header, the extension and option
// records, names and their comments, the extended string table index, shared
// feature headers, continuation data, palettes and a few records whose
// construction defaults other parts rely on.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/records/Records.h"
#include "legacy/xls/structures/Features.h"
#include "legacy/xls/structures/FrtHeaders.h"
#include "legacy/xls/structures/Strings.h"

namespace XLS
{
    class BOF : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(BOF)
        void ParseFields(CFRecord&) override {}

        uint16_t vers = 0;
        uint16_t dt = 0;
        uint16_t rupBuild = 0;
        uint16_t rupYear = 0;
        bool fWin = true;
        bool fRisc = false;
        bool fBeta = false;
        bool fWinAny = true;
        bool fMacAny = false;
        bool fBetaAny = false;
        bool fRiscAny = false;
        bool fOOM = false;
        bool fGlJmp = false;
        bool fFontLimit = false;
        uint8_t verXLHigh = 0;
        uint16_t reserved = 0;
        uint8_t verLowestBiff = 6;
        uint8_t verLastXLSaved = 0;
        ForwardOnlyParam<uint32_t> stream_ptr;
    };

    class BookExt : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(BookExt)
        void ParseFields(CFRecord& record) override;

        uint32_t cb = 22;
        bool fDontAutoRecover = false;
        bool fHidePivotList = false;
        bool fFilterPrivacy = false;
        bool fEmbedFactoids = false;
        uint8_t mdFactoidDisplay = 0;
        bool fSavedDuringRecover = false;
        bool fCreatedViaMinimalSave = false;
        bool fOpenedViaDataRecovery = false;
        bool fOpenedViaSafeLoad = false;
        BookExt_Conditional11 grbit1;
        BookExt_Conditional12 grbit2;
    };

    class Compat12 : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Compat12)
        void ParseFields(CFRecord& record) override;
        bool fNoCompatChk = false;
    };

    class CompressPictures : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(CompressPictures)
        void ParseFields(CFRecord& record) override;
        Boolean<uint32_t> fAutoCompressPictures;
    };

    class NameCmt : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(NameCmt)
        void ParseFields(CFRecord& record) override;
        uint16_t cchName = 0;
        uint16_t cchComment = 0;
        XLUnicodeString_T<uint16_t, 2, 0> name;
        XLUnicodeString_T<uint16_t, 2, 0> comment;
    };

    class ExtSST : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(ExtSST)
        void ParseFields(CFRecord& record) override;
        uint16_t dsst = 0;
        std::vector<std::shared_ptr<ISSTInf>> rgISSTInf;
        BackwardOnlyParam<uint32_t> num_sets;
    };

    class FeatHdr : public BiffRecord
    {
    public:
        // inGlobals: 1 for the feature headers of the workbook globals.
        explicit FeatHdr(uint32_t inGlobals = 0) : is_contained_in_globals(inGlobals) {}
        XLS_RECORD_IDENTITY(FeatHdr)
        void ParseFields(CFRecord& record) override;

        uint16_t isf = 0;
        uint32_t cbHdrData = 0;
        EnhancedProtection protection;
        OSHARED::PropertyBagStore prop;
        uint32_t is_contained_in_globals = 0;
    };

    class Feature11 : public BiffRecordContinued
    {
    public:
        XLS_RECORD_IDENTITY(Feature11)
        void ParseFields(CFRecord&) override {}
    };

    // Holds a whole Feature11 record besides its own continuation records.
    class Feature12 : public BiffRecordContinued
    {
    public:
        XLS_RECORD_IDENTITY(Feature12)
        void ParseFields(CFRecord&) override {}
        Feature11 feature11;
    };

    // A continuation record read on its own; its bytes are copied with it.
    class Continue : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Continue)
        void ParseFields(CFRecord& record) override;
        std::vector<uint8_t> data;
    };

    class Palette : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Palette)
        void ParseFields(CFRecord&) override {}
        std::vector<uint32_t> rgColor;
    };

    // A chart's colour list. It has no copy of its own: its copy is a
    // Palette with the same colours.
    class ClrtClient : public Palette
    {
    public:
        const std::string& ClassName() const override
        {
            static const std::string name("ClrtClient");
            return name;
        }
        int ObjectKind() const override { return RecordKind::ClrtClient; }
        uint16_t TypeId() const override { return RecordType::ClrtClient; }
    };

    // A font record. Its fields and its output belong to the formatting
    // records; the rich string writer already hands it its runs.
    class Font : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Font)
        void ParseFields(CFRecord&) override {}
        // The run properties of the font as SpreadsheetML (the rich-run form
        // inside "rPr"); nothing until the font fields are read.
        void WriteFontProperties(std::wostream&, bool /*richRun*/) {}
    };

    class CrtLine : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(CrtLine)
        void ParseFields(CFRecord&) override {}
        BaseObjectPtr lineFormat;
        int32_t lineStyle = -1;
        uint16_t id = 0;
    };

    class DbOrParamQry : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DbOrParamQry)
        void ParseFields(CFRecord&) override {}
        int32_t typeRecord = 2;  // the query form
    };

    class Lbl : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Lbl)
        void ParseFields(CFRecord&) override {}
        XLUnicodeString_T<uint16_t, 2, 1> Name_bin;
        std::wstring Name;
    };

    class HeaderFooter : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(HeaderFooter)
        void ParseFields(CFRecord&) override {}
        std::wstring guidSView;
        XLUnicodeString_T<uint16_t, 2, 0> strHeaderEven;
        XLUnicodeString_T<uint16_t, 2, 0> strFooterEven;
        XLUnicodeString_T<uint16_t, 2, 0> strHeaderFirst;
        XLUnicodeString_T<uint16_t, 2, 0> strFooterFirst;
    };

    // A header or footer picture: its options and its drawing bytes. The
    // field reader is left for the sheet page records; the drawing loaders
    // read the members.
    class HFPicture : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(HFPicture)
        void ParseFields(CFRecord&) override {}
        bool fIsDrawing = false;
        bool fIsDrawingGroup = false;
        bool fContinue = false;
        CFRecordPtr recordDrawingGroup;
    };
}
