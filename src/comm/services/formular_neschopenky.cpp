// The controls of one sick-leave certificate in the groups of the paper form.
#include "comm/services/formular_neschopenky.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "comm/services/HX_U_eNeschop_Common.h"
#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/records_practice.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/maska.h"

#include <QtCore/QEvent>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Builds the form of one sick-leave certificate and moves data between its controls and the
// record. The constructor creates the groups from top to bottom; Napln then shows a record,
// NastavZapis decides what may be edited, and Nacti makes a new record from the controls. The
// remaining Napln methods overwrite the stay address or the employment from the patient file or
// from an answer of the administration. The code lists behind the combo boxes are reached through
// staty and spravci, so filling, selecting and reading a box work on the same list.
const THX_F_Ciselnik &staty() { return hx::ciselniky::ciselnikShellu(QStringLiteral("CisStaty")); }
const THX_F_Ciselnik &spravci() { return hx::ciselniky::ciselnikShellu(QStringLiteral("CisSpravcePojisteni")); }

// A null time shows as an empty field, not as midnight; seconds are dropped, as the field has room
// for hours and minutes.
QString hodiny(TDateTime t) { return t.isNull() ? QString() : t.toTime().toString(QStringLiteral("HH:mm")); }
// The way back from hodiny: "08:30" gives that time, while an empty, unfinished or impossible
// entry such as "25:00" gives a null value, which stands for no time.
TDateTime hodinyZTextu(const QString &text) {
  const QTime t = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
  return t.isValid() ? TDateTime::fromTime(t) : TDateTime();
}
// Zero means no number and is shown as an empty field; Nacti turns the empty field back into 0.
QString cisloText(qint32 c) { return c ? QString::number(c) : QString(); }

/// The caption beside its control, the control over `rozpeti` columns.
void popis(QGridLayout *m, int r, int s, const QString &text, QWidget *w, int rozpeti = 1) {
  // The label gets the control's own parent, so both lie in the group whose grid receives them.
  // The control must therefore be created with that parent before this call.
  auto *l = new QLabel(text, w->parentWidget());
  l->setBuddy(w);
  m->addWidget(l, r, s);
  // A caption in column s puts its control in s + 1: captions at 0 and 2 make two pairs per row,
  // and a caption at 0 with a span of 3 lets the control fill columns 1 to 3.
  m->addWidget(w, r, s + 1, 1, rozpeti);
}

// The three in-house editors have a read-only mode of their own. Any other control, here the check
// boxes, has none and is disabled instead.
void nastavCteni(QWidget *w, bool cteni) {
  if (auto *e = qobject_cast<TVkEdit *>(w))
    e->setCteni(cteni);
  else if (auto *d = qobject_cast<TVkDateEdit *>(w))
    d->setCteni(cteni);
  else if (auto *c = qobject_cast<TVkComboBox *>(w))
    c->setCteni(cteni);
  else
    w->setEnabled(!cteni);
}

} // namespace

namespace hx::neschopenky {

// Creates a named text field. A length of 0 sets no limit, which the masked fields use because
// their mask already fixes what fits.
TVkEdit *PoleFormulare(QWidget *rodic, const char *jmeno, int delka, const QString &maska) {
  auto *e = new TVkEdit(rodic);
  e->setObjectName(QString::fromLatin1(jmeno));
  if (delka > 0)
    e->setMaxLength(delka);
  hx::ui::NastavMasku(e, maska);
  return e;
}

TVkDateEdit *DatumFormulare(QWidget *rodic, const char *jmeno) {
  auto *e = new TVkDateEdit(rodic);
  e->setObjectName(QString::fromLatin1(jmeno));
  return e;
}

TVkComboBox *SeznamFormulare(QWidget *rodic, const char *jmeno, const THX_F_Ciselnik &cis) {
  auto *c = new TVkComboBox(rodic);
  c->setObjectName(QString::fromLatin1(jmeno));
  // The longest names of the lists would otherwise set the width of the whole form.
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // With the size policy above, the width follows from this number of characters instead of from
  // the longest item.
  c->setMinimumContentsLength(16);
  // The box must later be set and read with this same code list, because NastavKod_ComboBox and
  // ZjistiKod_ComboBox are given the list along with the box.
  Napln_ComboBox(cis, c);
  return c;
}

// The button takes its text, icon and enabled state from the action and triggers it when clicked,
// so the caller enables or disables the action and not the button.
QToolButton *TlacitkoFormulare(QWidget *rodic, QAction *a, const char *jmeno) {
  auto *b = new QToolButton(rodic);
  b->setObjectName(QString::fromLatin1(jmeno));
  b->setDefaultAction(a);
  return b;
}

} // namespace hx::neschopenky

using namespace hx::neschopenky;

// The main layout has to exist first, as the builders append to it, and the order of their calls
// is the order of the groups on screen. The closing stretch takes up spare height so that the
// groups stay together at the top.
TFormularNeschopenky::TFormularNeschopenky(QWidget *parent, const TTlacitka &tlacitka) : QWidget(parent) {
  m_rozvrzeni = new QVBoxLayout(this);
  auto *nadpis = new QLabel(QStringLiteral("N E S C H O P E N K A"), this);
  nadpis->setObjectName(QStringLiteral("L_Neschopenka"));
  nadpis->setAlignment(Qt::AlignCenter);
  QFont f = nadpis->font();
  f.setBold(true);
  nadpis->setFont(f);
  m_rozvrzeni->addWidget(nadpis);
  vytvorHlavicku();
  vytvorPojistence();
  vytvorPobyt(tlacitka);
  vytvorZamestnavatele(tlacitka);
  vytvorDpn();
  vytvorVychazky();
  m_rozvrzeni->addStretch();
}

