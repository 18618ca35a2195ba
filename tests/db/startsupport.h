#pragma once
// Starting the program's database over again with a data-link file of the
// test's own, and the message a failed start gives.
#include "core/startup.h"
#include "platform/db/database.h"

#include <QFile>
#include <gtest/gtest.h>

inline void writeDataLink(const QByteArray &content)
{
    QFile f(db::programPath("conString.udl"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Empty when the start went through.
inline QString startError()
{
    db::closeConnection();
    try {
        core::startDatabase();
    } catch (const db::Error &e) {
        return e.text();
    }
    return QString();
}
