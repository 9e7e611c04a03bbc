// Independent barcode readers. Each is shown the symbol on white paper with a quiet zone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <ZXing/ReadBarcode.h>

#include "core/bitmap.h"

namespace orva {

/// ZXing's whole answer. `hints` carries any options beyond the format.
ZXing::Result ScanWithZxing(const Bitmap& symbol, ZXing::BarcodeFormat format,
                            ZXing::DecodeHints hints = {});

/// The bytes that ZXing reads, or nothing when there is no symbol or it does not scan.
std::optional<std::string> ReadWithZxing(const std::optional<Bitmap>& symbol,
                                         ZXing::BarcodeFormat format,
                                         const ZXing::DecodeHints& hints = {});

/// The data of every symbol that ZBar finds, add-ons included, longest first.
std::vector<std::string> ReadWithZbar(const std::optional<Bitmap>& symbol);

/// The bytes that libdmtx reads from a Data Matrix symbol.
std::optional<std::string> ReadWithDmtx(const std::optional<Bitmap>& symbol);

}  // namespace orva
