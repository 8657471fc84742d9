#include "ooxml/docx/properties/WordHolders.h"

#include "ooxml/docx/properties/HolderImpl.h"
#include "ooxml/simpletypes/ComplexTypes_ValueHolder.h"

namespace ComplexTypes::Word
{
    // The value holders of this file.
    template class CValueHolder<std::wstring>;
    template class CValueHolder<SimpleTypes::CUnsignedDecimalNumber<0>>;
    template class CValueHolder<SimpleTypes::CLang>;
    template class CValueHolder<SimpleTypes::COnOff<0>>;
    template class CValueHolder<SimpleTypes::CFFName>;
    template class CValueHolder<SimpleTypes::CMacroName>;

    namespace
    {
        using Attr::Bind;
    }

    // ---- on/off ----
    template<int D>
    COnOff2<D>::COnOff2(XmlUtils::CXmlNode& oNode)
    {
        ReadNode(oNode);
    }
    template<int D>
    COnOff2<D>::COnOff2(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadStream(oReader);
    }
    template<int D>
    COnOff2<D>::~COnOff2() = default;
    template<int D>
    void COnOff2<D>::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w:val", sValue)) Attr::ReadValue(m_oVal, sValue);
    }
    template<int D>
    std::wstring COnOff2<D>::ToXmlText() const
    {
        const std::wstring value = m_oVal.ValueToString();
        std::wstring out;
        out.reserve(value.size() + 9);
        out += L"w:val=\"";
        out += value;
        out += L"\" ";
        return out;
    }
    template<int D>
    void COnOff2<D>::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"w:val=\"";
        sOut += m_oVal.ValueToString();
        sOut += L"\" ";
    }
    template<int D>
    void COnOff2<D>::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
        // The reader's cached name: valid until its next GetName call.
        const std::wstring* pName = &oReader.GetName();
        while (!pName->empty())
        {
            if (*pName == L"w:val")
            {
                Attr::ReadValue(m_oVal, oReader.GetText());
                break;
            }
            if (!oReader.MoveToNextAttribute()) break;
            pName = &oReader.GetName();
        }
        oReader.MoveToElement();
    }
    template<int D>
    void COnOff2<D>::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        Attr::SkipToEnd(oReader);
    }
    template class COnOff2<1>;

    // ---- calendar, date mapping, appearance, text settings ----
    namespace
    {
        const Attr::Entry<CCalendarType> kCalendarType[] = {Bind<CCalendarType, &CCalendarType::m_oVal>(L"w:val")};
        const Attr::Entry<CSdtDateMappingType> kSdtDateMappingType[] = {
            Bind<CSdtDateMappingType, &CSdtDateMappingType::m_oVal>(L"w:val")};
        const Attr::Entry<CSdtAppearance> kSdtAppearance[] = {
            Bind<CSdtAppearance, &CSdtAppearance::m_oVal>(L"w15:val")};
        const Attr::Entry<CSdtText> kSdtText[] = {Bind<CSdtText, &CSdtText::m_oMultiLine>(L"w:multiLine")};
    }
    DOCX_TABLE_HOLDER_IMPL(CCalendarType, kCalendarType, true, false)
    DOCX_TABLE_HOLDER_IMPL(CSdtDateMappingType, kSdtDateMappingType, true, false)
    DOCX_TABLE_HOLDER_IMPL(CSdtAppearance, kSdtAppearance, true, false)
    DOCX_TABLE_HOLDER_IMPL(CSdtText, kSdtText, true, false)

    // ---- list items and data binding ----
    namespace
    {
        const Attr::Entry<CSdtListItem> kSdtListItem[] = {
            Bind<CSdtListItem, &CSdtListItem::m_sDisplayText>(L"w:displayText"),
            Bind<CSdtListItem, &CSdtListItem::m_sValue>(L"w:value"),
        };
        const Attr::Entry<CDataBinding> kDataBinding[] = {
            Bind<CDataBinding, &CDataBinding::m_sPrefixMappings>(L"w:prefixMappings"),
            Bind<CDataBinding, &CDataBinding::m_sXPath>(L"w:xpath"),
            Bind<CDataBinding, &CDataBinding::m_sStoreItemID>(L"w:storeItemID"),
        };
    }
    DOCX_TABLE_HOLDER_IMPL(CSdtListItem, kSdtListItem, false, true)
    DOCX_TABLE_HOLDER_IMPL(CDataBinding, kDataBinding, false, true)

    // ---- form-field texts ----
    namespace
    {
        const Attr::Entry<CFFHelpText> kFFHelpText[] = {
            Bind<CFFHelpText, &CFFHelpText::m_oVal>(L"w:val"),
            Bind<CFFHelpText, &CFFHelpText::m_oType>(L"w:type"),
        };
        const Attr::Entry<CFFStatusText> kFFStatusText[] = {
            Bind<CFFStatusText, &CFFStatusText::m_oVal>(L"w:val"),
            Bind<CFFStatusText, &CFFStatusText::m_oType>(L"w:type"),
        };
    }
    DOCX_TABLE_HOLDER_IMPL(CFFHelpText, kFFHelpText, false, true)
    DOCX_TABLE_HOLDER_IMPL(CFFStatusText, kFFStatusText, false, true)

    // ---- revision attributes ----
    namespace
    {
        const Attr::Entry<CTrackChange> kTrackChange[] = {
            Bind<CTrackChange, &CTrackChange::m_sAuthor>(L"w:author"),
            Bind<CTrackChange, &CTrackChange::m_oDate>(L"w:date"),
            Bind<CTrackChange, &CTrackChange::m_oId>(L"w:id"),
            Bind<CTrackChange, &CTrackChange::m_sUserId>(L"qsuserid"),
        };
        const Attr::Entry<CCellMergeTrackChange> kCellMergeTrackChange[] = {
            Bind<CCellMergeTrackChange, &CCellMergeTrackChange::m_sAuthor>(L"w:author"),
            Bind<CCellMergeTrackChange, &CCellMergeTrackChange::m_oDate>(L"w:date"),
            Bind<CCellMergeTrackChange, &CCellMergeTrackChange::m_oId>(L"w:id"),
            Bind<CCellMergeTrackChange, &CCellMergeTrackChange::m_oVMerge>(L"w:vMerge"),
            Bind<CCellMergeTrackChange, &CCellMergeTrackChange::m_oVMergeOrig>(L"w:vMergeOrig"),
            Bind<CCellMergeTrackChange, &CCellMergeTrackChange::m_sUserId>(L"qsuserid"),
        };
    }
    DOCX_TABLE_HOLDER_IMPL(CTrackChange, kTrackChange, false, true)
    void CTrackChange::AppendXmlText(std::wstring& sOut) const
    {
        ComplexTypes::Attr::AppendTo<CTrackChange>(sOut, *this, kTrackChange);
    }
    DOCX_TABLE_HOLDER_IMPL(CCellMergeTrackChange, kCellMergeTrackChange, false, true)

    // ---- latent style exception ----
    namespace
    {
        const Attr::Entry<CLsdException> kLsdException[] = {
            Bind<CLsdException, &CLsdException::m_oLocked>(L"w:locked"),
            Bind<CLsdException, &CLsdException::m_sName>(L"w:name"),
            Bind<CLsdException, &CLsdException::m_oQFormat>(L"w:qFormat"),
            Bind<CLsdException, &CLsdException::m_oSemiHidden>(L"w:semiHidden"),
            Bind<CLsdException, &CLsdException::m_oUiPriority>(L"w:uiPriority"),
            Bind<CLsdException, &CLsdException::m_oUnhideWhenUsed>(L"w:unhideWhenUsed"),
        };
    }
    DOCX_TABLE_HOLDER_IMPL(CLsdException, kLsdException, false, true)

}
