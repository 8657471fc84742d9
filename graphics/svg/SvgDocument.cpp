#include "graphics/svg/SvgDocument.h"

#include <algorithm>
#include <memory>
#include <set>

#include "platform/bedrock/Xml.h"

namespace SVG
{

    namespace
    {
        // Entity expansion may grow the text to ten times its size, never
        // beyond 64 Mi characters; more distinct references than this fail.
        constexpr size_t kMaxExpandedChars = size_t(64) << 20;
        constexpr size_t kMaxEntityNames = 4096;
    }  // namespace

    // ---- text preparation -----------------------------------------------------------

    void Document::ReadEntities(const std::wstring& text)
    {
        static const std::wstring kOpen = L"<!ENTITY";
        size_t pos = text.find(kOpen);
        while (pos != std::wstring::npos)
        {
            const size_t start = pos + kOpen.size();
            const size_t end = text.find(L'>', start);
            if (end == std::wstring::npos) break;
            const std::wstring body = text.substr(start, end - start);
            const size_t q1 = body.find(L'"');
            const size_t q2 = q1 == std::wstring::npos ? std::wstring::npos : body.find(L'"', q1 + 1);
            if (q1 != std::wstring::npos && q2 != std::wstring::npos)
            {
                std::wstring name = q1 > 0 ? body.substr(0, q1 - 1) : std::wstring();
                std::wstring value = body.substr(q1 + 1, q2 - q1 - 1);
                entities.emplace_back(RemoveSpaces(name), RemoveSpaces(value));
            }
            pos = text.find(kOpen, end);
        }
    }

    bool Document::ExpandEntities(std::wstring& text, size_t limit)
    {
        // The references in document order, each name taken once at its last
        // place; they are replaced from the last to the first.
        std::vector<std::wstring> order;
        {
            std::vector<std::wstring> refs;
            size_t pos = 0;
            while ((pos = text.find(L'&', pos)) != std::wstring::npos)
            {
                const size_t semi = text.find(L';', pos + 1);
                if (semi == std::wstring::npos) break;
                refs.push_back(text.substr(pos + 1, semi - pos - 1));
                pos = semi + 1;
            }
            std::set<std::wstring> seen;
            for (auto it = refs.rbegin(); it != refs.rend(); ++it)
                if (seen.insert(*it).second) order.push_back(*it);
            if (order.size() > kMaxEntityNames) return false;
        }
        for (const std::wstring& name : order)
        {
            const std::wstring ref = L"&" + name + L";";
            std::wstring value;
            for (const auto& e : entities)
                if (e.first == name)
                {
                    value = e.second;
                    break;
                }
            std::wstring out;
            size_t from = 0, at;
            bool any = false;
            while ((at = text.find(ref, from)) != std::wstring::npos)
            {
                any = true;
                out.append(text, from, at - from);
                out += value;
                from = at + ref.size();
                if (out.size() > limit) return false;
            }
            if (!any) continue;
            out.append(text, from, std::wstring::npos);
            if (out.size() > limit) return false;
            text.swap(out);
        }
        return true;
    }

    void Document::RemoveSections(std::wstring& text, const std::wstring& open, const std::wstring& close)
    {
        std::wstring out;
        size_t from = 0;
        bool any = false;
        for (;;)
        {
            const size_t start = text.find(open, from);
            if (start == std::wstring::npos) break;
            const size_t end = text.find(close, start + open.size());
            if (end == std::wstring::npos) break;
            any = true;
            out.append(text, from, start - from);
            from = end + close.size();
        }
        if (!any) return;
        out.append(text, from, std::wstring::npos);
        text.swap(out);
    }

    // ---- the load ---------------------------------------------------------------------

    bool Document::Parse(const std::wstring& input, Storage* target)
    {
        if (!target) return false;
        storage = target;
        std::wstring text = input;
        entities.clear();
        ReadEntities(text);
        if (!entities.empty())
        {
            const size_t limit = std::min(kMaxExpandedChars, std::max<size_t>(text.size(), 1) * 10);
            const bool ok = ExpandEntities(text, limit);
            entities.clear();
            if (!ok) return false;
        }
        if (!text.empty())
        {
            RemoveSections(text, L"<!ENTITY", L">");
            RemoveSections(text, L"<!DOCTYPE", L">");
            RemoveSections(text, L"<!--", L"-->");
        }
        XmlUtils::CXmlNode root;
        if (!root.FromXmlString(text)) return false;
        const std::wstring name = root.GetName();
        if (name != L"svg" && name != L"g" && name != L"xml") return false;
        inDefs = false;
        defsDepth = 0;
        const bool ok = ReadNode(root, 0);
        inDefs = false;
        defsDepth = 0;
        if (!ok) return false;
        ResolveAll();
        return true;
    }

    void Document::ResolveAll()
    {
        std::vector<IRef*> ids;
        for (const auto& e : storage->Ids())
            ids.push_back(e.second);
        for (IRef* e : ids)
            e->ResolveLinks(storage);
        // Clip paths are named by id and may come after their users: every
        // element, also those inside groups, finds its own now.
        for (int i = 0; i < storage->GetCount(); ++i)
            ResolveClipPaths(storage->GetAt(i), 0);
        for (IRef* e : ids)
            ResolveClipPaths(e, 0);
    }

