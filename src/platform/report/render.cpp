// Drawing a formatted document on any paint device: screen, printer, PDF.
#include "platform/report/report.h"

#include <climits>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QValueAxis>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace report {

namespace {

// Builds a QFont from a spec. An empty family falls back to DejaVu Sans, and the size in points
// times 20 becomes the pixel size in twips, for example 10 pt gives 200. The floor of 1 keeps a
// zero size drawable.
QFont fontOf(const FontSpec &f)
{
    QFont font(f.family.isEmpty() ? QStringLiteral("DejaVu Sans") : f.family);
    // Pixel size in twips: the painter's coordinates are twips (20 per point).
    font.setPixelSize(std::max(1, qRound(f.size * 20)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QPageSize pageSizeOf(const Document &doc)
{
    // A roll's height of 0 is replaced by 1440 twips, one inch.
    const QSize twips = doc.pageSize.height() > 0 ? doc.pageSize : QSize(doc.pageSize.width(), 1440);
    // Twips become millimetres at 25.4 per 1440, so 11906 twips gives 210 mm. ExactMatch keeps the
    // custom size instead of snapping it to the nearest standard one.
    return QPageSize(QSizeF(twips.width() * 25.4 / 1440.0, twips.height() * 25.4 / 1440.0), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

// Draws a chart into its box. The chart is laid out in screen pixels (a
// twip is 1/15 of one) and scaled into the box, so it looks the same on the
// viewer, the printer and the PDF.
void paintChart(QPainter &painter, const Placed &p)
{
    // The box in twips becomes screen pixels, at least 60 by 40. For example, a 3000 by 1500 twip
    // box lays the chart out at 200 by 100 px.
    const QSizeF px(std::max(60.0, p.rect.width() / 15.0), std::max(40.0, p.rect.height() / 15.0));
    QChart chart;
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->hide();
    chart.setBackgroundRoundness(0);
    chart.setMargins(QMargins(4, 4, 16, 4));
    if (!p.text.isEmpty()) chart.setTitle(p.text);
    QFont labels(QStringLiteral("DejaVu Sans"));
    labels.setPixelSize(9);

    auto *valueAxis = new QValueAxis;
    valueAxis->setLabelFormat(QStringLiteral("%.0f"));
    valueAxis->setLabelsFont(labels);
    double top = 0;
    for (double v : p.values) top = std::max(top, v);
    // Leaves 5% headroom above the highest value. With no positive value the range is 0..1, so the
    // axis still has a span, and applyNiceNumbers then rounds the ends.
    valueAxis->setRange(0, top > 0 ? top * 1.05 : 1);
    valueAxis->applyNiceNumbers();

    const int n = int(p.values.size());
    if (p.chart == QLatin1String("line")) {
        auto *series = new QLineSeries;
        for (int i = 0; i < n; ++i) series->append(i, p.values[i]);
        series->setPen(QPen(QColor(31, 90, 160), 1.5));
        chart.addSeries(series);
        // Many points: a label at every few categories keeps them readable.
        auto *categoryAxis = new QCategoryAxis;
        categoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        categoryAxis->setLabelsFont(labels);
        // The label step is ceil(n/12), so there are at most 12 labels. With 30 points the step is
        // 3, giving labels at 0, 3, … 27.
        const int step = std::max(1, (n + 11) / 12);
        // A category missing for a point gives an empty label.
        for (int i = 0; i < n; i += step) categoryAxis->append(p.categories.value(i), i);
        // The range is at least 0..1, so a single point still has a span.
        categoryAxis->setRange(0, std::max(1, n - 1));
        chart.addAxis(categoryAxis, Qt::AlignBottom);
        chart.addAxis(valueAxis, Qt::AlignLeft);
        series->attachAxis(categoryAxis);
        series->attachAxis(valueAxis);
    } else {
        auto *set = new QBarSet(QString());
        for (double v : p.values) *set << v;
        set->setColor(QColor(31, 90, 160));
        auto *series = new QBarSeries;
        series->append(set);
        chart.addSeries(series);
        auto *categoryAxis = new QBarCategoryAxis;
        categoryAxis->append(p.categories);
        categoryAxis->setLabelsFont(labels);
        // More than 16 bars turns their labels vertical.
        if (n > 16) categoryAxis->setLabelsAngle(-90);
        chart.addAxis(categoryAxis, Qt::AlignBottom);
        chart.addAxis(valueAxis, Qt::AlignLeft);
        series->attachAxis(categoryAxis);
        series->attachAxis(valueAxis);
    }

    QGraphicsScene scene;
    // The chart lives on the stack, so it is removed from the scene before the scene is destroyed;
    // otherwise the scene would delete it a second time.
    scene.addItem(&chart);
    scene.setSceneRect(QRectF(QPointF(0, 0), px));
    // The axes and their labels are laid out when the chart has its size;
    // the layout is settled here rather than on a later event.
    chart.setGeometry(QRectF(QPointF(0, 0), px));
    QCoreApplication::sendPostedEvents(&chart, QEvent::LayoutRequest);
    if (chart.layout()) chart.layout()->activate();
    // The scene is stretched into the box ignoring aspect ratio, so the twip box decides the final
    // size.
    scene.render(&painter, QRectF(p.rect), scene.sceneRect(), Qt::IgnoreAspectRatio);
    scene.removeItem(&chart);
}

}  // namespace

QSize textSize(const Placed &p)
{
    if (p.text.isEmpty()) return {};
    const QFontMetrics metrics(fontOf(p.font));
    // The height is measured at the box's width with no height limit. paintPage uses it to tell
    // whether the text overflows.
    return metrics.boundingRect(QRect(0, 0, std::max(1, p.rect.width()), INT_MAX / 4), Qt::TextWordWrap, p.text).size();
}

void paintPage(QPainter &painter, const Document &doc, int page)
{
    // A page outside the document draws nothing.
    if (page < 0 || page >= doc.pages.size()) return;
    // Save and restore keep the pen, brush and font changes from reaching the caller's painter.
    painter.save();
    for (const Placed &p : doc.pages[page].objects) {
        if (!p.visible) continue;
        switch (p.kind) {
        case ObjectKind::Text:
        case ObjectKind::Field: {
            if (p.text.isEmpty()) break;
            int flags = p.align | Qt::TextWordWrap;
            // Wrapped text taller than its box is aligned to the top, so its first lines show
            // rather than overflowing both edges.
            if (textSize(p).height() > p.rect.height()) flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
            painter.setPen(Qt::black);
            painter.setFont(fontOf(p.font));
            painter.drawText(p.rect, flags, p.text);
            break;
        }
        case ObjectKind::Picture:
            if (!p.picture.isNull()) painter.drawImage(QRectF(p.rect), p.picture);
            break;
        case ObjectKind::Line:
            // Lines and boxes are drawn with a pen at least 1 twip wide.
            painter.setPen(QPen(Qt::black, std::max(1, p.lineWidth)));
            // The end point is the top-left plus the width and height, so a zero height draws a
            // horizontal line and a zero width a vertical one.
            painter.drawLine(p.rect.topLeft(), QPoint(p.rect.left() + p.rect.width(), p.rect.top() + p.rect.height()));
            break;
        case ObjectKind::Box:
            painter.setPen(QPen(Qt::black, std::max(1, p.lineWidth)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(p.rect);
            break;
        case ObjectKind::Chart:
            paintChart(painter, p);
            break;
        }
    }
    painter.restore();
}

void exportPdf(const Document &doc, const QString &path)
{
    {
        QPdfWriter writer(path);
        // With 1440 dpi the painter's coordinates are already twips, so no scale is needed, unlike
        // print().
        writer.setResolution(1440);  // one device pixel per twip
        writer.setPageSize(pageSizeOf(doc));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(doc.layout);
        writer.setCreator(QStringLiteral("NORV POS"));
        QPainter painter;
        if (!painter.begin(&writer)) throw Error(QStringLiteral("File %1 tidak dapat ditulis").arg(path));
        for (int i = 0; i < doc.pageCount(); ++i) {
            if (i > 0) writer.newPage();
            paintPage(painter, doc, i);
        }
        painter.end();
    }
    QFile f(path);
    // A missing or empty file after writing counts as a failure.
    if (!f.exists() || f.size() == 0) throw Error(QStringLiteral("File %1 tidak dapat ditulis").arg(path));
}

void print(const Document &doc, QPrinter &printer)
{
    printer.setPageSize(pageSizeOf(doc));
    printer.setFullPage(true);
    printer.setDocName(doc.layout);
    // Pages are numbered from 1. Only a page range with a positive first page narrows the output,
    // and a last page of 0 means the end. For example, 2..0 of 5 pages prints pages 2 to 5.
    int from = 1, to = doc.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(to, printer.toPage() > 0 ? printer.toPage() : to);
    }
    QPainter painter;
    if (!painter.begin(&printer)) throw Error(QStringLiteral("Printer tidak dapat dipakai"));
    // Scales twips to device pixels, for example 600 dpi gives 600/1440 ≈ 0.417.
    const double scale = printer.resolution() / 1440.0;
    painter.scale(scale, scale);
    for (int i = from; i <= to; ++i) {
        // A new sheet is started before each page after the first.
        if (i > from) printer.newPage();
        paintPage(painter, doc, i - 1);
    }
    painter.end();
}

}  // namespace report
