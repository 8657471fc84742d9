#!/usr/bin/env python3
"""Prints, from the raw XML of unpacked word-processing packages, what
docx_dump prints from the model: per story (body, headers and footers, notes,
comments) paragraph texts, bookmarks, field instructions, form fields, content
controls, revisions, comment ranges, hyperlinks, note references and ids,
comment texts. The elements of the shared list (data/dump_excluded.txt) are
left out with their content on both sides.

    docx_dump.py [--excluded LIST] FOLDER...
"""
import os
import posixpath
import sys

from lxml import etree

NS = {
    'w': 'http://schemas.openxmlformats.org/wordprocessingml/2006/main',
    'r': 'http://schemas.openxmlformats.org/officeDocument/2006/relationships',
    'rel': 'http://schemas.openxmlformats.org/package/2006/relationships',
}
XML_SPACE = '{http://www.w3.org/XML/1998/namespace}space'
TRIMMED = ' \n\r\t'
INT_MIN, INT_MAX = -2**31, 2**31 - 1


def qname(el):
    """The qualified name as written (prefix:local)."""
    if not isinstance(el.tag, str):
        return ''
    q = etree.QName(el)
    return (el.prefix + ':' + q.localname) if el.prefix else q.localname


def attr(el, name):
    """The attribute of that qualified name as written, or None."""
    prefix, _, local = name.rpartition(':')
    if prefix == 'xml':
        key = '{http://www.w3.org/XML/1998/namespace}' + local
    elif prefix:
        uri = el.nsmap.get(prefix)
        if uri is None:
            return None
        key = '{%s}%s' % (uri, local)
    else:
        key = local
    return el.get(key)


def c_int(text):
    """A decimal integer as the C runtime's text-to-int reads it (clamped)."""
    if text is None:
        return None
    s = text.lstrip(' \t\n\r\f\v')
    sign = 1
    if s[:1] in '+-' and s[:1]:
        sign = -1 if s[0] == '-' else 1
        s = s[1:]
    digits = ''
    for ch in s:
        if '0' <= ch <= '9':
            digits += ch
        else:
            break
    v = sign * int(digits) if digits else 0
    return max(INT_MIN, min(INT_MAX, v))


def value(s):
    out = []
    for ch in s:
        out.append({'\n': '\\n', '\r': '\\r', '\t': '\\t', '|': '\\|', '\\': '\\\\'}.get(ch, ch))
    return ''.join(out)


def opt(s):
    return '-' if s is None else value(s)


def opt_int(text):
    return '-' if text is None else str(c_int(text))


def preserve_at(el):
    """xml:space="preserve" in force at the element."""
    while el is not None:
        v = el.get(XML_SPACE)
        if v is not None:
            return v == 'preserve'
        el = el.getparent()
    return False


def text2(el):
    """The element's text content as the model's reader collects it: text and
    CDATA of the whole element; whitespace-only text only under preserve."""
    parts = []

    def keep(text, holder):
        if text and (text.strip(' \t\n\r') or preserve_at(holder)):
            parts.append(text)

    def walk(e):
        keep(e.text, e)
        for c in e:
            if isinstance(c.tag, str):
                walk(c)
            elif c.tag is etree.Entity:
                parts.append(c.text)
            keep(c.tail, e)

    walk(el)
    return ''.join(parts)