// Adds a titled group at the end of the form and returns it with its grid. The grid is constructed
// on the group, so the group owns it, and the caller creates its controls with the group as
// parent.
std::pair<QGroupBox *, QGridLayout *> TFormularNeschopenky::skupina(const QString &titulek, const char *jmeno) {
  auto *g = new QGroupBox(titulek, this);
  g->setObjectName(QString::fromLatin1(jmeno));
  m_rozvrzeni->addWidget(g);
  return {g, new QGridLayout(g)};
}

void TFormularNeschopenky::vytvorHlavicku() {
  auto *w = new QWidget(this);
  auto *m = new QGridLayout(w);
  // This block has no frame of its own, and without margins it does not look indented against the
  // groups below.
  m->setContentsMargins(0, 0, 0, 0);
  E_ICP = PoleFormulare(w, "E_ICP", 0, QStringLiteral("00000000;1; "));
  E_Ordinace = PoleFormulare(w, "E_Ordinace", 10);
  E_Pracoviste = PoleFormulare(w, "E_Pracoviste", 10);
  // The two fields report their events to eventFilter so that focus can trigger the look-up. That
  // look-up also reads E_DpnDatumVystaveni, which vytvorDpn creates later in the constructor;
  // focus arrives after that.
  E_Ordinace->installEventFilter(this);
  E_Pracoviste->installEventFilter(this);
  CB_SpravcePojisteni = SeznamFormulare(w, "CB_SpravcePojisteni", spravci());
  E_CisloRozhodnuti = PoleFormulare(w, "E_CisloRozhodnuti", 20);
  popis(m, 0, 0, QStringLiteral("IČP/IČL:"), E_ICP);
  popis(m, 0, 2, QStringLiteral("Ordinace:"), E_Ordinace);
  popis(m, 0, 4, QStringLiteral("Pracoviště:"), E_Pracoviste);
  popis(m, 1, 0, QStringLiteral("Správce pojištění:"), CB_SpravcePojisteni, 3);
  popis(m, 2, 0, QStringLiteral("Číslo rozhodnutí:"), E_CisloRozhodnuti, 3);
  m_rozvrzeni->addWidget(w);

}

void TFormularNeschopenky::vytvorPojistence() {
  auto [g, m] = skupina(QStringLiteral("A. Identifikace pojištěnce"), "GB_Pojistenec");
  E_PojistenecPrijmeni = PoleFormulare(g, "E_PojistenecPrijmeni", 100);
  E_PojistenecJmeno = PoleFormulare(g, "E_PojistenecJmeno", 100);
  E_PojistenecTitul = PoleFormulare(g, "E_PojistenecTitul", 40);
  E_PojistenecDatumNarozeni = DatumFormulare(g, "E_PojistenecDatumNarozeni");
  E_PojistenecRodneCislo = PoleFormulare(g, "E_PojistenecRodneCislo", 0, QStringLiteral("000000-0000;0; "));
  E_PojistenecCsszEcp = PoleFormulare(g, "E_PojistenecCsszEcp", 10);
  popis(m, 0, 0, QStringLiteral("Příjmení:"), E_PojistenecPrijmeni);
  popis(m, 0, 2, QStringLiteral("Jméno:"), E_PojistenecJmeno);
  popis(m, 1, 0, QStringLiteral("Titul:"), E_PojistenecTitul);
  popis(m, 1, 2, QStringLiteral("Datum narození:"), E_PojistenecDatumNarozeni);
  popis(m, 2, 0, QStringLiteral("Rodné číslo:"), E_PojistenecRodneCislo);
  popis(m, 2, 2, QStringLiteral("ČSSZ EČP:"), E_PojistenecCsszEcp);

}

