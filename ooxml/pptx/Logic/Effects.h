#pragma once
// DrawingML effects: the effect list (a:effectLst), the effect container
// (a:effectDag, a:cont), the effect reference (a:effect), the property holder
// EffectProperties that owners embed, and the thirty effect elements the union
// UniEffect (UniEffect.h) can hold: shadows and reflection, the colour and
// alpha effects, blur, glow and soft edge, and the transform, blend and fill
// effects.
//
// Values are kept as the XML carries them (EMU, 60000ths of a degree, 1000ths
// of a percent); the XML readers clamp them to their DrawingML ranges, the
// editor-binary readers (editor_binary/PresentationBinary.h) do not.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/UniEffect.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    // The effect kind codes (the record type of each effect in the editor
    // binary, and the order in which a:... names are tried).
    enum EEffectKind : uint8_t
    {
        EffectOuterShdw = 1,
        EffectGlow = 2,
        EffectDuotone = 3,
        EffectXfrm = 4,
        EffectBlur = 5,
        EffectPrstShdw = 6,
        EffectInnerShdw = 7,
        EffectReflection = 8,
        EffectSoftEdge = 9,
        EffectFillOverlay = 10,
        EffectAlphaCeiling = 11,
        EffectAlphaFloor = 12,
        EffectTint = 13,
        EffectRelOff = 14,
        EffectLum = 15,
        EffectHsl = 16,
        EffectGrayscl = 17,
        EffectReference = 18,
        EffectAlphaRepl = 19,
        EffectAlphaOutset = 20,
        EffectAlphaModFix = 21,
        EffectAlphaBiLevel = 22,
        EffectBiLevel = 23,
        EffectContainer = 24,
        EffectFill = 25,
        EffectClrRepl = 26,
        EffectClrChange = 27,
        EffectAlphaInv = 28,
        EffectAlphaMod = 29,
        EffectBlend = 30,
    };

    // The kind code of an effect element's local name ("cont" 24, "effect"
    // 18 ...), 0 for any other name; the local name of a code.
    uint8_t EffectKindOfName(std::wstring_view local) noexcept;
    std::wstring_view EffectNameOfKind(uint8_t kind) noexcept;
    // A new, empty effect of the kind; null for an unknown kind.
    WrapperWritingElement* CreateEffect(uint8_t kind);
    // The kind code of an effect object; 0 for any other object.
    uint8_t EffectKindOf(const WrapperWritingElement& effect) noexcept;

    class EffectDag;

    // ---- shadows and reflection ------------------------------------------

    class OuterShdw : public WrapperWritingElement
    {
    public:
        OuterShdw() = default;
        explicit OuterShdw(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit OuterShdw(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        OuterShdw(const OuterShdw&) = default;
        OuterShdw& operator=(const OuterShdw&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_OuterShdw; }
        void LinkParents() override { Color.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        void Normalize();

        UniColor Color;
        NSCommon::nullable_limit<Limit::RectAlign> algn;
        NSCommon::nullable_int blurRad;
        NSCommon::nullable_int dir;
        NSCommon::nullable_int dist;
        NSCommon::nullable_int kx;
        NSCommon::nullable_int ky;
        NSCommon::nullable_bool rotWithShape;
        NSCommon::nullable_int sx;
        NSCommon::nullable_int sy;
    };

    class InnerShdw : public WrapperWritingElement
    {
    public:
        InnerShdw() = default;
        explicit InnerShdw(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit InnerShdw(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        InnerShdw(const InnerShdw&) = default;
        InnerShdw& operator=(const InnerShdw&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_InnerShdw; }
        void LinkParents() override { Color.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        void Normalize();

        UniColor Color;
        NSCommon::nullable_int blurRad;
        NSCommon::nullable_int dir;
        NSCommon::nullable_int dist;
    };

    class PrstShdw : public WrapperWritingElement
    {
    public:
        PrstShdw() = default;
        explicit PrstShdw(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit PrstShdw(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        PrstShdw(const PrstShdw&) = default;
        PrstShdw& operator=(const PrstShdw&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_PrstShdw; }
        void LinkParents() override { Color.SetParent(this); }
        // Without a colour a black a:scrgbClr stands in its place.
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        void Normalize();

        UniColor Color;
        Limit::PresetShadowVal prst;
        NSCommon::nullable_int dir;
        NSCommon::nullable_int dist;
    };

    class Reflection : public WrapperWritingElement
    {
    public:
        Reflection() = default;
        explicit Reflection(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Reflection(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Reflection(const Reflection&) = default;
        Reflection& operator=(const Reflection&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Reflection; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        void Normalize();

        NSCommon::nullable_limit<Limit::RectAlign> algn;
        NSCommon::nullable_int blurRad;
        NSCommon::nullable_int stA;
        NSCommon::nullable_int endA;
        NSCommon::nullable_int stPos;
        NSCommon::nullable_int endPos;
        NSCommon::nullable_int dir;
        NSCommon::nullable_int fadeDir;
        NSCommon::nullable_int dist;
        NSCommon::nullable_int kx;
        NSCommon::nullable_int ky;
        NSCommon::nullable_bool rotWithShape;
        NSCommon::nullable_int sx;
        NSCommon::nullable_int sy;
    };

    // ---- colour and alpha effects ------------------------------------------

    // The effects whose members are one or two integers (and, for two of
    // them, the same shape with other names): thresholds, amounts, offsets.
#define TX_DML_SIMPLE_EFFECT(Class, Kind)                                                                              \
    class Class : public WrapperWritingElement                                                                         \
    {                                                                                                                  \
    public:                                                                                                            \
        Class() = default;                                                                                             \
        explicit Class(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }                                     \
        explicit Class(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }                                                 \
        Class(const Class&) = default;                                                                                 \
        Class& operator=(const Class&) = default;                                                                      \
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;                                                   \
        void ReadNode(XmlUtils::CXmlNode& oNode) override;                                                             \
        std::wstring ToXmlText() const override;                                                                       \
        OOX::EElementType ElementKind() const override { return Kind; }                                                \
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

    TX_DML_SIMPLE_EFFECT(AlphaBiLevel, OOX::et_PPTX_Logic_AlphaBiLevel)
    NSCommon::nullable_int thresh;
};
TX_DML_SIMPLE_EFFECT(BiLevel, static_cast<OOX::EElementType>(32))
NSCommon::nullable_int thresh;
}
;
TX_DML_SIMPLE_EFFECT(AlphaModFix, OOX::et_PPTX_Logic_AlphaModFix)
NSCommon::nullable_int amt;
}
;
// rad: a size; a negative text reads as 0.
TX_DML_SIMPLE_EFFECT(AlphaOutset, OOX::et_PPTX_Logic_AlphaOutset)
NSCommon::nullable_sizet rad;
}
;
TX_DML_SIMPLE_EFFECT(AlphaRepl, OOX::et_PPTX_Logic_AlphaRepl)
NSCommon::nullable_int a;
}
;
// hue within 0..21600000.
TX_DML_SIMPLE_EFFECT(HslEffect, OOX::et_PPTX_Logic_HslEffect)
NSCommon::nullable_int hue;
NSCommon::nullable_int lum;
NSCommon::nullable_int sat;
}
;
TX_DML_SIMPLE_EFFECT(LumEffect, OOX::et_PPTX_Logic_LumEffect)
NSCommon::nullable_int bright;
NSCommon::nullable_int contrast;
}
;
// hue within 0..21600000.
TX_DML_SIMPLE_EFFECT(TintEffect, OOX::et_PPTX_Logic_TintEffect)
NSCommon::nullable_int amt;
NSCommon::nullable_int hue;
}
;
TX_DML_SIMPLE_EFFECT(AlphaCeiling, OOX::et_PPTX_Logic_AlphaCeiling)
}
;
TX_DML_SIMPLE_EFFECT(AlphaFloor, OOX::et_PPTX_Logic_AlphaFloor)
}
;
TX_DML_SIMPLE_EFFECT(Grayscl, OOX::et_PPTX_Logic_Grayscl)
}
;
// rad: a size; a negative text reads as 0.
TX_DML_SIMPLE_EFFECT(Blur, OOX::et_PPTX_Logic_Blur)
NSCommon::nullable_sizet rad;
NSCommon::nullable_bool grow;
}
;
TX_DML_SIMPLE_EFFECT(SoftEdge, OOX::et_PPTX_Logic_SoftEdge)
NSCommon::nullable_sizet rad;
}
;
// kx, ky within -5400000..5400000; tx, ty kept signed.
TX_DML_SIMPLE_EFFECT(XfrmEffect, OOX::et_PPTX_Logic_Xfrm)
NSCommon::nullable_int kx;
NSCommon::nullable_int ky;
NSCommon::nullable_int sx;
NSCommon::nullable_int sy;
NSCommon::nullable_int tx;
NSCommon::nullable_int ty;
}
;
TX_DML_SIMPLE_EFFECT(RelOff, OOX::et_PPTX_Logic_RelOff)
NSCommon::nullable_int tx;
NSCommon::nullable_int ty;
}
;
// One colour (a:alphaInv, a:clrRepl).
TX_DML_SIMPLE_EFFECT(AlphaInv, OOX::et_PPTX_Logic_AlphaInv)
void LinkParents() override { Color.SetParent(this); }
UniColor Color;
}
;
TX_DML_SIMPLE_EFFECT(ClrRepl, OOX::et_PPTX_Logic_ClrRepl)
void LinkParents() override { Color.SetParent(this); }
UniColor Color;
}
;
TX_DML_SIMPLE_EFFECT(ClrChange, OOX::et_PPTX_Logic_ClrChange)
void LinkParents() override
{
    ClrFrom.SetParent(this);
    ClrTo.SetParent(this);
}
UniColor ClrFrom;
UniColor ClrTo;
NSCommon::nullable_bool useA;
}
;
TX_DML_SIMPLE_EFFECT(Duotone, OOX::et_PPTX_Logic_Duotone)
void LinkParents() override;
std::vector<UniColor> Colors;
}
;
// rad within 0 and up.
TX_DML_SIMPLE_EFFECT(Glow, OOX::et_PPTX_Logic_Glow)
void LinkParents() override { Color.SetParent(this); }
UniColor Color;
NSCommon::nullable_int rad;
}
;
TX_DML_SIMPLE_EFFECT(FillEffect, OOX::et_PPTX_Logic_FillEffect)
void LinkParents() override { Fill.SetParent(this); }
UniFill Fill;
}
;
TX_DML_SIMPLE_EFFECT(FillOverlay, OOX::et_PPTX_Logic_FillOverlay)
void LinkParents() override { Fill.SetParent(this); }
UniFill Fill;
Limit::BlendMode blend;
}
;
// ---- the effect reference --------------------------------------------
TX_DML_SIMPLE_EFFECT(EffectElement, OOX::et_PPTX_Logic_EffectElement)
NSCommon::nullable_string ref;
}
;
#undef TX_DML_SIMPLE_EFFECT

