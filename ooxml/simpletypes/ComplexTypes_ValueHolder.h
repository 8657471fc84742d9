#pragma once
// The operations of ComplexTypes::Word::CValueHolder<T>, for the .cpp files
// that instantiate the holder for their value types (explicit instantiation
// "template class ComplexTypes::Word::CValueHolder<T>;").
//
// Include only from .cpp files: it pulls in the XML reader.
#include "ooxml/simpletypes/ComplexTypes_AttrTable.h"
#include "ooxml/simpletypes/ComplexTypes_Word.h"

namespace ComplexTypes::Word
{
    // One attribute as a holder writes it: name="value" and a space.
    inline std::wstring HolderAttributeText(std::wstring_view attribute, std::wstring_view value)
    {
        std::wstring out;
        out.reserve(attribute.size() + value.size() + 3);
        out.append(attribute);
        out += L"=\"";
        out.append(value);
        out += L"\" ";
        return out;
    }

    template<class T>
    CValueHolder<T>::~CValueHolder() = default;

    template<class T>
    void CValueHolder<T>::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring text;
        if (oNode.GetAttributeIfExist(AttributeName(), text)) Attr::ReadValue(m_oVal, text);
    }

    template<class T>
    std::wstring CValueHolder<T>::ToXmlText() const
    {
        std::wstring value;
        if (!Attr::WriteValue(m_oVal, value)) return {};
        return HolderAttributeText(AttributeName(), value);
    }

    template<class T>
    void CValueHolder<T>::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
        const std::wstring_view wanted = AttributeName();
        // The reader's cached name: valid until its next GetName call.
        const std::wstring* name = &oReader.GetName();
        while (!name->empty())
        {
            if (*name == wanted)
            {
                Attr::ReadValue(m_oVal, oReader.GetText());
                break;
            }
            if (!oReader.MoveToNextAttribute()) break;
            name = &oReader.GetName();
        }
        oReader.MoveToElement();
    }

    template<class T>
    void CValueHolder<T>::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        Attr::SkipToEnd(oReader);
    }
}
