#include "platform/start_up_warm_up.h"

#include <QFontDatabase>
#include <QImageReader>
#include <fontconfig/fontconfig.h>

#include <system_error>

#include "platform/trap.h"

namespace tabulix {

StartUpWarmUp::StartUpWarmUp() {
  // A system that cannot start a thread starts the ordinary way.
  try {
    reader_ = std::thread([this] { Run(); });
  } catch (const std::system_error& e) {
    qCWarning(lcPlatform, "StartUpWarmUp: no thread for the start-up reading: %s", e.what());
  }
}

StartUpWarmUp::~StartUpWarmUp() {
  {
    std::lock_guard lock(mutex_);
    if (next_ == Next::Wait) next_ = Next::Stop;
  }
  changed_.notify_all();
  Wait();
}

void StartUpWarmUp::ApplicationReady() {
  {
    std::lock_guard lock(mutex_);
    if (next_ == Next::Wait) next_ = Next::Go;
  }
  changed_.notify_all();
}

void StartUpWarmUp::WaitForFonts() {
  if (!reader_.joinable()) return;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return fontsRead_ || next_ != Next::Go; });
}

void StartUpWarmUp::Wait() {
  if (reader_.joinable()) reader_.join();
}

void StartUpWarmUp::Run() {
  // Fontconfig's set-up is done once per process; had Qt asked first, both would read and one
  // result would be kept.
  if (!FcInit()) qCWarning(lcPlatform, "StartUpWarmUp::Run: fontconfig could not read its configuration");
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return next_ != Next::Wait; });
    if (next_ == Next::Stop) return;
  }
  QFontDatabase::families();
  {
    std::lock_guard lock(mutex_);
    fontsRead_ = true;
  }
  changed_.notify_all();
  // The document area's first window loads them for its title-bar icon.
  QImageReader::supportedImageFormats();
}

}  // namespace tabulix
