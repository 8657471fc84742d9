#include "ooxml/pptx/Logic/Effects.h"

#include <array>
#include <initializer_list>

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        // ---- attribute lists ------------------------------------------------

        enum class EKind
        {
            Int,
            Size,
            Bool,
            Align
        };

        // One attribute of an effect: its name and where its value lives.
        struct Attr
        {
            std::wstring_view name;
            EKind kind;
            void* value;
        };
        using Attrs = std::initializer_list<Attr>;

        Attr I(std::wstring_view name, const NSCommon::nullable_int& v)
        {
            return {name, EKind::Int, const_cast<NSCommon::nullable_int*>(&v)};
        }
        Attr S(std::wstring_view name, const NSCommon::nullable_sizet& v)
        {
            return {name, EKind::Size, const_cast<NSCommon::nullable_sizet*>(&v)};
        }
        Attr B(std::wstring_view name, const NSCommon::nullable_bool& v)
        {
            return {name, EKind::Bool, const_cast<NSCommon::nullable_bool*>(&v)};
        }
        Attr A(std::wstring_view name, const NSCommon::nullable_limit<Limit::RectAlign>& v)
        {
            return {name, EKind::Align, const_cast<NSCommon::nullable_limit<Limit::RectAlign>*>(&v)};
        }

        void SetValue(const Attr& a, const std::wstring& text)
        {
            switch (a.kind)
            {
                case EKind::Int: static_cast<NSCommon::nullable_int*>(a.value)->SetFromString(text); break;
                case EKind::Size:
                {
                    // A radius: an empty text leaves it unset, a negative one
                    // reads as 0.
                    auto* p = static_cast<NSCommon::nullable_sizet*>(a.value);
                    p->Reset();
                    if (text.empty()) break;
                    const int value = NSCommon::ParseIntText(text);
                    *p = static_cast<uint64_t>(value < 0 ? 0 : value);
                    break;
                }
                case EKind::Bool: static_cast<NSCommon::nullable_bool*>(a.value)->SetFromString(text); break;
                case EKind::Align:
                    static_cast<NSCommon::nullable_limit<Limit::RectAlign>*>(a.value)->SetFromString(text);
                    break;
            }
        }

        // The attributes by local name.
        void ReadAttrs(XmlUtils::CXmlLiteReader& oReader, Attrs attrs)
        {
            XmlRead::ForEachAttribute(oReader,
                                      [&](const std::wstring& n, const std::wstring& v)
                                      {
                                          const std::wstring_view local = XmlRead::LocalName(n);
                                          for (const Attr& a : attrs)
                                              if (a.name == local)
                                              {
                                                  SetValue(a, v);
                                                  break;
                                              }
                                      });
        }

        void ReadAttrs(XmlUtils::CXmlNode& oNode, Attrs attrs)
        {
            std::wstring value;
            for (const Attr& a : attrs)
                if (oNode.GetAttributeIfExist(std::wstring(a.name), value)) SetValue(a, value);
        }

        std::wstring AttrText(Attrs attrs)
        {
            std::wstring text;
            for (const Attr& a : attrs)
                switch (a.kind)
                {
                    case EKind::Int:
                        AppendXmlAttributeIntIfSet(text, a.name, *static_cast<NSCommon::nullable_int*>(a.value));
                        break;
                    case EKind::Size:
                        AppendXmlAttributeSizeIfSet(text, a.name, *static_cast<NSCommon::nullable_sizet*>(a.value));
                        break;
                    case EKind::Bool:
                        AppendXmlAttributeBoolIfSet(text, a.name, *static_cast<NSCommon::nullable_bool*>(a.value));
                        break;
                    case EKind::Align:
                        AppendXmlAttributeLimitIfSet(
                            text, a.name, *static_cast<NSCommon::nullable_limit<Limit::RectAlign>*>(a.value));
                        break;
                }
            return text;
        }

        void WriteAttrs(NSBinPptxRW::CXmlTextWriter& oWriter, Attrs attrs)
        {
            for (const Attr& a : attrs)
                switch (a.kind)
                {
                    case EKind::Int:
                        oWriter.WriteNullableAttributeInt(a.name, *static_cast<NSCommon::nullable_int*>(a.value));
                        break;
                    case EKind::Size:
                        oWriter.WriteNullableAttributeSize(a.name, *static_cast<NSCommon::nullable_sizet*>(a.value));
                        break;
                    case EKind::Bool:
                        oWriter.WriteNullableAttributeBool(a.name, *static_cast<NSCommon::nullable_bool*>(a.value));
                        break;
                    case EKind::Align:
                        oWriter.WriteNullableAttributeLimit(
                            a.name, *static_cast<NSCommon::nullable_limit<Limit::RectAlign>*>(a.value));
                        break;
                }
        }

        // <name attrs></name> with the children the callback writes.
        template<class F>
        void WriteElement(NSBinPptxRW::CXmlTextWriter& oWriter, std::wstring_view name, Attrs attrs, F&& children)
        {
            oWriter.StartNode(name);
            WriteAttrs(oWriter, attrs);
            oWriter.EndAttributes();
            children();
            oWriter.EndNode(name);
        }
        void WriteElement(NSBinPptxRW::CXmlTextWriter& oWriter, std::wstring_view name, Attrs attrs)
        {
            WriteElement(oWriter, name, attrs, [] {});
        }

        // The colour of a shadow, glow or colour effect: the last colour
        // child (other children, such as extension lists, leave it).
        void ReadColorChildren(UniColor& color, XmlUtils::CXmlLiteReader& oReader)
        {
            XmlRead::ForEachChild(oReader,
                                  [&](const std::wstring& name)
                                  {
                                      if (XmlRead::IsColorName(XmlRead::LocalName(name))) color.ReadStream(oReader);
                                  });
        }
        // The same for a fill.
        void ReadFillChildren(UniFill& fill, XmlUtils::CXmlLiteReader& oReader)
        {
            XmlRead::ForEachChild(oReader,
                                  [&](const std::wstring& name)
                                  {
                                      if (XmlRead::IsFillName(XmlRead::LocalName(name))) fill.ReadStream(oReader);
                                  });
        }

        void ClampAngle(NSCommon::nullable_int& v) { v.ClampToRange(0, 21600000); }
        void ClampSkew(NSCommon::nullable_int& v) { v.ClampToRange(-5400000, 5400000); }

        std::wstring BlendText(const Limit::BlendMode& blend) { return blend.get(); }

        void ReadBlendAttr(XmlUtils::CXmlLiteReader& oReader, Limit::BlendMode& blend)
        {
            XmlRead::ForEachAttribute(oReader,
                                      [&](const std::wstring& n, const std::wstring& v)
                                      {
                                          if (XmlRead::LocalName(n) == L"blend") blend.SetFromString(v);
                                      });
        }

        // ---- the kind codes ------------------------------------------------

        constexpr std::array<std::wstring_view, 31> kEffectNames = {
            L"",           L"outerShdw", L"glow",        L"duotone",     L"xfrm",         L"blur",
            L"prstShdw",   L"innerShdw", L"reflection",  L"softEdge",    L"fillOverlay",  L"alphaCeiling",
            L"alphaFloor", L"tint",      L"relOff",      L"lum",         L"hsl",          L"grayscl",
            L"effect",     L"alphaRepl", L"alphaOutset", L"alphaModFix", L"alphaBiLevel", L"biLevel",
            L"cont",       L"fill",      L"clrRepl",     L"clrChange",   L"alphaInv",     L"alphaMod",
            L"blend"};

        // A new effect of the kind read from the reader or node.
        template<class Source>
        WrapperWritingElement* NewEffect(uint8_t kind, Source& source)
        {
            switch (kind)
            {
                case EffectOuterShdw: return new OuterShdw(source);
                case EffectGlow: return new Glow(source);
                case EffectDuotone: return new Duotone(source);
                case EffectXfrm: return new XfrmEffect(source);
                case EffectBlur: return new Blur(source);
                case EffectPrstShdw: return new PrstShdw(source);
                case EffectInnerShdw: return new InnerShdw(source);
                case EffectReflection: return new Reflection(source);
                case EffectSoftEdge: return new SoftEdge(source);
                case EffectFillOverlay: return new FillOverlay(source);
                case EffectAlphaCeiling: return new AlphaCeiling(source);
                case EffectAlphaFloor: return new AlphaFloor(source);
                case EffectTint: return new TintEffect(source);
                case EffectRelOff: return new RelOff(source);
                case EffectLum: return new LumEffect(source);
                case EffectHsl: return new HslEffect(source);
                case EffectGrayscl: return new Grayscl(source);
                case EffectReference: return new EffectElement(source);
                case EffectAlphaRepl: return new AlphaRepl(source);
                case EffectAlphaOutset: return new AlphaOutset(source);
                case EffectAlphaModFix: return new AlphaModFix(source);
                case EffectAlphaBiLevel: return new AlphaBiLevel(source);
                case EffectBiLevel: return new BiLevel(source);
                case EffectContainer: return new EffectDag(source);
                case EffectFill: return new FillEffect(source);
                case EffectClrRepl: return new ClrRepl(source);
                case EffectClrChange: return new ClrChange(source);
                case EffectAlphaInv: return new AlphaInv(source);
                case EffectAlphaMod: return new AlphaMod(source);
                case EffectBlend: return new Blend(source);
                default: return nullptr;
            }
        }
    }

    uint8_t EffectKindOfName(std::wstring_view local) noexcept
    {
        if (local.empty()) return 0;
        for (size_t i = 1; i < kEffectNames.size(); ++i)
            if (kEffectNames[i] == local) return static_cast<uint8_t>(i);
        return 0;
    }

    std::wstring_view EffectNameOfKind(uint8_t kind) noexcept
    {
        return kind < kEffectNames.size() ? kEffectNames[kind] : std::wstring_view();
    }

    WrapperWritingElement* CreateEffect(uint8_t kind)
    {
        switch (kind)
        {
            case EffectOuterShdw: return new OuterShdw();
            case EffectGlow: return new Glow();
            case EffectDuotone: return new Duotone();
            case EffectXfrm: return new XfrmEffect();
            case EffectBlur: return new Blur();
            case EffectPrstShdw: return new PrstShdw();
            case EffectInnerShdw: return new InnerShdw();
            case EffectReflection: return new Reflection();
            case EffectSoftEdge: return new SoftEdge();
            case EffectFillOverlay: return new FillOverlay();
            case EffectAlphaCeiling: return new AlphaCeiling();
            case EffectAlphaFloor: return new AlphaFloor();
            case EffectTint: return new TintEffect();
            case EffectRelOff: return new RelOff();
            case EffectLum: return new LumEffect();
            case EffectHsl: return new HslEffect();
            case EffectGrayscl: return new Grayscl();
            case EffectReference: return new EffectElement();
            case EffectAlphaRepl: return new AlphaRepl();
            case EffectAlphaOutset: return new AlphaOutset();
            case EffectAlphaModFix: return new AlphaModFix();
            case EffectAlphaBiLevel: return new AlphaBiLevel();
            case EffectBiLevel: return new BiLevel();
            case EffectContainer: return new EffectDag();
            case EffectFill: return new FillEffect();
            case EffectClrRepl: return new ClrRepl();
            case EffectClrChange: return new ClrChange();
            case EffectAlphaInv: return new AlphaInv();
            case EffectAlphaMod: return new AlphaMod();
            case EffectBlend: return new Blend();
            default: return nullptr;
        }
    }

    uint8_t EffectKindOf(const WrapperWritingElement& e) noexcept
    {
        if (dynamic_cast<const OuterShdw*>(&e)) return EffectOuterShdw;
        if (dynamic_cast<const Glow*>(&e)) return EffectGlow;
        if (dynamic_cast<const Duotone*>(&e)) return EffectDuotone;
        if (dynamic_cast<const XfrmEffect*>(&e)) return EffectXfrm;
        if (dynamic_cast<const Blur*>(&e)) return EffectBlur;
        if (dynamic_cast<const PrstShdw*>(&e)) return EffectPrstShdw;
        if (dynamic_cast<const InnerShdw*>(&e)) return EffectInnerShdw;
        if (dynamic_cast<const Reflection*>(&e)) return EffectReflection;
        if (dynamic_cast<const SoftEdge*>(&e)) return EffectSoftEdge;
        if (dynamic_cast<const FillOverlay*>(&e)) return EffectFillOverlay;
        if (dynamic_cast<const AlphaCeiling*>(&e)) return EffectAlphaCeiling;
        if (dynamic_cast<const AlphaFloor*>(&e)) return EffectAlphaFloor;
        if (dynamic_cast<const TintEffect*>(&e)) return EffectTint;
        if (dynamic_cast<const RelOff*>(&e)) return EffectRelOff;
        if (dynamic_cast<const LumEffect*>(&e)) return EffectLum;
        if (dynamic_cast<const HslEffect*>(&e)) return EffectHsl;
        if (dynamic_cast<const Grayscl*>(&e)) return EffectGrayscl;
        if (dynamic_cast<const EffectElement*>(&e)) return EffectReference;
        if (dynamic_cast<const AlphaRepl*>(&e)) return EffectAlphaRepl;
        if (dynamic_cast<const AlphaOutset*>(&e)) return EffectAlphaOutset;
        if (dynamic_cast<const AlphaModFix*>(&e)) return EffectAlphaModFix;
        if (dynamic_cast<const AlphaBiLevel*>(&e)) return EffectAlphaBiLevel;
        if (dynamic_cast<const BiLevel*>(&e)) return EffectBiLevel;
        if (dynamic_cast<const EffectDag*>(&e)) return EffectContainer;
        if (dynamic_cast<const FillEffect*>(&e)) return EffectFill;
        if (dynamic_cast<const ClrRepl*>(&e)) return EffectClrRepl;
        if (dynamic_cast<const ClrChange*>(&e)) return EffectClrChange;
        if (dynamic_cast<const AlphaInv*>(&e)) return EffectAlphaInv;
        if (dynamic_cast<const AlphaMod*>(&e)) return EffectAlphaMod;
        if (dynamic_cast<const Blend*>(&e)) return EffectBlend;
        return 0;
    }

    // ---- the union ----------------------------------------------------------

    void UniEffect::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::CDepthGuard guard;
        WrapperWritingElement* pEffect = nullptr;
        if (guard.Ok())
        {
            const std::wstring name = oReader.GetName();
            pEffect = NewEffect(EffectKindOfName(XmlRead::LocalName(name)), oReader);
        }
        m_effect.Reset(pEffect);
    }

    void UniEffect::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlRead::CDepthGuard guard;
        const std::wstring name = oNode.GetName();
        if (name.empty()) return;
        WrapperWritingElement* pEffect = nullptr;
        if (guard.Ok()) pEffect = NewEffect(EffectKindOfName(XmlRead::LocalName(name)), oNode);
        m_effect.Reset(pEffect);
    }

    void UniEffect::ReadFirstEffect(XmlUtils::CXmlNode& oNode)
    {
        for (size_t i = 1; i < kEffectNames.size(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (oNode.GetNode(L"a:" + std::wstring(kEffectNames[i]), oChild))
            {
                ReadNode(oChild);
                return;
            }
        }
        m_effect.Reset();
    }

    std::wstring UniEffect::ToXmlText() const { return m_effect.IsSet() ? m_effect->ToXmlText() : std::wstring(); }

    OOX::EElementType UniEffect::ElementKind() const
    {
        return m_effect.IsSet() ? m_effect->ElementKind() : OOX::et_Unknown;
    }

    void UniEffect::SetParent(WrapperWritingElement* pParent)
    {
        if (m_effect.IsSet()) m_effect->SetParent(pParent);
    }

    void UniEffect::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (m_effect.IsSet()) m_effect->WriteXmlTo(oWriter);
    }

    // ---- shadows and reflection -------------------------------------------

    void OuterShdw::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadAttrs(oReader, {I(L"blurRad", blurRad), I(L"dir", dir), I(L"dist", dist), A(L"algn", algn), I(L"kx", kx),
                            I(L"ky", ky), B(L"rotWithShape", rotWithShape), I(L"sx", sx), I(L"sy", sy)});
        Normalize();
        ReadColorChildren(Color, oReader);
        LinkParents();
    }

    void OuterShdw::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Color.ReadChildColorNode(oNode);
        ReadAttrs(oNode, {A(L"algn", algn), I(L"blurRad", blurRad), I(L"dir", dir), I(L"dist", dist), I(L"kx", kx),
                          I(L"ky", ky), B(L"rotWithShape", rotWithShape), I(L"sx", sx), I(L"sy", sy)});
        Normalize();
        LinkParents();
    }

    void OuterShdw::Normalize()
    {
        blurRad.ClampNonNegative();
        dist.ClampNonNegative();
        ClampAngle(dir);
        ClampSkew(kx);
        ClampSkew(ky);
    }

    std::wstring OuterShdw::ToXmlText() const
    {
        const std::wstring attributes =
            AttrText({I(L"blurRad", blurRad), I(L"dir", dir), I(L"dist", dist), I(L"sx", sx), I(L"sy", sy),
                      I(L"kx", kx), I(L"ky", ky), A(L"algn", algn), B(L"rotWithShape", rotWithShape)});
        return XmlUtils::CreateNodeWithAttributes(L"a:outerShdw", attributes, Color.ToXmlText());
    }

    void OuterShdw::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:outerShdw",
                     {I(L"blurRad", blurRad), I(L"dist", dist), I(L"dir", dir), I(L"kx", kx), I(L"ky", ky),
                      I(L"sx", sx), I(L"sy", sy), B(L"rotWithShape", rotWithShape), A(L"algn", algn)},
                     [&] { Color.WriteXmlTo(oWriter); });
    }

    void InnerShdw::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadAttrs(oReader, {I(L"blurRad", blurRad), I(L"dir", dir), I(L"dist", dist)});
        Normalize();
        ReadColorChildren(Color, oReader);
        LinkParents();
    }

    void InnerShdw::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Color.ReadChildColorNode(oNode);
        ReadAttrs(oNode, {I(L"blurRad", blurRad), I(L"dir", dir), I(L"dist", dist)});
        Normalize();
        LinkParents();
    }

    void InnerShdw::Normalize()
    {
        blurRad.ClampNonNegative();
        dist.ClampNonNegative();
        ClampAngle(dir);
    }

    std::wstring InnerShdw::ToXmlText() const
    {
        const std::wstring attributes = AttrText({I(L"blurRad", blurRad), I(L"dist", dist), I(L"dir", dir)});
        return XmlUtils::CreateNodeWithAttributes(L"a:innerShdw", attributes, Color.ToXmlText());
    }

    void InnerShdw::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:innerShdw", {I(L"blurRad", blurRad), I(L"dist", dist), I(L"dir", dir)},
                     [&] { Color.WriteXmlTo(oWriter); });
    }

    void PrstShdw::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"prst")
                                          prst.SetFromString(v);
                                      else if (local == L"dir")
                                          dir.SetFromString(v);
                                      else if (local == L"dist")
                                          dist.SetFromString(v);
                                  });
        Normalize();
        ReadColorChildren(Color, oReader);
        LinkParents();
    }

    void PrstShdw::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Color.ReadChildColorNode(oNode);
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"prst", value)) prst.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"dir", value)) dir.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"dist", value)) dist.SetFromString(value);
        Normalize();
        LinkParents();
    }

    void PrstShdw::Normalize()
    {
        dist.ClampNonNegative();
        ClampAngle(dir);
    }

    std::wstring PrstShdw::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"prst", prst.get());
        attributes += AttrText({I(L"dist", dist), I(L"dir", dir)});
        return XmlUtils::CreateNodeWithAttributes(L"a:prstShdw", attributes, Color.ToXmlText());
    }

    void PrstShdw::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:prstShdw");
        WriteAttrs(oWriter, {I(L"dist", dist), I(L"dir", dir)});
        oWriter.WriteAttribute(L"prst", prst.get());
        oWriter.EndAttributes();
        if (Color.IsInit())
            Color.WriteXmlTo(oWriter);
        else
            oWriter.WriteString(L"<a:scrgbClr r=\"0\" g=\"0\" b=\"0\"></a:scrgbClr>");
        oWriter.EndNode(L"a:prstShdw");
    }

    void Reflection::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadAttrs(oReader, {A(L"algn", algn), I(L"blurRad", blurRad), I(L"dir", dir), I(L"dist", dist), I(L"kx", kx),
                            I(L"ky", ky), B(L"rotWithShape", rotWithShape), I(L"sx", sx), I(L"sy", sy), I(L"stA", stA),
                            I(L"endA", endA), I(L"stPos", stPos), I(L"endPos", endPos), I(L"fadeDir", fadeDir)});
        Normalize();
    }

    void Reflection::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadAttrs(oNode, {A(L"algn", algn), I(L"blurRad", blurRad), I(L"dir", dir), I(L"dist", dist), I(L"kx", kx),
                          I(L"ky", ky), B(L"rotWithShape", rotWithShape), I(L"sx", sx), I(L"sy", sy), I(L"stA", stA),
                          I(L"endA", endA), I(L"stPos", stPos), I(L"endPos", endPos), I(L"fadeDir", fadeDir)});
        Normalize();
    }

    void Reflection::Normalize()
    {
        blurRad.ClampNonNegative();
        stA.ClampNonNegative();
        endA.ClampNonNegative();
        stPos.ClampNonNegative();
        endPos.ClampNonNegative();
        dist.ClampNonNegative();
        ClampAngle(dir);
        ClampAngle(fadeDir);
        ClampSkew(kx);
        ClampSkew(ky);
    }

    std::wstring Reflection::ToXmlText() const
    {
        return XmlUtils::CreateEmptyNode(
            L"a:reflection",
            AttrText({I(L"blurRad", blurRad), I(L"stA", stA), I(L"stPos", stPos), I(L"endA", endA),
                      I(L"endPos", endPos), I(L"dist", dist), I(L"dir", dir), I(L"fadeDir", fadeDir), I(L"sx", sx),
                      I(L"sy", sy), I(L"kx", kx), I(L"ky", ky), A(L"algn", algn), B(L"rotWithShape", rotWithShape)}));
    }

    void Reflection::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:reflection",
                     {I(L"blurRad", blurRad), I(L"dist", dist), I(L"dir", dir), I(L"kx", kx), I(L"ky", ky),
                      I(L"sx", sx), I(L"sy", sy), B(L"rotWithShape", rotWithShape), I(L"fadeDir", fadeDir),
                      A(L"algn", algn), I(L"stA", stA), I(L"stPos", stPos), I(L"endA", endA), I(L"endPos", endPos)});
    }

    // ---- attribute-only effects ---------------------------------------------

