/*
 * Reads and parses the data-link file that picks the database. getConString stats the file on
 * every call and re-reads it only when the stat differs from a process-wide cache, decoding UTF-16
 * with a byte-order mark or UTF-8 and keeping the last line. ensureDataLink writes a default file
 * only when none exists. parseConString turns that line into a ConnectionInfo, and withoutPassword
 * masks passwords in text meant for messages.
 */
#include "platform/db/datalink.h"

#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextStream>
#include <sys/stat.h>

namespace db {

namespace {
const char *kFileName = "conString.udl";

// Appended to each complaint about the file's content, so the message also tells the owner how to
// recover.
const QString kHowToFix = QStringLiteral(
    "Perbaiki baris terakhir file conString.udl di folder program, atau hapus file itu: program akan menulis "
    "yang baru untuk database SQLite di folder program.");

// The stat identity and times of the file last read, together with its last line; any difference
// in these forces a fresh read.
struct LinkCache {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec mtime{};
    timespec ctime{};
    QString lastLine;
};

LinkCache &linkCache()
{
    // One cache per process, created on first use and shared by every caller of getConString.
    static LinkCache cache;
    return cache;
}

bool sameTime(const timespec &a, const timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

QString lastLineOf(const QByteArray &bytes)
{
    QString text;
    // The data-link editor writes UTF-16 with a byte-order mark; other files are UTF-8.
    if (bytes.startsWith("\xFF\xFE")) {
        // The two mark bytes are skipped, and the rest is read as whole UTF-16 units: 7 bytes give
        // (7 - 2) / 2 = 2 units, so an odd final byte is dropped.
        text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(bytes);
        // A decode error nulls the text, so a non-empty file that is not UTF-8 throws. An empty
        // file gets past this and yields an empty last line, which parseConString then rejects.
        if (utf8.hasError()) text = QString();
        if (text.isNull() && !bytes.isEmpty())
            throw Error(QStringLiteral("File conString.udl rusak: isinya bukan teks. ") + kHowToFix);
    }
    // A control character other than a line break or tab means binary content, such as the NUL
    // bytes of UTF-16 text that lacks its mark.
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t')
            throw Error(QStringLiteral("File conString.udl rusak: isinya bukan teks. ") + kHowToFix);
    }
    // Each line read replaces the one before; a final line end adds no line.
    QString last;
    QTextStream in(&text);
    while (!in.atEnd()) last = in.readLine();
    return last;
}
}  // namespace

QString defaultConString() { return QStringLiteral("Provider=SQLite;Data Source=dbRIROREV.sqlite"); }

QString getConString()
{
    const QString path = programPath(kFileName);
    LinkCache &cache = linkCache();
    struct stat st {};
    // The stat runs before any read, so a missing file throws here and the cache is not touched.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        throw Error(QStringLiteral("Tidak bisa membaca conString.udl: file tidak ada di folder program (%1).")
                        .arg(programFolder()));
    // A file replaced by rename gets a new inode, and an edit in place changes its size or times;
    // either case misses the cache.
    if (cache.path == path && cache.device == st.st_dev && cache.inode == st.st_ino && cache.size == st.st_size &&
        sameTime(cache.mtime, st.st_mtim) && sameTime(cache.ctime, st.st_ctim))
        return cache.lastLine;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Tidak bisa membaca conString.udl: ") + f.errorString());
    const QString last = lastLineOf(f.readAll());
    // The cache is stored only after a successful decode, so a broken file is read again on the
    // next call.
    cache = {path, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, last};
    return last;
}

void ensureDataLink()
{
    const QString path = programPath(kFileName);
    // An existing file is never rewritten, even when its content is bad.
    if (QFileInfo::exists(path)) return;
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        // The header lines come first, so the default string is the last line that getConString
        // returns.
        f.write("[oledb]\n; Everything after this line is an OLE DB initstring\n");
        f.write(defaultConString().toUtf8());
        f.write("\n");
        if (f.commit()) return;
    }
    // Another program may have written it meanwhile: that is as good.
    if (QFileInfo::exists(path)) return;
    throw Error(QStringLiteral("Tidak bisa menulis conString.udl di folder program (%1): %2")
                    .arg(programFolder(), f.errorString()));
}

