/*
 * Packs a statement's rows into compact cells, loads JSON layouts into Report objects kept in a
 * registry by lower-cased name, and formats a report into pages of placed objects. RowsPacker
 * fills a Rows with one 64-bit value and one kind byte per cell, and stores each distinct text
 * once. Report::load builds the Design, and the report's Ordering (group keys and row order) is
 * built on first use and dropped whenever the layout or the data changes. Formatter then walks the
 * rows in that order, placing sections, breaking pages and calling the layout's registered format
 * handler. Format handlers and formulas live in two function-local registries keyed by lower-cased
 * names.
 */
#include "platform/report/report.h"

#include "platform/db/cellstore.h"
#include "platform/db/database.h"
#include "platform/ui/numbers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>

namespace report {

// ---------------------------------------------------------------- rows

namespace {
// How a cell's bits are read; a null keeps its value's type in them.
enum CellKind : quint8 {
    // Null keeps the value's meta type id in its bits, so a null int comes back as a null int.
    // Text, Utf8Text and Other keep an index into their own store, and Day keeps a Julian day
    // number.
    Invalid, Null, Int, LongLong, UInt, ULongLong, Real, Boolean, Text, Utf8Text, NullText, Day, Other
};
}  // namespace

// Packs values row after row into a Rows. Texts are shared: a text equal to
// the one before it in its column, or to one seen before, is kept once. A
// column whose texts are mostly new when looked up (document numbers, or
// names that only repeat row after row) stops looking them up.
class RowsPacker {
public:
    // Clears the target Rows first. Each lower-cased column name maps to its first position, so
    // with duplicate names the earliest one wins. The width is at least the number of names.
    RowsPacker(Rows &rows, QStringList columns, int width) : m_rows(rows)
    {
        rows = Rows();
        rows.m_columns = std::move(columns);
        for (int i = 0; i < rows.m_columns.size(); ++i) {
            const QString key = rows.m_columns[i].toLower();
            if (!rows.m_index.contains(key)) rows.m_index.insert(key, i);
        }
        rows.m_width = std::max(width, int(rows.m_columns.size()));
        m_texts.resize(rows.m_width);
    }

    // One row's values; missing ones read as invalid.
    template <class ValueAt>
    void addRow(int size, const ValueAt &valueAt)
    {
        addCells(size, [&](int c) { return pack(c, valueAt(c)); });
    }

    // One row as the statement gives it, in the engine's own bytes: no value
    // is made for a cell, and a text seen before makes no string; the cells
    // are the ones its values would give.
    void addRow(const db::Cells &row, int size)
    {
        addCells(size, [&](int c) {
            switch (row.kind(c)) {
            // Every integer is stored as a signed 64-bit LongLong, the same cell that packing the
            // engine's QVariant would give.
            case db::Cells::Integer: return Cell{quint64(row.integer(c)), LongLong};
            case db::Cells::Real: return real(row.real(c));
            case db::Cells::Text: return Cell{intern(c, row.text(c)), Utf8Text};
            // Nulls, dates and the other kinds go the slow way through a QVariant, so they pack
            // exactly as the generic path does.
            default: return pack(c, row.value(c));
            }
        });
    }

private:
    struct Cell {
        quint64 bits = 0;
        quint8 kind = Invalid;
    };

    template <class CellAt>
    void addCells(int size, const CellAt &cellAt)
    {
        const int width = m_rows.m_width;
        QList<QList<quint64>> &bits = m_rows.m_bits;
        QList<QList<quint8>> &kinds = m_rows.m_kinds;
        for (int c = 0; c < width; ++c) {
            // Cells are stored in fixed blocks of 1 << kBlockBits. The check runs per cell, so one
            // row's cells may span two blocks.
            if (bits.isEmpty() || bits.last().size() == (1 << Rows::kBlockBits)) {
                bits.append(QList<quint64>());
                kinds.append(QList<quint8>());
                // Past the first block the rows are many: each block takes its
                // whole size at once instead of growing by copies.
                if (bits.size() > 1) {
                    bits.last().reserve(1 << Rows::kBlockBits);
                    kinds.last().reserve(1 << Rows::kBlockBits);
                }
            }
            // Columns past this row's size are stored as Invalid and read back as an invalid
            // QVariant.
            const Cell cell = c < size ? cellAt(c) : Cell();
            bits.last().append(cell.bits);
            kinds.last().append(cell.kind);
        }
        ++m_rows.m_count;
    }

    // Texts seen in a column, hashed by the standard library: Qt hashes a key
    // shorter than 16 bytes on a path that costs a quarter of a microsecond on
    // some processors, and a report looks up a text for nearly every cell.
    template <class Text, class View>
    struct SeenKey {
        Text text;
        friend bool operator==(const SeenKey &a, const SeenKey &b) { return a.text == b.text; }
        friend size_t qHash(const SeenKey &k, size_t seed)
        {
            // The raw bytes (UTF-8) or UTF-16 units are hashed through a std view, with the seed
            // XORed in.
            return std::hash<View>{}(View(reinterpret_cast<const typename View::value_type *>(k.text.constData()),
                                          size_t(k.text.size()))) ^
                   seed;
        }
    };
    using SeenBytes = SeenKey<QByteArray, std::string_view>;
    using SeenText = SeenKey<QString, std::u16string_view>;

    struct Texts {
        QHash<SeenText, quint32> seen;
        QHash<SeenBytes, quint32> seenBytes;
        bool lookUp = true;
        // Index of the text this column stored last, or -1. It is compared before any hashing, so
        // a run of one repeated text never touches the table.
        qint64 last = -1;
        qint64 lookUps = 0, found = 0;
    };

    static Cell real(double d)
    {
        Cell c{0, Real};
        std::memcpy(&c.bits, &d, sizeof d);
        return c;
    }

