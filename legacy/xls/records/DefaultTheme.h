#pragma once
// The built-in theme of workbooks that name the default theme by its version
// instead of storing a theme package: one DrawingML theme part, UTF-8.

namespace XLS
{
    extern const char* const kDefaultThemeXml;
}
