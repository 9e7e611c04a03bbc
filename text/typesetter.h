#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "text/font_object.h"
#include "text/text.h"

namespace orva {

/// A font that stays loaded while any number of strings are set in it, all on one WorkBudget.
class Typesetter {
public:
    Typesetter() = default;
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    /// Takes the request's font, size, orientation and modes. False when it cannot be loaded.
    bool Load(const TextRequest& request);

    /// Takes other multipliers, in family mode 0.
    void Resize(const TextRequest& request);

    /// As MeasureText, for the text and position of a request that is otherwise the one that was
    /// loaded.
    bool Measure(TextRequest& request) { return Render(request, TextPass::kMeasure); }

    /// DrawText in two steps: Book spends all that drawing the request's text will take, or fails
    /// with nothing drawn, and reports what Measure would; Paint then draws it.
    bool Book(TextRequest& request) { return Render(request, TextPass::kBook); }
    bool Paint(TextRequest& request) { return Render(request, TextPass::kPaint); }

    /// False when the budget certainly cannot pay for drawing each of a text's characters once, in
    /// whatever lines. It spends nothing. A bitmap font's glyphs are booked line by line instead.
    bool CanAffordEachChar(std::span<const std::string_view> chars);

    /// The text's characters, as this font reads them.
    std::vector<std::string_view> SplitIntoChars(std::string_view text);

    WorkBudget& Budget() { return font_.budget; }

private:
    bool Render(TextRequest& request, TextPass pass);

    FontObject font_;
};

}  // namespace orva
