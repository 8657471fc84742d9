#include "graphics/fonts/FontStreams.h"

#include "graphics/fonts/FreeTypeApi.h"

#include <cstdio>

#include "graphics/fonts/FontFile.h"
#include "platform/bedrock/File.h"

namespace NSFonts
{

    CFtLibraryHolder* CFtLibraryHolder::Create()
    {
        FT_Library lib = nullptr;
        if (!InitFreeType(&lib)) return nullptr;
        NSFonts::FreeType().FT_Library_SetLcdFilter(lib, FT_LCD_FILTER_DEFAULT);
        auto* holder = new CFtLibraryHolder();
        holder->library = lib;
        return holder;
    }

    void CFtLibraryHolder::Release()
    {
        if (--refs > 0) return;
        if (library) NSFonts::FreeType().FT_Done_FreeType(library);
        delete this;
    }

    CLibrary::CLibrary() : m_pLibrary(new FT_LibraryRec_*(nullptr)) {}
    CLibrary::~CLibrary() { delete m_pLibrary; }

}  // namespace NSFonts

CFontStream::~CFontStream()
{
    if (!m_bExternal) delete[] m_pData;
}

bool CFontStream::ReadWholeFile(const std::wstring& path, uint8_t* buffer, int64_t bufferSize)
{
    // The stream's size is 32-bit; a caller's buffer bounds what may be read.
    constexpr size_t kMaxSize = 0x7FFFFFFF;
    if (!m_bExternal) delete[] m_pData;
    m_pData = nullptr;
    m_lSize = 0;
    m_bExternal = false;
    size_t size = 0;
    if (buffer)
    {
        const size_t capacity = bufferSize >= 0 && static_cast<uint64_t>(bufferSize) < kMaxSize
                                    ? static_cast<size_t>(bufferSize)
                                    : kMaxSize;
        if (!NSFile::CFileBinary::ReadAllBytes(path, buffer, capacity, size)) return false;
        m_pData = buffer;
        m_bExternal = true;
    }
    else
    {
        unsigned char* data = nullptr;
        if (!NSFile::CFileBinary::ReadAllBytes(path, &data, size, kMaxSize)) return false;
        m_pData = data;
    }
    m_lSize = static_cast<int32_t>(size);
    return true;
}

CApplicationFontStreams::~CApplicationFontStreams() { ReleaseAll(); }

static std::u16string ToKey(const std::wstring& path)
{
    return NSFile::CUtf8Converter::GetUtf16StringFromUnicode(path);
}

NSFonts::IFontStream* CApplicationFontStreams::OpenStream(const std::wstring& path)
{
    std::u16string key = ToKey(path);
    auto it = m_mapStreams.find(key);
    if (it != m_mapStreams.end()) return it->second;
    auto* stream = new CFontStream();
    stream->ReadWholeFile(path, nullptr);
    m_mapStreams[key] = stream;
    return stream;
}

void CApplicationFontStreams::DropStreams(const std::set<std::wstring>& paths)
{
    for (const std::wstring& p : paths)
    {
        auto it = m_mapStreams.find(ToKey(p));
        if (it == m_mapStreams.end()) continue;
        it->second->Release();
        m_mapStreams.erase(it);
    }
}

void CApplicationFontStreams::ReleaseAll()
{
    for (auto& kv : m_mapStreams)
        kv.second->Release();
    m_mapStreams.clear();
}

CFontsCache::~CFontsCache()
{
    RemoveAll();
    if (m_pLibrary) m_pLibrary->Release();
}

void CFontsCache::RemoveAll()
{
    // The cache gives up its reference; a face that a manager still uses as
    // its current font lives until the manager lets it go.
    for (auto& kv : m_mapFaces)
        if (kv.second) kv.second->Release();
    m_mapFaces.clear();
    if (m_lCapacity > 0) m_arLoadOrder.clear();
}

