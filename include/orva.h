/* ORVA draws the elements of a printer label as 1-bit bitmaps at the printer's resolution.
 *
 * Each ORVA_ function draws one element, and they all work alike.
 *
 * buffer         Receives the element at its top-left corner: height rows of (width + 7) / 8
 *                bytes, top row first, most significant bit leftmost, 1 = black. The element is
 *                OR-ed in, so clear the buffer first; no other byte or bit is changed. The library
 *                does not know the buffer's size: ORVA_MAX_BUFFER_SIZE bytes always suffice.
 * width, height  Receive the element's size in dots. Either may be null.
 * Strings        NUL-terminated bytes, never null, never changed. Data of more than 65535 bytes
 *                fails.
 * Result         0 when the element was drawn. -1 when it cannot be: for the reasons given with
 *                each function, when it is larger than ORVA_MAX_WIDTH x ORVA_MAX_HEIGHT, or when
 *                memory is short. On -1 the buffer, width and height are untouched.
 *
 * An argument marked "16 bits" or "8 bits" counts only with that many of its low bits.
 * Symbols are drawn without quiet zones unless their function says otherwise.
 *
 * The library keeps one canvas for the whole process: call it from one thread at a time.
 */
#ifndef ORVA_H
#define ORVA_H

#include <stdint.h>

#if !defined(_WIN32)
#define ORVA_API __attribute__((visibility("default")))
#elif defined(ORVA_BUILDING)
#define ORVA_API __declspec(dllexport)
#else
#define ORVA_API __declspec(dllimport)
#endif

/* The largest element, in dots, and the bytes that it takes. */
#define ORVA_MAX_WIDTH 30000
#define ORVA_MAX_HEIGHT 10000
#define ORVA_MAX_BUFFER_SIZE 37500000

