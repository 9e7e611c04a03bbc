// Distributes the data of a Codablock F symbol over rows of Code 128 symbol values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "linear/code128_tables.h"

namespace orva {

constexpr int kMinCodablockRows = 2;
constexpr int kMaxCodablockRows = 44;

/// The slots at the end of the last row that hold the check characters K1 and K2.
constexpr int kCodablockCheckSlots = 2;

/// Stands for FNC1 in GS1 data.
constexpr char kCodablockFnc1 = '[';

/// The code sets, by the value that selects each at the start of a row.
enum class CodablockSet : uint8_t { kA = kCode128Shift, kB = kCode128CodeB, kC = kCode128CodeC };

struct CodablockRows {
    int columns = 0;
    std::vector<uint8_t> slots;               ///< Row after row, up to the check slots.
    std::vector<CodablockSet> rowSets;        ///< In which each row starts.
    CodablockSet lastSet = CodablockSet::kA;  ///< In force at the check slots.
};

/// `data` is not empty and `columns` at least 4. Nothing when more than 44 rows are needed.
std::optional<CodablockRows> BuildCodablockRows(std::string_view data, int columns, bool gs1);

}  // namespace orva
