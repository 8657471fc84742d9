// glyphroll: builds the font catalogue ("AllFonts.js", "font_selection.bin",
// thumbnails and web font copies) from system and given font folders.
#include <cstring>
#include <string>
#include <vector>

#include "font_catalogue/GlyphrollMain.h"
#include "platform/bedrock/File.h"

int main(int argc, char** argv)
{
    std::vector<std::wstring> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(
            NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(argv[i], static_cast<long>(std::strlen(argv[i]))));
    return RunGlyphroll(args);
}
