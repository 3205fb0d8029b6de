// The daily-notes page's view of the earlier notes: laid out when it comes into sight, note by note as far as the
// view needs them, more as it is scrolled or grows.
#include "desk/records/predchozi_dekursy.h"

#include "platform/crypto/HX_U_FCE_CAPICOM.h"
#include "ui/richtext/richvieweditor.h"
#include "ui/richtext/rtfformat.h"
#include "ui/richtext/rtfreader.h"

#include <QtCore/QEvent>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollBar>

#include <functional>

namespace hx::desk::dekursy {

namespace {

/// What of the view's events needs its text: its showing queues the build, what acts on its text builds it before
/// the view handles it.
class THlidacPohledu : public QObject {
public:
  THlidacPohledu(QWidget *pohled, std::function<void()> ukazan, std::function<void()> potreba)
      : QObject(pohled), m_ukazan(std::move(ukazan)), m_potreba(std::move(potreba)) {}

protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Show)
      m_ukazan();
    else if (hx::ui::UdalostPotrebujeText(e->type()))
      m_potreba();
    return QObject::eventFilter(o, e);
  }

private:
  std::function<void()> m_ukazan, m_potreba;
};

} // namespace

TPredchoziDekursy::~TPredchoziDekursy() { delete m_hlidac.data(); }

void TPredchoziDekursy::nastavPohled(hx::ui::RichViewEditor *pohled) {
  // A step queued for the watcher goes with it.
  delete m_hlidac.data();
  m_naplanovano = false;
  m_pohled = pohled;
  auto *hlidac = new THlidacPohledu(
      pohled, [this] { naplanuj(); }, [this] { dokonci(); });
  pohled->installEventFilter(hlidac);
  // The mouse and the wheel come to the viewport.
  pohled->viewport()->installEventFilter(hlidac);
  m_hlidac = hlidac;
}

void TPredchoziDekursy::sestavPredchozi() {
  m_ceka = true;
  m_ukazat = -1;
  naplanuj();
}

void TPredchoziDekursy::naplanuj() {
  if (!m_ceka || m_naplanovano || !m_hlidac)
    return;
  m_naplanovano = true;
  // A queued step runs ahead of the view's drawing, which waits behind it at a lower priority; a view left out of
  // sight by then is built when it is shown again.
  QMetaObject::invokeMethod(
      m_hlidac,
      [this] {
        m_naplanovano = false;
        if (m_pohled->isVisible())
          dokonci();
      },
      Qt::QueuedConnection);
}

void TPredchoziDekursy::dokonci() {
  if (!m_ceka)
    return;
  m_ceka = false;
  sestav();
  if (m_ukazat >= 0 && m_ukazat < m_radky.size()) {
    // The view is filled with the notes in sight; those of the half screen above them come once this is done.
    const QScopedValueRollback<bool> bezOkraje(m_bezOkraje, true);
    ukazPoznamku(m_ukazat);
  }
  if (m_hlidac)
    QMetaObject::invokeMethod(m_hlidac, [this] { doplnPredchozi(); }, Qt::QueuedConnection);
}

void TPredchoziDekursy::ukazPoznamku(int radek) {
  if (m_ceka) {
    m_ukazat = radek;
    return;
  }
  QTextEdit *v = m_pohled;
  odkryjPredchozi(radek);
  const QTextBlock b = v->document()->findBlockByNumber(zacatek(radek));
  if (b.isValid()) {
    // The scroll on the way to the note is no user's: the earlier notes follow where it ends.
    const QScopedValueRollback<bool> odkryvani(m_odkryvani, true);
    QTextCursor c(b);
    v->setTextCursor(c);
    v->ensureCursorVisible();
  }
  doplnPredchozi();
}

