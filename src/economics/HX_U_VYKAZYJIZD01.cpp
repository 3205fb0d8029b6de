// The travel log frame: header, journeys, the row editor, the patient look-up and the whole-log save.
#include "economics/HX_U_VYKAZYJIZD01.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/Parametry.h"
#include "core/data/records_patients.h"
#include "core/data/records_practice.h"
#include "desk/HX_U_DESK02.h"
#include "desk/strany.h"
#include "economics/HX_U_VYKAZYJIZD02.h"
#include "economics/pacienti_jizd.h"
#include "print/HX_U_REP92.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDate>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const QString kZavreny = QStringLiteral("Výkaz jízd je již uzavřen, nelze provádět žádné jeho změny!");

template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}

QLineEdit *edit(QWidget *rodic, const char *nazev, int delka, int sirka) {
  auto *e = pojmenuj(new QLineEdit(rodic), nazev);
  e->setMaxLength(delka);
  e->setMinimumWidth(sirka);
  return e;
}

TVkComboEdit *kodEdit(QWidget *rodic, const char *nazev, int delka, int sirka) {
  auto *e = pojmenuj(new TVkComboEdit(rodic), nazev);
  e->setMaxLength(delka);
  e->setMinimumWidth(sirka);
  return e;
}

bool ano(QWidget *rodic, const QString &titulek, const QString &text) {
  return hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, titulek, text, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No}) == QMessageBox::Yes;
}

TDateTime den(TDateTime d, QTime t) {
  return t.isValid() && t != QTime(0, 0) ? TDateTime(d.datePart().days() + TDateTime::fromTime(t).days()) : d.datePart();
}

} // namespace

THX_F_VYKAZYJIZD01::THX_F_VYKAZYJIZD01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_VYKAZYJIZD01"));
  vytvorAkce();

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(2, 2, 2, 2);
  auto *horni = pojmenuj(new QToolBar(this), "TB_Vykazy");
  horni->addAction(Act_Vykazy_OpravaZahlavi);
  horni->addAction(Act_Vykazy_NastaveniTisku);
  hlavni->addWidget(horni);

  vytvorZahlavi(hlavni);
  vytvorEditorRadku(hlavni);
  vytvorSeznamPacientu();
  vytvorJizdy(hlavni);

  auto *dolni = pojmenuj(new QToolBar(this), "TB_VykazyDolni");
  dolni->addAction(Act_Vykazy_UlozeniVykazu);
  dolni->addAction(Act_Vykazy_ZpetVykaz);
  dolni->addAction(Act_Vykazy_TiskVykazu);
  hlavni->addWidget(dolni);

  zobrazPanely(false);
  NastavEditaciCasu();
  NastavAktRezim();
}

