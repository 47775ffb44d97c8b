#include "scheme_characters.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>

#include "persistence/code_page.h"
#include "platform/messages.h"
#include "platform/texts.h"
#include "platform/trap.h"
#include "platform/ui_text.h"

namespace tabulix {

namespace {

// Kept on a marked field: who is told of a refusal.
class SchemeCharacterGuard : public QObject {
 public:
  SchemeCharacterGuard(QWidget* field, MessageSink* messages) : QObject(field), messages_(messages) {
    setObjectName(QStringLiteral("schemeCharacterGuard"));
  }
  // True (and the user told) when `text` holds a character the files cannot keep.
  bool Refuses(const QString& text, bool later = false) const {
    const std::optional<char32_t> c = FirstUnkeepable(text);
    if (!c) return false;
    qCDebug(lcPlatform) << "KeepSchemeCharacters: refused" << UnkeepableMessage(*c);
    if (messages_) {
      MessageSink* sink = messages_;
      const QString message = UnkeepableMessage(*c);
      if (later)  // from inside the field's own edit: told once the edit has been undone
        QTimer::singleShot(0, parent(), [sink, message] { sink->Tabulix(message); });
      else
        sink->Tabulix(message);
    }
    return true;
  }

 private:
  MessageSink* messages_;
};

SchemeCharacterGuard* GuardOf(QObject* object) {
  if (!object) return nullptr;
  return object->findChild<SchemeCharacterGuard*>(QStringLiteral("schemeCharacterGuard"), Qt::FindDirectChildrenOnly);
}

// A line edit's every change (typed, pasted, dropped, composed, undone) passes here.
class SchemeCharacterValidator : public QValidator {
 public:
  SchemeCharacterValidator(SchemeCharacterGuard* guard, QObject* parent) : QValidator(parent), guard_(guard) {}
  State validate(QString& input, int&) const override {
    return guard_ && guard_->Refuses(input, true) ? Invalid : Acceptable;
  }

 private:
  QPointer<SchemeCharacterGuard> guard_;
};

// Typed keys and composed text for every marked field; pastes and drops for text edits, whose
// changes pass no validator.
class SchemeCharacterFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        SchemeCharacterGuard* guard = GuardOf(watched);
        if (!guard) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Before the field's own handlers: an input box empties itself on its first key.
        if (key->matches(QKeySequence::Paste)) return guard->Refuses(QGuiApplication::clipboard()->text());
        return guard->Refuses(key->text());
      }
      case QEvent::InputMethod: {
        SchemeCharacterGuard* guard = GuardOf(watched);
        if (!guard) return false;
        auto* input = static_cast<QInputMethodEvent*>(event);
        return guard->Refuses(input->commitString() + input->preeditString());
      }
      case QEvent::Drop: {
        // A text edit's drops and clicks reach its viewport.
        SchemeCharacterGuard* guard = qobject_cast<QTextEdit*>(watched->parent()) ? GuardOf(watched->parent()) : nullptr;
        if (!guard) return false;
        const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
        return data && guard->Refuses(data->text());
      }
      case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) return false;
        SchemeCharacterGuard* guard = qobject_cast<QTextEdit*>(watched->parent()) ? GuardOf(watched->parent()) : nullptr;
        if (!guard || !QGuiApplication::clipboard()->supportsSelection()) return false;
        return guard->Refuses(QGuiApplication::clipboard()->text(QClipboard::Selection));
      }
      default: return false;
    }
  }
};

}  // namespace

std::optional<char32_t> FirstUnkeepable(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x80) return persistence::FirstUnencodable(text.toStdString());
  }
  return std::nullopt;
}

QString UnkeepableMessage(char32_t c) {
  return QTr(texts::kUnkeepable).arg(QString::fromUcs4(&c, 1));
}

void KeepSchemeCharacters(QWidget* field, MessageSink* messages) {
  static QPointer<SchemeCharacterFilter> filter;
  if (!field || GuardOf(field)) return;
  auto* guard = new SchemeCharacterGuard(field, messages);
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->setValidator(new SchemeCharacterValidator(guard, line));
  if (!filter && QCoreApplication::instance()) {
    filter = new SchemeCharacterFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
  }
}

}  // namespace tabulix
