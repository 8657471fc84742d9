// The package layer's document-properties parts take their values from the
// presentation model's parts here, beside that model: the package layer
// itself does not depend on it.
#include "ooxml/package/DocProps.h"
#include "ooxml/pptx/App.h"
#include "ooxml/pptx/Core.h"

namespace OOX
{
    namespace
    {
        // The target takes a copy of the source's value when it is set.
        template<class T>
        void CopyIfSet(NSCommon::nullable<T>& target, const NSCommon::nullable<T>& source)
        {
            if (source.IsSet()) target = *source;
        }
    }

    void CApp::FromPptx(const PPTX::App& oApp)
    {
        CopyIfSet(m_sApplication, oApp.Application);
        CopyIfSet(m_sAppVersion, oApp.AppVersion);
        CopyIfSet(m_nCharacters, oApp.Characters);
        CopyIfSet(m_nCharactersWithSpaces, oApp.CharactersWithSpaces);
        CopyIfSet(m_sCompany, oApp.Company);
        CopyIfSet(m_nDocSecurity, oApp.DocSecurity);
        CopyIfSet(m_nHiddenSlides, oApp.HiddenSlides);
        CopyIfSet(m_sHyperlinkBase, oApp.HyperlinkBase);
        CopyIfSet(m_bHyperlinksChanged, oApp.HyperlinksChanged);
        CopyIfSet(m_nLines, oApp.Lines);
        CopyIfSet(m_bLinksUpToDate, oApp.LinksUpToDate);
        CopyIfSet(m_sManager, oApp.Manager);
        CopyIfSet(m_nMMClips, oApp.MMClips);
        CopyIfSet(m_nNotes, oApp.Notes);
        CopyIfSet(m_nPages, oApp.Pages);
        CopyIfSet(m_nParagraphs, oApp.Paragraphs);
        CopyIfSet(m_sPresentationFormat, oApp.PresentationFormat);
        CopyIfSet(m_bScaleCrop, oApp.ScaleCrop);
        CopyIfSet(m_bSharedDoc, oApp.SharedDoc);
        CopyIfSet(m_nSlides, oApp.Slides);
        CopyIfSet(m_sTemplate, oApp.Template);
        CopyIfSet(m_nTotalTime, oApp.TotalTime);
        CopyIfSet(m_nWords, oApp.Words);
    }

    void CCore::FromPptx(const PPTX::Core& oCore)
    {
        CopyIfSet(m_sCategory, oCore.category);
        CopyIfSet(m_sContentStatus, oCore.contentStatus);
        CopyIfSet(m_sCreated, oCore.created);
        CopyIfSet(m_sCreator, oCore.creator);
        CopyIfSet(m_sDescription, oCore.description);
        CopyIfSet(m_sIdentifier, oCore.identifier);
        CopyIfSet(m_sKeywords, oCore.keywords);
        CopyIfSet(m_sLanguage, oCore.language);
        CopyIfSet(m_sLastModifiedBy, oCore.lastModifiedBy);
        CopyIfSet(m_sLastPrinted, oCore.lastPrinted);
        CopyIfSet(m_sModified, oCore.modified);
        CopyIfSet(m_sRevision, oCore.revision);
        CopyIfSet(m_sSubject, oCore.subject);
        CopyIfSet(m_sTitle, oCore.title);
        CopyIfSet(m_sVersion, oCore.version);
    }
}
