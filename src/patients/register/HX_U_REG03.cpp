// The patient detail: its controls and their layout, the loads of its three modes, the behaviour of its fields,
// the checks before the save and the save itself.
#include "patients/register/HX_U_REG03.h"

#include "patients/register/HX_F_HISPOJ01.h"
#include "patients/register/HX_F_HISREG01.h"
#include "patients/register/historie.h"
#include "patients/register/kartoteka.h"
#include "patients/register/sluzby_registru.h"

#include "codebooks/practice/sluzby_ciselniku.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_RC.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/radiogroup.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include "core/data/UzivatelParametry.h"

#include <algorithm>

#include <QtCore/QTimer>
#include <QtSql/QSqlRecord>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_REG03, HX_F_REG03)

using namespace hx::registr;

namespace {

const QString kTitulek = QStringLiteral("Identifikační údaje pacienta");
const QString kChybaUdaju = QStringLiteral("Chyba zadaných údajů");

QString jenCislice(const QString &text) {
  QString s;
  for (QChar c : text)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      s += c;
  return s;
}

template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QString::fromLatin1(nazev));
  return w;
}

TVkEdit *edit(QWidget *rodic, const char *nazev, int delka) {
  auto *e = pojmenuj(new TVkEdit(rodic), nazev);
  if (delka > 0)
    e->setMaxLength(delka);
  return e;
}

TVkComboEdit *comboEdit(QWidget *rodic, const char *nazev, int delka) {
  auto *e = pojmenuj(new TVkComboEdit(rodic), nazev);
  if (delka > 0)
    e->setMaxLength(delka);
  return e;
}

TVkMaskEdit *maskEdit(QWidget *rodic, const char *nazev, const QString &maska) {
  auto *e = pojmenuj(new TVkMaskEdit(rodic), nazev);
  e->setInputMask(maska);
  return e;
}

// A code or telephone box as wide as its whole field of digits: its frame and margins (the line edit's own hint is
// 17 characters x and them), the digits and the caret.
void celeCislice(QLineEdit *e) {
  const QFontMetrics fm = e->fontMetrics();
  const int okraj = std::max(0, e->QLineEdit::sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')));
  e->setMinimumWidth(okraj + fm.horizontalAdvance(QString(e->maxLength() + 1, QLatin1Char('0'))));
}

// A label and its control into the grid; the label's buddy is the control.
void pridej(QGridLayout *g, int radek, int sloupec, const QString &popis, QWidget *w, int rozpeti = 1) {
  auto *l = new QLabel(popis, w->parentWidget());
  l->setBuddy(w);
  g->addWidget(l, radek, sloupec, Qt::AlignRight);
  g->addWidget(w, radek, sloupec + 1, 1, rozpeti);
}

// The Delete key clears the choice of a list.
class MazaniVyberu : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
      auto *box = static_cast<QComboBox *>(o);
      if (box->isEnabled()) {
        box->setCurrentIndex(-1);
        return true;
      }
    }
    return false;
  }
};

bool maPravo(const QString &kod, TTypOpravneni typ) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return false;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, kod);
  return typ == OpravneniProhlizeni ? p.p : typ == OpravneniAktualizace ? p.a : typ == OpravneniNovy ? p.n : p.z;
}

QString pracoviste() { return HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(); }

template <class Rec> void pridejOtisk(QStringList &o, const Rec &rec) {
  for (const hx::data::FieldInfo &f : Rec::recordInfo())
    o << hx::data::fieldValue(f.type, f.constMember(&rec)).toString();
}

} // namespace

THX_F_REG03::THX_F_REG03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_REG03"));
  setFormCaption(kTitulek);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  setAttribute(Qt::WA_DeleteOnClose);
  TimerOnShow = new QTimer(this);
  TimerOnShow->setObjectName(QStringLiteral("TimerOnShow"));
  TimerOnShow->setSingleShot(true);
  TimerOnShow->setInterval(1);
  connect(TimerOnShow, &QTimer::timeout, this, &THX_F_REG03::TimerOnShowTimer);
  Timer_OsLekarICL = new QTimer(this);
  Timer_OsLekarICL->setObjectName(QStringLiteral("Timer_OsLekarICL"));
  Timer_OsLekarICL->setSingleShot(true);
  Timer_OsLekarICL->setInterval(1);
  connect(Timer_OsLekarICL, &QTimer::timeout, this, [this] {
    E_OsLekarICL->setFocus();
    E_OsLekarICL->StiskniTlacitko();
  });

  const TUzivatelParametry &volby = hx::ui::UzivatelParametry();
  m_prijmeniPrvni = volby.PoradiJmenoPrijmeni != 2;
  m_mestoPrvni = volby.PoradiAdresa == 2;
  vytvorOvladace();
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
      Ciselniky.nacti();
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    }
  }
  NactiPoziciOkna(this, true);
  naplnSeznamy();
  PC_Udaje->setCurrentIndex(0);
  propojChovani();
}

THX_F_REG03::~THX_F_REG03() {
  UlozPoziciOkna(this, true);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
}

void THX_F_REG03::vytvorOvladace() {
  auto *hlavni = new QVBoxLayout(this);
  hlavni->addWidget(vytvorIdentifikaci());
  auto *stred = new QHBoxLayout;
  stred->addWidget(vytvorPojisteni(), 1);
  stred->addWidget(vytvorRegistraci(), 1);
  hlavni->addLayout(stred);
  auto *dole = new QHBoxLayout;
  dole->addWidget(vytvorStranky(), 1);
  dole->addWidget(vytvorKartu(), 1);
  hlavni->addLayout(dole, 1);

  const auto akce = [this](QAction *&a, const char *nazev, const QString &text, Qt::Key klavesa) {
    a = hx::ui::akceOkna(this, nazev, text, {}, klavesa, hx::ui::VolbaAkce::KlavesaCelehoOkna);
  };
  akce(Act_Oprava, "Act_Oprava", QStringLiteral("Oprava"), Qt::Key_F3);
  akce(Act_Uloz, "Act_Uloz", QStringLiteral("Uložení"), Qt::Key_F2);
  akce(Act_Zavrit, "Act_Zavrit", QStringLiteral("Zavřít"), Qt::Key_Escape);
  akce(Act_Zpet, "Act_Zpet", QStringLiteral("Zpět"), Qt::Key_Escape);
  const auto tlacitko = [this](QPushButton *&b, const char *nazev, QAction *a) {
    b = pojmenuj(new QPushButton(a->text(), this), nazev);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
  };
  tlacitko(B_Oprava, "B_Oprava", Act_Oprava);
  tlacitko(B_Uloz, "B_Uloz", Act_Uloz);
  tlacitko(B_Zavrit, "B_Zavrit", Act_Zavrit);
  tlacitko(B_Zpet, "B_Zpet", Act_Zpet);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  for (QPushButton *b : {B_Oprava, B_Uloz, B_Zavrit, B_Zpet})
    tlacitka->addWidget(b);
  hlavni->addLayout(tlacitka);
  connect(Act_Oprava, &QAction::triggered, this, &THX_F_REG03::Oprava);
  connect(Act_Uloz, &QAction::triggered, this, &THX_F_REG03::Uloz);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  connect(Act_Zpet, &QAction::triggered, this, &THX_F_REG03::Zpet);
  resize(1060, 690);
}

QWidget *THX_F_REG03::vytvorIdentifikaci() {
  GB_Identifikace = pojmenuj(new QGroupBox(QStringLiteral("Identifikace"), this), "GB_Identifikace");
  QWidget *r = GB_Identifikace;
  auto *g = new QGridLayout(r);
  E_RodCis = maskEdit(r, "E_RodCis", QStringLiteral("999999-9999;_"));
  E_RodCis->setFixedWidth(110);
  E_Jmeno = edit(r, "E_Jmeno", 50);
  E_Prijmeni = edit(r, "E_Prijmeni", 50);
  E_Titul = edit(r, "E_Titul", 40);
  E_TitulZa = edit(r, "E_TitulZa", 40);
  E_DatNar = pojmenuj(new TVkDateEdit(r), "E_DatNar");
  E_Rozeny = edit(r, "E_Rozeny", 50);
  E_CisOP = edit(r, "E_CisOP", 20);
  E_CsszEcp = edit(r, "E_CsszEcp", 10);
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
  TVkEdit *prvni = m_prijmeniPrvni ? E_Prijmeni : E_Jmeno;
  TVkEdit *druhe = m_prijmeniPrvni ? E_Jmeno : E_Prijmeni;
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
  g->addWidget(CB_Izip, 3, 7);
  g->addWidget(CB_Archiv, 3, 8);
  for (int s : {1, 3, 5, 7})
    g->setColumnStretch(s, 1);
  setTabOrder(E_RodCis, prvni);
  setTabOrder(prvni, druhe);
  setTabOrder(druhe, E_Titul);
  return r;
}

