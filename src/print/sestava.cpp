// The report engine's layout: bands into pages with groups, details, totals, stretching and splits.
#include "print/sestava.h"

#include "ui/richtext/rtfreader.h"

#include <QtCore/QBuffer>
#include <QtCore/QTime>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>

#include <cmath>
#include <utility>

namespace hx::tisk {

// Lays a report template out into finished pages. A run walks each visible template page, sorts
// its flat band list into sections of group headers, a master band, details and footers, then
// steps through the dataset rows and prints band by band. Each band is first measured into items
// relative to its own top, then placed at the running vertical position, moved to a new page or
// split there. Expressions in the bands read variables, fields and aggregates back from the run,
// so the current dataset row, row number and aggregate scope must be set before a band is
// measured. The caller's entry point runs the whole layout a second time when the template
// mentions the total page count.
QVariant TPametovyDataset::hodnotaRadku(int radek, const QString &pole) const {
  if (radek < 0 || radek >= m_radky.size())
    return {};
  // Field names match without regard to case and the first match wins. A row shorter than the
  // field list yields an empty value instead of reading past its end.
  for (qsizetype i = 0; i < m_pole.size(); ++i)
    if (m_pole[i].compare(pole, Qt::CaseInsensitive) == 0)
      return i < m_radky[radek].size() ? m_radky[radek][i] : QVariant();
  return {};
}

// The new row is stored before the callback runs, so a callback that reads this dataset already
// sees it. The index is not checked here; reads on a row outside the data give empty values.
void TPametovyDataset::presun(int radek) {
  m_aktualni = radek;
  if (poPresunu)
    poPresunu(radek);
}

// The result tells whether the field exists, not whether it has a value. A known field with no
// current row, or in a row that is too short, returns true with an empty value; an unknown field
// returns false and leaves v as it was.
bool TPametovyDataset::hodnota(const QString &pole, QVariant &v) const {
  for (qsizetype i = 0; i < m_pole.size(); ++i)
    if (m_pole[i].compare(pole, Qt::CaseInsensitive) == 0) {
      v = (m_aktualni >= 0 && m_aktualni < m_radky.size() && i < m_radky[m_aktualni].size()) ? m_radky[m_aktualni][i]
                                                                                                : QVariant();
      return true;
    }
  return false;
}

// A one-pixel image whose resolution is set to the layout's own unit, so that rich text measured
// against it comes out in those units. It is built on the first call and lives until the program
// ends; callers must not delete the pointer.
QPaintDevice *merneZarizeni() {
  static QImage img = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(int(std::lround(kJednotekNaMm * 1000)));
    i.setDotsPerMeterY(int(std::lround(kJednotekNaMm * 1000)));
    return i;
  }();
  return &img;
}

QFont pismoObjektu(const QString &rodina, double body, bool tucne, bool kurziva, bool podtrzene) {
  QFont f(rodina);
  // Points become pixels at 1200 per inch, so 10 pt gives 166.67 and is rounded to 167. The lower
  // bound of 1 is needed because Qt does not accept a pixel size of zero.
  f.setPixelSize(std::max(1, int(std::lround(body * 1200.0 / 72.0))));
  f.setBold(tucne);
  f.setItalic(kurziva);
  f.setUnderline(podtrzene);
  // Hinting and kerning would make glyph advances depend on size and neighbours; without them
  // widths scale evenly, so line breaks found here stay valid at another resolution.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  f.setStyleStrategy(QFont::ForceOutline);
  return f;
}