// ---- containers ------------------------------------------------------

// a:effectDag and a:cont: an ordered list of effects.
class EffectDag : public WrapperWritingElement
{
public:
    EffectDag() = default;
    explicit EffectDag(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
    explicit EffectDag(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
    EffectDag(const EffectDag&) = default;
    EffectDag& operator=(const EffectDag&) = default;

    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
    void ReadNode(XmlUtils::CXmlNode& oNode) override;
    std::wstring ToXmlText() const override;
    OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_EffectDag; }
    void LinkParents() override;
    void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
    // The stored name, or "a:effectDag" when empty.
    std::wstring ElementName() const { return m_name.empty() ? std::wstring(L"a:effectDag") : m_name; }

    std::vector<UniEffect> Effects;
    NSCommon::nullable_string name;
    NSCommon::nullable_limit<Limit::EffectContainerType> type;
    std::wstring m_name;
};

// The effects that hold a container (a:alphaMod, a:blend).
class AlphaMod : public WrapperWritingElement
{
public:
    AlphaMod() = default;
    explicit AlphaMod(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
    explicit AlphaMod(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
    AlphaMod(const AlphaMod&) = default;
    AlphaMod& operator=(const AlphaMod&) = default;

    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
    void ReadNode(XmlUtils::CXmlNode& oNode) override;
    std::wstring ToXmlText() const override;
    OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_AlphaMod; }
    void LinkParents() override { cont.SetParent(this); }
    void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

    EffectDag cont;
};

class Blend : public WrapperWritingElement
{
public:
    Blend() = default;
    explicit Blend(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
    explicit Blend(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
    Blend(const Blend&) = default;
    Blend& operator=(const Blend&) = default;

    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
    void ReadNode(XmlUtils::CXmlNode& oNode) override;
    std::wstring ToXmlText() const override;
    OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Blend; }
    void LinkParents() override { cont.SetParent(this); }
    void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

    EffectDag cont;
    Limit::BlendMode blend;
};

// a:effectLst: at most one effect of each of eight kinds.
class EffectLst : public WrapperWritingElement
{
public:
    EffectLst() = default;
    explicit EffectLst(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
    explicit EffectLst(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
    EffectLst(const EffectLst&) = default;
    EffectLst& operator=(const EffectLst&) = default;

    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
    void ReadNode(XmlUtils::CXmlNode& oNode) override;
    // A list without effects is written too (<a:effectLst/>): it cancels
    // the effects a style would give.
    std::wstring ToXmlText() const override;
    OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_EffectLst; }
    void LinkParents() override;
    void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

    NSCommon::nullable<Blur> blur;
    NSCommon::nullable<FillOverlay> fillOverlay;
    NSCommon::nullable<Glow> glow;
    NSCommon::nullable<InnerShdw> innerShdw;
    NSCommon::nullable<OuterShdw> outerShdw;
    NSCommon::nullable<PrstShdw> prstShdw;
    NSCommon::nullable<Reflection> reflection;
    NSCommon::nullable<SoftEdge> softEdge;
};

// The effects of an owner: an effect list or an effect container, or
// none. Copies are deep.
class EffectProperties : public WrapperWritingElement
{
public:
    EffectProperties() = default;
    EffectProperties(const EffectProperties& other);
    EffectProperties& operator=(const EffectProperties& other);
    ~EffectProperties() override;

    // The reader or node stands on a:effectLst or a:effectDag; any other
    // element leaves the holder empty.
    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
    void ReadNode(XmlUtils::CXmlNode& oNode) override;
    std::wstring ToXmlText() const override;
    OOX::EElementType ElementKind() const override;
    // The held container gets the parent.
    void SetParent(WrapperWritingElement* pParent) override;
    void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

    bool IsInit() const noexcept { return List != nullptr; }
    // The first child effectLst (any prefix), else the first effectDag,
    // else none.
    void ReadFirstContainer(XmlUtils::CXmlNode& oNode);
    // Holds the container (EffectLst or EffectDag; null empties).
    void SetList(WrapperWritingElement* pList) { List.reset(pList); }

    std::unique_ptr<WrapperWritingElement> List;
};
}