void TFormularNeschopenky::vytvorPobyt(const TTlacitka &tlacitka) {
  auto [g, m] = skupina(QStringLiteral("B. Přesná adresa místa pobytu v době DPN (včetně poschodí)"), "GB_Pobyt");
  E_PobytUlice = PoleFormulare(g, "E_PobytUlice", 100);
  // Nine characters keep the number within a 32-bit integer: the largest entry, 999999999, is
  // below 2147483647, so the conversion in Nacti cannot overflow. The employer's house number has
  // the same limit for the same reason.
  E_PobytCisloPopisne = PoleFormulare(g, "E_PobytCisloPopisne", 9);
  E_PobytCisloOrientacni = PoleFormulare(g, "E_PobytCisloOrientacni", 4);
  E_PobytPSC = PoleFormulare(g, "E_PobytPSC", 0, QStringLiteral("000 00;0; "));
  E_PobytObec = PoleFormulare(g, "E_PobytObec", 50);
  CB_PobytKodStatu = SeznamFormulare(g, "CB_PobytKodStatu", staty());
  E_PobytDodatek = PoleFormulare(g, "E_PobytDodatek", 50);
  E_PojistenecTelefon = PoleFormulare(g, "E_PojistenecTelefon", 30);
  popis(m, 0, 0, QStringLiteral("Ulice:"), E_PobytUlice, 3);
  popis(m, 1, 0, QStringLiteral("Číslo popisné:"), E_PobytCisloPopisne);
  popis(m, 1, 2, QStringLiteral("Číslo orientační:"), E_PobytCisloOrientacni);
  popis(m, 2, 0, QStringLiteral("PSČ:"), E_PobytPSC);
  popis(m, 2, 2, QStringLiteral("Obec:"), E_PobytObec);
  popis(m, 3, 0, QStringLiteral("Stát:"), CB_PobytKodStatu);
  popis(m, 3, 2, QStringLiteral("Dodatek:"), E_PobytDodatek);
  popis(m, 4, 0, QStringLiteral("Telefon:"), E_PojistenecTelefon);
  // The address buttons sit in a row of their own across all four columns; the stretch at the end
  // keeps them at the left. The actions behind them come from the caller, and the form does not
  // handle the clicks itself.
  auto *t = new QHBoxLayout;
  t->addWidget(TlacitkoFormulare(g, tlacitka.tBydliste, "B_TBydliste"));
  t->addWidget(TlacitkoFormulare(g, tlacitka.pBydliste, "B_PBydliste"));
  t->addWidget(TlacitkoFormulare(g, tlacitka.bydlisteCSSZ, "B_eNeschopGetBydliste"));
  t->addStretch();
  m->addLayout(t, 5, 0, 1, 4);

}

void TFormularNeschopenky::vytvorZamestnavatele(const TTlacitka &tlacitka) {
  auto [g, m] = skupina(QStringLiteral("C. Název a adresa zaměstnavatele"), "GB_Zamestnavatel");
  E_ZamestnaniNazevZamestnavatele = PoleFormulare(g, "E_ZamestnaniNazevZamestnavatele", 150);
  E_ZamestnaniProfese = PoleFormulare(g, "E_ZamestnaniProfese", 50);
  E_ZamestnaniAdresaUlice = PoleFormulare(g, "E_ZamestnaniAdresaUlice", 100);
  E_ZamestnaniAdresaCisloPopisne = PoleFormulare(g, "E_ZamestnaniAdresaCisloPopisne", 9);
  E_ZamestnaniAdresaCisloOrientacni = PoleFormulare(g, "E_ZamestnaniAdresaCisloOrientacni", 4);
  E_ZamestnaniAdresaPSC = PoleFormulare(g, "E_ZamestnaniAdresaPSC", 0, QStringLiteral("000 00;0; "));
  E_ZamestnaniAdresaObec = PoleFormulare(g, "E_ZamestnaniAdresaObec", 50);
  CB_ZamestnaniAdresaKodStatu = SeznamFormulare(g, "CB_ZamestnaniAdresaKodStatu", staty());
  E_ZamestnaniVariabilniSymbol = PoleFormulare(g, "E_ZamestnaniVariabilniSymbol", 10);
  E_ZamestnaniId = PoleFormulare(g, "E_ZamestnaniId", 50);
  popis(m, 0, 0, QStringLiteral("Zaměstnavatel:"), E_ZamestnaniNazevZamestnavatele, 3);
  popis(m, 1, 0, QStringLiteral("Profese:"), E_ZamestnaniProfese, 3);
  popis(m, 2, 0, QStringLiteral("Ulice:"), E_ZamestnaniAdresaUlice, 3);
  popis(m, 3, 0, QStringLiteral("Číslo popisné:"), E_ZamestnaniAdresaCisloPopisne);
  popis(m, 3, 2, QStringLiteral("Číslo orientační:"), E_ZamestnaniAdresaCisloOrientacni);
  popis(m, 4, 0, QStringLiteral("PSČ:"), E_ZamestnaniAdresaPSC);
  popis(m, 4, 2, QStringLiteral("Obec:"), E_ZamestnaniAdresaObec);
  popis(m, 5, 0, QStringLiteral("Stát:"), CB_ZamestnaniAdresaKodStatu);
  popis(m, 5, 2, QStringLiteral("Variabilní symbol:"), E_ZamestnaniVariabilniSymbol);
  popis(m, 6, 0, QStringLiteral("ID zaměstnání:"), E_ZamestnaniId);
  // The button takes the free cells beside the employment ID, on the row of the value that the
  // look-up also fills in.
  m->addWidget(TlacitkoFormulare(g, tlacitka.zamestnaniCSSZ, "B_eNeschopGetZamest"), 6, 3);

}

