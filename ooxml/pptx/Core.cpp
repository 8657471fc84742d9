#include "ooxml/pptx/Core.h"

#include "ooxml/common/Templates.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Xml.h"

namespace PPTX
{
    namespace
    {
        // In the order of the XML part.
        const CoreProperty kFields[] = {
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

    }

    Core::Core(OOX::Document* pMainDocument, const OOX::CPartPath& oFilePath, FileMap& oReadParts)
        : WrapperFile(pMainDocument)
    {
        ReadPart(oFilePath, oReadParts);
    }

    std::span<const CoreProperty> Core::Properties() noexcept { return kFields; }

    OOX::PartTypeEntry Core::PartType() const { return OOX::FileTypes::Core; }

    void Core::ReadPart(const OOX::CPartPath& oFilePath, FileMap&)
    {
        XmlUtils::CXmlNode oRoot;
        if (!oRoot.FromXmlFile(oFilePath.GetPath())) return;
        for (const CoreProperty& field : kFields)
            this->*(field.member) = oRoot.ReadNodeTextBase(field.element);
    }

    void Core::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"cp:coreProperties");
        for (const wchar_t* prefix : {L"cp", L"dc", L"dcterms", L"dcmitype", L"xsi"})
            oWriter.WriteAttribute(std::wstring(L"xmlns:") + prefix,
                                   NSCommon::NamespaceOfPrefix(NamespaceTable, 35, prefix));
        oWriter.EndAttributes();
        for (const CoreProperty& field : kFields)
        {
            const NSCommon::nullable_string& value = this->*(field.member);
            if (!value.IsSet()) continue;
            const bool date = field.recordIndex == 4 || field.recordIndex == 5;
            // The dates (and the date of printing) are left out when empty.
            if ((date || field.recordIndex == 12) && value->empty()) continue;
            oWriter.StartNode(field.element);
            if (date) oWriter.WriteAttribute(L"xsi:type", L"dcterms:W3CDTF");
            oWriter.EndAttributes();
            oWriter.WriteStringXml(*value);
            oWriter.EndNode(field.element);
        }
        oWriter.EndNode(L"cp:coreProperties");
    }

}
