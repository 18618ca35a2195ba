#pragma once
// The program's manual in a window of its own, for a desktop that cannot open
// it in a browser: the page, its links (other pages, anchors) and Back.
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace ui {

class ManualViewer : public QWidget {
    Q_OBJECT
public:
    explicit ManualViewer(QWidget *parent = nullptr);
    // Shows the page (an HTML file of the manual) as the first of its history.
    void openPage(const QString &path);

    QPushButton *backButton = nullptr;
    QTextBrowser *browser = nullptr;
};

// The one manual window: made on first use, a window of its own above the
// parent, brought forward with the page after that. Nullptr, and nothing
// shown, when the page is not a readable file.
ManualViewer *showManual(const QString &path, QWidget *parent);

}  // namespace ui
