// The page of one sick-leave certificate.
#include "comm/services/HX_U_NESCHOP01.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "comm/services/HX_U_ENeschopKom.h"
#include "comm/services/HX_U_LOGENESCHOP01.h"
#include "comm/services/HX_U_eNeschop.h"
#include "comm/services/podani_neschopenek.h"
#include "comm/services/ulozeni_neschopenek.h"
#include "core/common/HX_U_FCE_Slova.h"
#include "core/data/Parametry.h"
#include "core/data/records_patients.h"
#include "core/session/HX_U_DMOPR.h"
#include "desk/rozhrani_desky.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"
#include "print/HX_U_REP81.h"
#include "print/HX_U_REP94.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace hx::neschopenky;

namespace {

const QString kNovaTitulek = QStringLiteral("Nové potvrzení pracovní neschopnosti");
const QString kUlozeniTitulek = QStringLiteral("Uložení potvrzení pracovní neschopnosti");
const QString kZruseniTitulek = QStringLiteral("Zrušení potvrzení pracovní neschopnosti");
const QString kUkonceniTitulek = QStringLiteral("Ukončení potvrzení pracovní neschopnosti");

const THX_F_Ciselnik &staty() { return hx::ciselniky::ciselnikShellu(QStringLiteral("CisStaty")); }
const THX_F_Ciselnik &spravci() { return hx::ciselniky::ciselnikShellu(QStringLiteral("CisSpravcePojisteni")); }

QString cislice(const QString &s) {
  QString out;
  for (const QChar c : s)
    if (c.isDigit())
      out += c;
  return out;
}

QString hodiny(TDateTime t) { return t.isNull() ? QString() : t.toTime().toString(QStringLiteral("HH:mm")); }
TDateTime hodinyZTextu(const QString &text) {
  const QTime t = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm"));
  return t.isValid() ? TDateTime::fromTime(t) : TDateTime();
}
QString cisloText(qint32 c) { return c ? QString::number(c) : QString(); }

} // namespace

THX_F_NESCHOP01::THX_F_NESCHOP01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_NESCHOP01"));
  vytvorAkce();
  vytvorOvladace();
}

THX_F_NESCHOP01::~THX_F_NESCHOP01() = default;

void THX_F_NESCHOP01::vytvorAkce() {
  const auto a = [this](const char *jmeno, const QString &text, const QString &napoveda, QKeySequence klavesa = {}) {
    QAction *akce = hx::ui::akceOkna(this, jmeno, text, napoveda, klavesa);
    akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ACL_Neschopenky << akce;
    return akce;
  };
  Act_Neschopenky_UlozeniNeschopenky = a("Act_Neschopenky_UlozeniNeschopenky", QStringLiteral("Uložení"),
                                         QStringLiteral("Uložení"), QKeySequence(Qt::Key_F2));
  Act_Neschopenky_ZpetNeschopenka = a("Act_Neschopenky_ZpetNeschopenka", QStringLiteral("Zpět"), QStringLiteral("Zpět"),
                                      QKeySequence(Qt::Key_Escape));
  Act_Neschopenky_TiskNeschopenky = a("Act_Neschopenky_TiskNeschopenky", QStringLiteral("Tisk"), QStringLiteral("Tisk"),
                                      QKeySequence(Qt::Key_F9));
  Act_Neschopenky_UkonceniNeschopenky = a("Act_Neschopenky_UkonceniNeschopenky", QStringLiteral("Ukončení"),
                                          QStringLiteral("Ukončení potvrzení pracovní neschopnosti"));
  Act_Neschopenky_PredaniNeschopenky = a("Act_Neschopenky_PredaniNeschopenky", QStringLiteral("Předání"),
                                         QStringLiteral("Předání potvrzení pracovní neschopnosti"));
  Act_Neschopenky_TBydliste = a("Act_Neschopenky_TBydliste", QStringLiteral("Načíst z t.bydliště"),
                                QStringLiteral("Načíst z kartotéky (trvalé bydliště)"));
  Act_Neschopenky_PBydliste = a("Act_Neschopenky_PBydliste", QStringLiteral("Načíst z p.bydliště"),
                                QStringLiteral("Načíst z kartotéky (přechodně bydliště)"));
  Act_Neschopenky_eNeschopGetBydliste = a("Act_Neschopenky_eNeschopGetBydliste", QStringLiteral("Načíst z ČSSZ"),
                                          QStringLiteral("Načíst z ČSSZ (již evidovaná místa pobytu)"));
  Act_Neschopenky_eNeschopGetZamest = a("Act_Neschopenky_eNeschopGetZamest", QStringLiteral("Načíst z ČSSZ"),
                                        QStringLiteral("Načíst z ČSSZ (evidovaní zaměstnavatelé)"));
  Act_Neschopenky_eNeschopGetPripady =
      a("Act_Neschopenky_eNeschopGetPripady", QStringLiteral("ČSSZ - načíst případy dle RČ"), QString());
  Act_Neschopenky_eNeschopAktualizace = a("Act_Neschopenky_eNeschopAktualizace", QStringLiteral("Akt. z ČSSZ"),
                                          QStringLiteral("Aktualizace neschopenky z ČSSZ"));
  Act_Neschopenky_eNeschopOdeslani = a("Act_Neschopenky_eNeschopOdeslani", QStringLiteral("Odeslání na ČSSZ"),
                                       QStringLiteral("Odeslání na ČSSZ"));
  Act_Neschopenky_LogENeschop = a("Act_Neschopenky_LogENeschop", QStringLiteral("Přehled komunikace s ČSSZ"),
                                  QStringLiteral("Zobrazení přehledu komunikace s ČSSZ"));
  Act_NeschopenkyUdalosti_PotvrzeniOTrvani = a("Act_NeschopenkyUdalosti_PotvrzeniOTrvani", QStringLiteral("Potvrzení o trvání"),
                                                QStringLiteral("Nové potvrzení o trvání"));
  Act_NeschopenkyUdalosti_HlaseniOsLekare = a("Act_NeschopenkyUdalosti_HlaseniOsLekare", QStringLiteral("Hlášení oš. lékaře"),
                                              QStringLiteral("Nové hlášení ošetřujícícho lékaře"));
  Act_NeschopenkyUdalosti_Ulozeni = a("Act_NeschopenkyUdalosti_Ulozeni", QStringLiteral("Uložení"), QStringLiteral("Uložení události"));
  Act_NeschopenkyUdalosti_Zpet = a("Act_NeschopenkyUdalosti_Zpet", QStringLiteral("Zpět"), QStringLiteral("Zpět událost"));
  Act_NeschopenkyUdalosti_eNeschopOdeslani = a("Act_NeschopenkyUdalosti_eNeschopOdeslani", QStringLiteral("Odeslání na ČSSZ"),
                                               QStringLiteral("Odeslání na ČSSZ"));
  Act_NeschopenkyUdalosti_Tisk = a("Act_NeschopenkyUdalosti_Tisk", QStringLiteral("Tisk"), QStringLiteral("Tisk"));
  Act_NeschopenkyUdalosti_Aktualizace = a("Act_NeschopenkyUdalosti_Aktualizace", QStringLiteral("Aktualizace"), QString());
  Act_Neschopenky_PredaniNeschopenky->setEnabled(false);
  connect(Act_NeschopenkyUdalosti_PotvrzeniOTrvani, &QAction::triggered, this, &THX_F_NESCHOP01::NovePotvrzeniOTrvani);
  connect(Act_NeschopenkyUdalosti_Ulozeni, &QAction::triggered, this, [this] { UlozeniNeschopenkyUdalosti(); });
  connect(Act_NeschopenkyUdalosti_Zpet, &QAction::triggered, this, &THX_F_NESCHOP01::ZpetUdalost);
  connect(Act_NeschopenkyUdalosti_eNeschopOdeslani, &QAction::triggered, this, [this] {
    if (Akt_Rec_Neschopenky.id.isNull() || Akt_Rec_NeschopenkyUdalosti.id.isNull() || NovaUdalost_InProgress)
      return;
    KomunikaceNeschopenky_InProgress = true;
    try {
      hx::neschopenky::OdeslaniUdalosti(ADO_SpojeniWorkflow.db(), Akt_Rec_Neschopenky.id, Akt_Rec_NeschopenkyUdalosti.id);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání na ČSSZ"), e.zprava()});
    }
    KomunikaceNeschopenky_InProgress = false;
    nactiUdalosti();
  });
  connect(Act_NeschopenkyUdalosti_Tisk, &QAction::triggered, this,
          [this] { VytiskniUdalost(Akt_Rec_Neschopenky, Akt_Rec_NeschopenkyUdalosti); });
  connect(Act_NeschopenkyUdalosti_Aktualizace, &QAction::triggered, this, [this] { nactiUdalosti(); });
  connect(Act_Neschopenky_TiskNeschopenky, &QAction::triggered, this, [this] { VytiskniNeschopenku(Akt_Rec_Neschopenky); });

  connect(Act_Neschopenky_UlozeniNeschopenky, &QAction::triggered, this, [this] { UlozeniNeschopenky(); });
  connect(Act_Neschopenky_ZpetNeschopenka, &QAction::triggered, this, &THX_F_NESCHOP01::ZpetNeschopenka);
  connect(Act_Neschopenky_UkonceniNeschopenky, &QAction::triggered, this, &THX_F_NESCHOP01::UkonceniNeschopenky);
  connect(Act_Neschopenky_TBydliste, &QAction::triggered, this, &THX_F_NESCHOP01::NactiTrvaleBydliste);
  connect(Act_Neschopenky_PBydliste, &QAction::triggered, this, &THX_F_NESCHOP01::NactiPrechodneBydliste);
  connect(Act_Neschopenky_eNeschopGetBydliste, &QAction::triggered, this, &THX_F_NESCHOP01::NactiBydlisteZCSSZ);
  connect(Act_Neschopenky_eNeschopGetZamest, &QAction::triggered, this, &THX_F_NESCHOP01::NactiZamestnaniZCSSZ);
  connect(Act_Neschopenky_eNeschopGetPripady, &QAction::triggered, this, &THX_F_NESCHOP01::NactiPripadyZCSSZ);
  connect(Act_Neschopenky_eNeschopAktualizace, &QAction::triggered, this, [this] {
    if (!Akt_Rec_Neschopenky.id.isNull())
      AktualizaceZCSSZ(Akt_Rec_Neschopenky);
  });
  connect(Act_Neschopenky_eNeschopOdeslani, &QAction::triggered, this, [this] {
    if (!Akt_Rec_Neschopenky.id.isNull() && !ZmenaNeschopenky_InProgress) {
      OdeslaniNeschopenky(Akt_Rec_Neschopenky);
      OznamZobrazeniNeschopenky(Akt_Rec_Neschopenky);
    }
  });
  connect(Act_Neschopenky_LogENeschop, &QAction::triggered, this, &THX_F_NESCHOP01::ZobrazLogENeschop);
}

