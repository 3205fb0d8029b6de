// The patient detail's controls: their layout and their read-out into the patient's records.
#include "patients/register/ovladace_detailu.h"

#include "patients/register/sluzby_registru.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/maska.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace hx::registr {

namespace {

// Builds the groups and pages of the patient detail, fills their lists, connects the pick buttons
// and reads the controls back into records. The vytvor methods come first, because they create the
// controls and store them in the members that the other methods dereference. After them
// naplnSeznamy fills the lists and pripojVybery connects the buttons. The cti methods copy the
// controls into the caller's records and find codes through CiselnikyRegistru, so they need the
// same lists that filled the boxes. The controls are children of their group or page, and Qt
// deletes them with it.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QString::fromLatin1(nazev));
  return w;
}

TVkEdit *edit(QWidget *rodic, const char *nazev, int delka) {
  auto *e = pojmenuj(new TVkEdit(rodic), nazev);
  // A length of 0 leaves the line edit's own limit of 32767 characters.
  if (delka > 0)
    e->setMaxLength(delka);
  return e;
}

TVkComboEdit *comboEdit(QWidget *rodic, const char *nazev, int delka) {
  auto *e = pojmenuj(new TVkComboEdit(rodic), nazev);
  // The postcodes pass 0, since their mask decides how much fits.
  if (delka > 0)
    e->setMaxLength(delka);
  return e;
}

// Masked boxes are read back through HodnotaMasky, because the text() of a masked line edit also
// carries the separators.
TVkMaskEdit *maskEdit(QWidget *rodic, const char *nazev, QStringView maska) {
  auto *e = pojmenuj(new TVkMaskEdit(rodic), nazev);
  hx::ui::NastavMasku(e, maska);
  return e;
}

// A code or telephone box as wide as its whole field of digits: its frame and margins (the line edit's own hint is
// 17 characters x and them), the digits and the caret.
void celeCislice(QLineEdit *e) {
  // The limit has to be set before this is called: with Qt's default one the box would ask for the
  // width of 32768 digits.
  const QFontMetrics fm = e->fontMetrics();
  // The qualified call takes the plain line edit's hint, which the 17 characters refer to, even if
  // a subclass gives another. With an x 6 pixels wide and a hint of 112, 112 - 102 leaves 10 for
  // the frame; a negative result counts as 0.
  const int okraj = std::max(0, e->QLineEdit::sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')));
  // The one digit above the limit is the room for the caret. For 8 digits of 7 pixels and a frame
  // of 10 this gives 10 + 9 * 7 = 73 pixels. It is a minimum, so the layout may still widen the
  // box.
  e->setMinimumWidth(okraj + fm.horizontalAdvance(QString(e->maxLength() + 1, QLatin1Char('0'))));
}

// A label and its control into the grid; the label's buddy is the control.
void pridej(QGridLayout *g, int radek, int sloupec, const QString &popis, QWidget *w, int rozpeti = 1) {
  // The label gets the control's own parent, so both lie in the same group or page and are deleted
  // together.
  auto *l = new QLabel(popis, w->parentWidget());
  l->setBuddy(w);
  g->addWidget(l, radek, sloupec, Qt::AlignRight);
  // A pair takes two neighbouring columns, the label and then the control. A span of 3 from column
  // 1 covers columns 1 to 3, which is the room of a whole second pair, so no other pair may stand
  // there in that row.
  g->addWidget(w, radek, sloupec + 1, 1, rozpeti);
}

// The Delete key clears the choice of a list.
class MazaniVyberu : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
      // The cast is not checked, so this filter may be installed on combo boxes only.
      auto *box = static_cast<QComboBox *>(o);
      // A disabled box keeps its choice, and the key goes on to the usual handling.
      if (box->isEnabled()) {
        // Index -1 means that nothing is chosen, unlike 0, which is the first item.
        box->setCurrentIndex(-1);
        return true;
      }
    }
    return false;
  }
};

} // namespace

