#pragma once
// DrawingML text body properties (a:bodyPr) with the autofit setting
// (a:noAutofit, a:spAutoFit, a:normAutofit) and the preset text warp
// (a:prstTxWarp).
#include <cstdint>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Gd.h"
#include "ooxml/pptx/Logic/Scene3d.h"
#include "ooxml/pptx/Logic/Sp3d.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class TextFit : public WrapperWritingElement
    {
    public:
        enum Kind : int32_t
        {
            FitEmpty = 0,
            FitNo = 1,
            FitSpAuto = 2,
            FitNormAuto = 3
        };

        TextFit() = default;
        TextFit(const TextFit&) = default;
        TextFit& operator=(const TextFit&) = default;

        // The kind by the element's name ("a:noAutofit", "a:spAutoFit",
        // "a:normAutofit"); an unknown name leaves it (the node form: 0).
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_TextFit; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The autofit among the children of the body properties' node: the
        // first of a:noAutofit, a:spAutoFit, a:normAutofit.
        void ReadFromBodyNode(XmlUtils::CXmlNode& oBodyNode);
        // The two scale texts, each when present: a text with "%" is in
        // percent (the part before the last "%", times 1000, truncated and
        // held within 32 bits), any other the leading integer.
        void SetValuesFromText(const std::wstring* fontScaleText, const std::wstring* lnSpcReductionText);
        bool IsInit() const noexcept { return type != FitEmpty; }

        int32_t type = FitEmpty;
        NSCommon::nullable_int fontScale;
        NSCommon::nullable_int lnSpcReduction;
    };

    class PrstTxWarp : public WrapperWritingElement
    {
    public:
        PrstTxWarp() = default;
        explicit PrstTxWarp(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit PrstTxWarp(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        PrstTxWarp(const PrstTxWarp&) = default;
        PrstTxWarp& operator=(const PrstTxWarp&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_PrstTxWarp; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        Limit::TextShapeType prst;
        std::vector<Gd> avLst;
    };

    class BodyPr : public WrapperWritingElement
    {
    public:
        explicit BodyPr(const std::wstring& ns = std::wstring()) : m_namespace(ns) {}
        explicit BodyPr(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit BodyPr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        BodyPr(const BodyPr&) = default;
        BodyPr& operator=(const BodyPr&) = default;

        // numCol within 1..16, spcCol not below 0.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override;
        // An empty prefix becomes "a".
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<PrstTxWarp> prstTxWarp;
        TextFit autofit;
        NSCommon::nullable<Scene3d> scene3d;
        NSCommon::nullable_int flatTx;
        NSCommon::nullable<Sp3d> sp3d;
        NSCommon::nullable_limit<Limit::TextAnchor> anchor;
        NSCommon::nullable_bool anchorCtr;
        NSCommon::nullable_int bIns;
        NSCommon::nullable_bool compatLnSpc;
        NSCommon::nullable_bool forceAA;
        NSCommon::nullable_bool fromWordArt;
        NSCommon::nullable_limit<Limit::HorzOverflow> horzOverflow;
        NSCommon::nullable_int lIns;
        NSCommon::nullable_int numCol;
        NSCommon::nullable_int rIns;
        NSCommon::nullable_int rot;
        NSCommon::nullable_bool rtlCol;
        NSCommon::nullable_int spcCol;
        NSCommon::nullable_bool spcFirstLastPara;
        NSCommon::nullable_int tIns;
        NSCommon::nullable_bool upright;
        NSCommon::nullable_limit<Limit::TextVerticalType> vert;
        NSCommon::nullable_limit<Limit::VertOverflow> vertOverflow;
        NSCommon::nullable_limit<Limit::TextWrap> wrap;
        mutable std::wstring m_namespace;

    private:
        void SetAttribute(std::wstring_view name, const std::wstring& value);
        void Normalize();
    };
}