void THX_F_NESCHOP01::vytvorOvladace() {
  auto *hlavni = new QHBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *svitek = new QScrollArea(this);
  svitek->setObjectName(QStringLiteral("SB_Neschopenka"));
  svitek->setWidgetResizable(true);
  auto *obsah = new QWidget(svitek);
  auto *v = new QVBoxLayout(obsah);
  auto *nadpis = new QLabel(QStringLiteral("N E S C H O P E N K A"), obsah);
  nadpis->setObjectName(QStringLiteral("L_Neschopenka"));
  nadpis->setAlignment(Qt::AlignCenter);
  QFont f = nadpis->font();
  f.setBold(true);
  nadpis->setFont(f);
  v->addWidget(nadpis);

  const auto edit = [](QWidget *rodic, const char *jmeno, int delka = 0, const QString &maska = {}) {
    auto *e = new TVkEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    if (delka > 0)
      e->setMaxLength(delka);
    if (!maska.isEmpty())
      e->setInputMask(maska);
    return e;
  };
  const auto datum = [](QWidget *rodic, const char *jmeno) {
    auto *e = new TVkDateEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
  };
  const auto combo = [](QWidget *rodic, const char *jmeno, const THX_F_Ciselnik &cis) {
    auto *c = new TVkComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    // The longest names of the lists would otherwise set the width of the whole form.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(16);
    Napln_ComboBox(cis, c);
    return c;
  };
  const auto tlacitko = [](QWidget *rodic, QAction *a, const char *jmeno) {
    auto *b = new QToolButton(rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setDefaultAction(a);
    return b;
  };
  const auto skupina = [&](const QString &titulek, const char *jmeno) {
    auto *g = new QGroupBox(titulek, obsah);
    g->setObjectName(QString::fromLatin1(jmeno));
    v->addWidget(g);
    auto *m = new QGridLayout(g);
    return std::pair{g, m};
  };
  const auto popis = [](QGridLayout *m, int r, int s, const QString &text, QWidget *w, int rozpeti = 1) {
    auto *l = new QLabel(text, w->parentWidget());
    l->setBuddy(w);
    m->addWidget(l, r, s);
    m->addWidget(w, r, s + 1, 1, rozpeti);
  };

  {
    auto *w = new QWidget(obsah);
    auto *m = new QGridLayout(w);
    m->setContentsMargins(0, 0, 0, 0);
    E_ICP = edit(w, "E_ICP", 0, QStringLiteral("99999999"));
    E_Ordinace = edit(w, "E_Ordinace", 10);
    E_Pracoviste = edit(w, "E_Pracoviste", 10);
    E_Ordinace->installEventFilter(this);
    E_Pracoviste->installEventFilter(this);
    CB_SpravcePojisteni = combo(w, "CB_SpravcePojisteni", spravci());
    E_CisloRozhodnuti = edit(w, "E_CisloRozhodnuti", 20);
    popis(m, 0, 0, QStringLiteral("IČP/IČL:"), E_ICP);
    popis(m, 0, 2, QStringLiteral("Ordinace:"), E_Ordinace);
    popis(m, 0, 4, QStringLiteral("Pracoviště:"), E_Pracoviste);
    popis(m, 1, 0, QStringLiteral("Správce pojištění:"), CB_SpravcePojisteni, 3);
    popis(m, 2, 0, QStringLiteral("Číslo rozhodnutí:"), E_CisloRozhodnuti, 3);
    v->addWidget(w);
  }
  {
    auto [g, m] = skupina(QStringLiteral("A. Identifikace pojištěnce"), "GB_Pojistenec");
    E_PojistenecPrijmeni = edit(g, "E_PojistenecPrijmeni", 100);
    E_PojistenecJmeno = edit(g, "E_PojistenecJmeno", 100);
    E_PojistenecTitul = edit(g, "E_PojistenecTitul", 40);
    E_PojistenecDatumNarozeni = datum(g, "E_PojistenecDatumNarozeni");
    E_PojistenecRodneCislo = edit(g, "E_PojistenecRodneCislo", 0, QStringLiteral("999999-9999"));
    E_PojistenecCsszEcp = edit(g, "E_PojistenecCsszEcp", 10);
    popis(m, 0, 0, QStringLiteral("Příjmení:"), E_PojistenecPrijmeni);
    popis(m, 0, 2, QStringLiteral("Jméno:"), E_PojistenecJmeno);
    popis(m, 1, 0, QStringLiteral("Titul:"), E_PojistenecTitul);
    popis(m, 1, 2, QStringLiteral("Datum narození:"), E_PojistenecDatumNarozeni);
    popis(m, 2, 0, QStringLiteral("Rodné číslo:"), E_PojistenecRodneCislo);
    popis(m, 2, 2, QStringLiteral("ČSSZ EČP:"), E_PojistenecCsszEcp);
  }
  {
    auto [g, m] = skupina(QStringLiteral("B. Přesná adresa místa pobytu v době DPN (včetně poschodí)"), "GB_Pobyt");
    E_PobytUlice = edit(g, "E_PobytUlice", 100);
    E_PobytCisloPopisne = edit(g, "E_PobytCisloPopisne", 9);
    E_PobytCisloOrientacni = edit(g, "E_PobytCisloOrientacni", 4);
    E_PobytPSC = edit(g, "E_PobytPSC", 0, QStringLiteral("999 99"));
    E_PobytObec = edit(g, "E_PobytObec", 50);
    CB_PobytKodStatu = combo(g, "CB_PobytKodStatu", staty());
    E_PobytDodatek = edit(g, "E_PobytDodatek", 50);
    E_PojistenecTelefon = edit(g, "E_PojistenecTelefon", 30);
    popis(m, 0, 0, QStringLiteral("Ulice:"), E_PobytUlice, 3);
    popis(m, 1, 0, QStringLiteral("Číslo popisné:"), E_PobytCisloPopisne);
    popis(m, 1, 2, QStringLiteral("Číslo orientační:"), E_PobytCisloOrientacni);
    popis(m, 2, 0, QStringLiteral("PSČ:"), E_PobytPSC);
    popis(m, 2, 2, QStringLiteral("Obec:"), E_PobytObec);
    popis(m, 3, 0, QStringLiteral("Stát:"), CB_PobytKodStatu);
    popis(m, 3, 2, QStringLiteral("Dodatek:"), E_PobytDodatek);
    popis(m, 4, 0, QStringLiteral("Telefon:"), E_PojistenecTelefon);
    auto *t = new QHBoxLayout;
    t->addWidget(tlacitko(g, Act_Neschopenky_TBydliste, "B_TBydliste"));
    t->addWidget(tlacitko(g, Act_Neschopenky_PBydliste, "B_PBydliste"));
    t->addWidget(tlacitko(g, Act_Neschopenky_eNeschopGetBydliste, "B_eNeschopGetBydliste"));
    t->addStretch();
    m->addLayout(t, 5, 0, 1, 4);
  }
  {
    auto [g, m] = skupina(QStringLiteral("C. Název a adresa zaměstnavatele"), "GB_Zamestnavatel");
    E_ZamestnaniNazevZamestnavatele = edit(g, "E_ZamestnaniNazevZamestnavatele", 150);
    E_ZamestnaniProfese = edit(g, "E_ZamestnaniProfese", 50);
    E_ZamestnaniAdresaUlice = edit(g, "E_ZamestnaniAdresaUlice", 100);
    E_ZamestnaniAdresaCisloPopisne = edit(g, "E_ZamestnaniAdresaCisloPopisne", 9);
    E_ZamestnaniAdresaCisloOrientacni = edit(g, "E_ZamestnaniAdresaCisloOrientacni", 4);
    E_ZamestnaniAdresaPSC = edit(g, "E_ZamestnaniAdresaPSC", 0, QStringLiteral("999 99"));
    E_ZamestnaniAdresaObec = edit(g, "E_ZamestnaniAdresaObec", 50);
    CB_ZamestnaniAdresaKodStatu = combo(g, "CB_ZamestnaniAdresaKodStatu", staty());
    E_ZamestnaniVariabilniSymbol = edit(g, "E_ZamestnaniVariabilniSymbol", 10);
    E_ZamestnaniId = edit(g, "E_ZamestnaniId", 50);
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
    m->addWidget(tlacitko(g, Act_Neschopenky_eNeschopGetZamest, "B_eNeschopGetZamest"), 6, 3);
  }
  {
    auto [g, m] = skupina(QStringLiteral("D. Údaje o DPN"), "GB_Dpn");
    E_DpnDatumVystaveni = datum(g, "E_DpnDatumVystaveni");
    E_DpnDatumNeschopenOd = datum(g, "E_DpnDatumNeschopenOd");
    E_DpnKodDiagnozy = edit(g, "E_DpnKodDiagnozy", 5);
    CHB_DpnUraz = new QCheckBox(QStringLiteral("Úraz"), g);
    CHB_DpnUraz->setObjectName(QStringLiteral("CHB_DpnUraz"));
    CHB_DpnPracovniUraz = new QCheckBox(QStringLiteral("Pracovní úraz"), g);
    CHB_DpnPracovniUraz->setObjectName(QStringLiteral("CHB_DpnPracovniUraz"));
    CHB_DpnUrazJinaOsoba = new QCheckBox(QStringLiteral("Úraz zaviněný jinou osobou"), g);
    CHB_DpnUrazJinaOsoba->setObjectName(QStringLiteral("CHB_DpnUrazJinaOsoba"));
    CHB_DpnAlkoholOmamneLatky = new QCheckBox(QStringLiteral("Požití alkoholu nebo omamných látek"), g);
    CHB_DpnAlkoholOmamneLatky->setObjectName(QStringLiteral("CHB_DpnAlkoholOmamneLatky"));
    E_DpnVystavilJmenoLekare = edit(g, "E_DpnVystavilJmenoLekare", 100);
    E_DpnDalsiKontrola = datum(g, "E_DpnDalsiKontrola");
    popis(m, 0, 0, QStringLiteral("Datum vystavení:"), E_DpnDatumVystaveni);
    popis(m, 0, 2, QStringLiteral("Neschopen od:"), E_DpnDatumNeschopenOd);
    popis(m, 1, 0, QStringLiteral("Diagnóza:"), E_DpnKodDiagnozy);
    m->addWidget(CHB_DpnUraz, 1, 2);
    m->addWidget(CHB_DpnPracovniUraz, 1, 3);
    m->addWidget(CHB_DpnUrazJinaOsoba, 2, 2, 1, 2);
    m->addWidget(CHB_DpnAlkoholOmamneLatky, 3, 2, 1, 2);
    popis(m, 4, 0, QStringLiteral("Vystavil:"), E_DpnVystavilJmenoLekare, 3);
    popis(m, 5, 0, QStringLiteral("Další kontrola:"), E_DpnDalsiKontrola);
    GB_Ukonceni = new QGroupBox(QStringLiteral("Ukončení"), g);
    GB_Ukonceni->setObjectName(QStringLiteral("GB_Ukonceni"));
    auto *u = new QGridLayout(GB_Ukonceni);
    E_DpnDatumNeschopenDo = datum(GB_Ukonceni, "E_DpnDatumNeschopenDo");
    E_DpnKodKonecneDiagnozy = edit(GB_Ukonceni, "E_DpnKodKonecneDiagnozy", 4);
    E_DpnRozhodlJmenoLekare = edit(GB_Ukonceni, "E_DpnRozhodlJmenoLekare", 100);
    E_DpnDatumVystaveniUkonceni = datum(GB_Ukonceni, "E_DpnDatumVystaveniUkonceni");
    popis(u, 0, 0, QStringLiteral("Neschopen do:"), E_DpnDatumNeschopenDo);
    popis(u, 0, 2, QStringLiteral("Konečná diagnóza:"), E_DpnKodKonecneDiagnozy);
    popis(u, 1, 0, QStringLiteral("Rozhodl:"), E_DpnRozhodlJmenoLekare);
    popis(u, 1, 2, QStringLiteral("Datum rozhodnutí:"), E_DpnDatumVystaveniUkonceni);
    m->addWidget(GB_Ukonceni, 6, 0, 1, 4);
  }
  {
    auto [g, m] = skupina(QStringLiteral("E. Povolené vycházky"), "GB_Vychazky");
    E_VychazkyDatumOd = datum(g, "E_VychazkyDatumOd");
    E_VychazkyDatumDo = datum(g, "E_VychazkyDatumDo");
    popis(m, 0, 0, QStringLiteral("Od:"), E_VychazkyDatumOd);
    popis(m, 0, 2, QStringLiteral("Do:"), E_VychazkyDatumDo);
    for (int i = 0; i < 6; ++i) {
      E_VychazkyOd[i] = edit(g, QStringLiteral("E_VychazkyOd%1").arg(i + 1).toLatin1().constData(), 0, QStringLiteral("99:99"));
      E_VychazkyDo[i] = edit(g, QStringLiteral("E_VychazkyDo%1").arg(i + 1).toLatin1().constData(), 0, QStringLiteral("99:99"));
      // Two windows a day are what the form offers; the other four are kept for what the service returns.
      if (i >= 2) {
        E_VychazkyOd[i]->hide();
        E_VychazkyDo[i]->hide();
        continue;
      }
      popis(m, 1 + i, 0, QStringLiteral("%1. od:").arg(i + 1), E_VychazkyOd[i]);
      popis(m, 1 + i, 2, QStringLiteral("do:"), E_VychazkyDo[i]);
    }
  }
  v->addStretch();
  svitek->setWidget(obsah);
  hlavni->addWidget(svitek, 4);

  auto *pravyPanel = new QWidget(this);
  pravyPanel->setObjectName(QStringLiteral("P_Udalosti"));
  pravyPanel->setMaximumWidth(280);
  auto *prava = new QVBoxLayout(pravyPanel);
  prava->setContentsMargins(0, 0, 0, 0);
  auto *lu = new QLabel(QStringLiteral("Události neschopenky"), this);
  lu->setObjectName(QStringLiteral("L_Udalosti"));
  prava->addWidget(lu);
  G_NeschopenkyUdalosti = new QTableWidget(0, 5, this);
  G_NeschopenkyUdalosti->setObjectName(QStringLiteral("G_NeschopenkyUdalosti"));
  G_NeschopenkyUdalosti->setHorizontalHeaderLabels({QStringLiteral("eNeschop"), QStringLiteral("Typ události"),
                                                    QStringLiteral("Datum vystavení"), QStringLiteral("Datum trvá ke dni"),
                                                    QStringLiteral("Vystavil lékař")});
  connect(G_NeschopenkyUdalosti, &QTableWidget::currentCellChanged, this, [this] {
    if (!NacitaniPrehleduUdalosti && !NovaUdalost_InProgress)
      NactiAktUdalost();
  });
  G_NeschopenkyUdalosti->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_NeschopenkyUdalosti->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_NeschopenkyUdalosti->horizontalHeader()->setStretchLastSection(true);
  G_NeschopenkyUdalosti->verticalHeader()->hide();
  const int sirkyUdalosti[] = {64, 84, 104, 116, 110};
  for (int i = 0; i < 5; ++i)
    G_NeschopenkyUdalosti->horizontalHeader()->resizeSection(i, sirkyUdalosti[i]);
  prava->addWidget(G_NeschopenkyUdalosti, 1);
  auto *tu = new QGridLayout;
  int poradi = 0;
  for (QAction *akce : {Act_NeschopenkyUdalosti_PotvrzeniOTrvani, Act_NeschopenkyUdalosti_Tisk,
                        Act_NeschopenkyUdalosti_eNeschopOdeslani}) {
    auto *b = new QToolButton(this);
    b->setObjectName(QStringLiteral("B_") + akce->objectName().mid(4));
    b->setDefaultAction(akce);
    tu->addWidget(b, poradi / 2, poradi % 2);
    ++poradi;
  }
  prava->addLayout(tu);
  P_PotvrzeniOTrvani = new QGroupBox(QStringLiteral("Potvrzení o trvání"), this);
  P_PotvrzeniOTrvani->setObjectName(QStringLiteral("P_PotvrzeniOTrvani"));
  {
    auto *f = new QFormLayout(P_PotvrzeniOTrvani);
    E_UdalostVystavilJmenoLekare = edit(P_PotvrzeniOTrvani, "E_UdalostVystavilJmenoLekare", 100);
    E_UdalostDatumVystaveni = datum(P_PotvrzeniOTrvani, "E_UdalostDatumVystaveni");
    E_UdalostDatumTrvaKeDni = datum(P_PotvrzeniOTrvani, "E_UdalostDatumTrvaKeDni");
    f->addRow(QStringLiteral("Vystavil lékař:"), E_UdalostVystavilJmenoLekare);
    f->addRow(QStringLiteral("Datum vystavení:"), E_UdalostDatumVystaveni);
    auto *trva = new QLabel(QStringLiteral("Pracovní neschopnost trvá ke dni:"), P_PotvrzeniOTrvani);
    trva->setWordWrap(true);
    f->addRow(trva, E_UdalostDatumTrvaKeDni);
    auto *t = new QHBoxLayout;
    t->addStretch();
    t->addWidget(tlacitko(P_PotvrzeniOTrvani, Act_NeschopenkyUdalosti_Ulozeni, "B_UdalostUlozeni"));
    t->addWidget(tlacitko(P_PotvrzeniOTrvani, Act_NeschopenkyUdalosti_Zpet, "B_UdalostZpet"));
    f->addRow(t);
  }
  P_PotvrzeniOTrvani->hide();
  prava->addWidget(P_PotvrzeniOTrvani);
  P_HlaseniOsLekare = new QGroupBox(QStringLiteral("Hlášení ošetřujícího lékaře"), this);
  P_HlaseniOsLekare->setObjectName(QStringLiteral("P_HlaseniOsLekare"));
  P_HlaseniOsLekare->hide();
  prava->addWidget(P_HlaseniOsLekare);
  hlavni->addWidget(pravyPanel, 1);
}

QList<QWidget *> THX_F_NESCHOP01::ovladaceNeschopenky() const {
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

namespace {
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

bool THX_F_NESCHOP01::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::FocusIn && (o == E_Ordinace || o == E_Pracoviste) && !static_cast<TVkEdit *>(o)->Cteni())
    DoplnOrdinaciPracoviste(static_cast<TVkEdit *>(o));
  return QWidget::eventFilter(o, e);
}

void THX_F_NESCHOP01::DoplnOrdinaciPracoviste(TVkEdit *edit) {
  if (!edit->text().isEmpty())
    return;
  TRec_CisLek lek;
  lek.kod_icl = E_ICP->text().trimmed();
  lek.datz = E_DpnDatumVystaveni->JePrazdne() ? TDateTime::today() : E_DpnDatumVystaveni->Datum();
  if (lek.kod_icl.isEmpty() || !NactiRec_CisLek(lek))
    return;
  if (E_Ordinace->text().isEmpty())
    E_Ordinace->setText(lek.ordinace);
  if (E_Pracoviste->text().isEmpty())
    E_Pracoviste->setText(lek.pracoviste);
  edit->selectAll();
}

void THX_F_NESCHOP01::FrameCreate(QWidget *Form) {
  ParentForm = Form;
  ParentObject_GetPacientOtevren = {};
  ParentObject_GetAkt_Rec_Kartoteka = {};
  ParentObject_GetAkt_Rec_KartotekaEvidence = {};
  ParentObject_NastavAktRezim = {};
  ParentObject_UmozniZakazFunkce = {};
  ParentObject_ZobrazNeschopenky = {};
  ParentObject_ZpetNeschopenka = {};
  ParentObject_UlozeniNeschopenky = {};
  AktFunkcnost = TAktFunkcnost::FunkcnostNone;
  if (HX_F_DM)
    for (THX_Spojeni *s : {&ADO_SpojeniList, &ADO_SpojeniLoad, &ADO_SpojeniUpdate, &ADO_SpojeniWorkflow})
      HX_F_DM->NastavSpojeniForm(*s, true);
  ZobrazNeschopenku(Akt_Rec_Neschopenky);
  NastavRezimOvladacu();
  show();
}

void THX_F_NESCHOP01::FrameDestroy() { m_zamek.reset(); }

bool THX_F_NESCHOP01::JePacientOtevren() const {
  try {
    return ParentObject_GetPacientOtevren && ParentObject_GetPacientOtevren();
  } catch (...) {
    return false;
  }
}

TRec_Kartoteka THX_F_NESCHOP01::VratAkt_Rec_Kartoteka() const {
  try {
    return ParentObject_GetAkt_Rec_Kartoteka ? ParentObject_GetAkt_Rec_Kartoteka() : TRec_Kartoteka{};
  } catch (...) {
    return {};
  }
}

void THX_F_NESCHOP01::OznamZobrazeniNeschopenky(const TRec_Neschopenky &rec) {
  TRec_Neschopenky r = rec;
  try {
    if (ParentObject_ZobrazNeschopenky)
      ParentObject_ZobrazNeschopenky(r);
  } catch (...) {
  }
}

void THX_F_NESCHOP01::AktivujPrehledNeschopenek() {
  if (ParentObject_PrehledNeschopenek)
    ParentObject_PrehledNeschopenek->setFocus();
}

void THX_F_NESCHOP01::AktivaceNESCHOP() {
  for (QAction *a : ACL_Neschopenky)
    a->setVisible(true);
  if (!ZmenaNeschopenky_InProgress) {
    OznamZobrazeniNeschopenky(Akt_Rec_Neschopenky);
    AktRezim = RezimProhlizeniNeschopenky;
  }
  NastavRezimOvladacu();
  NastavAkce();
}

bool THX_F_NESCHOP01::DeaktivaceNESCHOP() { return true; }

void THX_F_NESCHOP01::ZobrazNeschopenku(const TRec_Neschopenky &rec) {
  NaplnOvladaceNeschopenky(rec);
  GB_Ukonceni->setVisible(!rec.dpnDatumNeschopenDo.isNull() || UkonceniNeschopenky_InProgress);
}

void THX_F_NESCHOP01::NaplnOvladaceNeschopenky(const TRec_Neschopenky &r) {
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
  const TDateTime od[6] = {r.vychazkyOd1, r.vychazkyOd2, r.vychazkyOd3, r.vychazkyOd4, r.vychazkyOd5, r.vychazkyOd6};
  const TDateTime d[6] = {r.vychazkyDo1, r.vychazkyDo2, r.vychazkyDo3, r.vychazkyDo4, r.vychazkyDo5, r.vychazkyDo6};
  for (int i = 0; i < 6; ++i) {
    E_VychazkyOd[i]->setText(hodiny(od[i]));
    E_VychazkyDo[i]->setText(hodiny(d[i]));
  }
}

TRec_Neschopenky THX_F_NESCHOP01::NactiOvladaceNeschopenky() const {
  TRec_Neschopenky r;
  const TRec_Neschopenky &a = Akt_Rec_Neschopenky;
  r.id = a.id;
  r.pacId = a.pacId;
  r.kodSSZ = a.kodSSZ;
  r.dpnIcpe = a.dpnIcpe;
  r.jednotneEvidencniCislo = a.jednotneEvidencniCislo;
  r.stavElPodani = a.stavElPodani;
  r.icp = E_ICP->text().trimmed();
  r.ordinace = E_Ordinace->text();
  r.pracoviste = E_Pracoviste->text();
  r.spravcepojisteni = ZjistiKod_ComboBox(spravci(), CB_SpravcePojisteni);
  r.cisloRozhodnuti = E_CisloRozhodnuti->text().trimmed();
  r.pojistenecPrijmeni = E_PojistenecPrijmeni->text();
  r.pojistenecJmeno = E_PojistenecJmeno->text();
  r.pojistenecTitul = E_PojistenecTitul->text();
  r.pojistenecDatumNarozeni = E_PojistenecDatumNarozeni->Datum().datePart();
  r.pojistenecRodneCislo = cislice(E_PojistenecRodneCislo->text());
  r.pojistenecCsszEcp = E_PojistenecCsszEcp->text();
  r.pobytUlice = E_PobytUlice->text();
  r.pobytCisloPopisne = E_PobytCisloPopisne->text().trimmed().toInt();
  r.pobytCisloOrientacni = E_PobytCisloOrientacni->text();
  r.pobytPSC = cislice(E_PobytPSC->text());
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
  r.zamestnaniAdresaPSC = cislice(E_ZamestnaniAdresaPSC->text());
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
  TDateTime *od[6] = {&r.vychazkyOd1, &r.vychazkyOd2, &r.vychazkyOd3, &r.vychazkyOd4, &r.vychazkyOd5, &r.vychazkyOd6};
  TDateTime *d[6] = {&r.vychazkyDo1, &r.vychazkyDo2, &r.vychazkyDo3, &r.vychazkyDo4, &r.vychazkyDo5, &r.vychazkyDo6};
  for (int i = 0; i < 6; ++i) {
    *od[i] = hodinyZTextu(E_VychazkyOd[i]->text());
    *d[i] = hodinyZTextu(E_VychazkyDo[i]->text());
  }
  if (NovaNeschopenka_InProgress || PrevzetiNeschopenky_InProgress) {
    QString icpe;
    TDateTime den;
    qint32 cisloDne = 0;
    r.cisloRozhodnutiIcpeDen = RozlozCisloRozhodnuti(r.cisloRozhodnuti, icpe, cisloDne, den) ? qint16(cisloDne) : qint16(0);
  } else {
    r.cisloRozhodnutiIcpeDen = a.cisloRozhodnutiIcpeDen;
  }
  return r;
}

void THX_F_NESCHOP01::NastavRezimOvladacu() {
  const QList<QWidget *> vse = ovladaceNeschopenky();
  if (AktRezim == RezimProhlizeniNeschopenky) {
    for (QWidget *w : vse)
      nastavCteni(w, true);
  } else if (AktRezim == RezimUpravaNeschopenky) {
    QList<QWidget *> zapis;
    if (UkonceniNeschopenky_InProgress) {
      zapis = {E_DpnDatumNeschopenDo, E_DpnKodKonecneDiagnozy, E_DpnRozhodlJmenoLekare, E_DpnDatumVystaveniUkonceni};
    } else if (!PredaniNeschopenky_InProgress) {
      zapis = {CB_SpravcePojisteni, E_CisloRozhodnuti, E_PobytUlice, E_PobytCisloPopisne, E_PobytCisloOrientacni,
               E_PobytPSC, E_PobytObec, CB_PobytKodStatu, E_PobytDodatek, E_PojistenecTelefon,
               E_ZamestnaniNazevZamestnavatele, E_ZamestnaniProfese, E_ZamestnaniAdresaUlice,
               E_ZamestnaniAdresaCisloPopisne, E_ZamestnaniAdresaCisloOrientacni, E_ZamestnaniAdresaPSC,
               E_ZamestnaniAdresaObec, CB_ZamestnaniAdresaKodStatu, E_ZamestnaniVariabilniSymbol, E_ZamestnaniId,
               E_DpnDatumNeschopenOd, E_DpnKodDiagnozy, E_DpnDatumVystaveni, CHB_DpnUraz, CHB_DpnPracovniUraz,
               CHB_DpnUrazJinaOsoba, CHB_DpnAlkoholOmamneLatky, E_DpnDalsiKontrola, E_DpnVystavilJmenoLekare,
               E_VychazkyDatumOd, E_VychazkyDatumDo};
      for (int i = 0; i < 6; ++i)
        zapis << E_VychazkyOd[i] << E_VychazkyDo[i];
    }
    for (QWidget *w : vse)
      nastavCteni(w, !zapis.contains(w));
  }
  if (ParentObject_NastavAktRezim)
    try {
      ParentObject_NastavAktRezim();
    } catch (...) {
    }
}

void THX_F_NESCHOP01::NastavAkce() {
  if (AktFunkcnost != TAktFunkcnost::FunkcnostKartaPacienta)
    return;
  const QList<QAction *> nacitani{Act_Neschopenky_TBydliste, Act_Neschopenky_PBydliste, Act_Neschopenky_eNeschopGetBydliste,
                                  Act_Neschopenky_eNeschopGetZamest, Act_Neschopenky_eNeschopGetPripady};
  const auto nastav = [&](bool ulozeni, bool tisk, bool ukonceni, bool nacteni) {
    Act_Neschopenky_UlozeniNeschopenky->setEnabled(ulozeni);
    Act_Neschopenky_ZpetNeschopenka->setEnabled(ulozeni);
    Act_Neschopenky_TiskNeschopenky->setEnabled(tisk);
    Act_Neschopenky_UkonceniNeschopenky->setEnabled(ukonceni);
    for (QAction *a : nacitani)
      a->setEnabled(nacteni);
  };
  const bool radky = ParentObject_DataPrehledNeschopenek && ParentObject_DataPrehledNeschopenek->rowCount() > 0;
  if (!JePacientOtevren())
    nastav(false, false, false, false);
  else if (AktRezim == RezimProhlizeniNeschopenky)
    nastav(false, radky, radky, false);
  else if (AktRezim == RezimUpravaNeschopenky)
    nastav(true, true, false, true);
  Act_Neschopenky_PredaniNeschopenky->setEnabled(false);
  if (ParentObject_UmozniZakazFunkce)
    try {
      ParentObject_UmozniZakazFunkce();
    } catch (...) {
    }
}

void THX_F_NESCHOP01::NactiAktNeschopenku(const TRec_Neschopenky &rec) {
  if (rec.id != Akt_Rec_Neschopenky.id) {
    TRec_Neschopenky r;
    if (!rec.id.isNull())
      NactiNeschopenku(ADO_SpojeniLoad.db(), rec.id, r);
    Akt_Rec_Neschopenky = r;
    ZobrazNeschopenku(r);
    Pre_Rec_Neschopenky = r;
    if (Akt_Rec_NeschopenkyUdalosti.neschopenkaId != r.id)
      Akt_Rec_NeschopenkyUdalosti = {};
    nactiUdalosti();
  }
  NastavRezimOvladacu();
  NastavAkce();
}

void THX_F_NESCHOP01::UvolniAktNeschopenku() {
  m_zamek.reset();
  Akt_Rec_Neschopenky = {};
  ZobrazNeschopenku(Akt_Rec_Neschopenky);
  Akt_Rec_NeschopenkyUdalosti = {};
  nactiUdalosti();
  NastavAkce();
}

void THX_F_NESCHOP01::ukonciEditaci() {
  ZmenaNeschopenky_InProgress = NovaNeschopenka_InProgress = PrevzetiNeschopenky_InProgress =
      UkonceniNeschopenky_InProgress = PredaniNeschopenky_InProgress = false;
  AktRezim = RezimProhlizeniNeschopenky;
  NastavRezimOvladacu();
  NastavAkce();
}

void THX_F_NESCHOP01::UzavreniNeschopenky() {
  const TRec_Neschopenky editovana = Akt_Rec_Neschopenky;
  m_zamek.reset();
  ukonciEditaci();
  Akt_Rec_Neschopenky = {};
  OznamZobrazeniNeschopenky(editovana);
  AktivujPrehledNeschopenek();
}

bool THX_F_NESCHOP01::maPravo(const char *kod, char druh, const QString &titulek) const {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QString::fromLatin1(kod));
  const bool ma = druh == 'n' ? p.n : druh == 'a' ? p.a : druh == 'z' ? p.z : p.p;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return ma;
}

