#!/usr/bin/env python3
"""Writes single_byte_tables.cpp and double_byte_tables.cpp beside itself.

The tables are the published mappings, as Python's codecs have them, with the printer's own
differences laid over them. Both files are committed: the build does not run this script.
"""
from pathlib import Path

SPACE, EURO, REPLACEMENT = 0x20, 0x20AC, 0xFFFD


def span(first, last):
    return range(first, last + 1)


def all_to(value, *ranges):
    return {code: value for codes in ranges for code in codes}


def counting_from(value, codes):
    return {code: value + i for i, code in enumerate(codes)}


def decode(codec, code, undefined):
    try:
        return ord(code.to_bytes(2 if code > 0xFF else 1, "big").decode(codec))
    except UnicodeDecodeError:
        return undefined


def table(codes, codec, undefined, differences):
    return [differences[c] if c in differences else decode(codec, c, undefined) for c in codes]


# ---- Single-byte code pages: the bytes 0x80 to 0xFF ----

UPPER_HALF = span(0x80, 0xFF)
EURO_FOR_SHADES = {0xB0: EURO, 0xB1: EURO}
NO_CONTROLS = all_to(SPACE, span(0x80, 0x9F))

# Nominal letters in place of presentation forms, so that the text can be shaped.
ARABIC_LETTERS_864 = {
    0xA9: 0x628, 0xAA: 0x62A, 0xAB: 0x62B, 0xAD: 0x62C, 0xAE: 0x62D, 0xAF: 0x62E, 0xBA: 0x641,
    0xBC: 0x633, 0xBD: 0x634, 0xBE: 0x635, 0xC1: 0x621, 0xC2: 0x622, 0xC3: 0x623, 0xC4: 0x624,
    0xC7: 0x627, 0xC9: 0x629, 0xCF: 0x62F, 0xD0: 0x630, 0xD1: 0x631, 0xD2: 0x632, 0xD7: 0x637,
    0xD8: 0x638, 0xDF: 0x639, 0xE8: 0x648, 0xE9: 0x649, 0xEB: 0x636, 0xEE: 0x63A, 0xEF: 0x645,
    0xF2: 0x646, 0xF3: 0x647, 0xF8: 0x642, 0xFB: 0x644, 0xFC: 0x643, 0xFD: 0x64A,
}

# Python has no codec for it.
CODE_PAGE_851 = """
    00C7 00FC 00E9 00E2 00E4 00E0 0386 00E7 00EA 00EB 00E8 00EF 00EE 0388 00C4 0389
    038A 0000 038C 00F4 00F6 038E 00FB 00F9 038F 00D6 00DC 03AC 00A3 03AD 03AE 03AF
    03CA 0390 03CC 03CD 0391 0392 0393 0394 0395 0396 0397 00BD 0398 0399 00AB 00BB
    20AC 20AC 2593 2502 2524 039A 039B 039C 039D 2563 2551 2557 255D 039E 039F 2510
    2514 2534 252C 251C 2500 253C 03A0 03A1 255A 2554 2569 2566 2560 2550 256C 03A3
    03A4 03A5 03A6 03A7 03A8 03A9 03B1 03B2 03B3 2518 250C 2588 2584 03B4 03B5 2580
    03B6 03B7 03B8 03B9 03BA 03BB 03BC 03BD 03BE 03BF 03C0 03C1 03C3 03C2 03C4 0384
    00AD 00B1 03C5 03C6 03C7 00A7 03C8 0385 00B0 00A8 03C9 03CB 03B0 03CE 25A0 00A0
"""

# In the order of their code-page indexes.
SINGLE_BYTE_NAMES = """
    437 850 852 860 863 865 857 861 862 855 866 737 851 869 864
    1252 1250 1251 1253 1254 1255 1256 1257 1258
    8859-1 8859-2 8859-3 8859-4 8859-5 8859-6 8859-7 8859-8 8859-9 8859-10 8859-15
""".split()


def single_byte_table(name):
    if name == "851":
        return [int(value, 16) for value in CODE_PAGE_851.split()]
    if name == "8859-7":
        return table(UPPER_HALF, "iso8859-7", 0, {})
    if name == "8859-8":
        differences = NO_CONTROLS | {0xAF: 0x203E, 0xFD: SPACE, 0xFE: SPACE}
        return table(UPPER_HALF, "iso8859-8", SPACE, differences)
    if name.startswith("8859"):
        return table(UPPER_HALF, "iso" + name, SPACE, NO_CONTROLS)
    if name.startswith("125"):
        return table(UPPER_HALF, "cp" + name, SPACE, {})
    differences = {"857": {}, "864": ARABIC_LETTERS_864}.get(name, EURO_FOR_SHADES)
    return table(UPPER_HALF, "cp" + name, 0, differences)


