// The accounts and price plans frame.
#include "economics/HX_U_UCTY01.h"

#include "economics/HX_U_HISUCTY01.h"
#include "economics/HX_U_UCTY02.h"
#include "economics/eet_uctu.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/parametry_formularu.h"
#include "desk/strany.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/HX_U_REP82.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtCore/QSysInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QBrush>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

using namespace hx::ucty;

namespace {

QString penize(Currency c) { return c.toString(2); }
Currency ctiPenize(const QString &t) {
  return Currency::parse(QString(t).remove(u' ').replace(u'.', u','), QLatin1Char(',')).value_or(Currency());
}
QString mnozstvi(double m) { return QLocale(QLocale::Czech).toString(m, 'f', 3); }
double ctiMnozstvi(const QString &t) { return QString(t).remove(u' ').replace(u',', u'.').toDouble(); }

bool pravo(char uroven, const QString &titulek) {
  if (!HX_F_DMOPR || !HX_F_DM)
    return true;
  const TRec_PANZ p = HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("UCTY"));
  const bool ma = uroven == 'a' ? p.a : uroven == 'n' ? p.n : uroven == 'z' ? p.z : p.p;
  if (!ma)
    HX_F_DMOPR->ZobrazChybuOpravneni(titulek);
  return ma;
}

QMessageBox::StandardButton zprava(QWidget *w, QMessageBox::Icon ikona, const QString &titulek, const QString &text,
                                   bool otazka = false) {
  hx::ui::Zprava z;
  z.ikona = ikona;
  z.titulek = titulek;
  z.text = text;
  if (otazka) {
    z.tlacitka = QMessageBox::Yes | QMessageBox::No;
    z.vychozi = QMessageBox::No;
  }
  return hx::ui::zobrazZpravu(w, z);
}

/// An item's text from its price-list item: the name and the variant's name.
QString textCeniku(const TRec_Cenik &c) { return c.nazVar.isEmpty() ? c.naz : c.naz + QStringLiteral(", ") + c.nazVar; }

/// The doctor with the ICP valid on the date; false when there is none.
bool lekar(const QString &icp, TDateTime datum, TRec_CisLek &lek) {
  lek = {};
  lek.kod_icl = icp.trimmed();
  lek.datz = datum;
  return !lek.kod_icl.isEmpty() && !datum.isNull() && NactiRec_CisLek(lek);
}

/// The patient's insurance number valid on the date, else his birth number.
QString cisloPojistence(const TRec_Kartoteka &pac, TDateTime datum) {
  TRec_KartotekaPojisteni p{};
  p.pacId = pac.id;
  p.datz = datum;
  if (pac.id != 0 && NactiRec_KartotekaPojisteni(p) && !p.cisPojist.trimmed().isEmpty())
    return p.cisPojist.trimmed();
  return pac.rodCis.trimmed();
}

} // namespace

THX_F_UCTY01::THX_F_UCTY01(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HX_FR_UCTY01"));
  const auto akce = [this](const char *nazev, const char *text, const char *napoveda, const QKeySequence &k = {}) {
    QAction *a = hx::ui::akceOkna(this, nazev, QString::fromUtf8(text), QString::fromUtf8(napoveda), k);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return a;
  };
  Act_Ucty_OpravaZahlavi = akce("Act_Ucty_OpravaZahlavi", "Úprava záhlaví", "Úprava záhlaví účtu/cenového plánu",
                                QKeySequence(Qt::SHIFT | Qt::Key_F3));
  Act_Ucty_UlozeniUctu = akce("Act_Ucty_UlozeniUctu", "Uložení účtu/plánu", "Uložení účtu/cenového plánu", Qt::Key_F2);
  Act_Ucty_ZpetUcet = akce("Act_Ucty_ZpetUcet", "Zpět účet/plán", "Zpět účet/cenový plán", QKeySequence(Qt::CTRL | Qt::Key_Z));
  Act_Ucty_TiskUctu = akce("Act_Ucty_TiskUctu", "Tisk účtu/plánu", "Tisk účtu za ošetření/cenového plánu ošetření", Qt::Key_F9);
  Act_Ucty_PridelCisloUctu = akce("Act_Ucty_PridelCisloUctu", "Přidělení čísla účtu/dokladu",
                                  "Přidělení čísla účtu (příjmového pokladního/daňového dokladu)");
  Act_Ucty_RegistraceTrzby = akce("Act_Ucty_RegistraceTrzby", "EET - Registrace tržby", "EET - Registrace tržby na daňový portál");
  Act_Ucty_UlozeniZahlavi = akce("Act_Ucty_UlozeniZahlavi", "Uložení", "Uložení záhlaví účtu/cenového plánu", Qt::Key_F2);
  Act_Ucty_ZpetZahlavi = akce("Act_Ucty_ZpetZahlavi", "Zpět", "Zpět záhlaví účtu/cenového plánu", Qt::Key_Escape);
  Act_Ucty_OpravaRadku = akce("Act_Ucty_OpravaRadku", "Oprava", "Oprava řádku účtu/cenového plánu", Qt::Key_F3);
  Act_Ucty_NovyRadek = akce("Act_Ucty_NovyRadek", "Nový", "Nový řádek účtu/cenového plánu", Qt::Key_F4);
  Act_Ucty_ZruseniRadku = akce("Act_Ucty_ZruseniRadku", "Zruš", "Zrušení řádku účtu/cenového plánu", Qt::Key_F5);
  Act_Ucty_UlozeniRadku = akce("Act_Ucty_UlozeniRadku", "Uložení", "Uložení řádku účtu/cenového plánu");
  Act_Ucty_ZpetRadek = akce("Act_Ucty_ZpetRadek", "Zpět", "Zpět řádek účtu/cenového plánu", Qt::Key_Escape);
  connect(Act_Ucty_OpravaZahlavi, &QAction::triggered, this, &THX_F_UCTY01::OpravaZahlavi);
  connect(Act_Ucty_UlozeniUctu, &QAction::triggered, this, [this] { UlozeniUctu(); });
  connect(Act_Ucty_ZpetUcet, &QAction::triggered, this, &THX_F_UCTY01::ZpetUcet);
  connect(Act_Ucty_TiskUctu, &QAction::triggered, this, &THX_F_UCTY01::TiskUctu);
  connect(Act_Ucty_PridelCisloUctu, &QAction::triggered, this, &THX_F_UCTY01::PridelCisloUctu);
  connect(Act_Ucty_RegistraceTrzby, &QAction::triggered, this, &THX_F_UCTY01::EetRegistraceTrzby);
  connect(Act_Ucty_UlozeniZahlavi, &QAction::triggered, this, &THX_F_UCTY01::UlozeniZahlavi);
  connect(Act_Ucty_ZpetZahlavi, &QAction::triggered, this, &THX_F_UCTY01::ZpetZahlavi);
  connect(Act_Ucty_OpravaRadku, &QAction::triggered, this, &THX_F_UCTY01::OpravaPolozky);
  connect(Act_Ucty_NovyRadek, &QAction::triggered, this, [this] { NovaPolozka(false); });
  connect(Act_Ucty_ZruseniRadku, &QAction::triggered, this, &THX_F_UCTY01::ZruseniPolozky);
  connect(Act_Ucty_UlozeniRadku, &QAction::triggered, this, &THX_F_UCTY01::UlozeniPolozky);
  connect(Act_Ucty_ZpetRadek, &QAction::triggered, this, &THX_F_UCTY01::ZpetPolozka);

  PABar_Polozky = new QMenu(this);
  PABar_Polozky->setObjectName(QStringLiteral("PABar_Polozky"));
  PABar_Polozky->addActions({Act_Ucty_OpravaRadku, Act_Ucty_NovyRadek, Act_Ucty_ZruseniRadku});
  PABar_Polozky->addSeparator();
  PABar_Polozky->addActions({Act_Ucty_UlozeniRadku, Act_Ucty_ZpetRadek});

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  L_Pacient = new QLabel(this);
  L_Pacient->setObjectName(QStringLiteral("L_Pacient"));
  L_Pacient->setVisible(false);
  hlavni->addWidget(L_Pacient);
  auto *delic = m_delic = new QSplitter(this);
  delic->setChildrenCollapsible(false);
  hlavni->addWidget(delic, 1);
  m_zasobnik = new QStackedWidget(delic);
  m_zasobnik->addWidget(new QWidget(m_zasobnik)); // nothing shown
  vytvorRozvrzeni(Ucet, QStringLiteral("Ucet"), m_zasobnik);
  vytvorRozvrzeni(Plan, QStringLiteral("Plan"), m_zasobnik);
  G_PolozkyUcet = Ucet.G_Polozky;
  G_PolozkyPlan = Plan.G_Polozky;
  TB_Doplnky = new QTabWidget(delic);
  TB_Doplnky->setObjectName(QStringLiteral("TB_Doplnky"));
  HX_FR_HISUCTY01 = new THX_F_HISUCTY01(TB_Doplnky);
  TB_Doplnky->addTab(HX_FR_HISUCTY01, QStringLiteral("Historie účtovaných položek"));
  delic->setStretchFactor(0, 3);
  delic->setStretchFactor(1, 1);
  // The side tab shows its caption whole.
  TB_Doplnky->setMinimumWidth(TB_Doplnky->tabBar()->sizeHint().width() + 12);
  for (QAction *a : findChildren<QAction *>())
    a->setEnabled(false);
}

