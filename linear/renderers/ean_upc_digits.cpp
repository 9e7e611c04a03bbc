#include "linear/renderers/ean_upc_digits.h"

#include <algorithm>
#include <functional>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/ean_tables.h"

namespace orva {
namespace {

// The weighting factors 2-, 3, 5+ and 5- of the GS1 General Specifications.

constexpr int TwoMinus(int digit) {
    return (2 * digit - 2 * digit / 10) % 10;
}

constexpr int Three(int digit) {
    return 3 * digit % 10;
}

constexpr int FivePlus(int digit) {
    return (5 * digit + 5 * digit / 10) % 10;
}

constexpr int FiveMinus(int digit) {
    return (5 * digit - 5 * digit / 10) % 10;
}

constexpr char PriceCheckDigit(std::string_view price) {
    const auto p = [&](int i) { return DigitValue(price[i]); };
    if (price.size() == 4) {
        const int sum = TwoMinus(p(0)) + TwoMinus(p(1)) + Three(p(2)) + FiveMinus(p(3));
        return DigitChar(Three(sum));
    }
    const int sum =
        FivePlus(p(0)) + TwoMinus(p(1)) + FiveMinus(p(2)) + FivePlus(p(3)) + TwoMinus(p(4));
    int check = 0;
    while ((sum + FiveMinus(check)) % 10 != 0) ++check;
    return DigitChar(check);
}
static_assert(PriceCheckDigit("2875") == '9' && PriceCheckDigit("14685") == '6');

}  // namespace

std::string NormalizeEan13Digits(std::string_view data, size_t count) {
    std::string digits(data.substr(0, count));
    std::ranges::replace_if(digits, std::not_fn(IsDigit), '0');
    return PadWithZeros(digits, count);
}

std::string NormalizeEan8Digits(std::string_view data, size_t count) {
    if (data.size() > count) data.remove_prefix(data.size() - 1 - count);
    return NormalizeEan13Digits(data, count);
}

std::string NormalizeUpceDigits(std::string_view data, size_t count) {
    if (data.size() == 10) {
        // With all five manufacturer digits in use, to compress is to cut as below.
        if (data[4] == '0') return CompressUpce(data);
    } else if (data.size() <= count) {
        return NormalizeEan13Digits(data, count);
    }
    return std::string(data.substr(0, count - 1)) + data.back();
}

std::string FillPriceCheckDigit(std::string_view data, size_t count) {
    std::string filled(data);
    const size_t place = data.find('V');
    if (place >= count || data.size() < count) return filled;

    const std::string_view price = data.substr(place + 1, count - place - 1);
    if ((price.size() == 4 || price.size() == 5) && AllDigits(price)) {
        filled[place] = PriceCheckDigit(price);
    }
    return filled;
}

}  // namespace orva
