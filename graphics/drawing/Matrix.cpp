#include "graphics/drawing/Matrix.h"

#include <agg_trans_affine.h>

#include <cmath>

namespace Aggplus
{
    namespace
    {

        constexpr double kPi = 3.141592653589793;

        // a then b: applies a to a point first and b second.
        agg::trans_affine Then(const agg::trans_affine& a, const agg::trans_affine& b)
        {
            agg::trans_affine r;
            r.sx = a.sx * b.sx + a.shy * b.shx;
            r.shx = a.shx * b.sx + a.sy * b.shx;
            r.tx = a.tx * b.sx + a.ty * b.shx + b.tx;
            r.shy = a.sx * b.shy + a.shy * b.sy;
            r.sy = a.shx * b.shy + a.sy * b.sy;
            r.ty = a.tx * b.shy + a.ty * b.sy + b.ty;
            return r;
        }

        void Combine(agg::trans_affine& self, const agg::trans_affine& n, MatrixOrder order)
        {
            if (order == MatrixOrderPrepend)
                self = Then(n, self);
            else
                self = Then(self, n);
        }

    }  // namespace

    CMatrix::CMatrix() : m_internal(new agg::trans_affine()) {}

    CMatrix::CMatrix(double sx, double shy, double shx, double sy, double tx, double ty)
        : m_internal(new agg::trans_affine(sx, shy, shx, sy, tx, ty))
    {
    }

    CMatrix::CMatrix(const CMatrix& other) : m_internal(new agg::trans_affine(*other.m_internal)) {}

    CMatrix& CMatrix::operator=(const CMatrix& other)
    {
        *m_internal = *other.m_internal;
        return *this;
    }

    CMatrix::~CMatrix() { delete m_internal; }

    Status CMatrix::GetElements(float* m) const
    {
        m[0] = static_cast<float>(m_internal->sx);
        m[1] = static_cast<float>(m_internal->shy);
        m[2] = static_cast<float>(m_internal->shx);
        m[3] = static_cast<float>(m_internal->sy);
        m[4] = static_cast<float>(m_internal->tx);
        m[5] = static_cast<float>(m_internal->ty);
        return Ok;
    }

    Status CMatrix::GetElements(double* m) const
    {
        m[0] = m_internal->sx;
        m[1] = m_internal->shy;
        m[2] = m_internal->shx;
        m[3] = m_internal->sy;
        m[4] = m_internal->tx;
        m[5] = m_internal->ty;
        return Ok;
    }

    void CMatrix::SetElements(const double& sx, const double& shy, const double& shx, const double& sy,
                              const double& tx, const double& ty)
    {
        *m_internal = agg::trans_affine(sx, shy, shx, sy, tx, ty);
    }

    void CMatrix::Reset() { *m_internal = agg::trans_affine(); }

    Status CMatrix::Multiply(const CMatrix* m, MatrixOrder order)
    {
        if (m == nullptr) return Ok;
        Combine(*m_internal, *m->m_internal, order);
        return Ok;
    }

    Status CMatrix::Rotate(double angle, MatrixOrder order)
    {
        double a = angle * kPi / 180.0;
        double c = std::cos(a), s = std::sin(a);
        Combine(*m_internal, agg::trans_affine(c, s, -s, c, 0, 0), order);
        return Ok;
    }

    Status CMatrix::RotateAt(double angle, const PointF& center, MatrixOrder order)
    {
        return RotateAt(angle, static_cast<double>(center.X), static_cast<double>(center.Y), order);
    }

    Status CMatrix::RotateAt(double angle, double x, double y, MatrixOrder order)
    {
        Translate(-x, -y, order);
        Rotate(angle, order);
        Translate(x, y, order);
        return Ok;
    }

    Status CMatrix::Scale(double sx, double sy, MatrixOrder order)
    {
        Combine(*m_internal, agg::trans_affine(sx, 0, 0, sy, 0, 0), order);
        return Ok;
    }

    Status CMatrix::Shear(double shearX, double shearY, MatrixOrder order)
    {
        Combine(*m_internal, agg::trans_affine(1, std::tan(shearY), std::tan(shearX), 1, 0, 0), order);
        return Ok;
    }

