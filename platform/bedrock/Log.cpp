#include "platform/bedrock/Log.h"

#include "platform/bedrock/Unicode.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace NSLog
{
    namespace
    {
        std::atomic<int> g_level{static_cast<int>(ELevel::Warning)};
        std::mutex g_mutex;
        Sink g_sink = nullptr;
        void* g_user = nullptr;

        const char* LevelName(ELevel level)
        {
            switch (level)
            {
                case ELevel::Debug: return "debug";
                case ELevel::Info: return "info";
                case ELevel::Warning: return "warning";
                case ELevel::Error: return "error";
                default: return "";
            }
        }

        void Emit(ELevel level, std::string_view message, bool withPrefix)
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            if (g_sink)
            {
                g_sink(level, message, g_user);
                return;
            }
            std::string line;
            if (withPrefix)
            {
                line = LevelName(level);
                line += ": ";
            }
            line.append(message);
            line.push_back('\n');
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        }
    }

    void SetLevel(ELevel level) { g_level.store(static_cast<int>(level)); }
    ELevel GetLevel() { return static_cast<ELevel>(g_level.load()); }

    bool IsEnabled(ELevel level) { return level != ELevel::None && static_cast<int>(level) >= g_level.load(); }

    void SetSink(Sink sink, void* user)
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_sink = sink;
        g_user = user;
    }

    void Write(ELevel level, std::string_view utf8)
    {
        if (IsEnabled(level)) Emit(level, utf8, true);
    }

    void Write(ELevel level, std::wstring_view text)
    {
        if (IsEnabled(level)) Emit(level, NSUnicode::WideToUtf8(text), true);
    }

    void Print(std::string_view utf8) { Emit(ELevel::None, utf8, false); }
    void Print(std::wstring_view text) { Emit(ELevel::None, NSUnicode::WideToUtf8(text), false); }
}
