/*
 * Splits bytes into input symbols, using the views in the caller's AztecInput as the read
 * position. ReadAztecSymbol leaves the digit n of an FLG(n) unread, so ReadAztecFlagDigits has to
 * be the next call. AztecSymbolEnds runs the two over the whole data to find where symbols end.
 */
#include "matrix/aztec/input.h"

#include "core/ascii.h"
#include "matrix/aztec/aztec_tables.h"

namespace orva {
namespace {

constexpr char kEscape = '\x1B';

/// Takes the one or two bytes of a symbol that is not an escape sequence.
int TakeByteOrPair(std::string_view& text) {
    // Pairs are tried first, so ". " gives 257 and not 46 and then 32.
    for (int pair = 0; pair < std::ssize(kAztecPairs); ++pair) {
        if (text.starts_with(kAztecPairs[pair])) {
            text.remove_prefix(kAztecPairs[pair].size());
            return kAztecFirstPair + pair;
        }
    }
    const int byte = Byte(text.front());
    text.remove_prefix(1);
    return byte;
}

}  // namespace

int ReadAztecSymbol(AztecInput& input) {
    // Escapes do not apply in the header.
    if (!input.header.empty()) return TakeByteOrPair(input.header);

    const int symbol = TakeByteOrPair(input.data);
    // An ESC that ends the data stands for itself.
    if (symbol != kEscape || !input.escapes || input.data.empty()) return symbol;

    const char next = input.data.front();
    if (IsDigit(next) && DigitValue(next) < 1 << kAztecFlagCountBits) return kAztecFlag;
    if (next == kEscape) input.data.remove_prefix(1);
    return symbol;
}

std::optional<std::string_view> ReadAztecFlagDigits(AztecInput& input) {
    const int count = DigitValue(input.data.front());
    // The view stops at the end of the data, so "312" yields two digits where n asks for three,
    // and the input stays unmoved.
    const std::string_view digits = input.data.substr(1, count);
    if (CountLeadingDigits(digits) < count) return std::nullopt;
    input.data.remove_prefix(1 + count);
    return digits;
}

std::vector<size_t> AztecSymbolEnds(std::string_view data, bool escapes) {
    std::vector<size_t> ends;
    for (AztecInput input{.data = data, .escapes = escapes}; !input.data.empty();) {
        // An FLG(n) ends after its digits: ESC "212A" gives 4 and 5.
        if (ReadAztecSymbol(input) == kAztecFlag && !ReadAztecFlagDigits(input)) return {};
        ends.push_back(data.size() - input.data.size());
    }
    return ends;
}

}  // namespace orva
