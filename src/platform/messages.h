// Message boxes behind one small interface, so handlers can report and tests can record.
//
// Every box has one OK button. Titles: "Tabulix" for results and prompts, "Tabulix Help" for
// hints on what to select, "Kestrelworks" with a warning icon for limit warnings.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace tabulix {

enum class MessageIcon { None, Information, Warning };

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Show(const QString& title, const QString& text, MessageIcon icon = MessageIcon::None) = 0;

  void Tabulix(const QString& text);
  void Help(const QString& text);
  void Warning(const QString& text);
};

// Shows a modal QMessageBox with an OK button above `parent`.
class DialogMessageSink : public MessageSink {
 public:
  explicit DialogMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Show(const QString& title, const QString& text, MessageIcon icon) override;

 private:
  QWidget* parent_;
};

// Keeps every message; for tests and headless runs.
class RecordingMessageSink : public MessageSink {
 public:
  struct Message {
    QString title;
    QString text;
    MessageIcon icon;
  };
  void Show(const QString& title, const QString& text, MessageIcon icon) override {
    messages.push_back({title, text, icon});
  }
  QStringList Texts() const {
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
  }
  std::vector<Message> messages;
};

}  // namespace tabulix
