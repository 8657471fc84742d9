#pragma once
// The one streaming XML tag writer of the converters' text-built XML: an
// open_tag writes "<name" when it is made and closes the element when it
// ends ("/>" when nothing was written inside, else "</name>"); opening a
// child or writing content first closes the parent's start tag with ">".
// Attribute values and text are escaped by the one escaping layer; numbers
// are written in the C locale. No declaration, line breaks or indentation.
//
// Each writing function makes its own tag_writer over the shared output; a
// parent calls ClosePendingStartTag before its children write themselves.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iosfwd>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lattix::xml
{
    class open_tag;

    // The buffer of a text_stream: every write appends to its text at once.
    class text_streambuf : public std::wstreambuf
    {
    public:
        std::wstring text;

    protected:
        int_type overflow(int_type c) override
        {
            if (!traits_type::eq_int_type(c, traits_type::eof())) text.push_back(traits_type::to_char_type(c));
            return traits_type::not_eof(c);
        }
        std::streamsize xsputn(const wchar_t* s, std::streamsize n) override
        {
            text.append(s, static_cast<size_t>(n));
            return n;
        }
    };

    // A wide output stream whose writes append to a text. Tag writers made
    // over it append to the text directly, with no stream call per piece;
    // writes through the stream and through tag writers stay in order.
    class text_stream : public std::wostream
    {
    public:
        text_stream() : std::wostream(&m_buffer) {}
        text_stream(const text_stream&) = delete;
        text_stream& operator=(const text_stream&) = delete;
        std::wstring& text() noexcept { return m_buffer.text; }
        const std::wstring& str() const noexcept { return m_buffer.text; }
        bool empty() const noexcept { return m_buffer.text.empty(); }

    private:
        text_streambuf m_buffer;
    };

    // The buffer of a utf8_text_stream: every write is appended to its text
    // encoded as UTF-8.
    class utf8_text_streambuf : public std::wstreambuf
    {
    public:
        std::string text;
        void Append(std::wstring_view piece)
        {
            for (wchar_t c : piece)
            {
                if (static_cast<uint32_t>(c) < 0x80)
                    text.push_back(static_cast<char>(c));
                else
                    AppendEncoded(c);
            }
        }

    protected:
        int_type overflow(int_type c) override
        {
            if (!traits_type::eq_int_type(c, traits_type::eof()))
            {
                const wchar_t w = traits_type::to_char_type(c);
                Append(std::wstring_view(&w, 1));
            }
            return traits_type::not_eof(c);
        }
        std::streamsize xsputn(const wchar_t* s, std::streamsize n) override
        {
            Append(std::wstring_view(s, static_cast<size_t>(n)));
            return n;
        }

    private:
        void AppendEncoded(wchar_t c);
    };

    // A wide output stream that keeps what is written as UTF-8 text: large
    // parts (the cells of a sheet) take a quarter of the memory wide text
    // takes, and need no conversion when written. Tag writers made over it
    // append to the text directly.
    class utf8_text_stream : public std::wostream
    {
    public:
        utf8_text_stream() : std::wostream(&m_buffer) {}
        utf8_text_stream(const utf8_text_stream&) = delete;
        utf8_text_stream& operator=(const utf8_text_stream&) = delete;
        std::string& text() noexcept { return m_buffer.text; }
        const std::string& str() const noexcept { return m_buffer.text; }
        bool empty() const noexcept { return m_buffer.text.empty(); }

    private:
        utf8_text_streambuf m_buffer;
    };

    class tag_writer
    {
    public:
        // Writes to a wide stream, or appends to a text.
        // A text_stream is written through its text, a utf8_text_stream
        // through its UTF-8 text.
        explicit tag_writer(std::wostream& stream)
        {
            if (auto* buffer = dynamic_cast<text_streambuf*>(stream.rdbuf()))
                m_text = &buffer->text;
            else if (auto* utf8 = dynamic_cast<utf8_text_streambuf*>(stream.rdbuf()))
                m_utf8 = utf8;
            else
                m_stream = &stream;
        }
        explicit tag_writer(std::wstring& text) : m_text(&text) {}
        tag_writer(const tag_writer&) = delete;
        tag_writer& operator=(const tag_writer&) = delete;

        // Writes ">" for the innermost open element when its start tag is
        // still open.
        void ClosePendingStartTag();
        // Writes already well-formed XML unchanged (no start tag is closed).
        void WriteRaw(std::wstring_view xml) { Put(xml); }
        unsigned depth() const noexcept { return m_depth; }

    private:
        friend class open_tag;
        void Put(std::wstring_view text)
        {
            if (m_text)
                AppendShort(*m_text, text);
            else
                PutToStream(text);
        }
        // Appends a piece of a few characters in place: the pieces are short,
        // and one library append (and its copy call) per piece costs more
        // than writing them here. Grows the text as append would.
        static void Reserve(std::wstring& text, size_t n)
        {
            if (text.capacity() - text.size() < n) text.reserve(text.size() + n);
        }
        static void AppendShort(std::wstring& text, std::wstring_view piece)
        {
            if (piece.size() > kBatch)
            {
                text.append(piece);
                return;
            }
            Reserve(text, piece.size());
            for (wchar_t c : piece)
                text.push_back(c);
        }
        void Put(wchar_t c)
        {
            if (m_text)
                m_text->push_back(c);
            else
                PutToStream(std::wstring_view(&c, 1));
        }
        void PutToStream(std::wstring_view text);
        // Several pieces in one write.
        template<class... Pieces>
        void PutAll(const Pieces&... pieces)
        {
            const std::wstring_view views[] = {std::wstring_view(pieces)...};
            size_t n = 0;
            for (std::wstring_view v : views)
                n += v.size();
            if (m_text && n <= kBatch)
            {
                Reserve(*m_text, n);
                for (std::wstring_view v : views)
                    for (wchar_t c : v)
                        m_text->push_back(c);
                return;
            }
            if (m_utf8 && n <= kBatch)
            {
                wchar_t buffer[kBatch];
                wchar_t* p = buffer;
                // Pieces are a few characters: a plain loop beats a call
                // to the library copy per piece.
                for (std::wstring_view v : views)
                    for (wchar_t c : v)
                        *p++ = c;
                m_utf8->Append(std::wstring_view(buffer, n));
                return;
            }
            for (std::wstring_view v : views)
                Put(v);
        }
        // ">" when the innermost start tag is still open (and marks it closed).
        std::wstring_view TakePendingClose();
        static constexpr size_t kBatch = 96;
        // True when the value needs no escaping in an attribute.
        static bool IsPlainValue(std::wstring_view value) noexcept;
        // The value escaped for an attribute (text that needs no escaping is
        // copied as it is).
        void PutEscaped(std::wstring_view value);
        void PutEscapedSlow(std::wstring_view value);

        std::wostream* m_stream = nullptr;
        std::wstring* m_text = nullptr;
        utf8_text_streambuf* m_utf8 = nullptr;
        std::vector<open_tag*> m_open;
        unsigned m_depth = 0;
        std::wstring m_scratch;
    };

    class open_tag
    {
    public:
        open_tag(tag_writer& writer, std::wstring_view name);
        template<size_t N>
        open_tag(tag_writer& writer, const wchar_t (&name)[N]) : open_tag(writer, std::wstring_view(name, N - 1))
        {
        }
        ~open_tag();
        open_tag(const open_tag&) = delete;
        open_tag& operator=(const open_tag&) = delete;

        // A space, the name, "=", and the escaped value in double quotes.
        open_tag& WriteAttribute(std::wstring_view name, std::wstring_view value)
        {
            tag_writer& writer = *m_writer;
            if (tag_writer::IsPlainValue(value))
            {
                writer.PutAll(std::wstring_view(L" ", 1), name, std::wstring_view(L"=\"", 2), value,
                              std::wstring_view(L"\"", 1));
                return *this;
            }
            writer.PutAll(std::wstring_view(L" ", 1), name, std::wstring_view(L"=\"", 2));
            writer.PutEscaped(value);
            writer.Put(L'"');
            return *this;
        }
        // Literal names and values: their lengths are known.
        template<size_t N, class V>
        open_tag& WriteAttribute(const wchar_t (&name)[N], V&& value)
        {
            return WriteAttribute(std::wstring_view(name, N - 1), std::forward<V>(value));
        }
        template<size_t M>
        open_tag& WriteAttribute(std::wstring_view name, const wchar_t (&value)[M])
        {
            return WriteAttribute(name, std::wstring_view(value, M - 1));
        }
        open_tag& WriteAttribute(std::wstring_view name, const wchar_t* value)
        {
            return WriteAttribute(name, std::wstring_view(value ? value : L""));
        }
        open_tag& WriteAttribute(std::wstring_view name, const std::wstring& value)
        {
            return WriteAttribute(name, std::wstring_view(value));
        }
        // Booleans as "1" or "0"; integers in decimal (8-bit ones as numbers);
        // doubles with at most 6 significant digits as C's "%g".
        open_tag& WriteAttribute(std::wstring_view name, bool value)
        {
            return WriteAttribute(name, std::wstring_view(value ? L"1" : L"0", 1));
        }
        template<class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) open_tag& WriteAttribute(std::wstring_view name,
                                                                                             T value)
        {
            char digits[24];
            using Wide = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>;
            const auto end = std::to_chars(digits, digits + sizeof(digits), static_cast<Wide>(value)).ptr;
            return WriteNumber(name, digits, end);
        }
        open_tag& WriteAttribute(std::wstring_view name, double value);
        open_tag& WriteAttribute(std::wstring_view name, float value) { return WriteAttribute(name, double(value)); }

        // Text content, escaped like an attribute value (closes the start tag).
        open_tag& WriteText(std::wstring_view text);
        // Well-formed XML content written unchanged (closes the start tag).
        open_tag& WriteRaw(std::wstring_view xml);

        std::wstring_view name() const noexcept { return m_name; }

    private:
        friend class tag_writer;
        // Digits need no escaping.
        open_tag& WriteNumber(std::wstring_view name, const char* begin, const char* end);

        tag_writer* m_writer;
        // The name, in place when short (names are mostly literals).
        wchar_t m_inline[24];
        std::wstring m_long;
        std::wstring_view m_name;
        bool m_startOpen = true;
    };
}

// The XLS to XLSX converter's name for the same writer.
namespace oox::xml
{
    using lattix::xml::open_tag;
    using lattix::xml::tag_writer;
}
