#pragma once
// Pieces the receivables windows share: amount boxes, payment frames, the
// bank lists and the designed columns of their list grids.
#include "platform/ui/grid.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class QComboBox;
class QLineEdit;
class QTableView;
class QWidget;

namespace receivables {

// An amount typed in a box, read the Indonesian way (see ui::readNumber);
// nothing when it fits none.
std::optional<double> typedAmount(const QLineEdit *box);
// The plain amount text of a typed box, for the stores, which read plain
// texts; a text that fits no amount stays as typed, for the store to refuse.
QString plainTyped(const QLineEdit *box);
// The refusal of a typed box that fits no amount, naming it: the Indonesian
// way of writing one for a text typed with number keys, otherwise
// "Angka tidak valid: <box>".
QString typedAmountRefusal(const QLineEdit *box, const QString &name);
// A payment frame in use is light green, one not in use the button face.
void colourFrame(QWidget *frame, bool inUse);
// Binds the rows of a statement a page at a time and lays the grid out in its
// designed columns (the statement returns its fields in that order).
void bindList(QTableView *grid, const QString &sql, const QVariantList &params, const QList<ui::GridColumn> &columns);
// Date cells in a fixed English pattern ("dd MMM yy"), money cells.
void dateColumns(QTableView *grid, const QList<int> &columns, const QString &pattern = QStringLiteral("dd MMM yy"));
void moneyColumns(QTableView *grid, const QList<int> &columns, bool right = true);
// The number text of a hidden id box or label; 0 when it is none.
qint64 idOf(const QString &text);

}  // namespace receivables
