// Names and roles that assistive technology reads from the canvas and the main window.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "canvas/svg_image.h"
#include "core/scheme.h"
#include "canvas_fixture.h"
#include "shell_fixture.h"

namespace tabulix::canvas_test {
namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(iface, nullptr) << widget->objectName().toStdString();
  return iface;
}

QString Name(QWidget* widget) {
  QAccessibleInterface* iface = Accessible(widget);
  return iface ? iface->text(QAccessible::Name) : QString();
}

using CanvasAccessibility = CanvasTest;

TEST_F(CanvasAccessibility, BoxesTilesAndToolsHaveNamesAndRoles) {
  const struct {
    const char* object;
    const char* name;
    QAccessible::Role role;
  } cases[] = {
      {"T7", "Input 7", QAccessible::EditableText},   {"A3", "Answer 3", QAccessible::EditableText},
      {"A12", "Answer 12", QAccessible::EditableText}, {"L16", "Label 16", QAccessible::StaticText},
      {"Picture4", "Addition tile", QAccessible::Button}, {"Picture9", "Insert ( tile", QAccessible::Button},
      {"Picture12_8", "Backspace tile", QAccessible::Button}, {"Image1", "Add Input Box", QAccessible::Button},
      {"Image6", "Re-calculate formulas", QAccessible::Button}, {"Image5", "Close Scheme", QAccessible::Button},
      {"Check3", "Build Equation", QAccessible::CheckBox},  {"Heading", "Heading", QAccessible::EditableText},
  };
  for (const auto& c : cases) {
    QWidget* widget = Find(QLatin1String(c.object));
    if (!widget) continue;
    QAccessibleInterface* iface = Accessible(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QLatin1String(c.name)) << c.object;
    EXPECT_EQ(iface->role(), c.role) << c.object;
  }
  // No picture of the canvas is left without a name.
  for (auto* image : Canvas().findChildren<canvas::SvgImage*>()) {
    EXPECT_FALSE(Name(image).isEmpty()) << image->objectName().toStdString();
  }
}

TEST_F(CanvasAccessibility, PressingAToolThroughAccessibilityUsesIt) {
  QAccessibleInterface* tool = Accessible(Find(QStringLiteral("Image1")));
  ASSERT_NE(tool, nullptr);
  ASSERT_NE(tool->actionInterface(), nullptr);
  EXPECT_EQ(tool->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  tool->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(Model().Input(1).inUse);
  EXPECT_TRUE(Box("T", 1)->isVisible());

  // A disabled tool (Build Equation on) does nothing when pressed.
  Model().SetBuildMode(true);
  tool->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(Model().Input(2).inUse);
}


// A small form: label 1 left of input 1, label 2 left of answer 1 (I1 * 2), answer 2 (I2 + 1)
// below answer 1 without a label. (That a recalculation reaches the accessibility bus only for
// the answers whose text changed is checked on the real bus: tests/a11y.)
class CanvasBoxLabels : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    PutLabel(1, 1800, 1500, "Field length (m)");
    Model().EditInput(1, [](InputBox& box) {
      box.inUse = true;
      box.left = 4620;
      box.top = 1500;
    });
    PutLabel(2, 6180, 1500, "Double length");
    for (int n : {1, 2}) {
      Model().EditAnswer(n, [n](AnswerBox& box) {
        box.inUse = true;
        box.left = 9000;
        box.top = 1500 + (n - 1) * 600;
      });
    }
    Model().SetFormula(1, "I1 * 2");
    Model().SetFormula(2, "I2 + 1");
  }
  void PutLabel(int n, double left, double top, const char* text) {
    Model().EditLabel(n, [&](LabelBox& box) {
      box.inUse = true;
      box.left = left;
      box.top = top;
      box.width = 2700;
      box.text = text;
    });
  }
  QList<QObject*> LabelledBy(QWidget* box) {
    QList<QObject*> labels;
    for (const auto& [iface, relation] : Accessible(box)->relations(QAccessible::Label)) labels.append(iface->object());
    return labels;
  }
  // The boxes a label is the label of (its label-for relation).
  QList<QObject*> LabelFor(QWidget* label) {
    QList<QObject*> boxes;
    for (const auto& [iface, relation] : Accessible(label)->relations(QAccessible::Labelled)) {
      EXPECT_EQ(relation, QAccessible::Labelled);
      boxes.append(iface->object());
    }
    return boxes;
  }
};

