#pragma once
// The legacy vector markup (VML) elements that word-processing content holds
// (in w:pict and w:object). Their members and readers come with the VML part
// of the model; until then each element is passed over when read (logged once
// per part) and writes nothing. Read now: the text box's content (its
// w:txbxContent and div), and the attributes of v:background.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"
#include "ooxml/simpletypes/SimpleTypes_VmlKeywords.h"

namespace OOX::Logic
{
    class CTxbxContent;
}

namespace OOX::Vml
{
    // The three construction forms and passed-over reading.
#define VML_ELEMENT_MEMBERS(Name)                                                                                      \
public:                                                                                                                \
    explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : OOX::WritingElement(pMainDocument) {}             \
    explicit Name(XmlUtils::CXmlLiteReader& oReader) : OOX::WritingElement(nullptr) { ReadStream(oReader); }           \
    explicit Name(XmlUtils::CXmlNode& oNode) : OOX::WritingElement(nullptr) { ReadNode(oNode); }                       \
    Name(const Name&) = delete;                                                                                        \
    Name& operator=(const Name&) = delete;                                                                             \
    void ReadNode(XmlUtils::CXmlNode&) override {}                                                                     \
    std::wstring ToXmlText() const override { return std::wstring(); }                                                 \
    void AppendXmlText(std::wstring&) const override {}

    // Reading of an element not read yet: logged once per part, skipped.
    void SkipVmlElement(XmlUtils::CXmlLiteReader& oReader);

#define VML_PASSED_OVER_CLASS(Name, Base, eKind)                                                                       \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
        VML_ELEMENT_MEMBERS(Name)                                                                                      \
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override { SkipVmlElement(oReader); }                       \
        OOX::EElementType ElementKind() const override { return eKind; }                                               \
    };

    // The base of the shape elements (v:shape, v:rect, v:oval ...).
    class CVmlCommonElements : public OOX::WritingElement
    {
        VML_ELEMENT_MEMBERS(CVmlCommonElements)
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override { SkipVmlElement(oReader); }
        OOX::EElementType ElementKind() const override { return et_Vml_CVmlCommonElements; }
    };

#define VML_SHAPE_CLASS(Name, eKind)                                                                                   \
    class Name : public CVmlCommonElements                                                                             \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : CVmlCommonElements(pMainDocument) {}          \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : CVmlCommonElements(nullptr) { ReadStream(oReader); }        \
        explicit Name(XmlUtils::CXmlNode& oNode) : CVmlCommonElements(nullptr) { ReadNode(oNode); }                    \
        OOX::EElementType ElementKind() const override { return eKind; }                                               \
    };
    VML_SHAPE_CLASS(CArc, et_Vml_CArc)
    VML_SHAPE_CLASS(CCurve, et_Vml_CCurve)
    VML_SHAPE_CLASS(CGroup, et_Vml_CGroup)
    VML_SHAPE_CLASS(CImage, et_Vml_CImage)
    VML_SHAPE_CLASS(CLine, et_Vml_CLine)
    VML_SHAPE_CLASS(COval, et_Vml_COval)
    VML_SHAPE_CLASS(CPolyLine, et_Vml_CPolyLine)
    VML_SHAPE_CLASS(CRect, et_Vml_CRect)
    VML_SHAPE_CLASS(CRoundRect, et_Vml_CRoundRect)
    VML_SHAPE_CLASS(CShape, et_Vml_CShape)
    VML_SHAPE_CLASS(CShapeType, et_Vml_CShapeType)
