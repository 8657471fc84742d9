#pragma once
// The comment record of the reader that turns the editor's text-document
// binary into DOCX: the members the comment numbering uses. The reader's
// other members are added with the reader.
#include <cstdint>
#include <memory>
#include <vector>

namespace BinDocxRW
{
    class CCommentRecord
    {
    public:
        // An output id has been given.
        bool bNumbered = false;
        // The id written as "w:id".
        int32_t nOutputId = 0;
        // The replies, in list order.
        std::vector<std::unique_ptr<CCommentRecord>> replies;
    };

    // Numbers a comment and its replies at a comment range start: the comment
    // gets first, the i-th reply first + i + 1; all are flagged as numbered.
    void NumberCommentAndReplies(CCommentRecord& comment, uint32_t first);
}