QWidget *TOvladaceDetailu::vytvorIdentifikaci(QWidget *okno, bool prijmeniPrvni) {
  GB_Identifikace = pojmenuj(new QGroupBox(QStringLiteral("Identifikace"), okno), "GB_Identifikace");
  QWidget *r = GB_Identifikace;
  auto *g = new QGridLayout(r);
  E_RodCis = maskEdit(r, "E_RodCis", u"000000-0000;0;_");
  E_RodCis->setFixedWidth(110);
  E_Jmeno = edit(r, "E_Jmeno", 50);
  E_Prijmeni = edit(r, "E_Prijmeni", 50);
  E_Titul = edit(r, "E_Titul", 40);
  E_TitulZa = edit(r, "E_TitulZa", 40);
  E_DatNar = pojmenuj(new TVkDateEdit(r), "E_DatNar");
  E_Rozeny = edit(r, "E_Rozeny", 50);
  E_CisOP = edit(r, "E_CisOP", 20);
  E_CsszEcp = edit(r, "E_CsszEcp", 10);
  // Lets through up to ten digits and also none, so the box may stay empty. The validator is a
  // child of the box and is deleted with it.
  E_CsszEcp->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), E_CsszEcp));
  CB_Pohlavi = pojmenuj(new TVkComboBox(r), "CB_Pohlavi");
  CB_Stav = pojmenuj(new TVkComboBox(r), "CB_Stav");
  CB_Narodnost = pojmenuj(new TVkComboBox(r), "CB_Narodnost");
  CB_StPrislusnost = pojmenuj(new TVkComboBox(r), "CB_StPrislusnost");
  E_DatUmrt = pojmenuj(new TVkDateEdit(r), "E_DatUmrt");
  CB_Izip = pojmenuj(new QCheckBox(QStringLiteral("Reg. v iZip"), r), "CB_Izip");
  CB_Archiv = pojmenuj(new QCheckBox(QStringLiteral("Archiv"), r), "CB_Archiv");

  pridej(g, 0, 0, QStringLiteral("R.Č."), E_RodCis);
  // The order of first name and surname follows the user's option; the tab order goes with the places.
  TVkEdit *prvni = prijmeniPrvni ? E_Prijmeni : E_Jmeno;
  TVkEdit *druhe = prijmeniPrvni ? E_Jmeno : E_Prijmeni;
  // The caption is chosen by the box that stands in the place, so the two cannot be swapped. With
  // the surname first, "Příjmení:" comes to column 2 and "Jméno:" to column 6.
  pridej(g, 0, 2, prvni == E_Jmeno ? QStringLiteral("Jméno:") : QStringLiteral("Příjmení:"), prvni, 3);
  pridej(g, 0, 6, druhe == E_Jmeno ? QStringLiteral("Jméno:") : QStringLiteral("Příjmení:"), druhe, 3);
  pridej(g, 1, 0, QStringLiteral("Titul před:"), E_Titul);
  pridej(g, 1, 2, QStringLiteral("za:"), E_TitulZa);
  pridej(g, 1, 4, QStringLiteral("Datum nar.:"), E_DatNar);
  pridej(g, 1, 6, QStringLiteral("Rozený/á:"), E_Rozeny, 3);
  pridej(g, 2, 0, QStringLiteral("Číslo OP:"), E_CisOP);
  pridej(g, 2, 2, QStringLiteral("ČSSZ EČP:"), E_CsszEcp);
  pridej(g, 2, 4, QStringLiteral("Pohlaví:"), CB_Pohlavi);
  pridej(g, 2, 6, QStringLiteral("Stav:"), CB_Stav, 3);
  pridej(g, 3, 0, QStringLiteral("Národnost:"), CB_Narodnost);
  pridej(g, 3, 2, QStringLiteral("St. přísl.:"), CB_StPrislusnost);
  pridej(g, 3, 4, QStringLiteral("Dat. úmr.:"), E_DatUmrt);
  // The check boxes carry their own text and need no label. They share the columns 7 to 9 that the
  // wide fields above them span.
  g->addWidget(CB_Izip, 3, 7);
  g->addWidget(CB_Archiv, 3, 8);
  // The labels stand in the even columns; the controls in the odd ones share the spare width.
  for (int s : {1, 3, 5, 7})
    g->setColumnStretch(s, 1);
  // Qt tabs in the order of creation, where the first name comes before the surname. These calls
  // chain the birth number, the left name, the right name and the title, so the keyboard follows
  // the screen with either option.
  QWidget::setTabOrder(E_RodCis, prvni);
  QWidget::setTabOrder(prvni, druhe);
  QWidget::setTabOrder(druhe, E_Titul);
  return r;
}

