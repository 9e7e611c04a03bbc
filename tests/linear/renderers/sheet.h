// Calls a draw function directly, on a sheet with room on every side of the symbol.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "linear/barcode_params.h"
#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/pictures.h"

namespace orva {

/// Where the symbol's top-left corner is on the sheet.
constexpr Point kSheetOrigin{60, 50};

/// Text that is expected at `at`, measured from the symbol's top-left corner.
struct Label {
    std::string_view text;
    Point at;
};

/// Narrow 2, wide 5, 40 dots high, and font "2" should a line be asked for.
inline BarcodeParams Params(std::string_view data, int variant = 0, int familyMode = 0) {
    return {.narrow = 2,
            .wide = 5,
            .height = 40,
            .variant = variant,
            .font = "2",
            .data = data,
            .familyMode = static_cast<FamilyMode>(familyMode)};
}

/// The sheet with the symbol on it; blank when the draw function draws nothing.
Bitmap Sheet(BarcodeFunction draw, BarcodeParams& params, bool expectedResult = true);

/// `sheet` with the labels added in the font of `params`.
Bitmap Labelled(Bitmap sheet, const BarcodeParams& params, std::initializer_list<Label> labels);

/// The size of `text` in the font of `params`.
Rect TextSize(const BarcodeParams& params, std::string_view text);

/// Checks that the symbol has the line `text` with its top-left corner at `at`, and no other.
void ExpectLine(BarcodeFunction draw, BarcodeParams params, std::string_view text, Point at);

/// The smallest rectangle that holds the ink, measured from the symbol's top-left corner.
Rect Ink(const Bitmap& sheet);

/// Row `y` of the symbol as a picture, one character for each of `count` modules from dot `x` on.
std::string Modules(const Bitmap& sheet, int x, int y, int count, int moduleWidth = 2);

void ExpectTurns(BarcodeFunction draw, BarcodeParams params);

/// Checks that the size function reports what the draw function does.
void ExpectSameSize(BarcodeFunction draw, BarcodeFunction measure, BarcodeParams params);

/// Checks that the draw function fails, and neither draws nor reports anything.
void ExpectRefused(BarcodeFunction draw, BarcodeParams params);

/// The export's element without a line, at narrow 2 and wide 5.
inline std::optional<Bitmap> Barcode(const char* type, const std::string& data) {
    return Render(ORVA_BARCODE, type, 60, 0, 2, 5, data.c_str());
}

}  // namespace orva
