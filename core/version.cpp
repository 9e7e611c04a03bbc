/*
 * Supplies the version text as a string literal, which callers must not free.
 */
#include "orva.h"

const char* GetVerInfo() {
    return "1.03";
}
