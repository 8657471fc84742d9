#include "font_catalogue/FontCatalogueGenerator.h"

#include <algorithm>
#include <memory>

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"

namespace NSCommon
{

    const uint8_t CFontCatalogueGenerator::kDefaultWebKey[16] = {0xA0, 0x66, 0xD6, 0x20, 0x14, 0x96, 0x47, 0xFA,
                                                                 0x95, 0x69, 0xB8, 0x50, 0xB0, 0x41, 0x49, 0x48};

    namespace
    {
        constexpr int32_t kCodeSpace = 0x110000;

        const std::pair<const wchar_t*, int32_t> kPreferred[] = {
            {L"Arial", 1},
            {L"Times New Roman", 2},
            {L"Tahoma", 3},
            {L"Cambria", 4},
            {L"Calibri", 5},
            {L"Verdana", 6},
            {L"Georgia", 7},
            {L"Open Sans", 8},
            {L"Liberation Sans", 9},
            {L"Helvetica", 10},
            {L"Nimbus Sans L", 11},
            {L"DejaVu Sans", 12},
            {L"Liberation Serif", 13},
            {L"Trebuchet MS", 14},
            {L"Courier New", 15},
            {L"Carlito", 16},
            {L"Segoe UI", 17},
            {L"SimSun", 18},
            {L"MS Gothic", 19},
            {L"Nirmala UI", 20},
            {L"Batang", 21},
            {L"MS Mincho", 22},
            {L"Wingdings", 23},
            {L"Microsoft JhengHei", 24},
            {L"Microsoft JhengHei UI", 25},
            {L"Microsoft YaHei", 26},
            {L"PMingLiU", 27},
            {L"MingLiU", 28},
            {L"DFKai-SB", 29},
            {L"FangSong", 30},
            {L"KaiTi", 31},
            {L"SimKai", 32},
            {L"SimHei", 33},
            {L"Meiryo", 34},
        };

        // UTF-16 code unit order of two texts.
        bool LessUtf16(const std::wstring& a, const std::wstring& b)
        {
            return NSFile::CUtf8Converter::GetUtf16StringFromUnicode(a) <
                   NSFile::CUtf8Converter::GetUtf16StringFromUnicode(b);
        }

        const int32_t* StyleSlot(const CFontFamilyEntry& f, int k)
        {
            switch (k)
            {
                case 0: return f.regular;
                case 1: return f.bold;
                case 2: return f.italic;
                default: return f.boldItalic;
            }
        }

        bool WriteText(const std::wstring& path, const std::wstring& text)
        {
            // UTF-8 after a byte-order mark; a file not written completely is removed.
            if (NSFile::CFileBinary::SaveToFile(path, text, true)) return true;
            NSLog::Print(L"glyphroll: couldn't write " + path);
            return false;
        }

        // A copy of the font file whose first bytes are XORed with the key; a
        // copy that could not be made completely is removed.
        bool WriteWebCopy(const std::wstring& from, const std::wstring& to, const std::array<uint8_t, 16>& key)
        {
            if (!NSFile::CFileBinary::Copy(from, to)) return false;
            NSFile::CFileBinary file;
            bool ok = file.OpenFile(to, true);
            if (ok)
            {
                uint8_t head[32];
                size_t read = 0;
                // An empty font file has no head to scramble: read stays 0.
                (void)file.ReadFile(head, sizeof(head), read);
                for (size_t j = 0; j < read; ++j)
                    head[j] ^= key[j % 16];
                ok = read == 0 || (file.SeekFile(0) && file.WriteFile(head, read));
                ok = file.CloseFile() && ok;
            }
            if (!ok) (void)NSFile::CFileBinary::Remove(to);  // best effort: the failure is reported
            return ok;
        }
    }  // namespace

    // ---------------------------------------------------------------- checker

    CSymbolSimpleChecker2::CSymbolSimpleChecker2(std::vector<int32_t>& coverage)
        : m_arCoverage(coverage), m_arStyles(static_cast<size_t>(m_nMaxSymbols) + 1, 0), m_nMin(m_nMaxSymbols + 1)
    {
    }

    void CSymbolSimpleChecker2::OnCodePoint(const int32_t& code, const uint32_t&)
    {
        // Codes outside the code space (possible from legacy maps) are ignored.
        if (code < 0 || code > m_nMaxSymbols) return;
        if (code > m_nMax) m_nMax = code;
        if (code < m_nMin) m_nMin = code;
        m_arStyles[static_cast<size_t>(code)] |= m_nStyle;
    }

