#include "ooxml/pptx/Logic/Cxn.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"

namespace PPTX::Logic
{
    void Cxn::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                if (oReader.GetName() == L"ang")
                {
                    ang = oReader.GetText();
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name != L"a:pos") return;
                                  XmlRead::ForEachAttribute(oReader,
                                                            [&](const std::wstring& n, const std::wstring& v)
                                                            {
                                                                if (n == L"x")
                                                                    x = v;
                                                                else if (n == L"y")
                                                                    y = v;
                                                            });
                              });
    }

    void Cxn::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ang = oNode.GetAttribute(L"ang");
        XmlUtils::CXmlNode oPos;
        if (oNode.GetNode(L"a:pos", oPos))
        {
            x = oPos.GetAttribute(L"x");
            y = oPos.GetAttribute(L"y");
        }
    }

    std::wstring Cxn::ToXmlText() const
    {
        std::wstring text = L"<a:cxn ang=\"";
        NSCommon::AppendEscapedXmlChars(text, ang);
        text += L"\"><a:pos x=\"";
        NSCommon::AppendEscapedXmlChars(text, x);
        text += L"\" y=\"";
        NSCommon::AppendEscapedXmlChars(text, y);
        text += L"\" /></a:cxn>";
        return text;
    }

    void Cxn::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:cxn");
        oWriter.WriteAttribute(L"ang", ang);
        oWriter.EndAttributes();
        oWriter.StartNode(L"a:pos");
        oWriter.WriteAttribute(L"x", x);
        oWriter.WriteAttribute(L"y", y);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:pos");
        oWriter.EndNode(L"a:cxn");
    }

}