    Cell pack(int column, const QVariant &v)
    {
        if (!v.isValid()) return {};
        const int type = v.metaType().id();
        // A null of any type keeps its type id, so Rows::value can rebuild a null of the same
        // type.
        if (v.isNull()) return {quint64(type), Null};
        switch (type) {
        case QMetaType::Int: return {quint64(qint64(v.toInt())), Int};
        case QMetaType::LongLong: return {quint64(v.toLongLong()), LongLong};
        case QMetaType::UInt: return {v.toUInt(), UInt};
        case QMetaType::ULongLong: return {v.toULongLong(), ULongLong};
        case QMetaType::Bool: return {v.toBool(), Boolean};
        case QMetaType::Double: return real(v.toDouble());
        case QMetaType::QString: {
            const QString &s = *static_cast<const QString *>(v.constData());
            // A null QString is kept as NullText, apart from an empty Text, so nullness survives
            // the round trip.
            return s.isNull() ? Cell{0, NullText} : Cell{intern(column, s), Text};
        }
        case QMetaType::QDate:
            // An invalid date does not fit the Day encoding and falls through to Other.
            if (v.toDate().isValid()) return {quint64(v.toDate().toJulianDay()), Day};
            break;
        default: break;
        }
        // Any other type is kept as the whole QVariant in m_other, and the bits hold its index
        // there.
        m_rows.m_other << v;
        return {quint64(m_rows.m_other.size() - 1), Other};
    }
    // Texts read as UTF-8 are kept as such, each once; a string is made of
    // one only when its value is asked for.
    quint32 intern(int column, QByteArrayView bytes)
    {
        Texts &t = m_texts[column];
        // The same bytes as this column's previous text reuse that index without a hash look-up.
        if (t.last >= 0 && m_rows.utf8Text(t.last) == bytes) return quint32(t.last);
        if (t.lookUp) {
            ++t.lookUps;
            // The probe key wraps the caller's bytes without copying them. The stored key at the
            // insert below is a real copy, because the view's memory does not outlive this row.
            const auto it = t.seenBytes.constFind({QByteArray::fromRawData(bytes.data(), bytes.size())});
            if (it != t.seenBytes.cend()) {
                ++t.found;
                t.last = it.value();
                return it.value();
            }
        }
        // Every UTF-8 text is appended to one buffer, m_utf8, and m_utf8At records each text's
        // start offset. A text's index is its position in that offset list.
        const quint32 index = quint32(m_rows.m_utf8At.size());
        m_rows.m_utf8At << m_rows.m_utf8.size();
        m_rows.m_utf8.append(bytes);
        t.last = index;
        if (t.lookUp) {
            t.seenBytes.insert({bytes.toByteArray()}, index);
            stopLookingUpIfMostlyNew(t);
        }
        return index;
    }

    // A column whose looked-up texts are mostly new stops looking them up:
    // its table would only grow, and each look-up would find nothing.
    void stopLookingUpIfMostlyNew(Texts &t)
    {
        // The test runs only after more than 1024 look-ups. For example, 1025 look-ups with 512
        // hits gives 1024 < 1025, so look-ups stop. The tables are emptied to free memory, and the
        // previous-text check still works afterwards.
        if (t.lookUps > 1024 && t.found * 2 < t.lookUps) {
            t.lookUp = false;
            t.seen = {};
            t.seenBytes = {};
        }
    }

    quint32 intern(int column, const QString &s)
    {
        Texts &t = m_texts[column];
        QList<QString> &texts = m_rows.m_texts;
        // The string path mirrors the UTF-8 one, storing whole QStrings in m_rows.m_texts.
        if (t.last >= 0 && texts[t.last] == s) return quint32(t.last);
        if (t.lookUp) {
            ++t.lookUps;
            const auto it = t.seen.constFind({s});
            if (it != t.seen.cend()) {
                ++t.found;
                t.last = it.value();
                return it.value();
            }
        }
        const quint32 index = quint32(texts.size());
        texts << s;
        t.last = index;
        if (t.lookUp) {
            t.seen.insert({s}, index);
            stopLookingUpIfMostlyNew(t);
        }
        return index;
    }