THX_F_UCTY01::~THX_F_UCTY01() = default;

void THX_F_UCTY01::vytvorRozvrzeni(TRozvrzeniUctu &r, const QString &typ, QStackedWidget *zasobnik) {
  r.postav(typ, zasobnik, {Act_Ucty_OpravaZahlavi, Act_Ucty_UlozeniZahlavi, Act_Ucty_ZpetZahlavi},
           {Act_Ucty_OpravaRadku, Act_Ucty_NovyRadek, Act_Ucty_ZruseniRadku}, {Act_Ucty_UlozeniRadku, Act_Ucty_ZpetRadek},
           {Act_Ucty_UlozeniUctu, Act_Ucty_ZpetUcet, Act_Ucty_TiskUctu, Act_Ucty_PridelCisloUctu, Act_Ucty_RegistraceTrzby});
  connect(r.G_Polozky, &QWidget::customContextMenuRequested, this,
          [this, g = r.G_Polozky](const QPoint &p) { PABar_Polozky->popup(g->viewport()->mapToGlobal(p)); });
  connect(r.G_Polozky->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!m_plneni && AktRezim == RezimProhlizeniUctu)
      zobrazRadek();
    UmozniZakazFunkce();
  });
  connect(r.G_Polozky, &QAbstractItemView::doubleClicked, this, [this] {
    if (Act_Ucty_OpravaRadku->isEnabled())
      OpravaPolozky();
  });
  // Typing type, code or variant looks the price list up; quantity recomputes the price.
  connect(r.CB_RTypPol, &QComboBox::currentIndexChanged, this, [this] { cenikZmenen(); });
  connect(r.E_RKodPol, &QLineEdit::textEdited, this, [this, e = r.E_RKodPol](const QString &t) {
    e->setText(t.toUpper());
    cenikZmenen();
  });
  connect(r.E_RVarPol, &QLineEdit::textEdited, this, [this, e = r.E_RVarPol](const QString &t) {
    e->setText(t.toUpper());
    cenikZmenen();
  });
  connect(r.E_RTextPol, &QLineEdit::textEdited, this, [this] { m_textRucne = true; });
  connect(r.E_RMnoPol, &QLineEdit::textEdited, this, [this] {
    if (m_plneni || Akt_Rec_Cenik.kod.isEmpty())
      return;
    cenaZCeniku();
  });
  connect(r.E_RKodPol, &TVkComboEdit::ButtonClick, this, [this] {
    if (AktRezim != RezimUpravaRadkyUctu)
      return;
    TRec_Cenik c;
    if (!hx::ciselniky::VyberCenik(c))
      return;
    TRozvrzeniUctu &a = akt();
    m_plneni = true;
    a.CB_RTypPol->setCurrentIndex(std::max(0, a.CB_RTypPol->findData(c.typ)));
    a.E_RKodPol->setText(c.kod);
    a.E_RVarPol->setText(c.kodVar);
    m_plneni = false;
    cenikZmenen();
  });
  connect(r.E_ICP, &TVkComboEdit::ButtonClick, this, [e = r.E_ICP] { hx::ciselniky::VyberKodCisLek_ComboEdit(e); });
  connect(r.E_Stred, &TVkComboEdit::ButtonClick, this, [e = r.E_Stred] { hx::ciselniky::VyberKodCisVar_ComboEdit(e); });
  connect(r.E_Pracoviste, &TVkComboEdit::ButtonClick, this, [e = r.E_Pracoviste] { hx::ciselniky::VyberKodCisPrac_ComboEdit(e); });
  connect(r.E_Ordinace, &TVkComboEdit::ButtonClick, this, [e = r.E_Ordinace] { hx::ciselniky::VyberKodCisOrd_ComboEdit(e); });
  connect(r.E_Odb, &TVkComboEdit::ButtonClick, this, [e = r.E_Odb] { hx::ciselniky::VyberKodCisODB_ComboEdit(e); });
  connect(qApp, &QApplication::focusChanged, this,
          [this, icp = r.E_ICP, odb = r.E_Odb, stred = r.E_Stred, cena = r.E_RCenaPol](QWidget *, QWidget *nove) {
            // An item price of 0 is offered the price list's: quantity times the unit price.
            if (AktRezim == RezimUpravaRadkyUctu && nove == cena && !Akt_Rec_Cenik.id.isNull() &&
                ctiPenize(cena->text()).isZero())
              cenaZCeniku();
            if (AktRezim != RezimUpravaZahlaviUctu)
              return;
            if (nove == odb || nove == stred)
              vychoziLekare(static_cast<TVkComboEdit *>(nove));
            // An ICP of a doctor's first place ends in zeros: the part that differs is the one to type over.
            if (nove == icp && icp->text().size() == 8) {
              if (icp->text().mid(2) == QLatin1String("000000"))
                icp->setSelection(2, 6);
              else if (icp->text().mid(5) == QLatin1String("000"))
                icp->setSelection(5, 3);
            }
          });
}

void THX_F_UCTY01::FrameCreate(QWidget *hostForm) {
  m_host = hostForm;
  ParentObject_NastavAktRezim = nullptr;
  ParentObject_UmozniZakazFunkce = nullptr;
  ParentObject_PrehledUctu = nullptr;
  ParentObject_MaRadek = nullptr;
  ParentObject_DalsiRadek = nullptr;
  AktFunkcnost = FunkcnostNone;
  ClearAkt_Rec_Kartoteka();
  ClearAkt_Rec_KartotekaEvidence();
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  HX_FR_HISUCTY01->FrameCreate(hostForm);
  NactiNastaveniGridu(this, G_PolozkyUcet);
  NactiNastaveniGridu(this, G_PolozkyPlan);
  // Never narrower than the side tab's caption.
  m_sirkaDoplnku = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Doplnky_Width"), TB_Doplnky->minimumWidth());
  zobrazRozvrzeni({});
}

void THX_F_UCTY01::showEvent(QShowEvent *e) {
  QWidget::showEvent(e);
  m_zobrazen = true;
  if (m_sirkaDoplnku > 0) {
    const QList<int> s = m_delic->sizes();
    hx::desk::RozdelSirku(m_delic, std::max(1, s.value(0) + s.value(1) - m_sirkaDoplnku));
    m_sirkaDoplnku = 0;
  }
}

void THX_F_UCTY01::FrameDestroy() {
  UlozNastaveniGridu(this, G_PolozkyUcet);
  UlozNastaveniGridu(this, G_PolozkyPlan);
  if (m_zobrazen)
    UlozParametr(TRec_Params{objectName(), QStringLiteral("Doplnky_Width"), QString::number(TB_Doplnky->width())});
  HX_FR_HISUCTY01->FrameDestroy();
  m_zamek.reset();
  if (HX_F_DM) {
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
  }
}

void THX_F_UCTY01::SetFunkcnostKarta() {
  AktFunkcnost = FunkcnostKartaPacienta;
  L_Pacient->setVisible(false);
}

void THX_F_UCTY01::SetFunkcnostSamostatnyUcet() {
  AktFunkcnost = FunkcnostSamostatnyUcet;
  L_Pacient->setVisible(true);
  L_Pacient->setText(QStringLiteral("PACIENT:"));
}

void THX_F_UCTY01::SetAkt_Rec_Kartoteka(const TRec_Kartoteka &rec) {
  Akt_Rec_Kartoteka = rec;
  HX_FR_HISUCTY01->SetAkt_Rec_Kartoteka(rec);
}

void THX_F_UCTY01::ClearAkt_Rec_Kartoteka() {
  Akt_Rec_Kartoteka = {};
  HX_FR_HISUCTY01->ClearAkt_Rec_Kartoteka();
}

void THX_F_UCTY01::NactiHisUcty() { HX_FR_HISUCTY01->NactiHisUcty(); }
void THX_F_UCTY01::UvolniHisUcty() { HX_FR_HISUCTY01->UvolniHisUcty(); }

void THX_F_UCTY01::AktivaceUCTY() {
  UctyAktivni = true;
  if (!ZmenaUctu_InProgress) {
    zavolejZobrazUcty(Akt_Rec_Ucty);
    AktRezim = RezimProhlizeniUctu;
  }
  NastavAktRezim(AktRezim);
}

bool THX_F_UCTY01::DeaktivaceUCTY() {
  UctyAktivni = false;
  for (QAction *a : findChildren<QAction *>())
    a->setEnabled(false);
  return true;
}

void THX_F_UCTY01::zavolejZobrazUcty(const TRec_Ucty &z) {
  if (!ParentObject_ZobrazUcty)
    return;
  try {
    ParentObject_ZobrazUcty(z);
  } catch (...) {
  }
}

