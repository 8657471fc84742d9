#include "ooxml/docx/sections/SectionProperty.h"

#include "ooxml/docx/logic/AttrSupport.h"

namespace OOX::Logic
{
    namespace
    {
        namespace Attr = ComplexTypes::Attr;
        const Attr::Entry<CSectionProperty> kSectionProperty[] = {
            Attr::Bind<CSectionProperty, &CSectionProperty::m_oRsidDel>(L"w:rsidDel"),
            Attr::Bind<CSectionProperty, &CSectionProperty::m_oRsidR>(L"w:rsidR"),
            Attr::Bind<CSectionProperty, &CSectionProperty::m_oRsidRPr>(L"w:rsidRPr"),
            Attr::Bind<CSectionProperty, &CSectionProperty::m_oRsidSect>(L"w:rsidSect"),
        };
    }

    CSectionProperty::~CSectionProperty() = default;

    void CSectionProperty::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CSectionProperty>(oReader, *this, kSectionProperty, false);
    }

    void CSectionProperty::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipNotReadYet(oReader);
    }
}
