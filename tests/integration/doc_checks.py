#!/usr/bin/python3
"""Checks of the DOCX packages trandox makes from legacy Word files.

Run by the integration tests with Debian's python (olefile, msoffcrypto-tool
and LibreOffice's uno belong to /usr/bin/python3). Every subcommand prints one
line per problem and exits 1 when it found any.

  package DOCX...                      every part well formed (xmllint), every
                                       relationship target and override there
  libreoffice CACHE EXCEPTIONS (DOC DOCX)...
                                       LibreOffice's text export of each .doc
                                       and of its DOCX equal (BOM dropped,
                                       white space collapsed), and their fodt
                                       exports count the same tables, images,
                                       notes, comments and objects
  media (DOC DOCX)...                  JPEG, PNG and TIFF media are blips of
                                       the source; other PNG/BMP media have the
                                       size of a bitmap of the source
  embeddings (DOC DOCX)...             every embedding is the source's
                                       "ObjectPool" storage, recursively
  macros (DOC DOCM)...                 "word/vbaProject.bin" holds the
                                       "Macros" storage of the source
  decrypt SOURCE PASSWORD TARGET       msoffcrypto-tool's decrypted copy
  lo-encrypt SOURCE TARGET PASSWORD PROFILE
                                       a .doc saved with a password by
                                       LibreOffice ("MS Word 97")
  text DOCX                            the text of word/document.xml
"""
import contextlib
import fcntl
import hashlib
import io
import os
import posixpath
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

problems = []


def problem(text):
    problems.append(text)


def finish():
    for line in problems:
        print(line)
    sys.exit(1 if problems else 0)


# ---- package ---------------------------------------------------------------------------

def check_package(path):
    name = os.path.basename(path)
    try:
        archive = zipfile.ZipFile(path)
    except Exception as error:  # noqa: BLE001 - any failure is the finding
        problem('%s: not a ZIP package (%s)' % (name, error))
        return
    names = set(archive.namelist())
    with tempfile.TemporaryDirectory() as folder:
        for entry in sorted(names):
            if not (entry.endswith('.xml') or entry.endswith('.rels')):
                continue
            target = os.path.join(folder, 'part.xml')
            with open(target, 'wb') as out:
                out.write(archive.read(entry))
            result = subprocess.run(['xmllint', '--noout', target], capture_output=True)
            if result.returncode != 0:
                problem('%s: %s is not well formed: %s' % (name, entry, result.stderr.decode(errors='replace')[:200]))
    from xml.dom import minidom
    for entry in sorted(names):
        if not entry.endswith('.rels'):
            continue
        base = posixpath.dirname(posixpath.dirname(entry))
        try:
            document = minidom.parseString(archive.read(entry))
        except Exception:  # noqa: BLE001
            continue
        for relationship in document.getElementsByTagName('Relationship'):
            if relationship.getAttribute('TargetMode') == 'External':
                continue
            target = relationship.getAttribute('Target')
            full = target[1:] if target.startswith('/') else posixpath.normpath(posixpath.join(base, target))
            if full not in names:
                problem('%s: %s names %s, which the package lacks' % (name, entry, full))
    try:
        types = minidom.parseString(archive.read('[Content_Types].xml'))
    except Exception:  # noqa: BLE001
        problem('%s: no content types' % name)
        return
    for override in types.getElementsByTagName('Override'):
        part = override.getAttribute('PartName').lstrip('/')
        if part not in names:
            problem('%s: override for %s, which the package lacks' % (name, part))


# ---- LibreOffice ---------------------------------------------------------------------------

COUNTS = {
    'tables': r'<table:table ',
    'images': r'<draw:image[ >]',
    'footnotes': r'<text:note [^>]*text:note-class="footnote"',
    'endnotes': r'<text:note [^>]*text:note-class="endnote"',
    'comments': r'<office:annotation[ >]',
    'objects': r'<draw:object(-ole)?[ >]',
}


def run_soffice(profile, kind, folder, files):
    if not files:
        return
    command = ['soffice', '-env:UserInstallation=file://' + os.path.abspath(profile), '--headless', '--norestore',
               '--convert-to', kind, '--outdir', folder] + files
    subprocess.run(command, capture_output=True, timeout=900)


def normalise_text(text):
    if text.startswith('\ufeff'):
        text = text[1:]
    return re.sub(r'\s+', ' ', text).strip()


