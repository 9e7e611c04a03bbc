#include "matrix/maxicode/element.h"

#include <algorithm>

#include "core/ascii.h"
#include "core/element.h"
#include "matrix/maxicode/hexagons.h"
#include "orva.h"

namespace orva {
namespace {

/// The number that `text` begins with, after any white space and sign; 0 when there is none.
/// It is negative, and so out of range, when it has too many digits.
int ParsePostalNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    const int digits = CountLeadingDigits(text);
    return digits > kMaxiPostalDigits ? -1 : sign * DecimalValue(text.substr(0, digits));
}

}  // namespace

void MeasureMaxiCode(MaxiCodeElement& element) {
    const Rect bounds = MaxiSymbolBounds();
    element.outWidth = bounds.width;
    element.outHeight = bounds.height;
}

bool DrawMaxiCode(MaxiCodeElement& element) {
    MeasureMaxiCode(element);
    const auto codewords = BuildMaxiCodewords(element.mode, element.carrier, element.data);
    if (!codewords) return false;
    DrawMaxiSymbol(element.target, *codewords);
    return true;
}

}  // namespace orva

int ORVA_MAXICODE(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t mode,
                  int32_t serviceClass, int32_t countryCode, const char* postalCode,
                  const char* data) {
    using namespace orva;
    MaxiCodeElement element{
        .mode = UnsignedLow16(mode),
        .carrier = {.countryCode = Low16(countryCode), .serviceClass = Low16(serviceClass)},
        .data = data};
    if (element.mode == kMaxiNumericCarrierMode) {
        element.carrier.postalNumber = ParsePostalNumber(postalCode);
    } else if (element.mode == kMaxiTextCarrierMode) {
        element.carrier.postalText = postalCode;
    }
    return RenderElement(element, DrawMaxiCode, {buffer, width, height});
}
