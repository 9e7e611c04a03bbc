/*
 * Turns a byte string into a MicroPDF417 or PDF417 symbol, appended row by row to a SymbolRecord.
 * Both kinds take the same path: DataCodewords compacts the data, a size or grid is chosen from
 * the codeword count, error correction is added, and WriteRows draws the result. The size has to
 * be settled before the error correction, since it decides how much padding comes first. The
 * record brings the options in and takes error texts out. Both writers run inside WithMemory,
 * which turns a failed allocation into a return code.
 */
#include "stacked/pdf417/record_encoders.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/stretch.h"
#include "stacked/pdf417/error_correction.h"
#include "stacked/pdf417/micro_encodation.h"
#include "stacked/pdf417/rows.h"

namespace orva {
namespace {

constexpr uint16_t kLinkageFlag = 918;
constexpr uint16_t kReaderInitialisation = 921;
// A latch to text with no text after it decodes to nothing, so it can fill spare places without
// adding characters.
constexpr uint16_t kPadding = kPdfLatchToText;

constexpr int kMaxMicroColumns = 4;
constexpr int kAutomaticColumns = 0;
constexpr int kAutomaticLevel = -1;

// The result has no padding, length descriptor or error correction yet; the callers count it to
// choose a size and then add these.
PdfCodewords DataCodewords(const SymbolRecord& record, std::string_view data, bool linked) {
    MicroPdfRunList runs = BuildMicroPdfRuns(data, linked);
    SmoothMicroPdfModes(runs);

    PdfCodewords codewords;
    codewords.reserve(kMaxPdfCodewords);
    // The flags stand ahead of all compacted data, the linkage flag first when both are present.
    if (linked) codewords.push_back(kLinkageFlag);
    if (record.outputOptions & kPdfReaderInitialisation) codewords.push_back(kReaderInitialisation);
    CompactMicroPdfRuns(codewords, data, runs);
    return codewords;
}

/// Appends to the record all the rows that `appendRow` lays out for a grid or a size.
template <typename Shape, typename RowLayout>
int WriteRows(SymbolRecord& record, const Shape& shape, const PdfCodewords& codewords,
              RowLayout appendRow) {
    BitWriter modules;
    for (int row = 0; row < shape.rows; ++row) {
        // One buffer serves all the rows; without this each row would begin with the modules of
        // those above it.
        modules.Clear();
        appendRow(modules, shape, codewords, row);
        // Widened before multiplying, so that a large `narrow` cannot overflow an int before
        // AppendBlankRows gets the width.
        const int64_t dots = int64_t{modules.Size()} * record.narrow;
        if (const int error = AppendBlankRows(record, 1, dots)) return error;
        StretchBitRow(modules.Bytes(), SymbolRow(record, record.rows - 1), modules.Size(),
                      record.narrow, 1, 0);
    }
    return kEncoded;
}

/// The size with the fewest rows that holds `count` codewords in so many columns, or null.
const MicroPdfSize* SizeWithColumns(int columns, int count) {
    // The table is sorted by columns and then rows, so the first match is also the lowest. A
    // request of 0 or less matches nothing and gives null.
    const auto found = std::ranges::find_if(kMicroPdfSizes, [=](const MicroPdfSize& size) {
        return size.columns == columns && size.Capacity() >= count;
    });
    return found != kMicroPdfSizes.end() ? &*found : nullptr;
}

/// The size with the least room to spare, or null. Of equals it is the narrowest, except that
/// 4 x 6 takes the place of 1 x 20.
const MicroPdfSize* AutomaticSize(int count) {
    const MicroPdfSize* best = nullptr;
    for (const MicroPdfSize& size : kMicroPdfSizes) {
        // 1 x 20 has to be skipped outright, because the strict comparison below keeps the earlier
        // of two equal sizes. It can still be had by asking for 1 column.
        if (size.Capacity() < count || (size.columns == 1 && size.rows == 20)) continue;
        if (!best || size.Capacity() < best->Capacity()) best = &size;
    }
    return best;
}

/// `count` is that of the data and error correction codewords.
int ChoosePdfColumns(int requested, int count) {
    constexpr double kRowsPerColumn = 3;
    // 100 codewords give sqrt(33.3) = 5.77, so 6 columns.
    const int columns = requested > 0
                            ? std::min(requested, kMaxPdfColumns)
                            : static_cast<int>(std::lround(std::sqrt(count / kRowsPerColumn)));
    // Only one column is added, which may not be enough: 182 codewords in 2 columns move to 3, but
    // 300 in 1 column move to 2 and still need too many rows.
    return count / columns > kMaxPdfRows ? columns + 1 : columns;
}

int WriteMicroPdf417(SymbolRecord& record, std::string_view data) {
    PdfCodewords codewords = DataCodewords(record, data, record.symbology == Symbology::kTlc39);
    const int count = static_cast<int>(codewords.size());

    int result = kEncoded;
    const MicroPdfSize* size = SizeWithColumns(record.option2, count);
    if (!size) {
        size = AutomaticSize(count);
        if (!size) return RefuseSymbol(record, kErrorTooLong, "Input data too long");
        // Falling back to an automatic size is worth a warning only if columns were asked for; 0
        // and negative values already mean automatic.
        if (record.option2 > kAutomaticColumns) {
            result = kWarningPdfOption;
            record.errorText = record.option2 > kMaxMicroColumns
                                   ? "Specified width out of range"
                                   : "Specified symbol size too small for data";
        }
    }
    record.option2 = size->columns;

    // Capacity() is at least `count` here, so this only ever pads. With the error correction
    // appended next, the codewords fill columns * rows exactly, as AppendMicroPdfRow needs.
    codewords.resize(size->Capacity(), kPadding);
    AppendPdfEcc(codewords, size->eccCount);
    if (const int error = WriteRows(record, *size, codewords, AppendMicroPdfRow)) return error;
    return result;
}

int WritePdf417Symbol(SymbolRecord& record, std::string_view data) {
    PdfCodewords codewords = DataCodewords(record, data, false);
    const int dataCount = static_cast<int>(codewords.size());

    PdfGrid grid{.eccLevel = SelectPdf417EccLevel(record.option1, dataCount),
                 .truncated = record.symbology == Symbology::kPdf417Truncated};
    const int count = dataCount + PdfEccCount(grid.eccLevel);
    if (count > kMaxPdfCodewords) return kPdfTooManyCodewords;

    codewords.insert(codewords.begin(), 0);  // The length descriptor's place.
    // 20 data codewords at level 2 make a count of 28, hence 3 columns. With the descriptor, 29
    // codewords take 10 rows, which leaves one of the 30 places for padding.
    grid.columns = ChoosePdfColumns(record.option2, count);
    grid.rows = PdfRowsFor(count + 1, grid.columns);
    if (grid.rows > kMaxPdfRows) return kPdfTooManyRows;
    // Filling the last row can pass the limit even when the count did not: 920 codewords in 30
    // columns take 31 rows, or 930 places.
    if (grid.Codewords() > kMaxPdfCodewords) return kPdfTooManyCodewords;

    ComputePdf417Ecc(codewords, grid, kPadding);
    return WriteRows(record, grid, codewords, AppendPdfRow);
}

/// `write` with a shortage of memory as its result.
int WithMemory(int (*write)(SymbolRecord&, std::string_view), SymbolRecord& record,
               std::string_view data) {
    try {
        return write(record, data);
    } catch (const std::bad_alloc&) {
        return kErrorPdfNoMemory;
    }
}

}  // namespace

int EncodeMicroPdf417(SymbolRecord& record, std::string_view data) {
    return WithMemory(WriteMicroPdf417, record, data);
}

int EncodePdf417Symbol(SymbolRecord& record, std::string_view data) {
    return WithMemory(WritePdf417Symbol, record, data);
}

// If both options are out of range, the text about the columns replaces the one about the level.
int EncodePdf417SymbolChecked(SymbolRecord& record, std::string_view data) {
    int result = kEncoded;
    if (record.option1 < kAutomaticLevel || record.option1 > kMaxPdfEccLevel) {
        record.option1 = kAutomaticLevel;
        record.errorText = "Security value out of range";
        result = kWarningPdfOption;
    }
    if (record.option2 < kAutomaticColumns || record.option2 > kMaxPdfColumns) {
        record.option2 = kAutomaticColumns;
        record.errorText = "Number of columns out of range";
        result = kWarningPdfOption;
    }

    // kPdfTooManyCodewords and kWarningPdfOption are both 2, so this result must be translated and
    // not passed on. A refusal takes precedence over a pending warning, and a shortage of memory
    // ends in the default case.
    switch (EncodePdf417Symbol(record, data)) {
        case kEncoded: return result;
        case kPdfTooManyCodewords:
            return RefuseSymbol(record, kErrorTooLong, "Input string too long");
        case kPdfTooManyRows:
            return RefuseSymbol(record, kErrorTooLong,
                                "Data too long for specified number of columns");
        default: return RefuseSymbol(record, kErrorPdfOther, "Something strange happened");
    }
}

}  // namespace orva
