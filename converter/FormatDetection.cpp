#include "converter/FormatDetection.h"

#include "converter/checker/DocumentFormatChecker.h"
#include "platform/compound/CompoundStorage.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"

#include <sys/stat.h>

#include <cstring>

namespace NSConverter
{
    DetectedFormat DetectFileFormat(const std::wstring& path)
    {
        DetectedFormat result;
        CDocumentFormatChecker checker;
        result.recognised = checker.DetectFormat(path);
        if (result.recognised)
        {
            result.format = checker.nFileType;
            result.macroEnabled = checker.bMacroEnabled;
            result.documentID = checker.sDocumentID;
        }
        return result;
    }

    bool IsSpecialFile(const std::wstring& path)
    {
        const std::string native = NSFile::PathToNative(path);
        struct stat st;
        if (native.empty() || ::stat(native.c_str(), &st) != 0) return false;
        return !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
    }

    EContainerSignature ContainerSignatureOf(const std::wstring& path)
    {
        static const unsigned char kCompound[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return EContainerSignature::None;
        unsigned char head[8] = {};
        size_t read = 0;
        if (!file.ReadFile(head, sizeof(head), read)) return EContainerSignature::None;
        if (read == sizeof(head) && std::memcmp(head, kCompound, sizeof(kCompound)) == 0)
            return EContainerSignature::Compound;
        // A local file header, an empty archive's end record, a spanned
        // archive's marker.
        if (read >= 4 && head[0] == 'P' && head[1] == 'K' &&
            ((head[2] == 3 && head[3] == 4) || (head[2] == 5 && head[3] == 6) || (head[2] == 7 && head[3] == 8)))
            return EContainerSignature::Zip;
        return EContainerSignature::None;
    }

    bool ContainerOpens(const std::wstring& path, EContainerSignature signature)
    {
        switch (signature)
        {
            case EContainerSignature::Zip:
            {
                COfficeUtils zip(nullptr);
                return zip.IsArchive(path) == 0;
            }
            case EContainerSignature::Compound:
            {
                CompoundStorage storage(path);
                return storage.Open(false, false);
            }
            case EContainerSignature::None:
            default: return false;
        }
    }
}