// The actions and what each starts.
void THX_F_VYKAZYJIZD01::vytvorAkce() {
  const auto akce = [this](const char *nazev, const QString &text, const QKeySequence &klavesa = {}, const QString &tip = {}) {
    return hx::ui::akceOkna(this, nazev, text, tip, klavesa, hx::ui::VolbaAkce::TipZTitulku);
  };
  Act_Vykazy_OpravaZahlavi = akce("Act_Vykazy_OpravaZahlavi", QStringLiteral("Úprava záhlaví"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
  Act_Vykazy_UlozeniVykazu = akce("Act_Vykazy_UlozeniVykazu", QStringLiteral("Uložení výkazu"), Qt::Key_F2);
  Act_Vykazy_ZpetVykaz = akce("Act_Vykazy_ZpetVykaz", QStringLiteral("Zpět výkaz"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_Vykazy_TiskVykazu = akce("Act_Vykazy_TiskVykazu", QStringLiteral("Tisk výkazů"), Qt::Key_F9);
  Act_Vykazy_NastaveniPrehledu = akce("Act_Vykazy_NastaveniPrehledu", QStringLiteral("Nastavení přehledu"));
  Act_Vykazy_NastaveniTisku = akce("Act_Vykazy_NastaveniTisku", QStringLiteral("Nastavení tisku výkazu"));
  Act_Vykazy_NastaveniTisku->setEnabled(false);
  Act_Vykazy_UlozeniZahlavi = akce("Act_Vykazy_UlozeniZahlavi", QStringLiteral("Uložení"), Qt::Key_F2);
  Act_Vykazy_ZpetZahlavi = akce("Act_Vykazy_ZpetZahlavi", QStringLiteral("Zpět"), Qt::Key_Escape);
  Act_Vykazy_OpravaRadku = akce("Act_Vykazy_OpravaRadku", QStringLiteral("Oprava"), Qt::Key_F3);
  Act_Vykazy_NovyRadek_Za = akce("Act_Vykazy_NovyRadek_Za", QStringLiteral("Nový (za)"), Qt::Key_F4);
  Act_Vykazy_NovyRadek_Pred = akce("Act_Vykazy_NovyRadek_Pred", QStringLiteral("Nový (před)"), Qt::Key_Insert);
  Act_Vykazy_ZruseniRadku = akce("Act_Vykazy_ZruseniRadku", QStringLiteral("Zruš"), Qt::Key_F5);
  Act_Vykazy_RadekNahoru = akce("Act_Vykazy_RadekNahoru", QStringLiteral("▲"), {}, QStringLiteral("Posun nahoru"));
  Act_Vykazy_RadekDolu = akce("Act_Vykazy_RadekDolu", QStringLiteral("▼"), {}, QStringLiteral("Posun dolů"));
  Act_Vykazy_KartaPacienta = akce("Act_Vykazy_KartaPacienta", QStringLiteral("Karta pacienta"));
  Act_Vykazy_UlozeniRadku = akce("Act_Vykazy_UlozeniRadku", QStringLiteral("Uložení"));
  Act_Vykazy_ZpetRadek = akce("Act_Vykazy_ZpetRadek", QStringLiteral("Zpět"), Qt::Key_Escape);
  Act_KartotekaVyber = akce("Act_KartotekaVyber", QStringLiteral("Výběr pacienta"), Qt::Key_Return);
  Act_KartotekaZpet = akce("Act_KartotekaZpet", QStringLiteral("Zpět"), Qt::Key_Escape);

  connect(Act_Vykazy_OpravaZahlavi, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::OpravaZahlavi);
  connect(Act_Vykazy_UlozeniVykazu, &QAction::triggered, this, [this] { UlozeniVykazuJizd(); });
  connect(Act_Vykazy_ZpetVykaz, &QAction::triggered, this, [this] { ZpetVykazJizd(); });
  connect(Act_Vykazy_TiskVykazu, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::TiskVykazuJizd);
  connect(Act_Vykazy_NastaveniPrehledu, &QAction::triggered, this, [this] {
    Vytvor_HX_F_SYS01();
    if (HX_F_SYS01)
      HX_F_SYS01->ZmenaNastaveniPrehledu(G_JizdyVykaz, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
    Uvolni_HX_F_SYS01();
  });
  connect(Act_Vykazy_UlozeniZahlavi, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::UlozeniZahlavi);
  connect(Act_Vykazy_ZpetZahlavi, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::ZpetZahlavi);
  connect(Act_Vykazy_OpravaRadku, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::OpravaPolozky);
  connect(Act_Vykazy_NovyRadek_Za, &QAction::triggered, this, [this] { NovaPolozka(false, false); });
  connect(Act_Vykazy_NovyRadek_Pred, &QAction::triggered, this, [this] { NovaPolozka(false, true); });
  connect(Act_Vykazy_ZruseniRadku, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::ZruseniPolozky);
  connect(Act_Vykazy_RadekNahoru, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::PosunPolozkyNahoru);
  connect(Act_Vykazy_RadekDolu, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::PosunPolozkyDolu);
  connect(Act_Vykazy_KartaPacienta, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::KartaPacientaJizdy);
  connect(Act_Vykazy_UlozeniRadku, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::UlozeniPolozky);
  connect(Act_Vykazy_ZpetRadek, &QAction::triggered, this, [this] {
    if (m_hledani)
      SkryjSeznamPacientu();
    else
      ZpetPolozka();
  });
  connect(Act_KartotekaVyber, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::VyberPacientaZeSeznamu);
  connect(Act_KartotekaZpet, &QAction::triggered, this, &THX_F_VYKAZYJIZD01::SkryjSeznamPacientu);
}

// The header.
void THX_F_VYKAZYJIZD01::vytvorZahlavi(QVBoxLayout *hlavni) {
  auto *zahlavi = pojmenuj(new QGroupBox(QStringLiteral("VÝKAZ JÍZD"), this), "P_Zahlavi");
  P_Zahlavi = zahlavi;
  auto *z = new QGridLayout(zahlavi);
  E_PracovisteVykaz = edit(zahlavi, "E_PracovisteVykaz", 10, 90);
  E_PracovisteVykaz->setReadOnly(true);
  E_OrdinaceVykaz = edit(zahlavi, "E_OrdinaceVykaz", 10, 90);
  E_OrdinaceVykaz->setReadOnly(true);
  E_ICPVykaz = kodEdit(zahlavi, "E_ICPVykaz", 8, 90);
  E_OdbVykaz = kodEdit(zahlavi, "E_OdbVykaz", 3, 60);
  E_StredVykaz = kodEdit(zahlavi, "E_StredVykaz", 6, 80);
  const std::pair<const char *, QWidget *> pole[] = {{"Prac.:", E_PracovisteVykaz},
                                                     {"Ord.:", E_OrdinaceVykaz},
                                                     {"IČP/IČL:", E_ICPVykaz},
                                                     {"Odb.:", E_OdbVykaz},
                                                     {"V. symbol:", E_StredVykaz}};
  int sloupec = 0;
  for (const auto &[popis, w] : pole) {
    z->addWidget(new QLabel(QString::fromUtf8(popis), zahlavi), 0, sloupec++);
    z->addWidget(w, 0, sloupec++);
  }
  auto *bUloz = pojmenuj(new QToolButton(zahlavi), "B_UlozeniZahlavi");
  bUloz->setDefaultAction(Act_Vykazy_UlozeniZahlavi);
  auto *bZpet = pojmenuj(new QToolButton(zahlavi), "B_ZpetZahlavi");
  bZpet->setDefaultAction(Act_Vykazy_ZpetZahlavi);
  z->addWidget(bUloz, 0, sloupec++);
  z->addWidget(bZpet, 0, sloupec++);
  z->setColumnStretch(sloupec, 1);
  hlavni->addWidget(zahlavi);
  connect(E_ICPVykaz, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisLek_ComboEdit(E_ICPVykaz); });
  connect(E_OdbVykaz, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisODB_ComboEdit(E_OdbVykaz); });
  connect(E_StredVykaz, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisVar_ComboEdit(E_StredVykaz); });
  E_ICPVykaz->installEventFilter(this);
  E_OdbVykaz->installEventFilter(this);
  E_StredVykaz->installEventFilter(this);
}

// The row editor.
void THX_F_VYKAZYJIZD01::vytvorEditorRadku(QVBoxLayout *hlavni) {
  auto *radek = pojmenuj(new QWidget(this), "P_Radek");
  P_Radek = radek;
  auto *rv = new QVBoxLayout(radek);
  rv->setContentsMargins(0, 0, 0, 0);
  auto *rtb = pojmenuj(new QToolBar(radek), "TB_Jizdy");
  for (QAction *a : {Act_Vykazy_OpravaRadku, Act_Vykazy_NovyRadek_Za, Act_Vykazy_NovyRadek_Pred, Act_Vykazy_ZruseniRadku})
    rtb->addAction(a);
  rv->addWidget(rtb);
  auto *r = new QGridLayout;
  E_RDatPol = pojmenuj(new TVkDateEdit(radek), "E_RDatPol");
  E_RCispojist = kodEdit(radek, "E_RCispojist", 40, 110);
  E_RPacient = edit(radek, "E_RPacient", 100, 200);
  E_RPacient->setReadOnly(true);
  E_RPacient->setFocusPolicy(Qt::NoFocus);
  E_RKodPoj = edit(radek, "E_RKodPoj", 3, 40);
  E_RKodPoj->setFocusPolicy(Qt::ClickFocus);
  E_RKodPoj->setMaximumWidth(50);
  E_RCispojist->setMaximumWidth(140);
  // The requester has a picker of its own and is read back into the journey.
  E_RICPZad = kodEdit(radek, "E_RICPZad", 8, 90);
  E_RICPZad->setFocusPolicy(Qt::ClickFocus);
  E_RICPZad->setMaximumWidth(110);
  connect(E_RICPZad, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisZad_ComboEdit(E_RICPZad); });
  E_RCasPol = pojmenuj(new QTimeEdit(radek), "E_RCasPol");
  E_RCasPol->setDisplayFormat(QStringLiteral("HH:mm"));
  E_RCasPolDo = pojmenuj(new QTimeEdit(radek), "E_RCasPolDo");
  E_RCasPolDo->setDisplayFormat(QStringLiteral("HH:mm"));
  E_ROdkudUlice = edit(radek, "E_ROdkudUlice", 30, 180);
  E_ROdkudObec = edit(radek, "E_ROdkudObec", 30, 150);
  E_ROdkudPsc = edit(radek, "E_ROdkudPsc", 6, 60);
  for (QLineEdit *e : {E_ROdkudUlice, E_ROdkudObec, E_ROdkudPsc})
    e->setFocusPolicy(Qt::ClickFocus);
  E_RCilUlice = edit(radek, "E_RCilUlice", 30, 180);
  E_RCilObec = edit(radek, "E_RCilObec", 30, 150);
  E_RCilPsc = edit(radek, "E_RCilPsc", 6, 60);
  E_ROdkudPsc->setMaximumWidth(80);
  E_RCilPsc->setMaximumWidth(80);
  E_RPocetKm = pojmenuj(new QSpinBox(radek), "E_RPocetKm");
  E_RPocetKm->setRange(0, 9999);
  CB_RPosledniJizda = pojmenuj(new QCheckBox(QStringLiteral("Poslední jízda"), radek), "CB_RPosledniJizda");
  CB_RLaborator = pojmenuj(new QCheckBox(QStringLiteral("Laboratoř"), radek), "CB_RLaborator");
  CB_RLaborator->setFocusPolicy(Qt::ClickFocus);
  CB_RObjizdka = pojmenuj(new QCheckBox(QStringLiteral("Objížďka"), radek), "CB_RObjizdka");
  CB_RObjizdka->setFocusPolicy(Qt::ClickFocus);
  auto *lOd = pojmenuj(new QLabel(QStringLiteral("od:"), radek), "L_RCasPol");
  auto *lDo = pojmenuj(new QLabel(QStringLiteral("do:"), radek), "L_RCasPolDo");
  r->addWidget(new QLabel(QStringLiteral("Datum, čas:"), radek), 0, 0);
  auto *dat = new QHBoxLayout;
  dat->addWidget(E_RDatPol);
  dat->addWidget(lOd);
  dat->addWidget(E_RCasPol);
  dat->addWidget(lDo);
  dat->addWidget(E_RCasPolDo);
  dat->addStretch();
  r->addLayout(dat, 0, 1, 1, 3);
  r->addWidget(new QLabel(QStringLiteral("Č.pojišť.:"), radek), 1, 0);
  auto *poj = new QHBoxLayout;
  poj->addWidget(E_RCispojist);
  poj->addWidget(new QLabel(QStringLiteral("Pacient:"), radek));
  poj->addWidget(E_RPacient, 1);
  poj->addWidget(new QLabel(QStringLiteral("Kód poj.:"), radek));
  poj->addWidget(E_RKodPoj);
  poj->addWidget(new QLabel(QStringLiteral("IČP žad.:"), radek));
  poj->addWidget(E_RICPZad);
  r->addLayout(poj, 1, 1, 1, 3);
  r->addWidget(new QLabel(QStringLiteral("Odkud:"), radek), 2, 0);
  r->addWidget(E_ROdkudUlice, 2, 1);
  r->addWidget(E_ROdkudObec, 2, 2);
  r->addWidget(E_ROdkudPsc, 2, 3);
  r->addWidget(new QLabel(QStringLiteral("Cíl cesty:"), radek), 3, 0);
  r->addWidget(E_RCilUlice, 3, 1);
  r->addWidget(E_RCilObec, 3, 2);
  r->addWidget(E_RCilPsc, 3, 3);
  r->addWidget(new QLabel(QStringLiteral("Počet:"), radek), 4, 0);
  auto *km = new QHBoxLayout;
  km->addWidget(E_RPocetKm);
  km->addWidget(CB_RPosledniJizda);
  km->addWidget(CB_RLaborator);
  km->addWidget(CB_RObjizdka);
  km->addStretch();
  auto *bUlozR = pojmenuj(new QToolButton(radek), "B_UlozeniRadku");
  bUlozR->setDefaultAction(Act_Vykazy_UlozeniRadku);
  auto *bZpetR = pojmenuj(new QToolButton(radek), "B_ZpetRadek");
  bZpetR->setDefaultAction(Act_Vykazy_ZpetRadek);
  km->addWidget(bUlozR);
  km->addWidget(bZpetR);
  r->addLayout(km, 4, 1, 1, 3);
  rv->addLayout(r);
  hlavni->addWidget(radek);
  setTabOrder(E_RDatPol, E_RCispojist);
  setTabOrder(E_RCispojist, E_RCasPol);
  setTabOrder(E_RCasPol, E_RCasPolDo);
  setTabOrder(E_RCasPolDo, E_RCilUlice);
  setTabOrder(E_RCilUlice, E_RCilObec);
  setTabOrder(E_RCilObec, E_RCilPsc);
  setTabOrder(E_RCilPsc, E_RPocetKm);
  setTabOrder(E_RPocetKm, CB_RPosledniJizda);
}

// The patient search list under the insured-number edit.
void THX_F_VYKAZYJIZD01::vytvorSeznamPacientu() {
  P_Kartoteka = pojmenuj(new QWidget(this), "P_Kartoteka");
  P_Kartoteka->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  auto *pk = new QVBoxLayout(P_Kartoteka);
  pk->setContentsMargins(0, 0, 0, 0);
  G_Kartoteka = pojmenuj(new QTableView(P_Kartoteka), "G_Kartoteka");
  m_modelKartoteky = new QStandardItemModel(0, 5, this);
  m_modelKartoteky->setHorizontalHeaderLabels({QStringLiteral("Příjmení"), QStringLiteral("Jméno"), QStringLiteral("Rodné číslo"),
                                               QStringLiteral("Pojišťovna"), QStringLiteral("Bydliště")});
  G_Kartoteka->setModel(m_modelKartoteky);
  G_Kartoteka->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Kartoteka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pk->addWidget(G_Kartoteka);
  P_Kartoteka->resize(560, 220);
  P_Kartoteka->hide();
  connect(G_Kartoteka, &QTableView::doubleClicked, this, &THX_F_VYKAZYJIZD01::VyberPacientaZeSeznamu);
  T_Hledani = new QTimer(this);
  T_Hledani->setSingleShot(true);
  T_Hledani->setInterval(400);
  connect(T_Hledani, &QTimer::timeout, this, &THX_F_VYKAZYJIZD01::HledejPacienty);
  connect(E_RCispojist, &QLineEdit::textEdited, this, [this](const QString &t) {
    if (AktRezim != RezimUpravaRadkyVykazuJizd)
      return;
    if (t.trimmed().isEmpty()) {
      SkryjSeznamPacientu();
      return;
    }
    if (NactiPacientaDleCislaPojistence())
      SkryjSeznamPacientu();
    else
      T_Hledani->start();
  });
  connect(E_RCispojist, &TVkComboEdit::ButtonClick, this, [this] {
    TRec_Kartoteka p{};
    bool dotaz = false;
    Vytvor_HX_F_DESK02();
    const bool vybrano = HX_F_DESK02 && HX_F_DESK02->VyhledaniKartotekaModal(p, dotaz);
    Uvolni_HX_F_DESK02();
    if (vybrano) {
      E_RCispojist->setText(p.rodCis);
      NactiPacientaDleCislaPojistence();
      E_RCispojist->setFocus();
    }
  });
  E_RCispojist->installEventFilter(this);
}

// The journeys.
void THX_F_VYKAZYJIZD01::vytvorJizdy(QVBoxLayout *hlavni) {
  auto *jizdy = pojmenuj(new QWidget(this), "P_Jizdy");
  P_Jizdy = jizdy;
  auto *jv = new QGridLayout(jizdy);
  jv->setContentsMargins(0, 0, 0, 0);
  G_JizdyVykaz = pojmenuj(new TVkDBGrid(jizdy), "G_JizdyVykaz");
  m_model = hx::desk::ModelPrehledu(
      this,
      {QStringLiteral("Poř.č."), QStringLiteral("Datum"), QStringLiteral("Č. pojišť."), QStringLiteral("Kód.poj."),
       QStringLiteral("IČP žad."), QStringLiteral("Pacient"), QStringLiteral("Odkud"), QStringLiteral("Cíl jízdy"),
       QStringLiteral("Poč. km"), QStringLiteral("Pos.jízda"), QStringLiteral("Je výk."), QStringLiteral("Lab."), QStringLiteral("Obj.")},
      {"porPol", "datCasPol", "cispojist", "kodPoj", "icpZad", "pacient", "odkudText", "cilText", "pocetKm", "posledniJizda",
       "jsouVykony", "laborator", "objizdka"});
  G_JizdyVykaz->setModel(m_model);
  G_JizdyVykaz->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_JizdyVykaz->setSelectionMode(QAbstractItemView::SingleSelection);
  G_JizdyVykaz->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_JizdyVykaz->NastavViditelnostSloupce(11, false);
  G_JizdyVykaz->NastavViditelnostSloupce(12, false);
  for (int i = 0; const int sirka : {44, 78, 90, 56, 70, 150, 200, 220, 56, 60, 52, 40, 40})
    G_JizdyVykaz->NastavSirkuSloupce(i++, sirka);
  G_JizdyVykaz->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction *a : {Act_Vykazy_OpravaRadku, Act_Vykazy_NovyRadek_Za, Act_Vykazy_ZruseniRadku, Act_Vykazy_UlozeniVykazu,
                     Act_Vykazy_ZpetVykaz, Act_Vykazy_KartaPacienta, Act_Vykazy_NastaveniPrehledu})
    G_JizdyVykaz->addAction(a);
  connect(G_JizdyVykaz, &QTableView::doubleClicked, this, &THX_F_VYKAZYJIZD01::OpravaPolozky);
  connect(G_JizdyVykaz->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
    if (AktRezim == RezimUpravaRadkyVykazuJizd)
      return;
    Akt_Jizda = i.isValid() ? i.row() : -1;
    ZobrazPolozku();
    UmozniZakazFunkce();
  });
  jv->addWidget(G_JizdyVykaz, 0, 0, 3, 1);
  auto *nahoru = pojmenuj(new QToolButton(jizdy), "B_RadekNahoru");
  nahoru->setDefaultAction(Act_Vykazy_RadekNahoru);
  auto *dolu = pojmenuj(new QToolButton(jizdy), "B_RadekDolu");
  dolu->setDefaultAction(Act_Vykazy_RadekDolu);
  jv->addWidget(nahoru, 0, 1);
  jv->addWidget(dolu, 1, 1);
  auto *celkem = new QHBoxLayout;
  celkem->addStretch();
  celkem->addWidget(new QLabel(QStringLiteral("Km celkem:"), jizdy));
  E_KmCelkem = edit(jizdy, "E_KmCelkem", 12, 80);
  E_KmCelkem->setReadOnly(true);
  E_KmCelkem->setMaximumWidth(100);
  E_KmCelkem->setAlignment(Qt::AlignRight);
  celkem->addWidget(E_KmCelkem);
  jv->addLayout(celkem, 3, 0, 1, 2);
  hlavni->addWidget(jizdy, 1);
}

