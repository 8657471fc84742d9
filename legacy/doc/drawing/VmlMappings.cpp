#include "legacy/doc/drawing/VmlMappings.h"

#include <cmath>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "legacy/doc/ShapeType.h"
#include "legacy/doc/drawing/OfficeArtRecords.h"
#include "legacy/doc/drawing/Spa.h"
#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/mapping/StoryMappings.h"
#include "legacy/doc/package/MediaStore.h"
#include "legacy/doc/package/PictureDescriptor.h"
#include "legacy/xls/drawing/OfficeArtFOPT.h"
#include "ooxml/docx/LegacyMappingHelpers.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"

namespace DocFileFormat
{
    namespace
    {
        using OOX::FormatDoubleText;
        std::wstring Decimal(int64_t v) { return NSNumbers::ToWString(v); }

        // The running shape counter of the VML writers: incremented before
        // each use.
        int32_t NextShapeCounter(ConversionContext* context)
        {
            WordDocument* document = context ? context->Document() : nullptr;
            if (document && document->officeArt) return ++document->officeArt->lastShapeId;
            static thread_local int32_t unattached = 1024;  // only a mapping without a conversion
            return context ? ++context->fallbackShapeId : ++unattached;
        }

        std::wstring ColorText(int32_t value) { return L"#" + RGBColor(static_cast<uint32_t>(value), 0).sixDigitHex; }

        bool Bit(int32_t value, int bit) { return (static_cast<uint32_t>(value) >> bit) & 1; }

        std::wstring HorizontalPosition(int32_t v)
        {
            switch (v)
            {
                case 1: return L"left";
                case 2: return L"center";
                case 3: return L"right";
                case 4: return L"inside";
                case 5: return L"outside";
                default: return L"absolute";
            }
        }
        std::wstring HorizontalRelative(int32_t v)
        {
            switch (v)
            {
                case 1: return L"page";
                case 2: return L"text";
                case 3: return L"char";
                default: return L"margin";
            }
        }
        std::wstring VerticalPosition(int32_t v)
        {
            switch (v)
            {
                case 1: return L"top";
                case 2: return L"center";
                case 3: return L"bottom";
                case 4: return L"inside";
                case 5: return L"outside";
                default: return L"absolute";
            }
        }
        std::wstring VerticalRelative(int32_t v)
        {
            switch (v)
            {
                case 1: return L"page";
                case 2: return L"text";
                case 3: return L"line";
                default: return L"margin";
            }
        }
        std::wstring TextAnchor(int32_t v)
        {
            static const wchar_t* const kNames[10] = {L"top",
                                                      L"middle",
                                                      L"bottom",
                                                      L"top-center",
                                                      L"middle-center",
                                                      L"bottom-center",
                                                      L"top-baseline",
                                                      L"bottom-baseline",
                                                      L"top-center-baseline",
                                                      L"bottom-center-baseline"};
            return v >= 0 && v < 10 ? kNames[v] : L"top";
        }

        void AppendStyle(std::wstring& style, const std::wstring& name, const std::wstring& value)
        {
            style += name + L":" + value + L";";
        }
        void PrependStyle(std::wstring& style, const std::wstring& name, const std::wstring& value)
        {
            style = name + L":" + value + L";" + style;
        }

        double Angle(int32_t value)
        {
            double a = value / 65536.0;
            if (a < -360) a += 360;
            return a;
        }

        // The text of a string property, unescaped (it is kept escaped).
        std::wstring StringOf(const ODRAW::OfficeArtFOPTE& option)
        {
            const auto* s = dynamic_cast<const ODRAW::AnyString*>(&option);
            return s ? UnescapeXmlText(s->text) : std::wstring();
        }