void THX_F_UCTY01::zaostriPrehled() {
  if (ParentObject_PrehledUctu && ParentObject_PrehledUctu->isVisible() && ParentObject_PrehledUctu->isEnabled())
    ParentObject_PrehledUctu->setFocus();
}

void THX_F_UCTY01::zobrazRozvrzeni(const QString &typ) {
  Akt_TypUcet = typ;
  m_zasobnik->setCurrentIndex(typ == QLatin1String("U") ? 1 : typ == QLatin1String("P") ? 2 : 0);
}

void THX_F_UCTY01::NactiAktUcet(const TRec_Ucty &zahlavi) {
  TRec_Ucty z;
  TRec_UctyDoklady d;
  QList<TPolozkaUctu> pol;
  try {
    hx::data::Transakce t(ADO_Spojeni.db());
    if (!NactiUcet(ADO_Spojeni.db(), zahlavi.id, z, d)) {
      t.commit();
      UvolniAktUcet();
      return;
    }
    pol = NactiPolozkyUctu(ADO_Spojeni.db(), z.id);
    t.commit();
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Načtení účtu"), e.zprava());
    return;
  }
  Akt_Rec_Ucty = z;
  Akt_Rec_UctyDoklady = d;
  zobrazRozvrzeni(z.typUcet == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("U"));
  Polozky.clear();
  for (const TPolozkaUctu &p : pol) {
    TRadekUctu r{false, p.Polozka, p.Doklad};
    if (!jePlan() && d.cisDok == 0)
      SpocitejCenyPolozky(r.p, r.d);
    Polozky << r;
  }
  Pre_Rec_Ucty = z;
  zobrazZahlavi();
  seradPolozky({});
  if (AktFunkcnost == FunkcnostSamostatnyUcet)
    nactiPacientaSamostatne();
  NastavAktRezim(RezimProhlizeniUctu);
}

void THX_F_UCTY01::nactiPacientaSamostatne() {
  L_Pacient->setText(QStringLiteral("PACIENT:"));
  const QString c = Akt_Rec_Ucty.cispojist.trimmed();
  if (c.size() < 9)
    return;
  try {
    QSqlRecord r;
    if (hx::data::prvniRadek(ADO_Spojeni.db(),
                             QStringLiteral("select k.id, k.titul, k.prijmeni, k.jmeno, k.titulZa from KartotekaPojisteni p "
                                            "join Kartoteka k on k.id = p.pacId where p.cisPojist = ? order by p.datz desc limit 1"),
                             {c}, r)) {
      Akt_Rec_Ucty.pacId = r.value(0).toInt();
      L_Pacient->setText(QStringLiteral("PACIENT: ") + SestavJmeno(r.value(1).toString(), r.value(2).toString(),
                                                                   r.value(3).toString(), r.value(4).toString()));
    }
  } catch (const EHX_Databaze &) {
  }
}

void THX_F_UCTY01::UvolniAktUcet() {
  if (!Akt_TypUcet.isEmpty() && !ZmenaUctu_InProgress)
    m_zamek.reset();
  Akt_Rec_Ucty = {};
  Akt_Rec_UctyDoklady = {};
  Polozky.clear();
  zobrazRozvrzeni({});
  UmozniZakazFunkce();
}

void THX_F_UCTY01::zobrazZahlavi() {
  TRozvrzeniUctu &a = akt();
  m_plneni = true;
  const TRec_Ucty &z = Akt_Rec_Ucty;
  if (a.E_CisDok)
    a.E_CisDok->setText(Akt_Rec_UctyDoklady.cisDok ? QString::number(Akt_Rec_UctyDoklady.cisDok)
                        : m_ocekavaneCislo       ? QString::number(m_ocekavaneCislo)
                                                 : QString());
  a.E_Pracoviste->setText(z.pracoviste);
  a.E_Ordinace->setText(z.ordinace);
  a.E_CisPojist->setText(z.cispojist.size() > 6 ? z.cispojist.left(6) + u'-' + z.cispojist.mid(6) : z.cispojist);
  a.E_ICP->setText(z.icp);
  a.E_Odb->setText(z.odb);
  a.E_Stred->setText(z.stred);
  a.E_Poznamka->setText(z.poznamka);
  a.E_CenaPrace->setText(penize(z.cenaPrace));
  a.E_CenaMaterial->setText(penize(z.cenaMaterial));
  a.E_Vystavil->setText(Akt_Rec_UctyDoklady.vystavil);
  a.E_DatVys->setText(Akt_Rec_UctyDoklady.datVys.isNull() ? QString()
                                                         : Akt_Rec_UctyDoklady.datVys.toDate().toString(QStringLiteral("d.M.yyyy")));
  m_plneni = false;
}

TRec_Ucty THX_F_UCTY01::cteniZahlavi() const {
  const TRozvrzeniUctu &a = Akt_TypUcet == QLatin1String("P") ? Plan : Ucet;
  TRec_Ucty z = Akt_Rec_Ucty;
  z.pracoviste = a.E_Pracoviste->text().trimmed();
  z.ordinace = a.E_Ordinace->text().trimmed();
  z.cispojist = a.E_CisPojist->text().remove(u'-').trimmed();
  z.icp = a.E_ICP->text().trimmed();
  z.odb = a.E_Odb->text().trimmed();
  z.stred = a.E_Stred->text().trimmed();
  z.poznamka = a.E_Poznamka->text();
  z.cenaPrace = ctiPenize(a.E_CenaPrace->text());
  z.cenaMaterial = ctiPenize(a.E_CenaMaterial->text());
  if (TypOperace != OperaceOprava)
    z.kodMeny = Akt_Rec_Ucty.kodMeny;
  return z;
}

void THX_F_UCTY01::seradPolozky(const QUuid &vybrat) {
  std::stable_sort(Polozky.begin(), Polozky.end(), [](const TRadekUctu &a, const TRadekUctu &b) {
    const auto ka = std::make_tuple(a.p.datPol.toDate(), a.p.typPol, a.p.kodPol, a.p.lokPol);
    const auto kb = std::make_tuple(b.p.datPol.toDate(), b.p.typPol, b.p.kodPol, b.p.lokPol);
    return ka < kb;
  });
  int i = Polozky.isEmpty() ? -1 : 0;
  for (int j = 0; j < Polozky.size(); ++j)
    if (!vybrat.isNull() && Polozky.at(j).p.id == vybrat)
      i = j;
  zobrazPolozky(i);
}

void THX_F_UCTY01::zobrazPolozky(int vybrany) {
  TRozvrzeniUctu &a = akt();
  if (Akt_TypUcet.isEmpty())
    return;
  m_plneni = true;
  a.Model->removeRows(0, a.Model->rowCount());
  for (int i = 0; i < Polozky.size(); ++i) {
    const TRadekUctu &r = Polozky.at(i);
    QList<QStandardItem *> b;
    for (const QString &t :
         {QString::number(i + 1), r.p.datPol.toDate().toString(QStringLiteral("dd.MM.yyyy")), r.p.typPol, r.p.kodPol,
          r.p.varPol, r.p.lokPol, r.p.textPol, QLocale(QLocale::Czech).toString(r.p.dphPol, 'f', 1), mnozstvi(r.p.mnoPol),
          penize(r.d.cenaCelkemPol)})
      b << new QStandardItem(t);
    for (int s : {0, 7, 8, 9})
      b.at(s)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!jePlan() && r.p.zaloha)
      for (QStandardItem *it : b)
        it->setForeground(QBrush(Qt::red));
    a.Model->appendRow(b);
  }
  if (vybrany >= 0 && vybrany < Polozky.size())
    a.G_Polozky->setCurrentIndex(a.Model->index(vybrany, 0));
  m_plneni = false;
  zobrazRadek();
  zobrazSoucty();
}

int THX_F_UCTY01::aktualniRadek() const {
  const TRozvrzeniUctu &a = Akt_TypUcet == QLatin1String("P") ? Plan : Ucet;
  const int r = a.G_Polozky->currentIndex().row();
  return r >= 0 && r < Polozky.size() ? r : -1;
}

void THX_F_UCTY01::zobrazRadek() {
  if (Akt_TypUcet.isEmpty())
    return;
  TRozvrzeniUctu &a = akt();
  const int i = aktualniRadek();
  const TRadekUctu r = i >= 0 ? Polozky.at(i) : TRadekUctu{};
  m_plneni = true;
  a.E_RDatPol->setDatum(r.p.datPol);
  a.CB_RTypPol->setCurrentIndex(std::max(0, a.CB_RTypPol->findData(r.p.typPol)));
  a.E_RKodPol->setText(r.p.kodPol);
  a.E_RVarPol->setText(r.p.varPol);
  a.E_RLokPol->setText(r.p.lokPol);
  a.E_RTextPol->setText(r.p.textPol);
  a.E_RMnoPol->setText(i >= 0 ? mnozstvi(r.p.mnoPol) : QString());
  a.E_RCenaPol->setText(i >= 0 ? penize(r.p.cenaPol) : QString());
  a.E_RDphPol->setText(i >= 0 ? QLocale(QLocale::Czech).toString(r.p.dphPol, 'f', 1) : QString());
  m_plneni = false;
}