QString THX_F_NESCHOP01::podpisUzivatele() const { return HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.podpis : QString(); }

QString THX_F_NESCHOP01::identifikatorPacienta() const {
  const TRec_Kartoteka k = VratAkt_Rec_Kartoteka();
  return k.csszEcp.isEmpty() ? k.rodCis : k.csszEcp;
}

void THX_F_NESCHOP01::predvyplneni(TRec_Neschopenky &r) const {
  if (HX_F_DM) {
    r.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    r.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
    r.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
    if (HX_F_DM->Akt_Parametry)
      r.kodSSZ = HX_F_DM->Akt_Parametry->Rec_Parametry.eNeschop.eNeschopKodSSZ;
  }
  TRec_CisLek lek;
  lek.kod_icl = r.icp;
  lek.datz = TDateTime::today();
  if (!r.icp.isEmpty() && NactiRec_CisLek(lek)) {
    if (r.ordinace.isEmpty())
      r.ordinace = lek.ordinace;
    if (r.pracoviste.isEmpty())
      r.pracoviste = lek.pracoviste;
  }
  r.spravcepojisteni = spravci().VychoziKod;
  if (AktFunkcnost == TAktFunkcnost::FunkcnostKartaPacienta) {
    const TRec_Kartoteka k = VratAkt_Rec_Kartoteka();
    r.pacId = k.id;
    r.pojistenecJmeno = k.jmeno;
    r.pojistenecPrijmeni = k.prijmeni;
    r.pojistenecTitul = k.titul;
    r.pojistenecDatumNarozeni = k.datNar;
    r.pojistenecRodneCislo = k.rodCis;
    r.pojistenecCsszEcp = k.csszEcp;
  }
}

