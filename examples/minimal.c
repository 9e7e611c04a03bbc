#include <orva.h>
#include <stdio.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

static uint8_t dots[ORVA_MAX_BUFFER_SIZE]; /* blank: elements are OR-ed in */

int main(void) {
    uint32_t width, height;
    if (ORVA_BARCODE(dots, &width, &height, "128", 100, 2, 2, 2, "PARCEL 4711") != 0) return 1;
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); /* or every line feed in the dots gains a CR */
#endif
    printf("P4 %u %u\n", width, height); /* a PBM image has the same layout */
    fwrite(dots, (width + 7) / 8, height, stdout);
    return 0;
}
