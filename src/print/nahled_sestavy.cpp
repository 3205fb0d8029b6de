// The preview window of prepared reports.
#include "print/nahled_sestavy.h"

#include "platform/system.h"
#include "print/HX_U_FastRep.h"
#include "print/exporty.h"
#include "print/kresleni.h"
#include "print/pdf.h"
#include "ui/infra/zprava.h"

#include <QtCore/QSaveFile>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace hx::tisk {

/// One page drawn at the preview's zoom.
class StranaNahledu : public QWidget {
public:
  // The window passes the double click handler in, so this widget needs no signals and knows
  // nothing of the window. An empty handler is allowed.
  explicit StranaNahledu(QWidget *rodic, std::function<void(const QPointF &)> dvojklik)
      : QWidget(rodic), m_dvojklik(std::move(dvojklik)) {
    setObjectName(QStringLiteral("StranaNahledu"));
  }
  void zvyrazni(const QRectF &r) {
    m_zvyrazneni = r;
    update();
  }
  // Only the pointer is kept, so the page must stay in place in the report's list until the next
  // call; null shows an empty 10 × 10 square. The two extra pixels are the grey frame: a page 210
  // mm wide at 100 % is 793 px, so the widget is 795 px wide.
  void nastav(const TPripravenaStrana *s, int zoom) {
    m_s = s;
    m_zoom = zoom;
    const double px = pxNaMm();
    setFixedSize(s ? QSize(int(s->sirka * px) + 2, int(s->vyska * px) + 2) : QSize(10, 10));
    update();
  }
  // Qt's 96 dots per inch over 25.4 mm: about 3.78 px per mm at 100 %, 1.89 at 50 %. Sizing,
  // drawing, clicks and scrolling all convert through this, so they stay in step.
  double pxNaMm() const { return 96.0 / 25.4 * m_zoom / 100.0; }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_s) {
      // The page starts inside the one-pixel frame; the double click takes the same pixel off
      // again.
      p.translate(1, 1);
      nakresliStranu(p, *m_s, pxNaMm());
      // Drawn after the page and half transparent, so the marked text stays readable under the
      // colour.
      if (!m_zvyrazneni.isEmpty()) {
        const double px = pxNaMm();
        const QRectF r(m_zvyrazneni.left() * px, m_zvyrazneni.top() * px, m_zvyrazneni.width() * px,
                       m_zvyrazneni.height() * px);
        p.fillRect(r, QColor(255, 200, 0, 90));
        p.setPen(QPen(QColor(230, 120, 0), 1));
        p.drawRect(r);
      }
    }
  }
  void mouseDoubleClickEvent(QMouseEvent *e) override {
    if (m_dvojklik)
      m_dvojklik((e->position() - QPointF(1, 1)) / pxNaMm());
  }

private:
  const TPripravenaStrana *m_s = nullptr;
  int m_zoom = 100;
  QRectF m_zvyrazneni;
  std::function<void(const QPointF &)> m_dvojklik;
};

void ulozExport(const QString &soubor, const QByteArray &data) {
  // QSaveFile writes beside the target until it is committed, so an exception thrown before that
  // leaves an older file of the name as it was. A short write counts as a failure too.
  QSaveFile f(soubor);
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !hx::platform::potvrdSoubor(f))
    throw std::runtime_error(QStringLiteral("Soubor „%1“ nelze zapsat: %2").arg(soubor, f.errorString()).toStdString());
}

QString ZvolSouborExportu(QWidget *rodic, const QString &filtr, const QString &pripona, const QString &nazevSestavy) {
  const QString slozka = SlozkaDokumentu();
  // A folder that fails is reported but does not end the export, since the user can still pick
  // another place in the dialog.
  try {
    PripravSlozkuExportu(slozka);
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, QStringLiteral("Export sestavy"), QString::fromUtf8(e.what())});
  }
  QFileDialog d(rodic, QString(), slozka, filtr);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setDefaultSuffix(pripona);
  d.selectFile(NazevSouboruExportu(nazevSestavy, pripona));
  return d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
}

