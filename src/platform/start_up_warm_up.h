// Reading what the first window needs on a second core while the main thread builds it.
//
// The first text a Qt program measures makes fontconfig read its configuration and font lists
// (dozens of XML files and the font cache), and Qt then builds its own list of the fonts; the
// first picture Qt reads loads its image-format plugins. None of that depends on the program's
// own work, and all of it is thread-safe, so it runs beside it:
//
//   StartUpWarmUp warmUp;         // fontconfig reads its configuration ...
//   QApplication app(argc, argv);  // ... while the application object is built
//   warmUp.ApplicationReady();     // then Qt makes its font list
//   ...                            // (settings, translations)
//   warmUp.WaitForFonts();         // before the first text is measured
//   ...                            // the image readers load while the window is built
//   warmUp.Wait();                 // before the window is shown
//
// Fontconfig sets itself up once per process, but two threads asking at the same moment would
// both read everything: hence the wait before the first text.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tabulix {

class StartUpWarmUp {
 public:
  StartUpWarmUp();
  // Waits for the reading (called off, when the application object never came).
  ~StartUpWarmUp();
  StartUpWarmUp(const StartUpWarmUp&) = delete;
  StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

  // The QApplication exists: Qt's own reading may begin.
  void ApplicationReady();
  // Returns once fontconfig and Qt have their font lists (at once without a reading thread, or
  // before ApplicationReady).
  void WaitForFonts();
  // Returns once all the reading is done; at once the second time.
  void Wait();

 private:
  enum class Next { Wait, Go, Stop };
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  Next next_ = Next::Wait;
  bool fontsRead_ = false;
  std::thread reader_;
};

}  // namespace tabulix
