#pragma once
// DrawingML line properties (a:ln and the elements of the same content: table
// cell borders, theme line styles, text outlines, w14:textOutline) with their
// ends (a:headEnd, a:tailEnd), joins (a:round, a:bevel, a:miter) and preset
// dash (a:prstDash). Custom dash patterns are not kept.
#include <cstdint>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Ext.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class LineEnd : public WrapperWritingElement
    {
    public:
        LineEnd() = default;
        explicit LineEnd(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit LineEnd(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        LineEnd(const LineEnd&) = default;
        LineEnd& operator=(const LineEnd&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        // The number its owner gives (shared with the bullet size in points).
        OOX::EElementType ElementKind() const override { return static_cast<OOX::EElementType>(271); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        // Lays the set attributes over the target (created when empty, under
        // the given name: the slot the target holds it in).
        void Merge(NSCommon::nullable<LineEnd>& target, const std::wstring& slotName = std::wstring()) const;

        NSCommon::nullable_limit<Limit::LineEndType> type;
        NSCommon::nullable_limit<Limit::LineEndSize> w;
        NSCommon::nullable_limit<Limit::LineEndSize> len;
        std::wstring m_name;
    };

    class LineJoin : public WrapperWritingElement
    {
    public:
        enum Kind : int32_t
        {
            JoinEmpty = 0,
            JoinRound = 1,
            JoinBevel = 2,
            JoinMiter = 3
        };

        LineJoin() = default;
        LineJoin(const LineJoin&) = default;
        LineJoin& operator=(const LineJoin&) = default;

        // The reader or node stands on the join element itself.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        bool IsInit() const noexcept { return type != JoinEmpty; }
        // The join among the children of the line's node: round, else
        // bevel, else miter (document order plays no part).
        void ReadFromLineNode(XmlUtils::CXmlNode& oLineNode);
        void AssignCopy(const LineJoin& other)
        {
            type = other.type;
            lim = other.lim;
        }

        int32_t type = JoinEmpty;
        NSCommon::nullable_int lim;
    };

    class PrstDash : public WrapperWritingElement
    {
    public:
        PrstDash() = default;
        explicit PrstDash(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit PrstDash(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        PrstDash(const PrstDash&) = default;
        PrstDash& operator=(const PrstDash&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_PrstDash; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_limit<Limit::PrstDashVal> val;
    };

    class Ln : public WrapperWritingElement
    {
    public:
        Ln() = default;
        explicit Ln(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Ln(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Ln(const Ln&) = default;
        Ln(Ln&&) noexcept = default;
        Ln& operator=(const Ln&) = default;
        Ln& operator=(Ln&&) noexcept = default;

        // The width is kept within 0..20116800.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_Unknown; }
        void LinkParents() override;
        // The stored name ("a:ln" when empty); "w14:textOutline" with
        // prefixed attributes in the writer's document type 4.
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        void AssignCopy(const Ln& other) { *this = other; }
        // Lays the properties this line sets over the target's.
        void Merge(Ln& target) const;
        // The same over an optional target (a default line first when empty).
        void Merge(NSCommon::nullable<Ln>& target) const;

        UniFill Fill;
        EffectProperties Effects;
        std::vector<Ext> ExtLst;
        NSCommon::nullable<PrstDash> prstDash;
        LineJoin join;
        NSCommon::nullable<LineEnd> headEnd;
        NSCommon::nullable<LineEnd> tailEnd;
        NSCommon::nullable_limit<Limit::PenAlign> algn;
        NSCommon::nullable_limit<Limit::LineCap> cap;
        NSCommon::nullable_limit<Limit::CompoundLine> cmpd;
        NSCommon::nullable_int w;
        std::wstring m_name;
    };
}