QWidget *TOvladaceDetailu::vytvorPojisteni(QWidget *okno) {
  GB_Pojisteni = pojmenuj(new QGroupBox(QStringLiteral("Pojištění"), okno), "GB_Pojisteni");
  QWidget *r = GB_Pojisteni;
  auto *g = new QGridLayout(r);
  E_CisPojist = maskEdit(r, "E_CisPojist", u"000000-0000;0;_");
  E_CisPojist->setFixedWidth(110);
  E_KodPoj = comboEdit(r, "E_KodPoj", 3);
  // The length limit alone would accept letters; the validator narrows it to at most three digits.
  E_KodPoj->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), E_KodPoj));
  E_KodPoj->setFixedWidth(80);
  B_HistoriePoj = pojmenuj(new QPushButton(QStringLiteral("Historie &poj."), r), "B_HistoriePoj");
  // In a QDialog a push button is auto-default and can react to Enter. Switched off, Enter in one
  // of the boxes does not open the history.
  B_HistoriePoj->setAutoDefault(false);
  CB_DruhPojisteni = pojmenuj(new TVkComboBox(r), "CB_DruhPojisteni");
  E_PojistenOd = pojmenuj(new TVkDateEdit(r), "E_PojistenOd");
  pridej(g, 0, 0, QStringLiteral("Č. pojištěnce:"), E_CisPojist);
  pridej(g, 0, 2, QStringLiteral("Zdr. pojišťovna:"), E_KodPoj);
  g->addWidget(B_HistoriePoj, 0, 4);
  pridej(g, 1, 0, QStringLiteral("Druh pojištění:"), CB_DruhPojisteni, 3);
  pridej(g, 2, 0, QStringLiteral("Pojištěn od:"), E_PojistenOd);
  // The insurer's box in column 3 has a fixed width, so the spare width helps the kind of
  // insurance, which spans columns 1 to 3.
  g->setColumnStretch(3, 1);
  return r;
}

QWidget *TOvladaceDetailu::vytvorRegistraci(QWidget *okno) {
  GB_Registrace = pojmenuj(new QGroupBox(QStringLiteral("Registrace"), okno), "GB_Registrace");
  QWidget *r = GB_Registrace;
  auto *g = new QGridLayout(r);
  CB_Registratori = pojmenuj(new TVkComboBox(r), "CB_Registratori");
  CB_Zaregistrovan = pojmenuj(new QCheckBox(QStringLiteral("Zaregistrován"), r), "CB_Zaregistrovan");
  E_RegDat = pojmenuj(new TVkDateEdit(r), "E_RegDat");
  B_HistorieReg = pojmenuj(new QPushButton(QStringLiteral("Historie &reg."), r), "B_HistorieReg");
  B_HistorieReg->setAutoDefault(false);
  E_RegICL = comboEdit(r, "E_RegICL", 8);
  E_RegICL->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), E_RegICL));
  // comboEdit has already set the limit of 8, so the box gets the width of nine digits.
  celeCislice(E_RegICL);
  B_KontrolaReg = pojmenuj(new QPushButton(QStringLiteral("Kontrola reg."), r), "B_KontrolaReg");
  B_KontrolaReg->setAutoDefault(false);
  CB_RegStav = pojmenuj(new TVkComboBox(r), "CB_RegStav");
  // Stands without a label and covers columns 0 to 3, which leaves column 4 to the buttons.
  g->addWidget(CB_Registratori, 0, 0, 1, 4);
  g->addWidget(B_HistorieReg, 0, 4);
  g->addWidget(CB_Zaregistrovan, 1, 0);
  // The check box takes column 0, so this pair is shifted by one: the label in column 1, the date
  // in column 2.
  pridej(g, 1, 1, QStringLiteral("dne:"), E_RegDat);
  g->addWidget(B_KontrolaReg, 1, 4);
  pridej(g, 2, 0, QStringLiteral("IČL:"), E_RegICL);
  pridej(g, 2, 2, QStringLiteral("Stav:"), CB_RegStav, 3);
  g->setColumnStretch(3, 1);
  return r;
}

