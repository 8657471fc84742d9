#include "legacy/doc/load/WordDocument.h"

#include <algorithm>
#include <set>
#include <cstring>

#include "crypto/Decryptor.h"
#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/DecodedText.h"
#include "legacy/doc/drawing/OfficeArtRecords.h"
#include "legacy/doc/drawing/Spa.h"
#include "legacy/doc/load/EncryptionHeader.h"
#include "legacy/doc/package/CompoundOutput.h"
#include "legacy/doc/structures/DocumentProperties.h"
#include "legacy/doc/structures/FileInformationBlock.h"
#include "legacy/doc/structures/FormattedDiskPage.h"
#include "legacy/doc/structures/ListTable.h"
#include "legacy/doc/structures/PieceTable.h"
#include "legacy/doc/structures/StyleSheet.h"
#include "legacy/xls/LocaleTable.h"
#include "legacy/xls/propertyset/PropertySet.h"
#include "platform/bedrock/File.h"
#include "platform/compound/CompoundStorage.h"

namespace DocFileFormat
{
    namespace
    {
        // The characters whose positions are indexed for the forward searches
        // of the field and picture writers.
        constexpr char16_t kIndexedChars[] = {0x01, 0x13, 0x14, 0x15};

        int32_t CharsetCodePage(uint8_t charset)
        {
            switch (charset)
            {
                case 77: return 10000;
                case 78: return 10001;
                case 79: return 10003;
                case 80: return 10008;
                case 81: return 10002;
                case 83: return 10005;
                case 84: return 10004;
                case 85: return 10006;
                case 86: return 10081;
                case 87: return 10021;
                case 88: return 10029;
                case 89: return 10007;
                case 128: return 932;
                case 129: return 949;
                case 130: return 1361;
                case 134: return 936;
                case 136: return 950;
                case 161: return 1253;
                case 162: return 1254;
                case 163: return 1258;
                case 177: return 1255;
                case 178: return 1256;
                case 186: return 1257;
                case 204: return 1251;
                case 222: return 874;
                case 238: return 1250;
                case 254: return 437;
                case 255: return 850;
                default: return 0;
            }
        }

        // Whether the file starts with one of the Word identifiers of a bare
        // "WordDocument" stream (Word 2 files without compound storage).
        bool HasWordIdentifier(const std::wstring& path)
        {
            NSFile::CFileBinary file;
            if (!file.OpenFile(path)) return false;
            uint8_t head[2] = {};
            const bool read = file.ReadFile(head, 2);
            (void)file.CloseFile();  // only read
            if (!read) return false;
            const uint16_t id = head[0] | (head[1] << 8);
            return id == 0xA5DB || id == 0xA5DC || id == 0xA5EC;
        }

        std::wstring DefaultTempFolder(const std::wstring& folder)
        {
            return folder.empty() ? NSFile::CFileBinary::GetTempPath() : folder;
        }

        // Copies one stream of the source into the destination, decrypting it
        // in 512-byte blocks when asked (the first bytes of "WordDocument", the
        // FIB, are kept as they are).
        bool CopyStream(CompoundStorage& source, const std::wstring& sourcePath, CompoundStorage& destination,
                        const std::wstring& destinationPath, CRYPT::Decryptor* decryptor, bool decrypt,
                        size_t keptBytes)
        {
            std::unique_ptr<StorageStream> in = OpenStorageStream(&source, sourcePath);
            if (in->Fail()) return false;
            const std::shared_ptr<const std::vector<uint8_t>> whole = ReadWholeStorageStream(in.get());
            std::vector<uint8_t> buffer = whole ? *whole : std::vector<uint8_t>();
            std::unique_ptr<StorageStream> out = OpenStorageStream(&destination, destinationPath, true, buffer.size());
            if (out->Fail()) return false;
            if (decrypt && decryptor)
            {
                const size_t kept = std::min(keptBytes, buffer.size());
                std::vector<uint8_t> head(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(kept));
                decryptor->Seek(0);  // every stream is keyed from its own start
                for (size_t offset = 0, block = 0; offset < buffer.size(); offset += 512, ++block)
                    decryptor->Decrypt(buffer.data() + offset, std::min<size_t>(512, buffer.size() - offset),
                                       static_cast<uint32_t>(block));
                std::copy(head.begin(), head.end(), buffer.begin());
            }
            const bool written = WriteStorageStream(out.get(), buffer.data(), buffer.size()) == buffer.size();
            out->Flush();
            return written;
        }

