// Text the scheme files cannot keep is never lost silently: every field whose text is saved
// refuses such a character as it is typed or pasted (the text stays, a message names it), and a
// save of a scheme that still holds one is refused with the box and the character named, the
// files there left as they were; a closing scheme the autosave cannot keep stays open.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTextEdit>

#include "builders/formula_dialogs.h"
#include "canvas/builder_routes.h"
#include "canvas/canvas_parts.h"
#include "canvas/scheme_canvas.h"
#include "graph/graph_window.h"
#include "platform/scheme_characters.h"
#include "shell/file_texts.h"
#include "shell/save_dialog.h"
#include "shell/scheme_commands.h"
#include "shell/side_panel.h"
#include "files_fixture.h"
#include "../support/document_access.h"

namespace tabulix::test {
namespace {

class SchemeCharacters : public FilesFixture {
 protected:
  SchemeCanvas& OpenScheme() {
    MainWindow& w = Started();
    w.NewScheme();
    Settle();
    Scheme& s = Writable(w.canvas());
    s.EditInput(1, [](InputBox& b) { b.inUse = true; });
    s.EditLabel(1, [](LabelBox& b) { b.inUse = true; });
    s.EditAnswer(1, [](AnswerBox& b) { b.inUse = true; });
    s.SelectAnswer(1);
    s.EditHeading([](HeadingBox& h) { h.shown = true; });
    return *w.canvas();
  }
  static QString TextOf(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    return static_cast<QTextEdit*>(field)->toPlainText();
  }
  static void SetTextOf(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
      line->setText(text);
    else
      static_cast<QTextEdit*>(field)->setPlainText(text);
  }
  static void TypeText(QWidget* field, const QString& text) {
    field->setFocus();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
  }
  static void Paste(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(field, &press);
    Settle();
  }
};

TEST_F(SchemeCharacters, EverySavedFieldRefusesWhatTheFilesCannotKeepAndTakesWesternEuropeanText) {
  SchemeCanvas& canvas = OpenScheme();
  canvas.Parts().builders->OpenFormulaData(1);
  window_->ShowGraph();
  GraphWindow* graph = window_->graphWindow();
  ASSERT_NE(graph, nullptr);
  Click(Child(&canvas, "Image4"));
  SaveDialog* save = window_->schemeCommands().ActiveSaveDialog();
  ASSERT_NE(save, nullptr);
  const struct {
    const char* field;
    QWidget* widget;
  } fields[] = {
      {"input box", Child(&canvas, "T1")},
      {"label", Child(&canvas, "L1")},
      {"heading", Child(&canvas, "Heading")},
      {"side panel formula box", window_->sidePanel()->FormulaBox()},
      {"Formula Data field", canvas.Parts().builders->FormulaData()->Field()},
      {"graph name", graph->NameBox(1)},
      {"graph data", graph->DataBox(1)},
      {"save dialog name", save->nameField()},
  };
  const struct {
    QString text;
    char32_t named;
  } refused[] = {{QStringLiteral("ż"), U'ż'}, {QStringLiteral("Привет"), U'П'}, {QStringLiteral("面積"), U'面'},
                 {QStringLiteral("–"), 0}};  // the en dash is in the code page
  for (const auto& f : fields) {
    SCOPED_TRACE(f.field);
    ASSERT_NE(f.widget, nullptr);
    for (const auto& r : refused) {
      for (bool paste : {false, true}) {
        SetTextOf(f.widget, QStringLiteral("12"));
        messages_.messages.clear();
        if (paste)
          Paste(f.widget, QStringLiteral("3") + r.text);
        else
          TypeText(f.widget, r.text);
        Settle();
        if (r.named == 0) {
          EXPECT_NE(TextOf(f.widget), QStringLiteral("12")) << r.text.toStdString() << (paste ? " pasted" : " typed");
          continue;
        }
        EXPECT_EQ(TextOf(f.widget), QStringLiteral("12")) << r.text.toStdString() << (paste ? " pasted" : " typed");
        EXPECT_EQ(messages_.Texts(), QStringList{UnkeepableMessage(r.named)}) << r.text.toStdString();
      }
    }
    // Western European letters and signs, typographic quotes among them, go in.
    SetTextOf(f.widget, QString());
    messages_.messages.clear();
    for (const QString& c : {QStringLiteral("é"), QStringLiteral("€"), QStringLiteral("“")}) TypeText(f.widget, c);
    Paste(f.widget, QStringLiteral("”"));
    // (Formula fields take letters in upper case.)
    EXPECT_TRUE(TextOf(f.widget).contains(QStringLiteral("é€“”"), Qt::CaseInsensitive)) << TextOf(f.widget).toStdString();
    EXPECT_TRUE(messages_.messages.empty());
  }
  EXPECT_EQ(UnkeepableMessage(U'ż'),
            QStringLiteral("The character \"ż\" cannot be kept: scheme files keep only Western European characters."));
}

TEST_F(SchemeCharacters, ASaveOfASchemeHoldingSuchTextIsRefusedAndTheFilesStayAsTheyWere) {
  SchemeCanvas& canvas = OpenScheme();
  Writable(canvas).SetInputText(1, "5");
  Writable(canvas).EditLabel(1, [](LabelBox& b) { b.text = "Area"; });
  Click(Child(&canvas, "Image4"));
  SaveDialog* save = window_->schemeCommands().ActiveSaveDialog();
  save->nameField()->setText(QStringLiteral("Plan"));
  save->SaveTemplate();
  ASSERT_TRUE(QFile::exists(Data(QStringLiteral("Plan.Tbx"))));
  auto bytes = [this] {
    QByteArray all;
    for (const QString& path : {Data(QStringLiteral("Plan.Tbx")), Resource(QStringLiteral("Plan.tbx2")),
                                Resource(QStringLiteral("Plan.Tbx3"))}) {
      QFile f(path);
      EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
      all += f.readAll();
    }
    return all;
  };
  const QByteArray before = bytes();

  // Text that came in by another way than the keyboard (an older path, a program fault).
  Writable(canvas).EditLabel(1, [](LabelBox& b) { b.text = "Pole powierzchni \xC5\xBC"; });
  const QString reason =
      QStringLiteral("label 1 holds \"ż\", a character scheme files cannot keep (they keep only Western European characters)");
  Click(Child(&canvas, "Image4"));
  save->nameField()->setText(QStringLiteral("Plan"));
  save->SaveTemplate();
  EXPECT_EQ(messages_.Texts(), QStringList{QTr(file_texts::kCannotSave) + reason});
  EXPECT_FALSE(save->isVisible());
  EXPECT_EQ(bytes(), before);

  // The shared save says the same and writes nothing.
  messages_.messages.clear();
  const QString shared = QDir(home_.DataHome()).filePath(QStringLiteral("shared.tbx"));
  window_->schemeCommands().SetFileDialogs(
      {[&](QWidget*, const QString&, const QString&, const QString&) { return QString(); },
       [&](QWidget*, const QString&, const QString&, const QString&) { return shared; }});
  window_->schemeCommands().SaveShared();
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_TRUE(messages_.Texts().front().endsWith(reason)) << messages_.Texts().front().toStdString();
  EXPECT_FALSE(QFile::exists(shared));

  // Closing: the autosave cannot keep it, so the scheme stays open and says why; once the text
  // is mended it closes, as the program does.
  messages_.messages.clear();
  window_->NewScheme();
  Settle();
  EXPECT_EQ(window_->canvas(), &canvas);
  EXPECT_EQ(messages_.Texts(), QStringList{QTr(file_texts::kSchemeStaysOpen) + reason});
  EXPECT_FALSE(QFile::exists(Data(QStringLiteral("LastSession.tbx"))));
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(window_->canvas(), &canvas);
  Writable(canvas).EditLabel(1, [](LabelBox& b) { b.text = "Pole powierzchni"; });
  window_->NewScheme();
  Settle();
  EXPECT_NE(window_->canvas(), nullptr);
  EXPECT_NE(window_->canvas(), &canvas);
  EXPECT_TRUE(QFile::exists(Data(QStringLiteral("LastSession.tbx"))));
}

}  // namespace
}  // namespace tabulix::test
