#pragma once
// Walks of the streaming XML reader shared by the element readers, the depth
// limit of the readers of nested elements, and the tests of element names the
// unions dispatch on.
#include <cstdint>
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

    // Calls f(child) for each child element of the node in document order.
    template<class F>
    void ForEachChildNode(XmlUtils::CXmlNode& oNode, F&& f)
    {
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"*", oChildren)) return;
        const int count = oChildren.GetCount();
        for (int i = 0; i < count; ++i)
        {
            XmlUtils::CXmlNode oChild = oChildren.GetAt(i);
            f(oChild);
        }
    }

    // The local part of a qualified name, without allocation. A name with
    // an empty prefix (":x") is not a qualified name and comes back whole, so
    // no dispatch on local names takes it for "x".
    inline std::wstring_view LocalName(std::wstring_view name)
    {
        const size_t colon = name.find(L':');
        return colon == std::wstring_view::npos || colon == 0 ? name : name.substr(colon + 1);
    }
    inline std::string_view LocalName(std::string_view name)
    {
        const size_t colon = name.find(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }
    // The prefix of a qualified name (empty without one).
    inline std::wstring_view Prefix(std::wstring_view name)
    {
        const size_t colon = name.find(L':');
        return colon == std::wstring_view::npos ? std::wstring_view() : name.substr(0, colon);
    }

    // A name a writer can write back: a local name, or a prefix and a
    // local name joined by one colon.
    inline bool IsQualifiedName(std::wstring_view name)
    {
        const size_t colon = name.find(L':');
        if (colon == std::wstring_view::npos) return !name.empty();
        return colon > 0 && colon + 1 < name.size() && name.find(L':', colon + 1) == std::wstring_view::npos;
    }

    // A name without colon that XML allows (its first character a letter or
    // "_", the others also digits, "-", "." and the combining marks).
    inline bool IsNcName(std::wstring_view name)
    {
        if (name.empty()) return false;
        const auto start = [](uint32_t c)
        {
            return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' || (c >= 0xC0 && c <= 0xD6) ||
                   (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
                   (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
                   (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
                   (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
        };
        const auto follow = [&](uint32_t c)
        {
            return start(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' || c == 0xB7 ||
                   (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
        };
        // UTF-16 pairs (where wchar_t is 16 bits) count as one character.
        for (size_t i = 0; i < name.size(); ++i)
        {
            uint32_t c = static_cast<uint32_t>(name[i]);
            if constexpr (sizeof(wchar_t) == 2)
                if (c >= 0xD800 && c <= 0xDBFF && i + 1 < name.size())
                {
                    const uint32_t low = static_cast<uint32_t>(name[i + 1]);
                    if (low < 0xDC00 || low > 0xDFFF) return false;
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            if (!(i == 0 ? start(c) : follow(c))) return false;
        }
        return true;
    }

    // The local names of the colour elements.
    inline bool IsColorName(std::wstring_view local)
    {
        return local == L"srgbClr" || local == L"schemeClr" || local == L"prstClr" || local == L"sysClr" ||
               local == L"scrgbClr";
    }
    // The local names of the fill elements.
    inline bool IsFillName(std::wstring_view local)
    {
        return local == L"solidFill" || local == L"noFill" || local == L"gradFill" || local == L"blipFill" ||
               local == L"pattFill" || local == L"grpFill";
    }

    // Nesting of the elements that can hold themselves (effect containers,
    // fills inside effects inside pictures inside fills ...), counted per
    // thread across the XML and the record readers. A reader entering a
    // nested element makes a guard; past the limit the guard is not Ok and the
    // reader leaves the element unread (XML) or fails the record (binary).
    class CDepthGuard
    {
    public:
        CDepthGuard() noexcept;
        ~CDepthGuard();
        CDepthGuard(const CDepthGuard&) = delete;
        CDepthGuard& operator=(const CDepthGuard&) = delete;
        bool Ok() const noexcept { return m_ok; }

        static constexpr int kMaxDepth = 48;

    private:
        bool m_ok;
    };
}