    void Document::ResolveClipPaths(IRef* e, int depth)
    {
        // Groups nest at most kMaxDepth deep (a deeper document does not load).
        if (!e || depth > kMaxDepth + 1) return;
        if (!e->clipPathId.empty() && !e->clipPath)
        {
            IRef* found = nullptr;
            if (storage->Find(e->clipPathId, found)) e->clipPath = found;
        }
        if (e->kind == KindGroup)
            for (const auto& child : static_cast<GraphicsContainer*>(e)->children)
                ResolveClipPaths(child.get(), depth + 1);
    }

    bool Document::ReadNode(const XmlUtils::CXmlNode& node, int depth)
    {
        if (depth > kMaxDepth) return false;
        const std::wstring name = node.GetName();
        bool counted = false;
        if (inDefs)
        {
            ++defsDepth;
            counted = true;
        }
        else if (name == L"defs")
        {
            inDefs = true;
            defsDepth = 1;
            counted = true;
        }
        const bool result = ReadNodeBody(node, name, depth);
        if (counted && --defsDepth <= 0)
        {
            defsDepth = 0;
            inDefs = false;
        }
        return result;
    }

    bool Document::WalkChildren(const XmlUtils::CXmlNode& node, int depth)
    {
        for (const XmlUtils::CXmlNode& child : ChildElements(node))
            if (!ReadNode(child, depth + 1)) return false;
        return true;
    }

    bool Document::ReadNodeBody(const XmlUtils::CXmlNode& node, const std::wstring& name, int depth)
    {
        if (name == L"svg")
        {
            if (!ReadRootSize(node)) return false;
            return WalkChildren(node, depth);
        }
        if (name == L"g")
        {
            auto group = std::make_unique<GraphicsContainer>(false);
            const Matrix parent = inDefs ? Matrix() : transforms.Product();
            const bool ok = group->ReadGroup(node, storage, viewBox, units, parent, depth + 1);
            if (inDefs)
            {
                // Kept only when it can be referenced: registered under its id.
                IRef* found = nullptr;
                if (ok && !group->id.empty() && storage->Find(group->id, found) && found == group.get())
                {
                    storage->Own(group.release());
                }
                else
                {
                    storage->Forget(group.get());
                }
            }
            else
            {
                storage->Append(group.release());
            }
            return ok;
        }
        if (name == L"xml" || name == L"defs") return WalkChildren(node, depth);
        if (name == L"style")
        {
            if (node.GetAttribute(L"type") == L"text/css") styleSheet.Read(node, units, storage);
            return WalkChildren(node, depth);
        }
        CreateElement(node);
        if (name == L"clipPath" && !inDefs) return true;
        if (name == L"symbol" || name == L"pattern") return true;
        return WalkChildren(node, depth);
    }

    bool Document::ReadRootSize(const XmlUtils::CXmlNode& node)
    {
        ReadViewBox(node, viewBox);
        const std::wstring widthText = node.GetAttribute(L"width");
        metrics = ParseUnit(widthText);
        if (metrics == UnitPercent && viewBox.set)
        {
            if (viewBox.width == 0 && viewBox.height == 0) return false;
            width = viewBox.width;
            height = viewBox.height;
            if (width == 0) width = std::max(viewBox.width, viewBox.height);
            if (height == 0) height = std::max(viewBox.width, viewBox.height);
        }
        else
        {
            double f = 1;
            switch (metrics)
            {
                case UnitPt: f = 1.25; break;
                case UnitMm: f = 3.543307; break;
                case UnitCm: f = 35.43307; break;
                case UnitIn: f = 90.0; break;
                default: break;
            }
            width = ClampToInt(ParseLengthNumber(widthText) * f);
            height = ClampToInt(ParseLengthNumber(node.GetAttribute(L"height")) * f);
        }
        units.Setup(width, height, viewBox);
        if (width == 0 || height == 0) FinishSize();
        return true;
    }

    void Document::FinishSize()
    {
        if (viewBox.width == 0 || viewBox.height == 0)
        {
            viewBox.width = defaultWidth;
            viewBox.height = defaultHeight;
        }
        width = viewBox.width;
        height = viewBox.height;
        metrics = UnitPx;
        units.Setup(width, height, viewBox);
    }

    bool Document::CreateElement(const XmlUtils::CXmlNode& node)
    {
        const std::wstring name = node.GetName();
        if (name.empty() || name[0] == L'#' || !storage) return false;
        if (ReadRefElement(node, name, storage, units,
                           [this](const XmlUtils::CXmlNode& child) { return ReadDrawElement(child, false); }))
            return true;
        if (inDefs)
        {
            if (SVG::DrawElement* e = ReadDrawElement(node, false))
                if (!storage->Register(e, true)) delete e;
            return true;
        }
        ReadDrawElement(node, true);
        return false;
    }

    SVG::DrawElement* Document::ReadDrawElement(const XmlUtils::CXmlNode& node, bool append)
    {
        SVG::DrawElement* e = CreateDrawElement(node.GetName());
        if (!e) return nullptr;
        Style style = currentStyle;
        style.opacity = 1.0;
        FontRecord f = font;
        // At the document's level the presentation attributes are read under
        // a style attribute too.
        if (!node.GetAttribute(L"style").empty()) ReadStyleAttributes(style, node, units, storage);
        ReadElementStyle(node, units, storage, style, f);
        units.fontSize = f.size;
        ReadPlacedElement(e, node, style, f, units, transforms);
        if (append) storage->Append(e);
        return e;
    }

}  // namespace SVG
