/*
 * Opens TrueType and CFF fonts through FreeType, from memory or from a file that is read through a
 * FontSource, and hands out their glyph indexes, advances and outlines. OpenImage and OpenFile
 * both end in Open, which turns down what is not a scalable sfnt font. Glyph lookups go through
 * the selected character map and are cached, so a change of map empties the cache.
 */
#include "text/kit/face.h"

#include <algorithm>
#include <utility>

#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>
#include <freetype/tttables.h>

namespace orva {
namespace {

constexpr uint16_t kNotLookedUp = 0xFFFF;

/// Symbol fonts keep their bytes in the private use area.
constexpr CmapPair kWindowsSymbol{kWindowsPlatform, 0};
constexpr int kSymbolCodes = 0xF000;

// For the budget. FreeType runs the bytecode of the few fonts that it knows as "tricky".
constexpr int kLoadWork = 10'000;
constexpr int kTrickyLoadWork = 200'000;

uint64_t openedFaces = 0;

CmapPair PairOf(FT_CharMap cmap) {
    return {cmap->platform_id, cmap->encoding_id};
}

/// FreeType adds a Unicode map of its own making to a font that has none.
bool IsInFont(FT_CharMap cmap) {
    return FT_Get_CMap_Format(cmap) >= 0;
}

/// FreeType's read callback. A count of 0 is a seek, for which 0 is success.
FT_ULong ReadStream(FT_Stream stream, FT_ULong offset, FT_Byte* buffer, FT_ULong count) {
    if (count == 0) return offset > stream->size ? 1 : 0;
    FontSource& file = *static_cast<FontSource*>(stream->descriptor.pointer);
    if (offset >= stream->size) return 0;
    // Read gives nothing unless it has the whole range, so the count is cut to what is left of the
    // file.
    const auto bytes = file.Read(offset, std::min(count, stream->size - offset));
    std::ranges::copy(bytes, buffer);
    return bytes.size();
}

}  // namespace

// FreeType does not copy the image, so it has to outlive the face.
std::unique_ptr<KitFace> KitFace::OpenImage(FT_Library library, std::span<const uint8_t> image) {
    auto face = std::make_unique<KitFace>();
    const FT_Open_Args arguments{.flags = FT_OPEN_MEMORY,
                                 .memory_base = image.data(),
                                 .memory_size = static_cast<FT_Long>(image.size())};
    return face->Open(library, arguments) ? std::move(face) : nullptr;
}

std::unique_ptr<KitFace> KitFace::OpenFile(FT_Library library, std::string_view path) {
    auto file = FontSource::Open(path);
    if (!file) return nullptr;

    auto face = std::make_unique<KitFace>();
    face->path_ = path;
    face->file_ = std::move(*file);
    face->stream_.size = face->file_.Size();
    // FreeType keeps the address of stream_, which points to file_ in turn. Both are members of
    // the heap object, so moving the unique_ptr leaves them in place.
    face->stream_.descriptor.pointer = &face->file_;
    face->stream_.read = ReadStream;
    const FT_Open_Args arguments{.flags = FT_OPEN_STREAM, .stream = &face->stream_};
    return face->Open(library, arguments) ? std::move(face) : nullptr;
}

// The members are destroyed after this body, so FreeType can still use the stream while it closes
// the face.
KitFace::~KitFace() {
    if (face_) FT_Done_Face(face_);
}

bool KitFace::Open(FT_Library library, FT_Open_Args arguments) {
    // FreeType's other drivers never get to see the file.
    arguments.flags |= FT_OPEN_DRIVER;
    for (const char* driver : {"truetype", "cff"}) {
        // The driver tried before may have left the position anywhere in the stream.
        stream_.pos = 0;
        arguments.driver = FT_Get_Module(library, driver);
        if (arguments.driver && FT_Open_Face(library, &arguments, 0, &face_) == 0) break;
    }
    // A face that is refused here is still released by the destructor.
    if (!face_ || !FT_IS_SFNT(face_) || !FT_IS_SCALABLE(face_) || UnitsPerEm() == 0) return false;

    serial_ = ++openedFaces;
    for (FT_CharMap cmap : std::span(face_->charmaps, face_->num_charmaps)) {
        // Maps that do not fit in the list are left out of it, but SelectCmap can still find them.
        if (IsInFont(cmap) && cmaps_.count < std::ssize(cmaps_.pairs)) {
            cmaps_.pairs[cmaps_.count++] = PairOf(cmap);
        }
    }
    // One design unit to the pixel: the kit does the scaling itself.
    return FT_Set_Pixel_Sizes(face_, 0, UnitsPerEm()) == 0;
}

bool KitFace::SelectCmap(CmapPair pair) {
    // Selecting the current map again keeps the cached glyphs.
    if (face_->charmap && PairOf(face_->charmap) == pair) return true;
    const std::span cmaps(face_->charmaps, face_->num_charmaps);
    const auto cmap = std::ranges::find(cmaps, pair, PairOf);
    if (cmap == cmaps.end()) return false;
    glyphs_.clear();
    return FT_Set_Charmap(face_, *cmap) == 0;
}

KitFace::Glyph KitFace::FindGlyph(int code) {
    if (code < 1 || code > UINT16_MAX) return {};
    // The cache reaches up to the highest code asked for: 65 as the first code makes 66 entries,
    // all but one still marked as not looked up.
    if (code >= std::ssize(glyphs_)) glyphs_.resize(code + 1, {kNotLookedUp});
    if (glyphs_[code].index == kNotLookedUp) glyphs_[code] = LookUpGlyph(code);
    return glyphs_[code];
}

KitFace::Glyph KitFace::LookUpGlyph(int code) const {
    FT_UInt index = FT_Get_Char_Index(face_, code);
    if (index == 0 && face_->charmap && PairOf(face_->charmap) == kWindowsSymbol) {
        // In a symbol font 'A' (0x41) is then sought at 0xF041.
        index = FT_Get_Char_Index(face_, kSymbolCodes + code);
    }
    FT_Fixed advance = 0;
    // Without scaling, the advance comes in design units.
    if (index == 0 || FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance) != 0) return {};
    return {static_cast<uint16_t>(index), static_cast<uint16_t>(advance)};
}

int64_t KitFace::LoadWork() const {
    return FT_IS_TRICKY(face_) ? kTrickyLoadWork : kLoadWork;
}

// The outline belongs to the face's glyph slot, and the next load overwrites it. FreeType counts
// in 1/64 pixel, so a design unit is 64 here.
FT_Outline* KitFace::LoadOutline(int index) {
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return nullptr;
    }
    return &face_->glyph->outline;
}

}  // namespace orva
