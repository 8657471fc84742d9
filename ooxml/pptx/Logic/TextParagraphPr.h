#pragma once
// DrawingML paragraph properties (a:pPr, a:defPPr, a:lvl1pPr ... a:lvl9pPr)
// with their spacing (a:lnSpc, a:spcBef, a:spcAft) and tab stops (a:tab).
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Bullets.h"
#include "ooxml/pptx/Logic/RunProperties.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class TextSpacing : public WrapperWritingElement
    {
    public:
        TextSpacing() = default;
        explicit TextSpacing(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit TextSpacing(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        TextSpacing(const TextSpacing&) = default;
        TextSpacing& operator=(const TextSpacing&) = default;

        // Points within 0..158400.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // The percentage when set, else the points ("0" when unset).
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_int spcPct;
        NSCommon::nullable_int spcPts;
        std::wstring m_name;
    };

    class Tab : public WrapperWritingElement
    {
    public:
        Tab() = default;
        explicit Tab(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Tab(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Tab(const Tab&) = default;
        Tab& operator=(const Tab&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Tab; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_int pos;
        NSCommon::nullable_limit<Limit::TextTabAlignType> algn;
    };

    class TextParagraphPr : public WrapperWritingElement
    {
    public:
        TextParagraphPr() = default;
        explicit TextParagraphPr(XmlUtils::CXmlLiteReader& oReader) : m_name() { ReadStream(oReader); }
        explicit TextParagraphPr(XmlUtils::CXmlNode& oNode) : m_name() { ReadNode(oNode); }
        TextParagraphPr(const TextParagraphPr&) = default;
        TextParagraphPr& operator=(const TextParagraphPr&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        // lvl within 0..8, marL and marR within 0..51206400, indent within
        // -51206400..51206400.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_TextParagraphPr; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override { WriteXmlTo(oWriter, m_name); }
        // The same under another element name.
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter, const std::wstring& name) const;

        // Lays the set values over the target (a default a:pPr first when
        // empty); tab stops and the name are not merged.
        void Merge(NSCommon::nullable<TextParagraphPr>& target) const;

        NSCommon::nullable<TextSpacing> lnSpc;
        NSCommon::nullable<TextSpacing> spcAft;
        NSCommon::nullable<TextSpacing> spcBef;
        BulletColor buColor;
        BulletSize buSize;
        BulletTypeface buTypeface;
        Bullet ParagraphBullet;
        std::vector<Tab> tabLst;
        NSCommon::nullable<RunProperties> defRPr;

        NSCommon::nullable_limit<Limit::TextAlign> algn;
        NSCommon::nullable_int defTabSz;
        NSCommon::nullable_bool eaLnBrk;
        NSCommon::nullable_limit<Limit::FontAlign> fontAlgn;
        NSCommon::nullable_bool hangingPunct;
        NSCommon::nullable_int indent;
        NSCommon::nullable_bool latinLnBrk;
        NSCommon::nullable_int lvl;
        NSCommon::nullable_int marL;
        NSCommon::nullable_int marR;
        NSCommon::nullable_bool rtl;

        std::wstring m_name = L"a:pPr";

    private:
        void SetAttribute(std::wstring_view name, const std::wstring& value);
    };
}