int32_t CFontsCache::SetCapacity(const int32_t& n)
{
    m_lCapacity = n <= 0 ? -1 : n;
    return m_lCapacity;
}

std::string CFontsCache::MakeKey(const std::wstring& path, int32_t faceIndex, double size)
{
    char tail[64];
    std::snprintf(tail, sizeof(tail), "%d_%.2lf", faceIndex, size);
    return NSFile::CUtf8Converter::GetUtf8StringFromUnicode(path) + tail;
}

CFontFile* CFontsCache::GetOrLoadFont(NSFonts::CLibrary& library, const std::wstring& path, const int32_t& faceIndex,
                                      const double& size)
{
    (void)library;  // faces are opened with the cache's own FreeType instance
    if (!m_pStreams) return nullptr;
    std::string key = MakeKey(path, faceIndex, size);
    auto it = m_mapFaces.find(key);
    if (it == m_mapFaces.end()) it = m_mapFaces.emplace(key, nullptr).first;
    if (it->second) return it->second;

    if (!m_pLibrary) m_pLibrary = NSFonts::CFtLibraryHolder::Create();
    if (!m_pLibrary) return nullptr;
    NSFonts::IFontStream* stream = m_pStreams->OpenStream(path);
    NSFonts::CLibrary own;
    *own.m_pLibrary = m_pLibrary->library;
    auto* font = static_cast<CFontFile*>(NSFonts::IFontManager::LoadFontFile(own, stream, faceIndex));
    if (!font) return nullptr;
    font->AttachLibrary(m_pLibrary);

    if (m_lCapacity > 0)
    {
        m_arLoadOrder.push_back(key);
        if (static_cast<int64_t>(m_arLoadOrder.size()) > m_lCapacity)
        {
            std::string oldest = m_arLoadOrder.front();
            m_arLoadOrder.pop_front();
            auto old = m_mapFaces.find(oldest);
            if (old != m_mapFaces.end())
            {
                if (old->second) old->second->Release();
                m_mapFaces.erase(old);
            }
        }
    }
    font->AttachStream(stream);
    m_mapFaces[key] = font;
    return font;
}

NSFonts::IFontFile* NSFonts::IFontManager::LoadFontFile(CLibrary& library, IFontStream* stream, int32_t faceIndex)
{
    auto* s = static_cast<CFontStream*>(stream);
    if (!s || !library.m_pLibrary || !*library.m_pLibrary || !s->m_pData || s->m_lSize <= 0) return nullptr;
    FT_Parameter params[4];
    params[0].tag = FT_MAKE_TAG('i', 'g', 'p', 'f');
    params[0].data = nullptr;
    params[1].tag = FT_MAKE_TAG('i', 'g', 'p', 's');
    params[1].data = nullptr;
    params[2] = params[0];
    params[3] = params[1];
    FT_Open_Args args{};
    args.flags = FT_OPEN_MEMORY | FT_OPEN_PARAMS;
    args.memory_base = s->m_pData;
    args.memory_size = s->m_lSize;
    args.num_params = 4;
    args.params = params;
    FT_Face face = nullptr;
    if (NSFonts::FreeType().FT_Open_Face(*library.m_pLibrary, &args, faceIndex, &face) != 0 || !face) return nullptr;
    auto* font = new CFontFile();
    font->m_lFaceIndex = faceIndex;
    font->m_pFace = face;
    font->m_lUnitsPerEm = face->units_per_EM;
    font->m_lAscender = face->ascender;
    font->m_lDescender = face->descender;
    font->m_lLineSpacing = face->height;
    font->ReadOs2Defaults();
    if ((face->face_flags & FT_FACE_FLAG_SCALABLE) &&
        NSFonts::FreeType().FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(font->m_dSize * 64), 0, 0) != 0)
    {
        delete font;  // closes the face
        return nullptr;
    }
    font->ResetDeviceMatrix();
    font->ResetStyleMatrix();
    return font;
}