THX_F_VYKAZYJIZD01::~THX_F_VYKAZYJIZD01() = default;

// ---- host protocol

void THX_F_VYKAZYJIZD01::FrameCreate(QWidget *host) {
  ParentForm = host;
  if (HX_F_DM) {
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  }
  NactiNastaveniGridu(host ? host : this, G_JizdyVykaz);
  NastavEditaciCasu();
  zobrazPanely(false);
}

void THX_F_VYKAZYJIZD01::FrameDestroy() {
  UlozNastaveniGridu(ParentForm ? ParentForm.data() : this, G_JizdyVykaz);
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

void THX_F_VYKAZYJIZD01::hostZobraz(const TRec_VykazyJizd &rec) {
  if (ParentObject_ZobrazVykazyJizd)
    ParentObject_ZobrazVykazyJizd(rec);
}

void THX_F_VYKAZYJIZD01::hostFokus() {
  if (ParentObject_PrehledVykazuJizd && ParentObject_PrehledVykazuJizd->isEnabled())
    ParentObject_PrehledVykazuJizd->setFocus();
}

void THX_F_VYKAZYJIZD01::AktivaceVYKAZY() {
  VykazyJizdAktivni = true;
  if (!ZmenaVykazuJizd_InProgress) {
    hostZobraz(Akt_Rec_VykazyJizd);
    AktRezim = RezimProhlizeniVykazuJizd;
  }
  NastavAktRezim();
  UmozniZakazFunkce();
}

bool THX_F_VYKAZYJIZD01::DeaktivaceVYKAZY() {
  VykazyJizdAktivni = false;
  return true;
}

void THX_F_VYKAZYJIZD01::ZmenaPracoviste() { NastavEditaciCasu(); }

void THX_F_VYKAZYJIZD01::zobrazPanely(bool ano) {
  P_Zahlavi->setVisible(ano);
  P_Radek->setVisible(ano);
  P_Jizdy->setVisible(ano);
  Akt_TypVykazJizd = ano ? QStringLiteral("V") : QString();
}

TAdresaPraxe THX_F_VYKAZYJIZD01::adresaPraxe() const {
  if (HX_F_DM && HX_F_DM->Akt_Parametry) {
    const TRec_Parametry &p = HX_F_DM->Akt_Parametry->Rec_Parametry;
    return {p.ulice, p.obec, p.psc};
  }
  return {};
}

void THX_F_VYKAZYJIZD01::NactiAktVykazJizd(const TRec_VykazyJizd &rec) {
  Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
  MD_JizdyVykaz.clear();
  if (!rec.id.isNull()) {
    try {
      QSqlRecord r;
      if (hx::data::prvniRadek(ADO_Spojeni.db(), QStringLiteral("select * from VykazyJizd where id = ?"),
                               {rec.id.toString(QUuid::WithoutBraces)}, r))
        NaplnRec_VykazyJizd(r, Akt_Rec_VykazyJizd);
      MD_JizdyVykaz = hx::ekonomika::NactiJizdyVykazu(ADO_Spojeni.db(), Akt_Rec_VykazyJizd.id, false);
      hx::ekonomika::UsporadejJizdy(MD_JizdyVykaz, adresaPraxe());
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Výkaz jízd"),
                                  QStringLiteral("Výkaz jízd nelze načíst!\n") + e.zprava()});
    }
  }
  if (Akt_TypVykazJizd.isEmpty())
    zobrazPanely(true);
  Akt_Jizda = MD_JizdyVykaz.isEmpty() ? -1 : 0;
  ZobrazZahlavi();
  ObnovGrid();
  ZobrazPolozku();
  Pre_Rec_VykazyJizd = Akt_Rec_VykazyJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::UvolniAktVykazJizd() {
  if (!Akt_TypVykazJizd.isEmpty()) {
    m_zamek.reset();
    Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
    MD_JizdyVykaz.clear();
    Akt_Jizda = -1;
    ObnovGrid();
    zobrazPanely(false);
  }
  UmozniZakazFunkce();
}

