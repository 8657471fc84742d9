#pragma once
// The metafile object behind MetaFile::Create: one player of each kind and an
// SVG transformer, tried in order on every load.
#include "graphics/metafile/EmfFile.h"
#include "graphics/metafile/MetaFile.h"
#include "graphics/metafile/SvmFile.h"
#include "graphics/metafile/WmfFile.h"
#include "graphics/svg/SvgTransformer.h"

namespace MetaFile
{

    class CMetaFile : public IMetaFile
    {
    public:
        explicit CMetaFile(NSFonts::IApplicationFonts* fonts);
        ~CMetaFile() override;

        bool LoadFromFile(const wchar_t* path) override;
        bool DrawOnRenderer(IRenderer* renderer, double x, double y, double width, double height) override;
        void Close() override;
        void GetBounds(double* x, double* y, double* width, double* height) override;
        int GetType() override { return m_lType; }
        bool ConvertToRaster(const wchar_t* path, unsigned int type, int width, int height = -1) override;
        NSFonts::IFontManager* get_FontManager() override { return m_pFontManager; }

        CWmfFile& Wmf() { return m_oWmfFile; }
        CEmfFile& Emf() { return m_oEmfFile; }
        CSvmFile& Svm() { return m_oSvmFile; }
        CSVGTransformer& Svg() { return m_oSvgFile; }

    private:
        NSFonts::IFontManager* CreateFontManager() const;
        void SetPlayersFontManager();
        IMetaFileBase* Player();

        NSFonts::IApplicationFonts* m_pAppFonts;
        NSFonts::IFontManager* m_pFontManager = nullptr;
        NSFonts::IFontManager* m_pRasterFontManager = nullptr;
        CWmfFile m_oWmfFile;
        CEmfFile m_oEmfFile;
        CSvmFile m_oSvmFile;
        CSVGTransformer m_oSvgFile;
        int m_lType = c_lMetaNone;
    };

}  // namespace MetaFile
