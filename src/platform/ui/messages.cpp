/*
 * Sends each information box, question and text prompt either to Qt's standard dialogs, parented
 * to the active window, or to the installed MessageRecorder. The recorder is reached through one
 * file-level pointer that its constructor sets, so the most recently constructed recorder receives
 * the calls. In recorded mode a question takes its answer from the front of the answers queue and
 * a prompt takes its text from the front of the typed queue. Each recorded call appends one
 * Message to the log.
 */
#include "platform/ui/messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace ui {

namespace {
MessageRecorder *g_recorder = nullptr;

QWidget *parentWidget() { return QApplication::activeWindow(); }
}  // namespace

MessageRecorder::MessageRecorder() { g_recorder = this; }
// The pointer is cleared only when it still names this recorder, so destroying an older recorder
// leaves a newer one installed.
MessageRecorder::~MessageRecorder() { if (g_recorder == this) g_recorder = nullptr; }

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const Message &m : messages) out << m.text;
    return out;
}

QString MessageRecorder::last() const { return messages.isEmpty() ? QString() : messages.last().text; }

MessageRecorder *recorder() { return g_recorder; }

void msgbox(const QString &text, const QString &title)
{
    if (g_recorder) {
        g_recorder->messages.append({Message::Info, text, title, true});
        return;
    }
    QMessageBox::information(parentWidget(), title, text);
}

void msgbox(const QStringList &lines, const QString &title) { msgbox(lines.join('\n'), title); }

bool ask(const QString &text, const QString &title)
{
    if (g_recorder) {
        if (g_recorder->onQuestion) g_recorder->onQuestion(text);
        // Each question consumes one scripted answer: with answers {false}, the first question
        // gets No and the second gets Yes.
        const bool answer = g_recorder->answers.isEmpty() ? true : g_recorder->answers.takeFirst();
        g_recorder->messages.append({Message::Question, text, title, answer});
        return answer;
    }
    return QMessageBox::question(parentWidget(), title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool ask(const QStringList &lines, const QString &title) { return ask(lines.join('\n'), title); }

QString prompt(const QString &text, bool secret, bool *ok, const QString &title)
{
    if (g_recorder) {
        const bool have = !g_recorder->typed.isEmpty();
        const QString value = have ? g_recorder->typed.takeFirst() : QString();
        // For a prompt, the logged answer records whether a text was supplied, so a cancelled
        // prompt logs false.
        g_recorder->messages.append({Message::Prompt, text, title, have});
        if (ok) *ok = have;
        return value;
    }
    return QInputDialog::getText(parentWidget(), title, text, secret ? QLineEdit::Password : QLineEdit::Normal,
                                 QString(), ok);
}

}  // namespace ui
