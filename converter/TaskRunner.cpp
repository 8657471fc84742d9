#include "converter/TaskRunner.h"

#include "converter/Direction.h"
#include "converter/FileFormats.h"
#include "converter/FormatDetection.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainContext.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/CryptChains.h"
#include "converter/chains/DocChains.h"
#include "converter/chains/FamilyChains.h"
#include "converter/chains/LegacyChains.h"
#include "converter/chains/PackageVariants.h"
#include "converter/chains/RtfChains.h"
#include "ooxml/common/TaskState.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"

using namespace NSFileFormats;

namespace NSConverter
{
    namespace
    {
        // The chain columns of a direction row.
        struct DirectionChain
        {
            int direction;
            int targetFormat;          // not 0: the target format the chain is given
            Chain chain;               // a chain of its own, or
            const wchar_t* subfolder;  // a package chain: the block's working subfolder
            PackageBlock block;        // and the block, or
            const wchar_t* pending;    // not available (the message names it), or nothing at all
        };

        const DirectionChain kDirectionChains[] = {
#define TX_CHAIN(function) &function, nullptr, nullptr, nullptr
#define TX_PACKAGE(subfolder, block) nullptr, subfolder, &block, nullptr
#define TX_PENDING(what) nullptr, nullptr, nullptr, what
#define TX_NO_CHAIN nullptr, nullptr, nullptr, nullptr
#define TX_DIRECTION(number, name, sources, targets, targetFormat, chain) {number, targetFormat, chain},
#include "converter/Directions.def"
#undef TX_DIRECTION
#undef TX_NO_CHAIN
#undef TX_PENDING
#undef TX_PACKAGE
#undef TX_CHAIN
        };

        // Bounds the unpacking of the task's archives by its uncompressed
        // limits: the bytes actually inflated count (the directory of an
        // archive can lie about its sizes), in all for a limit without a
        // template and for the matching entries for one with a template.
        void ApplyArchiveLimits(const CTaskParams& params)
        {
            const auto it = params.m_oInputLimits.find(params.GetFormatFrom());
            if (it == params.m_oInputLimits.end()) return;
            NSZip::CLimits limits = NSZip::GetDefaultLimits();
            for (const CInputLimit& limit : it->second)
            {
                if (limit.uncompressed == 0) continue;
                if (!limit.templ.empty())
                    limits.entryLimits.push_back(
                        NSZip::CEntryLimit{NSUnicode::WideToUtf8(limit.templ), limit.uncompressed});
                else if (limits.nMaxUncompressedSize == 0 || limit.uncompressed < limits.nMaxUncompressedSize)
                    limits.nMaxUncompressedSize = limit.uncompressed;
            }
            NSZip::SetDefaultLimits(limits);
        }

        // A target a failed task made must not pass for a result.
        void RemoveUnfinishedTarget(const std::wstring& target)
        {
            if (NSFile::CFileBinary::Exists(target) && !NSFile::CFileBinary::Remove(target))
                NSLog::Print(L"Couldn't remove the unfinished target " + target);
        }

        // The task's own working folder: a new folder (mkdtemp) inside the
        // folder the task names, or inside the target's folder, removed with
        // everything in it however the task ends. Tasks that share a given
        // folder never see each other's files. It holds nothing the caller
        // asked for: one that cannot be removed is reported and does not
        // change the task's result.
        class CTaskFolder
        {
        public:
            explicit CTaskFolder(const std::wstring& parent)
            {
                if (!parent.empty()) m_path = NSDirectory::CreateDirectoryWithUniqueName(parent);
            }
            ~CTaskFolder()
            {
                if (!m_path.empty() && !NSDirectory::DeleteDirectory(m_path, true))
                    NSLog::Print(L"Couldn't remove the working folder " + m_path);
            }
            CTaskFolder(const CTaskFolder&) = delete;
            CTaskFolder& operator=(const CTaskFolder&) = delete;

            const std::wstring& Path() const { return m_path; }

        private:
            std::wstring m_path;
        };
    }

    bool CheckInputLimits(const CTaskParams& params, const std::wstring& source)
    {
        const auto it = params.m_oInputLimits.find(params.GetFormatFrom());
        if (it == params.m_oInputLimits.end()) return true;
        for (const CInputLimit& limit : it->second)
        {
            if (limit.compressed == 0 && limit.uncompressed == 0) continue;
            uint64_t compressed = 0;
            uint64_t uncompressed = 0;
            COfficeUtils zip(nullptr);
            if (zip.GetFilesSize(source, limit.templ, compressed, uncompressed) != NSZip::ZIP_OK)
                continue;  // not an archive: nothing packed to limit
            if (limit.compressed != 0 && limit.compressed < compressed) return false;
            if (limit.uncompressed != 0 && limit.uncompressed < uncompressed) return false;
        }
        return true;
    }

