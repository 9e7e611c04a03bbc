// The kit: the scalable-font rasterizer, a thin layer over FreeType. Its state is process-wide and
// is never torn down. Only a shortage of memory throws.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "text/kit/glyph_ledger.h"
#include "text/kit/records.h"
#include "text/work_budget.h"

namespace orva {

// Start-up, in this order.

/// Discards whatever an earlier start-up made.
KitStatus InitKit();
KitStatus ConfigureKit(const KitConfig& config);
/// Once for each pool. The kit keeps the memory.
KitStatus FundKitPool(KitPoolEntry entry);
/// The kit has no use for any: `tables` must be empty.
KitStatus SetKitSymbolSetTables(std::span<const uint8_t> tables);
KitStatus EnterKit();
/// Opens a TrueType image, which must outlive the kit, as a collection of one typeface.
KitStatus OpenKitCollection(std::span<const uint8_t> image, int& id);
/// Names the collection that supplies the characters which another collection lacks.
KitStatus SetKitPlugInCollection(int id);

// For each string.

/// In memory mode no file is opened.
void SetKitMemoryMode(bool inMemory);

KitStatus QueryKitCmap(std::string_view filePath, CmapList& list);

/// Makes the font current. This is cheap for a font that is still loaded.
KitStatus SetKitFont(const FontContext& context);

/// Gives the escapement of a code up to 0xFFFF in the current font, at any size, without dots.
KitStatus MeasureKitChar(int code, CharBitmap& bitmap);

/// Gives the escapement of a code in the current font, and the origin and size of its dots, without
/// making them: kNoPixels when it has none. The dots are there only while the ledger holds them
/// for painting. Sizing a glyph for the first time in the ledger's text is booked on `budget`, as
/// if the kit had cached nothing. `glyph` is its entry in the ledger, for the ledger's Book and for
/// MakeKitChar while the font and its style stay as they are.
KitStatus SizeKitChar(int code, CharBitmap& bitmap, GlyphLedger& ledger, WorkBudget& budget,
                      GlyphLedger::Entry*& glyph);

/// Gives a sized glyph with its dots, which last until the next call. The ledger must have booked
/// their making in the same order.
KitStatus MakeKitChar(GlyphLedger::Entry& glyph, CharBitmap& bitmap, GlyphLedger& ledger);

/// Closes every font file. The collections stay open, and their glyphs cached.
void PurgeKitFonts() noexcept;

}  // namespace orva