QWidget *THX_F_REG03::vytvorPojisteni() {
  GB_Pojisteni = pojmenuj(new QGroupBox(QStringLiteral("Pojištění"), this), "GB_Pojisteni");
  QWidget *r = GB_Pojisteni;
  auto *g = new QGridLayout(r);
  E_CisPojist = maskEdit(r, "E_CisPojist", QStringLiteral("999999-9999;_"));
  E_CisPojist->setFixedWidth(110);
  E_KodPoj = comboEdit(r, "E_KodPoj", 3);
  E_KodPoj->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), E_KodPoj));
  E_KodPoj->setFixedWidth(80);
  B_HistoriePoj = pojmenuj(new QPushButton(QStringLiteral("Historie &poj."), r), "B_HistoriePoj");
  B_HistoriePoj->setAutoDefault(false);
  CB_DruhPojisteni = pojmenuj(new TVkComboBox(r), "CB_DruhPojisteni");
  E_PojistenOd = pojmenuj(new TVkDateEdit(r), "E_PojistenOd");
  pridej(g, 0, 0, QStringLiteral("Č. pojištěnce:"), E_CisPojist);
  pridej(g, 0, 2, QStringLiteral("Zdr. pojišťovna:"), E_KodPoj);
  g->addWidget(B_HistoriePoj, 0, 4);
  pridej(g, 1, 0, QStringLiteral("Druh pojištění:"), CB_DruhPojisteni, 3);
  pridej(g, 2, 0, QStringLiteral("Pojištěn od:"), E_PojistenOd);
  g->setColumnStretch(3, 1);
  return r;
}

QWidget *THX_F_REG03::vytvorRegistraci() {
  GB_Registrace = pojmenuj(new QGroupBox(QStringLiteral("Registrace"), this), "GB_Registrace");
  QWidget *r = GB_Registrace;
  auto *g = new QGridLayout(r);
  CB_Registratori = pojmenuj(new TVkComboBox(r), "CB_Registratori");
  CB_Zaregistrovan = pojmenuj(new QCheckBox(QStringLiteral("Zaregistrován"), r), "CB_Zaregistrovan");
  E_RegDat = pojmenuj(new TVkDateEdit(r), "E_RegDat");
  B_HistorieReg = pojmenuj(new QPushButton(QStringLiteral("Historie &reg."), r), "B_HistorieReg");
  B_HistorieReg->setAutoDefault(false);
  E_RegICL = comboEdit(r, "E_RegICL", 8);
  E_RegICL->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), E_RegICL));
  celeCislice(E_RegICL);
  B_KontrolaReg = pojmenuj(new QPushButton(QStringLiteral("Kontrola reg."), r), "B_KontrolaReg");
  B_KontrolaReg->setAutoDefault(false);
  CB_RegStav = pojmenuj(new TVkComboBox(r), "CB_RegStav");
  g->addWidget(CB_Registratori, 0, 0, 1, 4);
  g->addWidget(B_HistorieReg, 0, 4);
  g->addWidget(CB_Zaregistrovan, 1, 0);
  pridej(g, 1, 1, QStringLiteral("dne:"), E_RegDat);
  g->addWidget(B_KontrolaReg, 1, 4);
  pridej(g, 2, 0, QStringLiteral("IČL:"), E_RegICL);
  pridej(g, 2, 2, QStringLiteral("Stav:"), CB_RegStav, 3);
  g->setColumnStretch(3, 1);
  return r;
}

