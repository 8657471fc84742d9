#pragma once
// OfficeArt drawing records as the legacy readers build them: the 8-byte
// record header, the record base, the container with its common child loop,
// the containers that sort their children into members, and the atoms of
// shapes, groups, anchors, rules, regroup tables and colour lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/CFRecord.h"

namespace ODRAW
{
    class OfficeArtRecordHeader : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(OfficeArtRecordHeader, "OfficeArtRecordHeader",
                               XLS::StructureKind::ODRAW_OfficeArtRecordHeader)
        // Each field only when it fits (the others keep their values).
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        // The header at the read offset without moving; false when fewer than
        // 8 bytes remain.
        static bool Peek(const XLS::CFRecord& record, OfficeArtRecordHeader& header);

        uint8_t recVer = 0;
        uint16_t recInstance = 0;
        uint16_t recType = 0;
        uint32_t recLen = 0;
    };

    class OfficeArtRecord;
    using OfficeArtRecordPtr = std::shared_ptr<OfficeArtRecord>;

    class OfficeArtRecord : public XLS::BiffStructure
    {
    public:
        OfficeArtRecord(uint16_t recType, uint8_t recVer);
        XLS_STRUCTURE_IDENTITY(OfficeArtRecord, "OfficeArtRecord", XLS::StructureKind::ODRAW_OfficeArtRecord)
        // Records are read from record buffers only.
        void LoadFromStream(DocFileFormat::IBinaryReader*) override {}
        // Keeps the record's workbook information, reads the header, then the
        // body.
        void Load(XLS::CFRecord& record) override;
        // The count or value the header's instance field stands for.
        virtual uint32_t InstanceValue() const { return 0; }
        // Reads the body at the read offset.
        virtual void LoadFields(XLS::CFRecord& record);

        OfficeArtRecordHeader rh;
        XLS::GlobalWorkbookInfoPtr globalInfo;
    };

    // What a drawing belongs to; decides the class of a client anchor.
    enum ClientKind : uint32_t
    {
        CLIENT_SHEET = 0,
        CLIENT_CHART = 1,
        CLIENT_HEADER_FOOTER = 2
    };

    // Deepest nesting of containers read; deeper ones read no children.
    constexpr int kMaxOfficeArtDepth = 32;

    class OfficeArtContainer : public OfficeArtRecord
    {
    public:
        OfficeArtContainer(uint16_t recType, uint32_t kind) : OfficeArtRecord(recType, 0xF), clientKind(kind) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtContainer, "OfficeArtContainer", XLS::StructureKind::ODRAW_OfficeArtContainer)
        // The common child loop: one child per header up to the container's
        // length, realigning on the declared lengths.
        void LoadFields(XLS::CFRecord& record) override;
        // An empty object of the class for the record type, or null.
        OfficeArtRecordPtr CreateChild(uint16_t recType) const;

        uint32_t clientKind = CLIENT_SHEET;
        std::vector<OfficeArtRecordPtr> childRecords;
        int depth = 0;  // nesting below the top container
    };

    class OfficeArtBStoreContainer;
    class OfficeArtColorMRUContainer;
    class OfficeArtSplitMenuColorContainer;
    class OfficeArtFDGGBlock;
    class OfficeArtFDG;
    class OfficeArtFRITContainer;
    class OfficeArtSpgrContainer;
    class OfficeArtSpContainer;
    class OfficeArtFSP;

    class OfficeArtDggContainer : public OfficeArtContainer
    {
    public:
        explicit OfficeArtDggContainer(uint32_t kind = CLIENT_SHEET) : OfficeArtContainer(0xF000, kind) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtDggContainer, "OfficeArtDggContainer",
                               XLS::StructureKind::ODRAW_OfficeArtDggContainer)
        void LoadFields(XLS::CFRecord& record) override;

        std::shared_ptr<OfficeArtBStoreContainer> blipStore;
        std::shared_ptr<OfficeArtFDGGBlock> drawingGroup;
        std::shared_ptr<OfficeArtColorMRUContainer> colorMRU;
        std::shared_ptr<OfficeArtSplitMenuColorContainer> splitColors;
    };

    class OfficeArtDgContainer : public OfficeArtContainer
    {
    public:
        explicit OfficeArtDgContainer(uint32_t kind = CLIENT_SHEET) : OfficeArtContainer(0xF002, kind) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtDgContainer, "OfficeArtDgContainer",
                               XLS::StructureKind::ODRAW_OfficeArtDgContainer)
        void LoadFields(XLS::CFRecord& record) override;

        std::shared_ptr<OfficeArtFDG> drawingData;
        std::shared_ptr<OfficeArtFRITContainer> regroupItems;
        std::shared_ptr<OfficeArtSpgrContainer> groupShape;
        std::vector<std::shared_ptr<OfficeArtSpContainer>> shapes;
        OfficeArtRecordPtr further;  // kept by copies, empty after loading
    };

    class OfficeArtSpgrContainer : public OfficeArtContainer
    {
    public:
        explicit OfficeArtSpgrContainer(uint32_t kind = CLIENT_SHEET) : OfficeArtContainer(0xF003, kind) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtSpgrContainer, "OfficeArtSpgrContainer",
                               XLS::StructureKind::ODRAW_OfficeArtSpgrContainer)
        std::vector<OfficeArtRecordPtr> further;  // empty after loading
    };

    class OfficeArtSpContainer : public OfficeArtContainer
    {
    public:
        explicit OfficeArtSpContainer(uint32_t kind = CLIENT_SHEET) : OfficeArtContainer(0xF004, kind) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtSpContainer, "OfficeArtSpContainer",
                               XLS::StructureKind::ODRAW_OfficeArtSpContainer)
        void LoadFields(XLS::CFRecord& record) override;

        std::shared_ptr<OfficeArtFSP> shapeProp;
        OfficeArtRecordPtr anchor;
    };

    // Atoms whose bodies are not read.
