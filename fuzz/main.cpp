/*
 * Wraps each libFuzzer input in a provider and hands it to FUZZ_FUNCTION.
 */
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

void FUZZ_FUNCTION(FuzzedDataProvider& input);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    FUZZ_FUNCTION(input);
    return 0;
}
