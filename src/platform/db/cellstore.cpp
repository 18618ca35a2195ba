#include "platform/db/cellstore.h"

#include "platform/db/database.h"

namespace db {

void CellStore::append(const Cells &row, int columns)
{
    for (int c = 0; c < columns; ++c) {
        Cell cell;
        cell.kind = quint8(row.kind(c));
        switch (cell.kind) {
        case Cells::Integer: cell.integer = row.integer(c); break;
        case Cells::Real: cell.real = row.real(c); break;
        case Cells::Text: {
            const QByteArrayView text = row.text(c);
            cell.text.at = quint32(m_texts.size());
            cell.text.size = quint32(text.size());
            m_texts.append(text);
            break;
        }
        case Cells::Other:
            cell.other = m_others.size();
            m_others.append(row.value(c));
            break;
        default: cell.integer = 0; break;
        }
        m_cells.append(cell);
    }
}

QVariant CellStore::value(qsizetype at) const
{
    const Cell &cell = m_cells.at(at);
    switch (cell.kind) {
    case Cells::Integer: return QVariant(cell.integer);
    case Cells::Real: return QVariant(cell.real);
    case Cells::Text: return QString::fromUtf8(m_texts.constData() + cell.text.at, qsizetype(cell.text.size));
    case Cells::Other: return m_others.at(cell.other);
    default: return QVariant(QMetaType::fromType<QString>());
    }
}

void CellStore::truncate(const Mark &m)
{
    m_cells.resize(m.cells);
    m_texts.truncate(m.texts);
    m_others.resize(m.others);
}

}  // namespace db
