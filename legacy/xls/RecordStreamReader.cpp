#include "legacy/xls/RecordStreamReader.h"

#include <algorithm>

#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/RecordTypeNames.h"
#include "legacy/xls/TextHelpers.h"

namespace XLS
{
    namespace
    {
        constexpr uint16_t kContinue = 0x003C;
        constexpr uint16_t kEOF = 0x000A;
        constexpr uint16_t kMsoDrawingGroup = 0x00EB;

        void LogUnknownType(uint16_t type)
        {
            if (!ReaderLogActive()) return;
            ReaderLog(L"The extracted record has obsoleted or unknown type(0x" + IntToHexWString(type, 2) + L")");
        }
    }

    RecordStreamReader::RecordStreamReader(CFStreamPtr stream, GlobalWorkbookInfoPtr info)
        : m_stream(std::move(stream)),
          m_info(std::move(info)), m_skipNames{"StartBlock", "EndBlock", "ChartFrtInfo", "FrtWrapper"}
    {
        // The types of the skip names, found once in the type table.
        static const std::vector<uint16_t> skipTypes = [this]
        {
            std::vector<uint16_t> types;
            for (uint32_t type = 0; type <= 0xFFFF; ++type)
            {
                const std::string& name = GetBiffRecordTypeName(static_cast<uint16_t>(type));
                if (!name.empty() && std::find(m_skipNames.begin(), m_skipNames.end(), name) != m_skipNames.end())
                    types.push_back(static_cast<uint16_t>(type));
            }
            return types;
        }();
        m_skipTypes = skipTypes;
    }

    void RecordStreamReader::ReadOne()
    {
        for (CFRecordPtr& spare : m_spares)
        {
            if (spare && spare.use_count() == 1)
            {
                spare->ReadFrom(*m_stream, m_info);
                m_cache.push_back(std::move(spare));
                return;
            }
        }
        m_cache.push_back(std::make_shared<CFRecord>(*m_stream, m_info));
    }

    void RecordStreamReader::KeepSpare(CFRecordPtr record)
    {
        // A buffer grown by joined Continue data is not kept.
        constexpr size_t kLargestKept = 0x20000;
        if (!record || record->DataCapacity() > kLargestKept) return;
        for (CFRecordPtr& spare : m_spares)
        {
            if (!spare)
            {
                spare = std::move(record);
                return;
            }
        }
        m_spares[m_nextSpare] = std::move(record);
        m_nextSpare = (m_nextSpare + 1) % kSpares;
    }

    void RecordStreamReader::PopFront()
    {
        KeepSpare(std::move(m_cache.front()));
        m_cache.pop_front();
        ++m_consumed;
    }

    size_t RecordStreamReader::ReadAhead(size_t count)
    {
        if (m_cache.size() >= count) return m_cache.size();
        const size_t before = m_cache.size();
        while (m_stream && !m_stream->AtEnd())
        {
            ReadOne();
            if (m_cache.size() >= count) break;
        }
        // Only pairs that include a new record can need gluing.
        GlueContinues(before ? before - 1 : 0);
        return m_cache.size();
    }

    void RecordStreamReader::GlueContinues(size_t from)
    {
        size_t previous = from;
        while (previous + 1 < m_cache.size())
        {
            CFRecordPtr& current = m_cache[previous + 1];
            if (current->TypeId() != kContinue)
            {
                ++previous;
                continue;
            }
            m_cache[previous]->AppendRecordData(current);
            KeepSpare(std::move(current));
            m_cache.erase(m_cache.begin() + static_cast<std::ptrdiff_t>(previous + 1));
            ++m_consumed;
            if (m_stream && !m_stream->AtEnd()) ReadOne();
        }
    }

    void RecordStreamReader::GlueDrawingGroups()
    {
        ReadAhead(2);
        while (m_cache.size() >= 2 && m_cache[1]->TypeId() == kMsoDrawingGroup)
        {
            m_cache[0]->AppendRecordData(m_cache[1]);
            KeepSpare(std::move(m_cache[1]));
            m_cache.erase(m_cache.begin() + 1);
            ++m_consumed;
            if (m_stream && !m_stream->AtEnd())
            {
                ReadOne();
                GlueContinues(m_cache.size() >= 2 ? m_cache.size() - 2 : 0);
            }
        }
    }

    CFRecordPtr RecordStreamReader::GetNextRecord(uint16_t type, bool mandatory)
    {
        while (ReadAhead(1))
        {
            const uint16_t frontType = m_cache.front()->TypeId();
            const std::string& name = GetBiffRecordTypeName(frontType);
            if (type == kMsoDrawingGroup && frontType == kMsoDrawingGroup) GlueDrawingGroups();
            if (!name.empty())
            {
                if (std::find(m_skipTypes.begin(), m_skipTypes.end(), frontType) == m_skipTypes.end()) break;
                PopFront();
                continue;
            }
            LogUnknownType(frontType);
            PopFront();
        }
        if (!m_cache.empty() && (type == kAnyType || m_cache.front()->TypeId() == type))
        {
            CFRecordPtr record = m_cache.front();
            PopFront();
            return record;
        }
        if (mandatory && ReaderLogActive())
        {
            const uint16_t found = m_cache.empty() ? 0 : m_cache.front()->TypeId();
            ReaderLog("The extracted record is not of requested type.\nRequested: \"" + GetBiffRecordTypeName(type) +
                      "\" Extracted: \"" + GetBiffRecordTypeName(found) + "\"");
        }
        return nullptr;
    }

    bool RecordStreamReader::CheckNextRecord(uint16_t type, size_t count)
    {
        ReadAhead(count);
        for (const CFRecordPtr& record : m_cache)
            if (type == kAnyType || record->TypeId() == type) return true;
        return false;
    }

    CFRecordPtr RecordStreamReader::PeekNextRecord()
    {
        ReadAhead(1);
        return m_cache.empty() ? nullptr : m_cache.front();
    }

    uint16_t RecordStreamReader::NextRecordType()
    {
        if (!m_stream || (m_cache.empty() && m_stream->AtEnd())) return 0;
        ReadAhead(1);
        return m_cache.empty() ? 0 : m_cache.front()->TypeId();
    }

    bool RecordStreamReader::SeekToEOF()
    {
        ReadAhead(1);
        while (!m_cache.empty() && m_cache.front()->TypeId() != kEOF)
        {
            PopFront();
            ReadAhead(1);
        }
        return true;
    }

    void RecordStreamReader::SkipRecord()
    {
        if (m_cache.empty()) return;
        const uint16_t type = m_cache.front()->TypeId();
        const std::string& name = GetBiffRecordTypeName(type);
        if (!name.empty())
        {
            if (ReaderLogActive()) ReaderLog("The record has been skipped (" + name + ")");
        }
        else
            LogUnknownType(type);
        PopFront();
    }
}
