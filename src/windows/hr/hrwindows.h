#pragma once
// Helpers shared by the staff windows.
#include <QString>

class QComboBox;
class QLineEdit;

namespace hr {

// The amount of a box, read the Indonesian way; an empty box is 0. A text
// typed with number keys that fits no amount is refused naming the box
// (ui::numberRefusal), any other text (pasted) with "<boxName> harus angka";
// either gives false.
bool readAmount(const QLineEdit *box, const QString &boxName, double *amount);
// Fills a list with employee names, each entry carrying its id (item data),
// from a statement selecting id and empname.
void fillEmployees(QComboBox *list, const QString &sql);
// The id carried by the list's current entry; 0 without one.
qint64 chosenEmployee(const QComboBox *list);

}  // namespace hr

class QLabel;
class QPlainTextEdit;

namespace hr {

// Shared steps of the two attendance entry windows.
struct AbsenControls {
    QComboBox *comboemployee, *ComboAlasan;
    QLabel *empid;
    QPlainTextEdit *address;
    QLineEdit *city, *startdate, *startdatemask;
};
// Today's date, the active employees and the reasons of the kategori.
void loadAbsenWindow(const AbsenControls &c, const QString &kategori);
// The chosen employee's id, address and city ("ERROR" when gone).
void showChosenEmployee(const AbsenControls &c);

}  // namespace hr
