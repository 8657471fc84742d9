#pragma once
// Helpers of the chain tests: the context a chain is given for a task. Temp
// folders, files, the corpus and package entries come from tests/support.
#include "converter/chains/ChainContext.h"

#include <string>

namespace chaintest
{
    // The context a chain is given for a task, with its own paths.
    inline NSConverter::CChainContext Context(const NSConverter::CTaskParams& params, const std::wstring& source,
                                              const std::wstring& target, const std::wstring& workFolder)
    {
        NSConverter::CChainContext context(params);
        context.source = source;
        context.target = target;
        context.workFolder = workFolder;
        return context;
    }
}
