#pragma once

#include <string>
#include <string_view>

namespace orva {

/// Turns TIS-620 text into the glyph codes of a Thai font, in which each vowel and tone mark has
/// the form that keeps it clear of its consonant and of the other marks. A mark that has no place
/// becomes the empty glyph 0x01; control codes are dropped.
std::string ShapeThaiText(std::string_view text);

}  // namespace orva
