// Font file scan (catalogue records from FreeType faces) and the coverage
// walk over a face's character maps.
#include "graphics/fonts/FreeTypeApi.h"

#include <cstring>
#include <memory>
#include <new>

#include "graphics/fonts/FontList.h"
#include "graphics/fonts/FontStreams.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/StringExt.h"
#include "platform/charflux/Charflux.h"

namespace
{

    constexpr long long kMaxFontFileSize = 100000000;

    struct CFreeType
    {
        FT_Library lib = nullptr;
        FT_Error error = 0;
        CFreeType() { error = NSFonts::InitFreeType(&lib) ? 0 : FT_Err_Cannot_Open_Resource; }
        ~CFreeType()
        {
            if (lib) NSFonts::FreeType().FT_Done_FreeType(lib);
        }
    };

    struct COpenParams
    {
        FT_Parameter params[2];
        COpenParams()
        {
            params[0].tag = FT_MAKE_TAG('i', 'g', 'p', 'f');
            params[0].data = nullptr;
            params[1].tag = FT_MAKE_TAG('i', 'g', 'p', 's');
            params[1].data = nullptr;
        }
    };

    FT_Error OpenFace(FT_Library lib, COpenParams& p, const uint8_t* data, int32_t size, FT_Long index, FT_Face* face)
    {
        FT_Open_Args args{};
        args.flags = FT_OPEN_MEMORY | FT_OPEN_PARAMS;
        args.memory_base = data;
        args.memory_size = size;
        args.num_params = 2;
        args.params = p.params;
        return NSFonts::FreeType().FT_Open_Face(lib, &args, index, face);
    }

    int32_t FormatCode(FT_Face face)
    {
        const char* name = NSFonts::FreeType().FT_Get_Font_Format(face);
        if (!name) return 3;
        if (std::strcmp(name, "Windows FNT") == 0) return 0;
        if (std::strcmp(name, "TrueType") == 0) return 1;
        if (std::strcmp(name, "CFF") == 0) return 2;
        return 3;
    }

    std::wstring WidenName(const char* name)
    {
        if (!name) return std::wstring();
        size_t len = std::strlen(name);
        if (len > 6 && std::strncmp(name, "<utf8>", 6) == 0)
            return NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(name + 6, static_cast<long>(len - 6));
        return NSFile::CUtf8Converter::GetUnicodeFromCharPtr(name, static_cast<long>(len), false);
    }

    int16_t Thousandths(int value, int upem)
    {
        if (upem == 0) return static_cast<int16_t>(value);
        return static_cast<int16_t>(static_cast<int>(value * 1000.0 / upem));
    }

    CFontFaceRecord* BuildRecord(FT_Face face, const std::wstring& path, int32_t index, int32_t format)
    {
        auto* r = new CFontFaceRecord();
        r->m_wsName = WidenName(face->family_name);
        r->m_wsStyle = WidenName(face->style_name);
        r->m_wsPath = path;
        r->m_lIndex = index;
        r->m_bBold = (face->style_flags & FT_STYLE_FLAG_BOLD) ? 1 : 0;
        r->m_bItalic = (face->style_flags & FT_STYLE_FLAG_ITALIC) ? 1 : 0;
        r->m_bIsFixed = (face->face_flags & FT_FACE_FLAG_FIXED_WIDTH) ? 4 : 0;
        auto* os2 = static_cast<TT_OS2*>(NSFonts::FreeType().FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2 && os2->version != 0xFFFF)
        {
            std::memcpy(r->m_aPanose.data(), os2->panose, 10);
            r->m_ulUnicodeRange1 = static_cast<uint32_t>(os2->ulUnicodeRange1);
            r->m_ulUnicodeRange2 = static_cast<uint32_t>(os2->ulUnicodeRange2);
            r->m_ulUnicodeRange3 = static_cast<uint32_t>(os2->ulUnicodeRange3);
            r->m_ulUnicodeRange4 = static_cast<uint32_t>(os2->ulUnicodeRange4);
            r->m_ulCodePageRange1 = static_cast<uint32_t>(os2->ulCodePageRange1);
            r->m_ulCodePageRange2 = static_cast<uint32_t>(os2->ulCodePageRange2);
            r->m_usWeigth = os2->usWeightClass;
            r->m_usWidth = os2->usWidthClass;
            r->m_sFamilyClass = os2->sFamilyClass;
            int upem = face->units_per_EM;
            r->m_shAvgCharWidth = Thousandths(os2->xAvgCharWidth, upem);
            r->m_shAscent = Thousandths(os2->sTypoAscender, upem);
            r->m_shDescent = Thousandths(os2->sTypoDescender, upem);
            r->m_shLineGap = Thousandths(os2->sTypoLineGap, upem);
            r->m_shXHeight = Thousandths(os2->sxHeight, upem);
            r->m_shCapHeight = Thousandths(os2->sCapHeight, upem);
        }
        for (int i = 0; i < face->num_charmaps; ++i)
        {
            const FT_CharMap cm = face->charmaps[i];
            if (cm->platform_id != 3) continue;
            int bit = -1;
            switch (cm->encoding_id)
            {
                case 0: bit = 31; break;
                case 2: bit = 17; break;
                case 3: bit = 18; break;
                case 4: bit = 20; break;
                case 5: bit = 19; break;
                case 6: bit = 21; break;
                default: break;
            }
            if (bit >= 0) r->m_ulCodePageRange1 |= 1u << bit;
        }
        r->m_eFontFormat = format;
        if (FT_IS_SFNT(face))
        {
            NSCharflux::CCharflux charflux;
            FT_UInt count = NSFonts::FreeType().FT_Get_Sfnt_Name_Count(face);
            for (FT_UInt i = 0; i < count; ++i)
            {
                FT_SfntName sn;
                if (NSFonts::FreeType().FT_Get_Sfnt_Name(face, i, &sn) != 0) continue;
                if (sn.name_id != 1 || sn.string_len == 0 || !sn.string) continue;
                bool unicode =
                    sn.platform_id == 0 ||
                    (sn.platform_id == 3 && (sn.encoding_id == 0 || sn.encoding_id == 1 || sn.encoding_id == 10));
                if (!unicode) continue;
                std::wstring name =
                    charflux.toUnicode(reinterpret_cast<const char*>(sn.string), sn.string_len, "UTF-16BE");
                if (name.empty()) continue;
                if (name.find(r->m_wsName) != std::wstring::npos || r->m_wsName.find(name) != std::wstring::npos)
                    continue;
                bool dup = false;
                for (const std::wstring& a : r->m_arNamesAdditional)
                    if (a == name) dup = true;
                if (!dup) r->m_arNamesAdditional.push_back(name);
            }
        }
        return r;
    }

}  // namespace