QWidget *THX_F_REG03::vytvorStranky() {
  PC_Udaje = pojmenuj(new QTabWidget(this), "PC_Udaje");
  const auto stranka = [this](const char *nazev, const QString &titulek) {
    auto *s = pojmenuj(new QWidget(PC_Udaje), nazev);
    PC_Udaje->addTab(s, titulek);
    return s;
  };
  // A street, a postcode edited as "123 45" and a town: the order of postcode and town follows the user's
  // option.
  const auto adresa = [this](QWidget *s, QGridLayout *g, TVkEdit *&ulice, TVkComboEdit *&psc, TVkComboEdit *&obec,
                             const char *nUlice, const char *nPsc, const char *nObec) {
    ulice = edit(s, nUlice, 50);
    psc = comboEdit(s, nPsc, 0);
    psc->setInputMask(QStringLiteral("999 99;_"));
    psc->setFixedWidth(90);
    obec = comboEdit(s, nObec, 50);
    pridej(g, 0, 0, QStringLiteral("Ulice:"), ulice, 3);
    if (m_mestoPrvni) {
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
  celeCislice(E_TTelefon);
  celeCislice(E_TMobTelefon);
  E_TEmail = edit(s, "E_TEmail", 50);
  CB_ErpPruvodka = pojmenuj(new TVkComboBox(s), "CB_ErpPruvodka");
  pridej(g, 2, 0, QStringLiteral("Tel.:"), E_TTelefon);
  pridej(g, 2, 2, QStringLiteral("Mob.tel.:"), E_TMobTelefon);
  pridej(g, 3, 0, QStringLiteral("Email:"), E_TEmail, 3);
  pridej(g, 4, 0, QStringLiteral("Průvodky eReceptů elektronicky:"), CB_ErpPruvodka, 3);
  g->setRowStretch(5, 1);

  s = stranka("TS_PBydliste", QStringLiteral("Přechodné bydliště"));
  g = new QGridLayout(s);
  adresa(s, g, E_PUlice, E_PPSC, E_PObec, "E_PUlice", "E_PPSC", "E_PObec");
  E_PTelefon = edit(s, "E_PTelefon", 30);
  celeCislice(E_PTelefon);
  pridej(g, 2, 0, QStringLiteral("Telefon:"), E_PTelefon);
  g->setRowStretch(3, 1);

  s = stranka("TS_Rodice", QStringLiteral("Rodiče"));
  g = new QGridLayout(s);
  const auto rok = [](QWidget *s, const char *nazev) {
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

  s = stranka("TS_Skola", QStringLiteral("Škola"));
  g = new QGridLayout(s);
  E_Skola = edit(s, "E_Skola", 20);
  E_Trida = edit(s, "E_Trida", 20);
  pridej(g, 0, 0, QStringLiteral("Škola:"), E_Skola);
  pridej(g, 1, 0, QStringLiteral("Třída:"), E_Trida);
  g->setColumnStretch(1, 1);
  g->setRowStretch(2, 1);

  s = stranka("TS_Zamestnani", QStringLiteral("Zaměstnání"));
  auto *z = new QVBoxLayout(s);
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

  s = stranka("TS_Duverne", QStringLiteral("Důvěrné"));
  g = new QGridLayout(s);
  E_KomHeslo = edit(s, "E_KomHeslo", 20);
  E_InterniPoznamka = pojmenuj(new TVkMemo(s), "E_InterniPoznamka");
  pridej(g, 0, 0, QStringLiteral("Heslo pro sdělování výsledků:"), E_KomHeslo);
  auto *l = new QLabel(QStringLiteral("Interní poznámky:"), s);
  l->setBuddy(E_InterniPoznamka);
  g->addWidget(l, 1, 0, 1, 2);
  g->addWidget(E_InterniPoznamka, 2, 0, 1, 2);
  g->setColumnStretch(1, 1);
  return PC_Udaje;
}

QWidget *THX_F_REG03::vytvorKartu() {
  GB_Karta = pojmenuj(new QGroupBox(QStringLiteral("Karta pacienta na pracovišti"), this), "GB_Karta");
  QWidget *r = GB_Karta;
  auto *g = new QGridLayout(r);
  CB_PacientVPeci = pojmenuj(new QCheckBox(QStringLiteral("Pacient v péči"), r), "CB_PacientVPeci");
  RG_Pece = pojmenuj(new hx::ui::RadioGroup(r), "RG_Pece");
  RG_Pece->setTitle(QStringLiteral("Péče"));
  RG_Pece->setColumns(3);
  RG_Pece->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  E_ZalKar = pojmenuj(new TVkDateEdit(r), "E_ZalKar");
  E_Kontakt = edit(r, "E_Kontakt", 100);
  E_OsLekarICL = comboEdit(r, "E_OsLekarICL", 60);
  E_OsLekar = edit(r, "E_OsLekar", 60);
  E_Dia = comboEdit(r, "E_Dia", 5);
  E_Dia->setFixedWidth(80);
  E_Poznamka = pojmenuj(new TVkMemo(r), "E_Poznamka");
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

void THX_F_REG03::naplnSeznamy() {
  Napln_ComboBox(Ciselniky.CisNarodnosti, CB_Narodnost);
  Napln_ComboBox(Ciselniky.CisStPrislusnosti, CB_StPrislusnost);
  Napln_ComboBox(Ciselniky.CisStavy, CB_Stav);
  Napln_ComboBox(Ciselniky.CisZamestnani, CB_Zamestnani);
  Napln_ComboBox(Ciselniky.CisPohlavi, CB_Pohlavi);
  Napln_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori);
  Napln_RadioGroup(Ciselniky.CisPece, RG_Pece);
  Napln_ComboBox(Ciselniky.CisStavReg, CB_RegStav);
  Napln_ComboBox(Ciselniky.CisDruhPojisteni, CB_DruhPojisteni);
  Napln_ComboBox(Ciselniky.CisErpPruvodka, CB_ErpPruvodka);
  auto *mazani = new MazaniVyberu(this);
  for (QComboBox *b : {static_cast<QComboBox *>(CB_Pohlavi), static_cast<QComboBox *>(CB_Stav),
                       static_cast<QComboBox *>(CB_Narodnost), static_cast<QComboBox *>(CB_StPrislusnost),
                       static_cast<QComboBox *>(CB_Zamestnani), static_cast<QComboBox *>(CB_DruhPojisteni),
                       static_cast<QComboBox *>(CB_ErpPruvodka)})
    b->installEventFilter(mazani);
}

void THX_F_REG03::propojChovani() {
  // The first letter of names, streets and towns is made upper case while typing.
  for (QLineEdit *e : std::initializer_list<QLineEdit *>{E_Jmeno, E_Prijmeni, E_Rozeny, E_TUlice, E_TObec, E_PUlice,
                                                           E_PObec, E_ZUlice, E_ZObec})
    connect(e, &QLineEdit::textEdited, this, [e](const QString &text) {
      const QString velke = VelkePrvniPismeno(text);
      if (velke == text)
        return;
      const int kurzor = e->cursorPosition();
      e->setText(velke);
      e->setCursorPosition(kurzor);
    });
  for (QWidget *w : std::initializer_list<QWidget *>{E_RodCis, E_DatNar, E_DatUmrt, E_Rozeny, E_KomHeslo, E_OsLekar,
                                                       E_OsLekarICL})
    w->installEventFilter(this);
  connect(E_RodCis, &QLineEdit::textChanged, this, &THX_F_REG03::ZmenaRodCis);
  connect(E_RodCis, &QLineEdit::textEdited, this, [this] { m_psanoPredNactenim = m_psanoPredNactenim || !m_nacteno; });
  connect(E_CisPojist, &QLineEdit::textChanged, this, [this] {
    if (!m_plneni)
      NastavPovoleni();
  });
  connect(E_PojistenOd, &QDateEdit::dateChanged, this, &THX_F_REG03::ZmenaPojistenOd);
  connect(CB_Zaregistrovan, &QCheckBox::clicked, this, &THX_F_REG03::KlikZaregistrovan);
  connect(CB_Registratori, &QComboBox::currentIndexChanged, this, &THX_F_REG03::ZmenaRegistratora);
  connect(CB_PacientVPeci, &QCheckBox::clicked, this, &THX_F_REG03::NastavPovoleniKarty);
  connect(B_HistoriePoj, &QPushButton::clicked, this, &THX_F_REG03::HistoriePojisteni);
  connect(B_HistorieReg, &QPushButton::clicked, this, &THX_F_REG03::HistorieRegistraci);
  connect(B_KontrolaReg, &QPushButton::clicked, this, &THX_F_REG03::KontrolaRegistrace);
  connect(E_Dia, &QLineEdit::textEdited, this, [this](const QString &t) {
    if (t != t.toUpper()) {
      const int k = E_Dia->cursorPosition();
      E_Dia->setText(t.toUpper());
      E_Dia->setCursorPosition(k);
    }
  });

  // The pick buttons: a picker of another module, or nothing while that module is not built.
  const auto vyber = [this](TVkComboEdit *pole, auto volani) {
    connect(pole, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [pole, volani] {
      QString kod = pole->text().trimmed();
      if (volani(kod))
        pole->setText(kod);
    });
  };
  vyber(E_KodPoj, [](QString &k) { return VyberKodCisPoj(k); });
  vyber(E_RegICL, [](QString &k) { return VyberKodCisLek(k); });
  vyber(E_OsLekarICL, [](QString &k) { return VyberKodCisZad(k); });
  vyber(E_Dia, [](QString &k) { return VyberKodCisMKN(k); });
  vyber(E_Skupina, [](QString &k) { return VyberKodCisSkupPac(k, pracoviste()); });
  // The municipality's picker fills both the postcode and the town of its address.
  const auto obec = [this](TVkComboEdit *psc, TVkComboEdit *mesto) {
    const auto vybrat = [psc, mesto] {
      QString kod = jenCislice(psc->text()), nazev = mesto->text().trimmed();
      if (VyberCisObce(kod, nazev)) {
        psc->setText(kod);
        mesto->setText(nazev);
      }
    };
    connect(psc, &hx::ui::VkEditSTlacitkem::ButtonClick, this, vybrat);
    connect(mesto, &hx::ui::VkEditSTlacitkem::ButtonClick, this, vybrat);
  };
  obec(E_TPSC, E_TObec);
  obec(E_PPSC, E_PObec);
  obec(E_ZPSC, E_ZObec);
}

// Entry operations.

bool THX_F_REG03::otevri(TRec_Kartoteka &rec, TTypOperace operace, TTypOpravneni pravo) {
  RezimDetailPacienta = false;
  VysledekFormular = false;
  if (!hx::session::MaPravo(QStringLiteral("REG"), pravo, kTitulek))
    return false;
  TypOperace = operace;
  Akt_Rec_Kartoteka = operace == OperaceNovy ? TRec_Kartoteka{} : rec;
  m_zobrazitAdresy = maPravo(QStringLiteral("REG_Bydliste"), OpravneniProhlizeni);
  m_zmenaAdres = m_zobrazitAdresy && maPravo(QStringLiteral("REG_Bydliste"), OpravneniAktualizace);
  ShowModal();
  return VysledekFormular;
}

void THX_F_REG03::DetailPacienta(TRec_Kartoteka &Rec_Kartoteka) {
  if (!otevri(Rec_Kartoteka, OperaceDetail, OpravneniProhlizeni) && !m_nacteno)
    return;
  Rec_Kartoteka = Akt_Rec_Kartoteka;
}

bool THX_F_REG03::OpravaPacienta(TRec_Kartoteka &Rec_Kartoteka) {
  const bool ulozeno = otevri(Rec_Kartoteka, OperaceOprava, OpravneniAktualizace);
  if (ulozeno)
    Rec_Kartoteka = Akt_Rec_Kartoteka;
  return ulozeno;
}

bool THX_F_REG03::NovyPacient(TRec_Kartoteka &Rec_Kartoteka) {
  const bool ulozeno = otevri(Rec_Kartoteka, OperaceNovy, OpravneniNovy);
  if (ulozeno)
    Rec_Kartoteka = Akt_Rec_Kartoteka;
  return ulozeno;
}

void THX_F_REG03::AktualizacePojisteni(const QString &KodPoj) {
  if (!m_zamceno)
    return;
  try {
    hx::data::spust(db(), QStringLiteral("update Kartoteka set kodPoj = ? where id = ?"),
                    {hodnotaTextu(KodPoj), Akt_Rec_Kartoteka.id});
    HX_F_DM->TransakceCommitForm(ADO_SpojeniUpdate);
    m_zamceno = false;
  } catch (const EHX_Databaze &e) {
    HX_F_DM->TransakceRollbackForm(ADO_SpojeniUpdate);
    m_zamceno = false;
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  if (!zamkni())
    HX_F_DM->ZobrazInfZamceno();
}

// Loading.

void THX_F_REG03::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (!m_nacteno) {
    // Keys typed while the window opens go where a new patient or a correction starts, not into the first
    // box of the window.
    if (TypOperace != OperaceDetail)
      E_RodCis->setFocus();
    TimerOnShow->start();
  }
}

void THX_F_REG03::TimerOnShowTimer() {
  TimerOnShow->stop();
  VysledekFormular = false;
  Nacti();
}

void THX_F_REG03::Nacti() {
  // A birth number typed before the new patient's empty form was loaded is his: it is typed in again once the
  // form stands, so that the insured number and the duplicate look-up follow it as they follow typing.
  const bool psano = m_psanoPredNactenim && TypOperace == OperaceNovy;
  const QString napsano = psano ? E_RodCis->text() : QString();
  const int kurzor = E_RodCis->cursorPosition();
  m_psanoPredNactenim = false;
  m_nacteno = false;
  m_plneni = true;
  try {
    switch (TypOperace) {
    case OperaceOprava:
      if (!NactiOpravu()) {
        m_plneni = false;
        return;
      }
      break;
    case OperaceNovy:
      NactiNovy();
      break;
    default:
      NactiDetail();
      break;
    }
  } catch (const EHX_Databaze &e) {
    m_plneni = false;
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    setModalResult(mrCancel);
    return;
  }
  m_plneni = false;
  NastavPovoleni();
  RodCis_PredEditaci = rodneCislo();
  m_otisk = otisk(CtiFormular());
  m_nacteno = true;
  if (psano) {
    E_RodCis->setText(napsano);
    E_RodCis->setCursorPosition(kurzor);
  }
  Q_EMIT Nacteno();
}

bool THX_F_REG03::zamkni() {
  m_zamceno = false;
  try {
    TRec_Kartoteka rec;
    if (!ZamkniPacientaVNoveTransakci(ADO_SpojeniUpdate, Akt_Rec_Kartoteka.id, rec))
      return false;
    Akt_Rec_Kartoteka = rec;
    m_zamceno = true;
    return true;
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    return false;
  }
}

void THX_F_REG03::uvolniZamek() {
  m_zamceno = false;
  if (HX_F_DM)
    HX_F_DM->TransakceCommitForm(ADO_SpojeniUpdate);
}

bool THX_F_REG03::nactiPacienta() {
  QSqlRecord r;
  TRec_Kartoteka p;
  if (!hx::data::prvniRadek(db(), QStringLiteral("select * from Kartoteka where id = ?"), {Akt_Rec_Kartoteka.id}, r) ||
      !NaplnRec_Kartoteka(r, p))
    return false;
  Akt_Rec_Kartoteka = p;
  return true;
}

void THX_F_REG03::nactiKartu() {
  Rec_KartotekaEvidence = TRec_KartotekaEvidence{};
  if (pracoviste().isEmpty())
    return;
  QSqlRecord r;
  TRec_KartotekaEvidence k;
  if (hx::data::prvniRadek(db(), QStringLiteral("select * from KartotekaEvidence where pacId = ? and pracoviste = ?"),
                           {Akt_Rec_Kartoteka.id, pracoviste()}, r) &&
      NaplnRec_KartotekaEvidence(r, k))
    Rec_KartotekaEvidence = k;
  ZobrazKartu();
}

void THX_F_REG03::NactiDetail() {
  RezimDetailPacienta = true;
  PresetRegistratoru();
  uvolniZamek();
  if (!nactiPacienta())
    throw EHX_Databaze(QStringLiteral("Pacient nebyl v kartotéce nalezen."));
  ZobrazPacienta(Akt_Rec_Kartoteka);
  nactiKartu();
  NactiPojisteni();
  NactiRegistraci();
  NastavRezim();
  B_Zavrit->setFocus();
}

bool THX_F_REG03::NactiOpravu() {
  PresetRegistratoru();
  // The row is locked before it is read, so that the form shows what the save will change.
  setEnabled(false);
  const bool zamceno = zamkni();
  setEnabled(true);
  if (!zamceno) {
    HX_F_DM->ZobrazInfZamceno();
    if (RezimDetailPacienta) {
      TypOperace = OperaceDetail;
      NactiDetail();
      m_plneni = false;
      m_nacteno = true;
    } else {
      setModalResult(mrCancel);
    }
    return false;
  }
  Akt_Rec_Kartoteka.tTelefon = OdstranMezeryCisla(Akt_Rec_Kartoteka.tTelefon);
  Akt_Rec_Kartoteka.tMobTelefon = OdstranMezeryCisla(Akt_Rec_Kartoteka.tMobTelefon);
  ZobrazPacienta(Akt_Rec_Kartoteka);
  nactiKartu();
  NactiPojisteni();
  NactiRegistraci();
  NastavRezim();
  E_RodCis->setFocus();
  return true;
}

void THX_F_REG03::NactiNovy() {
  uvolniZamek();
  HX_F_DM->TransakceBeginForm(ADO_SpojeniUpdate);
  PresetRegistratoru();
  Akt_Rec_Kartoteka = TRec_Kartoteka{};
  ZobrazPacienta(Akt_Rec_Kartoteka);
  Rec_KartotekaEvidence = TRec_KartotekaEvidence{};
  if (!pracoviste().isEmpty()) {
    Rec_KartotekaEvidence.zalKar = TDateTime::today();
    Rec_KartotekaEvidence.pece = Ciselniky.CisPece.VychoziKod;
  }
  ZobrazKartu();
  StavPojisteni = false;
  Akt_Rec_KartotekaPojisteni = TRec_KartotekaPojisteni{};
  E_CisPojist->clear();
  TRec_CisPoj poj;
  E_KodPoj->setText(NactiRec_CisPoj_Vychozi(poj) ? poj.kodpoj : QString());
  NastavKod_ComboBox(Ciselniky.CisDruhPojisteni, CB_DruhPojisteni, QStringLiteral("1"));
  E_PojistenOd->setDatum(TDateTime::fromDate(1992, 1, 1));
  StavRegistrace = false;
  Akt_Rec_KartotekaRegistrace = TRec_KartotekaRegistrace{};
  CB_Zaregistrovan->setChecked(false);
  E_RegDat->setDatum(TDateTime::today());
  E_RegICL->setText(HX_F_DM->Rec_Param_DokPoj.ICP);
  NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Ciselniky.CisStavReg.VychoziKod);
  NastavRezim();
  E_RodCis->setFocus();
}

void THX_F_REG03::PresetRegistratoru() {
  const bool jsou = !Ciselniky.CisAktRegistratori.IsEmpty();
  GB_Registrace->setEnabled(jsou);
  if (!jsou)
    return;
  const bool puvodni = m_plneni;
  m_plneni = true;
  NastavKod_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori,
                     CiselnikyRegistru::vychoziNeboPrvni(Ciselniky.CisAktRegistratori));
  m_plneni = puvodni;
}

void THX_F_REG03::NactiPojisteni() {
  TRec_KartotekaPojisteni rec;
  StavPojisteni = NactiPosledniPojisteni(db(), Akt_Rec_Kartoteka.id, rec);
  Akt_Rec_KartotekaPojisteni = StavPojisteni ? rec : TRec_KartotekaPojisteni{};
  const bool puvodni = m_plneni;
  m_plneni = true;
  E_CisPojist->setText(Akt_Rec_KartotekaPojisteni.cisPojist);
  E_KodPoj->setText(Akt_Rec_KartotekaPojisteni.kodPoj);
  NastavKod_ComboBox(Ciselniky.CisDruhPojisteni, CB_DruhPojisteni, Akt_Rec_KartotekaPojisteni.druhPojisteni.trimmed());
  E_PojistenOd->setDatum(Akt_Rec_KartotekaPojisteni.datz);
  m_plneni = puvodni;
}

void THX_F_REG03::NactiRegistraci() {
  const QString kod = ZjistiKod_ComboBox(Ciselniky.CisAktRegistratori, CB_Registratori);
  TRec_KartotekaRegistrace rec;
  StavRegistrace = !kod.isEmpty() && TypOperace != OperaceNovy && NactiOtevrenouRegistraci(db(), Akt_Rec_Kartoteka.id, kod, rec);
  Akt_Rec_KartotekaRegistrace = StavRegistrace ? rec : TRec_KartotekaRegistrace{};
  const bool puvodni = m_plneni;
  m_plneni = true;
  CB_Zaregistrovan->setChecked(StavRegistrace);
  E_RegDat->setDatum(Akt_Rec_KartotekaRegistrace.datz);
  E_RegICL->setText(Akt_Rec_KartotekaRegistrace.kodICL);
  NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Akt_Rec_KartotekaRegistrace.stavReg);
  m_plneni = puvodni;
}

