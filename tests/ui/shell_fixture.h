// Fixture of the main-window tests: a fresh temporary home per test (XDG_DATA_HOME and
// XDG_CONFIG_HOME point into it), 15 twips a pixel, the program's evaluator reading the
// temporary settings store, and a message sink that records instead of showing.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/evaluator.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "shell/main_window.h"

namespace tabulix::test {

class TempHome {
 public:
  TempHome() : oldData_(qgetenv("XDG_DATA_HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_DATA_HOME", DataHome().toUtf8());
    qputenv("XDG_CONFIG_HOME", ConfigHome().toUtf8());
  }
  ~TempHome() {
    Restore("XDG_DATA_HOME", oldData_);
    Restore("XDG_CONFIG_HOME", oldConfig_);
  }
  bool Valid() const { return dir_.isValid(); }
  QString DataHome() const { return dir_.filePath(QStringLiteral("data")); }
  QString ConfigHome() const { return dir_.filePath(QStringLiteral("config")); }
  QString DataFolder() const { return DataHome() + QStringLiteral("/Tabulix"); }

 private:
  static void Restore(const char* name, const QByteArray& value) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  QTemporaryDir dir_;
  QByteArray oldData_;
  QByteArray oldConfig_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.Valid());
    Twips::SetPerPixelForTesting(15);
    settings_ = std::make_unique<SettingsStore>(QStringLiteral("tabulix"));
    eval_ = std::make_unique<EvalFunc>([this] { return settings_->Angles(); });
  }
  void TearDown() override {
    window_.reset();
    QApplication::processEvents();
    Twips::SetPerPixelForTesting(0);
  }

  // The main window, not yet loaded.
  MainWindow& Window() {
    if (!window_) window_ = std::make_unique<MainWindow>(ShellServices{eval_.get(), &messages_, settings_.get()});
    return *window_;
  }
  // The main window after its start-up, shown.
  MainWindow& Started() {
    MainWindow& w = Window();
    w.Load();
    w.show();
    FinishFirstFrame();
    return w;
  }
  // Lets a window just shown paint its first frame, then run what is queued behind that frame
  // (the tip of the day, a recovery offer) and show what that brings.
  static void FinishFirstFrame() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
  }

  TempHome home_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<EvalFunc> eval_;
  RecordingMessageSink messages_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace tabulix::test
