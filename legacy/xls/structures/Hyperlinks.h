#pragma once
// Hyperlink objects and the monikers that name their targets, read from
// records and, for the Word reader's shape hyperlinks, from its byte stream.
// UTF-16 texts keep their stored terminator where the layout stores one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/xls/BiffStructure.h"

namespace OSHARED
{
    class URICreateFlags : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(URICreateFlags, "URICreateFlags", XLS::StructureKind::OSHARED_URICreateFlags)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        void SetFlags(uint32_t value);

        bool createAllowRelative = false;
        bool createAllowImplicitWildcardScheme = false;
        bool createAllowImplicitFileScheme = false;
        bool createNoFrag = false;
        bool createNoCanonicalize = false;
        bool createCanonicalize = false;
        bool createFileUseDosPath = false;
        bool createDecodeExtraInfo = false;
        bool createNoDecodeExtraInfo = false;
        bool createCrackUnknownSchemes = false;
        bool createNoCrackUnknownSchemes = false;
        bool createPreProcessHtmlUri = false;
        bool createNoPreProcessHtmlUri = false;
        bool createIESettings = false;
        bool createNoIESettings = false;
        bool createNoEncodeForbiddenCharacters = false;
    };

    // The body of a moniker; the kinds below.
    class Moniker : public XLS::BiffStructure
    {
    public:
        // Reads the body with the nesting depth of composite monikers.
        virtual void LoadAtDepth(XLS::CFRecord& record, int depth);
        virtual void LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth);
        void Load(XLS::CFRecord& record) override { LoadAtDepth(record, 0); }
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override { LoadFromStreamAtDepth(reader, 0); }
    };

    // The holder of one moniker, chosen by the 16-byte class identifier that
    // starts it (not kept).
    class HyperlinkMoniker : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(HyperlinkMoniker, "HyperlinkMoniker", XLS::StructureKind::OSHARED_HyperlinkMoniker)
        void Load(XLS::CFRecord& record) override { LoadAtDepth(record, 0); }
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override { LoadFromStreamAtDepth(reader, 0); }
        void LoadAtDepth(XLS::CFRecord& record, int depth);
        void LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth);
        // The moniker for a class identifier, or null for one not known.
        static std::shared_ptr<Moniker> Create(const uint8_t clsid[16]);

        std::shared_ptr<Moniker> data;
    };

    class URLMoniker : public Moniker
    {
    public:
        XLS_STRUCTURE_IDENTITY(URLMoniker, "URLMoniker", XLS::StructureKind::OSHARED_URLMoniker)
        void LoadAtDepth(XLS::CFRecord& record, int depth) override;
        void LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth) override;

        uint32_t length = 0;
        std::wstring url;  // with its terminator when one was stored
        std::wstring serialGUID;
        uint32_t serialVersion = 0;
        URICreateFlags uriFlags;
    };

    class FileMoniker : public Moniker
    {
    public:
        XLS_STRUCTURE_IDENTITY(FileMoniker, "FileMoniker", XLS::StructureKind::OSHARED_FileMoniker)
        void LoadAtDepth(XLS::CFRecord& record, int depth) override;
        void LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth) override;

        uint16_t cAnti = 0;
        std::string ansiPath;  // with its terminator, bytes as stored
        uint16_t endServer = 0;
        uint16_t versionNumber = 0;
        uint32_t cbUnicodePathSize = 0;
        uint16_t usKeyValue = 0;
        std::wstring unicodePath;
    };

    class ItemMoniker : public Moniker
    {
    public:
        XLS_STRUCTURE_IDENTITY(ItemMoniker, "ItemMoniker", XLS::StructureKind::OSHARED_ItemMoniker)
        void LoadAtDepth(XLS::CFRecord& record, int depth) override;
        void LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth) override;

        std::string delimiterAnsi;
        std::wstring delimiterUnicode;
        std::string itemAnsi;
        std::wstring itemUnicode;
    };

    class AntiMoniker : public Moniker
    {
    public:
        XLS_STRUCTURE_IDENTITY(AntiMoniker, "AntiMoniker", XLS::StructureKind::OSHARED_AntiMoniker)
        void LoadAtDepth(XLS::CFRecord& record, int depth) override;
        void LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth) override;
        uint32_t count = 0;
    };

    class CompositeMoniker : public Moniker
    {
    public:
        XLS_STRUCTURE_IDENTITY(CompositeMoniker, "CompositeMoniker", XLS::StructureKind::OSHARED_CompositeMoniker)
        void LoadAtDepth(XLS::CFRecord& record, int depth) override;
        void LoadFromStreamAtDepth(DocFileFormat::IBinaryReader* reader, int depth) override;
        std::vector<HyperlinkMoniker> monikerArray;
    };

    // Deepest nesting of composite monikers; deeper ones read nothing.
    constexpr int kMaxMonikerDepth = 8;

    class HyperlinkObject : public XLS::BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(HyperlinkObject, "HyperlinkObject", XLS::StructureKind::OSHARED_HyperlinkObject)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;
        // A u32 count of UTF-16 units (terminator included), then the units.
        static std::wstring ReadHyperlinkString(XLS::CFRecord& record);
        static std::wstring ReadHyperlinkStringFromStream(DocFileFormat::IBinaryReader* reader);

        uint32_t streamVersion = 0;
        bool hlstmfHasMoniker = false;
        bool hlstmfIsAbsolute = false;
        bool hlstmfSiteGaveDisplayName = false;
        bool hlstmfHasLocationStr = false;
        bool hlstmfHasDisplayName = false;
        bool hlstmfHasGUID = false;
        bool hlstmfHasCreationTime = false;
        bool hlstmfHasFrameName = false;
        bool hlstmfMonikerSavedAsStr = false;
        bool hlstmfAbsFromGetdataRel = false;
        std::wstring displayName;
        std::wstring targetFrameName;
        std::wstring moniker;
        HyperlinkMoniker oleMoniker;
        std::wstring location;
        std::wstring guid;
        uint64_t fileTime = 0;

    private:
        void SetFlags(uint32_t flags);
    };
}
