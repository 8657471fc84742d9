#include "ooxml/docx/logic/Sdt.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        template<class Fn>
        void ForEachChild(XmlUtils::CXmlLiteReader& oReader, Fn&& fn)
        {
            if (oReader.IsEmptyNode()) return;
            const int nDepth = oReader.GetDepth();
            while (oReader.ReadNextSiblingNode(nDepth))
                fn(oReader.GetName());
        }

        // DOM: the first child of that name fills the member; answers whether
        // there was one.
        template<class T>
        bool AssignChild(XmlUtils::CXmlNode& oNode, const wchar_t* sName, NSCommon::nullable<T>& oMember)
        {
            XmlUtils::CXmlNode oChild;
            if (!oNode.GetNode(sName, oChild)) return false;
            oMember.AssignFromNode(oChild);
            return true;
        }

        template<class H>
        void AppendHolder(std::wstring& sOut, const wchar_t* sName, const NSCommon::nullable<H>& oHolder)
        {
            if (!oHolder.IsSet()) return;
            sOut += L'<';
            sOut += sName;
            sOut += L' ';
            sOut += oHolder->ToXmlText();
            sOut += L"/>";
        }

        // An on/off holder whose value comes from "w14:val" (on when absent).
        void ReadW14OnOff(NSCommon::nullable<ComplexTypes::Word::COnOff2<1>>& oMember, const std::wstring& sValue,
                          bool bHasValue)
        {
            ComplexTypes::Word::COnOff2<1> oHolder;
            if (bHasValue) ComplexTypes::Attr::ReadValue(oHolder.m_oVal, sValue);
            oMember = oHolder;
        }
    }

