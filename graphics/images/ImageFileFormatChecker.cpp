#include "graphics/images/ImageFileFormatChecker.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/File.h"

namespace
{
    // Reads up to maxBytes from the start of the file; false when the file
    // cannot be opened or nothing can be read.
    bool ReadHead(const std::wstring& path, size_t maxBytes, std::vector<unsigned char>& out)
    {
        out.clear();
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return false;
        out.resize(maxBytes);
        size_t read = 0;
        if (maxBytes == 0 || !file.ReadFile(out.data(), maxBytes, read) || read == 0)
        {
            out.clear();
            return false;
        }
        out.resize(read);
        return true;
    }

    bool Starts(const unsigned char* buffer, unsigned long size, const char* bytes, size_t count)
    {
        return size >= count && std::memcmp(buffer, bytes, count) == 0;
    }
}

CImageFileFormatChecker::CImageFileFormatChecker() = default;

CImageFileFormatChecker::CImageFileFormatChecker(const std::wstring& fileName) { isImageFile(fileName); }

bool CImageFileFormatChecker::isBmpFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 34) return false;
    if (b[0] != 'B' || b[1] != 'M' || b[6] != 0 || b[7] != 0) return false;
    if (b[26] != 1 || b[27] != 0) return false;
    const unsigned char bpp = b[28];
    if (!(bpp == 0 || bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32) || b[29] != 0)
        return false;
    if (b[30] > 5 || b[31] || b[32] || b[33]) return false;
    eFileType = IMAGE_FORMAT_BMP;
    return true;
}

bool CImageFileFormatChecker::isGifFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 4) return false;
    if (Starts(b, n, "GIF8", 4))
    {
        eFileType = IMAGE_FORMAT_GIF;
        return true;
    }
    return false;
}

bool CImageFileFormatChecker::isPngFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b) return false;
    static const char sig[16] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n', 0, 0, 0, '\x0d', 'I', 'H', 'D', 'R'};
    if (!Starts(b, n, sig, 16)) return false;
    eFileType = IMAGE_FORMAT_PNG;
    return true;
}

bool CImageFileFormatChecker::isJpgFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 3) return false;
    if (b[0] != 0xFF || b[1] != 0xD8 || b[2] != 0xFF) return false;
    eFileType = IMAGE_FORMAT_JPG;
    return true;
}

bool CImageFileFormatChecker::isTgaFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 17) return false;
    static const unsigned char kinds[][2] = {{1, 1}, {0, 2}, {0, 3}, {1, 9}, {0, 10}, {0, 11}};
    bool kindOk = false;
    for (const auto& k : kinds)
        kindOk = kindOk || (b[1] == k[0] && b[2] == k[1]);
    const unsigned char bpp = b[16];
    if (!kindOk || !(bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32)) return false;
    eFileType = IMAGE_FORMAT_TGA;
    return true;
}

bool CImageFileFormatChecker::isPcxFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 4) return false;
    if (b[0] != 0x0A || b[1] > 5 || !(b[3] == 1 || b[3] == 2 || b[3] == 4 || b[3] == 8)) return false;
    eFileType = IMAGE_FORMAT_PCX;
    return true;
}

bool CImageFileFormatChecker::isEmfFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 44) return false;
    if (b[0] != 1 || b[1] || b[2] || b[3] || std::memcmp(b + 40, " EMF", 4) != 0) return false;
    eFileType = IMAGE_FORMAT_EMF;
    return true;
}

bool CImageFileFormatChecker::isWmfFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 6) return false;
    static const char placeable[6] = {'\xD7', '\xCD', '\xC6', '\x9A', 0, 0};
    static const char plain[6] = {1, 0, 9, 0, 0, 3};
    if (!Starts(b, n, placeable, 6) && !Starts(b, n, plain, 6)) return false;
    eFileType = IMAGE_FORMAT_WMF;
    return true;
}

bool CImageFileFormatChecker::isTiffFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 4) return false;
    static const char le[4] = {'I', 'I', '*', 0};
    static const char be[4] = {'M', 'M', 0, '*'};
    if (!Starts(b, n, le, 4) && !Starts(b, n, be, 4)) return false;
    eFileType = IMAGE_FORMAT_TIF;
    return true;
}

bool CImageFileFormatChecker::isIcoFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 22) return false;
    if (b[0] || b[1]) return false;
    NSBinary::CByteCursor in(b, n);
    in.Seek(18);
    const uint64_t offset = in.ReadU32();
    const uint32_t width = b[6] ? b[6] : 256;
    // The image header at the offset must be present (offset + 40 < n).
    if (offset + 40 >= n) return false;
    in.Seek(offset + 4);
    if (in.ReadU32() != width) return false;
    eFileType = IMAGE_FORMAT_ICO;
    return true;
}

