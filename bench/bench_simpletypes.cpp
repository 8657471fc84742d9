// Parses 10 million attribute texts of mixed kinds (keywords, integers,
// measures, colours, on/off values) through the simple-type classes and
// prints the rate.

#include "ooxml/simpletypes/SimpleTypes_All.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace SimpleTypes;

int main()
{
    const std::vector<std::wstring> borders = {L"single", L"double",       L"nil",   L"dotDash",
                                               L"apples", L"zigZagStitch", L"bogus", L"thinThickSmallGap"};
    const std::vector<std::wstring> shd = {L"clear", L"solid", L"pct25", L"nil", L"thinDiagStripe", L"x"};
    const std::vector<std::wstring> jc = {L"left", L"center", L"both", L"right", L"distribute"};
    const std::vector<std::wstring> onoff = {L"true", L"0", L"1", L"false", L"on", L"off"};
    const std::vector<std::wstring> ints = {L"0", L"240", L"-360", L"12345", L"2147483648", L"7"};
    const std::vector<std::wstring> twips = {L"1440", L"720", L"2.54cm", L"12pt", L"-200"};
    const std::vector<std::wstring> colors = {L"auto", L"FF0000", L"00ff00", L"red", L"abc"};
    const std::vector<std::wstring> hex = {L"00A1B2C3", L"FFFFFFFF", L"0012AB34"};
    const std::vector<std::wstring> presets = {L"rect", L"ellipse", L"roundRect", L"rightArrow", L"textWave4"};

    const long kTotal = 10'000'000;
    long checksum = 0;
    CBorder<> b;
    CShd<> s;
    CJc<> j;
    COnOff<> o;
    CDecimalNumber<> d;
    CTwipsMeasure t;
    CHexColor<> c;
    CLongHexNumber<> h;
    CShapeType<> p;
    std::wstring work;  // colours may shorten their argument: parse a copy

    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < kTotal; ++i)
    {
        switch (i % 9)
        {
            case 0: checksum += b.ParseValueConst(borders[i % borders.size()]); break;
            case 1: checksum += s.ParseValueConst(shd[i % shd.size()]); break;
            case 2: checksum += j.ParseValueConst(jc[i % jc.size()]); break;
            case 3: checksum += o.ParseValueConst(onoff[i % onoff.size()]); break;
            case 4: checksum += d.ParseValueConst(ints[i % ints.size()]); break;
            case 5: checksum += (long)t.ParseValueConst(twips[i % twips.size()]); break;
            case 6:
                work = colors[i % colors.size()];
                checksum += c.ParseValue(work);
                break;
            case 7: checksum += h.ParseValueConst(hex[i % hex.size()]); break;
            default: checksum += p.ParseValueConst(presets[i % presets.size()]); break;
        }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The allocation-free path of the keyword classes.
    const auto start2 = std::chrono::steady_clock::now();
    for (long i = 0; i < kTotal; ++i)
    {
        switch (i % 3)
        {
            case 0: checksum += b.ParseView(borders[i % borders.size()]); break;
            case 1: checksum += s.ParseView(shd[i % shd.size()]); break;
            default: checksum += p.ParseView(presets[i % presets.size()]); break;
        }
    }
    const double secs2 = std::chrono::duration<double>(std::chrono::steady_clock::now() - start2).count();

    std::printf("mixed:    %ld texts in %.3f s: %.1f million/s\n", kTotal, secs, kTotal / secs / 1e6);
    std::printf("keywords (view path): %ld texts in %.3f s: %.1f million/s\n", kTotal, secs2, kTotal / secs2 / 1e6);
    std::printf("checksum %ld\n", checksum);
    return 0;
}
