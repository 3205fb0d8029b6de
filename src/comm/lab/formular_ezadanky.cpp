// The generated entry form of the electronic lab request.
#include "comm/lab/formular_ezadanky.h"

#include "ui/infra/barvy.h"

#include <QtGui/QIntValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

/// The definition gives its sizes for rows of 18 pixels; a larger font gets taller rows so that no caption
/// is cut.
int vyskaRadku(const QWidget *w) { return qMax(18, w->fontMetrics().height() + 4); }

/// The definitions give column widths for the small font of the practices' screens (5 pixels a character);
/// a wider font widens the columns alike, so that the captions stay whole.
double meritko(const QWidget *w) { return qMax(1.0, w->fontMetrics().averageCharWidth() / 5.0); }

// Takes direct children with the given tag name in document order; elements of that name nested
// deeper are not found.
QList<QDomElement> deti(const QDomElement &e, const char *nazev) {
  QList<QDomElement> out;
  for (QDomElement d = e.firstChildElement(QLatin1String(nazev)); !d.isNull(); d = d.nextSiblingElement(QLatin1String(nazev)))
    out << d;
  return out;
}

} // namespace

TFormularEZadanka::TFormularEZadanka(QObject *owner) : QObject(owner) {}

// Parses into a local document, so text that is not well-formed leaves the definition read before
// in place. Only well-formedness is checked here: a document with a foreign root is accepted and
// gives a form without tabs in VytvorFormular.
bool TFormularEZadanka::NactiDefinici(const QString &obsah, QString &chyba) {
  QDomDocument d;
  QString zprava;
  int radek = 0, sloupec = 0;
  if (!d.setContent(obsah, &zprava, &radek, &sloupec)) {
    chyba = QStringLiteral("Definice elektronické žádanky není platný XML dokument (řádek %1, sloupec %2: %3).")
                .arg(radek)
                .arg(sloupec)
                .arg(zprava);
    return false;
  }
  XML_eZadanka = d;
  return true;
}

// Builds the form from the definition held in `XML_eZadanka`, so NactiDefinici has to come first.
// The method list is emptied at the start because the controls' names are numbered from its size.
// The panel must not have a layout yet, as Qt does not replace an existing one.
void TFormularEZadanka::VytvorFormular(QWidget *panel) {
  Clear();
  auto *rozvrzeni = new QVBoxLayout(panel);
  rozvrzeni->setContentsMargins(0, 0, 0, 0);
  m_tabs = new QTabWidget(panel);
  m_tabs->setObjectName(QStringLiteral("PC_Formular"));
  // Kept hidden until all pages are in, so that the half-built form is not shown.
  m_tabs->hide();
  rozvrzeni->addWidget(m_tabs);
  const QDomElement koren = XML_eZadanka.documentElement();
  if (koren.tagName() == QLatin1String("eZadanka"))
    for (const QDomElement &s : deti(koren, "strana"))
      vytvorStranu(s);
  if (m_tabs->count() > 0)
    m_tabs->setCurrentIndex(0);
  // Connected only after the pages are built: vytvorStranu makes each new page current, and every
  // such change would otherwise be reported. The call below then reports the first tab once, or
  // null when there are no tabs.
  connect(m_tabs, &QTabWidget::currentChanged, this, [this] { ohlasViditelnou(); });
  ohlasViditelnou();
  m_tabs->show();
}

// Lays the columns side by side: each starts where the widths before it end, and the page becomes
// as high as its highest column.
void TFormularEZadanka::vytvorStranu(const QDomElement &strana) {
  auto *scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setObjectName(QStringLiteral("SB_Strana%1").arg(m_tabs->count() + 1));
  auto *vnitrni = new QWidget;
  vnitrni->setObjectName(QStringLiteral("P_Strana%1").arg(m_tabs->count() + 1));
  vnitrni->resize(0, 0);
  int sirka = 0, vyska = 0;
  for (const QDomElement &s : deti(strana, "sloupec")) {
    bool ok = false;
    // A missing, unreadable or negative width counts as 0. With an average character of 7 pixels
    // the scale is 7 / 5 = 1.4, so a width of 200 becomes 280. vytvorSloupec computes its own
    // width by the same expression; the two must stay alike, or columns would overlap or leave
    // gaps.
    const int w = qRound(qMax(0, s.attribute(QStringLiteral("sirka")).toInt(&ok)) * meritko(vnitrni));
    vyska = qMax(vyska, vytvorSloupec(vnitrni, s, sirka));
    sirka += ok ? w : 0;
  }
  // The scroll area does not resize its content by default, so this fixed size decides when scroll
  // bars appear.
  vnitrni->setFixedSize(sirka, vyska);
  scroll->setWidget(vnitrni);
  m_tabs->addTab(scroll, strana.attribute(QStringLiteral("nazev")));
  m_tabs->setCurrentWidget(scroll);
}