void THX_F_NESCHOP01::ZalozNeschopenku() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP", 'n', kNovaTitulek))
    return;
  const QString icpe = HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.eNeschop.eNeschopICPE : QString();
  qint32 cisloDne = 0;
  bool volne = false;
  try {
    // Drawn in a short transaction of its own: the save draws again under the lock, so that an open form never
    // holds back another workstation.
    hx::data::Transakce t(ADO_SpojeniList.db());
    volne = DalsiCisloRozhodnutiIcpeDen(ADO_SpojeniList.db(), icpe, TDateTime::today(), cisloDne,
                                        Akt_Rec_Neschopenky.cisloRozhodnutiIcpeDen, false);
    t.commit();
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    m_zamek->zahaj();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kNovaTitulek, e.zprava()});
    return;
  }
  if (!volne) {
    m_zamek.reset();
    Chyba_RozsahNeschopenek(this);
    ukonciEditaci();
    if (AktFunkcnost == TAktFunkcnost::FunkcnostSamostatnaNeschopenka && ParentObject_ZpetNeschopenka)
      ParentObject_ZpetNeschopenka();
    return;
  }
  TRec_Neschopenky r;
  NovaNeschopenka_InProgress = ZmenaNeschopenky_InProgress = true;
  predvyplneni(r);
  r.cisloRozhodnutiIcpeDen = qint16(cisloDne);
  r.cisloRozhodnuti = SestavCisloRozhodnuti(icpe, cisloDne, TDateTime::today());
  if (AktFunkcnost == TAktFunkcnost::FunkcnostKartaPacienta) {
    const TRec_Kartoteka k = VratAkt_Rec_Kartoteka();
    const TRec_PodrobnaAdresa a = RozdelAdresu(k.tUlice, k.tObec, k.tPSC);
    r.pobytUlice = a.NazevUlice;
    r.pobytCisloPopisne = a.CisloPopisne;
    r.pobytCisloOrientacni = a.CisloOrientacni;
    r.pobytObec = a.NazevObce;
    r.pobytPSC = a.PSC;
    r.pobytKodStatu = k.stPrislusnost.isEmpty() || k.stPrislusnost == QLatin1String("1") ? staty().VychoziKod : QString();
    r.pojistenecTelefon = k.tMobTelefon.isEmpty() ? k.tTelefon : k.tMobTelefon;
    QStringList firma;
    for (const QString &s : {k.firma, k.stredisko})
      if (!s.isEmpty())
        firma << s;
    r.zamestnaniNazevZamestnavatele = firma.join(QLatin1Char(' '));
    r.zamestnaniProfese = k.povolani;
    const TRec_PodrobnaAdresa z = RozdelAdresu(k.zUlice, k.zObec, k.zPSC);
    r.zamestnaniAdresaUlice = z.NazevUlice;
    r.zamestnaniAdresaCisloPopisne = z.CisloPopisne;
    r.zamestnaniAdresaCisloOrientacni = z.CisloOrientacni;
    r.zamestnaniAdresaObec = z.NazevObce;
    r.zamestnaniAdresaPSC = z.PSC;
    r.zamestnaniAdresaKodStatu = staty().VychoziKod;
  }
  if (hx::desk::TRozhraniDesky *deska = hx::desk::RozhraniDesky(ParentForm.data())) {
    // The diagnosis of today's daily note, when there is one.
    QString dia;
    if (deska->NactiDiaDekursu(TDateTime::today(), dia))
      r.dpnKodDiagnozy = dia.trimmed();
  }
  r.dpnIcpe = icpe;
  r.dpnDatumNeschopenOd = r.dpnDatumVystaveni = TDateTime::today();
  r.dpnVystavilJmenoLekare = podpisUzivatele();
  Akt_Rec_Neschopenky = r;
  AktRezim = RezimUpravaNeschopenky;
  NastavRezimOvladacu();
  NastavAkce();
  ZobrazNeschopenku(r);
  (r.icp.isEmpty() ? static_cast<QWidget *>(E_ICP) : E_PobytUlice)->setFocus();
}

