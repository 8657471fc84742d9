#pragma once
// 2-D affine transform of the drawing API. Elements are kept in the order
// sx, shy, shx, sy, tx, ty; a point maps as
//   x' = sx*x + shx*y + tx,  y' = shy*x + sy*y + ty.
#include "graphics/Export.h"
#include "graphics/drawing/AggplusTypes.h"

namespace agg
{
    struct trans_affine;
}

namespace Aggplus
{

    class GRAPHICS_EXPORT CMatrix
    {
    public:
        CMatrix();
        CMatrix(double sx, double shy, double shx, double sy, double tx, double ty);
        CMatrix(const CMatrix& other);
        CMatrix& operator=(const CMatrix& other);
        ~CMatrix();

        Status GetElements(float* m) const;
        Status GetElements(double* m) const;
        void SetElements(const double& sx, const double& shy, const double& shx, const double& sy, const double& tx = 0,
                         const double& ty = 0);
        void Reset();

        Status Multiply(const CMatrix* m, MatrixOrder order = MatrixOrderPrepend);
        Status Rotate(double angle, MatrixOrder order = MatrixOrderPrepend);
        Status RotateAt(double angle, const PointF& center, MatrixOrder order = MatrixOrderPrepend);
        Status RotateAt(double angle, double x, double y, MatrixOrder order = MatrixOrderPrepend);
        Status Scale(double sx, double sy, MatrixOrder order = MatrixOrderPrepend);
        Status Shear(double shearX, double shearY, MatrixOrder order = MatrixOrderPrepend);
        Status Translate(double dx, double dy, MatrixOrder order = MatrixOrderPrepend);
        Status Invert();

        void TransformPoint(double& x, double& y) const;
        Status TransformPoints(PointF* pts, int count) const;
        Status TransformPoints(PointF* dst, const PointF* src, int count) const;
        Status TransformVectors(PointF* pts, int count) const;

        bool IsIdentity(const double& eps = 0.00001) const;
        bool IsIdentity2(const double& eps = 0.00001) const;
        static bool IsEqual(const CMatrix* a, const CMatrix* b, const double& eps = 0.001, bool ignoreOffset = false);

        double sx() const;
        double shy() const;
        double shx() const;
        double sy() const;
        double tx() const;
        double ty() const;
        double OffsetX() const { return tx(); }
        double OffsetY() const { return ty(); }
        double rotation() const;
        double z_Rotation() const;

        // The AGG form of the matrix, for the drawing code inside the library.
        const agg::trans_affine& Agg() const { return *m_internal; }
        agg::trans_affine& Agg() { return *m_internal; }

    private:
        agg::trans_affine* m_internal;
    };

}  // namespace Aggplus
