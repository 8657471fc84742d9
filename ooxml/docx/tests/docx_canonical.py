#!/usr/bin/env python3
"""Compares parts written by the word-processing model with the parts they
were read from, in a canonical form: element and attribute names as written,
attributes sorted, namespace declarations and whitespace between elements left
out, after the rules of data/canonical_rules.txt (known differences, each with
its reason) are applied to both trees.

    docx_canonical.py [--rules FILE] SOURCE WRITTEN [SOURCE WRITTEN ...]

Prints one line per pair ("SAME path" or "DIFF path: where"); exits 1 when a
pair differs.
"""
import os
import sys

from lxml import etree

XML_SPACE = '{http://www.w3.org/XML/1998/namespace}space'
TRIMMED = ' \n\r\t'
TEXT_ELEMENTS = {'w:t', 'w:instrText', 'w:delText', 'w:delInstrText'}
ONOFF_TRUE = {'true', 'True', '1', 't', 'on'}


def qname(el):
    if not isinstance(el.tag, str):
        return ''
    local = etree.QName(el).localname
    return (el.prefix + ':' + local) if el.prefix else local


def attr_name(el, key):
    if not key.startswith('{'):
        return key
    q = etree.QName(key)
    if q.namespace == 'http://www.w3.org/XML/1998/namespace':
        return 'xml:' + q.localname
    for prefix, uri in el.nsmap.items():
        if uri == q.namespace and prefix:
            return prefix + ':' + q.localname
    return q.localname


def c_int(text):
    s = text.lstrip(' \t\n\r\f\v')
    sign = 1
    if s[:1] in ('+', '-'):
        sign = -1 if s[0] == '-' else 1
        s = s[1:]
    digits = ''
    for ch in s:
        if '0' <= ch <= '9':
            digits += ch
        else:
            break
    v = sign * int(digits) if digits else 0
    return max(-2**31, min(2**31 - 1, v))


def hex8(text):
    head = text[:8]
    if len(head) < 8 or any(ch not in '0123456789abcdefABCDEF' for ch in head):
        return '00000000'
    return head.upper()


UNIT_POINTS = {'cm': 72 / 2.54, 'mm': 72 / 25.4, 'in': 72.0, 'pt': 1.0, 'pc': 12.0, 'pi': 12.0}


def c_float(text):
    """The leading decimal number of the text (0 when there is none)."""
    s = text.strip()
    end = 0
    for i in range(len(s), 0, -1):
        try:
            float(s[:i])
            end = i
            break
        except ValueError:
            continue
    return (float(s[:end]) if end else 0.0), s[end:]


def twips(text):
    """A measure as whole twips: a number with a unit, or a bare number of
    twips."""
    number, unit = c_float(text)
    unit = unit.strip()
    if unit in UNIT_POINTS:
        return str(int(number * UNIT_POINTS[unit] * 20))
    if unit:
        return text
    return str(int(number))


def table_position(attrs):
    """A floating table's position as it is written: anchors default to text
    and margin, and the offsets 0, -4, -8 ... stand for named alignments."""
    attrs.setdefault('w:horzAnchor', 'text')
    attrs.setdefault('w:vertAnchor', 'margin')
    if 'w:tblpXSpec' not in attrs:
        x = int(twips(attrs.get('w:tblpX', '0')))
        names = {0: 'left', -4: 'center', -8: 'right', -12: 'inside', -16: 'outside'}
        if x in names:
            attrs.pop('w:tblpX', None)
            attrs['w:tblpXSpec'] = names[x]
    if 'w:tblpYSpec' not in attrs:
        y = int(twips(attrs.setdefault('w:tblpY', '0')))
        names = {-4: 'top', -8: 'center', -12: 'bottom', -16: 'inside', -20: 'outside'}
        if y == 0:
            attrs['w:vertAnchor'] = 'text'
        elif y in names:
            attrs.pop('w:tblpY', None)
            attrs['w:tblpYSpec'] = names[y]
    for key in ('w:tblpX', 'w:tblpY', 'w:leftFromText', 'w:rightFromText', 'w:topFromText', 'w:bottomFromText'):
        if key in attrs:
            attrs[key] = twips(attrs[key])


def hex4(text):
    tail = text[-4:]
    if not tail or any(ch not in '0123456789abcdefABCDEF' for ch in tail):
        return '0000'
    return ('%04X' % int(tail, 16))


