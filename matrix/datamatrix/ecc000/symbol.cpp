/*
 * Builds the symbol in a fixed order: translate the characters, pack them behind the format ID,
 * choose a size, then form the bit stream and place its modules. Sizing counts the same start bit,
 * prefix and coded payload that MakeStream writes, so the two must change together. The scrambling
 * covers the whole data area, fill included.
 */
#include "matrix/datamatrix/ecc000/symbol.h"

#include <string>
#include <vector>

#include "matrix/datamatrix/ecc000/byte_tables.h"
#include "matrix/datamatrix/ecc000/format.h"
#include "matrix/datamatrix/ecc000/placement.h"
#include "matrix/datamatrix/ecc000/protection.h"
#include "matrix/datamatrix/ecc000/sizes.h"

namespace orva {
namespace {

DataMatrixStatus WritePayload(int formatId, std::string_view data, BitWriter& payload) {
    const DataMatrixStatus status = WriteEcc000FormatId(formatId, payload);
    return Failed(status) ? status : EncodeEcc000DataBits(formatId, data, payload);
}

/// The bits of the data area, for a type that has been checked.
std::vector<uint8_t> MakeStream(int eccType, const BitWriter& payload, int capacity) {
    BitWriter stream(capacity);
    stream.Append(0, 1);
    // The status can be dropped because sizing has already written this prefix for the same type.
    WriteEcc000EccPrefix(eccType, stream);
    ConvolveEcc000Bits(eccType, payload, stream);
    // Not negative, since the chosen capacity is at least the total that sizing counted.
    stream.AppendRun(false, capacity - stream.Size());

    std::vector<uint8_t> bytes(stream.Bytes().begin(), stream.Bytes().end());
    RandomizeEcc000Bits(bytes);
    return bytes;
}

}  // namespace

DataMatrixStatus EncodeEcc000(const DataMatrixRequest& request, ModuleMatrix& out) {
    const std::string data = TranslateEcc000Data(request.data);
    BitWriter payload;
    // Packing comes before sizing, so bad data is reported ahead of a bad size.
    if (const auto status = WritePayload(request.formatId, data, payload); Failed(status)) {
        return status;
    }
    Ecc000Budget budget;
    const int length = static_cast<int>(data.size());
    if (const auto status = SizeEcc000Characters(request, length, budget); Failed(status)) {
        return status;
    }

    const Ecc000Layout layout{.rows = budget.size.side,
                              .columns = budget.size.side,
                              .borderWidth = request.borderWidth,
                              .mirrored = request.mirrored,
                              .inRings = request.eccType >= kFirstEcc000RingType};
    return PlaceEcc000Modules(MakeStream(request.eccType, payload, budget.size.capacity), layout,
                              out);
}

DataMatrixStatus EncodeEcc000FromBits(const DataMatrixRequest& request, const BitWriter& dataBits) {
    Ecc000Budget budget;
    const DataMatrixStatus status = SizeEcc000Symbol(request, dataBits.Size(), budget);
    return Failed(status) ? status : DataMatrixStatus::kUnsupported;
}

// XOR undoes itself, so a second call restores the stream. The index is not checked against the
// table; side 49 gives at most 2209 bits, or 277 bytes.
void RandomizeEcc000Bits(std::span<uint8_t> stream) {
    for (size_t i = 0; i < stream.size(); ++i) stream[i] ^= kEcc000RandomBytes[i];
}

}  // namespace orva