        // The first paragraph's "m:oMath" of a WordprocessingML document,
        // parsed in memory.
        bool ParseEquation(const std::string& xml, std::wstring& equation)
        {
            pugi::xml_document doc;
            if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default)) return false;
            pugi::xml_node body = doc.document_element().child("w:body");
            for (pugi::xml_node p = body.child("w:p"); p; p = p.next_sibling("w:p"))
            {
                pugi::xml_node math = p.child("m:oMath");
                if (!math) math = p.child("m:oMathPara").child("m:oMath");
                if (!math) continue;
                std::ostringstream out;
                math.print(out, "", pugi::format_raw);
                equation = NSUnicode::Utf8ToWide(out.str());
                return true;
            }
            return false;
        }

        // The resolved coordinate of a point that may name a guide.
        int32_t Resolve(int32_t value, const std::vector<ODRAW::MSOSG>& guides)
        {
            if (value >= 0) return value;
            const int64_t index = static_cast<int64_t>(value) - static_cast<int64_t>(INT32_MIN);
            if (index >= 0 && static_cast<size_t>(index) < guides.size())
                return static_cast<uint16_t>(guides[static_cast<size_t>(index)].param3);
            return value;
        }
    }

    std::wstring MakeShapeTypeId(int32_t number) { return L"_x0000_t" + Decimal(number); }

    void VMLShapeTypeMapping::Apply(const ShapeType* type)
    {
        if (!type || !m_writer || dynamic_cast<const OvalType*>(type)) return;
        XmlStringWriter& w = *m_writer;
        w.WriteNodeBegin("v:shapetype", true);
        w.WriteAttribute("id", MakeShapeTypeId(type->shapeTypeNumber));
        w.WriteAttributeAscii("coordsize", "21600,21600");
        w.WriteAttribute("o:spt", static_cast<int64_t>(type->shapeTypeNumber));
        if (!type->adjustValues.empty()) w.WriteAttribute("adj", type->adjustValues);
        if (!type->pathText.empty())
            w.WriteAttribute("path", type->pathText);
        else if (m_inline)
            w.WriteAttributeAscii("path", "m@4@5l@4@11@9@11@9@5xe");
        if (!type->filled) w.WriteAttributeAscii("filled", "f");
        if (!type->stroked) w.WriteAttributeAscii("stroked", "f");
        if (m_inline) w.WriteAttributeAscii("o:preferrelative", "t");
        w.WriteRaw(">");
        if (!type->textPathAttributes.empty())
        {
            // Attributes already in their written form.
            w.WriteRaw("<v:textpath ");
            w.WriteRaw(NSUnicode::WideToUtf8(type->textPathAttributes));
            w.WriteRaw("/>");
        }
        static const wchar_t* const kJoins[3] = {L"miter", L"round", L"bevel"};
        w.WriteNodeBegin("v:stroke", true);
        w.WriteAttribute("joinstyle", type->joinStyle >= 0 && type->joinStyle < 3
                                          ? std::wstring(kJoins[type->joinStyle])
                                          : Decimal(type->joinStyle));
        w.WriteNodeEnd("", true);
        if (!type->formulaList.empty())
        {
            w.WriteRaw("<v:formulas>");
            for (const std::wstring& formula : type->formulaList)
            {
                w.WriteNodeBegin("v:f", true);
                w.WriteAttribute("eqn", formula);
                w.WriteNodeEnd("", true);
            }
            w.WriteRaw("</v:formulas>");
        }
        else if (m_inline)
            w.WriteRaw("<v:formulas><v:f eqn=\"if lineDrawn pixelLineWidth 0\"/><v:f eqn=\"sum @0 1 0\"/>"
                       "<v:f eqn=\"sum 0 0 @1\"/><v:f eqn=\"prod @2 1 2\"/><v:f eqn=\"prod @3 21600 pixelWidth\"/>"
                       "<v:f eqn=\"prod @3 21600 pixelHeight\"/><v:f eqn=\"sum @0 0 1\"/><v:f eqn=\"prod @6 1 2\"/>"
                       "<v:f eqn=\"prod @7 21600 pixelWidth\"/><v:f eqn=\"sum @8 21600 0\"/>"
                       "<v:f eqn=\"prod @7 21600 pixelHeight\"/><v:f eqn=\"sum @10 21600 0\"/></v:formulas>");
        w.WriteNodeBegin("v:path", true);
        w.WriteAttributeAscii("o:extrusionok", "f");
        if (m_inline)
        {
            w.WriteAttributeAscii("gradientshapeok", "t");
            w.WriteAttributeAscii("o:connecttype", "rect");
        }
        else
        {
            if (type->gradientShapeOk) w.WriteAttributeAscii("gradientshapeok", "t");
            if (!type->limoText.empty()) w.WriteAttribute("limo", type->limoText);
            if (!type->connectLocations.empty())
            {
                w.WriteAttributeAscii("o:connecttype", "custom");
                w.WriteAttribute("o:connectlocs", type->connectLocations);
            }
            if (!type->textboxRect.empty()) w.WriteAttribute("textboxrect", type->textboxRect);
            if (!type->connectAngles.empty()) w.WriteAttribute("o:connectangles", type->connectAngles);
        }
        if (dynamic_cast<const WordArtTextType*>(type)) w.WriteAttributeAscii("textpathok", "t");
        w.WriteNodeEnd("", true);
        std::wstring aspect = L"t";
        if (const auto* lock = dynamic_cast<const ODRAW::ProtectionBooleanProperties*>(type->lockOption.get()))
            if (lock->fUsefLockAspectRatio) aspect = lock->fLockAspectRatio ? L"t" : L"f";
        w.WriteNodeBegin("o:lock", true);
        w.WriteAttribute("aspectratio", aspect);
        w.WriteAttributeAscii("v:ext", "edit");
        w.WriteNodeEnd("", true);
        if (!type->handleList.empty())
        {
            w.WriteRaw("<v:handles>");
            for (const ShapeHandle& handle : type->handleList)
            {
                w.WriteNodeBegin("v:h", true);
                const std::pair<const char*, const std::wstring*> values[6] = {
                    {"position", &handle.position}, {"switch", &handle.switchValue},
                    {"xrange", &handle.xRange},     {"yrange", &handle.yRange},
                    {"polar", &handle.polar},       {"radiusrange", &handle.radiusRange}};
                for (const auto& [name, value] : values)
                    if (!value->empty()) w.WriteAttribute(name, *value);
                w.WriteNodeEnd("", true);
            }
            w.WriteRaw("</v:handles>");
        }
        w.WriteNodeEnd("v:shapetype");
    }

    // ---- VMLPictureMapping ------------------------------------------------------------------------

    VMLPictureMapping::VMLPictureMapping(ConversionContext* context, XmlStringWriter* writer, bool objectPreview,
                                         DocumentMapping* caller, bool inlineShape)
        : m_context(context), m_writer(writer), m_objectPreview(objectPreview), m_caller(caller), m_inline(inlineShape)
    {
    }

    void VMLPictureMapping::Apply(PictureDescriptor* picture)
    {
        if (!picture || !m_writer) return;
        XmlStringWriter& w = *m_writer;
        std::wstring width = FormatDoubleText((picture->dxaGoal - picture->dxaCropLeft - picture->dxaCropRight) *
                                              (picture->mx / 1000.0) / 20.0);
        std::wstring height = FormatDoubleText((picture->dyaGoal - picture->dyaCropTop - picture->dyaCropBottom) *
                                               (picture->my / 1000.0) / 20.0);
        int32_t typeNumber = 75;
        OptionList options;
        if (picture->shapeContainer && !picture->shapeContainer->children.empty())
        {
            options = picture->shapeContainer->CollectOptions();
            typeNumber = picture->shapeContainer->children[0]->instance;
            // The picture frame geometry under the shape's own number.
            std::unique_ptr<ShapeType> frame = NewShapeType(75);
            frame->shapeTypeNumber = typeNumber;
            VMLShapeTypeMapping(&w, m_inline).Apply(frame.get());
        }
        w.WriteNodeBegin("v:shape", true);
        if (shapeId.empty()) shapeId = L"_x0000_i" + Decimal(NextShapeCounter(m_context));
        w.WriteAttribute("id", shapeId);
        w.WriteAttribute("type", L"#" + MakeShapeTypeId(typeNumber));
        XMLElement imageData("v:imagedata");
        std::wstring style;
        for (const auto& option : options)
        {
            if (!option) continue;
            switch (option->opid)
            {
                case 0x0004:
                    std::swap(width, height);
                    AppendStyle(style, L"rotation", FormatDoubleText(Angle(option->op)));
                    break;
                case 0x0100: imageData.AppendAttribute("croptop", Decimal(option->op) + L"f"); break;
                case 0x0101: imageData.AppendAttribute("cropbottom", Decimal(option->op) + L"f"); break;
                case 0x0102: imageData.AppendAttribute("cropleft", Decimal(option->op) + L"f"); break;
                case 0x0103: imageData.AppendAttribute("cropright", Decimal(option->op) + L"f"); break;
                case 0x030C:
                    if (const auto* xml = dynamic_cast<const ODRAW::XmlString*>(option.get()))
                    {
                        isEquation = true;
                        isEmbedded = true;
                        embeddedData = xml->data;
                        if (ParseEquation(embeddedData, equationXml)) isEmbedded = false;
                    }
                    break;
                case 0x038F: AppendStyle(style, L"mso-position-horizontal", HorizontalPosition(option->op)); break;
                case 0x0390:
                    AppendStyle(style, L"mso-position-horizontal-relative", HorizontalRelative(option->op));
                    break;
                case 0x0391: AppendStyle(style, L"mso-position-vertical", VerticalPosition(option->op)); break;
                case 0x0392: AppendStyle(style, L"mso-position-vertical-relative", VerticalRelative(option->op)); break;
                case 0x039B:
                    if (!picture->brcTop) w.WriteAttribute("o:bordertopcolor", ColorText(option->op));
                    break;
                case 0x039C:
                    if (!picture->brcLeft) w.WriteAttribute("o:borderleftcolor", ColorText(option->op));
                    break;
                case 0x039D:
                    if (!picture->brcBottom) w.WriteAttribute("o:borderbottomcolor", ColorText(option->op));
                    break;
                case 0x039E:
                    if (!picture->brcRight) w.WriteAttribute("o:borderrightcolor", ColorText(option->op));
                    break;
                case 0x03A9:
                    if (dynamic_cast<const ODRAW::MetroBlob*>(option.get()))
                    {
                        isMetroBlob = true;
                        isEmbedded = true;
                    }
                    break;
                case 0x03BF:
                    if (Bit(option->op, 21) && Bit(option->op, 5)) AppendStyle(style, L"z-index", L"-1");
                    if (Bit(option->op, 17) && Bit(option->op, 1)) AppendStyle(style, L"visibility", L"hidden");
                    break;
                default: break;
            }
        }
        style += L"width:" + width + L"pt;height:" + height + L"pt;";
        w.WriteAttribute("style", style);
        if (m_objectPreview)
            w.WriteAttributeAscii("o:ole", "t");
        else if (bullet)
            w.WriteAttributeAscii("o:bullet", "1");
        const std::pair<const char*, const BorderCode*> borders[4] = {{"o:bordertopcolor", picture->brcTop.get()},
                                                                      {"o:borderleftcolor", picture->brcLeft.get()},
                                                                      {"o:borderbottomcolor", picture->brcBottom.get()},
                                                                      {"o:borderrightcolor", picture->brcRight.get()}};
        for (const auto& [name, border] : borders)
            if (border)
                w.WriteAttribute(name, !border->colorName.empty() ? border->colorName
                                                                  : FormatNumber(border->colorValue, L"#%06x"));
        w.WriteNodeEnd("", true, false);
        const PartKind kind = m_caller ? m_caller->RegistrationKind() : PartKind::Other;
        if (StorePictureMedia(m_context, kind, *picture, relationship) && relationship > 0)
        {
            imageData.AppendAttribute("o:title", L"");
            imageData.AppendAttribute("r:id", L"rId" + Decimal(relationship));
            w.WriteRaw(imageData.ToXmlText());
        }
        const std::pair<const char*, const BorderCode*> elements[4] = {{"w10:bordertop", picture->brcTop.get()},
                                                                       {"w10:borderleft", picture->brcLeft.get()},
                                                                       {"w10:borderbottom", picture->brcBottom.get()},
                                                                       {"w10:borderright", picture->brcRight.get()}};
        for (const auto& [name, border] : elements)
            if (border)
            {
                w.WriteNodeBegin(name, true);
                w.WriteAttribute("type", std::wstring(BorderTypeName(border->borderType)));
                w.WriteAttribute("width", static_cast<int64_t>(border->lineWidth));
                w.WriteNodeEnd("", true);
            }
        w.WriteNodeEnd("v:shape");
    }

    // ---- VMLShapeMapping ---------------------------------------------------------------------------

    VMLShapeMapping::VMLShapeMapping(ConversionContext* context, XmlStringWriter* writer, Spa* anchor,
                                     const PictureDescriptor* picture, DocumentMapping* caller, bool inlineShape)
        : m_context(context), m_writer(writer), m_anchor(anchor), m_picture(picture), m_caller(caller),
          m_inline(inlineShape)
    {
        WordDocument* document = context ? context->Document() : nullptr;
        if (document && document->officeArt) m_blipStore = document->officeArt->BlipStore();
    }

    void VMLShapeMapping::Apply(ShapeContainer* container)
    {
        if (!container || container->children.empty() || !container->children[0]) return;
        if (dynamic_cast<Shape*>(container->children[0].get()))
            WriteShape(container);
        else if (dynamic_cast<GroupShapeRecord*>(container->children[0].get()))
            if (auto* group = dynamic_cast<GroupContainer*>(container->parent)) WriteGroup(group, 0);
    }

    std::wstring VMLShapeMapping::WrapType() const
    {
        if (!m_anchor) return L"none";
        switch (m_anchor->wr)
        {
            case 0:
            case 2: return L"square";
            case 1: return L"topAndBottom";
            case 3: return L"through";
            case 4:
            case 5: return L"tight";
            default: return L"none";
        }
    }

    void VMLShapeMapping::AppendOptionStyles(std::wstring& style, const OptionList& options, uint32_t zOrder)
    {
        bool haveRelH = false, haveRelV = false, zWritten = false;
        int32_t relH = 0, relV = 0;
        bool haveH = false, haveV = false;
        int32_t posH = 0, posV = 0;
        const int64_t z = static_cast<int64_t>(zOrder);
        for (const auto& option : options)
        {
            if (!option) continue;
            switch (option->opid)
            {
                case 0x0004: AppendStyle(style, L"rotation", FormatDoubleText(Angle(option->op))); break;
                case 0x0087: AppendStyle(style, L"v-text-anchor", TextAnchor(option->op)); break;
                case 0x0384:
                case 0x0385:
                case 0x0386:
                case 0x0387:
                {
                    static const wchar_t* const kNames[4] = {L"mso-wrap-distance-left", L"mso-wrap-distance-top",
                                                             L"mso-wrap-distance-right", L"mso-wrap-distance-bottom"};
                    AppendStyle(style, kNames[option->opid - 0x0384], FormatDoubleText(option->op / 12700.0) + L"pt");
                    break;
                }
                case 0x038F:
                    haveH = true;
                    posH = option->op;
                    break;
                case 0x0390:
                    haveRelH = true;
                    relH = option->op;
                    AppendStyle(style, L"mso-position-horizontal-relative", HorizontalRelative(relH));
                    break;
                case 0x0391:
                    haveV = true;
                    posV = option->op;
                    break;
                case 0x0392:
                    haveRelV = true;
                    relV = option->op;
                    AppendStyle(style, L"mso-position-vertical-relative", VerticalRelative(relV));
                    break;
                case 0x03BF:
                    if (Bit(option->op, 21) && Bit(option->op, 5))
                    {
                        m_inline = false;
                        if (!zWritten)
                        {
                            AppendStyle(style, L"z-index", Decimal(-(z + 524287)));
                            zWritten = true;
                        }
                    }
                    if (!m_inline && !zWritten)
                    {
                        AppendStyle(style, L"z-index", Decimal(z + 524287));
                        zWritten = true;
                    }
                    if (Bit(option->op, 17) && Bit(option->op, 1)) AppendStyle(style, L"visibility", L"hidden");
                    break;
                default: break;
            }
        }
        if (m_anchor && !haveRelH && m_anchor->bx == 2 && zWritten) m_anchor->bx = 1;
        if (m_anchor && !haveRelV && m_anchor->by == 2 && zWritten) m_anchor->by = 1;
        if (!m_inline && !zWritten) AppendStyle(style, L"z-index", Decimal(z + 524287));
        if (haveRelH && haveRelV && relH == 3 && relV == 3) m_inline = true;
        if (haveH && !m_inline) AppendStyle(style, L"mso-position-horizontal", HorizontalPosition(posH));
        if (haveV && !m_inline) AppendStyle(style, L"mso-position-vertical", VerticalPosition(posV));
    }

    std::wstring VMLShapeMapping::BuildStyle(const Shape* shape, const ChildAnchor* childAnchor,
                                             const OptionList& options, uint32_t zOrder, bool& rotated)
    {
        rotated = false;
        for (const auto& option : options)
        {
            if (!option) continue;
            if (option->opid == 0x00FF && Bit(option->op, 13) && Bit(option->op, 29)) rotated = true;
            if (option->opid == 0x0004)
            {
                double a = option->op / 65536.0;
                if (a < -360) a += 360;
                if (a > 360) a -= 360;
                if ((a >= 45 && a <= 135) || (a >= 225 && a <= 315) || (a >= -135 && a <= -45) ||
                    (a >= -315 && a <= -225))
                    rotated = true;
            }
        }
        std::wstring style;
        if (shape && shape->fFlipH) AppendStyle(style, L"flip", L"x");
        if (shape && shape->fFlipV) AppendStyle(style, L"flip", L"y");
        AppendOptionStyles(style, options, zOrder);
        const bool line = shape && shape->shapeTypeNumber == 20;
        if (line)
        {
            if (childAnchor || (m_anchor && !m_inline)) PrependStyle(style, L"position", L"absolute");
        }
        else if (childAnchor)
        {
            const AnchorRectangle& r = childAnchor->rect;
            int64_t left = r.left, top = r.top, width = r.Width(), height = r.Height();
            if (rotated)
            {
                left = static_cast<int64_t>((r.left + static_cast<int64_t>(r.right)) * 0.5 - height * 0.5);
                top = static_cast<int64_t>((r.top + static_cast<int64_t>(r.bottom)) * 0.5 - width * 0.5);
                std::swap(width, height);
            }
            PrependStyle(style, L"top", Decimal(top));
            PrependStyle(style, L"left", Decimal(left));
            PrependStyle(style, L"position", L"absolute");
            PrependStyle(style, L"width", Decimal(width));
            PrependStyle(style, L"height", Decimal(height));
        }
        else if (m_anchor)
        {
            if (!m_inline) PrependStyle(style, L"position", L"absolute");
            const double w = static_cast<double>(m_anchor->xaRight) - m_anchor->xaLeft;
            const double h = static_cast<double>(m_anchor->yaBottom) - m_anchor->yaTop;
            double left = m_anchor->xaLeft, top = m_anchor->yaTop, width = w, height = h;
            if (rotated)
            {
                left = (static_cast<double>(m_anchor->xaLeft) + m_anchor->xaRight) / 2 - h / 2;
                top = (static_cast<double>(m_anchor->yaTop) + m_anchor->yaBottom) / 2 - w / 2;
                std::swap(width, height);
            }
            AppendStyle(style, L"margin-left", FormatDoubleText(left / 20) + L"pt");
            AppendStyle(style, L"margin-top", FormatDoubleText(top / 20) + L"pt");
            AppendStyle(style, L"width", FormatDoubleText(width / 20) + L"pt");
            AppendStyle(style, L"height", FormatDoubleText(height / 20) + L"pt");
        }
        else if (m_picture)
        {
            double width =
                (m_picture->dxaGoal - m_picture->dxaCropLeft - m_picture->dxaCropRight) * m_picture->mx / 1000.0;
            double height =
                (m_picture->dyaGoal - m_picture->dyaCropTop - m_picture->dyaCropBottom) * m_picture->my / 1000.0;
            if (rotated) std::swap(width, height);
            AppendStyle(style, L"width", FormatDoubleText(width / 20) + L"pt");
            AppendStyle(style, L"height", FormatDoubleText(height / 20) + L"pt");
        }
        return style;
    }

    void VMLShapeMapping::WriteShape(ShapeContainer* container)
    {
        XmlStringWriter& w = *m_writer;
        Shape* shape = container->FirstShape();
        if (!shape) return;
        const OptionList options = container->CollectOptions();
        const ChildAnchor* childAnchor = container->FirstChildOfClass<ChildAnchor>();
        const OfficeArtClientTextbox* clientTextbox = container->FirstChildOfClass<OfficeArtClientTextbox>();
        const int32_t type = shape->shapeTypeNumber;
        const bool background = shape->fBackground;
        const char* element = background   ? "v:background"
                              : type == 3  ? "v:oval"
                              : type == 2  ? "v:roundrect"
                              : type == 1  ? "v:rect"
                              : type == 20 ? "v:line"
                                           : "v:shape";
        const std::wstring id = L"_x0000_s" + Decimal(shape->shapeId);
        w.WriteNodeBegin(element, true);
        w.WriteAttribute("id", id);
        bool typeWritten = false;
        bool rotated = false;
        if (!background)
        {
            if (type != 0)
            {
                w.WriteAttribute("type", L"#" + MakeShapeTypeId(type));
                typeWritten = true;
            }
            w.WriteAttribute("style", BuildStyle(shape, childAnchor, options, container->Index, rotated));
            if (type == 20)
            {
                std::wstring from, to;
                if (childAnchor)
                {
                    const AnchorRectangle& r = childAnchor->rect;
                    int64_t x = r.left, y = r.top, cw = r.Width(), ch = r.Height();
                    if (rotated)
                    {
                        x = static_cast<int64_t>(x + cw / 2.0 - ch / 2.0);
                        y = static_cast<int64_t>(y + ch / 2.0 - cw / 2.0);
                        from = Decimal(x) + L"," + Decimal(y);
                        to = Decimal(ch + x) + L"," + Decimal(cw + y);
                    }
                    else
                    {
                        from = Decimal(x) + L"," + Decimal(y);
                        to = Decimal(x + cw) + L"," + Decimal(y + ch);
                    }
                }
                else if (m_anchor)
                {
                    const double cw = static_cast<double>(m_anchor->xaRight) - m_anchor->xaLeft;
                    const double ch = static_cast<double>(m_anchor->yaBottom) - m_anchor->yaTop;
                    const double cx = m_anchor->xaLeft + cw / 2, cy = m_anchor->yaTop + ch / 2;
                    if (rotated)
                    {
                        from = FormatDoubleText((cx - ch / 2) / 20) + L"pt," + FormatDoubleText((cy - cw / 2) / 20) +
                               L"pt";
                        to = FormatDoubleText((cx + ch / 2) / 20) + L"pt," + FormatDoubleText((cy + cw / 2) / 20) +
                             L"pt";
                    }
                    else
                    {
                        from = FormatDoubleText(m_anchor->xaLeft / 20.0) + L"pt," +
                               FormatDoubleText(m_anchor->yaTop / 20.0) + L"pt";
                        to = FormatDoubleText(m_anchor->xaRight / 20.0) + L"pt," +
                             FormatDoubleText(m_anchor->yaBottom / 20.0) + L"pt";
                    }
                }
                w.WriteAttribute("from", from);
                w.WriteAttribute("to", to);
            }
            if (bullet) w.WriteAttributeAscii("o:bullet", "t");
        }

        XMLElement fill("v:fill"), stroke("v:stroke"), shadow("v:shadow"), imagedata("v:imagedata"),
            extrusion("o:extrusion"), textpath("v:textpath");
        bool filled = true, stroked = true, allowInCell = true, extrusionOn = false, shadowOn = false;
        double insets[4] = {-1 / 12700.0, -1 / 12700.0, -1 / 12700.0, -1 / 12700.0};
        std::wstring textFlow, textPathStyle;
        bool haveRight = false, haveBottom = false;
        int32_t geoRight = 0, geoBottom = 0;
        int32_t adjust[8] = {};
        int highestAdjust = 0;
        int32_t textboxStory = -1;
        int32_t pictureId = -1;
        bool haveConnectionSites = false;
        std::wstring connectLocs, connectAngles;
        std::vector<std::wstring> textRectangles;
        std::vector<ODRAW::MSOSG> guides;
        bool haveShadowOffsetX = false, haveShadowOffsetY = false, haveOffset2X = false, haveOffset2Y = false;
        double shadowOffsetX = 0, shadowOffsetY = 0, offset2X = 0, offset2Y = 0;
        bool haveOriginX = false, haveOriginY = false;
        double originX = 0, originY = 0;
        bool haveViewX = false, haveViewY = false, haveViewZ = false, haveViewOriginX = false, haveViewOriginY = false;
        int64_t viewX = 0, viewY = 0, viewZ = 0;
        double viewOriginX = 0, viewOriginY = 0;
        for (const auto& option : options)
            if (option && option->opid == 0x0156)
                if (const auto* g = dynamic_cast<const ODRAW::PGuides*>(option.get())) guides = g->array.elements;

        for (const auto& option : options)
        {
            if (!option) continue;
            const int32_t op = option->op;
            switch (option->opid)
            {
                case 0x0080: textboxStory = (static_cast<uint32_t>(op) >> 16) - 1; break;
                case 0x0081: insets[0] = op / 12700.0; break;
                case 0x0082: insets[1] = op / 12700.0; break;
                case 0x0083: insets[2] = op / 12700.0; break;
                case 0x0084: insets[3] = op / 12700.0; break;
                case 0x0088:
                    if (op == 1 || op == 3 || op == 5)
                        textFlow = L"layout-flow:vertical;";
                    else if (op == 2)
                        textFlow = L"layout-flow:vertical;mso-layout-flow-alt:bottom-to-top;";
                    break;
                case 0x010B: pictureId = op; break;
                case 0x0142:
                    haveRight = true;
                    geoRight = op;
                    break;
                case 0x0143:
                    haveBottom = true;
                    geoBottom = op;
                    break;
                case 0x0147:
                case 0x0148:
                case 0x0149:
                case 0x014A:
                case 0x014B:
                case 0x014C:
                case 0x014D:
                case 0x014E:
                {
                    const int k = option->opid - 0x0147;
                    adjust[k] = op;
                    highestAdjust = std::max(highestAdjust, k + 1);
                    break;
                }
                case 0x0151:
                    haveConnectionSites = true;
                    if (const auto* sites = dynamic_cast<const ODRAW::PConnectionSites*>(option.get()))
                        for (const ODRAW::MSOPOINT& p : sites->array.elements)
                        {
                            if (!connectLocs.empty()) connectLocs += L";";
                            connectLocs += Decimal(Resolve(p.x, guides)) + L"," + Decimal(Resolve(p.y, guides));
                        }
                    break;
                case 0x0152:
                    haveConnectionSites = true;
                    if (const auto* dirs = dynamic_cast<const ODRAW::PConnectionSitesDir*>(option.get()))
                        for (const OSHARED::FixedPoint& p : dirs->array.elements)
                        {
                            if (!connectAngles.empty()) connectAngles += L",";
                            connectAngles += Decimal(static_cast<int64_t>(p.value));
                        }
                    break;
                case 0x0157:
                    haveConnectionSites = true;
                    if (const auto* inscribe = dynamic_cast<const ODRAW::PInscribe*>(option.get()))
                        for (const ODRAW::MSORECT& r : inscribe->array.elements)
                            textRectangles.push_back(
                                Decimal(Resolve(r.left, guides)) + L"," + Decimal(Resolve(r.top, guides)) + L"," +
                                Decimal(Resolve(r.right, guides)) + L"," + Decimal(Resolve(r.bottom, guides)));
                    break;
                case 0x017F:
                    if (Bit(op, 10) && !Bit(op, 24)) stroked = false;
                    if (Bit(op, 13) && !Bit(op, 27)) filled = false;
                    if (Bit(op, 9) && Bit(op, 23)) extrusionOn = true;
                    if (Bit(op, 8) && Bit(op, 22)) shadowOn = true;
                    break;
                case 0x0181: w.WriteAttribute("fillcolor", ColorText(op)); break;
                case 0x01BF:
                    if (Bit(op, 20) && !Bit(op, 4)) filled = false;
                    if (Bit(op, 21) && Bit(op, 5)) fill.AppendAttribute("rotate", L"t");
                    break;
                case 0x01C0:
                    if (!background) w.WriteAttribute("strokecolor", ColorText(op));
                    break;
                case 0x01CB:
                    if (op >= 1) w.WriteAttribute("strokeweight", FormatDoubleText(op / 12700.0) + L"pt");
                    break;
                case 0x01FF:
                    if (Bit(op, 19) && !Bit(op, 3)) stroked = false;
                    break;
                case 0x02BF:
                    if (Bit(op, 0) && !Bit(op, 16)) extrusionOn = false;
                    break;
                case 0x0303:
                    if (!typeWritten)
                    {
                        w.WriteAttributeAscii("type", "#_x0000_t32");
                        typeWritten = true;
                    }
                    if (op >= 0 && op <= 3)
                    {
                        static const wchar_t* const kConnectors[4] = {L"straight", L"elbow", L"curved", L"none"};
                        w.WriteAttribute("o:connectortype", kConnectors[op]);
                    }
                    break;
                case 0x0383:
                    if (const auto* polygon = dynamic_cast<const ODRAW::PWrapPolygonVertices*>(option.get()))
                    {
                        std::wstring coords;
                        for (const ODRAW::MSOPOINT& p : polygon->array.elements)
                        {
                            if (!coords.empty()) coords += L",";
                            coords += Decimal(p.x) + L"," + Decimal(p.y);
                        }
                        if (!coords.empty()) w.WriteAttribute("wrapcoords", coords);
                    }
                    break;
                case 0x03BF:
                    if (Bit(op, 31)) allowInCell = Bit(op, 15);
                    break;
                // child element properties
                case 0x00C0:
                {
                    const std::wstring text = StringOf(*option);
                    if (!text.empty()) textpath.AppendAttribute("string", std::wstring(CutAtNul(text)));
                    break;
                }
                case 0x00C3: textPathStyle += L"font-size:" + Decimal(op >> 16) + L"pt;"; break;
                case 0x00C4: textPathStyle += L"v-text-spacing:" + Decimal(op) + L"f;"; break;
                case 0x00C5: textPathStyle += L"font-family:" + std::wstring(CutAtNul(StringOf(*option))) + L";"; break;
                case 0x00FF:
                    if (Bit(op, 24) && Bit(op, 8)) textpath.AppendAttribute("fitshape", L"t");
                    if (Bit(op, 25) && Bit(op, 9)) textpath.AppendAttribute("trim", L"t");
                    if (Bit(op, 29) && Bit(op, 13)) textPathStyle += L"v-rotate-letters:t;";
                    if (Bit(op, 28) && Bit(op, 12)) textPathStyle += L"v-text-kern:t;";
                    if (Bit(op, 20) && Bit(op, 4)) textPathStyle += L"font-style:italic;";
                    if (Bit(op, 21) && Bit(op, 5)) textPathStyle += L"font-weight:bold;";
                    break;
                case 0x0104:
                    if (op >= 1 && static_cast<size_t>(op) <= m_blipStore.size() && m_blipStore[op - 1] &&
                        StoreBlipMedia(m_context, m_caller ? m_caller->RegistrationKind() : PartKind::Other,
                                       *m_blipStore[op - 1], m_relationship) &&
                        m_relationship > 0)
                        imagedata.AppendAttribute("r:id", L"rId" + Decimal(m_relationship));
                    break;
                case 0x0105:
                {
                    const std::wstring text = StringOf(*option);
                    if (!text.empty()) imagedata.AppendAttribute("o:title", std::wstring(CutAtNul(text)));
                    break;
                }
                case 0x0180:
                {
                    static const wchar_t* const kFills[8] = {L"solid",          L"pattern",  L"tile",
                                                             L"frame",          L"gradient", L"gradientRadial",
                                                             L"gradientRadial", L"gradient"};
                    fill.AppendAttribute("type", op >= 0 && op < 8 ? kFills[op] : L"solid");
                    break;
                }
                case 0x0182: fill.AppendAttribute("opacity", Decimal(op) + L"f"); break;
                case 0x0183: fill.AppendAttribute("color2", ColorText(op)); break;
                case 0x0184: fill.AppendAttribute("o:opacity2", Decimal(op) + L"f"); break;
                case 0x0186:
                    if ((!m_picture || !m_picture->HasOwnData()) && op >= 1 &&
                        static_cast<size_t>(op) <= m_blipStore.size() && m_blipStore[op - 1] &&
                        StoreBlipMedia(m_context, m_caller ? m_caller->RegistrationKind() : PartKind::Other,
                                       *m_blipStore[op - 1], m_relationship) &&
                        m_relationship > 0)
                        fill.AppendAttribute("r:id", L"rId" + Decimal(m_relationship));
                    break;
                case 0x0187:
                {
                    const std::wstring text = StringOf(*option);
                    if (!text.empty()) fill.AppendAttribute("o:title", std::wstring(CutAtNul(text)));
                    break;
                }
                case 0x018B: fill.AppendAttribute("angle", FormatDoubleText(op / 65536.0)); break;
                case 0x018C:
                    fill.AppendAttribute("focus", Decimal(op) + L"%");
                    fill.AppendAttribute("focussize", L"");
                    break;
                case 0x0197:
                    if (const auto* colors = dynamic_cast<const ODRAW::FillShadeColors*>(option.get()))
                    {
                        std::wstring list;
                        for (const ODRAW::MSOSHADECOLOR& c : colors->array.elements)
                            list +=
                                Decimal(static_cast<int64_t>(std::llround(c.position * 65536.0))) + L"f #" +
                                RGBColor(
                                    static_cast<uint32_t>(c.color.red | (c.color.green << 8) | (c.color.blue << 16)), 0)
                                    .sixDigitHex +
                                L";";
                        fill.AppendAttribute("colors", list);
                    }
                    break;
                case 0x019C:
                {
                    const uint32_t v = static_cast<uint32_t>(op);
                    fill.AppendAttribute("method", v < 0x10000000   ? L"none"
                                                   : (v >> 28) == 2 ? L"linear"
                                                   : (v >> 28) == 4 ? L"linear sigma"
                                                                    : L"any");
                    break;
                }
                case 0x01CD:
                {
                    static const wchar_t* const kStyles[5] = {L"single", L"thinThin", L"thinThick", L"thickThin",
                                                              L"thickBetweenThin"};
                    stroke.AppendAttribute("linestyle", op >= 1 && op <= 4 ? kStyles[op] : L"single");
                    break;
                }
                case 0x01CE:
                {
                    static const wchar_t* const kDashes[11] = {
                        L"solid", L"shortdash", L"shortdot", L"shortdashdot", L"shortdashdotdot", L"dot",
                        L"dash",  L"longdash",  L"dashdot",  L"longdashdot",  L"longdashdotdot"};
                    stroke.AppendAttribute("dashstyle", LookupTableText(static_cast<uint32_t>(op), kDashes, 11));
                    break;
                }
                case 0x01D0:
                case 0x01D1:
                {
                    static const wchar_t* const kArrows[6] = {L"none",    L"block", L"classic",
                                                              L"diamond", L"oval",  L"open"};
                    stroke.AppendAttribute(option->opid == 0x01D0 ? "startarrow" : "endarrow",
                                           op >= 1 && op <= 5 ? kArrows[op] : L"none");
                    break;
                }
                case 0x01D2:
                case 0x01D4:
                    stroke.AppendAttribute(option->opid == 0x01D2 ? "startarrowwidth" : "endarrowwidth",
                                           op == 1 ? L"medium" : (op == 2 ? L"wide" : L"narrow"));
                    break;
                case 0x01D3:
                case 0x01D5:
                    stroke.AppendAttribute(option->opid == 0x01D3 ? "startarrowlength" : "endarrowlength",
                                           op == 1 ? L"medium" : (op == 2 ? L"long" : L"short"));
                    break;
                case 0x0200:
                {
                    static const wchar_t* const kShadows[6] = {L"single",        L"double",          L"perspective",
                                                               L"shaperelative", L"drawingrelative", L"emboss"};
                    shadow.AppendAttribute("type", op >= 1 && op <= 5 ? kShadows[op] : L"single");
                    break;
                }
                case 0x0201: shadow.AppendAttribute("color", ColorText(op)); break;
                case 0x0204:
                    shadow.AppendAttribute("opacity", OOX::FormatDoubleByPattern(op / 65536.0, L"%.2f"));
                    break;
                case 0x0205:
                    haveShadowOffsetX = true;
                    shadowOffsetX = op / 12700.0;
                    break;
                case 0x0206:
                    haveShadowOffsetY = true;
                    shadowOffsetY = op / 12700.0;
                    break;
                case 0x0207:
                    haveOffset2X = true;
                    offset2X = op / 12700.0;
                    break;
                case 0x0208:
                    haveOffset2Y = true;
                    offset2Y = op / 12700.0;
                    break;
                case 0x0210:
                    haveOriginX = true;
                    originX = op / 65536.0;
                    break;
                case 0x0211:
                    haveOriginY = true;
                    originY = op / 65536.0;
                    break;
                case 0x0280: extrusion.AppendAttribute("specularity", Decimal(op) + L"f"); break;
                case 0x0281: extrusion.AppendAttribute("diffusity", Decimal(op) + L"f"); break;
                case 0x0285: extrusion.AppendAttribute("backdepth", FormatDoubleText(op / 12700.0) + L"pt"); break;
                case 0x0287: extrusion.AppendAttribute("color", ColorText(op)); break;
                case 0x02CB:
                    haveViewX = true;
                    viewX = static_cast<int64_t>(op / 65536.0);
                    break;
                case 0x02CC:
                    haveViewY = true;
                    viewY = static_cast<int64_t>(op / 65536.0);
                    break;
                case 0x02CD:
                    haveViewZ = true;
                    viewZ = static_cast<int64_t>(op / 65536.0);
                    break;
                case 0x02CE:
                    haveViewOriginX = true;
                    viewOriginX = op / 65536.0;
                    break;
                case 0x02CF:
                    haveViewOriginY = true;
                    viewOriginY = op / 65536.0;
                    break;
                case 0x02D0: extrusion.AppendAttribute("skewangle", FormatDoubleText(op / 65536.0)); break;
                case 0x02D2: extrusion.AppendAttribute("brightness", Decimal(op) + L"f"); break;
                case 0x02D6: extrusion.AppendAttribute("lightlevel", Decimal(op)); break;
                default: break;
            }
        }

        if (!typeWritten && !(haveRight && haveBottom))
        {
            geoRight = 21600;
            geoBottom = 21600;
            haveRight = haveBottom = true;
        }
        if (haveRight && haveBottom) w.WriteAttribute("coordsize", Decimal(geoRight) + L"," + Decimal(geoBottom));
        if (!filled) w.WriteAttributeAscii("filled", "f");
        if (!stroked) w.WriteAttributeAscii("stroked", "f");
        if (!allowInCell) w.WriteAttributeAscii("o:allowincell", "f");
        if (type == 2 && highestAdjust >= 1)
            w.WriteAttribute("arcsize", Decimal(adjust[0]));
        else if (type != 75 && highestAdjust >= 1)
        {
            std::wstring adj;
            for (int i = 0; i < highestAdjust; ++i)
                adj += (i ? L"," : L"") + Decimal(adjust[i]);
            w.WriteAttribute("adj", adj);
        }
        w.WriteNodeEnd("", true, false);

        // Shadow and extrusion, completed.
        std::wstring offset, offset2;
        if (haveShadowOffsetX) offset = FormatDoubleText(shadowOffsetX) + L"pt";
        if (haveShadowOffsetY) offset += L"," + FormatDoubleText(shadowOffsetY) + L"pt";
        if (!offset.empty()) shadow.AppendAttribute("offset", offset);
        if (haveOffset2X) offset2 = FormatDoubleText(offset2X) + L"pt";
        if (haveOffset2Y) offset2 += L"," + FormatDoubleText(offset2Y) + L"pt";
        if (!offset2.empty()) shadow.AppendAttribute("offset2", offset2);
        if (haveOriginX && haveOriginY)
            shadow.AppendAttribute("origin", FormatDoubleText(originX) + L"," + FormatDoubleText(originY));
        if (shadow.AttributeCount() > 0)
        {
            shadow.AppendAttribute("on", shadowOn ? L"t" : L"f");
            w.WriteRaw(shadow.ToXmlText());
        }
        if (haveViewX || haveViewY || haveViewZ)
            extrusion.AppendAttribute("viewpoint", (haveViewX ? Decimal(viewX) + L"pt" : L"") + L"," +
                                                       (haveViewY ? Decimal(viewY) + L"pt" : L"") + L"," +
                                                       (haveViewZ ? Decimal(viewZ) + L"pt" : L""));
        if (haveViewOriginX || haveViewOriginY)
        {
            std::wstring origin = haveViewOriginX ? OOX::FormatDoubleByPattern(viewOriginX, L"%.2f") : L"";
            if (haveViewOriginY) origin += L"," + OOX::FormatDoubleByPattern(viewOriginY, L"%.2f");
            extrusion.AppendAttribute("viewpointorigin", origin);
        }
        if (extrusion.AttributeCount() > 0)
        {
            if (extrusionOn) extrusion.AppendAttribute("v:ext", L"view");
            extrusion.AppendAttribute("on", extrusionOn ? L"t" : L"f");
            w.WriteRaw(extrusion.ToXmlText());
        }
        if (m_anchor && WrapType() != L"through")
        {
            w.WriteNodeBegin("w10:wrap", true);
            w.WriteAttribute("type", WrapType());
            w.WriteNodeEnd("", true);
        }
        if (fill.AttributeCount() > 0) w.WriteRaw(fill.ToXmlText());
        if (imagedata.AttributeCount() > 0) w.WriteRaw(imagedata.ToXmlText());
        if (background)
        {
            w.WriteNodeEnd("v:background");
            return;
        }
        if (stroke.AttributeCount() > 0) w.WriteRaw(stroke.ToXmlText());
        if (textpath.AttributeCount() > 0)
        {
            textpath.AppendAttribute("style", textPathStyle);
            w.WriteRaw(textpath.ToXmlText());
        }
        if (!typeWritten && haveConnectionSites)
        {
            w.WriteNodeBegin("v:path", true);
            if (!textRectangles.empty()) w.WriteAttribute("textboxrect", textRectangles.front());
            if (!connectAngles.empty() || !connectLocs.empty())
            {
                w.WriteAttributeAscii("o:connecttype", "custom");
                if (!connectLocs.empty()) w.WriteAttribute("o:connectlocs", connectLocs);
                if (!connectAngles.empty()) w.WriteAttribute("o:connectangles", connectAngles);
            }
            w.WriteNodeEnd("", true);
        }
        int32_t story = -1;
        std::wstring storyStyle;
        if (clientTextbox)
        {
            if (clientTextbox->textboxId != 0)
            {
                story = static_cast<int32_t>(clientTextbox->textboxId) - 1;
                storyStyle = textFlow;
            }
        }
        else if (textboxStory >= 0)
            story = textboxStory;
        if (story >= 0 && m_context) ConvertTextbox(m_context, m_writer, m_caller, story, insets, storyStyle);
        w.WriteNodeEnd(element);
        if (pictureId >= 0 && shape->fOleShape && m_context)
        {
            XmlStringWriter separate;
            std::string oleXml;
            ConvertTextbox(m_context, &separate, m_caller, (static_cast<uint32_t>(pictureId) >> 16) - 1, insets,
                           std::wstring(), &oleXml, id);
            w.WriteRaw(oleXml.empty() ? separate.GetXmlString() : oleXml);
        }
        if (shape->shapeType)
        {
            shape->shapeType->lockOption = container->FindOption(0x007F);
            VMLShapeTypeMapping(&w, m_inline).Apply(shape->shapeType.get());
        }
    }

    void VMLShapeMapping::WriteGroup(GroupContainer* group, int depth)
    {
        if (!group || group->children.empty() || depth > kMaxVmlGroupDepth) return;
        auto* own = dynamic_cast<ShapeContainer*>(group->children[0].get());
        if (!own) return;
        XmlStringWriter& w = *m_writer;
        const OptionList options = own->CollectOptions();
        const ChildAnchor* childAnchor = own->FirstChildOfClass<ChildAnchor>();
        const auto* groupRecord =
            own->children.empty() ? nullptr : dynamic_cast<GroupShapeRecord*>(own->children[0].get());
        const Shape* shape = own->children.size() > 1 ? dynamic_cast<Shape*>(own->children[1].get()) : nullptr;
        bool rotated = false;
        w.WriteNodeBegin("v:group", true);
        w.WriteAttribute("id", shape ? L"_x0000_s" + Decimal(shape->shapeId) : std::wstring());
        w.WriteAttribute("style", BuildStyle(shape, childAnchor, options, group->Index, rotated));
        if (groupRecord)
        {
            const AnchorRectangle& r = groupRecord->rect;
            w.WriteAttribute("coordorigin", Decimal(r.left) + L"," + Decimal(r.top));
            w.WriteAttribute("coordsize", Decimal(r.Width()) + L"," + Decimal(r.Height()));
        }
        for (const auto& option : options)
            if (option && option->opid == 0x0383)
                if (const auto* polygon = dynamic_cast<const ODRAW::PWrapPolygonVertices*>(option.get()))
                {
                    std::wstring coords;
                    for (const ODRAW::MSOPOINT& p : polygon->array.elements)
                        coords += (coords.empty() ? L"" : L",") + Decimal(p.x) + L"," + Decimal(p.y);
                    if (!coords.empty()) w.WriteAttribute("wrapcoords", coords);
                }
        w.WriteNodeEnd("", true, false);
        for (size_t i = 1; i < group->children.size(); ++i)
        {
            Record* child = group->children[i].get();
            if (auto* container = dynamic_cast<ShapeContainer*>(child))
            {
                VMLShapeMapping member(m_context, m_writer, m_anchor, nullptr, m_caller, false);
                member.Apply(container);
            }
            else if (auto* nested = dynamic_cast<GroupContainer*>(child))
            {
                m_anchor = nullptr;
                WriteGroup(nested, depth + 1);
            }
        }
        if (m_anchor && WrapType() != L"through")
        {
            w.WriteNodeBegin("w10:wrap", true);
            w.WriteAttribute("type", WrapType());
            w.WriteNodeEnd("", true);
        }
        w.WriteNodeEnd("v:group");
    }

    // ---- Word 6/95 drawn objects --------------------------------------------------------------------

    void VMLShapeMapping::Apply(const DrawingPrimitives& primitives)
    {
        for (size_t index = 0; index < primitives.items.size();)
            index = WritePrimitive(primitives, index, index == 0, 0);
    }

    size_t VMLShapeMapping::WritePrimitive(const DrawingPrimitives& list, size_t index, bool first, int depth)
    {
        const DrawingPrimitive* primitive = list.items[index].get();
        if (!primitive) return index + 1;
        const DrawingPrimitive* source = primitive;
        int16_t xa = primitive->xa, ya = primitive->ya;
        if (const auto* callout = dynamic_cast<const DrawingPrimitiveCTextBox*>(primitive); callout && callout->textBox)
        {
            source = callout->textBox.get();
            xa = static_cast<int16_t>(callout->textBox->xa + primitive->xa);
            ya = static_cast<int16_t>(callout->textBox->ya + primitive->ya);
        }
        if (primitive->elementName.empty()) return index + 1;  // a kind without an element
        XmlStringWriter& w = *m_writer;
        const std::string name = NSUnicode::WideToUtf8(primitive->elementName);
        w.WriteNodeBegin(name, true);
        w.WriteAttribute("o:spid", L"_x0000_s" + Decimal(NextShapeCounter(m_context)));
        std::wstring style = L"position:absolute;visibility:visible;mso-wrap-style:square;";
        if (const auto* line = dynamic_cast<const DrawingPrimitiveLine*>(primitive))
        {
            w.WriteAttribute("from", Decimal(xa + line->xaStart) + L"," + Decimal(ya + line->yaStart));
            w.WriteAttribute("to", Decimal(xa + line->xaEnd) + L"," + Decimal(ya + line->yaEnd));
        }
        else if (first)
        {
            style += L"width:" + Decimal(source->dxa / 20) + L"pt;height:" + Decimal(source->dya / 20) +
                     L"pt;margin-left:" + Decimal(xa / 20) + L"pt;margin-top:" + Decimal(ya / 20) + L"pt;";
            if (m_anchor)
            {
                const wchar_t* h = m_anchor->bx == 1 ? L"page;" : (m_anchor->bx == 0 ? L"margin;" : L"");
                const wchar_t* v = m_anchor->by == 1 ? L"page;" : (m_anchor->by == 0 ? L"margin;" : L"");
                if (*h) style += std::wstring(L"mso-position-horizontal-relative:") + h;
                if (*v) style += std::wstring(L"mso-position-vertical-relative:") + v;
            }
            w.WriteAttribute("coordsize", Decimal(source->dxa) + L"," + Decimal(source->dya));
        }
        else
            style += L"left:" + Decimal(xa) + L";top:" + Decimal(ya) + L";width:" + Decimal(source->dxa) + L";height:" +
                     Decimal(source->dya) + L";";
        if (source->fillPattern == 0) w.WriteAttributeAscii("filled", "f");
        if (primitive->kind > 1) w.WriteAttribute("fillcolor", FormatNumber(source->fillBack, L"#%06x"));
        w.WriteAttribute("style", style);
        if (source->lineWeight > 20) w.WriteAttribute("strokeweight", Decimal(source->lineWeight / 20) + L"pt");
        if (primitive->kind > 0) w.WriteAttribute("strokecolor", FormatNumber(source->lineColor, L"#%06x"));
        w.WriteNodeEnd("", true, false);
        if (primitive->kind > 1 && source->fillPattern > 1)
        {
            w.WriteNodeBegin("v:fill", true);
            w.WriteAttribute("color2", FormatNumber(source->fillFore, L"#%06x"));
            w.WriteAttributeAscii("type", "pattern");
            w.WriteNodeEnd("", true, false);
            w.WriteNodeEnd("v:fill");
        }
        if (source->lineStyle > 1)
        {
            w.WriteNodeBegin("v:stroke", true);
            w.WriteAttribute("dashstyle", Decimal(source->lineStyle) + L" 1");
            w.WriteNodeEnd("", true, false);
            w.WriteNodeEnd("v:stroke");
        }
        size_t next = index + 1;
        if (const auto* group = dynamic_cast<const DrawingPrimitiveGroup*>(primitive); group && group->start)
        {
            while (next < list.items.size())
            {
                const auto* end = dynamic_cast<const DrawingPrimitiveGroup*>(list.items[next].get());
                if (end && !end->start)
                {
                    ++next;
                    break;
                }
                if (depth >= kMaxPrimitiveGroupDepth)
                {
                    ++next;
                    continue;
                }
                next = WritePrimitive(list, next, false, depth + 1);
            }
        }
        else if ((primitive->kind == 2 || primitive->kind == 7) && m_context)
        {
            const double insets[4] = {-1 / 12700.0, -1 / 12700.0, -1 / 12700.0, -1 / 12700.0};
            ConvertTextbox(m_context, m_writer, m_caller, m_context->drawnTextboxCount++, insets, std::wstring());
        }
        w.WriteNodeEnd(name);
        return next;
    }
}
