// The data formats of ECC 000-140: which characters each has, and how it packs them into bits.
#pragma once

#include <string>
#include <string_view>

#include "core/bit_writer.h"
#include "matrix/datamatrix/request.h"

namespace orva {

/// The character code in which the caller gives ECC 000-140 data and takes descriptors.
enum class DataMatrixLibraryMode { kAscii = 0, kEbcdic = 1 };

/// Sets the library mode for all later symbols. It is kAscii at first.
void ResetDataMatrixModules(DataMatrixLibraryMode mode);

/// Sets whether later data is checked against its format, as it is at first. Unchecked, a foreign
/// character is packed as a space, or in the 7-bit formats without its top bit.
void SetDataMatrixCheckMode(bool check);

/// The caller's data in ASCII.
std::string TranslateEcc000Data(std::string_view data);

/// A format's two-character descriptor in the caller's code: the packing, then the length field.
/// It is empty on failure.
DataMatrixStatus GetEcc000Descriptor(int formatId, std::string& descriptor);

/// How many bits PackEcc000Data writes for `dataLength` characters.
DataMatrixStatus SetUpEcc000Format(int formatId, int dataLength, int& dataBits);

/// On kBadData `position` is that of the first byte outside the format, from 1; otherwise 0.
DataMatrixStatus CheckEcc000Data(int formatId, std::string_view data, int& position);

/// Appends the CRC, the length and the packed characters.
DataMatrixStatus PackEcc000Data(int formatId, std::string_view data, BitWriter& bits);

/// PackEcc000Data after CheckEcc000Data, unless checks are switched off.
DataMatrixStatus EncodeEcc000DataBits(int formatId, std::string_view data, BitWriter& bits);

/// Appends the code of 5, 9 or 12 bits for a format ID from 1 to 656.
DataMatrixStatus WriteEcc000FormatId(int formatId, BitWriter& bits);

/// The CRC-16 of the format ID's two bytes and the data.
int ComputeEcc000Crc(int formatId, std::string_view data);

}  // namespace orva
