#include "mainwindow/Help.h"

#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

NORV_REGISTER_WINDOW(Help)

namespace {
constexpr int kHelpTwips = 15;
// The height the unrolling stops at, 313 pixels. showEvent also centres the window by this height
// rather than the current one.
constexpr int kFullHeight = 4695;
}  // namespace

Help::Help(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedWidth(5085 / kHelpTwips);
    // The box starts 480 twips (32 pixels) down and Timer2 later moves it up from there.
    setGbTop(480);

    // Both timers tick every 10 ms. Timer2 does nothing until Timer1 has stopped, so the two steps
    // run one after the other even though both start here.
    Timer1 = ui::addTimer(this, "Timer1", 10);
    Timer2 = ui::addTimer(this, "Timer2", 10);
    on(Timer1, &QTimer::timeout, &Help::Timer1_Timer);
    on(Timer2, &QTimer::timeout, &Help::Timer2_Timer);
    on(Command1, &QPushButton::clicked, &Help::Command1_Click);
    // "OK" is the window's only control: it holds the focus, and Enter or
    // Space presses it.
    setFocusProxy(Command1);
    Command1->setAutoDefault(true);
    Timer1->start();
    Timer2->start();
}

void Help::Form_Load()
{
    // Starting from zero height makes Timer1 unroll the window from nothing. With no active outlet
    // row, the title and labels keep their values from the form.
    setHeightTwips(0);
    const auto rows = db::rows("select mastername from masteroutlet where defaultaktif = -1 order by id");
    if (rows.isEmpty()) return;
    setWindowTitle(QStringLiteral("About NORV POS"));
    Label1->setText(QStringLiteral("NORV POS"));
    Label2->setText(QString());
    GB->setText(rows.first().value("mastername").toString());
}

void Help::setHeightTwips(int twips)
{
    m_height = twips;
    setFixedHeight(twips / kHelpTwips);
}

void Help::setGbTop(int twips)
{
    m_gbTop = twips;
    GB->move(GB->x(), twips / kHelpTwips);
}

// Adds 10 twips per tick. Since 4695 is not a multiple of 10, the last step overshoots: from 0 the
// height reaches 4690 after 469 ticks, the 470th tick gives 4700, and that is clamped to exactly
// 4695 as the timer stops.
void Help::Timer1_Timer()
{
    setHeightTwips(m_height + 10);
    if (m_height >= kFullHeight - 1) {
        Timer1->stop();
        setHeightTwips(kFullHeight);
    }
}

// Moves the box up one twip per tick. Because of the integer division, it only moves on screen
// about every 15 ticks. From 480 it reaches 121 after 359 ticks, stops there and settles at 120.
void Help::Timer2_Timer()
{
    if (Timer1->isActive()) return;
    setGbTop(m_gbTop - 1);
    if (m_gbTop == 121) {
        Timer2->stop();
        setGbTop(120);
    }
}

void Help::Command1_Click() { ui::unload(QStringLiteral("Help")); }

void Help::showEvent(QShowEvent *event)
{
    // Centred for its full height, so it unrolls downwards from a fixed top.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The vertical centre uses kFullHeight, not the current height, so the top edge stays
        // where the fully unrolled window would sit.
        move(area.center().x() - width() / 2, area.center().y() - kFullHeight / kHelpTwips / 2);
    }
    Form::showEvent(event);
}
