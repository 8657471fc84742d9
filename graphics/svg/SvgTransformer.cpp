#include "graphics/svg/SvgTransformer.h"

#include <algorithm>
#include <vector>

#include "graphics/svg/SvgDocument.h"
#include "platform/bedrock/File.h"

namespace
{
    // Files larger than this are not taken as SVG pictures.
    constexpr long long kMaxSvgFileBytes = 256ll << 20;

    // True when the bytes can start an XML text: after a byte-order mark and
    // blanks comes "<".
    bool LooksLikeXml(const std::vector<unsigned char>& data)
    {
        size_t i = 0;
        if (data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) i = 3;
        while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\n' || data[i] == '\r'))
            ++i;
        return i < data.size() && data[i] == '<';
    }
}  // namespace

CSVGTransformer::CSVGTransformer() : m_pDocument(new SVG::Document()) {}

CSVGTransformer::~CSVGTransformer() { delete m_pDocument; }

void CSVGTransformer::SetFontManager(NSFonts::IFontManager* manager) { m_pDocument->painter.SetFontManager(manager); }

bool CSVGTransformer::Load(const std::wstring& text)
{
    m_pDocument->elements.Clear();
    return m_pDocument->Parse(text, &m_pDocument->elements);
}

bool CSVGTransformer::OpenFromFile(const std::wstring& path)
{
    m_pDocument->elements.Clear();
    const std::wstring folder = NSFile::GetDirectoryName(path);
    m_pDocument->workingFolder = folder;
    m_pDocument->painter.SetWorkingFolder(folder);
    m_pDocument->elements.workingFolder = folder;
    std::vector<unsigned char> data;
    {
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return false;
        const long long size = file.GetFileSize();
        if (size <= 0 || size > kMaxSvgFileBytes) return false;
        // Anything but XML text is refused before it is read whole.
        std::vector<unsigned char> head(static_cast<size_t>(std::min<long long>(size, 4096)));
        size_t got = 0;
        if (!file.ReadFile(head.data(), head.size(), got)) return false;
        head.resize(got);
        if (!LooksLikeXml(head)) return false;
    }
    std::wstring text;
    if (!NSFile::CFileBinary::ReadAllTextUtf8(path, text)) text.clear();
    return m_pDocument->Parse(text, &m_pDocument->elements);
}

void CSVGTransformer::Close()
{
    delete m_pDocument;
    m_pDocument = new SVG::Document();
}

bool CSVGTransformer::Draw(IRenderer* renderer, double x, double y, double width, double height)
{
    if (!renderer) return true;
    SVG::Document& d = *m_pDocument;
    d.painter.SetStyleSheet(d.styleSheet.hasRules ? &d.styleSheet : nullptr);
    d.painter.Draw(&d.elements, renderer, d.units, x, y, width, height);
    return true;
}

int CSVGTransformer::get_Width() const { return m_pDocument->width; }
int CSVGTransformer::get_Height() const { return m_pDocument->height; }
int CSVGTransformer::get_Metrics() const { return m_pDocument->metrics; }
