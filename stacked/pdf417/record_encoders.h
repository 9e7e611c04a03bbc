// The encoders that write MicroPDF417 and PDF417 into a SymbolRecord, `narrow` dots a module.
#pragma once

#include <string_view>

#include "linear/symbol_record.h"

namespace orva {

/// A flag of `outputOptions`: the symbol programs the reader.
constexpr int kPdfReaderInitialisation = 16;

/// An option could not be met. The symbol is written without it, and `errorText` names it.
constexpr int kWarningPdfOption = 2;

/// No memory for the codewords or the rows, which are then incomplete.
constexpr int kErrorPdfNoMemory = 11;

/// `option2` asks for 1 to 4 columns, or with 0 or less for the size that the data fills best, and
/// receives the columns chosen. Symbology::kTlc39 links the symbol to a Code 39 one.
/// Returns kEncoded, kWarningPdfOption, kErrorTooLong for too much data or as AppendBlankRows, or
/// kErrorPdfNoMemory.
int EncodeMicroPdf417(SymbolRecord& record, std::string_view data);

// EncodePdf417Symbol's failures, beside that of AppendBlankRows.
constexpr int kPdfTooManyCodewords = 2;
constexpr int kPdfTooManyRows = 4;

/// PDF417 with MicroPDF417's compaction, truncated for Symbology::kPdf417Truncated. `option1` is
/// the error correction level, or -1; `option2` the data columns, or 0, which may grow by one.
/// Returns kEncoded, one of these failures, kErrorTooLong as AppendBlankRows, or kErrorPdfNoMemory.
int EncodePdf417Symbol(SymbolRecord& record, std::string_view data);

constexpr int kErrorPdfOther = 9;

/// EncodePdf417Symbol with the options checked, and an error text for every result but kEncoded:
/// kWarningPdfOption, kErrorTooLong for too much data, or kErrorPdfOther.
int EncodePdf417SymbolChecked(SymbolRecord& record, std::string_view data);

}  // namespace orva
