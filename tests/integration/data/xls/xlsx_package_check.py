#!/usr/bin/python3
"""Checks the XLSX packages of a folder with outside tools.

Usage: xlsx_package_check.py FOLDER
Every XML part and relationships file must pass "xmllint --noout"; every
internal relationship target must be a part of the package; every part must
have a content type (a default for its extension or an override). Prints
one line a finding ("BAD <package> <what>") and "CHECKED <count>".
"""
import os
import posixpath
import re
import subprocess
import sys
import tempfile
import zipfile


def check(path):
    bad = []
    package = zipfile.ZipFile(path)
    names = set(package.namelist())
    with tempfile.TemporaryDirectory() as scratch:
        files = []
        for name in sorted(names):
            if name.endswith('.xml') or name.endswith('.rels'):
                target = os.path.join(scratch, '%d.xml' % len(files))
                with open(target, 'wb') as f:
                    f.write(package.read(name))
                files.append((target, name))
        if files:
            result = subprocess.run(['xmllint', '--noout'] + [f for f, _ in files], capture_output=True, text=True,
                                    check=False)
            if result.returncode:
                message = result.stderr
                for f, name in files:
                    message = message.replace(f, name)
                bad.append('xmllint ' + message.strip()[:300])
    for name in names:
        if not name.endswith('.rels'):
            continue
        base = posixpath.dirname(posixpath.dirname(name))
        for element in re.findall(r'<Relationship [^>]*>', package.read(name).decode('utf-8')):
            if 'TargetMode="External"' in element:
                continue
            target = re.search(r'Target="([^"]*)"', element).group(1)
            part = target[1:] if target.startswith('/') else posixpath.normpath(posixpath.join(base, target))
            if part not in names:
                bad.append('missing target %s of %s' % (target, name))
    types = package.read('[Content_Types].xml').decode('utf-8')
    for name in names:
        if name.endswith('/') or name == '[Content_Types].xml':
            continue
        extension = name.rsplit('.', 1)[-1]
        if ('PartName="/%s"' % name) not in types and ('Extension="%s"' % extension) not in types:
            bad.append('no content type for ' + name)
    return bad


def main():
    folder = sys.argv[1]
    count = 0
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith('.xlsx'):
            continue
        count += 1
        for finding in check(os.path.join(folder, entry)):
            print('BAD', entry, finding)
    print('CHECKED', count)
    return 0


if __name__ == '__main__':
    sys.exit(main())