#ifdef __cplusplus
extern "C" {
#endif

/* The library's version, "1.03". The text is static: do not change or free it. */
ORVA_API const char* GetVerInfo(void);

/* Sets the printer's resolution for all later elements. Only the size of scalable text and of
 * MaxiCode depends on it; everything else is given in dots.
 *
 * selector  0: 203 dots per inch, as when the library is loaded; 1: 300; 2: 600.
 *           Any other value changes nothing.
 */
ORVA_API void SetResolution(int32_t selector);

/* ---- Text ---- */

/* Draws one line of text. An empty text is 0 x 0 dots. docs/text.md lists fonts and code pages.
 *
 * codePage    How the text's bytes are read: "USA", "850", "1252", "8859-2", "UTF-8" and 44 more.
 *             An unknown name selects "850".
 * font        "1" to "8" and "@0" to "@9": the built-in bitmap fonts. "0" and "ROMAN.TTF": the
 *             built-in scalable typeface. Any other name is the path of a font file; one that
 *             ends in ".TTF" or ".TTC", in capitals, is scalable.
 * xMul, yMul  For a bitmap font: how many dots across and down each of its dots becomes; fractions
 *             are dropped, and less than 1 counts as 1. For a scalable font: its width and height
 *             in points at the printer's resolution. 0 takes the other's value. "ROMAN.TTF" takes
 *             yMul for both.
 * text        A character that the font lacks is left blank. With a scalable font, text in "864",
 *             "1255", "1256", "8859-6", "8859-8" and "UTF-8" is given in reading order; other
 *             code pages take Hebrew and Arabic as they are to be seen, from left to right.
 *
 * Fails for a font that is not built in and cannot be opened or read, for a single glyph larger
 * than the largest element, and for a text that would take an appreciable part of a second, such
 * as thousands of huge characters drawn over each other.
 */
ORVA_API int ORVA_TEXT(uint8_t* buffer, uint32_t* width, uint32_t* height, const char* codePage,
                       const char* font, float xMul, float yMul, const char* text);

/* Draws a text into a rectangle, broken into lines at spaces and line ends (CR, LF or CR LF).
 * A word that is longer than a line is hyphenated. Lines for which there is no room are drawn over
 * the last one.
 *
 * width, height   The block's size in dots, and so the buffer's.
 * codePage, font  As for ORVA_TEXT.
 * xMul, yMul      As for ORVA_TEXT, but fractions of a point are dropped, too.
 * lineSpacing     Dots added between lines; may be negative. 16 bits.
 * align           2: centred; 3: right; any other value: left. 16 bits.
 * fit             Not 0: both multipliers are lowered by 1 at a time, to no less than 1, until the
 *                 text fits. 16 bits.
 *
 * Fails as ORVA_TEXT does, and for a negative size. Tens of thousands of characters fitted from
 * far too large a size count as a text that would take too long.
 */
ORVA_API int ORVA_BLOCK(uint8_t* buffer, int32_t width, int32_t height, const char* codePage,
                        const char* font, float xMul, float yMul, int32_t lineSpacing,
                        int32_t align, int32_t fit, const char* text);

/* ---- Linear barcodes ---- */

/* Draws a linear barcode, with its human-readable line if one is asked for. Check digits are always
 * computed. docs/barcodes.md describes each type, and says which ones pad short data.
 *
 * type       One of these keywords, in capitals:
 *              "128" "128M" "EAN128" "EAN128M" "EAN14"     Code 128 and GS1-128
 *              "39" "39C" "LOGMARS" "93" "93C" "CODE49"    Code 39, Code 93, Code 49
 *              "EAN13" "EAN8" "UPCA" "UPCE"                each also with "+2" or "+5" appended
 *              "25" "25C" "25I" "25S" "ITF14" "DPI" "DPL" "CPOST"    the two-of-five codes
 *              "POST" "PLANET" "IMAIL" "FIM"               US Postal Service
 *              "MSINC" "MSI" "MSIC" "MSICC" "PLESSEY" "CODA" "11" "11C" "TELEPEN" "TELEPENN"
 * barHeight  The height of the bars in dots, from 0; for "CODE49", of each row.
 * readable   16 bits. The line below the bars: 0 none, 1 left-aligned, 2 centred, 3 right-aligned.
 *            Its size follows narrow. EAN, UPC and "ITF14" have fixed places for their digits.
 * narrow     The width in dots of a narrow bar or space, or of a module; at least 1.
 * wide       The width in dots of a wide bar or space: more than narrow, usually 2 to 3 times it.
 *            0 makes it the symbology's own 2 or 3 narrow widths, except in "39", "39C",
 *            "LOGMARS" and "CPOST". For "POST" and "PLANET", the space between bars: at least 1.
 *            Types that are made of modules ignore it, and "FIM" takes any value from 0.
 * data       What the symbol carries. Empty data draws nothing and returns 0.
 *
 * Fails for an unknown type, for data that the type cannot carry, and for sizes out of range.
 */
ORVA_API int ORVA_BARCODE(uint8_t* buffer, uint32_t* width, uint32_t* height, const char* type,
                          int32_t barHeight, int32_t readable, int32_t narrow, int32_t wide,
                          const char* data);

/* ---- Stacked symbols ---- */

/* Draws a PDF417 symbol with as many columns as an area takes. The size includes a white margin
 * of 2 modules on the left and at the top. The area, maxRows and maxColumns guide the choice of
 * the grid; a symbol that cannot meet the area or maxRows is drawn all the same.
 *
 * areaWidth    In dots; not negative.
 * areaHeight   In dots.
 * eccLevel     16 bits. 0 to 8: 2, 4, ... 512 error correction codewords. Any other value: the
 *              level recommended for the amount of data.
 * moduleWidth  16 bits, in dots. 0: the largest of 6 down to 2 with which the symbol fits.
 * rowHeight    16 bits, in dots. 0: 4 modules.
 * maxRows      16 bits. The symbol fits only with fewer rows than this, 3 to 90; 0 means 90.
 * maxColumns   16 bits. The most data columns, 1 to 30; 0 means 30.
 *              Other values of these two count as the nearest one in range.
 * truncated    16 bits. Not 0: truncated PDF417, which is 34 modules narrower.
 * data         Any bytes.
 *
 * Fails for empty data, a negative areaWidth, moduleWidth or rowHeight, and when the symbol would
 * have more than 90 rows or more than 928 codewords, padding and error correction included.
 */
ORVA_API int ORVA_PDF417(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t areaWidth,
                         int32_t areaHeight, int32_t eccLevel, int32_t moduleWidth,
                         int32_t rowHeight, int32_t maxRows, int32_t maxColumns, int32_t truncated,
                         const char* data);

/* Draws a MicroPDF417 symbol.
 *
 * moduleWidth  16 bits, in dots; at least 1.
 * rowHeight    16 bits, in dots; at least 1.
 * columns      16 bits. 1 to 4 data columns; 0 or less: the size that the data fills best.
 * data         Any bytes, or none: at most 250 capitals, or 150 bytes that are not text.
 *
 * Fails for an argument out of range, and when the data does not fit the columns.
 */
ORVA_API int ORVA_MPDF417(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t moduleWidth,
                          int32_t rowHeight, int32_t columns, const char* data);

/* Draws a Codablock F symbol; its rows and columns follow from the data.
 *
 * rowHeight    16 bits, in modules (not dots); at least 1.
 * moduleWidth  16 bits, in dots; at least 1.
 * data         Any bytes.
 *
 * Fails for an argument out of range, for empty data, and for more than 44 rows of 62 characters.
 */
ORVA_API int ORVA_CODABLOCK(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t rowHeight,
                            int32_t moduleWidth, const char* data);

/* Draws a TLC39 symbol: MicroPDF417 above Code 39, with a linkage flag on the right.
 * The five sizes are 16 bits, in dots, and at least 1.
 *
 * linearHeight   The height of the Code 39 bars.
 * narrow, wide   The widths of Code 39's elements; wide must be more than narrow.
 * moduleWidth2d  The width of a MicroPDF417 module.
 * rowHeight2d    The height of a MicroPDF417 row.
 * data           Six digits, a comma, and a message in which a comma stands for GS (29): up to
 *                147 capitals, digits and small letters, or 148 bytes above 127 or commas.
 *
 * Fails for a size below 1, a wide that is not more than narrow, and for data of any other form.
 */
ORVA_API int ORVA_TLC39(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t linearHeight,
                        int32_t narrow, int32_t wide, int32_t moduleWidth2d, int32_t rowHeight2d,
                        const char* data);

/* ---- GS1 DataBar and composite symbols ---- */

/* Draws a GS1 DataBar, EAN/UPC or UCC/EAN-128 symbol, alone or under a composite component.
 * EAN/UPC comes with light margins of 7 modules, UCC/EAN-128 with 10. All four numbers must be in
 * range, also for a type that does not use them.
 *
 * typeName         In capitals: "RSS14", "RSS14T" (truncated), "RSS14S" (stacked), "RSS14SO"
 *                  (stacked omnidirectional), "RSSLIM" (Limited), "RSSEXP" (Expanded), "UPCA",
 *                  "UPCE", "EAN13", "EAN8", "UCC128CCA" or "UCC128CCC". The last takes a CC-C
 *                  component, the others CC-A or, for more data, CC-B.
 * moduleWidth      1 to 10 dots. 16 bits.
 * separatorHeight  Of each separator row, 1 or 2 modules; always 2 for EAN/UPC. 16 bits.
 * segmentsPerRow   The symbol characters in a row of "RSSEXP": even, 2 to 22, and at least 4 under
 *                  a component. 16 bits.
 * linearHeight     The bar height of UCC/EAN-128, 1 to 500 modules. 16 bits.
 * data             The linear part, then optionally '|' and the composite part; at most 2436 bytes.
 *                  An item number is given without its check digit. A GS1 element string is given
 *                  without parentheses, with '#' for FNC1 and, in a composite part only, '^' for
 *                  the symbol separator.
 *
 * Fails for an unknown type, a number out of range, or a part that its symbol cannot hold: one
 * that is too long, has a character outside the symbol's set, or is a UPC-A number without a UPC-E
 * form.
 */
ORVA_API int ORVA_RSS(uint8_t* buffer, uint32_t* width, uint32_t* height, const char* typeName,
                      int32_t moduleWidth, int32_t separatorHeight, int32_t segmentsPerRow,
                      int32_t linearHeight, const char* data);

/* ---- QR Code ---- */

/* Draws a QR Code of the smallest version that holds the data: 21 to 177 modules square in
 * Model 2, 21 to 73 in Model 1.
 *
 * eccLetter   8 bits. The error-correction level: 'L', 'M', 'Q' or 'H', in either case. Any other
 *             value is M.
 * cellWidth   16 bits. Dots a module; below 1 counts as 1.
 * modeLetter  8 bits. 'M' or 'm': the data is a list of segments. Any other value: the data is
 *             encoded as it stands, in modes that the library chooses.
 * model       2: Model 2, the usual QR Code. Any other value: Model 1, which few readers know.
 * mask        The mask pattern, 0 to 7. Any other value is 7.
 * maxWidth    1 to 32767: the modules shrink until the symbol is at most so many dots wide, but
 *             never below 1 dot. Any other value: no limit.
 * data        At most 2366 characters; may be empty. In a list, "!" or a line feed ends a segment,
 *             and each begins with its mode: "N" digits, "A" alphanumerics (a small letter is
 *             encoded as its capital), "K" Shift-JIS Kanji, "B" a count of four digits and that
 *             many bytes. Example: "N0123!AABC!B0003a!b".
 *
 * Fails when no version holds the data, when it has more than 2366 characters or takes more than
 * 220 segments, and for a listed segment with a bad count or a character outside its mode.
 */
ORVA_API int ORVA_QRCODE(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t eccLetter,
                         int32_t cellWidth, int32_t modeLetter, int32_t model, int32_t mask,
                         int32_t maxWidth, const char* data);

/* ---- Data Matrix ---- */

/* Draws a Data Matrix ECC 200 symbol (ISO/IEC 16022), columns x moduleSize dots wide and
 * rows x moduleSize dots high. See docs/data-matrix.md for the sizes and escape sequences.
 *
 * boxWidth, boxHeight  Have no effect: the symbol is neither fitted to the box nor cut by it.
 * rectangle            0: an automatic size is square, 10 x 10 to 144 x 144 modules.
 *                      Otherwise only the six rectangular sizes are used, 8 x 18 to 16 x 48.
 * escapeChar           8 bits. The byte that opens an escape sequence in the data; 0 for none.
 * moduleSize           16 bits. The side of a module in dots; 0 means 4.
 * columns, rows        16 bits. The size in modules; 0 for any. If one or both are given, the first
 *                      size that has them is used. If both are 0, if there is no such size or if
 *                      the data does not fit it, the smallest size that holds the data is used.
 * data                 Any bytes, or none. A square holds up to 3116 digits, 2335 letters of one
 *                      case or 1556 bytes above 127; a rectangle 98, 72 or 47.
 *
 * Fails for a bad escape sequence, data that no size holds, or a negative moduleSize.
 */
ORVA_API int ORVA_DMATRIX(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t boxWidth,
                          int32_t boxHeight, int32_t rectangle, int32_t escapeChar,
                          int32_t moduleSize, int32_t columns, int32_t rows, const char* data);

/* ---- Aztec Code and MaxiCode ---- */

/* Draws an Aztec Code symbol, a structured-append set of them in a row, or an Aztec Rune.
 * Fails when the data does not fit or an argument is out of range.
 *
 * moduleSize    The side of a module in dots, at least 1. 16 bits.
 * sizeSelector  0: the smallest symbol with about 23% error correction.
 *               1 to 99: the smallest with that percentage.
 *               101 to 104: compact, 1 to 4 layers. 201 to 232: full-range, 1 to 32 layers.
 *               300: the rune for the data, which must be a decimal number from 0 to 255.
 *               16 bits.
 * escapes       Not 0: in the data, ESC, a digit n from 0 to 7 and n more digits are FLG(n), and
 *               fail if the digits are missing; ESC ESC is one ESC. FLG(0) is FNC1. 8 bits.
 * menu          Not 0: a reader initialisation symbol, which is compact with 1 layer or full-range
 *               with up to 22. 8 bits.
 * symbolCount   1: a single symbol. 2 to 26: a set of that many, one module apart, with at least
 *               a character for each. A rune ignores it. 8 bits.
 * invert        Not 0: light modules on dark. 8 bits.
 * dataLength    The bytes of data, 1 to 32767.
 * data          Any bytes, NUL included; it needs no terminator.
 */
ORVA_API int ORVA_AZTEC(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t moduleSize,
                        int32_t sizeSelector, int32_t escapes, int32_t menu, int32_t symbolCount,
                        int32_t invert, int32_t dataLength, const char* data);

/* Draws a MaxiCode symbol: 210 x 200 dots at 203 dots per inch, otherwise 300 x 298.
 * Fails when the data does not fit or an argument that the mode reads is out of range.
 *
 * mode          2: a carrier message with a numeric postal code; 3: with an alphanumeric one.
 *               4: data alone; 5: data alone, with enhanced error correction. 16 bits.
 * serviceClass  Modes 2 and 3: 0 to 999. 16 bits.
 * countryCode   Modes 2 and 3: 0 to 999. 16 bits.
 * postalCode    Mode 2: the digits that it begins with, leading zeros included; not negative, and
 *               at most nine. In country 840 five digits are a ZIP code, followed by the four
 *               digits after a hyphen or else by four zeros. Nine zeros if there are none.
 *               Mode 3: its first six characters, padded with spaces. A small letter is written
 *               as its capital; another character that is not in code set A becomes a space.
 *               Modes 4 and 5 do not read it, and it may be null.
 * data          Up to 84 codewords in modes 2 and 3, 93 in mode 4 and 77 in mode 5. A capital or
 *               a digit takes one, and a run of nine digits six.
 */
ORVA_API int ORVA_MAXICODE(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t mode,
                           int32_t serviceClass, int32_t countryCode, const char* postalCode,
                           const char* data);

#ifdef __cplusplus
}
#endif

#endif /* ORVA_H */
