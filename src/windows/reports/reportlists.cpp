/*
 * Fills and reads the lists that the report windows share. Outlets live in two lists kept at the
 * same index: visible names and a hidden list of ids. The outlet and sales-type lists start with
 * "<< SEMUA >>". Each chosen... reader gives 0 or an empty text for that entry or for no choice,
 * which the callers treat as no filter. The month and year readers accept only an entry shown
 * unchanged, so a text typed into an editable box counts as no choice.
 */
#include "reports/reportlists.h"

#include "core/moneytext.h"
#include "core/settings.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

#include <QComboBox>
#include <QSqlRecord>
#include <QWidget>

namespace reports {

QString allEntry() { return QStringLiteral("<< SEMUA >>"); }

void fillOutletList(QComboBox *names, QComboBox *ids)
{
    names->clear();
    ids->clear();
    names->addItem(allEntry());
    // The id matching "<< SEMUA >>"; chosenOutletId never reads it, because index 0 already gives
    // 0.
    ids->addItem(QStringLiteral("-1"));
    for (const QSqlRecord &r : db::rows(QStringLiteral("select id, mastername from masteroutlet order by id"))) {
        names->addItem(r.value(1).toString());
        ids->addItem(QString::number(r.value(0).toLongLong()));
    }
    const QVariant active =
        db::scalar(QStringLiteral("select mastername from masteroutlet where defaultaktif <> 0 order by id"));
    // With no outlet marked active, or its name missing from the list, the choice falls back to
    // "<< SEMUA >>".
    int at = active.isValid() ? names->findText(active.toString(), Qt::MatchExactly) : -1;
    if (at < 0) at = 0;
    names->setCurrentIndex(at);
    ids->setCurrentIndex(at);
}

void followOutlet(QComboBox *names, QComboBox *ids)
{
    // When names stands past the end of ids, ids gets -1, so chosenOutletId then gives 0.
    ids->setCurrentIndex(names->currentIndex() < ids->count() ? names->currentIndex() : -1);
}

qint64 chosenOutletId(const QComboBox *names, const QComboBox *ids)
{
    const int i = names->currentIndex();
    // Index 0, no choice, or an index with no id gives 0; an id text that is not a number also
    // comes out as 0.
    if (i <= 0 || i >= ids->count()) return 0;
    return ids->itemText(i).trimmed().toLongLong();
}

void fillSalesTypeList(QComboBox *types, QWidget *frame)
{
    types->clear();
    types->addItem(allEntry());
    for (const QSqlRecord &r :
         db::rows(QStringLiteral("select namajenissales from masterjenissales order by namajenissales, id")))
        types->addItem(r.value(0).toString());
    types->setCurrentIndex(0);
    // When mainPriceSet() holds, "<< SEMUA >>" stays chosen and frame stays shown.
    if (mainPriceSet()) return;
    const QVariant def = db::scalar(
        QStringLiteral("select namajenissales from masterjenissales where defaultaktif <> 0 order by id"));
    if (def.isValid()) {
        const int at = types->findText(def.toString(), Qt::MatchExactly);
        // A default type that is not in the list leaves "<< SEMUA >>" chosen, yet frame is hidden
        // below all the same; a null frame is skipped.
        if (at >= 0) types->setCurrentIndex(at);
    }
    if (frame) frame->hide();
}

QString chosenSalesType(const QComboBox *types)
{
    return types->currentIndex() <= 0 ? QString() : types->currentText().trimmed();
}

void fillYearList(QComboBox *years)
{
    years->clear();
    const int now = ledger::today().year();
    const QDate start = core::parseDateValue(core::getDBProperty(QStringLiteral("DBStart")).trimmed());
    // A "DBStart" two years back gives three entries, from that year up to this one.
    const int first = start.isValid() && start.year() <= now ? start.year() : now;
    for (int y = first; y <= now; ++y) years->addItem(QString::number(y));
    years->setCurrentIndex(years->count() - 1);
}

void fillMonthList(QComboBox *months)
{
    months->clear();
    for (int m = 1; m <= 12; ++m) months->addItem(QString::number(m));
    // No month is chosen until the user picks one, and an editable box's text is cleared as well,
    // so chosenMonth gives 0 at first.
    months->setCurrentIndex(-1);
    if (months->isEditable()) months->setEditText(QString());
}

namespace {
// The chosen entry's text when the box shows it unchanged.
QString chosenEntry(const QComboBox *box)
{
    const int i = box->currentIndex();
    if (i < 0) return QString();
    const QString entry = box->itemText(i);
    // An editable box whose text was changed after a choice counts as no choice: entry "3" chosen,
    // then edited to "13", gives empty.
    if (box->isEditable() && box->currentText() != entry) return QString();
    return entry.trimmed();
}
}  // namespace

int chosenMonth(const QComboBox *months)
{
    bool ok = false;
    const int m = chosenEntry(months).toInt(&ok);
    // Empty or non-numeric texts and numbers outside 1 to 12 give 0.
    return ok && m >= 1 && m <= 12 ? m : 0;
}

int chosenYear(const QComboBox *years)
{
    const QString t = chosenEntry(years);
    bool ok = false;
    const int y = t.toInt(&ok);
    // Both the length and the value are checked: "0999" has four characters but gives 0, and
    // "12345" gives 0.
    return ok && t.size() == 4 && y >= 1000 ? y : 0;
}

QString monthPeriodName(int month)
{
    const QString name = core::getNamaBulan(month);
    return name.isEmpty() ? QString() : name + QStringLiteral(" - ");
}

}  // namespace reports
