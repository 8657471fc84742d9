#!/usr/bin/env python3
"""Prints, for every .doc, .xls and .ppt file under the given folder that
olefile opens, the code page (property 1) of the first property set of its
"SummaryInformation" and "DocumentSummaryInformation" streams, modulo 65536
(a stored 65001 reads back as -535), 0 when the property is absent:

  relative/path<TAB>stream<TAB>code page

Used by the property set tests as an independent reader."""
import os
import sys

import olefile


def main():
    root = sys.argv[1]
    for folder, _, names in sorted(os.walk(root)):
        for name in sorted(names):
            if os.path.splitext(name)[1].lower() not in (".doc", ".xls", ".ppt"):
                continue
            path = os.path.join(folder, name)
            try:
                if not olefile.isOleFile(path):
                    continue
                ole = olefile.OleFileIO(path)
            except Exception:
                continue
            for stream in ("SummaryInformation", "DocumentSummaryInformation"):
                try:
                    if not ole.exists("\x05" + stream):
                        continue
                    value = ole.getproperties("\x05" + stream).get(1, 0)
                except Exception:
                    continue
                code = value % 65536 if isinstance(value, int) else 0
                print("%s\t%s\t%d" % (os.path.relpath(path, root), stream, code))


if __name__ == "__main__":
    main()
