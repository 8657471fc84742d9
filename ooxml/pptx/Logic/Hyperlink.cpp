#include "ooxml/pptx/Logic/Hyperlink.h"

#include "ooxml/package/File.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/pptx/FileContainer.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"

namespace PPTX::Logic
{
    void Hyperlink::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = std::wstring(XmlRead::LocalName(oReader.GetName()));
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"r:id")
                                          id = v;
                                      else if (n == L"invalidUrl")
                                          invalidUrl = v;
                                      else if (n == L"action")
                                          action = v;
                                      else if (n == L"tgtFrame")
                                          tgtFrame = v;
                                      else if (n == L"tooltip")
                                          tooltip = v;
                                      else if (n == L"history")
                                          history.SetFromString(v);
                                      else if (n == L"highlightClick")
                                          highlightClick.SetFromString(v);
                                      else if (n == L"endSnd")
                                          endSnd.SetFromString(v);
                                  });
        if (oReader.IsEmptyNode()) return;
        const int depth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(depth))
        {
            if (XmlRead::LocalName(oReader.GetName()) != L"snd") continue;
            snd.AssignFromStream(oReader);
            break;
        }
    }

    void Hyperlink::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = std::wstring(XmlRead::LocalName(oNode.GetName()));
        XmlUtils::CXmlNode oSound = oNode.ReadNodeNoNS(L"snd");
        snd.AssignFromNode(oSound);
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"r:id", value)) id = value;
        if (oNode.GetAttributeIfExist(L"invalidUrl", value)) invalidUrl = value;
        if (oNode.GetAttributeIfExist(L"action", value)) action = value;
        if (oNode.GetAttributeIfExist(L"tgtFrame", value)) tgtFrame = value;
        if (oNode.GetAttributeIfExist(L"tooltip", value)) tooltip = value;
        if (oNode.GetAttributeIfExist(L"history", value)) history.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"highlightClick", value)) highlightClick.SetFromString(value);
        if (oNode.GetAttributeIfExist(L"endSnd", value)) endSnd.SetFromString(value);
    }

    void Hyperlink::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring element = L"a:" + m_name;
        oWriter.StartNode(element);
        oWriter.WriteNullableAttributeString(L"r:id", id);
        oWriter.WriteNullableAttributeString(L"invalidUrl", invalidUrl);
        oWriter.WriteNullableAttributeString(L"action", action);
        oWriter.WriteNullableAttributeString(L"tgtFrame", tgtFrame);
        oWriter.WriteNullableAttributeString(L"tooltip", tooltip);
        oWriter.WriteNullableAttributeBool(L"history", history);
        oWriter.WriteNullableAttributeBool(L"highlightClick", highlightClick);
        oWriter.WriteNullableAttributeBool(L"endSnd", endSnd);
        oWriter.EndAttributes();
        oWriter.WriteNullableElement(snd);
        oWriter.EndNode(element);
    }

    std::wstring Hyperlink::NormalizeTarget(std::wstring target)
    {
        for (wchar_t& c : target)
            if (c == L'\\') c = L'/';
        // A target with a scheme ("http:", "file:" ...) keeps its separators
        // as they are; a path gets its doubled separators collapsed, except
        // for a leading pair (a network path).
        const size_t colon = target.find(L':');
        const size_t slash = target.find(L'/');
        const bool hasScheme =
            colon != std::wstring::npos && colon > 1 && (slash == std::wstring::npos || colon < slash);
        if (!hasScheme)
        {
            std::wstring out;
            out.reserve(target.size());
            for (size_t i = 0; i < target.size(); ++i)
            {
                if (target[i] == L'/' && !out.empty() && out.back() == L'/' && !(out.size() == 1 && i == 1)) continue;
                out.push_back(target[i]);
            }
            return out;
        }
        // Scheme separators that lost a slash ("http:/x") get it back.
        for (const std::wstring_view scheme : {L"http:/", L"https:/", L"ftp:/", L"file:/"})
            if (target.compare(0, scheme.size(), scheme) == 0 &&
                (target.size() == scheme.size() || target[scheme.size()] != L'/'))
            {
                target.insert(scheme.size(), L"/");
                break;
            }
        return target;
    }

    std::wstring Hyperlink::ResolveTarget(const OOX::IFileContainer* pContainer, const std::wstring& rId) const
    {
        if (rId.empty()) return std::wstring();
        const OOX::RId ref(rId);
        std::wstring target;
        if (pContainer)
        {
            const OOX::FilePtr pFile = pContainer->FindByRelationshipId(ref);
            if (const auto* pLink = dynamic_cast<const OOX::HyperLink*>(pFile.GetPointer()))
                target = pLink->Target().GetPath();
        }
        if (target.empty())
            if (const FileContainer* pParent = GetParentFileContainer())
                target = pParent->GetLinkTargetByRelationshipId(ref);
        return NormalizeTarget(target);
    }
}
