// The editor-binary records of DrawingML colours and colour maps and of the
// document-properties parts of the presentation model.
#include <memory>
#include <string>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryRecords.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/pptx/App.h"
#include "ooxml/pptx/Core.h"
#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/HeadingVariant.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "platform/bedrock/Log.h"

namespace NSBinPptxRW
{
    using namespace PPTX::Logic;

    namespace
    {
        // The colour record types.
        constexpr uint8_t kRecordSrgb = 1;
        constexpr uint8_t kRecordPreset = 2;
        constexpr uint8_t kRecordScheme = 3;
        constexpr uint8_t kRecordSystem = 4;
    }

    // ---- colours --------------------------------------------------------

    void WriteEditorBinary(const ColorModifier& oModifier, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteStringItem(0, oModifier.name);
        oWriter.WriteNullableInt32Item(1, oModifier.val);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void WriteEditorBinary(const ColorBase& oColor, CBinaryFileWriter& oWriter)
    {
        uint8_t type = 0;
        if (dynamic_cast<const SrgbClr*>(&oColor))
            type = kRecordSrgb;
        else if (dynamic_cast<const PrstClr*>(&oColor))
            type = kRecordPreset;
        else if (dynamic_cast<const SchemeClr*>(&oColor))
            type = kRecordScheme;
        else if (dynamic_cast<const SysClr*>(&oColor))
            type = kRecordSystem;
        else
            return;
        oWriter.BeginRecord(type);
        oWriter.WriteUInt8(Binary::kAttributesStart);
        switch (type)
        {
            case kRecordSrgb:
                oWriter.WriteUInt8Item(0, oColor.red);
                oWriter.WriteUInt8Item(1, oColor.green);
                oWriter.WriteUInt8Item(2, oColor.blue);
                break;
            case kRecordPreset: oWriter.WriteStringItem(0, static_cast<const PrstClr&>(oColor).val.get()); break;
            case kRecordScheme:
                oWriter.WriteUInt8Item(0, static_cast<const SchemeClr&>(oColor).val.GetByteCode());
                break;
            default:
            {
                // A system colour carries the colour it had in the document, or
                // the system's colour of its name when it had none.
                const auto& sys = static_cast<const SysClr&>(oColor);
                const uint32_t rgb = sys.LastColor();
                const auto r = static_cast<uint8_t>(rgb >> 16), g = static_cast<uint8_t>(rgb >> 8),
                           b = static_cast<uint8_t>(rgb);
                oWriter.WriteStringItem(0, sys.val.get());
                oWriter.WriteUInt8Item(1, r);
                oWriter.WriteUInt8Item(2, g);
                oWriter.WriteUInt8Item(3, b);
                break;
            }
        }
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        if (!oColor.Modifiers.empty()) oWriter.WriteRecordArray(0, 1, oColor.Modifiers);
        oWriter.EndRecord();
    }

    void WriteEditorBinary(const UniColor& oColor, CBinaryFileWriter& oWriter)
    {
        if (oColor.m_color.IsSet()) WriteEditorBinary(*oColor.m_color, oWriter);
    }

    namespace
    {
        // The modifier list of a colour record.
        void ReadModifiers(ColorBase& oColor, CBinaryStreamReader& oReader, int64_t colorEnd)
        {
            const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, colorEnd, 7);
            for (uint32_t i = 0; i < list.count; ++i)
            {
                if (oReader.GetPosition() >= list.end) break;
                oReader.Skip(1);
                const int64_t recordEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(recordEnd, list.end);
                oReader.Skip(1);
                ColorModifier modifier;
                for (uint8_t index = oReader.ReadAttributeType();; index = oReader.ReadAttributeType())
                {
                    if (index == 0)
                        modifier.name = oReader.ReadCountedString();
                    else if (index == 1)
                        modifier.val = oReader.ReadInt32();
                    else
                        break;
                }
                Binary::RequireInside(oReader.GetPosition(), recordEnd);
                // The name is stored with the DrawingML prefix in place of its
                // own; a modifier whose local name is no XML name is dropped
                // (it could not be written).
                const size_t colon = modifier.name.find(L':');
                const std::wstring local =
                    colon == std::wstring::npos ? modifier.name : modifier.name.substr(colon + 1);
                oReader.SeekTo(recordEnd);
                if (!PPTX::XmlRead::IsNcName(local))
                {
                    NSLog::Warning(L"a colour modifier whose name is no XML name is dropped: " + modifier.name);
                    continue;
                }
                modifier.name = L"a:" + local;
                oColor.Modifiers.push_back(std::move(modifier));
            }
            oReader.SeekTo(list.end);
        }
    }