class Dumper:
    def __init__(self, excluded, rels):
        self.excluded = excluded
        self.rels = rels
        self.out = []

    def skip(self, el):
        return qname(el) in self.excluded

    def text_of_t(self, t, root_space):
        """The text leaves of one w:t: trimming at its edges unless preserve."""
        space = attr(t, 'xml:space')
        if space is None:
            space = root_space
        trim = space != 'preserve'
        segments = [t.text or '']
        for c in t:
            # An entity reference that is never loaded stays as written.
            if c.tag is etree.Entity:
                segments[-1] += c.text + (c.tail or '')
            else:
                segments.append(c.tail or '')
        leading = trim
        texts = []
        for seg in segments:
            if leading:
                seg = seg.lstrip(TRIMMED)
            leading = False
            if seg:
                texts.append(seg)
        if trim and texts:
            texts[-1] = texts[-1].rstrip(TRIMMED)
        return ''.join(texts)

    def para_text(self, el, root_space):
        text = []

        def walk(e):
            for c in e:
                if not isinstance(c.tag, str) or self.skip(c):
                    continue
                name = qname(c)
                if name == 'w:t':
                    text.append(self.text_of_t(c, root_space))
                elif name in ('w:sdtPr', 'w:sdtEndPr', 'w:ffData', 'w:smartTagPr', 'w:customXmlPr', 'm:oMath',
                              'm:oMathPara', 'w:pPr', 'w:rPr'):
                    continue
                else:
                    walk(c)
        walk(el)
        return ''.join(text)

    def form_field(self, ff):
        kinds = [k for k, n in (('checkBox', 'w:checkBox'), ('ddList', 'w:ddList'), ('textInput', 'w:textInput'))
                 if any(qname(c) == n for c in ff)]
        name = None
        for c in ff:
            if qname(c) == 'w:name':
                v = attr(c, 'w:val')
                name = None if v is None else v[:65]
        self.out.append('FFDATA|%s|%s' % (opt(name), '+'.join(kinds) if kinds else 'none'))

    def sdt(self, el):
        kind, tag, alias = -1, None, None
        for pr in el:
            if qname(pr) != 'w:sdtPr':
                continue
            kind = -1
            for c in pr:
                name = qname(c)
                no_kind = kind == -1
                if name == 'w:alias':
                    alias = attr(c, 'w:val')
                elif name == 'w:tag':
                    tag = attr(c, 'w:val')
                elif name == 'w:bibliography':
                    kind = 0
                elif no_kind and name in KINDS:
                    kind = KINDS[name]
                    if name == 'w:docPartObj':
                        gallery = None
                        for g in c:
                            if qname(g) == 'w:docPartGallery':
                                gallery = attr(g, 'w:val')
                        if gallery == 'Bibliographies':
                            kind = 0
        self.out.append('SDT|%d|%s|%s' % (kind, opt(tag), opt(alias)))

    def target(self, rid):
        if rid is None:
            return '-'
        rel = self.rels.get(rid)
        if rel is None:
            return '?'
        if rel[0].endswith('/hyperlink'):
            return value(rel[1])
        return '<internal>'

    def walk(self, el, root_space):
        for c in el:
            if isinstance(c.tag, str) and not self.skip(c):
                self.element(c, root_space)

    def paragraph_properties(self, el):
        props = [c for c in el if qname(c) == 'w:pPr']
        if not props:
            return
        style = num_id = ilvl = None
        for pr in props:
            for c in pr:
                name = qname(c)
                if name == 'w:pStyle':
                    style = attr(c, 'w:val')
                elif name == 'w:numPr':
                    for n in c:
                        if qname(n) == 'w:numId':
                            num_id = attr(n, 'w:val')
                        elif qname(n) == 'w:ilvl':
                            ilvl = attr(n, 'w:val')
        self.out.append('PPR|%s|%s|%s' % (opt(style), opt_int(num_id), opt_int(ilvl)))

    def cell(self, el):
        span = merge = '-'
        for pr in el:
            if qname(pr) != 'w:tcPr':
                continue
            for c in pr:
                name = qname(c)
                if name == 'w:gridSpan':
                    span = opt_int(attr(c, 'w:val'))
                elif name == 'w:vMerge':
                    v = attr(c, 'w:val')
                    merge = '+' if v is None else (v if v in ('continue', 'restart') else 'continue')
        self.out.append('TC|%s|%s' % (span, merge))

    def math(self, el):
        texts = [''.join(t.itertext()) for t in el.iter() if qname(t) == 'm:t']
        self.out.append('MATH|%d|%s' % (len(texts), value(''.join(texts))))

    def element(self, el, root_space):
        name = qname(el)
        if name == 'w:p':
            self.out.append('P|' + value(self.para_text(el, root_space)))
            self.paragraph_properties(el)
        elif name == 'w:tbl':
            grids = [g for g in el if qname(g) == 'w:tblGrid']
            count = sum(1 for g in grids for c in g if qname(c) == 'w:gridCol')
            self.out.append('TBL|' + (str(count) if grids else '-'))
        elif name == 'w:tr':
            self.out.append('TR')
        elif name == 'w:tc':
            self.cell(el)
        elif name == 'm:oMath':
            self.math(el)
            return
        elif name == 'w:bookmarkStart':
            bid = attr(el, 'w:id')
            aml = attr(el, 'aml:id')
            self.out.append('BOOKMARK_START|%s|%s' % (opt_int(bid if bid is not None else aml), opt(attr(el, 'w:name'))))
        elif name == 'w:bookmarkEnd':
            self.out.append('BOOKMARK_END|' + opt_int(attr(el, 'w:id')))
        elif name == 'w:commentRangeStart':
            self.out.append('COMMENT_START|' + opt_int(attr(el, 'w:id')))
        elif name == 'w:commentRangeEnd':
            self.out.append('COMMENT_END|' + opt_int(attr(el, 'w:id')))
        elif name == 'w:instrText':
            self.out.append('INSTR|' + value(text2(el)))
        elif name == 'w:fldSimple':
            self.out.append('FLDSIMPLE|' + opt(attr(el, 'w:instr')))
            ffs = [c for c in el if qname(c) == 'w:ffData']
            if ffs:
                self.form_field(ffs[-1])
        elif name == 'w:fldChar':
            ffs = [c for c in el if qname(c) == 'w:ffData']
            if ffs:
                self.form_field(ffs[-1])
        elif name == 'w:sdt':
            self.sdt(el)
        elif name in ('w:ins', 'w:del', 'w:moveFrom', 'w:moveTo'):
            self.out.append('REV|%s|%s|%s|%s' % (name[2:], opt_int(attr(el, 'w:id')), opt(attr(el, 'w:author')),
                                                  opt(attr(el, 'w:date'))))
        elif name in ('w:hyperlink', 'w:hlink'):
            anchor = None
            for key in el.keys():
                if key in ('{%s}anchor' % NS['w'], '{%s}bookmark' % NS['w']):
                    anchor = el.get(key)
            self.out.append('HYPERLINK|%s|%s' % (self.target(attr(el, 'r:id')), opt(anchor)))
        elif name == 'w:footnoteReference':
            self.out.append('FOOTNOTEREF|' + opt_int(attr(el, 'w:id')))
        elif name == 'w:endnoteReference':
            self.out.append('ENDNOTEREF|' + opt_int(attr(el, 'w:id')))
        elif name == 'w:commentReference':
            self.out.append('COMMENTREF|' + opt_int(attr(el, 'w:id')))
        elif name in ('w:sdtPr', 'w:sdtEndPr', 'w:ffData', 'w:smartTagPr', 'w:customXmlPr', 'w:t'):
            return
        self.walk(el, root_space)