def fodt_counts(text):
    # Embedded objects carry documents of their own: only the outer one counts.
    text = re.sub(r'<draw:object[ >].*?</draw:object>', '<draw:object>', text, flags=re.S)
    return {key: len(re.findall(pattern, text)) for key, pattern in COUNTS.items()}


@contextlib.contextmanager
def profile_lock(profile):
    """Holds the profile for one caller: tests run in parallel and two LibreOffice
    instances on one profile make the second exit without converting."""
    path = os.path.abspath(profile)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + '.lock', 'w') as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def export(profile, cache, sources, cached):
    """LibreOffice's text and fodt exports of the files: name -> (text, counts).
    With cached, the exports are kept in the cache folder by content hash."""
    with profile_lock(profile):
        return export_locked(profile, cache, sources, cached)


def export_locked(profile, cache, sources, cached):
    results = {}
    todo = []
    with tempfile.TemporaryDirectory() as work:
        for index, source in enumerate(sources):
            digest = hashlib.sha1(open(source, 'rb').read()).hexdigest()
            kept = os.path.join(cache, digest) if cached else None
            if kept and os.path.exists(kept + '.txt') and os.path.exists(kept + '.fodt'):
                results[source] = kept
                continue
            extension = os.path.splitext(source)[1].lower()
            copy = os.path.join(work, 'f%d%s' % (index, extension))
            shutil.copyfile(source, copy)
            todo.append((source, copy, kept or os.path.join(work, 'r%d' % index)))
        run_soffice(profile, 'txt:Text (encoded):UTF8', work, [copy for _, copy, _ in todo])
        run_soffice(profile, 'fodt', work, [copy for _, copy, _ in todo])
        for source, copy, kept in todo:
            stem = os.path.splitext(copy)[0]
            for suffix in ('.txt', '.fodt'):
                if os.path.exists(stem + suffix):
                    shutil.copyfile(stem + suffix, kept + suffix)
            results[source] = kept
        loaded = {}
        for source, kept in results.items():
            try:
                text = normalise_text(open(kept + '.txt', encoding='utf-8', errors='replace').read())
                counts = fodt_counts(open(kept + '.fodt', encoding='utf-8', errors='replace').read())
            except OSError:
                text, counts = None, None
            loaded[source] = (text, counts)
        return loaded


def read_exceptions(path):
    exceptions = {}
    for line in open(path, encoding='utf-8'):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        parts = line.split('\t')
        if len(parts) >= 3:
            exceptions.setdefault(parts[0], {})[parts[1]] = parts[2]
    return exceptions


def check_libreoffice(cache, exception_file, pairs):
    os.makedirs(cache, exist_ok=True)
    profile = os.path.join(cache, 'profile')
    exceptions = read_exceptions(exception_file)
    sources = [pairs[i] for i in range(0, len(pairs), 2)]
    outputs = [pairs[i + 1] for i in range(0, len(pairs), 2)]
    os.makedirs(os.path.join(cache, 'exports'), exist_ok=True)
    of_sources = export(profile, os.path.join(cache, 'exports'), sources, True)
    of_outputs = export(profile, cache, outputs, False)
    for source, output in zip(sources, outputs):
        name = os.path.basename(source)
        allowed = exceptions.get(name, {})
        a_text, a_counts = of_sources[source]
        b_text, b_counts = of_outputs[output]
        if a_text is None:
            problem('%s: LibreOffice did not export the .doc' % name)
            continue
        if b_text is None:
            problem('%s: LibreOffice did not open the DOCX' % name)
            continue
        if a_text != b_text and 'text' not in allowed:
            at = 0
            while at < min(len(a_text), len(b_text)) and a_text[at] == b_text[at]:
                at += 1
            problem('%s: text differs at %d: %r / %r' % (name, at, a_text[max(0, at - 30):at + 40],
                                                         b_text[max(0, at - 30):at + 40]))
        for key in COUNTS:
            if a_counts[key] != b_counts[key] and key not in allowed:
                problem('%s: %s %d in the .doc, %d in the DOCX' % (name, key, a_counts[key], b_counts[key]))


# ---- media, embeddings, macros ---------------------------------------------------------