    void CSymbolSimpleChecker2::ApplyFamily(uint8_t mask, int32_t familyCount)
    {
        if (m_nMax >= m_nMin)
        {
            int32_t c = m_nMin;
            while (c <= m_nMax)
            {
                if (m_arStyles[static_cast<size_t>(c)] != mask)
                {
                    ++c;
                    continue;
                }
                int32_t start = c;
                while (c <= m_nMax && m_arStyles[static_cast<size_t>(c)] == mask)
                    ++c;
                int32_t length = c - start;
                bool ideographs = start >= 0x4E00 && start <= 0x9FFE;
                bool isShort = length <= (ideographs ? 30 : 10);
                int32_t value = m_nPriority + (isShort ? familyCount + 1 : 0);
                for (int32_t k = start; k < c; ++k)
                {
                    int32_t& entry = m_arCoverage[static_cast<size_t>(k)];
                    if (entry == 0 || entry > value) entry = value;
                }
            }
            std::fill(m_arStyles.begin() + m_nMin, m_arStyles.begin() + m_nMax + 1, 0);
        }
        m_nMin = kCodeSpace;
        m_nMax = -1;
    }

    // ---------------------------------------------------------------- generator

    CFontCatalogueGenerator::CFontCatalogueGenerator(NSFonts::IApplicationFonts* fonts) : m_pFonts(fonts)
    {
        std::copy(std::begin(kDefaultWebKey), std::end(kDefaultWebKey), m_webKey.begin());
    }

    void CFontCatalogueGenerator::BuildTables()
    {
        m_arFiles.clear();
        m_mapFiles.clear();
        m_arFamilies.clear();
        m_mapInfos.clear();
        std::map<std::wstring, size_t> families;
        for (const CFontFaceRecord* r : m_pFonts->GetFontList()->GetFaceRecords())
        {
            auto fit = m_mapFiles.find(r->m_wsPath);
            int32_t fileIndex;
            if (fit == m_mapFiles.end())
            {
                fileIndex = static_cast<int32_t>(m_arFiles.size());
                m_arFiles.push_back(r->m_wsPath);
                m_mapFiles[r->m_wsPath] = fileIndex;
            }
            else
            {
                fileIndex = fit->second;
            }
            auto it = families.find(r->m_wsName);
            if (it == families.end())
            {
                it = families.emplace(r->m_wsName, m_arFamilies.size()).first;
                m_arFamilies.push_back(CFontFamilyEntry());
                m_arFamilies.back().name = r->m_wsName;
            }
            CFontFamilyEntry& f = m_arFamilies[it->second];
            int32_t* slot = r->m_bBold ? (r->m_bItalic ? f.boldItalic : f.bold) : (r->m_bItalic ? f.italic : f.regular);
            slot[0] = fileIndex;
            slot[1] = r->m_lIndex < 0 ? 0 : r->m_lIndex;
        }
        std::sort(m_arFamilies.begin(), m_arFamilies.end(),
                  [](const CFontFamilyEntry& a, const CFontFamilyEntry& b) { return LessUtf16(a.name, b.name); });
        for (size_t i = 0; i < m_arFamilies.size(); ++i)
            m_mapInfos[m_arFamilies[i].name] = static_cast<int32_t>(i);
    }

    std::vector<int32_t> CFontCatalogueGenerator::Rank() const
    {
        struct Key
        {
            std::wstring name;
            int64_t key;
            size_t index;
        };
        std::vector<Key> keys;
        for (size_t i = 0; i < m_arFamilies.size(); ++i)
        {
            const CFontFamilyEntry& f = m_arFamilies[i];
            int64_t key = -1;
            for (const auto& p : kPreferred)
                if (f.name == p.first) key = p.second;
            if (key < 0)
            {
                key = 0;
                for (int k = 0; k < 4; ++k)
                {
                    const int32_t* slot = StyleSlot(f, k);
                    if (slot[0] < 0) continue;
                    NSFile::CFileBinary file;
                    if (file.OpenFile(m_arFiles[static_cast<size_t>(slot[0])]))
                        key = std::max<int64_t>(key, file.GetFileSize());
                }
            }
            keys.push_back({f.name, key, i});
        }
        std::sort(keys.begin(), keys.end(),
                  [](const Key& a, const Key& b)
                  {
                      if (a.key != b.key) return a.key < b.key;
                      return LessUtf16(a.name, b.name);
                  });
        std::vector<int32_t> priority(m_arFamilies.size(), 0);
        for (size_t pos = 0; pos < keys.size(); ++pos)
            priority[keys[pos].index] = static_cast<int32_t>(pos + 1);
        return priority;
    }