void THX_F_REG03::ZobrazPacienta(const TRec_Kartoteka &p) {
  const bool puvodni = m_plneni;
  m_plneni = true;
  E_RodCis->setText(p.rodCis);
  E_Jmeno->setText(p.jmeno);
  E_Prijmeni->setText(p.prijmeni);
  E_Titul->setText(p.titul);
  E_TitulZa->setText(p.titulZa);
  E_DatNar->setDatum(p.datNar);
  E_Rozeny->setText(p.rodnePrijmeni);
  E_CisOP->setText(p.cisOP);
  E_CsszEcp->setText(p.csszEcp);
  NastavKod_ComboBox(Ciselniky.CisPohlavi, CB_Pohlavi, p.pohlavi);
  NastavKod_ComboBox(Ciselniky.CisStavy, CB_Stav, p.stav);
  NastavKod_ComboBox(Ciselniky.CisNarodnosti, CB_Narodnost, p.narodnost);
  NastavKod_ComboBox(Ciselniky.CisStPrislusnosti, CB_StPrislusnost, p.stPrislusnost);
  E_DatUmrt->setDatum(p.datUmrt);
  CB_Izip->setChecked(p.izip);
  CB_Archiv->setChecked(p.archiv);
  // Addresses and contacts are shown only to a user with the view right on them.
  const bool a = m_zobrazitAdresy;
  E_TUlice->setText(a ? p.tUlice : QString());
  E_TPSC->setText(a ? p.tPSC : QString());
  E_TObec->setText(a ? p.tObec : QString());
  E_TTelefon->setText(a ? p.tTelefon : QString());
  E_TMobTelefon->setText(a ? p.tMobTelefon : QString());
  E_TEmail->setText(a ? p.tEmail : QString());
  E_PUlice->setText(a ? p.pUlice : QString());
  E_PPSC->setText(a ? p.pPSC : QString());
  E_PObec->setText(a ? p.pObec : QString());
  E_PTelefon->setText(a ? p.pTelefon : QString());
  NastavKod_ComboBox(Ciselniky.CisErpPruvodka, CB_ErpPruvodka, p.eRpPruvodka);
  E_MatkaPriJm->setText(p.matkaPriJm);
  E_MatkaRokNar->setText(p.matkaRokNar ? QString::number(p.matkaRokNar) : QString());
  E_MatkaPovolani->setText(p.matkaPovolani);
  E_OtecPriJm->setText(p.otecPriJm);
  E_OtecRokNar->setText(p.otecRokNar ? QString::number(p.otecRokNar) : QString());
  E_OtecPovolani->setText(p.otecPovolani);
  E_Skola->setText(p.skola);
  E_Trida->setText(p.trida);
  NastavKod_ComboBox(Ciselniky.CisZamestnani, CB_Zamestnani, p.zamestnani);
  E_ZFirma->setText(p.firma);
  E_ZPovolani->setText(p.povolani);
  E_ZStredisko->setText(p.stredisko);
  E_ZUlice->setText(p.zUlice);
  E_ZPSC->setText(p.zPSC);
  E_ZObec->setText(p.zObec);
  E_ZTelefon->setText(p.zTelefon);
  E_KomHeslo->setText(p.komHeslo);
  E_InterniPoznamka->setPlainText(p.interniPoznamka);
  m_plneni = puvodni;
}

