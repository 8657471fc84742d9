#pragma once
// Small value types shared by the drawing API: result codes, combine order,
// line joins and the float point.
#include <cstdint>

namespace Aggplus
{

    // Result of the drawing API: 0 success, 2 bad argument, 8 no image, 13 unusable image.
    using Status = int32_t;
    constexpr Status Ok = 0;
    constexpr Status InvalidParameter = 2;
    constexpr Status NoImage = 8;
    constexpr Status UnusableImage = 13;

    // 0 = prepend (applied to points before the existing transform), anything else = append.
    enum MatrixOrder : int32_t
    {
        MatrixOrderPrepend = 0,
        MatrixOrderAppend = 1
    };

    enum LineJoin : int32_t
    {
        LineJoinMiter = 0,
        LineJoinBevel = 1,
        LineJoinRound = 2,
        LineJoinMiterClipped = 3
    };

    template<typename T>
    struct PointF_T
    {
        T X = 0;
        T Y = 0;
        PointF_T() = default;
        PointF_T(T x, T y) : X(x), Y(y) {}
    };
    using PointF = PointF_T<float>;

}  // namespace Aggplus