class Rules:
    def __init__(self, path):
        self.element = {}   # name -> (kind, arg)
        self.renamed = {}   # PARENT/NAME or NAME -> new name
        self.attrs = []     # (kind, element, attribute, value)
        with open(path, encoding='utf-8') as f:
            for line in f:
                line = line.rstrip('\n')
                if not line or line.startswith('#'):
                    continue
                spec = line.split('\t', 1)[0].split()
                kind = spec[0]
                if kind in ('drop', 'unwrap', 'empty', 'sort', 'unique'):
                    self.element[spec[1]] = (kind, None)
                elif kind == 'name':
                    self.renamed[spec[1]] = spec[2]
                elif kind == 'tblpPr':
                    self.attrs.append((kind, spec[1], None, None))
                elif kind == 'front':
                    self.element[spec[1]] = (kind, spec[2])
                elif kind in ('toggle', 'mtoggle'):
                    val = 'm:val' if kind == 'mtoggle' else 'w:val'
                    self.attrs.append(('default', spec[1], val, 'true'))
                    self.attrs.append(('onoff', spec[1], val, None))
                elif kind == 'dropnoval':
                    self.element[spec[1]] = (kind, None)
                elif kind == 'dropempty':
                    self.element[spec[1]] = (kind, None)
                elif kind == 'keepsort':
                    self.element[spec[1]] = (kind, set(spec[2].split(',')))
                elif kind == 'keep':
                    self.element[spec[1]] = (kind, set(spec[2].split(',')))
                else:
                    self.attrs.append((kind, spec[1], spec[2], spec[3] if len(spec) > 3 else None))

    def attributes(self, name, parent, attrs):
        """Applies the attribute rules to the dict of one element."""
        for kind, element, attribute, value in self.attrs:
            if element != '*' and element != name and element != parent + '/' + name:
                continue
            if kind == 'remove':
                attrs.pop(attribute, None)
                continue
            if kind == 'tblpPr':
                table_position(attrs)
                continue
            if kind == 'rename':
                if attribute in attrs and value not in attrs:
                    attrs[value] = attrs.pop(attribute)
                continue
            if kind == 'default':
                attrs.setdefault(attribute, value)
                continue
            if attribute not in attrs:
                continue
            v = attrs[attribute]
            if kind == 'onoff':
                attrs[attribute] = 'true' if v in ONOFF_TRUE else 'false'
            elif kind == 'onoffnum':
                attrs[attribute] = '1' if v in ONOFF_TRUE else '0'
            elif kind == 'hex':
                attrs[attribute] = hex8(v)
            elif kind == 'hex4':
                attrs[attribute] = hex4(v)
            elif kind == 'int':
                attrs[attribute] = str(c_int(v))
            elif kind == 'lower':
                attrs[attribute] = v.lower()
            elif kind == 'twips':
                attrs[attribute] = twips(v)
            elif kind == 'upper':
                attrs[attribute] = v.upper()
            elif kind == 'hps':
                number, unit = c_float(v)
                unit = unit.strip()
                if unit in UNIT_POINTS:
                    attrs[attribute] = str(int(round(number * UNIT_POINTS[unit] * 2)))
            elif kind == 'oneof':
                if v not in value.split(','):
                    attrs[attribute] = value.split(',')[0]


def preserve_at(el):
    while el is not None:
        v = el.get(XML_SPACE)
        if v is not None:
            return v == 'preserve'
        el = el.getparent()
    return False


def segments(el):
    """The text of the element's direct text nodes (entity references that are
    never loaded stay as written)."""
    parts = [el.text or '']
    for c in el:
        if c.tag is etree.Entity:
            parts[-1] += c.text + (c.tail or '')
        else:
            parts.append(c.tail or '')
    return parts


def text_of(el, name, root_space, source):
    """The text a text element stands for."""
    if name == 'w:t':
        if not source:
            return ''.join(segments(el))
        space = el.get(XML_SPACE, root_space)
        trim = space != 'preserve'
        texts = []
        leading = trim
        for seg in segments(el):
            if leading:
                seg = seg.lstrip(TRIMMED)
            leading = False
            if seg:
                texts.append(seg)
        if trim and texts:
            texts[-1] = texts[-1].rstrip(TRIMMED)
        return ''.join(texts)
    parts = []
    for seg in segments(el):
        if seg and (seg.strip(TRIMMED) or preserve_at(el)):
            parts.append(seg)
    return ''.join(parts)