void THX_F_NESCHOP01::PrevzetiNeschopenky() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP", 'n', kNovaTitulek))
    return;
  hx::eneschop::TRec_eNeschop_PripadDpn pripad;
  bool nalezen = false;
  {
    KomunikaceNeschopenky_InProgress = true;
    hx::eneschop::TeNeschop klient;
    nalezen = klient.VratCiziPripadyDleRc(identifikatorPacienta(), pripad);
    KomunikaceNeschopenky_InProgress = false;
  }
  try {
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    m_zamek->zahaj();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kNovaTitulek, e.zprava()});
    return;
  }
  TRec_Neschopenky r;
  PrevzetiNeschopenky_InProgress = ZmenaNeschopenky_InProgress = true;
  predvyplneni(r);
  if (nalezen) {
    r.cisloRozhodnuti = pripad.CisloRozhodnuti;
    r.dpnIcpe = pripad.Icpe;
    r.dpnDatumVystaveni = TDateTime::fromDate(pripad.DatumVystaveni);
    r.dpnVystavilJmenoLekare = pripad.JmenoLekare;
  } else {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Převzetí neschopenky"),
                                QStringLiteral("V evidenci ČSSZ nebyla nalezena žádná neukončená eNeschopenka "
                                               "pacienta.\n\nÚdaje neschopenky nelze převzít, zadejte údaje manuálně.")});
  }
  Akt_Rec_Neschopenky = r;
  AktRezim = RezimUpravaNeschopenky;
  NastavRezimOvladacu();
  NastavAkce();
  ZobrazNeschopenku(r);
  (r.icp.isEmpty() ? static_cast<QWidget *>(E_ICP) : E_PobytUlice)->setFocus();
}

