#include "ooxml/pptx/Logic/Bullets.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    // ---- alternatives ------------------------------------------------------------

    void BuNone::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(L"<a:buNone/>"); }

    void BuAutoNum::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"startAt")
                                          startAt.SetFromString(v);
                                      else if (n == L"type")
                                          type.SetFromString(v);
                                  });
        startAt.ClampToRange(1, 32767);
    }

    void BuAutoNum::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"type", value)) type.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"startAt", value)) startAt.SetFromString(value);
        startAt.ClampToRange(1, 32767);
    }

    void BuAutoNum::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:buAutoNum");
        oWriter.WriteAttribute(L"type", type.get());
        oWriter.WriteNullableAttributeInt(L"startAt", startAt);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:buAutoNum");
    }

    void BuChar::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                const std::wstring& n = oReader.GetName();
                if (n.empty()) break;
                if (n == L"char")
                {
                    Char = oReader.GetText();
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
    }

    void BuChar::ReadNode(XmlUtils::CXmlNode& oNode) { Char = oNode.GetAttribute(L"char"); }

    std::wstring BuChar::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"char", Char);
        return XmlUtils::CreateEmptyNode(L"a:buChar", attributes);
    }

    void BuChar::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:buChar");
        oWriter.WriteAttribute(L"char", Char);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:buChar");
    }

    void BuBlip::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        blip.m_pMainDocument = nullptr;
        if (oReader.IsEmptyNode()) return;
        const int depth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(depth))
            if (XmlRead::LocalName(oReader.GetName()) == L"blip")
            {
                blip.ReadStream(oReader);
                break;
            }
    }

    void BuBlip::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        blip.m_pMainDocument = nullptr;
        XmlUtils::CXmlNode oBlip = oNode.ReadNodeNoNS(L"blip");
        blip.ReadNode(oBlip);
    }

    void BuBlip::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:buBlip>");
        blip.WriteXmlTo(oWriter);
        oWriter.WriteString(L"</a:buBlip>");
    }

    void BuClrTx::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(L"<a:buClrTx/>"); }

    void BuClr::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        // The last colour child; other children leave it.
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (XmlRead::IsColorName(XmlRead::LocalName(name))) Color.ReadStream(oReader);
                              });
    }

    void BuClr::ReadNode(XmlUtils::CXmlNode& oNode) { Color.ReadChildColorNode(oNode); }

    void BuClr::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:buClr>");
        Color.WriteXmlTo(oWriter);
        oWriter.WriteString(L"</a:buClr>");
    }

    void BuSzTx::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(L"<a:buSzTx/>"); }

    namespace
    {
        void ReadValAttribute(XmlUtils::CXmlLiteReader& oReader, NSCommon::nullable_int& val)
        {
            if (oReader.GetAttributesCount() <= 0 || !oReader.MoveToFirstAttribute()) return;
            do
            {
                const std::wstring& n = oReader.GetName();
                if (n.empty()) break;
                if (n == L"val")
                {
                    val.SetFromString(oReader.GetText());
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }

        void WriteSize(NSBinPptxRW::CXmlTextWriter& oWriter, std::wstring_view name, const NSCommon::nullable_int& val)
        {
            oWriter.StartNode(name);
            oWriter.WriteNullableAttributeInt(L"val", val);
            oWriter.EndAttributes();
            oWriter.EndNode(name);
        }
    }

    void BuSzPct::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        ReadValAttribute(oReader, val);
        val.ClampToRange(25000, 400000);
    }

    void BuSzPct::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        val = oNode.ReadAttributeInt(L"val", 0);
        val.ClampToRange(25000, 400000);
    }

    std::wstring BuSzPct::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, L"val", val);
        return XmlUtils::CreateEmptyNode(L"a:buSzPct", attributes);
    }

    void BuSzPct::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { WriteSize(oWriter, L"a:buSzPct", val); }

    void BuSzPts::ReadStream(XmlUtils::CXmlLiteReader& oReader) { ReadValAttribute(oReader, val); }

    void BuSzPts::ReadNode(XmlUtils::CXmlNode& oNode) { val = oNode.ReadAttributeInt(L"val", 0); }

    void BuSzPts::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { WriteSize(oWriter, L"a:buSzPts", val); }

    void BuFontTx::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(L"<a:buFontTx/>"); }

    // ---- the bullet ------------------------------------------------------------------

    namespace
    {
        template<class Source>
        WrapperWritingElement* NewBullet(std::wstring_view local, Source& source)
        {
            if (local == L"buNone") return new BuNone();
            if (local == L"buChar") return new BuChar(source);
            if (local == L"buAutoNum") return new BuAutoNum(source);
            if (local == L"buBlip") return new BuBlip(source);
            return nullptr;
        }

        template<class Source>
        WrapperWritingElement* NewColor(const std::wstring& name, Source& source)
        {
            if (name == L"a:buClrTx") return new BuClrTx();
            if (name == L"a:buClr") return new BuClr(source);
            return nullptr;
        }

        template<class Source>
        WrapperWritingElement* NewSize(const std::wstring& name, Source& source)
        {
            if (name == L"a:buSzTx") return new BuSzTx();
            if (name == L"a:buSzPct") return new BuSzPct(source);
            if (name == L"a:buSzPts") return new BuSzPts(source);
            return nullptr;
        }

        template<class Source>
        WrapperWritingElement* NewTypeface(const std::wstring& name, Source& source)
        {
            if (name == L"a:buFontTx") return new BuFontTx();
            if (name == L"a:buFont") return new TextFont(source);
            return nullptr;
        }

        // The first of the names found among the node's children.
        template<class Make>
        void ReadFirstOf(XmlUtils::CXmlNode& oNode, std::initializer_list<const wchar_t*> names,
                         NSCommon::counted_ptr<WrapperWritingElement>& held, Make&& make)
        {
            for (const wchar_t* name : names)
            {
                XmlUtils::CXmlNode oChild;
                if (oNode.GetNode(name, oChild))
                {
                    held.Reset(make(std::wstring(name), oChild));
                    return;
                }
            }
            held.Reset();
        }
    }

    void Bullet::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        held.Reset(NewBullet(XmlRead::LocalName(name), oReader));
    }

    void Bullet::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        held.Reset(NewBullet(XmlRead::LocalName(name), oNode));
    }

    void Bullet::ReadFromParentNode(XmlUtils::CXmlNode& oNode)
    {
        ReadFirstOf(oNode, {L"a:buNone", L"a:buChar", L"a:buAutoNum", L"a:buBlip"}, held,
                    [](const std::wstring& name, XmlUtils::CXmlNode& oChild)
                    { return NewBullet(XmlRead::LocalName(name), oChild); });
    }

    bool Bullet::HasBullet() const { return held.IsSet() && dynamic_cast<const BuNone*>(held.GetPointer()) == nullptr; }

    void BulletColor::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        held.Reset(NewColor(name, oReader));
    }

    void BulletColor::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        held.Reset(NewColor(name, oNode));
    }

    void BulletColor::ReadFromParentNode(XmlUtils::CXmlNode& oNode)
    {
        ReadFirstOf(oNode, {L"a:buClrTx", L"a:buClr"}, held,
                    [](const std::wstring& name, XmlUtils::CXmlNode& oChild) { return NewColor(name, oChild); });
    }

    bool BulletColor::HasColor() const { return dynamic_cast<const BuClr*>(held.GetPointer()) != nullptr; }

    uint32_t BulletColor::GetRGBA() const
    {
        const auto* p = dynamic_cast<const BuClr*>(held.GetPointer());
        return p ? p->GetRGBA() : 0;
    }
    uint32_t BulletColor::GetARGB() const
    {
        const auto* p = dynamic_cast<const BuClr*>(held.GetPointer());
        return p ? p->GetARGB() : 0;
    }
    uint32_t BulletColor::GetBGRA() const
    {
        const auto* p = dynamic_cast<const BuClr*>(held.GetPointer());
        return p ? p->GetBGRA() : 0;
    }
    uint32_t BulletColor::GetABGR() const
    {
        const auto* p = dynamic_cast<const BuClr*>(held.GetPointer());
        return p ? p->GetABGR() : 0;
    }

    void BulletSize::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        held.Reset(NewSize(name, oReader));
    }

    void BulletSize::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        held.Reset(NewSize(name, oNode));
    }

    void BulletSize::ReadFromParentNode(XmlUtils::CXmlNode& oNode)
    {
        ReadFirstOf(oNode, {L"a:buSzTx", L"a:buSzPct", L"a:buSzPts"}, held,
                    [](const std::wstring& name, XmlUtils::CXmlNode& oChild) { return NewSize(name, oChild); });
    }

    bool BulletSize::HasSize() const
    {
        return held.IsSet() && dynamic_cast<const BuSzTx*>(held.GetPointer()) == nullptr;
    }

    void BulletTypeface::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        held.Reset(NewTypeface(name, oReader));
    }

    void BulletTypeface::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        held.Reset(NewTypeface(name, oNode));
    }

    void BulletTypeface::ReadFromParentNode(XmlUtils::CXmlNode& oNode)
    {
        ReadFirstOf(oNode, {L"a:buFontTx", L"a:buFont"}, held,
                    [](const std::wstring& name, XmlUtils::CXmlNode& oChild) { return NewTypeface(name, oChild); });
    }

    bool BulletTypeface::HasTypeface() const { return dynamic_cast<const TextFont*>(held.GetPointer()) != nullptr; }
}
