#include "graphics/svg/SvgModel.h"

#include <algorithm>
#include <set>

#include "platform/bedrock/Xml.h"

namespace SVG
{

    namespace
    {
        // Gradients take at most this many stops, their own and inherited.
        constexpr size_t kMaxStops = 256;

        // The node and its descendants, depth first in document order, down to
        // kMaxDepth levels.
        template<class F>
        void WalkSubtree(const XmlUtils::CXmlNode& root, F visit)
        {
            struct Frame
            {
                std::vector<XmlUtils::CXmlNode> nodes;
                size_t next = 0;
            };
            visit(root);
            std::vector<Frame> stack;
            stack.push_back(Frame{ChildElements(root), 0});
            while (!stack.empty())
            {
                Frame& f = stack.back();
                if (f.next >= f.nodes.size())
                {
                    stack.pop_back();
                    continue;
                }
                XmlUtils::CXmlNode node = f.nodes[f.next++];
                visit(node);
                if (stack.size() < static_cast<size_t>(kMaxDepth)) stack.push_back(Frame{ChildElements(node), 0});
            }
        }

        void SplitDeclaration(const std::wstring& declaration, std::wstring& name, std::wstring& value, bool& ok)
        {
            const std::wstring text = RemoveSpaces(declaration);
            const size_t colon = text.find(L':');
            ok = colon != std::wstring::npos;
            if (!ok) return;
            name = text.substr(0, colon);
            value = text.substr(colon + 1);
        }

        // Each "name:value" declaration of a ';'-separated list.
        template<class F>
        void ForEachDeclaration(const std::wstring& text, F f)
        {
            long pos = 0;
            while (pos != -1)
            {
                const std::wstring piece = NextToken(text, L";", pos);
                if (piece.empty()) continue;
                std::wstring name, value;
                bool ok = false;
                SplitDeclaration(piece, name, value, ok);
                if (ok) f(name, value);
            }
        }

        void ReadStop(const XmlUtils::CXmlNode& node, std::vector<GradientStop>& stops)
        {
            GradientStop s;
            s.color = ParseColor(node.GetAttributeOrValue(L"stop-color", L"#000000"));
            s.offset = ParseFraction(node.GetAttributeOrValue(L"offset", L"0.0"));
            s.opacity = ParseFraction(node.GetAttributeOrValue(L"stop-opacity", L"1.0"));
            const std::wstring style = node.GetAttribute(L"style");
            if (!style.empty())
                ForEachDeclaration(style,
                                   [&](const std::wstring& name, const std::wstring& value)
                                   {
                                       if (name == L"stop-color")
                                           s.color = ParseColor(value);
                                       else if (name == L"offset")
                                           s.offset = ParseFraction(value);
                                       else if (name == L"stop-opacity")
                                           s.opacity = ParseFraction(value);
                                   });
            if (stops.size() < kMaxStops) stops.push_back(s);
        }

        void ReadStops(const XmlUtils::CXmlNode& node, std::vector<GradientStop>& stops)
        {
            for (const XmlUtils::CXmlNode& child : ChildElements(node))
                if (child.GetName() == L"stop") ReadStop(child, stops);
        }

        bool InheritStops(const std::wstring& href, IRefStorage* storage, std::vector<GradientStop>& stops)
        {
            if (href.empty() || !storage) return false;
            IRef* found = nullptr;
            if (!storage->Find(href, found) || !found || found->kind != KindLinearGradient) return false;
            // A copy first: the gradient may name itself.
            const std::vector<GradientStop> theirs = static_cast<LinearGradient*>(found)->stops;
            for (const GradientStop& s : theirs)
            {
                if (stops.size() >= kMaxStops) break;
                stops.push_back(s);
            }
            return true;
        }
    }  // namespace

    std::vector<XmlUtils::CXmlNode> ChildElements(const XmlUtils::CXmlNode& node)
    {
        std::vector<XmlUtils::CXmlNode> out;
        XmlUtils::CXmlNodes list;
        if (!node.GetNodes(L"*", list)) return out;
        const int n = list.GetCount();
        for (int i = 0; i < n; ++i)
        {
            XmlUtils::CXmlNode child;
            if (list.GetAt(i, child)) out.push_back(child);
        }
        return out;
    }

    // ---- styles ---------------------------------------------------------------------

