#include "platform/load_hook.h"

#include "text/scalable_text.h"

// <windows.h> stays out even here: its macros claim DrawText and other names of ours, and 64-bit
// Windows has only one calling convention to declare.
int DllMain(void* /*module*/, uint32_t reason, void* /*reserved*/) {
    if (reason == orva::kProcessAttach) orva::StartFontKit();
    return 1;
}

#ifndef _WIN32
namespace {

[[maybe_unused]] const int kAttached = DllMain(nullptr, orva::kProcessAttach, nullptr);

}  // namespace
#endif
