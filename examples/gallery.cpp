// Draws one symbol of every type under its name and saves the sheet as a PNG.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <orva.h>

#include "page.h"
#include "samples.h"

namespace {

struct Exhibit {
    std::string name;
    Element symbol;
};

std::vector<Exhibit> DrawExhibits() {
    constexpr int kRune = 300;  // The size selector of an Aztec Rune.
    const char* const data = "Lot 4711 best before 2027-03-31";
    // The Aztec calls take the length of their data as well, like the 2 before "42" below.
    const int length = static_cast<int>(std::strlen(data));
    std::vector<Exhibit> exhibits = {
        {"QR Code", Draw(ORVA_QRCODE, 'M', 5, 'A', 2, 7, 0, data)},
        {"QR Code Model 1", Draw(ORVA_QRCODE, 'M', 5, 'A', 1, 7, 0, data)},
        {"Data Matrix", Draw(ORVA_DMATRIX, 150, 150, 0, 0, 6, 0, 0, data)},
        {"Aztec Code", Draw(ORVA_AZTEC, 6, 0, 0, 0, 1, 0, length, data)},
        {"Aztec Rune", Draw(ORVA_AZTEC, 6, kRune, 0, 0, 1, 0, 2, "42")},
        {"MaxiCode", Draw(ORVA_MAXICODE, 4, 0, 0, "", data)},
        {"PDF417", Draw(ORVA_PDF417, 300, 200, 2, 2, 8, 0, 3, 0, data)},
        {"MicroPDF417", Draw(ORVA_MPDF417, 2, 6, 2, data)},
        {"Codablock F", Draw(ORVA_CODABLOCK, 8, 2, data)},
        {"TLC39", Draw(ORVA_TLC39, 40, 2, 5, 2, 6, "123456,ABC123")},
    };
    for (const Sample& sample : kDataBarSamples) {
        // A '|' in the sample's data marks it as a composite, which the caption then says.
        exhibits.push_back(
            {std::string(sample.type) + (std::strchr(sample.data, '|') ? " composite" : ""),
             Draw(ORVA_RSS, sample.type, 2, 1, 22, 25, sample.data)});
    }
    for (const Sample& sample : kBarcodeSamples) {
        const int height = std::strcmp(sample.type, "CODE49") == 0 ? 16 : 60;  // Of each row.
        exhibits.push_back(
            {sample.type, Draw(ORVA_BARCODE, sample.type, height, 2, 2, 5, sample.data)});
    }
    return exhibits;
}

// Lays the exhibits out in rows, each caption above its symbol. The first pass only records
// positions, because Page needs its height when it is built and that is known only after the last
// symbol has been measured.
Page ComposeGallery() {
    constexpr int kWidth = 1600;
    constexpr int kGap = 36;
    constexpr int kCaptionHeight = 30;

    struct Placed {
        int x;
        int y;
        Element element;
    };
    std::vector<Placed> sheet;
    int x = kGap;
    int y = kGap;
    // The lowest edge so far with its gap; it becomes the top of the next row.
    int bottom = 0;
    for (const auto& [name, symbol] : DrawExhibits()) {
        const Element caption = Draw(ORVA_TEXT, "UTF-8", "0", 8.0F, 8.0F, name.c_str());
        const int width = std::max(caption.width, symbol.width) + kGap;
        // `width` already includes the gap, so a margin stays free on the right: from x = 1200 an
        // exhibit 364 dots wide just fits, and one of 365 starts a new row.
        if (x + width > kWidth) {
            x = kGap;
            y = bottom;
        }
        sheet.push_back({x, y, caption});
        sheet.push_back({x, y + kCaptionHeight, symbol});
        x += width;
        // In the first row, a symbol 150 dots high gives 36 + 30 + 150 + 36 = 252.
        bottom = std::max(bottom, y + kCaptionHeight + symbol.height + kGap);
    }

    Page page(kWidth, bottom);
    for (const Placed& placed : sheet) page.Place(placed.x, placed.y, placed.element);
    return page;
}

}  // namespace

// ComposeGallery is handed over uncalled, so that RunExample can check the arguments first and
// catch what the drawing throws.
int main(int argc, char** argv) {
    return RunExample(argc, argv, ComposeGallery);
}
