#pragma once
// Word-processing chains whose source and target are both word-processing
// packages: DOTX, DOCM, DOTM to DOCX, and any of them to DOCM.
#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    int32_t ChainDotxToDocx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainDocmToDocx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainDotmToDocx(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
    int32_t ChainDocxToDocm(const std::wstring& s, const std::wstring& t, const std::wstring& w, CTaskParams& p);
}