// ---- the change and its lock

bool THX_F_VYKAZYJIZD01::ZahajeniZmenyVykazu() {
  if (ZmenaVykazuJizd_InProgress)
    return true;
  if (!Akt_Rec_VykazyJizd.datCasZpracovani.isNull()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Změna uzavřeného výkazu jízd"), kZavreny});
    return false;
  }
  if (Akt_Rec_VykazyJizd.id.isNull())
    return false;
  if (!hx::session::MaPravo(QStringLiteral("JIZDY"), OpravneniAktualizace, QStringLiteral("Změna výkazu jízd")))
    return false;
  m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  bool ok = false;
  try {
    ok = m_zamek->zamkni([this] {
      QSqlRecord r;
      return hx::data::zamkniRadek(ADO_SpojeniUpdate.db(), QStringLiteral("VykazyJizd"), QStringLiteral("id"),
                                   Akt_Rec_VykazyJizd.id.toString(QUuid::WithoutBraces), r);
    });
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Změna výkazu jízd"), e.zprava()});
  }
  if (!ok) {
    m_zamek.reset();
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    return false;
  }
  ZmenaVykazuJizd_InProgress = true;
  return true;
}

void THX_F_VYKAZYJIZD01::ukonciZmenu() {
  m_zamek.reset();
  ZmenaVykazuJizd_InProgress = false;
  NovyVykazJizd_InProgress = false;
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
}

void THX_F_VYKAZYJIZD01::ZalozVykaz(TFunkceZalozVykazJizd funkce, const TRec_VykazyJizd &zdroj) {
  // A log becomes insurer documents: creating one takes the new right of travel logs.
  if (!hx::session::MaPravo(QStringLiteral("JIZDY"), OpravneniNovy, QStringLiteral("Nový výkaz jízd")))
    return;
  const TRec_VykazyJizd predchozi = Akt_Rec_VykazyJizd;
  m_zamek.reset();
  Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
  NovyVykazJizd_InProgress = true;
  ZmenaVykazuJizd_InProgress = true;
  TRec_VykazyJizd &h = Akt_Rec_VykazyJizd;
  if (HX_F_DM) {
    h.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
    h.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
    h.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    h.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
  }
  if (Akt_TypVykazJizd.isEmpty())
    zobrazPanely(true);
  MD_JizdyVykaz.clear();
  if (funkce & ZalozVykazJizdKopieVykazuJizd) {
    h.icp = predchozi.icp;
    h.odb = predchozi.odb;
    h.stred = predchozi.stred;
    h.ordinace = predchozi.ordinace;
    if (!zdroj.id.isNull())
      try {
        MD_JizdyVykaz = hx::ekonomika::NactiJizdyVykazu(ADO_Spojeni.db(), zdroj.id, true);
      } catch (const EHX_Databaze &e) {
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Kopie výkazu jízd"), e.zprava()});
      }
    hx::ekonomika::UsporadejJizdy(MD_JizdyVykaz, adresaPraxe());
    Akt_Jizda = MD_JizdyVykaz.isEmpty() ? -1 : 0;
    if (!MD_JizdyVykaz.isEmpty())
      ZmenaDatumuKopie();
  } else if (HX_F_DM) {
    h.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
    h.stred = HX_F_DM->Rec_Param_DokPoj.Stredisko;
    TRec_CisLek l;
    l.kod_icl = h.icp;
    l.datz = TDateTime::today();
    try {
      if (!h.icp.isEmpty() && NactiRec_CisLek(l)) {
        h.odb = l.kod_odb;
        if (h.stred.isEmpty())
          h.stred = l.kod_var;
      }
    } catch (const EHX_Databaze &) {
    }
  }
  TypOperace = OperaceNovy;
  ObnovGrid();
  ZobrazZahlavi();
  if (MD_JizdyVykaz.isEmpty()) {
    AktRezim = RezimUpravaZahlaviVykazuJizd;
    NastavAktRezim();
    UmozniZakazFunkce();
    Akt_Jizda = -1;
    ZobrazPolozku();
    if (!h.icp.isEmpty() && !h.odb.isEmpty() && !h.stred.isEmpty())
      E_StredVykaz->setFocus();
    else
      E_ICPVykaz->setFocus();
  } else {
    NastavObdobiVykazu();
    prohlizeni();
  }
}

void THX_F_VYKAZYJIZD01::ZmenaDatumuKopie() {
  const TDateTime prvni = MD_JizdyVykaz.first().r.datCasPol.datePart();
  bool jedenDen = true;
  for (const TJizdaMD &j : std::as_const(MD_JizdyVykaz))
    jedenDen = jedenDen && j.r.datCasPol.datePart() == prvni;
  TDateTime novy = prvni;
  Vytvor_HX_F_VYKAZYJIZD02();
  const bool zmenit = HX_F_VYKAZYJIZD02 && HX_F_VYKAZYJIZD02->DatumProKopiiVykazuJizd(jedenDen, novy);
  Uvolni_HX_F_VYKAZYJIZD02();
  if (!zmenit)
    return;
  for (TJizdaMD &j : MD_JizdyVykaz) {
    j.r.datCasPol = TDateTime(novy.datePart().days() + j.r.datCasPol.timePart().days());
    j.r.datCasPolDo = TDateTime(novy.datePart().days() + j.r.datCasPolDo.timePart().days());
  }
  Akt_Jizda = 0;
}

// ---- the header

