#pragma once
// Helpers of the legacy workbook tests: synthetic record streams, record
// buffers with given bytes, the shared corpus and a sink that keeps the
// reader's diagnostic texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/compound/CompoundStorage.h"
#include "legacy/doc/IBinaryReader.h"
#include "legacy/xls/CFRecord.h"
#include "legacy/xls/CFStream.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/RecordStreamReader.h"
#include "platform/bedrock/ByteCursor.h"
#include "tests/support/Corpus.h"

namespace xlstest
{
    using Bytes = std::vector<uint8_t>;

    inline void Put16(Bytes& b, uint16_t v)
    {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    inline void Put32(Bytes& b, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    inline void PutBytes(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
    inline void PutUtf16(Bytes& b, const std::u16string& s)
    {
        for (char16_t c : s)
            Put16(b, static_cast<uint16_t>(c));
    }

    // One BIFF record: type, size, data.
    inline Bytes Record(uint16_t type, const Bytes& data)
    {
        Bytes b;
        b.reserve(4 + data.size());
        Put16(b, type);
        Put16(b, static_cast<uint16_t>(data.size()));
        PutBytes(b, data);
        return b;
    }

    inline std::shared_ptr<XLS::GlobalWorkbookInfo> NewInfo(uint16_t codePage = 1252)
    {
        return std::make_shared<XLS::GlobalWorkbookInfo>(codePage, nullptr);
    }

    // A record of the type holding the bytes, read offset 0.
    inline std::shared_ptr<XLS::CFRecord> RecordOf(const Bytes& data,
                                                   const XLS::GlobalWorkbookInfoPtr& info = NewInfo(),
                                                   uint16_t type = 0)
    {
        auto record = std::make_shared<XLS::CFRecord>(type, info);
        record->AppendRawData(data.data(), data.size());
        return record;
    }

    inline std::shared_ptr<XLS::RecordStreamReader> ReaderOf(const Bytes& stream,
                                                             const XLS::GlobalWorkbookInfoPtr& info = NewInfo())
    {
        return std::make_shared<XLS::RecordStreamReader>(std::make_shared<XLS::CFStream>(stream), info);
    }

    // The stream form of the shared structure readers (the form the Word
    // reader calls) over a byte buffer: a value that does not lie wholly
    // inside the bytes reads as zero and the position advances anyway.
    class BufferReader : public DocFileFormat::IBinaryReader
    {
    public:
        explicit BufferReader(const Bytes& bytes) : m_cursor(bytes.data(), bytes.size(), NSBinary::ReadPolicy::ZeroFill)
        {
        }
        uint16_t ReadUInt16() override { return static_cast<uint16_t>(Fixed(2)); }
        int16_t ReadInt16() override { return static_cast<int16_t>(Fixed(2)); }
        uint32_t ReadUInt32() override { return static_cast<uint32_t>(Fixed(4)); }
        int32_t ReadInt32() override { return static_cast<int32_t>(Fixed(4)); }
        uint8_t ReadByte() override { return static_cast<uint8_t>(Fixed(1)); }
        uint8_t* ReadBytes(uint32_t count, bool keep) override
        {
            const uint64_t cut = std::min<uint64_t>(count, m_cursor.Remaining());
            if (cut == 0) return nullptr;
            const auto bytes = m_cursor.TakeBytes(cut);
            if (!keep) return nullptr;
            auto* out = new uint8_t[bytes.size()];
            std::copy(bytes.begin(), bytes.end(), out);
            return out;
        }
        uint32_t GetPosition() const override { return static_cast<uint32_t>(m_cursor.Position()); }
        uint64_t GetSize() const override { return m_cursor.Size(); }
        int32_t Seek(int32_t position, int = 0) override
        {
            if (position < 0 || static_cast<uint64_t>(position) >= m_cursor.Size()) return 0;
            m_cursor.Seek(static_cast<uint64_t>(position));
            return position;
        }

    private:
        uint64_t Fixed(unsigned width)
        {
            if (!m_cursor.Has(width))
            {
                m_cursor.Skip(width);
                return 0;
            }
            return m_cursor.ReadUIntLE(width);
        }
        NSBinary::CByteCursor m_cursor;
    };

    // Collects the reader's diagnostic texts while it lives.
    class LogCapture
    {
    public:
        LogCapture() { XLS::SetReaderLogSink(&LogCapture::Sink, this); }
        ~LogCapture() { XLS::SetReaderLogSink(nullptr); }
        LogCapture(const LogCapture&) = delete;
        LogCapture& operator=(const LogCapture&) = delete;

        const std::vector<std::string>& Lines() const { return m_lines; }
        bool Contains(const std::string& text) const
        {
            return std::any_of(m_lines.begin(), m_lines.end(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
        }
        void Clear() { m_lines.clear(); }

    private:
        static void Sink(std::string_view text, void* user)
        {
            static_cast<LogCapture*>(user)->m_lines.emplace_back(text);
        }
        std::vector<std::string> m_lines;
    };

    // The corpus files under the folders (relative to the corpus) with the
    // extension, sorted.
    inline std::vector<std::filesystem::path> CorpusFiles(const std::vector<std::string>& folders,
                                                          const std::string& extension)
    {
        std::vector<std::filesystem::path> files;
        for (const std::string& folder : folders)
            for (const auto& file : txtest::FilesUnder(txtest::CorpusFile(folder)))
                if (file.extension() == extension) files.push_back(file);
        std::sort(files.begin(), files.end());
        return files;
    }

    // The whole content of a stream of a compound file; false when the file
    // is no compound file or has no such stream.
    inline bool ReadCompoundStream(const std::filesystem::path& file, const std::vector<std::wstring>& names,
                                   Bytes& out)
    {
        auto storage = OpenCompoundStorage(file.wstring());
        if (!storage->Open(false, false)) return false;
        for (const std::wstring& name : names)
        {
            auto stream = OpenStorageStream(storage.get(), name);
            if (stream->Fail()) continue;
            out.assign(static_cast<size_t>(stream->Size()), 0);
            const uint64_t got = out.empty() ? 0 : ReadStorageStream(stream.get(), out.data(), out.size());
            out.resize(static_cast<size_t>(got));
            return true;
        }
        return false;
    }

    inline bool ReadWorkbookStream(const std::filesystem::path& file, Bytes& out)
    {
        return ReadCompoundStream(file, {L"Workbook", L"Book"}, out);
    }
}
