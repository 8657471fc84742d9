// The editor-binary records of DrawingML geometry, transforms and 3-D
// elements of the presentation model.
#include <memory>
#include <string>
#include <type_traits>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryRecords.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/pptx/Logic/Geometry.h"
#include "ooxml/pptx/Logic/Scene3d.h"
#include "ooxml/pptx/Logic/Sp3d.h"
#include "ooxml/pptx/Logic/Xfrm.h"

namespace NSBinPptxRW
{
    using namespace PPTX::Logic;

    // ---- guides -------------------------------------------------------------

    void WriteEditorBinary(const Gd& oGd, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        if (oGd.name.IsSet() && oGd.fmla.IsSet())
        {
            oWriter.WriteStringItem(0, *oGd.name);
            // Tokens end at a blank; blanks at the start of a token stay in it.
            const std::wstring& formula = *oGd.fmla;
            size_t start = 0;
            int token = 0;
            auto emit = [&](size_t end)
            {
                const std::wstring_view text(formula.data() + start, end - start);
                if (token == 0) oWriter.WriteInt32Item(1, Gd::GetFormulaKind(text));
                // Past 248 operands the index would reach the block's end byte:
                // further operands cannot be stored.
                else if (token + 1 < Binary::kAttributesStart)
                    oWriter.WriteStringItem(static_cast<uint8_t>(token + 1), text.data(), text.size());
                ++token;
            };
            bool hasNonBlank = false;
            for (size_t i = 0; i < formula.size(); ++i)
            {
                if (formula[i] != L' ')
                    hasNonBlank = true;
                else if (hasNonBlank)
                {
                    emit(i);
                    start = i + 1;
                    hasNonBlank = false;
                }
            }
            if (start < formula.size()) emit(formula.size());
        }
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void ReadEditorBinary(Gd& oGd, CBinaryStreamReader& oReader)
    {
        oReader.Skip(5);
        std::wstring formula;
        for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
             type = oReader.ReadAttributeType())
        {
            if (type == 0)
                oGd.name = oReader.ReadCountedString();
            else if (type == 1)
                formula = Gd::GetFormulaOperator(oReader.ReadInt32());
            else
            {
                formula += L' ';
                formula += oReader.ReadCountedString();
            }
        }
        if (!formula.empty()) oGd.fmla = formula;
    }

    // ---- rectangles and connection sites ------------------------------------

