// The layout of 'B' and 'E' bitmap fonts, for those who read them and those who make them.
#pragma once

namespace orva {

/// A little-endian number, `offset` bytes into a header or a record.
struct FontField {
    int offset;
    int size;
};

struct FontHeader {
    static constexpr FontField kSignature{0, 1};
    static constexpr FontField kVariableWidth{1, 1};
    static constexpr FontField kDoubleByte{2, 1};
    static constexpr FontField kEntryList{3, 1};
    static constexpr FontField kCellHeight{5, 2};
    static constexpr FontField kCellWidth{7, 2};
    static constexpr FontField kFirstCode{9, 2};
    static constexpr FontField kLastCode{11, 2};
    static constexpr FontField kFlavour{13, 1};
    static constexpr FontField kStoredRotated{14, 1};
    static constexpr FontField kGlyphCount{15, 2};
    static constexpr FontField kAdvanceTrim{17, 2};
    static constexpr FontField kThaiMarker{21, 2};
    static constexpr FontField kBaseline{23, 2};
    static constexpr int kSize = 32;
};

/// One entry of a font's glyph list.
struct GlyphEntry {
    static constexpr FontField kCode{0, 2};
    static constexpr FontField kOffset{2, 4};
    static constexpr int kSize = 6;
};

}  // namespace orva