ConnectionInfo parseConString(const QString &conString)
{
    if (conString.trimmed().isEmpty())
        throw Error(QStringLiteral("File conString.udl tidak berisi connection string (baris terakhirnya kosong). ") +
                    kHowToFix);
    QString provider, source, catalog, user, password;
    // The defaults come from ConnectionInfo, so keys that are left out keep 30 and 60 seconds.
    int lockWait = ConnectionInfo().lockWaitSeconds, idleTransaction = ConnectionInfo().idleTransactionSeconds;
    const auto seconds = [](const QString &key, const QString &value) {
        bool ok = false;
        const int n = value.toInt(&ok);
        // A bad value is quoted back in the message, cut to 20 characters.
        if (!ok || n < 1 || n > 86400)
            throw Error(QStringLiteral("%1 di conString.udl harus jumlah detik (angka bulat 1 sampai 86400), bukan "
                                       "\"%2\". ")
                            .arg(key, value.left(20)) +
                        kHowToFix);
        return n;
    };
    // Each value ends at the next ';'. Parts without '=' and unknown keys are ignored, and a
    // repeated key keeps its last value.
    for (const QString &part : conString.split(';', Qt::SkipEmptyParts)) {
        const int eq = part.indexOf('=');
        if (eq < 0) continue;
        const QString key = part.left(eq).trimmed();
        const QString value = part.mid(eq + 1).trimmed();
        if (key.compare("Provider", Qt::CaseInsensitive) == 0) provider = value;
        else if (key.compare("Data Source", Qt::CaseInsensitive) == 0) source = value;
        else if (key.compare("Initial Catalog", Qt::CaseInsensitive) == 0) catalog = value;
        else if (key.compare("User ID", Qt::CaseInsensitive) == 0) user = value;
        else if (key.compare("Password", Qt::CaseInsensitive) == 0) password = value;
        else if (key.compare("Lock Timeout", Qt::CaseInsensitive) == 0)
            lockWait = seconds(QStringLiteral("Lock Timeout"), value);
        else if (key.compare("Idle Transaction Timeout", Qt::CaseInsensitive) == 0)
            idleTransaction = seconds(QStringLiteral("Idle Transaction Timeout"), value);
    }
    ConnectionInfo info;
    info.lockWaitSeconds = lockWait;
    info.idleTransactionSeconds = idleTransaction;
    if (provider.compare("SQLite", Qt::CaseInsensitive) == 0) {
        if (source.isEmpty())
            throw Error(QStringLiteral("Connection string tidak menyebut file database (Data Source). ") + kHowToFix);
        info.engine = ConnectionInfo::Engine::SQLite;
        // A relative file is resolved in the program folder, so the default "dbRIROREV.sqlite"
        // lands beside the executable.
        info.dataSource = QDir::isRelativePath(source) ? programPath(source) : source;
        return info;
    }
    if (provider.compare("PostgreSQL", Qt::CaseInsensitive) == 0) {
        if (source.isEmpty() || catalog.isEmpty())
            throw Error(QStringLiteral("Connection string PostgreSQL harus menyebut server (Data Source) dan "
                                       "database (Initial Catalog). ") +
                        kHowToFix);
        info.engine = ConnectionInfo::Engine::PostgreSQL;
        // "host:5433" splits into host "host" and port 5433. A colon in first place is not read as
        // a port, and with no colon the port stays 0.
        const int colon = source.lastIndexOf(':');
        if (colon > 0) {
            bool ok = false;
            info.port = source.mid(colon + 1).toInt(&ok);
            if (!ok || info.port <= 0 || info.port > 65535)
                throw Error(QStringLiteral("Nomor port server database tidak valid: ") + source.mid(colon + 1));
            source = source.left(colon);
        }
        info.dataSource = source;
        info.catalog = catalog;
        info.user = user;
        info.password = password;
        return info;
    }
    throw Error(QStringLiteral("Connection string tidak dikenal: provider \"%1\" tidak didukung (pakai SQLite atau "
                               "PostgreSQL). ")
                    .arg(provider.left(40)) +
                kHowToFix);
}

QString withoutPassword(const QString &text, const QString &password)
{
    // "Password=abc;User ID=x" becomes "Password=***;User ID=x", because the key is kept through
    // the capture group.
    static const QRegularExpression key(QStringLiteral("(Password\\s*=)[^;]*"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(key, QStringLiteral("\\1***"));
    // The literal password is also masked wherever it appears, for example inside a driver
    // message. An empty password is skipped.
    if (!password.isEmpty()) out.replace(password, QStringLiteral("***"));
    return out;
}

}  // namespace db
