#pragma once
// Shared set-up of the outlet window tests: outlets in the table, the window
// opened as the menu opens it, and a picture file on disk.
#include "core/masteroutlet.h"
#include "fixture.h"
#include "platform/db/database.h"
#include "platform/ui/registry.h"

#include <QDir>
#include <QImage>
#include <QSqlQueryModel>
#include <QSqlRecord>

class OutletTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        testsupport::loginAs(1);
        masteroutlet::openFileHook = nullptr;
    }
    void TearDown() override
    {
        masteroutlet::openFileHook = nullptr;
        AppFixture::TearDown();
    }

    // The new database holds one outlet, active, with this id.
    static constexpr int kFirst = 1;

    static int addOutlet(const QString &name, const QString &symbol, const QString &kind = "OUTLET")
    {
        return int(db::insert("insert into masteroutlet (mastername, symbol, companyaddress, companycity, jenis, "
                              "pilih1, pilih2, defaultaktif) values (?, ?, 'Jl. Satu', 'Kota', ?, -1, 0, 0)",
                              {name, symbol, kind}));
    }
    static QSqlRecord outlet(int id)
    {
        const auto r = db::rows("select * from masteroutlet where id = ?", {id});
        return r.isEmpty() ? QSqlRecord() : r.first();
    }
    static int activeMark(int id) { return outlet(id).value("defaultaktif").toInt(); }
    static int count(const QString &table)
    {
        return db::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt();
    }
    static QStringList logNotes() 
    {
        QStringList out;
        for (const QSqlRecord &r : db::rows("select notes from Log order by id")) out << r.value(0).toString();
        return out;
    }

    // Opens the window as the menu does: unloaded first, then started.
    static masteroutlet *open()
    {
        ui::openWindow("masteroutlet");
        return current();
    }
    static masteroutlet *current() { return ui::loadedForm<masteroutlet>("masteroutlet"); }

    static QStringList gridColumn(masteroutlet *w, int column)
    {
        QStringList out;
        for (int r = 0; r < w->gridModel()->rowCount(); ++r)
            out << w->gridModel()->index(r, column).data().toString();
        return out;
    }

    QString pictureFile(const QString &name) const
    {
        const QString path = QDir(program->folder()).filePath(name);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // Saved as PNG whatever the name: pictures are recognised by content.
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
};
