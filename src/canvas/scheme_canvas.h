// The scheme canvas: the window in which the user lays out one scheme.
//
// Ownership and flow:
//
//   user event --> box widget / tool strip / background handler --> named edit of the
//        ^                                                             SchemeDocument (one
//        |                                                             undo step, the edit
//        |                                                             rules, the scheme)
//        |                                                                   |
//        |                                                    DocumentListener call
//        +---------- SchemeCanvas keeps the widgets in step <-------------------+
//
// The model (tabulix::Scheme) is the truth: texts, places, widths, colours, visibility,
// formulas and counters live there. SchemeCanvas shows one SchemeDocument (its own, or one the
// shell hands it), reads its scheme through a const reference, listens to it and mirrors every
// change into its fixed pools of widgets (60 inputs, 12 answers with their option buttons,
// 20 labels). Canvas-only state that is never saved
// (the crosshair, the selection band, the label menu's target, the hovered formula) is held by
// the focused helper classes in this folder.
//
// To see it on screen: "New Scheme" on the start page; a left click on the white background
// puts the crosshair, then "Add Input Box" / "Add Labels" / "Add Answer Box" (the first three
// tool images) place a box there; type values into the inputs, give an answer a formula by
// clicking it, typing e.g. I1 * I2 and Enter; tick "Grid Lines" and "Heading"; press the left
// button on the background and drag right and down: the band is drawn while the button is held.
// By keys alone (canvas/canvas_keys.h): Tab onto the canvas, then the Menu key; in a box,
// Shift+arrows draw the band, Alt+arrows move the box, the Menu key opens its menu.
//
// Signals for the main window:
//   equationBoxFocusRequested()  a release on the background hands the focus to Text1
//   operateMenuRequested(pos)    a band wider and higher than 200 twips was released with the
//                                left button; the canvas opens its Operate menu there
//   formulaOffered(formula)      an Operate command made a formula: the side panel shows it in
//                                equat1 with "Click to Assign"
//   assignFocusRequested()       ... and the Operate menu was opened by keys: the keyboard focus
//                                goes to "Click to Assign"
//   saveSchemeRequested()        "Save Scheme" (Image4) was clicked: the main window opens the
//                                save dialog
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/evaluator.h"
#include "core/pie_rows.h"
#include "core/scheme.h"
#include "document/scheme_document.h"

namespace tabulix {

class MessageSink;

struct CanvasServices {
  EvalFunc* eval = nullptr;                     // the program's one evaluator (shell owns it)
  MessageSink* messages = nullptr;              // message boxes (platform/messages.h)
  std::function<AngleUnits()> angles;           // settings "Options" Trig1..Trig3, read when the canvas opens
  // The last-scheme autosave routine (shell wires it to the document's autosave); false when
  // the scheme cannot be kept and must stay open (the closing is then called off).
  std::function<bool(SchemeDocument&)> autosave;
  std::function<QString()> trackerText;                  // the side panel's DragDrop Tracker, read by drops
  std::function<void(const QString&)> setTrackerText;   // ... and written by them
};

namespace canvas {
class CanvasParts;
}
namespace editing {
enum class ToolImage;
}


class SchemeCanvas : public QWidget, public tabulix::DocumentListener {
  Q_OBJECT

 public:
  // Shows `document`, or a new empty one of its own.
  explicit SchemeCanvas(tabulix::CanvasServices services, QWidget* parent = nullptr,
                        std::shared_ptr<tabulix::SchemeDocument> document = {});
  ~SchemeCanvas() override;

  const tabulix::Scheme& scheme() const;  // the open scheme (the model is the truth)
  // The document shown: every edit of the scheme from outside the canvas is a named call on it.
  tabulix::SchemeDocument& Document();
  // Re-reads the whole model into the widgets (after it was laid out whole); the history starts
  // there.
  void ShowScheme();
  // A loaded scheme replaces the open one, kept where `file` says: every box is shown afresh,
  // the history starts there and the placed pie's listeners hear of its data.
  void TakeScheme(const tabulix::Scheme& loaded, tabulix::DocumentFile file = {});
  // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in `field` (a text field outside the canvas that takes the
  // focus from it) undo and redo the scheme instead of the field's own text, while the canvas lives.
  void RouteHistoryKeys(QWidget* field);
  // The closing order: autosave when T1 in use, then closed(). False (nothing closed) when the
  // autosave could not keep the scheme.
  bool CloseScheme();
  void SetAllLabelBorders(bool on);  // side panel "Label Borders" (also sets the Labels menu "Border" mark)
  void SetAllLabelsBold(bool on);    // side panel "Label Font Bold" (menu mark unchanged)
  // The graph window's "Send to Scheme": the pie drawn and shown, its values and legend kept.
  void PlacePie(const tabulix::PiePlacement& placement);
  void CloseFormulaData();           // the evaluator's invalid-character check closes the Formula Data dialog
  bool SaveSchemeEnabled() const;    // the tool "Save Scheme" is usable (not while Build Equation is on)
  // The shown boxes as a table on the clipboard (the canvas menu's "Copy Scheme as Table",
  // Ctrl+Shift+C): tab-separated text with the rows of `tabulix-cli csv`, and an HTML table whose
  // numbers a spreadsheet takes as numbers in any locale.
  void CopySchemeAsTable() const;
  // While the canvas is drawn for paper, the keyboard's focus frame is left out of the picture.
  void SetOnPaper(bool onPaper) { onPaper_ = onPaper; }

  // The canvas helpers reach the parts through this; not for other layers.
  tabulix::canvas::CanvasParts& Parts() { return *parts_; }

 signals:
  void activeAnswerChanged(int ab);                // AB changed: shell updates lblABox caption/hint, equat1 = V(AB),
                                                   // Equation Wizard enabled while ab != 0
  void equationTextChanged(const QString& text);  // Text1 shows the resolved text after a recalculation
  void formulaBoxText(const QString& text);       // answer keys etc. copy text into the side panel's equat1
  void toolStripBackgroundHovered();              // shell clears its toolbar highlights
  void closed();                                  // the canvas has closed (shell resets the side panel, disables
                                                  // "Switch to Scheme", deletes the window)
  void equationBoxFocusRequested();               // release on the canvas background: focus to Text1
  void operateMenuRequested(const QPoint& globalPos);  // a band big enough for the Operate menu was released
  void saveSchemeRequested();                     // "Save Scheme" (Image4) was clicked
  void formulaOffered(const QString& formula);    // Sum/Multiply/Average made a formula to assign
  void assignFocusRequested();                    // ... from a menu opened by keys: focus to "Click to Assign"

 protected:
  // DocumentListener
  void EquationTextChanged(const std::string& text) override;
  void InputChanged(int n) override;
  void AnswerChanged(int n) override;
  void LabelChanged(int n) override;
  void HeadingChanged() override;
  void GridChanged() override;
  void GroupBoxChanged(int g) override;
  void PieChanged() override;
  void FormulaChanged(int n) override;
  void ActiveAnswerChanged() override;
  void BuildModeChanged() override;
  void Restored() override;

  // The canvas background.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The background by keys (canvas/canvas_keys.h): the Menu key opens the canvas menu.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Layout();
  void ShowWholeScheme();  // re-read the whole model into the widgets
  // The tool strip and the heading, each a step of the history.
  void ToolClicked(editing::ToolImage image);
  void GridSwitched(bool on);
  void HeadingSwitched(bool on);
  void OptionClicked(int n);
  void HeadingEdited(const QString& text);

  std::unique_ptr<tabulix::canvas::CanvasParts> parts_;
  bool onPaper_ = false;
};

}  // namespace tabulix
