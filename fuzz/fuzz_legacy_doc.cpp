// The legacy Word reader on hostile bytes, through the whole conversion into
// a package folder: the bytes as a file (a compound file, or a Word 2 file
// without one), and the bytes as the "WordDocument" and table streams of a
// compound file made for them (so that mutations reach the structures
// without first having to keep a compound file whole).
#include <cstdint>
#include <memory>
#include <string>

#include "legacy/doc/load/Converter.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/compound/CompoundStorage.h"

namespace
{
    bool WriteStream(CompoundStorage& storage, const std::wstring& name, const uint8_t* data, size_t size)
    {
        std::unique_ptr<StorageStream> stream = OpenStorageStream(&storage, name, true, size);
        if (stream->Fail()) return false;
        const bool written = WriteStorageStream(stream.get(), data, size) == size;
        stream->Flush();
        return written;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring folder = NSDirectory::CreateDirectoryWithUniqueName(NSFile::CFileBinary::GetTempPath());
    if (folder.empty()) return 0;
    const std::wstring source = folder + L"/source.doc";
    bool made = false;
    if (size > 0 && (data[0] & 1))
    {
        std::unique_ptr<CompoundStorage> storage = OpenCompoundStorage(source);
        if (storage && storage->Open(true, true))
        {
            made = WriteStream(*storage, L"WordDocument", data + 1, size - 1) &&
                   WriteStream(*storage, L"1Table", data + 1, size - 1) &&
                   WriteStream(*storage, L"0Table", data + 1, size - 1) && WriteStream(*storage, L"Data", data, size);
            storage->Close();
        }
    }
    else
    {
        NSFile::CFileBinary file;
        made = file.CreateFileW(source) && file.WriteFile(data, size);
        (void)file.CloseFile();
    }
    if (made)
    {
        const std::wstring output = folder + L"/docx";
        if (NSDirectory::CreateDirectories(output))
        {
            DocFileFormat::Converter converter(folder, -1);
            bool macros = true;
            (void)converter.LoadAndConvert(source, output, L"password", nullptr, macros);
        }
    }
    (void)NSDirectory::DeleteDirectory(folder, true);
    return 0;
}