    void ReadStyleAttributes(Style& style, const XmlUtils::CXmlNode& node, const UnitContext& units,
                             IRefStorage* storage)
    {
        const std::wstring fill = node.GetAttributeOrValue(L"fill");
        if (!fill.empty())
        {
            const std::wstring id = ParseReference(fill);
            if (!id.empty())
            {
                IRef* found = nullptr;
                if (storage && storage->Find(id, found)) style.fillServer = found;
            }
            else
            {
                style.fill = ParseColor(node.GetAttributeOrValue(L"fill", L"#000000"));
                style.fillSet = 1;
            }
        }
        const std::wstring opacity = node.GetAttributeOrValue(L"opacity");
        if (!opacity.empty())
        {
            style.opacity = ParseOpacity(opacity);
            style.opacitySet = 1;
        }
        if (!node.GetAttributeOrValue(L"fill-opacity").empty())
        {
            style.fillOpacity = ParseOpacity(node.GetAttributeOrValue(L"fill-opacity", L"1.0"));
            style.fillOpacitySet = 1;
        }
        const std::wstring stroke = node.GetAttributeOrValue(L"stroke");
        if (stroke.size() > 1)
        {
            const std::wstring id = ParseReference(stroke);
            if (!id.empty())
            {
                IRef* found = nullptr;
                if (storage && storage->Find(id, found)) style.strokeServer = found;
            }
            else
            {
                style.stroke = ParseColor(node.GetAttributeOrValue(L"stroke", L"#000000"));
                style.strokeSet = 1;
            }
        }
        const std::wstring strokeOpacity = node.GetAttributeOrValue(L"stroke-opacity");
        if (!strokeOpacity.empty())
        {
            style.strokeOpacity = ParseOpacity(node.GetAttributeOrValue(L"stroke-opacity", L"1.0"));
            style.strokeOpacitySet = 1;
        }
        if (!node.GetAttributeOrValue(L"stroke-width").empty())
        {
            style.strokeWidth = ReadWidth(node, L"stroke-width", units);
            style.strokeWidthSet = 1;
        }
        const std::wstring cap = node.GetAttributeOrValue(L"stroke-linecap");
        if (cap == L"round")
        {
            style.lineCap = 18;
            style.lineCapSet = 1;
        }
        else if (cap == L"square")
        {
            style.lineCap = 1;
            style.lineCapSet = 1;
        }
        const std::wstring join = node.GetAttributeOrValue(L"stroke-linejoin", L"miter");
        style.lineJoin = 0;
        if (join == L"round")
        {
            style.lineJoin = 2;
            style.lineJoinSet = 1;
        }
        else if (join == L"bevel")
        {
            style.lineJoin = 1;
            style.lineJoinSet = 1;
        }
    }

    bool ReadStyleDeclarations(Style& style, const std::wstring& text, bool reset, const UnitContext& units,
                               IRefStorage* storage)
    {
        if (reset)
        {
            const std::wstring keep = style.fillReference;
            style = Style();
            style.fillReference = keep;
        }
        ForEachDeclaration(text,
                           [&](const std::wstring& name, const std::wstring& value)
                           {
                               if (name == L"opacity")
                               {
                                   style.opacity = ParseOpacity(value);
                                   style.opacitySet = 1;
                               }
                               else if (name == L"fill")
                               {
                                   style.fillReference = ParseReference(value);
                                   IRef* found = nullptr;
                                   if (!style.fillReference.empty() && storage &&
                                       storage->Find(style.fillReference, found))
                                   {
                                       style.fillServer = found;
                                   }
                                   else
                                   {
                                       style.fill = ParseColor(value);
                                       style.fillSet = 1;
                                   }
                               }
                               else if (name == L"fill-opacity")
                               {
                                   style.fillOpacity = ParseOpacity(value);
                                   style.fillOpacitySet = 1;
                               }
                               else if (name == L"stroke")
                               {
                                   const std::wstring id = ParseReference(value);
                                   IRef* found = nullptr;
                                   if (!id.empty() && storage && storage->Find(id, found))
                                   {
                                       style.strokeServer = found;
                                   }
                                   else
                                   {
                                       style.stroke = ParseColor(value);
                                       style.strokeSet = 1;
                                   }
                               }
                               else if (name == L"stroke-width")
                               {
                                   style.strokeWidth = ParseWidth(value, units);
                                   style.strokeWidthSet = 1;
                               }
                               else if (name == L"stroke-opacity")
                               {
                                   style.strokeOpacity = ParseOpacity(value);
                                   style.strokeOpacitySet = 1;
                               }
                               else if (name == L"stroke-linecap")
                               {
                                   style.lineCap = value == L"round" ? 18 : (value == L"square" ? 17 : 0);
                                   style.lineCapSet = 1;
                               }
                               else if (name == L"stroke-linejoin")
                               {
                                   style.lineJoin = value == L"round" ? 2 : (value == L"bevel" ? 1 : 0);
                                   style.lineJoinSet = 1;
                               }
                           });
        return true;
    }

