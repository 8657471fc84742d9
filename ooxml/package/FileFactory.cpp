#include "ooxml/package/FileFactory.h"

#include <vector>

#include "ooxml/package/ActiveX.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/package/Media.h"
#include "ooxml/package/PackagePath.h"
#include "ooxml/package/Rels.h"
#include "ooxml/package/VbaProject.h"
#include "platform/bedrock/Log.h"

namespace OOX
{
    namespace
    {
        // How a row's kind uses its target.
        enum class EArgument
        {
            Path,                // reads the file (and maybe its relationships): internal targets only
            Media,               // keeps the path of bytes it never parses; outside targets kept as text
            Target,              // keeps the unresolved target text
            TargetWhenExternal,  // the target text when outside, else as Media
        };

        struct Row
        {
            std::wstring_view tail;
            EArgument argument;
            bool needsFile;  // only made when a file exists at the path
            PartCreator builtIn;
            PartCreator creator;
        };

        template<class T>
        FilePtr MakeMedia(const CPartCreateArgs& a)
        {
            T* p = new T(a.pDocument, a.oPath, a.bExternal);
            p->m_bDocumentFlat = a.bFlatFolder;
            return FilePtr(p);
        }

        FilePtr MakeHyperLink(const CPartCreateArgs& a) { return FilePtr(new HyperLink(a.pDocument, a.oTarget)); }
        FilePtr MakeApp(const CPartCreateArgs& a) { return FilePtr(new CApp(a.pDocument, a.oPath)); }
        FilePtr MakeCore(const CPartCreateArgs& a) { return FilePtr(new CCore(a.pDocument, a.oPath)); }
        FilePtr MakeOleObject(const CPartCreateArgs& a)
        {
            OleObject* p = new OleObject(a.pDocument, a.oPath, false);
            p->m_bExternal = a.bExternal;
            p->m_bExist = p->m_bExist && !a.bExternal;
            return FilePtr(p);
        }
        FilePtr MakePackage(const CPartCreateArgs& a)
        {
            OleObject* p = new OleObject(a.pDocument, a.oPath, true);
            p->m_bExternal = a.bExternal;
            p->m_bExist = p->m_bExist && !a.bExternal;
            return FilePtr(p);
        }
        FilePtr MakeActiveXXml(const CPartCreateArgs& a)
        {
            return FilePtr(new ActiveX_xml(a.pDocument, a.sRootPath, a.oPath));
        }
        FilePtr MakeActiveXBin(const CPartCreateArgs& a)
        {
            ActiveX_bin* p = new ActiveX_bin(a.pDocument, a.oPath);
            p->m_bExternal = a.bExternal;
            p->m_bExist = p->m_bExist && !a.bExternal;
            return FilePtr(p);
        }
        FilePtr MakeVbaProject(const CPartCreateArgs& a)
        {
            return FilePtr(new VbaProject(a.pDocument, a.sRootPath, a.oPath));
        }
        FilePtr MakeJsaProject(const CPartCreateArgs& a)
        {
            JsaProject* p = new JsaProject(a.pDocument, a.oPath);
            p->m_bExternal = a.bExternal;
            p->m_bExist = p->m_bExist && !a.bExternal;
            return FilePtr(p);
        }

        constexpr EArgument P = EArgument::Path;
        constexpr EArgument M = EArgument::Media;
        constexpr EArgument T = EArgument::Target;
        constexpr EArgument TE = EArgument::TargetWhenExternal;