bool CImageFileFormatChecker::isWbFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b) return false;
    static const char text[8] = {'W', 'W', 'B', 'B', '1', '1', '1', '1'};
    static const char bin[16] = {0, 0, 2, 0, 2, 0x10, '\xC9', 0, 2, 0, '\xC8', 6, 0x4C, 0, 2, 0};
    if (!Starts(b, n, text, 8) && !Starts(b, n, bin, 16)) return false;
    eFileType = IMAGE_FORMAT_WB;
    return true;
}

bool CImageFileFormatChecker::isPsdFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 12) return false;
    if (std::memcmp(b, "8BPS", 4) != 0 || b[6] || b[7] || b[8] != 18 || b[9] || b[10] || b[11] != 18) return false;
    eFileType = IMAGE_FORMAT_PSD;
    return true;
}

bool CImageFileFormatChecker::isRasFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 16) return false;
    if (b[0] != 0x59 || b[1] != 0xA6 || b[2] != 0x6A || b[3] != 0x95 || b[4] || b[5] || b[15] != 24) return false;
    eFileType = IMAGE_FORMAT_RAS;
    return true;
}

bool CImageFileFormatChecker::isJ2kFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 52) return false;
    if (b[0] != 0xFF || b[1] != 0x4F || b[2] != 0xFF || b[3] != 0x51) return false;
    eFileType = IMAGE_FORMAT_JP2;
    return true;
}

namespace
{
    const unsigned char kJp2Signature[12] = {0, 0, 0, 0x0C, 0x6A, 0x50, 0x20, 0x20, 0x0D, 0x0A, 0x87, 0x0A};
}

bool CImageFileFormatChecker::isJp2File(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 32) return false;
    static const unsigned char ftyp[8] = {0x66, 0x74, 0x79, 0x70, 0x6A, 0x70, 0x32, 0x20};
    if (std::memcmp(b, kJp2Signature, 12) != 0 || b[12] || b[13] || b[14]) return false;
    if (std::memcmp(b + 16, ftyp, 8) != 0 || b[24] || b[25] || b[26] || b[27]) return false;
    eFileType = IMAGE_FORMAT_JP2;
    return true;
}

bool CImageFileFormatChecker::isMj2File(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 32) return false;
    static const unsigned char rest[20] = {0,    0,    0, 0x18, 0x66, 0x74, 0x79, 0x70, 0x6D, 0x6A,
                                           0x70, 0x32, 0, 0,    0,    0,    0x6D, 0x6A, 0x70, 0x32};
    if (std::memcmp(b, kJp2Signature, 12) != 0 || std::memcmp(b + 12, rest, 20) != 0) return false;
    eFileType = IMAGE_FORMAT_JP2;
    return true;
}

bool CImageFileFormatChecker::isPgxFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 8) return false;
    if (std::memcmp(b, "PGX", 3) != 0 || b[4] || b[5] || b[6] || b[7]) return false;
    eFileType = IMAGE_FORMAT_PGX;
    return true;
}

bool CImageFileFormatChecker::isSfwFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 44) return false;
    static const unsigned char sig[44] = {0x53, 0x46, 0x57, 0x39, 0x34, 0x41, 0x04, 0x00, 0x10, 0x00, 0x01,
                                          0x00, 0x64, 0x00, 0x00, 0x00, 0xCC, 0x00, 0x00, 0x00, 0x3B, 0x00,
                                          0x00, 0x00, 0xDA, 0x07, 0x00, 0x00, 0x07, 0x01, 0x00, 0x00, 0x44,
                                          0x00, 0x00, 0x00, 0xD0, 0x07, 0x00, 0x00, 0x4B, 0x01, 0x00, 0x00};
    if (std::memcmp(b, sig, 44) != 0) return false;
    eFileType = IMAGE_FORMAT_UNKNOWN;
    return true;
}

bool CImageFileFormatChecker::isSvmFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 12) return false;
    if (std::memcmp(b, "VCLMTF", 6) != 0 || b[9] || b[10] || b[11]) return false;
    eFileType = IMAGE_FORMAT_SVM;
    return true;
}

bool CImageFileFormatChecker::isSwfFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 10) return false;
    const bool fws = b[0] == 'F' && b[1] == 'W' && b[2] == 'S' && b[9] == 0;
    const bool cws = b[0] == 'C' && b[1] == 'W' && b[2] == 'S' && b[8] == 0x78 && b[9] == 0x9C;
    if (!fws && !cws) return false;
    eFileType = IMAGE_FORMAT_UNKNOWN;
    return true;
}