    void ReadEditorBinary(UniColor& oColor, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        if (oReader.GetPosition() >= end) return;
        const uint8_t type = oReader.ReadUInt8();
        const int64_t colorEnd = Binary::ReadRecordEnd(oReader);
        Binary::RequireInside(colorEnd, end);
        std::unique_ptr<ColorBase> pColor;
        switch (type)
        {
            case kRecordSrgb:
            {
                auto* p = new SrgbClr();
                pColor.reset(p);
                oReader.Skip(2);
                p->red = oReader.ReadUInt8();
                oReader.Skip(1);
                p->green = oReader.ReadUInt8();
                oReader.Skip(1);
                p->blue = oReader.ReadUInt8();
                oReader.Skip(1);
                break;
            }
            case kRecordPreset:
            {
                auto* p = new PrstClr();
                pColor.reset(p);
                oReader.Skip(2);
                p->val.SetFromString(oReader.ReadCountedString());
                oReader.Skip(1);
                break;
            }
            case kRecordScheme:
            {
                auto* p = new SchemeClr();
                pColor.reset(p);
                oReader.Skip(2);
                p->val.SetFromString(std::wstring(PPTX::Limit::SchemeColorName(oReader.ReadUInt8())));
                oReader.Skip(1);
                break;
            }
            case kRecordSystem:
            {
                auto* p = new SysClr();
                pColor.reset(p);
                p->m_bHasLastColor = true;
                oReader.Skip(1);
                for (uint8_t index = oReader.ReadAttributeType(); index != Binary::kAttributesEnd;
                     index = oReader.ReadAttributeType())
                {
                    if (index == 0)
                        p->val.SetFromString(oReader.ReadCountedString());
                    else if (index == 1)
                        p->red = oReader.ReadUInt8();
                    else if (index == 2)
                        p->green = oReader.ReadUInt8();
                    else if (index == 3)
                        p->blue = oReader.ReadUInt8();
                }
                break;
            }
            default: oReader.SeekTo(end); return;
        }
        Binary::RequireInside(oReader.GetPosition(), colorEnd);
        if (oReader.GetPosition() < colorEnd && oReader.ReadUInt8() == 0) ReadModifiers(*pColor, oReader, colorEnd);
        oColor.m_color.Reset(pColor.release());
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const Highlight& oHighlight, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        oWriter.WriteRecordElement(0, oHighlight.Color);
    }

    void ReadEditorBinary(Highlight& oHighlight, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        while (oReader.ReadAttributeType() != Binary::kAttributesEnd)
        {
        }
        while (oReader.GetPosition() < end)
        {
            // Other types are passed over a byte at a time.
            if (oReader.ReadUInt8() != 0) continue;
            Binary::CheckChildRecord(oReader, end);
            ReadEditorBinary(oHighlight.Color, oReader);
        }
        oReader.SeekTo(end);
    }

    // ---- colour maps ------------------------------------------------------

    void WriteEditorBinary(const ClrMap& oMap, CBinaryFileWriter& oWriter)
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        for (const auto& [role, value] : oMap.ColorMap)
        {
            oWriter.WriteUInt8(PPTX::Limit::SchemeColorNumber(role));
            oWriter.WriteUInt8(value.GetByteCode());
        }
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void ReadEditorBinary(ClrMap& oMap, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        for (uint8_t index = oReader.ReadAttributeType(); index != Binary::kAttributesEnd;
             index = oReader.ReadAttributeType())
        {
            // A number outside the twelve theme colours reads as accent1.
            PPTX::Limit::ColorSchemeIndex value;
            value.SetFromString(std::wstring(PPTX::Limit::SchemeColorName(oReader.ReadUInt8())));
            oMap.ColorMap.emplace(std::wstring(PPTX::Limit::SchemeColorName(index)), value);
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        oReader.SeekTo(end);
    }

    void WriteEditorBinary(const ClrMapOvr& oOverride, CBinaryFileWriter& oWriter)
    {
        if (oOverride.overrideClrMapping.IsSet()) oWriter.WriteRecordElement(0, *oOverride.overrideClrMapping);
    }

    void ReadEditorBinary(ClrMapOvr& oOverride, CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        if (oReader.GetPosition() < end)
        {
            oReader.Skip(1);  // the child's type byte, whatever it is
            Binary::CheckChildRecord(oReader, end);
            auto* pMap = new ClrMap(L"p:clrMap");
            oOverride.overrideClrMapping.AttachElement(pMap);
            ReadEditorBinary(*pMap, oReader);
        }
        oReader.SeekTo(end);
    }

    // ---- document properties ---------------------------------------------

    void WriteEditorBinary(const HeadingVariant&, CBinaryFileWriter&) {}
    void ReadEditorBinary(HeadingVariant&, CBinaryStreamReader& oReader) { oReader.SkipCountedBlock(); }
    void WriteEditorBinary(const PartTitle&, CBinaryFileWriter&) {}
    void ReadEditorBinary(PartTitle&, CBinaryStreamReader& oReader) { oReader.SkipCountedBlock(); }

    namespace
    {
        const PPTX::AppProperty* AppPropertyOfIndex(int index)
        {
            for (const PPTX::AppProperty& property : PPTX::App::Properties())
                if (property.recordIndex == index) return &property;
            return nullptr;
        }

        void WriteAppAttributes(const PPTX::App& oApp, CBinaryFileWriter& oWriter, int first, int last)
        {
            for (int index = first; index <= last; ++index)
            {
                const PPTX::AppProperty* property = AppPropertyOfIndex(index);
                if (!property) continue;
                const auto type = static_cast<uint8_t>(index);
                if (property->text)
                    oWriter.WriteNullableStringItem(type, oApp.*(property->text));
                else if (property->number)
                    oWriter.WriteNullableInt32Item(type, oApp.*(property->number));
                else
                    oWriter.WriteNullableBooleanItem(type, oApp.*(property->flag));
            }
        }

        // Attribute pairs until the block's end; indexes outside [first, last]
        // carry no value.
        void ReadAppAttributes(PPTX::App& oApp, CBinaryStreamReader& oReader, int first, int last)
        {
            for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
                 type = oReader.ReadAttributeType())
            {
                if (type < first || type > last) continue;
                const PPTX::AppProperty* property = AppPropertyOfIndex(type);
                if (!property) continue;
                if (property->text)
                    oApp.*(property->text) = oReader.ReadCountedString();
                else if (property->number)
                    oApp.*(property->number) = oReader.ReadInt32();
                else
                    oApp.*(property->flag) = oReader.ReadBool();
            }
        }

        NSCommon::nullable_string PPTX::Core::*CoreMemberOfIndex(int index)
        {
            for (const PPTX::CoreProperty& property : PPTX::Core::Properties())
                if (property.recordIndex == index) return property.member;
            return nullptr;
        }

        void WriteCoreAttributes(const PPTX::Core& oCore, CBinaryFileWriter& oWriter, int first, int last)
        {
            for (int index = first; index <= last; ++index)
                oWriter.WriteNullableStringItem(static_cast<uint8_t>(index), oCore.*CoreMemberOfIndex(index));
        }

        void ReadCoreAttributes(PPTX::Core& oCore, CBinaryStreamReader& oReader, int first, int last)
        {
            for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
                 type = oReader.ReadAttributeType())
            {
                if (type < first || type > last) continue;
                oCore.*CoreMemberOfIndex(type) = oReader.ReadCountedString();
            }
        }

