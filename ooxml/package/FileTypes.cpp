#include "ooxml/package/FileTypes.h"

namespace OOX
{
    PartTypeEntry::PartTypeEntry(const std::wstring& folder, const std::wstring& fileName,
                                 const std::wstring& contentType, const std::wstring& relationshipType,
                                 const std::wstring& numberingKey, bool numberedInContainer, bool numberedPackageWide)
        : m_sContentType(contentType), m_sRelationshipType(relationshipType), m_sNumberingKey(numberingKey),
          m_oDefaultFolder(folder, true), m_oDefaultFileName(fileName, true),
          m_bNumberedInContainer(numberedInContainer), m_bNumberedPackageWide(numberedPackageWide)
    {
    }

    namespace FileTypes
    {
        namespace
        {
            std::wstring T(std::wstring_view path) { return std::wstring(kTransitionalHost) + std::wstring(path); }
            std::wstring X(std::wstring_view path) { return std::wstring(kExtensionHost) + std::wstring(path); }
            std::wstring S(std::wstring_view path) { return std::wstring(kOwnHost) + std::wstring(path); }
            std::wstring R(std::wstring_view name)
            {
                return T(L"/officeDocument/2006/relationships/") + std::wstring(name);
            }

            const std::wstring kWml = L"application/vnd.openxmlformats-officedocument.wordprocessingml.";
            const std::wstring kSml = L"application/vnd.openxmlformats-officedocument.spreadsheetml.";
            const std::wstring kPml = L"application/vnd.openxmlformats-officedocument.presentationml.";
            const std::wstring kDml = L"application/vnd.openxmlformats-officedocument.drawingml.";

            constexpr bool kContainer = true;
            constexpr bool kPackage = true;
        }

        // Package level.
        const PartTypeEntry Core(L"docProps", L"core.xml",
                                 L"application/vnd.openxmlformats-package.core-properties+xml",
                                 T(L"/package/2006/relationships/metadata/core-properties"));
        const PartTypeEntry App(L"docProps", L"app.xml",
                                L"application/vnd.openxmlformats-officedocument.extended-properties+xml",
                                R(L"extended-properties"));
        const PartTypeEntry Document(L"word", L"document.xml", kWml + L"document.main+xml", R(L"officeDocument"));
        const PartTypeEntry DocumentMacro(L"word", L"document.xml",
                                          L"application/vnd.ms-word.document.macroEnabled.main+xml",
                                          R(L"officeDocument"));
        const PartTypeEntry Workbook(L"xl", L"workbook.xml", kSml + L"sheet.main+xml", R(L"officeDocument"));
        const PartTypeEntry WorkbookMacro(L"xl", L"workbook.xml",
                                          L"application/vnd.ms-excel.sheet.macroEnabled.main+xml",
                                          R(L"officeDocument"));
        const PartTypeEntry Presentation(L"ppt", L"presentation.xml", kPml + L"presentation.main+xml",
                                         R(L"officeDocument"));
        const PartTypeEntry PresentationMacro(L"ppt", L"presentation.xml",
                                              L"application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml",
                                              R(L"officeDocument"));
        const PartTypeEntry Theme(L"theme", L"theme.xml", L"application/vnd.openxmlformats-officedocument.theme+xml",
                                  R(L"theme"), L"theme", kContainer, false);
        const PartTypeEntry ThemeOverride(L"themeOverride", L"themeOverride.xml",
                                          L"application/vnd.openxmlformats-officedocument.theme+xml",
                                          R(L"themeOverride"), L"themeOverride", kContainer, false);
        // Custom XML items and the bibliography share the folder and the
        // name "item.xml": new ones are numbered under one key in their
        // container ("item1.xml" ...); read ones keep their names.
        const PartTypeEntry CustomXml(L"customXml", L"item.xml", L"", R(L"customXml"), L"customXml/item", kContainer,
                                      false);
        const PartTypeEntry CustomXmlProps(L"customXml", L"itemProps.xml",
                                           L"application/vnd.openxmlformats-officedocument.customXmlProperties+xml",
                                           R(L"customXmlProps"), L"customXml/itemProps", kContainer, false);
        const PartTypeEntry Bibliography(L"customXml", L"item.xml", L"", R(L"bibliography"), L"customXml/item",
                                         kContainer, false);