    std::vector<int32_t> CFontCatalogueGenerator::AssignCodePoints(const std::vector<int32_t>& priorities) const
    {
        std::vector<int32_t> coverage(kCodeSpace, 0);
        auto checker = std::make_unique<CSymbolSimpleChecker2>(coverage);
        NSFonts::CApplicationFontsSymbols walker;
        const int32_t n = static_cast<int32_t>(m_arFamilies.size());
        static const uint8_t kBits[4] = {1, 2, 4, 8};  // regular, bold, italic, bold italic
        for (size_t i = 0; i < m_arFamilies.size(); ++i)
        {
            const CFontFamilyEntry& f = m_arFamilies[i];
            checker->m_nPriority = priorities[i];
            uint8_t mask = 0;
            for (int k = 0; k < 4; ++k)
            {
                const int32_t* slot = StyleSlot(f, k);
                if (slot[0] < 0) continue;
                checker->m_nStyle = kBits[k];
                walker.CheckSymbols(m_arFiles[static_cast<size_t>(slot[0])], slot[1], checker.get());
                mask |= kBits[k];
            }
            checker->ApplyFamily(mask, n);
        }
        for (int32_t& c : coverage)
            if (c > n + 1) c -= n + 1;
        return coverage;
    }

    std::wstring CFontCatalogueGenerator::EscapeJs(const std::wstring& text)
    {
        std::wstring out;
        out.reserve(text.size());
        for (wchar_t c : text)
        {
            if (c == L'\\' || c == L'"')
            {
                out.push_back(L'\\');
                out.push_back(c);
            }
            else if (c == L'\n')
            {
                out += L"\\n";
            }
            else
            {
                out.push_back(c);
            }
        }
        return out;
    }

    bool CFontCatalogueGenerator::BuildAllFonts(std::wstring& native, std::wstring* web, const std::wstring& outputWeb)
    {
        bool copiesWritten = true;
        const std::wstring version = L"window[\"__all_fonts_js_version__\"] = 1;\n\n";
        native = version;
        if (web) *web = version;

        // Section 2: names assigned in path order, lists written in table order.
        std::vector<std::wstring> nativeNames(m_arFiles.size()), webNames(m_arFiles.size());
        std::vector<size_t> order(m_arFiles.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [this](size_t a, size_t b) { return LessUtf16(m_arFiles[a], m_arFiles[b]); });
        const int digits = m_arFamilies.size() >= 1000 ? 4 : 3;
        for (size_t number = 0; number < order.size(); ++number)
        {
            size_t i = order[number];
            std::wstring path = m_arFiles[i];
            size_t pos;
            while ((pos = path.find(L"\\\\")) != std::wstring::npos)
                path.erase(pos, 1);
            std::replace(path.begin(), path.end(), L'\\', L'/');
            nativeNames[i] = path;
            if (web)
            {
                std::wstring name = std::to_wstring(number);
                if (static_cast<int>(name.size()) < digits)
                    name.insert(0, static_cast<size_t>(digits) - name.size(), L'0');
                webNames[i] = name;
                std::wstring copy = outputWeb + L"/" + name;
                if (!WriteWebCopy(path, copy, m_webKey))
                {
                    NSLog::Print(L"glyphroll: couldn't write the web copy " + copy + L" of " + path);
                    copiesWritten = false;
                }
            }
        }
        auto fileList = [](const std::vector<std::wstring>& names)
        {
            if (names.empty()) return std::wstring(L"window[\"__fonts_files\"] = []; \n\n");
            std::wstring s = L"window[\"__fonts_files\"] = [\n";
            for (size_t i = 0; i < names.size(); ++i)
            {
                if (i) s += L",\n";
                s += L"\"" + EscapeJs(names[i]) + L"\"";
            }
            s += L"\n];\n\n";
            return s;
        };
        native += fileList(nativeNames);
        if (web) *web += fileList(webNames);
        size_t sharedStart = native.size();

        // Section 3.
        native += L"window[\"__fonts_infos\"] = [\n";
        for (size_t i = 0; i < m_arFamilies.size(); ++i)
        {
            const CFontFamilyEntry& f = m_arFamilies[i];
            native += L"[\"" + EscapeJs(f.name) + L"\"";
            for (const int32_t* slot : {f.regular, f.italic, f.bold, f.boldItalic})
                native += L"," + std::to_wstring(slot[0]) + L"," + std::to_wstring(slot[1]);
            native += L"]";
            native += i + 1 < m_arFamilies.size() ? L",\n" : L"\n";
        }
        native += L"];\n\n";

        // Section 4.
        std::vector<int32_t> priorities = Rank();
        std::vector<int32_t> coverage = AssignCodePoints(priorities);
        std::vector<int32_t> rowOfPriority(m_arFamilies.size() + 2, -1);
        for (size_t i = 0; i < priorities.size(); ++i)
            if (priorities[i] >= 0 && static_cast<size_t>(priorities[i]) < rowOfPriority.size())
                rowOfPriority[static_cast<size_t>(priorities[i])] = static_cast<int32_t>(i);
        std::wstring ranges;
        for (int32_t c = 0; c < kCodeSpace;)
        {
            int32_t v = coverage[static_cast<size_t>(c)];
            if (v == 0)
            {
                ++c;
                continue;
            }
            int32_t start = c;
            while (c < kCodeSpace && coverage[static_cast<size_t>(c)] == v)
                ++c;
            int32_t last = c - 1;
            if (last == kCodeSpace - 1) last = kCodeSpace - 2;
            int32_t row =
                (v > 0 && static_cast<size_t>(v) < rowOfPriority.size()) ? rowOfPriority[static_cast<size_t>(v)] : -1;
            if (!ranges.empty()) ranges += L",";
            ranges += std::to_wstring(start) + L"," + std::to_wstring(last) + L"," + std::to_wstring(row);
        }
        if (ranges.empty())
            native += L"window[\"__fonts_ranges\"] = [];\n\n";
        else
            native += L"window[\"__fonts_ranges\"] = [\n" + ranges + L"];\n\n";

        // Section 5.
        uint8_t* buffer = nullptr;
        int32_t size = 0;
        m_pFonts->GetFontList()->SerializeToBuffer(&buffer, &size, L"", true, -1);
        char* base64 = nullptr;
        int base64Length = 0;
        std::wstring encoded;
        if (NSFile::CBase64Converter::Encode(buffer, size, base64, base64Length, 2) && base64)
            encoded = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(base64, base64Length);
        delete[] base64;
        delete[] buffer;
        native += L"window[\"g_fonts_selection_bin\"] = \"" + encoded + L"\";\n";

        if (web) *web += native.substr(sharedStart);
        return copiesWritten;
    }

