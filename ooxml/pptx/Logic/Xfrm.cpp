#include "ooxml/pptx/Logic/Xfrm.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        std::wstring Prefix(const std::wstring& name)
        {
            const size_t colon = name.find(L':');
            return colon == std::wstring::npos ? std::wstring() : name.substr(0, colon);
        }

        // The child elements and the attribute names of their two values.
        struct ChildSpec
        {
            const wchar_t* name;
            const wchar_t* first;
            const wchar_t* second;
        };
        constexpr ChildSpec kChildren[4] = {
            {L"a:off", L"x", L"y"}, {L"a:ext", L"cx", L"cy"}, {L"a:chOff", L"x", L"y"}, {L"a:chExt", L"cx", L"cy"}};
    }

    std::wstring Xfrm::ElementName() const
    {
        // An element read without a prefix is written with the DrawingML one.
        return (m_ns.empty() ? std::wstring(L"a") : m_ns) + L":xfrm";
    }

    void Xfrm::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_ns = Prefix(oReader.GetName());
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"flipH")
                                          flipH.SetFromString(v);
                                      else if (n == L"flipV")
                                          flipV.SetFromString(v);
                                      else if (n == L"rot")
                                          rot.SetFromString(v);
                                  });
        NSCommon::nullable_int* targets[4][2] = {
            {&offX, &offY}, {&extX, &extY}, {&chOffX, &chOffY}, {&chExtX, &chExtY}};
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  for (int i = 0; i < 4; ++i)
                                  {
                                      if (name != kChildren[i].name) continue;
                                      XmlRead::ForEachAttribute(oReader,
                                                                [&](const std::wstring& n, const std::wstring& v)
                                                                {
                                                                    if (n == kChildren[i].first)
                                                                        targets[i][0]->SetFromString(v);
                                                                    else if (n == kChildren[i].second)
                                                                        targets[i][1]->SetFromString(v);
                                                                });
                                      break;
                                  }
                              });
    }

    void Xfrm::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_ns = Prefix(oNode.GetName());
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"flipH", value)) flipH.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"flipV", value)) flipV.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"rot", value)) rot.SetFromString(value);
        NSCommon::nullable_int* targets[4][2] = {
            {&offX, &offY}, {&extX, &extY}, {&chOffX, &chOffY}, {&chExtX, &chExtY}};
        for (int i = 0; i < 4; ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (!oNode.GetNode(kChildren[i].name, oChild)) continue;
            if (oChild.GetAttributeIfExist(kChildren[i].first, value)) targets[i][0]->SetFromString(value);
            if (oChild.GetAttributeIfExist(kChildren[i].second, value)) targets[i][1]->SetFromString(value);
        }
        extX.ClampNonNegative();
        extY.ClampNonNegative();
        chExtX.ClampNonNegative();
        chExtY.ClampNonNegative();
    }

    void Xfrm::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring name = ElementName();
        oWriter.StartNode(name);
        oWriter.WriteNullableAttributeInt(L"rot", rot);
        oWriter.WriteNullableAttributeBool(L"flipH", flipH);
        oWriter.WriteNullableAttributeBool(L"flipV", flipV);
        oWriter.EndAttributes();
        const NSCommon::nullable_int* values[4][2] = {
            {&offX, &offY}, {&extX, &extY}, {&chOffX, &chOffY}, {&chExtX, &chExtY}};
        for (int i = 0; i < 4; ++i)
        {
            // The offset is written only with its x; the others with either.
            const bool write = i == 0 ? values[i][0]->IsSet() : values[i][0]->IsSet() || values[i][1]->IsSet();
            if (!write) continue;
            oWriter.StartNode(kChildren[i].name);
            oWriter.WriteNullableAttributeInt(kChildren[i].first, *values[i][0]);
            oWriter.WriteNullableAttributeInt(kChildren[i].second, *values[i][1]);
            oWriter.EndAttributes();
            oWriter.EndNode(kChildren[i].name);
        }
        oWriter.EndNode(name);
    }

    std::wstring Xfrm::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttributeIntIfSet(attributes, L"rot", rot);
        AppendXmlAttributeBoolIfSet(attributes, L"flipH", flipH);
        AppendXmlAttributeBoolIfSet(attributes, L"flipV", flipV);
        const NSCommon::nullable_int* values[4][2] = {
            {&offX, &offY}, {&extX, &extY}, {&chOffX, &chOffY}, {&chExtX, &chExtY}};
        std::wstring children;
        for (int i = 0; i < 4; ++i)
        {
            std::wstring childAttributes;
            AppendXmlAttributeIntIfSet(childAttributes, kChildren[i].first, *values[i][0]);
            AppendXmlAttributeIntIfSet(childAttributes, kChildren[i].second, *values[i][1]);
            if (!childAttributes.empty()) children += XmlUtils::CreateEmptyNode(kChildren[i].name, childAttributes);
        }
        return XmlUtils::CreateNodeWithAttributes(ElementName(), attributes, children);
    }

}
