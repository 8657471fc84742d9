#pragma once
// OOX::CDocx: the root of an unpacked word-processing package (document,
// template or macro-enabled). Reading builds the whole tree of parts from the
// package relationships, depth first, and leaves direct pointers to the parts
// the converters use most. The package root only reads; parts are written
// through their own WritePart.
//
// A part of a well-known kind, made with the package root as its document,
// stores itself in its pointer while it is constructed, before it reads its
// content (a later part of a kind replaces an earlier one in the pointer).
// The pointers do not own: the parts live in the container tree.
#include "ooxml/package/Document.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/RId.h"

namespace PPTX
{
    class Theme;
}

namespace OOX
{
    class CApp;
    class CCore;
    class CDocument;
    class CFontTable;
    class CNumbering;
    class CStyles;
    class CFootnotes;
    class CEndnotes;
    class CSettings;
    class CComments;
    class CCommentsExt;
    class CCommentsIds;
    class CPeople;
    class CDocumentComments;
    class CDocumentCommentsExt;
    class CDocumentPeople;
    class CDocumentCommentsIds;
    class VbaProject;
    class JsaProject;

    class CDocx : public Document, public IFileContainer, public IMacroProjectOwner, public IDocumentPropertiesOwner
    {
    public:
        CDocx();
        // An empty root, then Read of the folder.
        explicit CDocx(const CPartPath& oFolder);
        CDocx(const CDocx&) = delete;
        CDocx& operator=(const CDocx&) = delete;
        ~CDocx() override;

        // Reads the package in the folder: its relationships and every part
        // they lead to, then renumbers the document comments after the
        // comments. A folder without relationships gives a root without
        // parts. Always true.
        bool Read(const CPartPath& oFolder);

        // The header or footer part that the main document names by the id;
        // null when there is no main document or the id names no header or
        // footer. Valid as long as the root lives.
        File* FindHeaderFooter(const RId& rId) const;

        // Gives the document comments identifiers after those of the comments
        // (the highest comment id + 1, + 2 ...), distinct from them and within
        // 32 bits, and rebuilds their index.
        void RenumberDocumentComments();

        void SetVbaProjectPart(VbaProject* pProject) override { m_pVbaProject = pProject; }
        void SetJsaProjectPart(JsaProject* pProject) override { m_pJsaProject = pProject; }
        void SetAppPart(CApp* pApp) override { m_pApp = pApp; }
        void SetCorePart(CCore* pCore) override { m_pCore = pCore; }

        CApp* m_pApp = nullptr;
        CCore* m_pCore = nullptr;
        CDocument* m_pDocument = nullptr;
        CFontTable* m_pFontTable = nullptr;
        CNumbering* m_pNumbering = nullptr;
        CStyles* m_pStyles = nullptr;
        CFootnotes* m_pFootnotes = nullptr;
        CEndnotes* m_pEndnotes = nullptr;
        CSettings* m_pSettings = nullptr;
        CComments* m_pComments = nullptr;
        CCommentsExt* m_pCommentsExt = nullptr;
        CCommentsIds* m_pCommentsIds = nullptr;
        CPeople* m_pPeople = nullptr;
        CDocumentComments* m_pDocumentComments = nullptr;
        CDocumentCommentsExt* m_pDocumentCommentsExt = nullptr;
        CDocumentPeople* m_pDocumentPeople = nullptr;
        CDocumentCommentsIds* m_pDocumentCommentsIds = nullptr;
        VbaProject* m_pVbaProject = nullptr;
        JsaProject* m_pJsaProject = nullptr;
        PPTX::Theme* m_pTheme = nullptr;
    };

    // The package root of a part's document, or null.
    inline CDocx* PackageOf(Document* pDocument) { return dynamic_cast<CDocx*>(pDocument); }
}