def source_streams(doc):
    """The streams of a compound file; a file without compound storage (a
    Word 2 file) as one stream."""
    import olefile
    if not olefile.isOleFile(doc):
        return None, {'file': open(doc, 'rb').read()}
    storage = olefile.OleFileIO(doc)
    return storage, {'/'.join(path): storage.openstream(path).read() for path in storage.listdir(streams=True)}


def image_size(data):
    if data.startswith(b'\x89PNG') and len(data) >= 24:
        return struct.unpack('>II', data[16:24])
    if data.startswith(b'BM') and len(data) >= 26:
        width, height = struct.unpack('<ii', data[18:26])
        return width, abs(height)
    return None


def bitmap_sizes(streams):
    sizes = set()
    for data in streams.values():
        for match in re.finditer(b'\x28\x00\x00\x00', data):
            at = match.start()
            if at + 12 > len(data):
                continue
            width, height = struct.unpack('<ii', data[at + 4:at + 12])
            if 0 < width < 100000 and 0 < abs(height) < 100000:
                sizes.add((width, abs(height)))
    return sizes


def check_media(doc, docx):
    name = os.path.basename(doc)
    _, streams = source_streams(doc)
    archive = zipfile.ZipFile(docx)
    bitmaps = None
    for entry in archive.namelist():
        if not entry.startswith('word/media/'):
            continue
        data = archive.read(entry)
        extension = os.path.splitext(entry)[1].lower()
        found = any(data in stream for stream in streams.values())
        if extension in ('.jpg', '.jpeg', '.tif', '.tiff'):
            if not found:
                problem('%s: %s is not a picture of the source' % (name, entry))
        elif extension in ('.png', '.bmp') and not found:
            size = image_size(data)
            if bitmaps is None:
                bitmaps = bitmap_sizes(streams)
            if size is None or size not in bitmaps:
                problem('%s: %s (%s) is neither a picture nor the size of a bitmap of the source' %
                        (name, entry, size))


def object_ids(docx):
    """(part folder, embedding entry, ObjectID) of every embedded object."""
    archive = zipfile.ZipFile(docx)
    names = set(archive.namelist())
    found = []
    for part in names:
        if not re.match(r'word/[^/]+\.xml$', part):
            continue
        rels = 'word/_rels/' + posixpath.basename(part) + '.rels'
        if rels not in names:
            continue
        targets = dict(re.findall(r'Id="([^"]+)"[^>]*Target="([^"]+)"', archive.read(rels).decode('utf-8')))
        targets.update({k: v for v, k in re.findall(r'Target="([^"]+)"[^>]*Id="([^"]+)"',
                                                      archive.read(rels).decode('utf-8'))})
        text = archive.read(part).decode('utf-8')
        for element in re.findall(r'<o:OLEObject [^>]*>', text):
            kind = re.search(r'Type="([^"]+)"', element)
            if kind and kind.group(1) != 'Embed':
                continue
            rid = re.search(r'r:id="([^"]+)"', element)
            oid = re.search(r'ObjectID="([^"]*)"', element)
            if rid and oid and rid.group(1) in targets:
                found.append((posixpath.normpath(posixpath.join('word', targets[rid.group(1)])), oid.group(1)))
    return archive, found


def check_embeddings(doc, docx):
    import olefile
    name = os.path.basename(doc)
    source = olefile.OleFileIO(doc)
    archive, objects = object_ids(docx)
    if not objects:
        problem('%s: no embedded object' % name)
    for entry, oid in objects:
        if entry.endswith('.xml') or entry.endswith('.docx'):
            continue  # equations and packages are written from the drawing, not from the pool
        try:
            embedded = olefile.OleFileIO(io.BytesIO(archive.read(entry)))
        except Exception as error:  # noqa: BLE001
            problem('%s: %s does not open as a compound file (%s)' % (name, entry, error))
            continue
        prefix = ['ObjectPool', oid]
        wanted = {tuple(path[2:]) for path in source.listdir(streams=True, storages=True) if path[:2] == prefix and len(path) > 2}
        have = {tuple(path) for path in embedded.listdir(streams=True, storages=True)}
        if wanted != have:
            problem('%s: %s holds %s, the pool storage %s' % (name, entry, sorted(have), sorted(wanted)))
            continue
        for path in wanted:
            if source.get_type(prefix + list(path)) == olefile.STGTY_STREAM and \
                    source.openstream(prefix + list(path)).read() != embedded.openstream(list(path)).read():
                problem('%s: %s: stream %s differs' % (name, entry, '/'.join(path)))


