#include "legacy/doc/mapping/XmlWriting.h"

#include <algorithm>
#include <array>

#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/XmlEscape.h"

namespace DocFileFormat
{
    namespace
    {
        constexpr unsigned kEscape = XmlUtils::XmlEscapeEntities | XmlUtils::XmlEscapeDrop;

        constexpr const wchar_t* kPlainBorders[28] = {L"none",
                                                      L"single",
                                                      L"thick",
                                                      L"double",
                                                      nullptr,
                                                      L"hairline",
                                                      L"dotted",
                                                      L"dashed",
                                                      L"dotDash",
                                                      L"dotDotDash",
                                                      L"triple",
                                                      L"thinThickSmallGap",
                                                      L"thickThinSmallGap",
                                                      L"thinThickThinSmallGap",
                                                      L"thinThickMediumGap",
                                                      L"thickThinMediumGap",
                                                      L"thinThickThinMediumGap",
                                                      L"thinThickLargeGap",
                                                      L"thickThinLargeGap",
                                                      L"thinThickThinLargeGap",
                                                      L"wave",
                                                      L"doubleWave",
                                                      L"dashSmallGap",
                                                      L"dashDotStroked",
                                                      L"threeDEmboss",
                                                      L"threeDEngrave",
                                                      L"outset",
                                                      L"inset"};

        // Art borders, types 64 to 227.
        constexpr const wchar_t* kArtBorders[164] = {L"apples",
                                                     L"archedScallops",
                                                     L"babyPacifier",
                                                     L"babyRattle",
                                                     L"balloons3Colors",
                                                     L"balloonsHotAir",
                                                     L"basicBlackDashes",
                                                     L"basicBlackDots",
                                                     L"basicBlackSquares",
                                                     L"basicThinLines",
                                                     L"basicWhiteDashes",
                                                     L"basicWhiteDots",
                                                     L"basicWhiteSquares",
                                                     L"basicWideInline",
                                                     L"basicWideMidline",
                                                     L"basicWideOutline",
                                                     L"bats",
                                                     L"birds",
                                                     L"birdsFlight",
                                                     L"cabins",
                                                     L"cakeSlice",
                                                     L"candyCorn",
                                                     L"celticKnotwork",
                                                     L"certificateBanner",
                                                     L"chainLink",
                                                     L"champagneBottle",
                                                     L"checkedBarBlack",
                                                     L"checkedBarColor",
                                                     L"checkered",
                                                     L"christmasTree",
                                                     L"circlesLines",
                                                     L"circlesRectangles",
                                                     L"classicalWave",
                                                     L"clocks",
                                                     L"compass",
                                                     L"confetti",
                                                     L"confettiGrays",
                                                     L"confettiOutline",
                                                     L"confettiStreamers",
                                                     L"confettiWhite",
                                                     L"cornerTriangles",
                                                     L"couponCutoutDashes",
                                                     L"couponCutoutDots",
                                                     L"crazyMaze",
                                                     L"creaturesButterfly",
                                                     L"creaturesFish",
                                                     L"creaturesInsects",
                                                     L"creaturesLadyBug",
                                                     L"crossStitch",
                                                     L"cup",
                                                     L"decoArch",
                                                     L"decoArchColor",
                                                     L"decoBlocks",
                                                     L"diamondsGray",
                                                     L"doubleD",
                                                     L"doubleDiamonds",
                                                     L"earth1",
                                                     L"earth2",
                                                     L"eclipsingSquares1",
                                                     L"eclipsingSquares2",
                                                     L"eggsBlack",
                                                     L"fans",
                                                     L"film",
                                                     L"firecrackers",
                                                     L"flowersBlockPrint",
                                                     L"flowersDaisies",
                                                     L"flowersModern1",
                                                     L"flowersModern2",
                                                     L"flowersPansy",
                                                     L"flowersRedRose",
                                                     L"flowersRoses",
                                                     L"flowersTeacup",
                                                     L"flowersTiny",
                                                     L"gems",
                                                     L"gingerbreadMan",
                                                     L"gradient",
                                                     L"handmade1",
                                                     L"handmade2",
                                                     L"heartBalloon",
                                                     L"heartGray",
                                                     L"hearts",
                                                     L"heebieJeebies",
                                                     L"holly",
                                                     L"houseFunky",
                                                     L"hypnotic",
                                                     L"iceCreamCones",
                                                     L"lightBulb",
                                                     L"lightning1",
                                                     L"lightning2",
                                                     L"mapPins",
                                                     L"mapleLeaf",
                                                     L"mapleMuffins",
                                                     L"marquee",
                                                     L"marqueeToothed",
                                                     L"moons",
                                                     L"mosaic",
                                                     L"musicNotes",
                                                     L"northwest",
                                                     L"ovals",
                                                     L"packages",
                                                     L"palmsBlack",
                                                     L"palmsColor",
                                                     L"paperClips",
                                                     L"papyrus",
                                                     L"partyFavor",
                                                     L"partyGlass",
                                                     L"pencils",
                                                     L"people",
                                                     L"peopleWaving",
                                                     L"peopleHats",
                                                     L"poinsettias",
                                                     L"postageStamp",
                                                     L"pumpkin1",
                                                     L"pushPinNote2",
                                                     L"pushPinNote1",
                                                     L"pyramids",
                                                     L"pyramidsAbove",
                                                     L"quadrants",
                                                     L"rings",
                                                     L"safari",
                                                     L"sawtooth",
                                                     L"sawtoothGray",
                                                     L"scaredCat",
                                                     L"seattle",
                                                     L"shadowedSquares",
                                                     L"sharksTeeth",
                                                     L"shorebirdTracks",
                                                     L"skyrocket",
                                                     L"snowflakeFancy",
                                                     L"snowflakes",
                                                     L"sombrero",
                                                     L"southwest",
                                                     L"stars",
                                                     L"starsTop",
                                                     L"stars3d",
                                                     L"starsBlack",
                                                     L"starsShadowed",
                                                     L"sun",
                                                     L"swirligig",
                                                     L"tornPaper",
                                                     L"tornPaperBlack",
                                                     L"trees",
                                                     L"triangleParty",
                                                     L"triangles",
                                                     L"tribal1",
                                                     L"tribal2",
                                                     L"tribal3",
                                                     L"tribal4",
                                                     L"tribal5",
                                                     L"tribal6",
                                                     L"twistedLines1",
                                                     L"twistedLines2",
                                                     L"vine",
                                                     L"waveline",
                                                     L"weavingAngles",
                                                     L"weavingBraid",
                                                     L"weavingRibbon",
                                                     L"weavingStrips",
                                                     L"whiteFlowers",
                                                     L"woodwork",
                                                     L"xIllusions",
                                                     L"zanyTriangles",
                                                     L"zigZag",
                                                     L"zigZagStitch"};
        static_assert(sizeof(kArtBorders) / sizeof(kArtBorders[0]) == 164);