    void WriteEditorBinary(const Rect& oRect, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteNullableStringItem(0, oRect.l);
        oWriter.WriteNullableStringItem(1, oRect.t);
        oWriter.WriteNullableStringItem(2, oRect.r);
        oWriter.WriteNullableStringItem(3, oRect.b);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void ReadEditorBinary(Rect& oRect, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        NSCommon::nullable_string* edges[4] = {&oRect.l, &oRect.t, &oRect.r, &oRect.b};
        for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
             type = oReader.ReadAttributeType())
            if (type < 4) *edges[type] = oReader.ReadCountedString();
        Binary::RequireInside(oReader.GetPosition(), end);
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const Cxn& oCxn, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteStringItem(0, oCxn.x);
        oWriter.WriteStringItem(1, oCxn.y);
        oWriter.WriteStringItem(2, oCxn.ang);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    // ---- path commands and paths --------------------------------------------

    namespace
    {
        // The operand texts of a command in record index order; their count.
        // The record type tells the command's class: 1 and 2 hold one point,
        // 6 two, 4 three, 5 is the arc; the others hold no text.
        template<class Command, class Text>
        int CommandTexts(Command& oCommand, Text* texts[6])
        {
            using Points1 = std::conditional_t<std::is_const_v<Command>, const PointsCommand<1>, PointsCommand<1>>;
            using Points2 = std::conditional_t<std::is_const_v<Command>, const PointsCommand<2>, PointsCommand<2>>;
            using Points3 = std::conditional_t<std::is_const_v<Command>, const PointsCommand<3>, PointsCommand<3>>;
            using Arc = std::conditional_t<std::is_const_v<Command>, const ArcTo, ArcTo>;
            int count = 0;
            auto points = [&](auto& list)
            {
                for (auto& point : list)
                {
                    texts[count++] = &point.x;
                    texts[count++] = &point.y;
                }
            };
            switch (oCommand.RecordType())
            {
                case 1:
                case 2: points(static_cast<Points1&>(oCommand).points); break;
                case 6: points(static_cast<Points2&>(oCommand).points); break;
                case 4: points(static_cast<Points3&>(oCommand).points); break;
                case 5:
                {
                    Arc& arc = static_cast<Arc&>(oCommand);
                    texts[count++] = &arc.wR;
                    texts[count++] = &arc.hR;
                    texts[count++] = &arc.stAng;
                    texts[count++] = &arc.swAng;
                    break;
                }
                default: break;
            }
            return count;
        }
    }

    void WriteEditorBinary(const PathBase& oCommand, CBinaryFileWriter& oWriter)
    {
        oWriter.BeginRecord(oCommand.RecordType());
        // A close command's record has an empty body.
        if (oCommand.RecordType() != 3)
        {
            const std::wstring* texts[6] = {};
            const int count = CommandTexts(oCommand, texts);
            oWriter.WriteUInt8(Binary::kAttributesStart);
            for (int i = 0; i < count; ++i)
                oWriter.WriteStringItem(static_cast<uint8_t>(i), *texts[i]);
            oWriter.WriteUInt8(Binary::kAttributesEnd);
        }
        oWriter.EndRecord();
    }

    void WriteEditorBinary(const UniPath2D& oPath, CBinaryFileWriter& oWriter)
    {
        if (oPath.m_element.IsSet()) WriteEditorBinary(*oPath.m_element, oWriter);
    }

    void WriteEditorBinary(const Path2D& oPath, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteNullableBooleanItem(0, oPath.extrusionOk);
        oWriter.WriteLimitIfSet(1, oPath.fill);
        oWriter.WriteNullableInt32Item(2, oPath.h);
        oWriter.WriteNullableBooleanItem(3, oPath.stroke);
        oWriter.WriteNullableInt32Item(4, oPath.w);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        oWriter.WriteRecordArray(0, 1, oPath.Paths);
    }

    namespace
    {
        // An empty command of the record type; null for an unknown type.
        PathBase* NewCommand(uint8_t type)
        {
            switch (type)
            {
                case 1: return new MoveTo();
                case 2: return new LineTo();
                case 3: return new Close();
                case 4: return new CubicBezTo();
                case 5: return new ArcTo();
                case 6: return new QuadBezTo();
                default: return nullptr;
            }
        }

        void ReadCommands(Path2D& oPath, CBinaryStreamReader& oReader, int64_t parentEnd)
        {
            // Each entry is at least its item record's header.
            const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, parentEnd, 5);
            for (uint32_t i = 0; i < list.count; ++i)
            {
                Binary::RequireEntry(oReader, list.end);
                oReader.Skip(1);  // the item record's type
                const int64_t itemEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(itemEnd, list.end);
                oPath.Paths.emplace_back();
                // An item with an empty body (a holder of no command) holds none.
                if (oReader.GetPosition() < itemEnd)
                {
                    const uint8_t type = oReader.ReadUInt8();
                    const int64_t commandEnd = Binary::ReadRecordEnd(oReader);
                    Binary::RequireInside(commandEnd, itemEnd);
                    // The operands are read into the new command; those it does
                    // not have (and all of an unknown command) are passed over.
                    std::unique_ptr<PathBase> pCommand(NewCommand(type));
                    std::wstring* texts[6] = {};
                    if (pCommand) CommandTexts(*pCommand, texts);
                    if (type != 3 && oReader.GetPosition() < commandEnd)
                    {
                        oReader.Skip(1);
                        for (uint8_t index = oReader.ReadAttributeType(); index != Binary::kAttributesEnd;
                             index = oReader.ReadAttributeType())
                        {
                            const std::wstring& text = oReader.ReadCountedString();
                            if (index <= 5 && texts[index]) *texts[index] = text;
                        }
                        Binary::RequireInside(oReader.GetPosition(), commandEnd);
                    }
                    oPath.Paths.back().m_element.Reset(pCommand.release());
                    oReader.SeekTo(commandEnd);
                }
                oReader.SeekTo(itemEnd);
            }
            oReader.SeekTo(list.end);
        }
    }