void THX_F_VYKAZYJIZD01::ZobrazZahlavi() {
  E_PracovisteVykaz->setText(Akt_Rec_VykazyJizd.pracoviste);
  E_OrdinaceVykaz->setText(Akt_Rec_VykazyJizd.ordinace);
  E_ICPVykaz->setText(Akt_Rec_VykazyJizd.icp);
  E_OdbVykaz->setText(Akt_Rec_VykazyJizd.odb);
  E_StredVykaz->setText(Akt_Rec_VykazyJizd.stred);
}

void THX_F_VYKAZYJIZD01::OpravaZahlavi() {
  if (!ZahajeniZmenyVykazu())
    return;
  TypOperace = OperaceOprava;
  AktRezim = RezimUpravaZahlaviVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  E_ICPVykaz->setFocus();
}

void THX_F_VYKAZYJIZD01::NastavUdajeLekare() {
  TRec_CisLek l;
  l.kod_icl = E_ICPVykaz->text().trimmed();
  l.datz = ZjistiPosledniDenMesice(Akt_Rec_VykazyJizd.rok, Akt_Rec_VykazyJizd.mesic);
  try {
    if (l.kod_icl.isEmpty() || !NactiRec_CisLek(l))
      return;
  } catch (const EHX_Databaze &) {
    return;
  }
  const TRec_Param_Ucty &u = HX_F_DM ? HX_F_DM->Rec_Param_Ucty : TRec_Param_Ucty{};
  if (E_OdbVykaz->text().isEmpty() || u.OdbornostLekareNastavovatVzdy)
    E_OdbVykaz->setText(l.kod_odb);
  if (E_StredVykaz->text().isEmpty() || u.StrediskoLekareNastavovatVzdy)
    E_StredVykaz->setText(l.kod_var);
  if (E_OrdinaceVykaz->text().isEmpty() || (u.OrdinaciLekareNastavovatVzdy && !l.ordinace.isEmpty()))
    E_OrdinaceVykaz->setText(l.ordinace);
}

void THX_F_VYKAZYJIZD01::UlozeniZahlavi() {
  TRec_VykazyJizd h{};
  h.id = Akt_Rec_VykazyJizd.id;
  h.rok = Akt_Rec_VykazyJizd.rok;
  h.mesic = Akt_Rec_VykazyJizd.mesic;
  h.pracoviste = E_PracovisteVykaz->text().trimmed();
  h.ordinace = E_OrdinaceVykaz->text().trimmed();
  h.icp = E_ICPVykaz->text().trimmed();
  h.odb = E_OdbVykaz->text().trimmed();
  h.stred = E_StredVykaz->text().trimmed();
  h.minDat = Akt_Rec_VykazyJizd.minDat;
  h.maxDat = Akt_Rec_VykazyJizd.maxDat;
  const std::pair<bool (*)(const TRec_VykazyJizd &), QWidget *> kontroly[] = {
      {KontrolaPracovisteVykazu, E_PracovisteVykaz}, {KontrolaOrdinaceVykazu, E_OrdinaceVykaz},
      {KontrolaICPVykazu, E_ICPVykaz}, {KontrolaOdbornostiVykazu, E_OdbVykaz}, {KontrolaStrediskaVykazu, E_StredVykaz}};
  for (const auto &[kontrola, pole] : kontroly)
    if (!kontrola(h)) {
      pole->setFocus();
      return;
    }
  Akt_Rec_VykazyJizd = h;
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  if (TypOperace == OperaceOprava)
    G_JizdyVykaz->setFocus();
  else
    NovaPolozka(false, false);
}

void THX_F_VYKAZYJIZD01::ZpetZahlavi() {
  if (NovyVykazJizd_InProgress && MD_JizdyVykaz.isEmpty()) {
    ukonciZmenu();
    hostZobraz(Pre_Rec_VykazyJizd);
    hostFokus();
    return;
  }
  // What was typed is put back to the stored header, so that a later save cannot take it.
  ZobrazZahlavi();
  prohlizeni();
}

void THX_F_VYKAZYJIZD01::prohlizeni() {
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  G_JizdyVykaz->setFocus();
}

// ---- the whole log

bool THX_F_VYKAZYJIZD01::UlozeniVykazuJizd() {
  if (AktRezim == RezimUpravaRadkyVykazuJizd)
    ZpetPolozka();
  if (MD_JizdyVykaz.isEmpty()) {
    if (NovyVykazJizd_InProgress) {
      ZpetVykazJizd(true);
      return true;
    }
    if (!ano(this, QStringLiteral("Prázdný výkaz jízd"),
             QStringLiteral("Výkaz jízd neobsahuje žádné položky.\n\nPřejete si jej smazat?")))
      return false;
    try {
      hx::ekonomika::SmazVykazJizd(ADO_SpojeniUpdate.db(), Akt_Rec_VykazyJizd.id);
      m_zamek->potvrd();
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení výkazu jízd"),
                                  QStringLiteral("Při pokusu o zrušení výkazu jízd došlo k chybě!\n") + e.zprava() +
                                      QStringLiteral("\n\nVýkaz jízd nebyl zrušen!")});
    }
    ukonciZmenu();
    Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
    hostZobraz(Akt_Rec_VykazyJizd);
    hostFokus();
    return false;
  }
  TRec_VykazyJizd zahlavi = Akt_Rec_VykazyJizd;
  try {
    if (NovyVykazJizd_InProgress) {
      hx::data::Transakce t(ADO_SpojeniUpdate.db());
      hx::ekonomika::ZapisVykazJizd(ADO_SpojeniUpdate.db(), zahlavi, MD_JizdyVykaz);
      t.commit();
    } else {
      hx::ekonomika::ZapisVykazJizd(ADO_SpojeniUpdate.db(), zahlavi, MD_JizdyVykaz);
      m_zamek->potvrd();
    }
  } catch (const EHX_Databaze &e) {
    // The log stays in memory and its change open: the user can save again or cancel.
    if (!NovyVykazJizd_InProgress) {
      m_zamek.reset();
      ZmenaVykazuJizd_InProgress = false;
      ZahajeniZmenyVykazu();
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení výkazu jízd"),
                                QStringLiteral("Při pokusu o uložení výkazu jízd došlo k chybě!\n") + e.zprava() +
                                    QStringLiteral("\n\nVýkaz jízd nebyl uložen!")});
    return false;
  }
  ukonciZmenu();
  const TRec_VykazyJizd ulozeny = zahlavi;
  Akt_Rec_VykazyJizd = TRec_VykazyJizd{};
  hostZobraz(ulozeny);
  hostFokus();
  return true;
}

bool THX_F_VYKAZYJIZD01::ZpetVykazJizd(bool bezDotazu) {
  if (!bezDotazu && !(NovyVykazJizd_InProgress && MD_JizdyVykaz.isEmpty()) &&
      !ano(this, QStringLiteral("Uzavření rozepsaného výkazu jízd"),
           QStringLiteral("Opravdu si přejete uzavřít rozepsaný výkaz jízd bez uložení?")))
    return false;
  ukonciZmenu();
  UvolniAktVykazJizd();
  hostZobraz(Pre_Rec_VykazyJizd);
  hostFokus();
  return true;
}

void THX_F_VYKAZYJIZD01::ZruseniVykazu() {
  if (!ZahajeniZmenyVykazu())
    return;
  if (ano(this, QStringLiteral("Zrušení výkazu jízd"), QStringLiteral("Opravdu si přejete zrušit vybraný výkaz jízd?"))) {
    try {
      hx::ekonomika::SmazVykazJizd(ADO_SpojeniUpdate.db(), Akt_Rec_VykazyJizd.id);
      m_zamek->potvrd();
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení výkazu jízd"),
                                  QStringLiteral("Při pokusu o zrušení výkazu jízd došlo k chybě!\n") + e.zprava() +
                                      QStringLiteral("\n\nVýkaz jízd nebyl zrušen!")});
    }
  }
  m_zamek.reset();
  UvolniAktVykazJizd();
  ZmenaVykazuJizd_InProgress = false;
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  hostZobraz(Pre_Rec_VykazyJizd);
  hostFokus();
}

