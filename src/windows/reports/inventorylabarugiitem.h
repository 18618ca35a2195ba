#pragma once
// The sales lines of one item over a period with price, and for a manager
// the cost and profit of each line, beside the item's totals and markup.
// Item lists and editors hand an item in; the item finder picks one here.
#include "platform/ui/form.h"
#include "platform/ui/periodfilter.h"
#include "ui_inventorylabarugiitem.h"

#include <QDate>
#include <optional>

class inventorylabarugiitem : public Form, public Ui::inventorylabarugiitem {
    Q_OBJECT
public:
    explicit inventorylabarugiitem(QWidget *parent = nullptr);
    void Form_Load() override;

    // The item hand-over of the item list and editor: opens the window afresh
    // with the stored item's code, name and id ("0" and empty labels when the
    // id names none), then chooses "1 Bulan". Returns the item's code; none when
    // there is no such item.
    static std::optional<QString> openForItem(qint64 itemId);

    void DisplayGridLabaRugiItem(const QString &sql, const QVariantList &params);
    void DisplayTotalLabaRugi(const QDate &start, const QDate &end);
    void DisplayTotalLabaRugiOutlet(const QDate &start, qint64 outletId);

    void Option_Click();
    void ComboOutlet_Click();
    void ComboKategori_Click();
    void itemid_Change();
    void Check2_Click();
    void findbtn_Click();
    void sdatebtn_Click();
    void edatebtn_Click();
    void closebtn_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool fillsFrame() const override { return true; }

private:
    // The range of Filter: its lines and totals.
    void listRange(const ui::Period &p);
    // After Clear has emptied the dates: the totals and the period caption.
    void clearTotals();
    // The grid's statement from `start` on (no bound when invalid), or over
    // the date pair when `end` is valid; the sales type when asked.
    void listLines(const QDate &start, const QDate &end, bool withSalesType);
    // A preset, outlet or sales-type click: grid and totals of the preset.
    void showPreset(bool withSalesType);
    void writeTotals(const QString &where, const QVariantList &params);
    void showCostColumns(bool shown);
    void emptyDates();
    ui::PeriodFilter *m_period = nullptr;
};
