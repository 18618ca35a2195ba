/*
 * Shows a report one page at a time inside a scroll area, with a toolbar for paging, zoom,
 * printing and PDF export. viewReport takes a snapshot of the report, paginates it once for the
 * page count, and formats each page only when it is shown, tracking this per page in m_laidOut.
 * document(), printing and export format the whole report instead. PageView paints the current
 * page from the viewer's m_doc at the scale the viewer computes. refresh keeps the page label, the
 * buttons' enabled state and the view's size in step after each change, and releaseShown lets the
 * report's shared instance drop the rows it showed once the viewer leaves them.
 */
#include "platform/report/viewer.h"

#include "platform/ui/messages.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QEvent>
#include <QVBoxLayout>

namespace report {

// The page being shown, painted at the viewer's scale.
class PageView : public QWidget {
public:
    // Created without a parent: the scroll area takes it over when it is set as its widget.
    explicit PageView(Viewer *viewer) : QWidget(nullptr), m_viewer(viewer) {}

    // The page is painted at the scale it was laid out with, so its size and
    // its contents always agree.
    void updateSize()
    {
        const Document &doc = m_viewer->m_doc;  // the pages laid out so far
        const QSize twips = pageTwips(doc);
        // The scale is kept so paintEvent draws with exactly the scale this size was computed
        // from, even if the viewport has resized since.
        m_scale = m_viewer->scale();
        // Example: a page 11520 twips wide at scale 0.0667 is 768 px, plus 8 px of gap on each
        // side, so 784 px wide.
        setFixedSize(int(twips.width() * m_scale) + 2 * kGap, int(twips.height() * m_scale) + 2 * kGap);
        update();
    }

    static QSize pageTwips(const Document &doc)
    {
        // Each side is at least one twip, so scale() never divides by zero for a document without
        // a page size.
        return QSize(std::max(1, doc.pageSize.width()), std::max(1, doc.pageSize.height()));
    }
    static constexpr int kGap = 8;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        const Document &doc = m_viewer->m_doc;  // the pages laid out so far
        if (doc.pageCount() == 0) return;
        const double s = m_scale;
        const QSize twips = pageTwips(doc);
        // The page rectangle is in pixels; after the translate and scale below, paintPage draws in
        // twips with the gap's corner as its origin.
        const QRect page(kGap, kGap, int(twips.width() * s), int(twips.height() * s));
        p.fillRect(page, Qt::white);
        p.setPen(Qt::black);
        p.drawRect(page.adjusted(0, 0, -1, -1));
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(kGap, kGap);
        p.scale(s, s);
        // currentPage is 1-based and paintPage takes the 0-based index, which is at least 0 here
        // because the document has pages.
        paintPage(p, doc, m_viewer->currentPage() - 1);
    }

private:
    Viewer *m_viewer;
    double m_scale = 1;
};