QWidget *TOvladaceDetailu::vytvorStranky(QWidget *okno, bool mestoPrvni) {
  PC_Udaje = pojmenuj(new QTabWidget(okno), "PC_Udaje");
  // The page becomes a tab as soon as it is made, so the order of the calls below is the order of
  // the tabs.
  const auto stranka = [this](const char *nazev, const QString &titulek) {
    auto *s = pojmenuj(new QWidget(PC_Udaje), nazev);
    PC_Udaje->addTab(s, titulek);
    return s;
  };
  // A street, a postcode edited as "123 45" and a town: the order of postcode and town follows the user's
  // option.
  const auto adresa = [mestoPrvni](QWidget *s, QGridLayout *g, TVkEdit *&ulice, TVkComboEdit *&psc, TVkComboEdit *&obec,
                             const char *nUlice, const char *nPsc, const char *nObec) {
    ulice = edit(s, nUlice, 50);
    psc = comboEdit(s, nPsc, 0);
    hx::ui::NastavMasku(psc, u"000 00;0;_");
    psc->setFixedWidth(90);
    obec = comboEdit(s, nObec, 50);
    // The address takes rows 0 and 1 of its grid; what a page adds to the same grid starts at row
    // 2.
    pridej(g, 0, 0, QStringLiteral("Ulice:"), ulice, 3);
    if (mestoPrvni) {
      pridej(g, 1, 0, QStringLiteral("Obec:"), obec);
      pridej(g, 1, 2, QStringLiteral("PSČ:"), psc);
    } else {
      pridej(g, 1, 0, QStringLiteral("PSČ:"), psc);
      pridej(g, 1, 2, QStringLiteral("Obec:"), obec);
    }
    g->setColumnStretch(3, 1);
  };

  QWidget *s = stranka("TS_TBydliste", QStringLiteral("Trvalé bydliště"));
  auto *g = new QGridLayout(s);
  adresa(s, g, E_TUlice, E_TPSC, E_TObec, "E_TUlice", "E_TPSC", "E_TObec");
  E_TTelefon = edit(s, "E_TTelefon", 30);
  E_TMobTelefon = edit(s, "E_TMobTelefon", 30);
  // With a limit of 30 characters this asks for the width of 31 digits, so the telephones largely
  // decide how narrow the page can get.
  celeCislice(E_TTelefon);
  celeCislice(E_TMobTelefon);
  E_TEmail = edit(s, "E_TEmail", 50);
  CB_ErpPruvodka = pojmenuj(new TVkComboBox(s), "CB_ErpPruvodka");
  pridej(g, 2, 0, QStringLiteral("Tel.:"), E_TTelefon);
  pridej(g, 2, 2, QStringLiteral("Mob.tel.:"), E_TMobTelefon);
  pridej(g, 3, 0, QStringLiteral("Email:"), E_TEmail, 3);
  pridej(g, 4, 0, QStringLiteral("Průvodky eReceptů elektronicky:"), CB_ErpPruvodka, 3);
  // The empty row under the last field takes the spare height and keeps the fields together at the
  // top.
  g->setRowStretch(5, 1);

  // From here s and g stand for the next page. The previous grid is not lost, since its page owns
  // it.
  s = stranka("TS_PBydliste", QStringLiteral("Přechodné bydliště"));
  g = new QGridLayout(s);
  adresa(s, g, E_PUlice, E_PPSC, E_PObec, "E_PUlice", "E_PPSC", "E_PObec");
  E_PTelefon = edit(s, "E_PTelefon", 30);
  celeCislice(E_PTelefon);
  pridej(g, 2, 0, QStringLiteral("Telefon:"), E_PTelefon);
  g->setRowStretch(3, 1);

  vytvorRodice(stranka("TS_Rodice", QStringLiteral("Rodiče")));

  s = stranka("TS_Skola", QStringLiteral("Škola"));
  g = new QGridLayout(s);
  E_Skola = edit(s, "E_Skola", 20);
  E_Trida = edit(s, "E_Trida", 20);
  pridej(g, 0, 0, QStringLiteral("Škola:"), E_Skola);
  pridej(g, 1, 0, QStringLiteral("Třída:"), E_Trida);
  g->setColumnStretch(1, 1);
  g->setRowStretch(2, 1);

  s = stranka("TS_Zamestnani", QStringLiteral("Zaměstnání"));
  // Two grids stand one above the other, because the address writes into rows 0 and 1, which the
  // first grid already uses for the job and the firm.
  auto *z = new QVBoxLayout(s);
  // Made without a parent; addLayout below hands it over to the page's layout.
  auto *g1 = new QGridLayout;
  CB_Zamestnani = pojmenuj(new TVkComboBox(s), "CB_Zamestnani");
  E_ZFirma = edit(s, "E_ZFirma", 100);
  E_ZPovolani = edit(s, "E_ZPovolani", 50);
  E_ZStredisko = edit(s, "E_ZStredisko", 50);
  pridej(g1, 0, 0, QStringLiteral("Zaměst.:"), CB_Zamestnani, 3);
  pridej(g1, 1, 0, QStringLiteral("Firma:"), E_ZFirma, 3);
  pridej(g1, 2, 0, QStringLiteral("Povolání:"), E_ZPovolani);
  pridej(g1, 2, 2, QStringLiteral("Středisko:"), E_ZStredisko);
  z->addLayout(g1);
  auto *g2 = new QGridLayout;
  adresa(s, g2, E_ZUlice, E_ZPSC, E_ZObec, "E_ZUlice", "E_ZPSC", "E_ZObec");
  E_ZTelefon = edit(s, "E_ZTelefon", 30);
  pridej(g2, 2, 0, QStringLiteral("Tel.:"), E_ZTelefon);
  z->addLayout(g2);
  z->addStretch();

  vytvorDuverne(stranka("TS_Duverne", QStringLiteral("Důvěrné")));
  return PC_Udaje;
}