bool THX_F_NESCHOP01::ZamkniNeschopenku() {
  if (ZmenaNeschopenky_InProgress)
    return true;
  if (Akt_Rec_Neschopenky.id.isNull())
    return false;
  QSqlRecord radek;
  try {
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    const QUuid id = Akt_Rec_Neschopenky.id;
    if (!m_zamek->zamkni([&] {
          return hx::data::zamkniRadek(ADO_SpojeniUpdate.db(), QStringLiteral("Neschopenky"), QStringLiteral("id"), id, radek);
        })) {
      m_zamek.reset();
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return false;
    }
  } catch (const EHX_Databaze &e) {
    m_zamek.reset();
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Potvrzení pracovní neschopnosti"), e.zprava()});
    return false;
  }
  NaplnRec_Neschopenky(radek, Akt_Rec_Neschopenky);
  ZmenaNeschopenky_InProgress = true;
  return true;
}

void THX_F_NESCHOP01::OpravaNeschopenky() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP", 'a', QStringLiteral("Oprava potvrzení pracovní neschopnosti")))
    return;
  if (!ZamkniNeschopenku())
    return;
  AktRezim = RezimUpravaNeschopenky;
  ZobrazNeschopenku(Akt_Rec_Neschopenky);
  NastavRezimOvladacu();
  NastavAkce();
  E_PobytUlice->setFocus();
}

void THX_F_NESCHOP01::UkonceniNeschopenky() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP_Ukonceni", 'a', kUkonceniTitulek))
    return;
  if (!Akt_Rec_Neschopenky.dpnDatumNeschopenDo.isNull() || !Akt_Rec_Neschopenky.dpnDatumVystaveniUkonceni.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, kUkonceniTitulek,
                                QStringLiteral("Vybrané potvrzení pracovní neschopnosti je již ukončené, nelze ukončit!")});
    return;
  }
  if (!ZamkniNeschopenku())
    return;
  UkonceniNeschopenky_InProgress = true;
  AktRezim = RezimUpravaNeschopenky;
  TRec_Neschopenky &r = Akt_Rec_Neschopenky;
  r.dpnDatumNeschopenDo = r.dpnDatumVystaveniUkonceni = TDateTime::today();
  r.dpnKodKonecneDiagnozy = r.dpnKodDiagnozy;
  r.dpnRozhodlJmenoLekare = podpisUzivatele();
  ZobrazNeschopenku(r);
  NastavRezimOvladacu();
  NastavAkce();
  E_DpnDatumNeschopenDo->setFocus();
}

void THX_F_NESCHOP01::ZruseniNeschopenky() {
  if (ZmenaNeschopenky_InProgress || !maPravo("NESCHOP", 'z', kZruseniTitulek))
    return;
  if (!ZamkniNeschopenku())
    return;
  if (hx::neschopenky::dotazVarovani(this, kZruseniTitulek,
                                    QStringLiteral("Opravdu si přejete zrušit vybrané potvrzení pracovní neschopnosti?"))) {
    try {
      if (ZrusNeschopenku(ADO_SpojeniUpdate.db(), Akt_Rec_Neschopenky)) {
        m_zamek->potvrd();
      } else {
        // The administration keeps a submitted certificate; deleting it here would only part the two records.
        hx::ui::zobrazZpravu(this, {QMessageBox::Warning, kZruseniTitulek,
                                    QStringLiteral("Vybrané potvrzení pracovní neschopnosti je již zaevidováno v evidenci "
                                                   "ČSSZ a nelze je zrušit.\n\nPotvrzení pracovní neschopnosti nebylo "
                                                   "zrušeno!")});
      }
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kZruseniTitulek,
                                  QStringLiteral("Při pokusu o zrušení potvrzení pracovní neschopnosti došlo k chybě!\n%1\n\n"
                                                 "Potvrzení pracovní neschopnosti nebylo zrušeno!")
                                      .arg(e.zprava())});
    }
  }
  m_zamek.reset();
  ukonciEditaci();
  OznamZobrazeniNeschopenky(Pre_Rec_Neschopenky);
  AktivujPrehledNeschopenek();
}

void THX_F_NESCHOP01::ZpetNeschopenka() {
  if (!ZmenaNeschopenky_InProgress)
    return;
  if (!hx::neschopenky::dotazVarovani(this, QStringLiteral("Uzavření rozepsané neschopenky"),
                                      QStringLiteral("Opravdu si přejete uzavřít neschopenku bez uložení?")))
    return;
  m_zamek.reset();
  ukonciEditaci();
  UvolniAktNeschopenku();
  OznamZobrazeniNeschopenky(Pre_Rec_Neschopenky);
  AktivujPrehledNeschopenek();
}

bool THX_F_NESCHOP01::UlozeniNeschopenky() {
  if (!ZmenaNeschopenky_InProgress || !m_zamek)
    return false;
  TRec_Neschopenky r = NactiOvladaceNeschopenky();
  const TKrokNeschopenky krok = NovaNeschopenka_InProgress      ? TKrokNeschopenky::Nova
                                : PrevzetiNeschopenky_InProgress ? TKrokNeschopenky::Prevzeti
                                : UkonceniNeschopenky_InProgress ? TKrokNeschopenky::Ukonceni
                                                                 : TKrokNeschopenky::Zmena;
  const ChybaZadani ch = KontrolaNeschopenky(ADO_SpojeniList.db(), r, krok);
  if (!ch.ok()) {
    hx::session::ZobrazChybuZadani(this, ch);
    return false;
  }
  const QSqlDatabase db = ADO_SpojeniUpdate.db();
  TRec_NeschopenkyUdalosti hol;
  try {
    if (krok == TKrokNeschopenky::Nova) {
      if (!UlozNovouNeschopenku(db, r)) {
        Chyba_RozsahNeschopenek(this);
        return false;
      }
    } else if (krok == TKrokNeschopenky::Prevzeti) {
      UlozPrevzetiNeschopenky(db, r, podpisUzivatele(), hol);
    } else if (krok == TKrokNeschopenky::Ukonceni) {
      UlozUkonceniNeschopenky(db, r);
      NactiNeschopenku(db, r.id, r);
    } else {
      UlozOpravuNeschopenky(db, r);
      NactiNeschopenku(db, r.id, r);
    }
    m_zamek->potvrd();
  } catch (const EHX_Databaze &e) {
    // The transaction rolled back whole; the edit goes on under a fresh lock, with the user's input on screen.
    const QUuid id = Akt_Rec_Neschopenky.id;
    m_zamek.reset();
    try {
      m_zamek = std::make_unique<hx::data::ZamekRadku>(db);
      if (krok == TKrokNeschopenky::Nova || krok == TKrokNeschopenky::Prevzeti) {
        m_zamek->zahaj();
      } else {
        QSqlRecord radek;
        m_zamek->zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Neschopenky"), QStringLiteral("id"), id, radek); });
      }
    } catch (const EHX_Databaze &) {
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kUlozeniTitulek,
                                QStringLiteral("Při pokusu o uložení potvrzení pracovní neschopnosti došlo k chybě!\n%1\n\n"
                                               "Neschopenka nebyla uložena!")
                                    .arg(e.zprava())});
    return false;
  }
  m_zamek.reset();
  Akt_Rec_Neschopenky = r;
  if (krok == TKrokNeschopenky::Prevzeti) {
    Akt_Rec_NeschopenkyUdalosti = hol;
    KomunikaceNeschopenky_InProgress = true;
    hx::neschopenky::OdeslaniUdalosti(ADO_SpojeniWorkflow.db(), r.id, hol.id);
    KomunikaceNeschopenky_InProgress = false;
    AktualizaceZCSSZ(r);
    PoUlozeni(r);
    return true;
  }
  const bool prijato = OdeslaniNeschopenky(r);
  PoUlozeni(r);
  // A certificate the administration accepted goes to the patient on paper as well.
  if (prijato && hx::neschopenky::DruhPodani(r) == hx::neschopenky::TDruhPodani::Rdpn1)
    VytiskniNeschopenku(r);
  return true;
}

