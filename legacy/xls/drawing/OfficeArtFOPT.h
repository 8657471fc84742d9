#pragma once
// Shape property tables: the 6-byte property entries, the typed property
// classes created for them by id (OfficeArtProperties.def), the complex data
// that follows a table, and the table records OfficeArtFOPT and
// OfficeArtTertiaryFOPT. The Word reader reads the same classes through its
// byte stream (LoadNewFromStream, LoadComplexFromStream).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/drawing/OfficeArtArrays.h"
#include "legacy/xls/drawing/OfficeArtBlip.h"
#include "legacy/xls/drawing/OfficeArtRecord.h"

namespace ODRAW
{
    class OfficeArtFOPTE;
    using OfficeArtFOPTEPtr = std::shared_ptr<OfficeArtFOPTE>;

    // One property: id (bits 0-13), fBid, fComplex and the 32-bit value, which
    // for a complex property is the size of its data after the table. A copy
    // of any property class is a plain OfficeArtFOPTE with these four fields.
    class OfficeArtFOPTE : public XLS::BiffStructure
    {
    public:
        OfficeArtFOPTE() = default;
        OfficeArtFOPTE(const OfficeArtFOPTE&) = default;
        OfficeArtFOPTE& operator=(const OfficeArtFOPTE&) = default;

        XLS::BiffStructurePtr Clone() override
        {
            return std::make_shared<OfficeArtFOPTE>(static_cast<const OfficeArtFOPTE&>(*this));
        }
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        void Load(XLS::CFRecord& record) override;
        int ObjectKind() const override { return XLS::StructureKind::ODRAW_OfficeArtFOPTE; }
        const std::string& ClassName() const override
        {
            static const std::string name("OfficeArtFOPTE");
            return name;
        }
        // Reads the complex data (called only for fComplex with op > 0); the
        // base skips op bytes.
        virtual void LoadComplexFromStream(DocFileFormat::IBinaryReader* reader);
        virtual void LoadComplex(XLS::CFRecord& record);

        // An empty object of the class for the id; never null.
        static OfficeArtFOPTEPtr Create(uint16_t opid);
        // Creates by the id at the read offset, then loads the entry.
        static OfficeArtFOPTEPtr LoadNew(XLS::CFRecord& record);
        // The same through the Word reader's stream; null for a null reader.
        static OfficeArtFOPTEPtr LoadNewFromStream(DocFileFormat::IBinaryReader* reader);

        uint16_t opid = 0;
        bool fBid = false;
        bool fComplex = false;
        int32_t op = 0;

    protected:
        // Splits or converts op once the entry is read.
        virtual void Decode() {}
    };

#define ODRAW_PROPERTY_NAME(Class)                                                                                     \
    const std::string& ClassName() const override                                                                      \
    {                                                                                                                  \
        static const std::string name(#Class);                                                                         \
        return name;                                                                                                   \
    }

    // A 16.16 fixed-point value: the signed upper half plus the lower half
    // divided by 65536.
    class FixedPoint : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(FixedPoint)
        double value = 0.0;

    protected:
        void Decode() override;
    };

#define ODRAW_PLAIN_PROPERTY(Class)                                                                                    \
    class Class : public OfficeArtFOPTE                                                                                \
    {                                                                                                                  \
    public:                                                                                                            \
        ODRAW_PROPERTY_NAME(Class)                                                                                     \
    };
#define ODRAW_FIXED_PROPERTY(Class)                                                                                    \
    class Class : public FixedPoint                                                                                    \
    {                                                                                                                  \
    public:                                                                                                            \
        ODRAW_PROPERTY_NAME(Class)                                                                                     \
    };
#include "legacy/xls/drawing/OfficeArtProperties.def"
#undef ODRAW_PLAIN_PROPERTY
#undef ODRAW_FIXED_PROPERTY

    class FillStyleBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(FillStyleBooleanProperties)
        bool fNoFillHitTest = false, fillUseRect = false, fillShape = false, fHitTestFill = false, fFilled = false,
             fUseShapeAnchor = false, fRecolorFillAsPicture = false;
        bool fUsefNoFillHitTest = false, fUsefillUseRect = false, fUsefillShape = false, fUsefHitTestFill = false,
             fUsefFilled = false, fUsefUseShapeAnchor = false, fUsefRecolorFillAsPicture = false;

