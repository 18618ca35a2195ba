/*
 * Packs rows into one growing byte buffer, row after row, and decodes single values on request.
 * Each value starts with a tag byte, with the kind in its low three bits and a size in the high
 * five. Integers and whole reals use the fewest little-endian bytes that sign-extend back, short
 * texts keep their length in the tag, and values of other kinds go to a side list with a four-byte
 * index. m_rowAt records where each row begins, value() walks the row to its column, and mark and
 * truncate roll the buffer, the row index and the side list back together.
 */
#include "platform/db/cellstore.h"

#include "platform/db/database.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace db {

namespace {

// A value's tag: its kind in the low bits, a size in the high ones.
constexpr int kKindBits = 3;
// E.g. tag(Text, 5) = 3 | 5 << 3 = 43.
constexpr quint8 tag(int kind, int size) { return quint8(kind | size << kKindBits); }
// A real kept as its eight bytes; below, a whole number in that many bytes.
constexpr int kRawReal = 9;
// A text at least this long has its length in the four bytes after the tag.
constexpr int kLongText = 31;
// Whole amounts up to here are kept as integers (every one is exact in a double).
constexpr double kWholeReal = 9.0e15;

// The fewest bytes that give the value back when their top bit is taken as
// its sign.
int bytesFor(qint64 v)
{
    if (v == 0) return 0;
    // E.g. 200 does not fit one byte, whose top bit would read it back as -56, so it takes two; -1
    // takes one byte and 0 takes none.
    for (int n = 1; n < 8; ++n) {
        const int shift = 64 - 8 * n;
        if (qint64(quint64(v) << shift) >> shift == v) return n;
    }
    return 8;
}

qint64 readInteger(const char *p, int n)
{
    // Zero bytes is handled apart, since a shift by 64 would be undefined.
    if (n == 0) return 0;
    quint64 raw = 0;
    std::memcpy(&raw, p, size_t(n));
    raw = qFromLittleEndian(raw);
    const int shift = 64 - 8 * n;
    return qint64(raw << shift) >> shift;
}

char *writeInteger(char *p, qint64 v, int n)
{
    const quint64 raw = qToLittleEndian(quint64(v));
    std::memcpy(p, &raw, size_t(n));
    return p + n;
}

// The bytes a value takes, its tag included.
qsizetype valueBytes(const char *p)
{
    const int kind = quint8(*p) & ((1 << kKindBits) - 1), size = quint8(*p) >> kKindBits;
    switch (kind) {
    case Cells::Integer: return 1 + size;
    case Cells::Real: return 1 + (size == kRawReal ? 8 : size);
    case Cells::Text: {
        if (size < kLongText) return 1 + size;
        quint32 n = 0;
        std::memcpy(&n, p + 1, 4);
        return 5 + qsizetype(qFromLittleEndian(n));
    }
    case Cells::Other: return 5;
    default: return 1;
    }
}

}  // namespace

char *CellStore::room(qsizetype bytes)
{
    // The buffer at least doubles and is never below 4096 bytes; pointers from an earlier call are
    // invalid after a resize.
    if (m_used + bytes > m_bytes.size())
        m_bytes.resize(qMax(qMax(m_bytes.size() * 2, m_used + bytes), qsizetype(4096)));
    return m_bytes.data() + m_used;
}

void CellStore::append(const Cells &row, int columns)
{
    Q_ASSERT(m_rowAt.isEmpty() || columns == m_columns);
    m_columns = columns;
    m_rowAt.append(m_used);
    for (int c = 0; c < columns; ++c) {
        switch (row.kind(c)) {
        case Cells::Integer: {
            const qint64 v = row.integer(c);
            const int n = bytesFor(v);
            char *p = room(1 + n);
            *p = char(tag(Cells::Integer, n));
            m_used = writeInteger(p + 1, v, n) - m_bytes.constData();
            break;
        }
        case Cells::Real: {
            const double v = row.real(c);
            char *p = room(9);
            // Whole reals are kept as integers, except -0.0 so that its sign survives: 1500.0
            // takes a tag and two bytes, 0.5 a tag and eight.
            if (std::abs(v) < kWholeReal && double(qint64(v)) == v && !(v == 0 && std::signbit(v))) {
                const int n = bytesFor(qint64(v));
                *p = char(tag(Cells::Real, n));
                m_used = writeInteger(p + 1, qint64(v), n) - m_bytes.constData();
            } else {
                *p = char(tag(Cells::Real, kRawReal));
                quint64 raw = 0;
                std::memcpy(&raw, &v, 8);
                m_used = writeInteger(p + 1, qint64(raw), 8) - m_bytes.constData();
            }
            break;
        }
        case Cells::Text: {
            const QByteArrayView text = row.text(c);
            const qsizetype n = text.size();
            char *p = room(5 + n);
            // E.g. a 10-byte text takes 11 bytes; a 40-byte one takes a tag, four length bytes and
            // its 40 bytes, 45 in all.
            if (n < kLongText) {
                *p++ = char(tag(Cells::Text, int(n)));
            } else {
                *p = char(tag(Cells::Text, kLongText));
                p = writeInteger(p + 1, n, 4);
            }
            if (n) std::memcpy(p, text.data(), size_t(n));
            m_used = p + n - m_bytes.constData();
            break;
        }
        case Cells::Other: {
            char *p = room(5);
            *p = char(tag(Cells::Other, 0));
            m_used = writeInteger(p + 1, m_others.size(), 4) - m_bytes.constData();
            m_others.append(row.value(c));
            break;
        }
        default:
            *room(1) = char(tag(Cells::Null, 0));
            ++m_used;
            break;
        }
    }
}

QVariant CellStore::value(qsizetype cell) const
{
    // The row is found by its offset, then the earlier columns are skipped by their sizes, so
    // column c costs c skips.
    const char *p = m_bytes.constData() + m_rowAt.at(cell / m_columns);
    for (qsizetype c = cell % m_columns; c > 0; --c) p += valueBytes(p);
    const int kind = quint8(*p) & ((1 << kKindBits) - 1), size = quint8(*p) >> kKindBits;
    switch (kind) {
    case Cells::Integer: return QVariant(readInteger(p + 1, size));
    case Cells::Real: {
        if (size != kRawReal) return QVariant(double(readInteger(p + 1, size)));
        const quint64 raw = quint64(readInteger(p + 1, 8));
        double v = 0;
        std::memcpy(&v, &raw, 8);
        return QVariant(v);
    }
    case Cells::Text: {
        if (size < kLongText) return QString::fromUtf8(p + 1, size);
        return QString::fromUtf8(p + 5, valueBytes(p) - 5);
    }
    // The mask undoes the sign extension of the four-byte read, so an index with its top bit set
    // stays positive.
    case Cells::Other: return m_others.at(qsizetype(readInteger(p + 1, 4) & 0xffffffff));
    // A Null cell comes back as a null QVariant typed QString.
    default: return QVariant(QMetaType::fromType<QString>());
    }
}

void CellStore::truncate(const Mark &m)
{
    m_rowAt.resize(m.rows);
    // Only the written length is reset; the reserved room is kept for later appends.
    m_used = m.bytes;
    m_others.resize(m.others);
}

}  // namespace db
