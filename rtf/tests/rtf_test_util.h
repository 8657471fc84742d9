#pragma once
// Helpers of the RTF tests: reading RTF bytes into a model, converting them
// into an unpacked DOCX folder, and looking at the result.
#include "platform/bedrock/Unicode.h"
#include "rtf/RtfConvert.h"
#include "rtf/RtfDocument.h"
#include "rtf/reader/RtfReader.h"
#include "tests/support/Files.h"
#include "tests/support/LimitedWrites.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <string_view>

namespace rtftest
{
    // Reads the bytes into the document (after the entry point's resets).
    inline bool Read(RtfDocument& document, std::string_view bytes, int32_t locale = -1)
    {
        document.m_nLocaleId = locale;
        document.m_oProperty.SetDefault();
        document.m_oProperty.m_bUseLtbaln = 0;
        RtfReader reader(document, L"");
        return reader.LoadBytes(bytes);
    }

    // The texts of the runs of every paragraph of the body, paragraphs
    // separated by "\n".
    inline std::wstring BodyText(RtfDocument& document)
    {
        std::wstring out;
        for (const _section& entry : document.m_aSections.m_aArray)
        {
            if (!entry.m_pSection) continue;
            for (const RtfTextItemPtr& item : entry.m_pSection->m_aArray)
            {
                auto paragraph = std::dynamic_pointer_cast<RtfParagraph>(item);
                if (!paragraph) continue;
                if (!out.empty()) out += L"\n";
                for (const RtfElementPtr& element : paragraph->m_aArray)
                    if (auto run = std::dynamic_pointer_cast<RtfChar>(element)) out += run->m_sText;
            }
        }
        return out;
    }

    // Converts RTF bytes into folder "docx" of the temporary folder; the
    // result code.
    inline int32_t ToDocx(const txtest::TempFolder& folder, std::string_view rtf, int32_t locale = -1)
    {
        const std::wstring source = folder.Write(L"source.rtf", rtf);
        RtfConversionContext context;
        context.m_sTempFolder = folder.Subfolder(L"work");
        context.m_nLocaleId = locale;
        return ConvertRtfToDocx(context, source, folder.Subfolder(L"docx"));
    }

    inline std::string Part(const txtest::TempFolder& folder, const std::string& name)
    {
        return folder.Read(L"docx/" + NSUnicode::Utf8ToWide(name));
    }

    // The text of "w:t" elements of a part (UTF-8), paragraphs separated by
    // "\n".
    inline std::string TextOf(const std::string& xml)
    {
        std::string out;
        size_t at = 0;
        while ((at = xml.find('<', at)) != std::string::npos)
        {
            const size_t end = xml.find('>', at);
            if (end == std::string::npos) break;
            const std::string tag = xml.substr(at, end - at + 1);
            if (tag.rfind("<w:p>", 0) == 0 || tag.rfind("<w:p ", 0) == 0)
            {
                if (!out.empty()) out += "\n";
            }
            else if (tag.rfind("<w:t>", 0) == 0 || tag.rfind("<w:t ", 0) == 0)
            {
                const size_t close = xml.find("</w:t>", end);
                if (close == std::string::npos) break;
                out += xml.substr(end + 1, close - end - 1);
            }
            at = end + 1;
        }
        return out;
    }

    inline size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++n;
        return n;
    }
}
