#!/usr/bin/env python3
"""Draws shapes with LibreOffice (headless, private profile) and writes the
outlines it drew, read back from the PDF's path operators, for the shape tests
to compare with their own drawing.

  make_oracle.py OUTDIR legacy          one RTF page per legacy shape type
  make_oracle.py OUTDIR presets INC     one PPTX slide per preset shape, at its
                                        defaults and with its first adjust value
                                        changed (INC: PresetShapeTexts.inc)
  make_oracle.py OUTDIR custgeom DIR    one PPTX slide per DIR/NNN.xml custom
                                        geometry element
  make_oracle.py OUTDIR cached INC      legacy and presets, each only when its
                                        output is missing or older than its inputs

Each shape is drawn unfilled in a 288 by 216 point box (legacy types 216 by 216); OUTDIR/<mode>.txt gets,
per page, a line "page KEY N" and then N lines of polyline points (x y pairs,
in points from the box's top left corner). Exit code 0 when written, 1 when
LibreOffice is missing or a drawing could not be made.
"""
import os, re, shutil, subprocess, sys, tempfile, zipfile, zlib

BOX = (72.0, 72.0, 288.0, 216.0)  # left, top, width, height in points
# Legacy shape types are drawn square: LibreOffice keeps some of their features
# (corner radii, cut corners) square where the shape is not, which VML does not.
LEGACY_BOX = (72.0, 72.0, 216.0, 216.0)

def soffice():
    for name in ("soffice", "libreoffice"):
        p = shutil.which(name)
        if p: return p
    return None

def convert(path, outdir, profile):
    cmd = [soffice(), "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
           "--convert-to", "pdf", "--outdir", outdir, path]
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600, check=False)
    pdf = os.path.join(outdir, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    return pdf if os.path.exists(pdf) else None

def pdf_pages(pdf):
    """The decoded content stream of each page, in page order."""
    data = open(pdf, "rb").read()
    objs = {}
    for m in re.finditer(rb"(\d+) 0 obj(.*?)endobj", data, re.S):
        objs[int(m.group(1))] = m.group(2)
    def stream(num):
        body = objs[num]
        m = re.search(rb"stream\r?\n(.*)endstream", body, re.S)
        raw = m.group(1)
        if b"FlateDecode" in body:
            return zlib.decompressobj().decompress(raw)
        return raw
    # Pages in order through the page tree.
    root = int(re.search(rb"/Root (\d+) 0 R", data).group(1))
    pages_root = int(re.search(rb"/Pages (\d+) 0 R", objs[root]).group(1))
    out = []
    def walk(n):
        body = objs[n]
        if b"/Type/Pages" in body.replace(b" ", b"") :
            kids = re.search(rb"/Kids\s*\[(.*?)\]", body, re.S).group(1)
            for k in re.findall(rb"(\d+) 0 R", kids): walk(int(k))
        else:
            c = re.search(rb"/Contents (\d+) 0 R", body)
            out.append(stream(int(c.group(1))) if c else b"")
    walk(pages_root)
    return out

def outline(content, page_height):
    """Polylines of every stroked path, curves flattened."""
    toks = re.findall(rb"[-+]?\d*\.?\d+|[A-Za-z*']+|\[|\]", content)
    stack, figs, cur, paths = [], [], None, []
    ctm = [1, 0, 0, 1, 0, 0]; saved = []
    def tx(x, y):
        a, b, c, d, e, f = ctm
        return (a * x + c * y + e, b * x + d * y + f)
    for t in toks:
        if re.match(rb"[-+]?\d*\.?\d+$", t):
            stack.append(float(t)); continue
        op = t.decode("latin-1")
        if op == "q": saved.append(list(ctm))
        elif op == "Q": ctm = saved.pop() if saved else [1, 0, 0, 1, 0, 0]
        elif op == "cm" and len(stack) >= 6:
            a, b, c, d, e, f = stack[-6:]
            A, B, C, D, E, F = ctm
            ctm = [a * A + b * C, a * B + b * D, c * A + d * C, c * B + d * D, e * A + f * C + E, e * B + f * D + F]
        elif op == "m": cur = [tx(*stack[-2:])]; figs.append(cur)
        elif op == "l" and cur is not None: cur.append(tx(*stack[-2:]))
        elif op in ("c", "v", "y") and cur is not None:
            p0 = cur[-1]
            if op == "c": x1, y1, x2, y2, x3, y3 = stack[-6:]
            elif op == "v": x2, y2, x3, y3 = stack[-4:]; x1, y1 = None, None
            else: x1, y1, x3, y3 = stack[-4:]; x2, y2 = x3, y3
            p1 = tx(x1, y1) if x1 is not None else p0
            p2, p3 = tx(x2, y2), tx(x3, y3)
            for i in range(1, 17):
                s = i / 16; u = 1 - s
                cur.append((u**3 * p0[0] + 3*u*u*s * p1[0] + 3*u*s*s * p2[0] + s**3 * p3[0],
                            u**3 * p0[1] + 3*u*u*s * p1[1] + 3*u*s*s * p2[1] + s**3 * p3[1]))
        elif op == "h" and cur: cur.append(cur[0])
        elif op == "re" and len(stack) >= 4:
            x, y, w, h = stack[-4:]
            figs.append([tx(x, y), tx(x + w, y), tx(x + w, y + h), tx(x, y + h), tx(x, y)]); cur = None
        elif op in ("S", "s", "B", "B*", "b", "b*"):
            paths.extend(figs); figs = []; cur = None
        elif op in ("f", "F", "f*"):
            figs = []; cur = None  # fills (the page background) are no outline
        elif op in ("n", "W", "W*"):
            if op == "n": figs = []; cur = None
        if op not in ("[", "]"): stack = []
    left, top, _, _ = BOX
    return [[(x - left, page_height - y - top) for x, y in f] for f in paths if len(f) >= 1]

def write(outpath, keyed):
    with open(outpath, "w") as o:
        for key, figs in keyed:
            o.write(f"page {key} {len(figs)}\n")
            for f in figs:
                o.write(" ".join(f"{x:.3f} {y:.3f}" for x, y in f) + "\n")

LEGACY_SKIP = {0, 14, 17, 18, 75, 129, 201} | set(range(24, 32)) | set(range(136, 176))

def legacy(outdir, profile):
    numbers = [n for n in range(1, 203) if n not in LEGACY_SKIP]
    twips = lambda pt: int(round(pt * 20))
    l, t, w, h = LEGACY_BOX
    pages = []
    for n in numbers:
        pages.append(r"{\shp{\*\shpinst\shpleft%d\shptop%d\shpright%d\shpbottom%d\shpfhdr0\shpbxpage\shpbxignore"
                     r"\shpbypage\shpbyignore\shpwr3\shpwrk0\shpfblwtxt0\shpz0{\sp{\sn shapeType}{\sv %d}}"
                     r"{\sp{\sn fFilled}{\sv 0}}}}\par\page" % (twips(l), twips(t), twips(l + w), twips(t + h), n))
    rtf = (r"{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\paperw12240\paperh15840\margl720\margr720\margt720\margb720 "
           + "\n".join(pages) + "}")
    src = os.path.join(outdir, "legacy_shapes.rtf")
    open(src, "w").write(rtf)
    pdf = convert(src, outdir, profile)
    if not pdf: return False
    pages_c = pdf_pages(pdf)
    write(os.path.join(outdir, "legacy.txt"), [(n, outline(c, 792.0)) for n, c in zip(numbers, pages_c)])
    return True

PPTX_CT = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
           '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
           '<Default Extension="xml" ContentType="application/xml"/>'
           '<Override PartName="/ppt/presentation.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"/>'
           '<Override PartName="/ppt/slideMasters/slideMaster1.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml"/>'
           '<Override PartName="/ppt/slideLayouts/slideLayout1.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml"/>'
           '<Override PartName="/ppt/theme/theme1.xml" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>'
           '{slides}</Types>')
NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
REL = '<Relationship Id="{id}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/{t}" Target="{target}"/>'
def rels(items):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            + "".join(REL.format(id=i, t=t, target=g) for i, t, g in items) + "</Relationships>")
THEME = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme ' + NS + ' name="T"><a:themeElements>'
         '<a:clrScheme name="C"><a:dk1><a:srgbClr val="000000"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="000000"/></a:dk2>'
         '<a:lt2><a:srgbClr val="FFFFFF"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2>'
         '<a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4><a:accent5><a:srgbClr val="5B9BD5"/></a:accent5>'
         '<a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme>'
         '<a:fontScheme name="F"><a:majorFont><a:latin typeface="Arial"/><a:ea typeface=""/><a:cs typeface=""/></a:majorFont>'
         '<a:minorFont><a:latin typeface="Arial"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont></a:fontScheme>'
         '<a:fmtScheme name="M"><a:fillStyleLst><a:noFill/><a:noFill/><a:noFill/></a:fillStyleLst>'
         '<a:lnStyleLst><a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln><a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln>'
         '<a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle>'
         '<a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst>'
         '<a:bgFillStyleLst><a:noFill/><a:noFill/><a:noFill/></a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>')
EMPTY_TREE = ('<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
              '<p:grpSpPr/></p:spTree></p:cSld>')
