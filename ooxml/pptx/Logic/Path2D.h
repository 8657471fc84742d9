#pragma once
// PPTX::Logic::Path2D: one figure of a custom geometry (a:path): its
// coordinate space, fill mode, flags and commands.
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/PathCommands.h"

namespace PPTX::Logic
{
    class Path2D : public WrapperWritingElement
    {
    public:
        Path2D() = default;
        // A copy shares the commands of the source.
        Path2D(const Path2D&) = default;
        Path2D& operator=(const Path2D&) = default;
        Path2D(Path2D&&) noexcept = default;
        Path2D& operator=(Path2D&&) noexcept = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Path2D; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetGeometryText() const;

        NSCommon::nullable_bool extrusionOk;
        NSCommon::nullable_limit<Limit::PathFillMode> fill;
        NSCommon::nullable_int h;
        NSCommon::nullable_bool stroke;
        NSCommon::nullable_int w;
        std::vector<UniPath2D> Paths;

    private:
        void SetAttribute(const std::wstring& name, const std::wstring& value);
        std::wstring TextAttributes() const;
    };
}
