#!/usr/bin/python3
"""Compares XLSX packages with the records of the workbooks they came from.

Usage: xls_record_walk.py PAIRS_FILE DEFAULT_THEME_SIZE
PAIRS_FILE holds one "source.xls<TAB>target.xlsx" a line.

The workbook stream is read with olefile and walked record by record here
(an independent reader of the same bytes): the sheet list, the defined names,
the count of cell formats, the number formats, the font sizes and the theme
are compared with the package. Prints one line a finding:
  CHECKED <file> | SKIPPED <file> <why> | MISMATCH <file> <what> <details>
"""
import codecs
import io
import re
import struct
import sys
import zipfile
import xml.etree.ElementTree as ET

import olefile

MAIN = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
BUILTIN_NAMES = ['Consolidate_Area', 'Auto_Open', 'Auto_Close', 'Extract', 'Database', 'Criteria',
                 'Print_Area', 'Print_Titles', 'Recorder', 'Data_Form', 'Auto_Activate', 'Auto_Deactivate',
                 'Sheet_Title', '_FilterDatabase']
STATES = {0: 'visible', 1: 'hidden', 2: 'veryHidden'}
DEFAULT_THEME_VERSION = 124226


def workbook_stream(path):
    ole = olefile.OleFileIO(path)
    return stream_of(ole)


def stream_of(ole):
    for name in ('Workbook', 'WORKBOOK', 'Book', 'BOOK', 'book'):
        if ole.exists(name):
            return ole.openstream(name).read()
    return None


def records(stream):
    """(type, data) of the globals substream, Continue data joined."""
    out = []
    pos = 0
    while pos + 4 <= len(stream):
        kind, size = struct.unpack_from('<HH', stream, pos)
        data = stream[pos + 4:pos + 4 + size]
        pos += 4 + size
        if kind == 0x003C and out:
            out[-1] = (out[-1][0], out[-1][1] + data)
            continue
        out.append((kind, data))
        if kind == 0x000A:
            break
    return out


def biff8_string(data, at, count):
    """XLUnicodeStringNoCch: a flags byte, then count characters."""
    wide = data[at] & 1
    at += 1
    if wide:
        return data[at:at + 2 * count].decode('utf-16-le', 'replace')
    return data[at:at + count].decode('latin-1')


def walk(stream):
    info = {'sheets': [], 'names': [], 'cell_xfs': 0, 'formats': [], 'font_sizes': set(), 'theme': None,
            'encrypted': False}
    biff8 = True
    codepage = 'cp1252'
    for kind, data in records(stream):
        if kind == 0x0809 and len(data) >= 2:
            biff8 = struct.unpack_from('<H', data)[0] >= 0x0600
        elif kind == 0x002F:
            info['encrypted'] = True
            return info
        elif kind == 0x0042 and len(data) >= 2 and not biff8:
            page = struct.unpack_from('<H', data)[0]
            codepage = {10000: 'mac_roman', 0x8000: 'mac_roman', 1200: 'cp1252', 0x8001: 'cp1252'}.get(page, 'cp%d' % page)
            try:
                codecs.lookup(codepage)
            except LookupError:
                codepage = 'cp1252'
        elif kind == 0x0085:
            state, dt, cch = data[4] & 3, data[5], data[6]
            if biff8:
                name = biff8_string(data, 7, cch)
            else:
                name = data[7:7 + cch].decode(codepage, 'replace')
            info['sheets'].append((name, STATES.get(state, 'visible'), dt))
        elif kind == 0x0018 and len(data) >= 14:
            grbit, _, cch, cce = struct.unpack_from('<HBBH', data, 0)
            itab = struct.unpack_from('<H', data, 8)[0]
            builtin = grbit & 0x20
            if biff8:
                raw = biff8_string(data, 14, cch)
            else:
                raw = data[14:14 + cch].decode(codepage, 'replace')
            if builtin and raw:
                code = ord(raw[0])
                name = '_xlnm.' + BUILTIN_NAMES[code] if code < len(BUILTIN_NAMES) else None
            else:
                name = raw
            if name and cce > 0:
                info['names'].append((name, itab))
        elif kind == 0x00E0 and len(data) >= 6:
            if not struct.unpack_from('<H', data, 4)[0] & 4:
                info['cell_xfs'] += 1
        elif kind == 0x041E and len(data) >= 3:
            ifmt = struct.unpack_from('<H', data)[0]
            if biff8:
                cch = struct.unpack_from('<H', data, 2)[0]
                code = biff8_string(data, 4, cch)
            else:
                code = data[3:3 + data[2]].decode(codepage, 'replace')
            info['formats'].append((ifmt, code))
        elif kind == 0x0031 and len(data) >= 2:
            info['font_sizes'].add(struct.unpack_from('<H', data)[0] / 20)
        elif kind == 0x0896 and len(data) >= 16:
            version = struct.unpack_from('<I', data, 12)[0]
            info['theme'] = ('default', None) if version == DEFAULT_THEME_VERSION else ('stored', bytearray(data[16:]))
        elif kind == 0x0875 and info['theme'] and info['theme'][0] == 'stored':
            info['theme'][1].extend(data[12:])
    return info


