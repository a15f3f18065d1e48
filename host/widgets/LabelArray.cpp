// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/LabelArray.h"

namespace twipkit {

// Maps indexes to labels that the container holds, with the given label as element 0. The array
// keeps plain pointers, so labels it loaded should leave through Unload.
LabelArray::LabelArray(Widget& container, Label& element0) : container_(container) {
  element0.index_ = 0;
  elements_[0] = &element0;
}

Label* LabelArray::operator()(int32_t index) const {
  const auto found = elements_.find(index);
  return found == elements_.end() ? nullptr : found->second;
}

Label* LabelArray::Load(int32_t index) {
  if (index < 0 || elements_.count(index) != 0) return nullptr;
  const Label& element0 = *elements_.at(0);
  Label& element = container_.Add<Label>(element0.Name());
  element.CopyLookFrom(element0);
  element.Visible(false);
  element.index_ = index;
  elements_[index] = &element;
  return &element;
}

bool LabelArray::Unload(int32_t index) {
  if (index == 0) return false;
  const auto found = elements_.find(index);
  if (found == elements_.end()) return false;
  // Removed from the container first, while the map entry still supplies the pointer.
  container_.Remove(*found->second);
  elements_.erase(found);
  return true;
}

// The map is sorted by index and element 0 stays, so a last key exists. Indexes 0, 2 and 5 give 5,
// though Count is 3.
int32_t LabelArray::UBound() const { return elements_.rbegin()->first; }

}  // namespace twipkit
