#include "ooxml/docx/settings/NoteDefaults.h"

#include "ooxml/docx/Notes.h"
#include "ooxml/docx/logic/ChildTable.h"
#include "ooxml/vml/VmlElements.h"

namespace OOX::Settings
{
    namespace
    {
        namespace C = Logic::Children;

        template<class H>
        constexpr C::Entry<H> kDocNoteProps[] = {
            C::ElementList<H, &H::m_arrNotes>(std::is_same_v<H, CFtnDocProps> ? L"w:footnote" : L"w:endnote"),
            C::Holder<H, &H::m_oNumFmt>(L"w:numFmt"),
            C::Holder<H, &H::m_oNumRestart>(L"w:numRestart"),
            C::Holder<H, &H::m_oNumStart>(L"w:numStart"),
            C::Holder<H, &H::m_oPos>(L"w:pos"),
        };
        template<class H>
        const C::CIndex<H>& DocNotePropsIndex()
        {
            static const C::CIndex<H> index(kDocNoteProps<H>);
            return index;
        }

        // The legacy VML office children of the shape defaults, by name.
        WritingElement* NewShapeDefaultsChild(XmlUtils::CXmlLiteReader& oReader)
        {
            using namespace OOX::VmlOffice;
            const std::wstring& sName = oReader.GetName();
            if (sName.size() < 3 || sName.compare(0, 2, L"o:") != 0) return nullptr;
            const std::wstring_view sLocal = std::wstring_view(sName).substr(2);
            if (sLocal == L"OLEObject") return new COLEObject(oReader);
            if (sLocal == L"bottom" || sLocal == L"column" || sLocal == L"left" || sLocal == L"right" ||
                sLocal == L"top")
                return new CStrokeChild(oReader);
            if (sLocal == L"callout") return new CCallout(oReader);
            if (sLocal == L"clippath") return new CClipPath(oReader);
            if (sLocal == L"complex") return new CComplex(oReader);
            if (sLocal == L"diagram") return new CDiagram(oReader);
            if (sLocal == L"equationxml") return new CEquationXml(oReader);
            if (sLocal == L"extrusion") return new CExtrusion(oReader);
            if (sLocal == L"fill") return new CFill(oReader);
            if (sLocal == L"ink") return new CInk(oReader);
            if (sLocal == L"lock") return new CLock(oReader);
            if (sLocal == L"shapedefaults") return new OOX::VmlOffice::CShapeDefaults(oReader);
            if (sLocal == L"shapelayout") return new CShapeLayout(oReader);
            if (sLocal == L"signatureline") return new CSignatureLine(oReader);
            if (sLocal == L"skew") return new CSkew(oReader);
            return nullptr;
        }
    }

    template<class TPos>
    CDocNoteProps<TPos>::CDocNoteProps() noexcept = default;
    template<class TPos>
    CDocNoteProps<TPos>::~CDocNoteProps() = default;
    template class CDocNoteProps<ComplexTypes::Word::CFtnPos>;
    template class CDocNoteProps<ComplexTypes::Word::CEdnPos>;

#define DOCX_DOC_NOTE_PROPS_IMPL(Name, sTag, eKind)                                                                    \
    Name::Name(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }                                             \
    Name::~Name() = default;                                                                                           \
    void Name::ReadStream(XmlUtils::CXmlLiteReader& oReader)                                                           \
    {                                                                                                                  \
        C::ReadStream(*this, oReader, DocNotePropsIndex<Name>());                                                      \
    }                                                                                                                  \
    void Name::AppendXmlText(std::wstring& sOut) const                                                                 \
    {                                                                                                                  \
        sOut += L"<" sTag L">";                                                                                        \
        C::Write<Name>(*this, sOut, kDocNoteProps<Name>);                                                              \
        sOut += L"</" sTag L">";                                                                                       \
    }                                                                                                                  \
    OOX::EElementType Name::ElementKind() const { return eKind; }
    DOCX_DOC_NOTE_PROPS_IMPL(CFtnDocProps, L"w:footnotePr", et_w_footnotePr)
    DOCX_DOC_NOTE_PROPS_IMPL(CEdnDocProps, L"w:endnotePr", et_w_endnotePr)
#undef DOCX_DOC_NOTE_PROPS_IMPL

    // ---- w:shapeDefaults, w:hdrShapeDefaults ----
    CShapeDefaults::~CShapeDefaults() = default;

    void CShapeDefaults::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_eType = et_Unknown;
        const std::wstring& sName = oReader.GetName();
        if (sName == L"w:hdrShapeDefaults")
            m_eType = et_w_hdrShapeDefaults;
        else if (sName == L"w:shapeDefaults")
            m_eType = et_w_shapeDefaults;
        else
            return;
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (WritingElement* pChild = NewShapeDefaultsChild(oReader)) m_arrItems.push_back(pChild);
    }

    std::wstring CShapeDefaults::ToXmlText() const
    {
        const wchar_t* sTag = m_eType == et_w_hdrShapeDefaults ? L"w:hdrShapeDefaults"
                              : m_eType == et_w_shapeDefaults  ? L"w:shapeDefaults"
                                                               : nullptr;
        if (!sTag) return std::wstring();
        std::wstring sOut = L"<";
        sOut += sTag;
        sOut += L'>';
        for (const WritingElement* pChild : m_arrItems)
            if (pChild) pChild->AppendXmlText(sOut);
        sOut += L"</";
        sOut += sTag;
        sOut += L'>';
        return sOut;
    }
}