namespace {

constexpr double kNaMm = 1.0 / kJednotekNaMm;

/// Lines of a text object laid out into its width; heights in mm.
struct Radky {
  QStringList texty;
  QList<QPointF> pozice; ///< left offset, baseline
  QList<double> vrsky;   ///< top of each line
  double vyska = 0;      ///< of all lines
};

// Works in layout units and converts to mm on output. With a line height of 4 mm, three lines get
// the tops 0.5, 4.5 and 8.5 and a total height of 13, which includes the margin above and below.
// The three lists always grow together, one entry per line.
Radky rozlozText(const QString &text, const TObjekt &o) {
  Radky out;
  const QFont f = pismoObjektu(o.pismo, o.velikost, o.tucne, o.kurziva, o.podtrzene);
  const QFontMetricsF fm(f);
  const double okraj = 0.5; // mm inside the frame, as the forms leave it
  // The floor of one unit keeps the line width positive for an object narrower than its two
  // margins.
  const double sirka = std::max(1.0, (o.sirka - 2 * okraj) * kJednotekNaMm);
  const double vyskaRadku = fm.height();
  double y = 0;
  const QStringList odstavce = text.split(u'\n');
  for (const QString &odst : odstavce) {
    QString o2 = odst;
    o2.remove(u'\r');
    // An empty paragraph still takes a full line. Since splitting an empty string gives one empty
    // part, an empty text is one line high and not zero.
    if (o2.isEmpty()) {
      out.texty << QString();
      out.pozice << QPointF(okraj, (y + fm.ascent()) * kNaMm + okraj);
      out.vrsky << y * kNaMm + okraj;
      y += vyskaRadku;
      continue;
    }
    QTextLayout layout(o2, f);
    QTextOption opt;
    opt.setWrapMode(o.zalamovat ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (;;) {
      QTextLine l = layout.createLine();
      if (!l.isValid())
        break;
      l.setLineWidth(sirka);
      const QString kus = o2.mid(l.textStart(), l.textLength());
      // The space at which a line was wrapped must not count towards its width, or right-aligned
      // and centred lines would sit too far to the left.
      const QString orez = kus.endsWith(u' ') ? kus.trimmed() : kus;
      const double w = fm.horizontalAdvance(orez);
      double x = 0;
      // With wrapping off the text can be wider than the frame; x then turns negative and the line
      // starts left of the margin.
      if (o.zarovnani & Qt::AlignRight)
        x = sirka - w;
      else if (o.zarovnani & Qt::AlignHCenter)
        x = (sirka - w) / 2;
      out.texty << orez;
      out.pozice << QPointF(okraj + x * kNaMm, (y + fm.ascent()) * kNaMm + okraj);
      out.vrsky << y * kNaMm + okraj;
      y += vyskaRadku;
    }
    layout.endLayout();
  }
  out.vyska = y * kNaMm + 2 * okraj;
  return out;
}


/// A rich-text object's document at its width: RTF, else HTML, else plain text.
std::unique_ptr<QTextDocument> dokument(const QString &obsah, const TObjekt &o) {
  auto d = std::make_unique<QTextDocument>();
  // Set before any content or font, so that point sizes are resolved at the layout's resolution
  // and not at the screen's.
  d->documentLayout()->setPaintDevice(merneZarizeni());
  QFont f(o.pismo);
  f.setPointSizeF(o.velikost);
  d->setDefaultFont(f);
  d->setDocumentMargin(0.5 * kJednotekNaMm);
  // The trimmed copy only serves to recognise the format and to feed the RTF and HTML readers;
  // plain text keeps its leading and trailing white space.
  const QString t = obsah.trimmed();
  if (t.startsWith(QLatin1String("{\\rtf")))
    hx::rtf::readRtf(t.toLatin1(), *d);
  else if (t.startsWith(u'<'))
    d->setHtml(t);
  else
    d->setPlainText(obsah);
  d->setTextWidth(o.sirka * kJednotekNaMm);
  return d;
}

/// The tops of a document's lines in mm (page-break candidates) and its height.
QList<double> hraniceRadku(QTextDocument &d, double &vyska) {
  QList<double> out;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    const QRectF br = d.documentLayout()->blockBoundingRect(b);
    QTextLayout *l = b.layout();
    for (int i = 0; i < l->lineCount(); ++i)
      out << (br.top() + l->lineAt(i).y()) * kNaMm;
  }
  vyska = d.size().height() * kNaMm;
  return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------------

namespace {

// One entry serves all the functions over the same argument: the average is suma divided by pocet,
// and min and max stay invalid until the first value arrives.
struct Akumulator {
  double suma = 0;
  int pocet = 0;
  QVariant min, max;
};
using Akumulatory = QHash<QString, Akumulator>; // by function-less key: the argument's text

/// Whether `v` takes the place of `dosud` as the lowest (`znamenko` -1) or the highest (+1) value: dates by
/// the calendar, an empty date giving way to any real one; other values as numbers.
bool nahradi(const QVariant &v, const QVariant &dosud, int znamenko) {
  if (!dosud.isValid())
    return true;
  const auto jeDatum = [](const QVariant &h) { return h.typeId() == QMetaType::QDate || h.typeId() == QMetaType::QDateTime; };
  if (jeDatum(v) && jeDatum(dosud)) {
    if (v.isNull())
      return false;
    if (dosud.isNull())
      return true;
    return znamenko < 0 ? v.toDateTime() < dosud.toDateTime() : v.toDateTime() > dosud.toDateTime();
  }
  // Also used when only one side is a date. The comparisons are strict, so among equal values the
  // earliest one is kept.
  return znamenko < 0 ? jakoCislo(v) < jakoCislo(dosud) : jakoCislo(v) > jakoCislo(dosud);
}

void pridejHodnotu(Akumulatory &acc, const QString &arg, const QVariant &v) {
  Akumulator &x = acc[arg];
  x.suma += jakoCislo(v);
  ++x.pocet;
  if (nahradi(v, x.min, -1))
    x.min = v;
  if (nahradi(v, x.max, 1))
    x.max = v;
}

/// A band with the child bands that print after it.
struct PasSDetmi {
  const TPas *pas = nullptr;
  QList<const TPas *> deti{};
  /// A data band's heading (a Header band before it) with its own children; none when `zahlavi.isEmpty()`.
  QList<const TPas *> zahlavi{};
};

/// A master band with its groups, details and footers, as the band order of a page gives them.
struct Sekce {
  QList<PasSDetmi> hlavicky; ///< outermost first
  PasSDetmi master;
  QList<PasSDetmi> detaily;
  QList<PasSDetmi> paticky; ///< innermost first
};

/// A band's items before they are placed, with y relative to the band's top.
struct Obsah {
  QList<TPolozka> polozky;
  QList<QList<double>> hranice; ///< per item: page-break candidates (line tops) for split items
  QList<double> vyskyDokumentu;   ///< rich text: the document's full height
  double vyska = 0;
};

} // namespace

class TSestavovac::Beh : public KontextVyrazu {
public:
  Beh(const TSablona &s, IZdrojDat *data, const QMap<QString, QVariant> &promenne)
      : m_s(s), m_data(data) {
    // Defaults go in first so that the caller's values overwrite them. Keys are lower-cased on
    // both sides, as lookups are.
    for (auto it = s.vychoziHodnoty.cbegin(); it != s.vychoziHodnoty.cend(); ++it)
      m_promenne.insert(it.key().toLower(), it.value());
    for (auto it = promenne.cbegin(); it != promenne.cend(); ++it)
      m_promenne.insert(it.key().toLower(), it.value());
  }

  // Zero during a first pass; set from outside, before the run starts, once the page count is
  // known.
  int m_celkemStran = 0;

  TPripravenaSestava spust() {
    TPripravenaSestava out;
    out.nazev = m_s.nazev;
    out.kopie = m_s.kopie;
    m_vystup = &out;
    // Numbering starts here and runs on through all the template's pages; it does not restart with
    // each of them.
    m_cisloStrany = 0;
    m_sloupec = 0;
    for (const TStranka &st : m_s.stranky) {
      if (!st.viditelna)
        continue;
      sestavStranku(st);
    }
    m_vystup = nullptr;
    return out;
  }

  // KontextVyrazu.
  bool promenna(const QString &nazev, QVariant &v) const override {
    // The built-in names are tested before the variable table, so a supplied variable called page
    // or date is never reached.
    const QString n = nazev.toLower();
    if (n == u"page") {
      v = double(m_cisloStrany);
      return true;
    }
    if (n == u"totalpages") {
      v = double(m_celkemStran);
      return true;
    }
    if (n == u"pozicey") {
      // Where the next band starts, in mm from the sheet's top: continued forms report it.
      v = m_y;
      return true;
    }
    if (n == u"line") {
      v = double(m_radek);
      return true;
    }
    if (n == u"date") {
      v = QDate::currentDate();
      return true;
    }
    if (n == u"time") {
      v = QTime::currentTime().toString(QStringLiteral("H:mm:ss"));
      return true;
    }
    const auto it = m_promenne.constFind(n);
    if (it == m_promenne.constEnd())
      return false;
    v = *it;
    return true;
  }
  // An unknown dataset is an error and throws, while an unknown field is only reported by a false
  // result.
  bool pole(const QString &dataset, const QString &pole, QVariant &v) const override {
    IDatasetSestavy *d = m_data ? m_data->dataset(dataset) : nullptr;
    if (!d)
      throw ChybaVyrazu(QStringLiteral("Dataset „%1“ není k dispozici.").arg(dataset));
    return d->hodnota(pole, v);
  }
  bool agregat(const QString &funkce, const QString &argument, QVariant &v) const override {
    // The scope pointer decides which totals are read: the whole report, the current group or the
    // page. An argument that has received no rows reads a default entry, giving 0 for SUM, COUNT
    // and AVG and an invalid value for MIN and MAX.
    if (!m_rozsah)
      return false;
    const Akumulator a = m_rozsah->value(argument);
    if (funkce == u"SUM")
      v = a.suma;
    else if (funkce == u"COUNT")
      v = double(a.pocet);
    else if (funkce == u"AVG")
      v = a.pocet ? a.suma / a.pocet : 0.0;
    else if (funkce == u"MIN")
      v = a.min;
    else
      v = a.max;
    return true;
  }

private:
  // --- structure --------------------------------------------------------------------------------
  static QList<Sekce> sekce(const TStranka &st, const TPas *&titul, const TPas *&hlavicka, const TPas *&paticka,
                            const TPas *&souhrn, QList<const TPas *> &detiTitulu, QList<const TPas *> &detiHlavicky,
                            QList<const TPas *> &detiSouhrnu) {
    QList<Sekce> out;
    QList<PasSDetmi> cekajiciHlavicky;
    QList<const TPas *> cekajiciZahlavi; // a Header band and its children, for the next data band
    // Points into lists that are still growing. Appending can move their elements, so each case
    // that appends must aim this pointer anew before the next band is read.
    QList<const TPas *> *posledniDeti = nullptr;
    bool podPatickou = false;
    for (const TPas &p : st.pasy) {
      // Child and DetailData bands leave the flag alone, so several data bands in a row under one
      // footer all belong to it. Another band type, such as a Header, ends that state and lets the
      // next DetailData be an ordinary detail again.
      if (p.typ != TypPasu::Child && p.typ != TypPasu::DetailData)
        podPatickou = p.typ == TypPasu::GroupFooter || p.typ == TypPasu::ReportSummary;
      switch (p.typ) {
      case TypPasu::ReportTitle:
        titul = &p;
        posledniDeti = &detiTitulu;
        break;
      case TypPasu::PageHeader:
        hlavicka = &p;
        // Its children (the selection of a report) follow it on every page.
        posledniDeti = &detiHlavicky;
        break;
      case TypPasu::PageFooter:
        paticka = &p;
        posledniDeti = nullptr;
        break;
      case TypPasu::ReportSummary:
        souhrn = &p;
        posledniDeti = &detiSouhrnu;
        break;
      case TypPasu::GroupHeader:
        cekajiciHlavicky << PasSDetmi{&p, {}};
        posledniDeti = &cekajiciHlavicky.last().deti;
        break;
      case TypPasu::Header:
        cekajiciZahlavi = {&p};
        posledniDeti = &cekajiciZahlavi;
        break;
      case TypPasu::MasterData: {
        Sekce s;
        s.hlavicky = cekajiciHlavicky;
        cekajiciHlavicky.clear();
        s.master.pas = &p;
        // The exchange empties the waiting heading, so it goes to one data band and is not
        // repeated for the next.
        s.master.zahlavi = std::exchange(cekajiciZahlavi, {});
        out << s;
        posledniDeti = &out.last().master.deti;
        break;
      }
      case TypPasu::DetailData:
        // A data band under a footer or the summary prints its dataset's rows there (the totals of a group).
        if (podPatickou && posledniDeti) {
          *posledniDeti << &p;
          break;
        }
        if (out.isEmpty())
          throw ChybaSablony(QStringLiteral("Pás %1 je detail bez nadřazeného pásu dat.").arg(p.nazev));
        out.last().detaily << PasSDetmi{&p, {}, std::exchange(cekajiciZahlavi, {})};
        posledniDeti = &out.last().detaily.last().deti;
        break;
      case TypPasu::GroupFooter:
        if (out.isEmpty())
          throw ChybaSablony(QStringLiteral("Pás %1 je patička skupiny bez pásu dat.").arg(p.nazev));
        out.last().paticky << PasSDetmi{&p, {}};
        posledniDeti = &out.last().paticky.last().deti;
        break;
      case TypPasu::Child:
        if (posledniDeti)
          *posledniDeti << &p;
        break;
      }
    }
    return out;
  }

  // --- pages ------------------------------------------------------------------------------------
  void novaStrana(const TStranka &st) {
    TPripravenaStrana s;
    s.sirka = st.sirka;
    s.vyska = st.vyska;
    s.duplex = st.duplex;
    m_vystup->strany << s;
    ++m_cisloStrany;
    // The previous page's totals end here, which is why its footer must be printed before this
    // method is called.
    m_stranka.clear();
    m_y = st.horni;
    // The extra start offset applies to the first sheet of a template page only, and negative
    // results count as zero. With a top margin of 10 mm and an offset of 35 the first band starts
    // at 45.
    if (m_prvniStranaListu) {
      m_prvniStranaListu = false;
      if (!st.pocatek.isEmpty())
        m_y += std::max(0.0, jakoCislo(vyhodnot(st.pocatek, *this)));
    }
    // While this is set, bands count as page furniture and cannot cause a page break; otherwise a
    // tall header would call this method again from within itself.
    m_hlavickaStrany = true;
    // The report title comes before the page header on the first page.
    if (m_titul) {
      const PasSDetmi titul = *m_titul;
      // Cleared before printing, so the title appears once and the following pages begin with the
      // page header.
      m_titul = nullptr;
      tiskniPasSDetmi(titul, false);
    }
    if (m_hlavicka)
      tiskniPasSDetmi(PasSDetmi{m_hlavicka, m_detiHlavicky}, false);
    for (const PasSDetmi *h : std::as_const(m_opakovaneHlavicky))
      tiskniPasSDetmi(*h, true);
    // Raised only after the headers are down: it means that no body band has been placed on the
    // page yet.
    m_naZacatku = true;
    m_hlavickaStrany = false;
  }

  // The footer is measured in the scope of the page's totals and stands on the bottom margin. On a
  // 297 mm sheet with a 10 mm margin, a 12 mm footer starts at 275. The earlier scope is restored
  // because a page can end in the middle of a group.
  void konecStrany(const TStranka &st) {
    if (m_paticka) {
      Akumulatory *predtim = m_rozsah;
      m_rozsah = &m_stranka;
      const Obsah o = obsah(*m_paticka);
      umisti(o, st.vyska - st.dolni - o.vyska);
      m_rozsah = predtim;
    }
  }

  double spodniHranice(const TStranka &st) const {
    return st.vyska - st.dolni - (m_paticka ? m_paticka->vyska : 0);
  }

  void sestavStranku(const TStranka &st) {
    const TPas *titul = nullptr, *souhrn = nullptr;
    QList<const TPas *> detiTitulu, detiSouhrnu;
    m_hlavicka = m_paticka = nullptr;
    m_detiHlavicky.clear();
    // The sections must stay in this local list while they print, since the list of repeated
    // headers holds pointers to its elements.
    const QList<Sekce> s = sekce(st, titul, m_hlavicka, m_paticka, souhrn, detiTitulu, m_detiHlavicky, detiSouhrnu);
    m_st = &st;
    m_prvniStranaListu = true;
    m_opakovaneHlavicky.clear();
    m_celkem.clear();
    m_naStranu.clear();
    m_rozsah = &m_celkem;
    // Lives until the end of this method, which covers the one use of m_titul in the first new
    // page.
    const PasSDetmi pasTitulu{titul, detiTitulu};
    m_titul = titul ? &pasTitulu : nullptr;
    novaStrana(st);
    for (const Sekce &sk : s)
      tiskniSekci(sk);
    m_rozsah = &m_celkem;
    if (souhrn)
      tiskniPasSDetmi(PasSDetmi{souhrn, detiSouhrnu}, false);
    // Rows whose own band was hidden may still be waiting; they have to reach the page's totals
    // before the last footer reads them.
    zapocitejNaStranu();
    konecStrany(st);
  }

  // --- data -------------------------------------------------------------------------------------
  IDatasetSestavy *datasetPasu(const TPas &p) const {
    if (p.dataset.isEmpty())
      return nullptr;
    IDatasetSestavy *d = m_data ? m_data->dataset(p.dataset) : nullptr;
    if (!d)
      throw ChybaSablony(QStringLiteral("Pás %1 čte dataset „%2“, který není k dispozici.").arg(p.nazev, p.dataset));
    return d;
  }

  /// Which aggregates a band's rows feed: those whose argument reads its dataset, and for a master
  /// band also those that read no dataset at all (COUNT()).
  QStringList agregatyPasu(const TPas &p) {
    const auto it = m_agregatyPasu.constFind(&p);
    if (it != m_agregatyPasu.constEnd())
      return *it;
    QStringList out;
    for (const Agregat &a : vsechnyAgregaty()) {
      // The test is textual: an argument such as <Items.Price>*<Items.Qty> feeds the bands that
      // read Items, in any letter case. Each argument is listed once even if both SUM and AVG use
      // it, since adding a row twice would double the totals.
      const QString ds = QStringLiteral("<%1.").arg(p.dataset);
      const bool ctePole = a.argument.contains(u'<') && a.argument.contains(u'.');
      if ((!p.dataset.isEmpty() && a.argument.contains(ds, Qt::CaseInsensitive)) ||
          (!ctePole && p.typ == TypPasu::MasterData))
        if (!out.contains(a.argument))
          out << a.argument;
    }
    m_agregatyPasu.insert(&p, out);
    return out;
  }

  const QList<Agregat> &vsechnyAgregaty() {
    if (!m_agregatyNacteny) {
      m_agregatyNacteny = true;
      for (const TStranka &st : m_s.stranky)
        for (const TPas &p : st.pasy) {
          for (const TObjekt &o : p.objekty)
            for (const Agregat &a : agregaty(o.obsah, o.typ != TypObjektu::Obrazek))
              if (!m_agregaty.contains(a))
                m_agregaty << a;
          for (const Agregat &a : agregaty(p.viditelnost, false))
            if (!m_agregaty.contains(a))
              m_agregaty << a;
        }
    }
    return m_agregaty;
  }

  // Call it once per row, with the dataset standing on that row and after any new groups were
  // cleared, so the row counts in the groups it opens. The value is computed once and added to the
  // report and to every group level; an empty argument counts as 1.
  void akumuluj(const TPas &p) {
    const QStringList a = agregatyPasu(p);
    if (a.isEmpty())
      return;
    for (const QString &arg : a) {
      const QVariant v = arg.trimmed().isEmpty() ? QVariant(1.0) : vyhodnot(arg, *this);
      pridejHodnotu(m_celkem, arg, v);
      for (Akumulatory &s : m_skupiny)
        pridejHodnotu(s, arg, v);
      // The page's totals take the row on the page its band is placed on, which may be the next one.
      m_naStranu << qMakePair(arg, v);
    }
  }

  void zapocitejNaStranu() {
    for (const auto &[arg, v] : std::as_const(m_naStranu))
      pridejHodnotu(m_stranka, arg, v);
    m_naStranu.clear();
  }

  // Finds the detail rows that belong to the master's current row. The link has the form
  // detailField=masterField and values are compared as text; without exactly one equals sign all
  // rows are returned. Filtering moves the detail dataset, so the caller must position it again
  // before printing.
  QList<int> radkyDetailu(const TPas &p, IDatasetSestavy *d, IDatasetSestavy *master) {
    QList<int> out;
    const int n = d->pocetRadku();
    QString poleD, poleM;
    if (!p.vazba.isEmpty()) {
      const QStringList v = p.vazba.split(u'=');
      if (v.size() == 2) {
        poleD = v[0].trimmed();
        poleM = v[1].trimmed();
      }
    }
    QVariant klic;
    if (!poleM.isEmpty() && master)
      master->hodnota(poleM, klic);
    for (int i = 0; i < n; ++i) {
      if (!poleD.isEmpty()) {
        d->presun(i);
        QVariant v;
        d->hodnota(poleD, v);
        if (jakoText(v) != jakoText(klic))
          continue;
      }
      out << i;
    }
    return out;
  }

  void tiskniSekci(const Sekce &sk) {
    const TPas &m = *sk.master.pas;
    IDatasetSestavy *d = datasetPasu(m);
    // A band without a dataset prints its fixed row count, at least once; a dataset without rows
    // gives zero, so neither headers nor footers of the section appear.
    const int n = d ? d->pocetRadku() : std::max(1, m.pocetRadku);
    const qsizetype urovni = sk.hlavicky.size();
    QList<QString> hodnoty(urovni);
    m_skupiny = QList<Akumulatory>(urovni);
    for (int r = 0; r < n; ++r) {
      if (d)
        d->presun(r);
      m_radek = r + 1;
      // The first level whose condition changed opens new groups from there inwards.
      qsizetype zmena = r == 0 ? 0 : urovni;
      QList<QString> nove(urovni);
      for (qsizetype i = 0; i < urovni; ++i) {
        nove[i] = jakoText(vyhodnot(sk.hlavicky[i].pas->podminka, *this));
        if (r > 0 && zmena == urovni && nove[i] != hodnoty[i])
          zmena = i;
      }
      if (r > 0 && zmena < urovni) {
        // Footers must show the last row of the group that ends, so the dataset steps back for
        // them and then returns to the current row.
        if (d)
          d->presun(r - 1);
        zavriSkupiny(sk, zmena);
        if (d)
          d->presun(r);
      }
      if (r == 0)
        tiskniZahlavi(sk.master);
      for (qsizetype i = zmena; i < urovni; ++i) {
        m_skupiny[i].clear();
        m_rozsah = &m_skupiny[i];
        // The outline follows the groups: each printed header is an entry where it was placed.
        if (tiskniPas(*sk.hlavicky[i].pas, false)) {
          const QString &osnova = sk.hlavicky[i].pas->osnova;
          // Recorded before the header's children are printed, because placing any further band
          // overwrites the remembered position.
          m_vystup->osnova << TPolozkaOsnovy{osnova.isEmpty() ? nove[i] : jakoText(vyhodnot(osnova, *this)), int(i),
                                             m_umisteniStrana, m_umisteniY};
          for (const TPas *d : sk.hlavicky[i].deti)
            tiskniPas(*d, false);
        }
        // Registered only after the header was printed; a page break caused by the header itself
        // would otherwise print it twice on the new page.
        if (sk.hlavicky[i].pas->naKazdeStrane)
          m_opakovaneHlavicky << &sk.hlavicky[i];
      }
      hodnoty = nove;
      // Comes after the groups were opened and before the band is printed, so running totals in
      // the master band already include this row.
      akumuluj(m);
      m_rozsah = &m_celkem;
      m_radek = r + 1;
      tiskniPasSDetmi(sk.master, false);
      for (const PasSDetmi &det : sk.detaily) {
        IDatasetSestavy *dd = datasetPasu(*det.pas);
        if (!dd) {
          tiskniPasSDetmi(det, false);
          continue;
        }
        const QList<int> radky = radkyDetailu(*det.pas, dd, d);
        if (!radky.isEmpty()) {
          // The search left the dataset elsewhere, and the heading may read fields, so it is put
          // on the first matching row.
          dd->presun(radky.first());
          tiskniZahlavi(det);
        }
        int cislo = 0;
        for (const int i : radky) {
          dd->presun(i);
          m_radek = ++cislo;
          akumuluj(*det.pas);
          tiskniPasSDetmi(det, false);
        }
      }
    }
    if (n > 0)
      zavriSkupiny(sk, 0);
    m_skupiny.clear();
    m_rozsah = &m_celkem;
  }

  /// Prints the footers from the innermost level out to `od` and ends those groups.
  void zavriSkupiny(const Sekce &sk, qsizetype od) {
    const qsizetype urovni = sk.hlavicky.size();
    for (qsizetype i = urovni - 1; i >= od; --i) {
      // Removed before the footer is printed: if the footer moves to a new page, the header of the
      // closing group is not repeated there, while outer groups still open keep theirs.
      m_opakovaneHlavicky.removeAll(&sk.hlavicky[i]);
      const qsizetype f = urovni - 1 - i;
      m_rozsah = &m_skupiny[i];
      if (f < sk.paticky.size())
        tiskniPasSDetmi(sk.paticky[f], false);
    }
    // Footers without a header of their own (a data band's footer) print once at the very end.
    if (od == 0)
      for (qsizetype f = urovni; f < sk.paticky.size(); ++f) {
        m_rozsah = &m_celkem;
        tiskniPasSDetmi(sk.paticky[f], false);
      }
    m_rozsah = &m_celkem;
  }

  // --- bands ------------------------------------------------------------------------------------
  /// A data band's heading and its children, above its first row.
  void tiskniZahlavi(const PasSDetmi &p) {
    if (p.zahlavi.isEmpty())
      return;
    // The heading always sees row number 1, and the caller's number is put back afterwards.
    const int radku = m_radek;
    m_radek = 1;
    if (tiskniPas(*p.zahlavi.first(), false))
      for (qsizetype i = 1; i < p.zahlavi.size(); ++i)
        tiskniPas(*p.zahlavi[i], false);
    m_radek = radku;
  }

  bool viditelny(const QString &vyraz) { return vyraz.trimmed().isEmpty() || jePravda(vyhodnot(vyraz, *this)); }

  void tiskniPasSDetmi(const PasSDetmi &p, bool opakovani) {
    // A hidden band takes its children with it.
    if (!tiskniPas(*p.pas, opakovani))
      return;
    for (const TPas *d : p.deti) {
      IDatasetSestavy *dd = jeDatovyPas(d->typ) ? datasetPasu(*d) : nullptr;
      if (!dd) {
        tiskniPas(*d, opakovani);
        continue;
      }
      const int radku = m_radek;
      // Such a child prints all the rows of its dataset, with line numbers counted from 1, and
      // leaves the dataset on its last row.
      for (int i = 0; i < dd->pocetRadku(); ++i) {
        dd->presun(i);
        m_radek = i + 1;
        tiskniPas(*d, opakovani);
      }
      m_radek = radku;
    }
  }

  // Evaluates and measures a band without placing it, so the caller can decide about page breaks
  // by its real height. The three lists stay parallel, one entry per visible object; hidden
  // objects leave no item.
  Obsah obsah(const TPas &p) {
    Obsah o;
    o.vyska = p.vyska;
    for (const TObjekt &ob : p.objekty) {
      if (!viditelny(ob.viditelnost))
        continue;
      TPolozka x;
      x.r = QRectF(ob.x, ob.y, ob.sirka, ob.vyska);
      QList<double> hranice;
      double vyskaDok = 0;
      switch (ob.typ) {
      case TypObjektu::Text: {
        x.druh = TPolozka::Text;
        const Radky r = rozlozText(dosad(ob.obsah, *this), ob);
        x.radky = r.texty;
        x.poziceRadku = r.pozice;
        x.rodinaPisma = ob.pismo;
        x.velikost = ob.velikost;
        x.tucne = ob.tucne;
        x.kurziva = ob.kurziva;
        x.podtrzene = ob.podtrzene;
        x.barva = ob.barva;
        x.pozadi = ob.pozadi;
        x.ramecek = ob.ramecek;
        x.tloustkaRamecku = ob.tloustkaRamecku;
        if (ob.roztahovat && (p.roztahovat || true))
          x.r.setHeight(std::max(ob.vyska, r.vyska));
        if (!ob.roztahovat) {
          // Lines below the object's bottom are not shown.
          while (!x.radky.isEmpty() && x.poziceRadku.last().y() > ob.vyska + 0.01 && x.radky.size() > 1) {
            x.radky.removeLast();
            x.poziceRadku.removeLast();
          }
        }
        hranice = r.vrsky;
        vyskaDok = x.r.height();
        break;
      }
      case TypObjektu::RichText: {
        x.druh = TPolozka::RichText;
        const QString t = dosad(ob.obsah, *this);
        auto d = dokument(t, ob);
        x.html = d->toHtml();
        hranice = hraniceRadku(*d, vyskaDok);
        if (ob.roztahovat)
          x.r.setHeight(std::max(ob.vyska, vyskaDok));
        x.ramecek = ob.ramecek;
        x.tloustkaRamecku = ob.tloustkaRamecku;
        x.rodinaPisma = ob.pismo;
        x.velikost = ob.velikost;
        break;
      }
      case TypObjektu::Obrazek: {
        x.druh = TPolozka::Obrazek;
        QByteArray data = ob.obrazek;
        // An expression takes precedence over the stored picture. Its result is used directly if
        // it is binary and is decoded from Base64 otherwise.
        if (!ob.obsah.trimmed().isEmpty()) {
          const QVariant v = vyhodnot(ob.obsah, *this);
          data = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray::fromBase64(v.toString().toLatin1());
        }
        x.obrazek.loadFromData(data);
        x.zachovatPomer = ob.zachovatPomer;
        break;
      }
      case TypObjektu::Cara:
        x.druh = TPolozka::Cara;
        x.tloustka = ob.tloustka;
        x.barva = ob.barva;
        break;
      case TypObjektu::Tvar:
        x.druh = TPolozka::Tvar;
        x.tvar = ob.tvar;
        x.tloustka = ob.tloustka;
        x.vyplnit = ob.vyplnit;
        x.barva = ob.barva;
        break;
      case TypObjektu::CarovyKod: {
        const QString data = dosad(ob.obsah, *this);
        x.textKodu = ob.zobrazitText ? data : QString();
        x.rodinaPisma = ob.pismo;
        x.velikost = ob.velikost;
        if (ob.kod.compare(u"qr", Qt::CaseInsensitive) == 0) {
          x.druh = TPolozka::KodQR;
          x.moduly = modulyQR(data, x.stranaQR);
        } else {
          x.druh = TPolozka::Kod1D;
          // Any kind other than qr and code39 is encoded as Code 128.
          x.pruhy = ob.kod.compare(u"code39", Qt::CaseInsensitive) == 0 ? pruhyCode39(data) : pruhyCode128(data);
        }
        break;
      }
      }
      // Either the band or the object can ask for growth. A 5 mm band with an object at y 1 that
      // stretched to 9 mm becomes 10 mm high; the band never gets lower than designed.
      o.vyska = std::max(o.vyska, (p.roztahovat || ob.roztahovat) ? x.r.bottom() : 0.0);
      o.polozky << x;
      o.hranice << hranice;
      o.vyskyDokumentu << vyskaDok;
    }
    return o;
  }

  // Needs an open page, as it writes to the last one. The items are copied and shifted by the left
  // margin, so the measured content itself stays relative to the band. The position is remembered
  // for the outline.
  void umisti(const Obsah &o, double y, double x = 0) {
    m_umisteniStrana = int(m_vystup->strany.size()) - 1;
    m_umisteniY = y;
    TPripravenaStrana &s = m_vystup->strany.last();
    for (TPolozka p : o.polozky) {
      p.r.translate(m_st->levy + x, y);
      s.polozky << p;
    }
  }

  /// Prints a band at the current position, moving to a new page or splitting it where it does not
  /// fit; false when the band is hidden.
  bool tiskniPas(const TPas &p, bool opakovani) {
    if (!viditelny(p.viditelnost))
      return false;
    const TStranka &st = *m_st;
    const bool strankovy = p.typ == TypPasu::PageHeader || opakovani || m_hlavickaStrany;
    // Skipped on a page that has no body band yet, since the break would leave that page empty.
    if (p.novaStrana && !m_naZacatku && !strankovy) {
      konecStrany(st);
      novaStrana(st);
    }
    Obsah o = obsah(p);
    // A band of columns fills the line it started before it moves down the page.
    const bool sloupcovy = p.sloupce > 1 && !strankovy && jeDatovyPas(p.typ);
    // With three columns of 60 mm the rows go to x 0, 60 and 120 while m_sloupec runs 1, 2, 0, and
    // the next row starts a new line. Heights of 8, 11 and 6 from y 100 leave m_y at 111, the
    // tallest cell. Another band or another page in between ends the line early.
    if (sloupcovy && m_sloupec > 0 && m_pasSloupcu == &p && m_cisloStrany == m_stranaSloupcu) {
      zapocitejNaStranu();
      umisti(o, m_yRadku, m_sloupec * p.sirkaSloupce);
      m_y = std::max(m_y, m_yRadku + o.vyska);
      m_sloupec = (m_sloupec + 1) % p.sloupce;
      return true;
    }
    m_sloupec = 0;
    const double dole = spodniHranice(st);
    if (!strankovy && m_y + o.vyska > dole + 1e-6) {
      const double celaStrana = dole - (st.horni + (m_hlavicka ? m_hlavicka->vyska : 0));
      // Only a band that would fit on a full page is moved whole, and only if this page already
      // holds something. With 255 mm of body, a 40 mm band at the bottom moves on, but a 300 mm
      // one is split where it stands, since no page could hold it.
      if (!p.lzeRozdelit && !(o.vyska > celaStrana) && !m_naZacatku) {
        // The waiting row is deliberately not counted before this footer, because its band is
        // going to the next page.
        konecStrany(st);
        novaStrana(st);
      } else {
        zapocitejNaStranu();
        rozdel(o, p);
        return true;
      }
    }
    if (sloupcovy) {
      m_sloupec = 1;
      m_pasSloupcu = &p;
      m_yRadku = m_y;
      m_stranaSloupcu = m_cisloStrany;
    }
    if (!strankovy)
      zapocitejNaStranu();
    umisti(o, m_y);
    m_y += o.vyska;
    // Page headers and repeated group headers do not count as content, so the page still passes
    // for empty after them.
    if (!strankovy)
      m_naZacatku = false;
    return true;
  }

  /// Places as much of the band as fits and continues it on the following pages.
  void rozdel(Obsah o, const TPas &p) {
    const TStranka &st = *m_st;
    // The limit bounds the number of pages one band can produce, should the rest ever stop
    // shrinking.
    for (int ochrana = 0; ochrana < 10000; ++ochrana) {
      const double volno = spodniHranice(st) - m_y;
      if (o.vyska <= volno + 1e-6) {
        umisti(o, m_y);
        m_y += o.vyska;
        m_naZacatku = false;
        return;
      }
      Obsah tady, zbytek;
      for (qsizetype i = 0; i < o.polozky.size(); ++i) {
        TPolozka x = o.polozky[i];
        const QList<double> &hr = o.hranice[i];
        if (x.r.bottom() <= volno + 1e-6) {
          tady.polozky << x;
          continue;
        }
        // Items wholly below the cut keep their distances from each other and move up by the
        // height used on this page.
        if (x.r.top() >= volno - 1e-6) {
          x.r.moveTop(x.r.top() - volno);
          zbytek.polozky << x;
          zbytek.hranice << hr;
          zbytek.vyskyDokumentu << o.vyskyDokumentu[i];
          continue;
        }
        if (hr.isEmpty()) {
          // Cannot be split: on the next page; taller than any page, it is cut off here.
          if (x.r.height() > spodniHranice(st) - st.horni) {
            x.r.setHeight(volno - x.r.top());
            tady.polozky << x;
          } else {
            x.r.moveTop(0);
            zbytek.polozky << x;
            zbytek.hranice << hr;
            zbytek.vyskyDokumentu << o.vyskyDokumentu[i];
          }
          continue;
        }
        // A text or rich text crossing the cut: the lines that end above it stay here.
        const double doCary = volno - x.r.top();
        qsizetype k = 0;
        // With line tops 0.5, 4.5, 8.5 and 12.5, a height of 17 and 10 mm free, k stops at 2. The
        // third line would end at 12.5, so the cut falls at its top, 8.5: two lines stay and two
        // go on.
        while (k + 1 < hr.size() && hr[k + 1] <= doCary + 1e-6)
          ++k;
        double rez = k + 1 < hr.size() ? hr[k + 1] : x.r.height();
        if (rez > doCary + 1e-6)
          rez = hr[k];
        // A cut at zero on a fresh page would hand the same rest to page after page, so the cut
        // moves down to the next line top and at least one line is used up.
        if (rez <= 1e-6 && m_naZacatku)
          rez = k + 1 < hr.size() ? hr[k + 1] : doCary; // a line taller than a page is cut anyway
        TPolozka horni = x, spodni = x;
        horni.r.setHeight(rez);
        spodni.r.moveTop(0);
        spodni.r.setHeight(x.r.height() - rez);
        QList<double> hrZbytek;
        if (x.druh == TPolozka::Text) {
          horni.radky.clear();
          horni.poziceRadku.clear();
          spodni.radky.clear();
          spodni.poziceRadku.clear();
          for (qsizetype j = 0; j < x.radky.size(); ++j) {
            if (j < hr.size() && hr[j] < rez - 1e-6) {
              horni.radky << x.radky[j];
              horni.poziceRadku << x.poziceRadku[j];
            } else {
              spodni.radky << x.radky[j];
              spodni.poziceRadku << QPointF(x.poziceRadku[j].x(), x.poziceRadku[j].y() - rez);
            }
          }
          // The upper part gives up the frame's B and the lower part its T, so a box cut twice has
          // neither in its middle piece.
          horni.ramecek.remove(u'B');
          spodni.ramecek.remove(u'T');
        } else {
          // Both parts keep the whole document; the offset tells where in it the part begins. It
          // adds up over several cuts: 100 mm and then 240 mm give 340.
          spodni.posun = x.posun + rez;
        }
        // The remaining tops are measured from the new start, so 8.5 and 12.5 cut at 8.5 become 0
        // and 4.
        for (const double h : hr)
          if (h >= rez - 1e-6)
            hrZbytek << h - rez;
        if (rez > 1e-6)
          tady.polozky << horni;
        zbytek.polozky << spodni;
        zbytek.hranice << hrZbytek;
        zbytek.vyskyDokumentu << o.vyskyDokumentu[i] - rez;
      }
      umisti(tady, m_y);
      konecStrany(st);
      novaStrana(st);
      // The rest is only as high as its items; blank space at the bottom of the band is not
      // carried over. If no items remain, the band ends and the new page stays free for the next
      // one.
      zbytek.vyska = 0;
      for (const TPolozka &x : zbytek.polozky)
        zbytek.vyska = std::max(zbytek.vyska, x.r.bottom());
      zbytek.hranice.resize(zbytek.polozky.size());
      o = zbytek;
      if (o.polozky.isEmpty())
        return;
    }
    Q_UNUSED(p);
  }

  const TSablona &m_s;
  IZdrojDat *m_data;
  // Keyed by lower-case names.
  QHash<QString, QVariant> m_promenne;
  TPripravenaSestava *m_vystup = nullptr;
  // Where the last band went: page index and mm from its top.
  int m_umisteniStrana = 0;
  double m_umisteniY = 0;
  const TStranka *m_st = nullptr;
  const TPas *m_hlavicka = nullptr;
  QList<const TPas *> m_detiHlavicky;
  const TPas *m_paticka = nullptr;
  const PasSDetmi *m_titul = nullptr;
  QList<const PasSDetmi *> m_opakovaneHlavicky;
  int m_cisloStrany = 0;
  int m_radek = 0;
  // Where the next band starts, in mm from the sheet's top.
  double m_y = 0;
  int m_sloupec = 0; ///< the next column of the line a band of columns started
  const TPas *m_pasSloupcu = nullptr;
  double m_yRadku = 0;
  int m_stranaSloupcu = -1;
  bool m_naZacatku = true;
  bool m_hlavickaStrany = false;
  bool m_prvniStranaListu = true;
  Akumulatory m_celkem, m_stranka;
  // Emptied whenever a body band is placed, which is when the page of the row becomes known.
  QList<QPair<QString, QVariant>> m_naStranu; ///< rows counted but not yet placed on a page
  QList<Akumulatory> m_skupiny;
  // Points to m_celkem, m_stranka or an element of m_skupiny and owns nothing; m_skupiny must not
  // be resized while it is the target.
  Akumulatory *m_rozsah = nullptr;
  QList<Agregat> m_agregaty;
  bool m_agregatyNacteny = false;
  // The band's address serves as the key, which holds because the template does not change during
  // a run.
  QHash<const TPas *, QStringList> m_agregatyPasu;
};

TSestavovac::TSestavovac(const TSablona &sablona, IZdrojDat *data, QMap<QString, QVariant> promenne)
    : m_sablona(sablona), m_data(data), m_promenne(std::move(promenne)) {}

// In the first pass the total reads as 0. If it is used anywhere, a new run with clean counters
// repeats the layout with the count found, so a report of 7 pages can print 7 on its first one.
// The datasets are then read twice and should give the same rows both times.
TPripravenaSestava TSestavovac::priprav() {
  Beh prvni(m_sablona, m_data, m_promenne);
  TPripravenaSestava r = prvni.spust();
  // The second pass knows the page count; it runs only where a text asks for it.
  bool celkem = false;
  for (const TStranka &st : m_sablona.stranky)
    for (const TPas &p : st.pasy)
      for (const TObjekt &o : p.objekty)
        if (o.obsah.contains(QLatin1String("TotalPages"), Qt::CaseInsensitive) ||
            o.viditelnost.contains(QLatin1String("TotalPages"), Qt::CaseInsensitive))
          celkem = true;
  if (!celkem)
    return r;
  Beh druhy(m_sablona, m_data, m_promenne);
  druhy.m_celkemStran = int(r.strany.size());
  return druhy.spust();
}

} // namespace hx::tisk
