// Reading the font configuration on a second core while the application object is being built.
//
// The first text a Qt program measures makes fontconfig read its configuration and font lists
// (dozens of XML files and the font cache: a good part of every start). Nothing in building the
// QApplication needs fonts, so that reading can run beside it: started before the QApplication,
// waited for before the first widget. Qt's own font database then finds fontconfig ready and
// reads only what it adds itself.
#pragma once

#include <thread>

namespace tabulix {

class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  // Waits for the reading, if Wait() has not.
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Returns once fontconfig has read its configuration; at once the second time.
  void Wait();

 private:
  std::thread reader_;
};

}  // namespace tabulix
