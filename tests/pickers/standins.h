#pragma once
// A stand-in window for the date picker to answer into: named text boxes and
// options that log every write in order.
#include "platform/ui/registry.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

class StandIn : public QWidget {
    Q_OBJECT
public:
    explicit StandIn(const QStringList &boxes, const QStringList &options = {})
    {
        for (const QString &b : boxes) {
            auto *e = new QLineEdit(this);
            e->setObjectName(b);
            connect(e, &QLineEdit::textChanged, this, [this, b](const QString &t) { writes << b + "=" + t; });
        }
        for (const QString &o : options) {
            auto *r = new QRadioButton(this);
            r->setObjectName(o);
            connect(r, &QRadioButton::toggled, this, [this, o](bool on) { if (on) writes << o; });
        }
    }
    QString text(const QString &box) const { return findChild<QLineEdit *>(box)->text(); }
    QStringList writes;
};

// Registers (or replaces) the stand-in under a window name and opens it.
inline StandIn *openStandIn(const QString &name, const QStringList &boxes, const QStringList &options = {})
{
    ui::registerWindow(name, [boxes, options] { return new StandIn(boxes, options); });
    ui::unload(name);
    return dynamic_cast<StandIn *>(ui::window(name));
}
