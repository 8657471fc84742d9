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

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/formulas/ParsedFormula.h"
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
        void ParseFields(CFRecord& record) override;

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

    // The custom colours of the palette (index 8 on); the first eight are
    // fixed.
    class Palette : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Palette)
        void ParseFields(CFRecord& record) override;
        // "indexedColors" with the fixed and the custom colours.
        int WriteXlsx(std::wostream& stream) override;
        // Colours as 0x00BBGGRR (red in the lowest byte).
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

    // A font record. Fonts with a weight outside 100..1000 (or 0) are not
    // valid; the workbook's font list addresses fonts by index.
    class Font : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Font)
        void ParseFields(CFRecord& record) override;
        // One "font" element.
        int WriteXlsx(std::wostream& stream) override;
        // The children of "font" (in a rich run, "rPr": the name as "rFont").
        void WriteFontProperties(std::wostream& stream, bool richRun);

        GlobalWorkbookInfoPtr global_info;
        uint16_t dyHeight = 0;
        bool fItalic = false, fStrikeOut = false, fOutline = false, fShadow = false, fCondense = false, fExtend = false;
        uint16_t icv = 0;
        uint16_t bls = 0;
        uint16_t sss = 0;
        uint8_t uls = 0;
        uint8_t bFamily = 0;
        uint8_t bCharSet = 0;
        XLUnicodeString_T<uint8_t, 2, 0> fontName;
        ColorSpec ext_color;
        bool weight_valid = false;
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

    // A defined name.
    class Lbl : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Lbl)
        void ParseFields(CFRecord& record) override;
        bool fHidden = false;
        bool fFunc = false;
        bool fOB = false;
        bool fProc = false;
        bool fCalcExp = false;
        bool fBuiltin = false;
        uint8_t fGrp = 0;
        bool fPublished = false;
        bool fWorkbookParam = false;
        uint8_t chKey = 0;
        uint16_t itab = 0;
        XLUnicodeString_T<uint16_t, 2, 1> Name_bin;
        // The name as read (a built-in name: its one code character).
        std::wstring Name;
        // The name as written: "_xlnm." names for built-in names, else the
        // name in the "_xHHHH_" form.
        std::wstring displayName;
        NameParsedFormula rgce;
    };

    class NameFnGrp12 : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(NameFnGrp12)
        void ParseFields(CFRecord& record) override;
        FrtHeader frtHeader;
        uint16_t cachName = 0;
        uint16_t fgrp = 0;
        XLUnicodeString_T<uint16_t, 2, 0> rgach;
    };

    class NamePublish : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(NamePublish)
        void ParseFields(CFRecord& record) override;
        FrtHeader frtHeader;
        bool fPublished = false;
        bool fWorkbookParam = false;
        XLUnicodeString_T<uint16_t, 2, 0> strName;
    };

    // ---- sheets and workbook settings -------------------------------------------

    class BoundSheet8 : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(BoundSheet8)
        void ParseFields(CFRecord& record) override;
        ForwardOnlyParam<uint32_t> lbPlyPos;
        std::wstring hsState;
        uint8_t dt = 0;
        std::wstring stName;
    };

    class CodePage : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(CodePage)
        void ParseFields(CFRecord& record) override { record.Read(cv); }
        uint16_t cv = 0;
    };

    class Date1904 : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Date1904)
        // Sets the workbook's date system.
        void ParseFields(CFRecord& record) override;
        bool f1904DateSystem = false;
    };

    class Country : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Country)
        void ParseFields(CFRecord& record) override
        {
            record.Read(iCountryDef);
            record.Read(iCountryWinIni);
        }
        uint16_t iCountryDef = 0;
        uint16_t iCountryWinIni = 0;
    };

    class CalcMode : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(CalcMode)
        void ParseFields(CFRecord& record) override;
        std::wstring fAutoRecalc;
    };

    class CalcRefMode : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(CalcRefMode)
        void ParseFields(CFRecord& record) override;
        std::wstring fRefA1;
    };

    class BookBool : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(BookBool)
        void ParseFields(CFRecord& record) override;
        bool fNoSaveSup = false;
        bool fHasEnvelope = false;
        bool fEnvelopeVisible = false;
        bool fEnvelopeInitDone = false;
        std::wstring grUpdateLinks;
        bool fHideBorderUnselLists = false;
    };

    class CodeName : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(CodeName)
        void ParseFields(CFRecord& record) override;
        std::wstring value;
    };

    class DocRoute : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(DocRoute)
        void ParseFields(CFRecord& record) override;
    };

    class FileSharing : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(FileSharing)
        void ParseFields(CFRecord& record) override;
        Boolean<uint16_t> fReadOnlyRec;
        uint16_t wResPassNum = 0;
        std::wstring wResPass;
        XLUnicodeString_T<uint16_t, 2, 0> stUNUsername;
        uint16_t unknown = 0;
    };

    class FnGroupName : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(FnGroupName)
        void ParseFields(CFRecord& record) override;
        std::wstring rgch;
    };

    class FnGrp12 : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(FnGrp12)
        void ParseFields(CFRecord& record) override;
        FrtHeader frtHeader;
        std::wstring astFnGrp;
    };

    class ForceFullCalculation : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(ForceFullCalculation)
        void ParseFields(CFRecord& record) override;
        FrtHeader frtHeader;
        bool fNoDeps = false;
    };

    // The encryption of the workbook: builds the decryptor for the task's
    // password and installs it in the workbook information.
    class FilePass : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(FilePass)
        void ParseFields(CFRecord& record) override;
        uint16_t wEncryptionType = 0;
        uint16_t key = 0;
        uint16_t verificationBytes = 0;
        uint16_t majorVer = 0;
    };

    // The shared string table; its Continue records carry the rest.
    class SST : public BiffRecordContinued
    {
    public:
        XLS_RECORD_IDENTITY(SST)
        void ParseFields(CFRecord& record) override;
        // One "si" per string.
        int WriteXlsx(std::wostream& stream) override;
        uint32_t cstTotal = 0;
        uint32_t cstUnique = 0;
        std::vector<std::shared_ptr<XLUnicodeRichExtendedString>> rgb;
        uint16_t codePage = 0;
    };

    // The sheet's background picture, continued in Continue records.
    class BkHim : public BiffRecordContinued
    {
    public:
        XLS_RECORD_IDENTITY(BkHim)
        void ParseFields(CFRecord& record) override;
        uint16_t cf = 0;
        uint32_t lcb = 0;
        std::shared_ptr<std::vector<uint8_t>> imageBlob;
    };

    class Footer : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(Footer)
        void ParseFields(CFRecord& record) override;
        std::wstring ast;
    };

    // Records recognised but not used: their data is passed over.
#define XLS_PASSED_OVER_RECORD(Class, Base)                                                                            \
    class Class : public Base                                                                                          \
    {                                                                                                                  \
    public:                                                                                                            \
        XLS_RECORD_IDENTITY(Class)                                                                                     \
        void ParseFields(CFRecord& record) override { record.Skip(record.Remaining()); }                               \
    };
    XLS_PASSED_OVER_RECORD(BigName, BiffRecordContinued)
    XLS_PASSED_OVER_RECORD(ContinueBigName, BiffRecord)
    XLS_PASSED_OVER_RECORD(CrErr, BiffRecord)
#undef XLS_PASSED_OVER_RECORD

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
