#include "stacked/codablock/encodation.h"

#include <utility>

#include "core/ascii.h"
#include "linear/code128_mode.h"

namespace orva {
namespace {

using enum CodablockSet;

constexpr uint8_t kNoBreakSpace = 160;
constexpr int kMinDigitsForSetC = 6;

/// Past the end of the data it is 0.
uint8_t ByteAt(std::string_view data, size_t position) {
    return position < data.size() ? Byte(data[position]) : 0;
}

bool StartsWithDigitPair(std::string_view data) {
    return IsDigit(ByteAt(data, 0)) && IsDigit(ByteAt(data, 1));
}

bool NeedsFnc4(uint8_t byte) {
    return byte > 0x7F;
}

bool IsOnlyInA(uint8_t byte) {
    return ClassifyCode128Char(byte) == Code128Mode::kShiftA;
}

bool IsOnlyInB(uint8_t byte) {
    return ClassifyCode128Char(byte) == Code128Mode::kShiftB;
}

int GetCodablockValue(uint8_t byte) {
    return Code128ValueOf(byte & 0x7F);
}

CodablockSet ChooseCodablockStartSet(std::string_view data) {
    if (StartsWithDigitPair(data)) return kC;
    const uint8_t byte = ByteAt(data, 0);
    return IsOnlyInA(byte) || byte == kNoBreakSpace ? kA : kB;
}

/// Whether the first byte of `data`, which `set` lacks, is shifted rather than latched to.
bool ShouldShift(CodablockSet set, std::string_view data) {
    const uint8_t next = ByteAt(data, 1);
    if (set == kB) return IsOnlyInB(next) && !NeedsFnc4(next);
    return set == kA && IsOnlyInA(next) && IsOnlyInB(ByteAt(data, 2));
}

class RowBuilder {
public:
    RowBuilder(std::string_view data, int columns, bool gs1) : rest_(data), gs1_(gs1) {
        rows_.columns = columns;
        rows_.slots.reserve(data.size() + 2 * static_cast<size_t>(columns));
    }

    std::optional<CodablockRows> Build() && {
        OpenRow(ChooseCodablockStartSet(rest_));
        if (gs1_) Emit(kCode128Fnc1);
        while (!rest_.empty() && RowCount() <= kMaxCodablockRows) {
            if (slotsLeft_ == 0) OpenRow(ChooseCodablockStartSet(rest_));
            EncodeNext();
        }

        if (slotsLeft_ < kCodablockCheckSlots || RowCount() < kMinCodablockRows) {
            FillUpTo(0);
            OpenRow(kA);
        }
        FillUpTo(kCodablockCheckSlots);
        if (RowCount() > kMaxCodablockRows) return std::nullopt;
        rows_.lastSet = set_;
        return std::move(rows_);
    }

private:
    int RowCount() const { return static_cast<int>(rows_.rowSets.size()); }

    bool IsFnc1(char c) const { return gs1_ && c == kCodablockFnc1; }

    void OpenRow(CodablockSet set) {
        rows_.rowSets.push_back(set);
        set_ = set;
        slotsLeft_ = rows_.columns;
    }

    void Emit(int value) {
        rows_.slots.push_back(value);
        --slotsLeft_;
    }

    void Latch(CodablockSet set) {
        Emit(set == kA ? kCode128CodeA : set == kB ? kCode128CodeB : kCode128CodeC);
        set_ = set;
    }

    /// Latches to and fro, which carries no data, until `slotsLeft` are left in the row.
    void FillUpTo(int slotsLeft) {
        while (slotsLeft_ > slotsLeft) Latch(set_ == kA ? kB : kA);
    }

    /// True ahead of an even run of enough digits, in which FNC1 counts as a pair, when the row has
    /// room for more than the latch and one pair.
    bool ShouldLatchToC() const {
        if (slotsLeft_ <= 2) return false;
        int run = 0;
        for (char c : rest_) {
            if (!IsDigit(c) && !IsFnc1(c)) break;
            run += IsFnc1(c) ? 2 : 1;
        }
        return run >= kMinDigitsForSetC && run % 2 == 0;
    }

    void EncodeNext() {
        if (IsFnc1(rest_.front())) {
            Emit(kCode128Fnc1);
            rest_.remove_prefix(1);
        } else if (StartsWithDigitPair(rest_) && (set_ == kC || ShouldLatchToC())) {
            if (set_ != kC) Latch(kC);
            Emit(DecimalValue(rest_.substr(0, 2)));
            rest_.remove_prefix(2);
        } else {
            EncodeByte(Byte(rest_.front()));
        }
    }

    /// In set A or B. A byte whose values do not all fit the row waits for the next one.
    void EncodeByte(uint8_t byte) {
        const bool staysInA = set_ == kA && !IsOnlyInB(byte);
        const CodablockSet set = staysInA || IsOnlyInA(byte) ? kA : kB;
        const bool changesSet = set != set_;
        if (1 + changesSet + NeedsFnc4(byte) > slotsLeft_) return FillUpTo(0);

        const bool shifts = changesSet && ShouldShift(set_, rest_);
        if (changesSet && !shifts) Latch(set);
        // FNC4 goes first, since a shift holds for one symbol character only.
        if (NeedsFnc4(byte)) Emit(set_ == kA ? kCode128Fnc4InA : kCode128Fnc4InB);
        if (shifts) Emit(kCode128Shift);
        Emit(GetCodablockValue(byte));
        rest_.remove_prefix(1);
    }

    std::string_view rest_;
    bool gs1_;
    CodablockRows rows_;
    CodablockSet set_ = kA;
    int slotsLeft_ = 0;
};

}  // namespace

std::optional<CodablockRows> BuildCodablockRows(std::string_view data, int columns, bool gs1) {
    return RowBuilder(data, columns, gs1).Build();
}

}  // namespace orva
