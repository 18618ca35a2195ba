/*
 * Keeps one manual window for the program. showManual first checks that the page is a readable
 * file. It then reuses the window held in the guarded pointer if that window has the same parent;
 * otherwise it makes a new one. Finally it opens the page and brings the window forward. Inside
 * the window, Back is enabled only while the browser has history to go back to, and the title
 * follows the page's title.
 */
#include "platform/ui/manualviewer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ui {

namespace {
// Becomes null once the window closes, since it deletes itself on close, or when it dies with its
// parent. The next showManual call then builds a fresh window.
QPointer<ManualViewer> g_viewer;
}  // namespace

ManualViewer::ManualViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("manualviewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    backButton = new QPushButton(QStringLiteral("< Kembali"), this);
    backButton->setObjectName(QStringLiteral("backbtn"));
    backButton->setEnabled(false);
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("manualbrowser"));
    // The manual links only its own pages; nothing is handed to the desktop,
    // which is what could not open it in the first place.
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(true);

    auto *bar = new QHBoxLayout;
    bar->addWidget(backButton);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser);

    connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("NORV POS") : title);
    });

    // Most of a small screen, so a page reads without sideways scrolling.
    QSize size(900, 700);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // For example, a free area of 1366x728 gives 900x655: the width stays at 900, and the
        // height is capped at 655.
        size = size.boundedTo(QSize(free.width() * 9 / 10, free.height() * 9 / 10));
        resize(size);
        // Centring comes after resize, so that rect() already has the final size.
        move(free.center() - rect().center());
    } else {
        resize(size);
    }
}

void ManualViewer::openPage(const QString &path)
{
    browser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    // After this, the new page is the first entry in the history, so Back stays disabled until a
    // link is followed.
    browser->clearHistory();
}

ManualViewer *showManual(const QString &path, QWidget *parent)
{
    const QFileInfo page(path);
    if (!page.isFile() || !page.isReadable()) return nullptr;
    // A window made for a different parent is replaced, not reparented. Deleting a null pointer
    // does nothing.
    if (!g_viewer || g_viewer->parentWidget() != parent) {
        delete g_viewer;
        g_viewer = new ManualViewer(parent);
    }
    g_viewer->openPage(path);
    g_viewer->show();
    g_viewer->raise();
    g_viewer->activateWindow();
    return g_viewer;
}

}  // namespace ui
