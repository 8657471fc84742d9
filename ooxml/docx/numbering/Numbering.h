#pragma once
// The elements of the numbering part (OOX::Numbering): abstract numbering
// definitions with their levels, numbering instances with their level
// overrides, picture bullets, and the attribute holders only levels use. The
// readers take the names of the older vocabulary as well ("w:listDefId",
// "w:ilfo", "w:plt", "w:ilst"); the writers write the current names.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/properties/PropertyHolders.h"

namespace OOX::Logic
{
    class CParagraphProperty;
    class CRunProperty;
    class CDrawing;
    class CPicture;
}

namespace ComplexTypes::Word
{
    // w:multiLevelType (also w:plt).
    class CMultiLevelType : public CValueHolder<SimpleTypes::CMultiLevelType<2>>
    {
    public:
        CMultiLevelType() = default;
        CMultiLevelType(const CMultiLevelType&) = default;
        CMultiLevelType& operator=(const CMultiLevelType&) = default;
        explicit CMultiLevelType(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        explicit CMultiLevelType(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        ~CMultiLevelType() override = default;
    };

    // w:lvlText: "w:null", then the level text "w:val" (escaped).
    class CLevelText : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CLevelText)

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oNull;
        NSCommon::nullable_string m_sVal;
    };

    // w:legacy of a level.
    class CLvlLegacy : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CLvlLegacy)

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLegacy;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oLegacyIndent;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oLegacySpace;
    };
}

namespace OOX::Numbering
{
    // The class pattern of the numbering elements.
#define DOCX_NUMBERING_ELEMENT_MEMBERS(Name)                                                                           \
public:                                                                                                                \
    explicit Name(OOX::Document* pMainDocument = nullptr) noexcept;                                                    \
    explicit Name(XmlUtils::CXmlLiteReader& oReader);                                                                  \
    explicit Name(XmlUtils::CXmlNode& oNode);                                                                          \
    ~Name() override;                                                                                                  \
    DOCX_ELEMENT_OPERATIONS()                                                                                          \
    void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

    // w:lvl: written "<w:lvl " with "w:ilvl", "w:tentative", "w:tplc", then
    // the children in member order.
    class CLvl : public WritingElement
    {
        DOCX_NUMBERING_ELEMENT_MEMBERS(CLvl)
        CLvl(const CLvl& other);
        CLvl& operator=(const CLvl& other);

        NSCommon::nullable_int m_oIlvl;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oTentative;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oTplc;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oIsLgl;
        NSCommon::nullable<ComplexTypes::Word::CLvlLegacy> m_oLegacy;
        NSCommon::nullable<ComplexTypes::Word::CJc> m_oLvlJc;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oLvlPicBulletId;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oLvlRestart;
        NSCommon::nullable<ComplexTypes::Word::CLevelText> m_oLvlText;
        NSCommon::nullable<ComplexTypes::Word::CNumFmt> m_oNumFmt;
        NSCommon::nullable<Logic::CParagraphProperty> m_oPPr;
        NSCommon::nullable<ComplexTypes::Word::String> m_oPStyle;
        NSCommon::nullable<Logic::CRunProperty> m_oRPr;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oStart;
        NSCommon::nullable<ComplexTypes::Word::CLevelSuffix> m_oSuffix;
    };

    // w:abstractNum (also w:listDef): the levels, in document order, are
    // written after the other children.
    class CAbstractNum : public WritingElement
    {
        DOCX_NUMBERING_ELEMENT_MEMBERS(CAbstractNum)
        CAbstractNum(const CAbstractNum& other);
        CAbstractNum& operator=(const CAbstractNum& other);
        // Replaces the target's identifier and six children by copies of
        // this one's and appends copies of the levels to the target's.
        void CopyTo(CAbstractNum* pTarget) const;

        NSCommon::nullable_int m_oAbstractNumId;
        Logic::COwnedList<CLvl> m_arrLvl;
        NSCommon::nullable<ComplexTypes::Word::CMultiLevelType> m_oMultiLevelType;
        NSCommon::nullable<ComplexTypes::Word::String> m_oName;
        NSCommon::nullable<ComplexTypes::Word::CLongHexNumber> m_oNsid;
        NSCommon::nullable<ComplexTypes::Word::String> m_oNumStyleLink;
        NSCommon::nullable<ComplexTypes::Word::String> m_oStyleLink;
        NSCommon::nullable<ComplexTypes::Word::CLongHexNumber> m_oTmpl;
    };

    // w:lvlOverride: the replacement level, then the start override.
    class CNumLvl : public WritingElement
    {
        DOCX_NUMBERING_ELEMENT_MEMBERS(CNumLvl)
        CNumLvl(const CNumLvl& other);
        CNumLvl& operator=(const CNumLvl& other);

        NSCommon::nullable_int m_oIlvl;
        NSCommon::nullable<CLvl> m_oLvl;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oStartOverride;
    };

    // w:num (also w:list): the abstract definition it uses and the level
    // overrides.
    class CNum : public WritingElement
    {
        DOCX_NUMBERING_ELEMENT_MEMBERS(CNum)
        CNum(const CNum& other);
        CNum& operator=(const CNum& other);

        NSCommon::nullable_int m_oNumId;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oAbstractNumId;
        Logic::COwnedList<CNumLvl> m_arrLvlOverride;
    };

    // w:numPicBullet (also w:listPicBullet): written only with its
    // identifier, with the DrawingML or VML picture it holds.
    class CNumPicBullet : public WritingElement
    {
        DOCX_NUMBERING_ELEMENT_MEMBERS(CNumPicBullet)
        CNumPicBullet(const CNumPicBullet&) = delete;
        CNumPicBullet& operator=(const CNumPicBullet&) = delete;

        NSCommon::nullable_int m_oNumPicBulletId;
        NSCommon::nullable<Logic::CDrawing> m_oDrawing;
        NSCommon::nullable<Logic::CPicture> m_oVmlDrawing;
    };

#undef DOCX_NUMBERING_ELEMENT_MEMBERS
}
