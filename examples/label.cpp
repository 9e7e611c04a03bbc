// Composes a 4 x 6 inch shipping label at 203 dots per inch and saves it as a PNG.

#include <orva.h>

#include "page.h"

namespace {

// The page is 812 x 1218 dots, and the positions below are dots from its top-left corner.
constexpr int kWidth = 4 * 203;
constexpr int kHeight = 6 * 203;
constexpr int kMargin = 28;
constexpr int kRule = 4;

Element BitmapText(const char* font, const char* text) {
    return Draw(ORVA_TEXT, "UTF-8", font, 1.0F, 1.0F, text);
}

// One size serves for both size arguments, which keeps them equal.
Element ScalableText(float points, const char* text) {
    return Draw(ORVA_TEXT, "UTF-8", "0", points, points, text);
}

// An element 600 dots wide starts at (812 - 600) / 2 = 106. One wider than the page gets a
// negative x and loses its dots beyond both edges.
void PlaceCentred(Page& page, int y, const Element& element) {
    page.Place((kWidth - element.width) / 2, y, element);
}

// Fills the label down to the rule at y = 400: the sender and the QR code above the rule at 164,
// the recipient below it.
void DrawAddresses(Page& page) {
    page.Place(kMargin, 24, BitmapText("1", "FROM"));
    // The block ends at x = 28 + 480 = 508, clear of the QR code at 660.
    page.Place(kMargin, 44,
               DrawBlock(480, 110, "UTF-8", "2", 1.0F, 1.0F, /*lineSpacing=*/4, /*align=*/1,
                         /*fit=*/0, "Nordlys Instruments AS\nSjøgata 14\n9008 Tromsø\nNorway"));
    page.Place(660, 24,
               Draw(ORVA_QRCODE, 'M', /*cellWidth=*/4, 'A', /*model=*/2, /*mask=*/7, /*maxWidth=*/0,
                    "https://example.com/t/4711081542"));
    page.Fill(0, 164, kWidth, kRule);

    page.Place(kMargin, 182, BitmapText("1", "SHIP TO"));
    page.Place(kMargin, 200, ScalableText(20, "Zoë Müller-Łukasik"));
    // The width leaves kMargin on both sides, and the block ends at y = 264 + 130 = 394, just
    // above the rule at 400.
    page.Place(kMargin, 264,
               DrawBlock(kWidth - 2 * kMargin, 130, "UTF-8", "0", 14.0F, 14.0F, /*lineSpacing=*/2,
                         /*align=*/1, /*fit=*/0,
                         "Harbor Research Lab, Dock 3\n1200 Alaskan Way\nSeattle WA 98101, USA"));
    page.Fill(0, 400, kWidth, kRule);
}

void DrawRouting(Page& page) {
    page.Place(kMargin, 422,
               Draw(ORVA_MAXICODE, /*mode=*/2, /*serviceClass=*/1, /*countryCode=*/840, "981010000",
                    "4711081542"));
    // This upright rule starts at the top of the rule at 400 and runs 240 dots to the one at 640,
    // so the three join without a gap.
    page.Fill(266, 400, kRule, 240);
    page.Place(326, 414, ScalableText(30, "WA 981 9-01"));
    page.Place(330, 516,
               Draw(ORVA_BARCODE, "EAN128", /*height=*/104, /*readable=*/0, /*narrow=*/4,
                    /*wide=*/4, "42098101"));
    page.Fill(0, 640, kWidth, 3 * kRule);

    page.Place(kMargin, 664, ScalableText(18, "EXPRESS  ·  2.4 kg  ·  1 of 1"));
    // The bars end at y = 734 + 170 = 904, which leaves 56 dots above the next rule.
    PlaceCentred(page, 734,
                 Draw(ORVA_BARCODE, "128", /*height=*/170, /*readable=*/2, /*narrow=*/4, /*wide=*/4,
                      "NL4711081542US"));
    page.Fill(0, 960, kWidth, 3 * kRule);
}

// The same text is printed and put into both the PDF417 and the Data Matrix symbol, so the three
// agree.
void DrawContents(Page& page) {
    const char* const lot = "Lot 4711 best before 2027-03-31 ref A12B";
    page.Place(kMargin, 990, BitmapText("2", lot));
    page.Place(kMargin, 1036,
               Draw(ORVA_PDF417, /*areaWidth=*/320, /*areaHeight=*/160, /*level=*/2,
                    /*moduleWidth=*/2, /*rowHeight=*/10, /*maxRows=*/0, /*maxColumns=*/4,
                    /*truncated=*/0, lot));
    page.Place(372, 1040,
               Draw(ORVA_DMATRIX, /*boxWidth=*/150, /*boxHeight=*/150, /*rectangle=*/0,
                    /*escape=*/0, /*moduleSize=*/6, /*columns=*/0, /*rows=*/0, lot));
    // These are the first 12 digits of an EAN-13. Its 13th is the check digit: 17 + 3 * 22 = 83,
    // which makes it 7.
    page.Place(564, 1040,
               Draw(ORVA_BARCODE, "EAN13", /*height=*/120, /*readable=*/1, /*narrow=*/2, /*wide=*/2,
                    "590123412345"));
}

// The parts can be drawn in any order, since Place and Fill only ever turn dots black.
Page ComposeLabel() {
    Page page(kWidth, kHeight);
    DrawAddresses(page);
    DrawRouting(page);
    DrawContents(page);
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    return RunExample(argc, argv, ComposeLabel);
}
