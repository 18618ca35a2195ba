#pragma once
// The report engine: layouts are data (JSON resources), reports are formatted
// into a document of placed objects that the viewer paints, the printer and
// the PDF export render, and tests inspect.
//
// Using it from a subsystem
// -------------------------
//   report::Report &r = report::layout("CRSetAccReport");   // shared instance
//   r.discardSavedData();
//   r.setDataSource(report::query("select * from codeacct order by code"));
//   r.setText("Text3", "Periode : ...");                      // survives discards
//   viewer->setReportSource(&r); viewer->viewReport();
//
// Layout files
// ------------
// src/<subsystem>/layouts/<LayoutName>.json, compiled in as ":/layouts/<LayoutName>.json".
// All positions and sizes are twips (1/1440 inch).
//   {
//     "page": "A4" | "A4/4" (quarter A4) | "A5" (half A4) | "roll75" (75 mm roll, grows),
//     "orientation": "portrait" | "landscape",
//     "margins": {"left": 720, "top": 720, "right": 720, "bottom": 720},
//     "font": {"family": "DejaVu Sans", "size": 9},          // default of every object
//     "groups": [{"column": "type", "sort": true}, ...],     // one or two levels, outer first
//     "sections": [
//       {"name": "DetailSection1", "kind": "detail", "height": 280,
//        "suppress": false, "newPageAfter": false, "objects": [ ... ]}
//     ]
//   }
// Section kinds: reportHeader, pageHeader, groupHeader, detail, groupFooter,
// pageFooter, reportFooter; group sections carry "group": 1 (outer) or 2.
// Sections of one kind print in file order.
// Objects (names are unique in a layout; common keys name, left, top, width,
// height, suppress, font {family,size,bold,italic}, align left|center|right):
//   {"type": "text", "text": "DAFTAR AKUN"}
//   {"type": "field", "column": "name"}                  a column of the rows
//   {"type": "field", "formula": "lineTotal"}            a registered formula
//   {"type": "field", "summary": "sum|count|avg|min|max", "column"|"formula": ...,
//    "scope": 0 (whole report) | 1 | 2 (group level)}
//   {"type": "field", "special": "pageNumber|totalPages|pageNofM|printDate|
//                                 title|subtitle|recordNumber"}
//     fields take "format": "number" | "rupiah" | "date" (+ "pattern" such as
//     "dd mmm yyyy", "m/d/yyyy") and "decimals"/"rounding" for numbers.
//   {"type": "picture", "image": ":/images/x.png"}       stretched into its box
//   {"type": "line", "lineWidth": 15}                    (left,top) to (left+width, top+height)
//   {"type": "box", "lineWidth": 15}
//   {"type": "chart", "chart": "column" | "line", "category": "transdate",
//    "value": "totalsales", "scope": 0 | 1 | 2}
//     a chart of the rows of the report (or of the current group), one point
//     per row in report order; "format"/"pattern" write the categories (a
//     date pattern such as "dd"), "text" is the chart's caption.
//
// Field setting / second field setting: on a number field the field setting is
// the count of decimals shown and the second field setting the count of
// decimals the value is rounded to before it is shown (ties to even). The
// layout gives both ("decimals", "rounding"; default 2); runs and Format
// handlers set them, typically to 0.
//
// State: the run state (texts, suppression, positions, settings, title) lives
// in the shared instance and survives discardSavedData(), which only drops the
// rows. Every format() starts a pass from that run state; a Format handler
// changes the pass's own copy, so formatting again gives the same document.
#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QPrinter;

namespace report {

// A layout that can't be loaded, an unknown object name, a failed export.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Rows bound to a report: column names and values, in the statement's order.
// A year's report holds a million rows, so values are kept packed: numbers
// and dates in place, each distinct text once; value() gives back exactly
// the QVariant that was stored (type, null, text). Copies share the values.
class Rows {
public:
    Rows() = default;
    Rows(QStringList columns, const QList<QVariantList> &values);
    const QStringList &columns() const { return m_columns; }
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // Column position by name (letter case ignored); -1 when there is none.
    int column(const QString &name) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &column) const { return value(row, this->column(column)); }
    // The same number for every cell holding one kept text; -1 for any
    // other value.
    qint64 textKey(int row, int column) const;
    // Whether both hold the same values (one is a copy of the other); never
    // for rows without values.
    bool sharesValues(const Rows &other) const { return m_count > 0 && m_bits.constData() == other.m_bits.constData(); }

private:
    friend class RowsPacker;
    // The cell's place in the blocks, or -1 outside the rows.
    qsizetype cell(int row, int column) const;
    QByteArrayView utf8Text(qsizetype index) const;

