// The editor-binary records of the DrawingML text model: bodies, paragraphs,
// runs, run and paragraph properties, bullets, spacing, tabs, fonts,
// hyperlinks, list and master text styles, header/footer flags, body
// properties, and the presentation's section list.
//
// Readers stand on their record's 4-byte length and never read or seek past
// it; item loops stop at their list's end.
#include <memory>
#include <string>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryRecords.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/pptx/Logic/BodyPr.h"
#include "ooxml/pptx/Logic/Bullets.h"
#include "ooxml/pptx/Logic/Hyperlink.h"
#include "ooxml/pptx/Logic/Paragraph.h"
#include "ooxml/pptx/Logic/RunProperties.h"
#include "ooxml/pptx/Logic/Runs.h"
#include "ooxml/pptx/Logic/TextFont.h"
#include "ooxml/pptx/Logic/TextListStyle.h"
#include "ooxml/pptx/Logic/TextParagraphPr.h"
#include "ooxml/pptx/SectionLst.h"
#include "platform/bedrock/Log.h"

namespace NSBinPptxRW
{
    using namespace PPTX::Logic;
    using PPTX::WrapperWritingElement;

    namespace
    {
        void AttributesStart(CBinaryFileWriter& oWriter) { oWriter.WriteUInt8(Binary::kAttributesStart); }
        void AttributesEnd(CBinaryFileWriter& oWriter) { oWriter.WriteUInt8(Binary::kAttributesEnd); }

        template<class L>
        void SetCode(NSCommon::nullable_limit<L>& value, uint8_t code)
        {
            value.SetFromByteCode(code);
        }

        using Binary::ReadChildren;
        using Binary::ReadChildrenUpTo;

        // The font state of the writer (one is made when the writer's owner
        // set none).
        CEmbeddedFontsManager& FontState(CBinaryFileWriter& oWriter)
        {
            oWriter.GetContext().EnsureEmbeddedFontsManager();
            return *oWriter.GetContext().GetEmbeddedFontsManager();
        }

        void AddUsedText(CBinaryFileWriter& oWriter, const NSCommon::nullable_string& text)
        {
            if (!text.IsSet()) return;
            CEmbeddedFontsManager& fonts = FontState(oWriter);
            if (fonts.m_bIsEmbeddedFonts) fonts.AddText(*text);
        }
    }

    // ---- autofit and preset warp ----------------------------------------------

    void WriteEditorBinary(const TextFit& oFit, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteInt32Item(0, oFit.type);
        oWriter.WriteNullableInt32Item(1, oFit.fontScale);
        oWriter.WriteNullableInt32Item(2, oFit.lnSpcReduction);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(TextFit& oFit, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0)
                oFit.type = oReader.ReadInt32();
            else if (index == 1)
                oFit.fontScale = oReader.ReadInt32();
            else if (index == 2)
                oFit.lnSpcReduction = oReader.ReadInt32();
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const PrstTxWarp& oWarp, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteUInt8Item(0, oWarp.prst.GetByteCode());
        AttributesEnd(oWriter);
        oWriter.WriteRecordArray(0, 1, oWarp.avLst);
    }

