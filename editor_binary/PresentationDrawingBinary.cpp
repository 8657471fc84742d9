// The editor-binary records of DrawingML fills, effects, lines, shape styles,
// backgrounds and sounds of the presentation model.
//
// Readers stand on their record's 4-byte length (the owner has read the type
// byte), never read or seek past the record (a record whose content runs past
// its length, or a child that would end past its parent, is the reader's
// error), and end at the record's end. Nested elements that can hold
// themselves count their depth and fail past the limit.
#include <memory>
#include <string>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryRecords.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/Media.h"
#include "ooxml/pptx/FileContainer.h"
#include "ooxml/pptx/Logic/Bg.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/Ln.h"
#include "ooxml/pptx/Logic/Media.h"
#include "ooxml/pptx/Logic/ShapeStyle.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "platform/bedrock/Log.h"

namespace NSBinPptxRW
{
    using namespace PPTX::Logic;
    using PPTX::WrapperWritingElement;

    namespace
    {
        // The fill record types.
        constexpr uint8_t kFillBlip = 1;
        constexpr uint8_t kFillNo = 2;
        constexpr uint8_t kFillSolid = 3;
        constexpr uint8_t kFillGrad = 4;
        constexpr uint8_t kFillPatt = 5;
        constexpr uint8_t kFillGrp = 6;

        // A nesting level of the readers of self-holding elements.
        class CRecordDepth
        {
        public:
            CRecordDepth()
            {
                if (!m_guard.Ok()) throw CBinaryReadError();
            }

        private:
            PPTX::XmlRead::CDepthGuard m_guard;
        };

        // The child record (type byte read, reader on its length) must end
        // inside the parent; then the reader runs.
        template<class F>
        void ReadChild(CBinaryStreamReader& oReader, int64_t parentEnd, F&& read)
        {
            Binary::CheckChildRecord(oReader, parentEnd);
            read();
        }

        void AttributesStart(CBinaryFileWriter& oWriter) { oWriter.WriteUInt8(Binary::kAttributesStart); }
        void AttributesEnd(CBinaryFileWriter& oWriter) { oWriter.WriteUInt8(Binary::kAttributesEnd); }

        void WriteSizeItem(CBinaryFileWriter& oWriter, uint8_t index, const NSCommon::nullable_sizet& value)
        {
            if (!value.IsSet()) return;
            oWriter.WriteUInt8(index);
            oWriter.WriteUInt32(static_cast<uint32_t>(*value));
        }

        template<class L>
        void SetCode(NSCommon::nullable_limit<L>& value, uint8_t code)
        {
            value.SetFromByteCode(code);
        }
    }

    // ---- fills ----------------------------------------------------------------

    void WriteEditorBinary(const Gs& oStop, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteInt32Item(0, oStop.pos);
        AttributesEnd(oWriter);
        oWriter.WriteRecordElement(0, oStop.color);
    }

    void WriteEditorBinary(const Lin& oLin, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteNullableInt32Item(0, oLin.ang);
        oWriter.WriteNullableBooleanItem(1, oLin.scaled);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(Lin& oLin, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0)
                oLin.ang = oReader.ReadInt32();
            else if (index == 1)
                oLin.scaled = oReader.ReadBool();
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const Path& oPath, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteLimitIfSet(0, oPath.path);
        AttributesEnd(oWriter);
        oWriter.WritePointerRecordIfSet(0, oPath.rect);
    }