#define TX_DML_ATTR_EFFECT(Class, Name, ReadList, TextList, WriteList, Clamp)                                          \
    void Class::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                          \
    {                                                                                                                  \
        ReadAttrs(oReader, ReadList);                                                                                  \
        Clamp;                                                                                                         \
    }                                                                                                                  \
    void Class::ReadNode(XmlUtils::CXmlNode& oNode)                                                                    \
    {                                                                                                                  \
        ReadAttrs(oNode, ReadList);                                                                                    \
        Clamp;                                                                                                         \
    }                                                                                                                  \
    std::wstring Class::ToXmlText() const { return XmlUtils::CreateEmptyNode(Name, AttrText(TextList)); }              \
    void Class::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { WriteElement(oWriter, Name, WriteList); }

#define TX_LIST(...)                                                                                                   \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }

    TX_DML_ATTR_EFFECT(AlphaBiLevel, L"a:alphaBiLevel", TX_LIST(I(L"thresh", thresh)), TX_LIST(I(L"thresh", thresh)),
                       TX_LIST(I(L"thresh", thresh)), thresh.ClampNonNegative())
    TX_DML_ATTR_EFFECT(BiLevel, L"a:biLevel", TX_LIST(I(L"thresh", thresh)), TX_LIST(I(L"thresh", thresh)),
                       TX_LIST(I(L"thresh", thresh)), thresh.ClampNonNegative())
    TX_DML_ATTR_EFFECT(HslEffect, L"a:hsl", TX_LIST(I(L"hue", hue), I(L"sat", sat), I(L"lum", lum)),
                       TX_LIST(I(L"hue", hue), I(L"sat", sat), I(L"lum", lum)),
                       TX_LIST(I(L"hue", hue), I(L"sat", sat), I(L"lum", lum)), ClampAngle(hue))
    TX_DML_ATTR_EFFECT(LumEffect, L"a:lum", TX_LIST(I(L"bright", bright), I(L"contrast", contrast)),
                       TX_LIST(I(L"bright", bright), I(L"contrast", contrast)),
                       TX_LIST(I(L"bright", bright), I(L"contrast", contrast)), (void)0)
    TX_DML_ATTR_EFFECT(TintEffect, L"a:tint", TX_LIST(I(L"amt", amt), I(L"hue", hue)),
                       TX_LIST(I(L"hue", hue), I(L"amt", amt)), TX_LIST(I(L"hue", hue), I(L"amt", amt)),
                       ClampAngle(hue))
    TX_DML_ATTR_EFFECT(Blur, L"a:blur", TX_LIST(S(L"rad", rad), B(L"grow", grow)),
                       TX_LIST(S(L"rad", rad), B(L"grow", grow)), TX_LIST(S(L"rad", rad), B(L"grow", grow)), (void)0)
    TX_DML_ATTR_EFFECT(SoftEdge, L"a:softEdge", TX_LIST(S(L"rad", rad)), TX_LIST(S(L"rad", rad)),
                       TX_LIST(S(L"rad", rad)), (void)0)
    TX_DML_ATTR_EFFECT(XfrmEffect, L"a:xfrm",
                       TX_LIST(I(L"kx", kx), I(L"ky", ky), I(L"sx", sx), I(L"sy", sy), I(L"tx", tx), I(L"ty", ty)),
                       TX_LIST(I(L"sx", sx), I(L"sy", sy), I(L"kx", kx), I(L"ky", ky), I(L"tx", tx), I(L"ty", ty)),
                       TX_LIST(I(L"kx", kx), I(L"ky", ky), I(L"sx", sx), I(L"sy", sy), I(L"tx", tx), I(L"ty", ty)),
                       (ClampSkew(kx), ClampSkew(ky)))
    TX_DML_ATTR_EFFECT(RelOff, L"a:relOff", TX_LIST(I(L"tx", tx), I(L"ty", ty)), TX_LIST(I(L"tx", tx), I(L"ty", ty)),
                       TX_LIST(I(L"tx", tx), I(L"ty", ty)), (void)0)