        // Word-processing parts.
        const PartTypeEntry Style(L"", L"styles.xml", kWml + L"styles+xml", R(L"styles"));
        const PartTypeEntry Numbering(L"", L"numbering.xml", kWml + L"numbering+xml", R(L"numbering"));
        const PartTypeEntry FontTable(L"", L"fontTable.xml", kWml + L"fontTable+xml", R(L"fontTable"));
        const PartTypeEntry Setting(L"", L"settings.xml", kWml + L"settings+xml", R(L"settings"));
        const PartTypeEntry WebSetting(L"", L"webSettings.xml", kWml + L"webSettings+xml", R(L"webSettings"));
        const PartTypeEntry FootNote(L"", L"footnotes.xml", kWml + L"footnotes+xml", R(L"footnotes"));
        const PartTypeEntry EndNote(L"", L"endnotes.xml", kWml + L"endnotes+xml", R(L"endnotes"));
        // A document has several headers and footers: new ones are numbered
        // in their container ("header1.xml" ...); read ones keep their names.
        const PartTypeEntry Header(L"", L"header.xml", kWml + L"header+xml", R(L"header"), L"header", kContainer,
                                   false);
        const PartTypeEntry Footer(L"", L"footer.xml", kWml + L"footer+xml", R(L"footer"), L"footer", kContainer,
                                   false);
        const PartTypeEntry Comments(L"", L"comments.xml", kWml + L"comments+xml", R(L"comments"));
        const PartTypeEntry CommentsExt(L"", L"commentsExtended.xml", kWml + L"commentsExtended+xml",
                                        X(L"/office/2011/relationships/commentsExtended"));
        const PartTypeEntry CommentsIds(L"", L"commentsIds.xml", kWml + L"commentsIds+xml",
                                        X(L"/office/2016/09/relationships/commentsIds"));
        const PartTypeEntry People(L"", L"people.xml", kWml + L"people+xml", X(L"/office/2011/relationships/people"));
        const PartTypeEntry DocumentComments(L"", L"commentsDocument.xml", kWml + L"comments+xml",
                                             S(L"/commentsDocument"));
        const PartTypeEntry DocumentCommentsExt(L"", L"commentsExtendedDocument.xml", kWml + L"commentsExtended+xml",
                                                S(L"/commentsExtendedDocument"));
        const PartTypeEntry DocumentCommentsIds(L"", L"commentsIdsDocument.xml", kWml + L"commentsIds+xml",
                                                S(L"/commentsIdsDocument"));
        const PartTypeEntry DocumentPeople(L"", L"peopleDocument.xml", kWml + L"people+xml", S(L"/peopleDocument"));
        const PartTypeEntry AltChunk(L"embeddings", L"", L"", R(L"aFChunk"));