void TPredchoziDekursy::sestav() {
  QTextEdit *v = m_pohled;
  // The scroll ranges change as the view is built; what comes into sight is decided once the note is shown.
  const QScopedValueRollback<bool> odkryvani(m_odkryvani, true);
  // The view stays read-only while the program fills it: its cursor's moves then find no tools to enable on the way.
  // A view emptied by the close of the patient, nothing put in since, is not emptied again at the next open.
  if (!m_prazdny || v->document()->revision() != m_revizePrazdneho || !v->document()->isEmpty())
    v->clear();
  m_prazdny = false;
  const int pocet = int(m_radky.size());
  m_zacatky = QList<int>(pocet, -1);
  // Only the newest note is read and laid out now; the earlier ones as the view's height asks for them once the
  // note is shown, as the view nears them, or when the whole text is asked for.
  m_prvniOdkryta = std::max(0, pocet - 1);
  // The view's cursor stands where the last note with its own formatting ended, as when each was pasted in: that
  // note is read now, wherever it stands.
  int posledniRtf = pocet - 1;
  while (posledniRtf >= 0 && m_radky.at(posledniRtf).rec.textDekursRTF.isEmpty())
    --posledniRtf;
  m_prvniVlozena = posledniRtf >= 0 ? std::min(m_prvniOdkryta, posledniRtf) : m_prvniOdkryta;
  QTextCursor c(v->document());
  // Ten years of notes go in as one edit: the view lays its text out once, not after every heading and note, and
  // its cursor does not follow each note.
  c.beginEditBlock();
  int poPoslednimRtf = -1;
  for (int i = m_prvniVlozena; i < pocet; ++i) {
    if (i > m_prvniVlozena)
      c.insertBlock();
    m_zacatky[i] = c.block().blockNumber();
    if (const int poRtf = vlozPoznamku(c, m_radky.at(i)); poRtf >= 0)
      poPoslednimRtf = poRtf;
  }
  if (m_prvniOdkryta > m_prvniVlozena) {
    const QTextBlock hranice = v->document()->findBlockByNumber(m_zacatky.at(m_prvniOdkryta));
    for (QTextBlock b = v->document()->begin(); b.isValid() && b != hranice; b = b.next())
      b.setVisible(false);
  }
  c.endEditBlock();
  if (poPoslednimRtf >= 0) {
    QTextCursor k(v->document());
    k.setPosition(poPoslednimRtf);
    v->setTextCursor(k);
  }
  if (!v->isReadOnly())
    v->setReadOnly(true);
}

int TPredchoziDekursy::vlozPoznamku(QTextCursor &c, const TRadekDekursu &r) {
  // A heading starts a paragraph of the view's own, whatever paragraph the note above it ended with: the notes of
  // the view are read in any order, and each looks the same whenever it comes in.
  c.setBlockFormat(QTextBlockFormat());
  c.setBlockCharFormat(QTextCharFormat());
  QTextCharFormat tucne;
  tucne.setFontWeight(QFont::Bold);
  const QTextCharFormat normalni;
  QString nadpis = QStringLiteral("Vyšetření dne: ") + dekursy::textDne(r.rec.datDekurs.toDate(), false);
  if (!r.rec.icp.isEmpty())
    nadpis += QStringLiteral(" IČL/IČP: ") + r.rec.icp;
  QStringList dia;
  for (const QString &d : {r.rec.dia1, r.rec.dia2})
    if (!d.trimmed().isEmpty())
      dia << d.trimmed();
  if (!dia.isEmpty())
    nadpis += QStringLiteral(" Diagnózy: ") + dia.join(QStringLiteral(", "));
  c.insertText(nadpis, tucne);
  c.insertBlock();
  c.setCharFormat(normalni);
  const bool rtf = !r.rec.textDekursRTF.isEmpty();
  if (rtf)
    hx::rtf::insertRtf(hx::rtf::rtfBytes(r.rec.textDekursRTF), c);
  else
    c.insertText(r.rec.textDekurs.isEmpty() ? QStringLiteral(" ") : r.rec.textDekurs, normalni);
  const int poRtf = rtf ? c.position() : -1;
  c.insertBlock();
  if (!r.rec.sign.trimmed().isEmpty()) {
    QString cas;
    hx::crypto::TCertifikat cert;
    if (r.signVerified == 1 && hx::crypto::OverPodpisCAPICOM(r.rec.textDekursRTF, r.rec.sign, false, cas, cert)) {
      c.insertText(QStringLiteral("Podepsáno: ") + cert.nazevSubjektu() + QLatin1Char(' ') + cas +
                       QStringLiteral(", SN = ") + cert.serioveCislo() + QStringLiteral(", Vydavatel - ") +
                       cert.nazevVydavatele(),
                   normalni);
    } else {
      QTextCharFormat chyba;
      chyba.setForeground(Qt::red);
      chyba.setFontWeight(QFont::Bold);
      c.insertText(QStringLiteral("Obsah záznamu dekursu se nepodařilo ověřit!"), chyba);
    }
  } else if (!r.podpis.isEmpty()) {
    c.insertText(r.podpis, normalni);
  }
  return poRtf;
}

