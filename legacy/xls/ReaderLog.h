#pragma once
// The diagnostic sink of the legacy binary readers. The readers describe what
// they skipped or could not use (unread bytes, records of unknown types,
// realigned drawing records) and hand the text here; nothing is shown or kept
// unless a sink is installed (tests install one to see the texts). No result
// of a reader depends on these texts.
#include <string>
#include <string_view>

namespace XLS
{
    // True while a sink is installed: callers build their texts only then.
    bool ReaderLogActive() noexcept;
    // Hands one UTF-8 text to the sink (dropped when none is installed).
    void ReaderLog(std::string_view text);
    void ReaderLog(std::wstring_view text);

    using ReaderLogSink = void (*)(std::string_view text, void* user);
    // Installs a sink (null removes it). Meant for tests and debugging.
    void SetReaderLogSink(ReaderLogSink sink, void* user = nullptr);
}
