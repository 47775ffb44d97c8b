// Makes a window benchmark pay what the user pays on a real display: on X11 (QT_QPA_PLATFORM=xcb)
// the painted pixels go to the X server as requests that Qt only queues; a round trip to the
// server returns once the server has handled every earlier request, the repaint included.
// Offscreen (or built without xcb) there is no server and nothing to wait for.
#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>

#if defined(TABULIX_BENCH_XCB)
#include <xcb/xcb.h>
#endif

namespace tabulix::bench {

#if defined(TABULIX_BENCH_XCB)
// The connection to the X server; none offscreen (whose platform also answers as an X11
// application, without a connection).
inline xcb_connection_t* XServer() {
  static xcb_connection_t* const connection = []() -> xcb_connection_t* {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
  }();
  return connection;
}
#endif

// True when the application draws to an X server.
inline bool OnX11() {
#if defined(TABULIX_BENCH_XCB)
  return XServer() != nullptr;
#else
  return false;
#endif
}

// Waits until the X server has handled every request sent so far.
inline void SyncWithDisplay() {
#if defined(TABULIX_BENCH_XCB)
  if (xcb_connection_t* connection = XServer())
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

// Processes events until the window is on the screen (mapped and exposed), at most 5 s: a window
// that is not exposed is not painted, and a benchmark would measure too little.
inline bool WaitExposed(QWidget* window) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    SyncWithDisplay();
    if (window->windowHandle() && window->windowHandle()->isExposed()) {
      QCoreApplication::processEvents();
      SyncWithDisplay();
      return true;
    }
  }
  return false;
}

}  // namespace tabulix::bench
