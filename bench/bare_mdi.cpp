// The bare comparison program of the start-up benchmark: one QMainWindow holding a QMdiArea
// whose one document window holds 72 QLineEdits; leaves as soon as the window is first painted.
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* area = new QMdiArea(&window);
  window.setCentralWidget(area);
  auto* document = new QWidget;
  auto* grid = new QGridLayout(document);
  for (int i = 0; i < 72; ++i) grid->addWidget(new QLineEdit(QString::number(i + 1)), i / 8, i % 8);
  area->addSubWindow(document)->showMaximized();
  window.resize(973, 592);
  window.show();
  tabulix::bench::ReportWhenShown(window);
  return app.exec();
}