// Only texts go out, without fonts, positions or pictures. Everything beyond ASCII is escaped, so
// the output is plain ASCII whatever the code page in the header says.
QByteArray exportujRtf(const TPripravenaSestava &r) {
  QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\\fs20\n";
  const auto znaky = [](const QString &s) {
    QByteArray b;
    for (const QChar c : s) {
      // Backslash and braces are RTF syntax and would break the document unescaped.
      if (c == u'\\' || c == u'{' || c == u'}')
        b += '\\' + QByteArray(1, char(c.unicode()));
      else if (c.unicode() < 128)
        b += char(c.unicode());
      else
        b += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    }
    return b;
  };
  for (qsizetype i = 0; i < r.strany.size(); ++i) {
    // Pointers into the report, which stays unchanged during the export; blank texts are left out
    // so that they make no empty tabs or lines.
    QList<const TPolozka *> texty;
    for (const TPolozka &p : r.strany[i].polozky)
      if (p.druh == TPolozka::Text && !p.radky.join(QString()).trimmed().isEmpty())
        texty << &p;
    std::stable_sort(texty.begin(), texty.end(), [](const TPolozka *a, const TPolozka *b) {
      if (std::fabs(a->r.top() - b->r.top()) > 1)
        return a->r.top() < b->r.top();
      return a->r.left() < b->r.left();
    });
    // Top of the row being written, in mm; the starting value means no row yet, so the page's
    // first text gets no paragraph break before it.
    double radek = -1000;
    for (const TPolozka *p : texty) {
      // The row keeps the top of its first text. With tops 20.0, 20.6 and 25.0 the second follows
      // the first after a tab and the third opens a new paragraph.
      if (std::fabs(p->r.top() - radek) > 1) {
        if (radek > -1000)
          out += "\\par\n";
        radek = p->r.top();
      } else {
        out += "\\tab ";
      }
      out += znaky(p->radky.join(u' '));
    }
    // The last page gets no page break, which would add an empty page at the end.
    out += i + 1 < r.strany.size() ? "\\par\\page\n" : "\\par\n";
  }
  return out + "}";
}

} // namespace hx::tisk

TNahledSestavy::TNahledSestavy(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("TNahledSestavy"));
  setFormCaption(QStringLiteral("Náhled tisku"));
  EnterAsTab = false;
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto *lista = new QToolBar(this);
  m_lista = lista;
  lista->setObjectName(QStringLiteral("TB_Nahled"));
  Act_Tisk = lista->addAction(QStringLiteral("Tisk sestavy"), this, &TNahledSestavy::tisk);
  Act_Tisk->setObjectName(QStringLiteral("Act_Tisk"));
  Act_Tisk->setShortcut(Qt::Key_F9);
  Act_ExportPDF = lista->addAction(QStringLiteral("Export - PDF"), this, [this] { export_(true); });
  Act_ExportPDF->setObjectName(QStringLiteral("Act_ExportPDF"));
  Act_ExportRTF = lista->addAction(QStringLiteral("Export RTF"), this, [this] { export_(false); });
  Act_ExportRTF->setObjectName(QStringLiteral("Act_ExportRTF"));
  lista->addSeparator();
  // Takes the largest step below the current zoom, so a typed 120 goes to 100. At 10 no step is
  // smaller and the zoom stays.
  Act_LupaMinus = lista->addAction(QStringLiteral("Lupa -"), this, [this] {
    static const int kroky[] = {10, 25, 50, 75, 100, 150, 200, 500};
    int z = kroky[0];
    for (const int k : kroky)
      if (k < m_zoom)
        z = k;
    NastavZoom(z);
  });
  Act_LupaMinus->setObjectName(QStringLiteral("Act_LupaMinus"));
  CB_Zoom = new QComboBox(this);
  CB_Zoom->setObjectName(QStringLiteral("CB_Zoom"));
  CB_Zoom->addItems({QStringLiteral("500%"), QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"),
                     QStringLiteral("75%"), QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%")});
  CB_Zoom->setEditable(true);
  CB_Zoom->setCurrentText(QStringLiteral("100%"));
  // The box is editable, so only the digits count: "150%" and "150 %" are the same. Text without
  // digits, zero or a number too large for int changes nothing.
  connect(CB_Zoom, &QComboBox::textActivated, this, [this](const QString &t) {
    QString cislice;
    for (const QChar c : t)
      if (c.isDigit())
        cislice += c;
    if (const int z = cislice.toInt(); z > 0)
      NastavZoom(z);
  });
  lista->addWidget(CB_Zoom);
  // The first step above the current zoom: 120 goes to 150, and 500 stays.
  Act_LupaPlus = lista->addAction(QStringLiteral("Lupa +"), this, [this] {
    static const int kroky[] = {10, 25, 50, 75, 100, 150, 200, 500};
    int z = 500;
    for (const int k : kroky)
      if (k > m_zoom) {
        z = k;
        break;
      }
    NastavZoom(z);
  });
  Act_LupaPlus->setObjectName(QStringLiteral("Act_LupaPlus"));
  lista->addSeparator();
  lista->addWidget(new QLabel(QStringLiteral(" Strana: "), this));
  JvSE_Strana = new QSpinBox(this);
  JvSE_Strana->setObjectName(QStringLiteral("JvSE_Strana"));
  JvSE_Strana->setMinimum(1);
  connect(JvSE_Strana, &QSpinBox::valueChanged, this, [this](int v) {
    // Skips the change when the page is already shown, so only a real move turns the page.
    if (v - 1 != m_strana)
      PrejdiNaStranu(v - 1);
  });
  lista->addWidget(JvSE_Strana);
  lista->addSeparator();
  Act_Konec = lista->addAction(QStringLiteral("Konec prohlížení"), this, [this] { Zavri(); });
  Act_Konec->setObjectName(QStringLiteral("Act_Konec"));
  lay->addWidget(lista);
  m_oblast = new QScrollArea(this);
  m_oblast->setObjectName(QStringLiteral("SB_Nahled"));
  m_oblast->setAlignment(Qt::AlignHCenter);
  m_oblast->setBackgroundRole(QPalette::Dark);
  // Goes through the virtual method, so a derived preview gets the click by overriding it.
  m_stranka = new hx::tisk::StranaNahledu(m_oblast, [this](const QPointF &mm) { dvojklikNaStrane(mm); });
  m_oblast->setWidget(m_stranka);
  // Wheel events the page does not take arrive at the viewport, not at the scroll area itself, so
  // the filter has to sit there.
  m_oblast->viewport()->installEventFilter(this);
  lay->addWidget(m_oblast, 1);
  resize(900, 700);
  // The report's name is read when the export is started, so it is the name of the report shown
  // then.
  zvolSoubor = [this](const QString &filtr, const QString &pripona) {
    return hx::tisk::ZvolSouborExportu(this, filtr, pripona, m_sestava.nazev);
  };
}

TNahledSestavy::~TNahledSestavy() = default;

void TNahledSestavy::NastavSestavu(const hx::tisk::TPripravenaSestava &sestava) {
  // The copy must come first: lowering the spin box's maximum below its value emits valueChanged,
  // which turns the page at once and must find the new pages. From page 10 into a report of 3
  // pages it passes through page 3 before the first one is shown.
  m_sestava = sestava;
  JvSE_Strana->setMaximum(std::max(1, PocetStran()));
  PrejdiNaStranu(0);
}

void TNahledSestavy::ZobrazSestavu(const hx::tisk::TPripravenaSestava &sestava, THX_F_FastRep *host) {
  // Set before the window is shown, because showEvent reads the host.
  m_host = host;
  NastavSestavu(sestava);
  ShowModal();
}

void TNahledSestavy::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // The flag limits the host's event to the first showing; hiding and showing the window again
  // does not repeat it.
  if (m_host && !m_hostUvedomen) {
    m_hostUvedomen = true;
    m_host->FR_ReportPreview();
  }
}

