// The kit: the scalable-font rasterizer, a thin layer over FreeType. Its state is process-wide and
// is never torn down. Only a shortage of memory throws.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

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

/// Gives the dots, too. Unless they are cached, their making is booked on `budget`.
KitStatus MakeKitChar(int code, CharBitmap& bitmap, WorkBudget& budget);

/// MakeKitChar, for a glyph whose dots are wanted later: those too large to be cached are not made,
/// only their size is given. What is booked and cached is the same.
KitStatus BookKitChar(int code, CharBitmap& bitmap, WorkBudget& budget);

/// Gives the size of the dots that MakeKitChar would, without making or keeping anything.
KitStatus SizeKitChar(int code, int& width, int& height);

/// Closes every font file. The collections stay open, and their glyphs cached.
void PurgeKitFonts() noexcept;

}  // namespace orva
