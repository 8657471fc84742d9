#include "ooxml/vml/DrawingPosV.h"

#include "platform/bedrock/Xml.h"

namespace OOX::Drawing
{
    void CPosV::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                if (oReader.GetName() == L"relativeFrom")
                {
                    SimpleTypes::CRelFromV<> value;
                    std::wstring text = oReader.GetText();
                    value.ParseValue(text);
                    m_oRelativeFrom = value;
                    break;
                }
            } while (oReader.MoveToNextAttribute());
        }
        oReader.MoveToElement();
    }
}
