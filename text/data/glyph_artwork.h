// Draws the glyphs of the built-in bitmap fonts from installed faces, for font_generator.cpp.
#pragma once

#include <memory>
#include <string>

#include "core/bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace orva {

/// How a face is set into the cells of one font. All in dots.
struct CellDesign {
    int width;
    int height;
    int baseline;  ///< Rows above it.
    int emWidth;   ///< Not used with a bitmap face.
    int emHeight;  ///< With a bitmap face, the strike: `height`, or two rows more to squeeze out.
};

/// An open face. Every failure throws std::runtime_error.
class ArtworkFace {
public:
    explicit ArtworkFace(const std::string& path);

    /// The whole glyph of a Unicode value, centred in a cell and standing on its baseline.
    Bitmap DrawCell(int code, const CellDesign& design) const;

private:
    /// A glyph's dots, and where their corner lies in the cell.
    struct Ink {
        Bitmap dots;
        Point corner;
    };

    Ink Render(int code, const CellDesign& design) const;

    std::string path_;
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_FaceRec_* face_ = nullptr;  ///< Owned by the library.
};

}  // namespace orva
