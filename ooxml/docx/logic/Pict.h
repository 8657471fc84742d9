#pragma once
// Legacy graphics inside a run: w:object (an embedded object with the shape
// that shows it) and w:pict (a VML picture or shape), with w:control (an
// ActiveX control reference) and w:binData (picture data inline, Base64).
//
// w:object and w:pict keep their whole XML as text and read it again, inside
// a wrapper that declares the usual prefixes, into VML objects. Writing back
// is partial: w:object is written empty, w:pict with its list children and
// its control only.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Vml
{
    class CShapeType;
    class CShape;
    class COval;
    class CRect;
    class CLine;
    class CPolyLine;
    class CArc;
    class CCurve;
    class CRoundRect;
    class CImage;
    class CGroup;
}

namespace OOX::VmlOffice
{
    class COLEObject;
}

namespace OOX::Logic
{
    // w:control.
    class CControl : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CControl)
        ~CControl() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
        NSCommon::nullable_string m_sName;
        NSCommon::nullable_string m_sShapeId;
    };

    // w:binData: the data is kept as its Base64 characters, never written.
    class CBinData : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CBinData)
        ~CBinData() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable_string m_sName;
        NSCommon::nullable<std::string> m_sData;
    };

    // w:object.
    class CObject : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CObject)
        ~CObject() override;
        DOCX_ELEMENT_OPERATIONS()
        // "w:dxaOrig" and "w:dyaOrig".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable_string m_sXml;
        NSCommon::nullable_int m_oDxaOrig;
        NSCommon::nullable_int m_oDyaOrig;
        NSCommon::nullable<CControl> m_oControl;
        NSCommon::nullable<OOX::Vml::CShapeType> m_oShapeType;
        NSCommon::nullable<OOX::VmlOffice::COLEObject> m_oOleObject;
        NSCommon::nullable<OOX::Vml::CShape> m_oShape;
    };

    // w:pict.
    class CPicture : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CPicture)
        ~CPicture() override;
        DOCX_ELEMENT_OPERATIONS()
        // Reads the held XML text again into the members and the list.
        void ReadXmlText();

        NSCommon::nullable_string m_sXml;
        NSCommon::nullable<CControl> m_oControl;
        NSCommon::nullable<CBinData> m_oBinData;
        NSCommon::nullable<OOX::Vml::CShapeType> m_oShapeType;
        NSCommon::nullable<OOX::Vml::COval> m_oOval;
        NSCommon::nullable<OOX::Vml::CRect> m_oRect;
        NSCommon::nullable<OOX::Vml::CLine> m_oLine;
        NSCommon::nullable<OOX::Vml::CPolyLine> m_oPolyLine;
        NSCommon::nullable<OOX::Vml::CArc> m_oArc;
        NSCommon::nullable<OOX::Vml::CCurve> m_oCurve;
        NSCommon::nullable<OOX::Vml::CRoundRect> m_oRoundRect;
        NSCommon::nullable<OOX::Vml::CImage> m_oImage;
        NSCommon::nullable<OOX::Vml::CGroup> m_oGroup;
        NSCommon::nullable<OOX::Vml::CShape> m_oShape;
    };
}