void THX_F_VYKAZYJIZD01::TiskVykazuJizd() {
  if (ZmenaVykazuJizd_InProgress && (MD_JizdyVykaz.isEmpty() || !UlozeniVykazuJizd()))
    return;
  QList<TRec_VykazyJizd> vybrane = ParentObject_DataPrehledVykazuJizd ? ParentObject_DataPrehledVykazuJizd() : QList<TRec_VykazyJizd>{};
  QList<QUuid> id;
  for (const TRec_VykazyJizd &v : std::as_const(vybrane))
    id << v.id;
  if (!id.isEmpty()) {
    if (tiskVykazu)
      tiskVykazu(id);
    else
      hx::tisk::TiskVykazuJizd(id);
  }
  hostZobraz(vybrane.isEmpty() ? TRec_VykazyJizd{} : vybrane.last());
  UmozniZakazFunkce();
}

// ---- the journeys

void THX_F_VYKAZYJIZD01::ObnovGrid() {
  m_model->removeRows(0, m_model->rowCount());
  for (const TJizdaMD &j : std::as_const(MD_JizdyVykaz)) {
    const TRec_VykazyJizdJizdy &r = j.r;
    const auto bunka = [](const QString &t) {
      auto *i = new QStandardItem(t);
      i->setEditable(false);
      return i;
    };
    const auto znak = [&](bool b) { return bunka(b ? QStringLiteral("✔") : QString()); };
    m_model->appendRow({bunka(QString::number(r.porPol)), bunka(r.datCasPol.toDate().toString(QStringLiteral("dd.MM.yyyy"))),
                        bunka(r.cispojist.size() == 10 ? r.cispojist.left(6) + QLatin1Char('-') + r.cispojist.mid(6) : r.cispojist),
                        bunka(r.kodPoj), bunka(r.icpZad), bunka(j.pacient),
                        bunka(SestavAdresu(r.odkudUlice, r.odkudObec, r.odkudPsc)), bunka(CilJizdyText(r)),
                        bunka(QString::number(r.pocetKm)), znak(r.posledniJizda), bunka(j.jsouVykony ? QStringLiteral("✔") : QStringLiteral("✘")),
                        znak(r.laborator), znak(r.objizdka)});
  }
  E_KmCelkem->setText(QString::number(hx::ekonomika::KmCelkem(MD_JizdyVykaz)) + QStringLiteral(",00"));
  if (Akt_Jizda >= 0 && Akt_Jizda < m_model->rowCount())
    G_JizdyVykaz->setCurrentIndex(m_model->index(Akt_Jizda, 0));
}

void THX_F_VYKAZYJIZD01::ZobrazPolozku() {
  TJizdaMD prazdna;
  const TJizdaMD &j = Akt_Jizda >= 0 && Akt_Jizda < MD_JizdyVykaz.size() ? MD_JizdyVykaz[Akt_Jizda] : prazdna;
  const TRec_VykazyJizdJizdy &r = j.r;
  E_RDatPol->setDatum(r.datCasPol.datePart());
  E_RCasPol->setTime(r.datCasPol.isNull() ? QTime(0, 0) : r.datCasPol.toTime());
  E_RCasPolDo->setTime(r.datCasPolDo.isNull() ? QTime(0, 0) : r.datCasPolDo.toTime());
  E_RCispojist->setText(r.cispojist);
  E_RKodPoj->setText(r.kodPoj);
  E_RICPZad->setText(r.icpZad);
  E_RPacient->setText(j.pacient);
  E_RPacient->setProperty("pacId", r.pacId);
  E_ROdkudUlice->setText(r.odkudUlice);
  E_ROdkudObec->setText(r.odkudObec);
  E_ROdkudPsc->setText(r.odkudPsc);
  E_RCilUlice->setText(r.cilUlice);
  E_RCilObec->setText(r.cilObec);
  E_RCilPsc->setText(r.cilPsc);
  E_RPocetKm->setValue(r.pocetKm);
  CB_RPosledniJizda->setChecked(r.posledniJizda);
  CB_RLaborator->setChecked(r.laborator);
  CB_RObjizdka->setChecked(r.objizdka);
}

TRec_VykazyJizdJizdy THX_F_VYKAZYJIZD01::NactiPolozku() const {
  TRec_VykazyJizdJizdy j{};
  if (TypOperace == OperaceOprava && Akt_Jizda >= 0 && Akt_Jizda < MD_JizdyVykaz.size())
    j.id = MD_JizdyVykaz[Akt_Jizda].r.id;
  const TDateTime d = E_RDatPol->Datum();
  if (!d.isNull()) {
    j.datCasPol = den(d, E_RCasPol->time());
    j.datCasPolDo = den(d, E_RCasPolDo->time());
  }
  j.cispojist = hx::ekonomika::CisloBezPomlcek(E_RCispojist->text());
  j.kodPoj = E_RKodPoj->text().trimmed();
  j.icpZad = E_RICPZad->text().trimmed();
  j.pacId = E_RPacient->property("pacId").toInt();
  j.odkudUlice = E_ROdkudUlice->text().trimmed();
  j.odkudObec = E_ROdkudObec->text().trimmed();
  j.odkudPsc = hx::ekonomika::CisloBezPomlcek(E_ROdkudPsc->text()).remove(QLatin1Char(' '));
  j.cilUlice = E_RCilUlice->text().trimmed();
  j.cilObec = E_RCilObec->text().trimmed();
  j.cilPsc = hx::ekonomika::CisloBezPomlcek(E_RCilPsc->text()).remove(QLatin1Char(' '));
  j.pocetKm = qint16(E_RPocetKm->value());
  j.posledniJizda = CB_RPosledniJizda->isChecked();
  j.laborator = CB_RLaborator->isChecked();
  j.objizdka = CB_RObjizdka->isChecked();
  return j;
}

bool THX_F_VYKAZYJIZD01::KontrolaPolozky(const TRec_VykazyJizdJizdy &j) {
  TDateTime min, max;
  hx::ekonomika::RozsahDnuJizd(MD_JizdyVykaz, j.id.isNull() ? QUuid::createUuid() : j.id, min, max);
  if (!KontrolaDatumuJizdy(j, min, max)) {
    E_RDatPol->setFocus();
    return false;
  }
  const std::pair<bool (*)(const TRec_VykazyJizdJizdy &), QWidget *> kontroly[] = {
      {KontrolaCislaPojistenceJizdy, E_RCispojist}, {KontrolaCasuJizdy, E_RCasPol}, {KontrolaKoduPojistovnyJizdy, E_RKodPoj},
      {KontrolaOdkudUliceJizdy, E_ROdkudUlice},     {KontrolaOdkudObceJizdy, E_ROdkudObec}, {KontrolaOdkudPscJizdy, E_ROdkudPsc},
      {KontrolaCilUliceJizdy, E_RCilUlice},         {KontrolaCilObceJizdy, E_RCilObec},   {KontrolaCilPscJizdy, E_RCilPsc}};
  for (const auto &[kontrola, pole] : kontroly)
    if (!kontrola(j)) {
      // A hidden time edit cannot take the focus: the date edit takes it instead.
      (pole->isVisible() ? pole : static_cast<QWidget *>(E_RDatPol))->setFocus();
      return false;
    }
  return true;
}

void THX_F_VYKAZYJIZD01::PoZmeneJizd(const QUuid &naId) {
  hx::ekonomika::UsporadejJizdy(MD_JizdyVykaz, adresaPraxe());
  Akt_Jizda = naId.isNull() ? (MD_JizdyVykaz.isEmpty() ? -1 : qMin(Akt_Jizda, int(MD_JizdyVykaz.size()) - 1))
                            : hx::ekonomika::IndexJizdy(MD_JizdyVykaz, naId);
  NastavObdobiVykazu();
  ObnovGrid();
  ZobrazPolozku();
}

void THX_F_VYKAZYJIZD01::NastavObdobiVykazu() {
  TDateTime min, max;
  if (!MD_JizdyVykaz.isEmpty() && hx::ekonomika::RozsahDnuJizd(MD_JizdyVykaz, QUuid(), min, max)) {
    Akt_Rec_VykazyJizd.rok = qint16(max.toDate().year());
    Akt_Rec_VykazyJizd.mesic = qint8(max.toDate().month());
  }
}

