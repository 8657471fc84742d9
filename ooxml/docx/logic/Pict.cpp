#include "ooxml/docx/logic/Pict.h"

#include <functional>

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/Namespaces.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/vml/VmlElements.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        // The VML and Office-extension elements that both w:object and w:pict
        // keep in their list; null for other names.
        WritingElement* CreateListElement(const std::wstring& sName, OOX::Document* pDocument)
        {
            using CreateFn = WritingElement* (*)(OOX::Document*);
            struct Entry
            {
                std::wstring_view name;
                CreateFn create;
            };
#define TX_LIST_ENTRY(sName, Class)                                                                                    \
    {                                                                                                                  \
        sName, [](OOX::Document* p) -> WritingElement* { return new Class(p); }                                        \
    }
            static const Entry kEntries[] = {
                TX_LIST_ENTRY(L"v:background", OOX::Vml::CBackground),
                TX_LIST_ENTRY(L"v:fill", OOX::Vml::CFill),
                TX_LIST_ENTRY(L"v:formulas", OOX::Vml::CFormulas),
                TX_LIST_ENTRY(L"v:handles", OOX::Vml::CHandles),
                TX_LIST_ENTRY(L"v:imagedata", OOX::Vml::CImageData),
                TX_LIST_ENTRY(L"v:path", OOX::Vml::CPath),
                TX_LIST_ENTRY(L"v:shadow", OOX::Vml::CShadow),
                TX_LIST_ENTRY(L"v:stroke", OOX::Vml::CStroke),
                TX_LIST_ENTRY(L"v:textbox", OOX::Vml::CTextbox),
                TX_LIST_ENTRY(L"v:textpath", OOX::Vml::CTextPath),
                TX_LIST_ENTRY(L"o:bottom", OOX::VmlOffice::CStrokeChild),
                TX_LIST_ENTRY(L"o:column", OOX::VmlOffice::CStrokeChild),
                TX_LIST_ENTRY(L"o:left", OOX::VmlOffice::CStrokeChild),
                TX_LIST_ENTRY(L"o:right", OOX::VmlOffice::CStrokeChild),
                TX_LIST_ENTRY(L"o:top", OOX::VmlOffice::CStrokeChild),
                TX_LIST_ENTRY(L"o:callout", OOX::VmlOffice::CCallout),
                TX_LIST_ENTRY(L"o:clippath", OOX::VmlOffice::CClipPath),
                TX_LIST_ENTRY(L"o:complex", OOX::VmlOffice::CComplex),
                TX_LIST_ENTRY(L"o:diagram", OOX::VmlOffice::CDiagram),
                TX_LIST_ENTRY(L"o:equationxml", OOX::VmlOffice::CEquationXml),
                TX_LIST_ENTRY(L"o:extrusion", OOX::VmlOffice::CExtrusion),
                TX_LIST_ENTRY(L"o:fill", OOX::VmlOffice::CFill),
                TX_LIST_ENTRY(L"o:ink", OOX::VmlOffice::CInk),
                TX_LIST_ENTRY(L"o:lock", OOX::VmlOffice::CLock),
                TX_LIST_ENTRY(L"o:shapedefaults", OOX::VmlOffice::CShapeDefaults),
                TX_LIST_ENTRY(L"o:shapelayout", OOX::VmlOffice::CShapeLayout),
                TX_LIST_ENTRY(L"o:signatureline", OOX::VmlOffice::CSignatureLine),
                TX_LIST_ENTRY(L"o:skew", OOX::VmlOffice::CSkew),
            };
#undef TX_LIST_ENTRY
            for (const Entry& e : kEntries)
                if (e.name == sName) return e.create(pDocument);
            return nullptr;
        }

        // A member filled from the second reader: the held object is deleted
        // and a new one, bound to the document, reads the element.
        template<class T>
        void ReadMember(NSCommon::nullable<T>& oMember, XmlUtils::CXmlLiteReader& oReader, OOX::Document* pDocument)
        {
            oMember.Reset();
            if (!oReader.IsValid()) return;
            T* pValue = new T(pDocument);
            oMember.AttachElement(pValue);
            pValue->ReadStream(oReader);
        }

        // Reads the element text inside the wrapper: fn(reader, name) for
        // every child of the w:object or w:pict element; fnRoot first on that
        // element itself.
        void ReadWrapped(const std::wstring& sXml, const std::function<void(XmlUtils::CXmlLiteReader&)>& fnRoot,
                         const std::function<void(XmlUtils::CXmlLiteReader&, const std::wstring&)>& fnChild)
        {
            std::wstring sWrapped(Namespaces::kPictureWrapperStart);
            sWrapped += sXml;
            sWrapped += L"</root>";
            XmlUtils::CXmlLiteReader oReader;
            if (!oReader.FromString(sWrapped)) return;
            if (!oReader.ReadNextNode() || !oReader.ReadNextNode()) return;
            fnRoot(oReader);
            if (oReader.IsEmptyNode()) return;
            const int nDepth = oReader.GetDepth();
            while (oReader.ReadNextSiblingNode(nDepth))
            {
                const std::wstring sName = oReader.GetName();
                fnChild(oReader, sName);
            }
        }
    }

    // ---------------------------------------------------------------------
    // w:control
    // ---------------------------------------------------------------------
    CControl::CControl(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}
    CControl::CControl(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CControl::CControl(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CControl::~CControl() = default;

    void CControl::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"r:id")
                                 m_oId = SimpleTypes::CRelationshipId(sValue);
                             else if (sName == L"w:name")
                                 m_sName = sValue;
                             else if (sName == L"w:shapeid")
                                 m_sShapeId = sValue;
                             return true;
                         });
    }

    void CControl::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }

    void CControl::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring sValue;
        if (oNode.GetAttributeIfExist(L"r:id", sValue)) m_oId = SimpleTypes::CRelationshipId(sValue);
        if (oNode.GetAttributeIfExist(L"w:name", sValue)) m_sName = sValue;
        if (oNode.GetAttributeIfExist(L"w:shapeid", sValue)) m_sShapeId = sValue;
    }

    void CControl::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:control ";
        if (m_oId.IsSet()) AppendEscapedAttribute(sOut, L"r:id", m_oId->GetValue());
        if (m_sName.IsSet()) AppendEscapedAttribute(sOut, L"w:name", *m_sName);
        if (m_sShapeId.IsSet()) AppendEscapedAttribute(sOut, L"w:shapeid", *m_sShapeId);
        sOut += L"/>";
    }

    OOX::EElementType CControl::ElementKind() const { return et_Logic_CControl; }

    // ---------------------------------------------------------------------
    // w:binData
    // ---------------------------------------------------------------------
    CBinData::CBinData(OOX::Document* pMainDocument) : WritingElement(pMainDocument) {}
    CBinData::CBinData(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CBinData::CBinData(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CBinData::~CBinData() = default;

    void CBinData::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w:name") m_sName = sValue;
                             return true;
                         });
    }

    void CBinData::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (!oReader.IsEmptyNode()) m_sData = oReader.GetText2A();
    }

    void CBinData::ReadNode(XmlUtils::CXmlNode&) {}

    void CBinData::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:binData ";
        if (m_sName.IsSet()) AppendEscapedAttribute(sOut, L"w:name", *m_sName);
        sOut += L"></w:binData>";
    }

    OOX::EElementType CBinData::ElementKind() const { return et_Logic_CBinData; }

    // ---------------------------------------------------------------------
    // w:object
    // ---------------------------------------------------------------------
    CObject::CObject(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CObject::CObject(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CObject::CObject(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CObject::~CObject() = default;

    void CObject::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w:dxaOrig")
                                 m_oDxaOrig.SetFromString(sValue);
                             else if (sName == L"w:dyaOrig")
                                 m_oDyaOrig.SetFromString(sValue);
                             return true;
                         });
    }

    void CObject::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        CNestingGuard oGuard(oReader, CNestingGuard::EKind::Reparse);
        if (oGuard.Refused()) return;
        m_sXml = oReader.GetOuterXml();
        ReadWrapped(
            *m_sXml, [&](XmlUtils::CXmlLiteReader& oInner) { LoadAttributes(oInner); },
            [&](XmlUtils::CXmlLiteReader& oInner, const std::wstring& sName)
            {
                if (sName == L"o:OLEObject")
                    m_oOleObject.AssignFromStream(oInner);
                else if (sName == L"v:shape" || sName == L"v:rect")
                    m_oShape.AssignFromStream(oInner);
                else if (sName == L"v:shapetype")
                    m_oShapeType.AssignFromStream(oInner);
                else if (sName == L"w:control")
                    m_oControl.AssignFromStream(oInner);
                else if (sName == L"v:image")
                    m_arrItems.push_back(new OOX::Vml::CImage(oInner));
                else if (WritingElement* pItem = CreateListElement(sName, nullptr))
                {
                    m_arrItems.push_back(pItem);
                    pItem->ReadStream(oInner);
                }
            });
    }

    void CObject::ReadNode(XmlUtils::CXmlNode&) {}

    void CObject::AppendXmlText(std::wstring& sOut) const { sOut += L"<w:object/>"; }

    OOX::EElementType CObject::ElementKind() const { return et_Logic_CObject; }

    // ---------------------------------------------------------------------
    // w:pict
    // ---------------------------------------------------------------------
    CPicture::CPicture(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CPicture::CPicture(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CPicture::CPicture(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CPicture::~CPicture() = default;

    void CPicture::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        CNestingGuard oGuard(oReader, CNestingGuard::EKind::Reparse);
        if (oGuard.Refused()) return;
        m_sXml = oReader.GetOuterXml();
        ReadXmlText();
    }

    void CPicture::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (!oNode.IsValid()) return;
        CNestingGuard oGuard(CNestingGuard::EKind::Reparse);
        if (oGuard.Refused()) return;
        m_sXml = oNode.GetXml(std::wstring());
        ReadXmlText();
    }

    void CPicture::ReadXmlText()
    {
        if (!m_sXml.IsSet()) return;
        OOX::Document* pDocument = m_pMainDocument;
        ReadWrapped(
            *m_sXml, [](XmlUtils::CXmlLiteReader&) {},
            [&](XmlUtils::CXmlLiteReader& oInner, const std::wstring& sName)
            {
                if (sName == L"w:control")
                    ReadMember(m_oControl, oInner, pDocument);
                else if (sName == L"w:binData")
                    ReadMember(m_oBinData, oInner, pDocument);
                else if (sName == L"v:shapetype")
                    ReadMember(m_oShapeType, oInner, pDocument);
                else if (sName == L"v:oval")
                    ReadMember(m_oOval, oInner, pDocument);
                else if (sName == L"v:rect")
                    ReadMember(m_oRect, oInner, pDocument);
                else if (sName == L"v:line")
                    ReadMember(m_oLine, oInner, pDocument);
                else if (sName == L"v:polyline")
                    ReadMember(m_oPolyLine, oInner, pDocument);
                else if (sName == L"v:arc")
                    ReadMember(m_oArc, oInner, pDocument);
                else if (sName == L"v:curve")
                    ReadMember(m_oCurve, oInner, pDocument);
                else if (sName == L"v:roundrect")
                    ReadMember(m_oRoundRect, oInner, pDocument);
                else if (sName == L"v:image")
                    ReadMember(m_oImage, oInner, pDocument);
                else if (sName == L"v:group")
                    ReadMember(m_oGroup, oInner, pDocument);
                else if (sName == L"v:shape")
                    ReadMember(m_oShape, oInner, pDocument);
                else
                {
                    WritingElement* pItem = sName == L"o:OLEObject" ? new OOX::VmlOffice::COLEObject(pDocument)
                                                                    : CreateListElement(sName, pDocument);
                    if (!pItem) return;
                    m_arrItems.push_back(pItem);
                    pItem->ReadStream(oInner);
                }
            });
    }

    void CPicture::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:pict>";
        for (const WritingElement* pItem : m_arrItems)
            if (pItem) pItem->AppendXmlText(sOut);
        if (m_oControl.IsSet()) m_oControl->AppendXmlText(sOut);
        sOut += L"</w:pict>";
    }

    OOX::EElementType CPicture::ElementKind() const { return et_Logic_CPicture; }
}