    Rows &m_rows;
    QList<Texts> m_texts;  // per column
};

// The width is the widest row's size, so shorter rows are padded with Invalid cells.
Rows::Rows(QStringList columns, const QList<QVariantList> &values)
{
    int width = 0;
    for (const QVariantList &row : values) width = std::max(width, int(row.size()));
    RowsPacker packer(*this, std::move(columns), width);
    for (const QVariantList &row : values) packer.addRow(int(row.size()), [&row](int c) { return row[c]; });
}

int Rows::column(const QString &name) const
{
    // Layouts and statements mostly name columns in lower case already.
    const auto it = m_index.constFind(name);
    // Tries the name exactly first and lower-cases it only on a miss. An unknown column gives -1,
    // which makes cell() and value() return nothing.
    return it != m_index.cend() ? it.value() : m_index.value(name.toLower(), -1);
}

qsizetype Rows::cell(int row, int column) const
{
    if (row < 0 || row >= m_count || column < 0 || column >= m_width) return -1;
    // Cells are laid out row after row. Callers split the flat index into a block (i >>
    // kBlockBits) and an offset within it (i & kBlockMask).
    return qsizetype(row) * m_width + column;
}

QVariant Rows::value(int row, int column) const
{
    const qsizetype i = cell(row, column);
    if (i < 0) return {};
    const quint64 bits = m_bits[i >> kBlockBits][i & kBlockMask];
    switch (m_kinds[i >> kBlockBits][i & kBlockMask]) {
    case Null: return QVariant(QMetaType(int(bits)));
    case Int: return QVariant(int(qint64(bits)));
    case LongLong: return QVariant(qint64(bits));
    case UInt: return QVariant(uint(bits));
    case ULongLong: return QVariant(quint64(bits));
    case Boolean: return QVariant(bits != 0);
    case Real: {
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return QVariant(d);
    }
    case Text: return QVariant(m_texts[qsizetype(bits)]);
    // A new QString is decoded from the stored UTF-8 on every call.
    case Utf8Text: return QVariant(QString::fromUtf8(utf8Text(qsizetype(bits))));
    case NullText: return QVariant(QString());
    case Day: return QVariant(QDate::fromJulianDay(qint64(bits)));
    case Other: return m_other[qsizetype(bits)];
    default: return {};
    }
}

// Gives each stored text a distinct id across both stores: 2·index for Text and 2·index+1 for
// Utf8Text. For example, UTF-8 text 3 gives 7. Equal keys mean the same stored text, and -1 means
// the cell is not a text.
qint64 Rows::textKey(int row, int column) const
{
    const qsizetype i = cell(row, column);
    if (i < 0) return -1;
    const qint64 at = qint64(m_bits[i >> kBlockBits][i & kBlockMask]);
    switch (m_kinds[i >> kBlockBits][i & kBlockMask]) {
    case Text: return 2 * at;
    case Utf8Text: return 2 * at + 1;
    default: return -1;
    }
}

QByteArrayView Rows::utf8Text(qsizetype index) const
{
    const qsizetype from = m_utf8At[index];
    // A text ends where the next one starts, and the last text ends at the end of the buffer.
    const qsizetype to = index + 1 < m_utf8At.size() ? m_utf8At[index + 1] : m_utf8.size();
    return QByteArrayView(m_utf8.constData() + from, to - from);
}

// The column callback creates the packer, and the row callback dereferences it, so this relies on
// the columns arriving before any row.
Rows query(const QString &sql, const QVariantList &params)
{
    Rows rows;
    std::unique_ptr<RowsPacker> packer;
    int width = 0;
    db::eachCell(
        sql, params,
        [&](const db::Cells &row) {
            packer->addRow(row, width);
            return true;
        },
        [&](const QSqlRecord &names) {
            QStringList columns;
            for (int i = 0; i < names.count(); ++i) columns << names.fieldName(i);
            width = int(columns.size());
            packer = std::make_unique<RowsPacker>(rows, columns, width);
        });
    // If the column callback never ran, no Rows was set up, and an empty one is returned.
    if (!packer) return Rows();
    return rows;
}

// ---------------------------------------------------------------- registries

namespace {
// The registries are function-local statics, created on first use.
QHash<QString, FormatHandler> &handlers()
{
    static QHash<QString, FormatHandler> h;
    return h;
}
QHash<QString, Formula> &formulas()
{
    static QHash<QString, Formula> f;
    return f;
}
std::map<QString, std::unique_ptr<Report>> &instances()
{
    static std::map<QString, std::unique_ptr<Report>> m;
    return m;
}
// The layout and formula names are lower-cased and joined by a newline, so registration and
// look-up ignore letter case.
QString formulaKey(const QString &layoutName, const QString &formula)
{
    return layoutName.toLower() + '\n' + formula.toLower();
}
}  // namespace

// Replaces any handler already registered for the layout. It always returns true.
bool registerFormatHandler(const QString &layoutName, FormatHandler handler)
{
    handlers().insert(layoutName.toLower(), std::move(handler));
    return true;
}

bool registerFormula(const QString &layoutName, const QString &formulaName, Formula formula)
{
    formulas().insert(formulaKey(layoutName, formulaName), std::move(formula));
    return true;
}

// ---------------------------------------------------------------- layouts

QSize paperSize(const QString &page)
{
    const QString p = page.trimmed().toLower();
    // Sizes are in twips (1440 per inch), and any unknown name gives A4. The roll's height of 0
    // marks a page that grows with its content.
    if (p == "a4/4" || p == "quartera4") return {5953, 8419};    // 105 x 148.5 mm
    if (p == "a5" || p == "a4/2" || p == "halfa4") return {8391, 11906};  // 148 x 210 mm
    if (p == "roll75") return {4252, 0};                        // 75 mm wide, grows
    return {11906, 16838};                                      // A4, 210 x 297 mm
}

namespace {

int alignOf(const QString &a)
{
    const QString s = a.toLower();
    int h = Qt::AlignLeft;
    if (s == "center") h = Qt::AlignHCenter;
    else if (s == "right") h = Qt::AlignRight;
    // Text is always centred vertically. Any value other than center or right aligns left.
    return h | Qt::AlignVCenter;
}

// Only the keys present in the object override the base font.
FontSpec fontOf(const QJsonObject &o, const FontSpec &base)
{
    FontSpec f = base;
    if (o.contains("family")) f.family = o.value("family").toString();
    if (o.contains("size")) f.size = o.value("size").toDouble(f.size);
    if (o.contains("bold")) f.bold = o.value("bold").toBool();
    if (o.contains("italic")) f.italic = o.value("italic").toBool();
    return f;
}

Report::Section::Kind sectionKind(const QString &kind, const QString &layoutName)
{
    static const QHash<QString, Report::Section::Kind> kinds = {
        {"reportheader", Report::Section::ReportHeader}, {"pageheader", Report::Section::PageHeader},
        {"groupheader", Report::Section::GroupHeader},   {"detail", Report::Section::Detail},
        {"groupfooter", Report::Section::GroupFooter},   {"pagefooter", Report::Section::PageFooter},
        {"reportfooter", Report::Section::ReportFooter}};
    auto it = kinds.find(kind.toLower());
    // An unknown section kind throws, naming the layout and the kind.
    if (it == kinds.end()) throw Error(QStringLiteral("Layout %1: jenis bagian \"%2\" tidak dikenal").arg(layoutName, kind));
    return it.value();
}

ObjectKind objectKind(const QString &type, const QString &layoutName)
{
    const QString t = type.toLower();
    if (t == "text") return ObjectKind::Text;
    if (t == "field") return ObjectKind::Field;
    if (t == "picture") return ObjectKind::Picture;
    if (t == "line") return ObjectKind::Line;
    if (t == "box") return ObjectKind::Box;
    if (t == "chart") return ObjectKind::Chart;
    throw Error(QStringLiteral("Layout %1: jenis objek \"%2\" tidak dikenal").arg(layoutName, type));
}

}  // namespace

void ReportObject::setPicture(const QString &path)
{
    QImage img;
    picture = img.load(path) ? img : QImage();
}

void Report::load(const QString &name, const QByteArray &json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (!doc.isObject())
        throw Error(QStringLiteral("Layout %1 tidak dapat dibaca: %2").arg(name, err.errorString()));
    const QJsonObject root = doc.object();

    Design d;
    d.page = paperSize(root.value("page").toString("A4"));
    // Landscape swaps width and height, except on a roll, whose height is 0.
    if (root.value("orientation").toString().compare("landscape", Qt::CaseInsensitive) == 0 && d.page.height() > 0)
        d.page.transpose();
    const QJsonObject m = root.value("margins").toObject();
    d.marginLeft = m.value("left").toInt(d.marginLeft);
    d.marginTop = m.value("top").toInt(d.marginTop);
    d.marginRight = m.value("right").toInt(d.marginRight);
    d.marginBottom = m.value("bottom").toInt(d.marginBottom);
    FontSpec baseFont;
    baseFont.family = QStringLiteral("DejaVu Sans");
    baseFont = fontOf(root.value("font").toObject(), baseFont);

    for (const QJsonValue &g : root.value("groups").toArray()) {
        const QJsonObject go = g.toObject();
        d.groups << Group{go.value("column").toString(), go.value("sort").toBool(true)};
    }
    // More than two groups throws.
    if (d.groups.size() > 2) throw Error(QStringLiteral("Layout %1: paling banyak dua grup").arg(name));

    QHash<QString, int> index;
    for (const QJsonValue &sv : root.value("sections").toArray()) {
        const QJsonObject so = sv.toObject();
        Section s;
        s.name = so.value("name").toString();
        s.key = s.name.toLower();
        s.kind = sectionKind(so.value("kind").toString(), name);
        s.group = so.value("group").toInt(0);
        // Group headers and footers must name a group between 1 and the number of groups.
        if ((s.kind == Section::GroupHeader || s.kind == Section::GroupFooter) &&
            (s.group < 1 || s.group > d.groups.size()))
            throw Error(QStringLiteral("Layout %1: bagian %2 tanpa grup").arg(name, s.name));
        s.height = so.value("height").toInt(0);
        s.suppressed = so.value("suppress").toBool(false);
        s.newPageAfter = so.value("newPageAfter").toBool(false);
        for (const QJsonValue &ov : so.value("objects").toArray()) {
            const QJsonObject o = ov.toObject();
            ReportObject r;
            r.name = o.value("name").toString();
            // An unnamed object is named after its section and its 1-based position in it, for
            // example Detail_3.
            if (r.name.isEmpty()) r.name = QStringLiteral("%1_%2").arg(s.name).arg(s.objects.size() + 1);
            // Object names must be unique across the whole layout, ignoring letter case.
            if (index.contains(r.name.toLower()))
                throw Error(QStringLiteral("Layout %1: nama objek %2 ganda").arg(name, r.name));
            r.section = s.name;
            r.kind = objectKind(o.value("type").toString("text"), name);
            r.left = o.value("left").toInt();
            r.top = o.value("top").toInt();
            r.width = o.value("width").toInt();
            r.height = o.value("height").toInt();
            r.design = QRect(r.left, r.top, r.width, r.height);
            r.text = o.value("text").toString();
            r.suppressed = o.value("suppress").toBool(false);
            r.column = o.value("column").toString();
            r.formula = o.value("formula").toString();
            r.summary = o.value("summary").toString().toLower();
            r.special = o.value("special").toString();
            r.scope = o.value("scope").toInt(0);
            r.format = o.value("format").toString().toLower();
            r.pattern = o.value("pattern").toString();
            // Decimals and rounding both default to 2 when the layout leaves them out.
            r.fieldSetting = o.value("decimals").toInt(2);
            r.secondFieldSetting = o.value("rounding").toInt(2);
            r.font = fontOf(o.value("font").toObject(), baseFont);
            r.align = alignOf(o.value("align").toString());
            // Line and box pens default to 15 twips.
            r.lineWidth = o.value("lineWidth").toInt(15);
            r.chart = o.value("chart").toString(QStringLiteral("column")).toLower();
            r.categoryColumn = o.value("category").toString();
            r.valueColumn = o.value("value").toString();
            if (r.kind == ObjectKind::Chart && r.chart != "column" && r.chart != "line")
                throw Error(QStringLiteral("Layout %1: jenis grafik \"%2\" tidak dikenal").arg(name, r.chart));
            if (r.kind == ObjectKind::Picture && o.contains("image")) r.setPicture(o.value("image").toString());
            // The lower-cased name maps to the object's position in d.objects, which is what
            // object() and m_objectIndex use.
            index.insert(r.name.toLower(), int(d.objects.size()));
            s.objects << r.name;
            s.objectIndex << int(d.objects.size());
            d.objects << r;
        }
        d.sections << s;
    }

    // Members are replaced only after the whole layout has parsed, so a layout that throws leaves
    // the previous one in place. The old data, ordering and titles are dropped.
    m_name = name;
    m_design = d;
    m_objectIndex = index;
    m_objects = d.objects;
    m_sectionSuppressed.clear();
    for (const Section &s : d.sections) m_sectionSuppressed.insert(s.name.toLower(), s.suppressed);
    m_rows = Rows();
    m_ordering.reset();
    m_title.clear();
    m_subtitle.clear();
}

// Layouts are cached by lower-cased name. On first use the layout is read from the resource
// :/layouts/<name>.json, and a missing resource throws.
Report &layout(const QString &name)
{
    auto &all = instances();
    auto it = all.find(name.toLower());
    if (it != all.end()) return *it->second;
    QFile f(QStringLiteral(":/layouts/%1.json").arg(name));
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("Layout laporan %1 tidak ada").arg(name));
    std::unique_ptr<Report> r(new Report());
    r->load(name, f.readAll());
    Report &ref = *r;
    // The report is stored only after load succeeds, so a layout that fails to load is not cached.
    // The reference stays valid because the map owns it through unique_ptr.
    all[name.toLower()] = std::move(r);
    return ref;
}

