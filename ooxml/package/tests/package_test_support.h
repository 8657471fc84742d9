#pragma once
// Helpers shared by the package tests: relationship texts, and a generic
// container part kind that tests enter in the factories for kinds whose
// models live elsewhere.
#include <filesystem>
#include <string>
#include <vector>

#include "ooxml/package/Document.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/FileFactory.h"
#include "ooxml/package/PartTypeEntry.h"
#include "ooxml/package/Rels.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "tests/support/TempFolder.h"

namespace PackageTest
{
    namespace fs = std::filesystem;

    inline std::string RelsFile(const std::vector<std::string>& relationships)
    {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        for (const std::string& r : relationships)
            text += r;
        return text + "</Relationships>";
    }

    inline std::string Rel(const std::string& id, const std::string& typeTail, const std::string& target,
                           bool external = false)
    {
        std::string type = typeTail.find("://") != std::string::npos
                               ? typeTail
                               : "http://schemas.openxmlformats.org/officeDocument/2006/relationships" + typeTail;
        return "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"" +
               (external ? " TargetMode=\"External\"" : "") + "/>";
    }

    // A package root for tests.
    class TestRoot : public OOX::Document, public OOX::IFileContainer
    {
    public:
        explicit TestRoot(bool spreadsheet = false) : OOX::IFileContainer(this) { m_bSpreadsheets = spreadsheet; }
    };

    // A container part of any kind: reads its relationships and children,
    // records every path it was given.
    class TestPart : public OOX::File, public OOX::IFileContainer
    {
    public:
        explicit TestPart(const OOX::CPartCreateArgs& a)
            : OOX::File(a.pDocument), OOX::IFileContainer(a.pDocument), m_oPath(a.oPath),
              m_sType(a.pRelation ? a.pRelation->Type() : std::wstring())
        {
            Paths().push_back(a.oPath.m_strFilename);
            ReadRelsAndParts(a.sRootPath, a.oPath.m_strFilename);
        }
        void ReadPart(const OOX::CPartPath&) override {}
        bool WritePart(const OOX::CPartPath&, const OOX::CPartPath&, OOX::CContentTypes&) const override
        {
            return true;
        }
        OOX::PartTypeEntry PartType() const override
        {
            return OOX::PartTypeEntry(L"", m_oPath.GetFilename(), L"", m_sType);
        }
        OOX::CPartPath PartFolder() const override { return OOX::CPartPath(); }
        OOX::CPartPath PartFileName() const override { return OOX::CPartPath(m_oPath.GetFilename(), true); }

        static OOX::FilePtr Create(const OOX::CPartCreateArgs& a) { return OOX::FilePtr(new TestPart(a)); }
        static std::vector<std::wstring>& Paths()
        {
            static std::vector<std::wstring> paths;
            return paths;
        }

        OOX::CPartPath m_oPath;
        std::wstring m_sType;
    };

    // The tails of the rows whose kinds read their file.
    inline const std::vector<std::wstring>& ReadingTails(OOX::EPartFactory factory)
    {
        static const std::vector<std::wstring> general = {L"/extended-properties",
                                                          L"/core-properties",
                                                          L"/officeDocument",
                                                          L"/theme",
                                                          L"/themeOverride",
                                                          L"/settings",
                                                          L"/fontTable",
                                                          L"/styles",
                                                          L"/bibliography",
                                                          L"/footnotes",
                                                          L"/endnotes",
                                                          L"/webSettings",
                                                          L"/numbering",
                                                          L"/header",
                                                          L"/footer",
                                                          L"/comments",
                                                          L"/commentsDocument",
                                                          L"/commentsExtended",
                                                          L"/commentsExtendedDocument",
                                                          L"/commentsIds",
                                                          L"/commentsIdsDocument",
                                                          L"/people",
                                                          L"/peopleDocument",
                                                          L"/diagramData",
                                                          L"/diagramDrawing",
                                                          L"/chartUserShapes",
                                                          L"/chart",
                                                          L"/chartEx",
                                                          L"/chartStyle",
                                                          L"/chartColorStyle",
                                                          L"/customXml",
                                                          L"/customXmlProps"};
        static const std::vector<std::wstring> spreadsheet = {L"/officeDocument",
                                                              L"/sharedStrings",
                                                              L"/styles",
                                                              L"/worksheet",
                                                              L"/theme",
                                                              L"/themeOverride",
                                                              L"/drawing",
                                                              L"/calcChain",
                                                              L"/chartsheet",
                                                              L"/table",
                                                              L"/queryTable",
                                                              L"/pivotTable",
                                                              L"/pivotCacheDefinition",
                                                              L"/pivotCacheRecords",
                                                              L"/slicerCache",
                                                              L"/slicer",
                                                              L"/vmlDrawing",
                                                              L"/chartUserShapes",
                                                              L"/comments",
                                                              L"/threadedComment",
                                                              L"/person",
                                                              L"/chart",
                                                              L"/chartEx",
                                                              L"/chartStyle",
                                                              L"/chartColorStyle",
                                                              L"/externalLink",
                                                              L"/connections",
                                                              L"/diagramData",
                                                              L"/diagramDrawing",
                                                              L"/ctrlProp",
                                                              L"/workbookComments"};
        return factory == OOX::EPartFactory::Spreadsheet ? spreadsheet : general;
    }

    // Enters TestPart for every reading row while alive; restores the rows
    // afterwards.
    class TestPartsRegistered
    {
    public:
        TestPartsRegistered()
        {
            TestPart::Paths().clear();
            for (auto factory : {OOX::EPartFactory::General, OOX::EPartFactory::Spreadsheet})
                for (const std::wstring& tail : ReadingTails(factory))
                    ok = OOX::SetPartCreator(factory, tail, &TestPart::Create) && ok;
        }
        ~TestPartsRegistered()
        {
            for (auto factory : {OOX::EPartFactory::General, OOX::EPartFactory::Spreadsheet})
                for (const std::wstring& tail : ReadingTails(factory))
                    OOX::SetPartCreator(factory, tail, nullptr);
        }
        bool ok = true;
    };

    // Collects log lines while alive.
    class LogCapture
    {
    public:
        LogCapture();
        ~LogCapture();
        std::vector<std::string> lines;
    };
}