namespace {
QToolButton *button(QWidget *parent, const QString &text, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

Viewer::Viewer(QWidget *parent) : QWidget(parent)
{
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    m_print = button(this, tr("Cetak"), tr("Cetak ke printer"));
    m_export = button(this, tr("Ekspor PDF"), tr("Simpan sebagai file PDF"));
    m_first = button(this, QStringLiteral("|<"), tr("Halaman pertama"));
    m_prev = button(this, QStringLiteral("<"), tr("Halaman sebelumnya"));
    m_next = button(this, QStringLiteral(">"), tr("Halaman berikutnya"));
    m_last = button(this, QStringLiteral(">|"), tr("Halaman terakhir"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName("pageLabel");
    m_zoomBox = new QComboBox(this);
    m_zoomBox->addItem(tr("Seluruh Halaman"), int(WholePage));
    m_zoomBox->addItem(tr("Lebar Halaman"), int(PageWidth));
    // Each item's data is what setZoom takes: one of the negative mode values or a percentage.
    for (int z : {50, 75, 100, 150, 200}) m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    bar->addWidget(m_print);
    bar->addWidget(m_export);
    bar->addSpacing(12);
    bar->addWidget(m_first);
    bar->addWidget(m_prev);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(12);
    bar->addWidget(m_zoomBox);
    bar->addStretch();

    m_view = new PageView(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The fitting zooms follow the visible area, which the scroll area sizes
    // after this widget's own resize.
    m_scroll->viewport()->installEventFilter(this);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addLayout(bar);
    box->addWidget(m_scroll, 1);

    connect(m_first, &QToolButton::clicked, this, [this] { showFirstPage(); });
    connect(m_prev, &QToolButton::clicked, this, [this] { showPreviousPage(); });
    connect(m_next, &QToolButton::clicked, this, [this] { showNextPage(); });
    connect(m_last, &QToolButton::clicked, this, [this] { showLastPage(); });
    connect(m_print, &QToolButton::clicked, this, [this] { printReport(); });
    connect(m_export, &QToolButton::clicked, this, [this] { exportReport(); });
    // activated fires only on the user's pick, so setZoom's own setCurrentIndex does not loop back
    // here.
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) { setZoom(m_zoomBox->itemData(i).toInt()); });
    // With no document yet the label reads 0 / 0 and every button is disabled.
    refresh();
}

Viewer::~Viewer() { releaseShown(); }

void Viewer::setReportSource(Report *report) { m_report = report; }

// A layout's shared instance keeps its last rows until they are discarded;
// once no viewer shows them they would only take memory (a year's report
// holds a million rows), so the viewer that showed them discards them as it
// leaves them, unless new rows were given to the layout since.
void Viewer::releaseShown()
{
    // Rows are discarded only while the instance still shares the snapshot's values; if it was
    // given new rows since, those stay.
    if (m_shown && m_source && m_shown->data().sharesValues(m_source->data())) m_shown->discardSavedData();
    m_shown = nullptr;
    m_source.reset();
}

void Viewer::closeReport()
{
    m_report = nullptr;
    setDocument(Document());
}

void Viewer::viewReport()
{
    if (!m_report) {
        setDocument(Document());
        return;
    }
    // From here on, page layout, printing and export read this snapshot, not m_report.
    std::shared_ptr<const Report> source = m_report->snapshot();
    const QDate today = QDate::currentDate();
    Document doc = source->paginate(today);
    // The same layout shown again keeps the rows it was just given.
    if (m_shown == m_report) m_shown = nullptr;
    // setDocument releases the previous report, clears m_laidOut and moves to the first page, so
    // the source, date and per-page flags must be set after it.
    setDocument(std::move(doc));
    m_source = std::move(source);
    m_shown = m_report;
    m_printDate = today;
    // One flag per page, all false: layOut formats each page when it is first shown.
    m_laidOut.fill(false, m_doc.pageCount());
    // Only the current page is formatted now; for an empty document m_page is -1 and layOut
    // returns at once.
    layOut(m_page);
    refresh();
}

void Viewer::setDocument(Document doc)
{
    releaseShown();
    m_laidOut.clear();
    m_doc = std::move(doc);
    // -1 for no pages makes currentPage() 0 and the label 0 / 0.
    m_page = m_doc.pageCount() > 0 ? 0 : -1;
    refresh();
    m_scroll->verticalScrollBar()->setValue(0);
}

void Viewer::layOut(int page) const
{
    // Nothing happens for an index out of range, for a given document (m_laidOut is empty) or for
    // a page already formatted.
    if (page < 0 || page >= m_laidOut.size() || m_laidOut[page]) return;
    // If formatting throws, the flag stays false, so a later visit to the page tries again.
    m_doc.pages[page] = m_source->formatPage(page, m_doc.pageCount(), m_printDate);
    m_laidOut[page] = true;
}

const Document &Viewer::document() const
{
    // An empty m_laidOut means a given document whose pages are all present; otherwise one
    // unformatted page is enough to format the whole report in one pass, replacing the pages
    // already laid out.
    if (!m_laidOut.isEmpty() && m_laidOut.contains(false)) {
        m_doc = m_source->format(m_printDate);
        m_laidOut.fill(true);
    }
    return m_doc;
}

void Viewer::showPage(int page)
{
    if (m_doc.pageCount() == 0) return;
    // Example: on a 5-page document showPage(0) shows page 1 and showPage(9) shows page 5; the
    // stored index is 0-based.
    const int wanted = std::clamp(page, 1, m_doc.pageCount()) - 1;
    // Asking for the current page changes nothing, so its scroll position is kept.
    if (wanted == m_page) return;
    m_page = wanted;
    try {
        layOut(m_page);
    } catch (const std::exception &e) {
        ui::msgbox(QString::fromUtf8(e.what()));  // the page stays blank
    }
    refresh();
    // A new page is read from its top, as on paper.
    m_scroll->verticalScrollBar()->setValue(0);
}

void Viewer::setZoom(int percentOrMode)
{
    // Percentages are held between 10 and 400; the two negative mode values pass unchanged.
    m_zoom = (percentOrMode == WholePage || percentOrMode == PageWidth) ? percentOrMode
                                                                        : std::clamp(percentOrMode, 10, 400);
    const int i = m_zoomBox->findData(m_zoom);
    // A percentage not in the list, such as 120, leaves the box's selection as it was.
    if (i >= 0) m_zoomBox->setCurrentIndex(i);
    refresh();
}

double Viewer::scale() const
{
    const QSize twips = PageView::pageTwips(m_doc);
    // The visible area less the gap on each side, as PageView sizes itself.
    const QSize area = m_scroll->viewport()->size() - QSize(2 * PageView::kGap, 2 * PageView::kGap);
    const double byWidth = std::max(1, area.width()) / double(twips.width());
    if (m_zoom == PageWidth) return byWidth;
    // Whole page takes the smaller fit: a 784×584 area and a 12240×15840 twip page give 0.064 by
    // width and 0.0369 by height, so 0.0369.
    if (m_zoom == WholePage) return std::min(byWidth, std::max(1, area.height()) / double(twips.height()));
    // Twips are 1/1440 inch: at 100% and 96 dpi the scale is 96/1440 ≈ 0.0667, so 1440 twips
    // become 96 pixels.
    return m_zoom / 100.0 * logicalDpiX() / 1440.0;
}

void Viewer::refresh()
{
    const int n = m_doc.pageCount();
    m_pageLabel->setText(n == 0 ? QStringLiteral("0 / 0") : QStringLiteral("%1 / %2").arg(m_page + 1).arg(n));
    m_first->setEnabled(m_page > 0);
    m_prev->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < n);
    m_last->setEnabled(m_page + 1 < n);
    m_print->setEnabled(n > 0);
    m_export->setEnabled(n > 0);
    // Last, so the view takes up the zoom and page just settled.
    m_view->updateSize();
}

void Viewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The viewport may not have its new size yet; eventFilter handles that for the fitting zooms.
    refresh();
}

bool Viewer::eventFilter(QObject *watched, QEvent *event)
{
    // Only the fitting zooms depend on the viewport's size; a percentage zoom keeps its page size
    // on resize.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && (m_zoom == WholePage || m_zoom == PageWidth))
        m_view->updateSize();
    return QWidget::eventFilter(watched, event);
}

// With a source, the report is formatted afresh for the same print date, so pages not yet shown
// are included; a given document is returned as it stands.
Document Viewer::output() { return m_source ? m_source->format(m_printDate) : m_doc; }

void Viewer::exportPdf(const QString &path) { report::exportPdf(output(), path); }

void Viewer::printReport()
{
    if (m_doc.pageCount() == 0) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The dialog offers page numbers from 1 to the count the viewer shows.
    dialog.setMinMax(1, m_doc.pageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        print(output(), printer);
    } catch (const std::exception &e) {
        ui::msgbox(QString::fromUtf8(e.what()));
    }
}

namespace {
bool shownText(const Placed &p)
{
    // Hidden objects, objects that are neither text nor field, and whitespace-only text are never
    // taken as a heading.
    return p.visible && (p.kind == ObjectKind::Text || p.kind == ObjectKind::Field) && !p.text.trimmed().isEmpty();
}

// A report's heading on its first page: the first text that names a report
// by its first word, else (largest = true) the text in the largest type.
QString heading(const Document &doc, bool largest)
{
    if (doc.pages.isEmpty()) return QString();
    // Only the first word is matched, ignoring case, so a text that uses one of these words later
    // does not count.
    static const QRegularExpression naming(QStringLiteral("^(Laporan|Daftar|Rekap|Bukti|Tabel|Jurnal|Neraca)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    const Placed *best = nullptr;
    for (const Placed &p : doc.pages.first().objects) {
        if (!shownText(p)) continue;
        // The first naming text in the page's object order wins at once, before any size
        // comparison.
        if (naming.match(p.text.trimmed()).hasMatch()) return p.text;
        // Ties keep the earlier text, because only a strictly larger size replaces it.
        if (largest && (!best || p.font.size > best->font.size)) best = &p;
    }
    return best ? best->text : QString();
}
}  // namespace

QString Viewer::proposedPdfName(const QDate &day) const
{
    // The snapshot's title comes first, as the shown pages were formatted from it; the live
    // report's title is used only without a snapshot.
    QString title = m_source ? m_source->title() : m_report ? m_report->title() : QString();
    if (title.trimmed().isEmpty()) title = heading(m_doc, false);
    if (title.trimmed().isEmpty() && m_windowNamesReport) {
        // Walks up the parents and stops at the first non-empty caption.
        for (const QWidget *w = parentWidget(); w && title.trimmed().isEmpty(); w = w->parentWidget())
            title = w->windowTitle();
    }
    if (title.trimmed().isEmpty()) title = heading(m_doc, true);
    // Characters no file system takes (or that name a folder) become a dash.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    // Example: "Laporan: Kas/Bank" becomes "Laporan- Kas-Bank" before the spaces are simplified.
    title.replace(unsafe, QStringLiteral("-"));
    title = title.simplified();
    while (title.endsWith('.') || title.startsWith('.')) title = title.endsWith('.') ? title.chopped(1) : title.mid(1);
    // A title made only of dots or spaces ends empty here and takes the fallback name.
    if (title.isEmpty()) title = QStringLiteral("Laporan");
    return title + QLatin1Char(' ') + day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}

void Viewer::exportReport()
{
    if (m_doc.pageCount() == 0) return;
    // A given document may have no print date; today's date names the file then.
    const QDate day = m_printDate.isValid() ? m_printDate : QDate::currentDate();
    QString path = QFileDialog::getSaveFileName(this, tr("Ekspor PDF"), proposedPdfName(day), tr("File PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // The extension is compared without case, so a typed "X.PDF" is kept as it is.
    if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
    try {
        exportPdf(path);
    } catch (const std::exception &e) {
        ui::msgbox(QString::fromUtf8(e.what()));
    }
}

}  // namespace report
