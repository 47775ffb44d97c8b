// A trapped failure is logged as one line naming the handler and the failure.
#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "platform/trap.h"

namespace tabulix {
namespace {

QStringList* captured = nullptr;

void Capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (captured) *captured << QString::fromLatin1(context.category) + QStringLiteral(" ") + message;
}

class TrapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    captured = &lines_;
    previous_ = qInstallMessageHandler(Capture);
  }
  void TearDown() override {
    qInstallMessageHandler(previous_);
    captured = nullptr;
  }
  QStringList lines_;
  QtMessageHandler previous_ = nullptr;
};

TEST_F(TrapTest, FailuresAreLoggedWithHandlerAndReasonAndReportedAsFalse) {
  EXPECT_FALSE(Trap(lcCanvas(), "SchemeCanvas::ToolClicked", [] { throw std::runtime_error("disk full"); }));
  EXPECT_FALSE(Trap(lcShell(), "MainWindow::Load", [] { throw 42; }));
  EXPECT_EQ(lines_, (QStringList{QStringLiteral("tabulix.canvas SchemeCanvas::ToolClicked: disk full"),
                                 QStringLiteral("tabulix.shell MainWindow::Load: unknown failure")}));
}

TEST_F(TrapTest, ActionsThatSucceedLogNothing) {
  int runs = 0;
  EXPECT_TRUE(Trap(lcGraph(), "GraphWindow::CreateGraph", [&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(lines_.isEmpty());
}

TEST_F(TrapTest, ConnectedActionsGetTheSignalsArgumentsAndTheirFailuresAreLogged) {
  QAction action;
  action.setCheckable(true);
  std::vector<bool> seen;
  int plain = 0;
  ConnectTrapped(&action, &QAction::triggered, &action, lcCanvas(), "LabelMenu::SetBorder", [&](bool on) {
    seen.push_back(on);
    if (!on) throw std::runtime_error("no label");
  });
  ConnectTrapped(&action, &QAction::triggered, &action, lcShell(), "TipDialog::NextTip", [&] { ++plain; });
  action.trigger();  // checked
  action.trigger();  // unchecked: the first action fails, the second still runs
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(lines_, QStringList{QStringLiteral("tabulix.canvas LabelMenu::SetBorder: no label")});
}

}  // namespace
}  // namespace tabulix
