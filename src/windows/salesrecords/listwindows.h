#pragma once
// What the invoice list and the line list windows share: their outlet and
// sales-type boxes, the supervisor check box and the cell texts of their
// grids. Their period strip is a ui::PeriodFilter.
#include "salesrecords/salesrecords.h"

#include <QDate>
#include <QList>
#include <QStyledItemDelegate>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;

namespace salesrecords {

// "<< SEMUA >>" and "-1", then every outlet with its id; the active outlet chosen.
void fillOutlets(QComboBox *names, QComboBox *ids);
// "<< SEMUA >>", then every sales type by name; the default type chosen
// when chooseDefault, else the first entry.
void fillSalesTypes(QComboBox *types, bool chooseDefault);
// The filters the boxes hold: the outlet id at the outlet box's entry, the
// sales type trimmed.
ListFilter filterOf(const QComboBox *names, const QComboBox *ids, const QComboBox *types, bool allInvoices,
                    bool normal);

// Runs a supervisor check box's click: the user found by trimmed name with
// the right, the password verified as typed. Passed: the box ticked, the
// button shown, the user's id returned. Failed: the message once, the box
// unticked, the button hidden, 0 returned.
int runRightsCheck(QCheckBox *box, QWidget *button, const QString &user, const QString &password, const char *right,
                   const QString &failure);
// At the button's click: whether the checked user still holds the right;
// otherwise the failure shown once, the box unticked and the button hidden.
bool stillHolds(int employeeId, const char *right, QCheckBox *box, QWidget *button, const QString &failure);

// "Lunas" / "Belum Lunas" of a Yes/No cell.
class PaidCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
};

// The list in the grid, read a page at a time along the invoice date: a page
// far down a year's list passes over the rows of one day, not the days before.
void bindList(QTableView *grid, const ListStatement &list);

// Captions and widths (twips) of a grid's columns by position; columns past
// the list are hidden. A width of 15 twips leaves a sliver.
struct Column {
    const char *caption;
    int widthTwips;
};
void layoutColumns(QTableView *grid, const QList<Column> &columns, const QList<int> &hidden);

}  // namespace salesrecords
