// The start-up reading thread: it hands over the font list when asked, and it never holds up a
// program that stops before its application object is used.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImageReader>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/start_up_warm_up.h"

namespace tabulix::test {
namespace {

// Runs `body` on a thread of its own and says whether it ended within a few seconds: a hang
// fails the test, and the thread is left behind instead of stopping the whole run.
template <class Body>
bool EndsInTime(Body body) {
  auto ended = std::make_shared<std::promise<void>>();
  std::future<void> done = ended->get_future();
  std::thread([body, ended] {
    body();
    ended->set_value();
  }).detach();
  return done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

TEST(StartUpWarmUp, ReadsTheFontListAndImageReadersOnceTheApplicationIsReady) {
  EXPECT_TRUE(EndsInTime([] {
    StartUpWarmUp warmUp;
    warmUp.ApplicationReady();
    warmUp.WaitForFonts();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    warmUp.Wait();
    warmUp.Wait();  // a second time returns at once
  }));
  EXPECT_TRUE(QImageReader::supportedImageFormats().contains("png"));
}

TEST(StartUpWarmUp, NeitherWaitingEarlyNorStoppingBeforeTheApplicationIsReadyHangs) {
  EXPECT_TRUE(EndsInTime([] {
    StartUpWarmUp warmUp;
    warmUp.WaitForFonts();  // before ApplicationReady: returns at once
  }));
  EXPECT_TRUE(EndsInTime([] { StartUpWarmUp warmUp; }));  // destroyed unused
}

}  // namespace
}  // namespace tabulix::test
