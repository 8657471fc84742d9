#pragma once
// Media references of the presentation model: an embedded sound (a:snd under
// a hyperlink, a:wavAudioFile of a picture), a track range of an audio CD
// (a:audioCd), a linked audio, video or QuickTime file, and the holder of
// whichever of these a picture carries.
#include <cstdint>
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/Nullable.h"
#include "ooxml/package/RId.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class WavAudioFile : public WrapperWritingElement
    {
    public:
        // The local name it is written under (after "a:").
        explicit WavAudioFile(const std::wstring& name = L"snd") : m_name(name) {}
        explicit WavAudioFile(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit WavAudioFile(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        WavAudioFile(const WavAudioFile&) = default;
        WavAudioFile& operator=(const WavAudioFile&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_WavAudioFile; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring m_name;
        OOX::RId embed;
        NSCommon::nullable_string name;
    };

    class AudioCD : public WrapperWritingElement
    {
    public:
        AudioCD() = default;
        explicit AudioCD(XmlUtils::CXmlLiteReader&) {}
        explicit AudioCD(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        AudioCD(const AudioCD&) = default;
        AudioCD& operator=(const AudioCD&) = default;

        // Tracks within 0..255, times not below 0.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;

        int32_t stTrack = 0;
        int32_t endTrack = 0;
        NSCommon::nullable_int stTime;
        NSCommon::nullable_int endTime;
    };

    class MediaFile : public WrapperWritingElement
    {
    public:
        explicit MediaFile(const std::wstring& name = L"audioFile") : m_name(name) {}
        explicit MediaFile(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit MediaFile(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        MediaFile(const MediaFile&) = default;
        MediaFile& operator=(const MediaFile&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring m_name;
        OOX::RId link;
        NSCommon::nullable_string contentType;
    };

    class UniMedia : public WrapperWritingElement
    {
    public:
        UniMedia() = default;
        UniMedia(const UniMedia&) = default;
        UniMedia& operator=(const UniMedia&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override { return Media.IsSet() ? Media->ToXmlText() : std::wstring(); }
        void SetParent(WrapperWritingElement* pParent) override
        {
            if (Media.IsSet()) Media->SetParent(pParent);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override
        {
            if (Media.IsSet()) Media->WriteXmlTo(oWriter);
        }

        // The first of a:audioCd, a:wavAudioFile, a:audioFile, a:videoFile,
        // a:quickTimeFile among the node's children; empty when none.
        void ReadFromParentNode(XmlUtils::CXmlNode& oNode);
        bool IsInit() const noexcept { return Media.IsSet(); }

        NSCommon::counted_ptr<WrapperWritingElement> Media;
    };
}
