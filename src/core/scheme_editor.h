// The edit rules of a scheme: what an edit of a box's text brings with it.
//
//   a new input text   the input box widens to a long text (never narrower), then every answer
//                      is recalculated (Solve; an aborted run just ends, the answers done keep
//                      their texts)
//   a new answer text  the answer box widens to a long text (also when a recalculation wrote it)
//   a new label text   the label box widens to its widest line
//
// A view hands a user's edit to the editor, the editor makes it and its consequences in the
// model, and the model tells its listener of each change: the listener only shows the model.
// Edits made on the scheme directly, and a whole state put back (undo, redo, a load), derive
// nothing. An EditHistory given the editor (EditHistory::EditThrough) runs every edit it records
// through Apply.
//
// How wide a text is comes from outside (the window knows the fonts): a function giving the
// width of one line of text in twips. Without one, no box is widened.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/scheme.h"

namespace tabulix {

class EvalFunc;
class RecalcWorkspace;

class SchemeEditor {
 public:
  // The width of one line of text on the canvas, in twips.
  using MeasureLine = std::function<double(std::string_view line)>;
  // Told after every recalculation an edit brought, whether it ran to its end.
  using Recalculated = std::function<void(bool completed)>;

  // A text longer than this many characters widens its box.
  static constexpr std::size_t kInputFitChars = 12;
  static constexpr std::size_t kAnswerFitChars = 13;
  static constexpr std::size_t kLabelFitChars = 15;
  // Room beside the widest line of a widened box, in twips.
  static constexpr double kFitMargin = 400;

  // `eval` may be null: then nothing is recalculated. The workspace and the scheme outlive the
  // editor.
  SchemeEditor(Scheme& scheme, EvalFunc* eval, RecalcWorkspace& workspace, MeasureLine measure = {});
  ~SchemeEditor();
  SchemeEditor(const SchemeEditor&) = delete;
  SchemeEditor& operator=(const SchemeEditor&) = delete;

  void OnRecalculated(Recalculated recalculated) { recalculated_ = std::move(recalculated); }
  // The measure of the window that shows the scheme, once it has one.
  void SetMeasure(MeasureLine measure) { measure_ = std::move(measure); }

  // A box's text, typed or otherwise given, with its consequences. Nothing when the text is the
  // same.
  void SetInputText(int n, std::string_view text);
  void SetAnswerText(int n, std::string_view text);
  void SetLabelText(int n, std::string_view text);

  // Any other edit (a menu command, an Operate command, a drop, a formula evaluated): `edit`
  // runs, and every box text it changes brings the same consequences, at the moment it changes
  // and in that order. Edits nest; a throw goes on to the caller, who takes the edit back.
  template <class F>
  void Apply(F&& edit) {
    Session session(*this);
    edit();
  }

  // Recalculates every answer now, the answers it changes widened.
  void Recalculate();

  // Closing the scheme autosaves it when input 1 is in use.
  static bool AutosaveDue(const Scheme& scheme) { return scheme.Input(1).inUse; }
  bool AutosaveDue() const { return AutosaveDue(scheme_); }

  // The width a box takes for `text`: 0 when the text has at most `longerThan` characters (or
  // there is no measure), else its widest line plus the margin.
  double FittedWidth(std::string_view text, std::size_t longerThan) const;

  Scheme& scheme() { return scheme_; }

 private:
  // While an edit runs, the editor stands between the scheme and its listener: every change
  // goes on to the listener first, then the editor adds its consequences.
  class Watch;
  class Session {
   public:
    explicit Session(SchemeEditor& editor);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

   private:
    SchemeEditor& editor_;
  };

  void NoteTexts();
  void InputTextChanged(int n);
  void AnswerTextChanged(int n);
  void LabelTextChanged(int n);
  void Solve();

  Scheme& scheme_;
  EvalFunc* eval_;
  RecalcWorkspace& workspace_;
  MeasureLine measure_;
  Recalculated recalculated_;
  std::unique_ptr<Watch> watch_;
  int depth_ = 0;
  // The texts as the edit under way last left them: a change is a text that differs.
  std::array<std::string, Scheme::kInputs> inputs_;
  std::array<std::string, Scheme::kAnswers> answers_;
  std::array<std::string, Scheme::kLabels> labels_;
};

}  // namespace tabulix