void TPredchoziDekursy::vlozPredchozi(int poznamka, bool odkryte) {
  dokonci();
  if (poznamka < 0 || poznamka >= m_prvniVlozena)
    return;
  QTextDocument *doc = m_pohled->document();
  const QScopedValueRollback<bool> odkryvani(m_odkryvani, true);
  const bool nadpisViditelny = doc->begin().isVisible();
  QTextCursor c(doc);
  c.beginEditBlock();
  // An empty paragraph ahead of the first note's heading takes the earlier notes. The heading moves on into a
  // paragraph of its own, which keeps neither the hidden mark nor the format of the one it left.
  c.insertBlock();
  QTextCursor nadpis = c;
  c.movePosition(QTextCursor::Start);
  for (int i = poznamka; i < m_prvniVlozena; ++i) {
    if (i > poznamka)
      c.insertBlock();
    m_zacatky[i] = c.block().blockNumber();
    vlozPoznamku(c, m_radky.at(i));
  }
  nadpis.setBlockFormat(QTextBlockFormat());
  nadpis.setBlockCharFormat(QTextCharFormat());
  QTextBlock hranice = nadpis.block();
  hranice.setVisible(nadpisViditelny);
  for (QTextBlock b = doc->begin(); b.isValid() && b != hranice; b = b.next())
    b.setVisible(odkryte);
  c.endEditBlock();
  const int posun = hranice.blockNumber() - m_zacatky.at(m_prvniVlozena);
  for (int i = m_prvniVlozena; i < m_zacatky.size(); ++i)
    m_zacatky[i] += posun;
  m_prvniVlozena = poznamka;
}

void TPredchoziDekursy::odkryjPredchozi(int poznamka) {
  dokonci();
  if (poznamka < 0 || poznamka >= m_prvniOdkryta || m_zacatky.size() <= m_prvniOdkryta)
    return;
  hx::ui::RichViewEditor *v = m_pohled;
  QTextDocument *doc = v->document();
  // What the user looks at stays where it is: the notes come in above it.
  QScrollBar *posuvnik = v->verticalScrollBar();
  const double vyska = doc->documentLayout()->documentSize().height();
  const int poloha = posuvnik->value();
  const QScopedValueRollback<bool> odkryvani(m_odkryvani, true);
  // The notes not yet read come in shown, laid out as they are read; those read before, hidden, are shown now.
  const int skryte = std::max(poznamka, m_prvniVlozena);
  vlozPredchozi(poznamka, true);
  if (skryte < m_prvniOdkryta) {
    const QTextBlock od = doc->findBlockByNumber(m_zacatky.at(skryte));
    const QTextBlock hranice = doc->findBlockByNumber(m_zacatky.at(m_prvniOdkryta));
    for (QTextBlock b = od; b.isValid() && b != hranice; b = b.next())
      b.setVisible(true);
    doc->markContentsDirty(od.position(), hranice.position() - od.position());
  }
  m_prvniOdkryta = poznamka;
  v->prizpusobPosuvniky();
  posuvnik->setValue(poloha + qRound((doc->documentLayout()->documentSize().height() - vyska) * v->meritko()));
}

void TPredchoziDekursy::doplnPredchozi() {
  const hx::ui::RichViewEditor *v = m_pohled;
  if (m_ceka || m_odkryvani || m_prvniOdkryta <= 0 || !v->isVisible())
    return;
  // Half a screen above what is in sight is enough: each step of the scroll bar or the wheel is smaller.
  const QScrollBar *posuvnik = v->verticalScrollBar();
  const int okno = v->viewport()->height();
  const int prah = m_bezOkraje ? 0 : okno / 2;
  const auto kratke = [&] {
    return m_bezOkraje ? v->document()->documentLayout()->documentSize().height() * v->meritko() < okno
                       : posuvnik->value() < prah;
  };
  while (m_prvniOdkryta > 0 && kratke()) {
    const int poloha = posuvnik->value(), rozsah = posuvnik->maximum();
    // The notes shown so far tell how tall a note is: as many more as fill what is missing, the half screen above
    // what is in sight and the view's height itself while the notes shown do not fill it.
    const double vyska = v->document()->documentLayout()->documentSize().height() * v->meritko();
    const double chybi = std::max(double(prah - poloha), okno + prah - vyska);
    const double naPoznamku = std::max(1.0, vyska / double(m_radky.size() - m_prvniOdkryta));
    odkryjPredchozi(std::max(0, m_prvniOdkryta - std::max(1, int(std::ceil(chybi / naPoznamku)))));
    // Scroll ranges not yet fitted to the text (a view still being laid out) bring nothing in sight: the next
    // scroll or resize asks again.
    if (posuvnik->value() <= poloha && posuvnik->maximum() <= rozsah)
      break;
  }
}

void TPredchoziDekursy::vycisti() {
  // The state goes first: the emptied text moves the view's scroll bars, which must find no note to bring in.
  m_ceka = false;
  m_ukazat = -1;
  m_zacatky.clear();
  m_prvniOdkryta = 0;
  m_prvniVlozena = 0;
  if (!m_pohled)
    return;
  m_pohled->clear();
  m_prazdny = true;
  m_revizePrazdneho = m_pohled->document()->revision();
}

} // namespace hx::desk::dekursy