void defineLayout(const QString &name, const QByteArray &json)
{
    // Loaded in place: viewers holding the instance keep a valid pointer.
    auto &slot = instances()[name.toLower()];
    // An existing instance is reloaded rather than replaced.
    if (!slot) slot.reset(new Report());
    slot->load(name, json);
}

// ---------------------------------------------------------------- run state

void Report::discardSavedData()
{
    // The ordering is derived from the rows, so it is reset along with them.
    m_rows = Rows();
    m_ordering.reset();
}

void Report::setDataSource(Rows rows)
{
    m_rows = std::move(rows);
    m_ordering.reset();
}

bool Report::hasObject(const QString &name) const { return m_objectIndex.contains(name.toLower()); }

ReportObject &Report::object(const QString &name)
{
    auto it = m_objectIndex.find(name.toLower());
    if (it == m_objectIndex.end()) throw Error(QStringLiteral("Layout %1 tidak punya objek %2").arg(m_name, name));
    return m_objects[it.value()];
}

// The mutable look-up does not change anything, so the const version delegates to it.
const ReportObject &Report::object(const QString &name) const { return const_cast<Report *>(this)->object(name); }

void Report::setText(const QString &objectName, const QString &text) { object(objectName).text = text; }

void Report::setSuppressed(const QString &objectOrSection, bool suppressed)
{
    const QString key = objectOrSection.toLower();
    // Section names are checked first, so an object sharing a section's name cannot be suppressed
    // through this call.
    if (m_sectionSuppressed.contains(key)) m_sectionSuppressed[key] = suppressed;
    else object(objectOrSection).suppressed = suppressed;
}

