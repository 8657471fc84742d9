#include "package_test_support.h"

#include "platform/bedrock/Log.h"

namespace PackageTest
{
    namespace
    {
        void Collect(NSLog::ELevel, std::string_view message, void* user)
        {
            static_cast<LogCapture*>(user)->lines.emplace_back(message);
        }
    }

    LogCapture::LogCapture() { NSLog::SetSink(&Collect, this); }

    LogCapture::~LogCapture() { NSLog::SetSink(nullptr); }
}