    QStringList m_columns;
    QHash<QString, int> m_index;
    int m_width = 0;  // cells a row
    int m_count = 0;
    // Cell after cell, row after row, in blocks of a fixed size: a million
    // rows grow without copying what they hold so far. Each cell is its bits
    // (the number, the date's day, a position among the texts or in m_other,
    // or a null's type) and one byte saying how to read them.
    static constexpr int kBlockBits = 16;
    static constexpr qsizetype kBlockMask = (qsizetype(1) << kBlockBits) - 1;
    QList<QList<quint64>> m_bits;
    QList<QList<quint8>> m_kinds;
    QList<QString> m_texts;  // distinct texts given as strings
    // Distinct texts read as UTF-8, one after another, and where each starts.
    QByteArray m_utf8;
    QList<qsizetype> m_utf8At;
    QVariantList m_other;    // values of any other type, as they came
};

// Runs a statement with its values bound to its "?" marks and keeps every row.
Rows query(const QString &sql, const QVariantList &params = {});

enum class ObjectKind { Text, Field, Picture, Line, Box, Chart };

struct FontSpec {
    QString family;
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
};

// One object of a layout, as designed and as a run or a Format handler set it.
struct ReportObject {
    QString name;
    QString section;
    ObjectKind kind = ObjectKind::Text;
    // Geometry in twips, relative to the section's top-left corner.
    int left = 0, top = 0, width = 0, height = 0;
    QRect design;  // the geometry the layout gives; never changed
    QString text;  // text objects
    bool suppressed = false;
    int fieldSetting = 2;        // decimals shown
    int secondFieldSetting = 2;  // decimals rounded to
    QImage picture;              // picture objects; a null picture prints nothing
    // What a field shows.
    QString column, formula, summary, special;
    int scope = 0;
    QString format, pattern;
    FontSpec font;
    int align = 0;  // Qt::Alignment flags
    int lineWidth = 15;
    // Chart objects: "column" or "line", and the columns of its points.
    QString chart, categoryColumn, valueColumn;

    void setText(const QString &t) { text = t; }
    // Loads a picture file; a file that can't be loaded leaves no picture and no message.
    void setPicture(const QString &path);
};

// An object placed on a page of a formatted document.
struct Placed {
    QString name;
    QString section;
    ObjectKind kind = ObjectKind::Text;
    QRect rect;  // twips from the page's top-left corner
    QString text;
    bool visible = true;
    FontSpec font;
    int align = 0;
    int lineWidth = 15;
    QImage picture;
    QString special;  // page-number fields are completed once the page count is known
    // Charts: the kind and the points as drawn (category texts and values).
    QString chart;
    QStringList categories;
    QList<double> values;
};

struct Page {
    QList<Placed> objects;
};

// The result of formatting: what is printed, page by page.
struct Document {
    QString layout;
    QSize pageSize;  // twips
    QList<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Visible texts of one page (0-based), or of every page when page < 0, in placing order.
    QStringList texts(int page = -1) const;
    // Every placement of an object, over all pages.
    QList<const Placed *> find(const QString &name) const;
};

class Report;
struct Ordering;

// What a Format handler sees while one section is formatted.
class FormatEvent {
public:
    const QString &section() const { return m_section; }
    // The object as this pass formats it; throws Error for an unknown name.
    ReportObject &object(const QString &name);
    // Hides or shows an object or a section for the rest of this pass.
    void setSuppressed(const QString &name, bool suppressed);
    // A column of the current row; invalid before the first row.
    QVariant value(const QString &column) const;
    int pageNumber() const { return m_page; }
    const Report &report() const { return *m_report; }

private:
    friend class Formatter;
    FormatEvent() = default;
    QString m_section;
    int m_page = 1;
    int m_row = -1;
    const Report *m_report = nullptr;
    class Formatter *m_formatter = nullptr;
};

using FormatHandler = std::function<void(FormatEvent &)>;
// A formula field's value for one row of the report.
using Formula = std::function<QVariant(const Rows &rows, int row)>;