        // The record of a document-properties part: the main block of the
        // first indexes, then child record 0 with the others.
        template<class Part, class Write>
        void WritePropertiesRecord(uint8_t type, const Part& oPart, CBinaryFileWriter& oWriter, int split, int last,
                                   Write write)
        {
            oWriter.BeginRecord(type);
            oWriter.WriteUInt8(Binary::kAttributesStart);
            write(oPart, oWriter, 0, split - 1);
            oWriter.WriteUInt8(Binary::kAttributesEnd);
            oWriter.BeginRecord(0);
            oWriter.WriteUInt8(Binary::kAttributesStart);
            write(oPart, oWriter, split, last);
            oWriter.WriteUInt8(Binary::kAttributesEnd);
            oWriter.EndRecord();
            oWriter.EndRecord();
        }

        template<class Part, class Read>
        void ReadPropertiesRecord(Part& oPart, CBinaryStreamReader& oReader, int split, int last, Read read)
        {
            oReader.Skip(1);
            const int64_t end = Binary::ReadRecordEnd(oReader);
            oReader.Skip(1);
            read(oPart, oReader, 0, split - 1);
            Binary::RequireInside(oReader.GetPosition(), end);
            while (oReader.GetPosition() < end)
            {
                const uint8_t type = oReader.ReadUInt8();
                Binary::CheckChildRecord(oReader, end);
                if (type != 0)
                {
                    oReader.SkipCountedBlock();
                    continue;
                }
                const int64_t childEnd = Binary::ReadRecordEnd(oReader);
                oReader.Skip(1);
                read(oPart, oReader, split, last);
                Binary::RequireInside(oReader.GetPosition(), childEnd);
                oReader.SeekTo(childEnd);
            }
            oReader.SeekTo(end);
        }
    }

    void WriteEditorBinary(const PPTX::App& oApp, CBinaryFileWriter& oWriter)
    {
        WritePropertiesRecord(1, oApp, oWriter, 16, 22, WriteAppAttributes);
    }

    void ReadEditorBinary(PPTX::App& oApp, CBinaryStreamReader& oReader)
    {
        ReadPropertiesRecord(oApp, oReader, 16, 22, ReadAppAttributes);
    }

    void WriteEditorBinary(const PPTX::Core& oCore, CBinaryFileWriter& oWriter)
    {
        WritePropertiesRecord(2, oCore, oWriter, 6, 14, WriteCoreAttributes);
    }

    void ReadEditorBinary(PPTX::Core& oCore, CBinaryStreamReader& oReader)
    {
        ReadPropertiesRecord(oCore, oReader, 6, 14, ReadCoreAttributes);
    }
}
