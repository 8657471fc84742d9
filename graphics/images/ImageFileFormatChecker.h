#pragma once
// Recognises picture formats by their leading bytes and names them with the
// image type codes shared by the whole drawing core (image frames, the raster
// page output, saved images).
#include <string>

#include "graphics/Export.h"

// Image type codes.
enum : unsigned int
{
    IMAGE_FORMAT_UNKNOWN = 0,
    IMAGE_FORMAT_BMP = 1,
    IMAGE_FORMAT_GIF = 2,
    IMAGE_FORMAT_JPG = 3,
    IMAGE_FORMAT_PNG = 4,
    IMAGE_FORMAT_ICO = 5,
    IMAGE_FORMAT_TIF = 6,
    IMAGE_FORMAT_TGA = 7,
    IMAGE_FORMAT_PCX = 8,
    IMAGE_FORMAT_WBMP = 9,
    IMAGE_FORMAT_WMF = 10,
    IMAGE_FORMAT_JP2 = 11,
    IMAGE_FORMAT_JPC = 12,
    IMAGE_FORMAT_PGX = 13,
    IMAGE_FORMAT_PNM = 14,
    IMAGE_FORMAT_RAS = 15,
    IMAGE_FORMAT_JBG = 16,
    IMAGE_FORMAT_MNG = 17,
    IMAGE_FORMAT_SKA = 18,
    IMAGE_FORMAT_RAW = 19,
    IMAGE_FORMAT_PSD = 20,
    IMAGE_FORMAT_EMF = 21,
    IMAGE_FORMAT_JBIG2 = 21,
    IMAGE_FORMAT_WB = 22,
    IMAGE_FORMAT_SVM = 23,
    IMAGE_FORMAT_SVG = 24,
};

class GRAPHICS_EXPORT CImageFileFormatChecker
{
public:
    // The detected type; 0 when nothing was recognised.
    unsigned int eFileType = 0;

    CImageFileFormatChecker();
    // Runs isImageFile on the path.
    explicit CImageFileFormatChecker(const std::wstring& fileName);
    CImageFileFormatChecker(const CImageFileFormatChecker&) = default;
    CImageFileFormatChecker& operator=(const CImageFileFormatChecker&) = default;

    // Reads up to 4096 bytes of the file and runs the tests in order; true
    // when a type was recognised (left in eFileType).
    bool isImageFile(const std::wstring& fileName);
    // A file extension ("png", "jpg", ...) for the bytes; empty when unknown.
    // Does not change eFileType.
    std::wstring DetectFormatByData(const unsigned char* buffer, int length);

    // Buffer tests: each answers false at once when eFileType is not 0.
    bool isBmpFile(const unsigned char* buffer, unsigned long size);
    bool isEmfFile(const unsigned char* buffer, unsigned long size);
    bool isGifFile(const unsigned char* buffer, unsigned long size);
    bool isIcoFile(const unsigned char* buffer, unsigned long size);
    bool isJ2kFile(const unsigned char* buffer, unsigned long size);
    bool isJp2File(const unsigned char* buffer, unsigned long size);
    bool isJpgFile(const unsigned char* buffer, unsigned long size);
    bool isMj2File(const unsigned char* buffer, unsigned long size);
    bool isPcxFile(const unsigned char* buffer, unsigned long size);
    bool isPgxFile(const unsigned char* buffer, unsigned long size);
    bool isPngFile(const unsigned char* buffer, unsigned long size);
    bool isPsdFile(const unsigned char* buffer, unsigned long size);
    bool isRasFile(const unsigned char* buffer, unsigned long size);
    bool isSfwFile(const unsigned char* buffer, unsigned long size);
    bool isSvgFile(const unsigned char* buffer, unsigned long size);
    bool isSvmFile(const unsigned char* buffer, unsigned long size);
    bool isSwfFile(const unsigned char* buffer, unsigned long size);
    bool isTgaFile(const unsigned char* buffer, unsigned long size);
    bool isTiffFile(const unsigned char* buffer, unsigned long size);
    bool isWbFile(const unsigned char* buffer, unsigned long size);
    bool isWmfFile(const unsigned char* buffer, unsigned long size);
    // Never recognised.
    bool isIpodFile(const unsigned char* buffer, unsigned long size);
    bool isWbcFile(const unsigned char* buffer, unsigned long size);
    bool isWbzFile(const unsigned char* buffer, unsigned long size);
    bool isRawFile(const std::wstring& fileName);

    // Path forms.
    bool isPngFile(const std::wstring& fileName);
    bool isSvmFile(const std::wstring& fileName);
    // Does not look at or change eFileType.
    bool isSvgFile(const std::wstring& fileName);
};
