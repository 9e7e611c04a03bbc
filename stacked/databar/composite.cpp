/*
 * Encodes the data of a composite component into rows of element widths. PackGs1DataBits first
 * makes a bit field of a chosen capacity. For CC-A the bits become base 928 codewords, while CC-B
 * and CC-C go through PDF417 byte compaction behind a linkage codeword. Error correction is then
 * appended, and each row is drawn as modules and measured into elements. CC-A and CC-B share one
 * path, in which the length of the bit field decides between them; failure to pack gives no rows.
 */
#include "stacked/databar/composite.h"

#include <algorithm>
#include <array>

#include "stacked/databar/encodation.h"
#include "stacked/pdf417/error_correction.h"
#include "stacked/pdf417/rows.h"

namespace orva {
namespace {

/// Tells a PDF417 or MicroPDF417 reader that the symbol is a composite component.
constexpr uint16_t kLinkageCodeword = 920;

// The light modules at either end of a row.
constexpr int kCcQuietZone = 1;
constexpr int kCccQuietZone = 2;

// Derives the other row addresses from the first: the centre is 32 further on, and the right one
// another 32, except with two columns, where it equals the centre. CcaSize(4, 3, 4, 40) gives 40,
// 72 and 104.
constexpr MicroPdfSize CcaSize(int columns, int rows, int eccCount, int firstAddress) {
    constexpr int kAddressStep = 32;
    return {.columns = columns,
            .rows = rows,
            .eccCount = eccCount,
            .leftAddress = firstAddress,
            .centreAddress = firstAddress + kAddressStep,
            .rightAddress = firstAddress + (columns == 2 ? 1 : 2) * kAddressStep,
            .omitsLeftAddress = columns == 3};
}

/// By columns, then by rows. CC-B has the sizes of MicroPDF417.
constexpr std::array kCcaSizes = {
    CcaSize(2, 5, 4, 39), CcaSize(2, 6, 4, 1),   CcaSize(2, 7, 5, 32),  CcaSize(2, 8, 5, 8),
    CcaSize(2, 9, 6, 14), CcaSize(2, 10, 6, 43), CcaSize(2, 12, 7, 20),

    CcaSize(3, 4, 4, 11), CcaSize(3, 5, 5, 1),   CcaSize(3, 6, 6, 5),   CcaSize(3, 7, 7, 15),
    CcaSize(3, 8, 7, 21),

    CcaSize(4, 3, 4, 40), CcaSize(4, 4, 5, 43),  CcaSize(4, 5, 6, 46),  CcaSize(4, 6, 7, 34),
    CcaSize(4, 7, 8, 29),
};

// In bits. Each gives exactly the data codewords of one size.
constexpr std::array kCc2Capacities = {59, 78, 88, 108, 118, 138, 167, 208, 256, 296, 336};
constexpr std::array kCc3Capacities = {78, 98, 118, 138, 167, 208, 304, 416, 536, 648, 768};
constexpr std::array kCc4Capacities = {78,  108, 138, 167, 197,  208, 264,
                                       352, 496, 672, 840, 1016, 1184};
// The longest CC-A field. No table above has a capacity between this and 208, so the bit count
// alone tells CC-A from CC-B.
constexpr int kMaxCcaBits = 197;

constexpr int kCcaBase = 928;
// 2 to the power 69 is just below 928 to the power 7, so 69 bits fit in 7 codewords.
constexpr int kGroupBits = 69;
constexpr int kGroupCodewords = 7;

/// A number in base 928, lowest place first.
using Base928Number = std::array<int, kGroupCodewords>;

// Goes from the lowest place up, so that each place has received its carry before it is reduced.
// The highest is not reduced, and stays below 928 only because the numbers here fit in 69 bits.
constexpr void Carry(Base928Number& number) {
    for (int place = 0; place + 1 < kGroupCodewords; ++place) {
        number[place + 1] += number[place] / kCcaBase;
        number[place] %= kCcaBase;
    }
}

constexpr std::array<Base928Number, kGroupBits> InitBase928Powers() {
    std::array<Base928Number, kGroupBits> powers{};
    Base928Number power = {1};
    for (Base928Number& entry : powers) {
        entry = power;
        for (int& digit : power) digit *= 2;
        Carry(power);
    }
    return powers;
}

constexpr auto kPowersOfTwo = InitBase928Powers();

/// The size of that many columns whose data codewords are exactly `codewords`.
const MicroPdfSize& FindSize(std::span<const MicroPdfSize> sizes, int columns,
                             const PdfCodewords& codewords) {
    // The result is dereferenced at once, so a matching size must exist, which ties the capacity
    // tables to the size tables. For example, 59 bits make 6 codewords, and 5 rows of 2 columns
    // less 4 for error correction hold 6.
    return *std::ranges::find_if(sizes, [&](const MicroPdfSize& size) {
        return size.columns == columns && size.Capacity() == std::ssize(codewords);
    });
}

/// What CC-B consists of, and CC-C after its length.
void CompactCompositeBytes(PdfCodewords& codewords, std::span<const uint8_t> bytes) {
    codewords.push_back(kLinkageCodeword);
    codewords.push_back(PdfByteLatch(bytes.size()));
    CompactPdf417Bytes(codewords, bytes);
}

/// The codewords of CC-A or CC-B, error correction included, and the size that they fill.
struct CcCodewords {
    MicroPdfSize size;
    PdfCodewords values;
};

CcCodewords BuildCcaCodewords(int columns, const BitWriter& bits) {
    PdfCodewords codewords = CompactBitsBase928(bits);
    // The size has to be found while the codewords are still data alone, since error correction
    // would change the count it is matched by.
    const MicroPdfSize& size = FindSize(kCcaSizes, columns, codewords);
    AppendPdfEcc(codewords, size.eccCount);
    return {size, std::move(codewords)};
}

CcCodewords BuildCcbCodewords(int columns, const BitWriter& bits) {
    PdfCodewords codewords;
    // The capacities above kMaxCcaBits are all multiples of 8, so the field fills whole bytes.
    CompactCompositeBytes(codewords, bits.Bytes());
    const MicroPdfSize& size = FindSize(kMicroPdfSizes, columns, codewords);
    AppendPdfEcc(codewords, size.eccCount);
    return {size, std::move(codewords)};
}

PdfCodewords BuildCccCodewords(const CccSize& size, const BitWriter& bits) {
    const int eccCount = PdfEccCount(size.eccLevel);
    // The length codeword counts all data codewords, itself included, but not the error
    // correction.
    PdfCodewords codewords = {static_cast<uint16_t>(size.rows * size.columns - eccCount)};
    CompactCompositeBytes(codewords, bits.Bytes());
    AppendPdfEcc(codewords, eccCount);
    return codewords;
}

CcRowBuffer BuildCcRows(const CcCodewords& codewords) {
    CcRowBuffer rows(codewords.size.rows);
    BitWriter modules;
    for (int row = 0; row < codewords.size.rows; ++row) {
        // One writer serves all rows. Without clearing it, the elements measured from module 0
        // would include the rows before.
        modules.Clear();
        AppendMicroPdfRow(modules, codewords.size, codewords.values, row);
        rows[row] = ElementsOfModules(modules, 0, modules.Size(), kCcQuietZone);
    }
    return rows;
}

CccRowBuffer BuildCccRows(const CccSize& size, const PdfCodewords& codewords) {
    CccRowBuffer rows(size.rows);
    BitWriter modules;
    for (int row = 0; row < size.rows; ++row) {
        modules.Clear();
        AppendPdfRow(modules, size, codewords, row);
        rows[row] = ElementsOfModules(modules, 0, modules.Size(), kCccQuietZone);
    }
    return rows;
}

CcRowBuffer EncodeCcaOrCcb(std::string_view data, int columns, CcCapacityTable capacities) {
    const std::optional<Gs1DataField> field =
        PackGs1DataBits(data, {.symbol = Gs1Symbol::kCcaOrCcb, .capacities = capacities});
    if (!field) return {};
    return BuildCcRows(field->bits.Size() <= kMaxCcaBits ? BuildCcaCodewords(columns, field->bits)
                                                         : BuildCcbCodewords(columns, field->bits));
}

}  // namespace

PdfCodewords CompactBitsBase928(const BitWriter& bits) {
    PdfCodewords codewords;
    for (int start = 0; start < bits.Size(); start += kGroupBits) {
        const int count = std::min(kGroupBits, bits.Size() - start);
        Base928Number number{};
        for (int i = 0; i < count; ++i) {
            if (!GetBit(bits.Bytes().data(), start + i)) continue;
            // The first bit of a group weighs most: bits 101 add the powers 2 and 0, for codeword
            // 5. At most 69 powers with places below 928 are added, which an int holds easily, so
            // a single carry after the loop is enough.
            std::ranges::transform(number, kPowersOfTwo[count - 1 - i], number.begin(),
                                   std::plus());
        }
        Carry(number);
        // Highest place first. A last group of 59 bits writes places 5 to 0, leading zeros
        // included, as the codeword count must depend only on the bit count.
        for (int place = count / 10; place >= 0; --place) codewords.push_back(number[place]);
    }
    return codewords;
}

// The column count and the capacity table must belong together, or FindSize would have no size to
// find.
CcRowBuffer EncodeCompositeCc2(std::string_view data) {
    return EncodeCcaOrCcb(data, 2, kCc2Capacities);
}

CcRowBuffer EncodeCompositeCc3(std::string_view data) {
    return EncodeCcaOrCcb(data, 3, kCc3Capacities);
}

CcRowBuffer EncodeCompositeCc4(std::string_view data) {
    return EncodeCcaOrCcb(data, 4, kCc4Capacities);
}

CccRowBuffer EncodeCompositeCcc(std::string_view data, int maxColumns) {
    const std::optional<Gs1DataField> field =
        PackGs1DataBits(data, {.symbol = Gs1Symbol::kCcc, .maxColumns = maxColumns});
    if (!field) return {};
    // The packer has settled rows, columns and error correction level within `maxColumns`; the
    // codewords and the rows must both use that same size.
    return BuildCccRows(field->cccSize, BuildCccCodewords(field->cccSize, field->bits));
}

}  // namespace orva