KINDS = {
    'w:citation': 1, 'w:comboBox': 2, 'w:date': 3, 'w:docPartList': 4, 'w:docPartObj': 5,
    'w:dropDownList': 6, 'w:equation': 7, 'w:group': 8, 'w:picture': 9, 'w:richText': 10,
    'w:text': 11, 'w14:checkbox': 12,
}


def read_rels(path):
    """(id -> (type, target, external)) and the list of (id, type, target) in
    file order, first entry of an id kept."""
    rels, order = {}, []
    try:
        root = etree.parse(path).getroot()
    except (OSError, etree.XMLSyntaxError):
        return rels, order
    for r in root:
        if not isinstance(r.tag, str) or etree.QName(r).localname != 'Relationship':
            continue
        rid = r.get('Id')
        if rid is None or rid in rels:
            continue
        entry = (r.get('Type') or '', r.get('Target') or '', r.get('TargetMode') == 'External')
        rels[rid] = entry
        order.append((rid,) + entry)
    return rels, order


def rels_path(part):
    folder, name = os.path.split(part)
    return os.path.join(folder, '_rels', name + '.rels')


def resolve(folder_of_part, package, target):
    if target.startswith('/'):
        return os.path.normpath(os.path.join(package, target.lstrip('/')))
    return os.path.normpath(os.path.join(folder_of_part, target))


