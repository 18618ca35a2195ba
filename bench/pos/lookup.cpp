/*
 * Times code lookups through pos::findCodeRows against the same select run as a plain statement.
 * Both sides alternate over one list of random codes, so they see the same inputs. It prints the
 * per-lookup times in microseconds, their ratio and the rows found by the engine side.
 */
#include "lookup.h"

#include "../benchsupport.h"
#include "pos/codelookup.h"

#include <QRandomGenerator>
#include <QStringList>

void benchCodeLookup(int items, int lookups)
{
    QStringList codes;
    QRandomGenerator random(20261213);
    for (int i = 0; i < lookups; ++i)
        codes << QStringLiteral("B%1").arg(random.bounded(items), 6, 10, QChar('0'));
    // Wraps any index, even a negative one, into the list: with 10000 codes, i = -3 gives index
    // 9997.
    auto codeOf = [&codes](int i) { return codes.at(((i % codes.size()) + codes.size()) % codes.size()); };
    qint64 found = 0;
    bench::Plain plain("select * from dummyfindform where itemname = ? order by itemid, nomor, unit");
    const bench::Pair p = bench::alternate(
        lookups, 10, [&](int i) { found += pos::findCodeRows(codeOf(i)).size(); },
        [&](int i) {
            QSqlQuery &q = plain.run({codeOf(i)});
            while (q.next()) q.record();
            q.finish();
        });
    std::printf("  code lookup, %d random codes: findCodeRows %.1f us, plain statement %.1f us, ratio %.2f "
                "(%lld rows)\n",
                lookups, p.engine * 1000, p.plain * 1000, p.engine / p.plain, found);
}