#define ODRAW_EMPTY_ATOM(Class, Type, Version)                                                                         \
    class Class : public OfficeArtRecord                                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        Class() : OfficeArtRecord(Type, Version) {}                                                                    \
        XLS_STRUCTURE_IDENTITY(Class, #Class, XLS::StructureKind::ODRAW_##Class)                                       \
        void LoadFields(XLS::CFRecord&) override {}                                                                    \
    };
    ODRAW_EMPTY_ATOM(OfficeArtSolverContainer, 0xF005, 0xF)
    ODRAW_EMPTY_ATOM(OfficeArtClientTextbox, 0xF00D, 0)
    ODRAW_EMPTY_ATOM(OfficeArtClientData, 0xF011, 0)
#undef ODRAW_EMPTY_ATOM

    class OfficeArtIDCL : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(OfficeArtIDCL, "OfficeArtIDCL", XLS::StructureKind::ODRAW_OfficeArtIDCL)
        void Load(XLS::CFRecord& record) override;
        uint32_t dgid = 0;
        uint32_t cspidCur = 0;
    };

    class OfficeArtFDGGBlock : public OfficeArtRecord
    {
    public:
        OfficeArtFDGGBlock() : OfficeArtRecord(0xF006, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFDGGBlock, "OfficeArtFDGGBlock", XLS::StructureKind::ODRAW_OfficeArtFDGGBlock)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t spidMax = 0;
        uint32_t cspSaved = 0;
        uint32_t cdgSaved = 0;
        std::vector<OfficeArtIDCL> idcls;
    };

    // Two 32-bit values; the drawing's shape count and last shape id.
    class OfficeArtFDG : public OfficeArtRecord
    {
    public:
        OfficeArtFDG() : OfficeArtRecord(0xF008, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFDG, "OfficeArtFDG", XLS::StructureKind::ODRAW_OfficeArtFDG)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t csp = 0;
        uint32_t spidCur = 0;
    };

    // A group's coordinate system; the child anchor has the same members.
    class OfficeArtFSPGR : public OfficeArtRecord
    {
    public:
        OfficeArtFSPGR() : OfficeArtRecord(0xF009, 1) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFSPGR, "OfficeArtFSPGR", XLS::StructureKind::ODRAW_OfficeArtFSPGR)
        void LoadFields(XLS::CFRecord& record) override;
        int32_t xLeft = 0, yTop = 0, xRight = 0, yBottom = 0;
        int32_t x = 0, y = 0, width = 0, height = 0;
    };

    class OfficeArtChildAnchor : public OfficeArtRecord
    {
    public:
        OfficeArtChildAnchor() : OfficeArtRecord(0xF00F, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtChildAnchor, "OfficeArtChildAnchor",
                               XLS::StructureKind::ODRAW_OfficeArtChildAnchor)
        void LoadFields(XLS::CFRecord& record) override;
        int32_t xLeft = 0, yTop = 0, xRight = 0, yBottom = 0;
        int32_t x = 0, y = 0, width = 0, height = 0;
    };

    class OfficeArtFSP : public OfficeArtRecord
    {
    public:
        OfficeArtFSP() : OfficeArtRecord(0xF00A, 2) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFSP, "OfficeArtFSP", XLS::StructureKind::ODRAW_OfficeArtFSP)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t InstanceValue() const override { return shapeType; }

        uint16_t shapeType = 0;
        uint32_t spid = 0;
        bool fGroup = false, fChild = false, fPatriarch = false, fDeleted = false, fOleShape = false,
             fHaveMaster = false, fFlipH = false, fFlipV = false, fConnector = false, fHaveAnchor = false,
             fBackground = false, fHaveSpt = false;
    };

    // The anchor of a shape on a worksheet's cell grid. The positions in EMU
    // are computed later from the sheet's column widths and row heights.
    class OfficeArtClientAnchorSheet : public OfficeArtRecord
    {
    public:
        OfficeArtClientAnchorSheet() : OfficeArtRecord(0xF010, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtClientAnchorSheet, "OfficeArtClientAnchorSheet",
                               XLS::StructureKind::ODRAW_OfficeArtClientAnchorSheet)
        void LoadFields(XLS::CFRecord& record) override;

        bool fMove = false;
        bool fSize = false;
        uint16_t colL = 0, dxL = 0, rwT = 0, dyT = 0, colR = 0, dxR = 0, rwB = 0, dyB = 0;
        int32_t leftOffset = 0, topOffset = 0, rightOffset = 0, bottomOffset = 0;
        int32_t x = 0, y = 0, width = 0, height = 0;
    };

    class OfficeArtClientAnchorChart : public OfficeArtRecord
    {
    public:
        OfficeArtClientAnchorChart() : OfficeArtRecord(0xF010, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtClientAnchorChart, "OfficeArtClientAnchorChart",
                               XLS::StructureKind::ODRAW_OfficeArtClientAnchorChart)
        void LoadFields(XLS::CFRecord& record) override;
        bool fSize = false;
        int32_t lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    };

    class OfficeArtClientAnchorHF : public OfficeArtRecord
    {
    public:
        OfficeArtClientAnchorHF() : OfficeArtRecord(0xF010, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtClientAnchorHF, "OfficeArtClientAnchorHF",
                               XLS::StructureKind::ODRAW_OfficeArtClientAnchorHF)
        void LoadFields(XLS::CFRecord& record) override;
        int32_t cx = 0;
        int32_t cy = 0;
    };

    class OfficeArtFConnectorRule : public OfficeArtRecord
    {
    public:
        OfficeArtFConnectorRule() : OfficeArtRecord(0xF012, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFConnectorRule, "OfficeArtFConnectorRule",
                               XLS::StructureKind::ODRAW_OfficeArtFConnectorRule)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t ruid = 0, spidA = 0, spidB = 0, spidC = 0, cptiA = 0, cptiB = 0;
    };

    class OfficeArtFArcRule : public OfficeArtRecord
    {
    public:
        OfficeArtFArcRule() : OfficeArtRecord(0xF014, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFArcRule, "OfficeArtFArcRule", XLS::StructureKind::ODRAW_OfficeArtFArcRule)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t ruid = 0, spid = 0;
    };

    class OfficeArtFCalloutRule : public OfficeArtRecord
    {
    public:
        OfficeArtFCalloutRule() : OfficeArtRecord(0xF017, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFCalloutRule, "OfficeArtFCalloutRule",
                               XLS::StructureKind::ODRAW_OfficeArtFCalloutRule)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t ruid = 0, spid = 0;
    };

    class OfficeArtFRIT : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(OfficeArtFRIT, "OfficeArtFRIT", XLS::StructureKind::ODRAW_OfficeArtFRIT)
        void Load(XLS::CFRecord& record) override;
        uint16_t fridNew = 0;
        uint16_t fridOld = 0;
    };

    class OfficeArtFRITContainer : public OfficeArtRecord
    {
    public:
        OfficeArtFRITContainer() : OfficeArtRecord(0xF118, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFRITContainer, "OfficeArtFRITContainer",
                               XLS::StructureKind::ODRAW_OfficeArtFRITContainer)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t InstanceValue() const override { return static_cast<uint32_t>(frits.size()); }
        std::vector<OfficeArtFRIT> frits;
    };

    // A colour of the colour lists: red, green, blue and the scheme flag.
    class MSOCR : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(MSOCR, "MSOCR", XLS::StructureKind::ODRAW_MSOCR)
        void Load(XLS::CFRecord& record) override;
        uint8_t red = 0, green = 0, blue = 0;
        bool fSchemeIndex = false;
    };

    class OfficeArtColorMRUContainer : public OfficeArtRecord
    {
    public:
        OfficeArtColorMRUContainer() : OfficeArtRecord(0xF11A, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtColorMRUContainer, "OfficeArtColorMRUContainer",
                               XLS::StructureKind::ODRAW_OfficeArtColorMRUContainer)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t InstanceValue() const override { return static_cast<uint32_t>(colors.size()); }
        std::vector<MSOCR> colors;
    };

    class OfficeArtSplitMenuColorContainer : public OfficeArtRecord
    {
    public:
        OfficeArtSplitMenuColorContainer() : OfficeArtRecord(0xF11E, 0) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtSplitMenuColorContainer, "OfficeArtSplitMenuColorContainer",
                               XLS::StructureKind::ODRAW_OfficeArtSplitMenuColorContainer)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t InstanceValue() const override { return static_cast<uint32_t>(colors.size()); }
        std::vector<MSOCR> colors;
    };

    // An OfficeArt colour value.
    class OfficeArtCOLORREF : public XLS::BiffStructure
    {
    public:
        OfficeArtCOLORREF() = default;
        // Decodes a stored 32-bit colour.
        explicit OfficeArtCOLORREF(uint32_t value);
        OfficeArtCOLORREF(const OfficeArtCOLORREF&) = default;
        OfficeArtCOLORREF& operator=(const OfficeArtCOLORREF&) = default;
        OfficeArtCOLORREF(OfficeArtCOLORREF&&) noexcept = default;
        OfficeArtCOLORREF& operator=(OfficeArtCOLORREF&&) noexcept = default;
        XLS_STRUCTURE_IDENTITY(OfficeArtCOLORREF, "OfficeArtCOLORREF", XLS::StructureKind::ODRAW_OfficeArtCOLORREF)

        uint8_t red = 0, green = 0, blue = 0;
        bool fPaletteIndex = false, fPaletteRGB = false, fSystemRGB = false, fSchemeIndex = false, fSysIndex = false;
        std::wstring sColorRGB;  // "RRGGBB" for a plain colour, else empty
        int32_t nColorRGB = -1;
        int32_t index = -1;
    };
}
