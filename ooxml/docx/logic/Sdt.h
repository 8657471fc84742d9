#pragma once
// Content controls: w:sdt with its properties (w:sdtPr), end properties
// (w:sdtEndPr) and content (w:sdtContent), and the elements of the kinds that
// carry data of their own (check box, combo box, drop-down list, date,
// building-block gallery, placeholder).
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/properties/WordHolders.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Logic
{
#define DOCX_SDT_PIECE_MEMBERS(Name)                                                                                   \
public:                                                                                                                \
    DOCX_ELEMENT_CONSTRUCTORS(Name)                                                                                    \
    ~Name() override;                                                                                                  \
    DOCX_ELEMENT_OPERATIONS()

    // w14:checkedState and w14:uncheckedState: a character code (four
    // hexadecimal digits) and a font.
    class CSdtCheckBoxSymbol : public WritingElement
    {
        DOCX_SDT_PIECE_MEMBERS(CSdtCheckBoxSymbol)
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);
        // 'w14:val="XXXX" ' and 'w14:font="..." ' for what is held.
        std::wstring AttributesToXmlText() const;

        NSCommon::nullable<SimpleTypes::CShortHexNumber<0>> m_oVal;
        NSCommon::nullable_string m_sFont;
    };

    // w14:checkbox.
    class CSdtCheckBox : public WritingElement
    {
        DOCX_SDT_PIECE_MEMBERS(CSdtCheckBox)

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oChecked;
        NSCommon::nullable<CSdtCheckBoxSymbol> m_oCheckedState;
        NSCommon::nullable<CSdtCheckBoxSymbol> m_oUncheckedState;
    };

    // w:comboBox and w:dropDownList: the last value and the items.
    class CSdtListBase : public WritingElement
    {
    public:
        explicit CSdtListBase(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
        CSdtListBase(const CSdtListBase&) = delete;
        CSdtListBase& operator=(const CSdtListBase&) = delete;
        ~CSdtListBase() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        // The first "w:lastValue".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable_string m_sLastValue;
        std::vector<ComplexTypes::Word::CSdtListItem*> m_arrListItem;

    protected:
        virtual const wchar_t* XmlName() const = 0;
    };

#define DOCX_SDT_LIST_CLASS(Name)                                                                                      \
    class Name : public CSdtListBase                                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : CSdtListBase(pMainDocument) {}                \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : CSdtListBase(nullptr) { ReadStream(oReader); }              \
        explicit Name(XmlUtils::CXmlNode& oNode) : CSdtListBase(nullptr) { ReadNode(oNode); }                          \
        OOX::EElementType ElementKind() const override;                                                                \
                                                                                                                       \
    protected:                                                                                                         \
        const wchar_t* XmlName() const override;                                                                       \
    };
    DOCX_SDT_LIST_CLASS(CSdtComboBox)
    DOCX_SDT_LIST_CLASS(CSdtDropDownList)
