#include "graphics/drawing/BaseRefCounter.h"

namespace NSBase
{

    CBaseRefCounter::~CBaseRefCounter() = default;

    int CBaseRefCounter::AddRef()
    {
        ++m_lRef;
        return m_lRef;
    }

    int CBaseRefCounter::Release()
    {
        int ret = --m_lRef;
        if (ret == 0) delete this;
        return ret;
    }

    void Release(CBaseRefCounter* object) { delete object; }

}  // namespace NSBase
