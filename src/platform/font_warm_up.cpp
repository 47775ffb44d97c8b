#include "platform/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

#include "platform/trap.h"

namespace tabulix {

FontConfigWarmUp::FontConfigWarmUp() {
  // Fontconfig is thread-safe, and its set-up is done once per process: if Qt asked for it
  // before this thread finished, both would read and one result would be kept. A system that
  // cannot start a thread starts the ordinary way.
  try {
    reader_ = std::thread([] {
      if (!FcInit()) qCWarning(lcPlatform, "FontConfigWarmUp: fontconfig could not read its configuration");
    });
  } catch (const std::system_error& e) {
    qCWarning(lcPlatform, "FontConfigWarmUp: no thread for the font configuration: %s", e.what());
  }
}

FontConfigWarmUp::~FontConfigWarmUp() { Wait(); }

void FontConfigWarmUp::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace tabulix
