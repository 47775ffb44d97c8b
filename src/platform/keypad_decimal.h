// The number keypad's decimal key in fields that take numbers.
//
// On keyboards of decimal-comma countries (German, French, Russian, ...) the keypad's decimal
// key types ",". This program writes every number with a point and refuses the comma ("Do not
// use a comma"), so such a user could not type a decimal number from the keypad at all. In a
// field marked as taking numbers, that key types "." instead: the key event is replaced by the
// same key with the text "." before any handler of the field sees it. A "," from the main
// keyboard is left alone (and still refused where commas are refused).
#pragma once

class QKeyEvent;
class QWidget;

namespace tabulix {

// Marks `field` as taking numbers. The first call installs one filter on the application.
void TakeKeypadDecimalAsPoint(QWidget* field);

// The key is the keypad's decimal key typing a comma.
bool IsKeypadComma(const QKeyEvent& event);

}  // namespace tabulix