        // Spreadsheet parts.
        const PartTypeEntry Worksheet(L"worksheets", L"sheet.xml", kSml + L"worksheet+xml", R(L"worksheet"),
                                      L"worksheets/sheet", kContainer, false);
        const PartTypeEntry Chartsheet(L"chartsheets", L"sheet.xml", kSml + L"chartsheet+xml", R(L"chartsheet"),
                                       L"chartsheets/sheet", kContainer, false);
        const PartTypeEntry SharedStrings(L"", L"sharedStrings.xml", kSml + L"sharedStrings+xml", R(L"sharedStrings"));
        const PartTypeEntry SpreadsheetStyles(L"", L"styles.xml", kSml + L"styles+xml", R(L"styles"));
        const PartTypeEntry CalcChain(L"", L"calcChain.xml", kSml + L"calcChain+xml", R(L"calcChain"));
        const PartTypeEntry Connections(L"", L"connections.xml", kSml + L"connections+xml", R(L"connections"));
        const PartTypeEntry Persons(L"persons", L"person.xml", L"application/vnd.ms-excel.person+xml",
                                    X(L"/office/2017/10/relationships/person"));
        const PartTypeEntry ExternalLinks(L"externalLinks", L"externalLink.xml", kSml + L"externalLink+xml",
                                          R(L"externalLink"), L"externalLinks/externalLink", false, kPackage);
        const PartTypeEntry Drawings(L"../drawings", L"drawing.xml",
                                     L"application/vnd.openxmlformats-officedocument.drawing+xml", R(L"drawing"),
                                     L"drawings/drawing", false, kPackage);
        const PartTypeEntry SpreadsheetComments(L"../", L"comments.xml", kSml + L"comments+xml", R(L"comments"),
                                                L"comments", false, kPackage);
        const PartTypeEntry ThreadedComments(L"../threadedComments", L"threadedComment.xml",
                                             L"application/vnd.ms-excel.threadedcomments+xml",
                                             X(L"/office/2017/10/relationships/threadedComment"),
                                             L"threadedComments/threadedComment", false, kPackage);
        const PartTypeEntry Table(L"../tables", L"table.xml", kSml + L"table+xml", R(L"table"), L"tables/table", false,
                                  kPackage);
        const PartTypeEntry QueryTable(L"../queryTables", L"queryTable.xml", kSml + L"queryTable+xml", R(L"queryTable"),
                                       L"queryTables/queryTable", false, kPackage);
        const PartTypeEntry PivotTable(L"../pivotTables", L"pivotTable.xml", kSml + L"pivotTable+xml", R(L"pivotTable"),
                                       L"pivotTables/pivotTable", false, kPackage);
        const PartTypeEntry PivotCacheDefinition(L"pivotCache", L"pivotCacheDefinition.xml",
                                                 kSml + L"pivotCacheDefinition+xml", R(L"pivotCacheDefinition"),
                                                 L"pivotCache/pivotCacheDefinition", kContainer, false);
        const PartTypeEntry PivotCacheRecords(L"pivotCache", L"pivotCacheRecords.xml", kSml + L"pivotCacheRecords+xml",
                                              R(L"pivotCacheRecords"), L"pivotCache/pivotCacheRecords", false,
                                              kPackage);
        const PartTypeEntry Slicer(L"../slicers", L"slicer.xml", L"application/vnd.ms-excel.slicer+xml",
                                   X(L"/office/2007/relationships/slicer"), L"slicers/slicer", false, kPackage);
        const PartTypeEntry SlicerCache(L"slicerCaches", L"slicerCache.xml",
                                        L"application/vnd.ms-excel.slicerCache+xml",
                                        X(L"/office/2007/relationships/slicerCache"), L"slicerCaches/slicerCache",
                                        kContainer, false);
        const PartTypeEntry CtrlProp(L"../ctrlProps", L"ctrlProp.xml",
                                     L"application/vnd.ms-excel.controlproperties+xml", R(L"ctrlProp"),
                                     L"ctrlProps/ctrlProp", false, kPackage);
        const PartTypeEntry WorkbookComments(L"", L"workbookComments.bin", L"", S(L"/workbookComments"));
        const PartTypeEntry ExternalLinkPath(L"", L"", L"", R(L"externalLinkPath"));
        const PartTypeEntry ExternalLinkPathStartup(L"", L"", L"",
                                                    X(L"/office/2006/relationships/xlExternalLinkPath/xlStartup"));
        const PartTypeEntry ExternalLinkPathAlternateStartup(
            L"", L"", L"", X(L"/office/2006/relationships/xlExternalLinkPath/xlAlternateStartup"));
        const PartTypeEntry ExternalLinkPathLibrary(L"", L"", L"",
                                                    X(L"/office/2006/relationships/xlExternalLinkPath/xlLibrary"));
        const PartTypeEntry ExternalLinkPathMissing(L"", L"", L"",
                                                    X(L"/office/2006/relationships/xlExternalLinkPath/xlPathMissing"));

        // Charts, drawings and diagrams.
        const PartTypeEntry Chart(L"charts", L"chart.xml", kDml + L"chart+xml", R(L"chart"), L"charts/chart", false,
                                  kPackage);
        const PartTypeEntry ChartEx(L"charts", L"chartEx.xml", L"application/vnd.ms-office.chartex+xml",
                                    X(L"/office/2014/relationships/chartEx"), L"charts/chartEx", false, kPackage);
        const PartTypeEntry ChartStyle(L"charts", L"style.xml", L"application/vnd.ms-office.chartstyle+xml",
                                       X(L"/office/2011/relationships/chartStyle"), L"charts/style", false, kPackage);
        const PartTypeEntry ChartColors(L"charts", L"colors.xml", L"application/vnd.ms-office.chartcolorstyle+xml",
                                        X(L"/office/2011/relationships/chartColorStyle"), L"charts/colors", false,
                                        kPackage);
        const PartTypeEntry ChartDrawing(L"drawings", L"drawing.xml", kDml + L"chartshapes+xml", R(L"chartUserShapes"),
                                         L"drawings/drawing", false, kPackage);
        const PartTypeEntry DiagramData(L"diagrams", L"data.xml", kDml + L"diagramData+xml", R(L"diagramData"),
                                        L"diagrams/data", false, kPackage);
        const PartTypeEntry DiagramDrawing(L"diagrams", L"drawing.xml", kDml + L"diagramDrawing+xml",
                                           X(L"/office/2007/relationships/diagramDrawing"), L"diagrams/drawing", false,
                                           kPackage);
        const PartTypeEntry VmlDrawing(L"drawings", L"vmlDrawing.vml",
                                       L"application/vnd.openxmlformats-officedocument.vmlDrawing", R(L"vmlDrawing"),
                                       L"drawings/vmlDrawing", false, kPackage);

