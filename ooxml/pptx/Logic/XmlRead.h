#pragma once
// Walks of the streaming XML reader shared by the element readers.
#include <string>
#include <string_view>

#include "platform/bedrock/Xml.h"
#include "platform/bedrock/XmlText.h"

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

    // The same walks over the names and values as the parser holds them
    // (zero-ended UTF-8, valid until the reader moves): no wide text is made,
    // for the readers of long lists (path points, connection sites) that
    // keep only a few values.
    template<class F>
    void ForEachAttributeUtf8(XmlUtils::CXmlLiteReader& oReader, F&& f)
    {
        if (!oReader.MoveToFirstAttribute()) return;
        do
        {
            const char* name = oReader.GetNameChar();
            if (!*name) break;
            f(std::string_view(name), oReader.GetTextChar());
        } while (oReader.MoveToNextAttribute());
        oReader.MoveToElement();
    }

    template<class F>
    void ForEachChildUtf8(XmlUtils::CXmlLiteReader& oReader, F&& f)
    {
        if (oReader.IsEmptyNode()) return;
        const int depth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(depth))
            f(std::string_view(oReader.GetNameChar()));
    }

    // Replaces the text with a value of those walks, reusing its storage.
    inline void AssignValue(std::wstring& text, const char* utf8) { NSXmlText::AssignUtf8(text, utf8); }

    // The local part of a qualified name, without allocation.
    inline std::wstring_view LocalName(std::wstring_view name)
    {
        const size_t colon = name.find(L':');
        return colon == std::wstring_view::npos ? name : name.substr(colon + 1);
    }
    inline std::string_view LocalName(std::string_view name)
    {
        const size_t colon = name.find(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }
}