void THX_F_REG03::ZobrazKartu() {
  if (pracoviste().isEmpty())
    return;
  const TRec_KartotekaEvidence &k = Rec_KartotekaEvidence;
  // A card stored without a care code is still the patient's card: it is shown as in care, so that a save
  // without a change keeps it.
  const bool vPeci = !k.pece.isEmpty() || k.id != 0;
  CB_PacientVPeci->setChecked(vPeci);
  if (!vPeci) {
    NastavKod_RadioGroup(Ciselniky.CisPece, RG_Pece, Ciselniky.CisPece.VychoziKod);
    return;
  }
  E_ZalKar->setDatum(k.zalKar);
  E_Kontakt->setText(k.kontakt);
  E_OsLekarICL->setText(k.osLekarICL);
  E_OsLekar->setText(k.osLekar);
  E_Poznamka->setPlainText(k.poznamka);
  E_Skupina->setText(k.skupina);
  E_Dia->setText(k.dia);
  NastavKod_RadioGroup(Ciselniky.CisPece, RG_Pece, k.pece);
}

void THX_F_REG03::nastavCteni(bool cteni) {
  const QList<QWidget *> vse = findChildren<QWidget *>();
  for (QWidget *w : vse) {
    if (auto *e = qobject_cast<QLineEdit *>(w))
      e->setReadOnly(cteni);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
      m->setReadOnly(cteni);
    else if (auto *d = qobject_cast<QDateEdit *>(w))
      d->setReadOnly(cteni);
    else if (qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<hx::ui::RadioGroup *>(w))
      w->setEnabled(!cteni);
  }
}

void THX_F_REG03::NastavRezim() {
  static const char *const kPripony[] = {" - detail pacienta", " - oprava", " - nový pacient"};
  const int i = TypOperace == OperaceOprava ? 1 : TypOperace == OperaceNovy ? 2 : 0;
  setWindowTitle(kTitulek + QString::fromUtf8(kPripony[i]));
  if (QWidget *okno = Okno(); okno != this)
    okno->setWindowTitle(windowTitle());
  const bool detail = TypOperace == OperaceDetail;
  nastavCteni(detail);
  B_HistoriePoj->setEnabled(TypOperace == OperaceOprava);
  B_HistorieReg->setEnabled(TypOperace == OperaceOprava);
  B_Oprava->setVisible(detail);
  Act_Oprava->setEnabled(detail);
  B_Uloz->setVisible(!detail);
  Act_Uloz->setEnabled(!detail);
  B_Uloz->setDefault(!detail);
  const bool zpet = !detail && RezimDetailPacienta;
  B_Zpet->setVisible(zpet);
  Act_Zpet->setEnabled(zpet);
  B_Zavrit->setVisible(!zpet);
  Act_Zavrit->setEnabled(!zpet);
  TlacitkoZrusit = zpet ? B_Zpet : B_Zavrit;
  CB_PacientVPeci->setEnabled(!detail && !pracoviste().isEmpty());
  // Addresses and contacts: shown with the view right, editable only with the update right.
  for (QWidget *w : std::initializer_list<QWidget *>{E_TUlice, E_TPSC, E_TObec, E_TTelefon, E_TMobTelefon, E_TEmail,
                                                       E_PUlice, E_PPSC, E_PObec, E_PTelefon})
    w->setEnabled(m_zobrazitAdresy && (detail || m_zmenaAdres));
}

void THX_F_REG03::NastavPovoleni() {
  if (TypOperace == OperaceDetail)
    return;
  const bool cislo = !cisloPojistence().isEmpty();
  E_KodPoj->setEnabled(cislo);
  CB_DruhPojisteni->setEnabled(cislo);
  E_PojistenOd->setEnabled(cislo || StavPojisteni);
  if (!Ciselniky.CisAktRegistratori.IsEmpty()) {
    const bool zaregistrovan = CB_Zaregistrovan->isChecked();
    CB_Zaregistrovan->setEnabled(cislo);
    E_RegDat->setEnabled(cislo ? zaregistrovan || StavRegistrace : StavRegistrace);
    E_RegICL->setEnabled(cislo && zaregistrovan);
    CB_RegStav->setEnabled(cislo && zaregistrovan);
  }
  NastavPovoleniKarty();
}

void THX_F_REG03::NastavPovoleniKarty() {
  if (TypOperace == OperaceDetail)
    return;
  const bool karta = CB_PacientVPeci->isChecked() && !pracoviste().isEmpty();
  for (QWidget *w : std::initializer_list<QWidget *>{RG_Pece, E_ZalKar, E_Kontakt, E_OsLekarICL, E_OsLekar, E_Dia,
                                                       E_Poznamka, E_Skupina})
    w->setEnabled(karta);
}

// Field behaviour.

QString THX_F_REG03::rodneCislo() const { return jenCislice(E_RodCis->text()); }
QString THX_F_REG03::cisloPojistence() const { return jenCislice(E_CisPojist->text()); }

QString THX_F_REG03::kodZ(const THX_F_Ciselnik &cis, const TVkComboBox *box) const { return ZjistiKod_ComboBox(cis, box); }

bool THX_F_REG03::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn && !m_plneni) {
    if (watched == E_RodCis)
      RodCis_PredEditaci = rodneCislo();
    else if (watched == E_DatNar || watched == E_DatUmrt)
      VstupDatNar();
    else if (watched == E_Rozeny || watched == E_KomHeslo)
      VstupRozeny();
    else if (watched == E_OsLekar)
      VstupOsLekar();
  } else if (watched == E_OsLekarICL && event->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent *>(event)->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && EnterOsLekarICL())
      return true;
  }
  return TVkForm::eventFilter(watched, event);
}

