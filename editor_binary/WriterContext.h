#pragma once
// The state the format writers share through the editor-binary writer: the
// writer context (numbering of shared parts, the image store, the embedded
// fonts manager) and the embedded-fonts manager with its used-character set.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace NSBinPptxRW
{
    // The drawing converter's store of the images the writers write: one
    // stored name per image. Its operations come with the drawing converter.
    class CImageStore
    {
    public:
        void Clear() {}
    };

    // The font files of one family found for embedding (paths empty and
    // face indexes -1 until found).
    struct CEmbeddedFontFiles
    {
        std::wstring family;
        std::wstring regular;
        int32_t regularIndex = -1;
        std::wstring bold;
        int32_t boldIndex = -1;
        std::wstring italic;
        int32_t italicIndex = -1;
        std::wstring boldItalic;
        int32_t boldItalicIndex = -1;
    };

    // A media file stored for the binary being written: "media", its number
    // and the source's extension.
    struct CMediaFileInfo
    {
        std::wstring m_sPrefix = L"media";
        int32_t m_nNumber = 0;
        std::wstring m_sExtension;
        // The file name in the media folder; empty when nothing was stored.
        std::wstring GetFileName() const;
    };

    // The media files of the binary being written: each source gets one
    // record and is copied once into the media folder. Only regular local
    // files are taken; an address (a web, FTP or file URL) is never fetched
    // and gets an empty record.
    class CMediaManager
    {
    public:
        CMediaFileInfo RegisterMedia(const std::wstring& source, const std::wstring& mediaFolder);
        void Clear()
        {
            m_mapMedia.clear();
            m_nNext = 0;
        }

    private:
        std::map<std::wstring, CMediaFileInfo> m_mapMedia;
        int32_t m_nNext = 0;
    };

    // Where the files of a font family are looked up.
    class IFontSource
    {
    public:
        virtual ~IFontSource() = default;
        // Fills the files found for the family; false when none was found.
        virtual bool FindFontFiles(const std::wstring& family, CEmbeddedFontFiles& files) = 0;
    };

    // The embedding state: the fonts to embed, the characters the document
    // uses and the folder of the embedded fonts.
    class CUsedCharsSet
    {
    public:
        // Enters each UTF-16 unit of the text in its lower-case and its
        // upper-case form (simple case mapping).
        void AddText(std::wstring_view text);
        // Registers a family once: its files are looked up through the source
        // (without one nothing is found, and the family is still recorded).
        void CheckFont(const std::wstring& family, IFontSource* pSource);

        std::map<std::wstring, CEmbeddedFontFiles> m_mapFonts;
        std::set<char16_t> m_setChars;
        std::wstring m_sEmbeddedFontsFolder;
    };

    // The writer's font state for one conversion: the typeface map through
    // which every typeface written passes, and the embedding of fonts (when
    // switched on, the writers collect the characters they write).
    class CEmbeddedFontsManager
    {
    public:
        CEmbeddedFontsManager() = default;
        CEmbeddedFontsManager(const CEmbeddedFontsManager&) = delete;
        CEmbeddedFontsManager& operator=(const CEmbeddedFontsManager&) = delete;

        // Theme font references ("+mj...", "+mn...") unchanged; an empty name
        // as "Arial"; a name met for the first time maps to itself.
        std::wstring MapTypeface(const std::wstring& name);
        // The characters of the text, when embedding is on.
        void AddText(std::wstring_view text) { m_oUsedChars.AddText(text); }
        // Registers a family with the font source.
        void RegisterFont(const std::wstring& family) { m_oUsedChars.CheckFont(family, m_pFontSource.get()); }
        void SetFontSource(std::unique_ptr<IFontSource> pSource) { m_pFontSource = std::move(pSource); }

        std::map<std::wstring, std::wstring> m_mapTypefaces;
        std::wstring m_sName;
        bool m_bIsEmbeddedFonts = false;
        CUsedCharsSet m_oUsedChars;

    private:
        std::unique_ptr<IFontSource> m_pFontSource;
    };
    // The text model's name for it.
    using CWriterFontState = CEmbeddedFontsManager;

    // The shared writer context: the numbering of the shared parts a writer
    // writes, the image store and the embedded-fonts manager.
    class CWriterContext
    {
    public:
        CWriterContext();
        ~CWriterContext();
        CWriterContext(const CWriterContext&) = delete;
        CWriterContext& operator=(const CWriterContext&) = delete;

        // Uses the manager given (not owned), or, for null, a new one of its
        // own; a manager it owned before is deleted.
        void SetEmbeddedFontsManager(CEmbeddedFontsManager* pManager);
        // A manager of its own when none is set.
        void EnsureEmbeddedFontsManager();
        CEmbeddedFontsManager* GetEmbeddedFontsManager() const noexcept { return m_pFontsManager; }
        CImageStore& ImageStore() noexcept { return *m_pImageStore; }
        CMediaManager& MediaManager() noexcept { return m_oMediaManager; }

        // Numbering of the shared parts (themes, masters, layouts, notes) by
        // the identity of their objects, and the lists the presentation
        // writer fills.
        std::map<const void*, int32_t> m_mapThemes, m_mapMasters, m_mapLayouts, m_mapNotesMasters, m_mapNotes,
            m_mapSlides;
        struct CMasterInfo
        {
            int32_t theme = -1;
            std::vector<int32_t> layouts;
        };
        std::vector<CMasterInfo> m_arMasters;
        std::vector<int32_t> m_arSlideLayouts, m_arSlideNotes, m_arNotesMasters, m_arNotesMasterThemes;

    private:
        std::unique_ptr<CImageStore> m_pImageStore;
        CMediaManager m_oMediaManager;
        CEmbeddedFontsManager* m_pFontsManager = nullptr;
        bool m_bOwnsFontsManager = true;
    };
}
