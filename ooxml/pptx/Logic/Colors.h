#pragma once
// DrawingML colours: the colour elements (a:srgbClr, a:prstClr, a:schemeClr,
// a:sysClr; a:scrgbClr is read as an sRGB colour), their modifiers, the
// union UniColor that holds one of them, the text highlight, and the
// computation of a final colour from a base colour and its modifiers.
#include <cstdint>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX
{
    class Theme;
    namespace Logic
    {
        class ClrMap;
    }
}

namespace PPTX::Logic
{
    // Colour packings: the first-named component in the top byte.
    enum EColorPacking : int
    {
        ColorPackingRGBA = 0,
        ColorPackingARGB = 1,
        ColorPackingBGRA = 2,
        ColorPackingABGR = 3
    };

    // One modifier (a:lumMod, a:alpha, a:tint ...): its qualified name as read
    // and its value in DrawingML units.
    class ColorModifier : public WrapperWritingElement
    {
    public:
        ColorModifier() = default;
        ColorModifier(const ColorModifier&) = default;
        ColorModifier& operator=(const ColorModifier&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        // Modifiers answer the number of the preset colour element.
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_PrstClr; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring name;
        NSCommon::nullable_int val;
    };

    class ColorBase : public WrapperWritingElement
    {
    public:
        ColorBase() = default;
        ColorBase(const ColorBase&) = default;
        ColorBase& operator=(const ColorBase&) = default;

        void ReadNode(XmlUtils::CXmlNode& oNode) override = 0;

        // The colour in the packing: the class's base colour is resolved
        // first (stored into the element), then the modifiers are applied.
        // The default is what a scheme colour "phClr" stands for.
        virtual uint32_t ResolveRgba(uint32_t defaultColor = 0);
        virtual uint32_t ResolveArgb(uint32_t defaultColor = 0);
        virtual uint32_t ResolveBgra(uint32_t defaultColor = 0);
        virtual uint32_t ResolveAbgr(uint32_t defaultColor = 0);
        // ARGB with an explicit theme and colour map (either may be null).
        virtual uint32_t ResolveArgbWithTheme(const Theme* pTheme, const ClrMap* pClrMap, uint32_t defaultColor = 0);
        // The stored colour with the modifiers applied, packed; 0 for an
        // unknown packing. Changes nothing.
        virtual uint32_t ComputeColor(int packing) const;

        uint8_t alpha = 255;
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
        std::vector<ColorModifier> Modifiers;

    protected:
        // Stores the class's base colour (nothing for an RGB colour); the
        // default is given as ARGB.
        virtual void ResolveBase(uint32_t defaultArgb);
        uint32_t Resolve(uint32_t defaultColor, int packing);
        void SetArgb(uint32_t argb) noexcept;
        void ReadModifiersStream(XmlUtils::CXmlLiteReader& oReader);
        void ReadModifiersNode(XmlUtils::CXmlNode& oNode);
        void WriteModifiersXml(NSBinPptxRW::CXmlTextWriter& oWriter) const;
        std::wstring ModifiersText() const;
        // "<prefix>" and the local name, with the writer's document type.
        static std::wstring ElementPrefix(const NSBinPptxRW::CXmlTextWriter& oWriter);
    };

    class SrgbClr : public ColorBase
    {
    public:
        SrgbClr() = default;
        explicit SrgbClr(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit SrgbClr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        // a:srgbClr; also a:scrgbClr, whose r, g, b become the colour.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // The r, g, b attributes of a:scrgbClr, then the modifiers again.
        virtual void ReadScRgbNode(XmlUtils::CXmlNode& oNode);
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_SrgbClr; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        void SetRGB(uint8_t r, uint8_t g, uint8_t b) noexcept
        {
            red = r;
            green = g;
            blue = b;
        }
        // Six hexadecimal digits; any other length leaves the colour.
        void SetHexString(std::wstring_view text) noexcept;
        // A linear-light component in 1000ths of a percent as an sRGB byte.
        static uint8_t ScRgbToByte(int32_t value) noexcept;
    };

    class PrstClr : public ColorBase
    {
    public:
        PrstClr() = default;
        explicit PrstClr(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit PrstClr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_PrstClr; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // Red, green and blue from the preset table (black for no name).
        void LookUpPreset() noexcept;

        Limit::PrstClrVal val;

    protected:
        void ResolveBase(uint32_t) override { LookUpPreset(); }
    };