void THX_F_VYKAZYJIZD01::NovaPolozka(bool AutRad, bool VlozitPredPolozku) {
  if (!NovyVykazJizd_InProgress && !ZahajeniZmenyVykazu())
    return;
  AktRezim = RezimUpravaRadkyVykazuJizd;
  TypOperace = OperaceNovy;
  NastavAktRezim();
  UmozniZakazFunkce();
  TRec_VykazyJizdJizdy j{};
  const TAdresaPraxe praxe = adresaPraxe();
  j.odkudUlice = praxe.ulice;
  j.odkudObec = praxe.obec;
  j.odkudPsc = praxe.psc;
  const auto odkud = [&j, &praxe](const TRec_VykazyJizdJizdy &p) {
    if (p.posledniJizda)
      return;
    j.odkudUlice = p.cilUlice;
    j.odkudObec = p.cilObec;
    j.odkudPsc = p.cilPsc;
  };
  if (MD_JizdyVykaz.isEmpty() || Akt_Jizda < 0) {
    j.datCasPol = j.datCasPolDo = TDateTime::today();
  } else if (VlozitPredPolozku) {
    // The new journey takes the current one's day and times and lands immediately before it.
    const TRec_VykazyJizdJizdy &a = MD_JizdyVykaz[Akt_Jizda].r;
    j.datCasPol = a.datCasPol;
    j.datCasPolDo = a.datCasPolDo;
    if (Akt_Jizda > 0)
      odkud(MD_JizdyVykaz[Akt_Jizda - 1].r);
  } else {
    const TRec_VykazyJizdJizdy &a = MD_JizdyVykaz[Akt_Jizda].r;
    j.datCasPol = j.datCasPolDo = a.datCasPol.datePart();
    odkud(a);
  }
  m_vlozitPred = VlozitPredPolozku;
  const int aktualni = Akt_Jizda;
  Akt_Jizda = -1;
  ZobrazPolozku();
  Akt_Jizda = aktualni;
  E_RDatPol->setDatum(j.datCasPol.datePart());
  E_RCasPol->setTime(j.datCasPol.toTime());
  E_RCasPolDo->setTime(j.datCasPolDo.toTime());
  E_ROdkudUlice->setText(j.odkudUlice);
  E_ROdkudObec->setText(j.odkudObec);
  E_ROdkudPsc->setText(j.odkudPsc);
  (AutRad ? static_cast<QWidget *>(E_RCispojist) : E_RDatPol)->setFocus();
}

void THX_F_VYKAZYJIZD01::OpravaPolozky() {
  if (Akt_Jizda < 0 || !ZahajeniZmenyVykazu())
    return;
  AktRezim = RezimUpravaRadkyVykazuJizd;
  TypOperace = OperaceOprava;
  NastavAktRezim();
  UmozniZakazFunkce();
  E_RDatPol->setFocus();
}

void THX_F_VYKAZYJIZD01::UlozeniPolozky() {
  TRec_VykazyJizdJizdy j = NactiPolozku();
  if (!KontrolaPolozky(j))
    return;
  TJizdaMD m;
  m.r = j;
  m.jsouVykony = hx::ekonomika::ExistujiVykony(ADO_Spojeni.db(), Akt_Rec_VykazyJizd, j);
  TRec_Kartoteka p{};
  try {
    if (j.pacId != 0 && NactiRec_Kartoteka_Id(j.pacId, p))
      m.pacient = SestavJmenoPacienta(p);
  } catch (const EHX_Databaze &) {
  }
  if (TypOperace == OperaceOprava && Akt_Jizda >= 0) {
    TJizdaMD &a = MD_JizdyVykaz[Akt_Jizda];
    m.novy = a.novy;
    m.pomPorPol = a.pomPorPol;
    m.r.porPol = a.r.porPol;
    m.r.vykazJizdId = a.r.vykazJizdId;
    a = m;
    PoZmeneJizd(m.r.id);
    AktRezim = RezimProhlizeniVykazuJizd;
    NastavAktRezim();
    G_JizdyVykaz->setFocus();
    UmozniZakazFunkce();
    return;
  }
  m.novy = true;
  m.r.id = QUuid::createUuid();
  m.pomPorPol = hx::ekonomika::KlicNoveJizdy(MD_JizdyVykaz, Akt_Jizda, m_vlozitPred);
  MD_JizdyVykaz << m;
  PoZmeneJizd(m.r.id);
  // Journeys are entered one after another until the user goes back.
  NovaPolozka(true, false);
}

void THX_F_VYKAZYJIZD01::ZpetPolozka() {
  SkryjSeznamPacientu();
  if (NovyVykazJizd_InProgress && MD_JizdyVykaz.isEmpty()) {
    ukonciZmenu();
    hostZobraz(Akt_Rec_VykazyJizd);
    hostFokus();
    return;
  }
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
  ZobrazPolozku();
  G_JizdyVykaz->setFocus();
}

