#include "ooxml/pptx/Logic/Gd.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    using namespace std::string_view_literals;

    namespace
    {
        constexpr std::wstring_view kOperators[] = {L"*/",   L"+-",   L"+/",  L"?:",  L"abs", L"at2",
                                                    L"cat2", L"cos",  L"max", L"mod", L"pin", L"sat2",
                                                    L"sin",  L"sqrt", L"tan", L"val", L"min"};
    }

    std::wstring_view Gd::GetFormulaOperator(int32_t kind) noexcept
    {
        return kind >= 1 && kind <= 16 ? kOperators[kind] : kOperators[0];
    }

    int32_t Gd::GetFormulaKind(std::wstring_view token) noexcept
    {
        if (token.size() < 2) return 0;
        const wchar_t second = token[1];
        switch (token[0])
        {
            case L'+': return second == L'-' ? 1 : 2;
            case L'?': return 3;
            case L'a': return second == L'b' ? 4 : 5;
            case L'c': return second == L'a' ? 6 : 7;
            case L'm': return second == L'a' ? 8 : (second == L'i' ? 16 : 9);
            case L'p': return 10;
            case L's': return second == L'a' ? 11 : (second == L'i' ? 12 : 13);
            case L't': return 14;
            case L'v': return 15;
            default: return 0;
        }
    }

    void Gd::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"name")
                                          name = v;
                                      else if (n == L"fmla")
                                          fmla = v;
                                  });
    }

    void Gd::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"name", value)) name = value;
        if (oNode.GetAttributeIfExist(L"fmla", value)) fmla = value;
    }

    std::wstring Gd::AttributeText() const
    {
        std::wstring text;
        AppendXmlAttributeStringIfSet(text, L"name", name);
        AppendXmlAttributeStringIfSet(text, L"fmla", fmla);
        return text;
    }

    std::wstring Gd::ToXmlText() const { return XmlUtils::CreateEmptyNode(L"a:gd", AttributeText()); }

    std::wstring Gd::GetGeometryText() const { return XmlUtils::CreateEmptyNode(L"gd", AttributeText()); }

    void Gd::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:gd"sv);
        oWriter.WriteNullableAttributeEscaped(L"name"sv, name);
        oWriter.WriteNullableAttributeEscaped(L"fmla"sv, fmla);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:gd"sv);
    }

}
