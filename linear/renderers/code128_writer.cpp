/*
 * Builds the codeword list one element at a time and keeps track of the code set that a reader
 * would be in after it. The constructor writes the start character, so that comes first. An
 * automatic reading calls ChooseSet before TakeData, because TakeData does not switch sets and
 * refuses what the current one lacks.
 */
#include "linear/renderers/code128_writer.h"

#include "core/ascii.h"

namespace orva {
namespace {

using enum Code128CodeSet;

/// The shortest run of digits that is worth set C.
constexpr int kMinDigitsForSetC = 4;

constexpr bool SetHolds(Code128CodeSet set, char c) {
    if (set == kA) return Byte(c) < '`';
    return set == kB && Byte(c) >= ' ' && Byte(c) <= 127;
}

}  // namespace

Code128Writer::Code128Writer(Code128CodeSet start) : set_(start) {
    message_.codewords.reserve(kMaxCode128Data);
    PutCodeword(static_cast<int>(start));
}

Code128CodeSet Code128Writer::NextSet() const {
    if (!shifted_ || set_ == kC) return set_;
    return set_ == kA ? kB : kA;
}

void Code128Writer::PutCodeword(int value, std::string_view text) {
    message_.codewords.push_back(value);
    for (char c : text) message_.text += c;
}

void Code128Writer::PutFunction(int value) {
    PutCodeword(value);
    if (value == kCode128Shift && set_ != kC) shifted_ = true;
    if (value == kCode128CodeA) set_ = kA;
    if (value == kCode128CodeB) set_ = kB;
    if (value == kCode128CodeC) set_ = kC;
}

bool Code128Writer::PutCharacter(char c) {
    const bool held = SetHolds(NextSet(), c);
    if (held) PutCodeword(Code128ValueOf(c), {&c, 1});
    // A pending Shift ends here even when the character was refused and nothing was written.
    EndShift();
    return held;
}

void Code128Writer::PutPair(char first, char second) {
    const std::array digits = {first, second};
    const std::string_view pair(digits.data(), digits.size());
    PutCodeword(DecimalValue(pair), pair);
    EndShift();
}

bool Code128Writer::TakeData(std::string_view& data) {
    if (set_ == kC && CountLeadingDigits(data.substr(0, 2)) == 2) {
        PutPair(data[0], data[1]);
        data.remove_prefix(2);
        return true;
    }
    if (!PutCharacter(data.front())) return false;
    data.remove_prefix(1);
    return true;
}

void Code128Writer::ChooseSet(char next, int digits) {
    if (IsShifted()) return;
    // An odd run first gives one digit to the current set: of "12345" in set B, "1" stays there
    // and "2345" then moves to set C. The order of the checks matters, since a control character
    // after set C needs the switch to B and then the Shift.
    if (set_ != kC && digits >= kMinDigitsForSetC && digits % 2 == 0) PutFunction(kCode128CodeC);
    if (set_ == kC && digits < 2) PutFunction(kCode128CodeB);
    if (set_ == kA && !SetHolds(kA, next)) PutFunction(kCode128CodeB);
    if (set_ == kB && Byte(next) < ' ') PutFunction(kCode128Shift);
}

Code128CodeSet ChooseCode128Start(int digits, Code128CodeSet otherwise) {
    return digits >= kMinDigitsForSetC ? kC : otherwise;
}

}  // namespace orva
