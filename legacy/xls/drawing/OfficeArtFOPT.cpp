#include "legacy/xls/drawing/OfficeArtFOPT.h"

#include <algorithm>
#include <memory>

#include "legacy/doc/IBinaryReader.h"
#include "legacy/xls/StreamHelpers.h"
#include "ooxml/common/XmlEscape.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"

namespace ODRAW
{
    namespace
    {
        inline bool Bit(int32_t op, int n) { return ((static_cast<uint32_t>(op) >> n) & 1u) != 0; }
    }

    // ---- entries -----------------------------------------------------------------

    void OfficeArtFOPTE::Load(XLS::CFRecord& record)
    {
        uint16_t word = 0;
        if (record.Read(word))
        {
            opid = word & 0x3FFF;
            fBid = (word & 0x4000) != 0;
            fComplex = (word & 0x8000) != 0;
        }
        record.Read(op);
        Decode();
    }

    void OfficeArtFOPTE::LoadFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        const uint16_t word = reader->ReadUInt16();
        opid = word & 0x3FFF;
        fBid = (word & 0x4000) != 0;
        fComplex = (word & 0x8000) != 0;
        op = reader->ReadInt32();
        Decode();
    }

    void OfficeArtFOPTE::LoadComplex(XLS::CFRecord& record)
    {
        if (op > 0) record.Skip(static_cast<uint32_t>(op));
    }

    void OfficeArtFOPTE::LoadComplexFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (op > 0) XLS::SkipBytes(reader, static_cast<uint32_t>(op));
    }

    OfficeArtFOPTEPtr OfficeArtFOPTE::Create(uint16_t id)
    {
        switch (id & 0x3FFF)
        {
#define ODRAW_PROPERTY_ID(number, Class)                                                                               \
    case number:                                                                                                       \
        return std::make_shared<Class>();
#include "legacy/xls/drawing/OfficeArtProperties.def"
#undef ODRAW_PROPERTY_ID
            default: return std::make_shared<OfficeArtFOPTE>();
        }
    }

    OfficeArtFOPTEPtr OfficeArtFOPTE::LoadNew(XLS::CFRecord& record)
    {
        OfficeArtFOPTEPtr entry = Create(record.Peek<uint16_t>() & 0x3FFF);
        entry->Load(record);
        return entry;
    }

    OfficeArtFOPTEPtr OfficeArtFOPTE::LoadNewFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return nullptr;
        const uint32_t position = reader->GetPosition();
        const uint16_t word = reader->ReadUInt16();
        reader->Seek(static_cast<int32_t>(position), 0);
        OfficeArtFOPTEPtr entry = Create(word & 0x3FFF);
        entry->LoadFromStream(reader);
        return entry;
    }

    // ---- value kinds ----------------------------------------------------------------

    void FixedPoint::Decode()
    {
        value = static_cast<int16_t>(static_cast<uint32_t>(op) >> 16) + (static_cast<uint32_t>(op) & 0xFFFF) / 65536.0;
    }

    void FillStyleBooleanProperties::Decode()
    {
        fNoFillHitTest = Bit(op, 0);
        fillUseRect = Bit(op, 1);
        fillShape = Bit(op, 2);
        fHitTestFill = Bit(op, 3);
        fFilled = Bit(op, 4);
        fUseShapeAnchor = Bit(op, 5);
        fRecolorFillAsPicture = Bit(op, 6);
        fUsefNoFillHitTest = Bit(op, 16);
        fUsefillUseRect = Bit(op, 17);
        fUsefillShape = Bit(op, 18);
        fUsefHitTestFill = Bit(op, 19);
        fUsefFilled = Bit(op, 20);
        fUsefUseShapeAnchor = Bit(op, 21);
        fUsefRecolorFillAsPicture = Bit(op, 22);
    }

    void LineStyleBooleanProperties::Decode()
    {
        fNoLineDrawDash = Bit(op, 0);
        fLineFillShape = Bit(op, 1);
        fHitTestLine = Bit(op, 2);
        fLine = Bit(op, 3);
        fArrowheadsOK = Bit(op, 4);
        fInsetPenOK = Bit(op, 5);
        fInsetPen = Bit(op, 6);
        fLineOpaqueBackColor = Bit(op, 9);
        fUsefNoLineDrawDash = Bit(op, 16);
        fUsefLineFillShape = Bit(op, 17);
        fUsefHitTestLine = Bit(op, 18);
        fUsefLine = Bit(op, 19);
        fUsefArrowheadsOK = Bit(op, 20);
        fUsefInsetPenOK = Bit(op, 21);
        fUsefInsetPen = Bit(op, 22);
        fUsefLineOpaqueBackColor = Bit(op, 25);
    }

    void ShadowStyleBooleanProperties::Decode()
    {
        fShadowObscured = Bit(op, 0);
        fShadow = Bit(op, 1);
        fUsefShadowObscured = Bit(op, 16);
        fUsefShadow = Bit(op, 17);
    }

    void BlipBooleanProperties::Decode()
    {
        fUsefPicturePreserveGrays = Bit(op, 22);
        fUsefRewind = Bit(op, 21);
        fUsefLooping = Bit(op, 20);
        fUsefNoHitTestPicture = Bit(op, 19);
        fUsefPictureGray = Bit(op, 18);
        fUsefPictureBiLevel = Bit(op, 17);
        fUsefPictureActive = Bit(op, 16);
        fPicturePreserveGrays = Bit(op, 6);
        fRewind = Bit(op, 5);
        fLooping = Bit(op, 4);
        fNoHitTestPicture = Bit(op, 3);
        fPictureGray = Bit(op, 2);
        fPictureBiLevel = Bit(op, 1);
        fPictureActive = Bit(op, 0);
    }

    void TextBooleanProperties::Decode()
    {
        fFitShapeToText = Bit(op, 1);
        fAutoTextMargin = Bit(op, 3);
        fSelectText = Bit(op, 4);
        fUsefFitShapeToText = Bit(op, 17);
        fUsefAutoTextMargin = Bit(op, 19);
        fUsefSelectText = Bit(op, 20);
    }

    void ProtectionBooleanProperties::Decode()
    {
        bool* values[] = {&fLockAgainstGrouping, &fLockAdjustHandles,    &fLockText,     &fLockVertices,
                          &fLockCropping,        &fLockAgainstSelect,    &fLockPosition, &fLockAspectRatio,
                          &fLockRotation,        &fLockAgainstUngrouping};
        bool* uses[] = {&fUsefLockAgainstGrouping,  &fUsefLockAdjustHandles, &fUsefLockText,
                        &fUsefLockVertices,         &fUsefLockCropping,      &fUsefLockAgainstSelect,
                        &fUsefLockPosition,         &fUsefLockAspectRatio,   &fUsefLockRotation,
                        &fUsefLockAgainstUngrouping};
        for (int i = 0; i < 10; ++i)
        {
            *values[i] = Bit(op, i);
            *uses[i] = Bit(op, 16 + i);
        }
    }

    void GeometryTextBooleanProperties::Decode()
    {
        gFReverseRows = Bit(op, 15);
        fGtext = Bit(op, 14);
        gFVertical = Bit(op, 13);
        gFKern = Bit(op, 12);
        gFTight = Bit(op, 11);
        gFStretch = Bit(op, 10);
        gFShrinkFit = Bit(op, 9);
        gFBestFit = Bit(op, 8);
        gFNormalize = Bit(op, 7);
        gFDxMeasure = Bit(op, 6);
        gFBold = Bit(op, 5);
        gFItalic = Bit(op, 4);
        gFUnderline = Bit(op, 3);
        gFShadow = Bit(op, 2);
        gFSmallcaps = Bit(op, 1);
        gFStrikethrough = Bit(op, 0);
        for (int i = 0; i < 16; ++i)
            fUse[i] = Bit(op, 31 - i);
    }

    void GroupShapeBooleanProperties::Decode()
    {
        for (int i = 0; i < 16; ++i)
            fUse[i] = Bit(op, 31 - i);
        bool* values[] = {&fLayoutInCell, &fIsBullet,   &fStandardHR,     &fNoshadeHR,
                          &fHorizRule,    &fUserDrawn,  &fAllowOverlap,   &fReallyHidden,
                          &fScriptAnchor, &fEditedWrap, &fBehindDocument, &fOnDblClickNotify,
                          &fIsButton,     &fOneD,       &fHidden,         &fPrint};
        for (int i = 0; i < 16; ++i)
            *values[i] = Bit(op, 15 - i);
    }

    void GeometryBooleanProperties::Decode()
    {
        for (int i = 0; i < 6; ++i)
        {
            flagBit[i] = Bit(op, 8 + i);
            useBit[i] = Bit(op, 22 + i);
        }
    }

    void ThreeDObjectBooleanProperties::Decode()
    {
        for (int i = 0; i < 4; ++i)
        {
            flagBit[i] = Bit(op, i);
            useBit[i] = Bit(op, 16 + i);
        }
    }

    void FillShadeType::Decode()
    {
        msoshadeNone = Bit(op, 0);
        msoshadeGamma = Bit(op, 1);
        msoshadeSigma = Bit(op, 2);
        msoshadeBand = Bit(op, 3);
        msoshadeOneColor = Bit(op, 4);
    }

    // ---- complex data -------------------------------------------------------------------

    std::wstring AnyString::EscapeUnits(const std::wstring& units)
    {
        std::wstring escaped;
        escaped.reserve(units.size());
        for (wchar_t c : units)
        {
            switch (c)
            {
                case 0: return escaped;
                case 9: escaped += L"&#x9;"; break;
                case 10: escaped += L"&#xA;"; break;
                case 13: escaped += L"&#xD;"; break;
                case 34: escaped += L"&quot;"; break;
                case 38: escaped += L"&amp;"; break;
                case 39: escaped += L"&apos;"; break;
                case 60: escaped += L"&lt;"; break;
                case 62: escaped += L"&gt;"; break;
                default:
                    // Other controls, lone surrogates and U+FFFE/U+FFFF cannot
                    // stand in XML, not even as references.
                    escaped.push_back(NSCommon::IsXmlChar(static_cast<char32_t>(c)) ? c : L' ');
                    break;
            }
        }
        return escaped;
    }

    void AnyString::LoadComplex(XLS::CFRecord& record)
    {
        const uint64_t units = std::min<uint64_t>(static_cast<uint32_t>(op) / 2, record.Remaining() / 2);
        std::wstring raw;
        raw.reserve(static_cast<size_t>(units));
        for (uint64_t i = 0; i < units; ++i)
            NSUnicode::AppendUtf16Unit(raw, record.Peek<uint16_t>(2 * i));
        text = EscapeUnits(raw);
        record.Skip(static_cast<uint32_t>(op));
    }

    void AnyString::LoadComplexFromStream(DocFileFormat::IBinaryReader* reader)
    {
        const std::string bytes = XLS::ReadByteString(reader, static_cast<uint32_t>(op));
        text = EscapeUnits(NSUnicode::Utf16LeToWideKeepLone(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                            bytes.size() & ~size_t(1)));
    }

    void XmlString::LoadComplex(XLS::CFRecord& record)
    {
        const uint64_t take = std::min<uint64_t>(static_cast<uint32_t>(op), record.Remaining());
        data.assign(reinterpret_cast<const char*>(record.CurrentBytes()), static_cast<size_t>(take));
        record.Skip(static_cast<uint32_t>(op));
    }

    void XmlString::LoadComplexFromStream(DocFileFormat::IBinaryReader* reader)
    {
        data = XLS::ReadByteString(reader, static_cast<uint32_t>(op));
    }

    void FillBlip::LoadComplex(XLS::CFRecord& record)
    {
        OfficeArtRecordHeader header;
        if (!OfficeArtRecordHeader::Peek(record, header)) return;
        blip = std::make_shared<OfficeArtBlip>(header.recType);
        blip->globalInfo = record.GetWorkbookInfo();
        blip->LoadFields(record);
    }

    void FillBlip::LoadComplexFromStream(DocFileFormat::IBinaryReader* reader)
    {
        if (!reader) return;
        const uint32_t position = reader->GetPosition();
        reader->ReadUInt16();
        const uint16_t type = reader->ReadUInt16();
        reader->ReadUInt32();
        reader->Seek(static_cast<int32_t>(position), 0);
        blip = std::make_shared<OfficeArtBlip>(type);
        blip->rh.LoadFromStream(reader);
        blip->blipType = blip->rh.recType;
    }

    std::wstring MetroBlob::UnpackXml(const std::vector<uint8_t>& package)
    {
        if (package.empty()) return std::wstring();
        static const wchar_t* const kEntries[] = {L"drs/shapexml.xml", L"drs/diagrams/drawing1.xml",
                                                  L"drs/connectorxml.xml", L"drs/groupshapexml.xml"};
        COfficeUtils utils;
        NSZip::CLimits limits = utils.GetLimits();
        limits.nMaxUncompressedSize = kMaxMetroBlobEntry;
        utils.SetLimits(limits);
        for (const wchar_t* entry : kEntries)
        {
            std::vector<uint8_t> bytes;
            if (utils.LoadFileFromArchiveBuffer(package.data(), package.size(), entry, bytes) != NSZip::ZIP_OK)
                continue;
            if (bytes.empty()) return std::wstring();
            return NSUnicode::Utf8ToWide(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        return std::wstring();
    }

    void MetroBlob::LoadComplex(XLS::CFRecord& record)
    {
        const uint64_t take = std::min<uint64_t>(static_cast<uint32_t>(op), record.Remaining());
        blob = std::make_shared<std::vector<uint8_t>>(record.CurrentBytes(), record.CurrentBytes() + take);
        blobSize = static_cast<uint32_t>(take);
        record.Skip(static_cast<uint32_t>(op));
        xmlString = UnpackXml(*blob);
    }

    void MetroBlob::LoadComplexFromStream(DocFileFormat::IBinaryReader* reader)
    {
        const std::string bytes = XLS::ReadByteString(reader, static_cast<uint32_t>(op));
        blob = std::make_shared<std::vector<uint8_t>>(bytes.begin(), bytes.end());
        blobSize = static_cast<uint32_t>(bytes.size());
    }

    void PihlShape::LoadComplex(XLS::CFRecord& record) { hlink.Load(record); }

    void PihlShape::LoadComplexFromStream(DocFileFormat::IBinaryReader* reader) { hlink.LoadFromStream(reader); }

    // ---- tables --------------------------------------------------------------------------

    std::vector<OfficeArtFOPTEPtr>& OfficeArtRGFOPTE::GroupOf(uint16_t id)
    {
        if (id < 0x80) return transform;
        if (id < 0xC0) return text;
        if (id < 0x100) return geometryText;
        if (id < 0x140) return blip;
        if (id < 0x180) return geometry;
        if (id < 0x1C0) return fillStyle;
        if (id < 0x200) return lineStyle;
        if (id < 0x240) return shadowStyle;
        if (id >= 0x300 && id <= 0x33F) return shape;
        if (id < 0x380) return other;
        if (id <= 0x7C5) return groupShape;
        return other;
    }

    void OfficeArtRGFOPTE::Load(XLS::CFRecord& record)
    {
        std::vector<OfficeArtFOPTEPtr> entries;
        for (uint16_t i = 0; i < count && record.Fits(2); ++i)
        {
            OfficeArtFOPTEPtr entry = OfficeArtFOPTE::LoadNew(record);
            GroupOf(entry->opid).push_back(entry);
            entries.push_back(std::move(entry));
        }
        for (const OfficeArtFOPTEPtr& entry : entries)
            if (entry->fComplex && entry->op > 0) entry->LoadComplex(record);
    }

    void OfficeArtFOPT::LoadFields(XLS::CFRecord& record)
    {
        fopt.count = rh.recInstance;
        fopt.Load(record);
    }

    void OfficeArtTertiaryFOPT::LoadFields(XLS::CFRecord& record)
    {
        fopt.count = rh.recInstance;
        fopt.Load(record);
    }
}
