#pragma once
// What a conversion chain is given: the paths and formats of its step, the
// working folder, the values every chain passes on, and the task's parameters,
// read only: a chain never changes the task. A chain that goes on with another
// source or target (a hub folder, an intermediate binary) hands a copy of the
// context with those members changed to the next step.
#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    struct CChainContext
    {
        // The source and target of the task (m_sFileFrom, m_sFileTo), the
        // formats (m_nFormatFrom, m_nFormatTo, 0 when absent), the themes
        // folder (m_sThemeDir) and the from-changes flag (m_bFromChanges).
        explicit CChainContext(const CTaskParams& task);

        std::wstring source;
        std::wstring target;
        std::wstring workFolder;
        int sourceFormat = 0;
        int targetFormat = 0;
        std::wstring themesFolder;
        bool fromChanges = false;
        const CTaskParams& params;
    };

    // A chain: the context in, a result code out (RESULT_OK or a failure).
    using Chain = int32_t (*)(const CChainContext& context);

    // A block writes an unpacked package folder from a source package.
    using PackageBlock = int32_t (*)(const std::wstring& package, const std::wstring& folder);
}
