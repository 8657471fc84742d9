#pragma once
// The background of a slide, layout, master or notes page (p:bg): explicit
// background properties (p:bgPr) or a reference to a background fill style of
// the theme (p:bgRef), with a black-and-white mode.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/ShapeStyle.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class BgPr : public WrapperWritingElement
    {
    public:
        BgPr() = default;
        explicit BgPr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        BgPr(const BgPr&) = default;
        BgPr& operator=(const BgPr&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        UniFill Fill;
        EffectProperties Effects;
        NSCommon::nullable_bool shadeToTitle;
    };

    class Bg : public WrapperWritingElement
    {
    public:
        Bg() = default;
        explicit Bg(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Bg(const Bg&) = default;
        Bg& operator=(const Bg&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The concrete background: a copy of the properties when there are
        // some; otherwise the colour of the reference (ARGB) and the
        // theme's background fill style of its index. The theme's styles are
        // not in the model yet: that path leaves the fill as it was and says
        // so in the log.
        virtual void GetBackground(BgPr& target, uint32_t& argb) const;

        NSCommon::nullable_limit<Limit::BWMode> bwMode;
        NSCommon::nullable<BgPr> bgPr;
        NSCommon::nullable<StyleRef> bgRef;
    };
}
