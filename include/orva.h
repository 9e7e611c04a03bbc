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

/* ---- Linear barcodes ---- */

/* ---- Stacked symbols ---- */

/* ---- GS1 DataBar and composite symbols ---- */

/* ---- QR Code ---- */

/* ---- Data Matrix ---- */

/* ---- Aztec Code and MaxiCode ---- */

#ifdef __cplusplus
}
#endif

#endif /* ORVA_H */
