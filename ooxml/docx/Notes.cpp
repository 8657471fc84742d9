#include "ooxml/docx/Notes.h"

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/Namespaces.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    using namespace Logic::AttrSupport;

    namespace
    {
        const Attr::Entry<CFtnEdn> kFtnEdn[] = {
            Attr::Bind<CFtnEdn, &CFtnEdn::m_oId>(L"w:id"),
            Attr::Bind<CFtnEdn, &CFtnEdn::m_oType>(L"w:type"),
        };
        const Attr::Entry<CFtnEdnSepRef> kFtnEdnSepRef[] = {
            Attr::Bind<CFtnEdnSepRef, &CFtnEdnSepRef::m_oId>(L"w:id"),
        };

        // 533 for a footnote, 524 for an endnote, 0 for another name.
        EElementType NoteKind(const std::wstring& sName)
        {
            if (sName == L"w:footnote") return et_w_footnote;
            if (sName == L"w:endnote") return et_w_endnote;
            return et_Unknown;
        }
    }

    // ---------------------------------------------------------------------
    // The note
    // ---------------------------------------------------------------------
    CFtnEdn::CFtnEdn(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CFtnEdn::CFtnEdn(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CFtnEdn::~CFtnEdn() = default;

    void CFtnEdn::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CFtnEdn>(oReader, *this, kFtnEdn, false);
    }

    void CFtnEdn::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const EElementType eKind = NoteKind(oReader.GetName());
        if (eKind == et_Unknown) return;
        m_eKind = eKind;
        LoadAttributes(oReader);
        Logic::ReadContent(oReader, Logic::kContentBlock, nullptr, m_arrItems);
    }

    void CFtnEdn::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const EElementType eKind = NoteKind(oNode.GetName());
        if (eKind == et_Unknown) return;
        m_eKind = eKind;
        Attr::ReadNode<CFtnEdn>(oNode, *this, kFtnEdn);
        Logic::ReadContentNode(oNode, Logic::kContentBlockNode, m_arrItems);
    }

    void CFtnEdn::AppendXmlText(std::wstring& sOut) const
    {
        const wchar_t* sName = m_eKind == et_w_footnote  ? L"w:footnote"
                               : m_eKind == et_w_endnote ? L"w:endnote"
                                                         : nullptr;
        if (!sName) return;
        sOut += L'<';
        sOut += sName;
        sOut += L' ';
        AppendAttributes<CFtnEdn>(sOut, *this, kFtnEdn);
        sOut += L'>';
        Logic::AppendItems(sOut, m_arrItems);
        sOut += L"</";
        sOut += sName;
        sOut += L'>';
    }

    void CFtnEdn::ClearItems()
    {
        m_eKind = et_Unknown;
        m_oId.Reset();
        m_oType.Reset();
        WritingElementWithChilds<>::ClearItems();
    }

    // ---------------------------------------------------------------------
    // The separator reference
    // ---------------------------------------------------------------------
    CFtnEdnSepRef::CFtnEdnSepRef(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
    CFtnEdnSepRef::CFtnEdnSepRef(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
    CFtnEdnSepRef::~CFtnEdnSepRef() = default;

    void CFtnEdnSepRef::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CFtnEdnSepRef>(oReader, *this, kFtnEdnSepRef, true);
    }

    void CFtnEdnSepRef::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const EElementType eKind = NoteKind(oReader.GetName());
        if (eKind == et_Unknown) return;
        m_eKind = eKind;
        LoadAttributes(oReader);
        SkipToEnd(oReader);
    }

    void CFtnEdnSepRef::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const EElementType eKind = NoteKind(oNode.GetName());
        if (eKind == et_Unknown) return;
        m_eKind = eKind;
        Attr::ReadNode<CFtnEdnSepRef>(oNode, *this, kFtnEdnSepRef);
    }

    std::wstring CFtnEdnSepRef::ToXmlText() const
    {
        std::wstring sOut;
        if (m_eKind == et_w_footnote)
            sOut = L"<w:footnote ";
        else if (m_eKind == et_w_endnote)
            sOut = L"<w:endnote ";
        else
            return sOut;
        AppendAttributes<CFtnEdnSepRef>(sOut, *this, kFtnEdnSepRef);
        sOut += L"/>";
        return sOut;
    }

    // ---------------------------------------------------------------------
    // The parts
    // ---------------------------------------------------------------------
    CNotesPart::~CNotesPart()
    {
        m_mapNotes.clear();
        for (CFtnEdn* pNote : m_arrNotes)
            delete pNote;
    }

    void CNotesPart::ReadPart(const CPartPath& oFilePath) { ReadPart(std::wstring(), oFilePath); }

    void CNotesPart::ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath)
    {
        Logic::CPartReadScope oScope;
        m_oReadPath = oFilePath;
        ReadRelsAndParts(sRootPath, oFilePath.m_strFilename);
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename) || oReader.GetName() != RootName()) return;
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            if (oReader.GetName() != NoteName()) continue;
            CFtnEdn* pNote = new CFtnEdn();
            m_arrNotes.push_back(pNote);
            pNote->ReadStream(oReader);
            if (pNote->m_oId.IsSet()) m_mapNotes.emplace(pNote->m_oId->GetValue(), pNote);
        }
    }

    std::wstring CNotesPart::ToXmlText() const
    {
        std::wstring sText = kXmlDeclaration;
        sText += L'<';
        sText += RootName();
        sText += Logic::Namespaces::kNotesRoot;
        sText += Logic::Namespaces::kIgnorable;
        for (const CFtnEdn* pNote : m_arrNotes)
            if (pNote) pNote->AppendXmlText(sText);
        sText += L"</";
        sText += RootName();
        sText += L'>';
        return sText;
    }

    bool CNotesPart::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                               CContentTypes& oContentTypes) const
    {
        if (!WritePartText(ToXmlText(), oFilePath.m_strFilename)) return false;
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder,
                                   CPartPath(GetFileNameFromPath(oFilePath.m_strFilename), true));
        return WriteRelsAndParts(oFilePath, oPackageFolder, oContentTypes);
    }

    CPartPath CNotesPart::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CNotesPart::PartFileName() const { return PartType().DefaultFileName(); }

    CFootnotes::CFootnotes(Document* pMainDocument) : CNotesPart(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pFootnotes = this;
    }

    CFootnotes::CFootnotes(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath)
        : CFootnotes(pMainDocument)
    {
        ReadPart(sRootPath, oFilePath);
    }

    PartTypeEntry CFootnotes::PartType() const { return FileTypes::FootNote; }

    CEndnotes::CEndnotes(Document* pMainDocument) : CNotesPart(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pEndnotes = this;
    }

    CEndnotes::CEndnotes(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath)
        : CEndnotes(pMainDocument)
    {
        ReadPart(sRootPath, oFilePath);
    }

    PartTypeEntry CEndnotes::PartType() const { return FileTypes::EndNote; }
}