        // The decrypted copy of the file's tree. Its entries are counted: a
        // directory whose storages hold their parents' children again would
        // make the walk meet the same entries at every level.
        bool CopyStorageTree(CompoundStorage& source, const std::wstring& path, CompoundStorage& destination,
                             CRYPT::Decryptor* decryptor, bool summaryEncrypted, size_t keptBytes, int depth,
                             size_t& entriesLeft)
        {
            if (depth > 64) return true;
            const std::wstring listing = path == L"/" ? path : path.substr(0, path.size() - 1);
            const std::vector<std::wstring> plain = source.Entries(listing);
            const std::vector<std::wstring> stored = source.EntriesWithPrefix(listing);
            const std::wstring prefix = path == L"/" ? L"" : path;
            std::vector<std::pair<std::wstring, std::wstring>> streams;  // (lookup name, stored name)
            for (size_t i = 0; i < plain.size() && i < stored.size(); ++i)
            {
                if (entriesLeft == 0) return false;
                --entriesLeft;
                const std::wstring full = prefix + plain[i];
                if (source.IsDirectory(full))
                {
                    if (!CopyStorageTree(source, full + L"/", destination, decryptor, summaryEncrypted, keptBytes,
                                         depth + 1, entriesLeft))
                        return false;
                }
                else
                    streams.emplace_back(plain[i], stored[i]);
            }
            std::sort(streams.begin(), streams.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            for (const auto& [name, storedName] : streams)
            {
                const std::wstring sourcePath = prefix + name;
                // Only the document's own streams are encrypted: the storages
                // of embedded objects (which hold streams of the same names)
                // are stored as they are.
                const bool top = depth == 0;
                const bool main = top && name == L"WordDocument";
                const bool decrypt =
                    main || (top && (name == L"Data" || name == L"0Table" || name == L"1Table")) ||
                    (top && summaryEncrypted && name.find(L"SummaryInformation") != std::wstring::npos);
                // A stream that cannot be copied is left out of the copy.
                (void)CopyStream(source, sourcePath, destination, prefix + storedName, decryptor, decrypt,
                                 main ? keptBytes : 0);
            }
            return true;
        }
    }

    WordDocument::WordDocument(const ProgressCallbacks* progress, std::wstring folder, int32_t lcid)
        : tempFolder(std::move(folder)), userLcid(lcid), m_progress(progress)
    {
    }

    WordDocument::~WordDocument()
    {
        Close();
        if (!tempFilePath.empty()) (void)NSFile::CFileBinary::Remove(tempFilePath);  // best effort: our own copy
    }

    void WordDocument::Close()
    {
        m_paragraphEnds.clear();
        m_sectionEnds.clear();
        m_charPositions.clear();
        footnoteTexts.reset();
        endnoteTexts.reset();
        headerStories.reset();
        annotationTexts.reset();
        bookmarkEnds.reset();
        annotationBookmarkEnds.reset();
        glossaryEntries.reset();
        footnoteReferences.reset();
        endnoteReferences.reset();
        annotationReferences.reset();
        outlineLists.reset();
        mainAnchors.reset();
        headerAnchors.reset();
        textboxStories.reset();
        sections.reset();
        bookmarkStarts.reset();
        annotationBookmarkStarts.reset();
        textboxBreaks.reset();
        headerTextboxBreaks.reset();
        mainFields.reset();
        footnoteFields.reset();
        endnoteFields.reset();
        headerFields.reset();
        annotationFields.reset();
        textboxFields.reset();
        headerTextboxFields.reset();
        listNumCaches.reset();
        revisionAuthors.reset();
        bookmarkNames.reset();
        autoTextNames.reset();
        assocStrings.reset();
        captions.reset();
        autoCaptions.reset();
        annotationBookmarkNames.reset();
        fontTable.reset();
        styles.reset();
        listTable.reset();
        listFormatOverrides.reset();
        properties.reset();
        officeArt.reset();
        headerFooters.reset();
        annotationReferencesEx.reset();
        allChpx.clear();
        allPapx.clear();
        allSepx.clear();
        papxFkps.clear();
        chpxFkps.clear();
        pieceTable.reset();
        encryptionHeader.reset();
        fib.reset();
        m_dataStream.reset();
        m_tableStream = nullptr;
        m_ownTableStream.reset();
        m_wordDocumentStream.reset();
        if (m_storage) m_storage->Close();
        m_storage.reset();
        formatGeneration = 0;
    }

    bool WordDocument::Report(int32_t value)
    {
        if (!m_progress) return true;
        if (m_progress->OnProgress) m_progress->OnProgress(m_progress->UserData, 0, value);
        int16_t cancel = 0;
        if (m_progress->OnCheckCancel) m_progress->OnCheckCancel(m_progress->UserData, 0, value, &cancel);
        return cancel == 0;
    }

    bool WordDocument::OpenStream(const std::wstring& name, std::unique_ptr<StorageStream>& handle)
    {
        handle.reset();
        if (!m_storage || name.empty()) return false;
        handle = OpenStorageStream(m_storage.get(), name);
        if (handle->Fail() || handle->Size() == 0)
        {
            handle.reset();
            return false;
        }
        return true;
    }

    bool WordDocument::ReopenStorage(const std::wstring& path)
    {
        m_dataStream.reset();
        m_tableStream = nullptr;
        m_ownTableStream.reset();
        m_wordDocumentStream.reset();
        if (m_storage) m_storage->Close();
        m_storage = OpenCompoundStorage(path);
        return m_storage && m_storage->Open(false, false);
    }