        // Media, embedded objects, controls and macro projects.
        const PartTypeEntry Image(L"media", L"image", L"", R(L"image"));
        const PartTypeEntry Audio(L"media", L"audio", L"", R(L"audio"));
        const PartTypeEntry Video(L"media", L"video", L"", R(L"video"));
        const PartTypeEntry Media(L"media", L"media", L"", R(L"media"));
        const PartTypeEntry OleObject(L"embeddings", L"oleObject.bin", L"", R(L"oleObject"));
        const PartTypeEntry EmbeddedPackage(L"embeddings", L"", L"", R(L"package"));
        const PartTypeEntry EmbeddedWorkbook(L"embeddings", L"Microsoft_Office_Excel_Worksheet.xlsx", L"",
                                             R(L"package"));
        const PartTypeEntry ActiveX_xml(L"activeX", L"activeX.xml", L"application/vnd.ms-office.activeX+xml",
                                        R(L"control"));
        const PartTypeEntry ActiveX_bin(L"activeX", L"activeX.bin", L"application/vnd.ms-office.activeX",
                                        X(L"/office/2006/relationships/activeXControlBinary"));
        const PartTypeEntry VbaProject(L"", L"vbaProject.bin", L"application/vnd.ms-office.vbaProject",
                                       X(L"/office/2006/relationships/vbaProject"));
        const PartTypeEntry JsaProject(L"", L"jsaProject.bin", L"", S(L"/jsaProject"));

        // Presentation parts.
        const PartTypeEntry Slide(L"slides", L"slide.xml", kPml + L"slide+xml", R(L"slide"));
        const PartTypeEntry SlideLayout(L"slideLayouts", L"slideLayout.xml", kPml + L"slideLayout+xml",
                                        R(L"slideLayout"));
        const PartTypeEntry SlideMaster(L"slideMasters", L"slideMaster.xml", kPml + L"slideMaster+xml",
                                        R(L"slideMaster"));
        const PartTypeEntry NotesSlide(L"notesSlides", L"notesSlide.xml", kPml + L"notesSlide+xml", R(L"notesSlide"));
        const PartTypeEntry NotesMaster(L"notesMasters", L"notesMaster.xml", kPml + L"notesMaster+xml",
                                        R(L"notesMaster"));
        const PartTypeEntry HandoutMaster(L"handoutMasters", L"handoutMaster.xml", kPml + L"handoutMaster+xml",
                                          R(L"handoutMaster"));
        const PartTypeEntry PresentationComments(L"comments", L"comment.xml", kPml + L"comment+xml", R(L"comments"));
        const PartTypeEntry CommentAuthors(L"", L"commentAuthors.xml", kPml + L"commentAuthors.main+xml",
                                           R(L"commentAuthors"));
        const PartTypeEntry PresProps(L"", L"presProps.xml", kPml + L"presProps+xml", R(L"presProps"));
        const PartTypeEntry ViewProps(L"", L"viewProps.xml", kPml + L"viewProps+xml", R(L"viewProps"));
        const PartTypeEntry TableStyles(L"", L"tableStyles.xml", kPml + L"tableStyles+xml", R(L"tableStyles"));
        const PartTypeEntry LegacyDiagramText(L"", L"legacyDiagramText.bin", L"",
                                              X(L"/office/2006/relationships/legacyDiagramText"));

        // Relationship-only and unknown.
        const PartTypeEntry HyperLink(L"", L"", L"", R(L"hyperlink"));
        const PartTypeEntry Unknown(L"", L"", L"", L"");

        const CPartPath ContentTypes(L"[Content_Types].xml", true);
    }
}

namespace PPTX
{
#define TX_PML_REL(name) L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" name
    const PartFolderPair PartFolderMap[9] = {
        {TX_PML_REL(L"slide"), L"slides"},
        {TX_PML_REL(L"slideLayout"), L"slideLayouts"},
        {TX_PML_REL(L"slideMaster"), L"slideMasters"},
        {TX_PML_REL(L"notesSlide"), L"notesSlides"},
        {TX_PML_REL(L"notesMaster"), L"notesMasters"},
        {TX_PML_REL(L"handoutMaster"), L"handoutMasters"},
        {TX_PML_REL(L"comments"), L"comments"},
        {TX_PML_REL(L"commentAuthors"), L""},
        {TX_PML_REL(L"theme"), L"theme"},
    };
#undef TX_PML_REL

    bool FindPartFolder(std::wstring_view relationshipType, std::wstring_view& folder) noexcept
    {
        for (const PartFolderPair& pair : PartFolderMap)
        {
            if (pair.relationshipType == relationshipType)
            {
                folder = pair.folder;
                return true;
            }
        }
        return false;
    }
}
