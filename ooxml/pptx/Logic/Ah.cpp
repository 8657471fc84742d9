#include "ooxml/pptx/Logic/Ah.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        const AhTraits kXY = {L"a:ahXY",
                              {L"gdRefX", L"gdRefY", L"maxX", L"maxY", L"minX", L"minY"},
                              {0, 4, 2, 1, 5, 3},
                              2,
                              OOX::et_PPTX_Logic_AhXY};
        const AhTraits kPolar = {L"a:ahPolar",
                                 {L"gdRefAng", L"gdRefR", L"maxAng", L"maxR", L"minAng", L"minR"},
                                 {1, 5, 3, 0, 4, 2},
                                 1,
                                 OOX::et_PPTX_Logic_AhPolar};
    }

    const AhTraits& AhXY::Traits() const { return kXY; }
    const AhTraits& AhPolar::Traits() const { return kPolar; }

    void Ah::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const AhTraits& traits = Traits();
        XmlRead::ForEachAttribute(oReader,
                                  [&](const std::wstring& n, const std::wstring& v)
                                  {
                                      for (int i = 0; i < 6; ++i)
                                          if (n == traits.names[i])
                                          {
                                              values[i] = v;
                                              break;
                                          }
                                  });
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name != L"a:pos") return;
                                  XmlRead::ForEachAttribute(oReader,
                                                            [&](const std::wstring& n, const std::wstring& v)
                                                            {
                                                                if (n == L"x")
                                                                    x = v;
                                                                else if (n == L"y")
                                                                    y = v;
                                                            });
                              });
    }

    void Ah::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const AhTraits& traits = Traits();
        XmlUtils::CXmlNode oPos = oNode.ReadNode(L"a:pos");
        x = oPos.GetAttribute(L"x");
        y = oPos.GetAttribute(L"y");
        std::wstring value;
        for (int i = 0; i < 6; ++i)
            if (oNode.GetAttributeIfExist(std::wstring(traits.names[i]), value)) values[i] = value;
    }

    std::wstring Ah::Text(bool unprefixed) const
    {
        const AhTraits& traits = Traits();
        std::wstring attributes;
        for (uint8_t index : traits.textOrder)
            AppendXmlAttributeStringIfSet(attributes, traits.names[index], values[index]);
        std::wstring position;
        AppendXmlAttribute(position, L"x", x);
        AppendXmlAttribute(position, L"y", y);
        const std::wstring pos = XmlUtils::CreateEmptyNode(unprefixed ? L"pos" : L"a:pos", position);
        const std::wstring name(unprefixed ? XmlRead::LocalName(traits.element) : traits.element);
        return XmlUtils::CreateNodeWithAttributes(name, attributes, pos);
    }

    void Ah::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const AhTraits& traits = Traits();
        oWriter.StartNode(traits.element);
        for (uint8_t index : traits.textOrder)
            oWriter.WriteNullableAttributeEscaped(traits.names[index], values[index]);
        oWriter.EndAttributes();
        oWriter.StartNode(L"a:pos");
        oWriter.WriteAttribute(L"x", x);
        oWriter.WriteAttribute(L"y", y);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:pos");
        oWriter.EndNode(traits.element);
    }

    namespace
    {
        template<class Source>
        Ah* NewHandle(std::wstring_view local, Source& source)
        {
            if (local == L"ahXY") return new AhXY(source);
            if (local == L"ahPolar") return new AhPolar(source);
            return nullptr;
        }
    }

    void AhBase::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        m_element.Reset(NewHandle(XmlRead::LocalName(name), oReader));
    }

    void AhBase::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        m_element.Reset(NewHandle(XmlRead::LocalName(name), oNode));
    }

    void AhBase::ReadVariant(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChild;
        if (oNode.GetNode(L"a:ahXY", oChild))
            m_element.Reset(new AhXY(oChild));
        else if (oNode.GetNode(L"a:ahPolar", oChild))
            m_element.Reset(new AhPolar(oChild));
        else
            m_element.Reset();
    }
}