    bool WordDocument::OpenPlainFile()
    {
        if (!HasWordIdentifier(sourcePath)) return false;
        std::vector<unsigned char> bytes;
        if (!NSFile::CFileBinary::ReadAllBytes(sourcePath, bytes)) return false;
        // A private compound file holding the file as its "WordDocument".
        const std::wstring path =
            NSFile::CFileBinary::CreateTempFileWithUniqueName(DefaultTempFolder(tempFolder), L"docstream");
        if (path.empty()) return false;
        tempFilePath = path;
        std::unique_ptr<CompoundStorage> copy = OpenCompoundStorage(path);
        if (!copy || !copy->Open(true, true)) return false;
        {
            std::unique_ptr<StorageStream> stream = OpenStorageStream(copy.get(), L"WordDocument", true, bytes.size());
            if (stream->Fail()) return false;
            if (WriteStorageStream(stream.get(), bytes.data(), bytes.size()) != bytes.size()) return false;
            stream->Flush();
        }
        copy->Close();
        if (copy->GetResult() != CompoundStorage::kResultOk) return false;
        return ReopenStorage(path);
    }

    void WordDocument::OpenTableStream()
    {
        m_ownTableStream.reset();
        m_tableStream = nullptr;
        const wchar_t* first = fib->fWhichTblStm ? L"1Table" : L"0Table";
        const wchar_t* second = fib->fWhichTblStm ? L"0Table" : L"1Table";
        if (OpenStream(first, m_ownTableStream) || OpenStream(second, m_ownTableStream))
            m_tableStream = m_ownTableStream.get();
    }

    int32_t WordDocument::Decrypt(const std::wstring& password)
    {
        encryptionHeader = std::make_unique<EncryptionHeader>(*fib, m_tableStream);
        std::unique_ptr<CRYPT::Decryptor> decryptor = encryptionHeader->CreateDecryptor(password);
        if (!decryptor) return kDocResultNotWord;  // encrypted by no method we know
        if (!decryptor->IsVerified()) return password.empty() ? kDocResultPasswordMissing : kDocResultPasswordWrong;

        const std::wstring path =
            NSFile::CFileBinary::CreateTempFileWithUniqueName(DefaultTempFolder(tempFolder), L"docdecrypt");
        if (path.empty() || !m_storage) return kDocResultDecryptionFailed;
        if (!tempFilePath.empty()) (void)NSFile::CFileBinary::Remove(tempFilePath);  // an earlier private copy
        tempFilePath = path;
        std::unique_ptr<CompoundStorage> copy = OpenCompoundStorage(path);
        if (!copy || !copy->Open(true, true)) return kDocResultDecryptionFailed;
        const size_t kept = formatGeneration == 0 ? 68 : 36;
        size_t entriesLeft = 10 * kMaxCopiedEntries;  // the whole file: every object's storage too
        if (!CopyStorageTree(*m_storage, L"/", *copy, decryptor.get(),
                             encryptionHeader->isCryptoApi && encryptionHeader->summaryEncrypted, kept, 0, entriesLeft))
            return kDocResultDecryptionFailed;
        copy->Close();
        if (copy->GetResult() != CompoundStorage::kResultOk) return kDocResultDecryptionFailed;
        if (!ReopenStorage(path) || !OpenStream(L"WordDocument", m_wordDocumentStream))
            return kDocResultDecryptionFailed;
        OpenTableStream();
        VirtualStreamReader reader(m_wordDocumentStream.get(), formatGeneration == 0 ? 0x44 : 0x24, 0);
        fib->ReadRemainder(reader);
        return kDocResultOk;
    }