    protected:
        void Decode() override;
    };

    class LineStyleBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(LineStyleBooleanProperties)
        bool fNoLineDrawDash = false, fLineFillShape = false, fHitTestLine = false, fLine = false,
             fArrowheadsOK = false, fInsetPenOK = false, fInsetPen = false, fLineOpaqueBackColor = false;
        bool fUsefNoLineDrawDash = false, fUsefLineFillShape = false, fUsefHitTestLine = false, fUsefLine = false,
             fUsefArrowheadsOK = false, fUsefInsetPenOK = false, fUsefInsetPen = false,
             fUsefLineOpaqueBackColor = false;

    protected:
        void Decode() override;
    };

    class ShadowStyleBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(ShadowStyleBooleanProperties)
        bool fShadowObscured = false, fShadow = false, fUsefShadowObscured = false, fUsefShadow = false;

    protected:
        void Decode() override;
    };

    class BlipBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(BlipBooleanProperties)
        bool fUsefPicturePreserveGrays = false, fUsefRewind = false, fUsefLooping = false,
             fUsefNoHitTestPicture = false, fUsefPictureGray = false, fUsefPictureBiLevel = false,
             fUsefPictureActive = false;
        bool fPicturePreserveGrays = false, fRewind = false, fLooping = false, fNoHitTestPicture = false,
             fPictureGray = false, fPictureBiLevel = false, fPictureActive = false;

    protected:
        void Decode() override;
    };

    class TextBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(TextBooleanProperties)
        bool fFitShapeToText = false, fAutoTextMargin = false, fSelectText = false;
        bool fUsefFitShapeToText = false, fUsefAutoTextMargin = false, fUsefSelectText = false;

    protected:
        void Decode() override;
    };

    class ProtectionBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(ProtectionBooleanProperties)
        bool fLockAgainstGrouping = false, fLockAdjustHandles = false, fLockText = false, fLockVertices = false,
             fLockCropping = false, fLockAgainstSelect = false, fLockPosition = false, fLockAspectRatio = false,
             fLockRotation = false, fLockAgainstUngrouping = false;
        bool fUsefLockAgainstGrouping = false, fUsefLockAdjustHandles = false, fUsefLockText = false,
             fUsefLockVertices = false, fUsefLockCropping = false, fUsefLockAgainstSelect = false,
             fUsefLockPosition = false, fUsefLockAspectRatio = false, fUsefLockRotation = false,
             fUsefLockAgainstUngrouping = false;

    protected:
        void Decode() override;
    };

    class GeometryTextBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(GeometryTextBooleanProperties)
        bool gFReverseRows = false, fGtext = false, gFVertical = false, gFKern = false, gFStretch = false,
             gFTight = false, gFBestFit = false, gFShrinkFit = false, gFNormalize = false, gFDxMeasure = false,
             gFBold = false, gFItalic = false, gFUnderline = false, gFShadow = false, gFSmallcaps = false,
             gFStrikethrough = false;
        // Use flags of the value bits 15 down to 0 (bits 31 down to 16).
        bool fUse[16] = {};

    protected:
        void Decode() override;
    };

    class GroupShapeBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(GroupShapeBooleanProperties)
        // Use flags of the value bits 15 down to 0 (bits 31 down to 16).
        bool fUse[16] = {};
        bool fLayoutInCell = false, fIsBullet = false, fStandardHR = false, fNoshadeHR = false, fHorizRule = false,
             fUserDrawn = false, fAllowOverlap = false, fReallyHidden = false, fScriptAnchor = false,
             fEditedWrap = false, fBehindDocument = false, fOnDblClickNotify = false, fIsButton = false, fOneD = false,
             fHidden = false, fPrint = false;

    protected:
        void Decode() override;
    };

    class GeometryBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(GeometryBooleanProperties)
        bool flagBit[6] = {};  // bits 8 to 13
        bool useBit[6] = {};   // bits 22 to 27

    protected:
        void Decode() override;
    };

    class ThreeDObjectBooleanProperties : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(ThreeDObjectBooleanProperties)
        bool flagBit[4] = {};  // bits 0 to 3
        bool useBit[4] = {};   // bits 16 to 19

    protected:
        void Decode() override;
    };

    class FillShadeType : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(FillShadeType)
        bool msoshadeNone = false, msoshadeGamma = false, msoshadeSigma = false, msoshadeBand = false,
             msoshadeOneColor = false;

    protected:
        void Decode() override;
    };

    // A text property. The text is kept in escaped form: the five XML
    // special characters as entities, tab, line feed and carriage return as
    // character references, and every other character XML 1.0 cannot carry
    // as a space; it ends at the first NUL.
    class AnyString : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(AnyString)
        void LoadComplex(XLS::CFRecord& record) override;
        void LoadComplexFromStream(DocFileFormat::IBinaryReader* reader) override;
        std::wstring text;

        // The escaped text of UTF-16 units (at most count of them).
        static std::wstring EscapeUnits(const std::wstring& units);
    };

    class XmlString : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(XmlString)
        void LoadComplex(XLS::CFRecord& record) override;
        void LoadComplexFromStream(DocFileFormat::IBinaryReader* reader) override;
        std::string data;
    };

    // A fill picture: a picture-store index, or the picture itself when the
    // entry is complex.
    class FillBlip : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(FillBlip)
        void LoadComplex(XLS::CFRecord& record) override;
        void LoadComplexFromStream(DocFileFormat::IBinaryReader* reader) override;
        std::shared_ptr<OfficeArtBlip> blip;
    };

    // A zip package holding the DrawingML of a shape.
    class MetroBlob : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(MetroBlob)
        void LoadComplex(XLS::CFRecord& record) override;
        void LoadComplexFromStream(DocFileFormat::IBinaryReader* reader) override;
        // The text of the first of the known DrawingML entries that the
        // package holds (unzipped in memory, entry size capped); empty when
        // none loads.
        static std::wstring UnpackXml(const std::vector<uint8_t>& package);

        std::shared_ptr<std::vector<uint8_t>> blob;
        uint32_t blobSize = 0;
        std::wstring xmlString;
    };

    // The largest DrawingML entry unpacked from a MetroBlob.
    constexpr uint64_t kMaxMetroBlobEntry = 32ull << 20;

    class PihlShape : public OfficeArtFOPTE
    {
    public:
        ODRAW_PROPERTY_NAME(PihlShape)
        void LoadComplex(XLS::CFRecord& record) override;
        void LoadComplexFromStream(DocFileFormat::IBinaryReader* reader) override;
        IHlink hlink;
    };

    template<class T>
    class ArrayProperty : public OfficeArtFOPTE
    {
    public:
        void LoadComplex(XLS::CFRecord& record) override
        {
            array.dataSize = op;
            array.Load(record);
        }
        void LoadComplexFromStream(DocFileFormat::IBinaryReader* reader) override
        {
            array.dataSize = op;
            array.LoadFromStream(reader);
        }
        IMsoArray<T> array;
    };

