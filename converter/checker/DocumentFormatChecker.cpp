#include "converter/checker/DocumentFormatChecker.h"

#include "converter/FileFormats.h"
#include "platform/compound/CompoundStorage.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/StringExt.h"
#include "platform/bedrock/Unicode.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace NSFileFormats;

namespace
{
    // Bounds on what detection reads from an archive entry: the entries it looks
    // at are small in real files, so a larger one is hostile (or absurd) and is
    // only read up to the bound.
    constexpr uint64_t kMaxScannedEntryBytes = 64ull << 20;  // searched entries
    constexpr size_t kMaxSmallEntryBytes = 1u << 20;         // texts kept whole

    constexpr size_t kHeadSize = 4096;

    // Main content types of "[Content_Types].xml", in the order they are tried.
    struct ContentTypeRow
    {
        const char* type;
        int code;
        bool macros;
    };
    constexpr ContentTypeRow kContentTypes[] = {
        {"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", FORMAT_DOCUMENT_DOCX,
         false},
        {"application/vnd.ms-word.document.macroEnabled.main+xml", FORMAT_DOCUMENT_DOCM, true},
        {"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml", FORMAT_DOCUMENT_DOTX,
         false},
        {"application/vnd.ms-word.template.macroEnabledTemplate.main+xml", FORMAT_DOCUMENT_DOTM, true},
        {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml", FORMAT_SPREADSHEET_XLSX, false},
        {"application/vnd.ms-excel.sheet.macroEnabled.main+xml", FORMAT_SPREADSHEET_XLSM, true},
        {"application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml", FORMAT_SPREADSHEET_XLTX,
         false},
        {"application/vnd.ms-excel.template.macroEnabled.main+xml", FORMAT_SPREADSHEET_XLTM, true},
        {"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml", FORMAT_PRESENTATION_PPTX,
         false},
        {"application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml", FORMAT_PRESENTATION_PPTM, true},
        {"application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml", FORMAT_PRESENTATION_PPSM, true},
        {"application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml", FORMAT_PRESENTATION_PPSX,
         false},
        {"application/vnd.openxmlformats-officedocument.presentationml.template.main+xml", FORMAT_PRESENTATION_POTX,
         false},
        {"application/vnd.ms-powerpoint.template.macroEnabled.main+xml", FORMAT_PRESENTATION_POTM, true},
    };

    // "mimetype" texts of OpenDocument and EPUB, in the order they are tried
    // (templates first: the plain types are their prefixes).
    struct MimeRow
    {
        const char* type;
        int code;
    };
    constexpr MimeRow kMimeTypes[] = {
        {"application/vnd.oasis.opendocument.text-template", FORMAT_DOCUMENT_OTT},
        {"application/vnd.oasis.opendocument.spreadsheet-template", FORMAT_SPREADSHEET_OTS},
        {"application/vnd.oasis.opendocument.presentation-template", FORMAT_PRESENTATION_OTP},
        {"application/vnd.oasis.opendocument.text", FORMAT_DOCUMENT_ODT},
        {"application/vnd.oasis.opendocument.spreadsheet", FORMAT_SPREADSHEET_ODS},
        {"application/vnd.oasis.opendocument.presentation", FORMAT_PRESENTATION_ODP},
        {"application/epub+zip", FORMAT_DOCUMENT_EPUB},
    };
    constexpr MimeRow kManifestTypes[] = {
        {"application/vnd.oasis.opendocument.text", FORMAT_DOCUMENT_ODT},
        {"application/vnd.oasis.opendocument.spreadsheet", FORMAT_SPREADSHEET_ODS},
        {"application/vnd.oasis.opendocument.presentation", FORMAT_PRESENTATION_ODP},
    };

    // Content types of macro content a package may register besides a
    // macro-enabled main part (VBA projects, their signatures and data, Excel
    // 4 macro sheets), lower-case: any of them makes the package carry
    // macros, whatever its main part says (a binary workbook with a VBA
    // project, a package renamed to a macro-free variant).
    constexpr const char* kMacroContentTypes[] = {
        "application/vnd.ms-office.vbaproject",
        "application/vnd.ms-word.vbadata+xml",
        "application/vnd.ms-excel.macrosheet",
        "application/vnd.ms-excel.intlmacrosheet",
    };

    // Relationship type from an XPS package to its fixed document sequence.
    constexpr const char* kXpsFixedRepresentation = "http://schemas.microsoft.com/xps/2005/06/fixedrepresentation";

    constexpr const char* kWordXml2003Namespace = "xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"";
    constexpr const char* kSpreadsheetXml2003Namespace = "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"";
    constexpr const char* kFlatOdfRoot =
        "office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"";

    inline bool IsWordSignature(const uint8_t* b)
    {
        return (b[0] == 0xDB || b[0] == 0xDC || b[0] == 0xEC) && b[1] == 0xA5;
    }

    bool Contains(std::string_view hay, std::string_view needle) { return hay.find(needle) != std::string_view::npos; }

    // Letter test of the tag searches: the byte with bit 0x20 cleared equals the
    // upper-case letter, so "H" and "h" both match.
    bool MatchesUpperLetters(const uint8_t* p, const char* upper, size_t len)
    {
        for (size_t k = 0; k < len; ++k)
            if ((p[k] & ~0x20u) != static_cast<uint8_t>(upper[k])) return false;
        return true;
    }

    // An opening "<" among the first startLimit positions followed, before the
    // next ">", by the word (inside the first len bytes).
    bool HasOpeningTagWith(const uint8_t* buf, size_t len, size_t startLimit, const char* word, bool anyCase)
    {
        const size_t wlen = std::strlen(word);
        startLimit = std::min(startLimit, len);
        for (size_t i = 0; i < startLimit; ++i)
        {
            if (buf[i] != '<') continue;
            for (size_t j = i + 1; j + wlen <= len && buf[j] != '>'; ++j)
            {
                const bool match =
                    anyCase ? MatchesUpperLetters(buf + j, word, wlen) : std::memcmp(buf + j, word, wlen) == 0;
                if (match) return true;
            }
        }
        return false;
    }

    std::wstring FromUtf8(const std::string& bytes) { return NSUnicode::Utf8ToWide(bytes.data(), bytes.size()); }

    // ---- ZIP access ------------------------------------------------------------------
    // One open archive serves every test of the archive stage, and entries are
    // read only as far as a test needs them.
    class ZipProbe
    {
    public:
        explicit ZipProbe(const std::wstring& path)
        {
            const std::string native = NSFile::PathToNative(path);
            // Only a regular file is opened: a FIFO or device could block.
            struct stat st;
            if (native.empty() || ::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
            int error = 0;
            m_zip = zip_open(native.c_str(), ZIP_RDONLY, &error);
        }
        ~ZipProbe()
        {
            if (m_zip) zip_discard(m_zip);
        }
        ZipProbe(const ZipProbe&) = delete;
        ZipProbe& operator=(const ZipProbe&) = delete;

        bool IsOpen() const { return m_zip != nullptr; }

        bool Exists(const char* name) const { return Locate(name) >= 0; }

        // Streams the entry in pieces to onPiece(const char*, size_t) -> bool
        // (false stops). False when the entry is missing or cannot be read.
        template<class F>
        bool Scan(const char* name, uint64_t maxBytes, F&& onPiece) const
        {
            const zip_int64_t index = Locate(name);
            if (index < 0) return false;
            zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
            if (!file) return false;
            char buf[16384];
            uint64_t total = 0;
            bool ok = true;
            while (total < maxBytes)
            {
                const zip_uint64_t want = std::min<uint64_t>(sizeof(buf), maxBytes - total);
                const zip_int64_t got = zip_fread(file, buf, want);
                if (got < 0)
                {
                    ok = total > 0;
                    break;
                }
                if (got == 0) break;
                total += static_cast<uint64_t>(got);
                if (!onPiece(buf, static_cast<size_t>(got))) break;
            }
            zip_fclose(file);
            return ok;
        }

        // The first maxBytes bytes of the entry (all of a shorter one).
        bool ReadHead(const char* name, size_t maxBytes, std::string& out) const
        {
            out.clear();
            return Scan(name, maxBytes,
                        [&](const char* p, size_t n)
                        {
                            out.append(p, n);
                            return true;
                        });
        }

    private:
        // Exact name first, then ignoring ASCII case (packages made on
        // case-insensitive systems).
        zip_int64_t Locate(const char* name) const
        {
            if (!m_zip) return -1;
            zip_int64_t index = zip_name_locate(m_zip, name, 0);
            if (index < 0) index = zip_name_locate(m_zip, name, ZIP_FL_NOCASE);
            return index;
        }

        zip_t* m_zip = nullptr;
    };

    // Finds the first offset of each of several patterns in a text that arrives in
    // pieces.
    class MultiSearch
    {
    public:
        explicit MultiSearch(std::vector<std::string_view> patterns)
            : m_patterns(std::move(patterns)), m_first(m_patterns.size(), std::string::npos)
        {
            for (auto p : m_patterns)
                m_keep = std::max(m_keep, p.size());
        }

        // Returns false once every pattern has been found.
        bool Feed(const char* data, size_t len)
        {
            const uint64_t windowStart = m_consumed - m_tail.size();
            m_tail.append(data, len);
            std::string_view window(m_tail);
            bool allFound = true;
            for (size_t i = 0; i < m_patterns.size(); ++i)
            {
                if (m_first[i] != std::string::npos) continue;
                const size_t at = window.find(m_patterns[i]);
                if (at != std::string_view::npos)
                    m_first[i] = windowStart + at;
                else
                    allFound = false;
            }
            m_consumed += len;
            // Keep the bytes a match could still start in.
            const size_t keep = m_keep > 0 ? m_keep - 1 : 0;
            if (m_tail.size() > keep) m_tail.erase(0, m_tail.size() - keep);
            return !allFound;
        }

        bool Found(size_t i) const { return m_first[i] != std::string::npos; }
        uint64_t First(size_t i) const { return m_first[i]; }

    private:
        std::vector<std::string_view> m_patterns;
        std::vector<uint64_t> m_first;
        std::string m_tail;
        uint64_t m_consumed = 0;
        size_t m_keep = 0;
    };

    // The editor format a 4-byte signature names ("DOCY", "XLSY", "PPTY"): the
    // code of its packed (inside a ZIP) or plain binary form; 0 for none.
    int EditorFormatOf(std::string_view sig, bool packed)
    {
        if (sig == "DOCY") return packed ? FORMAT_EDITOR_PACKED_DOCUMENT : FORMAT_EDITOR_BINARY_DOCUMENT;
        if (sig == "XLSY") return packed ? FORMAT_EDITOR_PACKED_SPREADSHEET : FORMAT_EDITOR_BINARY_SPREADSHEET;
        if (sig == "PPTY") return packed ? FORMAT_EDITOR_PACKED_PRESENTATION : FORMAT_EDITOR_BINARY_PRESENTATION;
        return 0;
    }

    bool ScanEntry(const ZipProbe& zip, const char* name, MultiSearch& search)
    {
        return zip.Scan(name, kMaxScannedEntryBytes, [&](const char* p, size_t n) { return search.Feed(p, n); });
    }
}  // namespace

bool CDocumentFormatChecker::DetectFormat(const std::wstring& pathIn)
{
    const std::wstring path = CorrectPathW(pathIn);
    if (CheckCompoundFile(path)) return true;
    if (CheckArchive(path)) return true;
    bool opened = false;
    if (CheckHeadBytes(path, opened)) return true;
    if (!opened) return false;
    CheckExtension(path);
    return true;
}

// Stage 1: compound files, by the streams they hold.
bool CDocumentFormatChecker::CheckCompoundFile(const std::wstring& path)
{
    CompoundStorage storage(path);
    if (!storage.Open(false, false)) return false;

    // Word: the "WordDocument" stream, unless the file is an encrypted
    // container (which keeps its data spaces beside it).
    {
        auto stream = OpenStorageStream(&storage, L"WordDocument");
        uint8_t head[64] = {};
        if (!stream->Fail() && ReadStorageStream(stream.get(), head, sizeof(head)) > 0 &&
            storage.Entries(L"DataSpaces").empty())
        {
            if (!IsWordSignature(head) && HasOpeningTagWith(head, 60, 60, "HTML", true))
            {
                nFileType = FORMAT_DOCUMENT_HTML_IN_CONTAINER;
                return true;
            }
            // A "WordDocument" stream without the Word signature is still a
            // Word file as far as detection goes; the Word reader then
            // reports what is wrong with it.
            nFileType = FORMAT_DOCUMENT_DOC;
            bMacroEnabled = storage.IsDirectory(L"Macros");
            return true;
        }
    }

    // Excel: the workbook stream under any of its historical names.
    for (const wchar_t* name : {L"Workbook", L"Book", L"WORKBOOK", L"BOOK", L"book"})
    {
        auto stream = OpenStorageStream(&storage, name);
        uint8_t head[10];
        if (!stream->Fail() && ReadStorageStream(stream.get(), head, sizeof(head)) == sizeof(head))
        {
            nFileType = FORMAT_SPREADSHEET_XLS;
            bMacroEnabled = storage.IsDirectory(L"_VBA_PROJECT_CUR");
            return true;
        }
    }

    // PowerPoint.
    {
        auto stream = OpenStorageStream(&storage, L"PowerPoint Document");
        uint8_t head[10];
        if (!stream->Fail() && ReadStorageStream(stream.get(), head, sizeof(head)) == sizeof(head))
        {
            nFileType = FORMAT_PRESENTATION_PPT;
            return true;
        }
    }

    // The encrypted Office Open XML container.
    if ((storage.Exists(L"EncryptionInfo") && storage.Exists(L"EncryptedPackage")) ||
        !storage.Entries(L"DataSpaces").empty())
    {
        nFileType = FORMAT_OTHER_MS_OFFCRYPTO;
        auto stream = OpenStorageStream(&storage, L"DocumentID");
        const uint64_t size = std::min<uint64_t>(stream->Size(), kMaxSmallEntryBytes);
        if (!stream->Fail() && size > 0)
        {
            std::string id(static_cast<size_t>(size), '\0');
            id.resize(static_cast<size_t>(ReadStorageStream(stream.get(), id.data(), size)));
            sDocumentID = FromUtf8(id);
        }
        return true;
    }
    return false;
}

// Stage 2: ZIP packages.
bool CDocumentFormatChecker::CheckArchive(const std::wstring& path)
{
    ZipProbe zip(path);
    if (!zip.IsOpen()) return false;

    // Office Open XML: the first main content type of the table that occurs
    // anywhere in "[Content_Types].xml".
    {
        std::vector<std::string_view> patterns;
        for (const auto& row : kContentTypes)
            patterns.emplace_back(row.type);
        MultiSearch search(std::move(patterns));
        std::vector<std::string_view> macroPatterns(std::begin(kMacroContentTypes), std::end(kMacroContentTypes));
        MultiSearch macroSearch(std::move(macroPatterns));
        std::string lower;
        const bool scanned = zip.Scan("[Content_Types].xml", kMaxScannedEntryBytes,
                                      [&](const char* p, size_t n)
                                      {
                                          // Content types compare without regard to letter case.
                                          lower.assign(p, n);
                                          for (char& c : lower)
                                              if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
                                          const bool more = search.Feed(p, n);
                                          const bool moreMacro = macroSearch.Feed(lower.data(), lower.size());
                                          return more || moreMacro;
                                      });
        if (scanned)
        {
            for (size_t i = 0; i < std::size(kMacroContentTypes); ++i)
                if (macroSearch.Found(i)) bMacroEnabled = true;
            for (size_t i = 0; i < std::size(kContentTypes); ++i)
                if (search.Found(i))
                {
                    nFileType = kContentTypes[i].code;
                    if (kContentTypes[i].macros) bMacroEnabled = true;
                    return true;
                }
        }
    }

    // OpenDocument and EPUB.
    {
        std::string text;
        if (zip.ReadHead("documentID", kMaxSmallEntryBytes, text)) sDocumentID = FromUtf8(text);
        if (zip.ReadHead("mimetype", kMaxSmallEntryBytes, text))
        {
            for (const auto& row : kMimeTypes)
                if (Contains(text, row.type))
                {
                    nFileType = row.code;
                    return true;
                }
        }
        else
        {
            std::vector<std::string_view> patterns;
            for (const auto& row : kManifestTypes)
                patterns.emplace_back(row.type);
            MultiSearch search(std::move(patterns));
            if (ScanEntry(zip, "META-INF/manifest.xml", search))
            {
                int best = -1;
                for (size_t i = 0; i < std::size(kManifestTypes); ++i)
                    if (search.Found(i) && (best < 0 || search.First(i) < search.First(static_cast<size_t>(best))))
                        best = static_cast<int>(i);
                if (best >= 0)
                {
                    nFileType = kManifestTypes[best].code;
                    return true;
                }
            }
        }
    }

    // Packed editor document: the signature of "Editor.bin".
    {
        std::string head;
        if (zip.ReadHead("Editor.bin", 128, head) && head.size() >= 4)
        {
            const int code = EditorFormatOf(std::string_view(head.data(), 4), true);
            if (code != 0)
            {
                nFileType = code;
                return true;
            }
        }
    }

    // XPS: the package relationship to the fixed document sequence. A package
    // may store its relationships part in pieces; the first piece holds the
    // start of it.
    {
        MultiSearch search({kXpsFixedRepresentation});
        const char* rels = zip.Exists("_rels/.rels") ? "_rels/.rels" : "_rels/.rels/[0].piece";
        if (ScanEntry(zip, rels, search) && search.Found(0))
        {
            nFileType = FORMAT_FIXED_XPS;
            return true;
        }
    }
    return false;
}

// Stage 3: the first bytes of the file.
bool CDocumentFormatChecker::CheckHeadBytes(const std::wstring& path, bool& opened)
{
    NSFile::CFileBinary file;
    opened = file.OpenFile(path);
    if (!opened) return false;
    std::vector<uint8_t> buf(kHeadSize + 1, 0);
    size_t n = 0;
    (void)file.ReadFile(buf.data(), kHeadSize, n);  // n counts what arrived: an empty file has no head
    const std::string_view bytes(reinterpret_cast<const char*>(buf.data()), n);

    // Flat Word 2003 and SpreadsheetML 2003 XML.
    if (Contains(bytes, kWordXml2003Namespace))
    {
        nFileType = FORMAT_DOCUMENT_XML2003;
        return true;
    }
    if (Contains(bytes, kSpreadsheetXml2003Namespace))
    {
        nFileType = FORMAT_SPREADSHEET_XML2003;
        return true;
    }
    // RTF
    if (n > 4 && bytes.substr(0, 5) == "{\\rtf")
    {
        nFileType = FORMAT_DOCUMENT_RTF;
        return true;
    }
    // Editor binaries
    if (n > 3)
    {
        const int code = EditorFormatOf(bytes.substr(0, 4), false);
        if (code != 0)
        {
            nFileType = code;
            return true;
        }
    }
    // PDF. The last byte read becomes a zero byte (and stays so for the later
    // tests); the text tested ends at the first zero byte.
    if (n > 0) buf[n - 1] = 0;
    {
        const std::string_view text(reinterpret_cast<const char*>(buf.data()),
                                    std::strlen(reinterpret_cast<const char*>(buf.data())));
        if (Contains(text, "%PDF-"))
        {
            nFileType = FORMAT_FIXED_PDF;
            const size_t idAt = text.find("%DocumentID ");
            if (idAt != std::string_view::npos)
            {
                const size_t from = idAt + 12;
                const size_t space = text.find(' ', from);
                if (space != std::string_view::npos)
                    sDocumentID = FromUtf8(std::string(text.substr(from, space - from)));
            }
            return true;
        }
    }
    // DjVu
    if (n > 7 && std::memcmp(buf.data(), "AT&TFORM", 8) == 0)
    {
        nFileType = FORMAT_FIXED_DJVU;
        return true;
    }
    // HTML: an opening html tag near the start and a closing one in the last
    // 4096 bytes.
    if (n > 3 && HasOpeningTagWith(buf.data(), n, std::min<size_t>(n - 4, 100), "HTML", true))
    {
        const long long fileSize = file.GetFileSize();
        if (fileSize > static_cast<long long>(kHeadSize) && file.SeekFile(fileSize - static_cast<long long>(kHeadSize)))
        {
            n = 0;
            (void)file.ReadFile(buf.data(), kHeadSize, n);  // n counts what arrived
        }
        for (size_t i = 0; i + 6 < n; ++i)
            if (buf[i] == '<' && buf[i + 1] == '/' && MatchesUpperLetters(buf.data() + i + 2, "HTML", 4))
            {
                nFileType = FORMAT_DOCUMENT_HTML;
                return true;
            }
        return false;
    }
    // FB2
    if (n > 10 && HasOpeningTagWith(buf.data(), n, std::min<size_t>(n - 11, 100), "FictionBook", false))
    {
        nFileType = FORMAT_DOCUMENT_FB2;
        return true;
    }
    // Flat OpenDocument
    const std::string_view zeroed(reinterpret_cast<const char*>(buf.data()), n);
    if (n >= 78 && Contains(zeroed, kFlatOdfRoot))
    {
        if (Contains(zeroed, "application/vnd.oasis.opendocument.text"))
            nFileType = FORMAT_DOCUMENT_FODT;
        else if (Contains(zeroed, "application/vnd.oasis.opendocument.spreadsheet"))
            nFileType = FORMAT_SPREADSHEET_FODS;
        else if (Contains(zeroed, "application/vnd.oasis.opendocument.presentation"))
            nFileType = FORMAT_PRESENTATION_FODP;
        if (nFileType != 0) return true;
    }
    // Word binary without compound storage
    if (n > 1 && IsWordSignature(buf.data()))
    {
        nFileType = FORMAT_DOCUMENT_DOC_FLAT;
        return true;
    }
    return false;
}

// Stage 4: the extension decides; anything unknown is plain text.
void CDocumentFormatChecker::CheckExtension(const std::wstring& path)
{
    const size_t dot = path.rfind(L'.');
    const std::wstring ext = dot == std::wstring::npos ? std::wstring(L"unknown")
                                                       : NSStringExt::ToLowerAscii(std::wstring_view(path).substr(dot));
    if (ext == L".mht")
        nFileType = FORMAT_DOCUMENT_MHT;
    else if (ext == L".csv")
        nFileType = FORMAT_SPREADSHEET_CSV;
    else if (ext == L".html" || ext == L".htm")
        nFileType = FORMAT_DOCUMENT_HTML;
    else if (ext == L".bin")
        nFileType = FORMAT_EDITOR_BINARY_PAGES;
    else if (ext == L".textry")
        nFileType = FORMAT_EDITOR_PACKED_DOCUMENT;
    else
        nFileType = FORMAT_DOCUMENT_TXT;
}