    void ReadEditorBinary(Path& oPath, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0) SetCode(oPath.path, oReader.ReadUInt8());
        while (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            if (type == 0)
                ReadChild(oReader, end,
                          [&]
                          {
                              oPath.rect = Rect();
                              ReadEditorBinary(*oPath.rect, oReader);
                              oPath.rect->m_name = L"a:fillToRect";
                          });
            else
                Binary::SkipChildRecord(oReader, end);
        }
        Binary::FinishRecord(oReader, end);
    }

    // The picture classes are not carried yet: no body; their records are
    // passed over.
    void WriteEditorBinary(const Blip&, CBinaryFileWriter&) {}

    void ReadEditorBinary(Blip&, CBinaryStreamReader& oReader) { oReader.SeekTo(Binary::ReadRecordEnd(oReader)); }

    namespace
    {
        void WriteFillRecord(const WrapperWritingElement& oFill, CBinaryFileWriter& oWriter)
        {
            if (dynamic_cast<const NoFill*>(&oFill))
            {
                oWriter.BeginRecord(kFillNo);
                oWriter.EndRecord();
            }
            else if (dynamic_cast<const GrpFill*>(&oFill))
            {
                oWriter.BeginRecord(kFillGrp);
                oWriter.EndRecord();
            }
            else if (const auto* pSolid = dynamic_cast<const SolidFill*>(&oFill))
            {
                oWriter.BeginRecord(kFillSolid);
                oWriter.WriteRecordElement(0, pSolid->Color);
                oWriter.EndRecord();
            }
            else if (const auto* pGrad = dynamic_cast<const GradFill*>(&oFill))
            {
                oWriter.BeginRecord(kFillGrad);
                AttributesStart(oWriter);
                oWriter.WriteLimitIfSet(0, pGrad->flip);
                oWriter.WriteNullableBooleanItem(1, pGrad->rotWithShape);
                AttributesEnd(oWriter);
                oWriter.WriteRecordArray(0, 0, pGrad->GsLst);
                oWriter.WritePointerRecordIfSet(1, pGrad->lin);
                oWriter.WritePointerRecordIfSet(2, pGrad->path);
                oWriter.WritePointerRecordIfSet(3, pGrad->tileRect);
                oWriter.EndRecord();
            }
            else if (const auto* pPatt = dynamic_cast<const PattFill*>(&oFill))
            {
                oWriter.BeginRecord(kFillPatt);
                AttributesStart(oWriter);
                oWriter.WriteLimitIfSet(0, pPatt->prst);
                AttributesEnd(oWriter);
                oWriter.WriteRecordElement(0, pPatt->fgClr);
                oWriter.WriteRecordElement(1, pPatt->bgClr);
                oWriter.EndRecord();
            }
            else if (dynamic_cast<const BlipFill*>(&oFill))
            {
                oWriter.BeginRecord(kFillBlip);
                oWriter.EndRecord();
            }
        }

        // A colour child record (type 0) among the children of a body.
        void ReadColorChildren(UniColor& oColor, CBinaryStreamReader& oReader, int64_t end)
        {
            while (oReader.GetPosition() < end)
            {
                if (oReader.ReadUInt8() == 0)
                    ReadChild(oReader, end, [&] { ReadEditorBinary(oColor, oReader); });
                else
                    Binary::SkipChildRecord(oReader, end);
            }
        }

        GradFill* ReadGradient(CBinaryStreamReader& oReader, int64_t end)
        {
            std::unique_ptr<GradFill> pGrad(new GradFill(L"a"));
            oReader.Skip(1);
            uint8_t index = 0;
            while (Binary::NextAttribute(oReader, end, index))
                if (index == 0)
                    SetCode(pGrad->flip, oReader.ReadUInt8());
                else if (index == 1)
                    pGrad->rotWithShape = oReader.ReadBool();
            while (oReader.GetPosition() < end)
            {
                const uint8_t type = oReader.ReadUInt8();
                switch (type)
                {
                    case 0:
                    {
                        const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, end, 5);
                        for (uint32_t i = 0; i < list.count && oReader.GetPosition() < list.end; ++i)
                        {
                            oReader.Skip(1);
                            const int64_t stopEnd = Binary::ReadRecordEnd(oReader);
                            Binary::RequireInside(stopEnd, list.end);
                            Gs& stop = pGrad->GsLst.emplace_back();
                            oReader.Skip(1);
                            uint8_t attribute = 0;
                            while (Binary::NextAttribute(oReader, stopEnd, attribute))
                                if (attribute == 0) stop.pos = oReader.ReadInt32();
                            ReadColorChildren(stop.color, oReader, stopEnd);
                            Binary::FinishRecord(oReader, stopEnd);
                        }
                        oReader.SeekTo(list.end);
                        break;
                    }
                    case 1:
                        ReadChild(oReader, end,
                                  [&]
                                  {
                                      pGrad->lin = Lin();
                                      ReadEditorBinary(*pGrad->lin, oReader);
                                  });
                        break;
                    case 2:
                        ReadChild(oReader, end,
                                  [&]
                                  {
                                      pGrad->path = Path();
                                      ReadEditorBinary(*pGrad->path, oReader);
                                  });
                        break;
                    case 3:
                        ReadChild(oReader, end,
                                  [&]
                                  {
                                      pGrad->tileRect = Rect();
                                      ReadEditorBinary(*pGrad->tileRect, oReader);
                                      pGrad->tileRect->m_name = L"a:tileRect";
                                  });
                        break;
                    default: Binary::SkipChildRecord(oReader, end); break;
                }
            }
            return pGrad.release();
        }

        PattFill* ReadPattern(CBinaryStreamReader& oReader, int64_t end)
        {
            std::unique_ptr<PattFill> pPatt(new PattFill(L"a"));
            oReader.Skip(1);
            uint8_t index = 0;
            while (Binary::NextAttribute(oReader, end, index))
                if (index == 0) SetCode(pPatt->prst, oReader.ReadUInt8());
            while (oReader.GetPosition() < end)
            {
                const uint8_t type = oReader.ReadUInt8();
                if (type == 0)
                    ReadChild(oReader, end, [&] { ReadEditorBinary(pPatt->fgClr, oReader); });
                else if (type == 1)
                    ReadChild(oReader, end, [&] { ReadEditorBinary(pPatt->bgClr, oReader); });
                else
                    Binary::SkipChildRecord(oReader, end);
            }
            return pPatt.release();
        }
    }

    void WriteEditorBinary(const UniFill& oFill, CBinaryFileWriter& oWriter)
    {
        if (oFill.Fill.IsSet()) WriteFillRecord(*oFill.Fill, oWriter);
    }

    void ReadEditorBinary(UniFill& oFill, CBinaryStreamReader& oReader)
    {
        CRecordDepth depth;
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oFill.SetFill(nullptr, UniFill::notInit);
        if (oReader.GetPosition() >= end) return;
        const uint8_t type = oReader.ReadUInt8();
        const int64_t fillEnd = Binary::ReadRecordEnd(oReader);
        Binary::RequireInside(fillEnd, end);
        WrapperWritingElement* pFill = nullptr;
        int32_t kind = UniFill::notInit;
        switch (type)
        {
            case kFillNo:
                pFill = new NoFill(L"a");
                kind = UniFill::noFill;
                break;
            case kFillGrp:
                pFill = new GrpFill();
                kind = UniFill::grpFill;
                break;
            case kFillSolid:
            {
                std::unique_ptr<SolidFill> pSolid(new SolidFill(L"a"));
                ReadColorChildren(pSolid->Color, oReader, fillEnd);
                pFill = pSolid.release();
                kind = UniFill::solidFill;
                break;
            }
            case kFillGrad:
                pFill = ReadGradient(oReader, fillEnd);
                kind = UniFill::gradFill;
                break;
            case kFillPatt:
                pFill = ReadPattern(oReader, fillEnd);
                kind = UniFill::pattFill;
                break;
            default:
                // Picture fills are not carried yet; other types are unknown.
                break;
        }
        oFill.SetFill(pFill, kind);
        if (pFill) Binary::FinishRecord(oReader, fillEnd);
        oReader.SeekTo(end);
    }

    // ---- effects ----------------------------------------------------------------

    namespace
    {
        // The attribute items of an effect, in index order.
        void WriteInt(CBinaryFileWriter& w, uint8_t i, const NSCommon::nullable_int& v)
        {
            w.WriteNullableInt32Item(i, v);
        }
        void WriteBool(CBinaryFileWriter& w, uint8_t i, const NSCommon::nullable_bool& v)
        {
            w.WriteNullableBooleanItem(i, v);
        }

        void WriteEffectBody(const WrapperWritingElement& e, uint8_t kind, CBinaryFileWriter& w)
        {
            switch (kind)
            {
                case EffectOuterShdw:
                {
                    const auto& s = static_cast<const OuterShdw&>(e);
                    AttributesStart(w);
                    w.WriteLimitIfSet(0, s.algn);
                    WriteInt(w, 1, s.blurRad);
                    WriteInt(w, 2, s.dir);
                    WriteInt(w, 3, s.dist);
                    WriteInt(w, 4, s.kx);
                    WriteInt(w, 5, s.ky);
                    WriteInt(w, 6, s.sx);
                    WriteInt(w, 7, s.sy);
                    WriteBool(w, 8, s.rotWithShape);
                    AttributesEnd(w);
                    w.WriteRecordElement(0, s.Color);
                    break;
                }
                case EffectGlow:
                {
                    const auto& g = static_cast<const Glow&>(e);
                    AttributesStart(w);
                    WriteInt(w, 0, g.rad);
                    AttributesEnd(w);
                    w.WriteRecordElement(0, g.Color);
                    break;
                }
                case EffectDuotone:
                {
                    const auto& d = static_cast<const Duotone&>(e);
                    w.WriteUInt32(static_cast<uint32_t>(d.Colors.size()));
                    for (const UniColor& color : d.Colors)
                        w.WriteRecordElement(0, color);
                    break;
                }
                case EffectXfrm:
                {
                    const auto& x = static_cast<const XfrmEffect&>(e);
                    AttributesStart(w);
                    WriteInt(w, 0, x.kx);
                    WriteInt(w, 1, x.ky);
                    WriteInt(w, 2, x.sx);
                    WriteInt(w, 3, x.sy);
                    WriteInt(w, 4, x.tx);
                    WriteInt(w, 5, x.ty);
                    AttributesEnd(w);
                    break;
                }
                case EffectBlur:
                {
                    const auto& b = static_cast<const Blur&>(e);
                    AttributesStart(w);
                    WriteSizeItem(w, 0, b.rad);
                    WriteBool(w, 1, b.grow);
                    AttributesEnd(w);
                    break;
                }
                case EffectPrstShdw:
                {
                    const auto& s = static_cast<const PrstShdw&>(e);
                    AttributesStart(w);
                    WriteInt(w, 0, s.dir);
                    WriteInt(w, 1, s.dist);
                    w.WriteUInt8Item(2, s.prst.GetByteCode());
                    AttributesEnd(w);
                    w.WriteRecordElement(0, s.Color);
                    break;
                }
                case EffectInnerShdw:
                {
                    const auto& s = static_cast<const InnerShdw&>(e);
                    AttributesStart(w);
                    WriteInt(w, 0, s.dir);
                    WriteInt(w, 1, s.dist);
                    WriteInt(w, 2, s.blurRad);
                    AttributesEnd(w);
                    w.WriteRecordElement(0, s.Color);
                    break;
                }
                case EffectReflection:
                {
                    const auto& r = static_cast<const Reflection&>(e);
                    AttributesStart(w);
                    w.WriteLimitIfSet(0, r.algn);
                    WriteInt(w, 1, r.blurRad);
                    WriteInt(w, 2, r.stA);
                    WriteInt(w, 3, r.endA);
                    WriteInt(w, 4, r.stPos);
                    WriteInt(w, 5, r.endPos);
                    WriteInt(w, 6, r.dir);
                    WriteInt(w, 7, r.fadeDir);
                    WriteInt(w, 8, r.dist);
                    WriteInt(w, 9, r.kx);
                    WriteInt(w, 10, r.ky);
                    WriteInt(w, 11, r.sx);
                    WriteInt(w, 12, r.sy);
                    WriteBool(w, 13, r.rotWithShape);
                    AttributesEnd(w);
                    break;
                }
                case EffectSoftEdge:
                {
                    AttributesStart(w);
                    WriteSizeItem(w, 0, static_cast<const SoftEdge&>(e).rad);
                    AttributesEnd(w);
                    break;
                }
                case EffectFillOverlay:
                {
                    const auto& f = static_cast<const FillOverlay&>(e);
                    AttributesStart(w);
                    w.WriteUInt8Item(0, f.blend.GetByteCode());
                    AttributesEnd(w);
                    w.WriteRecordElement(0, f.Fill);
                    break;
                }
                case EffectAlphaCeiling:
                case EffectAlphaFloor:
                case EffectGrayscl: break;
                case EffectTint:
                {
                    const auto& t = static_cast<const TintEffect&>(e);
                    AttributesStart(w);
                    WriteInt(w, 0, t.amt);
                    WriteInt(w, 1, t.hue);
                    AttributesEnd(w);
                    break;
                }
                case EffectRelOff:
                {
                    const auto& r = static_cast<const RelOff&>(e);
                    AttributesStart(w);
                    WriteInt(w, 0, r.tx);
                    WriteInt(w, 1, r.ty);
                    AttributesEnd(w);
                    break;
                }
                case EffectLum:
                {
                    const auto& l = static_cast<const LumEffect&>(e);
                    AttributesStart(w);
                    WriteInt(w, 0, l.bright);
                    WriteInt(w, 1, l.contrast);
                    AttributesEnd(w);
                    break;
                }
                case EffectHsl:
                {
                    const auto& h = static_cast<const HslEffect&>(e);
                    AttributesStart(w);
                    WriteInt(w, 0, h.hue);
                    WriteInt(w, 1, h.lum);
                    WriteInt(w, 2, h.sat);
                    AttributesEnd(w);
                    break;
                }
                case EffectReference:
                {
                    AttributesStart(w);
                    w.WriteNullableStringItem(0, static_cast<const EffectElement&>(e).ref);
                    AttributesEnd(w);
                    break;
                }
                case EffectAlphaRepl:
                    AttributesStart(w);
                    WriteInt(w, 0, static_cast<const AlphaRepl&>(e).a);
                    AttributesEnd(w);
                    break;
                case EffectAlphaOutset:
                    AttributesStart(w);
                    WriteSizeItem(w, 0, static_cast<const AlphaOutset&>(e).rad);
                    AttributesEnd(w);
                    break;
                case EffectAlphaModFix:
                    AttributesStart(w);
                    WriteInt(w, 0, static_cast<const AlphaModFix&>(e).amt);
                    AttributesEnd(w);
                    break;
                case EffectAlphaBiLevel:
                    AttributesStart(w);
                    WriteInt(w, 0, static_cast<const AlphaBiLevel&>(e).thresh);
                    AttributesEnd(w);
                    break;
                case EffectBiLevel:
                    AttributesStart(w);
                    WriteInt(w, 0, static_cast<const BiLevel&>(e).thresh);
                    AttributesEnd(w);
                    break;
                case EffectContainer:
                {
                    const auto& d = static_cast<const EffectDag&>(e);
                    AttributesStart(w);
                    w.WriteNullableStringItem(0, d.name);
                    w.WriteLimitIfSet(1, d.type);
                    AttributesEnd(w);
                    w.WriteRecordArray(0, 1, d.Effects);
                    break;
                }
                case EffectFill:
                    AttributesStart(w);
                    AttributesEnd(w);
                    w.WriteRecordElement(0, static_cast<const FillEffect&>(e).Fill);
                    break;
                case EffectClrRepl:
                    AttributesStart(w);
                    AttributesEnd(w);
                    w.WriteRecordElement(0, static_cast<const ClrRepl&>(e).Color);
                    break;
                case EffectClrChange:
                {
                    const auto& c = static_cast<const ClrChange&>(e);
                    AttributesStart(w);
                    WriteBool(w, 0, c.useA);
                    AttributesEnd(w);
                    w.WriteRecordElement(0, c.ClrFrom);
                    w.WriteRecordElement(1, c.ClrTo);
                    break;
                }
                case EffectAlphaInv:
                    AttributesStart(w);
                    AttributesEnd(w);
                    w.WriteRecordElement(0, static_cast<const AlphaInv&>(e).Color);
                    break;
                case EffectAlphaMod:
                    AttributesStart(w);
                    AttributesEnd(w);
                    w.WriteRecordElement(0, static_cast<const AlphaMod&>(e).cont);
                    break;
                case EffectBlend:
                {
                    const auto& b = static_cast<const Blend&>(e);
                    AttributesStart(w);
                    w.WriteUInt8Item(0, b.blend.GetByteCode());
                    AttributesEnd(w);
                    w.WriteRecordElement(0, b.cont);
                    break;
                }
                default: break;
            }
        }

        void WriteEffectRecord(const WrapperWritingElement& e, CBinaryFileWriter& w)
        {
            const uint8_t kind = EffectKindOf(e);
            if (kind == 0) return;
            w.BeginRecord(kind);
            WriteEffectBody(e, kind, w);
            w.EndRecord();
        }

        void ReadEffectBody(WrapperWritingElement& e, uint8_t kind, CBinaryStreamReader& r, int64_t end);

        // A container as the child of its owner (reader on the child's
        // length): its type-24 record inside.
        void ReadOwnedContainer(EffectDag& oDag, CBinaryStreamReader& r)
        {
            const int64_t end = Binary::ReadRecordEnd(r);
            if (r.GetPosition() >= end) return;
            (void)r.ReadUInt8();
            const int64_t dagEnd = Binary::ReadRecordEnd(r);
            Binary::RequireInside(dagEnd, end);
            ReadEffectBody(oDag, EffectContainer, r, dagEnd);
            r.SeekTo(end);
        }

        // An effect held in its owner's child record (reader on the child's
        // length); null for an empty record or an unknown kind.
        WrapperWritingElement* ReadOwnedEffect(CBinaryStreamReader& r)
        {
            CRecordDepth depth;
            const int64_t end = Binary::ReadRecordEnd(r);
            if (r.GetPosition() >= end) return nullptr;
            const uint8_t kind = r.ReadUInt8();
            const int64_t effectEnd = Binary::ReadRecordEnd(r);
            Binary::RequireInside(effectEnd, end);
            std::unique_ptr<WrapperWritingElement> pEffect(CreateEffect(kind));
            // A container held as an effect is an a:cont element.
            if (auto* pDag = dynamic_cast<EffectDag*>(pEffect.get())) pDag->m_name = L"a:cont";
            if (pEffect)
            {
                ReadEffectBody(*pEffect, kind, r, effectEnd);
                Binary::FinishRecord(r, effectEnd);
            }
            r.SeekTo(end);
            return pEffect.release();
        }

        // Reads an integer, size or flag attribute into its member.
        void ReadInt(CBinaryStreamReader& r, NSCommon::nullable_int& v) { v = r.ReadInt32(); }
        // The attribute block of a record whose attributes are all 32-bit
        // integers: attribute k fills the k-th field; other indexes read nothing.
        template<class... Fields>
        void ReadIntAttributes(CBinaryStreamReader& r, int64_t end, Fields&... fields)
        {
            r.Skip(1);
            uint8_t i = 0;
            while (Binary::NextAttribute(r, end, i))
            {
                uint8_t k = 0;
                (void)((k++ == i ? (ReadInt(r, fields), true) : false) || ...);
            }
        }
        void ReadSize(CBinaryStreamReader& r, NSCommon::nullable_sizet& v)
        {
            v = static_cast<uint64_t>(r.ReadUInt32());
        }
        void ReadFlag(CBinaryStreamReader& r, NSCommon::nullable_bool& v) { v = r.ReadBool(); }

        using Binary::ReadChildren;
        using Binary::ReadChildrenUpTo;

        void ReadEffectBody(WrapperWritingElement& e, uint8_t kind, CBinaryStreamReader& r, int64_t end)
        {
            uint8_t i = 0;
            auto colorChild = [&](UniColor& color)
            {
                return [&](uint8_t type)
                {
                    if (type != 0) return false;
                    ReadEditorBinary(color, r);
                    return true;
                };
            };
            switch (kind)
            {
                case EffectOuterShdw:
                {
                    auto& s = static_cast<OuterShdw&>(e);
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i))
                        switch (i)
                        {
                            case 0: SetCode(s.algn, r.ReadUInt8()); break;
                            case 1: ReadInt(r, s.blurRad); break;
                            case 2: ReadInt(r, s.dir); break;
                            case 3: ReadInt(r, s.dist); break;
                            case 4: ReadInt(r, s.kx); break;
                            case 5: ReadInt(r, s.ky); break;
                            case 6: ReadInt(r, s.sx); break;
                            case 7: ReadInt(r, s.sy); break;
                            case 8: ReadFlag(r, s.rotWithShape); break;
                            default: break;
                        }
                    ReadChildren(r, end, colorChild(s.Color));
                    break;
                }
                case EffectGlow:
                {
                    auto& g = static_cast<Glow&>(e);
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        ReadInt(r, g.rad);
                    ReadChildren(r, end, colorChild(g.Color));
                    break;
                }
                case EffectDuotone:
                {
                    auto& d = static_cast<Duotone&>(e);
                    const uint32_t count = r.ReadUInt32();
                    for (uint32_t n = 0; n < count && r.GetPosition() < end; ++n)
                    {
                        r.Skip(1);
                        UniColor color;
                        ReadChild(r, end, [&] { ReadEditorBinary(color, r); });
                        if (color.IsInit()) d.Colors.push_back(color);
                    }
                    break;
                }
                case EffectXfrm:
                {
                    auto& x = static_cast<XfrmEffect&>(e);
                    r.Skip(1);
                    NSCommon::nullable_int* items[6] = {&x.kx, &x.ky, &x.sx, &x.sy, &x.tx, &x.ty};
                    while (Binary::NextAttribute(r, end, i))
                        if (i < 6) ReadInt(r, *items[i]);
                    break;
                }
                case EffectBlur:
                {
                    auto& b = static_cast<Blur&>(e);
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i))
                        if (i == 0)
                            ReadSize(r, b.rad);
                        else if (i == 1)
                            ReadFlag(r, b.grow);
                    break;
                }
                case EffectPrstShdw:
                {
                    auto& s = static_cast<PrstShdw&>(e);
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i))
                        if (i == 0)
                            ReadInt(r, s.dir);
                        else if (i == 1)
                            ReadInt(r, s.dist);
                        else if (i == 2)
                            s.prst.SetFromByteCode(r.ReadUInt8());
                    ReadChildren(r, end, colorChild(s.Color));
                    break;
                }
                case EffectInnerShdw:
                {
                    auto& s = static_cast<InnerShdw&>(e);
                    ReadIntAttributes(r, end, s.dir, s.dist, s.blurRad);
                    ReadChildren(r, end, colorChild(s.Color));
                    break;
                }
                case EffectReflection:
                {
                    auto& s = static_cast<Reflection&>(e);
                    r.Skip(1);
                    NSCommon::nullable_int* items[13] = {nullptr,   &s.blurRad, &s.stA,     &s.endA, &s.stPos,
                                                         &s.endPos, &s.dir,     &s.fadeDir, &s.dist, &s.kx,
                                                         &s.ky,     &s.sx,      &s.sy};
                    while (Binary::NextAttribute(r, end, i))
                        if (i == 0)
                            SetCode(s.algn, r.ReadUInt8());
                        else if (i < 13)
                            ReadInt(r, *items[i]);
                        else if (i == 13)
                            ReadFlag(r, s.rotWithShape);
                    break;
                }
                case EffectSoftEdge:
                {
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        ReadSize(r, static_cast<SoftEdge&>(e).rad);
                    break;
                }
                case EffectFillOverlay:
                {
                    auto& f = static_cast<FillOverlay&>(e);
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        f.blend.SetFromByteCode(r.ReadUInt8());
                    ReadChildren(r, end,
                                 [&](uint8_t type)
                                 {
                                     if (type != 0) return false;
                                     ReadEditorBinary(f.Fill, r);
                                     return true;
                                 });
                    break;
                }
                case EffectAlphaCeiling:
                case EffectAlphaFloor:
                case EffectGrayscl: break;
                case EffectTint:
                {
                    auto& t = static_cast<TintEffect&>(e);
                    ReadIntAttributes(r, end, t.amt, t.hue);
                    break;
                }
                case EffectRelOff:
                {
                    auto& o = static_cast<RelOff&>(e);
                    ReadIntAttributes(r, end, o.tx, o.ty);
                    break;
                }
                case EffectLum:
                {
                    auto& l = static_cast<LumEffect&>(e);
                    ReadIntAttributes(r, end, l.bright, l.contrast);
                    break;
                }
                case EffectHsl:
                {
                    auto& h = static_cast<HslEffect&>(e);
                    ReadIntAttributes(r, end, h.hue, h.lum, h.sat);
                    break;
                }
                case EffectReference:
                {
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        static_cast<EffectElement&>(e).ref = r.ReadCountedString();
                    break;
                }
                case EffectAlphaRepl:
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        ReadInt(r, static_cast<AlphaRepl&>(e).a);
                    break;
                case EffectAlphaOutset:
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        ReadSize(r, static_cast<AlphaOutset&>(e).rad);
                    break;
                case EffectAlphaModFix:
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        ReadInt(r, static_cast<AlphaModFix&>(e).amt);
                    break;
                case EffectAlphaBiLevel:
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        ReadInt(r, static_cast<AlphaBiLevel&>(e).thresh);
                    break;
                case EffectBiLevel:
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        ReadInt(r, static_cast<BiLevel&>(e).thresh);
                    break;
                case EffectContainer:
                {
                    auto& d = static_cast<EffectDag&>(e);
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i))
                        if (i == 0)
                            d.name = r.ReadCountedString();
                        else if (i == 1)
                            SetCode(d.type, r.ReadUInt8());
                    ReadChildren(r, end,
                                 [&](uint8_t type)
                                 {
                                     if (type != 0) return false;
                                     const Binary::ArrayHeader list = Binary::ReadArrayHeader(r, end, 5);
                                     for (uint32_t n = 0; n < list.count && r.GetPosition() < list.end; ++n)
                                     {
                                         r.Skip(1);
                                         Binary::CheckChildRecord(r, list.end);
                                         UniEffect effect;
                                         effect.InitPointer(ReadOwnedEffect(r));
                                         if (effect.IsInit()) d.Effects.push_back(effect);
                                     }
                                     r.SeekTo(list.end);
                                     return true;
                                 });
                    break;
                }
                case EffectFill:
                case EffectClrRepl:
                case EffectAlphaInv:
                case EffectAlphaMod:
                {
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i))
                    {
                    }
                    ReadChildren(r, end,
                                 [&](uint8_t type)
                                 {
                                     if (type != 0) return false;
                                     if (kind == EffectFill)
                                         ReadEditorBinary(static_cast<FillEffect&>(e).Fill, r);
                                     else if (kind == EffectClrRepl)
                                         ReadEditorBinary(static_cast<ClrRepl&>(e).Color, r);
                                     else if (kind == EffectAlphaInv)
                                         ReadEditorBinary(static_cast<AlphaInv&>(e).Color, r);
                                     else
                                     {
                                         auto& cont = static_cast<AlphaMod&>(e).cont;
                                         cont.m_name = L"a:cont";
                                         ReadOwnedContainer(cont, r);
                                     }
                                     return true;
                                 });
                    break;
                }
                case EffectClrChange:
                {
                    auto& c = static_cast<ClrChange&>(e);
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i))
                        if (i == 0) ReadFlag(r, c.useA);
                    ReadChildren(r, end,
                                 [&](uint8_t type)
                                 {
                                     if (type == 0)
                                         ReadEditorBinary(c.ClrFrom, r);
                                     else if (type == 1)
                                         ReadEditorBinary(c.ClrTo, r);
                                     else
                                         return false;
                                     return true;
                                 });
                    break;
                }
                case EffectBlend:
                {
                    auto& b = static_cast<Blend&>(e);
                    r.Skip(1);
                    while (Binary::NextAttribute(r, end, i) && i == 0)
                        b.blend.SetFromByteCode(r.ReadUInt8());
                    ReadChildren(r, end,
                                 [&](uint8_t type)
                                 {
                                     if (type != 0) return false;
                                     b.cont.m_name = L"a:cont";
                                     ReadOwnedContainer(b.cont, r);
                                     return true;
                                 });
                    break;
                }
                default: break;
            }
        }
    }

    void WriteEditorBinary(const UniEffect& oEffect, CBinaryFileWriter& oWriter)
    {
        if (oEffect.m_effect.IsSet()) WriteEffectRecord(*oEffect.m_effect, oWriter);
    }

    void ReadEditorBinary(UniEffect& oEffect, CBinaryStreamReader& oReader)
    {
        oEffect.InitPointer(ReadOwnedEffect(oReader));
    }

    void WriteEditorBinary(const EffectDag& oDag, CBinaryFileWriter& oWriter) { WriteEffectRecord(oDag, oWriter); }

    void ReadEditorBinary(EffectDag& oDag, CBinaryStreamReader& oReader) { ReadOwnedContainer(oDag, oReader); }

    void WriteEditorBinary(const EffectLst& oList, CBinaryFileWriter& oWriter)
    {
        oWriter.BeginRecord(1);
        auto child = [&](uint8_t type, const auto& member)
        {
            if (member.IsSet())
            {
                oWriter.BeginRecord(type);
                WriteEffectRecord(*member, oWriter);
                oWriter.EndRecord();
            }
        };
        child(0, oList.blur);
        child(1, oList.fillOverlay);
        child(2, oList.glow);
        child(3, oList.innerShdw);
        child(4, oList.outerShdw);
        child(5, oList.prstShdw);
        child(6, oList.reflection);
        child(7, oList.softEdge);
        oWriter.EndRecord();
    }

    namespace
    {
        void ReadListBody(EffectLst& oList, CBinaryStreamReader& r, int64_t end)
        {
            ReadChildren(r, end,
                         [&](uint8_t type)
                         {
                             if (type > 7) return false;
                             std::unique_ptr<WrapperWritingElement> pEffect(ReadOwnedEffect(r));
                             auto take = [&](auto& member)
                             {
                                 using T = typename std::remove_reference_t<decltype(member)>::value_type;
                                 if (auto* p = dynamic_cast<T*>(pEffect.get()))
                                 {
                                     pEffect.release();
                                     member.AttachElement(p);
                                 }
                             };
                             switch (type)
                             {
                                 case 0: take(oList.blur); break;
                                 case 1: take(oList.fillOverlay); break;
                                 case 2: take(oList.glow); break;
                                 case 3: take(oList.innerShdw); break;
                                 case 4: take(oList.outerShdw); break;
                                 case 5: take(oList.prstShdw); break;
                                 case 6: take(oList.reflection); break;
                                 default: take(oList.softEdge); break;
                             }
                             return true;
                         });
        }
    }

    void WriteEditorBinary(const EffectProperties& oEffects, CBinaryFileWriter& oWriter)
    {
        if (const auto* pList = dynamic_cast<const EffectLst*>(oEffects.List.get()))
            WriteEditorBinary(*pList, oWriter);
        else if (const auto* pDag = dynamic_cast<const EffectDag*>(oEffects.List.get()))
            WriteEffectRecord(*pDag, oWriter);
    }

    void ReadEditorBinary(EffectProperties& oEffects, CBinaryStreamReader& oReader)
    {
        CRecordDepth depth;
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oEffects.SetList(nullptr);
        if (oReader.GetPosition() >= end) return;
        const uint8_t type = oReader.ReadUInt8();
        const int64_t listEnd = Binary::ReadRecordEnd(oReader);
        Binary::RequireInside(listEnd, end);
        if (type == 1)
        {
            auto* pList = new EffectLst();
            oEffects.SetList(pList);
            ReadListBody(*pList, oReader, listEnd);
            Binary::FinishRecord(oReader, listEnd);
        }
        else if (type == EffectContainer)
        {
            auto* pDag = new EffectDag();
            oEffects.SetList(pDag);
            ReadEffectBody(*pDag, EffectContainer, oReader, listEnd);
            Binary::FinishRecord(oReader, listEnd);
        }
        oReader.SeekTo(end);
    }

    // ---- lines ----------------------------------------------------------------

    void WriteEditorBinary(const LineEnd& oEnd, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteLimitIfSet(0, oEnd.type);
        oWriter.WriteLimitIfSet(1, oEnd.w);
        oWriter.WriteLimitIfSet(2, oEnd.len);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(LineEnd& oEnd, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0)
                SetCode(oEnd.type, oReader.ReadUInt8());
            else if (index == 1)
                SetCode(oEnd.w, oReader.ReadUInt8());
            else if (index == 2)
                SetCode(oEnd.len, oReader.ReadUInt8());
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const LineJoin& oJoin, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteInt32Item(0, oJoin.type);
        oWriter.WriteNullableInt32Item(1, oJoin.lim);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(LineJoin& oJoin, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0)
                oJoin.type = oReader.ReadInt32();
            else if (index == 1)
                oJoin.lim = oReader.ReadInt32();
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const PrstDash& oDash, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteLimitIfSet(0, oDash.val);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(PrstDash& oDash, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0) SetCode(oDash.val, oReader.ReadUInt8());
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const Ln& oLine, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteLimitIfSet(0, oLine.algn);
        oWriter.WriteLimitIfSet(1, oLine.cap);
        oWriter.WriteLimitIfSet(2, oLine.cmpd);
        oWriter.WriteNullableInt32Item(3, oLine.w);
        AttributesEnd(oWriter);
        oWriter.WriteRecordElement(0, oLine.Fill);
        oWriter.WritePointerRecordIfSet(1, oLine.prstDash);
        oWriter.WriteRecordElement(2, oLine.join);
        oWriter.WritePointerRecordIfSet(3, oLine.headEnd);
        oWriter.WritePointerRecordIfSet(4, oLine.tailEnd);
    }

    void ReadEditorBinary(Ln& oLine, CBinaryStreamReader& oReader)
    {
        oLine.m_name = L"a:ln";
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            switch (index)
            {
                case 0: SetCode(oLine.algn, oReader.ReadUInt8()); break;
                case 1: SetCode(oLine.cap, oReader.ReadUInt8()); break;
                case 2: SetCode(oLine.cmpd, oReader.ReadUInt8()); break;
                case 3: oLine.w = oReader.ReadInt32(); break;
                default: break;
            }
        ReadChildren(oReader, end,
                     [&](uint8_t type)
                     {
                         switch (type)
                         {
                             case 0: ReadEditorBinary(oLine.Fill, oReader); return true;
                             case 1:
                                 oLine.prstDash = PrstDash();
                                 ReadEditorBinary(*oLine.prstDash, oReader);
                                 return true;
                             case 2: ReadEditorBinary(oLine.join, oReader); return true;
                             case 3:
                             case 4:
                             {
                                 auto& member = type == 3 ? oLine.headEnd : oLine.tailEnd;
                                 member = LineEnd();
                                 member->m_name = type == 3 ? L"a:headEnd" : L"a:tailEnd";
                                 ReadEditorBinary(*member, oReader);
                                 return true;
                             }
                             default: return false;
                         }
                     });
        Binary::FinishRecord(oReader, end);
    }

    // ---- styles and backgrounds ----------------------------------------------

    void WriteEditorBinary(const StyleRef& oRef, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteNullableInt32Item(0, oRef.idx);
        AttributesEnd(oWriter);
        oWriter.WriteRecordElement(0, oRef.Color);
    }

    void ReadEditorBinary(StyleRef& oRef, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index) && index == 0)
            oRef.idx = oReader.ReadInt32();
        ReadChildrenUpTo(oReader, end, 0,
                         [&](uint8_t type)
                         {
                             if (type != 0) return false;
                             ReadEditorBinary(oRef.Color, oReader);
                             return true;
                         });
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const FontRef& oRef, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteLimitIfSet(0, oRef.idx);
        AttributesEnd(oWriter);
        oWriter.WriteRecordElement(0, oRef.Color);
    }

    void ReadEditorBinary(FontRef& oRef, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index) && index == 0)
            SetCode(oRef.idx, oReader.ReadUInt8());
        ReadChildrenUpTo(oReader, end, 0,
                         [&](uint8_t type)
                         {
                             if (type != 0) return false;
                             ReadEditorBinary(oRef.Color, oReader);
                             return true;
                         });
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const ShapeStyle& oStyle, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteRecordElement(0, oStyle.lnRef);
        oWriter.WriteRecordElement(1, oStyle.fillRef);
        oWriter.WriteRecordElement(2, oStyle.effectRef);
        oWriter.WriteRecordElement(3, oStyle.fontRef);
    }

    void ReadEditorBinary(ShapeStyle& oStyle, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        ReadChildrenUpTo(oReader, end, 3,
                         [&](uint8_t type)
                         {
                             switch (type)
                             {
                                 case 0:
                                     oStyle.lnRef.m_name = L"a:lnRef";
                                     ReadEditorBinary(oStyle.lnRef, oReader);
                                     return true;
                                 case 1:
                                     oStyle.fillRef.m_name = L"a:fillRef";
                                     ReadEditorBinary(oStyle.fillRef, oReader);
                                     return true;
                                 case 2:
                                     oStyle.effectRef.m_name = L"a:effectRef";
                                     ReadEditorBinary(oStyle.effectRef, oReader);
                                     return true;
                                 case 3:
                                     oStyle.fontRef.m_name = L"a:fontRef";
                                     ReadEditorBinary(oStyle.fontRef, oReader);
                                     return true;
                                 default: return false;
                             }
                         });
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const LineStyle& oStyle, CBinaryFileWriter& oWriter)
    {
        oWriter.WritePointerRecordIfSet(0, oStyle.ln);
        oWriter.WritePointerRecordIfSet(1, oStyle.lnRef);
    }

    void ReadEditorBinary(LineStyle& oStyle, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        ReadChildrenUpTo(oReader, end, 1,
                         [&](uint8_t type)
                         {
                             if (type == 0)
                             {
                                 oStyle.ln = Ln();
                                 ReadEditorBinary(*oStyle.ln, oReader);
                             }
                             else if (type == 1)
                             {
                                 oStyle.lnRef = StyleRef();
                                 ReadEditorBinary(*oStyle.lnRef, oReader);
                                 oStyle.lnRef->m_name = L"a:lnRef";
                             }
                             else
                                 return false;
                             return true;
                         });
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const FillStyle& oStyle, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteRecordElement(0, oStyle.Fill);
    }

    void ReadEditorBinary(FillStyle& oStyle, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        ReadChildrenUpTo(oReader, end, 0,
                         [&](uint8_t type)
                         {
                             if (type != 0) return false;
                             ReadEditorBinary(oStyle.Fill, oReader);
                             return true;
                         });
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const BgPr& oBgPr, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteNullableBooleanItem(0, oBgPr.shadeToTitle);
        AttributesEnd(oWriter);
        oWriter.WriteRecordElement(0, oBgPr.Fill);
        oWriter.WriteRecordElement(1, oBgPr.Effects);
    }

    void ReadEditorBinary(BgPr& oBgPr, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index) && index == 0)
            oBgPr.shadeToTitle = oReader.ReadBool();
        ReadChildrenUpTo(oReader, end, 1,
                         [&](uint8_t type)
                         {
                             if (type == 0)
                                 ReadEditorBinary(oBgPr.Fill, oReader);
                             else if (type == 1)
                                 ReadEditorBinary(oBgPr.Effects, oReader);
                             else
                                 return false;
                             return true;
                         });
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const Bg& oBg, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteLimitIfSet(0, oBg.bwMode);
        AttributesEnd(oWriter);
        oWriter.WritePointerRecordIfSet(0, oBg.bgPr);
        oWriter.WritePointerRecordIfSet(1, oBg.bgRef);
    }

    void ReadEditorBinary(Bg& oBg, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index) && index == 0)
            SetCode(oBg.bwMode, oReader.ReadUInt8());
        ReadChildrenUpTo(oReader, end, 1,
                         [&](uint8_t type)
                         {
                             if (type == 0)
                             {
                                 oBg.bgPr = BgPr();
                                 ReadEditorBinary(*oBg.bgPr, oReader);
                             }
                             else if (type == 1)
                             {
                                 oBg.bgRef = StyleRef();
                                 oBg.bgRef->m_name = L"p:bgRef";
                                 ReadEditorBinary(*oBg.bgRef, oReader);
                             }
                             else
                                 return false;
                             return true;
                         });
        Binary::FinishRecord(oReader, end);
    }

    // ---- sounds --------------------------------------------------------------

    namespace
    {
        // The file of the sound's part: a media part of the package related
        // under the id (in the writer's current part, else in the part holding
        // the sound). Outside targets are never opened: they give no file.
        std::wstring SoundFile(const WavAudioFile& oSound, const CBinaryFileWriter& oWriter)
        {
            const std::wstring id = oSound.embed.ToString();
            if (id.empty()) return std::wstring();
            const OOX::IFileContainer* containers[2] = {oWriter.m_pCurrentContainer.GetPointer(),
                                                        oSound.GetParentFileContainer()};
            for (const OOX::IFileContainer* pContainer : containers)
            {
                if (!pContainer) continue;
                const OOX::FilePtr pFile = pContainer->FindByRelationshipId(oSound.embed);
                if (dynamic_cast<const OOX::External*>(pFile.GetPointer()))
                {
                    NSLog::Info(L"a sound that is an outside link is not stored: " + id);
                    return std::wstring();
                }
                if (const auto* pMedia = dynamic_cast<const OOX::Media*>(pFile.GetPointer()))
                {
                    if (pMedia->IsExternal())
                    {
                        NSLog::Info(L"a sound that is an outside link is not stored: " + id);
                        return std::wstring();
                    }
                    if (!pMedia->filename().IsEmpty()) return pMedia->filename().GetPath();
                }
            }
            return std::wstring();
        }

        // A stored name names a file directly in the media folder.
        bool IsPlainFileName(const std::wstring& name)
        {
            return !name.empty() && name.find_first_of(L"/\\") == std::wstring::npos && name != L"." &&
                   name.find(L"..") == std::wstring::npos;
        }
    }

    void WriteEditorBinary(const WavAudioFile& oSound, CBinaryFileWriter& oWriter)
    {
        const std::wstring file = SoundFile(oSound, oWriter);
        const std::wstring stored =
            oWriter.GetContext().MediaManager().RegisterMedia(file, oWriter.MediaFolder()).GetFileName();
        AttributesStart(oWriter);
        oWriter.WriteStringItem(0, stored);
        oWriter.WriteNullableStringItem(1, oSound.name);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(WavAudioFile& oSound, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        std::wstring stored;
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0)
                stored = oReader.ReadCountedString();
            else if (index == 1)
                oSound.name = oReader.ReadCountedString();
        Binary::FinishRecord(oReader, end);
        if (stored.empty()) return;
        if (!IsPlainFileName(stored))
        {
            NSLog::Warning(L"a sound whose stored name is not a plain file name gets no relationship: " + stored);
            return;
        }
        CRelationshipsBuilder* pRels = oReader.GetRelsBuilder();
        if (!pRels)
        {
            NSLog::Warning("a sound read without a relationships builder gets no relationship");
            return;
        }
        const std::wstring source = oReader.SourceFolder() + L"/media/" + stored;
        const CImageRelationshipInfo info = pRels->AddMediaRelationship(source, 1);
        if (info.m_nImageRId != 0) oSound.embed = OOX::RId(static_cast<uint32_t>(info.m_nImageRId));
    }

    void WriteEditorBinary(const AudioCD&, CBinaryFileWriter&) {}
    void ReadEditorBinary(AudioCD&, CBinaryStreamReader& oReader) { oReader.SkipCountedBlock(); }
    void WriteEditorBinary(const MediaFile&, CBinaryFileWriter&) {}
    void ReadEditorBinary(MediaFile&, CBinaryStreamReader& oReader) { oReader.SkipCountedBlock(); }
    void WriteEditorBinary(const UniMedia&, CBinaryFileWriter&) {}
    void ReadEditorBinary(UniMedia&, CBinaryStreamReader& oReader) { oReader.SkipCountedBlock(); }
}
