#pragma once
// The 3-D properties of a shape (a:sp3d) and its bevels (a:bevelT, a:bevelB,
// and a:bevel of table cells).
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Bevel : public WrapperWritingElement
    {
    public:
        explicit Bevel(const std::wstring& name = L"bevelT") : m_name(name) {}
        explicit Bevel(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Bevel(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Bevel(const Bevel&) = default;
        Bevel& operator=(const Bevel&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Bevel; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_int w;
        NSCommon::nullable_int h;
        NSCommon::nullable_limit<Limit::BevelType> prst;
        // The local element name: bevelT, bevelB or bevel.
        std::wstring m_name;
    };

    class Sp3d : public WrapperWritingElement
    {
    public:
        Sp3d() = default;
        explicit Sp3d(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Sp3d(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        // A copy has its own bevels and shares the colours.
        Sp3d(const Sp3d&) = default;
        Sp3d& operator=(const Sp3d&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // 3-D properties answer the number of the preset colour element.
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_PrstClr; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_int contourW;
        NSCommon::nullable_int extrusionH;
        NSCommon::nullable_limit<Limit::Material> prstMaterial;
        NSCommon::nullable_int z;
        NSCommon::nullable<Bevel> bevelT;
        NSCommon::nullable<Bevel> bevelB;
        UniColor extrusionClr;
        UniColor contourClr;
    };
}
