#pragma once
// References to other workbooks, add-ins and DDE/OLE links: the supporting
// links, their external names and cached cells, and the table of sheet
// references that 3-D formula tokens index.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/formulas/ParsedFormula.h"
#include "legacy/xls/records/Records.h"
#include "legacy/xls/structures/FrtHeaders.h"
#include "legacy/xls/structures/SerAr.h"

namespace XLS
{
    // ---- structures ------------------------------------------------------------------------

    class XTI : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XTI, "XTI", StructureKind::XLS_XTI)
        // The three values only when all 6 bytes remain.
        void Load(CFRecord& record) override;
        uint16_t iSupBook = 0;
        int16_t itabFirst = 0;
        int16_t itabLast = 0;
    };

    // The cached values of a link: (rows x columns) values.
    class MOper : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(MOper, "MOper", StructureKind::XLS_MOper)
        void Load(CFRecord& record) override;
        // "values" with one "value" per cached value; nothing without values.
        int WriteXlsx(std::wostream& stream) override;
        uint8_t colLast = 0;
        uint16_t rwLast = 0;
        std::vector<SerArPtr> extOper;
    };

    class ExternDocName : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(ExternDocName, "ExternDocName", StructureKind::XLS_ExternDocName)
        void Load(CFRecord& record) override;
        uint16_t ixals = 0;
        XLUnicodeString_T<uint8_t, 2, 0> extName;
        ExtNameParsedFormula nameDefinition;
    };

    class ExternOleDdeLink : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(ExternOleDdeLink, "ExternOleDdeLink", StructureKind::XLS_ExternOleDdeLink)
        void Load(CFRecord& record) override;
        uint32_t lStgName = 0;
        XLUnicodeString_T<uint8_t, 2, 0> linkName;
        MOper moper;
    };

    class ExternDdeLinkNoOper : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(ExternDdeLinkNoOper, "ExternDdeLinkNoOper", StructureKind::XLS_ExternDdeLinkNoOper)
        void Load(CFRecord& record) override;
        XLUnicodeString_T<uint8_t, 2, 0> linkName;
    };

    class AddinUdf : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(AddinUdf, "AddinUdf", StructureKind::XLS_AddinUdf)
        void Load(CFRecord& record) override;
        XLUnicodeString_T<uint8_t, 2, 0> udfName;
    };

    // ---- records ---------------------------------------------------------------------------

    class SupBook : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(SupBook)
        void ParseFields(CFRecord& record) override;
        // Splits the encoded path into its parts.
        void DecodePath();

        int16_t ctab = 0;
        uint16_t cch = 0;
        std::wstring virtPath;
        std::vector<std::wstring> rgst;
        std::vector<std::wstring> pathParts;
        bool fDde = false;
        bool fEncoded = false;
        bool fPath = false;
    };

    class ExternName : public BiffRecord
    {
    public:
        // The owning link's character count and DDE flag choose the body.
        explicit ExternName(uint16_t supbookCch = 0, bool supbookDde = false)
            : supbook_cch(supbookCch), supbook_dde(supbookDde)
        {
        }
        XLS_RECORD_IDENTITY(ExternName)
        void ParseFields(CFRecord& record) override;

        bool fBuiltIn = false;
        bool fWantAdvise = false;
        bool fWantPict = false;
        bool fOle = false;
        bool fOleLink = false;
        uint16_t cf = 0xFFFF;
        bool fIcon = false;
        BiffStructurePtr body;
        uint16_t supbook_cch;
        bool supbook_dde;
    };

    class ExternSheet : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(ExternSheet)
        void ParseFields(CFRecord& record) override;
        uint16_t cXTI = 0;
        std::vector<std::shared_ptr<XTI>> rgXTI;
        // The older layout's encoded reference.
        std::wstring oldText;
    };

    class XCT : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(XCT)
        void ParseFields(CFRecord& record) override;
        int16_t ccrn = 0;
        uint16_t itab = 0;
        bool fHasItab = false;
    };

    class CRN : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(CRN)
        void ParseFields(CFRecord& record) override;
        uint8_t colLast = 0;
        uint8_t colFirst = 0;
        uint16_t colRow = 0;
        std::vector<SerArPtr> crnOper;
    };

    class SBaseRef : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(SBaseRef)
        void ParseFields(CFRecord& record) override { ref.Load(record); }
        Ref8U ref;
    };

    class ExtString : public BiffRecord
    {
    public:
        XLS_RECORD_IDENTITY(ExtString)
        void ParseFields(CFRecord& record) override;
        FrtHeaderOld frtHeaderOld;
        XLUnicodeString_T<uint16_t, 2, 0> string;
    };
}
