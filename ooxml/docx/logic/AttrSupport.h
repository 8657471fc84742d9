#pragma once
// Attribute tables of the body model's element classes: the same table
// machinery as the attribute holders (one entry per attribute: its qualified
// name and the member it fills), with writers that append to a part's buffer.
//
// Include only from .cpp files: it pulls in the XML reader.
#include <span>
#include <string>

#include "ooxml/simpletypes/ComplexTypes_AttrTable.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Logic::AttrSupport
{
    namespace Attr = ComplexTypes::Attr;

    // name="value" and a blank for every set member of the table, in table order.
    template<class H>
    void AppendAttributes(std::wstring& sOut, const H& holder, std::span<const Attr::Entry<H>> table)
    {
        std::wstring value;
        for (const Attr::Entry<H>& e : table)
        {
            if (!e.write(holder, value)) continue;
            sOut.append(e.name);
            sOut += L"=\"";
            sOut += value;
            sOut += L"\" ";
        }
    }

    // One attribute: name="value" and a blank.
    inline void AppendAttribute(std::wstring& sOut, std::wstring_view sName, std::wstring_view sValue)
    {
        sOut.append(sName);
        sOut += L"=\"";
        sOut.append(sValue);
        sOut += L"\" ";
    }

    // The same with the value escaped.
    void AppendEscapedAttribute(std::wstring& sOut, std::wstring_view sName, std::wstring_view sValue);

    // Skips the rest of the element unless it is empty.
    inline void SkipToEnd(XmlUtils::CXmlLiteReader& oReader)
    {
        if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
    }

    // The attribute walk over a reader standing on an element: fn(name, value)
    // for every attribute in document order until fn answers false; the reader
    // is moved back to the element.
    template<class Fn>
    void ForEachAttribute(XmlUtils::CXmlLiteReader& oReader, Fn&& fn)
    {
        if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
        for (;;)
        {
            const std::wstring& sName = oReader.GetName();
            if (sName.empty()) break;
            if (!fn(sName, oReader.GetText())) break;
            if (!oReader.MoveToNextAttribute()) break;
        }
        oReader.MoveToElement();
    }
}