void THX_F_NESCHOP01::PoUlozeni(const TRec_Neschopenky &ulozena) {
  ukonciEditaci();
  if (AktFunkcnost == TAktFunkcnost::FunkcnostKartaPacienta) {
    Akt_Rec_Neschopenky = {};
    OznamZobrazeniNeschopenky(ulozena);
    AktivujPrehledNeschopenek();
  } else if (ParentObject_UlozeniNeschopenky) {
    QTimer::singleShot(1, this, [this, ulozena] {
      TRec_Neschopenky r = ulozena;
      ParentObject_UlozeniNeschopenky(r);
    });
  }
  QCoreApplication::processEvents();
}

bool THX_F_NESCHOP01::OdeslaniNeschopenky(const TRec_Neschopenky &rec) {
  KomunikaceNeschopenky_InProgress = true;
  bool prijato = false;
  try {
    prijato = hx::neschopenky::OdeslaniNeschopenky(ADO_SpojeniWorkflow.db(), rec.id, [this] {
      return hx::ui::dotaz(this, QStringLiteral("eNeschopenka"),
                           QStringLiteral("Vybraná neschopenka je již zaevidována v evidenci ČSSZ!\n\nOdeslat opravné podání?"));
    });
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání na ČSSZ"), e.zprava()});
  }
  KomunikaceNeschopenky_InProgress = false;
  return prijato;
}

void THX_F_NESCHOP01::AktualizaceZCSSZ(const TRec_Neschopenky &rec) {
  const bool zmena = ZmenaNeschopenky_InProgress;
  ZmenaNeschopenky_InProgress = KomunikaceNeschopenky_InProgress = true;
  try {
    hx::neschopenky::AktualizaceZCSSZ(ADO_SpojeniWorkflow.db(), rec.id);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Aktualizace neschopenky z ČSSZ"), e.zprava()});
  }
  KomunikaceNeschopenky_InProgress = false;
  ZmenaNeschopenky_InProgress = zmena && m_zamek;
  OznamZobrazeniNeschopenky(rec);
}

void THX_F_NESCHOP01::NactiTrvaleBydliste() {
  const TRec_Kartoteka k = VratAkt_Rec_Kartoteka();
  const TRec_PodrobnaAdresa a = RozdelAdresu(k.tUlice, k.tObec, k.tPSC);
  E_PobytUlice->setText(a.NazevUlice);
  E_PobytCisloPopisne->setText(cisloText(a.CisloPopisne));
  E_PobytCisloOrientacni->setText(a.CisloOrientacni);
  E_PobytPSC->setText(a.PSC);
  E_PobytObec->setText(a.NazevObce);
  NastavKod_ComboBox(staty(), CB_PobytKodStatu,
                     k.stPrislusnost.isEmpty() || k.stPrislusnost == QLatin1String("1") ? staty().VychoziKod : QString());
  if (!k.tMobTelefon.isEmpty())
    E_PojistenecTelefon->setText(k.tMobTelefon);
  else if (!k.tTelefon.isEmpty())
    E_PojistenecTelefon->setText(k.tTelefon);
  E_PobytUlice->setFocus();
}

void THX_F_NESCHOP01::NactiPrechodneBydliste() {
  const TRec_Kartoteka k = VratAkt_Rec_Kartoteka();
  const TRec_PodrobnaAdresa a = RozdelAdresu(k.pUlice, k.pObec, k.pPSC);
  E_PobytUlice->setText(a.NazevUlice);
  E_PobytCisloPopisne->setText(cisloText(a.CisloPopisne));
  E_PobytCisloOrientacni->setText(a.CisloOrientacni);
  E_PobytPSC->setText(a.PSC);
  E_PobytObec->setText(a.NazevObce);
  NastavKod_ComboBox(staty(), CB_PobytKodStatu,
                     k.stPrislusnost.isEmpty() || k.stPrislusnost == QLatin1String("1") ? staty().VychoziKod : QString());
  E_PobytUlice->setFocus();
}

void THX_F_NESCHOP01::NactiBydlisteZCSSZ() {
  hx::eneschop::TRec_eNeschop_AdresaUplna a;
  KomunikaceNeschopenky_InProgress = true;
  hx::eneschop::TeNeschop klient;
  const bool ok = klient.VratAdresuPojistence(identifikatorPacienta(), a);
  KomunikaceNeschopenky_InProgress = false;
  if (ok) {
    E_PobytUlice->setText(a.Ulice);
    E_PobytCisloPopisne->setText(cisloText(a.CisloPopisne));
    E_PobytCisloOrientacni->setText(a.CisloOrientacni);
    E_PobytPSC->setText(a.PostovniSmerovaciCislo);
    E_PobytObec->setText(a.NazevObce);
    NastavKod_ComboBox(staty(), CB_PobytKodStatu, a.KodStatu);
  }
  E_PobytUlice->setFocus();
}

