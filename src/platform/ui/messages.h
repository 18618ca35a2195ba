#pragma once
// Message boxes of the program. Tests install a recorder that logs every
// message and answers questions from a script.
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

inline const QString kTitle = QStringLiteral("NORV POS");

// An information box; lines are joined with a line break.
void msgbox(const QString &text, const QString &title = kTitle);
void msgbox(const QStringList &lines, const QString &title = kTitle);
// A Yes/No question; true only for Yes.
bool ask(const QString &text, const QString &title = kTitle);
bool ask(const QStringList &lines, const QString &title = kTitle);
// A line of text the user types (first-start set-up); empty on cancel.
QString prompt(const QString &text, bool secret, bool *ok, const QString &title = kTitle);

struct Message {
    enum Kind { Info, Question, Prompt } kind;
    QString text;
    QString title;
    bool answer = true;
};

// Replaces the real boxes while it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    QList<Message> messages;
    // Answers for the next questions, in order; when empty, questions get Yes.
    QList<bool> answers;
    // Texts for the next prompts, in order; when empty, a prompt is cancelled.
    QStringList typed;
    // Runs while a question is on screen, before it is answered: what another
    // workstation does while the user reads it.
    std::function<void(const QString &)> onQuestion;
    QStringList texts() const;
    QString last() const;
    void clear() { messages.clear(); }
};

MessageRecorder *recorder();

}  // namespace ui