void TFormularNeschopenky::vytvorDpn() {
  auto [g, m] = skupina(QStringLiteral("D. Údaje o DPN"), "GB_Dpn");
  E_DpnDatumVystaveni = DatumFormulare(g, "E_DpnDatumVystaveni");
  E_DpnDatumNeschopenOd = DatumFormulare(g, "E_DpnDatumNeschopenOd");
  E_DpnKodDiagnozy = PoleFormulare(g, "E_DpnKodDiagnozy", 5);
  CHB_DpnUraz = new QCheckBox(QStringLiteral("Úraz"), g);
  CHB_DpnUraz->setObjectName(QStringLiteral("CHB_DpnUraz"));
  CHB_DpnPracovniUraz = new QCheckBox(QStringLiteral("Pracovní úraz"), g);
  CHB_DpnPracovniUraz->setObjectName(QStringLiteral("CHB_DpnPracovniUraz"));
  CHB_DpnUrazJinaOsoba = new QCheckBox(QStringLiteral("Úraz zaviněný jinou osobou"), g);
  CHB_DpnUrazJinaOsoba->setObjectName(QStringLiteral("CHB_DpnUrazJinaOsoba"));
  CHB_DpnAlkoholOmamneLatky = new QCheckBox(QStringLiteral("Požití alkoholu nebo omamných látek"), g);
  CHB_DpnAlkoholOmamneLatky->setObjectName(QStringLiteral("CHB_DpnAlkoholOmamneLatky"));
  E_DpnVystavilJmenoLekare = PoleFormulare(g, "E_DpnVystavilJmenoLekare", 100);
  E_DpnDalsiKontrola = DatumFormulare(g, "E_DpnDalsiKontrola");
  popis(m, 0, 0, QStringLiteral("Datum vystavení:"), E_DpnDatumVystaveni);
  popis(m, 0, 2, QStringLiteral("Neschopen od:"), E_DpnDatumNeschopenOd);
  popis(m, 1, 0, QStringLiteral("Diagnóza:"), E_DpnKodDiagnozy);
  // The check boxes carry their own caption, so they go into the grid directly and not through
  // popis.
  m->addWidget(CHB_DpnUraz, 1, 2);
  m->addWidget(CHB_DpnPracovniUraz, 1, 3);
  m->addWidget(CHB_DpnUrazJinaOsoba, 2, 2, 1, 2);
  m->addWidget(CHB_DpnAlkoholOmamneLatky, 3, 2, 1, 2);
  popis(m, 4, 0, QStringLiteral("Vystavil:"), E_DpnVystavilJmenoLekare, 3);
  popis(m, 5, 0, QStringLiteral("Další kontrola:"), E_DpnDalsiKontrola);
  // The closing fields are children of a group nested in this one, with a grid of its own, so
  // ZobrazUkonceni can show or hide all of them with their captions at once.
  GB_Ukonceni = new QGroupBox(QStringLiteral("Ukončení"), g);
  GB_Ukonceni->setObjectName(QStringLiteral("GB_Ukonceni"));
  auto *u = new QGridLayout(GB_Ukonceni);
  E_DpnDatumNeschopenDo = DatumFormulare(GB_Ukonceni, "E_DpnDatumNeschopenDo");
  E_DpnKodKonecneDiagnozy = PoleFormulare(GB_Ukonceni, "E_DpnKodKonecneDiagnozy", 4);
  E_DpnRozhodlJmenoLekare = PoleFormulare(GB_Ukonceni, "E_DpnRozhodlJmenoLekare", 100);
  E_DpnDatumVystaveniUkonceni = DatumFormulare(GB_Ukonceni, "E_DpnDatumVystaveniUkonceni");
  popis(u, 0, 0, QStringLiteral("Neschopen do:"), E_DpnDatumNeschopenDo);
  popis(u, 0, 2, QStringLiteral("Konečná diagnóza:"), E_DpnKodKonecneDiagnozy);
  popis(u, 1, 0, QStringLiteral("Rozhodl:"), E_DpnRozhodlJmenoLekare);
  popis(u, 1, 2, QStringLiteral("Datum rozhodnutí:"), E_DpnDatumVystaveniUkonceni);
  m->addWidget(GB_Ukonceni, 6, 0, 1, 4);

}

void TFormularNeschopenky::vytvorVychazky() {
  auto [g, m] = skupina(QStringLiteral("E. Povolené vycházky"), "GB_Vychazky");
  E_VychazkyDatumOd = DatumFormulare(g, "E_VychazkyDatumOd");
  E_VychazkyDatumDo = DatumFormulare(g, "E_VychazkyDatumDo");
  popis(m, 0, 0, QStringLiteral("Od:"), E_VychazkyDatumOd);
  popis(m, 0, 2, QStringLiteral("Do:"), E_VychazkyDatumDo);
  for (int i = 0; i < 6; ++i) {
    // Names count from 1, so index 0 is E_VychazkyOd1. The temporary byte array behind constData
    // lives until the end of the statement, and PoleFormulare has made its own string from it by
    // then.
    E_VychazkyOd[i] = PoleFormulare(g, QStringLiteral("E_VychazkyOd%1").arg(i + 1).toLatin1().constData(), 0, QStringLiteral("00:00;1; "));
    E_VychazkyDo[i] = PoleFormulare(g, QStringLiteral("E_VychazkyDo%1").arg(i + 1).toLatin1().constData(), 0, QStringLiteral("00:00;1; "));
    // Two windows a day are what the form offers; the other four are kept for what the service returns.
    if (i >= 2) {
      // These fields are in no layout, so if they were not hidden they would appear over the
      // corner of the group. They still exist for Napln and Nacti, which carry the times of
      // windows 3 to 6 through the form unseen.
      E_VychazkyOd[i]->hide();
      E_VychazkyDo[i]->hide();
      continue;
    }
    // Row 0 holds the dates, so window i goes to row 1 + i.
    popis(m, 1 + i, 0, QStringLiteral("%1. od:").arg(i + 1), E_VychazkyOd[i]);
    popis(m, 1 + i, 2, QStringLiteral("do:"), E_VychazkyDo[i]);
  }
}