void THX_F_REG03::ZmenaRodCis() {
  if (m_plneni)
    return;
  const QString rc = rodneCislo();
  // An insured number equal to the birth number follows its edits.
  if (cisloPojistence() == RodCis_PredEditaci) {
    E_CisPojist->setText(rc);
    RodCis_PredEditaci = rc;
  }
  if (TypOperace != OperaceNovy || rc.size() <= 8)
    return;
  TRec_Kartoteka jiny;
  try {
    if (!NactiPacientaRC(db(), rc, jiny))
      return;
  } catch (const EHX_Databaze &) {
    return;
  }
  const QString adresa = jiny.pUlice.trimmed().isEmpty() ? SestavAdresu(jiny.tUlice, jiny.tObec, jiny.tPSC)
                                                          : SestavAdresu(jiny.pUlice, jiny.pObec, jiny.pPSC);
  const QString text = QStringLiteral("Pod uvedeným rodným číslem je v registru zapsán jiný pacient.\n\n") +
                       SestavJmeno(jiny.titul, jiny.prijmeni, jiny.jmeno, jiny.titulZa) + QLatin1Char('\n') + adresa +
                       QStringLiteral("\n\nPřejete si upravit jeho údaje?");
  if (hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Duplicitní rodné číslo"), text,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  // The new patient's empty transaction ends; the found patient is corrected instead.
  HX_F_DM->TransakceRollbackForm(ADO_SpojeniUpdate);
  TypOperace = OperaceOprava;
  RezimDetailPacienta = false;
  Akt_Rec_Kartoteka = jiny;
  m_nacteno = false;
  QTimer::singleShot(0, this, [this] { TimerOnShow->start(); });
}

void THX_F_REG03::VstupDatNar() {
  if (TypOperace == OperaceDetail || rodneCislo().isEmpty())
    return;
  // The sex comes from the same decoding of the birth number; a sex the user chose stays.
  if (CB_Pohlavi->currentIndex() < 0)
    if (const QString pohlavi = ZjistiPohlaviRC(rodneCislo()); !pohlavi.isEmpty())
      NastavKod_ComboBox(Ciselniky.CisPohlavi, CB_Pohlavi, pohlavi);
  if (!E_DatNar->JePrazdne())
    return;
  TDateTime d;
  if (ZjistiDatumNarozeni(rodneCislo(), d))
    E_DatNar->setDatum(d);
}

void THX_F_REG03::VstupRozeny() {
  if (TypOperace != OperaceNovy || !E_Rozeny->text().isEmpty() || E_Prijmeni->text().trimmed().isEmpty())
    return;
  const QString rc = rodneCislo();
  if (rc.isEmpty())
    return;
  const QString pohlavi = ZjistiPohlaviRC(rc);
  if (pohlavi == QLatin1String("M") || (pohlavi == QLatin1String("F") && ZjistiVekRC(rc, TDateTime::today()) < 18))
    E_Rozeny->setText(E_Prijmeni->text());
}

void THX_F_REG03::ZmenaPojistenOd() {
  if (m_plneni || TypOperace != OperaceOprava || !StavPojisteni || !StavRegistrace || E_PojistenOd->JePrazdne())
    return;
  // A registration that began with the current insurance moves with the new insurance period.
  const TDateTime od = E_PojistenOd->Datum();
  if (od > Akt_Rec_KartotekaPojisteni.datz && Akt_Rec_KartotekaRegistrace.datz == Akt_Rec_KartotekaPojisteni.datz) {
    E_RegDat->setDatum(od);
    NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Ciselniky.CisStavReg.VychoziKod);
  }
}

void THX_F_REG03::KlikZaregistrovan() {
  NastavPovoleni();
  if (!CB_Zaregistrovan->isChecked())
    return;
  if (StavRegistrace) {
    NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Akt_Rec_KartotekaRegistrace.stavReg);
    return;
  }
  E_RegDat->setDatum(TDateTime::today());
  E_RegICL->setText(HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.ICP : QString());
  NastavKod_ComboBox(Ciselniky.CisStavReg, CB_RegStav, Ciselniky.CisStavReg.VychoziKod);
}

