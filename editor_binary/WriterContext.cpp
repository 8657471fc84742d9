#include "editor_binary/WriterContext.h"

#include <unicode/uchar.h>

#include "ooxml/common/PartPath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Numbers.h"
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

    std::wstring CMediaFileInfo::GetFileName() const
    {
        if (m_nNumber <= 0) return std::wstring();
        return m_sPrefix + NSNumbers::ToWString(m_nNumber) + m_sExtension;
    }

    namespace
    {
        bool IsAddress(const std::wstring& source)
        {
            for (const std::wstring_view scheme : {L"http:", L"https:", L"ftp:", L"file:", L"www"})
                if (source.compare(0, scheme.size(), scheme) == 0) return true;
            return false;
        }

        // The extension from the last "." of the file name ("." included),
        // only when it is a plain one (letters and digits).
        std::wstring ExtensionOf(const std::wstring& source)
        {
            const std::wstring name = OOX::GetFileNameFromPath(source);
            const size_t dot = name.rfind(L'.');
            if (dot == std::wstring::npos || name.size() - dot > 8) return std::wstring();
            for (size_t i = dot + 1; i < name.size(); ++i)
            {
                const wchar_t c = name[i];
                if (!((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9')))
                    return std::wstring();
            }
            return name.substr(dot);
        }
    }

    CMediaFileInfo CMediaManager::RegisterMedia(const std::wstring& source, const std::wstring& mediaFolder)
    {
        const auto found = m_mapMedia.find(source);
        if (found != m_mapMedia.end()) return found->second;
        CMediaFileInfo info;
        if (source.empty()) return info;
        if (IsAddress(source) || !NSFile::CFileBinary::Exists(source))
        {
            NSLog::Info(L"media file not stored (not a local file): " + source);
            return info;
        }
        info.m_nNumber = ++m_nNext;
        info.m_sExtension = ExtensionOf(source);
        if (!mediaFolder.empty())
        {
            const std::wstring target = OOX::CombineFilePath(mediaFolder, info.GetFileName());
            if (!NSFile::CFileBinary::Copy(source, target)) NSLog::Error(L"Couldn't store the media file " + target);
        }
        m_mapMedia.emplace(source, info);
        return info;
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