#undef TX_DML_ATTR_EFFECT

    // The three with a special text form.
    void AlphaModFix::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadAttrs(oReader, {I(L"amt", amt)});
        amt.ClampNonNegative();
    }
    void AlphaModFix::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadAttrs(oNode, {I(L"amt", amt)});
        amt.ClampNonNegative();
    }
    std::wstring AlphaModFix::ToXmlText() const
    {
        if (!amt.IsSet()) return std::wstring();
        return L"<a:alphaModFix amt=\"" + std::to_wstring(*amt) + L"\"/>";
    }
    void AlphaModFix::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:alphaModFix", {I(L"amt", amt)});
    }

    void AlphaOutset::ReadStream(XmlUtils::CXmlLiteReader& oReader) { ReadAttrs(oReader, {S(L"rad", rad)}); }
    void AlphaOutset::ReadNode(XmlUtils::CXmlNode& oNode) { ReadAttrs(oNode, {S(L"rad", rad)}); }
    std::wstring AlphaOutset::ToXmlText() const
    {
        if (!rad.IsSet()) return L"<a:alphaOutset/>";
        return L"<a:alphaOutset rad=\"" + std::to_wstring(static_cast<uint32_t>(*rad)) + L"\"/>";
    }
    void AlphaOutset::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:alphaOutset", {S(L"rad", rad)});
    }

    void AlphaRepl::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadAttrs(oReader, {I(L"a", a)});
        a.ClampNonNegative();
    }
    void AlphaRepl::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadAttrs(oNode, {I(L"a", a)});
        a.ClampNonNegative();
    }
    std::wstring AlphaRepl::ToXmlText() const
    {
        if (!a.IsSet()) return L"<a:alphaRepl/>";
        return L"<a:alphaRepl a=\"" + std::to_wstring(*a) + L"\" />";
    }
    void AlphaRepl::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:alphaRepl", {I(L"a", a)});
    }

    // The three without members.