void THX_F_VYKAZYJIZD01::ZruseniPolozky() {
  if (Akt_Jizda < 0 || (!NovyVykazJizd_InProgress && !ZahajeniZmenyVykazu()))
    return;
  if (ano(this, QStringLiteral("Zrušení položky"), QStringLiteral("Opravdu si přejete zrušit vybranou položku?"))) {
    MD_JizdyVykaz.removeAt(Akt_Jizda);
    PoZmeneJizd(QUuid());
  }
  G_JizdyVykaz->setFocus();
  NastavObdobiVykazu();
  AktRezim = RezimProhlizeniVykazuJizd;
  NastavAktRezim();
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::PosunPolozkyNahoru() {
  if (Akt_Jizda <= 0 || (!NovyVykazJizd_InProgress && !ZahajeniZmenyVykazu()))
    return;
  MD_JizdyVykaz[Akt_Jizda].pomPorPol -= 11;
  PoZmeneJizd(MD_JizdyVykaz[Akt_Jizda].r.id);
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::PosunPolozkyDolu() {
  if (Akt_Jizda < 0 || Akt_Jizda >= MD_JizdyVykaz.size() - 1 || (!NovyVykazJizd_InProgress && !ZahajeniZmenyVykazu()))
    return;
  MD_JizdyVykaz[Akt_Jizda].pomPorPol += 11;
  PoZmeneJizd(MD_JizdyVykaz[Akt_Jizda].r.id);
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::KartaPacientaJizdy() {
  if (Akt_Jizda < 0 || MD_JizdyVykaz[Akt_Jizda].r.pacId == 0)
    return;
  if (const auto &karta = hx::session::vstupyOken().kartaPacienta)
    karta(MD_JizdyVykaz[Akt_Jizda].r.pacId);
}

// ---- the patient look-up

bool THX_F_VYKAZYJIZD01::NactiPacientaDleCislaPojistence() {
  const QString t = hx::ekonomika::CisloBezPomlcek(E_RCispojist->text());
  if (t.size() < 9)
    return false;
  try {
    hx::ekonomika::TPacientJizdy p;
    if (!hx::ekonomika::NactiPacientaJizdy(ADO_Spojeni.db(), t, E_RDatPol->Datum(), p)) {
      E_RPacient->setProperty("pacId", 0);
      E_RPacient->clear();
      return false;
    }
    E_RKodPoj->setText(p.kodPoj);
    E_RPacient->setProperty("pacId", p.pacId);
    E_RPacient->setText(SestavJmeno(p.titul, p.prijmeni, p.jmeno, p.titulZa));
    E_RCilUlice->setText(p.ulice);
    E_RCilObec->setText(p.obec);
    E_RCilPsc->setText(p.psc);
    if (HX_F_DM && HX_F_DM->Rec_Param_VykazyJizd.EditovatCasy)
      NactiCasyZDekurzu(p.pacId, E_RDatPol->Datum());
    return true;
  } catch (const EHX_Databaze &) {
    return false;
  }
}

void THX_F_VYKAZYJIZD01::NactiCasyZDekurzu(qint32 pacId, TDateTime d) {
  if (AktRezim != RezimUpravaRadkyVykazuJizd || d.isNull())
    return;
  try {
    QTime od, do_;
    if (hx::ekonomika::NactiCasyDekurzu(ADO_Spojeni.db(), pacId, HX_F_DM->Rec_Akt_Pracoviste.kod, d, od, do_)) {
      E_RCasPol->setTime(od);
      E_RCasPolDo->setTime(do_);
    }
  } catch (const EHX_Databaze &) {
  }
}

void THX_F_VYKAZYJIZD01::HledejPacienty() {
  const QString t = E_RCispojist->text().trimmed();
  m_modelKartoteky->removeRows(0, m_modelKartoteky->rowCount());
  m_kartotekaRc.clear();
  if (t.isEmpty())
    return;
  m_hledani = true;
  try {
    for (const hx::ekonomika::TNalezenyPacientJizdy &n : hx::ekonomika::HledejPacientyJizd(ADO_Spojeni.db(), t)) {
      QList<QStandardItem *> radek;
      for (const QString &s : {n.prijmeni, n.jmeno, n.rodCis, n.kodPoj, SestavAdresu(n.ulice, n.obec, n.psc)})
        radek << new QStandardItem(s);
      m_modelKartoteky->appendRow(radek);
      m_kartotekaRc << n.rodCis;
    }
  } catch (const EHX_Databaze &) {
  }
  const QPoint p = E_RCispojist->mapToGlobal(QPoint(0, E_RCispojist->height()));
  P_Kartoteka->move(p);
  P_Kartoteka->show();
  UmozniZakazFunkce();
}

void THX_F_VYKAZYJIZD01::VyberPacientaZeSeznamu() {
  const QModelIndex i = G_Kartoteka->currentIndex();
  if (!i.isValid() || i.row() >= m_kartotekaRc.size())
    return;
  E_RCispojist->setText(m_kartotekaRc[i.row()]);
  SkryjSeznamPacientu();
  NactiPacientaDleCislaPojistence();
  E_RCispojist->setFocus();
}

void THX_F_VYKAZYJIZD01::SkryjSeznamPacientu() {
  T_Hledani->stop();
  m_hledani = false;
  P_Kartoteka->hide();
  UmozniZakazFunkce();
}

// ---- entering the header's codes

bool THX_F_VYKAZYJIZD01::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::FocusIn) {
    const TRec_Param_Ucty u = HX_F_DM ? HX_F_DM->Rec_Param_Ucty : TRec_Param_Ucty{};
    if (o == E_ICPVykaz && E_ICPVykaz->text().size() == 8) {
      // Typing replaces the zeros of a facility number.
      const QString t = E_ICPVykaz->text();
      if (t.mid(2, 6) == QLatin1String("000000"))
        QTimer::singleShot(0, E_ICPVykaz, [this] { E_ICPVykaz->setSelection(2, 6); });
      else if (t.mid(5, 3) == QLatin1String("000"))
        QTimer::singleShot(0, E_ICPVykaz, [this] { E_ICPVykaz->setSelection(5, 3); });
    } else if ((o == E_OdbVykaz && (E_OdbVykaz->text().isEmpty() || u.OdbornostLekareNastavovatVzdy)) ||
               (o == E_StredVykaz && (E_StredVykaz->text().isEmpty() || u.StrediskoLekareNastavovatVzdy))) {
      if (!static_cast<QLineEdit *>(o)->isReadOnly()) {
        NastavUdajeLekare();
        QTimer::singleShot(0, static_cast<QLineEdit *>(o), [o] { static_cast<QLineEdit *>(o)->selectAll(); });
      }
    }
  } else if (o == E_RCispojist && e->type() == QEvent::KeyPress && m_hledani && m_modelKartoteky->rowCount() > 0) {
    const int k = static_cast<QKeyEvent *>(e)->key();
    if (k == Qt::Key_Down || k == Qt::Key_Up) {
      G_Kartoteka->setFocus();
      G_Kartoteka->setCurrentIndex(m_modelKartoteky->index(0, 0));
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// ---- modes and actions

void THX_F_VYKAZYJIZD01::NastavEditaciCasu() {
  const bool casy = HX_F_DM && HX_F_DM->Rec_Param_VykazyJizd.EditovatCasy;
  for (QWidget *w : {static_cast<QWidget *>(E_RCasPol), static_cast<QWidget *>(E_RCasPolDo),
                     findChild<QWidget *>(QStringLiteral("L_RCasPol")), findChild<QWidget *>(QStringLiteral("L_RCasPolDo"))})
    if (w)
      w->setVisible(casy);
}

void THX_F_VYKAZYJIZD01::NastavAktRezim() {
  const bool zahlavi = AktRezim == RezimUpravaZahlaviVykazuJizd;
  const bool radek = AktRezim == RezimUpravaRadkyVykazuJizd;
  P_Zahlavi->setEnabled(!radek);
  E_ICPVykaz->setReadOnly(!zahlavi);
  E_OdbVykaz->setReadOnly(!zahlavi);
  E_StredVykaz->setReadOnly(!zahlavi);
  P_Radek->setEnabled(!zahlavi);
  P_Jizdy->setEnabled(!zahlavi);
  for (QLineEdit *e : {static_cast<QLineEdit *>(E_RCispojist), E_RKodPoj, static_cast<QLineEdit *>(E_RICPZad), E_ROdkudUlice, E_ROdkudObec, E_ROdkudPsc, E_RCilUlice,
                       E_RCilObec, E_RCilPsc})
    e->setReadOnly(!radek);
  E_RDatPol->setCteni(!radek);
  for (QAbstractSpinBox *s : {static_cast<QAbstractSpinBox *>(E_RCasPol), static_cast<QAbstractSpinBox *>(E_RCasPolDo),
                              static_cast<QAbstractSpinBox *>(E_RPocetKm)})
    s->setReadOnly(!radek);
  for (QCheckBox *c : {CB_RPosledniJizda, CB_RLaborator, CB_RObjizdka})
    c->setEnabled(radek);
  G_JizdyVykaz->setEnabled(!radek);
  if (ParentObject_NastavAktRezim)
    ParentObject_NastavAktRezim();
}

void THX_F_VYKAZYJIZD01::UmozniZakazFunkce() {
  const QList<QAction *> vsechny{Act_Vykazy_OpravaZahlavi, Act_Vykazy_UlozeniVykazu, Act_Vykazy_ZpetVykaz,   Act_Vykazy_TiskVykazu,
                                 Act_Vykazy_UlozeniZahlavi, Act_Vykazy_ZpetZahlavi, Act_Vykazy_OpravaRadku, Act_Vykazy_NovyRadek_Za,
                                 Act_Vykazy_NovyRadek_Pred, Act_Vykazy_ZruseniRadku, Act_Vykazy_RadekNahoru, Act_Vykazy_RadekDolu,
                                 Act_Vykazy_KartaPacienta, Act_Vykazy_UlozeniRadku, Act_Vykazy_ZpetRadek};
  for (QAction *a : vsechny)
    a->setEnabled(false);
  const bool prazdny = MD_JizdyVykaz.isEmpty();
  const bool zobrazen = !Akt_TypVykazJizd.isEmpty() && (!Akt_Rec_VykazyJizd.id.isNull() || NovyVykazJizd_InProgress);
  if (AktRezim == RezimUpravaZahlaviVykazuJizd) {
    Act_Vykazy_UlozeniZahlavi->setEnabled(true);
    Act_Vykazy_ZpetZahlavi->setEnabled(true);
  } else if (AktRezim == RezimUpravaRadkyVykazuJizd) {
    Act_Vykazy_UlozeniRadku->setEnabled(true);
    Act_Vykazy_ZpetRadek->setEnabled(true);
    Act_Vykazy_UlozeniVykazu->setEnabled(!prazdny && TypOperace == OperaceNovy);
    Act_Vykazy_TiskVykazu->setEnabled(!prazdny && TypOperace == OperaceNovy);
  } else if (zobrazen) {
    for (QAction *a : {Act_Vykazy_OpravaZahlavi, Act_Vykazy_NovyRadek_Pred, Act_Vykazy_NovyRadek_Za, Act_Vykazy_TiskVykazu})
      a->setEnabled(true);
    Act_Vykazy_UlozeniVykazu->setEnabled(ZmenaVykazuJizd_InProgress);
    Act_Vykazy_ZpetVykaz->setEnabled(ZmenaVykazuJizd_InProgress);
    if (!prazdny && Akt_Jizda >= 0) {
      Act_Vykazy_OpravaRadku->setEnabled(true);
      Act_Vykazy_ZruseniRadku->setEnabled(true);
      Act_Vykazy_KartaPacienta->setEnabled(MD_JizdyVykaz[Akt_Jizda].r.pacId != 0);
      Act_Vykazy_RadekNahoru->setEnabled(Akt_Jizda > 0);
      Act_Vykazy_RadekDolu->setEnabled(Akt_Jizda < MD_JizdyVykaz.size() - 1);
    }
  }
  Act_KartotekaVyber->setEnabled(m_hledani);
  Act_KartotekaZpet->setEnabled(m_hledani);
  if (ParentObject_UmozniZakazFunkce)
    ParentObject_UmozniZakazFunkce();
}
