#include "platform/bedrock/SystemUtils.h"

#include "platform/bedrock/File.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace NSSystemUtils
{
    std::string GetEnvVariableA(const std::string& name)
    {
        if (name.empty() || name.find('=') != std::string::npos) return std::string();
        const char* value = std::getenv(name.c_str());
        return value ? std::string(value) : std::string();
    }

    std::wstring GetEnvVariable(const std::wstring& name)
    {
        return NSFile::PathFromNative(GetEnvVariableA(NSFile::PathToNative(name)));
    }

    bool SetEnvVariable(const std::wstring& name, const std::wstring& value)
    {
        const std::string n = NSFile::PathToNative(name);
        if (n.empty() || n.find('=') != std::string::npos) return false;
        return ::setenv(n.c_str(), NSFile::PathToNative(value).c_str(), 1) == 0;
    }

    int GetProcessorsCount()
    {
        const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
        return n < 1 ? 1 : static_cast<int>(n);
    }
}

namespace NSThreads
{
    void Sleep(int milliseconds)
    {
        if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}
