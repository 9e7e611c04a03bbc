#pragma once

#include <string>

#include "linear/symbol_record.h"
#include "tests/support/pictures.h"
#include "tests/support/readers.h"

namespace orva {

/// A record's rows: '#' for a bar's dot, '.' for a space's, a line a row.
inline std::string Picture(const SymbolRecord& record) {
    std::string picture;
    for (int row = 0; row < record.rows; ++row) {
        for (int x = 0; x < record.width; ++x) {
            picture += GetSymbolModule(record, row, x) ? '#' : '.';
        }
        picture += '\n';
    }
    return picture;
}

/// What ZXing reads in the picture of a single row.
inline std::optional<std::string> ReadPicture(std::string_view picture, ZXing::BarcodeFormat format,
                                              ZXing::DecodeHints hints = {}) {
    return ReadWithZxing(FromPicture(picture), format, hints.setMinLineCount(1));
}

}  // namespace orva