TRadekUctu THX_F_UCTY01::cteniRadku() const {
  const TRozvrzeniUctu &a = Akt_TypUcet == QLatin1String("P") ? Plan : Ucet;
  TRadekUctu r;
  r.p.datPol = a.E_RDatPol->Datum();
  r.p.typPol = a.CB_RTypPol->currentData().toString();
  r.p.kodPol = a.E_RKodPol->text().trimmed().toUpper();
  r.p.varPol = a.E_RVarPol->text().trimmed().toUpper();
  r.p.lokPol = a.E_RLokPol->text().trimmed();
  r.p.textPol = a.E_RTextPol->text();
  r.p.mnoPol = ctiMnozstvi(a.E_RMnoPol->text());
  r.p.cenaPol = ctiPenize(a.E_RCenaPol->text());
  r.p.dphPol = a.E_RDphPol->text().replace(u',', u'.').toDouble();
  return r;
}

void THX_F_UCTY01::zobrazSoucty() {
  if (Akt_TypUcet.isEmpty())
    return;
  TRozvrzeniUctu &a = akt();
  Currency celkem;
  for (const TRadekUctu &r : std::as_const(Polozky))
    celkem += r.d.cenaCelkemPol;
  a.E_CenaCelkem->setText(penize(celkem));
  if (!jePlan()) {
    TRec_CisMeny m{};
    m.kodMeny = Akt_Rec_Ucty.kodMeny.trimmed();
    a.L_Mena->setText(!m.kodMeny.isEmpty() && NactiRec_CisMeny(m) ? m.symbol : QString());
  }
}

void THX_F_UCTY01::prepocitejObdobi() {
  TDateTime max;
  for (const TRadekUctu &r : std::as_const(Polozky))
    if (max.isNull() || max < r.p.datPol)
      max = r.p.datPol;
  if (!max.isNull()) {
    Akt_Rec_Ucty.rok = qint16(max.toDate().year());
    Akt_Rec_Ucty.mesic = qint8(max.toDate().month());
  }
}

void THX_F_UCTY01::NastavAktRezim(TAktRezim rezim) {
  AktRezim = rezim;
  const bool samostatny = AktFunkcnost == FunkcnostSamostatnyUcet;
  for (TRozvrzeniUctu *r : {&Ucet, &Plan}) {
    const bool zahlavi = rezim == RezimUpravaZahlaviUctu;
    const bool radek = rezim == RezimUpravaRadkyUctu;
    for (TVkComboEdit *e : {r->E_ICP, r->E_Odb, r->E_Stred})
      e->setCteni(!zahlavi);
    for (TVkEdit *e : {r->E_Poznamka, r->E_CenaPrace, r->E_CenaMaterial})
      e->setCteni(!zahlavi);
    r->E_Pracoviste->setCteni(!(zahlavi && samostatny));
    r->E_Ordinace->setCteni(!(zahlavi && samostatny));
    r->E_CisPojist->setCteni(!(zahlavi && samostatny));
    for (QWidget *w : std::initializer_list<QWidget *>{r->E_RDatPol, r->CB_RTypPol, r->E_RKodPol, r->E_RVarPol,
                                                       r->E_RLokPol, r->E_RTextPol, r->E_RMnoPol, r->E_RCenaPol,
                                                       r->E_RDphPol})
      w->setEnabled(!zahlavi);
    for (TVkEdit *e : {r->E_RVarPol, r->E_RLokPol, r->E_RTextPol, r->E_RMnoPol, r->E_RCenaPol})
      e->setCteni(!radek);
    r->E_RKodPol->setCteni(!radek);
    r->E_RDatPol->setCteni(!radek);
    r->CB_RTypPol->setEnabled(radek);
    r->G_Polozky->setEnabled(rezim == RezimProhlizeniUctu);
  }
  if (ParentObject_NastavAktRezim) {
    try {
      ParentObject_NastavAktRezim();
    } catch (...) {
    }
  }
  UmozniZakazFunkce();
}

void THX_F_UCTY01::UmozniZakazFunkce() {
  if (!UctyAktivni)
    return;
  for (QAction *a : findChildren<QAction *>())
    a->setEnabled(false);
  const bool karta = AktFunkcnost == FunkcnostKartaPacienta;
  const bool polozky = !Polozky.isEmpty();
  if (!(karta && !PacientOtevren) && !Akt_TypUcet.isEmpty()) {
    if (AktRezim == RezimUpravaZahlaviUctu) {
      Act_Ucty_UlozeniZahlavi->setEnabled(true);
      Act_Ucty_ZpetZahlavi->setEnabled(true);
    } else if (AktRezim == RezimUpravaRadkyUctu) {
      Act_Ucty_UlozeniRadku->setEnabled(true);
      Act_Ucty_ZpetRadek->setEnabled(true);
      const bool lze = polozky && TypOperace != OperaceOprava;
      Act_Ucty_UlozeniUctu->setEnabled(lze);
      Act_Ucty_TiskUctu->setEnabled(lze);
    } else {
      const bool radek = !karta || (ParentObject_MaRadek ? ParentObject_MaRadek() : true);
      if (radek || NovyUcet_InProgress) {
        Act_Ucty_OpravaZahlavi->setEnabled(true);
        Act_Ucty_TiskUctu->setEnabled(true);
        Act_Ucty_NovyRadek->setEnabled(true);
        Act_Ucty_OpravaRadku->setEnabled(polozky);
        Act_Ucty_ZruseniRadku->setEnabled(polozky);
        if (ZmenaUctu_InProgress) {
          Act_Ucty_UlozeniUctu->setEnabled(true);
          Act_Ucty_ZpetUcet->setEnabled(true);
        } else {
          Act_Ucty_PridelCisloUctu->setEnabled(!jePlan() && Akt_Rec_UctyDoklady.cisDok == 0);
          Act_Ucty_RegistraceTrzby->setEnabled(Akt_Rec_UctyDoklady.cisDok != 0);
        }
      }
    }
  }
  if (ParentObject_UmozniZakazFunkce) {
    try {
      ParentObject_UmozniZakazFunkce();
    } catch (...) {
    }
  }
}

bool THX_F_UCTY01::ZahajZmenuUctu() {
  if (ZmenaUctu_InProgress)
    return true;
  if (!pravo('a', QStringLiteral("Účty, cenové plány - Úprava účtu, plánu")))
    return false;
  if (Akt_Rec_UctyDoklady.cisDok != 0 && !jePlan()) {
    zprava(this, QMessageBox::Warning, QStringLiteral("Změna uzavřeného účtu za ošetření"),
           QStringLiteral("Účet za ošetření je již uzavřen a vytištěn, nelze provádět žádné jeho změny!"));
    return false;
  }
  if (Akt_Rec_Ucty.neplatny) {
    zprava(this, QMessageBox::Warning, QStringLiteral("Změna neplatného účtu za ošetření/cenového plánu ošetření"),
           QStringLiteral("Účet za ošetření/cenový plán ošetření je neplatný, nelze provádět žádné jeho změny!"));
    return false;
  }
  if (!HX_F_DM)
    return false;
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    TRec_Ucty zamceny;
    const QUuid id = Akt_Rec_Ucty.id;
    bool ok = false;
    try {
      ok = m_zamek->zamkni([&] {
        QSqlRecord r;
        return hx::data::zamkniRadek(ADO_SpojeniUpdate.db(), QStringLiteral("Ucty"), QStringLiteral("id"),
                                     id.toString(QUuid::WithoutBraces), r);
      });
    } catch (const EHX_Databaze &e) {
      if (!e.jeZamceno())
        throw;
    }
    if (!ok) {
      m_zamek.reset();
      HX_F_DM->ZobrazInfZamceno();
      return false;
    }
    // The row as stored now: another workstation may have numbered it since it was shown.
    TRec_UctyDoklady d;
    TRec_Ucty z;
    if (NactiUcet(ADO_SpojeniUpdate.db(), id, z, d) && d.cisDok != 0 && z.typUcet == QLatin1String("U")) {
      m_zamek.reset();
      Akt_Rec_UctyDoklady = d;
      zprava(this, QMessageBox::Warning, QStringLiteral("Změna uzavřeného účtu za ošetření"),
             QStringLiteral("Účet za ošetření je již uzavřen a vytištěn, nelze provádět žádné jeho změny!"));
      return false;
    }
  } catch (const EHX_Databaze &e) {
    m_zamek.reset();
    zprava(this, QMessageBox::Critical, QStringLiteral("Účty, cenové plány - Úprava účtu, plánu"), e.zprava());
    return false;
  }
  ZmenaUctu_InProgress = true;
  return true;
}

void THX_F_UCTY01::ukonciZmenu() {
  m_zamek.reset();
  ZmenaUctu_InProgress = false;
  NovyUcet_InProgress = false;
  m_ocekavaneCislo = 0;
}

