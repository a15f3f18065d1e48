#include "app/Form1.h"

namespace twipkit {

Form1::Form1() : Window("Form1"), Text3(Place<TextBox>(4740.0f, 480.0f, 2340.0f, 285.0f, "Text3")) {
  Caption("twipkit demonstration \xE2\x80\x94 by the twipkit authors");
  Width(8550.0f);
  Height(4860.0f);
}

void Form1::Load() {
  // The scroll bars and the combo are set up here once they are on the window.
}

}  // namespace twipkit