    void ReadEditorBinary(Path2D& oPath, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
             type = oReader.ReadAttributeType())
        {
            switch (type)
            {
                case 0: oPath.extrusionOk = oReader.ReadBool(); break;
                case 1: oPath.fill.SetFromByteCode(oReader.ReadUInt8()); break;
                case 2: oPath.h = oReader.ReadInt32(); break;
                case 3: oPath.stroke = oReader.ReadBool(); break;
                case 4: oPath.w = oReader.ReadInt32(); break;
                default: break;
            }
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        while (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            if (type == 0)
                ReadCommands(oPath, oReader, end);
            else
            {
                Binary::CheckChildRecord(oReader, end);
                oReader.SkipCountedBlock();
            }
        }
        oReader.SeekTo(end);
    }

    // ---- handles ------------------------------------------------------------

    void WriteEditorBinary(const Ah& oHandle, CBinaryFileWriter& oWriter)
    {
        oWriter.BeginRecord(oHandle.Traits().recordType);
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteStringItem(0, oHandle.x);
        oWriter.WriteStringItem(1, oHandle.y);
        for (int i = 0; i < 6; ++i)
            oWriter.WriteNullableStringItem(static_cast<uint8_t>(2 + i), oHandle.values[i]);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        oWriter.EndRecord();
    }

    void WriteEditorBinary(const AhBase& oHandle, CBinaryFileWriter& oWriter)
    {
        if (oHandle.m_element.IsSet()) WriteEditorBinary(*oHandle.m_element, oWriter);
    }

    // ---- preset and custom geometry -----------------------------------------

    void WriteEditorBinary(const PrstGeom& oGeom, CBinaryFileWriter& oWriter)
    {
        oWriter.BeginRecord(1);
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteStringItem(0, oGeom.prst.get());
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        oWriter.WriteRecordArray(0, 1, oGeom.avLst);
        oWriter.EndRecord();
    }

    void WriteEditorBinary(const CustGeom& oGeom, CBinaryFileWriter& oWriter)
    {
        oWriter.BeginRecord(2);
        oWriter.WriteRecordArray(0, 1, oGeom.avLst);
        oWriter.WriteRecordArray(1, 1, oGeom.gdLst);
        oWriter.WriteRecordArray(2, 1, oGeom.ahLst);
        oWriter.WriteRecordArray(3, 1, oGeom.cxnLst);
        oWriter.WriteRecordArray(4, 1, oGeom.pathLst);
        if (oGeom.rect.IsSet()) oWriter.WriteRecordElement(5, *oGeom.rect);
        oWriter.EndRecord();
    }

    void WriteEditorBinary(const Geometry& oGeometry, CBinaryFileWriter& oWriter)
    {
        if (const auto* p = dynamic_cast<const PrstGeom*>(oGeometry.GetElem()))
            WriteEditorBinary(*p, oWriter);
        else if (const auto* p = dynamic_cast<const CustGeom*>(oGeometry.GetElem()))
            WriteEditorBinary(*p, oWriter);
    }

    namespace
    {
        // A guide list: per entry its type byte, then the guide's record.
        void ReadGuideArray(CBinaryStreamReader& oReader, int64_t parentEnd, std::vector<Gd>& list)
        {
            const Binary::ArrayHeader array = Binary::ReadArrayHeader(oReader, parentEnd, 7);
            for (uint32_t i = 0; i < array.count; ++i)
            {
                Binary::RequireEntry(oReader, array.end);
                oReader.Skip(1);
                list.emplace_back();
                ReadEditorBinary(list.back(), oReader);
                Binary::RequireInside(oReader.GetPosition(), array.end);
            }
            oReader.SeekTo(array.end);
        }

