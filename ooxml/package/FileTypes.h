#pragma once
// The part-type catalogue: one entry per part kind, built before the program's
// main work starts and never changed.
#include <string_view>

#include "ooxml/package/PartTypeEntry.h"

namespace OOX
{
    namespace FileTypes
    {
        // Hosts of the relationship types and namespaces.
        inline constexpr std::wstring_view kTransitionalHost = L"http://schemas.openxmlformats.org";
        inline constexpr std::wstring_view kExtensionHost = L"http://schemas.microsoft.com";
        // The system's own relationship types (same for reading and writing).
        inline constexpr std::wstring_view kOwnHost = L"http://schemas.quillstack.org";

        inline constexpr std::wstring_view kRelationshipsNamespace =
            L"http://schemas.openxmlformats.org/package/2006/relationships";
        inline constexpr std::wstring_view kContentTypesNamespace =
            L"http://schemas.openxmlformats.org/package/2006/content-types";

        // Package level.
        extern const PartTypeEntry Core, App;
        extern const PartTypeEntry Document, DocumentMacro;
        extern const PartTypeEntry Workbook, WorkbookMacro;
        extern const PartTypeEntry Presentation, PresentationMacro;
        extern const PartTypeEntry Theme, ThemeOverride;
        extern const PartTypeEntry CustomXml, CustomXmlProps, Bibliography;

        // Word-processing parts.
        extern const PartTypeEntry Style, Numbering, FontTable, Setting, WebSetting;
        extern const PartTypeEntry FootNote, EndNote, Header, Footer;
        extern const PartTypeEntry Comments, CommentsExt, CommentsIds, People;
        extern const PartTypeEntry DocumentComments, DocumentCommentsExt, DocumentCommentsIds, DocumentPeople;
        extern const PartTypeEntry AltChunk;

        // Spreadsheet parts.
        extern const PartTypeEntry Worksheet, Chartsheet, SharedStrings, SpreadsheetStyles, CalcChain, Connections;
        extern const PartTypeEntry Persons, ExternalLinks, Drawings, SpreadsheetComments, ThreadedComments;
        extern const PartTypeEntry Table, QueryTable, PivotTable, PivotCacheDefinition, PivotCacheRecords;
        extern const PartTypeEntry Slicer, SlicerCache, CtrlProp, WorkbookComments;
        extern const PartTypeEntry ExternalLinkPath, ExternalLinkPathStartup, ExternalLinkPathAlternateStartup,
            ExternalLinkPathLibrary, ExternalLinkPathMissing;

        // Charts, drawings and diagrams.
        extern const PartTypeEntry Chart, ChartEx, ChartStyle, ChartColors, ChartDrawing;
        extern const PartTypeEntry DiagramData, DiagramDrawing, VmlDrawing;

        // Media, embedded objects, controls and macro projects.
        extern const PartTypeEntry Image, Audio, Video, Media, OleObject, EmbeddedPackage, EmbeddedWorkbook;
        extern const PartTypeEntry ActiveX_xml, ActiveX_bin, VbaProject, JsaProject;

        // Presentation parts.
        extern const PartTypeEntry Slide, SlideLayout, SlideMaster, NotesSlide, NotesMaster, HandoutMaster;
        extern const PartTypeEntry PresentationComments, CommentAuthors, PresProps, ViewProps, TableStyles,
            LegacyDiagramText;

        // Relationship-only and unknown.
        extern const PartTypeEntry HyperLink, Unknown;

        // "[Content_Types].xml", the content-type list in the package folder.
        extern const CPartPath ContentTypes;
    }
}

namespace PPTX
{
    struct PartFolderPair
    {
        std::wstring_view relationshipType;
        std::wstring_view folder;
    };
    // Where a presentation reader looks for a part whose target is missing:
    // nine (relationship type, folder) pairs, compared whole and exactly.
    extern const PartFolderPair PartFolderMap[9];
    // The folder of the first pair whose type equals the given one; false
    // when there is none.
    bool FindPartFolder(std::wstring_view relationshipType, std::wstring_view& folder) noexcept;
}
