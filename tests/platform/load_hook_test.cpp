#include "platform/load_hook.h"

#include <gtest/gtest.h>

#include "orva.h"
#include "tests/support/drawing.h"
#include "text/kit/kit.h"

namespace orva {
namespace {

bool Draws(const char* font) {
    const auto text = Render(ORVA_TEXT, "850", font, 10, 10, "A");
    return text && !IsEmpty(InkBounds(*text));
}

TEST(LoadHook, StartsTheFontKitOnProcessAttachAndAtNoOtherTime) {
#ifndef _WIN32  // There the loader calls only a DLL's DllMain.
    EXPECT_TRUE(Draws("0"));
#endif
    ASSERT_EQ(InitKit(), KitStatus::kOk);  // A start-up that got no further.
    for (uint32_t reason : {0, 2, 3}) {
        EXPECT_EQ(DllMain(nullptr, reason, nullptr), 1);
        EXPECT_FALSE(Draws("0"));
        EXPECT_TRUE(Draws("1"));
    }
    for (uint32_t reason : {1, 0, 2, 3}) {
        EXPECT_EQ(DllMain(nullptr, reason, nullptr), 1);
        EXPECT_TRUE(Draws("0"));
    }
}

}  // namespace
}  // namespace orva
