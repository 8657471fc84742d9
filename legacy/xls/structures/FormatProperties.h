#pragma once
// Formatting as the later record generations describe it: colours with
// types, tints and themes, gradients, and typed property lists (the
// extension properties of XFExt and the XFProps lists of DXF, StyleExt and
// table styles), with the SpreadsheetML of a differential format.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/structures/Attributes.h"
#include "legacy/xls/structures/Strings.h"

namespace lattix::xml
{
    class open_tag;
}

namespace XLS
{
    class LongRGBA : public BiffStructure
    {
    public:
        explicit LongRGBA(bool withAlpha = true) : hasAlpha(withAlpha) {}
        XLS_STRUCTURE_IDENTITY(LongRGBA, "LongRGBA", StructureKind::XLS_LongRGBA)
        // Red, green, blue and alpha (or a skipped byte without alpha).
        void Load(CFRecord& record) override;

        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
        uint8_t alpha = 0;
        std::wstring argbText;  // "AARRGGBB"
        std::wstring rgbText;   // "RRGGBB"
        bool hasAlpha = true;
    };

    class LongRGB : public LongRGBA
    {
    public:
        LongRGB() : LongRGBA(false) {}
        XLS_STRUCTURE_IDENTITY(LongRGB, "LongRGB", StructureKind::XLS_LongRGB)
    };

    // The 16-byte extended colour of the font and cell extensions.
    class FullColorExt : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(FullColorExt, "FullColorExt", StructureKind::XLS_FullColorExt)
        void Load(CFRecord& record) override;

        uint8_t xclrType = 0;
        uint8_t xclrTypeHigh = 0;
        int16_t nTintShade = 0;
        uint32_t xclrValue = 0;
    };

    // The 8-byte colour of a formatting property.
    class XFPropColor : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XFPropColor, "XFPropColor", StructureKind::XLS_XFPropColor)
        void Load(CFRecord& record) override;
        // One element of the name with "auto", "indexed", "theme" or "rgb"
        // and "tint"; nothing for a type above 3.
        void WriteNamed(std::wostream& stream, const std::wstring& name) const;

        bool fValidRGBA = false;
        uint8_t xclrType = 0;
        uint8_t icv = 0;
        int16_t nTintShade = 0;
        LongRGBA rgba;
    };

    class XFPropGradient : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XFPropGradient, "XFPropGradient", StructureKind::XLS_XFPropGradient)
        void Load(CFRecord& record) override;

        bool type = false;
        double numDegree = 0;
        double numFillToLeft = 0;
        double numFillToRight = 0;
        double numFillToTop = 0;
        double numFillToBottom = 0;
    };

    class XFPropGradientStop : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XFPropGradientStop, "XFPropGradientStop", StructureKind::XLS_XFPropGradientStop)
        void Load(CFRecord& record) override;
        int WriteXlsx(std::wostream& stream) override;

        double numPosition = 0;
        XFPropColor color;
    };

    class XFPropBorder : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XFPropBorder, "XFPropBorder", StructureKind::XLS_XFPropBorder)
        void Load(CFRecord& record) override;

        XFPropColor color;
        uint16_t dgBorder = 0;
    };

    class GradStop : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(GradStop, "GradStop", StructureKind::XLS_GradStop)
        void Load(CFRecord& record) override;

        uint16_t xclrType = 0;
        uint32_t xclrValue = 0;
        LongRGBA rgba;
        double numPosition = 0;
        double numTint = 0;
    };

    class XFExtGradient : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XFExtGradient, "XFExtGradient", StructureKind::XLS_XFExtGradient)
        void Load(CFRecord& record) override;

        XFPropGradient gradient;
        uint32_t cGradStops = 0;
        std::vector<GradStop> rgGradStops;
    };

    // One extension property of an XFExt record.
    class ExtProp : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(ExtProp, "ExtProp", StructureKind::XLS_ExtProp)
        // Type and size; the value only when the stated size fits. The read
        // offset always ends at the end of the property as its size states
        // (or at the end of the record), never inside it.
        void Load(CFRecord& record) override;

        uint16_t extType = 0;
        uint16_t cb = 0;
        FullColorExt color;
        XFExtGradient gradient;
        uint8_t fontScheme = 0;
        uint16_t indent = 0;
    };

    class XFExtNoFRT : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XFExtNoFRT, "XFExtNoFRT", StructureKind::XLS_XFExtNoFRT)
        void Load(CFRecord& record) override;
        std::vector<std::shared_ptr<ExtProp>> rgExt;
    };

    class BuiltInStyle : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(BuiltInStyle, "BuiltInStyle", StructureKind::XLS_BuiltInStyle)
        void Load(CFRecord& record) override
        {
            record.Read(istyBuiltIn);
            record.Read(iLevel);
        }
        uint8_t istyBuiltIn = 0;
        uint8_t iLevel = 0;
    };

    // One typed formatting property.
    class XFProp : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XFProp, "XFProp", StructureKind::XLS_XFProp)
        // Type, size and the value the type selects; the read offset then
        // moves to the end of the property as its size states (at most to
        // the end of the record), so a property never misaligns the next.
        void Load(CFRecord& record) override;
        // The property as one child element (differential formats).
        int WriteXlsx(std::wostream& stream) override;
        // Fill pattern, format code and format identifier as attributes of
        // the open element.
        void WriteAsAttributes(lattix::xml::open_tag& element) const;
        // The value of an 8-, 16- or 32-bit property, -1 for any other.
        static int32_t GetIntegerValue(const BiffStructurePtr& value);
        // One border side element when the value is a border.
        static void WriteBorderElement(std::wostream& stream, const std::wstring& name, const BiffStructurePtr& value);

        uint16_t xfPropType = 0;
        uint16_t cb = 0;
        BiffStructurePtr xfPropDataBlob;
    };
    using XFPropPtr = std::shared_ptr<XFProp>;

    // A list of formatting properties, sorted into the groups of a format.
    class XFProps : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(XFProps, "XFProps", StructureKind::XLS_XFProps)
        void Load(CFRecord& record) override;
        // The groups as child elements (number formats as child elements).
        int WriteXlsx(std::wostream& stream) override;
        // Font, number format, fill, alignment and border; with attributes
        // the number format is written as attributes of "numFmt".
        void WriteFormatting(std::wostream& stream, bool numberFormatAsAttributes);
        void WriteFill(std::wostream& stream);

        uint16_t cprops = 0;
        bool fNewBorder = false;
        std::vector<XFPropPtr> arXFPropFont;
        std::vector<XFPropPtr> arXFPropNumFmt;
        std::vector<XFPropPtr> arXFPropFill;
        std::vector<XFPropPtr> arXFPropAlignment;
        bool border_present = false;
        XFPropPtr border_left, border_right, border_top, border_bottom;
        std::vector<XFPropPtr> arXFPropBorder;
        std::vector<XFPropPtr> arXFPropProtection;
        std::vector<XFPropPtr> arXFPropGradient;
        std::vector<XFPropPtr> xfPropArray;
    };
}