// The list NastavZapis works through, with the hidden outing fields included. A control added to
// the form must be added here as well, or its read-only state will not follow the chosen mode.
QList<QWidget *> TFormularNeschopenky::ovladace() const {
  QList<QWidget *> o{E_ICP, E_Ordinace, E_Pracoviste, CB_SpravcePojisteni, E_CisloRozhodnuti, E_PojistenecPrijmeni,
                     E_PojistenecJmeno, E_PojistenecTitul, E_PojistenecDatumNarozeni, E_PojistenecRodneCislo,
                     E_PojistenecCsszEcp, E_PobytUlice, E_PobytCisloPopisne, E_PobytCisloOrientacni, E_PobytPSC,
                     E_PobytObec, CB_PobytKodStatu, E_PobytDodatek, E_PojistenecTelefon, E_ZamestnaniNazevZamestnavatele,
                     E_ZamestnaniProfese, E_ZamestnaniAdresaUlice, E_ZamestnaniAdresaCisloPopisne,
                     E_ZamestnaniAdresaCisloOrientacni, E_ZamestnaniAdresaPSC, E_ZamestnaniAdresaObec,
                     CB_ZamestnaniAdresaKodStatu, E_ZamestnaniVariabilniSymbol, E_ZamestnaniId, E_DpnDatumVystaveni,
                     E_DpnDatumNeschopenOd, E_DpnKodDiagnozy, CHB_DpnUraz, CHB_DpnPracovniUraz, CHB_DpnUrazJinaOsoba,
                     CHB_DpnAlkoholOmamneLatky, E_DpnVystavilJmenoLekare, E_DpnDalsiKontrola, E_DpnDatumNeschopenDo,
                     E_DpnKodKonecneDiagnozy, E_DpnRozhodlJmenoLekare, E_DpnDatumVystaveniUkonceni, E_VychazkyDatumOd,
                     E_VychazkyDatumDo};
  for (int i = 0; i < 6; ++i)
    o << E_VychazkyOd[i] << E_VychazkyDo[i];
  return o;
}

// The cast is reached only after the object is known to be one of the two text fields. The event
// is not consumed: the base class's result is returned, so the field still receives its focus as
// usual.
bool TFormularNeschopenky::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::FocusIn && (o == E_Ordinace || o == E_Pracoviste) && !static_cast<TVkEdit *>(o)->Cteni())
    DoplnOrdinaciPracoviste(static_cast<TVkEdit *>(o));
  return QWidget::eventFilter(o, e);
}

// Offers the surgery and workplace recorded for the code in E_ICP when the user enters one of the
// two fields while it is empty.
void TFormularNeschopenky::DoplnOrdinaciPracoviste(TVkEdit *edit) {
  // A filled field ends it here, so moving through the form neither repeats the look-up nor
  // replaces what was typed.
  if (!edit->text().isEmpty())
    return;
  TRec_CisLek lek;
  lek.kod_icl = hx::ui::HodnotaMasky(E_ICP);
  // The code and the day are the input of the look-up and must be set before it. The day is the
  // certificate's issue date, or today while that field is empty, so an older certificate is
  // looked up as of its own date.
  lek.datz = E_DpnDatumVystaveni->JePrazdne() ? TDateTime::today() : E_DpnDatumVystaveni->Datum();
  // Without a code the look-up is not even tried; when it finds nothing, both fields stay as they
  // are.
  if (lek.kod_icl.isEmpty() || !NactiRec_CisLek(lek))
    return;
  // Both fields are tested separately: entering one fills the other too if it is empty, but a
  // value already typed there survives.
  if (E_Ordinace->text().isEmpty())
    E_Ordinace->setText(lek.ordinace);
  if (E_Pracoviste->text().isEmpty())
    E_Pracoviste->setText(lek.pracoviste);
  // The offered text is selected, so typing replaces it at once.
  edit->selectAll();
}

