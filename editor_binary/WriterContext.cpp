#include "editor_binary/WriterContext.h"

#include <unicode/uchar.h>

#include "platform/bedrock/Log.h"
#include "platform/bedrock/Unicode.h"

namespace NSBinPptxRW
{
    void CUsedCharsSet::AddText(std::wstring_view text)
    {
        for (char16_t unit : NSUnicode::WideToUtf16(text))
        {
            // A surrogate has no case forms: it is entered as it is.
            m_setChars.insert(static_cast<char16_t>(u_tolower(unit)));
            m_setChars.insert(static_cast<char16_t>(u_toupper(unit)));
        }
    }

    void CUsedCharsSet::CheckFont(const std::wstring& family, IFontSource* pSource)
    {
        if (m_mapFonts.count(family)) return;
        CEmbeddedFontFiles files;
        files.family = family;
        if (!pSource || !pSource->FindFontFiles(family, files))
            NSLog::Debug(L"no font files found to embed for " + family);
        m_mapFonts.emplace(family, std::move(files));
    }

    std::wstring CEmbeddedFontsManager::MapTypeface(const std::wstring& name)
    {
        if (name.size() >= 3 && (name.compare(0, 3, L"+mj") == 0 || name.compare(0, 3, L"+mn") == 0)) return name;
        const std::wstring key = name.empty() ? std::wstring(L"Arial") : name;
        const auto it = m_mapTypefaces.find(key);
        if (it != m_mapTypefaces.end()) return it->second;
        m_mapTypefaces.emplace(key, key);
        return key;
    }

    CWriterContext::CWriterContext() : m_pImageStore(std::make_unique<CImageStore>()) {}

    CWriterContext::~CWriterContext()
    {
        if (m_bOwnsFontsManager) delete m_pFontsManager;
    }

    void CWriterContext::SetEmbeddedFontsManager(CEmbeddedFontsManager* pManager)
    {
        if (m_bOwnsFontsManager) delete m_pFontsManager;
        m_pFontsManager = nullptr;
        if (pManager)
        {
            m_pFontsManager = pManager;
            m_bOwnsFontsManager = false;
        }
        else
        {
            m_pFontsManager = new CEmbeddedFontsManager();
            m_bOwnsFontsManager = true;
        }
    }

    void CWriterContext::EnsureEmbeddedFontsManager()
    {
        if (!m_pFontsManager) SetEmbeddedFontsManager(nullptr);
    }
}
