// Codes whose bars are all alike and tell a digit by where they stand. A pattern that begins with
// a space has a bar of no width before it.
#include <array>

#include "linear/check_digits.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr std::array<std::string_view, 10> kKoreaPostPatterns = {
    "1313150613", "0713131313", "0417131313", "1506131313", "0413171313",
    "17171313",   "1315061313", "0413131713", "17131713",   "13171713"};

constexpr std::array<std::string_view, 10> kFlattermarkenPatterns = {
    "0504", "18", "0117", "0216", "0315", "0414", "0513", "0612", "0711", "0810"};

}  // namespace

int EncodeKoreaPost(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 6};
    if (const int error = CheckData(record, data, kRule)) return error;

    const std::string digits = PadWithZeros(data, kRule.maxLength);
    const char check = Mod10CheckDigit(DigitSum(digits));
    const std::string written = std::string(digits.rbegin(), digits.rend()) + check;
    return ExpandWithText(record, BuildPattern({kDigitSet, kKoreaPostPatterns}, written),
                          digits + check);
}

int EncodeFlattermarken(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckData(record, data, {.maxLength = 90})) return error;
    return ExpandPattern(record, BuildPattern({kDigitSet, kFlattermarkenPatterns}, data));
}

}  // namespace orva
