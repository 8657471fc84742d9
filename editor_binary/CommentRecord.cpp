#include "editor_binary/CommentRecord.h"

namespace BinDocxRW
{
    void NumberCommentAndReplies(CCommentRecord& comment, uint32_t first)
    {
        comment.nOutputId = static_cast<int32_t>(first);
        comment.bNumbered = true;
        uint32_t next = first;
        for (const std::unique_ptr<CCommentRecord>& reply : comment.replies)
        {
            ++next;
            if (!reply) continue;
            reply->nOutputId = static_cast<int32_t>(next);
            reply->bNumbered = true;
        }
    }
}
