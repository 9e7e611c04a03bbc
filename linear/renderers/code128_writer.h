// Collects the codewords of a Code 128 or GS1-128 symbol and follows its code set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "linear/code128_tables.h"

namespace orva {

/// The most data that a symbol takes, in bytes, escapes included.
constexpr size_t kMaxCode128Data = 128;

/// Each code set has the value of its start character.
enum class Code128CodeSet { kA = kCode128StartA, kB = kCode128StartB, kC = kCode128StartC };

struct Code128Message {
    std::vector<uint8_t> codewords;  ///< From the start character on, without check and stop.
    std::string text;                ///< The data characters that they carry.
};

class Code128Writer {
public:
    explicit Code128Writer(Code128CodeSet start);

    /// The set of the next data character: after a Shift, the other of A and B.
    Code128CodeSet NextSet() const;

    bool IsShifted() const { return NextSet() != set_; }
    void EndShift() { shifted_ = false; }

    /// Writes any codeword, shown as `text`, and follows nothing.
    void PutCodeword(int value, std::string_view text = {});

    /// Writes a codeword and follows it if it is a Shift or a switch. A Shift lasts until the next
    /// data character, whatever functions come between.
    void PutFunction(int value);

    /// Writes a character in set A or B; false when the next set does not hold it.
    bool PutCharacter(char c);

    /// Writes two digits in set C.
    void PutPair(char first, char second);

    /// Takes the character, or in set C the two digits, that `data` begins with; false when the
    /// next set does not hold them.
    bool TakeData(std::string_view& data);

    /// The automatic choice: writes the switch or Shift that the character `next` needs, or that
    /// the run of `digits` digits which it begins is worth.
    void ChooseSet(char next, int digits);

    Code128Message Finish() { return std::move(message_); }

private:
    Code128Message message_;
    Code128CodeSet set_;
    bool shifted_ = false;
};

/// The automatic choice of the start character for data that begins with `digits` digits.
Code128CodeSet ChooseCode128Start(int digits, Code128CodeSet otherwise = Code128CodeSet::kB);

/// Removes `prefix` from `data` if it begins so.
constexpr bool TakePrefix(std::string_view& data, std::string_view prefix) {
    if (prefix.empty() || !data.starts_with(prefix)) return false;
    data.remove_prefix(prefix.size());
    return true;
}

}  // namespace orva