        // Reads (index, counted string) pairs until the block's end into the
        // texts by index; other indexes carry no value.
        template<size_t N>
        void ReadStringAttributes(CBinaryStreamReader& oReader, std::wstring* (&texts)[N], bool* seen)
        {
            for (uint8_t index = oReader.ReadAttributeType(); index != Binary::kAttributesEnd;
                 index = oReader.ReadAttributeType())
            {
                if (index >= N) continue;
                *texts[index] = oReader.ReadCountedString();
                if (seen) seen[index] = true;
            }
        }

        void ReadHandleArray(CBinaryStreamReader& oReader, int64_t parentEnd, std::vector<AhBase>& list)
        {
            const Binary::ArrayHeader array = Binary::ReadArrayHeader(oReader, parentEnd, 5);
            for (uint32_t i = 0; i < array.count; ++i)
            {
                Binary::RequireEntry(oReader, array.end);
                oReader.Skip(1);
                const int64_t itemEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(itemEnd, array.end);
                list.emplace_back();
                // A holder that held nothing was written as an empty item.
                if (oReader.GetPosition() < itemEnd)
                {
                    const uint8_t handleType = oReader.ReadUInt8();
                    const int64_t handleEnd = Binary::ReadRecordEnd(oReader);
                    Binary::RequireInside(handleEnd, itemEnd);
                    oReader.Skip(1);
                    std::unique_ptr<Ah> pHandle(handleType == 1 ? static_cast<Ah*>(new AhPolar())
                                                                : static_cast<Ah*>(new AhXY()));
                    std::wstring values[6];
                    std::wstring* texts[8] = {&pHandle->x, &pHandle->y, &values[0], &values[1],
                                              &values[2],  &values[3],  &values[4], &values[5]};
                    bool seen[8] = {};
                    ReadStringAttributes(oReader, texts, seen);
                    for (int k = 0; k < 6; ++k)
                        if (seen[2 + k]) pHandle->values[k] = values[k];
                    Binary::RequireInside(oReader.GetPosition(), handleEnd);
                    list.back().m_element.Reset(pHandle.release());
                }
                oReader.SeekTo(itemEnd);
            }
            oReader.SeekTo(array.end);
        }

        void ReadConnectionArray(CBinaryStreamReader& oReader, int64_t parentEnd, std::vector<Cxn>& list)
        {
            const Binary::ArrayHeader array = Binary::ReadArrayHeader(oReader, parentEnd, 5);
            for (uint32_t i = 0; i < array.count; ++i)
            {
                Binary::RequireEntry(oReader, array.end);
                oReader.Skip(1);
                const int64_t itemEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(itemEnd, array.end);
                oReader.Skip(1);
                list.emplace_back();
                Cxn& site = list.back();
                std::wstring* texts[3] = {&site.x, &site.y, &site.ang};
                ReadStringAttributes(oReader, texts, nullptr);
                Binary::RequireInside(oReader.GetPosition(), itemEnd);
                oReader.SeekTo(itemEnd);
            }
            oReader.SeekTo(array.end);
        }

        void ReadPathArray(CBinaryStreamReader& oReader, int64_t parentEnd, std::vector<Path2D>& list)
        {
            const Binary::ArrayHeader array = Binary::ReadArrayHeader(oReader, parentEnd, 5);
            for (uint32_t i = 0; i < array.count; ++i)
            {
                Binary::RequireEntry(oReader, array.end);
                oReader.Skip(1);
                Binary::CheckChildRecord(oReader, array.end);
                list.emplace_back();
                ReadEditorBinary(list.back(), oReader);
            }
            oReader.SeekTo(array.end);
        }

        // The text rectangle: named "a:rect", the shape's own guide names as
        // the edges the record does not give.
        void ReadTextRect(CBinaryStreamReader& oReader, int64_t parentEnd, NSCommon::nullable<Rect>& rect)
        {
            const int64_t end = Binary::ReadRecordEnd(oReader);
            Binary::RequireInside(end, parentEnd);
            oReader.Skip(1);
            std::wstring texts[4] = {L"l", L"t", L"r", L"b"};
            std::wstring* targets[4] = {&texts[0], &texts[1], &texts[2], &texts[3]};
            ReadStringAttributes(oReader, targets, nullptr);
            Binary::RequireInside(oReader.GetPosition(), end);
            Rect* pRect = new Rect();
            rect.AttachElement(pRect);
            pRect->m_name = L"a:rect";
            pRect->l = texts[0];
            pRect->t = texts[1];
            pRect->r = texts[2];
            pRect->b = texts[3];
            oReader.SeekTo(end);
        }