        Row g_general[] = {
            {L"/extended-properties", P, false, &MakeApp, nullptr},
            {L"/core-properties", P, false, &MakeCore, nullptr},
            {L"/officeDocument", P, false, nullptr, nullptr},
            {L"/theme", P, true, nullptr, nullptr},
            {L"/themeOverride", P, false, nullptr, nullptr},
            {L"/settings", P, false, nullptr, nullptr},
            {L"/fontTable", P, false, nullptr, nullptr},
            {L"/styles", P, false, nullptr, nullptr},
            {L"/bibliography", P, false, nullptr, nullptr},
            {L"/footnotes", P, false, nullptr, nullptr},
            {L"/endnotes", P, false, nullptr, nullptr},
            {L"/webSettings", P, false, nullptr, nullptr},
            {L"/hyperlink", T, false, &MakeHyperLink, nullptr},
            {L"/oleObject", M, false, &MakeOleObject, nullptr},
            {L"/image", M, false, &MakeMedia<Image>, nullptr},
            {L"/audio", M, false, &MakeMedia<Audio>, nullptr},
            {L"/video", M, false, &MakeMedia<Video>, nullptr},
            {L"/numbering", P, false, nullptr, nullptr},
            {L"/header", P, false, nullptr, nullptr},
            {L"/footer", P, false, nullptr, nullptr},
            {L"/comments", P, false, nullptr, nullptr},
            {L"/commentsDocument", P, false, nullptr, nullptr},
            {L"/commentsExtended", P, false, nullptr, nullptr},
            {L"/commentsExtendedDocument", P, false, nullptr, nullptr},
            {L"/commentsIds", P, false, nullptr, nullptr},
            {L"/commentsIdsDocument", P, false, nullptr, nullptr},
            {L"/people", P, false, nullptr, nullptr},
            {L"/peopleDocument", P, false, nullptr, nullptr},
            {L"/diagramData", P, false, nullptr, nullptr},
            {L"/diagramDrawing", P, false, nullptr, nullptr},
            {L"/chartUserShapes", P, false, nullptr, nullptr},
            {L"/package", M, false, &MakePackage, nullptr},
            {L"/chart", P, false, nullptr, nullptr},
            {L"/chartEx", P, false, nullptr, nullptr},
            {L"/chartStyle", P, false, nullptr, nullptr},
            {L"/chartColorStyle", P, false, nullptr, nullptr},
            {L"/control", P, false, &MakeActiveXXml, nullptr},
            {L"/activeXControlBinary", M, false, &MakeActiveXBin, nullptr},
            {L"/vbaProject", P, false, &MakeVbaProject, nullptr},
            {L"/jsaProject", M, false, &MakeJsaProject, nullptr},
            {L"/customXml", P, false, nullptr, nullptr},
            {L"/customXmlProps", P, false, nullptr, nullptr},
            {L"/aFChunk", M, false, &MakeMedia<Media>, nullptr},
        };

        Row g_spreadsheet[] = {
            {L"/officeDocument", P, false, nullptr, nullptr},
            {L"/sharedStrings", P, false, nullptr, nullptr},
            {L"/styles", P, false, nullptr, nullptr},
            {L"/worksheet", P, false, nullptr, nullptr},
            {L"/theme", P, true, nullptr, nullptr},
            {L"/themeOverride", P, false, nullptr, nullptr},
            {L"/drawing", P, false, nullptr, nullptr},
            {L"/calcChain", P, false, nullptr, nullptr},
            {L"/image", M, false, &MakeMedia<Image>, nullptr},
            {L"/chartsheet", P, false, nullptr, nullptr},
            {L"/table", P, false, nullptr, nullptr},
            {L"/queryTable", P, false, nullptr, nullptr},
            {L"/pivotTable", P, false, nullptr, nullptr},
            {L"/pivotCacheDefinition", P, false, nullptr, nullptr},
            {L"/pivotCacheRecords", P, false, nullptr, nullptr},
            {L"/slicerCache", P, false, nullptr, nullptr},
            {L"/slicer", P, false, nullptr, nullptr},
            {L"/vmlDrawing", P, false, nullptr, nullptr},
            {L"/chartUserShapes", P, false, nullptr, nullptr},
            {L"/comments", P, false, nullptr, nullptr},
            {L"/threadedComment", P, false, nullptr, nullptr},
            {L"/person", P, false, nullptr, nullptr},
            {L"/chart", P, false, nullptr, nullptr},
            {L"/chartEx", P, false, nullptr, nullptr},
            {L"/chartStyle", P, false, nullptr, nullptr},
            {L"/chartColorStyle", P, false, nullptr, nullptr},
            {L"/externalLink", P, false, nullptr, nullptr},
            {L"/externalLinkPath", T, false, nullptr, nullptr},
            {L"/xlPathMissing", T, false, nullptr, nullptr},
            {L"/xlStartup", T, false, nullptr, nullptr},
            {L"/xlAlternateStartup", T, false, nullptr, nullptr},
            {L"/xlLibrary", T, false, nullptr, nullptr},
            {L"/connections", P, false, nullptr, nullptr},
            {L"/oleObject", TE, false, &MakeOleObject, nullptr},
            {L"/diagramData", P, false, nullptr, nullptr},
            {L"/diagramDrawing", P, false, nullptr, nullptr},
            {L"/package", M, false, &MakePackage, nullptr},
            {L"/control", P, false, &MakeActiveXXml, nullptr},
            {L"/activeXControlBinary", M, false, &MakeActiveXBin, nullptr},
            {L"/ctrlProp", P, false, nullptr, nullptr},
            {L"/workbookComments", P, false, nullptr, nullptr},
        };