// ---------------------------------------------------------------- value text

namespace {

const QLocale &english()
{
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    return us;
}

// "dd mmm yyyy" style patterns to the toolkit's date patterns.
QString qtDatePattern(const QString &pattern)
{
    // Each run of m becomes the same number of M, and every other character is copied. For
    // example, "dd mmm yyyy" becomes "dd MMM yyyy".
    QString out;
    for (int i = 0; i < pattern.size();) {
        if (pattern[i] == 'm') {
            int n = 0;
            while (i + n < pattern.size() && pattern[i + n] == 'm') ++n;
            out += QString(n, 'M');
            i += n;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

QDate dateOf(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    // Tries the first ten characters as yyyy-MM-dd, then the whole text as M/d/yyyy. Anything else
    // gives an invalid date.
    QDate d = QDate::fromString(t.left(10), "yyyy-MM-dd");
    if (!d.isValid()) d = QDate::fromString(t, "M/d/yyyy");
    return d;
}

bool isNumber(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString formatNumber(double value, int decimals, int rounding)
{
    decimals = std::clamp(decimals, 0, 10);
    // Rounds half to even at `rounding` places (at most 10) before formatting, and a negative
    // rounding skips this. Decimals are clamped to 0..10.
    if (rounding >= 0) value = db::roundHalfEven(value, std::min(rounding, 10));
    // The screens' own number text, so a print shows what the window showed.
    return ui::formatNumber(value, decimals);
}

namespace {

QString valueText(const ReportObject &o, const QVariant &v)
{
    // Invalid and null values print as empty text.
    if (!v.isValid() || v.isNull()) return QString();
    if (o.format == "number" || o.format == "rupiah") {
        bool ok = false;
        // A text value is parsed as a number after trimming, and a text that does not parse is
        // printed unchanged. For example, "1500" with format rupiah prints as "Rp." followed by
        // the formatted 1500.
        const double d = isNumber(v) ? v.toDouble() : v.toString().trimmed().toDouble(&ok);
        if (!isNumber(v) && !ok) return v.toString();
        const QString n = formatNumber(d, o.fieldSetting, o.secondFieldSetting);
        return o.format == "rupiah" ? "Rp." + n : n;
    }
    // An explicit date format, or an unformatted QDate, prints in English with the given pattern,
    // or "dd mmm yyyy" when there is none.
    if (o.format == "date" || (o.format.isEmpty() && v.metaType().id() == QMetaType::QDate)) {
        const QDate d = dateOf(v);
        if (!d.isValid()) return v.toString();
        return english().toString(d, qtDatePattern(o.pattern.isEmpty() ? QStringLiteral("dd mmm yyyy") : o.pattern));
    }
    // An unformatted double or float goes to ui::plainNumberText, while integers fall through to
    // toString.
    if (isNumber(v) && (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)) {
        return ui::plainNumberText(v.toDouble());
    }
    return v.toString();
}

}  // namespace

// ---------------------------------------------------------------- formatting

QVariant FormatEvent::value(const QString &column) const { return m_report->m_rows.value(m_row, column); }

// A group column's value of one row.
struct GroupKey {
    QString text;  // case-folded, so texts compare ignoring letter case
    double number = 0;
    bool isNumber = false;
    bool isNull = false;
};

struct Ordering {
    QList<QList<GroupKey>> keys;  // per group level, per row
    QList<int> order;             // row order (grouped rows sorted)
};

// One pass over the rows. It places the objects of every page, of one page
// only (the pass stops after it), or of none: the page breaks and the page
// count come out the same, since texts never move a section.
class Formatter {
public:
    // placePage is kEveryPage, kNoPage, or the 0-based index of the one page to place.
    static constexpr int kEveryPage = -1, kNoPage = -2;

    Formatter(const Report &r, const QDate &printDate, int placePage = kEveryPage)
        : m_r(r), m_rows(r.m_rows), m_objects(r.m_objects), m_handler(handlers().value(r.m_name.toLower())),
          m_placePage(placePage), m_keys(r.ordering().keys), m_order(r.ordering().order)
    {
        // The pass keeps its own copy of the suppression flags (and of the objects), so a
        // handler's changes affect only this pass and not the Report.
        for (const Report::Section &s : r.m_design.sections) m_suppressed << r.m_sectionSuppressed.value(s.key);
        sumFooters();
        m_doc.layout = r.m_name;
        m_doc.pageSize = r.m_design.page;
        m_roll = r.m_design.page.height() <= 0;
        m_printDate = printDate.isValid() ? printDate : QDate::currentDate();
    }
    // The group keys and the order of a report's rows.
    static Ordering order(const Report &r);

    // The document; page-number fields count `pageCount` pages, or the pages made when 0.
    Document run(int pageCount = 0);
    // The lower-cased look-up throws when the layout has no such object.
    ReportObject &object(const QString &name)
    {
        // Handlers ask for the same few names on every row: each is lowered
        // and looked up once a pass, then found again by comparing the few
        // names asked (hashing a short name costs more than that).
        for (const auto &[known, index] : m_named)
            if (known == name) return m_objects[index];
        auto it = m_r.m_objectIndex.find(name.toLower());
        if (it == m_r.m_objectIndex.end())
            throw Error(QStringLiteral("Layout %1 tidak punya objek %2").arg(m_r.m_name, name));
        m_named.append({name, it.value()});
        return m_objects[it.value()];
    }
    void setSuppressed(const QString &name, bool s)
    {
        const QString key = name.toLower();
        bool section = false;
        for (int i = 0; i < m_r.m_design.sections.size(); ++i)
            if (m_r.m_design.sections[i].key == key) {
                m_suppressed[i] = s;
                section = true;
            }
        // Suppressing or showing a section recomputes the page-footer height, which moves
        // bodyBottom.
        if (section) sumFooters();
        else object(name).suppressed = s;
    }

private:
    using Key = GroupKey;
    static int compare(const Key &a, const Key &b);
    bool sameGroup(int level, int a, int b) const;  // level 1-based
    bool suppressed(const Report::Section &s) const { return m_suppressed[&s - m_r.m_design.sections.constData()]; }
    void sumFooters();
    // Objects are placed only while the current, last page is the one asked for, or when every
    // page is.
    bool placing() const { return m_placePage == kEveryPage || m_placePage == int(m_doc.pages.size()) - 1; }
    // True once a page after the requested one has been opened, which ends the row loop early.
    bool pastPlacedPage() const { return m_placePage >= 0 && int(m_doc.pages.size()) > m_placePage + 1; }
    void placeSection(const Report::Section &s);
    void placeObjects(const Report::Section &s);  // on the current page, at m_y
    void breakIfNeeded(const Report::Section &s);
    void placeKind(Report::Section::Kind kind, int group = 0);
    void newPage();
    void finishPage();
    int bodyBottom() const;
    QVariant fieldValue(const ReportObject &o) const;
    QVariant summary(const ReportObject &o) const;
    QVariant rowValue(const ReportObject &o, int row) const;
    QPair<int, int> scopeRange(int scope) const;
    void chartPoints(const ReportObject &o, Placed &p) const;

    const Report &m_r;
    const Rows &m_rows;
    QList<ReportObject> m_objects;
    QList<bool> m_suppressed;  // per section of the design, as this pass has it
    int m_footers = 0;         // height of the page footers shown
    FormatHandler m_handler;
    int m_placePage;
    Document m_doc;
    bool m_roll = false;
    QDate m_printDate;
    const QList<QList<Key>> &m_keys;  // per group level, per row
    const QList<int> &m_order;        // row order (grouped rows sorted)
    int m_pos = -1;                 // position in m_order of the current row
    QList<QPair<int, int>> m_group; // per level: [first, last] positions of the current group
    int m_y = 0;
    bool m_bodyEmpty = true;
    bool m_breakPending = false;
    bool m_inPageBand = false;
    mutable QHash<QString, Formula> m_formulaCache;
    QList<std::pair<QString, int>> m_named;  // object names as handlers give them
    friend class FormatEvent;
};

ReportObject &FormatEvent::object(const QString &name) { return m_formatter->object(name); }
void FormatEvent::setSuppressed(const QString &name, bool s) { m_formatter->setSuppressed(name, s); }

// Numbers compare as numbers, everything else as text ignoring letter case.
int Formatter::compare(const Key &a, const Key &b)
{
    // Two numbers compare by value. Anything else compares as already case-folded text, so a
    // case-sensitive compare is enough.
    if (a.isNumber && b.isNumber) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    // Rows of one text share its folded key.
    if (a.text.constData() == b.text.constData() && a.text.size() == b.text.size()) return 0;
    return QString::compare(a.text, b.text, Qt::CaseSensitive);
}

const Ordering &Report::ordering() const
{
    // Built lazily and held by shared_ptr, so copies such as snapshot() share one Ordering.
    if (!m_ordering) m_ordering = std::make_shared<const Ordering>(Formatter::order(*this));
    return *m_ordering;
}

Ordering Formatter::order(const Report &r)
{
    Ordering o;
    const Rows &rows = r.m_rows;
    for (const Report::Group &g : r.m_design.groups) {
        // An unknown group column gives -1, and every row's key becomes empty text.
        const int c = rows.column(g.column);
        QList<Key> keys(rows.count());
        // Rows holding one text share its folded key.
        qint64 text = -1;
        QString folded;
        for (int row = 0; row < rows.count(); ++row) {
            Key &k = keys[row];
            // A text cell's key is folded once per run of one stored text. Text keys keep isNumber
            // and isNull false.
            if (const qint64 t = rows.textKey(row, c); t >= 0) {
                if (t != text) {
                    text = t;
                    folded = rows.value(row, c).toString().toCaseFolded();
                }
                k.text = folded;
                continue;
            }
            const QVariant v = rows.value(row, c);
            k.text = v.toString().toCaseFolded();
            k.isNumber = isNumber(v);
            k.number = k.isNumber ? v.toDouble() : 0;
            k.isNull = v.isNull();
        }
        o.keys << keys;
    }
    o.order.resize(rows.count());
    for (int i = 0; i < rows.count(); ++i) o.order[i] = i;
    int sorted = 0;
    while (sorted < r.m_design.groups.size() && r.m_design.groups[sorted].sort) ++sorted;
    if (sorted == 0) return o;
    auto less = [&](int a, int b) {
        for (int l = 0; l < sorted; ++l) {
            const int cmp = compare(o.keys[l][a], o.keys[l][b]);
            if (cmp != 0) return cmp < 0;
        }
        return false;
    };
    // Statements mostly deliver their rows in group order already.
    if (!std::is_sorted(o.order.begin(), o.order.end(), less)) std::stable_sort(o.order.begin(), o.order.end(), less);
    return o;
}

bool Formatter::sameGroup(int level, int a, int b) const
{
    for (int l = 0; l < level; ++l) {
        const Key &ka = m_keys[l][m_order[a]], &kb = m_keys[l][m_order[b]];
        // Rows belong to one group when every outer level's keys compare equal and, unless both
        // are numbers, agree on nullness. So a null and an empty text start different groups.
        if (compare(ka, kb) != 0 || (!(ka.isNumber && kb.isNumber) && ka.isNull != kb.isNull)) return false;
    }
    return true;
}

QVariant Formatter::rowValue(const ReportObject &o, int row) const
{
    if (!o.formula.isEmpty()) {
        // Looked up once per formula and pass, not once per row.
        auto it = m_formulaCache.constFind(o.formula);
        if (it == m_formulaCache.cend())
            it = m_formulaCache.insert(o.formula, formulas().value(formulaKey(m_r.m_name, o.formula)));
        return it.value() ? it.value()(m_rows, row) : QVariant();
    }
    return m_rows.value(row, o.column);
}

// Positions of the rows a summary or a chart covers: the whole report, or
// the current group of a level.
QPair<int, int> Formatter::scopeRange(int scope) const
{
    // Scope 0, a level past the groups, or no current row means the whole report. With no rows
    // that range is {0, -1} and covers nothing.
    if (scope > 0 && scope <= m_group.size() && m_pos >= 0) return m_group[scope - 1];
    return {0, int(m_order.size()) - 1};
}

void Formatter::chartPoints(const ReportObject &o, Placed &p) const
{
    const auto [first, last] = scopeRange(o.scope);
    const int category = m_rows.column(o.categoryColumn), value = m_rows.column(o.valueColumn);
    for (int pos = first; pos <= last; ++pos) {
        p.categories << valueText(o, m_rows.value(m_order[pos], category));
        const QVariant v = m_rows.value(m_order[pos], value);
        // Null values chart as 0.
        p.values << (v.isNull() ? 0.0 : v.toDouble());
    }
}

QVariant Formatter::summary(const ReportObject &o) const
{
    const auto [first, last] = scopeRange(o.scope);
    int count = 0;
    double sum = 0, lo = 0, hi = 0;
    for (int p = first; p <= last; ++p) {
        const QVariant v = rowValue(o, m_order[p]);
        if (!v.isValid() || v.isNull()) continue;
        const double d = v.toDouble();
        if (count == 0) lo = hi = d;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
        sum += d;
        ++count;
    }
    if (o.summary == "count") return count;
    // Only non-null values are counted. With none, sum gives 0.0 and avg, min and max give null,
    // while count gives 0.
    if (count == 0) return o.summary == "sum" ? QVariant(0.0) : QVariant();
    if (o.summary == "avg") return sum / count;
    if (o.summary == "min") return lo;
    if (o.summary == "max") return hi;
    // Any summary name not matched above yields the sum.
    return sum;
}

QVariant Formatter::fieldValue(const ReportObject &o) const
{
    if (!o.special.isEmpty()) {
        const QString s = o.special.toLower();
        if (s == "title") return m_r.m_title;
        if (s == "subtitle") return m_r.m_subtitle;
        if (s == "printdate") return m_printDate;
        // The record number is the 1-based position in the report's row order.
        if (s == "recordnumber") return m_pos + 1;
        return QVariant();  // page numbers: completed at the end
    }
    if (!o.summary.isEmpty()) return summary(o);
    if (m_pos < 0) return QVariant();
    return rowValue(o, m_order[m_pos]);
}

void Formatter::sumFooters()
{
    m_footers = 0;
    for (const Report::Section &s : m_r.m_design.sections)
        if (s.kind == Report::Section::PageFooter && !suppressed(s)) m_footers += s.height;
}

// The body ends above the bottom margin and the height of the page footers currently shown.
int Formatter::bodyBottom() const { return m_doc.pageSize.height() - m_r.m_design.marginBottom - m_footers; }

void Formatter::breakIfNeeded(const Report::Section &s)
{
    // Breaks when a new-page-after is pending, or when the section would pass the body bottom on a
    // page that already has body content. A section taller than an empty page stays on it instead
    // of breaking again and again, and a roll never breaks for height.
    if (m_breakPending || (!m_roll && !m_bodyEmpty && m_y + s.height > bodyBottom())) {
        m_breakPending = false;
        finishPage();
        newPage();
    }
}

void Formatter::placeSection(const Report::Section &s)
{
    // Page headers and footers are placed inside the page band and never cause a break themselves.
    const bool body = !m_inPageBand;
    // The section moves to its page before its Format event, so the handler
    // sees the page it prints on and the new page's header comes first.
    if (body && !suppressed(s)) breakIfNeeded(s);
    if (m_handler) {
        FormatEvent ev;
        ev.m_section = s.name;
        ev.m_page = int(m_doc.pages.size());
        ev.m_row = m_pos >= 0 ? m_order[m_pos] : -1;
        ev.m_report = &m_r;
        ev.m_formatter = this;
        m_handler(ev);
    }
    // The handler runs even for a suppressed section, so it can show the section again for this
    // row.
    if (suppressed(s)) return;

    if (body) {
        breakIfNeeded(s);  // a section its handler has just shown
        m_bodyEmpty = false;
    }
    // m_y advances whether or not objects are placed, so page breaks and the page count are the
    // same in every mode.
    if (placing()) placeObjects(s);
    m_y += s.height;
    // A roll is one strip as long as its content: it never breaks.
    if (body && s.newPageAfter && !m_roll) m_breakPending = true;
}

void Formatter::placeObjects(const Report::Section &s)
{
    Page &page = m_doc.pages.last();
    for (int index : s.objectIndex) {
        const ReportObject &o = m_objects[index];
        Placed p;
        p.name = o.name;
        p.section = s.name;
        p.kind = o.kind;
        // Design coordinates become page twips: the left margin plus the object's left, and the
        // section's top plus the object's top.
        p.rect = QRect(m_r.m_design.marginLeft + o.left, m_y + o.top, o.width, o.height);
        p.visible = !o.suppressed;
        p.font = o.font;
        p.align = o.align;
        p.lineWidth = o.lineWidth;
        p.special = o.special.toLower();
        if (o.kind == ObjectKind::Text) p.text = o.text;
        else if (o.kind == ObjectKind::Field) p.text = valueText(o, fieldValue(o));
        else if (o.kind == ObjectKind::Picture) p.picture = o.picture;
        else if (o.kind == ObjectKind::Chart) {
            p.text = o.text;
            p.chart = o.chart;
            chartPoints(o, p);
        }
        page.objects << std::move(p);
    }
}

// Sections of one kind are placed in their design order.
void Formatter::placeKind(Report::Section::Kind kind, int group)
{
    for (const Report::Section &s : m_r.m_design.sections)
        if (s.kind == kind && (group == 0 || s.group == group)) placeSection(s);
}

void Formatter::newPage()
{
    m_doc.pages << Page();
    m_y = m_r.m_design.marginTop;
    m_bodyEmpty = true;
    m_inPageBand = true;
    placeKind(Report::Section::PageHeader);
    m_inPageBand = false;
}

void Formatter::finishPage()
{
    m_inPageBand = true;
    if (m_roll) {
        placeKind(Report::Section::PageFooter);
        // A roll's single page is made as tall as its content plus the bottom margin.
        m_doc.pageSize.setHeight(m_y + m_r.m_design.marginBottom);
    } else {
        // On a sheet, the footers are pinned to the bottom of the body, whatever the body's last
        // height was.
        m_y = bodyBottom();
        placeKind(Report::Section::PageFooter);
    }
    m_inPageBand = false;
}

Document Formatter::run(int pageCount)
{
    const int levels = int(m_r.m_design.groups.size());
    // Every level starts with the empty range {0, -1}, so scopes are empty until a group begins.
    m_group.fill({0, -1}, levels);

    // The first page is opened here rather than through newPage(), because the report header goes
    // above the first page header.
    m_doc.pages << Page();
    m_y = m_r.m_design.marginTop;
    placeKind(Report::Section::ReportHeader);
    // The page header of the first page follows the report header.
    m_inPageBand = true;
    placeKind(Report::Section::PageHeader);
    m_inPageBand = false;
    m_bodyEmpty = true;

    const int n = int(m_order.size());
    for (m_pos = 0; m_pos < n && !pastPlacedPage(); ++m_pos) {
        // The first level whose group starts here; every inner level starts too.
        int from = levels + 1;
        for (int l = 1; l <= levels; ++l)
            if (m_pos == 0 || !sameGroup(l, m_pos - 1, m_pos)) { from = l; break; }
        for (int l = from; l <= levels; ++l) {
            int last = m_pos;
            while (last + 1 < n && sameGroup(l, m_pos, last + 1)) ++last;
            m_group[l - 1] = {m_pos, last};
        }
        for (int l = from; l <= levels; ++l) placeKind(Report::Section::GroupHeader, l);
        placeKind(Report::Section::Detail);
        // Footers close from the innermost level outward, each on the last row of its group.
        for (int l = levels; l >= 1; --l)
            if (m_group[l - 1].second == m_pos) placeKind(Report::Section::GroupFooter, l);
    }
    if (!pastPlacedPage()) {
        // The report footer sees the last row's values.
        m_pos = n - 1;
        // A page break after the last group would leave the report footer alone on a page.
        m_breakPending = false;
        placeKind(Report::Section::ReportFooter);
        m_breakPending = false;
        finishPage();
    }

    // Page-number fields are completed once the page count is known.
    const int total = pageCount > 0 ? pageCount : int(m_doc.pages.size());
    for (int i = 0; i < m_doc.pages.size(); ++i) {
        for (Placed &p : m_doc.pages[i].objects) {
            if (p.special == "pagenumber") p.text = QString::number(i + 1);
            else if (p.special == "totalpages") p.text = QString::number(total);
            else if (p.special == "pagenofm") p.text = QStringLiteral("Halaman %1 dari %2").arg(i + 1).arg(total);
        }
    }
    return std::move(m_doc);
}

Document Report::format(const QDate &printDate) const { return Formatter(*this, printDate).run(); }

Document Report::paginate(const QDate &printDate) const
{
    return Formatter(*this, printDate, Formatter::kNoPage).run();
}

Page Report::formatPage(int page, int pageCount, const QDate &printDate) const
{
    // Out-of-range pages give an empty Page. The pass is told the page count so that total-page
    // fields match the full document.
    if (page < 0 || page >= pageCount) return Page();
    Document doc = Formatter(*this, printDate, page).run(pageCount);
    return page < doc.pages.size() ? std::move(doc.pages[page]) : Page();
}

// The copy shares the cached ordering, and later changes to this report do not reach it.
std::shared_ptr<const Report> Report::snapshot() const { return std::shared_ptr<const Report>(new Report(*this)); }

// ---------------------------------------------------------------- document

QStringList Document::texts(int page) const
{
    QStringList out;
    for (int i = 0; i < pages.size(); ++i) {
        // A negative page collects the texts of every page.
        if (page >= 0 && i != page) continue;
        for (const Placed &p : pages[i].objects)
            if (p.visible && (p.kind == ObjectKind::Text || p.kind == ObjectKind::Field)) out << p.text;
    }
    return out;
}

QList<const Placed *> Document::find(const QString &name) const
{
    QList<const Placed *> out;
    for (const Page &pg : pages)
        for (const Placed &p : pg.objects)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0) out << &p;
    return out;
}

}  // namespace report
