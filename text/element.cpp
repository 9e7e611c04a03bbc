/*
 * Draws a text or a text block for the host through two exported functions. Each gathers its
 * arguments in an element and hands that to RenderElement together with the function that draws
 * it. The drawing function first calls Prepare, which registers the code page and completes the
 * multipliers, and then turns the element into a request. A text's size comes out of the drawing,
 * while a block's is the host's choice.
 */
#include "core/element.h"

#include <string_view>

#include "orva.h"
#include "text/block_layout.h"
#include "text/code_pages.h"
#include "text/font_registry.h"
#include "text/text.h"

namespace orva {
namespace {

struct TextElement {
    ElementTarget target;
    std::string_view codePage;
    std::string_view font;
    float xMul = 0;
    float yMul = 0;
    std::string_view data;
    int outWidth = 0;
    int outHeight = 0;
};

struct BlockElement {
    ElementTarget target;
    std::string_view codePage;
    std::string_view font;
    int xMul = 0;
    int yMul = 0;
    int lineSpacing = 0;
    BlockAlign align = BlockAlign::kLeft;
    bool fit = false;
    std::string_view data;
    int outWidth = 0;  ///< The host's choice.
    int outHeight = 0;
};

/// Registers the code page, and lets a multiplier of 0 follow the other one.
template <typename Element>
void Prepare(Element& element) {
    // InitFontObject takes a font's context from CurrentTextContext, so the code page has to be in
    // place before a font is loaded.
    SetTextContext(FamilyMode::k0, {.codePage = FindCodePageIndex(element.codePage)});
    // yMul is filled in first because ROMAN.TTF then copies it to xMul: 10 and 0 become 10 and 10,
    // and 10 and 12 become 12 and 12. For other fonts 0 and 3 become 3 and 3. Two zeros stay
    // zeros.
    if (element.yMul == 0) element.yMul = element.xMul;
    if (element.xMul == 0 || element.font == "ROMAN.TTF") element.xMul = element.yMul;
}

bool DrawTextElement(TextElement& element) {
    Prepare(element);
    TextRequest request{.target = element.target,
                        .xMul = element.xMul,
                        .yMul = element.yMul,
                        .text = element.data,
                        .font = element.font};
    if (!DrawTextWithinCanvas(request)) return false;
    // The size is known only once the request has been drawn, so a failure leaves the element's
    // size as it was.
    element.outWidth = request.outWidth;
    element.outHeight = request.outHeight;
    return true;
}

bool DrawBlockElement(BlockElement& element) {
    Prepare(element);
    // The host's size is checked first, and a block that does not fit the canvas is never laid
    // out.
    return FitsCanvas(element.outWidth, element.outHeight) &&
           LayoutTextBlock({.target = element.target,
                            .width = element.outWidth,
                            .height = element.outHeight,
                            .xMul = element.xMul,
                            .yMul = element.yMul,
                            .lineSpacing = element.lineSpacing,
                            .align = element.align,
                            .fit = element.fit,
                            .text = element.data,
                            .font = element.font});
}

}  // namespace
}  // namespace orva

int ORVA_TEXT(uint8_t* buffer, uint32_t* width, uint32_t* height, const char* codePage,
              const char* font, float xMul, float yMul, const char* text) {
    using namespace orva;
    TextElement element{
        .codePage = codePage, .font = font, .xMul = xMul, .yMul = yMul, .data = text};
    return RenderElement(element, DrawTextElement, {buffer, width, height});
}

int ORVA_BLOCK(uint8_t* buffer, int32_t width, int32_t height, const char* codePage,
               const char* font, float xMul, float yMul, int32_t lineSpacing, int32_t align,
               int32_t fit, const char* text) {
    using namespace orva;
    // Fractions are cut off before Prepare looks for zeros, so multipliers of 2 and 0.5 become 2
    // and 0, and then 2 and 2.
    BlockElement element{.codePage = codePage,
                         .font = font,
                         .xMul = WholeMultiplier(xMul),
                         .yMul = WholeMultiplier(yMul),
                         .lineSpacing = Low16(lineSpacing),
                         .align = static_cast<BlockAlign>(UnsignedLow16(align)),
                         .fit = UnsignedLow16(fit) != 0,
                         .data = text,
                         .outWidth = width,
                         .outHeight = height};
    return RenderElement(element, DrawBlockElement, {buffer});
}
