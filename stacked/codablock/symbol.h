#pragma once

#include <string_view>

#include "linear/symbol_record.h"

namespace orva {

/// Appends the rows of a Codablock F symbol, `narrow` dots a module, without the lines between and
/// around them. With InputMode::kGs1 the symbol starts with FNC1, and "[" stands for another.
/// Returns kEncoded, or kErrorTooLong for no data, too much, or as ExpandPattern does.
int EncodeCodablockF(SymbolRecord& record, std::string_view data);

}  // namespace orva
