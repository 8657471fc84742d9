#include "ooxml/pptx/Logic/Media.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    // ---- sound ---------------------------------------------------------------

    void WavAudioFile::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = std::wstring(XmlRead::LocalName(oReader.GetName()));
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"r:embed")
                                          embed = OOX::RId(v);
                                      else if (n == L"name")
                                          name = v;
                                  });
    }

    void WavAudioFile::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = std::wstring(XmlRead::LocalName(oNode.GetName()));
        embed = OOX::RId(oNode.GetAttribute(L"r:embed"));
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"name", value)) name = value;
    }

    std::wstring WavAudioFile::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"r:embed", embed.ToString());
        AppendXmlAttributeStringIfSet(attributes, L"name", name);
        return L"<a:" + m_name + attributes + L"/>";
    }

    void WavAudioFile::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring element = L"a:" + m_name;
        oWriter.StartNode(element);
        oWriter.WriteAttribute(L"r:embed", embed.ToString());
        oWriter.WriteNullableAttributeString(L"name", name);
        oWriter.EndAttributes();
        oWriter.EndNode(element);
    }

    // ---- audio CD --------------------------------------------------------------

    void AudioCD::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        auto read = [&](const wchar_t* child, int32_t& track, NSCommon::nullable_int& time)
        {
            XmlUtils::CXmlNode oChild;
            track = 0;
            if (!oNode.GetNode(child, oChild)) return;
            track = oChild.ReadAttributeInt(L"track", 0);
            std::wstring value;
            if (oChild.GetAttributeIfExist(L"time", value)) time.SetFromString(value);
        };
        read(L"a:st", stTrack, stTime);
        read(L"a:end", endTrack, endTime);
        stTrack = stTrack < 0 ? 0 : (stTrack > 255 ? 255 : stTrack);
        endTrack = endTrack < 0 ? 0 : (endTrack > 255 ? 255 : endTrack);
        stTime.ClampNonNegative();
        endTime.ClampNonNegative();
    }

    std::wstring AudioCD::ToXmlText() const
    {
        std::wstring st, end;
        AppendXmlAttributeInt(st, L"track", stTrack);
        AppendXmlAttributeIntIfSet(st, L"time", stTime);
        AppendXmlAttributeInt(end, L"track", endTrack);
        AppendXmlAttributeIntIfSet(end, L"time", endTime);
        return L"<a:audioCd><a:st" + st + L"/><a:end" + end + L"/></a:audioCd>";
    }

    // ---- linked media file -----------------------------------------------------

    void MediaFile::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_name = std::wstring(XmlRead::LocalName(oReader.GetName()));
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v)
                                  {
                                      if (n == L"r:link")
                                          link = OOX::RId(v);
                                      else if (n == L"contentType")
                                          contentType = v;
                                  });
    }

    void MediaFile::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_name = std::wstring(XmlRead::LocalName(oNode.GetName()));
        link = OOX::RId(oNode.GetAttribute(L"r:link"));
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"contentType", value)) contentType = value;
    }

    std::wstring MediaFile::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"r:link", link.ToString());
        AppendXmlAttributeStringIfSet(attributes, L"contentType", contentType);
        return L"<a:" + m_name + attributes + L"/>";
    }

    void MediaFile::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        const std::wstring element = L"a:" + m_name;
        oWriter.StartNode(element);
        oWriter.WriteAttribute(L"r:link", link.ToString());
        oWriter.WriteNullableAttributeString(L"contentType", contentType);
        oWriter.EndAttributes();
        oWriter.EndNode(element);
    }

    // ---- holder ----------------------------------------------------------------

    namespace
    {
        template<class Source>
        WrapperWritingElement* NewMedia(std::wstring_view local, Source& source)
        {
            if (local == L"audioCd") return new AudioCD(source);
            if (local == L"wavAudioFile") return new WavAudioFile(source);
            if (local == L"audioFile" || local == L"videoFile" || local == L"quickTimeFile")
                return new MediaFile(source);
            return nullptr;
        }
    }

    void UniMedia::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        Media.Reset(NewMedia(XmlRead::LocalName(name), oReader));
    }

    void UniMedia::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        Media.Reset(NewMedia(XmlRead::LocalName(name), oNode));
    }

    void UniMedia::ReadFromParentNode(XmlUtils::CXmlNode& oNode)
    {
        for (const wchar_t* name :
             {L"a:audioCd", L"a:wavAudioFile", L"a:audioFile", L"a:videoFile", L"a:quickTimeFile"})
        {
            XmlUtils::CXmlNode oChild;
            if (oNode.GetNode(name, oChild))
            {
                ReadNode(oChild);
                return;
            }
        }
        Media.Reset();
    }
}