def pptx(path, geometries):
    """One slide per geometry element text (a:prstGeom or a:custGeom)."""
    z = zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED)
    n = len(geometries)
    z.writestr("[Content_Types].xml", PPTX_CT.format(slides="".join(
        f'<Override PartName="/ppt/slides/slide{i+1}.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.slide+xml"/>'
        for i in range(n))))
    z.writestr("_rels/.rels", rels([("rId1", "officeDocument", "ppt/presentation.xml")]))
    z.writestr("ppt/presentation.xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:presentation ' + NS + '>'
               '<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst><p:sldIdLst>'
               + "".join(f'<p:sldId id="{256+i}" r:id="rId{i+3}"/>' for i in range(n)) +
               '</p:sldIdLst><p:sldSz cx="9144000" cy="6858000"/><p:notesSz cx="6858000" cy="9144000"/></p:presentation>')
    z.writestr("ppt/_rels/presentation.xml.rels", rels([("rId1", "slideMaster", "slideMasters/slideMaster1.xml"),
                                                         ("rId2", "theme", "theme/theme1.xml")] +
                                                        [(f"rId{i+3}", "slide", f"slides/slide{i+1}.xml") for i in range(n)]))
    z.writestr("ppt/theme/theme1.xml", THEME)
    z.writestr("ppt/slideMasters/slideMaster1.xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sldMaster ' + NS + '>'
               + EMPTY_TREE + '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" '
               'accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>'
               '<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst></p:sldMaster>')
    z.writestr("ppt/slideMasters/_rels/slideMaster1.xml.rels", rels([("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"),
                                                                     ("rId2", "theme", "../theme/theme1.xml")]))
    z.writestr("ppt/slideLayouts/slideLayout1.xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sldLayout ' + NS + '>'
               + EMPTY_TREE + '</p:sldLayout>')
    z.writestr("ppt/slideLayouts/_rels/slideLayout1.xml.rels", rels([("rId1", "slideMaster", "../slideMasters/slideMaster1.xml")]))
    l, t, w, h = BOX
    emu = lambda pt: int(round(pt * 12700))
    for i, g in enumerate(geometries):
        z.writestr(f"ppt/slides/slide{i+1}.xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><p:sld ' + NS + '>'
                   '<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>'
                   f'<p:sp><p:nvSpPr><p:cNvPr id="2" name="s"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x="{emu(l)}" y="{emu(t)}"/>'
                   f'<a:ext cx="{emu(w)}" cy="{emu(h)}"/></a:xfrm>{g}<a:noFill/><a:ln w="9525"><a:solidFill><a:srgbClr val="000000"/></a:solidFill></a:ln></p:spPr>'
                   '</p:sp></p:spTree></p:cSld></p:sld>')
        z.writestr(f"ppt/slides/_rels/slide{i+1}.xml.rels", rels([("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml")]))
    z.close()

def presets(outdir, profile, inc):
    text = open(inc, encoding="utf-8").read()
    rows = re.findall(r'PRESET_SHAPE_TEXT\(\w+, "(\w+)", (\d+), \d+, R"PRESET\((.*?)\)PRESET"\)', text)
    geoms, keys = [], []
    for name, number, body in rows:
        if name.startswith("text"): continue  # text warps: no shape outline of their own
        geoms.append(f'<a:prstGeom prst="{name}"><a:avLst/></a:prstGeom>'); keys.append(f"{number}")
        adj = re.search(r'<avLst[^>]*><gd name="(\w+)" fmla="val (-?\d+)"', body)
        if adj:
            v = int(adj.group(2)); nv = v // 2 if v > 0 else (v * 2 if v < 0 else 10000)
            geoms.append(f'<a:prstGeom prst="{name}"><a:avLst><a:gd name="{adj.group(1)}" fmla="val {nv}"/></a:avLst></a:prstGeom>')
            keys.append(f"{number}:{adj.group(1)}={nv}")
    src = os.path.join(outdir, "preset_shapes.pptx")
    pptx(src, geoms)
    pdf = convert(src, outdir, profile)
    if not pdf: return False
    write(os.path.join(outdir, "presets.txt"), [(k, outline(c, 540.0)) for k, c in zip(keys, pdf_pages(pdf))])
    return True

def custgeom(outdir, profile, srcdir):
    files = sorted(f for f in os.listdir(srcdir) if f.endswith(".xml"))
    geoms = [open(os.path.join(srcdir, f), encoding="utf-8").read() for f in files]
    src = os.path.join(outdir, "legacy_custgeom.pptx")
    pptx(src, geoms)
    pdf = convert(src, outdir, profile)
    if not pdf: return False
    write(os.path.join(outdir, "custgeom.txt"), [(os.path.splitext(f)[0], outline(c, 540.0)) for f, c in zip(files, pdf_pages(pdf))])
    return True

def main():
    if len(sys.argv) < 3: sys.exit(__doc__)
    outdir, mode = sys.argv[1], sys.argv[2]
    if not soffice(): sys.exit("make_oracle: LibreOffice (soffice) is not installed; setup.sh installs it")
    os.makedirs(outdir, exist_ok=True)
    profile = tempfile.mkdtemp(prefix="tx-oracle-profile-")
    try:
        def fresh(out, *inputs):
            path = os.path.join(outdir, out)
            return os.path.exists(path) and all(os.path.getmtime(path) >= os.path.getmtime(i) for i in inputs)
        def cached():
            ok = True
            if not fresh("legacy.txt", __file__): ok = legacy(outdir, profile) and ok
            if not fresh("presets.txt", __file__, sys.argv[3]): ok = presets(outdir, profile, sys.argv[3]) and ok
            return ok
        ok = {"cached": cached,
              "legacy": lambda: legacy(outdir, profile),
              "presets": lambda: presets(outdir, profile, sys.argv[3]),
              "custgeom": lambda: custgeom(outdir, profile, sys.argv[3])}[mode]()
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    sys.exit(0 if ok else 1)

if __name__ == "__main__":
    main()