def size_text(value):
    return ('%d' % value) if value == int(value) else repr(value)


def check(source, target, default_theme_size):
    name = source.rsplit('/', 1)[-1]
    stream = workbook_stream(source)
    if stream is None:
        print('SKIPPED', name, 'no workbook stream')
        return
    info = walk(stream)
    if info['encrypted']:
        # Workbooks protected without a user password open with the default
        # one; msoffcrypto-tool decrypts the kinds of encryption it knows.
        try:
            import msoffcrypto
            office = msoffcrypto.OfficeFile(open(source, 'rb'))
            office.load_key(password='VelvetSweatshop')
            plain = io.BytesIO()
            office.decrypt(plain)
            info = walk(stream_of(olefile.OleFileIO(plain.getvalue())))
        except Exception as error:
            print('SKIPPED', name, 'encrypted:', type(error).__name__)
            return
    package = zipfile.ZipFile(target)
    found = []

    workbook = ET.fromstring(package.read('xl/workbook.xml'))
    written = [(s.get('name'), s.get('state')) for s in workbook.iter(MAIN + 'sheet')]
    # Macro modules are no sheets of the package; nameless sheets are named
    # by their position.
    kept = [(i, n, s) for i, (n, s, dt) in enumerate(info['sheets']) if dt != 6]
    expected = [(n, s) for _, n, s in kept]
    if len(expected) != len(written) or any(e[0] and e != w for e, w in zip(expected, written)):
        found.append(('sheets', expected, written))
    position = {index: k for k, (index, _, _) in enumerate(kept)}

    names = []
    for element in workbook.iter(MAIN + 'definedName'):
        names.append((element.get('name'), element.get('localSheetId')))
    # A name given again for the same scope is written with "_N_" before it
    # (N from 2), as XLSX names are unique in their scope.
    wanted = []
    seen = {}
    for n, itab in info['names']:
        scope = str(position[itab - 1]) if itab > 0 and (itab - 1) in position else None
        seen[(n, scope)] = seen.get((n, scope), 0) + 1
        count = seen[(n, scope)]
        wanted.append((n if count == 1 else '_%d_%s' % (count, n), scope))
    if sorted(wanted, key=str) != sorted(names, key=str):
        found.append(('names', sorted(set(wanted) - set(names), key=str), sorted(set(names) - set(wanted), key=str)))

    styles = ET.fromstring(package.read('xl/styles.xml')) if 'xl/styles.xml' in package.namelist() else None
    if styles is not None:
        cell_xfs = styles.find(MAIN + 'cellXfs')
        count = len(cell_xfs.findall(MAIN + 'xf')) if cell_xfs is not None else 0
        if count != info['cell_xfs']:
            found.append(('cellXfs', info['cell_xfs'], count))
        formats = [(int(f.get('numFmtId')), f.get('formatCode')) for f in styles.iter(MAIN + 'numFmt')]
        if sorted(formats) != sorted(info['formats']):
            found.append(('numFmts', sorted(set(info['formats']) - set(formats)), sorted(set(formats) - set(info['formats']))))
        fonts = styles.find(MAIN + 'fonts')
        allowed = {size_text(s) for s in info['font_sizes']}
        for sz in (fonts.iter(MAIN + 'sz') if fonts is not None else []):
            if sz.get('val') not in allowed:
                found.append(('font size', sorted(allowed), sz.get('val')))
    elif info['cell_xfs']:
        found.append(('styles', 'missing', ''))

    theme = package.read('xl/theme/theme1.xml') if 'xl/theme/theme1.xml' in package.namelist() else None
    if info['theme'] is None:
        if theme is not None:
            found.append(('theme', 'none in the workbook', len(theme)))
    elif info['theme'][0] == 'default':
        if theme is None or len(theme) != default_theme_size:
            found.append(('theme', 'built-in', None if theme is None else len(theme)))
    else:
        stored = zipfile.ZipFile(io.BytesIO(bytes(info['theme'][1])))
        part = stored.read('theme/theme/theme1.xml')
        if theme != part:
            found.append(('theme', 'stored part', None if theme is None else len(theme)))

    for what, expected_value, actual_value in found:
        print('MISMATCH', name, what, repr(expected_value)[:300], repr(actual_value)[:300])
    print('CHECKED', name, info['theme'][0] if info['theme'] else 'no-theme')


def main():
    default_theme_size = int(sys.argv[2])
    for line in open(sys.argv[1], encoding='utf-8'):
        source, target = line.rstrip('\n').split('\t')
        try:
            check(source, target, default_theme_size)
        except Exception as error:  # a finding of its own, never a silent pass
            print('MISMATCH', source.rsplit('/', 1)[-1], 'error', repr(error)[:300], '')
    return 0


if __name__ == '__main__':
    sys.exit(main())
