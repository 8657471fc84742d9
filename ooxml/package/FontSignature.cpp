#include "ooxml/package/Font.h"

#include "platform/bedrock/Xml.h"

namespace OOX
{
    void CFont::LoadSignatureAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
        do
        {
            const std::wstring& name = oReader.GetName();
            NSCommon::nullable<SimpleTypes::CLongHexNumber<>>* member = nullptr;
            if (name == L"w:csb0")
                member = &m_oCsb0;
            else if (name == L"w:csb1")
                member = &m_oCsb1;
            else if (name == L"w:usb0")
                member = &m_oUsb0;
            else if (name == L"w:usb1")
                member = &m_oUsb1;
            else if (name == L"w:usb2")
                member = &m_oUsb2;
            else if (name == L"w:usb3")
                member = &m_oUsb3;
            if (member)
            {
                SimpleTypes::CLongHexNumber<> value;
                std::wstring text = oReader.GetText();
                value.ParseValue(text);
                *member = value;
            }
        } while (oReader.MoveToNextAttribute());
        oReader.MoveToElement();
    }
}