// Stacks the column's groups from the top and returns the height they take, from which
// vytvorStranu sizes the page. The positions are all computed by hand, without layouts.
int TFormularEZadanka::vytvorSloupec(QWidget *vnitrni, const QDomElement &sloupec, int vlevo) {
  const int sirka = qRound(qMax(0, sloupec.attribute(QStringLiteral("sirka")).toInt()) * meritko(vnitrni));
  auto *p = new QWidget(vnitrni);
  const int h = vyskaRadku(vnitrni);
  int vyska = 0;
  for (const QDomElement &g : deti(sloupec, "skupina")) {
    auto *skupina = new QWidget(p);
    auto *pruh = new QLabel(skupina);
    pruh->setAutoFillBackground(true);
    QPalette pal = pruh->palette();
    const std::optional<hx::ui::TColor> b = hx::ui::barvaZTextu(g.attribute(QStringLiteral("barva")));
    // A group whose colour is missing or does not read gets a lightened highlight colour of the
    // palette.
    pal.setColor(QPalette::Window, b ? hx::ui::qtBarva(*b, pal) : pal.color(QPalette::Inactive, QPalette::Highlight).lighter(160));
    pruh->setPalette(pal);
    pruh->setGeometry(1, 1, sirka - 2, h);
    auto *nazev = new QLabel(g.attribute(QStringLiteral("nazev")), pruh);
    QFont f = nazev->font();
    f.setBold(true);
    nazev->setFont(f);
    nazev->setGeometry(5, 1, sirka - 12, h - 2);
    auto *metody = new QWidget(skupina);
    int radek = 0;
    for (QDomElement m = g.firstChildElement(); !m.isNull(); m = m.nextSiblingElement(), ++radek) {
      if (m.tagName() != QLatin1String("metoda")) {
        // Takes back the step that the loop adds on `continue`, so that a foreign element leaves
        // no empty row.
        --radek;
        continue;
      }
      auto *r = new QWidget(metody);
      r->setGeometry(0, radek * h, sirka - 2, h);
      const QString typ = m.attribute(QStringLiteral("typ")), nclp = m.attribute(QStringLiteral("nclp"));
      const QString text = m.attribute(QStringLiteral("nazev"));
      TMetodaFormulare metoda{m.attribute(QStringLiteral("lclp")), text, nclp, typ, nullptr};
      if (typ == QLatin1String("boolean")) {
        auto *c = new QCheckBox(text, r);
        c->setGeometry(5, 0, r->width() - 10, h);
        // A method without an `nclp` code is shown but cannot be chosen. NastavUpravy keeps to the
        // same rule when it enables the form again.
        c->setEnabled(!nclp.isEmpty());
        metoda.component = c;
      } else if (typ == QLatin1String("integer")) {
        bool ok = false;
        int delka = m.attribute(QStringLiteral("delka")).toInt(&ok);
        // A length that is missing, unreadable or below 1 becomes 2 digits. The cap of 9 below
        // matches the validator's upper bound 999999999, which still fits an int.
        if (!ok || delka < 1)
          delka = 2;
        delka = qMin(delka, 9);
        auto *e = new QLineEdit(QStringLiteral("0"), r);
        e->setMaxLength(delka);
        e->setValidator(new QIntValidator(0, 999999999, e));
        e->setAlignment(Qt::AlignRight);
        // Room for one digit more than the field takes, plus 10 pixels. For 3 digits of 7 pixels
        // each that is 4 * 7 + 10 = 38, which wins over 3 * 10 = 30.
        const int w = qMax(delka * 10, e->fontMetrics().horizontalAdvance(QString(delka + 1, QLatin1Char('0'))) + 10);
        e->setGeometry(r->width() - 5 - w, 1, w, h - 2);
        auto *l = new QLabel(text, r);
        l->setGeometry(5, 0, r->width() - 15 - w, h);
        e->setEnabled(!nclp.isEmpty());
        l->setEnabled(!nclp.isEmpty());
        metoda.component = e;
      } else {
        // Any other type gets a greyed caption that takes up a row. Its `component` stays null, so
        // it is not added to `Metody` and its value is neither set nor read.
        auto *l = new QLabel(text, r);
        l->setGeometry(5, 0, r->width() - 10, h);
        l->setEnabled(false);
      }
      if (metoda.component) {
        // Named in document order, so that the methods can be told apart wherever a definition repeats them.
        metoda.component->setObjectName(QStringLiteral("Metoda%1").arg(Metody.size() + 1));
        Metody << metoda;
      }
    }
    metody->setGeometry(1, h + 2, sirka - 2, radek * h);
    // Strip, gap of 2, rows and a closing pixel: with rows of 18 and three methods 18 + 2 + 54 + 1
    // = 75. QRect's bottom() is the last pixel inside, here 74, so the next group starts at 75.
    skupina->setGeometry(0, vyska, sirka, h + 2 + radek * h + 1);
    vyska = skupina->geometry().bottom() + 1;
  }
  p->setGeometry(vlevo, 0, sirka, vyska);
  return vyska;
}

