// Fixture of the saving, opening and start-page tests: the main-window fixture with the data
// folder's paths and the clicks these tests make.
#pragma once

#include <QFile>
#include <QListWidget>

#include "shell_fixture.h"

namespace tabulix::test {

class FilesFixture : public ShellTest {
 protected:
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QString Data(const QString& name) const { return home_.DataFolder() + QLatin1Char('/') + name; }
  QString Resource(const QString& name) const { return home_.DataFolder() + QStringLiteral("/resource/") + name; }

  template <class T = QWidget>
  static T* Child(QWidget* parent, const char* name) {
    T* w = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); }
  // Clicks the entry `name` of a scheme list.
  static void ClickEntry(QListWidget* list, const QString& name) {
    const auto items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(items[0]).center());
  }
};

}  // namespace tabulix::test