        // Passes over a child record of a type the reader does not know.
        void SkipChild(CBinaryStreamReader& oReader, int64_t parentEnd)
        {
            Binary::CheckChildRecord(oReader, parentEnd);
            oReader.SkipCountedBlock();
        }
    }

    void ReadEditorBinary(Geometry& oGeometry, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        if (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            if (type == 1 || type == 2)
            {
                const int64_t innerEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(innerEnd, end);
                if (type == 1)
                {
                    oReader.Skip(1);
                    std::unique_ptr<PrstGeom> pGeom(new PrstGeom());
                    uint8_t index = oReader.ReadAttributeType();
                    while (index == 0)
                    {
                        pGeom->prst.SetFromString(oReader.ReadCountedString());
                        index = oReader.ReadAttributeType();
                    }
                    Binary::RequireInside(oReader.GetPosition(), innerEnd);
                    while (oReader.GetPosition() < innerEnd)
                    {
                        if (oReader.ReadUInt8() == 0)
                            ReadGuideArray(oReader, innerEnd, pGeom->avLst);
                        else
                            SkipChild(oReader, innerEnd);
                    }
                    oGeometry.m_element.Reset(pGeom.release());
                }
                else
                {
                    std::unique_ptr<CustGeom> pGeom(new CustGeom());
                    while (oReader.GetPosition() < innerEnd)
                    {
                        switch (oReader.ReadUInt8())
                        {
                            case 0: ReadGuideArray(oReader, innerEnd, pGeom->avLst); break;
                            case 1: ReadGuideArray(oReader, innerEnd, pGeom->gdLst); break;
                            case 2: ReadHandleArray(oReader, innerEnd, pGeom->ahLst); break;
                            case 3: ReadConnectionArray(oReader, innerEnd, pGeom->cxnLst); break;
                            case 4: ReadPathArray(oReader, innerEnd, pGeom->pathLst); break;
                            case 5: ReadTextRect(oReader, innerEnd, pGeom->rect); break;
                            default: SkipChild(oReader, innerEnd); break;
                        }
                    }
                    oGeometry.m_element.Reset(pGeom.release());
                }
                oReader.SeekTo(innerEnd);
            }
        }
        oReader.SeekTo(end);
    }

    // ---- transform ----------------------------------------------------------

