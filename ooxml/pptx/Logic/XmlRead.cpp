#include "ooxml/pptx/Logic/XmlRead.h"

namespace PPTX::XmlRead
{
    namespace
    {
        thread_local int t_depth = 0;
    }

    CDepthGuard::CDepthGuard() noexcept : m_ok(++t_depth <= kMaxDepth) {}

    CDepthGuard::~CDepthGuard() { --t_depth; }
}
