#include "ooxml/pptx/Logic/Gd.h"

#include "editor_binary/BinaryFileWriter.h"
#include "ooxml/pptx/Logic/BinaryRecords.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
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
        oWriter.StartNode(L"a:gd");
        oWriter.WriteNullableAttributeEscaped(L"name", name);
        oWriter.WriteNullableAttributeEscaped(L"fmla", fmla);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:gd");
    }

    void Gd::WriteEditorBinary(NSBinPptxRW::CBinaryFileWriter& oWriter) const
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        if (name.IsSet() && fmla.IsSet())
        {
            oWriter.WriteStringItem(0, *name);
            // Tokens end at a blank; blanks at the start of a token stay in it.
            const std::wstring& formula = *fmla;
            size_t start = 0;
            int token = 0;
            auto emit = [&](size_t end)
            {
                const std::wstring_view text(formula.data() + start, end - start);
                if (token == 0)
                    oWriter.WriteInt32Item(1, GetFormulaKind(text));
                else
                    // Past 253 operands the index would reach the block's end
                    // byte: further operands cannot be stored.
                    if (token + 1 < Binary::kAttributesStart)
                        oWriter.WriteStringItem(static_cast<uint8_t>(token + 1), text.data(), text.size());
                ++token;
            };
            bool hasNonBlank = false;
            for (size_t i = 0; i < formula.size(); ++i)
            {
                if (formula[i] != L' ')
                    hasNonBlank = true;
                else if (hasNonBlank)
                {
                    emit(i);
                    start = i + 1;
                    hasNonBlank = false;
                }
            }
            if (start < formula.size()) emit(formula.size());
        }
        oWriter.WriteUInt8(Binary::kAttributesEnd);
    }

    void Gd::ReadEditorBinary(NSBinPptxRW::CBinaryStreamReader& oReader)
    {
        oReader.Skip(5);
        std::wstring formula;
        for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
             type = oReader.ReadAttributeType())
        {
            if (type == 0)
                name = oReader.ReadCountedString();
            else if (type == 1)
                formula = GetFormulaOperator(oReader.ReadInt32());
            else
            {
                formula += L' ';
                formula += oReader.ReadCountedString();
            }
        }
        if (!formula.empty()) fmla = formula;
    }
}