# ---- Double-byte code pages: their codes in the order in which char_map.cpp counts them ----


def grid(leads, *trail_ranges):
    return [lead << 8 | trail for lead in leads for trails in trail_ranges for trail in trails]


def big5_table():
    codes = grid(span(0xA1, 0xF9), span(0x40, 0x7E), span(0xA1, 0xFE))[:13952]
    differences = all_to(REPLACEMENT, [0xA15A, 0xA1C3, 0xA1C5, 0xA1FE, 0xA240, 0xA2CC, 0xA2CE],
                         span(0xA3C0, 0xA3FE), span(0xC7FD, 0xC8FE))
    return table(codes, "big5", 0, differences)


def gbk_table():
    trails = span(0x40, 0x7E), span(0x80, 0xFE)
    codes = (grid(span(0x81, 0xA0), *trails) + grid(span(0xA1, 0xA7), span(0xA1, 0xFE)) +
             grid(span(0xA8, 0xFE), *trails))
    return table(codes, "gbk", SPACE, {})


def shift_jis_table():
    leads = [*span(0x81, 0x84), *span(0x88, 0x9F), *span(0xE0, 0xEA)]
    codes = [*span(0xA1, 0xDF), *grid(leads, span(0x40, 0x7E), span(0x80, 0xFC))][:7328]
    return table(codes, "shift_jis", SPACE, {0x815F: 0x5C} | all_to(0, span(0xEAA5, 0xEAB9)))


def korean_table():
    leads = [*span(0xA1, 0xAC), *span(0xB0, 0xC8), *span(0xCA, 0xFE)]
    codes = grid(leads, span(0xA1, 0xFE))[:8384]
    differences = {
        0xA1A9: 0x2013, 0xA1AA: 0x2014, 0xA1AB: 0x2016, 0xA1AD: 0x301C, 0xA1CB: 0x00A2,
        0xA1CC: 0x00A3, 0xA1CD: 0x00A5, 0xA1FE: 0x00AC, 0xA2A6: 0x02DC, 0xA2C1: 0x25C9,
        0xA2FD: 0x22EE, 0xA2FE: 0x2237, 0xA3FE: 0x203E, 0xA4D4: 0x3164, 0xA5DE: 0x2034,
        **counting_from(0x2776, span(0xA6E5, 0xA6EE)),
        **counting_from(0x24EB, span(0xA6EF, 0xA6F8)),
        **counting_from(0x246F, span(0xA7F0, 0xA7F4)),
        **counting_from(0x3251, span(0xA7F5, 0xA7FE)),
        **counting_from(0x2483, span(0xAAF4, 0xAAF8)),
        **all_to(SPACE, span(0xA2E6, 0xA2FC)),
        **all_to(0, span(0xFEA1, 0xFEB2)),
    }
    return table(codes, "euc_kr", SPACE, differences)


# ---- The C++ files ----


def rows(values, per_row, indent):
    return "".join(
        " " * indent + " ".join(f"0x{value:04X}," for value in values[i:i + per_row]) + "\n"
        for i in range(0, len(values), per_row))


def write(name, sources, body):
    Path(__file__).with_name(name).write_text(
        f"// {sources}\n"
        "// Written by make_code_pages.py, which lists where they differ from those.\n"
        '#include "text/data/code_page_tables.h"\n\n'
        f"namespace orva {{\n\n// clang-format off\n{body}// clang-format on\n\n"
        "}  // namespace orva\n")


def main():
    pages = "".join(f"    WithAscii({{  // {name}\n{rows(single_byte_table(name), 8, 8)}    }}),\n"
                    for name in SINGLE_BYTE_NAMES)
    write("single_byte_tables.cpp", "The IBM, Windows and ISO/IEC 8859 code pages.",
          "constinit const std::array<SingleByteTable, kSingleByteTableCount> "
          f"kSingleByteTables = {{\n{pages}}};\n")

    tables = {"kBig5Table": big5_table(), "kGbkTable": gbk_table(),
              "kShiftJisTable": shift_jis_table(), "kKoreanTable": korean_table()}
    write("double_byte_tables.cpp", "Big5, GBK, Shift-JIS (JIS X 0208) and EUC-KR (KS X 1001).",
          "\n".join(f"const std::array<uint16_t, {len(values)}> {name} = {{\n"
                    f"{rows(values, 12, 4)}}};\n" for name, values in tables.items()))


if __name__ == "__main__":
    main()