void THX_F_UCTY01::zaloz(const QString &typ, TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj) {
  if (ZmenaUctu_InProgress || !HX_F_DM)
    return;
  const TRec_Ucty predchozi = Akt_Rec_Ucty;
  m_ocekavaneCislo = 0;
  if (typ == QLatin1String("U") && HX_F_DM->Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu) {
    try {
      if (!ZjistiDalsiCisloDokladu(ADO_Spojeni.db(), AktualniRadaUctu(), HX_F_DM->Rec_Akt_Obdobi.rok, m_ocekavaneCislo)) {
        zprava(this, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), TextChybyCiselneRadyUctu());
        return;
      }
    } catch (const EHX_Databaze &e) {
      zprava(this, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), e.zprava());
      return;
    }
  }
  HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
  Pre_Rec_Ucty = predchozi;
  Akt_Rec_UctyDoklady = {};
  TRec_Ucty z{};
  z.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
  z.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
  if (AktFunkcnost == FunkcnostKartaPacienta) {
    z.pacId = Akt_Rec_Kartoteka.id;
    z.cispojist = cisloPojistence(Akt_Rec_Kartoteka, KonecMesiceUctu(z));
  }
  z.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
  z.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
  z.typUcet = typ;
  Polozky.clear();
  const bool kopie = (funkce & ZalozUcetPlanKopieUctuPlanu) || (funkce & ZalozUcetKopieUctuZPlanu);
  QList<TPolozkaUctu> zdrojove;
  if (kopie && !zdroj.id.isNull()) {
    z.icp = zdroj.icp;
    z.odb = zdroj.odb;
    z.stred = zdroj.stred;
    z.kodMeny = zdroj.kodMeny;
    try {
      zdrojove = NactiPolozkyUctu(ADO_Spojeni.db(), zdroj.id);
    } catch (const EHX_Databaze &e) {
      zprava(this, QMessageBox::Critical, QStringLiteral("Nový účet"), e.zprava());
      return;
    }
  } else {
    z.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
    z.stred = HX_F_DM->Rec_Param_DokPoj.Stredisko;
    TRec_CisLek lek;
    if (lekar(z.icp, TDateTime::today(), lek)) {
      z.odb = lek.kod_odb;
      if (z.stred.isEmpty())
        z.stred = lek.kod_var;
    }
  }
  Akt_Rec_Ucty = z;
  NovyUcet_InProgress = true;
  ZmenaUctu_InProgress = true;
  m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
  TypOperace = OperaceNovy;
  zobrazRozvrzeni(z.typUcet);
  for (const TPolozkaUctu &p : std::as_const(zdrojove)) {
    TRadekUctu r{true, p.Polozka, p.Doklad};
    r.p.id = QUuid::createUuid();
    r.p.datPol = TDateTime::today();
    // An account prices its copies anew; a plan keeps the stored prices.
    if (typ == QLatin1String("U"))
      SpocitejCenyPolozky(r.p, r.d);
    Polozky << r;
  }
  zobrazZahlavi();
  seradPolozky({});
  if (Polozky.isEmpty()) {
    NastavAktRezim(RezimUpravaZahlaviUctu);
    TRozvrzeniUctu &a = akt();
    if (AktFunkcnost == FunkcnostSamostatnyUcet)
      a.E_CisPojist->setFocus();
    else if (!z.icp.isEmpty() && !z.odb.isEmpty() && !z.stred.isEmpty())
      a.E_Stred->setFocus();
    else
      a.E_ICP->setFocus();
  } else {
    prepocitejObdobi();
    NastavAktRezim(RezimProhlizeniUctu);
    akt().G_Polozky->setFocus();
  }
}

void THX_F_UCTY01::ZalozUcet(TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj) { zaloz(QStringLiteral("U"), funkce, zdroj); }

void THX_F_UCTY01::ZalozPlan(TFunkceZalozUcetPlan funkce, const TRec_Ucty &zdroj) { zaloz(QStringLiteral("P"), funkce, zdroj); }

void THX_F_UCTY01::OpravaZahlavi() {
  if (Akt_TypUcet.isEmpty() || !ZahajZmenuUctu())
    return;
  TypOperace = OperaceOprava;
  NastavAktRezim(RezimUpravaZahlaviUctu);
  akt().E_Poznamka->setFocus();
}

QWidget *THX_F_UCTY01::poleChyby(const QString &pole) {
  TRozvrzeniUctu &a = akt();
  if (pole == QLatin1String("pracoviste"))
    return a.E_Pracoviste;
  if (pole == QLatin1String("ordinace"))
    return a.E_Ordinace;
  if (pole == QLatin1String("cispojist"))
    return a.E_CisPojist;
  if (pole == QLatin1String("icp"))
    return a.E_ICP;
  if (pole == QLatin1String("odb"))
    return a.E_Odb;
  if (pole == QLatin1String("stred"))
    return a.E_Stred;
  if (pole == QLatin1String("datum"))
    return a.E_RDatPol;
  if (pole == QLatin1String("kod"))
    return a.E_RKodPol;
  if (pole == QLatin1String("mnozstvi"))
    return a.E_RMnoPol;
  return nullptr;
}

