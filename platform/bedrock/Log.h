#pragma once
// The one place for diagnostics: narrow UTF-8 lines on stderr (wide text is
// converted first, so wide and narrow output never mix on one stream). Tests
// can catch the lines with a sink.
#include <string>
#include <string_view>

namespace NSLog
{
    enum class ELevel
    {
        Debug = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
        None = 4
    };

    // Messages below this level are dropped; default Warning.
    void SetLevel(ELevel level);
    ELevel GetLevel();
    bool IsEnabled(ELevel level);

    // A sink receives every enabled message (UTF-8, no trailing newline) in
    // place of stderr; null restores stderr.
    using Sink = void (*)(ELevel level, std::string_view message, void* user);
    void SetSink(Sink sink, void* user = nullptr);

    // Writes one line "level: message" (thread-safe).
    void Write(ELevel level, std::string_view utf8);
    void Write(ELevel level, std::wstring_view text);

    inline void Debug(std::string_view m) { Write(ELevel::Debug, m); }
    inline void Info(std::string_view m) { Write(ELevel::Info, m); }
    inline void Warning(std::string_view m) { Write(ELevel::Warning, m); }
    inline void Error(std::string_view m) { Write(ELevel::Error, m); }
    inline void Debug(std::wstring_view m) { Write(ELevel::Debug, m); }
    inline void Info(std::wstring_view m) { Write(ELevel::Info, m); }
    inline void Warning(std::wstring_view m) { Write(ELevel::Warning, m); }
    inline void Error(std::wstring_view m) { Write(ELevel::Error, m); }

    // Writes a message line exactly as given (plus newline) to stderr or the
    // sink, whatever the level: for messages a program must print verbatim.
    void Print(std::string_view utf8);
    void Print(std::wstring_view text);
}
