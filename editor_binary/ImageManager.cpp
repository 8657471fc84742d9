#include "editor_binary/ImageManager.h"

#include <cstring>

#include "platform/compound/CompoundStorage.h"
#include "graphics/images/BgraFrame.h"
#include "graphics/images/ImageFileFormatChecker.h"
#include "ooxml/common/PartPath.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/Media.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/FileDownloader.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"

namespace NSBinPptxRW
{
    namespace
    {
        // The longest extension (dot included) taken from a name or URL.
        constexpr size_t kMaxExtension = 8;

        // The extension (from the last dot of the file name) when it is short
        // and plain (letters and digits); empty otherwise.
        std::wstring PlainExtension(const std::wstring& name)
        {
            const size_t dot = name.rfind(L'.');
            if (dot == std::wstring::npos) return std::wstring();
            const std::wstring ext = name.substr(dot);
            if (ext.size() < 2 || ext.size() > kMaxExtension) return std::wstring();
            for (size_t i = 1; i < ext.size(); ++i)
            {
                const wchar_t c = ext[i];
                const bool plain = (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
                if (!plain) return std::wstring();
            }
            return ext;
        }

        bool IsUrl(const std::wstring& path)
        {
            return path.compare(0, 3, L"www") == 0 || path.compare(0, 4, L"http") == 0 ||
                   path.compare(0, 3, L"ftp") == 0;
        }

        void AddExtension(OOX::CContentTypes& types, const std::wstring& ext)
        {
            if (ext.size() > 1) types.AddDefault(ext.substr(1));
        }

        const OOX::Media* AsMedia(const NSCommon::counted_ptr<OOX::File>& attached)
        {
            const OOX::File* p = attached.GetPointer();
            if (!p || dynamic_cast<const OOX::OleObject*>(p)) return nullptr;
            return dynamic_cast<const OOX::Media*>(p);
        }
    }

    CImageManager::CImageManager() : m_pContentTypes(std::make_unique<OOX::CContentTypes>()) {}

    CImageManager::~CImageManager() = default;

    void CImageManager::Clear()
    {
        m_mapImages.clear();
        m_lIndexNextImage = 0;
        m_lIndexNextOle = 0;
    }

    bool CImageManager::SetDestinationFolder(const std::wstring& sFolder)
    {
        m_strDestinationFolder = sFolder;
        m_strMediaFolder = OOX::CombineFilePath(sFolder, L"media");
        m_strEmbeddingsFolder = OOX::CombineFilePath(sFolder, L"embeddings");
        const bool bMedia = NSDirectory::CreateDirectory(m_strMediaFolder);
        const bool bEmbeddings = NSDirectory::CreateDirectory(m_strEmbeddingsFolder);
        return bMedia && bEmbeddings;
    }

    std::wstring CImageManager::LocalFile(const std::wstring& path) const
    {
        if (path.empty()) return std::wstring();
        std::vector<std::wstring> folders = m_arSourceFolders;
        if (!m_strDestinationFolder.empty()) folders.push_back(m_strDestinationFolder);
        for (const std::wstring& folder : folders)
        {
            if (folder.empty()) continue;
            std::wstring resolved = path;
            OOX::NormalizeFilePath(resolved);
            if (OOX::ResolvePackageFile(folder, resolved, OOX::PackageFileSizeLimit()) ==
                OOX::EPackageFileState::Regular)
                return resolved;
        }
        return std::wstring();
    }

    bool CImageManager::CopyIn(const std::wstring& source, const std::wstring& target) const
    {
        const std::wstring file = LocalFile(source);
        if (file.empty()) return false;
        if (file == target) return true;
        if (!NSFile::CFileBinary::Copy(file, target))
        {
            NSLog::Error(L"Couldn't store the file " + target);
            return false;
        }
        return true;
    }

    int CImageManager::DisplayFlags(const std::wstring& path)
    {
        const size_t at = path.find(L"display");
        if (at == std::wstring::npos) return 0;
        const size_t digit = at + 7;
        if (digit >= path.size() || path[digit] < L'1' || path[digit] > L'9') return 0;
        if (path.find(L"image", digit + 1) == std::wstring::npos) return 0;
        const int d1 = path[digit] - L'0';
        if (digit + 1 < path.size() && path[digit + 1] >= L'0' && path[digit + 1] <= L'9')
            return 10 * d1 + (path[digit + 1] - L'0');
        return d1;
    }

