#!/usr/bin/env python3
"""RTF test fixtures made with LibreOffice, and LibreOffice exports for the tests.

make CORPUS OUT
    Converts the corpus documents the RTF tests use (the undamaged DOC files of
    poi/doc, every pandoc/docx file and poi/docx/stress007.docx) to RTF with
    LibreOffice, and exports those RTFs and the pandoc RTFs to UTF-8 text and
    flat ODT. The result is cached in OUT (a second run with the same inputs
    does nothing) and listed in OUT/manifest.tsv, one fixture a line:
        name <TAB> rtf path <TAB> text export <TAB> flat ODT export
    where an export that LibreOffice did not make is an empty field. Runs that
    share OUT wait for each other (a lock file beside it).

export OUT FILE...
    Exports each file to OUT/<n>.txt and OUT/<n>.fodt (n its position in the
    list, from 0), in parallel batches.

LibreOffice runs headless with private profiles in temporary folders, several
batches at a time, each batch under a time limit.
"""
import fcntl
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED_DOC = {"password_password_cryptoapi.doc", "51921-Word-Crash067.doc", "AIOOB-Tap.doc"}
JOBS = 4
BATCH_TIMEOUT = 900
TEXT_FILTER = "txt:Text (encoded):UTF8"


def sources(corpus):
    """(group, path) of every corpus document converted to RTF."""
    found = []
    doc = os.path.join(corpus, "poi", "doc")
    for name in sorted(os.listdir(doc)):
        if name.lower().endswith(".doc") and not name.startswith("clusterfuzz") and name not in SKIPPED_DOC:
            found.append(("poi-doc", os.path.join(doc, name)))
    docx = os.path.join(corpus, "pandoc", "docx")
    for name in sorted(os.listdir(docx)):
        if name.lower().endswith(".docx"):
            found.append(("pandoc-docx", os.path.join(docx, name)))
    found.append(("poi-docx", os.path.join(corpus, "poi", "docx", "stress007.docx")))
    return found


def pandoc_rtfs(corpus):
    folder = os.path.join(corpus, "pandoc", "rtf")
    # tables.rtf has no RTF header: it is plain text.
    return [os.path.join(folder, n) for n in sorted(os.listdir(folder)) if n.endswith(".rtf") and n != "tables.rtf"]


def run_batches(batches, soffice="soffice"):
    """Runs soffice once per (filter, outdir, files) batch, JOBS at a time."""
    pending = list(batches)
    running = []
    while pending or running:
        while pending and len(running) < JOBS:
            conversion, outdir, files = pending.pop(0)
            profile = tempfile.mkdtemp(prefix="rtf-fixtures-profile-")
            os.makedirs(outdir, exist_ok=True)
            args = [soffice, "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
                    "--convert-to", conversion, "--outdir", outdir] + files
            process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            running.append((process, profile))
        process, profile = running.pop(0)
        try:
            process.wait(timeout=BATCH_TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(profile, ignore_errors=True)


def split(files, parts):
    parts = max(1, min(parts, len(files)))
    return [files[i::parts] for i in range(parts)]


def export(outdir, files):
    """Exports files to outdir/<n>.txt and outdir/<n>.fodt."""
    os.makedirs(outdir, exist_ok=True)
    # LibreOffice names its outputs after the inputs: give each input a
    # numbered link so that equal names in different folders do not collide.
    staged = os.path.join(outdir, "in")
    os.makedirs(staged, exist_ok=True)
    inputs = []
    for index, path in enumerate(files):
        extension = os.path.splitext(path)[1]
        link = os.path.join(staged, "%d%s" % (index, extension))
        if os.path.lexists(link):
            os.unlink(link)
        os.symlink(os.path.abspath(path), link)
        inputs.append(link)
    batches = []
    for conversion in (TEXT_FILTER, "fodt"):
        for part in split(inputs, JOBS):
            batches.append((conversion, outdir, part))
    run_batches(batches)
    shutil.rmtree(staged, ignore_errors=True)


def make(corpus, out):
    out = os.path.abspath(out)
    os.makedirs(os.path.dirname(os.path.abspath(out)) or ".", exist_ok=True)
    with open(out + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        inputs = sources(corpus)
        rtfs = pandoc_rtfs(corpus)
        stamp = hashlib.sha256()
        stamp.update(open(__file__, "rb").read())
        for _, path in inputs:
            stamp.update(path.encode() + b"\0" + str(os.path.getsize(path)).encode())
        for path in rtfs:
            stamp.update(path.encode() + b"\0" + str(os.path.getsize(path)).encode())
        stamp = stamp.hexdigest()
        manifest = os.path.join(out, "manifest.tsv")
        stamp_file = os.path.join(out, "stamp")
        if os.path.exists(manifest) and os.path.exists(stamp_file) and open(stamp_file).read() == stamp:
            return 0
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)

        groups = {}
        for group, path in inputs:
            groups.setdefault(group, []).append(path)
        batches = []
        for group, files in groups.items():
            for part in split(files, JOBS):
                batches.append(("rtf", os.path.join(out, "rtf", group), part))
        run_batches(batches)

        fixtures = []
        for group, path in inputs:
            rtf = os.path.join(out, "rtf", group, os.path.splitext(os.path.basename(path))[0] + ".rtf")
            if os.path.exists(rtf) and os.path.getsize(rtf) > 0:
                fixtures.append((group + "/" + os.path.basename(rtf), rtf))
        for path in rtfs:
            fixtures.append(("pandoc-rtf/" + os.path.basename(path), path))

        exports = os.path.join(out, "exports")
        export(exports, [rtf for _, rtf in fixtures])
        with open(manifest + ".part", "w") as listing:
            for index, (name, rtf) in enumerate(fixtures):
                fields = [name, rtf]
                for extension in (".txt", ".fodt"):
                    exported = os.path.join(exports, "%d%s" % (index, extension))
                    fields.append(exported if os.path.exists(exported) else "")
                listing.write("\t".join(fields) + "\n")
        os.replace(manifest + ".part", manifest)
        with open(stamp_file, "w") as f:
            f.write(stamp)
    return 0


def main(argv):
    if len(argv) >= 3 and argv[0] == "make":
        return make(argv[1], argv[2])
    if len(argv) >= 2 and argv[0] == "export":
        export(argv[1], argv[2:])
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
