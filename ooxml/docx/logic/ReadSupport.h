#pragma once
// What every reader of the body model shares:
//  - the reading scope of one part, within which a message about the part is
//    given once (an element of a class that is not read yet, content nested
//    too deeply);
//  - the one nesting guard of the recursive readers. Content controls,
//    revisions, hyperlinks, smart tags, fields, comment wrappers, text boxes
//    and the other containers nest without limit in a hostile file; their
//    readers count the nesting, and content beyond the limit is skipped (and
//    logged as an error) instead of being read in ever deeper recursion.
//    Elements that keep their own XML and read it again (w:pict, w:object)
//    have a small limit of their own, so that nesting them cannot make the
//    reading quadratic.
#include <string_view>

namespace XmlUtils
{
    class CXmlLiteReader;
}

namespace OOX::Logic
{
    // Nested content containers read at most this deep.
    inline constexpr int kMaxContentNesting = 128;
    // Nested elements that keep and read again their own XML (w:pict, w:object).
    inline constexpr int kMaxReparseNesting = 4;

    // The reading of one part: messages below are given once per part (the
    // scopes of parts read while another is read nest).
    class CPartReadScope
    {
    public:
        CPartReadScope();
        ~CPartReadScope();
        CPartReadScope(const CPartReadScope&) = delete;
        CPartReadScope& operator=(const CPartReadScope&) = delete;

    private:
        void* m_pSaved;
    };

    // Logs, once per part, that the element (a class whose reading comes with
    // a later part of the model) was passed over.
    void LogNotReadYet(std::wstring_view sElement);

    // One level of nested content. When the limit is passed the guard is
    // refused: the streaming form then skips the element the reader stands on
    // (its content is not read) and logs an error once per part; the caller
    // reads nothing when Refused() is true.
    class CNestingGuard
    {
    public:
        enum class EKind
        {
            Content,
            Reparse
        };
        explicit CNestingGuard(XmlUtils::CXmlLiteReader& oReader, EKind eKind = EKind::Content);
        // The DOM form: nothing to skip.
        explicit CNestingGuard(EKind eKind = EKind::Content);
        ~CNestingGuard();
        CNestingGuard(const CNestingGuard&) = delete;
        CNestingGuard& operator=(const CNestingGuard&) = delete;

        bool Refused() const noexcept { return m_bRefused; }

    private:
        void Enter();

        EKind m_eKind;
        bool m_bRefused = false;
    };
}
