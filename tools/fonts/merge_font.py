#!/usr/bin/env python3
"""Merges the script subsets of one weight of a web font into one TrueType file.

Usage: merge_font.py OUTPUT.ttf SUBSET.woff [SUBSET.woff ...]

The subsets (Latin, Cyrillic, ...) are cut from the same font, so they share the metrics and
every glyph they have in common; the first subset's names and metrics are kept. WOFF (not WOFF2)
is read with zlib only, so fontTools needs no Brotli.
"""
import os
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    output, subsets = argv[1], argv[2:]
    with tempfile.TemporaryDirectory() as work:
        plain = []
        for n, path in enumerate(subsets):
            font = TTFont(path)
            font.flavor = None
            ttf = os.path.join(work, f"{n}.ttf")
            font.save(ttf)
            plain.append(ttf)
        merged = Merger().merge(plain)
        # The same build gives the same bytes: no time stamps of today.
        merged["head"].created = merged["head"].modified = TTFont(plain[0])["head"].modified
        merged.save(output, reorderTables=True)


if __name__ == "__main__":
    main(sys.argv)
