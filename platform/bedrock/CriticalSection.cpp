#include "platform/bedrock/CriticalSection.h"

#include <mutex>

namespace NSCriticalSection
{
    struct CRITICAL_SECTION::Impl
    {
        std::recursive_mutex mutex;
    };

    CRITICAL_SECTION::CRITICAL_SECTION() : m_impl(new Impl) {}
    CRITICAL_SECTION::~CRITICAL_SECTION() { delete m_impl; }
    void CRITICAL_SECTION::Enter() { m_impl->mutex.lock(); }
    void CRITICAL_SECTION::Leave() { m_impl->mutex.unlock(); }
}
