#include "ooxml/docx/DocxStartup.h"

#include "ooxml/docx/Comments.h"
#include "ooxml/docx/FontTable.h"
#include "ooxml/docx/HeaderFooter.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/Notes.h"
#include "ooxml/docx/NumberingPart.h"
#include "ooxml/docx/People.h"
#include "ooxml/docx/Settings.h"
#include "ooxml/docx/Styles.h"
#include "ooxml/docx/WebSettings.h"
#include "ooxml/package/Bibliography.h"
#include "ooxml/package/CustomXml.h"
#include "ooxml/package/FileFactory.h"

namespace OOX
{
    namespace
    {
        FilePtr MakeDocument(const CPartCreateArgs& a)
        {
            return FilePtr(new CDocument(a.pDocument, a.sRootPath, a.oPath));
        }
        FilePtr MakeHeader(const CPartCreateArgs& a)
        {
            return FilePtr(new CHdrFtr(a.pDocument, a.sRootPath, a.oPath, et_w_hdr));
        }
        FilePtr MakeFooter(const CPartCreateArgs& a)
        {
            return FilePtr(new CHdrFtr(a.pDocument, a.sRootPath, a.oPath, et_w_ftr));
        }
        FilePtr MakeFootnotes(const CPartCreateArgs& a)
        {
            return FilePtr(new CFootnotes(a.pDocument, a.sRootPath, a.oPath));
        }
        FilePtr MakeEndnotes(const CPartCreateArgs& a)
        {
            return FilePtr(new CEndnotes(a.pDocument, a.sRootPath, a.oPath));
        }
        FilePtr MakeComments(const CPartCreateArgs& a) { return FilePtr(new CComments(a.pDocument, a.oPath)); }
        FilePtr MakeDocumentComments(const CPartCreateArgs& a)
        {
            return FilePtr(new CDocumentComments(a.pDocument, a.oPath));
        }
        FilePtr MakeCommentsExt(const CPartCreateArgs& a) { return FilePtr(new CCommentsExt(a.pDocument, a.oPath)); }
        FilePtr MakeDocumentCommentsExt(const CPartCreateArgs& a)
        {
            return FilePtr(new CDocumentCommentsExt(a.pDocument, a.oPath));
        }
        FilePtr MakeCommentsIds(const CPartCreateArgs& a) { return FilePtr(new CCommentsIds(a.pDocument, a.oPath)); }
        FilePtr MakeDocumentCommentsIds(const CPartCreateArgs& a)
        {
            return FilePtr(new CDocumentCommentsIds(a.pDocument, a.oPath));
        }
        FilePtr MakePeople(const CPartCreateArgs& a) { return FilePtr(new CPeople(a.pDocument, a.oPath)); }
        FilePtr MakeDocumentPeople(const CPartCreateArgs& a)
        {
            return FilePtr(new CDocumentPeople(a.pDocument, a.oPath));
        }
        FilePtr MakeCustomXml(const CPartCreateArgs& a)
        {
            return FilePtr(new CCustomXML(a.pDocument, a.sRootPath, a.oPath));
        }
        FilePtr MakeCustomXmlProps(const CPartCreateArgs& a)
        {
            return FilePtr(new CCustomXMLProps(a.pDocument, a.oPath));
        }
        FilePtr MakeBibliography(const CPartCreateArgs& a) { return FilePtr(new CBibliography(a.pDocument, a.oPath)); }
        FilePtr MakeStyles(const CPartCreateArgs& a) { return FilePtr(new CStyles(a.pDocument, a.oPath)); }
        FilePtr MakeNumbering(const CPartCreateArgs& a)
        {
            return FilePtr(new CNumbering(a.pDocument, a.sRootPath, a.oPath));
        }
        FilePtr MakeFontTable(const CPartCreateArgs& a) { return FilePtr(new CFontTable(a.pDocument, a.oPath)); }
        FilePtr MakeSettings(const CPartCreateArgs& a) { return FilePtr(new CSettings(a.pDocument, a.oPath)); }
        FilePtr MakeWebSettings(const CPartCreateArgs& a) { return FilePtr(new CWebSettings(a.pDocument, a.oPath)); }

        struct Creator
        {
            const wchar_t* tail;
            PartCreator create;
        };
        const Creator kCreators[] = {
            {L"/officeDocument", &MakeDocument},
            {L"/header", &MakeHeader},
            {L"/footer", &MakeFooter},
            {L"/footnotes", &MakeFootnotes},
            {L"/endnotes", &MakeEndnotes},
            {L"/comments", &MakeComments},
            {L"/commentsDocument", &MakeDocumentComments},
            {L"/commentsExtended", &MakeCommentsExt},
            {L"/commentsExtendedDocument", &MakeDocumentCommentsExt},
            {L"/commentsIds", &MakeCommentsIds},
            {L"/commentsIdsDocument", &MakeDocumentCommentsIds},
            {L"/people", &MakePeople},
            {L"/peopleDocument", &MakeDocumentPeople},
            {L"/customXml", &MakeCustomXml},
            {L"/customXmlProps", &MakeCustomXmlProps},
            {L"/bibliography", &MakeBibliography},
            {L"/styles", &MakeStyles},
            {L"/numbering", &MakeNumbering},
            {L"/fontTable", &MakeFontTable},
            {L"/settings", &MakeSettings},
            {L"/webSettings", &MakeWebSettings},
        };
    }

    void RegisterDocxPartCreators()
    {
        for (const Creator& c : kCreators)
            (void)SetPartCreator(EPartFactory::General, c.tail, c.create);
    }
}