void TOvladaceDetailu::vytvorRodice(QWidget *s) {
  auto *g = new QGridLayout(s);
  const auto rok = [](QWidget *s, const char *nazev) {
    // The pattern refuses a four-digit year whose first digit is above 2: 1985 and 2999 can be
    // typed, 3000 cannot. Shorter numbers and an empty box are accepted, so an unknown year can
    // stay out.
    TVkEdit *e = edit(s, nazev, 4);
    // A year below 3000.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-2]?[0-9]{0,3}")), e));
    e->setFixedWidth(60);
    return e;
  };
  E_MatkaPriJm = edit(s, "E_MatkaPriJm", 30);
  E_MatkaRokNar = rok(s, "E_MatkaRokNar");
  E_MatkaPovolani = edit(s, "E_MatkaPovolani", 30);
  E_OtecPriJm = edit(s, "E_OtecPriJm", 30);
  E_OtecRokNar = rok(s, "E_OtecRokNar");
  E_OtecPovolani = edit(s, "E_OtecPovolani", 30);
  pridej(g, 0, 0, QStringLiteral("Matka:"), E_MatkaPriJm);
  pridej(g, 0, 2, QStringLiteral("Rok nar.:"), E_MatkaRokNar);
  pridej(g, 1, 0, QStringLiteral("Povolání:"), E_MatkaPovolani, 3);
  pridej(g, 2, 0, QStringLiteral("Otec:"), E_OtecPriJm);
  pridej(g, 2, 2, QStringLiteral("Rok nar.:"), E_OtecRokNar);
  pridej(g, 3, 0, QStringLiteral("Povolání:"), E_OtecPovolani, 3);
  g->setColumnStretch(1, 1);
  g->setRowStretch(4, 1);
}

void TOvladaceDetailu::vytvorDuverne(QWidget *s) {
  auto *g = new QGridLayout(s);
  E_KomHeslo = edit(s, "E_KomHeslo", 20);
  E_InterniPoznamka = pojmenuj(new TVkMemo(s), "E_InterniPoznamka");
  pridej(g, 0, 0, QStringLiteral("Heslo pro sdělování výsledků:"), E_KomHeslo);
  // The memo uses the full width, so its label gets a row of its own across both columns. pridej
  // would put the two side by side.
  auto *l = new QLabel(QStringLiteral("Interní poznámky:"), s);
  l->setBuddy(E_InterniPoznamka);
  g->addWidget(l, 1, 0, 1, 2);
  g->addWidget(E_InterniPoznamka, 2, 0, 1, 2);
  g->setColumnStretch(1, 1);
}

