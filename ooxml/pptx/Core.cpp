#include "ooxml/pptx/Core.h"

#include "editor_binary/BinaryFileWriter.h"
#include "ooxml/common/Templates.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/pptx/Logic/BinaryRecords.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Xml.h"

namespace PPTX
{
    namespace
    {
        struct Field
        {
            const wchar_t* element;
            int index;
            NSCommon::nullable_string Core::*member;
        };

        // In the order of the XML part.
        const Field kFields[] = {
            {L"dc:title", 0, &Core::title},
            {L"dc:subject", 13, &Core::subject},
            {L"dc:creator", 1, &Core::creator},
            {L"cp:keywords", 10, &Core::keywords},
            {L"dc:description", 8, &Core::description},
            {L"dc:identifier", 9, &Core::identifier},
            {L"dc:language", 11, &Core::language},
            {L"cp:lastModifiedBy", 2, &Core::lastModifiedBy},
            {L"cp:revision", 3, &Core::revision},
            {L"cp:lastPrinted", 12, &Core::lastPrinted},
            {L"dcterms:created", 4, &Core::created},
            {L"dcterms:modified", 5, &Core::modified},
            {L"cp:category", 6, &Core::category},
            {L"cp:contentStatus", 7, &Core::contentStatus},
            {L"cp:version", 14, &Core::version},
        };

        NSCommon::nullable_string Core::*MemberOfIndex(int index)
        {
            for (const Field& field : kFields)
                if (field.index == index) return field.member;
            return nullptr;
        }

        void ReadAttributes(NSBinPptxRW::CBinaryStreamReader& oReader, Core& core, int first, int last)
        {
            for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
                 type = oReader.ReadAttributeType())
            {
                if (type < first || type > last) continue;
                core.*MemberOfIndex(type) = oReader.ReadCountedString();
            }
        }

        void WriteAttributes(NSBinPptxRW::CBinaryFileWriter& oWriter, const Core& core, int first, int last)
        {
            for (int index = first; index <= last; ++index)
                oWriter.WriteNullableStringItem(static_cast<uint8_t>(index), core.*MemberOfIndex(index));
        }
    }

    Core::Core(OOX::Document* pMainDocument, const OOX::CPartPath& oFilePath, FileMap& oReadParts)
        : WrapperFile(pMainDocument)
    {
        ReadPart(oFilePath, oReadParts);
    }

    OOX::PartTypeEntry Core::PartType() const { return OOX::FileTypes::Core; }

    void Core::ReadPart(const OOX::CPartPath& oFilePath, FileMap&)
    {
        XmlUtils::CXmlNode oRoot;
        if (!oRoot.FromXmlFile(oFilePath.GetPath())) return;
        for (const Field& field : kFields)
            this->*(field.member) = oRoot.ReadNodeTextBase(field.element);
    }

    void Core::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"cp:coreProperties");
        for (const wchar_t* prefix : {L"cp", L"dc", L"dcterms", L"dcmitype", L"xsi"})
            oWriter.WriteAttribute(std::wstring(L"xmlns:") + prefix,
                                   NSCommon::NamespaceOfPrefix(NamespaceTable, 35, prefix));
        oWriter.EndAttributes();
        for (const Field& field : kFields)
        {
            const NSCommon::nullable_string& value = this->*(field.member);
            if (!value.IsSet()) continue;
            const bool date = field.index == 4 || field.index == 5;
            // The dates (and the date of printing) are left out when empty.
            if ((date || field.index == 12) && value->empty()) continue;
            oWriter.StartNode(field.element);
            if (date) oWriter.WriteAttribute(L"xsi:type", L"dcterms:W3CDTF");
            oWriter.EndAttributes();
            oWriter.WriteStringXml(*value);
            oWriter.EndNode(field.element);
        }
        oWriter.EndNode(L"cp:coreProperties");
    }

    void Core::WriteEditorBinary(NSBinPptxRW::CBinaryFileWriter& oWriter) const
    {
        oWriter.BeginRecord(2);
        oWriter.WriteUInt8(Binary::kAttributesStart);
        WriteAttributes(oWriter, *this, 0, 5);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        oWriter.BeginRecord(0);
        oWriter.WriteUInt8(Binary::kAttributesStart);
        WriteAttributes(oWriter, *this, 6, 14);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        oWriter.EndRecord();
        oWriter.EndRecord();
    }

    void Core::ReadEditorBinary(NSBinPptxRW::CBinaryStreamReader& oReader)
    {
        oReader.Skip(1);
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        ReadAttributes(oReader, *this, 0, 5);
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
            ReadAttributes(oReader, *this, 6, 14);
            Binary::RequireInside(oReader.GetPosition(), childEnd);
            oReader.SeekTo(childEnd);
        }
        oReader.SeekTo(end);
    }
}