#undef DOCX_SDT_LIST_CLASS

    // w:docPartObj and w:docPartList: a building-block gallery reference.
    class CSdtDocPart : public WritingElement
    {
        DOCX_SDT_PIECE_MEMBERS(CSdtDocPart)
        // The element written under the given name.
        std::wstring ToXmlTextNamed(const std::wstring& sName) const;

        NSCommon::nullable<ComplexTypes::Word::String> m_oDocPartCategory;
        NSCommon::nullable<ComplexTypes::Word::String> m_oDocPartGallery;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oDocPartUnique;
    };

    // w:date of a date content control.
    class CDate : public WritingElement
    {
        DOCX_SDT_PIECE_MEMBERS(CDate)
        // The first "w:fullDate".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CDateTime> m_oFullDate;
        NSCommon::nullable<ComplexTypes::Word::CCalendarType> m_oCalendar;
        NSCommon::nullable<ComplexTypes::Word::String> m_oDateFormat;
        NSCommon::nullable<ComplexTypes::Word::CLang> m_oLid;
        NSCommon::nullable<ComplexTypes::Word::CSdtDateMappingType> m_oStoreMappedDateAs;
    };

    // w:placeholder: the building block shown while the control is empty.
    class CPlaceHolder : public WritingElement
    {
        DOCX_SDT_PIECE_MEMBERS(CPlaceHolder)

        NSCommon::nullable<ComplexTypes::Word::String> m_oDocPart;
    };

    // The kind of a content control: the element that decides it. The
    // numbers are stored in the editor binary.
    enum ESdtType : int
    {
        sdttypeUnknown = -1,
        sdttypeBibliography = 0,
        sdttypeCitation = 1,
        sdttypeComboBox = 2,
        sdttypeDate = 3,
        sdttypeDocPartList = 4,
        sdttypeDocPartObj = 5,
        sdttypeDropDownList = 6,
        sdttypeEquation = 7,
        sdttypeGroup = 8,
        sdttypePicture = 9,
        sdttypeRichText = 10,
        sdttypeText = 11,
        sdttypeCheckBox = 12,
    };

    // w:sdtPr. The first kind element met decides the kind, except that
    // w:bibliography (and, in the streaming reader, a gallery object whose
    // gallery is "Bibliographies") makes it a bibliography; only the data of
    // the current kind is written.
    class CSdtPr : public WritingElement
    {
        DOCX_SDT_PIECE_MEMBERS(CSdtPr)
        // "<w:sdtPr>" and every held child; ToXmlTextEnd closes it (a writer
        // may put run properties of its own in between).
        std::wstring ToXmlTextStart() const;
        std::wstring ToXmlTextEnd() const { return L"</w:sdtPr>"; }

        ESdtType m_eType = sdttypeUnknown;
        NSCommon::nullable<ComplexTypes::Word::String> m_oAlias;
        NSCommon::nullable<ComplexTypes::Word::CSdtAppearance> m_oAppearance;
        NSCommon::nullable<CSdtComboBox> m_oComboBox;
        NSCommon::nullable<ComplexTypes::Word::CColor> m_oColor;
        NSCommon::nullable<ComplexTypes::Word::CDataBinding> m_oDataBinding;
        NSCommon::nullable<CDate> m_oDate;
        NSCommon::nullable<CSdtDocPart> m_oDocPartList;
        NSCommon::nullable<CSdtDocPart> m_oDocPartObj;
        NSCommon::nullable<CSdtDropDownList> m_oDropDownList;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oId;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oLabel;
        NSCommon::nullable<ComplexTypes::Word::CLock> m_oLock;
        NSCommon::nullable<CPlaceHolder> m_oPlaceHolder;
        NSCommon::nullable<CRunProperty> m_oRPr;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oShowingPlcHdr;
        NSCommon::nullable<ComplexTypes::Word::CUnsignedDecimalNumber> m_oTabIndex;
        NSCommon::nullable<ComplexTypes::Word::String> m_oTag;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oTemporary;
        NSCommon::nullable<ComplexTypes::Word::CSdtText> m_oText;
        NSCommon::nullable<CSdtCheckBox> m_oCheckbox;
    };

    // w:sdtEndPr.
    class CSdtEndPr : public WritingElement
    {
        DOCX_SDT_PIECE_MEMBERS(CSdtEndPr)

        NSCommon::nullable<CRunProperty> m_oRPr;
    };

    // w:sdtContent: the content of a control at any level (inline content,
    // paragraphs, tables, rows, cells). Reading replaces the content.
    class CSdtContent : public WritingElementWithChilds<>
    {
        DOCX_SDT_PIECE_MEMBERS(CSdtContent)
    };

    // w:sdt.
    class CSdt : public WritingElement
    {
        DOCX_SDT_PIECE_MEMBERS(CSdt)

        NSCommon::nullable<CSdtContent> m_oSdtContent;
        NSCommon::nullable<CSdtEndPr> m_oSdtEndPr;
        NSCommon::nullable<CSdtPr> m_oSdtPr;
    };
#undef DOCX_SDT_PIECE_MEMBERS
}