QWidget *TOvladaceDetailu::vytvorKartu(QWidget *okno) {
  GB_Karta = pojmenuj(new QGroupBox(QStringLiteral("Karta pacienta na pracovišti"), okno), "GB_Karta");
  QWidget *r = GB_Karta;
  auto *g = new QGridLayout(r);
  CB_PacientVPeci = pojmenuj(new QCheckBox(QStringLiteral("Pacient v péči"), r), "CB_PacientVPeci");
  RG_Pece = pojmenuj(new hx::ui::RadioGroup(r), "RG_Pece");
  RG_Pece->setTitle(QStringLiteral("Péče"));
  RG_Pece->setColumns(3);
  // Maximum keeps the group from growing above its size hint, so spare height does not spread its
  // buttons apart.
  RG_Pece->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  E_ZalKar = pojmenuj(new TVkDateEdit(r), "E_ZalKar");
  E_Kontakt = edit(r, "E_Kontakt", 100);
  // Unlike the registration's code, this one has no digit validator and takes up to 60 characters.
  E_OsLekarICL = comboEdit(r, "E_OsLekarICL", 60);
  E_OsLekar = edit(r, "E_OsLekar", 60);
  E_Dia = comboEdit(r, "E_Dia", 5);
  E_Dia->setFixedWidth(80);
  E_Poznamka = pojmenuj(new TVkMemo(r), "E_Poznamka");
  // The cap keeps the memo from taking all the spare height of the card.
  E_Poznamka->setMaximumHeight(60);
  E_Skupina = comboEdit(r, "E_Skupina", 20);
  celeCislice(E_Skupina);
  g->addWidget(CB_PacientVPeci, 0, 0, 1, 2);
  pridej(g, 0, 2, QStringLiteral("Založení karty:"), E_ZalKar);
  g->addWidget(RG_Pece, 1, 0, 1, 4);
  pridej(g, 2, 0, QStringLiteral("Kontakt:"), E_Kontakt, 3);
  // The doctor's code and name stand in rows of their own: side by side the two long fields made the card
  // wider than the addresses beside it leave of a 1366 pixels wide screen.
  pridej(g, 3, 0, QStringLiteral("Oš. lékař - IČL:"), E_OsLekarICL, 3);
  pridej(g, 4, 0, QStringLiteral("Jméno:"), E_OsLekar, 3);
  pridej(g, 5, 0, QStringLiteral("Diagnóza:"), E_Dia);
  pridej(g, 5, 2, QStringLiteral("Skupina:"), E_Skupina);
  pridej(g, 6, 0, QStringLiteral("Poznámky:"), E_Poznamka, 3);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  return r;
}

// The groups and pages have to exist before this is called. Each list used here is used again in a
// cti method to turn the choice back into its code, so a box moved to another list has to be
// changed in both places.
void TOvladaceDetailu::naplnSeznamy(const CiselnikyRegistru &c, QObject *okno) {
  Napln_ComboBox(c.CisNarodnosti, CB_Narodnost);
  Napln_ComboBox(c.CisStPrislusnosti, CB_StPrislusnost);
  Napln_ComboBox(c.CisStavy, CB_Stav);
  Napln_ComboBox(c.CisZamestnani, CB_Zamestnani);
  Napln_ComboBox(c.CisPohlavi, CB_Pohlavi);
  Napln_ComboBox(c.CisAktRegistratori, CB_Registratori);
  Napln_RadioGroup(c.CisPece, RG_Pece);
  Napln_ComboBox(c.CisStavReg, CB_RegStav);
  Napln_ComboBox(c.CisDruhPojisteni, CB_DruhPojisteni);
  Napln_ComboBox(c.CisErpPruvodka, CB_ErpPruvodka);
  // One filter object serves all the boxes below and belongs to the window, not to any of them.
  auto *mazani = new MazaniVyberu(okno);
  // The registrar and the registration state are not among these boxes, so the Delete key does not
  // clear them.
  for (QComboBox *b : {static_cast<QComboBox *>(CB_Pohlavi), static_cast<QComboBox *>(CB_Stav),
                       static_cast<QComboBox *>(CB_Narodnost), static_cast<QComboBox *>(CB_StPrislusnost),
                       static_cast<QComboBox *>(CB_Zamestnani), static_cast<QComboBox *>(CB_DruhPojisteni),
                       static_cast<QComboBox *>(CB_ErpPruvodka)})
    b->installEventFilter(mazani);
}