void THX_F_UCTY01::zobrazChybu(const TChybaUctu &ch, bool &prijato) {
  prijato = ch.ok();
  if (prijato)
    return;
  if (!ch.otazka.isEmpty()) {
    hx::ui::Zprava z{QMessageBox::Warning, ch.titulekOtazky, ch.otazka, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    prijato = hx::ui::zobrazZpravu(this, z) == QMessageBox::Yes;
  } else {
    zprava(this, QMessageBox::Critical, TitulekChyby(), ch.zprava);
  }
  if (!prijato)
    if (QWidget *w = poleChyby(ch.pole))
      w->setFocus();
}

void THX_F_UCTY01::UlozeniZahlavi() {
  if (AktRezim != RezimUpravaZahlaviUctu)
    return;
  const TRec_Ucty z = cteniZahlavi();
  const bool samostatny = AktFunkcnost == FunkcnostSamostatnyUcet;
  // The checks run one by one so that an insurance number kept after the question lets the rest run.
  QList<std::function<TChybaUctu()>> kontroly;
  if (samostatny)
    kontroly << [&] { return KontrolaPracovisteUctu(z); } << [&] { return KontrolaOrdinaceUctu(z); };
  kontroly << [&] { return KontrolaCislaPojistenceUctu(false, z); } << [&] { return KontrolaICPUctu(z); }
           << [&] { return KontrolaOdbornostiUctu(z); } << [&] { return KontrolaStrediskaUctu(z); };
  for (const auto &k : kontroly) {
    bool ok = false;
    zobrazChybu(k(), ok);
    if (!ok)
      return;
  }
  Akt_Rec_Ucty = z;
  const TTypOperace op = TypOperace;
  NastavAktRezim(RezimProhlizeniUctu);
  if (op == OperaceOprava)
    akt().G_Polozky->setFocus();
  else
    NovaPolozka(false);
}

void THX_F_UCTY01::ZpetZahlavi() {
  if (AktRezim != RezimUpravaZahlaviUctu)
    return;
  if (NovyUcet_InProgress && Polozky.isEmpty()) {
    ZpetPolozka();
    return;
  }
  zobrazZahlavi();
  NastavAktRezim(RezimProhlizeniUctu);
}

void THX_F_UCTY01::cenaZCeniku() {
  m_plneni = true;
  akt().E_RCenaPol->setText(penize(Currency::fromDouble(Akt_Rec_Cenik.cena.toDouble() * ctiMnozstvi(akt().E_RMnoPol->text()))
                                       .value_or(Currency())));
  m_plneni = false;
}

void THX_F_UCTY01::vychoziLekare(TVkComboEdit *pole) {
  TRozvrzeniUctu &a = akt();
  TRec_CisLek lek;
  if (!HX_F_DM || !lekar(a.E_ICP->text(), KonecMesiceUctu(Akt_Rec_Ucty), lek))
    return;
  const TRec_Param_Ucty &p = HX_F_DM->Rec_Param_Ucty;
  if (pole == a.E_Odb && (a.E_Odb->text().isEmpty() || p.OdbornostLekareNastavovatVzdy))
    a.E_Odb->setText(lek.kod_odb);
  if (pole == a.E_Stred && (a.E_Stred->text().isEmpty() || p.StrediskoLekareNastavovatVzdy))
    a.E_Stred->setText(lek.kod_var);
  if (a.E_Ordinace->text().isEmpty() || (p.OrdinaciLekareNastavovatVzdy && !lek.ordinace.isEmpty()))
    a.E_Ordinace->setText(lek.ordinace);
}

void THX_F_UCTY01::cenikZmenen() {
  if (m_plneni || AktRezim != RezimUpravaRadkyUctu)
    return;
  TRozvrzeniUctu &a = akt();
  const TRadekUctu r = cteniRadku();
  TRec_Cenik c;
  bool nalezen = false;
  try {
    nalezen = NajdiCenikovouPolozku(ADO_Spojeni.db(), r.p.typPol, r.p.kodPol, r.p.varPol, r.p.datPol, c);
  } catch (const EHX_Databaze &) {
  }
  Akt_Rec_Cenik = nalezen ? c : TRec_Cenik{};
  if (!nalezen)
    return;
  m_plneni = true;
  a.E_RDphPol->setText(QLocale(QLocale::Czech).toString(c.dph, 'f', 1));
  const double mno = a.E_RMnoPol->text().trimmed().isEmpty() ? 1 : r.p.mnoPol;
  a.E_RCenaPol->setText(penize(Currency::fromDouble(c.cena.toDouble() * mno).value_or(Currency())));
  if (!m_textRucne)
    a.E_RTextPol->setText(textCeniku(c));
  m_plneni = false;
}

void THX_F_UCTY01::NovaPolozka(bool predvyplnit) {
  if (Akt_TypUcet.isEmpty() || !ZahajZmenuUctu())
    return;
  TypOperace = OperaceNovy;
  NastavAktRezim(RezimUpravaRadkyUctu);
  TRozvrzeniUctu &a = akt();
  const int i = aktualniRadek();
  m_plneni = true;
  Akt_Rec_Cenik = {};
  m_textRucne = false;
  if (predvyplnit && i >= 0) {
    const TRadekUctu &r = Polozky.at(i);
    a.E_RDatPol->setDatum(r.p.datPol);
    if (!HX_F_DM->Rec_Param_Ucty.NeopisovatUdajeDoNovychRadek) {
      zobrazRadek();
      a.E_RDatPol->setDatum(r.p.datPol);
      m_plneni = false;
      cenikZmenen();
      m_plneni = true;
      a.E_RTextPol->setText(r.p.textPol);
      a.E_RMnoPol->setText(mnozstvi(r.p.mnoPol));
      a.E_RCenaPol->setText(penize(r.p.cenaPol));
      // The repeated text was not typed into this item: another code brings its own text.
    } else {
      for (TVkEdit *e : {a.E_RVarPol, a.E_RLokPol, a.E_RTextPol, a.E_RCenaPol, a.E_RDphPol})
        e->clear();
      a.E_RKodPol->clear();
      a.E_RMnoPol->setText(mnozstvi(1));
    }
  } else {
    a.E_RDatPol->setDatum(TDateTime::today());
    a.CB_RTypPol->setCurrentIndex(std::max(0, a.CB_RTypPol->findData(QStringLiteral("V"))));
    a.E_RKodPol->clear();
    for (TVkEdit *e : {a.E_RVarPol, a.E_RLokPol, a.E_RTextPol, a.E_RCenaPol, a.E_RDphPol})
      e->clear();
    a.E_RMnoPol->setText(mnozstvi(1));
  }
  m_plneni = false;
  a.E_RDatPol->setFocus();
}

void THX_F_UCTY01::OpravaPolozky() {
  if (aktualniRadek() < 0 || !ZahajZmenuUctu())
    return;
  TypOperace = OperaceOprava;
  NastavAktRezim(RezimUpravaRadkyUctu);
  zobrazRadek();
  TRec_Cenik c;
  const TRadekUctu r = cteniRadku();
  try {
    Akt_Rec_Cenik = NajdiCenikovouPolozku(ADO_Spojeni.db(), r.p.typPol, r.p.kodPol, r.p.varPol, r.p.datPol, c) ? c : TRec_Cenik{};
  } catch (const EHX_Databaze &) {
    Akt_Rec_Cenik = {};
  }
  // A stored text other than its price-list item's was typed once and stays when the code changes.
  m_textRucne = Akt_Rec_Cenik.id.isNull() || r.p.textPol != textCeniku(Akt_Rec_Cenik);
  akt().E_RDatPol->setFocus();
}

void THX_F_UCTY01::UlozeniPolozky() {
  if (AktRezim != RezimUpravaRadkyUctu || !HX_F_DM)
    return;
  TRadekUctu r = cteniRadku();
  const bool nova = TypOperace == OperaceNovy;
  const int i = aktualniRadek();
  if (!nova && i >= 0) {
    r.p.id = Polozky.at(i).p.id;
    r.nova = Polozky.at(i).nova;
    r.p.trvaniPol = Polozky.at(i).p.trvaniPol;
  } else {
    r.p.id = QUuid::createUuid();
  }
  TOstatniPolozky o;
  o.nova = nova;
  o.pocet = qint32(Polozky.size());
  for (int j = 0; j < Polozky.size(); ++j) {
    if (!nova && j == i)
      continue;
    const TDateTime d = Polozky.at(j).p.datPol;
    if (o.minDat.isNull() || d < o.minDat)
      o.minDat = d;
    if (o.maxDat.isNull() || o.maxDat < d)
      o.maxDat = d;
  }
  TRec_Cenik c;
  TChybaUctu ch;
  try {
    ch = KontrolaPolozkyUctu(ADO_Spojeni.db(), Akt_Rec_Ucty, r.p, o, HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred,
                             TDateTime::today(), c);
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, TitulekChyby(), e.zprava());
    return;
  }
  bool ok = false;
  zobrazChybu(ch, ok);
  if (!ok)
    return;
  r.p.regPopl = c.regPopl;
  r.p.zaloha = c.zaloha;
  if (nova || r.p.trvaniPol == 0)
    r.p.trvaniPol = qint32(std::lround(c.trvani * r.p.mnoPol));
  r.p.dphPol = c.dph;
  SpocitejCenyPolozky(r.p, r.d);
  if ((nova && Polozky.isEmpty()) || (!nova && Polozky.size() == 1))
    Akt_Rec_Ucty.kodMeny = c.kodMeny;
  if (nova)
    Polozky << r;
  else
    Polozky[i] = r;
  if (r.p.zaloha)
    Akt_Rec_Ucty.zaloha = true;
  prepocitejObdobi();
  seradPolozky(r.p.id);
  if (nova) {
    NastavAktRezim(RezimProhlizeniUctu);
    NovaPolozka(true);
  } else {
    NastavAktRezim(RezimProhlizeniUctu);
    akt().G_Polozky->setFocus();
  }
}

void THX_F_UCTY01::ZpetPolozka() {
  if (NovyUcet_InProgress && Polozky.isEmpty()) {
    ukonciZmenu();
    NastavAktRezim(RezimProhlizeniUctu);
    UvolniAktUcet();
    zavolejZobrazUcty(Pre_Rec_Ucty);
    if (AktFunkcnost == FunkcnostSamostatnyUcet && ParentObject_ZpetUcet)
      ParentObject_ZpetUcet();
    return;
  }
  zobrazRadek();
  NastavAktRezim(RezimProhlizeniUctu);
}

void THX_F_UCTY01::ZruseniPolozky() {
  const int i = aktualniRadek();
  if (i < 0 || !ZahajZmenuUctu())
    return;
  if (zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení položky"),
             QStringLiteral("Opravdu si přejete zrušit vybranou položku?"), true) == QMessageBox::Yes) {
    Polozky.removeAt(i);
    if (Polozky.isEmpty())
      Akt_Rec_Ucty.kodMeny.clear();
  }
  prepocitejObdobi();
  seradPolozky({});
  NastavAktRezim(RezimProhlizeniUctu);
}

bool THX_F_UCTY01::VyberTypuUcetDokladu(QWidget *rodic, TTypUcetDoklad &typ) {
  typ = UcetDoklad_Hotovostni;
  if (!HX_F_DM || !(HX_F_DM->Rec_Param_Ucty.OrdinaceVystavujeBezhotovostniDoklady ||
                    HX_F_DM->Rec_Param_Ucty.PracovisteVystavujeBezhotovostniDoklady))
    return true;
  THX_F_UCTY03 dlg(rodic);
  return dlg.VyberTypuDokladu(typ);
}

bool THX_F_UCTY01::VyberVystavitele(QWidget *rodic, TVystavitel &v) {
  v = AktualniVystavitel();
  if (!HX_F_DM || !HX_F_DM->Rec_Param_Ucty.UctyPtatSeNaUzivatele)
    return true;
  THX_F_UCTY02 dlg(rodic);
  QString jmeno = v.userName;
  if (!dlg.VyberUzivatele(jmeno))
    return false;
  if (!VystavitelDleVolby(jmeno, v)) {
    if (HX_F_DMOPR)
      HX_F_DMOPR->ZobrazChybuOpravneni(QStringLiteral("Účty, cenové plány - Vystavení dokladu jménem jiného uživatele"));
    return false;
  }
  return true;
}

