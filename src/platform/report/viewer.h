#pragma once
// The report viewer: shows a formatted report page by page, with zoom, the
// page count, printing through the print dialog and export to PDF.
#include "platform/report/report.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace report {

class PageView;

class Viewer : public QWidget {
    Q_OBJECT
public:
    // Zoom modes besides a percentage.
    enum { WholePage = -1, PageWidth = -2 };

    explicit Viewer(QWidget *parent = nullptr);
    ~Viewer() override;

    // The report shown; viewReport() formats it (its Format handlers run).
    // It keeps a snapshot of the report as it stands then: the page count
    // comes from one pass, and each page is laid out when it is shown.
    void setReportSource(Report *report);
    Report *reportSource() const { return m_report; }
    void viewReport();
    // Shows nothing, and lets go of the rows it showed; the report's shared
    // instance lets go of them too when they are still the ones it holds.
    // A window calls it before it reads a report's rows again, so the old
    // rows are gone while the new ones are read.
    void closeReport();
    // Shows an already formatted document (no report source).
    void setDocument(Document doc);
    // The whole document: pages not shown yet are laid out first.
    const Document &document() const;

    int pageCount() const { return m_doc.pageCount(); }
    int currentPage() const { return m_page + 1; }  // 1-based; 0 when empty
    void showPage(int page);                        // 1-based, clamped
    void showFirstPage() { showPage(1); }
    void showPreviousPage() { showPage(currentPage() - 1); }
    void showNextPage() { showPage(currentPage() + 1); }
    void showLastPage() { showPage(pageCount()); }

    void setZoom(int percentOrMode);
    int zoom() const { return m_zoom; }
    // Painter scale from twips to screen pixels at the current zoom.
    double scale() const;

    // The report is formatted again for output, so its Format handlers run again.
    void exportPdf(const QString &path);
    void printReport();   // through the print dialog
    void exportReport();  // asks for a file name, then exportPdf
    // The name an export proposes: "<title> yyyy-MM-dd.pdf", with characters a
    // file name can't hold replaced. The title is the report's own, else the
    // caption of the window showing it (see setWindowNamesReport), else the
    // largest text of its first page, else "Laporan".
    QString proposedPdfName(const QDate &day) const;
    // Whether the caption of the window around the viewer names its report
    // (a window of one report); the print window, which shows any, says no.
    void setWindowNamesReport(bool names) { m_windowNamesReport = names; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class PageView;
    Document output();
    void refresh();
    void layOut(int page) const;
    void releaseShown();

    Report *m_report = nullptr;
    // What viewReport() formats from, and when; null for a given document.
    std::shared_ptr<const Report> m_source;
    // The shared instance m_source was taken from.
    Report *m_shown = nullptr;
    QDate m_printDate;
    mutable Document m_doc;
    mutable QList<bool> m_laidOut;  // per page; empty when every page is
    int m_page = -1;
    int m_zoom = WholePage;
    bool m_windowNamesReport = true;
    QToolButton *m_first, *m_prev, *m_next, *m_last, *m_print, *m_export;
    QLabel *m_pageLabel;
    QComboBox *m_zoomBox;
    QScrollArea *m_scroll;
    PageView *m_view;
};

}  // namespace report