int TNahledSestavy::PocetStran() const { return int(m_sestava.strany.size()); }

// The rectangle is remembered even when its page is not shown; obnov puts the mark back once the
// user pages there.
void TNahledSestavy::zvyrazni(int strana, const QRectF &r) {
  m_zvyraznenaStrana = strana;
  m_stranka->zvyrazni(strana == m_strana ? r : QRectF());
  m_zvyrazneni = r;
}

void TNahledSestavy::ukaz(double yMm) {
  const double px = m_stranka->pxNaMm();
  // The margin of a third of the viewport's height keeps the point away from the edge, with some
  // of its surroundings visible.
  m_oblast->ensureVisible(m_oblast->widget()->width() / 2, int(yMm * px), 0, m_oblast->viewport()->height() / 3);
}

int TNahledSestavy::PosunSvisle() const { return m_oblast->verticalScrollBar()->value(); }

// Brings the page widget, spin box and zoom box in line with m_strana and m_zoom. The widget gets
// a pointer into m_sestava, so this must also run after anything that replaces or moves the pages.
// A report without pages gives it null.
void TNahledSestavy::obnov() {
  m_stranka->nastav(m_strana < PocetStran() ? &m_sestava.strany[m_strana] : nullptr, m_zoom);
  m_stranka->zvyrazni(m_zvyraznenaStrana == m_strana ? m_zvyrazneni : QRectF());
  // Blocked so that writing the number does not come back as the user's own paging.
  JvSE_Strana->blockSignals(true);
  JvSE_Strana->setValue(m_strana + 1);
  JvSE_Strana->blockSignals(false);
  CB_Zoom->setCurrentText(QStringLiteral("%1%").arg(m_zoom));
}

void TNahledSestavy::NastavZoom(int procent) {
  m_zoom = std::clamp(procent, 10, 500);
  obnov();
}