// Overwrites the controls with the record's values, including empty ones, so what an earlier
// certificate left in these controls does not remain. House numbers of 0 and null times appear as
// empty fields, and codes are turned into combo box rows through their lists.
void TFormularNeschopenky::Napln(const TRec_Neschopenky &r) {
  E_ICP->setText(r.icp);
  E_Ordinace->setText(r.ordinace);
  E_Pracoviste->setText(r.pracoviste);
  NastavKod_ComboBox(spravci(), CB_SpravcePojisteni, r.spravcepojisteni);
  E_CisloRozhodnuti->setText(r.cisloRozhodnuti);
  E_PojistenecPrijmeni->setText(r.pojistenecPrijmeni);
  E_PojistenecJmeno->setText(r.pojistenecJmeno);
  E_PojistenecTitul->setText(r.pojistenecTitul);
  E_PojistenecDatumNarozeni->setDatum(r.pojistenecDatumNarozeni.datePart());
  E_PojistenecRodneCislo->setText(r.pojistenecRodneCislo);
  E_PojistenecCsszEcp->setText(r.pojistenecCsszEcp);
  E_PobytUlice->setText(r.pobytUlice);
  E_PobytCisloPopisne->setText(cisloText(r.pobytCisloPopisne));
  E_PobytCisloOrientacni->setText(r.pobytCisloOrientacni);
  E_PobytPSC->setText(r.pobytPSC);
  E_PobytObec->setText(r.pobytObec);
  NastavKod_ComboBox(staty(), CB_PobytKodStatu, r.pobytKodStatu);
  E_PobytDodatek->setText(r.pobytDodatek);
  E_PojistenecTelefon->setText(r.pojistenecTelefon);
  E_ZamestnaniId->setText(r.zamestnaniId);
  E_ZamestnaniVariabilniSymbol->setText(r.zamestnaniVariabilniSymbol);
  E_ZamestnaniNazevZamestnavatele->setText(r.zamestnaniNazevZamestnavatele);
  E_ZamestnaniProfese->setText(r.zamestnaniProfese);
  E_ZamestnaniAdresaUlice->setText(r.zamestnaniAdresaUlice);
  E_ZamestnaniAdresaCisloPopisne->setText(cisloText(r.zamestnaniAdresaCisloPopisne));
  E_ZamestnaniAdresaCisloOrientacni->setText(r.zamestnaniAdresaCisloOrientacni);
  E_ZamestnaniAdresaPSC->setText(r.zamestnaniAdresaPSC);
  E_ZamestnaniAdresaObec->setText(r.zamestnaniAdresaObec);
  NastavKod_ComboBox(staty(), CB_ZamestnaniAdresaKodStatu, r.zamestnaniAdresaKodStatu);
  E_DpnDatumNeschopenOd->setDatum(r.dpnDatumNeschopenOd);
  E_DpnKodDiagnozy->setText(r.dpnKodDiagnozy);
  E_DpnDatumVystaveni->setDatum(r.dpnDatumVystaveni);
  CHB_DpnUraz->setChecked(r.dpnUraz);
  CHB_DpnPracovniUraz->setChecked(r.dpnPracovniUraz);
  CHB_DpnUrazJinaOsoba->setChecked(r.dpnUrazJinaOsoba);
  CHB_DpnAlkoholOmamneLatky->setChecked(r.dpnAlkoholOmamneLatky);
  E_DpnVystavilJmenoLekare->setText(r.dpnVystavilJmenoLekare);
  E_DpnDatumNeschopenDo->setDatum(r.dpnDatumNeschopenDo);
  E_DpnKodKonecneDiagnozy->setText(r.dpnKodKonecneDiagnozy);
  E_DpnDatumVystaveniUkonceni->setDatum(r.dpnDatumVystaveniUkonceni);
  E_DpnRozhodlJmenoLekare->setText(r.dpnRozhodlJmenoLekare);
  E_VychazkyDatumOd->setDatum(r.vychazkyDatumOd);
  // The record keeps the outing times as twelve separate members; gathering them in two arrays
  // lets one loop serve all windows, with index 0 standing for window 1.
  const TDateTime od[6] = {r.vychazkyOd1, r.vychazkyOd2, r.vychazkyOd3, r.vychazkyOd4, r.vychazkyOd5, r.vychazkyOd6};
  const TDateTime d[6] = {r.vychazkyDo1, r.vychazkyDo2, r.vychazkyDo3, r.vychazkyDo4, r.vychazkyDo5, r.vychazkyDo6};
  for (int i = 0; i < 6; ++i) {
    E_VychazkyOd[i]->setText(hodiny(od[i]));
    E_VychazkyDo[i]->setText(hodiny(d[i]));
  }
}

