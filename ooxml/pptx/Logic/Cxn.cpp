#include "ooxml/pptx/Logic/Cxn.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"

namespace PPTX::Logic
{
    using namespace std::string_view_literals;

    void Cxn::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        // The first angle attribute counts.
        bool angleRead = false;
        XmlRead::ForEachAttributeUtf8(oReader,
                                      [&](std::string_view n, const char* v)
                                      {
                                          if (angleRead || n != "ang") return;
                                          XmlRead::AssignValue(ang, v);
                                          angleRead = true;
                                      });
        XmlRead::ForEachChildUtf8(oReader,
                                  [&](std::string_view name)
                                  {
                                      if (name != "a:pos") return;
                                      XmlRead::ForEachAttributeUtf8(oReader,
                                                                    [&](std::string_view n, const char* v)
                                                                    {
                                                                        if (n == "x")
                                                                            XmlRead::AssignValue(x, v);
                                                                        else if (n == "y")
                                                                            XmlRead::AssignValue(y, v);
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
        oWriter.StartNode(L"a:cxn"sv);
        oWriter.WriteAttribute(L"ang"sv, ang);
        oWriter.EndAttributes();
        oWriter.StartNode(L"a:pos"sv);
        oWriter.WriteAttribute(L"x"sv, x);
        oWriter.WriteAttribute(L"y"sv, y);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:pos"sv);
        oWriter.EndNode(L"a:cxn"sv);
    }

}
