// Names and roles that assistive technology reads from the canvas and the main window.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "canvas/svg_image.h"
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
      {"A12", "Answer 12", QAccessible::EditableText}, {"L16", "Label 16", QAccessible::EditableText},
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