    class SchemeClr : public ColorBase
    {
    public:
        SchemeClr() = default;
        explicit SchemeClr(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit SchemeClr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_SchemeClr; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        uint32_t ResolveArgbWithTheme(const Theme* pTheme, const ClrMap* pClrMap, uint32_t defaultColor = 0) override;
        // Looks the name up through the part that holds the element (its
        // parent file) and stores the result; "phClr" stores the default.
        void ResolveFromParent(uint32_t defaultArgb);

        Limit::SchemeClrVal val;

    protected:
        void ResolveBase(uint32_t defaultArgb) override { ResolveFromParent(defaultArgb); }
    };

    class SysClr : public ColorBase
    {
    public:
        SysClr() = default;
        explicit SysClr(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit SysClr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        // Also reads lastClr (the colour the system had) into the components.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_SysClr; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // Red, green and blue from the system colour table.
        void LookUpSystemColor() noexcept;
        // The system colour of a name as 0xRRGGBB; false for an unknown name.
        static bool SystemColor(std::wstring_view name, uint32_t& rgb) noexcept;
        // The colour written as lastClr (and carried in the editor binary):
        // the one the document gave, else the system colour of the name.
        uint32_t LastColor() const noexcept;

        Limit::SysClrVal val;
        // The components came from the document (lastClr) or the binary.
        bool m_bHasLastColor = false;

    protected:
        void ResolveBase(uint32_t) override { LookUpSystemColor(); }
    };

    class UniColor : public WrapperWritingElement
    {
    public:
        UniColor() = default;
        // Copies share the held colour.
        UniColor(const UniColor&) = default;
        UniColor& operator=(const UniColor&) = default;

        // The reader or node stands on a colour element; any other element
        // empties the union.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override { return m_color.IsSet() ? m_color->ToXmlText() : std::wstring(); }
        OOX::EElementType ElementKind() const override
        {
            return m_color.IsSet() ? m_color->ElementKind() : OOX::et_Unknown;
        }
        void SetParent(WrapperWritingElement* pParent) override
        {
            if (m_color.IsSet()) m_color->SetParent(pParent);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override
        {
            if (m_color.IsSet()) m_color->WriteXmlTo(oWriter);
        }

        // The children of a wrapper element in turn until one is a colour;
        // nothing changes for an empty wrapper.
        void ReadChildColor(XmlUtils::CXmlLiteReader& oReader);
        // The first of the children srgbClr, prstClr, schemeClr, sysClr,
        // scrgbClr (by local name); empty when there is none.
        void ReadChildColorNode(XmlUtils::CXmlNode& oNode);
        bool IsInit() const noexcept { return m_color.IsSet(); }

        uint32_t ResolveRgba(uint32_t defaultColor = 0)
        {
            return m_color.IsSet() ? m_color->ResolveRgba(defaultColor) : 0;
        }
        uint32_t ResolveArgb(uint32_t defaultColor = 0)
        {
            return m_color.IsSet() ? m_color->ResolveArgb(defaultColor) : 0;
        }
        uint32_t ResolveBgra(uint32_t defaultColor = 0)
        {
            return m_color.IsSet() ? m_color->ResolveBgra(defaultColor) : 0;
        }
        uint32_t ResolveAbgr(uint32_t defaultColor = 0)
        {
            return m_color.IsSet() ? m_color->ResolveAbgr(defaultColor) : 0;
        }
        uint32_t ResolveArgbWithTheme(const Theme* pTheme, const ClrMap* pClrMap, uint32_t defaultColor = 0)
        {
            return m_color.IsSet() ? m_color->ResolveArgbWithTheme(pTheme, pClrMap, defaultColor) : 0;
        }
        // Holds a new sRGB colour (alpha 255, no modifiers).
        void SetRGB(uint8_t r, uint8_t g, uint8_t b);

        NSCommon::counted_ptr<ColorBase> m_color;
    };

    class Highlight : public WrapperWritingElement
    {
    public:
        Highlight() = default;
        Highlight(const Highlight&) = default;
        Highlight& operator=(const Highlight&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Highlight; }
        void LinkParents() override { Color.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // The target (a highlight without colour first when empty) shares a
        // set colour of this one.
        void Merge(NSCommon::nullable<Highlight>& target) const;

        UniColor Color;
    };
}