    int32_t WordDocument::LoadDocument(const std::wstring& path, const std::wstring& givenPassword)
    {
        sourcePath = path;
        std::wstring password = givenPassword;
        m_storage = OpenCompoundStorage(sourcePath);
        if (!m_storage || !m_storage->Open(false, false))
        {
            if (!OpenPlainFile())
            {
                Close();
                return kDocResultNotWord;
            }
        }
        if (!OpenStream(L"WordDocument", m_wordDocumentStream))
        {
            Close();
            return kDocResultNotWord;
        }
        {
            VirtualStreamReader reader(m_wordDocumentStream.get(), 0, 0);
            fib = std::make_unique<FileInformationBlock>(reader);
        }
        formatGeneration = FileInformationBlock::GenerationOf(fib->nFib, fib->nFibNew);
        fib->formatGeneration = formatGeneration;
        OpenTableStream();

        if (fib->fEncrypted)
        {
            const int32_t result = Decrypt(password);
            // The password is not kept once the document is open.
            std::fill(password.begin(), password.end(), L'\0');
            password.clear();
            if (result != kDocResultOk)
            {
                Close();
                return result;
            }
        }

        if (m_storage)
        {
            const uint16_t summary = OLEPS::SummaryCodePageDocRule(*m_storage);
            // A Unicode code page (UTF-8, UTF-16) says nothing about the
            // 8-bit text of older files.
            if (summary != 0 && summary != 65001 && summary != 1200 && summary != 1201)
            {
                textCodePage = summary;
                textCodePageKnown = true;
            }
        }
        if (formatGeneration == 0)
        {
            textCodePage = 1200;
            textCodePageKnown = true;
        }
        fib->codePage = textCodePage;
        if (!textCodePageKnown && userLcid > 0)
        {
            const int32_t codePage = XLS::LcidToCodePage(userLcid);
            if (codePage > 0)
            {
                textCodePage = codePage;
                textCodePageKnown = true;
            }
        }

        (void)OpenStream(L"Data", m_dataStream);  // optional
        if (formatGeneration > 0 && !m_tableStream) m_tableStream = m_wordDocumentStream.get();

        StorageStream* table = m_tableStream;
        const int32_t g = formatGeneration;
        auto fc = [](int32_t v) { return static_cast<uint32_t>(v); };
        revisionAuthors =
            std::make_unique<StringTable<WideString>>(table, fc(fib->fcSttbfRMark), fc(fib->lcbSttbfRMark), g, false);
        fontTable =
            std::make_unique<StringTable<FontFamilyName>>(table, fc(fib->fcSttbfFfn), fc(fib->lcbSttbfFfn), g, false);
        bookmarkNames =
            std::make_unique<StringTable<WideString>>(table, fc(fib->fcSttbfBkmk), fc(fib->lcbSttbfBkmk), g, false);
        autoTextNames =
            std::make_unique<StringTable<WideString>>(table, fc(fib->fcSttbfGlsy), fc(fib->lcbSttbfGlsy), g, false);
        assocStrings =
            std::make_unique<StringTable<WideString>>(table, fc(fib->fcSttbfAssoc), fc(fib->lcbSttbfAssoc), g, false);
        captions = std::make_unique<StringTable<WideString>>(table, fc(fib->fcSttbfCaption), fc(fib->lcbSttbfCaption),
                                                             g, false);
        autoCaptions = std::make_unique<StringTable<WideString>>(table, fc(fib->fcSttbfAutoCaption),
                                                                 fc(fib->lcbSttbfAutoCaption), g, false);
        annotationBookmarkNames = std::make_unique<StringTable<WideString>>(table, fc(fib->fcSttbfAtnBkmk),
                                                                            fc(fib->lcbSttbfAtnBkmk), g, true);
        if (!Report(100000))
        {
            Close();
            return kDocResultNotWord;
        }

        if (fib->ccpFtn > 0)
        {
            footnoteReferences =
                std::make_unique<Plc<FootnoteDescriptor>>(2, table, fc(fib->fcPlcffndRef), fc(fib->lcbPlcffndRef), g);
            footnoteTexts =
                std::make_unique<Plc<EmptyStructure>>(0, table, fc(fib->fcPlcffndTxt), fc(fib->lcbPlcffndTxt), g);
        }
        if (g > 0 && fib->lcbPlcPad != 0)
            outlineLists = std::make_unique<Plc<OutlineListDescriptor>>(g == 2 ? 10 : 212, table, fc(fib->fcPlcPad),
                                                                        fc(fib->lcbPlcPad), g);
        if (fib->ccpEdn > 0)
        {
            endnoteReferences =
                std::make_unique<Plc<EndnoteDescriptor>>(2, table, fc(fib->fcPlcfendRef), fc(fib->lcbPlcfendRef), g);
            endnoteTexts =
                std::make_unique<Plc<EmptyStructure>>(0, table, fc(fib->fcPlcfendTxt), fc(fib->lcbPlcfendTxt), g);
        }
        if (fib->ccpHdd > 0)
            headerStories = std::make_unique<Plc<EmptyStructure>>(0, table, fc(fib->fcPlcfHdd), fc(fib->lcbPlcfHdd), g);
        if (fib->ccpAtn > 0)
        {
            annotationReferences = std::make_unique<Plc<AnnotationReferenceDescriptor>>(
                g == 0 ? 30 : 20, table, fc(fib->fcPlcfandRef), fc(fib->lcbPlcfandRef), g);
            annotationTexts =
                std::make_unique<Plc<EmptyStructure>>(0, table, fc(fib->fcPlcfandTxt), fc(fib->lcbPlcfandTxt), g);
        }
        if (fib->lcbAtrdExtra != 0 && annotationReferences)
            annotationReferencesEx = std::make_unique<AnnotationReferenceExDescriptors>(
                annotationReferences->elements.size(), table, fc(fib->fcAtrdExtra), fc(fib->lcbAtrdExtra));
        mainAnchors =
            std::make_unique<Plc<Spa>>(g == 0 ? 26 : 6, table, fc(fib->fcPlcSpaMom), fc(fib->lcbPlcSpaMom), g);
        headerAnchors =
            std::make_unique<Plc<Spa>>(g == 0 ? 26 : 6, table, fc(fib->fcPlcSpaHdr), fc(fib->lcbPlcSpaHdr), g);
        textboxStories = std::make_unique<Plc<FTXBXS>>(22, table, fc(fib->fcPlcftxbxTxt), fc(fib->lcbPlcftxbxTxt), g);
        sections = std::make_unique<Plc<SectionDescriptor>>(g == 2 ? 6 : 12, table, fc(fib->fcPlcfSed),
                                                            fc(fib->lcbPlcfSed), g);
        bookmarkStarts = std::make_unique<Plc<BookmarkFirst>>(4, table, fc(fib->fcPlcfBkf), fc(fib->lcbPlcfBkf), g);
        bookmarkEnds = std::make_unique<Plc<EmptyStructure>>(0, table, fc(fib->fcPlcfBkl), fc(fib->lcbPlcfBkl), g);
        textboxBreaks = std::make_unique<Plc<Tbkd>>(6, table, fc(fib->fcPlcfTxbxBkd), fc(fib->lcbPlcfTxbxBkd), g);
        headerTextboxBreaks =
            std::make_unique<Plc<Tbkd>>(6, table, fc(fib->fcPlcfTxbxHdrBkd), fc(fib->lcbPlcfTxbxHdrBkd), g);
        annotationBookmarkStarts =
            std::make_unique<Plc<BookmarkFirst>>(4, table, fc(fib->fcPlcfAtnBkf), fc(fib->lcbPlcfAtnBkf), g);
        annotationBookmarkEnds =
            std::make_unique<Plc<EmptyStructure>>(0, table, fc(fib->fcPlcfAtnBkl), fc(fib->lcbPlcfAtnBkl), g);

        // Bookmarks: a start's end is the end position its ibkl names (an
        // entry that names none is skipped).
        for (size_t i = 0; i < bookmarkStarts->elements.size(); ++i)
        {
            const BookmarkFirst* bkf = bookmarkStarts->elements[i].get();
            if (!bkf || bkf->ibkl < 0 || static_cast<size_t>(bkf->ibkl) >= bookmarkEnds->characterPositions.size())
                continue;
            bookmarkCps.emplace_back(bookmarkStarts->characterPositions[i],
                                     bookmarkEnds->characterPositions[static_cast<size_t>(bkf->ibkl)]);
        }
        for (size_t j = 0; j < annotationBookmarkStarts->elements.size(); ++j)
        {
            if (!annotationBookmarkStarts->elements[j] || j + 1 >= annotationBookmarkStarts->characterPositions.size())
                continue;
            if (j >= annotationBookmarkEnds->characterPositions.size() ||
                j >= annotationBookmarkNames->extraData.size())
                continue;
            const std::vector<uint8_t>& extra = annotationBookmarkNames->extraData[j];
            const int32_t tag = extra.size() >= 6 ? static_cast<int32_t>(extra[2] | (extra[3] << 8) | (extra[4] << 16) |
                                                                         (static_cast<uint32_t>(extra[5]) << 24))
                                                  : 0;
            annotationBookmarkCps.push_back(
                {annotationBookmarkStarts->characterPositions[j], annotationBookmarkEnds->characterPositions[j], tag});
        }
        glossaryEntries = std::make_unique<Plc<EmptyStructure>>(0, table, fc(fib->fcPlcfGlsy), fc(fib->lcbPlcfGlsy), g);
        mainFields = std::make_unique<Plc<FieldCharacter>>(2, table, fc(fib->fcPlcfFldMom), fc(fib->lcbPlcfFldMom), g);
        footnoteFields =
            std::make_unique<Plc<FieldCharacter>>(2, table, fc(fib->fcPlcfFldFtn), fc(fib->lcbPlcfFldFtn), g);
        endnoteFields =
            std::make_unique<Plc<FieldCharacter>>(2, table, fc(fib->fcPlcfFldEdn), fc(fib->lcbPlcfFldEdn), g);
        headerFields =
            std::make_unique<Plc<FieldCharacter>>(2, table, fc(fib->fcPlcfFldHdr), fc(fib->lcbPlcfFldHdr), g);
        annotationFields =
            std::make_unique<Plc<FieldCharacter>>(2, table, fc(fib->fcPlcfFldAtn), fc(fib->lcbPlcfFldAtn), g);
        textboxFields =
            std::make_unique<Plc<FieldCharacter>>(2, table, fc(fib->fcPlcfFldTxbx), fc(fib->lcbPlcfFldTxbx), g);
        headerTextboxFields =
            std::make_unique<Plc<FieldCharacter>>(2, table, fc(fib->fcPlcffldHdrTxbx), fc(fib->lcbPlcffldHdrTxbx), g);
        listNumCaches = std::make_unique<Plc<ListNumCache>>(4, table, fc(fib->fcPlcfBteLvc), fc(fib->lcbPlcfBteLvc), g);
        if (!Report(200000))
        {
            Close();
            return kDocResultNotWord;
        }

        // The formatted disk pages: the page numbers of the bin tables.
        {
            const DataBytes data = DataStreamBytes();
            const DataBytes main = WordDocumentBytes();
            auto readPages = [&](uint32_t fcTable, uint32_t lcbTable, bool wideNumbers, auto&& make)
            {
                VirtualStreamReader reader(table, fcTable, g);
                const uint64_t size = reader.GetSize();
                if (fcTable > size) return;
                const uint64_t lcb = std::min<uint64_t>(lcbTable, size - fcTable);
                if (lcb < 4) return;
                const uint64_t entry = wideNumbers ? 8 : 6;
                const uint64_t n = (lcb - 4) / entry;
                reader.Seek(static_cast<int32_t>(fcTable + (n + 1) * 4));
                // A page named twice holds the same runs: each page is read
                // once, so a damaged table cannot multiply the work.
                std::set<uint64_t> seen;
                for (uint64_t i = 0; i < n; ++i)
                {
                    const uint64_t pn = wideNumbers ? reader.ReadUInt32() : static_cast<uint16_t>(reader.ReadInt16());
                    if (!seen.insert(pn).second) continue;
                    uint8_t page[kFormattedDiskPageSize] = {};
                    const uint64_t at = pn * kFormattedDiskPageSize;
                    if (at < main.size())
                        std::memcpy(page, main.data() + at,
                                    static_cast<size_t>(std::min<uint64_t>(kFormattedDiskPageSize, main.size() - at)));
                    make(page);
                }
            };
            // Word 6/95 bin tables hold 16-bit page numbers and their pages
            // 7-byte BX entries, whether the file is complex or not.
            readPages(fc(fib->fcPlcfBtePapx), fc(fib->lcbPlcfBtePapx), g == 0,
                      [&](const uint8_t* page)
                      { papxFkps.push_back(std::make_unique<FormattedDiskPagePAPX>(page, data, g, g == 0)); });
            readPages(fc(fib->fcPlcfBteChpx), fc(fib->lcbPlcfBteChpx), g == 0,
                      [&](const uint8_t* page)
                      { chpxFkps.push_back(std::make_unique<FormattedDiskPageCHPX>(page, g)); });
        }

        // The code page of the 8-bit text of older files: the summary
        // information's, else the task locale's, else that of the fonts'
        // character sets.
        bool documentCodePageKnown = false;
        for (size_t i = 0; fontTable && i < fontTable->Count(); ++i)
        {
            const FontFamilyName* font = fontTable->EntryAt(i);
            if (font && font->chs > 2 && CharsetCodePage(font->chs) != 0)
            {
                documentCodePage = CharsetCodePage(font->chs);
                documentCodePageKnown = true;
                break;
            }
        }
        eightBitCodePage = textCodePageKnown ? textCodePage : documentCodePage;
        // 1250 stands for the default (Western) text where nothing names a
        // code page; a code page found to be Central European is read as such.
        if (eightBitCodePage == 1250 && (textCodePageKnown || documentCodePageKnown))
            eightBitCodePage = kCodePageCentralEuropean;
        // Far East versions of Word 6/95 store 16-bit text.
        if (g == 1 && fib->fExtChar) plainBytesPerCharacter = 2;
        const int32_t pieceCodePage = plainBytesPerCharacter == 2 ? 1200 : eightBitCodePage;

        if (table)
        {
            properties = std::make_unique<WordDocumentProperties>(*fib, table);
            styles = std::make_unique<StyleSheet>(*fib, table, DataStreamBytes(), eightBitCodePage);
            listTable = std::make_unique<ListTable>(*fib, table);
            listFormatOverrides = std::make_unique<ListFormatOverrideTable>(*fib, table);
            officeArt = std::make_unique<OfficeArtContent>(*fib, table);
            headerFooters = std::make_unique<HeaderAndFooterTable>(*fib, table);
            annotationOwners = ReadAnnotationOwners(*fib, table);
        }
        if (!Report(300000))
        {
            Close();
            return kDocResultNotWord;
        }

        if (fib->lcbClx != 0)
        {
            fib->fComplex = true;
            pieceTable = std::make_unique<PieceTable>(*fib, table, pieceCodePage);
            text = pieceTable->ReadText(m_wordDocumentStream.get());
        }
        if (fib->lcbClx == 0 || text.empty())
        {
            const int64_t n = static_cast<int64_t>(fib->fcMac) - fib->fcMin;
            if (n > 0)
            {
                fib->fComplex = false;
                pieceTable.reset();
                const DataBytes main = WordDocumentBytes();
                const uint64_t start = static_cast<uint32_t>(fib->fcMin);
                if (start < main.size())
                {
                    const size_t have =
                        static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(n), main.size() - start));
                    int32_t codePage =
                        g == 0 ? (documentCodePage == 1250 ? textCodePage : documentCodePage) : pieceCodePage;
                    if (codePage == 1200 && plainBytesPerCharacter == 1) codePage = 1250;
                    AppendDecodedUnits(text, main.data() + start, have, codePage, true);
                }
            }
        }

