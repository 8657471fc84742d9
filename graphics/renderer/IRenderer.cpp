#include "graphics/renderer/IRenderer.h"

#include "graphics/drawing/Matrix.h"

IGrObject::~IGrObject() = default;

int IGrObject::AddRef()
{
    ++m_lRef;
    return m_lRef;
}

int IGrObject::Release()
{
    int ret = --m_lRef;
    if (ret == 0) delete this;
    return ret;
}

IRenderer::~IRenderer() = default;

int IRenderer::ReservedCommand() { return 0; }

int IRenderer::SetRectRotationTransform(const double& angle, const double& left, const double& top, const double& width,
                                        const double& height, int flags)
{
    if (width <= 1 || height <= 1) flags = 0;
    Aggplus::CMatrix m;
    if (angle != 0 || flags != 0)
    {
        double cx = left + width * 0.5, cy = top + height * 0.5;
        m.Translate(-cx, -cy, Aggplus::MatrixOrderAppend);
        m.Rotate(angle, Aggplus::MatrixOrderAppend);
        m.Scale((flags & 1) ? -1 : 1, (flags & 2) ? -1 : 1, Aggplus::MatrixOrderAppend);
        m.Translate(cx, cy, Aggplus::MatrixOrderAppend);
    }
    SetTransform(m.sx(), m.shy(), m.shx(), m.sy(), m.tx(), m.ty());
    return 0;
}

int IRenderer::StartConvertCoordsToIdentity()
{
    m_bUseTransformCoordsToIdentity = true;
    return 0;
}

int IRenderer::EndConvertCoordsToIdentity()
{
    m_bUseTransformCoordsToIdentity = false;
    return 0;
}

int IRenderer::AddHyperlink(const double&, const double&, const double&, const double&, const std::wstring&,
                            const std::wstring&)
{
    return 0;
}

int IRenderer::AddLink(const double&, const double&, const double&, const double&, const double&, const double&,
                       const int&)
{
    return 0;
}