    void OverlayStyle(Style& t, const Style& r)
    {
        if (r.opacitySet) t.opacity = t.opacitySet ? r.opacity * t.opacity : r.opacity;
        if (r.fillSet) t.fill = r.fill;
        if (r.fillOpacitySet) t.fillOpacity = r.fillOpacity;
        if (r.strokeSet) t.stroke = r.stroke;
        if (r.strokeWidthSet) t.strokeWidth = r.strokeWidth;
        if (r.strokeOpacitySet) t.strokeOpacity = r.strokeOpacity;
        if (r.lineCapSet) t.lineCap = r.lineCap;
        if (r.lineJoinSet) t.lineJoin = r.lineJoin;
    }

    // ---- fonts ----------------------------------------------------------------------------

    void FontRecord::Reset()
    {
        family.clear();
        anchor = 18;
        size = 0;
        fontWeight = 21;
        fontStyle = 23;
    }

    bool FontRecord::ReadAttributes(const XmlUtils::CXmlNode& node)
    {
        const std::wstring sizeText = node.GetAttribute(L"font-size");
        if (!sizeText.empty())
        {
            size = ParseLengthNumber(sizeText);
            sizeUnit = ParseUnit(sizeText);
        }
        const std::wstring familyText = node.GetAttributeOrValue(L"font-family", L"Arial");
        if (!familyText.empty()) family = familyText;
        const std::wstring anchorText = node.GetAttributeOrValue(L"text-anchor");
        if (!anchorText.empty()) anchor = anchorText == L"middle" ? 19 : (anchorText == L"end" ? 20 : 18);
        const std::wstring weight = node.GetAttributeOrValue(L"font-weight");
        if (!weight.empty()) fontWeight = weight == L"bold" ? 22 : 21;
        const std::wstring styleText = node.GetAttributeOrValue(L"font-style");
        if (!styleText.empty()) fontStyle = (styleText == L"italic" || styleText == L"oblique") ? 24 : 23;
        return true;
    }

    bool FontRecord::ReadStyleText(const std::wstring& text, bool reset)
    {
        if (reset) Reset();
        ForEachDeclaration(text,
                           [&](const std::wstring& name, const std::wstring& value)
                           {
                               if (name == L"font-size")
                               {
                                   size = ParseLengthNumber(value);
                                   sizeUnit = ParseUnit(value);
                               }
                               else if (name == L"font-family")
                                   family = value;
                               else if (name == L"text-anchor")
                                   anchor = value == L"middle" ? 19 : (value == L"end" ? 20 : 18);
                               else if (name == L"font-weight")
                                   fontWeight = value == L"bold" ? 22 : 21;
                               else if (name == L"font-style")
                                   fontStyle = (value == L"italic" || value == L"oblique") ? 24 : 23;
                           });
        return true;
    }

    // ---- style sheet --------------------------------------------------------------------------

    StyleSheet::StyleSheet() = default;

    void StyleSheet::Clear()
    {
        hasRules = 0;
        classRules.clear();
        for (Style& s : kindRules)
            s = Style();
    }