    int32_t DispatchDirection(int direction, const CChainContext& context)
    {
        for (const DirectionChain& row : kDirectionChains)
        {
            if (row.direction != direction) continue;
            CChainContext step = context;
            if (row.targetFormat != 0) step.targetFormat = row.targetFormat;
            if (row.chain) return row.chain(step);
            if (row.block) return RunPackageChain(step, row.subfolder, row.block);
            if (row.pending) return ConversionNotAvailable(row.pending);
            break;
        }
        // Directions the direction step can produce but no chain handles (45,
        // 46, 54, 55, 106 to 111) end without a message.
        return RESULT_NO_DIRECTION;
    }

    int32_t RunTask(CTaskParams& params)
    {
        // Process-wide task state (part numbering, archive limits, size and
        // pixel caps...) starts from its defaults and is put back on every
        // way out of the task.
        const NSCommon::CTaskScope scope;
        if (params.m_nPartSizeLimit) NSCommon::TaskState().MaxWholePartSize = *params.m_nPartSizeLimit;

        // A path the file system would take for another file (cut at a NUL)
        // is never used.
        if (params.HasMalformedPath())
        {
            NSLog::Print("Malformed parameters: a path holds a NUL character or is not valid UTF-8");
            return RESULT_NO_DIRECTION;
        }
        // A FIFO or a device as source would block the first open for ever.
        if (params.m_sFileFrom && IsSpecialFile(*params.m_sFileFrom))
        {
            NSLog::Print(L"Couldn't open the source " + *params.m_sFileFrom + L": it is not a regular file");
            return RESULT_STEP_FAILED;
        }

        int d = GetConversionDirection(params);
        const std::wstring S = params.m_sFileFrom.value_or(std::wstring());
        const std::wstring T = params.m_sFileTo.value_or(std::wstring());
        const int from = params.GetFormatFrom();

        if (d == DIRECTION_WRITE_FAILED) return RESULT_STEP_FAILED;  // the reason is already on stderr
        if (d == DIRECTION_NONE)
        {
            if (from == FORMAT_DOCUMENT_TXT || from == FORMAT_SPREADSHEET_CSV) return RESULT_NEED_TEXT_OPTIONS;
            NSLog::Print("Couldn't recognize conversion direction from an argument");
            return RESULT_NO_DIRECTION;
        }
        if (S.empty() || T.empty())
        {
            NSLog::Print("Empty sFileFrom or sFileTo");
            return RESULT_NO_DIRECTION;
        }
        if (d == DIRECTION_FROM_PATHS)
        {
            d = GetDirectionFromPaths(S, T);
            if (d == DIRECTION_NONE)
            {
                NSLog::Print("Couldn't automatically recognize conversion direction from extensions");
                return RESULT_NO_DIRECTION;
            }
        }
        if (d == DIRECTION_DAMAGED_CONTAINER)
        {
            NSLog::Print(L"The source " + S + L" is damaged: it starts like a package but cannot be read as one");
            return RESULT_STEP_FAILED;
        }
        if (d == DIRECTION_UNKNOWN_CONTAINER)
        {
            NSLog::Print(L"The source " + S + L" is a package of a kind that cannot be converted");
            return RESULT_NO_DIRECTION;
        }

        // The working folder of this task alone, inside the folder the task
        // names (which is kept) or beside the target.
        std::wstring parent = params.m_sTempDir ? *params.m_sTempDir : NSDirectory::GetFolderPath(T);
        if (!params.m_sTempDir && parent.empty()) parent = L".";  // a target named without its folder
        const CTaskFolder folder(parent);
        const std::wstring& W = folder.Path();
        if (W.empty() || !NSDirectory::Exists(W))
        {
            NSLog::Print("Couldn't create temp folder");
            return RESULT_TEMP_FOLDER;
        }

        if (!CheckInputLimits(params, S))
        {
            NSLog::Print(L"The source exceeds the input limits: " + S);
            return RESULT_INPUT_LIMIT;
        }

        // A failed task leaves no target behind that could pass for a result.
        const bool targetExisted = NSFile::CFileBinary::Exists(T) || NSDirectory::Exists(T);
        ApplyArchiveLimits(params);

        CChainContext context(params);
        context.source = S;
        context.target = T;
        context.workFolder = W;
        int32_t result = RESULT_OK;
        // An encrypted source is decrypted before the direction's chain runs;
        // the chain works on the plain package.
        if (DirectionDecryptsSource(d)) result = DecryptSourceContainer(context, params, d == DIRECTION_DECRYPT_FIRST);
        // The decrypt step may give the target a concrete extension: a failed
        // run leaves no file there either.
        const bool adoptedTarget = context.target != T;
        const bool adoptedTargetExisted = adoptedTarget && NSFile::CFileBinary::Exists(context.target);
        if (result == RESULT_OK) result = DispatchDirection(d, context);

        if (result != RESULT_OK)
        {
            if (adoptedTarget && !adoptedTargetExisted) RemoveUnfinishedTarget(context.target);
            if (!targetExisted) RemoveUnfinishedTarget(T);
        }

        if (result == RESULT_OK && params.m_bChangesFailed) result = RESULT_CHANGES_FAILED;
        return result;
    }
}
