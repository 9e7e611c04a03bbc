/*
 * Runs a fresh Typesetter for each request: it is loaded, then booked and painted, or only
 * measured, and the first failure ends the request. The text contexts last between requests.
 */
#include "text/text.h"

#include "core/canvas.h"
#include "text/typesetter.h"

namespace orva {
namespace {

constinit std::array<TextContext, 4> contexts{};

bool LoadAfresh(Typesetter& typesetter, TextRequest& request) {
    // Cleared first, so that no result of an earlier use outlives a failed load.
    request.outBaseline = request.outCentreOffset = request.outHeight = request.outWidth = 0;
    return typesetter.Load(request);
}

}  // namespace

void SetTextContext(FamilyMode mode, const TextContext& context) {
    if (IsKnownFamilyMode(mode)) contexts[static_cast<int>(mode)] = context;
}

const TextContext& CurrentTextContext(FamilyMode mode) {
    // An unknown mode reads slot 0. The reference is to the shared slot, so a later SetTextContext
    // changes what it shows.
    return contexts[IsKnownFamilyMode(mode) ? static_cast<int>(mode) : 0];
}

bool DrawText(TextRequest& request) {
    Typesetter typesetter;
    return LoadAfresh(typesetter, request) && typesetter.Book(request) && typesetter.Paint(request);
}

bool DrawTextWithinCanvas(TextRequest& request) {
    Typesetter typesetter;
    return LoadAfresh(typesetter, request) && typesetter.Book(request) &&
           FitsCanvas(request.outWidth, request.outHeight) && typesetter.Paint(request);
}

bool MeasureText(TextRequest& request) {
    Typesetter typesetter;
    return LoadAfresh(typesetter, request) && typesetter.Measure(request);
}

}  // namespace orva
