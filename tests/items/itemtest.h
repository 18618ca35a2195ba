#pragma once
// Shared set-up of the item tests: units, a logged-in user and helpers that
// drive the item editor.
#include "fixture.h"
#include "items/addeditinv.h"
#include "ledger/ledger.h"
#include "platform/db/database.h"

class ItemWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        // The tests' own unit list in place of the one a new shop starts with.
        db::execute("delete from unitinv");
        for (const char *u : {"BOX", "DUS", "LUSIN", "PACK", "PCS"})
            db::execute("insert into unitinv (unit) values (?)", {QString::fromLatin1(u)});
    }
    void TearDown() override
    {
        ledger::setToday(QDate());
        AppFixture::TearDown();
    }
    // Opens the editor for a new item and fills the main boxes.
    addeditinv *newItem(const QString &code, const QString &name, const QString &unit, const QString &qty,
                        const QString &cost, const QString &retail)
    {
        addeditinv *w = addeditinv::openForNewItem();
        w->chooseKind(0);
        w->iname->setText(code);
        w->idesc->setText(name);
        pickBaseUnit(w, unit);
        w->qty->setText(qty);
        w->cost->setText(cost);
        w->retail->setText(retail);
        return w;
    }
    static void pickBaseUnit(addeditinv *w, const QString &unit)
    {
        w->Combo2->setCurrentIndex(w->Combo2->findText(unit));
        w->Combo2_Click();
    }
    static void setConversion(addeditinv *w, const QString &unit, const QString &factor)
    {
        w->Combo1->setCurrentIndex(w->Combo1->findText(unit));
        w->unit->setText(factor);
        w->setbtn->click();
    }
    static QStringList listTexts(const QListWidget *l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    static QStringList comboTexts(const QComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    int count(const QString &table) { return db::scalar("select count(*) from " + table).toInt(); }
};


