// The BARCODE element: one linear barcode, of a type chosen by keyword.
#include "core/element.h"

#include <algorithm>
#include <string>

#include "linear/barcode_types.h"
#include "linear/renderers/ean_upc.h"
#include "orva.h"
#include "text/text.h"

namespace orva {
namespace {

/// The narrow widths from which the readable line grows no further.
constexpr int kLargestTextSize = 4;
constexpr int kLargestEanTextSize = 10;

/// The blank modules that an EAN/UPC element keeps after its add-on.
constexpr int kAddOnSpareModules = 2;

/// The band of digits below an EAN/UPC symbol is this many dots for each of narrow + 1.
constexpr int kDigitBandStep = 8;

std::string ReadableFont(const BarcodeTypeEntry& type, int narrow) {
    const int size = std::clamp(narrow, 1, type.eanStyle ? kLargestEanTextSize : kLargestTextSize);
    std::string font(type.textFont);
    font.back() = static_cast<char>(font.back() + size - 1);
    return font;
}

/// False when the type's draw function refuses and has left the canvas blank.
bool DrawSymbol(const BarcodeTypeEntry& type, BarcodeParams& params) {
    if (params.narrow < 1 || !FitsCanvas(params.narrow, params.height)) return false;
    if (params.readable != kNoReadableLine && type.leftDigit) {
        params.target.x += kOutsideDigitModules * params.narrow;
    }
    return type.drawFunction(params) || params.target.dst->drawnCorner != Point{};
}

/// The room that an EAN/UPC element has beside its main symbol for an add-on, in modules.
constexpr int AddOnModules(int addOnDigits) {
    switch (addOnDigits) {
        case 2: return kAddOnGap + kAddOn2Modules + kAddOnSpareModules;
        case 5: return kAddOnGap + kAddOn5Modules + kAddOnSpareModules;
        default: return 0;
    }
}
static_assert(AddOnModules(2) == 32 && AddOnModules(5) == 59);

/// Grows the element to hold the add-on and the digits. False when it then exceeds the canvas.
bool MakeRoomAroundEan(const BarcodeTypeEntry& type, BarcodeParams& params) {
    const int64_t narrow = params.narrow;
    int64_t width = params.outWidth + AddOnModules(type.variant) * narrow;
    int64_t height = params.outHeight;
    if (params.readable != kNoReadableLine) {
        width += (type.leftDigit + type.rightDigit) * narrow * kOutsideDigitModules;
        height = params.height + (narrow + 1) * kDigitBandStep;
    }
    if (!FitsCanvas(width, height)) return false;
    params.outWidth = static_cast<int>(width);
    params.outHeight = static_cast<int>(height);
    return true;
}

bool DrawBarcode(std::string_view keyword, BarcodeParams& params) {
    SetTextContext(FamilyMode::k0, {});
    const BarcodeTypeEntry* type = FindBarcodeType(keyword);
    if (!type) return false;

    const std::string font = ReadableFont(*type, params.narrow);
    params.font = font;
    params.variant = type->variant;
    if (params.data.empty()) return !type->eanStyle || MakeRoomAroundEan(*type, params);

    // An EAN/UPC element outgrows its bars, so its whole size is known to fit before any is drawn.
    if (BarcodeParams measured = params;
        type->eanStyle && type->sizeFunction(measured) && !MakeRoomAroundEan(*type, measured)) {
        return false;
    }
    return DrawSymbol(*type, params) && (!type->eanStyle || MakeRoomAroundEan(*type, params));
}

}  // namespace
}  // namespace orva

int ORVA_BARCODE(uint8_t* buffer, uint32_t* width, uint32_t* height, const char* type,
                 int32_t barHeight, int32_t readable, int32_t narrow, int32_t wide,
                 const char* data) {
    using namespace orva;
    BarcodeParams element{.narrow = narrow,
                          .wide = wide,
                          .height = barHeight,
                          .readable = UnsignedLow16(readable),
                          .data = data};
    const auto draw = [type](BarcodeParams& params) { return DrawBarcode(type, params); };
    return RenderElement(element, draw, {buffer, width, height});
}