    std::pair<std::wstring, std::wstring> CImageManager::GenerateImage(const std::wstring& source,
                                                                       const NSCommon::counted_ptr<OOX::File>& attached,
                                                                       const std::wstring& objectData,
                                                                       const std::wstring& key)
    {
        if (IsUrl(source)) return DownloadImage(source);
        const std::wstring mapKey = key.empty() ? source : key;
        OOX::Media* pMedia = const_cast<OOX::Media*>(AsMedia(attached));
        const auto found = m_mapImages.find(mapKey);
        if (found != m_mapImages.end())
        {
            if (pMedia && !found->second.first.empty()) pMedia->SetMediaPath(found->second.first, false);
            return found->second;
        }

        const std::wstring fileName = OOX::GetFileNameFromPath(source);
        std::wstring ext = fileName.find(L'.') == std::wstring::npos ? std::wstring(L".jpg") : PlainExtension(fileName);
        std::wstring picture = source;
        std::wstring additional;
        EAdditional kind = EAdditional::None;

        const int flags = DisplayFlags(source);
        if (flags != 0 && fileName.size() > 4)
        {
            const std::wstring base = source.substr(0, source.size() - 4);
            if ((flags & 1) && !LocalFile(base + L".wmf").empty())
            {
                picture = base + L".wmf";
                ext = L".wmf";
            }
            if ((flags & 2) && !LocalFile(base + L".emf").empty())
            {
                m_pContentTypes->AddDefault(L"emf");
                picture = base + L".emf";
                ext = L".emf";
            }
            const auto* pObject = dynamic_cast<const OOX::OleObject*>(attached.GetPointer());
            if ((flags & 4) && pObject && LocalFile(pObject->m_oFilename.GetPath()).empty())
            {
                const std::wstring objectExt = PlainExtension(pObject->m_oFilename.GetFilename());
                if (!objectExt.empty() && !LocalFile(base + objectExt).empty())
                {
                    AddExtension(*m_pContentTypes, objectExt);
                    additional = base + objectExt;
                }
                else if (!LocalFile(base + L".bin").empty())
                    additional = base + L".bin";
                kind = EAdditional::Object;
            }
            if ((flags & 8) && pMedia && LocalFile(pMedia->m_oFilename.GetPath()).empty())
            {
                if (!pMedia->IsExternal())
                {
                    const std::wstring mediaExt = PlainExtension(pMedia->m_oFilename.GetFilename());
                    if (!mediaExt.empty() && !LocalFile(base + mediaExt).empty())
                    {
                        AddExtension(*m_pContentTypes, mediaExt);
                        additional = base + mediaExt;
                    }
                    else
                    {
                        std::wstring candidate = base;
                        if (dynamic_cast<const OOX::Audio*>(pMedia))
                            candidate += L".wav";
                        else if (dynamic_cast<const OOX::Video*>(pMedia))
                            candidate += L".avi";
                        if (!LocalFile(candidate).empty()) additional = candidate;
                    }
                }
                kind = EAdditional::Media;
            }
        }
        AddExtension(*m_pContentTypes, ext);
        if (!objectData.empty()) kind = EAdditional::Object;
        const auto stored = GenerateImageExec(picture, ext, additional, kind, objectData);
        if (!stored.first.empty() && pMedia) pMedia->SetMediaPath(stored.first, false);
        m_mapImages[mapKey] = stored;
        return stored;
    }

    std::pair<std::wstring, std::wstring> CImageManager::GenerateImageExec(const std::wstring& picture,
                                                                           const std::wstring& ext,
                                                                           const std::wstring& additional,
                                                                           EAdditional kind,
                                                                           const std::wstring& objectData)
    {
        std::pair<std::wstring, std::wstring> stored;
        const std::wstring name = L"image" + NSNumbers::ToWString(++m_lIndexNextImage);
        if (ext == L".jpg" || ext == L".jpeg" || ext == L".png" || ext == L".emf" || ext == L".wmf")
        {
            const std::wstring target = OOX::CombineFilePath(m_strMediaFolder, name + ext);
            if (CopyIn(picture, target)) stored.second = target;
        }
        else
        {
            // Other pictures are stored as PNG, when they can be decoded.
            const std::wstring target = OOX::CombineFilePath(m_strMediaFolder, name + L".png");
            const std::wstring file = LocalFile(picture);
            CBgraFrame frame;
            if (!file.empty() && frame.OpenFile(file, 0) && frame.SaveFile(target, 4)) stored.second = target;
        }

        if (kind == EAdditional::Object && (!additional.empty() || !objectData.empty()))
        {
            std::wstring oext = PlainExtension(OOX::GetFileNameFromPath(additional));
            if (oext.empty()) oext = L".bin";
            const std::wstring target = OOX::CombineFilePath(
                m_strEmbeddingsFolder, L"oleObject" + NSNumbers::ToWString(++m_lIndexNextOle) + oext);
            if (!objectData.empty())
            {
                if (WriteOlePackageFile(target, objectData)) stored.first = target;
            }
            else if (CopyIn(additional, target))
                stored.first = target;
        }
        else if (kind == EAdditional::Media && !additional.empty())
        {
            const std::wstring mext = PlainExtension(OOX::GetFileNameFromPath(additional));
            const std::wstring target =
                OOX::CombineFilePath(m_strMediaFolder, L"media" + NSNumbers::ToWString(++m_lIndexNextOle) + mext);
            if (CopyIn(additional, target)) stored.first = target;
        }
        return stored;
    }