    Status CMatrix::Translate(double dx, double dy, MatrixOrder order)
    {
        Combine(*m_internal, agg::trans_affine(1, 0, 0, 1, dx, dy), order);
        return Ok;
    }

    Status CMatrix::Invert()
    {
        agg::trans_affine& m = *m_internal;
        if (std::fabs(m.sy * m.sx - m.shx * m.shy) <= 0.0001) return InvalidParameter;
        double d = 1.0 / (m.sx * m.sy - m.shy * m.shx);
        double nsx = m.sy * d, nshy = -m.shy * d, nshx = -m.shx * d, nsy = m.sx * d;
        double ntx = -m.tx * nsx - m.ty * nshx;
        double nty = -m.tx * nshy - m.ty * nsy;
        m = agg::trans_affine(nsx, nshy, nshx, nsy, ntx, nty);
        return Ok;
    }

    void CMatrix::TransformPoint(double& x, double& y) const { m_internal->transform(&x, &y); }

    Status CMatrix::TransformPoints(PointF* pts, int count) const { return TransformPoints(pts, pts, count); }

    Status CMatrix::TransformPoints(PointF* dst, const PointF* src, int count) const
    {
        if (dst == nullptr || src == nullptr) return Ok;
        for (int i = 0; i < count; ++i)
        {
            double x = src[i].X, y = src[i].Y;
            m_internal->transform(&x, &y);
            dst[i].X = static_cast<float>(x);
            dst[i].Y = static_cast<float>(y);
        }
        return Ok;
    }

    Status CMatrix::TransformVectors(PointF* pts, int count) const
    {
        if (pts == nullptr) return Ok;
        for (int i = 0; i < count; ++i)
        {
            double x = pts[i].X, y = pts[i].Y;
            m_internal->transform(&x, &y);
            pts[i].X = static_cast<float>(x - m_internal->tx);
            pts[i].Y = static_cast<float>(y - m_internal->ty);
        }
        return Ok;
    }

    bool CMatrix::IsIdentity(const double& eps) const
    {
        const agg::trans_affine& m = *m_internal;
        return eps >= std::fabs(m.sx - 1) && eps >= std::fabs(m.shy) && eps >= std::fabs(m.shx) &&
               eps >= std::fabs(m.sy - 1) && eps >= std::fabs(m.tx) && eps >= std::fabs(m.ty);
    }

    bool CMatrix::IsIdentity2(const double& eps) const
    {
        const agg::trans_affine& m = *m_internal;
        return eps >= std::fabs(m.sx - 1) && eps >= std::fabs(m.shy) && eps >= std::fabs(m.shx) &&
               eps >= std::fabs(m.sy - 1);
    }

    bool CMatrix::IsEqual(const CMatrix* a, const CMatrix* b, const double& eps, bool ignoreOffset)
    {
        if (a == nullptr || b == nullptr) return false;
        const agg::trans_affine& x = *a->m_internal;
        const agg::trans_affine& y = *b->m_internal;
        if (!(std::fabs(x.sx - y.sx) < eps && std::fabs(x.sy - y.sy) < eps && std::fabs(x.shx - y.shx) < eps &&
              std::fabs(x.shy - y.shy) < eps))
            return false;
        if (ignoreOffset) return true;
        return std::fabs(x.tx - y.tx) < eps && std::fabs(x.ty - y.ty) < eps;
    }

    double CMatrix::sx() const { return m_internal->sx; }
    double CMatrix::shy() const { return m_internal->shy; }
    double CMatrix::shx() const { return m_internal->shx; }
    double CMatrix::sy() const { return m_internal->sy; }
    double CMatrix::tx() const { return m_internal->tx; }
    double CMatrix::ty() const { return m_internal->ty; }

    double CMatrix::rotation() const
    {
        double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
        m_internal->transform(&x1, &y1);
        m_internal->transform(&x2, &y2);
        return std::atan2(y2 - y1, x2 - x1);
    }

    double CMatrix::z_Rotation() const { return rotation() * 180.0 / kPi; }

}  // namespace Aggplus
