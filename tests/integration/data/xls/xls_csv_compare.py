#!/usr/bin/python3
"""LibreOffice's CSV of every sheet of a legacy workbook against the CSV of
the XLSX package converted from it.

Usage: xls_csv_compare.py SOURCES TARGETS CACHE WORK [--recalc]
  SOURCES  a file with one workbook path a line
  TARGETS  the folder holding <name>.xlsx for each workbook <name>.xls
  CACHE    the folder of the workbooks' own CSV files (made when missing and
           kept: the workbooks do not change)
  WORK     a scratch folder for the profiles and the packages' CSV files
  --recalc LibreOffice recalculates every formula of the packages on load

LibreOffice runs headless in private profiles, several batches at a time.
The CSV filter writes every sheet as shown, UTF-8, one file per sheet
("<name>-<sheet>.csv"). Cells compare as text, TRUE/FALSE counting as 1/0,
trailing empty rows ignored. Prints tab-separated lines:
  SHEETS <name> <sheets of the workbook> <sheets of the package>
  DIFF <name>-<sheet>.csv <cells> <first differing cells>
  COMPARED <sheets>
"""
import csv
import glob
import io
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

FILTER = 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1'
BATCHES = 4
RECALC_ALWAYS = '''<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
'''


def convert(files, outdir, profile, recalc):
    """One LibreOffice process converts the files to CSV (argument vector,
    no shell)."""
    if not files:
        return
    os.makedirs(outdir, exist_ok=True)
    if recalc:
        os.makedirs(os.path.join(profile, 'user'), exist_ok=True)
        with open(os.path.join(profile, 'user', 'registrymodifications.xcu'), 'w', encoding='utf-8') as f:
            f.write(RECALC_ALWAYS)
    subprocess.run(['soffice', '-env:UserInstallation=file://' + profile, '--headless', '--norestore',
                    '--convert-to', FILTER, '--outdir', outdir] + files,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=1800, check=False)


def convert_all(files, outdir, work, tag, recalc=False):
    batches = [files[i::BATCHES] for i in range(BATCHES)]
    with ThreadPoolExecutor(BATCHES) as pool:
        list(pool.map(lambda item: convert(item[1], outdir, os.path.join(work, 'profile-%s-%d' % (tag, item[0])),
                                           recalc), enumerate(batches)))


def rows(path):
    with open(path, encoding='utf-8', errors='replace', newline='') as f:
        table = [[{'TRUE': '1', 'FALSE': '0'}.get(cell, cell) for cell in row] for row in csv.reader(f)]
    while table and not any(table[-1]):
        table.pop()
    return table


def sheets(folder, name):
    prefix = name + '-'
    return sorted(os.path.basename(p)[len(prefix):] for p in glob.glob(os.path.join(folder, glob.escape(prefix) + '*.csv')))


def main():
    sources = [line.strip() for line in open(sys.argv[1], encoding='utf-8') if line.strip()]
    targets, cache, work = sys.argv[2], sys.argv[3], sys.argv[4]
    recalc = '--recalc' in sys.argv[5:]
    os.makedirs(cache, exist_ok=True)
    os.makedirs(work, exist_ok=True)

    # The workbooks' own CSV files, once: a stamp per workbook says it is done.
    missing = [s for s in sources if not os.path.exists(os.path.join(cache, os.path.basename(s) + '.done'))]
    if missing:
        convert_all(missing, cache, work, 'source')
        for s in missing:
            open(os.path.join(cache, os.path.basename(s) + '.done'), 'w').close()

    names = [os.path.basename(s)[:-4] for s in sources]
    packages = [os.path.join(targets, n + '.xlsx') for n in names if os.path.exists(os.path.join(targets, n + '.xlsx'))]
    outdir = os.path.join(work, 'recalc' if recalc else 'csv')
    convert_all(packages, outdir, work, 'recalc' if recalc else 'target', recalc)

    compared = 0
    for name in names:
        if not os.path.exists(os.path.join(targets, name + '.xlsx')):
            continue
        theirs, ours = sheets(cache, name), sheets(outdir, name)
        if theirs != ours:
            print('SHEETS\t%s\t%s\t%s' % (name, theirs, ours))
        for sheet in sorted(set(theirs) & set(ours)):
            compared += 1
            a = rows(os.path.join(cache, name + '-' + sheet))
            b = rows(os.path.join(outdir, name + '-' + sheet))
            if a == b:
                continue
            cells, first = 0, []
            for r in range(max(len(a), len(b))):
                ra = a[r] if r < len(a) else []
                rb = b[r] if r < len(b) else []
                for c in range(max(len(ra), len(rb))):
                    x = ra[c] if c < len(ra) else ''
                    y = rb[c] if c < len(rb) else ''
                    if x != y:
                        cells += 1
                        if len(first) < 2:
                            first.append('R%dC%d %r/%r' % (r + 1, c + 1, x[:40], y[:40]))
            if cells:
                print('DIFF\t%s\t%d\t%s' % (name + '-' + sheet, cells, '; '.join(first)))
    print('COMPARED\t%d' % compared)
    return 0


if __name__ == '__main__':
    sys.exit(main())