void THX_F_NESCHOP01::NactiZamestnaniZCSSZ() {
  hx::eneschop::TRec_eNeschop_ZamestnaniZamestnavatelem z;
  KomunikaceNeschopenky_InProgress = true;
  hx::eneschop::TeNeschop klient;
  const bool ok = klient.VratZamestnavatelePojistence(identifikatorPacienta(), z);
  KomunikaceNeschopenky_InProgress = false;
  if (ok) {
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
  E_ZamestnaniNazevZamestnavatele->setFocus();
}

void THX_F_NESCHOP01::NactiPripadyZCSSZ() {
  hx::eneschop::TRec_eNeschop_PripadDpn p;
  KomunikaceNeschopenky_InProgress = true;
  hx::eneschop::TeNeschop klient;
  klient.VratCiziPripadyDleRc(identifikatorPacienta(), p);
  KomunikaceNeschopenky_InProgress = false;
}

void THX_F_NESCHOP01::ZobrazLogENeschop() {
  if (Akt_Rec_Neschopenky.id.isNull())
    return;
  Vytvor_HX_F_LOGENESCHOP01();
  if (HX_F_LOGENESCHOP01)
    HX_F_LOGENESCHOP01->ZobrazLogENeschop(Akt_Rec_Neschopenky);
  Uvolni_HX_F_LOGENESCHOP01();
}

namespace hx::neschopenky {

std::function<void(QWidget *, const QUuid &)> &tiskNeschopenky() {
  static std::function<void(QWidget *, const QUuid &)> tisk = [](QWidget *, const QUuid &id) {
    THX_F_REP94_Nastaveni nastaveni;
    Vytvor_HX_F_REP93();
    const bool ok = HX_F_REP93 && HX_F_REP93->ZadejParametry(nastaveni);
    Uvolni_HX_F_REP93();
    if (ok)
      hx::tisk::TiskNeschopenky(id, nastaveni);
  };
  return tisk;
}

std::function<void(QWidget *, const QUuid &)> &tiskUdalostiNeschopenky() {
  static std::function<void(QWidget *, const QUuid &)> tisk = [](QWidget *, const QUuid &id) {
    THX_F_REP122_Nastaveni nastaveni;
    Vytvor_HX_F_REP121();
    const bool ok = HX_F_REP121 && HX_F_REP121->ZadejParametry(nastaveni);
    Uvolni_HX_F_REP121();
    if (ok)
      hx::tisk::TiskPotvrzeniTrvaniNeschopenky(id, nastaveni);
  };
  return tisk;
}

} // namespace hx::neschopenky

void THX_F_NESCHOP01::ZobrazNeschopenkyUdalosti(const TRec_Neschopenky &rec, const TRec_NeschopenkyUdalosti &udalost) {
  NacitaniPrehleduUdalosti = true;
  G_NeschopenkyUdalosti->setRowCount(0);
  m_udalosti.clear();
  if (!rec.id.isNull())
    try {
      m_udalosti = NactiUdalostiNeschopenky(ADO_SpojeniList.db(), rec.id);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Události neschopenky"), e.zprava()});
    }
  const auto den = [](TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd.MM.yyyy")); };
  int radek = int(m_udalosti.size()) - 1;
  for (int r = 0; r < m_udalosti.size(); ++r) {
    const TRec_NeschopenkyUdalosti &u = m_udalosti[r];
    G_NeschopenkyUdalosti->insertRow(r);
    auto *podana = new QTableWidgetItem;
    podana->setCheckState(u.stavElPodani ? Qt::Checked : Qt::Unchecked);
    podana->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    G_NeschopenkyUdalosti->setItem(r, 0, podana);
    const QStringList texty{u.typUdalosti, den(u.datumVystaveni), den(u.datumTrvaKeDni), u.vystavilJmenoLekare};
    for (int s = 0; s < texty.size(); ++s)
      G_NeschopenkyUdalosti->setItem(r, s + 1, new QTableWidgetItem(texty[s]));
    if (!udalost.id.isNull() && u.id == udalost.id)
      radek = r;
  }
  if (radek >= 0)
    G_NeschopenkyUdalosti->setCurrentCell(radek, 1);
  NacitaniPrehleduUdalosti = false;
  if (m_udalosti.isEmpty())
    UvolniAktUdalost();
  else
    NactiAktUdalost();
}

void THX_F_NESCHOP01::NactiAktUdalost() {
  const int r = G_NeschopenkyUdalosti->currentRow();
  if (r >= 0 && r < m_udalosti.size() && m_udalosti[r].id != Akt_Rec_NeschopenkyUdalosti.id)
    Akt_Rec_NeschopenkyUdalosti = m_udalosti[r];
  ZobrazUdalost(Akt_Rec_NeschopenkyUdalosti);
  nastavAkceUdalosti();
}

void THX_F_NESCHOP01::UvolniAktUdalost() {
  Akt_Rec_NeschopenkyUdalosti = {};
  ZobrazUdalost(Akt_Rec_NeschopenkyUdalosti);
  Uvolni_Akt_TypUdalosti();
  nastavAkceUdalosti();
}

void THX_F_NESCHOP01::Nastav_Akt_TypUdalosti(const QString &typ) {
  if (typ != Akt_TypUdalosti)
    Uvolni_Akt_TypUdalosti();
  if (typ == kUdalostHlaseniOsLekare) {
    P_HlaseniOsLekare->show();
    Akt_TypUdalosti = typ;
  } else if (typ == kUdalostPotvrzeniTrvani) {
    P_PotvrzeniOTrvani->show();
    Akt_TypUdalosti = typ;
  }
}

void THX_F_NESCHOP01::Uvolni_Akt_TypUdalosti() {
  P_HlaseniOsLekare->hide();
  P_PotvrzeniOTrvani->hide();
  Akt_TypUdalosti.clear();
}

void THX_F_NESCHOP01::ZobrazUdalost(const TRec_NeschopenkyUdalosti &u) {
  Nastav_Akt_TypUdalosti(u.typUdalosti);
  E_UdalostVystavilJmenoLekare->setText(u.vystavilJmenoLekare);
  E_UdalostDatumVystaveni->setDatum(u.datumVystaveni);
  E_UdalostDatumTrvaKeDni->setDatum(u.datumTrvaKeDni);
  const bool zapis = NovaUdalost_InProgress;
  E_UdalostVystavilJmenoLekare->setCteni(!zapis);
  E_UdalostDatumVystaveni->setCteni(!zapis);
  E_UdalostDatumTrvaKeDni->setCteni(!zapis);
}

TRec_NeschopenkyUdalosti THX_F_NESCHOP01::NactiOvladaceUdalosti() const {
  TRec_NeschopenkyUdalosti u;
  u.neschopenkaId = Akt_Rec_Neschopenky.id;
  u.typUdalosti = kUdalostPotvrzeniTrvani;
  u.datumTrvaKeDni = E_UdalostDatumTrvaKeDni->Datum().datePart();
  u.datumVystaveni = E_UdalostDatumVystaveni->Datum().datePart();
  u.vystavilJmenoLekare = E_UdalostVystavilJmenoLekare->text();
  return u;
}

void THX_F_NESCHOP01::nastavAkceUdalosti() {
  const bool zobrazena = !Akt_Rec_Neschopenky.id.isNull() && !ZmenaNeschopenky_InProgress;
  Act_NeschopenkyUdalosti_PotvrzeniOTrvani->setEnabled(zobrazena && !NovaUdalost_InProgress && JePacientOtevren());
  Act_NeschopenkyUdalosti_HlaseniOsLekare->setEnabled(false);
  Act_NeschopenkyUdalosti_Ulozeni->setEnabled(NovaUdalost_InProgress);
  Act_NeschopenkyUdalosti_Zpet->setEnabled(NovaUdalost_InProgress);
  Act_NeschopenkyUdalosti_eNeschopOdeslani->setEnabled(!NovaUdalost_InProgress && !Akt_Rec_NeschopenkyUdalosti.id.isNull());
  Act_NeschopenkyUdalosti_Tisk->setEnabled(!NovaUdalost_InProgress &&
                                          Akt_Rec_NeschopenkyUdalosti.typUdalosti == kUdalostPotvrzeniTrvani);
}

void THX_F_NESCHOP01::NovePotvrzeniOTrvani() {
  // A confirmation belongs to a stored certificate: without one it would be stored with no certificate at all.
  if (Akt_Rec_Neschopenky.id.isNull() || ZmenaNeschopenky_InProgress || NovaUdalost_InProgress) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Potvrzení o trvání"),
                                QStringLiteral("Potvrzení o trvání lze zadat jen k zobrazenému uloženému potvrzení "
                                               "pracovní neschopnosti.")});
    return;
  }
  TRec_NeschopenkyUdalosti u;
  u.neschopenkaId = Akt_Rec_Neschopenky.id;
  u.typUdalosti = kUdalostPotvrzeniTrvani;
  u.datumTrvaKeDni = u.datumVystaveni = TDateTime::today();
  u.vystavilJmenoLekare = podpisUzivatele();
  NovaUdalost_InProgress = ZmenaUdalosti_InProgress = true;
  AktRezim = RezimUpravaNeschopenkyUdalosti;
  NastavRezimOvladacu();
  NastavAkce();
  G_NeschopenkyUdalosti->setEnabled(false);
  ZobrazUdalost(u);
  nastavAkceUdalosti();
  E_UdalostDatumTrvaKeDni->setFocus();
}

void THX_F_NESCHOP01::ZpetUdalost() {
  if (!NovaUdalost_InProgress)
    return;
  NovaUdalost_InProgress = ZmenaUdalosti_InProgress = false;
  AktRezim = RezimProhlizeniNeschopenky;
  G_NeschopenkyUdalosti->setEnabled(true);
  NastavRezimOvladacu();
  NastavAkce();
  Akt_Rec_NeschopenkyUdalosti = {};
  nactiUdalosti();
}

bool THX_F_NESCHOP01::UlozeniNeschopenkyUdalosti() {
  if (!NovaUdalost_InProgress)
    return false;
  TRec_NeschopenkyUdalosti u = NactiOvladaceUdalosti();
  if (u.neschopenkaId.isNull())
    return false;
  u.id = QUuid::createUuid();
  try {
    hx::data::Transakce t(ADO_SpojeniUpdate.db());
    hx::data::spust(ADO_SpojeniUpdate.db(),
                    QStringLiteral("insert into NeschopenkyUdalosti (id, typUdalosti, neschopenkaId, datumTrvaKeDni, "
                                   "datumVystaveni, vystavilJmenoLekare) values (?, ?, ?, ?, ?, ?)"),
                    {u.id, u.typUdalosti, u.neschopenkaId, u.datumTrvaKeDni.toDateTime(), u.datumVystaveni.toDateTime(),
                     u.vystavilJmenoLekare});
    t.commit();
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení události pracovní neschopnosti"),
                                QStringLiteral("Při pokusu o uložení události pracovní neschopnosti došlo k chybě!\n%1\n\n"
                                               "Událost nebyla uložena!")
                                    .arg(e.zprava())});
    return false;
  }
  const bool odeslat =
      hx::ui::dotaz(this, QStringLiteral("Odeslání na ČSSZ"), QStringLiteral("Odeslat událost neschopenky na ČSSZ?"));
  NovaUdalost_InProgress = ZmenaUdalosti_InProgress = false;
  AktRezim = RezimProhlizeniNeschopenky;
  G_NeschopenkyUdalosti->setEnabled(true);
  NastavRezimOvladacu();
  NastavAkce();
  Akt_Rec_NeschopenkyUdalosti = u;
  nactiUdalosti();
  G_NeschopenkyUdalosti->setFocus();
  QCoreApplication::processEvents();
  if (odeslat) {
    KomunikaceNeschopenky_InProgress = true;
    try {
      hx::neschopenky::OdeslaniUdalosti(ADO_SpojeniWorkflow.db(), Akt_Rec_Neschopenky.id, u.id);
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Odeslání na ČSSZ"), e.zprava()});
    }
    KomunikaceNeschopenky_InProgress = false;
    nactiUdalosti();
  }
  return true;
}

void THX_F_NESCHOP01::VytiskniNeschopenku(const TRec_Neschopenky &rec) {
  QUuid id = rec.id;
  if (ZmenaNeschopenky_InProgress) {
    if (!UlozeniNeschopenky())
      return;
    id = Pre_Rec_Neschopenky.id.isNull() ? Akt_Rec_Neschopenky.id : Pre_Rec_Neschopenky.id;
  }
  if (!id.isNull() && hx::neschopenky::tiskNeschopenky())
    hx::neschopenky::tiskNeschopenky()(this, id);
}

void THX_F_NESCHOP01::VytiskniUdalost(const TRec_Neschopenky &, const TRec_NeschopenkyUdalosti &udalost) {
  if (NovaUdalost_InProgress || udalost.id.isNull())
    return;
  if (hx::neschopenky::tiskUdalostiNeschopenky())
    hx::neschopenky::tiskUdalostiNeschopenky()(this, udalost.id);
}