void TNahledSestavy::PrejdiNaStranu(int strana, bool naKonec) {
  // Any index is accepted: beyond the end it means the last page, and an empty report stays at 0.
  m_strana = std::clamp(strana, 0, std::max(0, PocetStran() - 1));
  // Before scrolling, because the scroll range depends on the size of the page now shown.
  obnov();
  QScrollBar *s = m_oblast->verticalScrollBar();
  s->setValue(naKonec ? s->maximum() : 0);
}

// The page turns only when the view already stands at its edge; a longer step stops there first.
// With a maximum of 1000, a step of 600 from 900 stops at 1000 and the next one opens the
// following page at its top. Going up opens the previous page at its bottom. A page that fits
// whole turns at every step.
void TNahledSestavy::posun(int dy) {
  QScrollBar *s = m_oblast->verticalScrollBar();
  if (dy < 0 && s->value() == 0) {
    if (m_strana > 0)
      PrejdiNaStranu(m_strana - 1, true);
    return;
  }
  if (dy > 0 && s->value() >= s->maximum()) {
    if (m_strana + 1 < PocetStran())
      PrejdiNaStranu(m_strana + 1);
    return;
  }
  s->setValue(std::clamp(s->value() + dy, 0, s->maximum()));
}

void TNahledSestavy::keyPressEvent(QKeyEvent *e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  // The keypad flag is let through so that Home and End of the numeric keypad work; with Shift or
  // Alt these two keys are swallowed without effect.
  const bool jine = e->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier);
  QScrollBar *s = m_oblast->verticalScrollBar();
  const int okno = m_oblast->viewport()->height();
  switch (e->key()) {
  case Qt::Key_PageUp:
    posun(-okno);
    return;
  case Qt::Key_PageDown:
    posun(okno);
    return;
  case Qt::Key_Up:
    posun(-s->singleStep());
    return;
  case Qt::Key_Down:
    posun(s->singleStep());
    return;
  case Qt::Key_Left:
  case Qt::Key_Right: {
    QScrollBar *h = m_oblast->horizontalScrollBar();
    h->setValue(h->value() + (e->key() == Qt::Key_Left ? -h->singleStep() : h->singleStep()));
    return;
  }
  case Qt::Key_Home:
    if (jine)
      return;
    if (ctrl)
      PrejdiNaStranu(0);
    else
      s->setValue(0);
    return;
  case Qt::Key_End:
    if (jine)
      return;
    if (ctrl)
      PrejdiNaStranu(PocetStran() - 1, true);
    else
      s->setValue(s->maximum());
    return;
  case Qt::Key_Escape:
    Zavri();
    return;
  default:
    TVkForm::keyPressEvent(e);
  }
}

bool TNahledSestavy::eventFilter(QObject *watched, QEvent *event) {
  if (m_oblast && watched == m_oblast->viewport() && event->type() == QEvent::Wheel) {
    const auto *w = static_cast<QWheelEvent *>(event);
    posun(w->angleDelta().y() > 0 ? -m_oblast->verticalScrollBar()->singleStep() * 3
                                  : m_oblast->verticalScrollBar()->singleStep() * 3);
    // Consumed, otherwise the scroll area would scroll a second time by itself.
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}

void TNahledSestavy::tisk() {
  // Errors end here as a message, so the preview stays open and printing can be tried again.
  try {
    vystupSestavy().tiskni(m_sestava, m_host ? m_host->FR_Report.PrinterName : QString(), m_sestava.kopie, true);
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Tisk sestavy"), QString::fromUtf8(e.what())});
  }
}

void TNahledSestavy::export_(bool pdf) {
  const QString soubor = pdf ? zvolSoubor(QStringLiteral("Formát Adobe PDF (*.pdf);;Všechny soubory (*.*)"), QStringLiteral("pdf"))
                             : zvolSoubor(QStringLiteral("Formát RTF (*.rtf);;Všechny soubory (*.*)"), QStringLiteral("rtf"));
  // An empty name means the dialog was cancelled: no file and no message.
  if (soubor.isEmpty())
    return;
  try {
    hx::tisk::MetadataPdf m = m_host ? m_host->MetadataExportu() : hx::tisk::MetadataPdf{QStringLiteral("HX"), m_sestava.nazev, {}, {}, {}, {}};
    // All the data is built in memory before the file is opened, so a failed conversion never
    // touches the target. The metadata goes only into PDF.
    const QByteArray data = pdf ? hx::tisk::exportujPdf(m_sestava, m, true) : hx::tisk::exportujRtf(m_sestava);
    hx::tisk::ulozExport(soubor, data);
    hx::ui::informace(this, QStringLiteral("Export sestavy"), QStringLiteral("Export sestavy byl úspěšně dokončen."));
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Export sestavy"), QString::fromUtf8(e.what())});
  }
}