    void WriteEditorBinary(const Xfrm& oXfrm, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteNullableInt32Item(0, oXfrm.offX);
        oWriter.WriteNullableInt32Item(1, oXfrm.offY);
        oWriter.WriteNullableInt32Item(2, oXfrm.extX);
        oWriter.WriteNullableInt32Item(3, oXfrm.extY);
        oWriter.WriteNullableInt32Item(4, oXfrm.chOffX);
        oWriter.WriteNullableInt32Item(5, oXfrm.chOffY);
        oWriter.WriteNullableInt32Item(6, oXfrm.chExtX);
        oWriter.WriteNullableInt32Item(7, oXfrm.chExtY);
        oWriter.WriteNullableBooleanItem(8, oXfrm.flipH);
        oWriter.WriteNullableBooleanItem(9, oXfrm.flipV);
        oWriter.WriteNullableInt32Item(10, oXfrm.rot);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void ReadEditorBinary(Xfrm& oXfrm, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        NSCommon::nullable_int* ints[8] = {&oXfrm.offX,   &oXfrm.offY,   &oXfrm.extX,   &oXfrm.extY,
                                           &oXfrm.chOffX, &oXfrm.chOffY, &oXfrm.chExtX, &oXfrm.chExtY};
        for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
             type = oReader.ReadAttributeType())
        {
            if (type < 8)
                *ints[type] = oReader.ReadInt32();
            else if (type == 8)
                oXfrm.flipH = oReader.ReadBool();
            else if (type == 9)
                oXfrm.flipV = oReader.ReadBool();
            else if (type == 10)
                oXfrm.rot = oReader.ReadInt32();
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        oReader.SeekTo(end);
    }

    // ---- rotation, camera, light rig ----------------------------------------

    namespace
    {
        // The rotation child records (type 0) of a camera or light rig.
        void ReadRotationRecords(CBinaryStreamReader& oReader, int64_t end, NSCommon::nullable<Rot>& rot)
        {
            while (oReader.GetPosition() < end)
            {
                const uint8_t type = oReader.ReadUInt8();
                Binary::CheckChildRecord(oReader, end);
                if (type == 0)
                {
                    Rot* pRot = new Rot();
                    rot.AttachElement(pRot);
                    ReadEditorBinary(*pRot, oReader);
                }
                else
                    oReader.SkipCountedBlock();
            }
        }
    }

    void WriteEditorBinary(const Rot& oRot, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteNullableInt32Item(0, oRot.lat);
        oWriter.WriteNullableInt32Item(1, oRot.lon);
        oWriter.WriteNullableInt32Item(2, oRot.rev);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void ReadEditorBinary(Rot& oRot, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        // Another index ends the block.
        for (uint8_t type = oReader.ReadAttributeType(); type <= 2; type = oReader.ReadAttributeType())
        {
            const int32_t value = oReader.ReadInt32();
            (type == 0 ? oRot.lat : type == 1 ? oRot.lon : oRot.rev) = value;
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const Camera& oCamera, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteUInt8Item(0, oCamera.prst.GetByteCode());
        oWriter.WriteNullableInt32Item(1, oCamera.fov);
        oWriter.WriteNullableInt32Item(2, oCamera.zoom);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        if (oCamera.rot.IsSet()) oWriter.WriteRecordElement(0, *oCamera.rot);
    }

    void ReadEditorBinary(Camera& oCamera, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        for (uint8_t type = oReader.ReadAttributeType(); type <= 2; type = oReader.ReadAttributeType())
        {
            if (type == 0)
                oCamera.prst.SetFromByteCode(oReader.ReadUInt8());
            else
                (type == 1 ? oCamera.fov : oCamera.zoom) = oReader.ReadInt32();
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        ReadRotationRecords(oReader, end, oCamera.rot);
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const LightRig& oRig, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteUInt8Item(0, oRig.dir.GetByteCode());
        oWriter.WriteUInt8Item(1, oRig.rig.GetByteCode());
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        if (oRig.rot.IsSet()) oWriter.WriteRecordElement(0, *oRig.rot);
    }

    void ReadEditorBinary(LightRig& oRig, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        for (uint8_t type = oReader.ReadAttributeType(); type <= 1; type = oReader.ReadAttributeType())
        {
            if (type == 0)
                oRig.dir.SetFromByteCode(oReader.ReadUInt8());
            else
                oRig.rig.SetFromByteCode(oReader.ReadUInt8());
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        ReadRotationRecords(oReader, end, oRig.rot);
        oReader.SeekTo(end);
    }

    // ---- backdrop and scene -------------------------------------------------

    void WriteEditorBinary(const Backdrop& oBackdrop, CBinaryFileWriter& oWriter)
    {
        const int32_t values[9] = {oBackdrop.anchorX, oBackdrop.anchorY, oBackdrop.anchorZ,
                                   oBackdrop.normDx,  oBackdrop.normDy,  oBackdrop.normDz,
                                   oBackdrop.upDx,    oBackdrop.upDy,    oBackdrop.upDz};
        oWriter.WriteUInt8(Binary::kAttributesStart);
        for (int i = 0; i < 9; ++i)
            oWriter.WriteInt32Item(static_cast<uint8_t>(i), values[i]);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void ReadEditorBinary(Backdrop& oBackdrop, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        int32_t* targets[9] = {&oBackdrop.anchorX, &oBackdrop.anchorY, &oBackdrop.anchorZ,
                               &oBackdrop.normDx,  &oBackdrop.normDy,  &oBackdrop.normDz,
                               &oBackdrop.upDx,    &oBackdrop.upDy,    &oBackdrop.upDz};
        for (uint8_t type = oReader.ReadAttributeType(); type <= 8; type = oReader.ReadAttributeType())
            *targets[type] = oReader.ReadInt32();
        Binary::RequireInside(oReader.GetPosition(), end);
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const Scene3d& oScene, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        if (oScene.camera.IsSet()) oWriter.WriteRecordElement(0, *oScene.camera);
        if (oScene.lightRig.IsSet()) oWriter.WriteRecordElement(1, *oScene.lightRig);
        if (oScene.backdrop.IsSet()) oWriter.WriteRecordElement(2, *oScene.backdrop);
    }

    namespace
    {
        // A new element of the holder's class, in place of the one held, reads
        // its record.
        template<class T>
        void ReadNewChild(NSCommon::nullable<T>& holder, CBinaryStreamReader& oReader)
        {
            T* p = new T();
            holder.AttachElement(p);
            ReadEditorBinary(*p, oReader);
        }
    }

    void ReadEditorBinary(Scene3d& oScene, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        (void)oReader.ReadAttributeType();  // the (empty) attribute block's end
        Binary::RequireInside(oReader.GetPosition(), end);
        while (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            Binary::CheckChildRecord(oReader, end);
            switch (type)
            {
                case 0: ReadNewChild(oScene.camera, oReader); break;
                case 1: ReadNewChild(oScene.lightRig, oReader); break;
                case 2: ReadNewChild(oScene.backdrop, oReader); break;
                default: oReader.SkipCountedBlock(); break;
            }
        }
        oReader.SeekTo(end);
    }

    // ---- bevel and 3-D shape ------------------------------------------------

    void WriteEditorBinary(const Bevel& oBevel, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteNullableInt32Item(0, oBevel.w);
        oWriter.WriteNullableInt32Item(1, oBevel.h);
        oWriter.WriteLimitIfSet(2, oBevel.prst);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void ReadEditorBinary(Bevel& oBevel, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        for (uint8_t type = oReader.ReadAttributeType(); type <= 2; type = oReader.ReadAttributeType())
        {
            if (type == 2)
                oBevel.prst.SetFromByteCode(oReader.ReadUInt8());
            else
                (type == 0 ? oBevel.w : oBevel.h) = oReader.ReadInt32();
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const Sp3d& oSp3d, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteNullableInt32Item(0, oSp3d.contourW);
        oWriter.WriteNullableInt32Item(1, oSp3d.extrusionH);
        oWriter.WriteLimitIfSet(2, oSp3d.prstMaterial);
        oWriter.WriteNullableInt32Item(3, oSp3d.z);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        if (oSp3d.bevelT.IsSet()) oWriter.WriteRecordElement(0, *oSp3d.bevelT);
        if (oSp3d.bevelB.IsSet()) oWriter.WriteRecordElement(1, *oSp3d.bevelB);
        oWriter.WriteRecordElement(2, oSp3d.extrusionClr);
        oWriter.WriteRecordElement(3, oSp3d.contourClr);
    }

    void ReadEditorBinary(Sp3d& oSp3d, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        for (uint8_t type = oReader.ReadAttributeType(); type <= 3; type = oReader.ReadAttributeType())
        {
            if (type == 2)
                oSp3d.prstMaterial.SetFromByteCode(oReader.ReadUInt8());
            else
                (type == 0 ? oSp3d.contourW : type == 1 ? oSp3d.extrusionH : oSp3d.z) = oReader.ReadInt32();
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        while (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            Binary::CheckChildRecord(oReader, end);
            switch (type)
            {
                case 0:
                case 1:
                {
                    Bevel* p = new Bevel(type == 0 ? L"bevelT" : L"bevelB");
                    (type == 0 ? oSp3d.bevelT : oSp3d.bevelB).AttachElement(p);
                    ReadEditorBinary(*p, oReader);
                    break;
                }
                case 2: ReadEditorBinary(oSp3d.extrusionClr, oReader); break;
                case 3: ReadEditorBinary(oSp3d.contourClr, oReader); break;
                default: oReader.SkipCountedBlock(); break;
            }
        }
        oReader.SeekTo(end);
    }
}