void TOvladaceDetailu::pripojVybery(QObject *okno) {
  // The pick buttons: a picker of another module, or nothing while that module is not built.
  const auto vyber = [okno](TVkComboEdit *pole, auto volani) {
    QObject::connect(pole, &hx::ui::VkEditSTlacitkem::ButtonClick, okno, [pole, volani] {
      // The picker gets the present code and writes the chosen one back through the reference.
      // When it returns false, the box is not touched and keeps its text as typed.
      QString kod = pole->text().trimmed();
      if (volani(kod))
        pole->setText(kod);
    });
  };
  vyber(E_KodPoj, [](QString &k) { return VyberKodCisPoj(k); });
  vyber(E_RegICL, [](QString &k) { return VyberKodCisLek(k); });
  vyber(E_OsLekarICL, [](QString &k) { return VyberKodCisZad(k); });
  vyber(E_Dia, [](QString &k) { return VyberKodCisMKN(k); });
  // The workplace of the moment of the pick.
  vyber(E_Skupina, [](QString &k) { return VyberKodCisSkupPac(k, HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString()); });
  // The municipality's picker fills both the postcode and the town of its address.
  const auto obec = [okno](TVkComboEdit *psc, TVkComboEdit *mesto) {
    const auto vybrat = [psc, mesto] {
      // The postcode is taken without its mask's characters, and the picker may change both
      // values. They are written back together, so the postcode and the town always come from one
      // pick.
      QString kod = hx::ui::HodnotaMasky(psc), nazev = mesto->text().trimmed();
      if (VyberCisObce(kod, nazev)) {
        psc->setText(kod);
        mesto->setText(nazev);
      }
    };
    // Both buttons run the same pick, so it does not matter from which of the two boxes it starts.
    QObject::connect(psc, &hx::ui::VkEditSTlacitkem::ButtonClick, okno, vybrat);
    QObject::connect(mesto, &hx::ui::VkEditSTlacitkem::ButtonClick, okno, vybrat);
  };
  obec(E_TPSC, E_TObec);
  obec(E_PPSC, E_PObec);
  obec(E_ZPSC, E_ZObec);
}

QString TOvladaceDetailu::rodneCislo() const { return hx::ui::HodnotaMasky(E_RodCis); }

// Empty when no number was typed, and ctiPojisteni decides by that whether an insurance was
// entered.
QString TOvladaceDetailu::cisloPojistence() const { return hx::ui::HodnotaMasky(E_CisPojist); }

// Overwrites the fields that have a control here and leaves the others, such as the id, as they
// were. For an existing patient the caller therefore passes in his loaded record, not an empty
// one.
void TOvladaceDetailu::ctiPacienta(TRec_Kartoteka &p, const CiselnikyRegistru &c, bool adresy) const {
  p.rodCis = rodneCislo();
  // The first name and the surname lose their outer spaces, while texts such as the titles go in
  // just as typed.
  p.jmeno = E_Jmeno->text().trimmed();
  p.prijmeni = E_Prijmeni->text().trimmed();
  p.titul = E_Titul->text();
  p.titulZa = E_TitulZa->text();
  p.datNar = E_DatNar->Datum();
  p.rodnePrijmeni = E_Rozeny->text();
  p.cisOP = E_CisOP->text();
  p.csszEcp = E_CsszEcp->text();
  p.pohlavi = ZjistiKod_ComboBox(c.CisPohlavi, CB_Pohlavi);
  p.stav = ZjistiKod_ComboBox(c.CisStavy, CB_Stav);
  p.narodnost = ZjistiKod_ComboBox(c.CisNarodnosti, CB_Narodnost);
  p.stPrislusnost = ZjistiKod_ComboBox(c.CisStPrislusnosti, CB_StPrislusnost);
  p.datUmrt = E_DatUmrt->Datum();
  p.izip = CB_Izip->isChecked();
  p.archiv = CB_Archiv->isChecked();
  // Without adresy these ten fields keep what p already held, so boxes that show no address cannot
  // overwrite a stored one. PrevezmiAdresy copies the same ten, and a field added to one of the
  // two belongs in the other.
  if (adresy) {
    p.tUlice = E_TUlice->text();
    p.tObec = E_TObec->text();
    p.tPSC = hx::ui::HodnotaMasky(E_TPSC);
    p.tTelefon = E_TTelefon->text();
    p.tMobTelefon = E_TMobTelefon->text();
    p.tEmail = E_TEmail->text();
    p.pUlice = E_PUlice->text();
    p.pObec = E_PObec->text();
    p.pPSC = hx::ui::HodnotaMasky(E_PPSC);
    p.pTelefon = E_PTelefon->text();
  }
  // Read in either case, although its box is on the page of the permanent address. The employer's
  // address further down does not depend on adresy either.
  p.eRpPruvodka = ZjistiKod_ComboBox(c.CisErpPruvodka, CB_ErpPruvodka);
  p.matkaPriJm = E_MatkaPriJm->text();
  // An empty box gives 0, and the highest year that can be typed, 2999, fits into the 16-bit
  // field.
  p.matkaRokNar = qint16(E_MatkaRokNar->text().toInt());
  p.matkaPovolani = E_MatkaPovolani->text();
  p.otecPriJm = E_OtecPriJm->text();
  p.otecRokNar = qint16(E_OtecRokNar->text().toInt());
  p.otecPovolani = E_OtecPovolani->text();
  p.skola = E_Skola->text();
  p.trida = E_Trida->text();
  p.zamestnani = ZjistiKod_ComboBox(c.CisZamestnani, CB_Zamestnani);
  p.firma = E_ZFirma->text();
  p.povolani = E_ZPovolani->text();
  p.stredisko = E_ZStredisko->text();
  p.zUlice = E_ZUlice->text();
  p.zObec = E_ZObec->text();
  p.zPSC = hx::ui::HodnotaMasky(E_ZPSC);
  p.zTelefon = E_ZTelefon->text();
  p.komHeslo = E_KomHeslo->text();
  p.interniPoznamka = E_InterniPoznamka->toPlainText();
}

