// Every window the main window opens must be usable on a 1366x768 screen:
// its buttons in view without scrolling and no caption cut off.
#include "mainwindow_support.h"
#include "mainwindow/themes.h"
#include "platform/ui/registry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

namespace {

class WindowFitTest : public MainWindowFixture {};

QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// What of the widget its ancestors leave in view (a scroll pane clips its content).
QRect shownPart(const QWidget *w)
{
    QRect r = globalRect(w);
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= globalRect(p);
        if (p->isWindow()) break;
    }
    return r;
}

bool inGrid(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p)) return true;
    return false;
}

// The width a caption needs, with the mnemonic marks taken out.
int textWidth(const QWidget *w, const QString &text)
{
    return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// Why the widget's caption does not fit it; empty when it does.
QString cutCaption(QWidget *w)
{
    QStyle *style = w->style();
    QString text;
    int need = 0, room = 0;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull()) return {};
        if (label->wordWrap()) {
            need = label->heightForWidth(label->width());
            room = label->height();
        } else {
            need = label->fontMetrics().size(0, text).width() + 2 * label->margin();
            room = label->contentsRect().width();
        }
    } else if (qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        // The room the style leaves for the caption: a theme's border and
        // padding, a box's indicator.
        auto *button = static_cast<QAbstractButton *>(w);
        text = button->text();
        if (text.isEmpty()) return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QStyle::SubElement contents = qobject_cast<QPushButton *>(w) ? QStyle::SE_PushButtonContents
                                            : qobject_cast<QCheckBox *>(w) ? QStyle::SE_CheckBoxContents
                                                                            : QStyle::SE_RadioButtonContents;
        need = textWidth(w, text);
        if (!button->icon().isNull()) need += button->iconSize().width() + 4;
        room = style->subElementRect(contents, &option, w).width();
    } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
        text = box->title();
        if (text.isEmpty()) return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        // The title starts at its inset and must end as far inside the frame.
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        need = 2 * std::max(0, title.left()) + textWidth(w, text);
        room = box->width();
    } else {
        return {};
    }
    if (need <= room) return {};
    return QStringLiteral("%1 \"%2\" needs %3, has %4").arg(w->objectName(), text).arg(need).arg(room);
}

// Column captions of a list, each within its column.
QStringList cutColumnCaptions(QTableView *grid)
{
    QStringList cut;
    QHeaderView *header = grid->horizontalHeader();
    if (!grid->model() || header->isHidden()) return cut;
    for (int c = 0; c < header->count(); ++c) {
        // A column collapsed to a sliver is meant to be out of sight.
        if (header->isSectionHidden(c) || header->sectionSize(c) <= 2) continue;
        const QString text = grid->model()->headerData(c, Qt::Horizontal).toString();
        const int need = header->sectionSizeHint(c);
        if (need > header->sectionSize(c))
            cut << QStringLiteral("%1 column \"%2\" needs %3, has %4")
                       .arg(grid->objectName(), text)
                       .arg(need)
                       .arg(header->sectionSize(c));
    }
    return cut;
}

// What is wrong with the window as it is shown: buttons out of view and cut captions.
QStringList problems(QWidget *window, const QRect &area)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        if (auto *grid = qobject_cast<QTableView *>(w)) found << cutColumnCaptions(grid);
        if (inGrid(w)) continue;  // a grid's own parts scroll with it
        if (qobject_cast<QAbstractButton *>(w)) {
            const QRect whole = globalRect(w);
            if (shownPart(w) != whole || !area.contains(whole))
                found << QStringLiteral("%1 out of view").arg(w->objectName());
        }
        const QString cut = cutCaption(w);
        if (!cut.isEmpty()) found << cut;
    }
    return found;
}

TEST_F(WindowFitTest, EveryWindowShowsItsButtonsAndCaptionsOnASmallScreen)
{
    MDIForm1 *main = login();
    ASSERT_NE(main, nullptr);
    // However the window manager treats the request, the frame covers the
    // screen's free area.
    EXPECT_TRUE(main->frameGeometry().contains(main->screen()->availableGeometry()));

    // The offscreen screen is smaller: size the frame as on a 1366x768 screen.
    main->setWindowState(Qt::WindowNoState);
    main->setGeometry(0, 0, 1366, 768);
    testsupport::processEvents();
    const QRect area = globalRect(main->mdiArea->viewport());

    QStringList controls;
    for (QAction *a : main->findChildren<QAction *>())
        if (!MDIForm1::windowOf(a->objectName()).isEmpty()) controls << a->objectName();
    for (QAbstractButton *b : main->Picture1->findChildren<QAbstractButton *>())
        if (!MDIForm1::windowOf(b->objectName()).isEmpty()) controls << b->objectName();
    ASSERT_GT(controls.size(), 70);

    // Each window is judged in the plain look and in a theme's (the themes
    // share their sizes: bold buttons and column captions).
    QFile theme(QCoreApplication::applicationDirPath() + "/" + mainwindow::activeThemeName() + ".qss");
    ASSERT_TRUE(theme.open(QIODevice::ReadOnly)) << theme.fileName().toStdString();
    const QStringList sheets{QString(), QString::fromUtf8(theme.readAll())};
    QStringList found;
    auto check = [&](const QString &control, const QString &name) {
        for (const QString &sheet : sheets) {
            qApp->setStyleSheet(sheet);
            testsupport::processEvents();
            QWidget *window = ui::loaded(name);
            if (!window || !window->isVisible()) {
                found << control + ": " + name + " not shown";
                return;
            }
            const QRect room = qobject_cast<QMdiSubWindow *>(window->parentWidget()) ? area : globalRect(window);
            for (const QString &p : problems(window, room)) found << name + ": " + p;
            // A window laid out to fit shows all of itself without scrolling.
            if (auto *pane = window->findChild<QScrollArea *>(QStringLiteral("scrollPane")))
                if (pane->verticalScrollBar()->isVisible() || pane->horizontalScrollBar()->isVisible())
                    found << name + ": scrolls";
        }
    };
    for (const QString &control : controls) {
        ui::unloadChildren();
        messages->clear();
        qApp->setStyleSheet(sheets.last());
        if (QAction *a = main->entry(control)) a->trigger();
        else main->toolButton(control)->click();
        testsupport::processEvents();
        check(control, MDIForm1::windowOf(control));
    }
    // The window after a sale opens from the sale, not from a menu.
    ui::unloadChildren();
    ui::openWindow(QStringLiteral("pointsaleafter"), true);
    testsupport::processEvents();
    check(QStringLiteral("sale"), QStringLiteral("pointsaleafter"));

    found.removeDuplicates();
    EXPECT_EQ(found, QStringList{});
}

}  // namespace