        // Picture bullets: the picture characters from the start of the
        // "_PictureBullets" bookmark on.
        for (size_t j = 0; j < bookmarkCps.size() && j < bookmarkNames->Count(); ++j)
        {
            const WideString* name = bookmarkNames->EntryAt(j);
            if (!name || name->text != L"_PictureBullets") continue;
            const int32_t s = bookmarkCps[j].first;
            if (s < 0) continue;
            for (size_t k = static_cast<size_t>(s); k < text.size(); ++k)
                if (text[k] == 0x0001) pictureBullets.emplace(static_cast<int32_t>(k - s), static_cast<int32_t>(k));
        }

        for (const std::unique_ptr<FormattedDiskPagePAPX>& page : papxFkps)
            for (size_t r = 0; r < page->grppapx.size(); ++r)
                allPapx.emplace_back(page->rgfc[r], page->grppapx[r].get());
        std::stable_sort(allPapx.begin(), allPapx.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        allPapx.erase(std::unique(allPapx.begin(), allPapx.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      allPapx.end());
        for (const std::unique_ptr<FormattedDiskPageCHPX>& page : chpxFkps)
            for (size_t r = 0; r < page->grpchpx.size(); ++r)
                allChpx.push_back({page->rgfc[r], page->rgfc[r + 1], page->grpchpx[r].get()});
        std::stable_sort(allChpx.begin(), allChpx.end(),
                         [](const ChpxRun& a, const ChpxRun& b) { return a.fcStart < b.fcStart; });
        if (!Report(400000))
        {
            Close();
            return kDocResultNotWord;
        }

        // Section properties, by the end position of each section. The
        // sections of a real file have property bytes of their own that
        // together fit in the stream; many sections pointing into the same
        // bytes would read them again and again. So sections at one position
        // share one reading, and once the bytes read for sections come to
        // twice the stream (and some), further sections get none.
        const DataBytes main = WordDocumentBytes();
        std::map<uint64_t, std::shared_ptr<SectionPropertyExceptions>> readAt;
        uint64_t budget = 2 * static_cast<uint64_t>(main.size()) + 65536;
        for (size_t j = 0; j < sections->elements.size(); ++j)
        {
            if (j + 1 >= sections->characterPositions.size()) break;
            const int32_t end = sections->characterPositions[j + 1];
            if (allSepx.count(end)) continue;
            const uint64_t at = sections->elements[j]->fcSepx;
            std::shared_ptr<SectionPropertyExceptions> sepx;
            if (at < main.size() && at != 0xFFFFFFFFu)
            {
                int64_t size = 0;
                if (g == 2)
                    size = main[static_cast<size_t>(at)];
                else if (at + 2 <= main.size())
                    size =
                        static_cast<int16_t>(main[static_cast<size_t>(at)] | (main[static_cast<size_t>(at) + 1] << 8));
                const uint64_t first = at + (g == 2 ? 1 : 2);
                const uint64_t length = size > 0 && first < main.size()
                                            ? std::min<uint64_t>(static_cast<uint64_t>(size), main.size() - first)
                                            : 0;
                if (length > 0 && length <= budget)
                {
                    budget -= length;
                    const auto known = readAt.find(at);
                    if (known != readAt.end())
                        sepx = known->second;
                    else
                        sepx = readAt[at] = std::make_shared<SectionPropertyExceptions>(main.data() + first,
                                                                                        static_cast<size_t>(length), g);
                }
            }
            allSepx.emplace(end, sepx ? std::move(sepx) : std::make_shared<SectionPropertyExceptions>());
        }
        BuildIndexes();
        if (!Report(500000))
        {
            Close();
            return kDocResultNotWord;
        }
        return kDocResultOk;
    }

    void WordDocument::BuildIndexes()
    {
        m_sectionEnds.clear();
        if (sections)
            for (int32_t cp : sections->characterPositions)
                m_sectionEnds.push_back(cp);
        std::sort(m_sectionEnds.begin(), m_sectionEnds.end());
        m_paragraphEnds.clear();
        m_charPositions.assign(std::size(kIndexedChars), {});
        for (size_t i = 0; i < text.size(); ++i)
        {
            const char16_t c = text[i];
            if (c == 0x0D || c == 0x07 || (c == 0x0C && IsSectionEnd(static_cast<int32_t>(i + 1))))
                m_paragraphEnds.push_back(static_cast<int32_t>(i));
            for (size_t k = 0; k < std::size(kIndexedChars); ++k)
                if (c == kIndexedChars[k]) m_charPositions[k].push_back(static_cast<int32_t>(i));
        }
    }

    DataBytes WordDocument::DataStreamBytes() const
    {
        const std::shared_ptr<const std::vector<uint8_t>> bytes = ReadWholeStorageStream(m_dataStream.get());
        return bytes ? DataBytes(bytes->data(), bytes->size()) : DataBytes();
    }

    DataBytes WordDocument::WordDocumentBytes() const
    {
        const std::shared_ptr<const std::vector<uint8_t>> bytes = ReadWholeStorageStream(m_wordDocumentStream.get());
        return bytes ? DataBytes(bytes->data(), bytes->size()) : DataBytes();
    }

    // ---- content access --------------------------------------------------------------

    int64_t WordDocument::FcAtCp(int32_t cp) const
    {
        if (!fib || cp < 0) return -1;
        if (!fib->fComplex)
        {
            const int64_t fc = static_cast<int64_t>(cp) * plainBytesPerCharacter + fib->fcMin;
            return fc > fib->fcMac ? -1 : fc;
        }
        return pieceTable ? pieceTable->FcAtCp(cp) : -1;
    }

    const ParagraphPropertyExceptions* WordDocument::PapxAtFc(int64_t fc) const
    {
        if (allPapx.empty() || fc < 0) return nullptr;
        auto it = std::upper_bound(allPapx.begin(), allPapx.end(), static_cast<uint64_t>(fc),
                                   [](uint64_t value, const auto& entry) { return value < entry.first; });
        if (it == allPapx.begin()) return nullptr;
        return std::prev(it)->second;
    }

    void WordDocument::ChpxRunsInRange(uint32_t fcStart, uint32_t fcEnd, std::vector<ChpxRun>& out) const
    {
        out.clear();
        if (allChpx.empty() || fcEnd <= fcStart) return;
        auto it = std::upper_bound(allChpx.begin(), allChpx.end(), fcStart,
                                   [](uint32_t value, const ChpxRun& run) { return value < run.fcStart; });
        if (it != allChpx.begin() && std::prev(it)->fcEnd > fcStart) --it;
        for (; it != allChpx.end() && it->fcStart < fcEnd; ++it)
            if (it->fcEnd > fcStart || it->fcStart >= fcStart) out.push_back(*it);
    }

    const PropertyExceptions* WordDocument::PieceModifiers(int32_t cp, int32_t group) const
    {
        if (!pieceTable || formatGeneration != 0) return nullptr;
        const PieceDescriptor* piece = pieceTable->PieceAt(cp);
        if (!piece || piece->modifierList < 0 ||
            static_cast<size_t>(piece->modifierList) >= pieceTable->modifierLists.size())
            return nullptr;
        const auto key = std::make_pair(piece->modifierList, group);
        auto it = m_pieceModifiers.find(key);
        if (it == m_pieceModifiers.end())
        {
            const std::vector<uint8_t>& bytes = pieceTable->modifierLists[static_cast<size_t>(piece->modifierList)];
            PropertyExceptions all(bytes.data(), bytes.size(), formatGeneration);
            auto selected = std::make_unique<PropertyExceptions>();
            for (const SinglePropertyModifier& sprm : all.modifiers)
                if (sprm.group == group) selected->modifiers.push_back(sprm);
            if (selected->modifiers.empty()) selected.reset();
            it = m_pieceModifiers.emplace(key, std::move(selected)).first;
        }
        return it->second.get();
    }

    const ParagraphPropertyExceptions* WordDocument::WithPieceModifiers(const ParagraphPropertyExceptions* papx,
                                                                        int32_t cp) const
    {
        const PropertyExceptions* added = PieceModifiers(cp, 1);
        if (!added) return papx;
        const auto key = std::make_pair(static_cast<const void*>(papx), pieceTable->PieceAt(cp)->modifierList);
        auto it = m_combinedPapx.find(key);
        if (it == m_combinedPapx.end())
        {
            auto combined = papx ? std::make_unique<ParagraphPropertyExceptions>(*papx)
                                 : std::make_unique<ParagraphPropertyExceptions>();
            combined->modifiers.insert(combined->modifiers.end(), added->modifiers.begin(), added->modifiers.end());
            it = m_combinedPapx.emplace(key, std::move(combined)).first;
        }
        return it->second.get();
    }

    const CharacterPropertyExceptions* WordDocument::WithPieceModifiers(const CharacterPropertyExceptions* chpx,
                                                                        int32_t cp) const
    {
        const PropertyExceptions* added = PieceModifiers(cp, 2);
        if (!added) return chpx;
        const auto key = std::make_pair(static_cast<const void*>(chpx), pieceTable->PieceAt(cp)->modifierList);
        auto it = m_combinedChpx.find(key);
        if (it == m_combinedChpx.end())
        {
            auto combined = chpx ? std::make_unique<CharacterPropertyExceptions>(*chpx)
                                 : std::make_unique<CharacterPropertyExceptions>();
            combined->modifiers.insert(combined->modifiers.end(), added->modifiers.begin(), added->modifiers.end());
            it = m_combinedChpx.emplace(key, std::move(combined)).first;
        }
        return it->second.get();
    }

    const CharacterPropertyExceptions* WordDocument::ChpxAtFc(int64_t fc) const
    {
        if (fc < 0 || fc > UINT32_MAX) return nullptr;
        std::vector<ChpxRun> runs;
        ChpxRunsInRange(static_cast<uint32_t>(fc), static_cast<uint32_t>(fc) + 1, runs);
        return runs.empty() ? nullptr : runs.front().chpx;
    }

    int32_t WordDocument::ParagraphEndCp(int32_t cp) const
    {
        if (cp < 0 || static_cast<size_t>(cp) >= text.size()) return -1;
        const auto it = std::lower_bound(m_paragraphEnds.begin(), m_paragraphEnds.end(), cp);
        return it == m_paragraphEnds.end() ? static_cast<int32_t>(text.size()) - 1 : *it;
    }

    int32_t WordDocument::NextCharCp(int32_t cp, char16_t c) const
    {
        for (size_t k = 0; k < std::size(kIndexedChars); ++k)
        {
            if (kIndexedChars[k] != c || k >= m_charPositions.size()) continue;
            const std::vector<int32_t>& positions = m_charPositions[k];
            const auto it = std::lower_bound(positions.begin(), positions.end(), cp);
            return it == positions.end() ? -1 : *it;
        }
        for (size_t i = cp < 0 ? 0 : static_cast<size_t>(cp); i < text.size(); ++i)
            if (text[i] == c) return static_cast<int32_t>(i);
        return -1;
    }

    bool WordDocument::IsSectionEnd(int32_t cp) const
    {
        return std::binary_search(m_sectionEnds.begin(), m_sectionEnds.end(), cp);
    }

    const SectionPropertyExceptions* WordDocument::SepxAt(int32_t cp) const
    {
        const auto it = allSepx.find(cp);
        return it == allSepx.end() ? nullptr : it->second.get();
    }

    int32_t WordDocument::SectionEndCp(int32_t cp) const
    {
        if (m_sectionEnds.empty()) return cp;
        if (m_sectionEnds.size() == 1) return m_sectionEnds.back();
        const auto it = std::upper_bound(m_sectionEnds.begin() + 1, m_sectionEnds.end(), cp);
        return it == m_sectionEnds.end() ? m_sectionEnds.back() : *it;
    }
}
