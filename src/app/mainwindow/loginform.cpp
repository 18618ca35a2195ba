#include "mainwindow/loginform.h"

#include "core/identity.h"
#include "mainwindow/loginsequence.h"
#include "core/session.h"
#include "core/loginslots.h"
#include "core/moneytext.h"
#include "core/passwords.h"
#include "mainwindow/MDIForm1.h"
#include "mainwindow/themes.h"
#include "platform/db/database.h"
#include "platform/shell/shell.h"
#include "platform/ui/messages.h"
#include "platform/ui/registry.h"

#include <QDate>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>

NORV_REGISTER_WINDOW(loginform)

std::optional<QLocale> loginform::regionalLocale;

namespace {
constexpr int kTwips = 15;
const char *const kLightGreen = "rgb(192, 255, 192)";

// The password box masks with "*". A style sheet rule cannot give a box its
// mask once a parent or the theme has a sheet, but the base style always can.
class StarMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *ret) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};
}  // namespace

loginform::loginform(QWidget *parent) : Form(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(size());
    // Opens centred on the screen, with the cursor in the user-name box.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setFocusProxy(username);

    const QPixmap logo(QStringLiteral(":/images/loginlogo.png"));
    Image2->setPixmap(logo);
    Image3->setPixmap(logo);
    Image3->hide();
    setImage2Top(m_image2Top);

    auto *mask = new StarMaskStyle;
    mask->setParent(this);
    password->setStyle(mask);
    for (QLineEdit *box : {username, password}) {
        setBoxColour(box, false);
        box->installEventFilter(this);
    }

    Timer1 = ui::addTimer(this, "Timer1", 100);
    Timer2 = ui::addTimer(this, "Timer2", 10);
    on(Timer1, &QTimer::timeout, &loginform::Timer1_Timer);
    on(Timer2, &QTimer::timeout, &loginform::Timer2_Timer);

    on(loginbtn, &QPushButton::clicked, &loginform::loginbtn_Click);
    on(password, &QLineEdit::returnPressed, &loginform::password_KeyPress);
    on(setdtbasebtn, &QPushButton::clicked, &loginform::setdtbasebtn_Click);
    on(Command1, &QPushButton::clicked, &loginform::Command1_Click);
}

void loginform::setBoxColour(QWidget *box, bool focused)
{
    box->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }")
                           .arg(focused ? QStringLiteral("white") : QLatin1String(kLightGreen)));
}

bool loginform::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == username || watched == password) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        setBoxColour(static_cast<QWidget *>(watched), event->type() == QEvent::FocusIn);
    return Form::eventFilter(watched, event);
}

void loginform::Form_Load()
{
    theme();
    cekRegionalSetting();
    Timer1->start();
}

bool loginform::theme() { return mainwindow::applyActiveSkin(); }

void loginform::cekRegionalSetting()
{
    const QLocale locale = regionalLocale ? *regionalLocale : QLocale::system();
    const QString day = locale.toString(QDate::currentDate(), QStringLiteral("dddd"));
    static const QStringList indonesian = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
    if (!indonesian.contains(day)) return;
    ui::msgbox(QStringList{QStringLiteral("Kemungkinan Format Regional Setting Anda bukan English(United States)"),
                           QStringLiteral("Ubah terlebih dahulu di Control Panel->Regional and Language "
                                          "Options->ubah negaranya ke English(United States)")});
    ui::msgbox(QStringLiteral("Tidak bisa dilanjutkan"));
}

void loginform::Form_Activate()
{
    theme();
    tgl->setText(QStringLiteral("Tanggal : ") + core::ddMmmYyyy(QDate::currentDate()));
    showLoginLogo();
    Timer2->start();
    if (Image2->isHidden()) {
        Image2->show();
        Image3->hide();
    }
}

void loginform::showLoginLogo()
{
    // The logo is decoration: a missing file or a failed query keeps the
    // default one without a word.
    try {
        const QString path = core::activeOutletPicture("logologinform");
        if (path.isEmpty()) return;
        const QPixmap pix(path);
        if (pix.isNull()) return;
        for (QLabel *image : {Image2, Image3}) {
            image->setPixmap(pix);
            image->resize(1545 / kTwips, 1545 / kTwips);
        }
    } catch (const db::Error &) {
    }
}

void loginform::Form_Unload() { core::endProgram(); }

void loginform::Command1_Click() { core::endProgram(); }

void loginform::password_KeyPress() { loginbtn_Click(); }

void loginform::setdtbasebtn_Click()
{
    const QString file = db::programPath(QStringLiteral("conString.udl"));
    if (shell::openDocument(file)) return;
    // Nothing on this desktop opens the file: the user edits it by hand.
    ui::msgbox(QStringList{QStringLiteral("File koneksi database tidak bisa dibuka otomatis"),
                           QStringLiteral("File : ") + QDir::toNativeSeparators(file),
                           QStringLiteral("Baris terakhir file ini adalah connection string database; ubah dengan editor teks")});
}

void loginform::loginbtn_Click()
{
    // Taken as typed: blanks and letter case of the password count. A user
    // name that several employees share stands for the first of them.
    const QSqlRecord employee =
        db::rows("select * from employee where username = ? order by id limit 1", {username->text()}).value(0);
    if (employee.isEmpty() || !core::verifyPassword(password->text(), employee.value("userpassword").toString())) {
        ui::msgbox(QStringLiteral("Salah Username/Password"));
        password->clear();
        return;
    }
    // A former employee keeps no access: told after the password check, so
    // the refusal shows nothing to someone who does not know the password.
    if (!db::isYes(employee.value("aktif"))) {
        ui::msgbox(QStringLiteral("User tidak aktif"));
        password->clear();
        return;
    }
    const int employeeId = employee.value("id").toInt();
    const QString name = employee.value("empname").toString();

    // A fresh main window: nothing of the previous user's rights or windows.
    ui::unload(QStringLiteral("MDIForm1"));
    auto *main = ui::form<MDIForm1>(QStringLiteral("MDIForm1"));
    if (!main) return;
    core::applyLoginRights(main, employee);

    const QString computer = core::getComputerName().trimmed();
    int slot = 0;
    {
        db::Transaction tx;
        core::deleteLoginComputer(computer);
        slot = core::takeLoginSlot(computer);
        tx.commit();
    }

    main->setWindowTitle(core::getNamaUsaha() + QStringLiteral(" -- NORV POS Main Menu - Login : ") + name);
    const QString slotText = QString::number(slot);
    main->writername->setText(name);
    main->loginid->setText(QString::number(employeeId));
    main->logintableid->setText(slotText);
    core::LoginValues &values = core::loginValues();
    values.writername = name;
    values.loginid = QString::number(employeeId);
    values.logintableid = slotText;
    main->panel(6)->setText(QStringLiteral("(") + slotText + QStringLiteral(" ) Login : ") + name);

    main->showFillingScreen();
    main->raise();
    main->activateWindow();
    core::openFirstWindows(main, employee);

    hide();
    // Shown again later (log off, theme switch), the window must not hold
    // this user's password.
    password->clear();
}

void loginform::Timer1_Timer()
{
    m_label3Left -= 50;
    if (m_label3Left == -1750) m_label3Left = 5000;
    Label3->move(m_label3Left / kTwips, Label3->y());
}

void loginform::setImage2Top(int twips)
{
    m_image2Top = twips;
    Image2->move(240 / kTwips, twips / kTwips);
}

void loginform::animateLogo()
{
    setImage2Top(m_image2Top - 20);
    if (m_image2Top == 480) {
        Image2->hide();
        setImage2Top(2400);
        Image3->show();
    }
}