// Reads the controls into a new record and leaves the displayed one unchanged, so the caller can
// compare the two or discard the result.
TRec_Neschopenky TFormularNeschopenky::Nacti(const TRec_Neschopenky &a) const {
  TRec_Neschopenky r;
  // These members have no control on the form and are taken over from the given record. It must be
  // the one the form was filled from, otherwise the edited values would end up under another
  // certificate's id.
  r.id = a.id;
  r.pacId = a.pacId;
  r.kodSSZ = a.kodSSZ;
  r.dpnIcpe = a.dpnIcpe;
  r.jednotneEvidencniCislo = a.jednotneEvidencniCislo;
  r.stavElPodani = a.stavElPodani;
  // Masked fields are read through HodnotaMasky and not by text(), here as well as for the birth
  // number, both postal codes and the outing times.
  r.icp = hx::ui::HodnotaMasky(E_ICP);
  r.ordinace = E_Ordinace->text();
  r.pracoviste = E_Pracoviste->text();
  r.spravcepojisteni = ZjistiKod_ComboBox(spravci(), CB_SpravcePojisteni);
  r.cisloRozhodnuti = E_CisloRozhodnuti->text().trimmed();
  r.pojistenecPrijmeni = E_PojistenecPrijmeni->text();
  r.pojistenecJmeno = E_PojistenecJmeno->text();
  r.pojistenecTitul = E_PojistenecTitul->text();
  r.pojistenecDatumNarozeni = E_PojistenecDatumNarozeni->Datum().datePart();
  r.pojistenecRodneCislo = hx::ui::HodnotaMasky(E_PojistenecRodneCislo);
  r.pojistenecCsszEcp = E_PojistenecCsszEcp->text();
  r.pobytUlice = E_PobytUlice->text();
  // Text that is not a whole number converts to 0, the same value an empty field gives: "12" is
  // stored as 12, while "12a" counts as no number.
  r.pobytCisloPopisne = E_PobytCisloPopisne->text().trimmed().toInt();
  r.pobytCisloOrientacni = E_PobytCisloOrientacni->text();
  r.pobytPSC = hx::ui::HodnotaMasky(E_PobytPSC);
  r.pobytObec = E_PobytObec->text();
  r.pobytKodStatu = ZjistiKod_ComboBox(staty(), CB_PobytKodStatu);
  r.pobytDodatek = E_PobytDodatek->text();
  r.pojistenecTelefon = E_PojistenecTelefon->text();
  r.zamestnaniId = E_ZamestnaniId->text();
  r.zamestnaniVariabilniSymbol = E_ZamestnaniVariabilniSymbol->text();
  r.zamestnaniNazevZamestnavatele = E_ZamestnaniNazevZamestnavatele->text();
  r.zamestnaniProfese = E_ZamestnaniProfese->text();
  r.zamestnaniAdresaUlice = E_ZamestnaniAdresaUlice->text();
  r.zamestnaniAdresaCisloPopisne = E_ZamestnaniAdresaCisloPopisne->text().trimmed().toInt();
  r.zamestnaniAdresaCisloOrientacni = E_ZamestnaniAdresaCisloOrientacni->text();
  r.zamestnaniAdresaPSC = hx::ui::HodnotaMasky(E_ZamestnaniAdresaPSC);
  r.zamestnaniAdresaObec = E_ZamestnaniAdresaObec->text();
  r.zamestnaniAdresaKodStatu = ZjistiKod_ComboBox(staty(), CB_ZamestnaniAdresaKodStatu);
  r.dpnDatumNeschopenOd = E_DpnDatumNeschopenOd->Datum().datePart();
  r.dpnKodDiagnozy = E_DpnKodDiagnozy->text().trimmed();
  r.dpnDatumVystaveni = E_DpnDatumVystaveni->Datum().datePart();
  r.dpnUraz = CHB_DpnUraz->isChecked();
  r.dpnPracovniUraz = CHB_DpnPracovniUraz->isChecked();
  r.dpnUrazJinaOsoba = CHB_DpnUrazJinaOsoba->isChecked();
  r.dpnAlkoholOmamneLatky = CHB_DpnAlkoholOmamneLatky->isChecked();
  r.dpnVystavilJmenoLekare = E_DpnVystavilJmenoLekare->text();
  r.dpnDatumNeschopenDo = E_DpnDatumNeschopenDo->Datum();
  r.dpnKodKonecneDiagnozy = E_DpnKodKonecneDiagnozy->text().trimmed();
  r.dpnDatumVystaveniUkonceni = E_DpnDatumVystaveniUkonceni->Datum();
  r.dpnRozhodlJmenoLekare = E_DpnRozhodlJmenoLekare->text();
  r.vychazkyDatumOd = E_VychazkyDatumOd->Datum();
  // Pointers to the record's members let the loop write straight into them; the order in both
  // arrays must match that of the controls, window 1 first.
  TDateTime *od[6] = {&r.vychazkyOd1, &r.vychazkyOd2, &r.vychazkyOd3, &r.vychazkyOd4, &r.vychazkyOd5, &r.vychazkyOd6};
  TDateTime *d[6] = {&r.vychazkyDo1, &r.vychazkyDo2, &r.vychazkyDo3, &r.vychazkyDo4, &r.vychazkyDo5, &r.vychazkyDo6};
  // A field left empty or half filled becomes a null time. A window with both ends null is one
  // that VytvorVychazky later leaves out of the submission.
  for (int i = 0; i < 6; ++i) {
    *od[i] = hodinyZTextu(hx::ui::HodnotaMasky(E_VychazkyOd[i]));
    *d[i] = hodinyZTextu(hx::ui::HodnotaMasky(E_VychazkyDo[i]));
  }
  return r;
}

// Collects the controls that may be edited in the given mode and makes all the others read-only. A
// mode other than the two handled below leaves the list empty, which locks the whole form. Since
// the loop sets every control of ovladace anew, the result does not depend on the mode before.
void TFormularNeschopenky::NastavZapis(TZapis rozsah) {
  QList<QWidget *> zapis;
  if (rozsah == TZapis::Ukonceni) {
    zapis = {E_DpnDatumNeschopenDo, E_DpnKodKonecneDiagnozy, E_DpnRozhodlJmenoLekare, E_DpnDatumVystaveniUkonceni};
  } else if (rozsah == TZapis::Cely) {
    // The full mode covers the stay, the employment, the leave and the outings. The insured
    // person's name, birth date and numbers are not in the list and stay read-only, and so do the
    // four closing fields, which have the mode above.
    zapis = {CB_SpravcePojisteni, E_CisloRozhodnuti, E_PobytUlice, E_PobytCisloPopisne, E_PobytCisloOrientacni,
             E_PobytPSC, E_PobytObec, CB_PobytKodStatu, E_PobytDodatek, E_PojistenecTelefon,
             E_ZamestnaniNazevZamestnavatele, E_ZamestnaniProfese, E_ZamestnaniAdresaUlice,
             E_ZamestnaniAdresaCisloPopisne, E_ZamestnaniAdresaCisloOrientacni, E_ZamestnaniAdresaPSC,
             E_ZamestnaniAdresaObec, CB_ZamestnaniAdresaKodStatu, E_ZamestnaniVariabilniSymbol, E_ZamestnaniId,
             E_DpnDatumNeschopenOd, E_DpnKodDiagnozy, E_DpnDatumVystaveni, CHB_DpnUraz, CHB_DpnPracovniUraz,
             CHB_DpnUrazJinaOsoba, CHB_DpnAlkoholOmamneLatky, E_DpnDalsiKontrola, E_DpnVystavilJmenoLekare,
             E_VychazkyDatumOd, E_VychazkyDatumDo};
    // The hidden windows are switched together with the visible ones, so all twelve fields share
    // one state.
    for (int i = 0; i < 6; ++i)
      zapis << E_VychazkyOd[i] << E_VychazkyDo[i];
  }
  for (QWidget *w : ovladace())
    nastavCteni(w, !zapis.contains(w));
}