#define DOCX_SDT_CONSTRUCTORS(Name)                                                                                    \
    Name::Name(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}                                        \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                   \
    Name::Name(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }                               \
    Name::~Name() = default;

    // ---------------------------------------------------------------------
    // Check box
    // ---------------------------------------------------------------------
    DOCX_SDT_CONSTRUCTORS(CSdtCheckBoxSymbol)

    void CSdtCheckBoxSymbol::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w14:val")
                                 m_oVal = SimpleTypes::CShortHexNumber<0>(sValue);
                             else if (sName == L"w14:font")
                                 m_sFont = sValue;
                             return true;
                         });
    }

    void CSdtCheckBoxSymbol::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }

    void CSdtCheckBoxSymbol::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w14:val", sValue)) m_oVal = SimpleTypes::CShortHexNumber<0>(sValue);
        if (oNode.GetAttributeIfExist(L"w14:font", sValue)) m_sFont = sValue;
    }

    std::wstring CSdtCheckBoxSymbol::AttributesToXmlText() const
    {
        std::wstring sOut;
        if (m_oVal.IsSet()) AppendAttribute(sOut, L"w14:val", m_oVal->ValueToString());
        if (m_sFont.IsSet()) AppendEscapedAttribute(sOut, L"w14:font", *m_sFont);
        return sOut;
    }

    void CSdtCheckBoxSymbol::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w14:checkedState ";
        sOut += AttributesToXmlText();
        sOut += L"/>";
    }

    OOX::EElementType CSdtCheckBoxSymbol::ElementKind() const { return et_Logic_CSdtCheckBoxSymbol; }

    DOCX_SDT_CONSTRUCTORS(CSdtCheckBox)

    void CSdtCheckBox::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w14:checked")
                         {
                             std::wstring sValue;
                             bool bHas = false;
                             ForEachAttribute(oReader,
                                              [&](const std::wstring& sAttr, const std::wstring& sText)
                                              {
                                                  if (sAttr != L"w14:val") return true;
                                                  sValue = sText;
                                                  bHas = true;
                                                  return false;
                                              });
                             ReadW14OnOff(m_oChecked, sValue, bHas);
                             SkipToEnd(oReader);
                         }
                         else if (sName == L"w14:checkedState")
                             m_oCheckedState.AssignFromStream(oReader);
                         else if (sName == L"w14:uncheckedState")
                             m_oUncheckedState.AssignFromStream(oReader);
                     });
    }

    void CSdtCheckBox::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChecked;
        if (oNode.GetNode(L"w14:checked", oChecked))
        {
            std::wstring sValue;
            const bool bHas = oChecked.GetAttributeIfExist(L"w14:val", sValue);
            ReadW14OnOff(m_oChecked, sValue, bHas);
        }
        AssignChild(oNode, L"w14:checkedState", m_oCheckedState);
        AssignChild(oNode, L"w14:uncheckedState", m_oUncheckedState);
    }

    void CSdtCheckBox::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w14:checkbox>";
        if (m_oChecked.IsSet())
            sOut += m_oChecked->m_oVal.ToBool() ? L"<w14:checked w14:val=\"1\"/>" : L"<w14:checked w14:val=\"0\"/>";
        if (m_oCheckedState.IsSet())
        {
            sOut += L"<w14:checkedState ";
            sOut += m_oCheckedState->AttributesToXmlText();
            sOut += L"/>";
        }
        if (m_oUncheckedState.IsSet())
        {
            sOut += L"<w14:uncheckedState ";
            sOut += m_oUncheckedState->AttributesToXmlText();
            sOut += L"/>";
        }
        sOut += L"</w14:checkbox>";
    }

    OOX::EElementType CSdtCheckBox::ElementKind() const { return et_Logic_CSdtCheckBox; }

    // ---------------------------------------------------------------------
    // Combo box and drop-down list
    // ---------------------------------------------------------------------
    CSdtListBase::~CSdtListBase()
    {
        for (ComplexTypes::Word::CSdtListItem* pItem : m_arrListItem)
            delete pItem;
    }

    void CSdtListBase::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName != L"w:lastValue") return true;
                             m_sLastValue = sValue;
                             return false;
                         });
    }

    void CSdtListBase::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:listItem")
                             m_arrListItem.push_back(new ComplexTypes::Word::CSdtListItem(oReader));
                     });
    }

    void CSdtListBase::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w:lastValue", sValue)) m_sLastValue = sValue;
        XmlUtils::CXmlNodes oItems;
        if (!oNode.GetNodes(L"w:listItem", oItems)) return;
        for (int i = 0; i < oItems.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oItem;
            if (oItems.GetAt(i, oItem)) m_arrListItem.push_back(new ComplexTypes::Word::CSdtListItem(oItem));
        }
    }

    void CSdtListBase::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L'<';
        sOut += XmlName();
        if (m_sLastValue.IsSet())
        {
            sOut += L" w:lastValue=\"";
            NSCommon::AppendEscapedXmlAttribute(sOut, *m_sLastValue);
            sOut += L'"';
        }
        sOut += L'>';
        for (const ComplexTypes::Word::CSdtListItem* pItem : m_arrListItem)
        {
            if (!pItem) continue;
            sOut += L"<w:listItem ";
            sOut += pItem->ToXmlText();
            sOut += L"/>";
        }
        sOut += L"</";
        sOut += XmlName();
        sOut += L'>';
    }

    const wchar_t* CSdtComboBox::XmlName() const { return L"w:comboBox"; }
    OOX::EElementType CSdtComboBox::ElementKind() const { return et_Logic_CSdtComboBox; }
    const wchar_t* CSdtDropDownList::XmlName() const { return L"w:dropDownList"; }
    OOX::EElementType CSdtDropDownList::ElementKind() const { return et_Logic_CSdtDropDownList; }

    // ---------------------------------------------------------------------
    // Building-block gallery reference
    // ---------------------------------------------------------------------
    DOCX_SDT_CONSTRUCTORS(CSdtDocPart)

    void CSdtDocPart::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:docPartCategory")
                             m_oDocPartCategory.AssignFromStream(oReader);
                         else if (sName == L"w:docPartGallery")
                             m_oDocPartGallery.AssignFromStream(oReader);
                         else if (sName == L"w:docPartUnique")
                             m_oDocPartUnique.AssignFromStream(oReader);
                     });
    }

    void CSdtDocPart::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        AssignChild(oNode, L"w:docPartCategory", m_oDocPartCategory);
        AssignChild(oNode, L"w:docPartGallery", m_oDocPartGallery);
        AssignChild(oNode, L"w:docPartUnique", m_oDocPartUnique);
    }

    std::wstring CSdtDocPart::ToXmlTextNamed(const std::wstring& sName) const
    {
        std::wstring sOut = L"<" + sName + L">";
        AppendHolder(sOut, L"w:docPartCategory", m_oDocPartCategory);
        AppendHolder(sOut, L"w:docPartGallery", m_oDocPartGallery);
        AppendHolder(sOut, L"w:docPartUnique", m_oDocPartUnique);
        sOut += L"</" + sName + L">";
        return sOut;
    }

    void CSdtDocPart::AppendXmlText(std::wstring& sOut) const { sOut += ToXmlTextNamed(L"w:docPartList"); }

    OOX::EElementType CSdtDocPart::ElementKind() const { return et_Logic_CSdtDocPart; }

    // ---------------------------------------------------------------------
    // Date
    // ---------------------------------------------------------------------
    DOCX_SDT_CONSTRUCTORS(CDate)

    void CDate::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName != L"w:fullDate") return true;
                             m_oFullDate = SimpleTypes::CDateTime(sValue);
                             return false;
                         });
    }

    void CDate::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:calendar")
                             m_oCalendar.AssignFromStream(oReader);
                         else if (sName == L"w:dateFormat")
                             m_oDateFormat.AssignFromStream(oReader);
                         else if (sName == L"w:lid")
                             m_oLid.AssignFromStream(oReader);
                         else if (sName == L"w:storeMappedDataAs")
                             m_oStoreMappedDateAs.AssignFromStream(oReader);
                     });
    }

    void CDate::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w:fullDate", sValue)) m_oFullDate = SimpleTypes::CDateTime(sValue);
        AssignChild(oNode, L"w:calendar", m_oCalendar);
        AssignChild(oNode, L"w:dateFormat", m_oDateFormat);
        AssignChild(oNode, L"w:lid", m_oLid);
        AssignChild(oNode, L"w:storeMappedDataAs", m_oStoreMappedDateAs);
    }

    void CDate::AppendXmlText(std::wstring& sOut) const
    {
        if (m_oFullDate.IsSet())
        {
            sOut += L"<w:date w:fullDate=\"";
            NSCommon::AppendEscapedXmlAttribute(sOut, m_oFullDate->GetValue());
            sOut += L"\">";
        }
        else
            sOut += L"<w:date>";
        AppendHolder(sOut, L"w:calendar", m_oCalendar);
        AppendHolder(sOut, L"w:dateFormat", m_oDateFormat);
        AppendHolder(sOut, L"w:lid", m_oLid);
        AppendHolder(sOut, L"w:storeMappedDataAs", m_oStoreMappedDateAs);
        sOut += L"</w:date>";
    }

    OOX::EElementType CDate::ElementKind() const { return et_Logic_CDate; }

    // ---------------------------------------------------------------------
    // Placeholder
    // ---------------------------------------------------------------------
    DOCX_SDT_CONSTRUCTORS(CPlaceHolder)

    void CPlaceHolder::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:docPart") m_oDocPart.AssignFromStream(oReader);
                     });
    }

    void CPlaceHolder::ReadNode(XmlUtils::CXmlNode& oNode) { AssignChild(oNode, L"w:docPart", m_oDocPart); }

    void CPlaceHolder::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:placeholder>";
        AppendHolder(sOut, L"w:docPart", m_oDocPart);
        sOut += L"</w:placeholder>";
    }

    OOX::EElementType CPlaceHolder::ElementKind() const { return et_Logic_CPlaceHolder; }

    // ---------------------------------------------------------------------
    // Properties
    // ---------------------------------------------------------------------
    DOCX_SDT_CONSTRUCTORS(CSdtPr)

    void CSdtPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_eType = sdttypeUnknown;
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         const bool bNoKind = m_eType == sdttypeUnknown;
                         if (sName == L"w:alias")
                             m_oAlias.AssignFromStream(oReader);
                         else if (sName == L"w15:appearance")
                             m_oAppearance.AssignFromStream(oReader);
                         else if (sName == L"w:bibliography")
                             m_eType = sdttypeBibliography;
                         else if (sName == L"w:citation")
                         {
                             if (bNoKind) m_eType = sdttypeCitation;
                         }
                         else if (sName == L"w:comboBox")
                         {
                             if (bNoKind)
                             {
                                 m_oComboBox.AssignFromStream(oReader);
                                 m_eType = sdttypeComboBox;
                             }
                         }
                         else if (sName == L"w15:color")
                             m_oColor.AssignFromStream(oReader);
                         else if (sName == L"w:dataBinding")
                             m_oDataBinding.AssignFromStream(oReader);
                         else if (sName == L"w:date")
                         {
                             if (bNoKind)
                             {
                                 m_oDate.AssignFromStream(oReader);
                                 m_eType = sdttypeDate;
                             }
                         }
                         else if (sName == L"w:docPartList")
                         {
                             if (bNoKind)
                             {
                                 m_oDocPartList.AssignFromStream(oReader);
                                 m_eType = sdttypeDocPartList;
                             }
                         }
                         else if (sName == L"w:docPartObj")
                         {
                             if (bNoKind)
                             {
                                 m_oDocPartObj.AssignFromStream(oReader);
                                 m_eType = sdttypeDocPartObj;
                                 if (m_oDocPartObj.IsSet() && m_oDocPartObj->m_oDocPartGallery.IsSet() &&
                                     m_oDocPartObj->m_oDocPartGallery->m_oVal.IsSet() &&
                                     *m_oDocPartObj->m_oDocPartGallery->m_oVal == L"Bibliographies")
                                     m_eType = sdttypeBibliography;
                             }
                         }
                         else if (sName == L"w:dropDownList")
                         {
                             if (bNoKind)
                             {
                                 m_oDropDownList.AssignFromStream(oReader);
                                 m_eType = sdttypeDropDownList;
                             }
                         }
                         else if (sName == L"w:equation")
                         {
                             if (bNoKind) m_eType = sdttypeEquation;
                         }
                         else if (sName == L"w:group")
                         {
                             if (bNoKind) m_eType = sdttypeGroup;
                         }
                         else if (sName == L"w:id")
                             m_oId.AssignFromStream(oReader);
                         else if (sName == L"w:label")
                             m_oLabel.AssignFromStream(oReader);
                         else if (sName == L"w:lock")
                             m_oLock.AssignFromStream(oReader);
                         else if (sName == L"w:picture")
                         {
                             if (bNoKind) m_eType = sdttypePicture;
                         }
                         else if (sName == L"w:placeholder")
                             m_oPlaceHolder.AssignFromStream(oReader);
                         else if (sName == L"w:richText")
                         {
                             if (bNoKind) m_eType = sdttypeRichText;
                         }
                         else if (sName == L"w:rPr")
                             m_oRPr.AssignFromStream(oReader);
                         else if (sName == L"w:showingPlcHdr")
                             m_oShowingPlcHdr.AssignFromStream(oReader);
                         else if (sName == L"w:tabIndex")
                             m_oTabIndex.AssignFromStream(oReader);
                         else if (sName == L"w:tag")
                             m_oTag.AssignFromStream(oReader);
                         else if (sName == L"w:temporary")
                             m_oTemporary.AssignFromStream(oReader);
                         else if (sName == L"w:text")
                         {
                             if (bNoKind)
                             {
                                 m_oText.AssignFromStream(oReader);
                                 m_eType = sdttypeText;
                             }
                         }
                         else if (sName == L"w14:checkbox")
                         {
                             if (bNoKind)
                             {
                                 m_oCheckbox.AssignFromStream(oReader);
                                 m_eType = sdttypeCheckBox;
                             }
                         }
                     });
    }

    void CSdtPr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_eType = sdttypeUnknown;
        XmlUtils::CXmlNode oChild;
        AssignChild(oNode, L"w:alias", m_oAlias);
        AssignChild(oNode, L"w15:appearance", m_oAppearance);
        if (oNode.GetNode(L"w:bibliography", oChild)) m_eType = sdttypeBibliography;
        // The kind elements after w:bibliography count while no kind is set.
        const auto kind = [&](const wchar_t* sName, ESdtType eType) -> XmlUtils::CXmlNode*
        {
            if (m_eType != sdttypeUnknown || !oNode.GetNode(sName, oChild)) return nullptr;
            m_eType = eType;
            return &oChild;
        };
        kind(L"w:citation", sdttypeCitation);
        if (XmlUtils::CXmlNode* p = kind(L"w:comboBox", sdttypeComboBox)) m_oComboBox.AssignFromNode(*p);
        AssignChild(oNode, L"w15:color", m_oColor);
        AssignChild(oNode, L"w:dataBinding", m_oDataBinding);
        if (XmlUtils::CXmlNode* p = kind(L"w:date", sdttypeDate)) m_oDate.AssignFromNode(*p);
        if (XmlUtils::CXmlNode* p = kind(L"w:docPartList", sdttypeDocPartList)) m_oDocPartList.AssignFromNode(*p);
        if (XmlUtils::CXmlNode* p = kind(L"w:docPartObj", sdttypeDocPartObj)) m_oDocPartObj.AssignFromNode(*p);
        if (XmlUtils::CXmlNode* p = kind(L"w:dropDownList", sdttypeDropDownList)) m_oDropDownList.AssignFromNode(*p);
        kind(L"w:equation", sdttypeEquation);
        kind(L"w:group", sdttypeGroup);
        AssignChild(oNode, L"w:id", m_oId);
        AssignChild(oNode, L"w:label", m_oLabel);
        AssignChild(oNode, L"w:lock", m_oLock);
        kind(L"w:picture", sdttypePicture);
        AssignChild(oNode, L"w:placeholder", m_oPlaceHolder);
        kind(L"w:richText", sdttypeRichText);
        AssignChild(oNode, L"w:rPr", m_oRPr);
        AssignChild(oNode, L"w:showingPlcHdr", m_oShowingPlcHdr);
        AssignChild(oNode, L"w:tabIndex", m_oTabIndex);
        AssignChild(oNode, L"w:tag", m_oTag);
        AssignChild(oNode, L"w:temporary", m_oTemporary);
        if (XmlUtils::CXmlNode* p = kind(L"w:text", sdttypeText)) m_oText.AssignFromNode(*p);
        if (XmlUtils::CXmlNode* p = kind(L"w14:checkbox", sdttypeCheckBox)) m_oCheckbox.AssignFromNode(*p);
    }

    std::wstring CSdtPr::ToXmlTextStart() const
    {
        std::wstring sOut = L"<w:sdtPr>";
        if (m_oRPr.IsSet()) m_oRPr->AppendXmlText(sOut);
        AppendHolder(sOut, L"w:alias", m_oAlias);
        AppendHolder(sOut, L"w15:appearance", m_oAppearance);
        AppendHolder(sOut, L"w15:color", m_oColor);
        AppendHolder(sOut, L"w:id", m_oId);
        AppendHolder(sOut, L"w:label", m_oLabel);
        AppendHolder(sOut, L"w:tabIndex", m_oTabIndex);
        AppendHolder(sOut, L"w:lock", m_oLock);
        if (m_oPlaceHolder.IsSet()) m_oPlaceHolder->AppendXmlText(sOut);
        AppendHolder(sOut, L"w:showingPlcHdr", m_oShowingPlcHdr);
        AppendHolder(sOut, L"w:dataBinding", m_oDataBinding);
        AppendHolder(sOut, L"w:temporary", m_oTemporary);
        AppendHolder(sOut, L"w:tag", m_oTag);
        switch (m_eType)
        {
            case sdttypeBibliography: sOut += L"<w:bibliography/>"; break;
            case sdttypeCitation: sOut += L"<w:citation/>"; break;
            case sdttypeComboBox:
                if (m_oComboBox.IsSet()) m_oComboBox->AppendXmlText(sOut);
                break;
            case sdttypeDate:
                if (m_oDate.IsSet()) m_oDate->AppendXmlText(sOut);
                break;
            case sdttypeDocPartList:
                if (m_oDocPartList.IsSet()) sOut += m_oDocPartList->ToXmlTextNamed(L"w:docPartList");
                break;
            case sdttypeDocPartObj:
                if (m_oDocPartObj.IsSet()) sOut += m_oDocPartObj->ToXmlTextNamed(L"w:docPartObj");
                break;
            case sdttypeDropDownList:
                if (m_oDropDownList.IsSet()) m_oDropDownList->AppendXmlText(sOut);
                break;
            case sdttypeEquation: sOut += L"<w:equation/>"; break;
            case sdttypeGroup: sOut += L"<w:group/>"; break;
            case sdttypePicture: sOut += L"<w:picture/>"; break;
            case sdttypeRichText: sOut += L"<w:richText/>"; break;
            case sdttypeText:
                sOut += L"<w:text ";
                if (m_oText.IsSet()) sOut += m_oText->ToXmlText();
                sOut += L"/>";
                break;
            case sdttypeCheckBox:
                if (m_oCheckbox.IsSet()) m_oCheckbox->AppendXmlText(sOut);
                break;
            case sdttypeUnknown: break;
        }
        return sOut;
    }

    void CSdtPr::AppendXmlText(std::wstring& sOut) const
    {
        sOut += ToXmlTextStart();
        sOut += ToXmlTextEnd();
    }

    OOX::EElementType CSdtPr::ElementKind() const { return et_Logic_CSdtPr; }

    // ---------------------------------------------------------------------
    // End properties
    // ---------------------------------------------------------------------
    DOCX_SDT_CONSTRUCTORS(CSdtEndPr)

    void CSdtEndPr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:rPr") m_oRPr.AssignFromStream(oReader);
                     });
    }

    void CSdtEndPr::ReadNode(XmlUtils::CXmlNode& oNode) { AssignChild(oNode, L"w:rPr", m_oRPr); }

    void CSdtEndPr::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:sdtEndPr>";
        if (m_oRPr.IsSet()) m_oRPr->AppendXmlText(sOut);
        sOut += L"</w:sdtEndPr>";
    }

    OOX::EElementType CSdtEndPr::ElementKind() const { return et_Logic_CSdtEndPr; }

    // ---------------------------------------------------------------------
    // Content
    // ---------------------------------------------------------------------
    CSdtContent::CSdtContent(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CSdtContent::CSdtContent(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)
    {
        ReadStream(oReader);
    }
    CSdtContent::CSdtContent(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CSdtContent::~CSdtContent() = default;

    void CSdtContent::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ClearItems();
        ReadContent(oReader, kContentSdt, nullptr, m_arrItems);
    }

    void CSdtContent::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ClearItems();
        ReadContentNode(oNode, kContentSdtNode, m_arrItems);
    }

    void CSdtContent::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:sdtContent>";
        for (const WritingElement* pItem : m_arrItems)
            if (pItem) pItem->AppendXmlText(sOut);
        sOut += L"</w:sdtContent>";
    }

    OOX::EElementType CSdtContent::ElementKind() const { return et_Logic_CSdtContent; }

    // ---------------------------------------------------------------------
    // The content control
    // ---------------------------------------------------------------------
    DOCX_SDT_CONSTRUCTORS(CSdt)

    void CSdt::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:sdtContent")
                             m_oSdtContent.AssignFromStream(oReader);
                         else if (sName == L"w:sdtEndPr")
                             m_oSdtEndPr.AssignFromStream(oReader);
                         else if (sName == L"w:sdtPr")
                             m_oSdtPr.AssignFromStream(oReader);
                     });
    }

    void CSdt::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        AssignChild(oNode, L"w:sdtContent", m_oSdtContent);
        AssignChild(oNode, L"w:sdtEndPr", m_oSdtEndPr);
        AssignChild(oNode, L"w:sdtPr", m_oSdtPr);
    }

    void CSdt::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:sdt>";
        if (m_oSdtPr.IsSet()) m_oSdtPr->AppendXmlText(sOut);
        if (m_oSdtEndPr.IsSet()) m_oSdtEndPr->AppendXmlText(sOut);
        if (m_oSdtContent.IsSet()) m_oSdtContent->AppendXmlText(sOut);
        sOut += L"</w:sdt>";
    }

    OOX::EElementType CSdt::ElementKind() const { return et_Logic_CSdt; }
#undef DOCX_SDT_CONSTRUCTORS
}