        std::pair<Row*, size_t> Rows(EPartFactory eFactory) noexcept
        {
            if (eFactory == EPartFactory::Spreadsheet) return {g_spreadsheet, std::size(g_spreadsheet)};
            return {g_general, std::size(g_general)};
        }

        PartCreator CreatorOf(const Row& row) noexcept { return row.creator ? row.creator : row.builtIn; }

        std::wstring_view Tail(std::wstring_view type) noexcept
        {
            const size_t pos = type.rfind(L'/');
            return pos == std::wstring_view::npos ? type : type.substr(pos);
        }

        // The parts being read on this thread, outermost first (canonical
        // paths), and the number read since the chain was last empty.
        struct ReadingState
        {
            std::vector<std::wstring> chain;
            size_t partsRead = 0;
        };
        thread_local ReadingState t_reading;

        class ChainEntry
        {
        public:
            explicit ChainEntry(std::wstring key) { t_reading.chain.push_back(std::move(key)); }
            ~ChainEntry() { t_reading.chain.pop_back(); }
            ChainEntry(const ChainEntry&) = delete;
            ChainEntry& operator=(const ChainEntry&) = delete;
        };

        FilePtr Unknown(Document* pDocument) { return FilePtr(new UnknowTypeFile(pDocument)); }

        FilePtr Create(EPartFactory eFactory, const std::wstring& sRootPath, const CPartPath& oPartFolder,
                       const Rels::CRelationShip* pRelation, Document* pDocument)
        {
            if (!pRelation) return Unknown(pDocument);
            const auto [rows, count] = Rows(eFactory);
            const Row* pRow = nullptr;
            const std::wstring_view sTail = Tail(pRelation->Type());
            for (size_t i = 0; i < count; ++i)
            {
                if (rows[i].tail == sTail)
                {
                    pRow = &rows[i];
                    break;
                }
            }
            if (!pRow || !CreatorOf(*pRow)) return Unknown(pDocument);
            const PartCreator creator = CreatorOf(*pRow);

            CPartCreateArgs args;
            args.pDocument = pDocument;
            args.sRootPath = sRootPath;
            args.oTarget = pRelation->Target();
            args.bExternal = pRelation->IsExternal();
            args.pRelation = pRelation;
            const std::wstring& sTarget = args.oTarget.m_strFilename;
            args.bFlatFolder = !(sTarget.size() >= 3 && sTarget[0] == L'.' && sTarget[1] == L'.' &&
                                 (sTarget[2] == L'/' || sTarget[2] == L'\\'));
            const CPartPath oResolved = (args.oTarget.m_bRooted && !sRootPath.empty()) ? JoinPath(sRootPath, sTarget)
                                                                                       : JoinPath(oPartFolder, sTarget);

            if (pRow->argument == EArgument::Target)
            {
                args.oPath = oResolved;
                return creator(args);
            }
            if (args.bExternal)
            {
                // Outside targets are kept as text and never opened; a kind
                // that reads its file gets nothing to read.
                if (pRow->argument == EArgument::Path) return Unknown(pDocument);
                args.oPath = args.oTarget;
                return creator(args);
            }

            std::wstring sPath = oResolved.m_strFilename;
            std::wstring sCanonical;
            const EPackageFileState eState = ResolvePackageFile(
                sRootPath, sPath, pRow->argument == EArgument::Path ? PackageFileSizeLimit() : 0, &sCanonical);
            if (eState == EPackageFileState::Refused)
            {
                NSLog::Warning(L"Package part \"" + sTarget +
                               L"\" is outside the package, not a regular file or too large; it is skipped");
                return Unknown(pDocument);
            }
            if (eState == EPackageFileState::Missing && pRow->needsFile) return Unknown(pDocument);
            args.oPath = CPartPath(sPath, true);
            if (pRow->argument != EArgument::Path) return creator(args);

            // Kinds that read their file may read further relationships: stop
            // at cycles, too deep chains and runaway fan-out.
            std::wstring sKey = eState != EPackageFileState::Regular ? sPath
                                : !sCanonical.empty()                ? std::move(sCanonical)
                                                                     : CanonicalPath(sPath);
            if (sKey.empty()) sKey = sPath;
            if (t_reading.chain.empty()) t_reading.partsRead = 0;
            for (const std::wstring& sReading : t_reading.chain)
            {
                if (sReading == sKey)
                {
                    NSLog::Warning(L"Package part \"" + sTarget + L"\" refers back to itself; it is not read again");
                    return Unknown(pDocument);
                }
            }
            if (t_reading.chain.size() >= kMaxPartNesting || t_reading.partsRead >= kMaxPartsPerBranch)
            {
                NSLog::Warning(L"Package part \"" + sTarget + L"\" is nested too deeply or too often; it is skipped");
                return Unknown(pDocument);
            }
            ++t_reading.partsRead;
            ChainEntry entry(std::move(sKey));
            return creator(args);
        }
    }

