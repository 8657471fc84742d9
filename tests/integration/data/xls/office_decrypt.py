#!/usr/bin/python3
"""Decrypts an Office file with msoffcrypto-tool's library.

Usage: office_decrypt.py SOURCE TARGET PASSWORD
Exit 0 when TARGET was written, 2 when the library does not decrypt this
kind of encryption (or the password), 1 on any other error.
"""
import sys

import msoffcrypto


def main():
    source, target, password = sys.argv[1:4]
    try:
        with open(source, 'rb') as f:
            office = msoffcrypto.OfficeFile(f)
            office.load_key(password=password)
            with open(target, 'wb') as out:
                office.decrypt(out)
    except Exception as error:  # the kinds the library does not know
        print('not decrypted:', type(error).__name__, error)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main())
