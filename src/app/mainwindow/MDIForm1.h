#pragma once
// The main window: the frame in which the other windows open, its menus,
// tool buttons, status bar and the hidden labels of the login values.
#include "platform/ui/form.h"
#include "ui_MDIForm1.h"

#include <QMainWindow>
#include <QSet>
#include <array>

class QAbstractButton;
class QLabel;
class QTimer;

class MDIForm1 : public QMainWindow, public ui::FormEvents, public Ui::MDIForm1 {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget *parent = nullptr);
    ~MDIForm1() override;

    void Form_Load() override;
    void Form_Unload() override;
    bool isTopLevelForm() const override { return true; }

    // Status bar panels 1 to 6.
    QLabel *panel(int number) const;
    QTimer *Timer1 = nullptr;
    void Timer1_Timer();

    // Tool buttons and menu entries by their names.
    QAbstractButton *toolButton(const QString &name) const;
    QAction *entry(const QString &name) const;  // command entries and separators
    QMenu *menu(const QString &name) const;     // top-level menus and submenus
    // Disables a tool button, a command entry or a whole menu by name.
    void disableControl(const QString &name);
    bool controlEnabled(const QString &name) const;
    void setMenuVisible(const QString &name, bool visible);
    bool menuVisible(const QString &name) const;

    // The file a tool button's picture came from; empty for the built-in one.
    QString pictureFile(const QString &buttonName) const;
    void setToolButtonPictures();

    // Maximised, and also placed over the screen's free area, since a window
    // manager may ignore the request (a till may run none at all).
    void showFillingScreen();

    void logoffbtn_Click();
    void help2short_Click();
    void aboutshort_Click();
    void switchTheme(const QString &themesname);

    // Opening kinds of the menu entries.
    enum class Opening { Standard, Kept, OwnSize };
    QWidget *openEntryWindow(const QString &window, Opening how);
    // The window a command entry or tool button opens; empty for the others.
    static QString windowOf(const QString &control);

protected:
    void closeEvent(QCloseEvent *event) override;

    // At load: a full rebuild of the item search list when its row count
    // and the item count differ (both non-zero), framed by two messages.
    void checkFindFormList();

private:
    void autoDatabaseMaintenance();
    void connectEntries();
    void showBusinessLine();
    void showWallpaper();
    void showKeyStates();
    std::array<QLabel *, 6> m_panels{};
    QTimer *m_statistics = nullptr;
    // Menus disabled at login; a hidden menu's own state can't be read back.
    QSet<QString> m_disabledMenus;
};
