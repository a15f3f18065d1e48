// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>

#include "twipkit/Export.h"
#include "twipkit/host/widgets/Label.h"

namespace twipkit {

// A control array of labels in one container. Element 0 is the template that was placed
// at design time; loaded elements copy it, hidden, and lie in front of it.
class TWIPKIT_API LabelArray {
 public:
  LabelArray(Widget& container, Label& element0);

  // The element at index, or nullptr when none is loaded there.
  Label* operator()(int32_t index) const;
  // Loads a new element; nullptr when the index is negative or already taken.
  Label* Load(int32_t index);
  // Unloads an element; false when there is none at index or it is element 0, which stays.
  bool Unload(int32_t index);
  int32_t Count() const { return static_cast<int32_t>(elements_.size()); }
  int32_t UBound() const;

 private:
  Widget& container_;
  std::map<int32_t, Label*> elements_;
};

}  // namespace twipkit
