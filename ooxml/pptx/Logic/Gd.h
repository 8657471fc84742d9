#pragma once
// PPTX::Logic::Gd: a shape guide (a:gd), a named formula kept as text.
#include <cstdint>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Gd : public WrapperWritingElement
    {
    public:
        Gd() = default;
        Gd(const Gd&) = default;
        Gd& operator=(const Gd&) = default;
        Gd(Gd&&) noexcept = default;
        Gd& operator=(Gd&&) noexcept = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // <a:gd name="" fmla=""/> (the set attributes only).
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Gd; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // The unprefixed text form "gd" read by the shape catalogue.
        std::wstring GetGeometryText() const;

        // Operator kind of the editor binary: 0 "*/", 1 "+-", 2 "+/", 3 "?:",
        // 4 "abs", 5 "at2", 6 "cat2", 7 "cos", 8 "max", 9 "mod", 10 "pin",
        // 11 "sat2", 12 "sin", 13 "sqrt", 14 "tan", 15 "val", 16 "min".
        static std::wstring_view GetFormulaOperator(int32_t kind) noexcept;
        // The kind of an operator token (by its first two characters).
        static int32_t GetFormulaKind(std::wstring_view token) noexcept;

        NSCommon::nullable_string name;
        NSCommon::nullable_string fmla;

    private:
        std::wstring AttributeText() const;
    };
}
