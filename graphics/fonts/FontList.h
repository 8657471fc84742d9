#pragma once
// The font list (catalogue proper), its catalogue file, selection and scan,
// and the catalogue object that owns streams, cache and list.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "graphics/fonts/FontStreams.h"
#include "graphics/fonts/Fonts.h"

// One entry of the range table: the font for the code points first..last.
struct CFontRange
{
    std::wstring name;
    int32_t first = 0;
    int32_t last = 0;
};

class CFontList : public NSFonts::IFontList
{
public:
    CFontList() = default;
    ~CFontList() override;
    CFontList(const CFontList&) = delete;
    CFontList& operator=(const CFontList&) = delete;

    std::vector<CFontFaceRecord*>& GetFaceRecords() override { return m_arRecords; }
    CFontFaceRecord* FindBestFont(CFontRequest* request, bool useDictionary) override;
    int32_t SerializeToBuffer(uint8_t** buffer, int32_t* size, std::wstring prefix, bool namesOnly,
                              int32_t utf8) override;

    // Takes ownership; an equal record already present makes the new one go.
    void AddFace(CFontFaceRecord* record);
    std::vector<CFontFaceRecord*> FacesNamed(const std::wstring& name) const;
    // Reads folder + "/font_selection.bin"; true when the file could be opened.
    [[nodiscard]] bool LoadSelectionFile(const std::wstring& folder);
    // Reads records from a catalogue buffer (bare file names resolved against
    // folder). False when the data is damaged; records read before the damage
    // stay in the list.
    [[nodiscard]] bool LoadSelectionBuffer(const uint8_t* data, size_t size, const std::wstring& folder);
    // Replaces the range table; false when the table is damaged (then empty).
    [[nodiscard]] bool LoadTrailingTable(const uint8_t* data, size_t size);
    std::wstring RangeFontName(int32_t code);
    [[nodiscard]] int32_t ScanFontFiles(std::vector<std::wstring>& paths, int32_t formatFlags);
    void ScanFolder(const std::wstring& folder);

    // Penalty of a record for a request (selection scoring).
    static int32_t GetPenalty(const CFontFaceRecord& record, const CFontRequest& request);
    static bool SameGroup(const std::wstring& recordName, const std::wstring& requestedName);

    size_t GetRangeCacheSize() const { return m_arRangeCache.size(); }

private:
    std::vector<CFontFaceRecord*> m_arRecords;
    std::vector<CFontRange> m_arRanges;
    std::list<CFontRange> m_arRangeCache;
};

class CApplicationFonts : public NSFonts::IApplicationFonts
{
public:
    CApplicationFonts();
    ~CApplicationFonts() override;

    NSFonts::IFontsCache* GetFontsCache() override { return &m_oCache; }
    NSFonts::IFontList* GetFontList() override { return &m_oList; }
    NSFonts::IApplicationFontStreams* GetFontStreams() override { return &m_oStreams; }
    void InitFromFolder(std::wstring folder, bool useCatalogue) override;
    void InitFromProcessFolder(bool useCatalogue) override;
    void LoadFontListTail(const uint8_t* data, int64_t size) override;
    std::vector<std::wstring> GetSystemFontFiles() override;
    [[nodiscard]] int32_t InitFromFileList(std::vector<std::wstring>& paths, int32_t formatFlags) override;
    void InitFromSystemFonts() override;
    NSFonts::IFontManager* CreateFontManager() override;

    std::wstring RangeFontName(int32_t code) { return m_oList.RangeFontName(code); }
    CFontList& List() { return m_oList; }

private:
    CApplicationFontStreams m_oStreams;
    CFontsCache m_oCache;
    CFontList m_oList;
};