    bool SameRelationshipType(std::wstring_view sRelationshipType, std::wstring_view sEntryRelationshipType) noexcept
    {
        return Tail(sRelationshipType) == Tail(sEntryRelationshipType);
    }

    bool SetPartCreator(EPartFactory eFactory, std::wstring_view sTypeTail, PartCreator pCreator)
    {
        const auto [rows, count] = Rows(eFactory);
        for (size_t i = 0; i < count; ++i)
        {
            if (rows[i].tail == sTypeTail)
            {
                rows[i].creator = pCreator;
                return true;
            }
        }
        return false;
    }

    size_t PartFactoryRowCount(EPartFactory eFactory) noexcept { return Rows(eFactory).second; }

    size_t PartCreatorCount(EPartFactory eFactory) noexcept
    {
        const auto [rows, count] = Rows(eFactory);
        size_t n = 0;
        for (size_t i = 0; i < count; ++i)
            n += CreatorOf(rows[i]) ? 1 : 0;
        return n;
    }

    FilePtr CreatePart(const std::wstring& sRootPath, const CPartPath& oPartFolder,
                       const Rels::CRelationShip* pRelation, Document* pDocument)
    {
        return Create(EPartFactory::General, sRootPath, oPartFolder, pRelation, pDocument);
    }

    namespace Spreadsheet
    {
        FilePtr CreatePart(const std::wstring& sRootPath, const CPartPath& oPartFolder,
                           const Rels::CRelationShip* pRelation, Document* pDocument)
        {
            return Create(EPartFactory::Spreadsheet, sRootPath, oPartFolder, pRelation, pDocument);
        }
    }
}
