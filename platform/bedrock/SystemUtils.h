#pragma once
// Environment, sleeping and small system facts.
#include <string>

namespace NSSystemUtils
{
    // Value of an environment variable, empty when unset.
    std::wstring GetEnvVariable(const std::wstring& name);
    std::string GetEnvVariableA(const std::string& name);
    // Sets (or with an empty value keeps set to "") a variable of this process.
    bool SetEnvVariable(const std::wstring& name, const std::wstring& value);
    // Number of processors online (at least 1).
    int GetProcessorsCount();
}

namespace NSThreads
{
    // Pauses the calling thread.
    void Sleep(int milliseconds);
}