def parse(path):
    try:
        return etree.parse(path, etree.XMLParser(huge_tree=True, resolve_entities=False)).getroot()
    except (OSError, etree.XMLSyntaxError):
        return None


def dump_package(folder, excluded):
    out = []
    _, pkg_order = read_rels(os.path.join(folder, '_rels', '.rels'))
    doc_path = None
    for rid, typ, target, external in pkg_order:
        if typ.rsplit('/', 1)[-1] == 'officeDocument' and not external:
            doc_path = resolve(folder, folder, target)
    if doc_path is None:
        return 'NO_DOCUMENT\n'
    doc_rels, doc_order = read_rels(rels_path(doc_path))
    doc_folder = os.path.dirname(doc_path)
    root = parse(doc_path)
    root_space = None
    out.append('STORY|body')
    if root is not None and qname(root) in ('w:document', 'w:wordDocument'):
        root_space = attr(root, 'xml:space')
        d = Dumper(excluded, doc_rels)
        for c in root:
            if qname(c) in ('w:body', 'wx:sect', 'wx:sub-section'):
                body_items(d, c, root_space)
        out.extend(d.out)

    def last_of(kind):
        found = None
        for rid, typ, target, external in doc_order:
            if typ.rsplit('/', 1)[-1] == kind and not external:
                found = resolve(doc_folder, folder, target)
        return found

    for rid, typ, target, external in doc_order:
        kind = typ.rsplit('/', 1)[-1]
        if kind not in ('header', 'footer') or external:
            continue
        path = resolve(doc_folder, folder, target)
        part = parse(path)
        name = qname(part) if part is not None else ''
        story = {'w:hdr': 'header', 'w:ftr': 'footer'}.get(name, kind)
        out.append('STORY|%s|%s' % (story, value(os.path.basename(path))))
        if name in ('w:hdr', 'w:ftr'):
            d = Dumper(excluded, read_rels(rels_path(path))[0])
            block_items(d, part, root_space)
            out.extend(d.out)

    for kind, root_name, note_name in (('footnotes', 'w:footnotes', 'w:footnote'),
                                       ('endnotes', 'w:endnotes', 'w:endnote')):
        path = last_of(kind)
        if path is None:
            continue
        out.append('STORY|' + kind)
        part = parse(path)
        if part is None or qname(part) != root_name:
            continue
        d = Dumper(excluded, read_rels(rels_path(path))[0])
        for note in part:
            if qname(note) != note_name:
                continue
            ntype = attr(note, 'w:type')
            if ntype is not None and ntype not in ('continuationNotice', 'continuationSeparator', 'normal',
                                                   'separator'):
                ntype = 'normal'
            d.out.append('NOTE|%s|%s|%s' % (note_name[2:], opt_int(attr(note, 'w:id')), '-' if ntype is None
                                            else ntype))
            block_items(d, note, None)
        out.extend(d.out)

    path = last_of('comments')
    if path is not None:
        out.append('STORY|comments')
        part = parse(path)
        if part is not None and qname(part) == 'w:comments':
            d = Dumper(excluded, read_rels(rels_path(path))[0])
            for comment in part:
                if qname(comment) != 'w:comment':
                    continue
                cid = author = date = None
                for key in comment.keys():
                    local = etree.QName(key).localname if key.startswith('{') else key
                    ns = etree.QName(key).namespace if key.startswith('{') else None
                    prefix = {v: k for k, v in comment.nsmap.items()}.get(ns)
                    full = (prefix + ':' + local) if prefix else local
                    if full in ('w:id', 'aml:id'):
                        cid = comment.get(key)
                    elif full in ('w:author', 'aml:author'):
                        author = comment.get(key)
                    elif full in ('w:date', 'aml:createdate'):
                        date = comment.get(key)
                d.out.append('COMMENT|%s|%s|%s|%s' % (opt_int(cid), opt(author), opt(date),
                                                      value(comment_text(d, comment))))
                block_items(d, comment, None)
            out.extend(d.out)
    path = last_of('styles')
    if path is not None:
        out.append('STORY|styles')
        part = parse(path)
        if part is not None and qname(part) == 'w:styles':
            for style in part:
                if qname(style) != 'w:style':
                    continue
                kind = attr(style, 'w:type')
                if kind is not None and kind not in ('character', 'numbering', 'paragraph', 'table'):
                    kind = 'paragraph'
                default = attr(style, 'w:default')
                if default is not None:
                    default = 'true' if default in ONOFF_TRUE else 'false'
                name = based = None
                for c in style:
                    if qname(c) == 'w:name':
                        name = attr(c, 'w:val')
                    elif qname(c) == 'w:basedOn':
                        based = attr(c, 'w:val')
                out.append('STYLE|%s|%s|%s|%s|%s' % (opt(kind), opt(attr(style, 'w:styleId')), opt(default),
                                                      opt(name), opt(based)))
    path = last_of('numbering')
    if path is not None:
        out.append('STORY|numbering')
        part = parse(path)
        if part is not None and qname(part) == 'w:numbering':
            for abstract in part:
                if qname(abstract) != 'w:abstractNum':
                    continue
                out.append('ABSTRACT|' + opt_int(attr(abstract, 'w:abstractNumId')))
                for lvl in abstract:
                    if qname(lvl) != 'w:lvl':
                        continue
                    start = fmt = text = None
                    for c in lvl:
                        n = qname(c)
                        if n == 'w:start':
                            start = attr(c, 'w:val')
                        elif n == 'w:numFmt':
                            fmt = attr(c, 'w:val')
                        elif n == 'w:lvlText':
                            text = attr(c, 'w:val')
                    out.append('LVL|%s|%s|%s|%s' % (opt_int(attr(lvl, 'w:ilvl')), opt_int(start), opt(fmt), opt(text)))
            for num in part:
                if qname(num) != 'w:num':
                    continue
                abstract = None
                for c in num:
                    if qname(c) == 'w:abstractNumId':
                        abstract = attr(c, 'w:val')
                out.append('NUM|%s|%s' % (opt_int(attr(num, 'w:numId')), opt_int(abstract)))
    path = last_of('fontTable')
    if path is not None:
        out.append('STORY|fonts')
        part = parse(path)
        if part is not None and qname(part) == 'w:fonts':
            for font in part:
                if qname(font) == 'w:font':
                    name = attr(font, 'w:name')
                    out.append('FONT|' + value('Arial' if name is None else name))
    path = last_of('commentsExtended')
    if path is not None:
        out.append('STORY|commentsExtended')
        part = parse(path)
        if part is not None and qname(part) == 'w15:commentsEx':
            for entry in part:
                if qname(entry) != 'w15:commentEx':
                    continue
                para = attr(entry, 'w15:paraId')
                if para is None:
                    continue
                parent = attr(entry, 'w15:paraIdParent')
                done = attr(entry, 'w15:done')
                out.append('COMMENTEX|%s|%s|%s' % (hex8(para), '-' if parent is None else hex8(parent),
                                                   '-' if done is None else ('true' if done in ONOFF_TRUE
                                                                             else 'false')))
    path = last_of('people')
    if path is not None:
        out.append('STORY|people')
        part = parse(path)
        if part is not None and qname(part) == 'w15:people':
            for person in part:
                if qname(person) != 'w15:person':
                    continue
                provider = user = None
                for info in person:
                    if qname(info) == 'w15:presenceInfo':
                        provider = attr(info, 'w15:providerId')
                        user = attr(info, 'w15:userId')
                out.append('PERSON|%s|%s|%s' % (opt(attr(person, 'w15:author')), opt(provider), opt(user)))
    return '\n'.join(out) + '\n'


