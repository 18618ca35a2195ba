#include "fixture.h"
#include "platform/ui/form.h"
#include "platform/ui/registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A window laid out by coordinates, taller than the frame it is shown in.
class tallform : public Form {
public:
    tallform()
    {
        resize(300, 900);
        bottom = new QPushButton("Simpan", this);
        bottom->setObjectName("savebtn");
        bottom->setGeometry(10, 860, 100, 30);
        hiddenLabel = new QPushButton("x", this);
        hiddenLabel->hide();
    }
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    QPushButton *bottom;
    QPushButton *hiddenLabel;
    int loads = 0;
    int activations = 0;
};
NORV_REGISTER_WINDOW(tallform)

class otherform : public Form {};
NORV_REGISTER_WINDOW(otherform)
class thirdform : public Form {};
NORV_REGISTER_WINDOW(thirdform)

// What the tall window's opening was handed, and how often it ran.
struct TallOpening {
    qint64 id = 0;
    QString code;
    int runs = 0;
} g_tallOpening;
[[maybe_unused]] const bool g_tallOpeningRegistered =
    ui::registerOpening<qint64, QString>("tallform", [](qint64 id, QString code) {
        g_tallOpening = {id, code, g_tallOpening.runs + 1};
        return !code.isEmpty();
    });

class RegistryTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        frame.resize(640, 400);
        frame.setCentralWidget(area = new QMdiArea);
        ui::setMdiArea(area);
        frame.show();
    }
    void TearDown() override
    {
        ui::unloadAll();
        testsupport::processEvents();
        ui::setMdiArea(nullptr);
        AppFixture::TearDown();
    }
    QMainWindow frame;
    QMdiArea *area = nullptr;
};

TEST_F(RegistryTest, OpeningGivesAFreshMaximisedWindowThatScrollsToItsLowerControls)
{
    EXPECT_EQ(ui::openWindow("nosuchwindow"), nullptr);
    auto *w = dynamic_cast<tallform *>(ui::openWindow("tallform"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->loads, 1);
    EXPECT_EQ(w->activations, 1);
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    // The lower button stays where it was designed, inside a pane that scrolls to it.
    auto *pane = w->findChild<QScrollArea *>("scrollPane");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(w->findChild<QPushButton *>("savebtn"), w->bottom);
    EXPECT_EQ(w->bottom->geometry(), QRect(10, 860, 100, 30));
    EXPECT_FALSE(w->bottom->isHidden());
    EXPECT_TRUE(w->hiddenLabel->isHidden());
    EXPECT_GE(pane->widget()->minimumHeight(), 890);
    EXPECT_GT(pane->verticalScrollBar()->maximum(), 0);

    // Opening again unloads first: a new instance.
    w->setProperty("marker", 1);
    testsupport::processEvents();
    auto *again = dynamic_cast<tallform *>(ui::openWindow("tallform"));
    testsupport::processEvents();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->property("marker").isValid());
}

TEST_F(RegistryTest, ActivationRunsOnlyWhenAnotherChildBecomesActive)
{
    auto *w = dynamic_cast<tallform *>(ui::openWindow("tallform"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->activations, 1);
    // The same child again (as after a dialog): nothing runs.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    EXPECT_EQ(w->activations, 1);
    ui::openWindow("otherform");
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    EXPECT_EQ(w->activations, 2);
    EXPECT_EQ(ui::bringForward("tallform"), w);
    EXPECT_EQ(w->loads, 1);
}

TEST_F(RegistryTest, EnterOnAFocusedButtonPressesIt)
{
    auto *w = dynamic_cast<tallform *>(ui::openWindow("tallform"));
    ASSERT_NE(w, nullptr);
    int clicks = 0;
    QObject::connect(w->bottom, &QPushButton::clicked, [&] { ++clicks; });
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w->bottom, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w->bottom, &release);
    }
    EXPECT_EQ(clicks, 3);
}

}  // namespace

namespace {

TEST_F(RegistryTest, AWindowHidingItselfHidesItsFrameAndShowsAgainWhole)
{
    auto *w = dynamic_cast<tallform *>(ui::openWindow("tallform"));
    ASSERT_NE(w, nullptr);
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    w->hide();
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(ui::loaded("tallform"), w);  // still loaded, with what it holds
    EXPECT_EQ(ui::bringForward("tallform"), w);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(w->isVisible());
    w->hide();
    EXPECT_EQ(ui::showWindow("tallform"), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(sub->isMaximized());
}

}  // namespace

namespace {

TEST_F(RegistryTest, AWindowLeftBehindStaysMaximisedWhenTheOneInFrontGoes)
{
    auto *first = dynamic_cast<tallform *>(ui::openWindow("tallform"));
    ASSERT_NE(first, nullptr);
    auto *firstSub = qobject_cast<QMdiSubWindow *>(first->parentWidget());
    QWidget *second = ui::openWindow("otherform");
    ASSERT_NE(second, nullptr);
    testsupport::processEvents();

    // The window in front hides itself ("Keluar"), then another is closed.
    second->hide();
    testsupport::processEvents();
    EXPECT_TRUE(firstSub->isVisible());
    EXPECT_TRUE(firstSub->isMaximized());
    EXPECT_EQ(area->activeSubWindow(), firstSub);

    ui::openWindow("otherform");
    ui::unload("otherform");
    testsupport::processEvents();
    EXPECT_TRUE(firstSub->isMaximized());
    EXPECT_EQ(area->activeSubWindow(), firstSub);

    // A window that hid its frame stays hidden when the one in front goes.
    auto *other = dynamic_cast<Form *>(ui::openWindow("otherform"));
    auto *otherSub = qobject_cast<QMdiSubWindow *>(other->parentWidget());
    other->hideForm();
    ui::openWindow("thirdform");
    ui::unload("thirdform");
    testsupport::processEvents();
    EXPECT_FALSE(otherSub->isVisible());
    EXPECT_EQ(area->activeSubWindow(), firstSub);
    EXPECT_TRUE(firstSub->isMaximized());
    // Brought forward again it comes back as it went, maximised.
    EXPECT_EQ(ui::bringForward("otherform"), other);
    EXPECT_TRUE(otherSub->isVisible());
    EXPECT_TRUE(otherSub->isMaximized());
}

// An opening with values is run by its window's name in any case and gives
// its own answer; a window without one gives false and runs nothing; asking
// with other value types than registered stops the program.
TEST_F(RegistryTest, AnOpeningRunsByTheWindowsNameWithTheValuesItTakes)
{
    EXPECT_TRUE((ui::openWith<qint64, QString>("TallForm", 7, "A1")));
    EXPECT_EQ(g_tallOpening.id, 7);
    EXPECT_EQ(g_tallOpening.code, "A1");
    EXPECT_FALSE((ui::openWith<qint64, QString>("tallform", 8, QString())));  // the opening's own answer
    EXPECT_EQ(g_tallOpening.runs, 2);

    EXPECT_FALSE((ui::openWith<qint64, QString>("otherform", 9, "B1")));
    EXPECT_FALSE((ui::openWith<qint64, QString>("nosuchform", 9, "B1")));
    EXPECT_EQ(g_tallOpening.runs, 2);

    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the program runs Qt's threads
    EXPECT_DEATH((ui::openWith<int, QString>("tallform", 1, "C1")), "opening of window tallform takes other values");
    EXPECT_DEATH((ui::openWith<qint64>("tallform", 1)), "takes other values");
    EXPECT_EQ(g_tallOpening.runs, 2);
}

}  // namespace