bool THX_F_UCTY01::ulozUcetDb(TTypUcetDoklad typ, const TVystavitel &v) {
  TUcet_Ucet u;
  u.SetZahlavi(Akt_Rec_Ucty);
  for (const TRadekUctu &r : std::as_const(Polozky))
    u.AddPolozka(r.p, r.d);
  u.Zahlavi.zaloha = Akt_Rec_Ucty.zaloha || std::any_of(Polozky.begin(), Polozky.end(), [](const TRadekUctu &r) { return r.p.zaloha; });
  TUlozeniUctu ul;
  ul.pridelitCislo = HX_F_DM->Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu;
  ul.typ = typ;
  ul.vystavitel = v;
  ul.rada = AktualniRadaUctu();
  ul.pokladna = QSysInfo::machineHostName();
  const bool novy = NovyUcet_InProgress;
  TRec_UctyDoklady d;
  try {
    if (!m_zamek)
      m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    if (!m_zamek->aktivni())
      m_zamek->zahaj();
    UlozUcet(ADO_SpojeniUpdate.db(), u, novy, ul, d);
    m_zamek->potvrd();
  } catch (const std::exception &e) {
    const QString text = dynamic_cast<const EHX_RadaUctuVycerpana *>(&e) ? QString()
                         : dynamic_cast<const EHX_Databaze *>(&e)      ? static_cast<const EHX_Databaze &>(e).zprava()
                         : dynamic_cast<const EHX_RadaUctuZamcena *>(&e)
                             ? static_cast<const EHX_RadaUctuZamcena &>(e).zprava()
                             : QString::fromUtf8(e.what());
    // The edit goes on: a new account under a new transaction, a stored one locked again.
    m_zamek->uvolni();
    if (novy)
      m_zamek->zahaj();
    else
      ZmenaUctu_InProgress = false, ZahajZmenuUctu();
    if (text.isEmpty())
      zprava(this, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), TextChybyCiselneRadyUctu());
    else
      zprava(this, QMessageBox::Critical, QStringLiteral("Uložení účtu za ošetření"),
             QStringLiteral("Při pokusu o uložení účtu za ošetření došlo k chybě!\n") + text + QStringLiteral("\n\n") +
                 QStringLiteral("Účet za ošetření nebyl uložen!"));
    return false;
  }
  Akt_Rec_Ucty = u.Zahlavi;
  if (d.cisDok != 0)
    Akt_Rec_UctyDoklady = d;
  return true;
}

bool THX_F_UCTY01::ulozPlanDb(const TVystavitel &v) {
  TUcet_Plan u;
  u.SetZahlavi(Akt_Rec_Ucty);
  for (const TRadekUctu &r : std::as_const(Polozky))
    u.AddPolozka(r.p, r.d);
  const bool novy = NovyUcet_InProgress;
  try {
    if (!m_zamek)
      m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    if (!m_zamek->aktivni())
      m_zamek->zahaj();
    UlozPlan(ADO_SpojeniUpdate.db(), u, novy, v);
    m_zamek->potvrd();
  } catch (const std::exception &e) {
    const QString text =
        dynamic_cast<const EHX_Databaze *>(&e) ? static_cast<const EHX_Databaze &>(e).zprava() : QString::fromUtf8(e.what());
    m_zamek->uvolni();
    if (novy)
      m_zamek->zahaj();
    else
      ZmenaUctu_InProgress = false, ZahajZmenuUctu();
    zprava(this, QMessageBox::Critical, QStringLiteral("Uložení cenového plánu ošetření"),
           QStringLiteral("Při pokusu o uložení cenového plánu ošetření došlo k chybě!\n") + text + QStringLiteral("\n\n") +
               QStringLiteral("Cenový plán ošetření nebyl uložen!"));
    return false;
  }
  Akt_Rec_Ucty = u.Zahlavi;
  return true;
}

bool THX_F_UCTY01::UlozeniUctu() {
  if (!ZmenaUctu_InProgress || !HX_F_DM)
    return false;
  if (AktRezim == RezimUpravaRadkyUctu)
    ZpetPolozka();
  if (AktRezim == RezimUpravaZahlaviUctu)
    NastavAktRezim(RezimProhlizeniUctu);
  if (Polozky.isEmpty()) {
    if (NovyUcet_InProgress) {
      ZpetUcet();
      return false;
    }
    if (zprava(this, QMessageBox::Warning, QStringLiteral("Prázdný účet za ošetření/cenový plán ošetření"),
               QStringLiteral("Účet za ošetření/cenový plán ošetření neobsahuje žádné položky.\n\nPřejete si jej smazat?"),
               true) != QMessageBox::Yes)
      return false;
    try {
      ZrusUcetPlan(ADO_SpojeniUpdate.db(), Akt_Rec_Ucty);
      m_zamek->potvrd();
    } catch (const std::exception &e) {
      m_zamek->uvolni();
      zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení účtu/cenového plánu"),
             QStringLiteral("Při pokusu o zrušení účtu/cenového plánu došlo k chybě!\n") + QString::fromUtf8(e.what()) +
                 QStringLiteral("\n\nÚčet nebyl zrušen!"));
    }
    ukonciZmenu();
    UvolniAktUcet();
    NastavAktRezim(RezimProhlizeniUctu);
    zavolejZobrazUcty({});
    return true;
  }
  const bool plan = jePlan();
  TTypUcetDoklad typ = UcetDoklad_Hotovostni;
  const bool cislovat = !plan && HX_F_DM->Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu;
  if (cislovat && !VyberTypuUcetDokladu(this, typ))
    return false;
  TVystavitel v = AktualniVystavitel();
  if ((cislovat || plan) && !VyberVystavitele(this, v))
    return false;
  if (!(plan ? ulozPlanDb(v) : ulozUcetDb(typ, v)))
    return false;
  ukonciZmenu();
  const TRec_Ucty ulozeny = Akt_Rec_Ucty;
  NastavAktRezim(RezimProhlizeniUctu);
  if (AktFunkcnost == FunkcnostKartaPacienta) {
    zavolejZobrazUcty(ulozeny);
    zaostriPrehled();
  } else if (ParentObject_UlozeniUctu) {
    QTimer::singleShot(0, this, [this, ulozeny] {
      if (ParentObject_UlozeniUctu)
        ParentObject_UlozeniUctu(ulozeny);
    });
  }
  return true;
}

void THX_F_UCTY01::ZpetUcet() {
  if (!ZmenaUctu_InProgress) {
    if (AktFunkcnost == FunkcnostSamostatnyUcet && ParentObject_ZpetUcet)
      ParentObject_ZpetUcet();
    return;
  }
  if (!(NovyUcet_InProgress && Polozky.isEmpty()) &&
      zprava(this, QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného účtu/ cenového plánu"),
             QStringLiteral("Opravdu si přejete uzavřít rozepsaný účet/cenový plán bez uložení?"), true) != QMessageBox::Yes)
    return;
  ukonciZmenu();
  NastavAktRezim(RezimProhlizeniUctu);
  UvolniAktUcet();
  zavolejZobrazUcty(Pre_Rec_Ucty);
  zaostriPrehled();
  if (AktFunkcnost == FunkcnostSamostatnyUcet && ParentObject_ZpetUcet)
    ParentObject_ZpetUcet();
}

void THX_F_UCTY01::ZruseniUctu() {
  if (Akt_TypUcet.isEmpty() || NovyUcet_InProgress)
    return;
  if (!pravo('z', QStringLiteral("Účty, cenové plány - Zrušení účtu, plánu")) || !ZahajZmenuUctu())
    return;
  const TRec_Ucty z = Akt_Rec_Ucty;
  if (zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení účtu/cenového plánu"),
             QStringLiteral("Opravdu si přejete zrušit vybraný účet/cenový plán?"), true) == QMessageBox::Yes) {
    RuseniUctu_InProgress = true;
    if (ParentObject_DalsiRadek)
      ParentObject_DalsiRadek();
    try {
      ZrusUcetPlan(ADO_SpojeniUpdate.db(), z);
      m_zamek->potvrd();
    } catch (const std::exception &e) {
      m_zamek->uvolni();
      const QString text =
          dynamic_cast<const EHX_Databaze *>(&e) ? static_cast<const EHX_Databaze &>(e).zprava() : QString::fromUtf8(e.what());
      zprava(this, QMessageBox::Critical, QStringLiteral("Zrušení účtu/cenového plánu"),
             QStringLiteral("Při pokusu o zrušení účtu/cenového plánu došlo k chybě!\n") + text +
                 QStringLiteral("\n\nÚčet nebyl zrušen!"));
    }
    RuseniUctu_InProgress = false;
  }
  ukonciZmenu();
  UvolniAktUcet();
  NastavAktRezim(RezimProhlizeniUctu);
  zavolejZobrazUcty(z);
  zaostriPrehled();
}

void THX_F_UCTY01::UzavreniUctu() {
  const TRec_Ucty z = Akt_Rec_Ucty;
  ukonciZmenu();
  NastavAktRezim(RezimProhlizeniUctu);
  Akt_Rec_Ucty = {};
  zavolejZobrazUcty(z);
  zaostriPrehled();
}

