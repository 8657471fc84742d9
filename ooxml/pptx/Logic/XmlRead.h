#pragma once
// Walks of the streaming XML reader shared by the element readers.
#include <string>

#include "platform/bedrock/Xml.h"

namespace PPTX::XmlRead
{
    // Calls f(name, value) for each attribute of the current element in
    // document order (names as written), then returns to the element. An
    // attribute whose name reads empty ends the walk.
    template<class F>
    void ForEachAttribute(XmlUtils::CXmlLiteReader& oReader, F&& f)
    {
        if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
        do
        {
            const std::wstring& name = oReader.GetName();
            if (name.empty()) break;
            f(name, oReader.GetText());
        } while (oReader.MoveToNextAttribute());
        oReader.MoveToElement();
    }

    // Calls f(name) for each child element of the current element (the
    // reader stands on the child); nothing for an empty element.
    template<class F>
    void ForEachChild(XmlUtils::CXmlLiteReader& oReader, F&& f)
    {
        if (oReader.IsEmptyNode()) return;
        const int depth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(depth))
            f(oReader.GetName());
    }

    // The local part of a qualified name, without allocation.
    inline std::wstring_view LocalName(std::wstring_view name)
    {
        const size_t colon = name.find(L':');
        return colon == std::wstring_view::npos ? name : name.substr(colon + 1);
    }
}