void THX_F_REG03::ZmenaRegistratora() {
  if (m_plneni || !m_nacteno)
    return;
  try {
    NactiRegistraci();
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  NastavPovoleni();
}

void THX_F_REG03::VstupOsLekar() {
  if (TypOperace == OperaceDetail || !E_OsLekar->text().isEmpty() || E_OsLekarICL->text().trimmed().isEmpty())
    return;
  E_OsLekar->setText(JmenoOsetrujicihoLekare(E_OsLekarICL->text().trimmed(), TDateTime::today()));
}

bool THX_F_REG03::EnterOsLekarICL() {
  const QString text = E_OsLekarICL->text().trimmed();
  if (TypOperace == OperaceDetail || text.isEmpty() || JeCiselnyText(text))
    return false;
  QStringList nalezene;
  try {
    nalezene = ZadateleDleNazvu(db(), text);
  } catch (const EHX_Databaze &) {
  }
  if (nalezene.size() == 1) {
    E_OsLekarICL->setText(nalezene.first());
    return true;
  }
  Timer_OsLekarICL->start();
  return true;
}

void THX_F_REG03::HistoriePojisteni() {
  if (TypOperace != OperaceOprava)
    return;
  Vytvor_HX_F_HISPOJ01();
  if (HX_F_HISPOJ01)
    HX_F_HISPOJ01->HistoriePojisteni(Akt_Rec_Kartoteka, true);
  Uvolni_HX_F_HISPOJ01();
  try {
    NactiPojisteni();
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  NastavPovoleni();
}

void THX_F_REG03::HistorieRegistraci() {
  if (TypOperace != OperaceOprava)
    return;
  Vytvor_HX_F_HISREG01();
  if (HX_F_HISREG01)
    HX_F_HISREG01->HistorieRegistraci(Akt_Rec_Kartoteka, true);
  Uvolni_HX_F_HISREG01();
  try {
    NactiRegistraci();
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
  }
  NastavPovoleni();
}

void THX_F_REG03::KontrolaRegistrace() {
  TRec_Kartoteka p;
  p.rodCis = rodneCislo();
  if (sluzbyRegistru().kontrolaRegistraci)
    sluzbyRegistru().kontrolaRegistraci(p);
}

void THX_F_REG03::Oprava() {
  // The window may have been opened with the view right alone.
  if (TypOperace != OperaceDetail || !hx::session::MaPravo(QStringLiteral("REG"), OpravneniAktualizace, kTitulek))
    return;
  TypOperace = OperaceOprava;
  m_nacteno = false;
  TimerOnShow->start();
}

void THX_F_REG03::Zpet() {
  // Back to showing ends the correction as closing would: typed work is not dropped without the question.
  if (!RezimDetailPacienta || !FormCloseQuery())
    return;
  uvolniZamek();
  TypOperace = OperaceDetail;
  m_nacteno = false;
  TimerOnShow->start();
}

bool THX_F_REG03::FormCloseQuery() {
  // Typed work is not dropped without a question.
  if (TypOperace == OperaceDetail || !m_nacteno || VysledekFormular || otisk(CtiFormular()) == m_otisk)
    return true;
  return otazka(kTitulek, QStringLiteral("Změny identifikačních údajů pacienta nebyly uloženy.\n\n"
                                         "Přejete si okno přesto zavřít?"));
}

void THX_F_REG03::FormClose() {
  TimerOnShow->stop();
  m_zamceno = false;
  // What the window began and did not save is discarded with its transaction.
  if (HX_F_DM)
    HX_F_DM->TransakceRollbackForm(ADO_SpojeniUpdate);
}

// Reading, checking and saving.

FormularDetailu THX_F_REG03::CtiFormular() {
  FormularDetailu f;
  TRec_Kartoteka &p = f.pacient;
  p.rodCis = rodneCislo();
  p.jmeno = E_Jmeno->text().trimmed();
  p.prijmeni = E_Prijmeni->text().trimmed();
  p.titul = E_Titul->text();
  p.titulZa = E_TitulZa->text();
  p.datNar = E_DatNar->Datum();
  p.rodnePrijmeni = E_Rozeny->text();
  p.cisOP = E_CisOP->text();
  p.csszEcp = E_CsszEcp->text();
  p.pohlavi = kodZ(Ciselniky.CisPohlavi, CB_Pohlavi);
  p.stav = kodZ(Ciselniky.CisStavy, CB_Stav);
  p.narodnost = kodZ(Ciselniky.CisNarodnosti, CB_Narodnost);
  p.stPrislusnost = kodZ(Ciselniky.CisStPrislusnosti, CB_StPrislusnost);
  p.datUmrt = E_DatUmrt->Datum();
  p.izip = CB_Izip->isChecked();
  p.archiv = CB_Archiv->isChecked();
  if (m_zmenaAdres) {
    p.tUlice = E_TUlice->text();
    p.tObec = E_TObec->text();
    p.tPSC = jenCislice(E_TPSC->text());
    p.tTelefon = E_TTelefon->text();
    p.tMobTelefon = E_TMobTelefon->text();
    p.tEmail = E_TEmail->text();
    p.pUlice = E_PUlice->text();
    p.pObec = E_PObec->text();
    p.pPSC = jenCislice(E_PPSC->text());
    p.pTelefon = E_PTelefon->text();
  } else {
    // The stored values stay; the checks see them as the save leaves them.
    const TRec_Kartoteka &s = Akt_Rec_Kartoteka;
    p.tUlice = s.tUlice;
    p.tObec = s.tObec;
    p.tPSC = s.tPSC;
    p.tTelefon = s.tTelefon;
    p.tMobTelefon = s.tMobTelefon;
    p.tEmail = s.tEmail;
    p.pUlice = s.pUlice;
    p.pObec = s.pObec;
    p.pPSC = s.pPSC;
    p.pTelefon = s.pTelefon;
  }
  p.eRpPruvodka = kodZ(Ciselniky.CisErpPruvodka, CB_ErpPruvodka);
  p.matkaPriJm = E_MatkaPriJm->text();
  p.matkaRokNar = qint16(E_MatkaRokNar->text().toInt());
  p.matkaPovolani = E_MatkaPovolani->text();
  p.otecPriJm = E_OtecPriJm->text();
  p.otecRokNar = qint16(E_OtecRokNar->text().toInt());
  p.otecPovolani = E_OtecPovolani->text();
  p.skola = E_Skola->text();
  p.trida = E_Trida->text();
  p.zamestnani = kodZ(Ciselniky.CisZamestnani, CB_Zamestnani);
  p.firma = E_ZFirma->text();
  p.povolani = E_ZPovolani->text();
  p.stredisko = E_ZStredisko->text();
  p.zUlice = E_ZUlice->text();
  p.zObec = E_ZObec->text();
  p.zPSC = jenCislice(E_ZPSC->text());
  p.zTelefon = E_ZTelefon->text();
  p.komHeslo = E_KomHeslo->text();
  p.interniPoznamka = E_InterniPoznamka->toPlainText();

  f.karta = Rec_KartotekaEvidence;
  if (!pracoviste().isEmpty()) {
    f.karta = TRec_KartotekaEvidence{};
    if (CB_PacientVPeci->isChecked()) {
      f.karta.pracoviste = pracoviste();
      f.karta.zalKar = E_ZalKar->Datum();
      f.karta.kontakt = E_Kontakt->text();
      f.karta.osLekarICL = E_OsLekarICL->text();
      f.karta.osLekar = E_OsLekar->text();
      f.karta.poznamka = E_Poznamka->toPlainText();
      f.karta.skupina = E_Skupina->text();
      f.karta.dia = E_Dia->text();
      f.karta.pece = ZjistiKod_RadioGroup(Ciselniky.CisPece, RG_Pece);
    }
  }

  const QString cislo = cisloPojistence();
  if (!cislo.isEmpty()) {
    f.pojisteni.cisPojist = cislo;
    f.pojisteni.kodPoj = E_KodPoj->text().trimmed();
    f.pojisteni.druhPojisteni = kodZ(Ciselniky.CisDruhPojisteni, CB_DruhPojisteni);
    f.pojisteni.datz = E_PojistenOd->Datum();
    f.pojisteni.datu = TDateTime::openEnd();
  } else if (StavPojisteni) {
    f.pojisteni.datz = E_PojistenOd->Datum();
  }

  NovyStavRegistrace = !Ciselniky.CisAktRegistratori.IsEmpty() && CB_Zaregistrovan->isChecked() && !cislo.isEmpty();
  f.NovyStavRegistrace = NovyStavRegistrace;
  if (StavRegistrace || NovyStavRegistrace) {
    f.registrace.datz = E_RegDat->Datum();
    f.registrace.kodReg = kodZ(Ciselniky.CisAktRegistratori, CB_Registratori);
    f.registrace.kodICL = E_RegICL->text().trimmed();
    f.registrace.cisPojist = cislo;
    f.registrace.kodPoj = E_KodPoj->text().trimmed();
    f.registrace.stavReg = kodZ(Ciselniky.CisStavReg, CB_RegStav);
  }
  return f;
}

QStringList THX_F_REG03::otisk(const FormularDetailu &f) {
  QStringList o;
  pridejOtisk(o, f.pacient);
  pridejOtisk(o, f.karta);
  pridejOtisk(o, f.pojisteni);
  pridejOtisk(o, f.registrace);
  o << QString::number(f.NovyStavRegistrace);
  return o;
}

StavDetailu THX_F_REG03::stavDetailu() const {
  StavDetailu s;
  s.TypOperace = TypOperace;
  s.Akt_Rec_Kartoteka = Akt_Rec_Kartoteka;
  s.Rec_KartotekaEvidence = Rec_KartotekaEvidence;
  s.StavPojisteni = StavPojisteni;
  s.Akt_Rec_KartotekaPojisteni = Akt_Rec_KartotekaPojisteni;
  s.StavRegistrace = StavRegistrace;
  s.Akt_Rec_KartotekaRegistrace = Akt_Rec_KartotekaRegistrace;
  s.pracoviste = pracoviste();
  s.zmenaAdres = m_zmenaAdres;
  return s;
}

bool THX_F_REG03::chyba(const QString &text, QWidget *pole, const QString &titulek) {
  hx::session::Zprava(this, QMessageBox::Critical, titulek.isEmpty() ? kChybaUdaju : titulek, text);
  if (!pole)
    return false;
  // The page that holds the field is shown first.
  for (QWidget *w = pole; w && w != this; w = w->parentWidget())
    if (PC_Udaje->indexOf(w) >= 0)
      PC_Udaje->setCurrentWidget(w);
  pole->setFocus();
  return false;
}

bool THX_F_REG03::otazka(const QString &titulek, const QString &text, bool vychoziNe) {
  return hx::session::Zprava(this, QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                             vychoziNe ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
}

bool THX_F_REG03::KontrolaUdaju(const FormularDetailu &f) {
  const TRec_Kartoteka &p = f.pacient;
  const TDateTime dnes = TDateTime::today();
  if (p.jmeno.isEmpty())
    return chyba(QStringLiteral("Jméno pacienta musí být vyplněné!"), E_Jmeno);
  if (p.prijmeni.isEmpty())
    return chyba(QStringLiteral("Příjmení pacienta musí být vyplněné!"), E_Prijmeni);
  if (p.datNar > dnes)
    return chyba(QStringLiteral("Chybně zadané datum narození!"), E_DatNar);

  // Birth number.
  if (!p.rodCis.isEmpty()) {
    if (p.rodCis.size() < 9 || !JeCiselnyText(p.rodCis))
      return chyba(QStringLiteral("Chybně vyplněné rodné číslo!"), E_RodCis);
    QStringList zpravy;
    if (!ZkontrolujRodneCislo(p.rodCis, zpravy) &&
        !otazka(QStringLiteral("Chyba v rodném čísle"),
                QStringLiteral("Při kontrole rodného čísla byly zjištěny chyby.\n\n") + SpojRadkySeznamu(zpravy, QStringLiteral("\n")) +
                    QStringLiteral("\n\nPřejete si jej přesto ponechat?"))) {
      E_RodCis->setFocus();
      return false;
    }
    TRec_Kartoteka jiny;
    if (NactiPacientaRC(db(), p.rodCis, jiny) && (TypOperace == OperaceNovy || jiny.id != Akt_Rec_Kartoteka.id))
      return chyba(QStringLiteral("Pacient se zadaným rodným číslem již existuje!"), E_RodCis);
  }

  // Insurance completeness, on what the form gives for the save: without an insured number the insurer and
  // kind it still shows do not count.
  const TRec_KartotekaPojisteni &poj = f.pojisteni;
  const bool cislo = !poj.cisPojist.isEmpty();
  const bool kodPoj = !poj.kodPoj.isEmpty();
  const bool druh = !poj.druhPojisteni.isEmpty();
  const bool datum = !poj.datz.isNull();
  const bool uplne = cislo && kodPoj && datum;
  const bool uplnost = StavPojisteni ? ((!cislo && !kodPoj && !druh && datum) || uplne)
                                     : ((!cislo && !kodPoj && !druh && !datum) || uplne);
  if (!uplnost)
    return chyba(QStringLiteral("Neúplně vyplněné údaje o pojištění!"), E_CisPojist);

  if (cislo) {
    if (poj.cisPojist.size() < 9 || !JeCiselnyText(poj.cisPojist))
      return chyba(QStringLiteral("Chybně vyplněné číslo pojištěnce!"), E_CisPojist);
    QStringList zpravy;
    if (!ZkontrolujCisloPojistence(poj.cisPojist, p.rodCis, zpravy) &&
        !otazka(QStringLiteral("Chyba v čísle pojištěnce"),
                QStringLiteral("Při kontrole čísla pojištěnce byly zjištěny chyby.\n\n") +
                    SpojRadkySeznamu(zpravy, QStringLiteral("\n")) + QStringLiteral("\n\nPřejete si jej přesto ponechat?"))) {
      E_CisPojist->setFocus();
      return false;
    }
    TRec_CisPoj cisPoj;
    cisPoj.kodpoj = poj.kodPoj;
    if (!NactiRec_CisPoj(cisPoj))
      return chyba(QStringLiteral("Chybně vyplněný kód zdravotní pojišťovny!"), E_KodPoj);
    if (!poj.druhPojisteni.isEmpty()) {
      TRec_CisDruhPojisteni d;
      d.druhPojisteni = poj.druhPojisteni;
      if (!NactiRec_CisDruhPojisteni(d))
        return chyba(QStringLiteral("Chybně vyplněný kód druhu pojištění!"), CB_DruhPojisteni);
    }
    if (poj.datz.isNull())
      return chyba(QStringLiteral("Datum počátku pojištění pacienta musí být vyplněný!"), E_PojistenOd);
    const SluzbyRegistru &s = sluzbyRegistru();
    if (HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaPojisteniPriEditaciPacienta && s.jeKontrolaB2BPovolenaNaPC &&
        s.kontrolaStavuPojisteniB2B && s.jeKontrolaB2BPovolenaNaPC()) {
      bool odmitnuto = false;
      if (!s.kontrolaStavuPojisteniB2B(poj.cisPojist, poj.kodPoj, poj.druhPojisteni, true, dnes, p.prijmeni, odmitnuto) &&
          odmitnuto) {
        E_CisPojist->setFocus();
        return false;
      }
    }
  }

  // Registration completeness.
  const TRec_KartotekaRegistrace &reg = f.registrace;
  const bool uplnaRegistrace = f.NovyStavRegistrace && !reg.kodReg.isEmpty() && !reg.datz.isNull() &&
                               !reg.kodICL.isEmpty() && !reg.cisPojist.isEmpty() && !reg.kodPoj.isEmpty() &&
                               !reg.stavReg.isEmpty();
  const bool registraceOk = StavRegistrace ? (uplnaRegistrace || (!f.NovyStavRegistrace && !reg.datz.isNull()))
                                           : (uplnaRegistrace || !f.NovyStavRegistrace);
  if (!registraceOk) {
    QWidget *pole = nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{E_RegICL, E_RegDat, CB_Zaregistrovan})
      if (!pole && w->isEnabled())
        pole = w;
    return chyba(QStringLiteral("Neúplně vyplněné údaje o registraci!"), pole);
  }
  if (f.NovyStavRegistrace) {
    TRec_CisLek lek;
    lek.kod_icl = reg.kodICL;
    lek.datz = reg.datz;
    if (!NactiRec_CisLek(lek))
      return chyba(QStringLiteral("Chybně zadané IČL registrujícího lékaře!"), E_RegICL);
    if (lek.registrator != reg.kodReg)
      return chyba(QStringLiteral("Zadaný lékař nemůže registrovat pacienty jako zvolený registrátor!"), E_RegICL);
  }

  // Postcodes.
  const struct {
    QString text;
    QWidget *pole;
    const char *zprava;
  } psc[] = {{E_TPSC->text(), E_TPSC, "Chybně zadané PSČ trvalého bydliště!"},
             {E_PPSC->text(), E_PPSC, "Chybně zadané PSČ přechodného bydliště!"},
             {E_ZPSC->text(), E_ZPSC, "Chybně zadané PSČ zaměstnavatele!"}};
  for (const auto &k : psc) {
    if (!m_zmenaAdres && k.pole != E_ZPSC)
      continue;
    const QString t = QString(k.text).remove(QLatin1Char(' ')).remove(QLatin1Char('_')).trimmed();
    if (!t.isEmpty() && (t.size() != 5 || !JeCiselnyText(t)))
      return chyba(QString::fromUtf8(k.zprava), k.pole);
  }

  // Ticked with nothing the card keeps, the save would write no card and the patient would not be in the
  // workplace's care: the care is what it needs.
  if (CB_PacientVPeci->isChecked() && !pracoviste().isEmpty() &&
      !hx::registr::KartaSeZapise(f.karta, TypOperace == OperaceNovy))
    return chyba(QStringLiteral("Pacient v péči musí mít zvolenou péči!"), RG_Pece);

  if (!f.karta.skupina.isEmpty()) {
    TRec_CisSkupPac sk;
    sk.kod = f.karta.skupina;
    sk.pracoviste = pracoviste();
    if (!NactiRec_CisSkupPac(sk))
      return chyba(QStringLiteral("Zadaná skupina pacientů neexistuje!"), E_Skupina);
  }

  // The own doctor.
  const QString icl = f.karta.osLekarICL.trimmed();
  if (!icl.isEmpty()) {
    TRec_CisZad zad;
    zad.kod_icl = icl;
    zad.datz = dnes;
    const bool nalezen = NactiRec_CisZad(zad);
    if (!nalezen && otazka(QStringLiteral("Kontrola ošetřujícího lékaře"),
                           QStringLiteral("IČL/IČP ošetřujícího lékaře nebylo nalezeno v číselníku žadatelů péče!\n\n"
                                          "Přejete si jej založit?"),
                           false)) {
      m_znovuUlozit = NovyZadatel(icl, f.karta.osLekar);
      return false;
    }
    if (HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele && !(nalezen && zad.nekontrolovat_VZP_B2B)) {
      QMessageBox::StandardButton odpoved = QMessageBox::NoButton;
      // The answer No refuses the save, and no further question is asked.
      if (!hx::ciselniky::KontrolaStavuSmlouvyB2B(icl, QString(), QMessageBox::Yes | QMessageBox::No, odpoved,
                                                  dnes.toDate()) &&
          odpoved == QMessageBox::No) {
        E_OsLekarICL->setFocus();
        return false;
      }
    }
  }

  if (p.rodCis.isEmpty() &&
      !otazka(QStringLiteral("Pacient bez rodného čísla"),
              QStringLiteral("Pozor, pokoušíte se zapsat pacienta bez rodného čísla!\nTento krok je možný v případě že "
                             "pacient skutečně nemá přidělené rodné číslo!\n\nOpravdu si přejete zapsat pacienta bez "
                             "rodného čísla?"))) {
    E_RodCis->setFocus();
    return false;
  }

  const TRec_Param_Kontroly &k = HX_F_DM->Rec_Param_Kontroly;
  if ((k.eReceptKontrolaUdajuPacienta || k.eReceptKontrolaTelefonuPacienta) && sluzbyRegistru().zkontrolujUdajePacienta_eRp) {
    QStringList zpravy;
    if (!sluzbyRegistru().zkontrolujUdajePacienta_eRp(p, zpravy) &&
        !otazka(QStringLiteral("eRecept - kontrola identifikačních údajů pacienta"),
                QStringLiteral("Pozor, při kontrole identifikačních údajů pacienta byly nalezeny následující chyby...\n\n") +
                    zpravy.join(QLatin1Char('\n')) +
                    QStringLiteral("\n\nUvedené chyby se mohou negativně projevit při pokusu o zápis eReceptu do centrálního "
                                   "úložiště elektronických receptů.\n\nZapsat pacienta s uvedenými chybami?"))) {
      (m_prijmeniPrvni ? static_cast<QWidget *>(E_Prijmeni) : E_Jmeno)->setFocus();
      return false;
    }
  }
  return true;
}

void THX_F_REG03::Uloz() {
  if (TypOperace == OperaceDetail || !m_nacteno)
    return;
  // A patient saved straight from his birth number, the birth-date field never entered, still gets the
  // birth date and sex the number gives.
  VstupDatNar();
  for (;;) {
    m_znovuUlozit = false;
    const FormularDetailu f = CtiFormular();
    if (KontrolaUdaju(f))
      break;
    if (!m_znovuUlozit)
      return;
  }
  const FormularDetailu f = CtiFormular();
  if (!pracoviste().isEmpty())
    Rec_KartotekaEvidence = f.karta;
  const StavDetailu stav = stavDetailu();
  try {
    const ChybaZadani ch = KontrolaZapisu(db(), stav, f);
    if (!ch.ok()) {
      chyba(ch.text, ch.pole.isEmpty() ? nullptr : findChild<QWidget *>(ch.pole));
      return;
    }
    const TRec_Kartoteka ulozeny = ZapisPacienta(db(), stav, f);
    HX_F_DM->TransakceCommitForm(ADO_SpojeniUpdate);
    m_zamceno = false;
    Akt_Rec_Kartoteka = ulozeny;
  } catch (const EHX_Databaze &e) {
    HX_F_DM->TransakceRollbackForm(ADO_SpojeniUpdate);
    m_zamceno = false;
    if (jeDuplicitniRodneCislo(e))
      chyba(QStringLiteral("Pacient se zadaným rodným číslem již existuje!"), E_RodCis);
    else
      hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Uložení identifikačních údajů pacienta"),
                          QStringLiteral("Při pokusu o uložení identifikačních údajů pacienta došlo k chybě!\n") + e.zprava() +
                              QStringLiteral("\n\nIdentifikační údaje pacienta nebyly uloženy!"));
    // The next attempt needs the transaction, and a correction its lock, again.
    if (TypOperace == OperaceNovy) {
      HX_F_DM->TransakceBeginForm(ADO_SpojeniUpdate);
    } else if (!zamkni()) {
      HX_F_DM->ZobrazInfZamceno();
      if (RezimDetailPacienta) {
        TypOperace = OperaceDetail;
        m_nacteno = false;
        TimerOnShow->start();
      } else {
        setModalResult(mrCancel);
      }
    }
    return;
  }
  if (RezimDetailPacienta) {
    TypOperace = OperaceDetail;
    m_nacteno = false;
    TimerOnShow->start();
    return;
  }
  VysledekFormular = true;
  setModalResult(mrOk);
}
