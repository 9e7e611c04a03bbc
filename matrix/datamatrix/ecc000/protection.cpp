/*
 * Protects payload bits with a convolutional code and writes the prefix that names the code. Each
 * step shifts the registers, takes in new bits and appends one parity bit per output, which adds
 * up to the number that CountEcc000CodedBits gives. CheckEcc000Type must accept a type before it
 * is convolved or counted, because both functions dereference the search result untested.
 */
#include "matrix/datamatrix/ecc000/protection.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/bits.h"

namespace orva {
namespace {

/// Each input bit of a step enters a shift register of `tailSteps` + 1 bits. The registers lie
/// side by side in one word, the first at its top, and shift down.
struct ConvolutionalCode {
    int eccType;
    int inputs;
    int outputs;
    int tailSteps;                 ///< The steps that flush the registers.
    // All registers must fit in 32 bits; the widest set here takes 2 * 12 = 24.
    std::array<uint32_t, 4> taps;  ///< Each output is the parity of these bits of the word.
};

constexpr uint32_t kTopBit = 0x80000000;

constexpr auto kCodes = std::to_array<ConvolutionalCode>({
    {kDataMatrixEcc000, 1, 1, 0, {kTopBit}},
    {kDataMatrixEcc050, 3, 4, 3, {0x81700000, 0x3D000000, 0x74C00000, 0xCED00000}},
    {kDataMatrixEcc080, 2, 3, 11, {0xD7211900, 0x4CE92C00, 0x870E9500}},
    {kDataMatrixEcc100, 1, 2, 15, {0xA7E10000, 0xDA170000}},
    {kDataMatrixEcc140, 1, 4, 13, {0x892C0000, 0x99F40000, 0xED5C0000, 0xED7C0000}},
});

constexpr int kPrefixRepeats = 3;
constexpr int kPrefixLevelBits = 4;

auto FindCode(int eccType) {
    // The remainder lets the types from kFirstEcc000RingType on share the codes of those below it.
    return std::ranges::find(kCodes, eccType % kFirstEcc000RingType, &ConvolutionalCode::eccType);
}

int CountSteps(const ConvolutionalCode& code, int payloadBits) {
    // Ten bits in ECC 050 take 4 steps and 3 more for the tail, so 7 * 4 = 28 coded bits.
    return DivideRoundingUp(payloadBits, code.inputs) + code.tailSteps;
}

void AppendRepeated(BitWriter& stream, int value, int count) {
    for (int bit = count - 1; bit >= 0; --bit) stream.AppendRun(value >> bit & 1, kPrefixRepeats);
}

}  // namespace

DataMatrixStatus CheckEcc000Type(int eccType) {
    if (eccType < 0 || eccType >= kDataMatrixEcc200) return DataMatrixStatus::kEccTypeOutOfRange;
    if (FindCode(eccType) == kCodes.end()) return DataMatrixStatus::kUnsupportedEccType;
    return DataMatrixStatus::kOk;
}

DataMatrixStatus WriteEcc000EccPrefix(int eccType, BitWriter& stream) {
    if (const auto status = CheckEcc000Type(eccType); Failed(status)) return status;

    const int level = eccType % kFirstEcc000RingType;
    const int kind = level == kDataMatrixEcc000 ? 0b11 : 0b10;
    // Only the low two bits are written, so ~0b10 comes out as 01 and ~0b11 as 00.
    AppendRepeated(stream, eccType < kFirstEcc000RingType ? kind : ~kind, 2);
    if (level != kDataMatrixEcc000) AppendRepeated(stream, level - 1, kPrefixLevelBits);
    return DataMatrixStatus::kOk;
}

void ConvolveEcc000Bits(int eccType, const BitWriter& payload, BitWriter& stream) {
    const ConvolutionalCode& code = *FindCode(eccType);
    uint32_t registers = 0;
    int position = 0;
    for (int step = CountSteps(code, payload.Size()); step > 0; --step) {
        registers >>= 1;
        for (int input = 0; input < code.inputs; ++input) {
            const uint32_t entry = kTopBit >> input * (code.tailSteps + 1);
            // Once the payload is used up, zeros fill the last step and then flush the registers.
            const bool bit = position < payload.Size() && payload.Read(position++, 1);
            // The shift has moved the last bit of the register above into this place, so a 0 must
            // clear it, not just leave it.
            registers = bit ? registers | entry : registers & ~entry;
        }
        for (int output = 0; output < code.outputs; ++output) {
            stream.Append(std::popcount(registers & code.taps[output]) % 2, 1);
        }
    }
}

int CountEcc000CodedBits(int eccType, int payloadBits) {
    const ConvolutionalCode& code = *FindCode(eccType);
    return code.outputs * CountSteps(code, payloadBits);
}

}  // namespace orva
