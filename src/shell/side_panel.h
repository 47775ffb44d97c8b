// The main window's left side panel: the active answer AB with its caption and hint, the
// formula box equat1 with its prompts, the formula commands, the "Label Borders" and
// "Label Font Bold" marks, the DragDrop Tracker and the "Cleared" note.
//
// The panel keeps AB and the tracker text. Its controls for a scheme are usable only while a
// canvas is open (SetCanvasOpen). The formula commands ("Equation Wizard", "Analyze", "Clear",
// "Click to Assign", keys in equat1) carry their enabled states here and act through the
// formula builders.
//
// Tab goes through it as it is read (platform/reading_order.h): each mark and its caption,
// equat1, "Click to Assign" while shown, the tracker and its clear box.
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tabulix {

class ChromeButton;

class SidePanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClearedMs = 1200;

  explicit SidePanel(QWidget* parent = nullptr);

  int ActiveAnswer() const { return ab_; }
  // AB = ab: caption "Answer n Active" (or "No Active Answers" for 0, with the hint under it),
  // equat1 shows the formula, "Equation Wizard" enabled while an answer is active.
  void SetActiveAnswer(int ab, const QString& formula);

  // A canvas opened: Analyze, Clear, equat1, "Label Borders", "Label Font Bold" become usable.
  // A canvas closed: the panel's reset (wizard, equat1, prompt, commands and marks off, AB 0).
  void SetCanvasOpen(bool open);
  bool CanvasOpen() const { return canvasOpen_; }

  // The "Cleared" note for 1200 ms (shown by the Clear command).
  void ShowCleared();

  QString FormulaText() const;
  void SetFormulaText(const QString& text);
  QLineEdit* FormulaBox() const { return formulaBox_; }
  // A generated formula offered for the active answer: equat1 = formula, "Click to Assign"
  // shown, "Press Enter when finished" hidden. "Click to Assign" then stores it.
  void OfferFormula(const QString& formula);
  // The keyboard focus to "Click to Assign" while it is shown (an offer made by keys: Space or
  // Enter then assigns).
  void FocusAssign();
  // The prompt under equat1: none, "Click to Assign" or "Press Enter when finished".
  enum class Prompt { None, ClickToAssign, PressEnter };
  void ShowPrompt(Prompt prompt);
  Prompt ShownPrompt() const;
  // The formula box's back colour: RGB(224,224,224), or RGB(255,192,192) after a bracket error.
  void SetFormulaBoxError(bool error);

  QString TrackerText() const;
  void SetTrackerText(const QString& text);
  void ClearTracker();

  bool LabelBordersMarked() const { return bordersMarked_; }
  bool LabelFontBoldMarked() const { return boldMarked_; }
  void ToggleLabelBorders();
  void ToggleLabelFontBold();

 signals:
  void labelBordersChanged(bool on);
  void labelFontBoldChanged(bool on);
  // The pointer is over the panel's background (the top bar takes its frames off).
  void backgroundHovered();
  // The formula commands; FormulaCommands acts on them.
  void wizardClicked();
  void analyzeClicked();
  void clearClicked();
  void assignClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void SetMark(ChromeButton* mark, bool on);
  void TrackerChanged(const QString& text);

  int ab_ = 0;
  bool canvasOpen_ = false;
  bool bordersMarked_ = false;
  bool boldMarked_ = false;

  QWidget* background_ = nullptr;
  QLabel* lblABox_ = nullptr;
  QLabel* hint_ = nullptr;
  QPushButton* wizard_ = nullptr;
  QPushButton* analyze_ = nullptr;
  QPushButton* clear_ = nullptr;
  QLabel* cleared_ = nullptr;
  ChromeButton* bordersMark_ = nullptr;
  ChromeButton* bordersCaption_ = nullptr;
  ChromeButton* boldMark_ = nullptr;
  ChromeButton* boldCaption_ = nullptr;
  QLabel* formulaCaption_ = nullptr;
  QLineEdit* formulaBox_ = nullptr;
  ChromeButton* label4_ = nullptr;  // "Click to Assign"
  QLabel* label21_ = nullptr;  // "Press Enter when finished"
  QLabel* trackerCaption_ = nullptr;
  QLineEdit* text4_ = nullptr;
  ChromeButton* trackerClear_ = nullptr;
  QTimer clearedTimer_;
};

}  // namespace tabulix
