#include "converter/chains/PackageParts.h"

#include "converter/ResultCodes.h"
#include "ooxml/common/TaskState.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"

#include <sys/stat.h>

namespace NSConverter
{
    EPartRead ReadWholePart(const std::wstring& path, std::string& bytes, bool* hadBom)
    {
        bytes.clear();
        if (hadBom) *hadBom = false;
        const std::string native = NSFile::PathToNative(path);
        struct stat st;
        if (native.empty() || ::lstat(native.c_str(), &st) != 0) return EPartRead::Missing;
        if (!S_ISREG(st.st_mode)) return EPartRead::Unreadable;
        const uint64_t cap = NSCommon::TaskState().MaxWholePartSize;
        if (cap != 0 && static_cast<uint64_t>(st.st_size) > cap) return EPartRead::TooLarge;
        // A file that grows past the cap meanwhile fails the read.
        if (!NSFile::CFileBinary::ReadAllBytes(path, bytes, cap)) return EPartRead::Unreadable;
        if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        {
            bytes.erase(0, 3);
            if (hadBom) *hadBom = true;
        }
        return EPartRead::Read;
    }

    std::wstring ShownPartName(const std::wstring& folder, const std::wstring& path)
    {
        if (path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0)
            return path.substr(folder.size() + 1);
        return path;
    }

    int32_t PartReadFailure(EPartRead state, const std::wstring& folder, const std::wstring& path)
    {
        if (state == EPartRead::TooLarge)
        {
            NSLog::Print(L"The part " + ShownPartName(folder, path) + L" is larger than the part size limit (" +
                         std::to_wstring(NSCommon::TaskState().MaxWholePartSize) + L" bytes)");
            return RESULT_INPUT_LIMIT;
        }
        NSLog::Print(L"Couldn't read " + ShownPartName(folder, path));
        return RESULT_STEP_FAILED;
    }

    bool WritePart(const std::wstring& path, std::string_view bytes, bool bom)
    {
        NSFile::CFileBinary file;
        if (!file.CreateFileW(path)) return false;
        const bool written = (!bom || file.WriteFile("\xEF\xBB\xBF", 3)) && file.WriteFile(bytes.data(), bytes.size());
        const bool closed = file.CloseFile();
        if (written && closed) return true;
        (void)NSFile::CFileBinary::Remove(path);  // the part is replaced, or the step fails anyway
        return false;
    }
}