def check_macros(doc, docm):
    import olefile
    name = os.path.basename(doc)
    source = olefile.OleFileIO(doc)
    archive = zipfile.ZipFile(docm)
    if 'word/vbaProject.bin' not in archive.namelist():
        problem('%s: no word/vbaProject.bin' % name)
        return
    project = olefile.OleFileIO(io.BytesIO(archive.read('word/vbaProject.bin')))
    wanted = {tuple(path[1:]) for path in source.listdir(streams=True, storages=True) if path[0] == 'Macros' and len(path) > 1}
    have = {tuple(path) for path in project.listdir(streams=True, storages=True)}
    if wanted != have:
        problem('%s: the project holds %s, "Macros" %s' % (name, sorted(have), sorted(wanted)))
    for path in wanted:
        if source.get_type(['Macros'] + list(path)) == olefile.STGTY_STREAM and \
                source.openstream(['Macros'] + list(path)).read() != project.openstream(list(path)).read():
            problem('%s: stream %s differs' % (name, '/'.join(path)))
    types = archive.read('[Content_Types].xml').decode('utf-8')
    if 'application/vnd.ms-word.document.macroEnabled.main+xml' not in types:
        problem('%s: the main part is not of the macro-enabled type' % name)


# ---- fixtures ------------------------------------------------------------------------------

def decrypt(source, password, target):
    import msoffcrypto
    with open(source, 'rb') as data, open(target, 'wb') as out:
        office = msoffcrypto.OfficeFile(data)
        office.load_key(password=password)
        office.decrypt(out)


def lo_encrypt(source, target, password, profile):
    """Saves source as "MS Word 97" with a password, through a LibreOffice
    started for this call with its own profile."""
    import time
    import uno
    from com.sun.star.beans import PropertyValue

    pipe = 'txdoc%d' % os.getpid()
    office = subprocess.Popen(['soffice', '-env:UserInstallation=file://' + os.path.abspath(profile), '--headless',
                               '--norestore', '--invisible', '--accept=pipe,name=%s;urp;' % pipe],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)
        context = None
        for _ in range(120):
            try:
                context = resolver.resolve('uno:pipe,name=%s;urp;StarOffice.ComponentContext' % pipe)
                break
            except Exception:  # noqa: BLE001 - not up yet
                time.sleep(0.5)
        if context is None:
            raise RuntimeError('LibreOffice did not start')
        desktop = context.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', context)

        def value(name, data):
            item = PropertyValue()
            item.Name = name
            item.Value = data
            return item

        document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(source)), '_blank', 0,
                                                (value('Hidden', True),))
        document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(target)),
                            (value('FilterName', 'MS Word 97'), value('Password', password)))
        document.close(True)
        try:
            desktop.terminate()
        except Exception:  # noqa: BLE001 - the bridge goes down with the office
            pass
    finally:
        try:
            office.wait(timeout=30)
        except subprocess.TimeoutExpired:
            office.kill()


def document_text(docx):
    archive = zipfile.ZipFile(docx)
    text = archive.read('word/document.xml').decode('utf-8')
    runs = re.findall(r'<w:t(?: [^>]*)?>([^<]*)</w:t>|(<w:p[ >])', text)
    return ''.join('\n' if mark else run for run, mark in runs)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    command, args = sys.argv[1], sys.argv[2:]
    if command == 'package':
        for path in args:
            check_package(path)
    elif command == 'libreoffice':
        check_libreoffice(args[0], args[1], args[2:])
    elif command in ('media', 'embeddings', 'macros'):
        check = {'media': check_media, 'embeddings': check_embeddings, 'macros': check_macros}[command]
        for i in range(0, len(args) - 1, 2):
            try:
                check(args[i], args[i + 1])
            except Exception as error:  # noqa: BLE001 - reported as a finding
                problem('%s: %s failed: %r' % (os.path.basename(args[i]), command, error))
    elif command == 'decrypt':
        decrypt(args[0], args[1], args[2])
    elif command == 'lo-encrypt':
        lo_encrypt(args[0], args[1], args[2], args[3])
    elif command == 'text':
        sys.stdout.write(document_text(args[0]))
        sys.exit(0)
    else:
        print('unknown command ' + command)
        sys.exit(2)
    finish()


if __name__ == '__main__':
    main()
