/*
 * Draws linear barcodes through the library's element function and checks size, dots and refusals
 * across the keyword table. DataFor supplies data that a type accepts, Render gives no bitmap when
 * the element is refused, and SizeOf, InkBounds and Cropped measure what was drawn. Some expected
 * images come from a second call, either with equivalent settings or with the text line drawn
 * alone. One test changes the global text context and puts the default back.
 */
#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "linear/barcode_types.h"
#include "orva.h"
#include "tests/support/drawing.h"

namespace orva {
namespace {

// The count is compared with the library's own table, so a type added there has to be added here
// too.
constexpr const char* kKeywords[] = {
    "CODA",     "11",      "11C",     "128",     "128M",   "25",     "25C",    "25I",     "25S",
    "39",       "39C",     "93",      "93C",     "CPOST",  "DPI",    "DPL",    "EAN128",  "EAN128M",
    "EAN13",    "EAN13+2", "EAN13+5", "EAN8",    "EAN8+2", "EAN8+5", "EAN14",  "ITF14",   "MSINC",
    "MSI",      "MSIC",    "MSICC",   "PLESSEY", "PLANET", "POST",   "IMAIL",  "FIM",     "TELEPEN",
    "TELEPENN", "UPCA",    "UPCA+2",  "UPCA+5",  "UPCE",   "UPCE+2", "UPCE+5", "LOGMARS", "CODE49",
};

const char* DataFor(std::string_view type) {
    if (type == "CODA") return "A123B";
    if (type == "FIM") return "A";
    if (type == "IMAIL") return "01234567094987654321";
    return type == "CPOST" || type.starts_with("DP") ? "12345678901" : "123456789012345678";
}

std::pair<int, int> SizeOf(const std::optional<Bitmap>& element) {
    return {element.value().Width(), element.value().Height()};
}

TEST(BarcodeElement, EveryKeywordDrawsItsDataAndRefusesOtherData) {
    EXPECT_EQ(BarcodeTypes().size(), std::size(kKeywords));
    for (const char* type : kKeywords) {
        SCOPED_TRACE(type);
        const auto element = Render(ORVA_BARCODE, type, 40, 1, 2, 5, DataFor(type));
        EXPECT_TRUE(element && !IsEmpty(InkBounds(*element)));
        EXPECT_FALSE(Render(ORVA_BARCODE, type, 40, 1, 2, 5, "12345\xC1"));
    }
    for (const char* unknown : {"ean13", "", "25 ", "EAN"}) {
        EXPECT_FALSE(Render(ORVA_BARCODE, unknown, 40, 1, 2, 5, "123456789012"));
    }
}

TEST(BarcodeElement, RefusesSizesOutOfRange) {
    for (const char* type : kKeywords) {
        SCOPED_TRACE(type);
        for (int size : {INT_MIN, -1, 10'001, INT_MAX}) {
            EXPECT_FALSE(Render(ORVA_BARCODE, type, size, 1, 2, 5, DataFor(type))) << size;
            EXPECT_FALSE(Render(ORVA_BARCODE, type, 40, 1, size, size, DataFor(type))) << size;
        }
        EXPECT_FALSE(Render(ORVA_BARCODE, type, 40, 1, 0, 5, DataFor(type)));
    }
    // Empty data would give a blank element, yet the narrow width is still checked.
    EXPECT_FALSE(Render(ORVA_BARCODE, "UPCA+5", 40, 1, INT_MAX, 0, ""));
    // EAN14 does not use the wide width, so even INT_MIN is let through and draws what 0 draws.
    EXPECT_EQ(Render(ORVA_BARCODE, "EAN14", 9, 0, 2, INT_MIN, "1").value(),
              Render(ORVA_BARCODE, "EAN14", 9, 0, 2, 0, "1").value());
}

TEST(BarcodeElement, RefusesWideElementsThatAreNotWiderThanNarrowOnes) {
    // At a narrow width of 2: refused, or drawn as with the wide width `drawnAs`.
    constexpr std::optional<int> kRefused;
    // A wide width of 0 becomes a multiple of the narrow one for some types: "25" takes 3 x 2 = 6
    // dots and "CODA" 2 x 2 = 4.
    const struct {
        const char* type;
        int wide;
        std::optional<int> drawnAs;
    } cases[] = {
        // clang-format off
        // Wide elements as given.
        {"39", 0, kRefused}, {"39", 1, kRefused}, {"39", 2, kRefused}, {"39", 3, 3},
        {"39C", 2, kRefused}, {"LOGMARS", 1, kRefused},
        {"CPOST", 0, kRefused}, {"CPOST", 2, kRefused}, {"CPOST", 3, 3},
        // 0 counts the width digits of the pattern in narrow widths.
        {"25", 0, 6}, {"25", 1, kRefused}, {"25", 2, kRefused}, {"25", 3, 3},
        {"25C", 2, kRefused}, {"25I", 1, kRefused}, {"25S", 0, 6}, {"DPL", 2, kRefused},
        {"ITF14", 0, 6}, {"ITF14", 1, kRefused}, {"ITF14", 2, kRefused}, {"ITF14", 3, 3},
        {"CODA", 0, 4}, {"CODA", 2, kRefused}, {"11C", 0, 4}, {"11", 1, kRefused},
        {"MSI", 0, 4}, {"MSICC", 2, kRefused}, {"PLESSEY", 0, 6}, {"PLESSEY", 2, kRefused},
        {"TELEPEN", 0, 6}, {"TELEPENN", 2, kRefused}, {"TELEPENN", 3, 3},
        // The space between bars.
        {"POST", 0, kRefused}, {"POST", 1, 1}, {"PLANET", 0, kRefused}, {"PLANET", 1, 1},
        // Ignored, or, by FIM, taken as it comes.
        {"93", 0, 5}, {"EAN14", 1, 5}, {"128", 0, 5}, {"EAN13+2", 0, 5}, {"IMAIL", 0, 5},
        {"CODE49", 1, 5}, {"FIM", 1, 1},
        // clang-format on
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.type) + " wide " + std::to_string(each.wide));
        const auto element =
            Render(ORVA_BARCODE, each.type, 40, 0, 2, each.wide, DataFor(each.type));
        const BarcodeTypeEntry& type = *FindBarcodeType(each.type);
        BarcodeParams measured{.narrow = 2,
                               .wide = each.wide,
                               .height = 40,
                               .variant = type.variant,
                               .data = DataFor(each.type)};
        // The size function is asked directly as well: it must refuse the same cases as the
        // drawing.
        EXPECT_EQ(type.sizeFunction(measured), each.drawnAs.has_value());
        if (!each.drawnAs) {
            EXPECT_FALSE(element);
            continue;
        }
        // Needed before the comparison, since two refused elements would compare equal.
        ASSERT_TRUE(element && !IsEmpty(InkBounds(*element)));
        EXPECT_EQ(element,
                  Render(ORVA_BARCODE, each.type, 40, 0, 2, *each.drawnAs, DataFor(each.type)));
    }
}

TEST(BarcodeElement, EmptyDataGivesABlankElement) {
    EXPECT_EQ(Render(ORVA_BARCODE, "25", 40, 1, 2, 5, ""), Bitmap(0, 0));
    // UPCA keeps room for the digits at its sides even without data: 8 modules on each side at 2
    // dots make 32.
    EXPECT_EQ(Render(ORVA_BARCODE, "UPCA", 40, 1, 2, 5, ""), Bitmap(32, 64));
    EXPECT_EQ(Render(ORVA_BARCODE, "39", 40, 1, 2, 0, ""), Bitmap(0, 0));
}

TEST(BarcodeElement, TheLineGrowsWithTheNarrowWidthAndHasItsOwnTextContext) {
    for (const auto& [narrow, font] : {std::pair{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {7, "4"}}) {
        // Under this context text comes out as spaces, so a line that still shows proves that the
        // element does not use the caller's context.
        TextContext hidingEverything;
        hidingEverything.remap.fill(' ');
        SetTextContext(FamilyMode::k0, hidingEverything);
        const Bitmap element = Render(ORVA_BARCODE, "93", 50, 1, narrow, 0, "Ab#").value();

        SetTextContext(FamilyMode::k0, {});
        TextRequest line{.text = "Ab#", .font = font};
        const Bitmap expected = Drawn(element.Width(), element.Height() - 55, [&](BitmapDesc& dst) {
            line.target = {&dst};
            DrawText(line);
        });
        // DrawText fills in outHeight inside the lambda, so it is known from here on. The 55 dots
        // above the line are 50 of bars and 5 of space.
        ASSERT_EQ(element.Height(), 55 + line.outHeight);
        EXPECT_EQ(Cropped(element, {0, 55, element.Width(), line.outHeight}), expected);
    }
    // 0x10000 does not switch the line on: the height stays 50. The width is 8 dots of start, 32
    // for each of the two digit pairs and 9 of stop.
    EXPECT_EQ(SizeOf(Render(ORVA_BARCODE, "25", 50, 0x10000, 2, 5, "1234")), std::pair(81, 50));
}

TEST(BarcodeElement, MakesRoomForAddOnsAndOutsideDigits) {
    // An add-on of two digits takes 20 modules and one of five takes 47, each behind 12 of space,
    // which gives the 32 and 59.
    const struct {
        const char* type;
        int readable;
        int modules;
        int firstBar;
    } cases[] = {{"EAN13", 0, 95, 0},           {"EAN13", 1, 8 + 95, 8},
                 {"EAN8+5", 1, 67 + 59, 0},     {"UPCA", 1, 8 + 95 + 8, 8},
                 {"UPCA+2", 1, 8 + 95 + 32, 8}, {"UPCE+2", 0, 52 + 32, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        const auto element =
            Render(ORVA_BARCODE, each.type, 50, each.readable, 3, 0, DataFor(each.type));
        ASSERT_EQ(SizeOf(element), std::pair(3 * each.modules, each.readable ? 82 : 50));
        // The top row crosses bars and no digits, so its first ink is the first bar, at 3 x 8 = 24
        // dots where a digit stands to the left.
        EXPECT_EQ(InkBounds(Cropped(*element, {0, 0, 90, 1})).x, 3 * each.firstBar);
    }

    // The digit fonts stop growing at "@9", which a narrow width of 10 chooses.
    const auto leftDigit = [](int narrow) {
        const Bitmap element =
            Render(ORVA_BARCODE, "EAN13", 50, 1, narrow, 0, "590123412345").value();
        const Rect ink = InkBounds(Cropped(element, {0, 0, 8 * narrow, element.Height()}));
        return std::pair(ink.width, ink.height);
    };
    EXPECT_NE(leftDigit(9), leftDigit(10));
    EXPECT_EQ(leftDigit(12), leftDigit(10));

    // Seven digits leave none for the add-on: its 32 modules are kept but stay blank.
    const Bitmap withoutAddOn = Render(ORVA_BARCODE, "EAN8+2", 50, 0, 1, 0, "1234567").value();
    EXPECT_EQ(withoutAddOn.Width(), 67 + 32);
    EXPECT_EQ(InkBounds(withoutAddOn), (Rect{0, 0, 67, 50}));
}

}  // namespace
}  // namespace orva
