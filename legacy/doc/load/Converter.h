#pragma once
// The entry of the legacy Word reader: a .doc file (Word 97-2003, Word 6/95 or
// Word 2; plain, obfuscated or encrypted) into the folder of an unpacked
// WordprocessingML package.
#include <cstdint>
#include <string>

namespace DocFileFormat
{
    class WordDocument;
    class WordprocessingDocument;
    struct ProgressCallbacks;

    class Converter
    {
    public:
        Converter(std::wstring tempFolder, int32_t userLcid) : m_tempFolder(std::move(tempFolder)), m_userLcid(userLcid)
        {
        }

        // 0; the load's code (0x80040304 not a Word file, 0x80040305 wrong
        // password, 0x80040306 password needed, 0x80040309 no decrypted
        // copy); 1 when cancelled; 0x8004030A when the package could not be
        // written completely. macros: on entry, whether the target carries
        // macros; on return, whether a macro project was written.
        [[nodiscard]] int32_t LoadAndConvert(const std::wstring& sourcePath, const std::wstring& outputFolder,
                                             const std::wstring& password, const ProgressCallbacks* progress,
                                             bool& macros);
        // Runs the mappings: 0, or 1 when cancelled or given nothing.
        [[nodiscard]] static int32_t Convert(WordDocument* document, WordprocessingDocument* package,
                                             const ProgressCallbacks* progress);

    private:
        std::wstring m_tempFolder;
        int32_t m_userLcid;
    };
}

// The driver's object for legacy Word files: its working folder and locale
// (-1 for none) go to the reader.
class COfficeDocFile
{
public:
    COfficeDocFile(std::wstring tempFolder, int32_t lcid) : m_tempFolder(std::move(tempFolder)), m_lcid(lcid) {}

    // The reader's result, unchanged (0 on success).
    [[nodiscard]] int32_t ConvertToDocxFolder(const std::wstring& docPath, const std::wstring& docxFolder,
                                              const std::wstring& password, bool keepMacros,
                                              const DocFileFormat::ProgressCallbacks* progress = nullptr);

private:
    std::wstring m_tempFolder;
    int32_t m_lcid;
};
