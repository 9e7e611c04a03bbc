#include "matrix/maxicode/element.h"

#include <algorithm>
#include <string>

#include "core/ascii.h"
#include "core/element.h"
#include "matrix/maxicode/hexagons.h"
#include "orva.h"

namespace orva {
namespace {

constexpr int kUnitedStates = 840;
constexpr int kZipDigits = 5;

/// The four digits that follow the hyphen after a five-digit ZIP code, or four zeros when there are
/// not exactly four.
std::string_view PlusFour(std::string_view afterZip) {
    constexpr std::string_view kNone = "0000";
    if (!afterZip.starts_with('-')) return kNone;
    afterZip.remove_prefix(1);
    return CountLeadingDigits(afterZip) == std::ssize(kNone) ? afterZip.substr(0, kNone.size())
                                                             : kNone;
}

/// The digits that `text` begins with, after any white space and sign, as a number and its count
/// of digits. A US code of five digits is a ZIP+4. A code with no digits is nine zeros. The number
/// is negative, and so out of range, for a negative code and for more than nine digits.
void ParsePostalNumber(std::string_view text, MaxiCarrier& carrier) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    std::string digits(text.substr(0, CountLeadingDigits(text)));
    if (carrier.countryCode == kUnitedStates && digits.size() == kZipDigits) {
        digits += PlusFour(text.substr(kZipDigits));
    }
    carrier.postalDigits = digits.empty() ? kMaxiPostalDigits : static_cast<int>(digits.size());
    carrier.postalNumber =
        digits.size() > kMaxiPostalDigits ? -1 : sign * DecimalValue(std::string_view(digits));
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
        ParsePostalNumber(postalCode, element.carrier);
    } else if (element.mode == kMaxiTextCarrierMode) {
        element.carrier.postalText = postalCode;
    }
    return RenderElement(element, DrawMaxiCode, {buffer, width, height});
}