    std::pair<std::wstring, std::wstring> CImageManager::GenerateMedia(const std::wstring& source)
    {
        const auto found = m_mapImages.find(source);
        if (found != m_mapImages.end()) return found->second;
        std::pair<std::wstring, std::wstring> stored;
        const std::wstring name = L"media" + NSNumbers::ToWString(++m_lIndexNextImage);
        const std::wstring ext = PlainExtension(OOX::GetFileNameFromPath(source));
        AddExtension(*m_pContentTypes, ext);
        const std::wstring target = OOX::CombineFilePath(m_strMediaFolder, name + ext);
        if (target != source && CopyIn(source, target)) stored.second = target;
        m_mapImages[source] = stored;
        return stored;
    }

    std::pair<std::wstring, std::wstring> CImageManager::DownloadImage(const std::wstring& url)
    {
        const auto found = m_mapImages.find(url);
        if (found != m_mapImages.end()) return found->second;
        std::pair<std::wstring, std::wstring> stored;
        std::wstring ext = PlainExtension(OOX::GetFileNameFromPath(url));
        if (ext.empty()) ext = L".jpg";
        if (!m_bAllowDownloads)
            NSLog::Info(L"picture not downloaded (downloads are off): " + url);
        else
        {
            const int flags = DisplayFlags(url);
            std::wstring address = url;
            const size_t dot = url.rfind(L'.');
            if ((flags & 1) && dot != std::wstring::npos)
            {
                address = url.substr(0, dot) + L".wmf";
                ext = L".wmf";
            }
            else if ((flags & 2) && dot != std::wstring::npos)
            {
                address = url.substr(0, dot) + L".emf";
                ext = L".emf";
            }
            AddExtension(*m_pContentTypes, ext);
            CFileDownloader downloader(address, true);
            downloader.SetFilePath(m_strDestinationFolder);
            CImageFileFormatChecker checker;
            if (downloader.DownloadSync() && checker.isImageFile(downloader.GetFilePath()))
                stored =
                    GenerateImageExec(downloader.GetFilePath(), ext, std::wstring(), EAdditional::None, std::wstring());
        }
        m_mapImages[url] = stored;
        return stored;
    }

    bool CImageManager::WriteOlePackageFile(const std::wstring& path, const std::wstring& text)
    {
        std::unique_ptr<CompoundStorage> storage = OpenCompoundStorage(path);
        if (!storage || !storage->Open(true, true)) return false;

        auto put32 = [](std::string& bytes, uint32_t value)
        {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<char>(value >> (8 * i)));
        };
        // The CompObj stream of an embedded "Package" object (76 bytes).
        std::string compObj;
        put32(compObj, 0xFFFE0001u);
        put32(compObj, 0x00000A03u);
        put32(compObj, 0xFFFFFFFFu);
        const unsigned char classId[16] = {0x0C, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
        compObj.append(reinterpret_cast<const char*>(classId), 16);
        put32(compObj, 12);
        compObj.append("OLE Package", 12);
        put32(compObj, 0);
        put32(compObj, 8);
        compObj.append("Package", 8);
        put32(compObj, 0x71B239F4u);
        put32(compObj, 0);
        put32(compObj, 0);
        put32(compObj, 0);
        const std::string objInfo("\x00\x00\x03\x00\x0D\x00", 6);
        const std::string utf8 = NSUnicode::WideToUtf8(text);
        std::string native;
        put32(native, static_cast<uint32_t>(utf8.size()));
        native += utf8;

        bool ok = utf8.size() < 0xFFFFFFF0u;
        const std::pair<const wchar_t*, const std::string*> streams[] = {{L"\x01"
                                                                          L"CompObj",
                                                                          &compObj},
                                                                         {L"\x03"
                                                                          L"ObjInfo",
                                                                          &objInfo},
                                                                         {L"\x01"
                                                                          L"Ole10Native",
                                                                          &native}};
        for (const auto& [name, bytes] : streams)
        {
            if (!ok) break;
            std::unique_ptr<StorageStream> stream = OpenStorageStream(storage.get(), name, true, 0);
            ok = !stream->Fail() && WriteStorageStream(stream.get(), bytes->data(), bytes->size()) == bytes->size();
            if (ok) stream->Flush();
        }
        storage->Close();
        if (!ok || storage->GetResult() != CompoundStorage::kResultOk)
        {
            (void)NSFile::CFileBinary::Remove(path);
            return false;
        }
        return true;
    }
}
