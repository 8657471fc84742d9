#include "ooxml/docx/SettingsZoom.h"

#include "platform/bedrock/Xml.h"

namespace OOX::Settings
{
    void CZoom::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& name = oReader.GetName();
                if (name == L"w:percent")
                {
                    const std::wstring& text = oReader.GetText();
                    if (text.empty())
                        m_oPercent.m_dValue = 0;  // the "%" flag stays as it was
                    else
                        m_oPercent.SetValue(std::wstring_view(text));
                }
                else if (name == L"w:val")
                {
                    SimpleTypes::CZoom<> value;
                    std::wstring text = oReader.GetText();
                    value.ParseValue(text);
                    m_oVal = value;
                }
            } while (oReader.MoveToNextAttribute());
        }
        oReader.MoveToElement();
    }
}
