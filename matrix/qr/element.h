#pragma once

#include <string>
#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "matrix/qr/capacity_tables.h"
#include "matrix/qr/command.h"

namespace orva {

/// In QrElement's mask: begin with a structured-append header, all zeros.
constexpr int kQrAppendFlag = 0x80;

struct QrElement {
    ElementTarget target;
    int cellWidth = 1;  ///< Dots a module, at most 32767; below 1 counts as 1.
    Rotation rotation = Rotation::k0;
    int maxWidth = 0;  ///< The cells shrink, down to 1 dot, to keep within it; 0 for no limit.
    /// The point of the symbol that lies at the target, in rows of three: 1 top left, 5 the
    /// centre, 9 bottom right. Other values count as the nearer of 1 and 9.
    int anchor = 0;
    QrModel model = QrModel::k2;
    int mask = 0;  ///< The low four bits: a mask 0 to 8, or above that the encoder's choice.
    char eccLetter = 'M';
    char modeLetter = 'A';
    std::string_view data;
    bool headerOmitted = false;  ///< The data is a whole command but for the model byte.
    BlitMode blitMode = BlitMode::kOr;
    int outWidth = 0;
    int outHeight = 0;
};

/// The command that has the encoder make the element's symbol.
QrCommand BuildQrCommand(const QrElement& element);

/// Sets the element's size and, if `draw`, paints it; a symbol that would begin left of or above
/// the bitmap is left out whole. False when the data cannot be encoded, or when the symbol is to be
/// drawn and is larger than the canvas.
bool DrawQrCode(QrElement& element, bool draw);

}  // namespace orva