TEST_F(CanvasBoxLabels, BoxesAreDescribedAndLabelledByTheLabelBesideThem) {
  QWidget* input = Box("T", 1);
  QWidget* answer = Box("A", 1);
  EXPECT_EQ(Accessible(input)->text(QAccessible::Description), QStringLiteral("Field length (m)"));
  EXPECT_EQ(LabelledBy(input), QList<QObject*>{Box("L", 1)});
  EXPECT_EQ(Accessible(answer)->text(QAccessible::Description), QStringLiteral("Double length. Formula: I1 * 2"));
  EXPECT_EQ(LabelledBy(answer), QList<QObject*>{Box("L", 2)});
  EXPECT_EQ(Box("A", 2)->accessibleDescription(), QStringLiteral("Formula: I2 + 1"));
  EXPECT_TRUE(LabelledBy(Box("A", 2)).isEmpty());

  // Edited, moved, discarded labels and new formulas are followed at once.
  Model().EditLabel(1, [](LabelBox& box) { box.text = "Length\nof the field"; });
  EXPECT_EQ(input->accessibleDescription(), QStringLiteral("Length of the field"));
  Model().EditLabel(2, [](LabelBox& box) { box.top = 2100; });
  EXPECT_EQ(answer->accessibleDescription(), QStringLiteral("Formula: I1 * 2"));
  EXPECT_EQ(Box("A", 2)->accessibleDescription(), QStringLiteral("Double length. Formula: I2 + 1"));
  Model().SetFormula(2, "I2 + 3");
  EXPECT_EQ(Box("A", 2)->accessibleDescription(), QStringLiteral("Double length. Formula: I2 + 3"));
  Model().EditLabel(1, [](LabelBox& box) { box.inUse = false; });
  EXPECT_TRUE(input->accessibleDescription().isEmpty());
  EXPECT_TRUE(LabelledBy(input).isEmpty());
  // A box moved under another label takes that one.
  Model().EditInput(1, [](InputBox& box) {
    box.left = 6400;
    box.top = 2700;
  });
  EXPECT_EQ(LabelledBy(input), QList<QObject*>{Box("L", 2)});
}

TEST_F(CanvasBoxLabels, LabelsAreNamedByTheirTextAndLabelTheirBoxes) {
  QWidget* label1 = Box("L", 1);
  QWidget* label2 = Box("L", 2);
  EXPECT_EQ(Name(label1), QStringLiteral("Field length (m)"));
  EXPECT_EQ(Accessible(label1)->role(), QAccessible::StaticText);
  EXPECT_EQ(label1->objectName(), QStringLiteral("L1"));
  EXPECT_EQ(LabelFor(label1), QList<QObject*>{Box("T", 1)});
  EXPECT_EQ(LabelFor(label2), QList<QObject*>{Box("A", 1)});
  // The relation goes both ways: from the box to its label and back.
  EXPECT_EQ(LabelledBy(Box("T", 1)), QList<QObject*>{label1});

  // A new text is the name at once, on one line as the box's description has it.
  Model().EditLabel(1, [](LabelBox& box) { box.text = "Length\nof the field"; });
  EXPECT_EQ(Name(label1), QStringLiteral("Length of the field"));

  // Moved above the column of answers, label 2 becomes the label of both.
  Model().EditLabel(2, [](LabelBox& box) {
    box.left = 9000;
    box.top = 900;
  });
  EXPECT_EQ(LabelFor(label2), (QList<QObject*>{Box("A", 1), Box("A", 2)}));
  EXPECT_EQ(LabelledBy(Box("A", 2)), QList<QObject*>{label2});

  // A moved box leaves its label; with input 1 hidden, label 1 passes on to answer 1 on its row.
  Model().EditAnswer(2, [](AnswerBox& box) { box.left = 13000; });
  EXPECT_EQ(LabelFor(label2), QList<QObject*>{Box("A", 1)});
  Model().EditInput(1, [](InputBox& box) { box.inUse = false; });
  EXPECT_EQ(LabelFor(label1), QList<QObject*>{Box("A", 1)});
  EXPECT_TRUE(LabelFor(label2).isEmpty());
  Model().EditInput(1, [](InputBox& box) { box.inUse = true; });
  EXPECT_EQ(LabelFor(label1), QList<QObject*>{Box("T", 1)});
  // A blank label labels nothing and keeps its own name.
  Model().EditLabel(1, [](LabelBox& box) { box.text = " \n "; });
  EXPECT_EQ(Name(label1), QStringLiteral("Label 1"));
  EXPECT_TRUE(LabelFor(label1).isEmpty());
}

}  // namespace
}  // namespace tabulix::canvas_test

namespace tabulix::test {
namespace {

using ShellAccessibility = ShellTest;

TEST_F(ShellAccessibility, WindowButtonsCaptionsAndBoxesHaveNamesAndRoles) {
  MainWindow& window = Started();
  const struct {
    const char* object;
    const char* name;
    QAccessible::Role role;
  } cases[] = {{"minimise", "Minimise", QAccessible::Button},
               {"maximise", "Maximise", QAccessible::Button},
               {"exit", "Exit", QAccessible::Button},
               {"mnuGraph", "Graph", QAccessible::Button},
               {"Label19", "Clear Tracker", QAccessible::Button},
               {"equat1", "Enter or edit formula:", QAccessible::EditableText},
               {"Text1", "Calculate an Equation", QAccessible::EditableText},
               {"Text4", "DragDrop Tracker", QAccessible::EditableText}};
  for (const auto& c : cases) {
    auto* widget = window.findChild<QWidget*>(QLatin1String(c.object));
    ASSERT_NE(widget, nullptr) << c.object;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(iface, nullptr) << c.object;
    EXPECT_EQ(iface->text(QAccessible::Name), QLatin1String(c.name)) << c.object;
    EXPECT_EQ(iface->role(), c.role) << c.object;
  }
}

}  // namespace
}  // namespace tabulix::test
