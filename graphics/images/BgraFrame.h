#pragma once
// The in-memory raster image of the drawing core: 32-bit pixels (bytes blue,
// green, red, alpha) with width, height and a signed stride. A negative stride
// means the buffer starts with the bottom row; its magnitude is the row
// length. The frame reads and writes image files by image type code (see
// ImageFileFormatChecker.h), encodes into memory, resamples and recolours
// two-colour pattern files.
//
// Ownership: the frame frees the buffers it holds (pixels handed over with
// put_Data or produced by decoding, and the palette) in Destroy and the
// destructor; they must come from new[]. Clear / ClearNoAttack forget them
// without freeing. Copying copies the pointers: only one copy may free them.
#include <string>

#include "graphics/Export.h"

class IGrObject;

class GRAPHICS_EXPORT CBgraFrame
{
public:
    CBgraFrame();
    ~CBgraFrame();
    CBgraFrame(const CBgraFrame& other) = default;
    CBgraFrame& operator=(const CBgraFrame& other) = default;

    // Frees the pixels and the palette, then resets every field.
    void Destroy();
    // Forget the pixels and the palette without freeing them; reset every field.
    void Clear();
    void ClearNoAttack();

    int get_Width() const { return m_lWidth; }
    int get_Height() const { return m_lHeight; }
    int get_Stride() const { return m_lStride; }
    unsigned char* get_Data() const { return m_pData; }
    // The image type code of the last OpenFile / ReColorPatternImage.
    unsigned int get_FileType() const { return m_nFileType; }

    void put_Width(const int& width) { m_lWidth = width; }
    void put_Height(const int& height) { m_lHeight = height; }
    void put_Stride(const int& stride) { m_lStride = stride; }
    // Takes the buffer (allocated with new[]); null detaches the current one.
    void put_Data(unsigned char* data) { m_pData = data; }
    // Copies count 4-byte entries (blue, green, red, reserved); ignored for a
    // null pointer or count <= 0.
    void put_Palette(unsigned char* colors, const int& count);

    bool IsGrayScale() const { return m_bIsGrayScale; }
    // JPEG quality for Encode (1..100); -1 = not set.
    void SetJpegQuality(const double& quality) { m_dJpegQuality = quality; }

    // Decodes the file into the frame; type 0 detects the format. The buffer
    // becomes bottom-up with stride -4 x width. On failure the pixel fields
    // are unchanged and the answer is false.
    [[nodiscard]] bool OpenFile(const std::wstring& fileName, unsigned int fileType = 0);
    // Encodes the frame into a new file of the given type. False when it
    // cannot be encoded or not every byte reached the file (a file written
    // in part is removed).
    [[nodiscard]] bool SaveFile(const std::wstring& fileName, unsigned int fileType);
    // Encodes the frame into a new malloc'ed block (the caller frees it with
    // free()); buffer must be null on entry.
    [[nodiscard]] bool Encode(unsigned char*& buffer, int& size, unsigned int fileType);
    // Resamples to width x height; destroyData frees the old buffer first.
    [[nodiscard]] bool Resize(const int& width, const int& height, bool destroyData = true);
    // Recolours a picture file in place: pixels whose blue, green and red are
    // all 0 get colorBlack, all others colorOther (0xRRGGBB each). False when
    // the file cannot be read or the recoloured picture cannot be written.
    [[nodiscard]] bool ReColorPatternImage(const std::wstring& fileName, unsigned int colorBlack,
                                           unsigned int colorOther);
    // Takes size and pixels from an image object (Aggplus::CImage); with copy
    // false the frame points at the image's own buffer (call ClearNoAttack
    // before destroying the frame).
    void FromImage(IGrObject* image, bool copy = true);

private:
    unsigned int m_nFileType = 0;
    int m_lWidth = 0;
    int m_lHeight = 0;
    int m_lStride = 0;
    unsigned char* m_pData = nullptr;
    unsigned char* m_pPalette = nullptr;
    int m_lPaletteColors = 0;
    bool m_bIsGrayScale = false;
    double m_dJpegQuality = -1.0;
};