bool CImageFileFormatChecker::isSvgFile(const unsigned char* b, unsigned long n)
{
    if (eFileType || !b || n < 6) return false;
    if (std::memcmp(b, "<?xml ", 6) != 0) return false;
    bool found = false;
    for (unsigned long i = 0; i + 3 <= n && !found; ++i)
        found = b[i] == 's' && b[i + 1] == 'v' && b[i + 2] == 'g';
    if (!found) return false;
    eFileType = IMAGE_FORMAT_SVG;
    return true;
}

bool CImageFileFormatChecker::isIpodFile(const unsigned char*, unsigned long) { return false; }
bool CImageFileFormatChecker::isWbcFile(const unsigned char*, unsigned long) { return false; }
bool CImageFileFormatChecker::isWbzFile(const unsigned char*, unsigned long) { return false; }
bool CImageFileFormatChecker::isRawFile(const std::wstring&) { return false; }

bool CImageFileFormatChecker::isImageFile(const std::wstring& fileName)
{
    eFileType = IMAGE_FORMAT_UNKNOWN;
    std::vector<unsigned char> head;
    if (!ReadHead(fileName, 4096, head)) return false;
    const unsigned char* b = head.data();
    const unsigned long n = static_cast<unsigned long>(head.size());

    // Each test passes only while nothing was found, so the first one wins.
    isBmpFile(b, n);
    isGifFile(b, n);
    isPngFile(b, n);
    isTgaFile(b, n);
    if (!eFileType && !isPcxFile(b, n) && !isJpgFile(b, n)) isEmfFile(b, n);
    isWmfFile(b, n);
    isTiffFile(b, n);
    if (!eFileType) isIcoFile(b, n);
    isWbFile(b, n);
    isPsdFile(b, n);
    if (!eFileType && !isRasFile(b, n)) isJ2kFile(b, n);
    isJp2File(b, n);
    isMj2File(b, n);
    // Recognised but not supported: these count as no picture.
    if (isSfwFile(b, n) || isSvmFile(b, n) || isSwfFile(b, n)) eFileType = IMAGE_FORMAT_UNKNOWN;
    if (isSvgFile(fileName)) eFileType = IMAGE_FORMAT_SVG;
    return eFileType != IMAGE_FORMAT_UNKNOWN;
}

std::wstring CImageFileFormatChecker::DetectFormatByData(const unsigned char* buffer, int length)
{
    const unsigned long n = length < 0 ? 0 : static_cast<unsigned long>(length);
    const unsigned int saved = eFileType;
    std::wstring result;
    using Test = bool (CImageFileFormatChecker::*)(const unsigned char*, unsigned long);
    static const struct
    {
        Test test;
        const wchar_t* ext;
    } tests[] = {
        {&CImageFileFormatChecker::isBmpFile, L"bmp"},  {&CImageFileFormatChecker::isEmfFile, L"emf"},
        {&CImageFileFormatChecker::isGifFile, L"gif"},  {&CImageFileFormatChecker::isIcoFile, L"ico"},
        {&CImageFileFormatChecker::isJpgFile, L"jpg"},  {&CImageFileFormatChecker::isPcxFile, L"pcx"},
        {&CImageFileFormatChecker::isPngFile, L"png"},  {&CImageFileFormatChecker::isRasFile, L"ras"},
        {&CImageFileFormatChecker::isTiffFile, L"tif"}, {&CImageFileFormatChecker::isWmfFile, L"wmf"},
        {&CImageFileFormatChecker::isSvmFile, L"svm"},  {&CImageFileFormatChecker::isSvgFile, L"svg"},
    };
    if (buffer)
    {
        for (const auto& t : tests)
        {
            if ((this->*t.test)(buffer, n))
            {
                result = t.ext;
                break;
            }
        }
    }
    eFileType = saved;
    return result;
}

bool CImageFileFormatChecker::isPngFile(const std::wstring& fileName)
{
    eFileType = IMAGE_FORMAT_UNKNOWN;
    std::vector<unsigned char> head;
    if (!ReadHead(fileName, 4096, head)) return false;
    isPngFile(head.data(), static_cast<unsigned long>(head.size()));
    return eFileType == IMAGE_FORMAT_PNG;
}

bool CImageFileFormatChecker::isSvmFile(const std::wstring& fileName)
{
    eFileType = IMAGE_FORMAT_UNKNOWN;
    std::vector<unsigned char> head;
    if (!ReadHead(fileName, 12, head)) return false;
    isSvmFile(head.data(), static_cast<unsigned long>(head.size()));
    return eFileType == IMAGE_FORMAT_SVM;
}

bool CImageFileFormatChecker::isSvgFile(const std::wstring& fileName)
{
    std::vector<unsigned char> head;
    if (!ReadHead(fileName, 100, head) || head.size() < 4) return false;
    const std::string text(head.begin(), head.end());
    if (text.compare(0, 4, "<svg") == 0) return true;
    return text.compare(0, 5, "<?xml") == 0 && text.find("<svg") != std::string::npos;
}
