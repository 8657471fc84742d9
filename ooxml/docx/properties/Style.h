#pragma once
// OOX::CStyle, one w:style of the styles part: its identity attributes, its
// naming and behaviour flags and the property sets it applies, written in
// the alphabetical order of the child names.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/properties/PropertyHolders.h"

namespace OOX
{
    namespace Logic
    {
        class CParagraphProperty;
        class CRunProperty;
        class CTableProperty;
        class CTableStyleProperties;
        class CTableCellProperties;
        class CTableRowProperties;
    }

    class CStyle : public WritingElement
    {
    public:
        explicit CStyle(OOX::Document* pMainDocument = nullptr) noexcept;
        explicit CStyle(XmlUtils::CXmlLiteReader& oReader);
        explicit CStyle(XmlUtils::CXmlNode& oNode);
        CStyle(const CStyle& other);
        CStyle& operator=(const CStyle& other);
        ~CStyle() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        EElementType ElementKind() const override { return et_CStyle; }
        // "w:customStyle", "w:default", "w:styleId" and "w:type".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oCustomStyle;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oDefault;
        NSCommon::nullable_string m_sStyleId;
        NSCommon::nullable<SimpleTypes::CStyleType<2>> m_oType;

        NSCommon::nullable<ComplexTypes::Word::String> m_oAliases;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oAutoRedefine;
        NSCommon::nullable<ComplexTypes::Word::String> m_oBasedOn;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oHidden;
        NSCommon::nullable<ComplexTypes::Word::String> m_oLink;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oLocked;
        NSCommon::nullable<ComplexTypes::Word::String> m_oName;
        NSCommon::nullable<ComplexTypes::Word::String> m_oNext;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oPersonal;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oPersonalCompose;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oPersonalReply;
        NSCommon::nullable<Logic::CParagraphProperty> m_oParPr;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oQFormat;
        NSCommon::nullable<Logic::CRunProperty> m_oRunPr;
        NSCommon::nullable<ComplexTypes::Word::CLongHexNumber> m_oRsid;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oSemiHidden;
        NSCommon::nullable<Logic::CTableProperty> m_oTblPr;
        Logic::COwnedList<Logic::CTableStyleProperties> m_arrTblStylePr;
        NSCommon::nullable<Logic::CTableCellProperties> m_oTcPr;
        NSCommon::nullable<Logic::CTableRowProperties> m_oTrPr;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oUiPriority;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oUnhideWhenUsed;
    };
}
