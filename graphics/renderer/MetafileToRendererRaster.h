#pragma once
// Raster page output: turns a page-command stream into image files, the
// first page only or every page as a numbered file.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Export.h"
#include "graphics/renderer/MetafileToRenderer.h"

namespace NSWebdeskBinToPdf
{

    struct CPageInfo
    {
        double Width = 0;   // mm
        double Height = 0;  // mm
        size_t Start = 0;   // offset just after the page-start record
    };

    // Pages of a stream: each page start, with the sizes set after it; the
    // first record from 220 to 223 ends the scan. Stops at a damaged record.
    std::vector<CPageInfo> ScanPages(const uint8_t* data, int32_t length);

    class GRAPHICS_EXPORT CMetafileToRenderterRaster : public IMetafileToRenderter
    {
    public:
        explicit CMetafileToRenderterRaster(IRenderer* renderer = nullptr);
        ~CMetafileToRenderterRaster() override;

        // Plays the stream page by page and saves each page (the first only,
        // or every page as a numbered file). False when the stream holds no
        // page or a page could not be saved; then the pages this call saved
        // are removed again.
        [[nodiscard]] bool ConvertBuffer(const uint8_t* data, int32_t length);
        std::wstring GetImagePath(const std::wstring& reference) override;

        void SetHtmlPlace(const std::wstring& v) { m_sHtmlPlace = v; }
        std::wstring GetHtmlPlace() const { return m_sHtmlPlace; }
        void SetThemesPlace(const std::wstring& v) { m_sThemesPlace = v; }
        std::wstring GetThemesPlace() const { return m_sThemesPlace; }
        void SetTempDir(const std::wstring& v) { m_sTempDir = v; }
        std::wstring GetTempDir() const { return m_sTempDir; }
        void SetApplication(NSFonts::IApplicationFonts* fonts) { m_pApplication = fonts; }
        void SetRasterFormat(const int& v) { m_nRasterFormat = v; }
        int GetRasterFormat() const { return m_nRasterFormat; }
        void SetSaveType(const int& v) { m_nSaveType = v; }
        int GetSaveType() const { return m_nSaveType; }
        void SetIsOnlyFirst(const bool& v) { m_bIsOnlyFirst = v; }
        bool GetIsOnlyFirst() const { return m_bIsOnlyFirst; }
        void SetFileName(const std::wstring& v) { m_sFileName = v; }
        std::wstring GetFileName() const { return m_sFileName; }
        void SetRasterW(const int& v) { m_nRasterW = v; }
        int GetRasterW() const { return m_nRasterW; }
        void SetRasterH(const int& v) { m_nRasterH = v; }
        int GetRasterH() const { return m_nRasterH; }
        void SetOutputDpi(const double& x, const double& y)
        {
            m_dDpiX = x;
            m_dDpiY = y;
        }
        const std::vector<std::wstring>& GetTempFiles() const { return m_arTempFiles; }

    private:
        bool IsAllowedLocalPath(const std::wstring& path) const;

        std::wstring m_sHtmlPlace;
        std::wstring m_sThemesPlace;
        std::wstring m_sTempDir;
        NSFonts::IApplicationFonts* m_pApplication = nullptr;
        int m_nRasterFormat = 4;
        int m_nSaveType = 2;
        bool m_bIsOnlyFirst = true;
        std::wstring m_sFileName;
        int m_nRasterW = 100;
        int m_nRasterH = 100;
        double m_dDpiX = 96;
        double m_dDpiY = 96;
        std::vector<std::wstring> m_arTempFiles;
    };

}  // namespace NSWebdeskBinToPdf
