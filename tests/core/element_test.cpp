/*
 * Tests the frame that RenderElement puts round a drawing function: it supplies the canvas, checks
 * sizes and data, and merges the result into the caller's buffer. Small drivers on TestElement
 * probe the frame itself, and calls to the exported functions then show that oversized symbols are
 * refused before they draw. The canvas is shared by all elements and keeps its contents until the
 * next one begins, which several tests depend on. The last tests cover the version and the
 * resolution, which is global state too.
 */
#include "core/element.h"

#include <new>
#include <string>

#include <gtest/gtest.h>

#include "core/blit.h"
#include "core/fill.h"
#include "core/paint.h"
#include "orva.h"
#include "tests/support/drawing.h"

namespace orva {
namespace {

struct TestElement {
    ElementTarget target;
    std::string_view data;
    int outWidth = 0;
    int outHeight = 0;
};

// Inks more than the tests report as the out size, so the result shows what the frame cuts off. It
// leaves the out size as the test set it.
bool DrawBlack(TestElement& element) {
    FillRect(*element.target.dst, {0, 0, 64, 64});
    return true;
}

// Takes the element by value, so a driver may change it freely. The result is empty when the call
// fails.
template <typename Driver>
std::optional<Bitmap> RenderWith(TestElement element, Driver driver) {
    return Capture([&](uint8_t* buffer, uint32_t* width, uint32_t* height) {
        return RenderElement(element, driver, {buffer, width, height});
    });
}

TEST(ElementFrame, OrsExactlyTheReportedSizeIntoTheBuffer) {
    TestElement element{.outWidth = 9, .outHeight = 2};
    // Nine dots take two bytes a row, so two rows fill four bytes and the fifth must stay
    // untouched. The second byte shows the merging: 0x05 | 0x80 = 0x85.
    std::array<uint8_t, 5> buffer = {0x00, 0x05, 0x00, 0x00, 0x11};
    EXPECT_EQ(RenderElement(element, DrawBlack, {buffer.data(), nullptr, nullptr}), 0);
    EXPECT_EQ(buffer, (std::array<uint8_t, 5>{0xFF, 0x85, 0xFF, 0x80, 0x11}));

    // An empty width is no failure, and the height is still reported.
    EXPECT_EQ(RenderWith({.outWidth = 0, .outHeight = 7}, DrawBlack), Bitmap(0, 7));
}

TEST(ElementFrame, RefusesWhatItCannotDeliver) {
    // The canvas is 30000 by 10000 dots. Two of the sizes lie one past a limit, and 30000 by 10000
    // itself is accepted below.
    for (auto [width, height] : {Point{-1, 5}, {5, -1}, {30001, 5}, {5, 10001}}) {
        EXPECT_FALSE(RenderWith({.outWidth = width, .outHeight = height}, DrawBlack));
    }
    EXPECT_TRUE(RenderWith({.outWidth = 30000, .outHeight = 10000}, DrawBlack));
    // The element only views the string, a temporary that lives until the end of this full
    // expression and so through the call.
    EXPECT_FALSE(RenderWith({.data = std::string(65536, 'x')}, DrawBlack));
    // An exception from the driver has to come back as a failure and must not leave RenderElement.
    EXPECT_FALSE(RenderWith({}, [](TestElement&) -> bool { throw std::bad_alloc(); }));
}

TEST(ElementFrame, NoDotSurvivesIntoTheNextElement) {
    const Bitmap dots = FromPicture("###\n###\n");
    const std::vector<std::function<void(BitmapDesc&)>> strays = {
        [](BitmapDesc& dst) {
            // Reaches past both far edges of the canvas, at 30040 and 10040.
            FillRect(dst, {29990, 9990, 50, 50});
        },
        [&](BitmapDesc& dst) { BlitBitmap(dst, dots.View(), 703, 90, Rotation::k270, {}); },
        [&](BitmapDesc& dst) {
            PaintModuleRows({{&dst, 40, 50}}, dots.View(), 7, 9);
        },
    };
    for (const auto& stray : strays) {
        // The driver draws and then fails with an out size of 0 by 0, so neither success nor a
        // reported size can tell the frame what to wipe.
        EXPECT_FALSE(RenderWith({}, [&](TestElement& element) {
            stray(*element.target.dst);
            return false;
        }));
        const uint8_t* bits = BlankCanvas().bits;
        EXPECT_EQ(std::count(bits, bits + ORVA_MAX_BUFFER_SIZE, 0), ORVA_MAX_BUFFER_SIZE);
    }
}

bool CanvasIsBlank() {
    // The canvas keeps what the last element drew until the next one begins.
    static const uint8_t* const bits = BlankCanvas().bits;
    // BlankCanvas is called on the first use alone. Calling it again would wipe the canvas and
    // hide the very ink this looks for; later calls read through the kept pointer.
    return std::count(bits, bits + ORVA_MAX_BUFFER_SIZE, 0) == ORVA_MAX_BUFFER_SIZE;
}

TEST(ElementFrame, RefusesAnElementTooLargeForTheCanvasBeforeDrawingIt) {
    // Also fetches the canvas pointer before the first of the calls below.
    ASSERT_TRUE(CanvasIsBlank());
    const std::vector<std::pair<const char*, ElementCall>> calls = {
        {"EAN-13 with add-on, its bars alone fitting",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             // The 95 modules of an EAN-13 take 28500 dots at 300 each, so it is the add-on that
             // exceeds 30000.
             return ORVA_BARCODE(buffer, width, height, "EAN13+5", 9000, 1, 300, 600,
                                 "123456789012");
         }},
        {"Code 128 of narrow 30000",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_BARCODE(buffer, width, height, "128", 100, 1, 30000, 30000, "12345");
         }},
        {"block wider than the canvas",
         [](uint8_t* buffer, uint32_t*, uint32_t*) {
             return ORVA_BLOCK(buffer, 30001, 100, "850", "3", 1, 1, 0, 0, 0, "x");
         }},
        {"text of huge dots",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_TEXT(buffer, width, height, "850", "3", 2000, 2000, "AB");
         }},
        {"QR Code of cell 32767",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_QRCODE(buffer, width, height, 'M', 32767, 'A', 2, 0, 0, "HELLO");
         }},
        {"Data Matrix of module 32767",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_DMATRIX(buffer, width, height, 0, 0, 0, 0, 32767, 0, 0, "HELLO");
         }},
        {"Aztec Code of module 32767",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_AZTEC(buffer, width, height, 32767, 0, 0, 0, 1, 0, 5, "HELLO");
         }},
        {"PDF417 of module 32767",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_PDF417(buffer, width, height, 0, 0, 0, 32767, 32767, 0, 0, 0, "HELLO");
         }},
        {"MicroPDF417 of module 32767",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_MPDF417(buffer, width, height, 32767, 32767, 0, "HELLO");
         }},
        {"Codablock F of module 32767",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_CODABLOCK(buffer, width, height, 32767, 32767, "HELLO");
         }},
        {"TLC39 whose Code 39 alone fits",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             // The width fits: a character is 3 * 300 + 7 * 100 = 1600 dots, and 9.5 of them make
             // 15200. The height does not, since the bars of 9000 and the flag's overhang of 2250
             // already pass 10000.
             return ORVA_TLC39(buffer, width, height, 9000, 100, 300, 2, 500, "123456,ABCDEFGH");
         }},
        {"TLC39 of sizes 32767",
         [](uint8_t* buffer, uint32_t* width, uint32_t* height) {
             return ORVA_TLC39(buffer, width, height, 32767, 32767, 32767, 32767, 32767,
                               "123456,ABC");
         }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_FALSE(Capture(call)) << name;
        // A symbol refused halfway would have left ink behind.
        EXPECT_TRUE(CanvasIsBlank()) << name;
    }
}

TEST(Library, ReportsItsVersion) {
    EXPECT_STREQ(GetVerInfo(), "1.03");
}

TEST(Library, KeepsTheLastValidResolution) {
    EXPECT_EQ(Resolution(), 203);
    // The steps build on each other: 7 and -1 are no valid selectors and keep the value set before
    // them. The last step restores the initial 203 for tests that run later.
    for (auto [selector, dpi] : {std::pair{1, 300}, {7, 300}, {2, 600}, {-1, 600}, {0, 203}}) {
        SetResolution(selector);
        EXPECT_EQ(Resolution(), dpi);
    }
}

}  // namespace
}  // namespace orva