    bool StyleSheet::Read(const XmlUtils::CXmlNode& node, const UnitContext& units, IRefStorage* storage)
    {
        std::wstring text;
        for (wchar_t c : node.GetText())
            if (c != L' ' && c != L'\n' && c != L'\t' && c != L'\r') text.push_back(c);
        if (text.empty()) return false;
        size_t pos = 0;
        while (pos < text.size())
        {
            const size_t close = text.find(L'}', pos);
            if (close == std::wstring::npos) break;
            const std::wstring rule = text.substr(pos, close - pos);
            const size_t open = rule.find(L'{');
            if (open == std::wstring::npos) break;
            const std::wstring selectors = rule.substr(0, open);
            if (!selectors.empty())
            {
                Style style;
                ReadStyleDeclarations(style, rule.substr(open + 1), true, units, storage);
                long p = 0;
                while (p != -1)
                {
                    const std::wstring selector = NextToken(selectors, L",", p);
                    if (selector.empty()) continue;
                    if (selector[0] == L'.')
                    {
                        std::wstring name;
                        for (wchar_t c : selector)
                            if (c != L'.') name.push_back(c);
                        classRules.emplace(name, style);
                    }
                    else
                    {
                        int slot = -1;
                        if (selector == L"circle")
                            slot = KindCircle;
                        else if (selector == L"ellipse")
                            slot = KindEllipse;
                        else if (selector == L"line")
                            slot = KindLine;
                        else if (selector == L"path")
                            slot = KindPath;
                        else if (selector == L"polygon")
                            slot = KindPolygon;
                        else if (selector == L"polyline")
                            slot = KindPolyline;
                        else if (selector == L"rect")
                            slot = KindRectangle;
                        else if (selector == L"text")
                            slot = KindText;
                        else if (selector == L"image")
                            slot = KindImage;
                        if (slot >= 0)
                        {
                            kindRules[slot] = style;
                            kindRules[slot].specified = 1;
                        }
                    }
                    hasRules = 1;
                }
            }
            pos = close + 1;
        }
        return true;
    }

    // ---- matrix stack ---------------------------------------------------------------------------

    void MatrixStack::Push(const Matrix& m, bool multiply)
    {
        if (multiply && !stack.empty())
        {
            Matrix t = stack.back();
            t.Multiply(m);
            stack.push_back(t);
        }
        else
        {
            stack.push_back(m);
        }
    }

    bool MatrixStack::Pop()
    {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    Matrix MatrixStack::Top() const { return stack.empty() ? Matrix() : stack.back(); }

    Matrix MatrixStack::Product() const
    {
        Matrix m;
        for (const Matrix& s : stack)
            m.Multiply(s);
        return m;
    }

    void ReadViewBox(const XmlUtils::CXmlNode& node, ViewBox& box)
    {
        std::vector<double> n;
        ParseNumberList(node.GetAttribute(L"viewBox"), n);
        if (n.size() != 4) return;
        box.minX = ClampToInt(n[0]);
        box.minY = ClampToInt(n[1]);
        box.width = ClampToInt(n[2]);
        box.height = ClampToInt(n[3]);
        box.set = true;
    }

    // ---- elements --------------------------------------------------------------------------------

    void RefElement::ReadCommon(const XmlUtils::CXmlNode& node, IRefStorage* s, const UnitContext& units)
    {
        href = RemoveSpaces(node.GetAttribute(L"xlink:href"));
        if (!href.empty() && href[0] == L'#') href.erase(0, 1);
        id = node.GetAttribute(L"id");
        storage = s;
        const std::wstring t = node.GetAttribute(L"gradientTransform");
        if (!t.empty()) ParseTransformList(t, units, gradientTransform);
    }

    void DrawElement::ReadBase(const XmlUtils::CXmlNode& node)
    {
        id = node.GetAttribute(L"id");
        className = node.GetAttribute(L"class");
        clipPathId = node.GetAttribute(L"clip-path");
        ResolveReference(clipPathId);
        clipPath = nullptr;
    }

    bool Circle::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units)
    {
        ReadBase(node);
        cx = ReadLength(node, L"cx", units, 1);
        cy = ReadLength(node, L"cy", units, -1);
        rx = ry = ReadLength(node, L"r", units, 1);
        return true;
    }