ONOFF_TRUE = {'true', 'True', '1', 't', 'on'}


def hex8(text):
    head = text[:8]
    if len(head) < 8 or any(ch not in '0123456789abcdefABCDEF' for ch in head):
        return '00000000'
    return head.upper()


BLOCK = {'w:altChunk', 'w:bookmarkEnd', 'w:bookmarkStart', 'w:commentRangeEnd', 'w:commentRangeStart',
         'w:customXmlDelRangeEnd', 'w:customXmlDelRangeStart', 'w:customXmlInsRangeEnd',
         'w:customXmlInsRangeStart', 'w:customXmlMoveFromRangeEnd', 'w:customXmlMoveFromRangeStart',
         'w:customXmlMoveToRangeEnd', 'w:customXmlMoveToRangeStart', 'w:del', 'w:ins', 'w:moveFrom',
         'w:moveFromRangeEnd', 'w:moveFromRangeStart', 'w:moveTo', 'w:moveToRangeEnd', 'w:moveToRangeStart',
         'm:oMath', 'm:oMathPara', 'w:p', 'w:permEnd', 'w:permStart', 'w:proofErr', 'w:sdt', 'w:tbl'}


def block_items(d, el, root_space):
    """The block content of a part or note: w:customXml and aml:content are
    read through."""
    for c in el:
        name = qname(c)
        if name in ('w:customXml', 'aml:content'):
            block_items(d, c, root_space)
        elif name in BLOCK and not d.skip(c):
            d.element(c, root_space)