#define ODRAW_ARRAY_PROPERTY(Class, T)                                                                                 \
    class Class : public ArrayProperty<T>                                                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        ODRAW_PROPERTY_NAME(Class)                                                                                     \
    };
    ODRAW_ARRAY_PROPERTY(PVertices, MSOPOINT)
    ODRAW_ARRAY_PROPERTY(PConnectionSites, MSOPOINT)
    ODRAW_ARRAY_PROPERTY(PWrapPolygonVertices, MSOPOINT)
    ODRAW_ARRAY_PROPERTY(PSegmentInfo, MSOPATHINFO)
    ODRAW_ARRAY_PROPERTY(PGuides, MSOSG)
    ODRAW_ARRAY_PROPERTY(PAdjustHandles, ADJH)
    ODRAW_ARRAY_PROPERTY(PConnectionSitesDir, OSHARED::FixedPoint)
    ODRAW_ARRAY_PROPERTY(PInscribe, MSORECT)
    ODRAW_ARRAY_PROPERTY(FillShadeColors, MSOSHADECOLOR)
#undef ODRAW_ARRAY_PROPERTY

    // A property table: the entries sorted into groups by id range.
    class OfficeArtRGFOPTE : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(OfficeArtRGFOPTE, "OfficeArtRGFOPTE", XLS::StructureKind::ODRAW_OfficeArtRGFOPTE)
        // count entries, then the complex data of every complex entry.
        void Load(XLS::CFRecord& record) override;
        // The group a property id belongs to.
        std::vector<OfficeArtFOPTEPtr>& GroupOf(uint16_t opid);

        uint16_t count = 0;
        std::vector<OfficeArtFOPTEPtr> groupShape;
        std::vector<OfficeArtFOPTEPtr> shape;
        std::vector<OfficeArtFOPTEPtr> blip;
        std::vector<OfficeArtFOPTEPtr> text;
        std::vector<OfficeArtFOPTEPtr> geometry;
        std::vector<OfficeArtFOPTEPtr> geometryText;
        std::vector<OfficeArtFOPTEPtr> fillStyle;
        std::vector<OfficeArtFOPTEPtr> lineStyle;
        std::vector<OfficeArtFOPTEPtr> shadowStyle;
        std::vector<OfficeArtFOPTEPtr> transform;
        std::vector<OfficeArtFOPTEPtr> other;
    };

    class OfficeArtFOPT : public OfficeArtRecord
    {
    public:
        OfficeArtFOPT() : OfficeArtRecord(0xF00B, 3) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtFOPT, "OfficeArtFOPT", XLS::StructureKind::ODRAW_OfficeArtFOPT)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t InstanceValue() const override { return fopt.count; }
        OfficeArtRGFOPTE fopt;
    };

    class OfficeArtTertiaryFOPT : public OfficeArtRecord
    {
    public:
        OfficeArtTertiaryFOPT() : OfficeArtRecord(0xF122, 3) {}
        XLS_STRUCTURE_IDENTITY(OfficeArtTertiaryFOPT, "OfficeArtTertiaryFOPT",
                               XLS::StructureKind::ODRAW_OfficeArtTertiaryFOPT)
        void LoadFields(XLS::CFRecord& record) override;
        uint32_t InstanceValue() const override { return fopt.count; }
        OfficeArtRGFOPTE fopt;
    };
}
