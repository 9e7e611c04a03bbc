#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <freetype/freetype.h>

#include "text/font_source.h"
#include "text/kit/records.h"

namespace orva {

/// The units of an outline to one design unit.
constexpr int kOutlineUnits = 64;

/// One open typeface. It must not outlive its library.
class KitFace {
public:
    struct Glyph {
        uint16_t index = 0;       ///< 0 when the face lacks the character.
        uint16_t escapement = 0;  ///< In the face's design units.
    };

    /// Null unless the image, or the first face of the file, is a scalable TrueType or CFF font.
    static std::unique_ptr<KitFace> OpenImage(FT_Library library, std::span<const uint8_t> image);
    static std::unique_ptr<KitFace> OpenFile(FT_Library library, std::string_view path);

    KitFace() = default;
    KitFace(const KitFace&) = delete;
    KitFace& operator=(const KitFace&) = delete;
    ~KitFace();

    /// Differs for every face that the process has opened.
    uint64_t Serial() const { return serial_; }
    const std::string& Path() const { return path_; }
    int UnitsPerEm() const { return face_->units_per_EM; }
    const CmapList& Cmaps() const { return cmaps_; }

    /// Chooses the map by which codes are looked up. False when the face has none such.
    bool SelectCmap(CmapPair pair);

    Glyph FindGlyph(int code);

    /// What loading an outline takes, for a WorkBudget.
    int64_t LoadWork() const;

    /// The glyph's unhinted outline, in kOutlineUnits; the caller may change it. Null when it
    /// is damaged.
    FT_Outline* LoadOutline(int index);

private:
    bool Open(FT_Library library, FT_Open_Args arguments);
    Glyph LookUpGlyph(int code) const;

    uint64_t serial_ = 0;
    std::string path_;
    FontSource file_;
    FT_StreamRec stream_{};
    FT_Face face_ = nullptr;
    CmapList cmaps_;
    std::vector<Glyph> glyphs_;  ///< By code, as far as they were asked for.
};

}  // namespace orva