def body_items(d, el, root_space):
    for c in el:
        name = qname(c)
        if name in ('w:customXml', 'wx:sect', 'wx:sub-section', 'wx:pBdrGroup'):
            body_items(d, c, root_space)
        elif name in BLOCK and not d.skip(c):
            d.element(c, root_space)


def comment_text(d, comment):
    """The comment's plain text: paragraphs on lines of their own, tabs as
    blanks, breaks as line feeds, symbols by their character code."""
    first = [True]
    parts = []

    def collect(el):
        for c in el:
            if not isinstance(c.tag, str) or d.skip(c):
                continue
            name = qname(c)
            if name == 'w:p':
                if first[0]:
                    first[0] = False
                else:
                    parts.append('\n')
                collect(c)
            elif name in ('w:r', 'w:hyperlink', 'w:hlink', 'w:smartTag', 'w:bdo', 'w:dir', 'w:tbl', 'w:tr',
                          'w:tc', 'w:customXml', 'aml:content'):
                collect(c)
            elif name == 'w:sdt':
                for s in c:
                    if qname(s) == 'w:sdtContent':
                        collect(s)
            elif name == 'w:t':
                parts.append(d.text_of_t(c, None))
            elif name == 'w:tab':
                parts.append(' ')
            elif name in ('w:br', 'w:cr'):
                parts.append('\n')
            elif name == 'w:noBreakHyphen':
                parts.append('\u2013')
            elif name == 'w:sym':
                code = attr(c, 'w:char')
                if code is not None:
                    parts.append(chr(short_hex(code) & 0x0FFF))

    collect(comment)
    return ''.join(parts)


def short_hex(text):
    tail = text[-4:]
    try:
        return int(tail, 16) if tail and all(ch in '0123456789abcdefABCDEF' for ch in tail) else 0
    except ValueError:
        return 0


def read_excluded(path):
    names = set()
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith('#'):
                names.add(line)
    return names


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    excluded_path = os.path.join(here, 'data', 'dump_excluded.txt')
    args = argv[1:]
    if len(args) >= 2 and args[0] == '--excluded':
        excluded_path = args[1]
        args = args[2:]
    if not args:
        sys.stderr.write('usage: docx_dump.py [--excluded LIST] FOLDER...\n')
        return 2
    excluded = read_excluded(excluded_path)
    for folder in args:
        sys.stdout.write('PACKAGE|%s\n' % folder)
        sys.stdout.write(dump_package(folder, excluded))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
