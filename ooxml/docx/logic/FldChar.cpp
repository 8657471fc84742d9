#include "ooxml/docx/logic/FldChar.h"

#include "ooxml/docx/logic/AttrSupport.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        // The child loop of the form-field elements: fn(name) for every
        // child of the element the reader stands on.
        template<class Fn>
        void ForEachChild(XmlUtils::CXmlLiteReader& oReader, Fn&& fn)
        {
            if (oReader.IsEmptyNode()) return;
            const int nDepth = oReader.GetDepth();
            while (oReader.ReadNextSiblingNode(nDepth))
                fn(oReader.GetName());
        }

        // "<" + name + " " + the holder's attribute text + "/>".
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

        template<class E>
        void AppendElement(std::wstring& sOut, const NSCommon::nullable<E>& oElement)
        {
            if (oElement.IsSet()) oElement->AppendXmlText(sOut);
        }

        // DOM: the first child of that name fills the member.
        template<class T>
        void AssignChild(XmlUtils::CXmlNode& oNode, const wchar_t* sName, NSCommon::nullable<T>& oMember)
        {
            XmlUtils::CXmlNode oChild;
            if (oNode.GetNode(sName, oChild)) oMember.AssignFromNode(oChild);
        }
    }

    // ---------------------------------------------------------------------
    // w:checkBox
    // ---------------------------------------------------------------------
    CFFCheckBox::CFFCheckBox(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CFFCheckBox::CFFCheckBox(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CFFCheckBox::~CFFCheckBox() = default;

    void CFFCheckBox::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:checked")
                             checked.AssignFromStream(oReader);
                         else if (sName == L"w:default")
                             defaultChecked.AssignFromStream(oReader);
                         else if (sName == L"w:size")
                             size.AssignFromStream(oReader);
                         else if (sName == L"w:sizeAuto")
                             sizeAuto.AssignFromStream(oReader);
                     });
    }

    void CFFCheckBox::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        AssignChild(oNode, L"w:checked", checked);
        AssignChild(oNode, L"w:default", defaultChecked);
        AssignChild(oNode, L"w:size", size);
        AssignChild(oNode, L"w:sizeAuto", sizeAuto);
    }

    void CFFCheckBox::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:checkBox>";
        AppendHolder(sOut, L"w:checked", checked);
        AppendHolder(sOut, L"w:default", defaultChecked);
        AppendHolder(sOut, L"w:size", size);
        AppendHolder(sOut, L"w:sizeAuto", sizeAuto);
        sOut += L"</w:checkBox>";
    }

    OOX::EElementType CFFCheckBox::ElementKind() const { return et_Logic_CFFCheckBox; }

    // ---------------------------------------------------------------------
    // w:ddList
    // ---------------------------------------------------------------------
    CFFDDList::CFFDDList(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CFFDDList::CFFDDList(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CFFDDList::~CFFDDList() { CFFDDList::ClearItems(); }

    void CFFDDList::ClearItems()
    {
        for (ComplexTypes::Word::String* pEntry : listEntries)
            delete pEntry;
        listEntries.clear();
    }

    void CFFDDList::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:default")
                             defaultIndex.AssignFromStream(oReader);
                         else if (sName == L"w:result")
                             resultIndex.AssignFromStream(oReader);
                         else if (sName == L"w:listEntry")
                             listEntries.push_back(new ComplexTypes::Word::String(oReader));
                     });
    }

    void CFFDDList::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        AssignChild(oNode, L"w:default", defaultIndex);
        AssignChild(oNode, L"w:result", resultIndex);
        XmlUtils::CXmlNodes oEntries;
        if (!oNode.GetNodes(L"w:listEntry", oEntries)) return;
        for (int i = 0; i < oEntries.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oEntry;
            if (oEntries.GetAt(i, oEntry)) listEntries.push_back(new ComplexTypes::Word::String(oEntry));
        }
    }

    void CFFDDList::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:ddList>";
        AppendHolder(sOut, L"w:default", defaultIndex);
        AppendHolder(sOut, L"w:result", resultIndex);
        for (const ComplexTypes::Word::String* pEntry : listEntries)
        {
            if (!pEntry) continue;
            sOut += L"<w:listEntry ";
            sOut += pEntry->ToXmlText();
            sOut += L"/>";
        }
        sOut += L"</w:ddList>";
    }

    OOX::EElementType CFFDDList::ElementKind() const { return et_Logic_CFFDDList; }

    // ---------------------------------------------------------------------
    // w:textInput
    // ---------------------------------------------------------------------
    CFFTextInput::CFFTextInput(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CFFTextInput::CFFTextInput(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CFFTextInput::~CFFTextInput() = default;

    void CFFTextInput::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:default")
                             defaultText.AssignFromStream(oReader);
                         else if (sName == L"w:format")
                             format.AssignFromStream(oReader);
                         else if (sName == L"w:maxLength")
                             maxLength.AssignFromStream(oReader);
                         else if (sName == L"w:type")
                             type.AssignFromStream(oReader);
                     });
    }

    void CFFTextInput::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        AssignChild(oNode, L"w:default", defaultText);
        AssignChild(oNode, L"w:format", format);
        AssignChild(oNode, L"w:maxLength", maxLength);
        AssignChild(oNode, L"w:type", type);
    }

    void CFFTextInput::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:textInput>";
        AppendHolder(sOut, L"w:default", defaultText);
        AppendHolder(sOut, L"w:format", format);
        AppendHolder(sOut, L"w:maxLength", maxLength);
        AppendHolder(sOut, L"w:type", type);
        sOut += L"</w:textInput>";
    }

    OOX::EElementType CFFTextInput::ElementKind() const { return et_Logic_CFFTextInput; }

    // ---------------------------------------------------------------------
    // w:ffData
    // ---------------------------------------------------------------------
    CFFData::CFFData(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CFFData::CFFData(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CFFData::~CFFData() = default;

    void CFFData::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:calcOnExit")
                             calcOnExit.AssignFromStream(oReader);
                         else if (sName == L"w:checkBox")
                             checkBox.AssignFromStream(oReader);
                         else if (sName == L"w:ddList")
                             dropDownList.AssignFromStream(oReader);
                         else if (sName == L"w:enabled")
                             enabled.AssignFromStream(oReader);
                         else if (sName == L"w:entryMacro")
                             entryMacro.AssignFromStream(oReader);
                         else if (sName == L"w:exitMacro")
                             exitMacro.AssignFromStream(oReader);
                         else if (sName == L"w:helpText")
                             helpText.AssignFromStream(oReader);
                         else if (sName == L"w:label")
                             label.AssignFromStream(oReader);
                         else if (sName == L"w:name")
                             name.AssignFromStream(oReader);
                         else if (sName == L"w:statusText")
                             statusText.AssignFromStream(oReader);
                         else if (sName == L"w:tabIndex")
                             tabIndex.AssignFromStream(oReader);
                         else if (sName == L"w:textInput")
                             textInput.AssignFromStream(oReader);
                     });
    }

    void CFFData::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        AssignChild(oNode, L"w:calcOnExit", calcOnExit);
        AssignChild(oNode, L"w:checkBox", checkBox);
        AssignChild(oNode, L"w:ddList", dropDownList);
        AssignChild(oNode, L"w:enabled", enabled);
        AssignChild(oNode, L"w:entryMacro", entryMacro);
        AssignChild(oNode, L"w:exitMacro", exitMacro);
        AssignChild(oNode, L"w:helpText", helpText);
        AssignChild(oNode, L"w:label", label);
        AssignChild(oNode, L"w:name", name);
        AssignChild(oNode, L"w:statusText", statusText);
        AssignChild(oNode, L"w:tabIndex", tabIndex);
        AssignChild(oNode, L"w:textInput", textInput);
    }

    void CFFData::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:ffData>";
        AppendHolder(sOut, L"w:calcOnExit", calcOnExit);
        AppendElement(sOut, checkBox);
        AppendElement(sOut, dropDownList);
        AppendHolder(sOut, L"w:enabled", enabled);
        AppendHolder(sOut, L"w:entryMacro", entryMacro);
        AppendHolder(sOut, L"w:exitMacro", exitMacro);
        AppendHolder(sOut, L"w:helpText", helpText);
        AppendHolder(sOut, L"w:label", label);
        AppendHolder(sOut, L"w:name", name);
        AppendHolder(sOut, L"w:statusText", statusText);
        AppendHolder(sOut, L"w:tabIndex", tabIndex);
        AppendElement(sOut, textInput);
        sOut += L"</w:ffData>";
    }

    OOX::EElementType CFFData::ElementKind() const { return et_Logic_CFFData; }

    // ---------------------------------------------------------------------
    // w:fldChar
    // ---------------------------------------------------------------------
    namespace
    {
        const Attr::Entry<CFldChar> kFldChar[] = {
            Attr::Bind<CFldChar, &CFldChar::dirty>(L"w:dirty"),
            Attr::Bind<CFldChar, &CFldChar::fieldCharType>(L"w:fldCharType"),
            Attr::Bind<CFldChar, &CFldChar::fieldLock>(L"w:fldLock"),
        };
    }

    CFldChar::CFldChar(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}
    CFldChar::CFldChar(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CFldChar::CFldChar(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CFldChar::~CFldChar() = default;

    void CFldChar::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CFldChar>(oReader, *this, kFldChar, false);
    }

    void CFldChar::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        ForEachChild(oReader,
                     [&](const std::wstring& sName)
                     {
                         if (sName == L"w:ffData") formFieldData.AssignFromStream(oReader);
                     });
    }

    void CFldChar::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CFldChar>(oNode, *this, kFldChar);
        AssignChild(oNode, L"w:ffData", formFieldData);
    }

    void CFldChar::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:fldChar ";
        AppendAttributes<CFldChar>(sOut, *this, kFldChar);
        if (formFieldData.IsSet())
        {
            sOut += L'>';
            formFieldData->AppendXmlText(sOut);
            sOut += L"</w:fldChar>";
        }
        else
            sOut += L"/>";
    }

    OOX::EElementType CFldChar::ElementKind() const { return et_Logic_CFldChar; }
}
