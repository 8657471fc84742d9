#include "ooxml/charts/ChartExAttributes.h"

#include "platform/bedrock/Xml.h"

namespace OOX::Spreadsheet::ChartEx
{
    namespace
    {
        // The attribute walk by local names: fn(local name, value).
        template<class Fn>
        void ForEachLocalAttribute(XmlUtils::CXmlLiteReader& oReader, Fn&& fn)
        {
            if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
            for (;;)
            {
                const std::wstring sName = oReader.GetName();
                if (sName.empty()) break;
                fn(XmlUtils::GetNameNoNS(sName), oReader.GetText());
                if (!oReader.MoveToNextAttribute()) break;
            }
            oReader.MoveToElement();
        }

        void SkipContent(XmlUtils::CXmlLiteReader& oReader)
        {
            if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
        }
    }

    void CAxis::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachLocalAttribute(oReader,
                              [&](const std::wstring& sLocal, const std::wstring& sValue)
                              {
                                  if (sLocal == L"id")
                                      m_id = SimpleTypes::CDecimalNumber<0>(sValue);
                                  else if (sLocal == L"hidden")
                                      m_hidden.SetFromString(sValue);
                              });
    }

    void CAxis::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipContent(oReader);
    }

    void CData::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachLocalAttribute(oReader,
                              [&](const std::wstring& sLocal, const std::wstring& sValue)
                              {
                                  if (sLocal == L"id") m_id = SimpleTypes::CDecimalNumber<0>(sValue);
                              });
    }

    void CData::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipContent(oReader);
    }
}
