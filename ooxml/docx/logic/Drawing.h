#pragma once
// Holders of graphics that live elsewhere: w:drawing (a DrawingML graphic
// placed inline or floating), w:contentPart (a reference to a content part)
// and w:bgPict (the page background picture of a flat document).
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/pptx/Logic/Xfrm.h"
#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Drawing
{
    class CAnchor;
    class CInline;
}

namespace OOX::Vml
{
    class CBackground;
}

namespace OOX::Logic
{
    class CBinData;

    // w:drawing: the placement read last counts (m_bAnchor); only that one is
    // written.
    class CDrawing : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CDrawing)
        ~CDrawing() override;
        DOCX_ELEMENT_OPERATIONS()

        bool m_bAnchor = false;
        NSCommon::nullable<OOX::Drawing::CAnchor> m_oAnchor;
        NSCommon::nullable<OOX::Drawing::CInline> m_oInline;
    };

    // w:contentPart: the related part and its transform (an xfrm child, read
    // by the DrawingML model).
    class CContentPart : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CContentPart)
        ~CContentPart() override;
        DOCX_ELEMENT_OPERATIONS()
        // "r:id".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        std::wstring m_sNamespace;
        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
        NSCommon::nullable<PPTX::Logic::Xfrm> m_oXfrm;
    };

    // w:bgPict: background colour and image name (of its w:background
    // child), the VML background and the inline image data. Not written.
    class CBgPict : public WritingElement
    {
    public:
        explicit CBgPict(XmlUtils::CXmlLiteReader& oReader);
        CBgPict(const CBgPict&) = delete;
        CBgPict& operator=(const CBgPict&) = delete;
        ~CBgPict() override;
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        OOX::EElementType ElementKind() const override { return et_Logic_CBgPict; }
        // The attributes of the w:background child the reader stands on.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<CBinData> m_oBinData;
        NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oBgColor;
        NSCommon::nullable_string m_sBackground;
        NSCommon::nullable<OOX::Vml::CBackground> m_oBackground;
    };
}