bool THX_F_UCTY01::PridelCisloDokladuUctu(QWidget *rodic, const TRec_Ucty &zahlavi, TTypUcetDoklad typ) {
  TUlozeniUctu u;
  if (!VyberVystavitele(rodic, u.vystavitel))
    return false;
  u.rada = AktualniRadaUctu();
  u.pokladna = QSysInfo::machineHostName();
  THX_Spojeni spojeni(QStringLiteral("ucty_vydani"));
  try {
    HX_F_DM->NastavSpojeniForm(spojeni);
    TRec_UctyDoklady d;
    const bool ok = hx::ucty::PridelCisloDokladuUctu(spojeni.db(), zahlavi, typ, u, d);
    HX_F_DM->UkonciSpojeniForm(spojeni);
    if (!ok)
      HX_F_DM->ZobrazInfZamceno();
    return ok;
  } catch (const EHX_RadaUctuVycerpana &) {
    zprava(rodic, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), TextChybyCiselneRadyUctu());
  } catch (const EHX_RadaUctuZamcena &e) {
    zprava(rodic, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), e.zprava());
  } catch (const EHX_Databaze &e) {
    if (e.jeZamceno())
      HX_F_DM->ZobrazInfZamceno();
    else
      zprava(rodic, QMessageBox::Critical, QStringLiteral("Uložení účtu"),
             QStringLiteral("Při pokusu o uložení účtu došlo k chybě!\n") + e.zprava() + QStringLiteral("\n\nÚčet nebyl uložen!"));
  } catch (const std::logic_error &e) {
    zprava(rodic, QMessageBox::Warning, QStringLiteral("Přidělení čísla příjmového pokladního dokladu"), QString::fromUtf8(e.what()));
  }
  HX_F_DM->UkonciSpojeniForm(spojeni);
  return false;
}

void THX_F_UCTY01::PridelCisloUctu() {
  const QString titulek = QStringLiteral("Přidělení čísla příjmového pokladního dokladu");
  if (jePlan()) {
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Číslo příjmového pokladního dokladu lze přidělit pouze účtům za ošetření!"));
    return;
  }
  if (Akt_Rec_UctyDoklady.cisDok != 0) {
    zprava(this, QMessageBox::Warning, titulek, QStringLiteral("Číslo příjmového pokladního dokladu nelze přidělit, již bylo přiděleno!"));
    return;
  }
  if (NovyUcet_InProgress || Akt_Rec_Ucty.id.isNull()) {
    zprava(this, QMessageBox::Warning, titulek,
           QStringLiteral("Číslo příjmového pokladního dokladu lze přidělit, až po uložení účtu za ošetření pacienta!"));
    return;
  }
  TTypUcetDoklad typ;
  if (!VyberTypuUcetDokladu(this, typ))
    return;
  PridelCisloDokladuUctu(this, Akt_Rec_Ucty, typ);
  zavolejZobrazUcty(Akt_Rec_Ucty);
  UmozniZakazFunkce();
}

bool THX_F_UCTY01::VytiskniUcet(QWidget *rodic, const TRec_Ucty &z, bool bezhotovostni) {
  THX_F_REP82_Nastaveni n;
  if (z.typUcet == QLatin1String("P")) {
    THX_F_REP89 dlg(rodic);
    return dlg.ZadejParametry(n) && hx::tisk::TiskCenovehoPlanu(z.id, n);
  }
  if (bezhotovostni) {
    THX_F_REP117 dlg(rodic);
    return dlg.ZadejParametry(n) && hx::tisk::TiskBezhotovostnihoDokladu(z.id, n);
  }
  THX_F_REP81 dlg(rodic);
  return dlg.ZadejParametry(n) && hx::tisk::TiskPokladnihoDokladu(z.id, n);
}

void THX_F_UCTY01::TiskUctu() {
  if (Akt_TypUcet.isEmpty())
    return;
  if (ZmenaUctu_InProgress && (Polozky.isEmpty() || !UlozeniUctu()))
    return;
  TRec_Ucty z;
  TRec_UctyDoklady d;
  try {
    hx::data::Transakce t(ADO_Spojeni.db());
    const bool je = NactiUcet(ADO_Spojeni.db(), Akt_Rec_Ucty.id, z, d);
    t.commit();
    if (!je)
      return;
  } catch (const EHX_Databaze &e) {
    zprava(this, QMessageBox::Critical, QStringLiteral("Tisk účtu"), e.zprava());
    return;
  }
  bool bezhotovostni = d.bezhotovostniDoklad;
  if (z.typUcet == QLatin1String("U") && d.id.isNull()) {
    TTypUcetDoklad typ;
    if (!VyberTypuUcetDokladu(this, typ) || !PridelCisloDokladuUctu(this, z, typ)) {
      zavolejZobrazUcty(z);
      return;
    }
    bezhotovostni = typ == UcetDoklad_Bezhotovostni;
  }
  VytiskniUcet(this, z, bezhotovostni);
  zavolejZobrazUcty(z);
  UmozniZakazFunkce();
}

void THX_F_UCTY01::EetRegistraceTrzby() {
  if (!TEetUctu::instance().ZaregistrujTrzbu(this, Akt_Rec_UctyDoklady))
    return;
  zavolejZobrazUcty(Akt_Rec_Ucty);
}

bool THX_F_UCTY01::ZaznamenejRegulacniPoplatek(const TRec_PojDoklady &doklad, const TRec_PojVykony &vykon,
                                               const TRec_Cenik &cenik) {
  if (!HX_F_DM)
    return false;
  if (AktRezim == RezimUpravaZahlaviUctu && Polozky.isEmpty())
    ZpetZahlavi();
  if (ZmenaUctu_InProgress) {
    if (Akt_TypUcet != QLatin1String("U") || AktRezim != RezimProhlizeniUctu || Akt_Rec_Ucty.pracoviste != doklad.pracoviste ||
        Akt_Rec_Ucty.icp != doklad.icp || Akt_Rec_Ucty.odb != doklad.odb || Akt_Rec_Ucty.stred != doklad.stred)
      return false;
  } else {
    // An exhausted series is said before anything changes, so that the fee is not lost unnoticed and the page
    // stays on the account it showed.
    qint64 ocekavane = 0;
    if (HX_F_DM->Rec_Param_Ucty.CisloDokladuPridelovatPriUlozeniUctu) {
      try {
        if (!ZjistiDalsiCisloDokladu(ADO_Spojeni.db(), AktualniRadaUctu(), doklad.rok, ocekavane)) {
          zprava(this, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), TextChybyCiselneRadyUctu());
          return false;
        }
      } catch (const EHX_Databaze &e) {
        zprava(this, QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), e.zprava());
        return false;
      }
    }
    zavolejZobrazUcty({});
    m_ocekavaneCislo = ocekavane;
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    Pre_Rec_Ucty = Akt_Rec_Ucty;
    Akt_Rec_UctyDoklady = {};
    Polozky.clear();
    NovyUcet_InProgress = true;
    ZmenaUctu_InProgress = true;
    TypOperace = OperaceNovy;
    TRec_Ucty z{};
    z.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
    z.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
    z.pacId = Akt_Rec_Kartoteka.id;
    TRec_KartotekaPojisteni p{};
    p.pacId = Akt_Rec_Kartoteka.id;
    p.datz = KonecMesiceUctu(z);
    z.cispojist = Akt_Rec_Kartoteka.id != 0 && NactiRec_KartotekaPojisteni(p) && !p.cisPojist.isEmpty() ? p.cisPojist
                                                                                                      : doklad.cispojist;
    z.typUcet = QStringLiteral("U");
    z.pracoviste = doklad.pracoviste;
    z.icp = doklad.icp;
    z.odb = doklad.odb;
    z.stred = doklad.stred;
    const TRec_Param_DokPoj &dp = HX_F_DM->Rec_Param_DokPoj;
    TRec_CisLek lek;
    if (doklad.pracoviste == HX_F_DM->Rec_Akt_Pracoviste.kod && doklad.icp == dp.ICP && doklad.stred == dp.Stredisko &&
        !dp.Ordinace.isEmpty())
      z.ordinace = dp.Ordinace;
    else if (lekar(doklad.icp, KonecMesiceUctu(z), lek))
      z.ordinace = lek.ordinace;
    Akt_Rec_Ucty = z;
    zobrazRozvrzeni(QStringLiteral("U"));
    zobrazZahlavi();
  }
  TRadekUctu r;
  r.p.id = QUuid::createUuid();
  r.p.datPol = vykon.datVyk;
  r.p.typPol = cenik.typ;
  r.p.kodPol = cenik.kod;
  r.p.varPol = cenik.kodVar;
  r.p.textPol = textCeniku(cenik);
  r.p.dphPol = cenik.dph;
  r.p.mnoPol = 1;
  r.p.trvaniPol = cenik.trvani;
  r.p.cenaPol = cenik.cena;
  r.p.regPopl = cenik.regPopl;
  r.p.zaloha = cenik.zaloha;
  SpocitejCenyPolozky(r.p, r.d);
  if (Polozky.isEmpty())
    Akt_Rec_Ucty.kodMeny = cenik.kodMeny;
  Polozky << r;
  prepocitejObdobi();
  seradPolozky(r.p.id);
  NastavAktRezim(RezimProhlizeniUctu);
  return true;
}
