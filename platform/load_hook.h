#pragma once

#include <cstdint>

namespace orva {

constexpr uint32_t kProcessAttach = 1;

}  // namespace orva

/// The library's start-up, which the Windows loader calls by this name and a constructor calls
/// elsewhere. kProcessAttach starts the font kit; nothing is shut down. Always returns 1: a kit
/// that fails to start leaves only scalable text undrawable.
extern "C" int DllMain(void* module, uint32_t reason, void* reserved);
