#pragma once
// One item of a bookmark-start record of the editor's text-document binary:
// the reader of that binary calls this for every item of the record and skips
// an item it answers 1 for by its length.
#include <cstdint>

namespace OOX::Logic
{
    class CBookmarkStart;
}

namespace NSBinPptxRW
{
    class CBinaryStreamReader;

    // Item types: 0 id (32-bit), 1 name (UTF-16 text filling the item), 2
    // displacement by custom XML (1 byte: 0 next, 1 previous, another value
    // sets nothing), 3 first column, 4 last column
    // (32-bit). Answers 0 when the item was read, 1 for another type (nothing
    // read). A body that runs past the data raises the reader's error.
    int ReadBookmarkStartItem(CBinaryStreamReader& oReader, uint8_t nType, int32_t nLength,
                              OOX::Logic::CBookmarkStart& oStart);
}
