/*
 * Hashes passwords into libsodium's argon2 string format and checks typed passwords and rights
 * against employee rows read afresh on each call. Each lookup by user name loops over all active
 * rows with that name in id order and returns the first id whose stored hash verifies, so two
 * employees sharing a name each log in with their own password. Right checks put the column name
 * into the statement only after rightColumn accepts it as a plain identifier. The require
 * functions turn a failed check into a thrown db::Error.
 */
#include "core/passwords.h"

#include "core/session.h"
#include "platform/db/database.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <sodium.h>

namespace core {

namespace {
// Set only by setLightHashing and read at each hash, so it changes later hashes only. Verification
// takes its cost from the stored hash string itself.
bool g_lightHashing = false;

void ensureSodium()
{
    // The function-local static runs sodium_init once per process. A failed start is remembered,
    // so every later call throws too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw db::Error(QStringLiteral("libsodium tidak bisa dimulai"));
}
}  // namespace

void setLightHashing(bool light) { g_lightHashing = light; }

QString hashPassword(const QString &password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    // crypto_pwhash_STRBYTES is the fixed size libsodium needs for the encoded, zero-terminated
    // hash string.
    char out[crypto_pwhash_STRBYTES];
    // Interactive limits: a login stays quick on a shop's computer.
    const unsigned long long ops = g_lightHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = g_lightHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops, mem) != 0)
        throw db::Error(QStringLiteral("Password tidak bisa disimpan"));
    // The encoded hash is ASCII, so Latin-1 reads it unchanged, and verifyPassword turns it back
    // with toLatin1.
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString &typed, const QString &storedHash)
{
    // A column holding anything other than an argon2 string, such as an empty or not yet hashed
    // value, never matches, so no typed text opens that account. builtInNeedsPassword uses the
    // same prefix test.
    if (storedHash.isEmpty() || !storedHash.startsWith("$argon2")) return false;
    ensureSodium();
    const QByteArray utf8 = typed.toUtf8();
    const QByteArray hash = storedHash.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

void setEmployeePassword(int employeeId, const QString &password)
{
    db::execute("update employee set userpassword = ? where id = ?", {hashPassword(password), employeeId});
}

namespace {
// Rights are employee columns; only plain names the code gives reach a statement.
QString rightColumn(const char *right)
{
    const QString name = QLatin1String(right);
    // Example: "managekaryawan" passes, while a name with a space, a semicolon or a leading digit
    // throws before any statement is formed.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch()) throw db::Error(QStringLiteral("Hak akses tidak dikenal: %1").arg(name));
    return name;
}
}  // namespace

int findSupervisor(const QString &username, const QString &typed, const char *right)
{
    // An empty user name gives 0 without a query.
    if (username.isEmpty()) return 0;
    const auto rows = db::rows(
        QStringLiteral("select id, userpassword from employee where %1 <> 0 and aktif <> 0 and username = ? order by id")
            .arg(rightColumn(right)),
        {username});
    // Each candidate costs one argon2 verification, so the time grows with the number of active
    // holders of the name.
    for (const QSqlRecord &r : rows)
        if (verifyPassword(typed, r.value("userpassword").toString())) return r.value("id").toInt();
    return 0;
}

bool employeeHolds(int employeeId, const char *right)
{
    // Ids of 0 and below fail without a query, including a loginid() of "0" or text that is not a
    // number.
    if (employeeId <= 0) return false;
    return db::exists(QStringLiteral("select 1 from employee where id = ? and %1 <> 0 and aktif <> 0")
                          .arg(rightColumn(right)),
                      {employeeId});
}

bool employeeActive(int employeeId)
{
    return employeeId > 0 && db::exists("select 1 from employee where id = ? and aktif <> 0", {employeeId});
}

void requireRight(int employeeId, const char *right, const QString &refusal)
{
    if (!employeeHolds(employeeId, right)) throw db::Error(refusal);
}

void requireOwnRight(const char *right, const QString &refusal)
{
    // loginid() is text. toInt gives 0 for anything that is not a number, and employeeHolds
    // refuses 0.
    requireRight(core::loginid().trimmed().toInt(), right, refusal);
}

void requireOwnRight(std::initializer_list<const char *> rights, const QString &refusal)
{
    const int me = core::loginid().trimmed().toInt();
    // Stops at the first right held. An empty list always throws.
    for (const char *right : rights)
        if (employeeHolds(me, right)) return;
    throw db::Error(refusal);
}

int findEmployeeByLogin(const QString &username, const QString &typed)
{
    const auto rows = db::rows("select id, userpassword from employee where username = ? and aktif <> 0 order by id", {username});
    for (const QSqlRecord &r : rows)
        if (verifyPassword(typed, r.value("userpassword").toString())) return r.value("id").toInt();
    return 0;
}

bool checkEmployeePassword(int employeeId, const QString &typed)
{
    // No right is checked here: any active employee whose hash verifies passes.
    const QVariant h = db::scalar("select userpassword from employee where id = ? and aktif <> 0", {employeeId});
    return h.isValid() && verifyPassword(typed, h.toString());
}

bool builtInNeedsPassword()
{
    const QVariant h = db::scalar("select userpassword from employee where id = 1");
    // True when the built-in row's value lacks the argon2 prefix, an empty value included. Once
    // storeBuiltInUser has written a hash, it turns false.
    return h.isValid() && !h.toString().startsWith("$argon2");
}

}  // namespace core