// The layout's event code: called for every section as it is formatted.
bool registerFormatHandler(const QString &layoutName, FormatHandler handler);
bool registerFormula(const QString &layoutName, const QString &formulaName, Formula formula);

// One report layout with its run state and bound rows.
class Report {
public:
    const QString &name() const { return m_name; }

    void discardSavedData();
    void setDataSource(Rows rows);
    const Rows &data() const { return m_rows; }

    void setText(const QString &objectName, const QString &text);
    void setSuppressed(const QString &objectOrSection, bool suppressed);
    // The run state of an object; throws Error for an unknown name.
    ReportObject &object(const QString &name);
    const ReportObject &object(const QString &name) const;
    bool hasObject(const QString &name) const;

    void setTitle(const QString &t) { m_title = t; }
    void setSubtitle(const QString &t) { m_subtitle = t; }
    const QString &title() const { return m_title; }
    const QString &subtitle() const { return m_subtitle; }

    // Formats the whole report (Format handlers run for every section). The
    // print date is today's unless given.
    Document format(const QDate &printDate = QDate()) const;
    // The page breaks only: the document's page count and size, its pages
    // left empty. Format handlers run as in format().
    Document paginate(const QDate &printDate = QDate()) const;
    // One page (0-based) exactly as format() places it, made by a pass that
    // stops after it; `pageCount` is what paginate() counted.
    Page formatPage(int page, int pageCount, const QDate &printDate = QDate()) const;
    // A copy of the design, run state and rows (shared, not copied), so pages
    // can be made later whatever runs next on the shared instance.
    std::shared_ptr<const Report> snapshot() const;

    struct Section {
        QString name;
        enum Kind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter } kind;
        int group = 0;
        int height = 0;
        bool suppressed = false;
        bool newPageAfter = false;
        QStringList objects;
        QList<int> objectIndex;  // positions of the objects in the layout, in section order
        QString key;             // the name in lower case
    };
    struct Group {
        QString column;
        bool sort = true;
    };
    struct Design {
        QSize page;  // twips; a roll's height is 0 (it grows)
        int marginLeft = 720, marginTop = 720, marginRight = 720, marginBottom = 720;
        QList<Section> sections;
        QList<Group> groups;
        QList<ReportObject> objects;
    };
    const Design &design() const { return m_design; }

private:
    friend Report &layout(const QString &);
    friend void defineLayout(const QString &, const QByteArray &);
    friend class Formatter;
    friend class FormatEvent;
    Report() = default;
    void load(const QString &name, const QByteArray &json);

    QString m_name;
    Design m_design;
    QHash<QString, int> m_objectIndex;  // lower-case name -> objects[]
    QList<ReportObject> m_objects;      // run state
    QHash<QString, bool> m_sectionSuppressed;
    Rows m_rows;
    QString m_title, m_subtitle;
    // The rows' group keys and order, made by the first pass over these rows
    // and shared by the passes after it (a viewer paginates, then formats a page).
    const Ordering &ordering() const;
    mutable std::shared_ptr<const Ordering> m_ordering;
};

// The one instance of a layout, loaded from ":/layouts/<name>.json" on first
// use and kept until the program ends. Throws Error when the layout is missing
// or invalid.
Report &layout(const QString &name);
// Gives a layout name a design from JSON text (tests and benchmarks); the
// instance is reset.
void defineLayout(const QString &name, const QByteArray &json);

// Paper size in twips of a page name ("A4", "A4/4", "A5", "roll75").
QSize paperSize(const QString &page);

// Rendering: the painter's coordinates must be twips (see paintPage users).
// A text that needs more lines than its box holds is drawn from the box's
// top, so the lines cut off are the last ones, never the first.
void paintPage(QPainter &painter, const Document &doc, int page);
// The size (twips) a placed text or field takes, wrapped at its box's width.
QSize textSize(const Placed &p);
// Writes every page to a PDF file; throws Error when the file can't be written.
void exportPdf(const Document &doc, const QString &path);
// Prints the pages the printer's range asks for (all when none).
void print(const Document &doc, QPrinter &printer);

// Number text with "." thousands and "," decimals: formatNumber(1234.5, 2, 2) = "1.234,50".
QString formatNumber(double value, int decimals, int rounding);

}  // namespace report
