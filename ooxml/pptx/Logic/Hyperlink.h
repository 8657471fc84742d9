#pragma once
// PPTX::Logic::Hyperlink: the click or hover action of a run or shape
// (a:hlinkClick, a:hlinkMouseOver, a:hlinkHover): the relationship id of the
// target, the action and presentation attributes and an optional sound. In
// the editor binary the record carries the target itself, resolved through
// the relationships of the part (ResolveTarget).
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Logic/Media.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace OOX
{
    class IFileContainer;
}

namespace PPTX::Logic
{
    class Hyperlink : public WrapperWritingElement
    {
    public:
        explicit Hyperlink(const std::wstring& name = L"hlinkClick") : m_name(name) {}
        explicit Hyperlink(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Hyperlink(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Hyperlink(const Hyperlink&) = default;
        Hyperlink& operator=(const Hyperlink&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Hyperlink; }
        void LinkParents() override
        {
            if (snd.IsSet()) snd->SetParent(this);
        }
        // Always "a:" and the local name.
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The target of a relationship id: through the container given (its
        // hyperlink part), else through the part holding the link; "\"
        // becomes "/", "//" collapses to "/" in targets without a scheme (a
        // leading double separator stays), and a scheme's "//" is restored.
        virtual std::wstring ResolveTarget(const OOX::IFileContainer* pContainer, const std::wstring& rId) const;
        // The target normalisation of ResolveTarget.
        static std::wstring NormalizeTarget(std::wstring target);

        NSCommon::nullable<WavAudioFile> snd;
        NSCommon::nullable_string id;
        NSCommon::nullable_string invalidUrl;
        NSCommon::nullable_string action;
        NSCommon::nullable_string tgtFrame;
        NSCommon::nullable_string tooltip;
        NSCommon::nullable_bool history;
        NSCommon::nullable_bool highlightClick;
        NSCommon::nullable_bool endSnd;
        std::wstring m_name;
    };
}
