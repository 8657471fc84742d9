#include "legacy/xls/ReaderLog.h"

#include <atomic>

#include "platform/bedrock/Unicode.h"

namespace XLS
{
    namespace
    {
        std::atomic<ReaderLogSink> g_sink{nullptr};
        std::atomic<void*> g_user{nullptr};
    }

    bool ReaderLogActive() noexcept { return g_sink.load(std::memory_order_relaxed) != nullptr; }

    void ReaderLog(std::string_view text)
    {
        const ReaderLogSink sink = g_sink.load(std::memory_order_acquire);
        if (sink) sink(text, g_user.load(std::memory_order_acquire));
    }

    void ReaderLog(std::wstring_view text)
    {
        if (!ReaderLogActive()) return;
        ReaderLog(std::string_view(NSUnicode::WideToUtf8(text)));
    }

    void SetReaderLogSink(ReaderLogSink sink, void* user)
    {
        g_user.store(user, std::memory_order_release);
        g_sink.store(sink, std::memory_order_release);
    }
}
