// Fixture of the canvas tests: a fresh temporary home per test, 15 twips a pixel, a canvas of
// 1600 x 1000 pixels (24000 x 15000 twips) shown and active, a real evaluator and a message
// sink that records. Helpers drive the real widgets with mouse and key events.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "canvas/canvas_parts.h"
#include "canvas/scheme_canvas.h"
#include "core/evaluator.h"
#include "platform/messages.h"
#include "platform/twips.h"
#include "../support/document_access.h"

namespace tabulix::canvas_test {

class CanvasTest : public ::testing::Test {
 protected:
  static constexpr int kWidthPx = 1600;
  static constexpr int kHeightPx = 1000;
  static constexpr double kWidth = kWidthPx * 15.0;  // twips

  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    oldData_ = qgetenv("XDG_DATA_HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    Twips::SetPerPixelForTesting(15);
    Open();
  }

  void TearDown() override {
    canvas_.reset();
    QApplication::processEvents();
    Twips::SetPerPixelForTesting(0);
    Restore("XDG_DATA_HOME", oldData_);
    Restore("XDG_CONFIG_HOME", oldConfig_);
  }

  // A new canvas, shown and active so that focus changes happen as for a user.
  void Open() {
    canvas_.reset();
    CanvasServices services;
    services.eval = &eval_;
    services.messages = &messages_;
    // As the session keeper does: the document decides whether an autosave is due.
    services.autosave = [this](SchemeDocument& document) {
      if (!document.AutosaveDue()) return true;
      autosaved_.push_back(document.scheme().InputText(1));
      return !autosaveRefuses_;
    };
    services.angles = [this] { return angles_; };
    services.trackerText = [this] { return tracker_; };
    services.setTrackerText = [this](const QString& text) { tracker_ = text; };
    canvas_ = std::make_unique<SchemeCanvas>(services);
    canvas_->resize(kWidthPx, kHeightPx);
    canvas_->show();
    QApplication::setActiveWindow(canvas_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(canvas_.get()));
  }

  SchemeCanvas& Canvas() { return *canvas_; }
  Scheme& Model() { return Writable(*canvas_); }
  // Edits with their consequences (widening, recalculation), as the canvas makes them.
  SchemeEditor& Editor() { return EditorOf(*canvas_); }

  template <class T = QWidget>
  T* Find(const QString& name) {
    T* w = canvas_->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QWidget* Box(const char* prefix, int n) { return Find(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n)); }

  static QPoint Px(double xTwips, double yTwips) { return Twips::ToPixels(xTwips, yTwips); }

  // Mouse events with explicit local and global places.
  static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
  }
  static void Press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonPress, at, button, button);
  }
  static void MoveHeld(QWidget* w, QPoint at, Qt::MouseButton held = Qt::LeftButton) {
    Mouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
  }
  static void Hover(QWidget* w, QPoint at = {3, 3}) { Mouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
  static void Release(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  static void Click(QWidget* w, QPoint at = {5, 5}, Qt::MouseButton button = Qt::LeftButton) {
    Press(w, at, button);
    Release(w, at, button);
  }

  // The canvas background, in twips.
  void BackgroundPress(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    Press(canvas_.get(), Px(x, y), button);
  }
  void BackgroundClick(double x, double y) { Click(canvas_.get(), Px(x, y)); }
  void BackgroundHover(double x, double y) { Hover(canvas_.get(), Px(x, y)); }

  void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  }
  void Type(QWidget* w, const QString& text) {
    for (QChar c : text) Key(w, c.toUpper().unicode(), QString(c));
  }

  // Tool strip commands.
  void AddInput() { Click(Find(QStringLiteral("Image1"))); }
  void AddLabel() { Click(Find(QStringLiteral("Image2"))); }
  void AddAnswer() { Click(Find(QStringLiteral("Image3"))); }

  // The popup menu with this objectName, and its action.
  QMenu* Menu(const char* name) { return Find<QMenu>(QLatin1String(name)); }
  QAction* Action(const char* menu, const char* action) {
    QAction* a = Menu(menu)->findChild<QAction*>(QLatin1String(action));
    if (!a) {
      for (QMenu* sub : Menu(menu)->findChildren<QMenu*>()) {
        if ((a = sub->findChild<QAction*>(QLatin1String(action)))) break;
      }
    }
    EXPECT_NE(a, nullptr) << action;
    return a;
  }

  static QColor Base(QWidget* w) { return w->palette().color(QPalette::Base); }

  QTemporaryDir home_;
  EvalFunc eval_;
  RecordingMessageSink messages_;
  AngleUnits angles_;  // the settings' angle unit as the next opened canvas reads it
  std::vector<std::string> autosaved_;
  bool autosaveRefuses_ = false;  // the autosave cannot keep the scheme: it stays open
  QString tracker_;  // stands in for the side panel's DragDrop Tracker
  std::unique_ptr<SchemeCanvas> canvas_;

 private:
  static void Restore(const char* name, const QByteArray& value) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  QByteArray oldData_, oldConfig_;
};

inline QColor Q(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace tabulix::canvas_test