    void ReadEditorBinary(PrstTxWarp& oWarp, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0) oWarp.prst.SetFromByteCode(oReader.ReadUInt8());
        ReadChildrenUpTo(oReader, end, 0,
                         [&](uint8_t type)
                         {
                             if (type != 0) return false;
                             const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, end, 7);
                             for (uint32_t i = 0; i < list.count && oReader.GetPosition() < list.end; ++i)
                             {
                                 oReader.Skip(1);
                                 const int64_t start = oReader.GetPosition();
                                 const int64_t itemEnd = Binary::ReadRecordEnd(oReader);
                                 Binary::RequireInside(itemEnd, list.end);
                                 oReader.SeekTo(start);
                                 Gd& gd = oWarp.avLst.emplace_back();
                                 ReadEditorBinary(gd, oReader);
                                 Binary::FinishRecord(oReader, itemEnd);
                             }
                             oReader.SeekTo(list.end);
                             return true;
                         });
        Binary::FinishRecord(oReader, end);
    }

    // ---- body properties ----------------------------------------------------------

    void WriteEditorBinary(const BodyPr& oBody, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteNullableInt32Item(0, oBody.flatTx);
        oWriter.WriteLimitIfSet(1, oBody.anchor);
        oWriter.WriteNullableBooleanItem(2, oBody.anchorCtr);
        oWriter.WriteNullableInt32Item(3, oBody.bIns);
        oWriter.WriteNullableBooleanItem(4, oBody.compatLnSpc);
        oWriter.WriteNullableBooleanItem(5, oBody.forceAA);
        oWriter.WriteNullableBooleanItem(6, oBody.fromWordArt);
        oWriter.WriteLimitIfSet(7, oBody.horzOverflow);
        oWriter.WriteNullableInt32Item(8, oBody.lIns);
        oWriter.WriteNullableInt32Item(9, oBody.numCol);
        oWriter.WriteNullableInt32Item(10, oBody.rIns);
        oWriter.WriteNullableInt32Item(11, oBody.rot);
        oWriter.WriteNullableBooleanItem(12, oBody.rtlCol);
        oWriter.WriteNullableInt32Item(13, oBody.spcCol);
        oWriter.WriteNullableBooleanItem(14, oBody.spcFirstLastPara);
        oWriter.WriteNullableInt32Item(15, oBody.tIns);
        oWriter.WriteNullableBooleanItem(16, oBody.upright);
        oWriter.WriteLimitIfSet(17, oBody.vert);
        oWriter.WriteLimitIfSet(18, oBody.vertOverflow);
        oWriter.WriteLimitIfSet(19, oBody.wrap);
        AttributesEnd(oWriter);
        oWriter.WritePointerRecordIfSet(0, oBody.prstTxWarp);
        oWriter.WriteRecordElement(1, oBody.autofit);
        oWriter.WritePointerRecordIfSet(2, oBody.scene3d);
        oWriter.WritePointerRecordIfSet(3, oBody.sp3d);
    }

    void ReadEditorBinary(BodyPr& oBody, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            switch (index)
            {
                case 0: oBody.flatTx = oReader.ReadInt32(); break;
                case 1: SetCode(oBody.anchor, oReader.ReadUInt8()); break;
                case 2: oBody.anchorCtr = oReader.ReadBool(); break;
                case 3: oBody.bIns = oReader.ReadInt32(); break;
                case 4: oBody.compatLnSpc = oReader.ReadBool(); break;
                case 5: oBody.forceAA = oReader.ReadBool(); break;
                case 6: oBody.fromWordArt = oReader.ReadBool(); break;
                case 7: SetCode(oBody.horzOverflow, oReader.ReadUInt8()); break;
                case 8: oBody.lIns = oReader.ReadInt32(); break;
                case 9: oBody.numCol = oReader.ReadInt32(); break;
                case 10: oBody.rIns = oReader.ReadInt32(); break;
                case 11: oBody.rot = oReader.ReadInt32(); break;
                case 12: oBody.rtlCol = oReader.ReadBool(); break;
                case 13: oBody.spcCol = oReader.ReadInt32(); break;
                case 14: oBody.spcFirstLastPara = oReader.ReadBool(); break;
                case 15: oBody.tIns = oReader.ReadInt32(); break;
                case 16: oBody.upright = oReader.ReadBool(); break;
                case 17: SetCode(oBody.vert, oReader.ReadUInt8()); break;
                case 18: SetCode(oBody.vertOverflow, oReader.ReadUInt8()); break;
                case 19: SetCode(oBody.wrap, oReader.ReadUInt8()); break;
                default: break;
            }
        ReadChildren(oReader, end,
                     [&](uint8_t type)
                     {
                         switch (type)
                         {
                             case 0:
                                 oBody.prstTxWarp = PrstTxWarp();
                                 ReadEditorBinary(*oBody.prstTxWarp, oReader);
                                 return true;
                             case 1: ReadEditorBinary(oBody.autofit, oReader); return true;
                             case 2:
                                 oBody.scene3d = Scene3d();
                                 ReadEditorBinary(*oBody.scene3d, oReader);
                                 return true;
                             case 3:
                                 oBody.sp3d = Sp3d();
                                 ReadEditorBinary(*oBody.sp3d, oReader);
                                 return true;
                             default: return false;
                         }
                     });
        Binary::FinishRecord(oReader, end);
    }

    // ---- fonts ----------------------------------------------------------------------

    void WriteEditorBinary(const TextFont& oFont, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteNullableStringItem(0, oFont.charset);
        oWriter.WriteNullableStringItem(1, oFont.panose);
        oWriter.WriteNullableStringItem(2, oFont.pitchFamily);
        // An empty typeface (no font given for the slot: a theme's East Asian
        // or complex-script font, say) stays empty; taking it as Arial would
        // change the text's fonts.
        oWriter.WriteStringItem(3, oFont.typeface.empty() ? std::wstring()
                                                          : FontState(oWriter).MapTypeface(oFont.typeface));
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(TextFont& oFont, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0)
                oFont.charset = oReader.ReadCountedString();
            else if (index == 1)
                oFont.panose = oReader.ReadCountedString();
            else if (index == 2)
                oFont.pitchFamily = oReader.ReadCountedString();
            else if (index == 3)
                oFont.typeface = oReader.ReadCountedString();
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const SupplementalFont& oFont, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteStringItem(0, oFont.script);
        oWriter.WriteStringItem(1, oFont.typeface);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(SupplementalFont& oFont, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0)
                oFont.script = oReader.ReadCountedString();
            else if (index == 1)
                oFont.typeface = oReader.ReadCountedString();
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const FontCollection& oCollection, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteRecordElement(0, oCollection.latin);
        oWriter.WriteRecordElement(1, oCollection.ea);
        oWriter.WriteRecordElement(2, oCollection.cs);
        oWriter.WriteRecordArray(3, 0, oCollection.Fonts);
    }

    void ReadEditorBinary(FontCollection& oCollection, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        ReadChildrenUpTo(oReader, end, 3,
                         [&](uint8_t type)
                         {
                             switch (type)
                             {
                                 case 0:
                                     ReadEditorBinary(oCollection.latin, oReader);
                                     oCollection.latin.m_name = L"a:latin";
                                     return true;
                                 case 1:
                                     ReadEditorBinary(oCollection.ea, oReader);
                                     oCollection.ea.m_name = L"a:ea";
                                     return true;
                                 case 2:
                                     ReadEditorBinary(oCollection.cs, oReader);
                                     oCollection.cs.m_name = L"a:cs";
                                     return true;
                                 case 3:
                                 {
                                     const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, end, 5);
                                     for (uint32_t i = 0; i < list.count && oReader.GetPosition() < list.end; ++i)
                                     {
                                         oReader.Skip(1);
                                         Binary::CheckChildRecord(oReader, list.end);
                                         SupplementalFont& font = oCollection.Fonts.emplace_back();
                                         font.m_name = L"a:font";
                                         ReadEditorBinary(font, oReader);
                                     }
                                     oReader.SeekTo(list.end);
                                     return true;
                                 }
                                 default: return false;
                             }
                         });
        Binary::FinishRecord(oReader, end);
    }

    // ---- hyperlinks ------------------------------------------------------------------

    void WriteEditorBinary(const Hyperlink& oLink, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        if (oLink.id.IsSet())
            oWriter.WriteStringItem(0, oLink.ResolveTarget(oWriter.m_pCurrentContainer.GetPointer(), *oLink.id));
        oWriter.WriteNullableStringItem(1, oLink.invalidUrl);
        oWriter.WriteNullableStringItem(2, oLink.action);
        oWriter.WriteNullableStringItem(3, oLink.tgtFrame);
        oWriter.WriteNullableStringItem(4, oLink.tooltip);
        oWriter.WriteNullableBooleanItem(5, oLink.history);
        oWriter.WriteNullableBooleanItem(6, oLink.highlightClick);
        oWriter.WriteNullableBooleanItem(7, oLink.endSnd);
        AttributesEnd(oWriter);
        oWriter.WritePointerRecordIfSet(0, oLink.snd);
    }

    void ReadEditorBinary(Hyperlink& oLink, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        bool haveTarget = false;
        std::wstring target;
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            switch (index)
            {
                case 0:
                    target = oReader.ReadCountedString();
                    haveTarget = true;
                    break;
                case 1: oLink.invalidUrl = oReader.ReadCountedString(); break;
                case 2: oLink.action = oReader.ReadCountedString(); break;
                case 3: oLink.tgtFrame = oReader.ReadCountedString(); break;
                case 4: oLink.tooltip = oReader.ReadCountedString(); break;
                case 5: oLink.history = oReader.ReadBool(); break;
                case 6: oLink.highlightClick = oReader.ReadBool(); break;
                case 7: oLink.endSnd = oReader.ReadBool(); break;
                default: break;
            }
        ReadChildrenUpTo(oReader, end, 0,
                         [&](uint8_t type)
                         {
                             if (type != 0) return false;
                             oLink.snd = WavAudioFile(L"snd");
                             ReadEditorBinary(*oLink.snd, oReader);
                             return true;
                         });
        Binary::FinishRecord(oReader, end);
        if (!haveTarget) return;
        if (target.empty())
        {
            oLink.id = std::wstring();
            return;
        }
        CRelationshipsBuilder* pRels = oReader.GetRelsBuilder();
        if (!pRels)
        {
            NSLog::Warning(L"a link target read without a relationships builder gets no id: " + target);
            return;
        }
        oLink.id = L"rId" + std::to_wstring(pRels->WriteHyperlinkRelationship(target, oLink.action.IsSet()));
    }

    // ---- run properties ----------------------------------------------------------------

    void WriteEditorBinary(const UFillTx& oFill, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        AttributesEnd(oWriter);
        oWriter.WriteRecordElement(0, oFill.Fill);
    }

    void ReadEditorBinary(UFillTx& oFill, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
        {
        }
        ReadChildren(oReader, end,
                     [&](uint8_t type)
                     {
                         if (type != 0) return false;
                         ReadEditorBinary(oFill.Fill, oReader);
                         return true;
                     });
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const Rtl&, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(Rtl&, CBinaryStreamReader& oReader) { oReader.SeekTo(Binary::ReadRecordEnd(oReader)); }

    void WriteEditorBinary(const RunProperties& oProperties, CBinaryFileWriter& oWriter)
    {
        const RunProperties& p = oProperties;
        AttributesStart(oWriter);
        oWriter.WriteNullableStringItem(0, p.altLang);
        oWriter.WriteNullableBooleanItem(1, p.b);
        oWriter.WriteNullableInt32Item(2, p.baseline);
        oWriter.WriteNullableStringItem(3, p.bmk);
        oWriter.WriteLimitIfSet(4, p.cap);
        oWriter.WriteNullableBooleanItem(5, p.dirty);
        oWriter.WriteNullableBooleanItem(6, p.err);
        oWriter.WriteNullableBooleanItem(7, p.i);
        oWriter.WriteNullableInt32Item(8, p.kern);
        oWriter.WriteNullableBooleanItem(9, p.kumimoji);
        oWriter.WriteNullableStringItem(10, p.lang);
        oWriter.WriteNullableBooleanItem(11, p.noProof);
        oWriter.WriteNullableBooleanItem(12, p.normalizeH);
        oWriter.WriteNullableBooleanItem(13, p.smtClean);
        oWriter.WriteNullableInt32Item(14, p.smtId);
        oWriter.WriteNullableInt32Item(15, p.spc);
        oWriter.WriteLimitIfSet(16, p.strike);
        oWriter.WriteNullableInt32Item(17, p.sz);
        oWriter.WriteLimitIfSet(18, p.u);
        AttributesEnd(oWriter);
        oWriter.WritePointerRecordIfSet(0, p.ln);
        oWriter.WriteRecordElement(1, p.Fill);
        oWriter.WriteRecordElement(2, p.EffectList);
        oWriter.WritePointerRecordIfSet(3, p.latin);
        oWriter.WritePointerRecordIfSet(4, p.ea);
        oWriter.WritePointerRecordIfSet(5, p.cs);
        oWriter.WritePointerRecordIfSet(6, p.sym);
        oWriter.WritePointerRecordIfSet(7, p.hlinkClick);
        oWriter.WritePointerRecordIfSet(8, p.hlinkMouseOver);
        oWriter.WritePointerRecordIfSet(9, p.rtl);
        oWriter.WritePointerRecordIfSet(10, p.uFill);
        oWriter.WritePointerRecordIfSet(11, p.uFillTx);
        oWriter.WritePointerRecordIfSet(12, p.highlight);
    }

    void ReadEditorBinary(RunProperties& oProperties, CBinaryStreamReader& oReader)
    {
        RunProperties& p = oProperties;
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            switch (index)
            {
                case 0: p.altLang = oReader.ReadCountedString(); break;
                case 1: p.b = oReader.ReadBool(); break;
                case 2: p.baseline = oReader.ReadInt32(); break;
                case 3: p.bmk = oReader.ReadCountedString(); break;
                case 4: SetCode(p.cap, oReader.ReadUInt8()); break;
                case 5: p.dirty = oReader.ReadBool(); break;
                case 6: p.err = oReader.ReadBool(); break;
                case 7: p.i = oReader.ReadBool(); break;
                case 8: p.kern = oReader.ReadInt32(); break;
                case 9: p.kumimoji = oReader.ReadBool(); break;
                case 10: p.lang = oReader.ReadCountedString(); break;
                case 11: p.noProof = oReader.ReadBool(); break;
                case 12: p.normalizeH = oReader.ReadBool(); break;
                case 13: p.smtClean = oReader.ReadBool(); break;
                case 14: p.smtId = oReader.ReadInt32(); break;
                case 15: p.spc = oReader.ReadInt32(); break;
                case 16: SetCode(p.strike, oReader.ReadUInt8()); break;
                case 17: p.sz = oReader.ReadInt32(); break;
                case 18: SetCode(p.u, oReader.ReadUInt8()); break;
                default: break;
            }
        auto font = [&](NSCommon::nullable<TextFont>& member, const wchar_t* name)
        {
            member = TextFont();
            member->m_name = name;
            ReadEditorBinary(*member, oReader);
        };
        auto link = [&](NSCommon::nullable<Hyperlink>& member, const wchar_t* name)
        {
            member = Hyperlink(name);
            ReadEditorBinary(*member, oReader);
        };
        auto underline = [&](NSCommon::nullable<UFillTx>& member, const wchar_t* name)
        {
            member = UFillTx(name);
            ReadEditorBinary(*member, oReader);
        };
        ReadChildren(oReader, end,
                     [&](uint8_t type)
                     {
                         switch (type)
                         {
                             case 0:
                                 p.ln = Ln();
                                 ReadEditorBinary(*p.ln, oReader);
                                 return true;
                             case 1: ReadEditorBinary(p.Fill, oReader); return true;
                             case 2: ReadEditorBinary(p.EffectList, oReader); return true;
                             case 3: font(p.latin, L"a:latin"); return true;
                             case 4: font(p.ea, L"a:ea"); return true;
                             case 5: font(p.cs, L"a:cs"); return true;
                             case 6: font(p.sym, L"a:sym"); return true;
                             case 7: link(p.hlinkClick, L"hlinkClick"); return true;
                             case 8: link(p.hlinkMouseOver, L"hlinkMouseOver"); return true;
                             case 9:
                                 p.rtl = Rtl();
                                 ReadEditorBinary(*p.rtl, oReader);
                                 return true;
                             case 10: underline(p.uFill, L"a:uFill"); return true;
                             case 11: underline(p.uFillTx, L"a:uFillTx"); return true;
                             case 12:
                                 p.highlight = Highlight();
                                 ReadEditorBinary(*p.highlight, oReader);
                                 return true;
                             default: return false;
                         }
                     });
        Binary::FinishRecord(oReader, end);
    }

    // ---- spacing, tabs, bullets -----------------------------------------------------

    void WriteEditorBinary(const TextSpacing& oSpacing, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteNullableInt32Item(0, oSpacing.spcPct);
        oWriter.WriteNullableInt32Item(1, oSpacing.spcPts);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(TextSpacing& oSpacing, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            if (index == 0)
                oSpacing.spcPct = oReader.ReadInt32();
            else if (index == 1)
                oSpacing.spcPts = oReader.ReadInt32();
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const Tab& oTab, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteLimitIfSet(0, oTab.algn);
        oWriter.WriteNullableInt32Item(1, oTab.pos);
        AttributesEnd(oWriter);
    }

    void WriteEditorBinary(const Bullet& oBullet, CBinaryFileWriter& oWriter)
    {
        const WrapperWritingElement* p = oBullet.held.GetPointer();
        if (!p) return;
        if (dynamic_cast<const BuNone*>(p))
        {
            oWriter.BeginRecord(0);
            oWriter.EndRecord();
        }
        else if (const auto* pChar = dynamic_cast<const BuChar*>(p))
        {
            oWriter.BeginRecord(1);
            AttributesStart(oWriter);
            oWriter.WriteStringItem(0, pChar->Char);
            AttributesEnd(oWriter);
            oWriter.EndRecord();
            CEmbeddedFontsManager& fonts = FontState(oWriter);
            if (fonts.m_bIsEmbeddedFonts) fonts.AddText(pChar->Char);
        }
        else if (const auto* pNum = dynamic_cast<const BuAutoNum*>(p))
        {
            oWriter.BeginRecord(2);
            AttributesStart(oWriter);
            oWriter.WriteUInt8Item(0, pNum->type.GetByteCode());
            oWriter.WriteNullableInt32Item(1, pNum->startAt);
            AttributesEnd(oWriter);
            oWriter.EndRecord();
        }
        else if (const auto* pBlip = dynamic_cast<const BuBlip*>(p))
        {
            oWriter.BeginRecord(3);
            oWriter.WriteRecordElement(0, pBlip->blip);
            oWriter.EndRecord();
        }
    }

    void ReadEditorBinary(Bullet& oBullet, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        if (oReader.GetPosition() >= end) return;
        const uint8_t kind = oReader.ReadUInt8();
        const int64_t childEnd = Binary::ReadRecordEnd(oReader);
        Binary::RequireInside(childEnd, end);
        std::unique_ptr<WrapperWritingElement> pNew;
        switch (kind)
        {
            case 1:
            {
                auto* pChar = new BuChar();
                pNew.reset(pChar);
                oReader.Skip(1);
                uint8_t index = 0;
                while (Binary::NextAttribute(oReader, childEnd, index))
                    if (index == 0) pChar->Char = oReader.ReadCountedString();
                break;
            }
            case 2:
            {
                auto* pNum = new BuAutoNum();
                pNew.reset(pNum);
                oReader.Skip(1);
                uint8_t index = 0;
                while (Binary::NextAttribute(oReader, childEnd, index))
                    if (index == 0)
                        pNum->type.SetFromByteCode(oReader.ReadUInt8());
                    else if (index == 1)
                        pNum->startAt = oReader.ReadInt32();
                break;
            }
            case 3:
            {
                auto* pBlip = new BuBlip();
                pNew.reset(pBlip);
                if (oReader.GetPosition() < childEnd)
                {
                    oReader.Skip(1);
                    Binary::CheckChildRecord(oReader, childEnd);
                    ReadEditorBinary(pBlip->blip, oReader);
                }
                // A picture that was not registered stands as the bullet
                // character.
                if (!pBlip->blip.embed.IsSet()) pNew.reset(new BuChar(std::wstring(1, L'\x2022')));
                break;
            }
            default: pNew.reset(new BuNone()); break;
        }
        Binary::FinishRecord(oReader, childEnd);
        oBullet.held.Reset(pNew.release());
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const BulletColor& oColor, CBinaryFileWriter& oWriter)
    {
        const WrapperWritingElement* p = oColor.held.GetPointer();
        if (dynamic_cast<const BuClrTx*>(p))
        {
            oWriter.BeginRecord(1);
            oWriter.EndRecord();
        }
        else if (const auto* pClr = dynamic_cast<const BuClr*>(p))
        {
            oWriter.BeginRecord(2);
            oWriter.WriteRecordElement(0, pClr->Color);
            oWriter.EndRecord();
        }
    }

    void ReadEditorBinary(BulletColor& oColor, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        if (oReader.GetPosition() >= end) return;
        const uint8_t kind = oReader.ReadUInt8();
        const int64_t childEnd = Binary::ReadRecordEnd(oReader);
        Binary::RequireInside(childEnd, end);
        if (kind == 1)
            oColor.held.Reset(new BuClrTx());
        else if (oReader.GetPosition() < childEnd)
        {
            std::unique_ptr<BuClr> pClr(new BuClr());
            oReader.Skip(1);
            Binary::CheckChildRecord(oReader, childEnd);
            ReadEditorBinary(pClr->Color, oReader);
            Binary::FinishRecord(oReader, childEnd);
            oColor.held.Reset(pClr.release());
        }
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const BulletSize& oSize, CBinaryFileWriter& oWriter)
    {
        const WrapperWritingElement* p = oSize.held.GetPointer();
        auto value = [&](uint8_t type, const NSCommon::nullable_int& val)
        {
            oWriter.BeginRecord(type);
            AttributesStart(oWriter);
            oWriter.WriteInt32Item(0, val.IsSet() ? *val : 0);
            AttributesEnd(oWriter);
            oWriter.EndRecord();
        };
        if (dynamic_cast<const BuSzTx*>(p))
        {
            oWriter.BeginRecord(1);
            oWriter.EndRecord();
        }
        else if (const auto* pPct = dynamic_cast<const BuSzPct*>(p))
            value(2, pPct->val);
        else if (const auto* pPts = dynamic_cast<const BuSzPts*>(p))
            value(3, pPts->val);
    }

    void ReadEditorBinary(BulletSize& oSize, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        if (oReader.GetPosition() >= end) return;
        const uint8_t kind = oReader.ReadUInt8();
        const int64_t childEnd = Binary::ReadRecordEnd(oReader);
        Binary::RequireInside(childEnd, end);
        if (kind == 1)
            oSize.held.Reset(new BuSzTx());
        else
        {
            NSCommon::nullable_int val;
            oReader.Skip(1);
            uint8_t index = 0;
            while (Binary::NextAttribute(oReader, childEnd, index))
                if (index == 0) val = oReader.ReadInt32();
            Binary::FinishRecord(oReader, childEnd);
            if (kind == 3)
            {
                auto* pPts = new BuSzPts();
                pPts->val = val;
                oSize.held.Reset(pPts);
            }
            else
            {
                auto* pPct = new BuSzPct();
                pPct->val = val;
                oSize.held.Reset(pPct);
            }
        }
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const BulletTypeface& oTypeface, CBinaryFileWriter& oWriter)
    {
        const WrapperWritingElement* p = oTypeface.held.GetPointer();
        if (dynamic_cast<const BuFontTx*>(p))
        {
            oWriter.BeginRecord(1);
            oWriter.EndRecord();
        }
        else if (const auto* pFont = dynamic_cast<const TextFont*>(p))
            oWriter.WriteRecordElement(2, *pFont);
    }

    void ReadEditorBinary(BulletTypeface& oTypeface, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        if (oReader.GetPosition() >= end) return;
        const uint8_t kind = oReader.ReadUInt8();
        Binary::CheckChildRecord(oReader, end);
        if (kind == 2)
        {
            std::unique_ptr<TextFont> pFont(new TextFont());
            pFont->m_name = L"a:buFont";
            ReadEditorBinary(*pFont, oReader);
            oTypeface.held.Reset(pFont.release());
        }
        else
            oTypeface.held.Reset(new BuFontTx());
        oReader.SeekTo(end);
    }

    // ---- paragraph properties --------------------------------------------------------

    void WriteEditorBinary(const TextParagraphPr& oProperties, CBinaryFileWriter& oWriter)
    {
        const TextParagraphPr& p = oProperties;
        AttributesStart(oWriter);
        oWriter.WriteLimitIfSet(0, p.algn);
        oWriter.WriteNullableInt32Item(1, p.defTabSz);
        oWriter.WriteNullableBooleanItem(2, p.eaLnBrk);
        oWriter.WriteLimitIfSet(3, p.fontAlgn);
        oWriter.WriteNullableBooleanItem(4, p.hangingPunct);
        oWriter.WriteNullableInt32Item(5, p.indent);
        oWriter.WriteNullableBooleanItem(6, p.latinLnBrk);
        oWriter.WriteNullableInt32Item(7, p.lvl);
        oWriter.WriteNullableInt32Item(8, p.marL);
        oWriter.WriteNullableInt32Item(9, p.marR);
        oWriter.WriteNullableBooleanItem(10, p.rtl);
        AttributesEnd(oWriter);
        oWriter.WritePointerRecordIfSet(0, p.lnSpc);
        oWriter.WritePointerRecordIfSet(1, p.spcAft);
        oWriter.WritePointerRecordIfSet(2, p.spcBef);
        oWriter.WriteRecordElement(3, p.buColor);
        oWriter.WriteRecordElement(4, p.buSize);
        oWriter.WriteRecordElement(5, p.buTypeface);
        oWriter.WriteRecordElement(6, p.ParagraphBullet);
        oWriter.WriteRecordArray(7, 0, p.tabLst);
        oWriter.WritePointerRecordIfSet(8, p.defRPr);
    }

    void ReadEditorBinary(TextParagraphPr& oProperties, CBinaryStreamReader& oReader)
    {
        TextParagraphPr& p = oProperties;
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        while (Binary::NextAttribute(oReader, end, index))
            switch (index)
            {
                case 0: SetCode(p.algn, oReader.ReadUInt8()); break;
                case 1: p.defTabSz = oReader.ReadInt32(); break;
                case 2: p.eaLnBrk = oReader.ReadBool(); break;
                case 3: SetCode(p.fontAlgn, oReader.ReadUInt8()); break;
                case 4: p.hangingPunct = oReader.ReadBool(); break;
                case 5: p.indent = oReader.ReadInt32(); break;
                case 6: p.latinLnBrk = oReader.ReadBool(); break;
                case 7: p.lvl = oReader.ReadInt32(); break;
                case 8: p.marL = oReader.ReadInt32(); break;
                case 9: p.marR = oReader.ReadInt32(); break;
                case 10: p.rtl = oReader.ReadBool(); break;
                default: break;
            }
        auto spacing = [&](NSCommon::nullable<TextSpacing>& member, const wchar_t* name)
        {
            member = TextSpacing();
            member->m_name = name;
            ReadEditorBinary(*member, oReader);
        };
        ReadChildren(oReader, end,
                     [&](uint8_t type)
                     {
                         switch (type)
                         {
                             case 0: spacing(p.lnSpc, L"a:lnSpc"); return true;
                             case 1: spacing(p.spcAft, L"a:spcAft"); return true;
                             case 2: spacing(p.spcBef, L"a:spcBef"); return true;
                             case 3: ReadEditorBinary(p.buColor, oReader); return true;
                             case 4: ReadEditorBinary(p.buSize, oReader); return true;
                             case 5: ReadEditorBinary(p.buTypeface, oReader); return true;
                             case 6: ReadEditorBinary(p.ParagraphBullet, oReader); return true;
                             case 7:
                             {
                                 // Tab stops: each item record is read up to its
                                 // own end, and the items end with the list.
                                 const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, end, 7);
                                 if (list.count > 0) p.tabLst.clear();
                                 for (uint32_t i = 0; i < list.count && oReader.GetPosition() < list.end; ++i)
                                 {
                                     oReader.Skip(1);
                                     const int64_t tabEnd = Binary::ReadRecordEnd(oReader);
                                     Binary::RequireInside(tabEnd, list.end);
                                     Tab& tab = p.tabLst.emplace_back();
                                     oReader.Skip(1);
                                     uint8_t attribute = 0;
                                     while (Binary::NextAttribute(oReader, tabEnd, attribute))
                                         if (attribute == 0)
                                             SetCode(tab.algn, oReader.ReadUInt8());
                                         else if (attribute == 1)
                                             tab.pos = oReader.ReadInt32();
                                     Binary::FinishRecord(oReader, tabEnd);
                                 }
                                 oReader.SeekTo(list.end);
                                 return true;
                             }
                             case 8:
                                 p.defRPr = RunProperties();
                                 p.defRPr->m_name = L"a:defRPr";
                                 ReadEditorBinary(*p.defRPr, oReader);
                                 return true;
                             default: return false;
                         }
                     });
        Binary::FinishRecord(oReader, end);
    }

    // ---- list styles, text styles, header/footer flags -------------------------------

    namespace
    {
        const wchar_t* const kLevelNames[10] = {L"a:lvl1pPr", L"a:lvl2pPr", L"a:lvl3pPr", L"a:lvl4pPr", L"a:lvl5pPr",
                                                L"a:lvl6pPr", L"a:lvl7pPr", L"a:lvl8pPr", L"a:lvl9pPr", L"a:defPPr"};
    }

    void WriteEditorBinary(const TextListStyle& oStyle, CBinaryFileWriter& oWriter)
    {
        for (uint8_t level = 0; level < 10; ++level)
            oWriter.WritePointerRecordIfSet(level, oStyle.levels[level]);
    }

    void ReadEditorBinary(TextListStyle& oStyle, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        while (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            if (type > 9) break;
            Binary::CheckChildRecord(oReader, end);
            oStyle.levels[type] = TextParagraphPr();
            oStyle.levels[type]->m_name = kLevelNames[type];
            ReadEditorBinary(*oStyle.levels[type], oReader);
        }
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const TxStyles& oStyles, CBinaryFileWriter& oWriter)
    {
        oWriter.WritePointerRecordIfSet(0, oStyles.titleStyle);
        oWriter.WritePointerRecordIfSet(1, oStyles.bodyStyle);
        oWriter.WritePointerRecordIfSet(2, oStyles.otherStyle);
    }

    void ReadEditorBinary(TxStyles& oStyles, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        while (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            if (type > 2) continue;
            Binary::CheckChildRecord(oReader, end);
            auto& member = type == 0 ? oStyles.titleStyle : (type == 1 ? oStyles.bodyStyle : oStyles.otherStyle);
            member = TextListStyle(L"a:lstStyle");
            member->m_name = type == 0 ? L"p:titleStyle" : (type == 1 ? L"p:bodyStyle" : L"p:otherStyle");
            ReadEditorBinary(*member, oReader);
        }
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const HF& oFlags, CBinaryFileWriter& oWriter)
    {
        AttributesStart(oWriter);
        oWriter.WriteNullableBooleanItem(0, oFlags.dt);
        oWriter.WriteNullableBooleanItem(1, oFlags.ftr);
        oWriter.WriteNullableBooleanItem(2, oFlags.hdr);
        oWriter.WriteNullableBooleanItem(3, oFlags.sldNum);
        AttributesEnd(oWriter);
    }

    void ReadEditorBinary(HF& oFlags, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        uint8_t index = 0;
        NSCommon::nullable_bool* flags[4] = {&oFlags.dt, &oFlags.ftr, &oFlags.hdr, &oFlags.sldNum};
        while (Binary::NextAttribute(oReader, end, index))
            if (index < 4) *flags[index] = oReader.ReadBool();
        Binary::FinishRecord(oReader, end);
    }

    void ReadEditorBinary(PPTX::nsPresentation::SectionLst& oSections, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        ReadChildren(oReader, end,
                     [&](uint8_t type)
                     {
                         if (type != 0) return false;
                         const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, end, 5);
                         for (uint32_t i = 0; i < list.count && oReader.GetPosition() < list.end; ++i)
                         {
                             oReader.Skip(1);
                             // A section's content is not kept: its record is
                             // passed over.
                             Binary::SkipChildRecord(oReader, list.end);
                             oSections.arSectionLst.emplace_back();
                         }
                         oReader.SeekTo(list.end);
                         return true;
                     });
        Binary::FinishRecord(oReader, end);
    }

    // ---- runs, paragraphs, bodies ------------------------------------------------------

    void WriteEditorBinary(const RunElem& oRun, CBinaryFileWriter& oWriter)
    {
        const RunBase* p = oRun.Elem.GetPointer();
        if (const auto* pRun = dynamic_cast<const Run*>(p))
        {
            oWriter.BeginRecord(1);
            AttributesStart(oWriter);
            oWriter.WriteNullableStringItem(0, pRun->text);
            AttributesEnd(oWriter);
            oWriter.WritePointerRecordIfSet(0, pRun->rPr);
            oWriter.EndRecord();
            AddUsedText(oWriter, pRun->text);
        }
        else if (const auto* pField = dynamic_cast<const Fld*>(p))
        {
            oWriter.BeginRecord(2);
            AttributesStart(oWriter);
            oWriter.WriteStringItem(0, pField->id);
            oWriter.WriteNullableStringItem(1, pField->type);
            oWriter.WriteNullableStringItem(2, pField->text);
            AttributesEnd(oWriter);
            oWriter.WritePointerRecordIfSet(0, pField->rPr);
            oWriter.WritePointerRecordIfSet(1, pField->pPr);
            oWriter.EndRecord();
            AddUsedText(oWriter, pField->text);
        }
        else if (const auto* pBreak = dynamic_cast<const Br*>(p))
        {
            oWriter.BeginRecord(3);
            oWriter.WritePointerRecordIfSet(0, pBreak->rPr);
            oWriter.EndRecord();
        }
    }

    namespace
    {
        // One run element from its inner record (kind read, reader on the
        // record's length); null for a kind the model does not keep.
        RunBase* ReadRunRecord(uint8_t kind, CBinaryStreamReader& r, int64_t end)
        {
            auto runProperties = [&](NSCommon::nullable<RunProperties>& member)
            {
                member = RunProperties();
                member->m_name = L"a:rPr";
                ReadEditorBinary(*member, r);
            };
            if (kind == 1)
            {
                std::unique_ptr<Run> pRun(new Run());
                r.Skip(1);
                uint8_t index = 0;
                while (Binary::NextAttribute(r, end, index))
                    if (index == 0) pRun->text = r.ReadCountedString();
                ReadChildren(r, end,
                             [&](uint8_t type)
                             {
                                 if (type != 0) return false;
                                 runProperties(pRun->rPr);
                                 return true;
                             });
                return pRun.release();
            }
            if (kind == 2)
            {
                std::unique_ptr<Fld> pField(new Fld());
                r.Skip(1);
                uint8_t index = 0;
                while (Binary::NextAttribute(r, end, index))
                    if (index == 0)
                        pField->id = r.ReadCountedString();
                    else if (index == 1)
                        pField->type = r.ReadCountedString();
                    else if (index == 2)
                        pField->text = r.ReadCountedString();
                ReadChildren(r, end,
                             [&](uint8_t type)
                             {
                                 if (type == 0)
                                     runProperties(pField->rPr);
                                 else if (type == 1)
                                 {
                                     pField->pPr = TextParagraphPr();
                                     pField->pPr->m_name = L"a:pPr";
                                     ReadEditorBinary(*pField->pPr, r);
                                 }
                                 else
                                     return false;
                                 return true;
                             });
                return pField.release();
            }
            if (kind == 3)
            {
                std::unique_ptr<Br> pBreak(new Br());
                ReadChildren(r, end,
                             [&](uint8_t type)
                             {
                                 if (type != 0) return false;
                                 runProperties(pBreak->rPr);
                                 return true;
                             });
                return pBreak.release();
            }
            // Equations (kinds 4 and 5) are not kept by the model.
            if (kind == 4 || kind == 5) NSLog::Info("presentation text: an equation record is left out");
            return nullptr;
        }
    }

    void WriteEditorBinary(const Paragraph& oParagraph, CBinaryFileWriter& oWriter)
    {
        oWriter.WritePointerRecordIfSet(0, oParagraph.pPr);
        oWriter.WritePointerRecordIfSet(1, oParagraph.endParaRPr);
        oWriter.WriteRecordArray(2, 0, oParagraph.RunElems);
    }

    void ReadEditorBinary(Paragraph& oParagraph, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        ReadChildrenUpTo(oReader, end, 2,
                         [&](uint8_t type)
                         {
                             switch (type)
                             {
                                 case 0:
                                     oParagraph.pPr = TextParagraphPr();
                                     ReadEditorBinary(*oParagraph.pPr, oReader);
                                     return true;
                                 case 1:
                                     oParagraph.endParaRPr = RunProperties();
                                     oParagraph.endParaRPr->m_name = L"a:endParaRPr";
                                     ReadEditorBinary(*oParagraph.endParaRPr, oReader);
                                     return true;
                                 case 2:
                                 {
                                     const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, end, 5);
                                     for (uint32_t i = 0; i < list.count && oReader.GetPosition() < list.end; ++i)
                                     {
                                         oReader.Skip(1);
                                         const int64_t itemEnd = Binary::ReadRecordEnd(oReader);
                                         Binary::RequireInside(itemEnd, list.end);
                                         if (oReader.GetPosition() < itemEnd)
                                         {
                                             const uint8_t kind = oReader.ReadUInt8();
                                             const int64_t runEnd = Binary::ReadRecordEnd(oReader);
                                             Binary::RequireInside(runEnd, itemEnd);
                                             if (RunBase* pRun = ReadRunRecord(kind, oReader, runEnd))
                                             {
                                                 RunElem& elem = oParagraph.RunElems.emplace_back();
                                                 elem.InitRun(pRun);
                                                 Binary::FinishRecord(oReader, runEnd);
                                             }
                                         }
                                         oReader.SeekTo(itemEnd);
                                     }
                                     oReader.SeekTo(list.end);
                                     return true;
                                 }
                                 default: return false;
                             }
                         });
        Binary::FinishRecord(oReader, end);
    }

    void WriteEditorBinary(const TxBody& oBody, CBinaryFileWriter& oWriter)
    {
        oWriter.WritePointerRecordIfSet(0, oBody.bodyPr);
        oWriter.WritePointerRecordIfSet(1, oBody.lstStyle);
        oWriter.WriteRecordArray(2, 0, oBody.Paragrs);
    }

    void ReadEditorBinary(TxBody& oBody, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        ReadChildrenUpTo(oReader, end, 2,
                         [&](uint8_t type)
                         {
                             switch (type)
                             {
                                 case 0:
                                     oBody.bodyPr = BodyPr(L"a");
                                     ReadEditorBinary(*oBody.bodyPr, oReader);
                                     return true;
                                 case 1:
                                     oBody.lstStyle = TextListStyle(L"a:lstStyle");
                                     ReadEditorBinary(*oBody.lstStyle, oReader);
                                     return true;
                                 case 2:
                                 {
                                     const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, end, 5);
                                     for (uint32_t i = 0; i < list.count && oReader.GetPosition() < list.end; ++i)
                                     {
                                         oReader.Skip(1);
                                         Binary::CheckChildRecord(oReader, list.end);
                                         Paragraph& paragraph = oBody.Paragrs.emplace_back();
                                         ReadEditorBinary(paragraph, oReader);
                                     }
                                     oReader.SeekTo(list.end);
                                     return true;
                                 }
                                 default: return false;
                             }
                         });
        Binary::FinishRecord(oReader, end);
        if (!oBody.bodyPr.IsSet()) oBody.bodyPr = BodyPr(L"a");
    }
}