// Fills the card's fields and leaves the rest of the record alone. The box CB_PacientVPeci has no
// field here, so its state has to be taken from the control itself.
void TOvladaceDetailu::ctiKartu(TRec_KartotekaEvidence &karta, const CiselnikyRegistru &c) const {
  karta.zalKar = E_ZalKar->Datum();
  karta.kontakt = E_Kontakt->text();
  karta.osLekarICL = E_OsLekarICL->text();
  karta.osLekar = E_OsLekar->text();
  karta.poznamka = E_Poznamka->toPlainText();
  karta.skupina = E_Skupina->text();
  karta.dia = E_Dia->text();
  karta.pece = ZjistiKod_RadioGroup(c.CisPece, RG_Pece);
}

void TOvladaceDetailu::ctiPojisteni(TRec_KartotekaPojisteni &poj, const CiselnikyRegistru &c, bool stavPojisteni) const {
  const QString cislo = cisloPojistence();
  // The number decides how much is read. With one, the whole insurance is taken over. Without one,
  // the start date alone is read when stavPojisteni is set; otherwise the record stays as the
  // caller passed it, including its former number and insurer.
  if (!cislo.isEmpty()) {
    poj.cisPojist = cislo;
    poj.kodPoj = E_KodPoj->text().trimmed();
    poj.druhPojisteni = ZjistiKod_ComboBox(c.CisDruhPojisteni, CB_DruhPojisteni);
    poj.datz = E_PojistenOd->Datum();
    // The group has a box for the start and none for the end, so an insurance read from it is
    // open-ended.
    poj.datu = TDateTime::openEnd();
  } else if (stavPojisteni) {
    poj.datz = E_PojistenOd->Datum();
  }
}

// The insured number comes from the caller and not from the box, so the caller decides which
// number the registration carries. The end of the period is not set here and stays as it was in
// the record.
void TOvladaceDetailu::ctiRegistraci(TRec_KartotekaRegistrace &reg, const CiselnikyRegistru &c, const QString &cislo) const {
  reg.datz = E_RegDat->Datum();
  reg.kodReg = ZjistiKod_ComboBox(c.CisAktRegistratori, CB_Registratori);
  reg.kodICL = E_RegICL->text().trimmed();
  reg.cisPojist = cislo;
  // The insurer is read from the insurance group, so vytvorPojisteni has to have run as well as
  // vytvorRegistraci.
  reg.kodPoj = E_KodPoj->text().trimmed();
  reg.stavReg = ZjistiKod_ComboBox(c.CisStavReg, CB_RegStav);
}

// The counterpart of ctiPacienta called without adresy: it takes the permanent and the temporary
// address with their contacts from the stored record, so that writing p back does not lose them.
// The employer's address is left out, because ctiPacienta has already read it from the controls.
void PrevezmiAdresy(TRec_Kartoteka &p, const TRec_Kartoteka &ulozeny) {
  p.tUlice = ulozeny.tUlice;
  p.tObec = ulozeny.tObec;
  p.tPSC = ulozeny.tPSC;
  p.tTelefon = ulozeny.tTelefon;
  p.tMobTelefon = ulozeny.tMobTelefon;
  p.tEmail = ulozeny.tEmail;
  p.pUlice = ulozeny.pUlice;
  p.pObec = ulozeny.pObec;
  p.pPSC = ulozeny.pPSC;
  p.pTelefon = ulozeny.pTelefon;
}

} // namespace hx::registr
