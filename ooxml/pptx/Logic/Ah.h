#pragma once
// Adjust handles of a custom geometry: the XY handle (a:ahXY), the polar
// handle (a:ahPolar) and AhBase, the holder of one of them. Every value is
// the text read (a guide name or a number).
#include <array>
#include <cstdint>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    // What tells the twins apart.
    struct AhTraits
    {
        std::wstring_view element;   // "a:ahXY"
        std::wstring_view names[6];  // the six attributes in declaration order
        uint8_t textOrder[6];        // indexes of names in the order of the text forms
        uint8_t recordType;
        OOX::EElementType kind;
    };

    class Ah : public WrapperWritingElement
    {
    public:
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override { return Text(false); }
        OOX::EElementType ElementKind() const override { return Traits().kind; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetGeometryText() const { return Text(true); }
        virtual const AhTraits& Traits() const = 0;

        // The position (a:pos) and the six optional attributes, in the order
        // of Traits().names.
        std::wstring x;
        std::wstring y;
        std::array<NSCommon::nullable_string, 6> values;

    private:
        std::wstring Text(bool unprefixed) const;
    };

    class AhXY : public Ah
    {
    public:
        AhXY() = default;
        explicit AhXY(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit AhXY(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        const AhTraits& Traits() const override;
        // gdRefX, gdRefY, maxX, maxY, minX, minY
        NSCommon::nullable_string& gdRefX() { return values[0]; }
        NSCommon::nullable_string& gdRefY() { return values[1]; }
        NSCommon::nullable_string& maxX() { return values[2]; }
        NSCommon::nullable_string& maxY() { return values[3]; }
        NSCommon::nullable_string& minX() { return values[4]; }
        NSCommon::nullable_string& minY() { return values[5]; }
    };

    class AhPolar : public Ah
    {
    public:
        AhPolar() = default;
        explicit AhPolar(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit AhPolar(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        const AhTraits& Traits() const override;
        // gdRefAng, gdRefR, maxAng, maxR, minAng, minR
        NSCommon::nullable_string& gdRefAng() { return values[0]; }
        NSCommon::nullable_string& gdRefR() { return values[1]; }
        NSCommon::nullable_string& maxAng() { return values[2]; }
        NSCommon::nullable_string& maxR() { return values[3]; }
        NSCommon::nullable_string& minAng() { return values[4]; }
        NSCommon::nullable_string& minR() { return values[5]; }
    };

    class AhBase : public VariantHolder<Ah>
    {
    public:
        AhBase() = default;
        AhBase(const AhBase&) = default;
        AhBase& operator=(const AhBase&) = default;
        AhBase(AhBase&&) noexcept = default;
        AhBase& operator=(AhBase&&) noexcept = default;

        // By the element's local name: ahXY or ahPolar; anything else empties
        // the holder.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // A child a:ahXY, else a:ahPolar.
        void ReadVariant(XmlUtils::CXmlNode& oNode) override;
        std::wstring GetGeometryText() const
        {
            return m_element.IsSet() ? m_element->GetGeometryText() : std::wstring();
        }
    };
}
