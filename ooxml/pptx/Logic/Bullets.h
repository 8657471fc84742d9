#pragma once
// The four bullet groups of paragraph properties, each holding one of its
// alternatives (shared by the copies of the group): the bullet (a:buNone,
// a:buAutoNum, a:buChar, a:buBlip), its colour (a:buClrTx, a:buClr), its
// size (a:buSzTx, a:buSzPct, a:buSzPts) and its typeface (a:buFontTx,
// a:buFont).
#include <cstdint>
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/TextFont.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    // ---- alternatives ------------------------------------------------------------

    class BuNone : public WrapperWritingElement
    {
    public:
        BuNone() = default;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuNone; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
    };

    class BuAutoNum : public WrapperWritingElement
    {
    public:
        BuAutoNum() = default;
        explicit BuAutoNum(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit BuAutoNum(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        // startAt within 1..32767.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuAutoNum; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        Limit::TextAutonumberScheme type;
        NSCommon::nullable_int startAt;
    };

    class BuChar : public WrapperWritingElement
    {
    public:
        BuChar() = default;
        explicit BuChar(const std::wstring& text) : Char(text) {}
        explicit BuChar(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit BuChar(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuChar; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring Char;
    };

    class BuBlip : public WrapperWritingElement
    {
    public:
        BuBlip() : blip(L"a") {}
        explicit BuBlip(XmlUtils::CXmlLiteReader& oReader) : blip(L"a") { ReadStream(oReader); }
        explicit BuBlip(XmlUtils::CXmlNode& oNode) : blip(L"a") { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuBlip; }
        void LinkParents() override { blip.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        Blip blip;
    };

    class BuClrTx : public WrapperWritingElement
    {
    public:
        BuClrTx() = default;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuClrTx; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
    };

    class BuClr : public WrapperWritingElement
    {
    public:
        BuClr() = default;
        explicit BuClr(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit BuClr(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuClr; }
        void LinkParents() override { Color.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The colour with its modifiers, 0 without one.
        uint32_t GetRGBA() const { return const_cast<UniColor&>(Color).ResolveRgba(); }
        uint32_t GetARGB() const { return const_cast<UniColor&>(Color).ResolveArgb(); }
        uint32_t GetBGRA() const { return const_cast<UniColor&>(Color).ResolveBgra(); }
        uint32_t GetABGR() const { return const_cast<UniColor&>(Color).ResolveAbgr(); }

        UniColor Color;
    };

    class BuSzTx : public WrapperWritingElement
    {
    public:
        BuSzTx() = default;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuSzTx; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
    };

    // a:buSzPct (val within 25000..400000) and a:buSzPts.
    class BuSzPct : public WrapperWritingElement
    {
    public:
        BuSzPct() = default;
        explicit BuSzPct(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit BuSzPct(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuSzPct; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_int val;
    };

    class BuSzPts : public WrapperWritingElement
    {
    public:
        BuSzPts() = default;
        explicit BuSzPts(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit BuSzPts(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuSzPts; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_int val;
    };

    class BuFontTx : public WrapperWritingElement
    {
    public:
        BuFontTx() = default;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_BuFontTx; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
    };

    // ---- groups --------------------------------------------------------------------

    // What the four groups share: the alternative held (shared by copies),
    // which gets the parent and writes for the group.
    class BulletGroup : public WrapperWritingElement
    {
    public:
        BulletGroup() = default;
        BulletGroup(const BulletGroup&) = default;
        BulletGroup& operator=(const BulletGroup&) = default;

        std::wstring ToXmlText() const override { return held.IsSet() ? held->ToXmlText() : std::wstring(); }
        OOX::EElementType ElementKind() const override { return held.IsSet() ? held->ElementKind() : OOX::et_Unknown; }
        void LinkParents() override {}
        void SetParent(WrapperWritingElement* pParent) override
        {
            if (held.IsSet()) held->SetParent(pParent);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override
        {
            if (held.IsSet()) held->WriteXmlTo(oWriter);
        }
        bool IsInit() const noexcept { return held.IsSet(); }
        bool IsSet() const noexcept { return held.IsSet(); }
        // Takes the other group's links and shares its alternative.
        void AssignShared(const BulletGroup& other)
        {
            m_pParentElement = other.m_pParentElement;
            m_pParentFile = other.m_pParentFile;
            held.Assign(other.held);
        }

        NSCommon::counted_ptr<WrapperWritingElement> held;
    };

    class Bullet : public BulletGroup
    {
    public:
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        // The first of a:buNone, a:buChar, a:buAutoNum, a:buBlip among the
        // node's children; empty when none.
        virtual void ReadFromParentNode(XmlUtils::CXmlNode& oNode);
        // A bullet other than a:buNone.
        bool HasBullet() const;
    };

    class BulletColor : public BulletGroup
    {
    public:
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        void ReadFromParentNode(XmlUtils::CXmlNode& oNode);
        // An explicit colour (a:buClr).
        bool HasColor() const;
        uint32_t GetRGBA() const;
        uint32_t GetARGB() const;
        uint32_t GetBGRA() const;
        uint32_t GetABGR() const;
    };

    class BulletSize : public BulletGroup
    {
    public:
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        virtual void ReadFromParentNode(XmlUtils::CXmlNode& oNode);
        // An explicit size (not a:buSzTx).
        bool HasSize() const;
    };

    class BulletTypeface : public BulletGroup
    {
    public:
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        virtual void ReadFromParentNode(XmlUtils::CXmlNode& oNode);
        // An explicit typeface (a:buFont).
        bool HasTypeface() const;
    };
}
