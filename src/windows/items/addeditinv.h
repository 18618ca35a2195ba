#pragma once
// The item editor: a new item or a changed one, with its units, conversion
// list, prices, shares and picture.
#include "platform/ui/form.h"
#include "ui_addeditinv.h"

#include <QHash>
#include <functional>

class addeditinv : public Form, public Ui::addeditinv {
    Q_OBJECT
public:
    explicit addeditinv(QWidget *parent = nullptr);

    // Opens the editor empty for a new item with the presets of the item
    // list's "Tambah" and the main menu's "Tambah Inventory"; hides the list.
    static addeditinv *openForNewItem();
    // Opens the editor for the stored item (the item list's "Rubah").
    static addeditinv *openForEdit(qint64 itemId);

    void Form_Load() override;
    void kelompok_Click();
    void Combo2_Click();
    void Combo2_Change();
    void setbtn_Click();
    void setUnitConversion();
    void DisplayProsenLaba();
    void DisplayGridExistingItemCode();
    void Checktitipan_Click();
    void ComboVendorCode_Click();
    void Textpersensup_Change();
    void Textpersenour_Change();
    void browsebtn_Click();
    void delpicturebtn_Click();
    void close_Click();
    void add_Click();
    void Koreksibtn_Click();
    void historyitemdetailbtn_Click();
    void historysaldoitembtn_Click();
    void lostprofitbtn_Click();
    void saveUnitConversion(const QString &itemId);
    // The conversion list of the window as stored ("BOX:12,PACK:6").
    QString unitConversionText() const;

    // Picks the kind entry as a user would (runs the kind handling).
    void chooseKind(int index);
    // Writes the base unit's text as code does (runs its change handling).
    void setBaseUnitText(const QString &text);

    // The picture chooser; tests replace it. Returns the chosen path or the
    // start name when cancelled.
    static std::function<QString(QWidget *)> &pictureChooser();

private:
    void fillUnitChoices();
    void refillConversionChoices(bool byName);
    void showShares(bool visible);
    QString businessName() const;
    bool readNumbers(struct ItemNumbers &out);

    // The texts the edit opener put into the number boxes: the stored values,
    // taken as they are even where typing could not give them (a stock gone
    // below zero).
    QHash<const QLineEdit *, QString> m_openedWith;
};