// Passes null when the form is not built, its tab widget is gone or it has no tabs, so the
// receiver has to accept null.
void TFormularEZadanka::ohlasViditelnou() {
  if (FrameOnWhichIsShown)
    FrameOnWhichIsShown(m_tabs ? qobject_cast<QScrollArea *>(m_tabs->currentWidget()) : nullptr);
}

// Disabled controls are reset too. A control already destroyed reads as null through its QPointer,
// fails both casts and is skipped.
void TFormularEZadanka::VycistiFormular() {
  for (const TMetodaFormulare &m : Metody) {
    if (auto *c = qobject_cast<QCheckBox *>(m.component.data()))
      c->setChecked(false);
    else if (auto *e = qobject_cast<QLineEdit *>(m.component.data()))
      e->setText(QStringLiteral("0"));
  }
}

// Clears the form first, so methods absent from the table end up unticked or 0. Where the table
// repeats a code and type, the later entry wins. Entries that match no method are passed over
// without a report, and the result is true in any case.
bool TFormularEZadanka::NastavHodnotyMetod(const hx::lab::TTabulkaMetodEZadanky &tabulka) {
  VycistiFormular();
  for (const hx::lab::TRec_MetodaEZadanky &h : tabulka.Metody)
    for (const TMetodaFormulare &m : Metody) {
      // Both code and type must match exactly, so a boolean value does not end up in a number
      // field that has the same code.
      if (m.nclp != h.nclp || m.typHodnoty != h.typHodnoty)
        continue;
      // Accepts "True" in any letter case or "1"; any other text unticks the box. A number that
      // does not read is shown as 0.
      if (auto *c = qobject_cast<QCheckBox *>(m.component.data()))
        c->setChecked(h.hodnota.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || h.hodnota == QLatin1String("1"));
      else if (auto *e = qobject_cast<QLineEdit *>(m.component.data()))
        e->setText(QString::number(h.hodnota.toLongLong()));
    }
  return true;
}

// Collects ticked boxes and non-zero numbers in form order, replacing what the table held. On
// false the table keeps the methods that still fitted, so the caller must not take it as the whole
// choice.
bool TFormularEZadanka::ZjistiHodnotyMetod(hx::lab::TTabulkaMetodEZadanky &tabulka) const {
  tabulka.Metody.clear();
  for (const TMetodaFormulare &m : Metody) {
    hx::lab::TRec_MetodaEZadanky h{m.lclp, m.lclpNazev, m.nclp, {}, {}};
    if (auto *c = qobject_cast<QCheckBox *>(m.component.data())) {
      if (!c->isChecked())
        continue;
      h.typHodnoty = QStringLiteral("boolean");
      h.hodnota = QStringLiteral("True");
    } else if (auto *e = qobject_cast<QLineEdit *>(m.component.data())) {
      // An empty field reads as 0 and so counts as not chosen.
      const qint64 v = e->text().toLongLong();
      if (v == 0)
        continue;
      h.typHodnoty = QStringLiteral("integer");
      h.hodnota = QString::number(v);
    } else {
      continue;
    }
    // Tested before adding, so exactly `MaxMetodEZadanky` chosen methods pass and one more fails.
    // Methods not chosen do not count, as they were skipped above.
    if (tabulka.Metody.size() >= hx::lab::MaxMetodEZadanky)
      return false;
    tabulka.Metody << h;
  }
  return true;
}

// Methods without a code stay disabled even when editing is allowed. The values are left as they
// are.
void TFormularEZadanka::NastavUpravy(bool povolit) {
  for (const TMetodaFormulare &m : Metody)
    if (m.component)
      m.component->setEnabled(povolit && !m.nclp.isEmpty());
}
