#include "ooxml/simpletypes/ComplexTypes_Word.h"

#include <cmath>

#include "ooxml/simpletypes/ComplexTypes_AttrTable.h"
#include "ooxml/simpletypes/ComplexTypes_ValueHolder.h"

namespace ComplexTypes
{
    namespace
    {
        using Attr::Bind;

        // The constructors and operations shared by the table-driven holders:
        // Table is the holder's attribute table, Single tells whether it has
        // one attribute (the walk then stops at the first one read) and
        // Trailing whether the last attribute ends with a blank.
#define COMPLEXTYPES_TABLE_HOLDER_IMPL(Name, Table, Single, Trailing)                                                  \
    Name::Name(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }                                                         \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }                                             \
    Name::~Name() = default;                                                                                           \
    void Name::ReadNode(XmlUtils::CXmlNode& oNode) { Attr::ReadNode<Name>(oNode, *this, Table); }                      \
    std::wstring Name::ToXmlText() const { return Attr::Write<Name>(*this, Table, Trailing); }                         \
    void Name::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)                                                       \
    {                                                                                                                  \
        Attr::LoadAttributes<Name>(oReader, *this, Table, Single);                                                     \
    }                                                                                                                  \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        LoadAttributes(oReader);                                                                                       \
        Attr::SkipToEnd(oReader);                                                                                      \
    }
    }

    // ---------------------------------------------------------------------
    // Decimal numbers
    // ---------------------------------------------------------------------
    namespace
    {
        bool IsValName(const std::wstring& qualifiedName)
        {
            const size_t colon = qualifiedName.find(L':');
            const std::wstring_view local = colon == std::wstring::npos
                                                ? std::wstring_view(qualifiedName)
                                                : std::wstring_view(qualifiedName).substr(colon + 1);
            return local == L"val";
        }

        std::wstring DecimalAttribute(const wchar_t* name, const NSCommon::nullable_int& value, bool trailingBlank)
        {
            if (!value.IsSet()) return {};
            std::wstring out(name);
            out += L"=\"";
            out += std::to_wstring(*value);
            out += trailingBlank ? L"\" " : L"\"";
            return out;
        }
    }

    CDecimalNumber::CDecimalNumber(XmlUtils::CXmlNode& oNode) { CDecimalNumber::ReadNode(oNode); }
    CDecimalNumber::CDecimalNumber(XmlUtils::CXmlLiteReader& oReader) { CDecimalNumber::ReadStream(oReader); }
    CDecimalNumber::~CDecimalNumber() = default;

    void CDecimalNumber::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring text;
        if (oNode.GetAttributeIfExist(L"val", text)) m_oVal.SetFromString(text);
    }

    std::wstring CDecimalNumber::ToXmlText() const { return DecimalAttribute(L"val", m_oVal, false); }

    void CDecimalNumber::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
        // The reader's cached name: valid until its next GetName call.
        const std::wstring* name = &oReader.GetName();
        while (!name->empty())
        {
            if (IsValName(*name))
            {
                m_oVal.SetFromString(oReader.GetText());
                break;
            }
            if (!oReader.MoveToNextAttribute()) break;
            name = &oReader.GetName();
        }
        oReader.MoveToElement();
    }

    void CDecimalNumber::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        Attr::SkipToEnd(oReader);
    }

    namespace Word
    {
        CDecimalNumber::CDecimalNumber(XmlUtils::CXmlNode& oNode) { CDecimalNumber::ReadNode(oNode); }
        CDecimalNumber::CDecimalNumber(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        CDecimalNumber::~CDecimalNumber() = default;

        void CDecimalNumber::ReadNode(XmlUtils::CXmlNode& oNode)
        {
            std::wstring text;
            if (oNode.GetAttributeIfExist(L"w:val", text)) m_oVal.SetFromString(text);
        }

        std::wstring CDecimalNumber::ToXmlText() const { return DecimalAttribute(L"w:val", m_oVal, true); }
    }

    // ---------------------------------------------------------------------
    // Word holders with attribute tables
    // ---------------------------------------------------------------------
    namespace Word
    {
        namespace
        {
            constexpr Attr::Entry<CBorder> kBorderAttrs[] = {
                Bind<CBorder, &CBorder::m_oColor>(L"w:color"),
                Bind<CBorder, &CBorder::m_oFrame>(L"w:frame"),
                Bind<CBorder, &CBorder::m_oShadow>(L"w:shadow"),
                Bind<CBorder, &CBorder::m_oSpace>(L"w:space"),
                Bind<CBorder, &CBorder::m_oSz>(L"w:sz"),
                Bind<CBorder, &CBorder::m_oThemeColor>(L"w:themeColor"),
                Bind<CBorder, &CBorder::m_oThemeShade>(L"w:themeShade"),
                Bind<CBorder, &CBorder::m_oThemeTint>(L"w:themeTint"),
                Bind<CBorder, &CBorder::m_oVal>(L"w:val"),
            };

            constexpr Attr::Entry<CColor> kColorAttrs[] = {
                Bind<CColor, &CColor::m_oThemeColor>(L"w:themeColor"),
                Bind<CColor, &CColor::m_oThemeShade>(L"w:themeShade"),
                Bind<CColor, &CColor::m_oThemeTint>(L"w:themeTint"),
                Bind<CColor, &CColor::m_oVal>(L"w:val"),
            };

            constexpr Attr::Entry<CCnf> kCnfAttrs[] = {
                Bind<CCnf, &CCnf::m_oEvenHBand>(L"w:evenHBand"),
                Bind<CCnf, &CCnf::m_oEvenVBand>(L"w:evenVBand"),
                Bind<CCnf, &CCnf::m_oFirstColumn>(L"w:firstColumn"),
                Bind<CCnf, &CCnf::m_oFirstRow>(L"w:firstRow"),
                Bind<CCnf, &CCnf::m_oFirstRowFirstColumn>(L"w:firstRowFirstColumn"),
                Bind<CCnf, &CCnf::m_oFirstRowLastColumn>(L"w:firstRowLastColumn"),
                Bind<CCnf, &CCnf::m_oLastColumn>(L"w:lastColumn"),
                Bind<CCnf, &CCnf::m_oLastRow>(L"w:lastRow"),
                Bind<CCnf, &CCnf::m_oLastRowFirstColumn>(L"w:lastRowFirstColumn"),
                Bind<CCnf, &CCnf::m_oLastRowLastColumn>(L"w:lastRowLastColumn"),
                Bind<CCnf, &CCnf::m_oOddHBand>(L"w:oddHBand"),
                Bind<CCnf, &CCnf::m_oOddVBand>(L"w:oddVBand"),
                Bind<CCnf, &CCnf::m_oVal>(L"w:val"),
            };

            constexpr Attr::Entry<CLanguage> kLanguageAttrs[] = {
                Bind<CLanguage, &CLanguage::m_oBidi>(L"w:bidi"),
                Bind<CLanguage, &CLanguage::m_oEastAsia>(L"w:eastAsia"),
                Bind<CLanguage, &CLanguage::m_oVal>(L"w:val"),
            };

            constexpr Attr::Entry<CLock> kLockAttrs[] = {
                Bind<CLock, &CLock::m_oVal>(L"w:val"),
            };
        }

        COMPLEXTYPES_TABLE_HOLDER_IMPL(CBorder, kBorderAttrs, false, true)
        COMPLEXTYPES_TABLE_HOLDER_IMPL(CColor, kColorAttrs, false, true)
        COMPLEXTYPES_TABLE_HOLDER_IMPL(CCnf, kCnfAttrs, false, true)
        COMPLEXTYPES_TABLE_HOLDER_IMPL(CLanguage, kLanguageAttrs, false, true)

        // Written straight into the destination (the same text as ToXmlText).
        void CBorder::AppendXmlText(std::wstring& sOut) const { Attr::AppendTo<CBorder>(sOut, *this, kBorderAttrs); }
        void CColor::AppendXmlText(std::wstring& sOut) const { Attr::AppendTo<CColor>(sOut, *this, kColorAttrs); }
        void CLanguage::AppendXmlText(std::wstring& sOut) const
        {
            Attr::AppendTo<CLanguage>(sOut, *this, kLanguageAttrs);
        }
        COMPLEXTYPES_TABLE_HOLDER_IMPL(CLock, kLockAttrs, true, false)

        // -----------------------------------------------------------------
        // One-value holders
        // -----------------------------------------------------------------
        // Half-points are written as a whole number of half-points, never
        // with a unit, also when the value was read with one.
        template<>
        std::wstring CValueHolder<SimpleTypes::CHpsMeasure>::ToXmlText() const
        {
            if (!m_oVal.IsSet()) return {};
            return HolderAttributeText(
                AttributeName(), SimpleTypes::Num::IntToString(SimpleTypes::Num::TruncToInt32(m_oVal->GetValue() * 2)));
        }

        template class CValueHolder<SimpleTypes::CEdnPos<1>>;
        template class CValueHolder<SimpleTypes::CFtnPos<3>>;
        template class CValueHolder<SimpleTypes::CJc<10>>;
        template class CValueHolder<SimpleTypes::CJcTable<3>>;
        template class CValueHolder<SimpleTypes::CLevelSuffix<0>>;
        template class CValueHolder<SimpleTypes::CLongHexNumber<0>>;
        template class CValueHolder<SimpleTypes::CTextDirection<0>>;
        template class CValueHolder<SimpleTypes::CVerticalJc<3>>;
        template class CValueHolder<SimpleTypes::CFFTextType<5>>;
        template class CValueHolder<SimpleTypes::CHpsMeasure>;
        template class CValueHolder<SimpleTypes::CSignedHpsMeasure>;
        template class CValueHolder<SimpleTypes::CTwipsMeasure>;
        template class CValueHolder<SimpleTypes::CSignedTwipsMeasure>;
        template class CValueHolder<SimpleTypes::CTblLayoutType<1>>;

        // -----------------------------------------------------------------
        // Table widths
        // -----------------------------------------------------------------
        CTblWidth::CTblWidth(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        CTblWidth::CTblWidth(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        CTblWidth::~CTblWidth() = default;

        void CTblWidth::ReadNode(XmlUtils::CXmlNode& oNode)
        {
            std::wstring text;
            if (oNode.GetAttributeIfExist(L"w:type", text)) Attr::ReadValue(m_oType, text);
            // The DOM form reads the number before any unit; the type stays.
            if (oNode.GetAttributeIfExist(L"w:w", text))
            {
                SimpleTypes::CDecimalNumberOrPercent w;
                w.ParseValue(text, 0);
                m_oW = w;
            }
        }

        void CTblWidth::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
        {
            if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
            std::wstring name = oReader.GetName();
            while (!name.empty())
            {
                if (name == L"w:type")
                    Attr::ReadValue(m_oType, oReader.GetText());
                else if (name == L"w:w")
                {
                    // A length with a unit becomes twips of type "dxa"; a
                    // percentage makes the type "pct"; both end the walk.
                    std::wstring text(oReader.GetText().c_str());
                    SimpleTypes::CUniversalMeasureOrPercent measure;
                    measure.ParseValue(text);
                    SimpleTypes::CDecimalNumberOrPercent w;
                    bool stop = false;
                    if (measure.IsUnits())
                    {
                        m_oType.Init();
                        m_oType->SetValue(SimpleTypes::tblwidthDxa);
                        w.SetValue(double(SimpleTypes::Num::TruncToInt64(measure.GetValue() * 20)), false);
                        stop = true;
                    }
                    else if (measure.IsPercent())
                    {
                        m_oType.Init();
                        m_oType->SetValue(SimpleTypes::tblwidthPct);
                        w.SetValue(measure.GetValue(), true);
                        stop = true;
                    }
                    else
                        w.SetValue(measure.GetValue(), false);
                    m_oW = w;
                    if (stop) break;
                }
                if (!oReader.MoveToNextAttribute()) break;
                name = oReader.GetName();
            }
            oReader.MoveToElement();
        }

        void CTblWidth::ReadStream(XmlUtils::CXmlLiteReader& oReader)
        {
            LoadAttributes(oReader);
            Attr::SkipToEnd(oReader);
        }

        std::wstring CTblWidth::ToXmlText() const
        {
            std::wstring out;
            AppendXmlText(out);
            return out;
        }

        void CTblWidth::AppendXmlText(std::wstring& sOut) const
        {
            if (m_oType.IsSet())
            {
                sOut += L"w:type=\"";
                sOut += m_oType->ValueToString();
                sOut += L"\" ";
            }
            if (m_oW.IsSet())
            {
                sOut += L"w:w=\"";
                sOut += m_oW->ToString();
                sOut += L"\" ";
            }
        }
    }

    // ---------------------------------------------------------------------
    // Spreadsheet
    // ---------------------------------------------------------------------
    namespace Spreadsheet
    {
        namespace
        {
            constexpr Attr::Entry<CDouble> kDoubleAttrs[] = {
                Bind<CDouble, &CDouble::m_oVal>(L"val"),
            };
        }

        COMPLEXTYPES_TABLE_HOLDER_IMPL(CDouble, kDoubleAttrs, true, true)
    }
}