    bool Ellipse::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units)
    {
        ReadBase(node);
        cx = ReadLength(node, L"cx", units, 1);
        cy = ReadLength(node, L"cy", units, -1);
        rx = ReadLength(node, L"rx", units, 1);
        ry = ReadLength(node, L"ry", units, -1);
        return true;
    }

    bool Ellipse::Scale(double sx, double sy)
    {
        cx *= sx;
        cy *= sy;
        rx *= sx;
        ry *= sy;
        return true;
    }

    bool Line::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units)
    {
        ReadBase(node);
        x1 = ReadLength(node, L"x1", units, 1);
        y1 = ReadLength(node, L"y1", units, -1);
        x2 = ReadLength(node, L"x2", units, 1);
        y2 = ReadLength(node, L"y2", units, -1);
        return false;
    }

    bool Line::Scale(double sx, double sy)
    {
        x1 *= sx;
        x2 *= sx;
        y1 *= sy;
        y2 *= sy;
        return true;
    }

    bool Rectangle::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units)
    {
        ReadBase(node);
        left = ReadLength(node, L"x", units, 1);
        top = ReadLength(node, L"y", units, -1);
        right = left + ReadLength(node, L"width", units, 1);
        bottom = top + ReadLength(node, L"height", units, -1);
        rx = ReadLength(node, L"rx", units, 1);
        ry = ReadLength(node, L"ry", units, -1);
        return true;
    }

    bool Rectangle::Scale(double sx, double sy)
    {
        left *= sx;
        right *= sx;
        rx *= sx;
        top *= sy;
        bottom *= sy;
        ry *= sy;
        return false;
    }

    bool Path::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units)
    {
        ReadBase(node);
        source = node.GetAttribute(L"d");
        data.Parse(source, units);
        return false;
    }

    bool Path::Scale(double sx, double sy)
    {
        for (PathRecord& r : data.records)
        {
            // The rotation and flag records of an arc keep their values.
            if (r.arcFlags) continue;
            r.x *= sx;
            r.y *= sy;
        }
        return true;
    }

    bool Polyline::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units)
    {
        ReadBase(node);
        points.clear();
        ParseNumberList(node.GetAttribute(L"points"), points);
        if (units.set)
            for (size_t i = 0; i < points.size(); ++i)
                points[i] *= (i % 2 == 0) ? units.scaleX : units.scaleY;
        return !points.empty();
    }

    bool Polyline::Scale(double sx, double sy)
    {
        for (size_t i = 0; i < points.size(); ++i)
            points[i] *= (i % 2 == 0) ? sx : sy;
        return true;
    }

    bool Text::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& u)
    {
        ReadBase(node);
        units = u;
        x = ReadLength(node, L"x", u, 1);
        y = ReadLength(node, L"y", u, -1);
        dx = ReadLength(node, L"dx", u, 1);
        dy = ReadLength(node, L"dy", u, -1);
        content = node.GetText();
        font.ReadAttributes(node);
        return true;
    }

    bool Text::Scale(double sx, double sy)
    {
        x *= sx;
        dx *= sx;
        y *= sy;
        dy *= sy;
        return true;
    }

    bool Image::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units)
    {
        ReadBase(node);
        x = ReadLength(node, L"x", units, 1);
        y = ReadLength(node, L"y", units, -1);
        width = ReadLength(node, L"width", units, 1);
        height = ReadLength(node, L"height", units, -1);
        preserveAspectRatio = node.GetAttributeOrValue(L"preserveAspectRatio");
        href = node.GetAttribute(L"xlink:href");
        if (!href.empty()) href = RemoveSpaces(href);
        return true;
    }

    bool Image::Scale(double sx, double sy)
    {
        x *= sx;
        width *= sx;
        y *= sy;
        height *= sy;
        return true;
    }

    bool Use::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext& units)
    {
        ReadBase(node);
        lookupFailed = 0;
        x = ReadLength(node, L"x", units, 1);
        y = ReadLength(node, L"y", units, -1);
        right = x + ReadLength(node, L"width", units, 1);
        bottom = y + ReadLength(node, L"height", units, -1);
        href = node.GetAttribute(L"xlink:href");
        if (!href.empty())
        {
            href = RemoveSpaces(href);
            if (!href.empty() && href[0] == L'#') href.erase(0, 1);
        }
        return true;
    }

    bool Use::ResolveLinks(IRefStorage* s)
    {
        if (target) return true;
        if (lookupFailed) return false;
        IRef* found = nullptr;
        if (!href.empty() && s && s->Find(href, found) && found)
        {
            target = found;
            return true;
        }
        lookupFailed = 1;
        return false;
    }

    bool LinearGradient::ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* s, const UnitContext& units)
    {
        ReadCommon(node, s, units);
        if (!node.GetAttributeOrValue(L"x1").empty()) x1 = ReadCoordinate(node, L"x1", units, 1);
        if (!node.GetAttributeOrValue(L"y1").empty()) y1 = ReadCoordinate(node, L"y1", units, -1);
        if (!node.GetAttributeOrValue(L"x2").empty()) x2 = ReadCoordinate(node, L"x2", units, 1);
        if (!node.GetAttributeOrValue(L"y2").empty()) y2 = ReadCoordinate(node, L"y2", units, -1);
        gradientUnits = node.GetAttribute(L"gradientUnits");
        ReadStops(node, stops);
        return false;
    }

    bool LinearGradient::ResolveLinks(IRefStorage* s) { return InheritStops(href, s, stops); }

    bool RadialGradient::ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* s, const UnitContext& units)
    {
        ReadCommon(node, s, units);
        cx = ReadCoordinate(node, L"cx", units, 1);
        cy = ReadCoordinate(node, L"cy", units, -1);
        fx = ReadCoordinate(node, L"fx", units, 1);
        fy = ReadCoordinate(node, L"fy", units, -1);
        r = ReadCoordinate(node, L"r", units, 1);
        gradientUnits = node.GetAttribute(L"gradientUnits");
        ReadStops(node, stops);
        return false;
    }

    bool RadialGradient::ResolveLinks(IRefStorage* s) { return InheritStops(href, s, stops); }

    bool Symbol::ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* s, const UnitContext& units)
    {
        ReadCommon(node, s, units);
        ReadViewBox(node, viewBox);
        return true;
    }

    bool ClipPath::ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* s, const UnitContext& u)
    {
        // The shapes are in the user space of the document, as drawn shapes.
        units = u;
        ReadCommon(node, s, u);
        WalkSubtree(node,
                    [&](const XmlUtils::CXmlNode& n)
                    {
                        const std::wstring name = n.GetName();
                        if (name == L"clipPath") return;
                        DrawElement* shape = CreateDrawElement(name);
                        if (!shape) return;
                        shape->ReadXml(n, units);
                        shapes.emplace_back(shape);
                    });
        return true;
    }

    bool ClipPath::Scale(double sx, double sy)
    {
        for (auto& s : shapes)
            s->Scale(sx, sy);
        return true;
    }

    bool Pattern::ReadXml(const XmlUtils::CXmlNode& node, IRefStorage* s, const UnitContext& u)
    {
        // The tile's shapes are measured as its size is.
        units = u;
        x = ReadCoordinate(node, L"x", u, 1);
        y = ReadCoordinate(node, L"y", u, -1);
        width = ReadCoordinate(node, L"width", u, 1);
        height = ReadCoordinate(node, L"height", u, -1);
        patternUnits = node.GetAttributeOrValue(L"patternUnits");
        preserveAspectRatio = node.GetAttributeOrValue(L"preserveAspectRatio");
        ReadCommon(node, s, u);
        ReadViewBox(node, viewBox);
        WalkSubtree(node, [&](const XmlUtils::CXmlNode& n) { ReadElement(n); });
        return true;
    }

    void Pattern::ReadElement(const XmlUtils::CXmlNode& node)
    {
        DrawElement* e = CreateDrawElement(node.GetName());
        if (!e) return;
        Style st = style;
        FontRecord f = font;
        ReadElementStyle(node, units, nullptr, st, f);
        ReadPlacedElement(e, node, st, f, units, transforms);
        elements.emplace_back(e);
    }

    IRef* Pattern::GetAt(int index)
    {
        if (index < 0 || index >= GetCount()) return nullptr;
        return elements[static_cast<size_t>(index)].get();
    }

    // ---- groups ---------------------------------------------------------------------------------

    bool GraphicsContainer::ReadXml(const XmlUtils::CXmlNode& node, const UnitContext&)
    {
        ReadBase(node);
        return true;
    }

    bool GraphicsContainer::Scale(double sx, double sy)
    {
        if (scaled) return true;
        scaled = 1;
        for (auto& c : children)
            c->Scale(sx, sy);
        return true;
    }

    IRef* GraphicsContainer::GetAt(int index)
    {
        if (index < 0 || index >= GetCount()) return nullptr;
        return children[static_cast<size_t>(index)].get();
    }

    bool GraphicsContainer::ReadGroup(const XmlUtils::CXmlNode& node, Storage* s, const ViewBox& box,
                                      const UnitContext& u, const Matrix& parentTransform, int depth)
    {
        if (depth > kMaxDepth) return false;
        storage = s;
        viewBox = box;
        units = u;
        clipPath = nullptr;
        clipPathId = node.GetAttribute(L"clip-path");
        ResolveReference(clipPathId);
        transforms.Push(parentTransform, true);
        ReadBase(node);
        const std::wstring styleText = node.GetAttribute(L"style");
        if (!styleText.empty())
        {
            font.ReadStyleText(styleText, true);
            ReadStyleDeclarations(currentStyle, styleText, true, units, storage);
        }
        else
        {
            font.ReadAttributes(node);
            ReadStyleAttributes(currentStyle, node, units, storage);
        }
        Matrix own;
        const std::wstring t = node.GetAttribute(L"transform");
        if (!t.empty()) ParseTransformList(t, units, own);
        transforms.Push(own, true);
        if (!ReadChildren(node, depth + 1)) return false;
        if (storage) storage->Register(this, false);
        transform = transforms.Product();
        return true;
    }

    bool GraphicsContainer::ReadChildren(const XmlUtils::CXmlNode& node, int depth)
    {
        if (depth > kMaxDepth) return false;
        if (CreateElement(node)) return true;
        const bool defs = node.GetName() == L"defs";
        if (defs) ++m_nDefsDepth;
        bool ok = true;
        for (const XmlUtils::CXmlNode& child : ChildElements(node))
        {
            if (child.GetName() == L"g")
            {
                auto group = std::make_unique<GraphicsContainer>(false);
                ok = group->ReadGroup(child, storage, viewBox, units, m_nDefsDepth ? Matrix() : transforms.Product(),
                                      depth + 1);
                if (m_nDefsDepth == 0)
                {
                    children.push_back(std::move(group));
                }
                else
                {
                    // A group in defs is kept only when it can be referenced.
                    IRef* found = nullptr;
                    if (ok && storage && !group->id.empty() && storage->Find(group->id, found) && found == group.get())
                        storage->Own(group.release());
                    else if (storage)
                        storage->Forget(group.get());
                }
            }
            else
            {
                ok = ReadChildren(child, depth + 1);
            }
            if (!ok) break;
        }
        if (defs) --m_nDefsDepth;
        return ok;
    }

    bool GraphicsContainer::CreateElement(const XmlUtils::CXmlNode& node)
    {
        const std::wstring name = node.GetName();
        if (ReadRefElement(node, name, storage, units,
                           [this](const XmlUtils::CXmlNode& child) { return ReadDrawElement(child, false); }))
            return true;
        if (m_nDefsDepth > 0)
        {
            // Drawn only where something refers to it by id.
            if (DrawElement* e = ReadDrawElement(node, false))
                if (!storage || !storage->Register(e, true)) delete e;
            return false;
        }
        ReadDrawElement(node, true);
        return false;
    }

    DrawElement* GraphicsContainer::ReadDrawElement(const XmlUtils::CXmlNode& node, bool append)
    {
        DrawElement* e = CreateDrawElement(node.GetName());
        if (!e) return nullptr;
        Style st = currentStyle;
        FontRecord f = font;
        ReadElementStyle(node, units, storage, st, f);
        UnitContext u = units;
        u.fontSize = f.size;
        ReadPlacedElement(e, node, st, f, u, transforms);
        if (append) children.emplace_back(e);
        return e;
    }

    // ---- element reading shared by the document, groups and patterns ----------------------------

    void ReadElementStyle(const XmlUtils::CXmlNode& node, const UnitContext& units, IRefStorage* storage, Style& style,
                          FontRecord& font)
    {
        const std::wstring styleText = node.GetAttribute(L"style");
        if (!styleText.empty())
        {
            ReadStyleDeclarations(style, styleText, false, units, storage);
            font.ReadStyleText(styleText, false);
        }
        else
        {
            ReadStyleAttributes(style, node, units, storage);
            font.ReadAttributes(node);
        }
    }

    void ReadPlacedElement(DrawElement* e, const XmlUtils::CXmlNode& node, const Style& style, const FontRecord& font,
                           const UnitContext& units, MatrixStack& transforms)
    {
        e->style = style;
        if (e->kind == KindText) static_cast<Text*>(e)->font = font;
        const std::wstring t = node.GetAttribute(L"transform");
        if (!t.empty())
        {
            Matrix m;
            ParseTransformList(t, units, m);
            transforms.Push(m, true);
            e->transform = transforms.Top();
            transforms.Pop();
        }
        else
        {
            e->transform = transforms.Top();
        }
        e->ReadXml(node, units);
    }

    bool ReadRefElement(const XmlUtils::CXmlNode& node, const std::wstring& name, IRefStorage* storage,
                        const UnitContext& units,
                        const std::function<DrawElement*(const XmlUtils::CXmlNode&)>& readChild)
    {
        RefElement* ref = CreateRefElement(name);
        if (!ref) return false;
        ref->ReadXml(node, storage, units);
        if (!storage || !storage->Register(ref, true))
        {
            delete ref;
            return true;
        }
        if (ref->kind == KindSymbol)
            for (const XmlUtils::CXmlNode& child : ChildElements(node))
                if (DrawElement* e = readChild(child)) static_cast<Symbol*>(ref)->children.emplace_back(e);
        return true;
    }

    // ---- storage --------------------------------------------------------------------------------

    bool Storage::Register(IRef* element, bool own)
    {
        if (!element || element->id.empty() || idMap.count(element->id)) return false;
        idMap[element->id] = element;
        if (own) owned.emplace_back(element);
        if (element->kind == KindClipPath)
            for (auto& shape : static_cast<ClipPath*>(element)->shapes)
                if (!shape->id.empty() && !idMap.count(shape->id)) idMap[shape->id] = shape.get();
        return true;
    }

    bool Storage::Find(const std::wstring& id, IRef*& element)
    {
        auto it = idMap.find(id);
        if (it == idMap.end()) return false;
        element = it->second;
        return true;
    }

    IRef* Storage::GetAt(int index)
    {
        if (index < 0 || index >= GetCount()) return nullptr;
        return drawList[static_cast<size_t>(index)].get();
    }

    bool Storage::Append(IRef* element)
    {
        if (element) drawList.emplace_back(element);
        return false;
    }

    bool Storage::Scale(double sx, double sy)
    {
        if (scaled) return true;
        for (auto& e : drawList)
            e->Scale(sx, sy);
        for (auto& e : idMap)
            e.second->Scale(sx, sy);
        scaled = 1;
        return true;
    }

    void Storage::Clear()
    {
        idMap.clear();
        drawList.clear();
        owned.clear();
    }

    void Storage::Own(IRef* element)
    {
        if (element) owned.emplace_back(element);
    }

    void Storage::Forget(IRef* root)
    {
        // Every element below a group that is thrown away leaves the id map.
        std::set<const IRef*> gone;
        std::vector<IRef*> stack{root};
        while (!stack.empty())
        {
            IRef* e = stack.back();
            stack.pop_back();
            if (!e || !gone.insert(e).second) continue;
            if (e->kind == KindGroup)
                for (auto& c : static_cast<GraphicsContainer*>(e)->children)
                    stack.push_back(c.get());
        }
        for (auto it = idMap.begin(); it != idMap.end();)
            it = gone.count(it->second) ? idMap.erase(it) : std::next(it);
    }

    // ---- factories ---------------------------------------------------------------------------------

    RefElement* CreateRefElement(const std::wstring& name)
    {
        if (name == L"linearGradient") return new LinearGradient();
        if (name == L"radialGradient") return new RadialGradient();
        if (name == L"symbol") return new Symbol();
        if (name == L"clipPath") return new ClipPath();
        if (name == L"pattern") return new Pattern();
        return nullptr;
    }

    DrawElement* CreateDrawElement(const std::wstring& name)
    {
        if (name == L"rect") return new Rectangle();
        if (name == L"ellipse") return new Ellipse();
        if (name == L"line") return new Line();
        if (name == L"circle") return new Circle();
        if (name == L"path") return new Path();
        if (name == L"polyline") return new Polyline();
        if (name == L"polygon") return new Polygon();
        if (name == L"text") return new Text();
        if (name == L"image") return new Image();
        if (name == L"use") return new Use();
        return nullptr;
    }

}  // namespace SVG
