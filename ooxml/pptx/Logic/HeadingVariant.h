#pragma once
// The vector entries of the extended document properties: one variant of
// the heading pairs (HeadingVariant) and one title of the parts (PartTitle).
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class HeadingVariant : public WrapperWritingElement
    {
    public:
        HeadingVariant() = default;
        HeadingVariant(const HeadingVariant&) = default;
        HeadingVariant& operator=(const HeadingVariant&) = default;

        // A vt:variant holding vt:i4 (any prefix) or, otherwise, vt:lpstr.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_limit<Limit::VariantType> variantType;
        NSCommon::nullable_string stringContent;
        NSCommon::nullable_int intContent;
    };

    class PartTitle : public WrapperWritingElement
    {
    public:
        PartTitle() = default;
        PartTitle(const PartTitle&) = default;
        PartTitle& operator=(const PartTitle&) = default;

        // The node's text.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring title;
    };
}
