#pragma once
// Font streams (whole font files in memory), the stream store and the face cache.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "graphics/fonts/Fonts.h"

namespace NSFonts
{
    // A FreeType library instance shared by the cache that opens faces with it
    // and by every face opened through it, so that no face outlives it.
    struct CFtLibraryHolder
    {
        FT_LibraryRec_* library = nullptr;
        int32_t refs = 1;
        static CFtLibraryHolder* Create();  // null when FreeType cannot start
        void AddRef() { ++refs; }
        void Release();
    };
}  // namespace NSFonts

class CFontStream : public NSFonts::IFontStream
{
public:
    CFontStream() = default;
    ~CFontStream() override;
    [[nodiscard]] bool ReadWholeFile(const std::wstring& path, uint8_t* buffer = nullptr,
                                     int64_t bufferSize = -1) override;
    uint8_t* m_pData = nullptr;
    int32_t m_lSize = 0;
    bool m_bExternal = false;
};

class CApplicationFontStreams : public NSFonts::IApplicationFontStreams
{
public:
    CApplicationFontStreams() = default;
    ~CApplicationFontStreams() override;
    NSFonts::IFontStream* OpenStream(const std::wstring& path) override;
    void DropStreams(const std::set<std::wstring>& paths) override;
    void ReleaseAll() override;
    size_t GetCount() const { return m_mapStreams.size(); }

private:
    std::map<std::u16string, CFontStream*> m_mapStreams;
};

class CFontsCache : public NSFonts::IFontsCache
{
public:
    CFontsCache() = default;
    ~CFontsCache() override;
    void RemoveAll() override;
    int32_t SetCapacity(const int32_t& n) override;
    void AttachStreams(NSFonts::IApplicationFontStreams* streams) override { m_pStreams = streams; }
    CFontFile* GetOrLoadFont(NSFonts::CLibrary& library, const std::wstring& path, const int32_t& faceIndex,
                             const double& size) override;
    static std::string MakeKey(const std::wstring& path, int32_t faceIndex, double size);
    size_t GetCount() const { return m_mapFaces.size(); }

private:
    std::map<std::string, CFontFile*> m_mapFaces;
    NSFonts::IApplicationFontStreams* m_pStreams = nullptr;
    std::list<std::string> m_arLoadOrder;
    int32_t m_lCapacity = -1;
    NSFonts::CFtLibraryHolder* m_pLibrary = nullptr;
};