        void AppendAscii(std::string& out, std::string_view s) { out.append(s.data(), s.size()); }
    }

    std::wstring_view CutAtNul(std::wstring_view text)
    {
        const size_t nul = text.find(L'\0');
        return nul == std::wstring_view::npos ? text : text.substr(0, nul);
    }

    std::wstring UnescapeXmlText(std::wstring_view text)
    {
        std::wstring out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] != L'&')
            {
                out.push_back(text[i]);
                continue;
            }
            const size_t semi = text.find(L';', i);
            if (semi == std::wstring_view::npos || semi - i > 10)
            {
                out.push_back(text[i]);
                continue;
            }
            const std::wstring_view entity = text.substr(i + 1, semi - i - 1);
            wchar_t c = 0;
            if (entity == L"amp")
                c = L'&';
            else if (entity == L"lt")
                c = L'<';
            else if (entity == L"gt")
                c = L'>';
            else if (entity == L"quot")
                c = L'"';
            else if (entity == L"apos")
                c = L'\'';
            else if (entity.size() > 2 && entity[0] == L'#' && (entity[1] == L'x' || entity[1] == L'X'))
            {
                uint32_t v = 0;
                if (NSNumbers::TryParseHex(entity.substr(2), v)) c = static_cast<wchar_t>(v);
            }
            if (c == 0)
            {
                out.push_back(text[i]);
                continue;
            }
            out.push_back(c);
            i = semi;
        }
        return out;
    }

    std::wstring FormatNumber(int64_t value, std::wstring_view format)
    {
        const uint64_t u = static_cast<uint32_t>(value);
        if (format == L"%08X") return NSNumbers::ToHexW(u, 8, true);
        if (format == L"%04X") return NSNumbers::ToHexW(u, 4, true);
        if (format == L"%04x") return NSNumbers::ToHexW(u, 4, false);
        if (format == L"%02x") return NSNumbers::ToHexW(u, 2, false);
        if (format == L"#%06x") return L"#" + NSNumbers::ToHexW(u, 6, false);
        return std::wstring();
    }

    std::wstring_view BorderTypeName(uint32_t borderType)
    {
        if (borderType < 28) return kPlainBorders[borderType] ? kPlainBorders[borderType] : L"";
        if (borderType >= 64 && borderType <= 227) return kArtBorders[borderType - 64];
        if (borderType == 255) return L"none";
        return L"";
    }

    void AppendEscaped(std::string& out, std::wstring_view text)
    {
        XmlUtils::AppendEncodedXmlTextUtf8(out, text, kEscape);
    }

    // ---- XmlStringWriter --------------------------------------------------------------

    void XmlStringWriter::WriteNodeBegin(std::string_view name, bool attributes)
    {
        m_text += '<';
        AppendAscii(m_text, name);
        if (!attributes) m_text += '>';
    }

    void XmlStringWriter::WriteNodeEnd(std::string_view name, bool isEmpty, bool selfClose)
    {
        if (isEmpty)
        {
            m_text += selfClose ? "/>" : ">";
            return;
        }
        m_text += "</";
        AppendAscii(m_text, name);
        m_text += '>';
    }

    void XmlStringWriter::WriteAttribute(std::string_view name, std::wstring_view value)
    {
        m_text += ' ';
        AppendAscii(m_text, name);
        m_text += "=\"";
        AppendEscaped(m_text, value);
        m_text += '"';
    }

    void XmlStringWriter::WriteAttribute(std::string_view name, int64_t value)
    {
        WriteAttributeAscii(name, NSNumbers::ToString(value));
    }

    void XmlStringWriter::WriteAttributeAscii(std::string_view name, std::string_view value)
    {
        m_text += ' ';
        AppendAscii(m_text, name);
        m_text += "=\"";
        AppendAscii(m_text, value);
        m_text += '"';
    }

    void XmlStringWriter::WriteString(std::string_view name, std::wstring_view text)
    {
        m_text += '<';
        AppendAscii(m_text, name);
        if (text.empty())
        {
            m_text += "/>";
            return;
        }
        m_text += '>';
        AppendEscaped(m_text, text);
        m_text += "</";
        AppendAscii(m_text, name);
        m_text += '>';
    }

    void XmlStringWriter::WriteText(std::wstring_view text) { AppendEscaped(m_text, text); }

    // ---- XMLElement ----------------------------------------------------------------------

    XMLElement::XMLElement(std::string_view prefix, std::string_view localName)
    {
        m_name.reserve(prefix.size() + 1 + localName.size());
        m_name.append(prefix).append(":").append(localName);
    }

    void XMLElement::AppendAttribute(std::string_view name, std::wstring value)
    {
        auto it = std::lower_bound(m_attributes.begin(), m_attributes.end(), name,
                                   [](const auto& a, std::string_view n) { return a.first < n; });
        if (it != m_attributes.end() && it->first == name) return;
        m_attributes.insert(it, {std::string(name), std::move(value)});
    }

    void XMLElement::AppendAttribute(std::string_view name, int64_t value)
    {
        AppendAttribute(name, NSNumbers::ToWString(value));
    }

    void XMLElement::AppendChild(const XMLElement& child, bool unique)
    {
        const bool known = std::find(m_childNames.begin(), m_childNames.end(), child.m_name) != m_childNames.end();
        if (known && unique) return;
        if (!known) m_childNames.push_back(child.m_name);
        m_children.push_back(child);
    }

    void XMLElement::AppendChild(XMLElement&& child, bool unique)
    {
        const bool known = std::find(m_childNames.begin(), m_childNames.end(), child.m_name) != m_childNames.end();
        if (known && unique) return;
        if (!known) m_childNames.push_back(child.m_name);
        m_children.push_back(std::move(child));
    }

    void XMLElement::RemoveChildByName(std::string_view name)
    {
        const auto it =
            std::find_if(m_children.begin(), m_children.end(), [&](const XMLElement& c) { return c.m_name == name; });
        if (it != m_children.end()) m_children.erase(it);
    }

    void XMLElement::RemoveEqualChildren(const XMLElement& element)
    {
        std::erase_if(m_children, [&](const XMLElement& c) { return c == element; });
    }

    XMLElement* XMLElement::FindChild(std::string_view name)
    {
        for (XMLElement& c : m_children)
            if (c.m_name == name) return &c;
        return nullptr;
    }

    const std::wstring* XMLElement::Attribute(std::string_view name) const
    {
        for (const auto& a : m_attributes)
            if (a.first == name) return &a.second;
        return nullptr;
    }

    bool XMLElement::operator==(const XMLElement& other) const
    {
        return m_name == other.m_name && m_attributes == other.m_attributes && m_children == other.m_children;
    }

    void XMLElement::AppendXmlText(std::string& out) const
    {
        if (!m_name.empty())
        {
            out += '<';
            out += m_name;
            for (const auto& [name, value] : m_attributes)
            {
                out += ' ';
                out += name;
                out += "=\"";
                AppendEscaped(out, value);
                out += '"';
            }
        }
        if (!m_children.empty() || !m_value.empty())
        {
            if (!m_name.empty()) out += '>';
            for (const XMLElement& child : m_children)
                child.AppendXmlText(out);
            AppendEscaped(out, m_value);
            if (!m_name.empty())
            {
                out += "</";
                out += m_name;
                out += '>';
            }
        }
        else if (!m_name.empty())
            out += "/>";
    }
}