int32_t CFontList::ScanFontFiles(std::vector<std::wstring>& paths, int32_t formatFlags)
{
    CFreeType ft;
    if (ft.error != 0) return ft.error;
    COpenParams params;

    long long largest = 0;
    for (auto it = paths.begin(); it != paths.end();)
    {
        NSFile::CFileBinary f;
        if (f.OpenFile(*it))
        {
            long long size = f.GetFileSize();
            if (size > kMaxFontFileSize)
            {
                it = paths.erase(it);
                continue;
            }
            largest = std::max(largest, size);
        }
        ++it;
    }
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(largest > 0 ? largest : 1)]);
    if (!buffer) return 0;

    for (const std::wstring& path : paths)
    {
        if ((formatFlags & 2) && NSStringExt::EndsWith(path, L".dfont")) continue;
        CFontStream stream;
        // A file that grew since the size pass no longer fits the buffer: skipped.
        if (!stream.ReadWholeFile(path, buffer.get(), largest)) continue;
        FT_Face face = nullptr;
        if (OpenFace(ft.lib, params, stream.m_pData, stream.m_lSize, 0, &face) != 0 || !face) continue;
        if (!(face->face_flags & FT_FACE_FLAG_SCALABLE))
        {
            NSFonts::FreeType().FT_Done_Face(face);
            continue;
        }
        FT_Long faces = face->num_faces;
        NSFonts::FreeType().FT_Done_Face(face);
        for (FT_Long i = 0; i < faces; ++i)
        {
            face = nullptr;
            if (OpenFace(ft.lib, params, stream.m_pData, stream.m_lSize, i, &face) != 0 || !face) continue;
            int32_t format = FormatCode(face);
            if (format == 1 || (format == 2 && (formatFlags & 1)))
                AddFace(BuildRecord(face, path, static_cast<int32_t>(i), format));
            NSFonts::FreeType().FT_Done_Face(face);
        }
    }
    return 0;
}

// ---------------------------------------------------------------- coverage walk

struct NSFonts::CApplicationFontsSymbols::CInternal
{
    CFreeType ft;
    COpenParams params;
    std::unique_ptr<uint8_t[]> buffer;
};

NSFonts::CApplicationFontsSymbols::CApplicationFontsSymbols() : m_internal(new CInternal())
{
    if (m_internal->ft.error == 0)
        m_internal->buffer.reset(new (std::nothrow) uint8_t[static_cast<size_t>(kMaxFontFileSize)]);
}

NSFonts::CApplicationFontsSymbols::~CApplicationFontsSymbols() { delete m_internal; }

void NSFonts::CApplicationFontsSymbols::CheckSymbols(const std::wstring& path, const int32_t& faceIndex,
                                                     CApplicationFontsSymbolsChecker* checker)
{
    if (!checker || !m_internal->buffer || m_internal->ft.error != 0) return;
    CFontStream stream;
    // The buffer is fixed: a larger file is not read.
    if (!stream.ReadWholeFile(path, m_internal->buffer.get(), kMaxFontFileSize)) return;
    FT_Face face = nullptr;
    if (OpenFace(m_internal->ft.lib, m_internal->params, stream.m_pData, stream.m_lSize, faceIndex, &face) != 0 ||
        !face)
        return;
    for (int i = 0; i < face->num_charmaps; ++i)
    {
        if (NSFonts::FreeType().FT_Set_Charmap(face, face->charmaps[i]) != 0) continue;
        FT_UInt glyph = 0;
        FT_ULong code = NSFonts::FreeType().FT_Get_First_Char(face, &glyph);
        while (glyph != 0)
        {
            const int32_t c = static_cast<int32_t>(code);
            const uint32_t g = glyph;
            checker->OnCodePoint(c, g);
            code = NSFonts::FreeType().FT_Get_Next_Char(face, code, &glyph);
        }
    }
    NSFonts::FreeType().FT_Done_Face(face);
}