def attr_value(el, name):
    for key, v in el.attrib.items():
        if attr_name(el, key) == name:
            return v
    return None


def canonical_name(el, rules):
    name = qname(el)
    parent = el.getparent()
    if parent is not None:
        key = qname(parent) + '/' + name
        if key in rules.renamed:
            return rules.renamed[key]
    return rules.renamed.get(name, name)


def canonical(el, rules, root_space, source, out, path):
    name = canonical_name(el, rules)
    rule = rules.element.get(name)
    if rule and rule[0] == 'drop':
        return
    if rule and rule[0] == 'dropempty' and not any(isinstance(c.tag, str) for c in el):
        return
    if rule and rule[0] == 'dropnoval' and attr_value(el, 'w:val') is None:
        return
    if rule and rule[0] == 'unwrap':
        for c in el:
            if isinstance(c.tag, str):
                canonical(c, rules, root_space, source, out, path)
        return
    if name in TEXT_ELEMENTS:
        text = text_of(el, name, root_space, source)
        if name == 'w:t' and not text:
            return
        out.append(('<' + name, path))
        out.append(('"' + text, path + '/' + name))
        out.append(('>', path))
        return
    attrs = {}
    if not (rule and rule[0] in ('empty', 'keep', 'keepsort')):
        for key, v in el.attrib.items():
            attrs[attr_name(el, key)] = v
    parent = el.getparent()
    rules.attributes(name, qname(parent) if parent is not None else '', attrs)
    here = path + '/' + name
    out.append(('<' + name + ' ' + ' '.join('%s=%r' % (k, attrs[k]) for k in sorted(attrs)), here))
    if not (rule and rule[0] == 'empty'):
        keep = rule[1] if rule and rule[0] in ('keep', 'keepsort') else None
        children = [c for c in el if isinstance(c.tag, str)]
        if rule and rule[0] in ('sort', 'keepsort'):
            children.sort(key=lambda c: canonical_name(c, rules))
        elif rule and rule[0] == 'unique':
            last = {}
            for c in children:
                last[canonical_name(c, rules)] = c
            children = sorted(last.values(), key=lambda c: canonical_name(c, rules))
        elif rule and rule[0] == 'front':
            children.sort(key=lambda c: qname(c) != rule[1])
        for c in children:
            if keep is not None and canonical_name(c, rules) not in keep:
                continue
            canonical(c, rules, root_space, source, out, here)
    out.append(('>', here))


def load(path):
    return etree.parse(path, etree.XMLParser(huge_tree=True, resolve_entities=False)).getroot()


def compare(source_path, written_path, rules):
    try:
        source = load(source_path)
    except (OSError, etree.XMLSyntaxError) as e:
        return 'source unreadable: %s' % e
    try:
        written = load(written_path)
    except (OSError, etree.XMLSyntaxError) as e:
        return 'written part unreadable: %s' % e
    if qname(source) != qname(written) and etree.QName(source).localname == etree.QName(written).localname:
        # Names are read as written: a part whose namespace has another
        # prefix reads as empty, and is written so.
        if any(isinstance(c.tag, str) for c in written):
            return 'the part\'s root %s was read under another prefix, yet written with content' % qname(source)
        return None
    root_space = source.get(XML_SPACE)
    a, b = [], []
    canonical(source, rules, root_space, True, a, '')
    canonical(written, rules, None, False, b, '')
    for i, (x, y) in enumerate(zip(a, b)):
        if x[0] != y[0]:
            return 'at %s: %r / %r' % (x[1], x[0][:200], y[0][:200])
    if len(a) != len(b):
        longer = a if len(a) > len(b) else b
        extra = longer[min(len(a), len(b))]
        return 'length %d / %d, first extra at %s: %r' % (len(a), len(b), extra[1], extra[0][:200])
    return None


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    rules_path = os.path.join(here, 'data', 'canonical_rules.txt')
    args = argv[1:]
    if len(args) >= 2 and args[0] == '--rules':
        rules_path = args[1]
        args = args[2:]
    if not args or len(args) % 2:
        sys.stderr.write('usage: docx_canonical.py [--rules FILE] SOURCE WRITTEN [SOURCE WRITTEN ...]\n')
        return 2
    rules = Rules(rules_path)
    status = 0
    for i in range(0, len(args), 2):
        problem = compare(args[i], args[i + 1], rules)
        if problem:
            status = 1
            print('DIFF %s: %s' % (args[i], problem))
        else:
            print('SAME %s' % args[i])
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv))
