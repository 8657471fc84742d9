#include <ostream>

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/structures/Strings.h"
#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"

namespace XLS
{
    namespace
    {
        // The index in the wide text of a UTF-16 position (characters above
        // U+FFFF take two units), at most the text's length.
        size_t WideIndexOf(const std::wstring& text, uint64_t utf16Position)
        {
            uint64_t units = 0;
            size_t i = 0;
            while (i < text.size() && units < utf16Position)
            {
                units += static_cast<uint32_t>(text[i]) > 0xFFFF ? 2 : 1;
                ++i;
            }
            return i;
        }
    }

    void XLUnicodeRichExtendedString::WriteRunProperties(std::wostream& stream, uint16_t fontIndex)
    {
        if (fontIndex < 1 || !global_info || fontIndex > global_info->fonts.size()) return;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag rPr(writer, L"rPr");
        writer.ClosePendingStartTag();
        if (auto* font = dynamic_cast<Font*>(global_info->fonts[fontIndex - 1].get()))
            font->WriteFontProperties(stream, true);
    }

    int XLUnicodeRichExtendedString::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        auto piece = [&](size_t from, size_t to, uint16_t fontIndex)
        {
            lattix::xml::open_tag r(writer, L"r");
            writer.ClosePendingStartTag();
            WriteRunProperties(stream, fontIndex);
            lattix::xml::open_tag t(writer, L"t");
            t.WriteAttribute(L"xml:space", L"preserve");
            const std::wstring_view slice = from < to ? std::wstring_view(text).substr(from, to - from) : L"";
            t.WriteRaw(NSCommon::EncodeXlsxCharacterCodes(NSCommon::EncodeXmlText(slice)));
        };
        size_t position = 0;
        uint16_t font = 0;
        for (const FormatRun& run : rgRun)
        {
            const size_t at = WideIndexOf(text, run.ich);
            piece(position, at, font);
            position = at;
            font = run.ifnt.Get(0);
        }
        if (position < text.size()) piece(position, text.size(), font);
        return 0;
    }
}
