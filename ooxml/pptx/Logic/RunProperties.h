#pragma once
// DrawingML character formatting (a:rPr, a:endParaRPr, a:defRPr) with the
// underline fill (a:uFill, a:uFillTx) and right-to-left element (a:rtl) it
// holds. The highlight (a:highlight) is with the colours (Colors.h).
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Ext.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/Hyperlink.h"
#include "ooxml/pptx/Logic/Ln.h"
#include "ooxml/pptx/Logic/TextFont.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class UFillTx : public WrapperWritingElement
    {
    public:
        explicit UFillTx(const std::wstring& name = L"a:uFillTx") : m_name(name) {}
        explicit UFillTx(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit UFillTx(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        UFillTx(const UFillTx&) = default;
        UFillTx& operator=(const UFillTx&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_UFillTx; }
        void LinkParents() override { Fill.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // The target (a:uFillTx without fill first when empty) takes this
        // name and shares a set fill.
        void Merge(NSCommon::nullable<UFillTx>& target) const;

        UniFill Fill;
        std::wstring m_name;
    };

    class Rtl : public WrapperWritingElement
    {
    public:
        Rtl() = default;
        explicit Rtl(XmlUtils::CXmlLiteReader&) {}
        explicit Rtl(XmlUtils::CXmlNode&) {}
        Rtl(const Rtl&) = default;
        Rtl& operator=(const Rtl&) = default;

        void ReadNode(XmlUtils::CXmlNode&) override {}
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Rtl; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
    };

    class RunProperties : public WrapperWritingElement
    {
    public:
        RunProperties() = default;
        explicit RunProperties(XmlUtils::CXmlLiteReader& oReader) : m_name() { ReadStream(oReader); }
        explicit RunProperties(XmlUtils::CXmlNode& oNode) : m_name() { ReadNode(oNode); }
        RunProperties(const RunProperties&) = default;
        RunProperties& operator=(const RunProperties&) = default;

        // sz within 10..400000, kern within 0..400000, spc within
        // -400000..400000, smtId not below 0.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_RunProperties; }
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override { WriteXmlTo(oWriter, m_name); }
        // The same under another element name.
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter, const std::wstring& name) const;

        // Lays the set values over the target (a default a:rPr first when
        // empty); the effects, the hyperlinks and the name are not merged.
        void Merge(NSCommon::nullable<RunProperties>& target) const;

        NSCommon::nullable<Ln> ln;
        UniFill Fill;
        EffectProperties EffectList;
        std::vector<Ext> ExtLst;
        NSCommon::nullable<Highlight> highlight;
        NSCommon::nullable<UFillTx> uFill;
        NSCommon::nullable<UFillTx> uFillTx;
        NSCommon::nullable<TextFont> latin;
        NSCommon::nullable<TextFont> ea;
        NSCommon::nullable<TextFont> cs;
        NSCommon::nullable<TextFont> sym;
        NSCommon::nullable<Hyperlink> hlinkClick;
        NSCommon::nullable<Hyperlink> hlinkMouseOver;
        NSCommon::nullable<Rtl> rtl;

        NSCommon::nullable_string altLang;
        NSCommon::nullable_bool b;
        NSCommon::nullable_int baseline;
        NSCommon::nullable_string bmk;
        NSCommon::nullable_limit<Limit::TextCaps> cap;
        NSCommon::nullable_bool dirty;
        NSCommon::nullable_bool err;
        NSCommon::nullable_bool i;
        NSCommon::nullable_int kern;
        NSCommon::nullable_bool kumimoji;
        NSCommon::nullable_string lang;
        NSCommon::nullable_bool noProof;
        NSCommon::nullable_bool normalizeH;
        NSCommon::nullable_bool smtClean;
        NSCommon::nullable_int smtId;
        NSCommon::nullable_int spc;
        NSCommon::nullable_limit<Limit::TextStrike> strike;
        NSCommon::nullable_int sz;
        NSCommon::nullable_limit<Limit::TextUnderline> u;

        std::wstring m_name = L"a:rPr";

    private:
        void SetAttribute(std::wstring_view name, const std::wstring& value);
        void Normalize();
    };
}
