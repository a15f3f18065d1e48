// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FontGlyphCache.h"

namespace twipkit {

void FontGlyphCache::BeginRun() {
  while (used_.size() > capacity_) {
    // The key is read from the list entry, so the map is cleared of it before that entry goes.
    where_.erase(used_.back().first);
    used_.pop_back();
  }
}

const FontGlyph& FontGlyphCache::Glyph(uint32_t index) {
  if (const auto found = where_.find(index); found != where_.end()) {
    // Splicing relinks the node without copying it, so its iterator in where_ and references
    // already handed out stay valid.
    used_.splice(used_.begin(), used_, found->second);
    return found->second->second;
  }
  used_.emplace_front(index, face_.Rasterise(index));
  where_.emplace(index, used_.begin());
  return used_.front().second;
}

}  // namespace twipkit
