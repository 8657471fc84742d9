#pragma once
// Marks the public API of the shared library `graphics`; everything else in the
// library is hidden (-fvisibility=hidden).
#if defined(GRAPHICS_BUILDING)
#define GRAPHICS_EXPORT __attribute__((visibility("default")))
#else
#define GRAPHICS_EXPORT __attribute__((visibility("default")))
#endif
