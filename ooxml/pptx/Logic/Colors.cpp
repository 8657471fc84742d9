#include "ooxml/pptx/Logic/Colors.h"

#include <cmath>
#include <limits>
#include <memory>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/Theme.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        // A double truncated toward zero into 32 bits: saturated at the
        // limits, NaN gives 0.
        int32_t Trunc(double value) noexcept
        {
            if (std::isnan(value)) return 0;
            if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
            if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
            return static_cast<int32_t>(value);
        }
        // The low 8 bits of a truncated value (what a byte component keeps).
        uint8_t LowByte(double value) noexcept { return static_cast<uint8_t>(static_cast<uint32_t>(Trunc(value))); }

        struct Hsl
        {
            int32_t hue;
            int32_t saturation;
            int32_t luminance;
        };

        Hsl ToHsl(int32_t r, int32_t g, int32_t b) noexcept
        {
            const int32_t maxC = std::max(r, std::max(g, b));
            const int32_t minC = std::min(r, std::min(g, b));
            const double L = (maxC + minC) / 255.0 * 0.5;
            double H = 0, S = 0;
            if (maxC != minC)
            {
                const double diff = maxC - minC;
                S = L < 0.5 ? diff / (maxC + minC) : (diff / 255.0) / (2.0 - (maxC + minC) / 255.0);
                const double d = 6.0 * diff;
                const double dr = (maxC - r) / d, dg = (maxC - g) / d, db = (maxC - b) / d;
                if (r == maxC)
                    H = db - dg;
                else if (g == maxC)
                    H = 1.0 / 3.0 + dr - db;
                else
                    H = 2.0 / 3.0 + dg - dr;
                if (H < 0) H += 1;
                if (H > 1) H -= 1;
            }
            return {Trunc(H * 240), Trunc(S * 240), Trunc(L * 240)};
        }

        double HueToValue(double p, double q, double x) noexcept
        {
            if (x < 0) x += 1;
            if (x > 1) x -= 1;
            if (x < 1.0 / 6.0) return p + (q - p) * 6.0 * x;
            if (x < 0.5) return q;
            if (x < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - x) * 6.0;
            return p;
        }

        void FromHsl(const Hsl& hsl, uint8_t& r, uint8_t& g, uint8_t& b) noexcept
        {
            const double H = hsl.hue / 240.0, S = hsl.saturation / 240.0, L = hsl.luminance / 240.0;
            const double q = L < 0.5 ? L * (1 + S) : L + S - L * S;
            const double p = 2 * L - q;
            r = LowByte(255 * HueToValue(p, q, H + 1.0 / 3.0));
            g = LowByte(255 * HueToValue(p, q, H));
            b = LowByte(255 * HueToValue(p, q, H - 1.0 / 3.0));
        }

        uint32_t Pack(int packing, uint8_t a, uint8_t r, uint8_t g, uint8_t b) noexcept
        {
            switch (packing)
            {
                case ColorPackingRGBA: return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a;
                case ColorPackingARGB: return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
                case ColorPackingBGRA: return (uint32_t(b) << 24) | (uint32_t(g) << 16) | (uint32_t(r) << 8) | a;
                case ColorPackingABGR: return (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(g) << 8) | r;
                default: return 0;
            }
        }

        // A default colour of the packing as ARGB.
        uint32_t ToArgb(uint32_t value, int packing) noexcept
        {
            switch (packing)
            {
                case ColorPackingRGBA: return (value << 24) | (value >> 8);
                case ColorPackingBGRA:
                    return ((value & 0xFF) << 24) | ((value & 0xFF00) << 8) | ((value >> 8) & 0xFF00) | (value >> 24);
                case ColorPackingABGR: return (value & 0xFF00FF00u) | ((value & 0xFF) << 16) | ((value >> 16) & 0xFF);
                default: return value;
            }
        }

        int HexDigit(wchar_t c) noexcept
        {
            const unsigned low = static_cast<unsigned>(c) & 0xFF;
            if (low >= '0' && low <= '9') return static_cast<int>(low - '0');
            if (low >= 'a' && low <= 'f') return static_cast<int>(low - 'a' + 10);
            if (low >= 'A' && low <= 'F') return static_cast<int>(low - 'A' + 10);
            return 0;
        }

        // Six hexadecimal digits as red, green, blue; false for another length.
        bool ParseHex6(std::wstring_view text, uint8_t& r, uint8_t& g, uint8_t& b) noexcept
        {
            if (text.size() != 6) return false;
            r = static_cast<uint8_t>(HexDigit(text[0]) * 16 + HexDigit(text[1]));
            g = static_cast<uint8_t>(HexDigit(text[2]) * 16 + HexDigit(text[3]));
            b = static_cast<uint8_t>(HexDigit(text[4]) * 16 + HexDigit(text[5]));
            return true;
        }

        std::wstring Hex6(uint8_t r, uint8_t g, uint8_t b, bool upper)
        {
            return NSNumbers::ToHexW((uint32_t(r) << 16) | (uint32_t(g) << 8) | b, 6, upper);
        }

        // A modifier value: the leading decimal integer; for alpha a value
        // written with "%" is in percent.
        int32_t ModifierValue(std::wstring_view local, const std::wstring& text)
        {
            int64_t value = NSCommon::ParseIntText(text);
            if (local == L"alpha" && text.find(L'%') != std::wstring::npos) value *= 1000;
            if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
            if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
            return static_cast<int32_t>(value);
        }

        // Windows system colour indexes of the system colour names, with the
        // colours of the default Windows 10 scheme (0xRRGGBB).
        struct SystemColorEntry
        {
            std::wstring_view name;
            int index;
            uint32_t rgb;
        };
        constexpr SystemColorEntry kSystemColors[] = {
            {L"scrollBar", 0, 0xC8C8C8},
            {L"background", 1, 0x000000},
            {L"activeCaption", 2, 0x99B4D1},
            {L"inactiveCaption", 3, 0xBFCDDB},
            {L"menu", 4, 0xF0F0F0},
            {L"window", 5, 0xFFFFFF},
            {L"windowFrame", 6, 0x646464},
            {L"menuText", 7, 0x000000},
            {L"windowText", 8, 0x000000},
            {L"captionText", 9, 0x000000},
            {L"activeBorder", 10, 0xB4B4B4},
            {L"inactiveBorder", 11, 0xF4F7FC},
            {L"appWorkspace", 12, 0xABABAB},
            {L"highlight", 13, 0x0078D7},
            {L"highlightText", 14, 0xFFFFFF},
            {L"btnFace", 15, 0xF0F0F0},
            {L"btnShadow", 16, 0xA0A0A0},
            {L"grayText", 17, 0x6D6D6D},
            {L"btnText", 18, 0x000000},
            {L"inactiveCaptionText", 19, 0x000000},
            {L"btnHighlight", 20, 0xFFFFFF},
            {L"3dDkShadow", 21, 0x696969},
            {L"3dLight", 22, 0xE3E3E3},
            {L"infoText", 23, 0x000000},
            {L"infoBk", 24, 0xFFFFE1},
            {L"hotLight", 26, 0x0066CC},
            {L"gradientActiveCaption", 27, 0xB9D1EA},
            {L"gradientInactiveCaption", 28, 0xD7E4F2},
            {L"menuHighlight", 29, 0x3399FF},
            {L"menuBar", 30, 0xF0F0F0},
        };

    }

    // ---- modifiers --------------------------------------------------------

    void ColorModifier::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        name = oReader.GetName();
        const std::wstring_view local = XmlRead::LocalName(name);
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& attribute = oReader.GetName();
                if (attribute.empty()) break;
                if (XmlRead::LocalName(attribute) == L"val")
                {
                    val = ModifierValue(local, oReader.GetText());
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
    }

    void ColorModifier::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        name = oNode.GetName();
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"val", value)) val = ModifierValue(XmlRead::LocalName(name), value);
    }

    std::wstring ColorModifier::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, L"val", val);
        return XmlUtils::CreateEmptyNode(name, attributes);
    }

    void ColorModifier::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool w14 = oWriter.m_lDocType == 4;
        const std::wstring element = w14 ? L"w14:" + std::wstring(XmlRead::LocalName(name)) : name;
        oWriter.StartNode(element);
        oWriter.WriteNullableAttributeInt(w14 ? L"w14:val" : L"val", val);
        oWriter.EndAttributes();
        oWriter.EndNode(element);
    }

    // ---- the base -----------------------------------------------------

    void ColorBase::ResolveBase(uint32_t) {}

    void ColorBase::SetArgb(uint32_t argb) noexcept
    {
        alpha = static_cast<uint8_t>(argb >> 24);
        red = static_cast<uint8_t>(argb >> 16);
        green = static_cast<uint8_t>(argb >> 8);
        blue = static_cast<uint8_t>(argb);
    }

    uint32_t ColorBase::Resolve(uint32_t defaultColor, int packing)
    {
        ResolveBase(ToArgb(defaultColor, packing));
        return ComputeColor(packing);
    }

    uint32_t ColorBase::ResolveRgba(uint32_t defaultColor) { return Resolve(defaultColor, ColorPackingRGBA); }
    uint32_t ColorBase::ResolveArgb(uint32_t defaultColor) { return Resolve(defaultColor, ColorPackingARGB); }
    uint32_t ColorBase::ResolveBgra(uint32_t defaultColor) { return Resolve(defaultColor, ColorPackingBGRA); }
    uint32_t ColorBase::ResolveAbgr(uint32_t defaultColor) { return Resolve(defaultColor, ColorPackingABGR); }

    uint32_t ColorBase::ResolveArgbWithTheme(const Theme*, const ClrMap*, uint32_t defaultColor)
    {
        return ResolveArgb(defaultColor);
    }

    uint32_t ColorBase::ComputeColor(int packing) const
    {
        uint8_t a = alpha, r = red, g = green, b = blue;
        for (const ColorModifier& modifier : Modifiers)
        {
            const double m = (modifier.val.IsSet() ? *modifier.val : 0) / 100000.0;
            const std::wstring_view local = XmlRead::LocalName(modifier.name);
            auto set = [m](uint8_t& c) { c = m > 1 ? 255 : LowByte(m * 255); };
            auto mod = [m](uint8_t& c) { c = c * m > 255 ? 255 : LowByte(c * m); };
            auto off = [m](uint8_t& c)
            {
                const double t = c + m * 255;
                c = t < 0 ? 0 : (t > 255 ? 255 : LowByte(t));
            };
            auto hsl = [&](auto&& change)
            {
                Hsl value = ToHsl(r, g, b);
                change(value);
                FromHsl(value, r, g, b);
            };
            auto scale = [m](int32_t& v, int32_t limit)
            {
                const double t = v * m;
                v = t > limit ? limit : Trunc(t);
            };
            auto shift = [m](int32_t& v, int32_t limit)
            {
                const int64_t t = Trunc(m * limit + v);
                v = static_cast<int32_t>(t < 0 ? 0 : (t > limit ? limit : t));
            };
            if (local == L"alpha")
                set(a);
            else if (local == L"red")
                set(r);
            else if (local == L"green")
                set(g);
            else if (local == L"blue")
                set(b);
            else if (local == L"redMod")
                mod(r);
            else if (local == L"greenMod")
                mod(g);
            else if (local == L"blueMod")
                mod(b);
            else if (local == L"redOff")
                off(r);
            else if (local == L"greenOff")
                off(g);
            else if (local == L"blueOff")
                off(b);
            else if (local == L"hueOff")
                hsl(
                    [m](Hsl& v)
                    {
                        int64_t H = Trunc(m * 10 / 9 + v.hue);
                        if (H > 240)
                            H = ((H - 241) % 240) + 1;
                        else if (H < 0)
                            H = 239 - ((-H - 1) % 240);
                        v.hue = static_cast<int32_t>(H);
                    });
            else if (local == L"lumMod")
                hsl([&](Hsl& v) { scale(v.luminance, 240); });
            else if (local == L"lumOff")
                hsl([&](Hsl& v) { shift(v.luminance, 240); });
            else if (local == L"satMod")
                hsl([&](Hsl& v) { scale(v.saturation, 240); });
            else if (local == L"satOff")
                hsl([&](Hsl& v) { shift(v.saturation, 240); });
            else if (local == L"shade")
            {
                r = LowByte(r * m);
                g = LowByte(g * m);
                b = LowByte(b * m);
            }
            else if (local == L"tint")
            {
                r = LowByte(255 - (255 - r) * m);
                g = LowByte(255 - (255 - g) * m);
                b = LowByte(255 - (255 - b) * m);
            }
            else if (local == L"inv")
            {
                r = static_cast<uint8_t>(255 - r);
                g = static_cast<uint8_t>(255 - g);
                b = static_cast<uint8_t>(255 - b);
            }
        }
        return Pack(packing, a, r, g, b);
    }

    void ColorBase::ReadModifiersStream(XmlUtils::CXmlLiteReader& oReader)
    {
        // A child whose name cannot be written back (no local name) is not
        // kept.
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (!XmlRead::IsQualifiedName(name)) return;
                                  Modifiers.emplace_back();
                                  Modifiers.back().ReadStream(oReader);
                              });
    }

    void ColorBase::ReadModifiersNode(XmlUtils::CXmlNode& oNode)
    {
        Modifiers.clear();
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"*", oChildren)) return;
        const int count = oChildren.GetCount();
        for (int i = 0; i < count; ++i)
        {
            XmlUtils::CXmlNode oChild = oChildren.GetAt(i);
            if (!XmlRead::IsQualifiedName(oChild.GetName())) continue;
            Modifiers.emplace_back();
            Modifiers.back().ReadNode(oChild);
        }
    }

    std::wstring ColorBase::ElementPrefix(const NSBinPptxRW::CXmlTextWriter& oWriter)
    {
        return oWriter.m_lDocType == 4 ? L"w14:" : L"a:";
    }

    void ColorBase::WriteModifiersXml(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        for (const ColorModifier& modifier : Modifiers)
            modifier.WriteXmlTo(oWriter);
    }

    std::wstring ColorBase::ModifiersText() const
    {
        std::wstring text;
        for (const ColorModifier& modifier : Modifiers)
            text += modifier.ToXmlText();
        return text;
    }

    namespace
    {
        // The element text of a colour: empty-element form without modifiers.
        std::wstring ColorText(std::wstring_view element, const std::wstring& attributes, const std::wstring& modifiers)
        {
            return XmlUtils::CreateNodeWithAttributes(std::wstring(element), attributes, modifiers);
        }

        // Start tag with "val" (and the prefix of the document type).
        void StartColorXml(NSBinPptxRW::CXmlTextWriter& oWriter, const std::wstring& element, std::wstring_view value)
        {
            oWriter.StartNode(element);
            oWriter.WriteAttribute(oWriter.m_lDocType == 4 ? L"w14:val" : L"val", value);
        }
    }

    // ---- sRGB -----------------------------------------------------------

    void SrgbClr::SetHexString(std::wstring_view text) noexcept { ParseHex6(text, red, green, blue); }

    uint8_t SrgbClr::ScRgbToByte(int32_t value) noexcept
    {
        const double x = value / 100000.0;
        double encoded;
        if (x < 0)
            encoded = 0;
        else if (x <= 0.0031308)
            encoded = 12.92 * x;
        else if (x < 1)
            encoded = 1.055 * std::pow(x, 1 / 2.4) - 0.055;
        else
            encoded = 1;
        return static_cast<uint8_t>(Trunc(encoded * 255));
    }

    void SrgbClr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const bool scrgb = XmlRead::LocalName(oReader.GetName()) == L"scrgbClr";
        std::wstring valText;
        int32_t components[3] = {0, 0, 0};
        XmlRead::ForEachAttribute(oReader,
                                  [&](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"val")
                                          valText = v;
                                      else if (scrgb && local == L"r")
                                          components[0] = NSCommon::ParseIntText(v);
                                      else if (scrgb && local == L"g")
                                          components[1] = NSCommon::ParseIntText(v);
                                      else if (scrgb && local == L"b")
                                          components[2] = NSCommon::ParseIntText(v);
                                  });
        if (scrgb)
        {
            red = ScRgbToByte(components[0]);
            green = ScRgbToByte(components[1]);
            blue = ScRgbToByte(components[2]);
        }
        ReadModifiersStream(oReader);
        if (!scrgb) SetHexString(valText);
    }

    void SrgbClr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        SetHexString(oNode.GetAttribute(L"val"));
        ReadModifiersNode(oNode);
    }

    void SrgbClr::ReadScRgbNode(XmlUtils::CXmlNode& oNode)
    {
        red = ScRgbToByte(oNode.GetAttributeInt(L"r", 0));
        green = ScRgbToByte(oNode.GetAttributeInt(L"g", 0));
        blue = ScRgbToByte(oNode.GetAttributeInt(L"b", 0));
        ReadModifiersNode(oNode);
    }

    std::wstring SrgbClr::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"val", Hex6(red, green, blue, true));
        return ColorText(L"a:srgbClr", attributes, ModifiersText());
    }

    void SrgbClr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring element = ElementPrefix(oWriter) + L"srgbClr";
        StartColorXml(oWriter, element, Hex6(red, green, blue, true));
        oWriter.EndAttributes();
        WriteModifiersXml(oWriter);
        oWriter.EndNode(element);
    }

    // ---- preset ---------------------------------------------------------

    void PrstClr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [&](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (XmlRead::LocalName(n) == L"val") val.SetFromString(v);
                                  });
        ReadModifiersStream(oReader);
    }

    void PrstClr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        val.SetFromString(oNode.GetAttribute(L"val"));
        ReadModifiersNode(oNode);
    }

    void PrstClr::LookUpPreset() noexcept
    {
        int found = 0;
        uint32_t rgb = 0;
        if (!val.get().empty() && SimpleTypes::Detail::PresetColorFind(val.get(), found))
            rgb = SimpleTypes::Detail::PresetColorRgb(found);
        red = static_cast<uint8_t>(rgb >> 16);
        green = static_cast<uint8_t>(rgb >> 8);
        blue = static_cast<uint8_t>(rgb);
    }

    std::wstring PrstClr::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"val", val.get());
        return ColorText(L"a:prstClr", attributes, ModifiersText());
    }

    void PrstClr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring element = ElementPrefix(oWriter) + L"prstClr";
        StartColorXml(oWriter, element, val.get());
        oWriter.EndAttributes();
        WriteModifiersXml(oWriter);
        oWriter.EndNode(element);
    }

    // ---- scheme ---------------------------------------------------------

    void SchemeClr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [&](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (XmlRead::LocalName(n) == L"val") val.SetFromString(v);
                                  });
        ReadModifiersStream(oReader);
    }

    void SchemeClr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        val.SetFromString(oNode.GetAttribute(L"val"));
        ReadModifiersNode(oNode);
    }

    void SchemeClr::ResolveFromParent(uint32_t defaultArgb)
    {
        if (val.get() == L"phClr")
            SetArgb(defaultArgb);
        else
            SetArgb(LookUpSchemeColorArgb(m_pParentFile, val.get()));
    }

    uint32_t SchemeClr::ResolveArgbWithTheme(const Theme* pTheme, const ClrMap* pClrMap, uint32_t defaultColor)
    {
        if (val.get() == L"phClr")
            SetArgb(defaultColor);
        else if (pTheme)
        {
            const std::wstring name = pClrMap ? pClrMap->MapColorName(val.get()) : val.get();
            SetArgb(pTheme->clrScheme.GetARGBFromSchemeWithSubstitutes(name));
        }
        else
            SetArgb(0);
        return ComputeColor(ColorPackingARGB);
    }

    std::wstring SchemeClr::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"val", val.get());
        return ColorText(L"a:schemeClr", attributes, ModifiersText());
    }

    void SchemeClr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring element = ElementPrefix(oWriter) + L"schemeClr";
        StartColorXml(oWriter, element, val.get());
        oWriter.EndAttributes();
        WriteModifiersXml(oWriter);
        oWriter.EndNode(element);
    }

    // ---- system ---------------------------------------------------------

    bool SysClr::SystemColor(std::wstring_view name, uint32_t& rgb) noexcept
    {
        for (const SystemColorEntry& entry : kSystemColors)
            if (entry.name == name)
            {
                rgb = entry.rgb;
                return true;
            }
        return false;
    }

    void SysClr::LookUpSystemColor() noexcept
    {
        uint32_t rgb = 0;
        if (!SystemColor(val.get(), rgb)) rgb = 0;
        red = static_cast<uint8_t>(rgb >> 16);
        green = static_cast<uint8_t>(rgb >> 8);
        blue = static_cast<uint8_t>(rgb);
    }

    uint32_t SysClr::LastColor() const noexcept
    {
        uint32_t rgb = (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
        if (!m_bHasLastColor && !SystemColor(val.get(), rgb)) rgb = 0;
        return rgb;
    }

    void SysClr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [&](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"val")
                                          val.SetFromString(v);
                                      else if (local == L"lastClr" && ParseHex6(v, red, green, blue))
                                          m_bHasLastColor = true;
                                  });
        ReadModifiersStream(oReader);
    }

    void SysClr::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        val.SetFromString(oNode.GetAttribute(L"val"));
        std::wstring last;
        if (oNode.GetAttributeIfExist(L"lastClr", last) && ParseHex6(last, red, green, blue)) m_bHasLastColor = true;
        ReadModifiersNode(oNode);
    }

    std::wstring SysClr::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"val", val.get());
        AppendXmlAttribute(attributes, L"lastClr", NSNumbers::ToHexW(LastColor(), 6, false));
        return ColorText(L"a:sysClr", attributes, ModifiersText());
    }

    void SysClr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring element = ElementPrefix(oWriter) + L"sysClr";
        StartColorXml(oWriter, element, val.get());
        oWriter.WriteAttribute(oWriter.m_lDocType == 4 ? L"w14:lastClr" : L"lastClr",
                               NSNumbers::ToHexW(LastColor(), 6, true));
        oWriter.EndAttributes();
        WriteModifiersXml(oWriter);
        oWriter.EndNode(element);
    }

    // ---- the union ------------------------------------------------------

    namespace
    {
        template<class Source>
        ColorBase* NewColor(std::wstring_view local, Source& source)
        {
            if (local == L"srgbClr" || local == L"scrgbClr") return new SrgbClr(source);
            if (local == L"prstClr") return new PrstClr(source);
            if (local == L"schemeClr") return new SchemeClr(source);
            if (local == L"sysClr") return new SysClr(source);
            return nullptr;
        }
    }

    void UniColor::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        m_color.Reset(NewColor(XmlRead::LocalName(name), oReader));
    }

    void UniColor::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        const std::wstring_view local = XmlRead::LocalName(name);
        if (local == L"scrgbClr")
        {
            SrgbClr* pColor = new SrgbClr();
            m_color.Reset(pColor);
            pColor->ReadScRgbNode(oNode);
            return;
        }
        m_color.Reset(NewColor(local, oNode));
    }

    void UniColor::ReadChildColor(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int depth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(depth))
        {
            ReadStream(oReader);
            if (m_color.IsSet()) break;
        }
    }

    void UniColor::ReadChildColorNode(XmlUtils::CXmlNode& oNode)
    {
        for (const wchar_t* local : {L"srgbClr", L"prstClr", L"schemeClr", L"sysClr", L"scrgbClr"})
        {
            XmlUtils::CXmlNode oChild = oNode.ReadNodeNoNS(local);
            if (oChild.IsValid())
            {
                ReadNode(oChild);
                return;
            }
        }
        m_color.Reset();
    }

    void UniColor::SetRGB(uint8_t r, uint8_t g, uint8_t b)
    {
        SrgbClr* pColor = new SrgbClr();
        m_color.Reset(pColor);
        pColor->SetRGB(r, g, b);
    }

    // ---- highlight ------------------------------------------------------

    void Highlight::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        // The last colour child; other children (extension lists) leave it.
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (XmlRead::IsColorName(XmlRead::LocalName(name))) Color.ReadStream(oReader);
                              });
        LinkParents();
    }

    void Highlight::Merge(NSCommon::nullable<Highlight>& target) const
    {
        if (!target.IsSet()) target = Highlight();
        if (Color.IsInit()) target->Color = Color;
    }

    void Highlight::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Color.ReadChildColorNode(oNode);
        LinkParents();
    }

    void Highlight::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:highlight>");
        Color.WriteXmlTo(oWriter);
        oWriter.WriteString(L"</a:highlight>");
    }

}
