// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

#include "twipkit/host/pixels/FontFace.h"

namespace twipkit {

// The glyphs of one face at its one size, each rasterised once and kept while it is used:
// bounded, the least recently used glyph goes first, so a text that brings new glyphs all
// the time (a text box being typed into) costs the glyphs it brings and never empties the
// cache of the others.
class FontGlyphCache {
 public:
  FontGlyphCache(FontFace& face, size_t capacity) : face_(face), capacity_(capacity) {}

  // Begins laying out a run: the glyphs handed out from here on stay where they are until
  // the next run begins, so a run may hold more glyphs than the cache keeps.
  void BeginRun();
  // The glyph of that index, rasterised now if the cache does not hold it.
  const FontGlyph& Glyph(uint32_t index);

  size_t Size() const { return where_.size(); }
  bool Holds(uint32_t index) const { return where_.contains(index); }

 private:
  using Entry = std::pair<uint32_t, FontGlyph>;

  FontFace& face_;
  size_t capacity_;
  std::list<Entry> used_;  // the most recently used first
  std::unordered_map<uint32_t, std::list<Entry>::iterator> where_;
};

}  // namespace twipkit
