#pragma once
// The legacy workbook conversion: a BIFF workbook (BIFF8 or BIFF5, inside an
// OLE2 compound file) becomes an unpacked XLSX package in a folder.
//
// ConvertLegacyWorkbook is the one entry. It reads the workbook stream into
// the legacy model, gathers the side streams the package needs (VBA project,
// controls and list data, custom XML, attached toolbars), walks the model
// into the output context and writes the package. Nothing is written into
// the folder unless the workbook was read; a failed write leaves no part
// that looks complete.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CompoundStorage;

namespace oox
{
    class xlsx_output_context;
    namespace package
    {
        class xlsx_document;
    }
}

namespace OSHARED
{
    class Moniker;
}

namespace XLS
{
    class BaseObject;
    using BaseObjectPtr = std::shared_ptr<BaseObject>;
    class CFStream;
    class GlobalWorkbookInfo;
    class WorkbookStreamObject;
    class GlobalsSubstream;
    class WorksheetSubstream;
    class MacroSheetSubstream;
    class ChartSheetSubstream;
    class CommonSubstream;
    class FORMATTING;
    class SHAREDSTRINGS;
    class HLINK;

    // The answer of the conversion. Compared by name.
    enum class ELegacyWorkbookResult
    {
        Ok,
        NotReadable,      // no compound file, no workbook stream, no globals or sheet, or a reading error
        PasswordWrong,    // encrypted; the given password does not open it
        PasswordMissing,  // encrypted; no password was given and the default one does not open it
        WriteFailed,      // the package could not be written completely
    };

    // One opened compound file with a cache of the streams read from it.
    class CompoundFile
    {
    public:
        // mode 1 opens an existing file for reading; mode 0 creates a new
        // one for writing. IsOpen() tells whether that worked.
        CompoundFile(const std::wstring& path, int mode);
        ~CompoundFile();
        CompoundFile(const CompoundFile&) = delete;
        CompoundFile& operator=(const CompoundFile&) = delete;

        bool IsOpen() const;
        CompoundStorage* Storage() const { return storage_.get(); }
        // The stream at a "/"-separated path, read whole on the first call;
        // null when there is none or it is empty.
        std::shared_ptr<CFStream> GetStream(const std::wstring& path);
        bool IsStorage(const std::wstring& path) const;
        // The children of a storage with their leading control characters.
        std::vector<std::wstring> Children(const std::wstring& path) const;
        // Writes every pending change and closes a file opened for writing;
        // false when anything was not written.
        [[nodiscard]] bool Commit();

    private:
        std::unique_ptr<CompoundStorage> storage_;
        int mode_;
        std::map<std::wstring, std::shared_ptr<CFStream>> streams_;
    };

    // The workbook stream: "Workbook", "WORKBOOK", "Book", "BOOK" or
    // "book", the first present; null when there is none.
    std::shared_ptr<CFStream> FindWorkbookStream(CompoundFile& file);

    // Deepest storage nesting CopyStorageTree follows.
    constexpr int kMaxStorageDepth = 16;

    // Copies the storage at path (ending with "/") and everything below it
    // into destination. With strip 0 the first path component is dropped on
    // the destination side (the tree lands in its root). Storages deeper
    // than kMaxStorageDepth, and children without a name, are passed over.
    // False when a stream could not be written.
    [[nodiscard]] bool CopyStorageTree(CompoundFile& source, int depth, const std::wstring& path,
                                       CompoundFile& destination, int strip);
    [[nodiscard]] bool CopyStorageStream(CompoundFile& source, const std::wstring& sourcePath,
                                         std::wstring destinationPath, CompoundFile& destination, int strip);

    // The target a hyperlink moniker names: a URL moniker's URL, a file
    // moniker's Unicode path (or its ANSI path byte for byte), else empty.
    std::wstring MonikerTarget(const OSHARED::Moniker* moniker);
}

// Reads the legacy workbook at sourcePath and writes it as an unpacked XLSX
// package into outputFolder (which exists). keepMacros asks on entry that a
// VBA project stays in the result; on return it tells whether the package
// was made macro-enabled.
[[nodiscard]] XLS::ELegacyWorkbookResult ConvertLegacyWorkbook(
    const std::wstring& sourcePath, const std::wstring& outputFolder, const std::wstring& password,
    const std::wstring& fontsFolder, const std::wstring& tempFolder, int32_t lcid, bool& keepMacros);

class XlsWorkbookConverter
{
public:
    // Opens and reads the workbook; never throws for a bad file: a failed
    // set-up leaves IsFailed() true.
    XlsWorkbookConverter(const std::wstring& sourcePath, const std::wstring& outputFolder, const std::wstring& password,
                         const std::wstring& fontsFolder, const std::wstring& tempFolder, int32_t lcid,
                         bool& keepMacros);
    ~XlsWorkbookConverter();
    XlsWorkbookConverter(const XlsWorkbookConverter&) = delete;
    XlsWorkbookConverter& operator=(const XlsWorkbookConverter&) = delete;

    bool IsFailed() const;
    bool IsEncrypted() const { return encrypted_; }
    bool IsOldVersion() const { return old_version_; }

    // Walks the model into the output context and finishes the workbook.
    void Convert();
    // Writes the package into the output folder; false when any file was
    // not written.
    [[nodiscard]] bool Write();

    void ConvertWorkbook(XLS::WorkbookStreamObject* stream);
    void ConvertGlobals(XLS::GlobalsSubstream* globals);
    void ConvertWorksheet(XLS::WorksheetSubstream* sheet);
    void ConvertMacroSheet(XLS::MacroSheetSubstream* sheet);
    void ConvertChartSheet(XLS::ChartSheetSubstream* sheet);
    void ConvertSheetCommon(XLS::CommonSubstream* common);
    void ConvertHyperlink(XLS::HLINK* link);
    void WriteTheme();
    void WriteStyles(XLS::FORMATTING* formatting);
    void WriteSharedStrings(XLS::SHAREDSTRINGS* strings);

private:
    // Names the sheet, sets its kind, id and state.
    void StartSheetNamed(const XLS::CommonSubstream& common, int32_t kind, const wchar_t* fallbackPrefix);
    void ReadSideStreams(bool& keepMacros);

    std::unique_ptr<oox::xlsx_output_context> output_;
    bool encrypted_ = false;
    bool old_version_ = false;
    std::wstring output_folder_;
    std::unique_ptr<oox::package::xlsx_document> package_;
    std::shared_ptr<XLS::WorkbookStreamObject> stream_object_;
    std::shared_ptr<XLS::GlobalWorkbookInfo> info_;
    std::shared_ptr<XLS::CompoundFile> file_;
    // Copied at write time: the VBA project storage and the toolbars.
    bool copy_vba_project_ = false;
    std::shared_ptr<XLS::CFStream> attached_toolbars_;
};