// Hiding affects the display alone: Nacti reads the closing fields whether they are visible or
// not.
void TFormularNeschopenky::ZobrazUkonceni(bool zobrazit) { GB_Ukonceni->setVisible(zobrazit); }

// Fills the stay address from the patient file, from the permanent address when trvale is true and
// from the other stored one when it is false. The address supplement is not touched.
void TFormularNeschopenky::NaplnPobytZKartoteky(const TRec_Kartoteka &k, bool trvale) {
  // The file keeps the street with its numbers as one text, while the form has separate fields, so
  // RozdelAdresu takes the address apart first.
  const TRec_PodrobnaAdresa a =
      trvale ? RozdelAdresu(k.tUlice, k.tObec, k.tPSC) : RozdelAdresu(k.pUlice, k.pObec, k.pPSC);
  E_PobytUlice->setText(a.NazevUlice);
  E_PobytCisloPopisne->setText(cisloText(a.CisloPopisne));
  E_PobytCisloOrientacni->setText(a.CisloOrientacni);
  E_PobytPSC->setText(a.PSC);
  E_PobytObec->setText(a.NazevObce);
  // The state is derived from the citizenship and not from the address: an empty value or "1"
  // selects the list's default state, and any other passes an empty code, leaving the state for
  // the user to choose.
  NastavKod_ComboBox(staty(), CB_PobytKodStatu,
                     k.stPrislusnost.isEmpty() || k.stPrislusnost == QLatin1String("1") ? staty().VychoziKod : QString());
  // Only the permanent address brings the phone along.
  if (trvale) {
    // The mobile number goes before the other one. When the file has neither, the phone already on
    // the form is kept.
    if (!k.tMobTelefon.isEmpty())
      E_PojistenecTelefon->setText(k.tMobTelefon);
    else if (!k.tTelefon.isEmpty())
      E_PojistenecTelefon->setText(k.tTelefon);
  }
  // Focus goes to the first field of the address, where the user can go on to check the parts or
  // correct them.
  E_PobytUlice->setFocus();
}

// Takes over the address chosen from the administration's answer. Empty parts clear their fields,
// so the old and new address do not mix; the supplement and the phone are not part of this and
// keep their content.
void TFormularNeschopenky::NaplnPobyt(const hx::eneschop::TRec_eNeschop_AdresaUplna &a) {
  E_PobytUlice->setText(a.Ulice);
  E_PobytCisloPopisne->setText(cisloText(a.CisloPopisne));
  E_PobytCisloOrientacni->setText(a.CisloOrientacni);
  E_PobytPSC->setText(a.PostovniSmerovaciCislo);
  E_PobytObec->setText(a.NazevObce);
  NastavKod_ComboBox(staty(), CB_PobytKodStatu, a.KodStatu);
}

// The three parts of the answer meet in one group: the employment gives the ID and the name of the
// activity, shown as the profession, the employer gives its name and variable symbol, and the
// address fills the rest. All fields of the group are overwritten, so nothing of a previous
// employer remains.
void TFormularNeschopenky::NaplnZamestnani(const hx::eneschop::TRec_eNeschop_ZamestnaniZamestnavatelem &z) {
  E_ZamestnaniId->setText(z.Zamestnani.IdZamestnani);
  E_ZamestnaniVariabilniSymbol->setText(z.Zamestnavatel.VariabilniSymbol);
  E_ZamestnaniNazevZamestnavatele->setText(z.Zamestnavatel.NazevZamestnavatele);
  E_ZamestnaniProfese->setText(z.Zamestnani.NazevDruhuCinnosti);
  E_ZamestnaniAdresaUlice->setText(z.AdresaUplna.Ulice);
  E_ZamestnaniAdresaCisloPopisne->setText(cisloText(z.AdresaUplna.CisloPopisne));
  E_ZamestnaniAdresaCisloOrientacni->setText(z.AdresaUplna.CisloOrientacni);
  E_ZamestnaniAdresaObec->setText(z.AdresaUplna.NazevObce);
  E_ZamestnaniAdresaPSC->setText(z.AdresaUplna.PostovniSmerovaciCislo);
  NastavKod_ComboBox(staty(), CB_ZamestnaniAdresaKodStatu, z.AdresaUplna.KodStatu);
}
