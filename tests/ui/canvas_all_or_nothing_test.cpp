// A handler that fails halfway leaves the scheme as it was: the canvas's handlers that make
// several edits of the model, each with a failure injected after its first edits, give back the
// scheme they started from, leave no undo step and log the failure.
#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "builders/formula_dialogs.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas_fixture.h"
#include "../support/document_access.h"

namespace tabulix::canvas_test {
namespace {

QStringList* logged = nullptr;
void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (logged) *logged << message;
}

// Stands between the scheme and the canvas and throws on the change notification number
// `failAt` (counting every kind, from 1), once; everything else reaches the canvas as before.
class FailingView : public SchemeListener {
 public:
  FailingView(Scheme& scheme, int failAt) : scheme_(scheme), view_(*scheme.Listener()), failAt_(failAt) {
    scheme_.SetListener(this);
  }
  ~FailingView() override { scheme_.SetListener(&view_); }
  bool Failed() const { return failed_; }

  void InputChanged(int n) override { Change(); view_.InputChanged(n); }
  void AnswerChanged(int n) override { Change(); view_.AnswerChanged(n); }
  void LabelChanged(int n) override { Change(); view_.LabelChanged(n); }
  void HeadingChanged() override { Change(); view_.HeadingChanged(); }
  void GridChanged() override { Change(); view_.GridChanged(); }
  void GroupBoxChanged(int g) override { Change(); view_.GroupBoxChanged(g); }
  void PieChanged() override { Change(); view_.PieChanged(); }
  void FormulaChanged(int n) override { Change(); view_.FormulaChanged(n); }
  void ActiveAnswerChanged() override { Change(); view_.ActiveAnswerChanged(); }
  void BuildModeChanged() override { Change(); view_.BuildModeChanged(); }
  void Restored() override { view_.Restored(); }

 private:
  void Change() {
    if (failed_ || ++changes_ != failAt_) return;
    failed_ = true;
    throw std::runtime_error("injected failure");
  }
  Scheme& scheme_;
  SchemeListener& view_;
  int failAt_;
  int changes_ = 0;
  bool failed_ = false;
};

class CanvasAllOrNothing : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    for (int n = 1; n <= 4; ++n) {
      BackgroundClick(360 + 1440.0 * n, 2000);
      AddInput();
      Editor().SetInputText(n, std::to_string(n + 1));
    }
    for (int n = 1; n <= 3; ++n) {
      BackgroundClick(360 + 1440.0 * n, 3000);
      AddLabel();
    }
    BackgroundClick(360, 4500);
    AddAnswer();
    BackgroundClick(1800, 4500);
    AddAnswer();
    Model().SetFormula(1, "(I1 * I2)");
    Click(Find(QStringLiteral("Option1")));
    previous_ = qInstallMessageHandler(Capture);
    logged = &lines_;
  }
  void TearDown() override {
    logged = nullptr;
    qInstallMessageHandler(previous_);
    CanvasTest::TearDown();
  }
  void Band(double x1, double y1, double x2, double y2) {
    BackgroundPress(x1, y1);
    MoveHeld(&Canvas(), Px(x2, y2));
    Release(&Canvas(), Px(x2, y2));
  }

  QStringList lines_;
  QtMessageHandler previous_ = nullptr;
};

TEST_F(CanvasAllOrNothing, HandlersThatFailHalfwayLeaveTheSchemeAsItWas) {
  struct Case {
    const char* name;
    int failAt;
    std::function<void()> prepare;  // before the failure is armed
    std::function<void()> act;
    const char* handler;  // the logged handler; nullptr where the caller traps (the test)
  };
  const Case cases[] = {
      {"Clear All Inputs", 2, nullptr,
       [this] { Action("mnuPopup", "mnuClearInputs")->trigger(); }, "CanvasMenu::ClearAllInputs"},
      {"Add Answer Box", 1, nullptr, [this] { AddAnswer(); }, "SchemeCanvas::ToolClicked"},
      {"Sum of Selection", 1, [this] { Band(1500, 1500, 7000, 2500); },
       [this] { Action("mnuOperate", "mnuAdd")->trigger(); }, "OperateMenu::RunCommand"},
      {"Grouping Box", 2, [this] { Band(1500, 2800, 7000, 3500); },
       [this] { Action("mnuOperate", "mnuGroup")->trigger(); }, "OperateMenu::RunCommand"},
      {"Formula Data", 2,
       [this] {
         Canvas().Parts().builders->OpenFormulaData(1);
         Canvas().Parts().builders->FormulaData()->Field()->setText(QStringLiteral("(I3 + I4)"));
       },
       [this] { Canvas().Parts().builders->FormulaData()->Enter(); }, "FormulaDataDialog::Enter"},
      {"Build Equation", 2, nullptr,
       [this] { Find<QCheckBox>(QStringLiteral("Check3"))->click(); }, "BuilderRoutes::BuildSwitched"},
      {"Choose an answer in Build Equation", 1,
       [this] { Find<QCheckBox>(QStringLiteral("Check3"))->click(); },
       [this] { Click(Find(QStringLiteral("Option2"))); }, "SchemeCanvas::OptionClicked"},
      {"Send to Scheme", 1, nullptr,
       [this] {
         PiePlacement placement;
         placement.sectionValues = {"50", "50", "0", "0", "0", "0", "0", "0", "0"};
         placement.legendNames[0] = "Rent";
         placement.sections = {{50, kPieSectionColours[0]}, {50, kPieSectionColours[1]}};
         EXPECT_ANY_THROW(Canvas().PlacePie(placement));  // the main window traps it
       },
       nullptr},
      {"Label Borders", 2, nullptr,
       [this] { EXPECT_ANY_THROW(Canvas().SetAllLabelBorders(true)); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.prepare) c.prepare();
    const Scheme before = Model();
    const bool buildMode = Model().BuildMode();
    const std::size_t steps = HistoryOf(Canvas()).Steps();
    lines_.clear();
    {
      FailingView failing(Model(), c.failAt);
      c.act();
      EXPECT_TRUE(failing.Failed());
    }
    QApplication::processEvents();
    EXPECT_EQ(Model(), before);
    EXPECT_EQ(Model().BuildMode(), buildMode);
    EXPECT_EQ(HistoryOf(Canvas()).Steps(), steps);
    if (c.handler) {
      EXPECT_EQ(lines_.filter(QLatin1String(c.handler) + QStringLiteral(": injected failure")).size(), 1) << lines_.join('\n').toStdString();
    }
    // The canvas shows the scheme it has: the answers' texts as the model holds them.
    for (int n = 1; n <= 2; ++n)
      EXPECT_EQ(static_cast<QLineEdit*>(Box("A", n))->text().toStdString(), Model().AnswerText(n)) << n;
    // Leave the menus and the build mode as a user would before the next case.
    Menu("mnuOperate")->close();
    if (auto* check = Find<QCheckBox>(QStringLiteral("Check3")); check->isChecked()) check->click();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace tabulix::canvas_test
