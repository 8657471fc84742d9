// Numbering of a comment and its replies at a comment range start.
#include <gtest/gtest.h>

#include "editor_binary/CommentRecord.h"

TEST(CommentNumbering, CommentThenRepliesInOrder)
{
    BinDocxRW::CCommentRecord alone;
    BinDocxRW::NumberCommentAndReplies(alone, 3);
    EXPECT_EQ(3, alone.nOutputId);
    EXPECT_TRUE(alone.bNumbered);

    BinDocxRW::CCommentRecord comment;
    comment.replies.push_back(std::make_unique<BinDocxRW::CCommentRecord>());
    comment.replies.push_back(std::make_unique<BinDocxRW::CCommentRecord>());
    BinDocxRW::NumberCommentAndReplies(comment, 7);
    EXPECT_EQ(7, comment.nOutputId);
    EXPECT_EQ(8, comment.replies[0]->nOutputId);
    EXPECT_EQ(9, comment.replies[1]->nOutputId);
    EXPECT_TRUE(comment.replies[1]->bNumbered);
}
