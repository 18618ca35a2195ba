#pragma once
// The attendance and absence recaps (grids by period or date range) and
// their report windows, each with a viewer of its own.
#include "platform/ui/form.h"
#include "stock/periodlist.h"
#include "ui_HistoryAbsenTidakHadir.h"
#include "ui_LaporanAbsen.h"
#include "ui_LaporanAbsenTidakHadir.h"
#include "ui_historyAbsen.h"

namespace hr {

// The recap's rows of a kategori from `from` on, up to `to` when valid,
// newest day first and names in order within a day.
QString absenRecapSql(const QString &kategori, const QDate &from, const QDate &to, QVariantList &params);

}  // namespace hr

class historyAbsen : public stock::PeriodListForm, public Ui::historyAbsen {
    Q_OBJECT
public:
    explicit historyAbsen(QWidget *parent = nullptr);
    void DisplayGridAbsen(const QString &sql, const QVariantList &params) { bind(sql, params); }

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
};

class HistoryAbsenTidakHadir : public stock::PeriodListForm, public Ui::HistoryAbsenTidakHadir {
    Q_OBJECT
public:
    explicit HistoryAbsenTidakHadir(QWidget *parent = nullptr);
    void DisplayGridAbsen(const QString &sql, const QVariantList &params) { bind(sql, params); }

protected:
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
};

class LaporanAbsen : public Form, public Ui::LaporanAbsen {
    Q_OBJECT
public:
    explicit LaporanAbsen(QWidget *parent = nullptr);
    void printbtn_Click();
};

class LaporanAbsenTidakHadir : public Form, public Ui::LaporanAbsenTidakHadir {
    Q_OBJECT
public:
    explicit LaporanAbsenTidakHadir(QWidget *parent = nullptr);
    void Form_Load() override;
    void comboemployee_Click();
    void printbtn_Click();  // grouped by name
    void Command1_Click();  // total report

private:
    void preview(const QString &layout);
};