#define TX_DML_EMPTY_EFFECT(Class, Text)                                                                               \
    void Class::ReadStream(XmlUtils::CXmlLiteReader&) {}                                                               \
    void Class::ReadNode(XmlUtils::CXmlNode&) {}                                                                       \
    std::wstring Class::ToXmlText() const { return Text; }                                                             \
    void Class::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(Text); }
    TX_DML_EMPTY_EFFECT(AlphaCeiling, L"<a:alphaCeiling/>")
    TX_DML_EMPTY_EFFECT(AlphaFloor, L"<a:alphaFloor/>")
    TX_DML_EMPTY_EFFECT(Grayscl, L"<a:grayscl/>")
#undef TX_DML_EMPTY_EFFECT

    // ---- colour effects -----------------------------------------------------

    void AlphaInv::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadColorChildren(Color, oReader);
        LinkParents();
    }
    void AlphaInv::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Color.ReadChildColorNode(oNode);
        LinkParents();
    }
    std::wstring AlphaInv::ToXmlText() const { return L"<a:alphaInv>" + Color.ToXmlText() + L"</a:alphaInv>"; }
    void AlphaInv::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:alphaInv", {}, [&] { Color.WriteXmlTo(oWriter); });
    }

    void ClrRepl::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadColorChildren(Color, oReader);
        LinkParents();
    }
    void ClrRepl::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Color.ReadChildColorNode(oNode);
        LinkParents();
    }
    std::wstring ClrRepl::ToXmlText() const { return L"<a:clrRepl>" + Color.ToXmlText() + L"</a:clrRepl>"; }
    void ClrRepl::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:clrRepl", {}, [&] { Color.WriteXmlTo(oWriter); });
    }

    void ClrChange::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadAttrs(oReader, {B(L"useA", useA)});
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:clrFrom")
                                      ClrFrom.ReadChildColor(oReader);
                                  else if (name == L"a:clrTo")
                                      ClrTo.ReadChildColor(oReader);
                              });
        LinkParents();
    }
    void ClrChange::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChild;
        if (oNode.GetNode(L"a:clrFrom", oChild)) ClrFrom.ReadChildColorNode(oChild);
        if (oNode.GetNode(L"a:clrTo", oChild)) ClrTo.ReadChildColorNode(oChild);
        ReadAttrs(oNode, {B(L"useA", useA)});
        LinkParents();
    }
    std::wstring ClrChange::ToXmlText() const
    {
        const std::wstring content =
            L"<a:clrFrom>" + ClrFrom.ToXmlText() + L"</a:clrFrom><a:clrTo>" + ClrTo.ToXmlText() + L"</a:clrTo>";
        return XmlUtils::CreateNodeIfValue(L"a:clrChange", AttrText({B(L"useA", useA)}), content);
    }
    void ClrChange::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:clrChange", {B(L"useA", useA)},
                     [&]
                     {
                         oWriter.WriteString(L"<a:clrFrom>");
                         ClrFrom.WriteXmlTo(oWriter);
                         oWriter.WriteString(L"</a:clrFrom><a:clrTo>");
                         ClrTo.WriteXmlTo(oWriter);
                         oWriter.WriteString(L"</a:clrTo>");
                     });
    }

    void Duotone::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring&)
                              {
                                  Colors.emplace_back();
                                  Colors.back().ReadStream(oReader);
                              });
        LinkParents();
    }
    void Duotone::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Colors.clear();
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      Colors.emplace_back();
                                      Colors.back().ReadNode(oChild);
                                  });
        LinkParents();
    }
    void Duotone::LinkParents()
    {
        for (UniColor& color : Colors)
            color.SetParent(this);
    }
    std::wstring Duotone::ToXmlText() const
    {
        std::wstring content;
        for (const UniColor& color : Colors)
            content += color.ToXmlText();
        return XmlUtils::CreateNodeWithText(L"a:duotone", content);
    }
    void Duotone::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:duotone", {},
                     [&]
                     {
                         for (const UniColor& color : Colors)
                             color.WriteXmlTo(oWriter);
                     });
    }

    // ---- glow ---------------------------------------------------------------

    void Glow::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadAttrs(oReader, {I(L"rad", rad)});
        rad.ClampNonNegative();
        ReadColorChildren(Color, oReader);
        LinkParents();
    }
    void Glow::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Color.ReadChildColorNode(oNode);
        ReadAttrs(oNode, {I(L"rad", rad)});
        rad.ClampNonNegative();
        LinkParents();
    }
    std::wstring Glow::ToXmlText() const
    {
        return XmlUtils::CreateNodeWithAttributes(L"a:glow", AttrText({I(L"rad", rad)}), Color.ToXmlText());
    }
    void Glow::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:glow", {I(L"rad", rad)}, [&] { Color.WriteXmlTo(oWriter); });
    }

    // ---- fill effects -------------------------------------------------------

    void FillEffect::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadFillChildren(Fill, oReader);
        LinkParents();
    }
    void FillEffect::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Fill.ReadFirstFill(oNode);
        LinkParents();
    }
    std::wstring FillEffect::ToXmlText() const { return L"<a:fill>" + Fill.ToXmlText() + L"</a:fill>"; }
    void FillEffect::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        WriteElement(oWriter, L"a:fill", {}, [&] { Fill.WriteXmlTo(oWriter); });
    }

    void FillOverlay::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadBlendAttr(oReader, blend);
        ReadFillChildren(Fill, oReader);
        LinkParents();
    }
    void FillOverlay::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Fill.ReadFirstFill(oNode);
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"blend", value)) blend.SetFromString(value);
        LinkParents();
    }
    std::wstring FillOverlay::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"blend", BlendText(blend));
        return L"<a:fillOverlay" + attributes + L">" + Fill.ToXmlText() + L"</a:fillOverlay>";
    }
    void FillOverlay::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:fillOverlay");
        oWriter.WriteAttribute(L"blend", BlendText(blend));
        oWriter.EndAttributes();
        Fill.WriteXmlTo(oWriter);
        oWriter.EndNode(L"a:fillOverlay");
    }

    // ---- the effect reference -----------------------------------------------

    void EffectElement::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (XmlRead::LocalName(n) == L"ref") ref = v;
                                  });
    }
    void EffectElement::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"ref", value)) ref = value;
    }
    std::wstring EffectElement::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeStringIfSet(attributes, L"ref", ref);
        return XmlUtils::CreateEmptyNode(L"a:effect", attributes);
    }
    void EffectElement::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:effect");
        oWriter.WriteNullableAttributeString(L"ref", ref);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:effect");
    }

    // ---- containers ---------------------------------------------------------

    void EffectDag::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = oReader.GetName();
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      const std::wstring_view local = XmlRead::LocalName(n);
                                      if (local == L"name")
                                          name = v;
                                      else if (local == L"type")
                                          type.SetFromString(v);
                                  });
        Effects.clear();
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring&)
                              {
                                  Effects.emplace_back();
                                  Effects.back().ReadStream(oReader);
                              });
    }

    void EffectDag::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = oNode.GetName();
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"name", value)) name = value;
        if (oNode.GetAttributeIfExist(L"type", value)) type.SetFromString(value);
        Effects.clear();
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      Effects.emplace_back();
                                      Effects.back().ReadNode(oChild);
                                  });
        LinkParents();
    }

    void EffectDag::LinkParents()
    {
        for (UniEffect& effect : Effects)
            effect.SetParent(this);
    }

    std::wstring EffectDag::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeStringIfSet(attributes, L"name", name);
        AppendXmlAttributeLimitIfSet(attributes, L"type", type);
        std::wstring content;
        for (const UniEffect& effect : Effects)
            content += effect.ToXmlText();
        const std::wstring element = ElementName();
        if (content.empty()) return L"<" + element + attributes + L"/>";
        return L"<" + element + attributes + L">" + content + L"</" + element + L">";
    }

    void EffectDag::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring element = ElementName();
        oWriter.StartNode(element);
        oWriter.WriteNullableAttributeString(L"name", name);
        oWriter.WriteNullableAttributeLimit(L"type", type);
        oWriter.EndAttributes();
        oWriter.WriteElements(Effects);
        oWriter.EndNode(element);
    }

    void AlphaMod::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        bool read = false;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (!read && name == L"a:cont")
                                  {
                                      read = true;
                                      cont.ReadStream(oReader);
                                  }
                              });
        LinkParents();
    }
    void AlphaMod::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChild;
        if (oNode.GetNode(L"a:cont", oChild)) cont.ReadNode(oChild);
        LinkParents();
    }
    std::wstring AlphaMod::ToXmlText() const { return L"<a:alphaMod>" + cont.ToXmlText() + L"</a:alphaMod>"; }
    void AlphaMod::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:alphaMod>");
        cont.WriteXmlTo(oWriter);
        oWriter.WriteString(L"</a:alphaMod>");
    }

    void Blend::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadBlendAttr(oReader, blend);
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:cont") cont.ReadStream(oReader);
                              });
        LinkParents();
    }
    void Blend::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChild;
        if (oNode.GetNode(L"a:cont", oChild)) cont.ReadNode(oChild);
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"blend", value)) blend.SetFromString(value);
        LinkParents();
    }
    std::wstring Blend::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"blend", BlendText(blend));
        return L"<a:blend" + attributes + L">" + cont.ToXmlText() + L"</a:blend>";
    }
    void Blend::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:blend");
        oWriter.WriteAttribute(L"blend", BlendText(blend));
        oWriter.EndAttributes();
        cont.WriteXmlTo(oWriter);
        oWriter.EndNode(L"a:blend");
    }

    // ---- the effect list ----------------------------------------------------

    void EffectLst::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:blur")
                                      blur.AssignFromStream(oReader);
                                  else if (name == L"a:fillOverlay")
                                      fillOverlay.AssignFromStream(oReader);
                                  else if (name == L"a:glow")
                                      glow.AssignFromStream(oReader);
                                  else if (name == L"a:innerShdw")
                                      innerShdw.AssignFromStream(oReader);
                                  else if (name == L"a:outerShdw")
                                      outerShdw.AssignFromStream(oReader);
                                  else if (name == L"a:prstShdw")
                                      prstShdw.AssignFromStream(oReader);
                                  else if (name == L"a:reflection")
                                      reflection.AssignFromStream(oReader);
                                  else if (name == L"a:softEdge")
                                      softEdge.AssignFromStream(oReader);
                              });
    }

    void EffectLst::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        auto read = [&](auto& member, const wchar_t* name)
        {
            XmlUtils::CXmlNode oChild = oNode.ReadNode(name);
            member.AssignFromNode(oChild);
        };
        read(blur, L"a:blur");
        read(fillOverlay, L"a:fillOverlay");
        read(glow, L"a:glow");
        read(innerShdw, L"a:innerShdw");
        read(outerShdw, L"a:outerShdw");
        read(prstShdw, L"a:prstShdw");
        read(reflection, L"a:reflection");
        read(softEdge, L"a:softEdge");
        LinkParents();
    }

    void EffectLst::LinkParents()
    {
        if (blur.IsSet()) blur->SetParent(this);
        if (fillOverlay.IsSet()) fillOverlay->SetParent(this);
        if (glow.IsSet()) glow->SetParent(this);
        if (innerShdw.IsSet()) innerShdw->SetParent(this);
        if (outerShdw.IsSet()) outerShdw->SetParent(this);
        if (prstShdw.IsSet()) prstShdw->SetParent(this);
        if (reflection.IsSet()) reflection->SetParent(this);
        if (softEdge.IsSet()) softEdge->SetParent(this);
    }

    std::wstring EffectLst::ToXmlText() const
    {
        std::wstring content;
        AppendXmlTextIfSet(content, blur);
        AppendXmlTextIfSet(content, fillOverlay);
        AppendXmlTextIfSet(content, glow);
        AppendXmlTextIfSet(content, innerShdw);
        AppendXmlTextIfSet(content, outerShdw);
        AppendXmlTextIfSet(content, prstShdw);
        AppendXmlTextIfSet(content, reflection);
        AppendXmlTextIfSet(content, softEdge);
        return XmlUtils::CreateNodeWithText(L"a:effectLst", content);
    }

    void EffectLst::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const bool empty = !blur.IsSet() && !fillOverlay.IsSet() && !glow.IsSet() && !innerShdw.IsSet() &&
                           !outerShdw.IsSet() && !prstShdw.IsSet() && !reflection.IsSet() && !softEdge.IsSet();
        if (empty)
        {
            oWriter.WriteString(L"<a:effectLst/>");
            return;
        }
        oWriter.WriteString(L"<a:effectLst>");
        oWriter.WriteNullableElement(blur);
        oWriter.WriteNullableElement(fillOverlay);
        oWriter.WriteNullableElement(glow);
        oWriter.WriteNullableElement(innerShdw);
        oWriter.WriteNullableElement(outerShdw);
        oWriter.WriteNullableElement(prstShdw);
        oWriter.WriteNullableElement(reflection);
        oWriter.WriteNullableElement(softEdge);
        oWriter.WriteString(L"</a:effectLst>");
    }

    // ---- the holder -----------------------------------------------------------

    namespace
    {
        WrapperWritingElement* CopyContainer(const WrapperWritingElement* p)
        {
            if (const auto* pList = dynamic_cast<const EffectLst*>(p)) return new EffectLst(*pList);
            if (const auto* pDag = dynamic_cast<const EffectDag*>(p)) return new EffectDag(*pDag);
            return nullptr;
        }
    }

    EffectProperties::EffectProperties(const EffectProperties& other)
        : WrapperWritingElement(other), List(CopyContainer(other.List.get()))
    {
    }

    EffectProperties& EffectProperties::operator=(const EffectProperties& other)
    {
        if (&other != this)
        {
            WrapperWritingElement::operator=(other);
            List.reset(CopyContainer(other.List.get()));
        }
        return *this;
    }

    EffectProperties::~EffectProperties() = default;

    void EffectProperties::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::CDepthGuard guard;
        const std::wstring name = oReader.GetName();
        const std::wstring_view local = XmlRead::LocalName(name);
        List.reset();
        if (!guard.Ok()) return;
        if (local == L"effectLst")
            List.reset(new EffectLst(oReader));
        else if (local == L"effectDag")
            List.reset(new EffectDag(oReader));
    }

    void EffectProperties::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlRead::CDepthGuard guard;
        const std::wstring name = oNode.GetName();
        const std::wstring_view local = XmlRead::LocalName(name);
        List.reset();
        if (!guard.Ok()) return;
        if (local == L"effectLst")
            List.reset(new EffectLst(oNode));
        else if (local == L"effectDag")
            List.reset(new EffectDag(oNode));
    }

    void EffectProperties::ReadFirstContainer(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChild = oNode.ReadNodeNoNS(L"effectLst");
        if (!oChild.IsValid()) oChild = oNode.ReadNodeNoNS(L"effectDag");
        if (oChild.IsValid())
            ReadNode(oChild);
        else
            List.reset();
    }

    std::wstring EffectProperties::ToXmlText() const { return List ? List->ToXmlText() : std::wstring(); }

    OOX::EElementType EffectProperties::ElementKind() const { return List ? List->ElementKind() : OOX::et_Unknown; }

    void EffectProperties::SetParent(WrapperWritingElement* pParent)
    {
        if (List) List->SetParent(pParent);
    }

    void EffectProperties::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        if (List) List->WriteXmlTo(oWriter);
    }
}
