#pragma once
// The incoming and outgoing bank transfer recaps: the transfers of a period
// on the business's bank accounts, newest first.
#include "stock/periodlist.h"
#include "ui_historytransferin.h"
#include "ui_historytransferout.h"

namespace cashbank {

class TransferRecap : public stock::PeriodListForm {
    Q_OBJECT
public:
    TransferRecap(const char *table, QWidget *parent) : PeriodListForm(parent), m_table(table) {}
    // The menu's opening: kept as it was, on the one-month period.
    static void openOnOneMonth(const QString &window);

protected:
    template <class UiT>
    void setup(UiT *u, const char *codeCaption);
    QString listSql(const QDate &from, const QDate &to, QVariantList &params) const override;
    QAbstractButton *m_month = nullptr;

private:
    QString m_table;
};

}  // namespace cashbank

class historytransferin : public cashbank::TransferRecap, public Ui::historytransferin {
    Q_OBJECT
public:
    explicit historytransferin(QWidget *parent = nullptr);
    void DisplayGridHistoryTransferIn(const QString &sql, const QVariantList &params) { bind(sql, params); }
};

class historytransferout : public cashbank::TransferRecap, public Ui::historytransferout {
    Q_OBJECT
public:
    explicit historytransferout(QWidget *parent = nullptr);
    void DisplayGridHistoryTransferOut(const QString &sql, const QVariantList &params) { bind(sql, params); }
};