    bool CFontCatalogueGenerator::WriteSelection(const std::wstring& path)
    {
        uint8_t* buffer = nullptr;
        int32_t size = 0;
        m_pFonts->GetFontList()->SerializeToBuffer(&buffer, &size, L"", false, -1);
        NSFile::CFileBinary file;
        bool ok = file.CreateFileW(path);
        if (ok)
        {
            ok = (size <= 0 || (buffer && file.WriteFile(buffer, static_cast<size_t>(size))));
            ok = file.CloseFile() && ok;
            if (!ok) (void)NSFile::CFileBinary::Remove(path);  // best effort: the failure is reported
        }
        delete[] buffer;
        if (!ok) NSLog::Print(L"glyphroll: couldn't write " + path);
        return ok;
    }

    namespace
    {
        // Output folders are made when missing; false (with a message) when
        // one cannot be.
        bool PrepareFolder(const std::wstring& folder)
        {
            if (NSDirectory::CreateDirectories(folder)) return true;
            NSLog::Print(L"glyphroll: couldn't create the folder " + folder);
            return false;
        }
    }

    bool CFontCatalogueGenerator::Run(const CGeneratorPaths& paths)
    {
        bool written = true;
        BuildTables();
        if (!paths.images.empty()) written = PrepareFolder(paths.images) && DrawThumbnails(paths.images) && written;
        if (!paths.allFonts.empty())
        {
            std::wstring native, web;
            bool withWeb = !paths.allFontsWeb.empty() && !paths.outputWeb.empty();
            // Without its folder no web copy can be made; the texts are still built.
            if (withWeb && !PrepareFolder(paths.outputWeb)) written = false;
            written = BuildAllFonts(native, withWeb ? &web : nullptr, paths.outputWeb) && written;
            written = WriteText(paths.allFonts, native) && written;
            if (withWeb) written = WriteText(paths.allFontsWeb, web) && written;
        }
        if (!paths.selection.empty()) written = WriteSelection(paths.selection) && written;
        return written;
    }

}  // namespace NSCommon
