#include "ooxml/docx/properties/Bidi.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/tables/Table.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        // The direction attribute "w:val".
        template<class Fn>
        void ReadDirection(XmlUtils::CXmlLiteReader& oReader, Fn&& fnSet)
        {
            ForEachAttribute(oReader,
                             [&](const std::wstring& sName, const std::wstring& sValue)
                             {
                                 if (sName != L"w:val") return true;
                                 fnSet(sValue);
                                 return false;
                             });
        }

        // The block elements w:dir holds beside inline content.
        WritingElement* CreateDirBlock(const std::wstring& sName, OOX::Document* pDocument)
        {
            if (sName == L"w:p") return new CParagraph(pDocument);
            if (sName == L"w:tbl") return new CTbl(pDocument);
            if (sName == L"w:tr") return new CTr(pDocument);
            if (sName == L"w:tc") return new CTc(pDocument);
            return nullptr;
        }

        bool ReadDirChild(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                          std::vector<WritingElement*>& arrItems)
        {
            CDir& oDir = *static_cast<CDir*>(pContext);
            WritingElement* pItem = CreateDirBlock(sName, oDir.m_pMainDocument);
            if (!pItem) return false;
            arrItems.push_back(pItem);
            pItem->ReadStream(oReader);
            return true;
        }
    }

    // ---- w:bdo ----
    CBdo::CBdo(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CBdo::CBdo(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CBdo::CBdo(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CBdo::~CBdo() = default;

    void CBdo::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadDirection(oReader, [&](const std::wstring& sValue) { m_oVal.ParseValueConst(sValue); });
        ReadContent(oReader, kContentInline, m_pMainDocument, m_arrItems);
    }

    void CBdo::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w:val", sValue)) m_oVal.ParseValueConst(sValue);
        ReadContentNode(oNode, kContentInlineNode, m_arrItems);
    }

    void CBdo::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:bdo w:val=\"";
        sOut += m_oVal.ValueToString();
        sOut += L"\">";
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:bdo>";
    }

    OOX::EElementType CBdo::ElementKind() const { return et_Logic_CBdo; }

    // ---- w:dir ----
    CDir::CDir(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CDir::CDir(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CDir::CDir(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CDir::~CDir() = default;

    void CDir::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadDirection(oReader, [&](const std::wstring& sValue) { m_oVal = SimpleTypes::CDirVal<0>(sValue); });
        ReadContent(oReader, kContentInline, m_pMainDocument, m_arrItems, &ReadDirChild, this);
    }

    // The DOM form mirrors the streaming one (its revision containers aside,
    // which read nothing from a node).
    void CDir::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"w:val", sValue)) m_oVal = SimpleTypes::CDirVal<0>(sValue);
        CNestingGuard oGuard;
        if (oGuard.Refused()) return;
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"*", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (!oChildren.GetAt(i, oChild)) continue;
            if (WritingElement* pItem = CreateDirBlock(oChild.GetName(), nullptr))
            {
                m_arrItems.push_back(pItem);
                pItem->ReadNode(oChild);
            }
            else
                ReadContentNodeChild(oChild, kContentInlineNode, m_arrItems);
        }
    }

    void CDir::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:dir";
        if (m_oVal.IsSet())
        {
            sOut += L" w:val=\"";
            sOut += m_oVal->ValueToString();
            sOut += L'"';
        }
        sOut += L'>';
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:dir>";
    }

    OOX::EElementType CDir::ElementKind() const { return et_Logic_CDir; }
}