#undef VML_SHAPE_CLASS

    VML_PASSED_OVER_CLASS(CFill, OOX::WritingElement, et_Vml_CFill)
    VML_PASSED_OVER_CLASS(CFormulas, OOX::WritingElement, et_Vml_CFormulas)
    VML_PASSED_OVER_CLASS(CHandles, OOX::WritingElement, et_Vml_CHandles)
    VML_PASSED_OVER_CLASS(CImageData, OOX::WritingElement, et_Vml_CImageData)
    VML_PASSED_OVER_CLASS(CPath, OOX::WritingElement, et_Vml_CPath)
    VML_PASSED_OVER_CLASS(CShadow, OOX::WritingElement, et_Vml_CShadow)
    VML_PASSED_OVER_CLASS(CStroke, OOX::WritingElement, et_Vml_CStroke)
    VML_PASSED_OVER_CLASS(CTextPath, OOX::WritingElement, et_Vml_CTextPath)

    // v:background: "o:targetscreensize" is read, the rest passed over.
    class CBackground : public OOX::WritingElement
    {
        VML_ELEMENT_MEMBERS(CBackground)
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        OOX::EElementType ElementKind() const override { return et_Vml_CBackground; }
        // The first "o:targetscreensize".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CScreenSize<3>> m_oTargetScreenSize;
    };

    // v:textbox: its content (w:txbxContent of any prefix) and div text.
    class CTextbox : public OOX::WritingElement
    {
    public:
        explicit CTextbox(OOX::Document* pMainDocument = nullptr);
        explicit CTextbox(XmlUtils::CXmlLiteReader& oReader);
        explicit CTextbox(XmlUtils::CXmlNode& oNode);
        CTextbox(const CTextbox&) = delete;
        CTextbox& operator=(const CTextbox&) = delete;
        ~CTextbox() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        // "<v:textbox>", the content, the div text in "<div>" when held,
        // "</v:textbox>" (the text box's attributes are written by the VML
        // model).
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Vml_CTextbox; }
        // The text box's attributes are read by the VML model.
        void LoadAttributes(XmlUtils::CXmlLiteReader&) {}

        NSCommon::nullable<OOX::Logic::CTxbxContent> m_oTxtbxContent;
        NSCommon::nullable_string m_sDiv;
    };
}

namespace OOX::VmlOffice
{
#define VML_OFFICE_CLASS(Name, eKind)                                                                                  \
    class Name : public OOX::WritingElement                                                                            \
    {                                                                                                                  \
        VML_ELEMENT_MEMBERS(Name)                                                                                      \
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override { OOX::Vml::SkipVmlElement(oReader); }             \
        OOX::EElementType ElementKind() const override { return eKind; }                                               \
    };
    VML_OFFICE_CLASS(CCallout, et_VmlOffice_CCallout)
    VML_OFFICE_CLASS(CClipPath, et_VmlOffice_CClipPath)
    VML_OFFICE_CLASS(CComplex, et_VmlOffice_CComplex)
    VML_OFFICE_CLASS(CDiagram, et_VmlOffice_CDiagram)
    VML_OFFICE_CLASS(CEquationXml, et_VmlOffice_CEquationXml)
    VML_OFFICE_CLASS(CExtrusion, et_VmlOffice_CExtrusion)
    VML_OFFICE_CLASS(CFill, et_VmlOffice_CFill)
    VML_OFFICE_CLASS(CLock, et_VmlOffice_CLock)
    VML_OFFICE_CLASS(COLEObject, et_VmlOffice_COLEObject)
    VML_OFFICE_CLASS(CShapeDefaults, et_VmlOffice_CShapeDefaults)
    VML_OFFICE_CLASS(CShapeLayout, et_VmlOffice_CShapeLayout)
    VML_OFFICE_CLASS(CSignatureLine, et_VmlOffice_CSignatureLine)
    VML_OFFICE_CLASS(CSkew, et_VmlOffice_CSkew)
#undef VML_OFFICE_CLASS

    // o:bottom, o:column, o:left, o:right and o:top: the side is taken from
    // the element's name.
    class CStrokeChild : public OOX::WritingElement
    {
        VML_ELEMENT_MEMBERS(CStrokeChild)
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        OOX::EElementType ElementKind() const override { return m_eType; }

        OOX::EElementType m_eType = et_Unknown;
    };

    // o:ink: "annotation", "contentType" and "i" are read, the content is
    // passed over.
    class CInk : public OOX::WritingElement
    {
        VML_ELEMENT_MEMBERS(CInk)
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        OOX::EElementType ElementKind() const override { return et_VmlOffice_CInk; }
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CTrueFalse<0>> m_oAnnotation;
        NSCommon::nullable<SimpleTypes::CContentType> m_oContentType;
        NSCommon::nullable_string m_sI;
    };
}

namespace OOX::Drawing
{
    // wp:inline and wp:anchor, the placements of a w:drawing; read and
    // written by the drawing part of the model (until then passed over).
#define DRAWING_PLACEMENT_CLASS(Name, eKind)                                                                           \
    class Name : public OOX::WritingElement                                                                            \
    {                                                                                                                  \
        VML_ELEMENT_MEMBERS(Name)                                                                                      \
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override { OOX::Vml::SkipVmlElement(oReader); }             \
        OOX::EElementType ElementKind() const override { return eKind; }                                               \
    };
    DRAWING_PLACEMENT_CLASS(CInline, et_Drawing_CInline)
    DRAWING_PLACEMENT_CLASS(CAnchor, et_Drawing_CAnchor)
#undef DRAWING_PLACEMENT_CLASS
}

#undef VML_PASSED_OVER_CLASS
#undef VML_ELEMENT_MEMBERS
