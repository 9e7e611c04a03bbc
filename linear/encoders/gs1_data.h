// GS1 data in bracket form: each application identifier (AI) in square brackets, then its field.
#pragma once

#include <string>
#include <string_view>

#include "linear/symbol_record.h"

namespace orva {

/// Stands for FNC1 in reduced data.
constexpr char kReducedFnc1 = '[';

/// Checks the brackets, the AIs and the lengths of their fields. Returns kErrorInvalidData with the
/// reason in the record, or kEncoded with the `reduced` data: no brackets, and kReducedFnc1
/// wherever another AI follows a field whose length is not predefined.
int VerifyGs1Data(SymbolRecord& record, std::string_view data, std::string& reduced);

/// VerifyGs1Data for a caller with room for only a few bytes more than the data: it refuses reduced
/// data that is longer by five bytes or more.
int VerifyGs1DataCopy(SymbolRecord& record, std::string_view data, std::string& out);

/// An AI as it is shown to people, with at least two digits: "(01)".
std::string FormatAiInParentheses(int ai);

}  // namespace orva
