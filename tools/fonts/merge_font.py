#!/usr/bin/env python3
"""Merges the script subsets of one weight of a web font into one TrueType file.

Usage: merge_font.py OUTPUT.ttf SUBSET.woff [SUBSET.woff ...]

The subsets (Latin, Cyrillic, ...) are cut from the same font, so they share the metrics and
every glyph they have in common; the first subset's names and metrics are kept. WOFF (not WOFF2)
is read with zlib only, so fontTools needs no Brotli.

One repair: Comic Relief Bold gives the Cyrillic «о» and «ю» the advance of the Latin «o», though
their outlines are wider (the «ю» reaches 0.7 em into the next letter and hides a full stop after
it). A Russian letter whose outline reaches past its advance gets the advance that mirrors its
left side bearing, which is what the regular weight has for both.
"""
import os
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


# The Russian letters: А-я, Ё, ё.
RUSSIAN = [0x401, 0x451] + list(range(0x410, 0x450))
# Overhangs up to this (font units, 5% of the em) are the design's (the bar of «Т», the tail of
# «щ»); beyond it a letter runs into the next.
TOLERANCE = 100


def repair_advances(font):
    glyf, hmtx = font["glyf"], font["hmtx"]
    cmap = font.getBestCmap()
    for code in RUSSIAN:
        name = cmap.get(code)
        if name is None:
            continue
        glyph = glyf[name]
        if glyph.numberOfContours == 0:
            continue
        glyph.recalcBounds(glyf)
        advance, lsb = hmtx[name]
        if glyph.xMax - advance > TOLERANCE and lsb >= 0:
            hmtx[name] = (glyph.xMax + lsb, lsb)
            print(f"merge_font: {chr(code)} ({name}): advance {advance} -> {glyph.xMax + lsb}")
    font["hhea"].advanceWidthMax = max(width for width, _ in hmtx.metrics.values())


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
        repair_advances(merged)
        # The same build gives the same bytes: no time stamps of today.
        merged["head"].created = merged["head"].modified = TTFont(plain[0])["head"].modified
        merged.save(output, reorderTables=True)


if __name__ == "__main__":
    main(sys.argv)
