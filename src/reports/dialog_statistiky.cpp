// The conditions dialog the three statistics share.
#include "reports/dialog_statistiky.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/data/HX_U_DM.h"
#include "reports/obdobi_sestav.h"
#include "reports/seznamy_kodu.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace hx::sestavy;

namespace {
// Returns the same pointer it names, so a control can be created, named and assigned in one
// expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

// The order of the steps matters: the controls are built first, the code lists are then filled
// from the database, the defaults are put into Nastaveni, and only then does zobrazNastaveni copy
// them to the controls. Choosing all document types by default works only on a list that is
// already filled.
TDialogStatistiky::TDialogStatistiky(const QString &nazev, const QString &titulek, const QString &pravo, bool osetreni,
                                     QWidget *parent)
    : TDialogSestavy(nazev, titulek, pravo, parent), m_osetreni(osetreni) {
  auto *radek = new QHBoxLayout;
  auto *levy = new QVBoxLayout;
  auto *pravy = new QVBoxLayout;
  radek->addLayout(levy);
  radek->addLayout(pravy);
  obsah()->addLayout(radek);

  // Assigns only the base part of the dialog, which makes GB_Obdobi, RB_Obdobi, E_MesicOd and the
  // other period controls usable as its own members. Until this line has run they must not be
  // touched.
  static_cast<TObdobiMesicu &>(*this) = BoxObdobiMesicu(this, QStringLiteral("Období"), QStringLiteral("Výběr dle data provedení výkonu"));
  levy->addWidget(GB_Obdobi);

  auto *typy = new QGroupBox(QStringLiteral("Výběr typů dokladů"), this);
  (new QVBoxLayout(typy))->addWidget(LV_DokladyPoj = SeznamKodu(typy, "LV_DokladyPoj", QStringLiteral("Popis dokladu")));
  levy->addWidget(typy);
  // Without treatments this list is not created and LV_DruhyPojisteni stays null, which is why the
  // later code tests the pointer before filling, showing or reading it.
  if (m_osetreni) {
    auto *druhy = new QGroupBox(QStringLiteral("Výběr druhů pojištění"), this);
    (new QVBoxLayout(druhy))
        ->addWidget(LV_DruhyPojisteni = SeznamKodu(druhy, "LV_DruhyPojisteni", QStringLiteral("Popis druhu pojištění")));
    levy->addWidget(druhy);
  }
  RG_Trideni = pojmenuj(new hx::ui::RadioGroup(this), "RG_Trideni");
  RG_Trideni->setTitle(QStringLiteral("Výběr třídění"));
  RG_Trideni->setColumns(2);
  // The position of an item is the value stored in Nastaveni.trideni, from 0 for the whole
  // facility to 6 for the period in the year. Reordering the items would change the meaning of the
  // number, which kroky and the report parameters also use.
  RG_Trideni->setItems({QStringLiteral("Celé zařízení"), QStringLiteral("Kód pojišťovny"), QStringLiteral("IČL/IČP"),
                        QStringLiteral("Středisko"), QStringLiteral("Pomocný symbol"), QStringLiteral("Kód odbornosti"),
                        QStringLiteral("Období v roce")});
  levy->addWidget(RG_Trideni);
  auto *vek = new QGroupBox(QStringLiteral("Výběr pacientů dle věku"), this);
  auto *lv = new QHBoxLayout(vek);
  CB_VyberVek = pojmenuj(new QCheckBox(QStringLiteral("Výběr dle věku"), vek), "CB_VyberVek");
  E_VekOd = pojmenuj(new QSpinBox(vek), "E_VekOd");
  E_VekDo = pojmenuj(new QSpinBox(vek), "E_VekDo");
  for (QSpinBox *v : {E_VekOd, E_VekDo})
    v->setRange(0, 130);
  lv->addWidget(CB_VyberVek);
  lv->addWidget(new QLabel(QStringLiteral("Věk od:"), vek));
  lv->addWidget(E_VekOd);
  lv->addWidget(new QLabel(QStringLiteral("do:"), vek));
  lv->addWidget(E_VekDo);
  lv->addStretch();
  levy->addWidget(vek);
  levy->addStretch();
  // Follows the user's clicks only from a change of state; zobrazNastaveni sets the same two
  // controls itself, because setting a box to the state it already has emits no signal.
  connect(CB_VyberVek, &QCheckBox::toggled, this, [this](bool b) {
    E_VekOd->setEnabled(b);
    E_VekDo->setEnabled(b);
  });

  PridejSeznamKodu(pravy, this, TSeznamKodu::Pojistovny, E_Pojistovny);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Lekari, E_Lekari);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Strediska, E_Strediska);
  PridejSeznamKodu(pravy, this, TSeznamKodu::PSymboly, E_PSymboly);
  PridejSeznamKodu(pravy, this, TSeznamKodu::Odbornosti, E_Odbornosti);
  if (m_osetreni) {
    CB_NetisknoutSoucty = pojmenuj(new QCheckBox(QStringLiteral("Netisknout součty"), this), "CB_NetisknoutSoucty");
    pravy->addWidget(CB_NetisknoutSoucty);
  }
  CB_TiskVyberu = pojmenuj(new QCheckBox(QStringLiteral("Tisk výběrových informací"), this), "CB_TiskVyberu");
  pravy->addWidget(CB_TiskVyberu);
  pravy->addStretch();

  // Without the data module an invalid default connection is passed on, and the period below falls
  // back to today's date.
  const QSqlDatabase db = HX_F_DM ? HX_F_DM->ADO_Spojeni() : QSqlDatabase();
  NaplnSeznam(LV_DokladyPoj, db, QStringLiteral("select kod, hodnota from CisDokladyPoj where pocitatelny = 1 order by kod"));
  if (LV_DruhyPojisteni)
    NaplnSeznam(LV_DruhyPojisteni, db,
                QStringLiteral("select druhPojisteni, nazDruhPojisteni from CisDruhPojisteni order by druhPojisteni"));

  THX_F_REP68_Nastaveni &n = Nastaveni;
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  const QDate dnes = QDate::currentDate();
  // Year and month fall back separately: a period with year 2024 and month 0 gives 2024 with the
  // current month.
  n.rok = o.rok > 0 ? o.rok : quint16(dnes.year());
  n.mesicOd = n.mesicDo = o.mesic > 0 ? o.mesic : quint8(dnes.month());
  n.datumOd = QDate(n.rok, n.mesicOd, 1);
  // Going a month ahead and a day back finds the last day whatever the month's length: 1 February
  // 2024 becomes 1 March and then 29 February.
  n.datumDo = n.datumOd.addMonths(1).addDays(-1);
  n.dokladyPoj = VsechnyKody(LV_DokladyPoj);
  if (LV_DruhyPojisteni)
    n.druhyPojisteni = VsechnyKody(LV_DruhyPojisteni);
  zobrazNastaveni();
  dokonci();
}

TDialogStatistiky::~TDialogStatistiky() = default;

// Picks a control that is enabled for the chosen kind of period, the first month or the first
// date.
QWidget *TDialogStatistiky::prvniOvladac() {
  return RB_Obdobi->isChecked() ? static_cast<QWidget *>(E_MesicOd) : E_DatumOd;
}

void TDialogStatistiky::nastavObdobi() {
  NastavObdobiMesicu(*this);
}

void TDialogStatistiky::zobrazNastaveni() {
  THX_F_REP68_Nastaveni &n = Nastaveni;
  ZobrazObdobiMesicu(*this, PoleObdobi(n));
  ZaskrtniKody(LV_DokladyPoj, n.dokladyPoj);
  if (LV_DruhyPojisteni)
    ZaskrtniKody(LV_DruhyPojisteni, n.druhyPojisteni);
  RG_Trideni->setItemIndex(n.trideni);
  CB_VyberVek->setChecked(n.vyberVek);
  E_VekOd->setValue(n.vekOd);
  E_VekDo->setValue(n.vekDo);
  // Needed even though the check box has a handler: when the box already stands as the conditions
  // say, setChecked emits nothing and the ages would keep their old enabled state.
  E_VekOd->setEnabled(n.vyberVek);
  E_VekDo->setEnabled(n.vyberVek);
  E_Pojistovny->setText(n.pojistovny);
  E_Lekari->setText(n.lekari);
  E_Strediska->setText(n.strediska);
  E_PSymboly->setText(n.psymboly);
  E_Odbornosti->setText(n.odbornosti);
  if (CB_NetisknoutSoucty)
    CB_NetisknoutSoucty->setChecked(n.netisknoutSoucty);
  CB_TiskVyberu->setChecked(n.tiskVyberu);
}

// Copies all the controls to Nastaveni before the first check, so the conditions hold the rejected
// input even when the result is false. The checks stop at the first failure and pass the offending
// control to chyba.
bool TDialogStatistiky::prectiAZkontroluj() {
  THX_F_REP68_Nastaveni &n = Nastaveni;
  // With true the dates are read even when billing months are chosen, so datumOd and datumDo then
  // come from the disabled date fields.
  NactiObdobiMesicu(*this, PoleObdobi(n), true);
  n.dokladyPoj = ZaskrtnuteKody(LV_DokladyPoj);
  if (LV_DruhyPojisteni)
    n.druhyPojisteni = ZaskrtnuteKody(LV_DruhyPojisteni);
  // A group with no button chosen reports a negative index, which becomes 0, the whole facility.
  n.trideni = qMax(0, RG_Trideni->itemIndex());
  n.vyberVek = CB_VyberVek->isChecked();
  n.vekOd = quint16(E_VekOd->value());
  n.vekDo = quint16(E_VekDo->value());
  // Computed from the conditions themselves, so the period, grouping and ages have to be read
  // before it; the code lists are read only afterwards.
  n.datumZjistovani = DatumZjistovaniStatistiky(n);
  n.pojistovny = E_Pojistovny->text();
  n.lekari = E_Lekari->text();
  n.strediska = E_Strediska->text();
  n.psymboly = E_PSymboly->text();
  n.odbornosti = E_Odbornosti->text();
  if (CB_NetisknoutSoucty)
    n.netisknoutSoucty = CB_NetisknoutSoucty->isChecked();
  n.tiskVyberu = CB_TiskVyberu->isChecked();
  QString zprava;
  if (QWidget *w = ChybaObdobiMesicu(*this, PoleObdobi(n), zprava))
    return chyba(zprava, w);
  if (n.dokladyPoj.isEmpty())
    return chyba(QStringLiteral("Alespoň jeden typ dokladu musí být vybraný!"), LV_DokladyPoj);
  if (m_osetreni && n.druhyPojisteni.isEmpty())
    return chyba(QStringLiteral("Alespoň jeden druh pojištění musí být vybraný!"), LV_DruhyPojisteni);
  // Equal ages pass, so 18 to 18 selects a single year of age while 18 to 17 is refused. The
  // limits are not compared when the age choice is off.
  if (n.vyberVek && n.vekDo < n.vekOd)
    return chyba(QStringLiteral("Věk do musí být větší nebo roven věku od!"), E_VekDo);
  return true;
}

void TDialogStatistiky::poGenerovani() { GB_Obdobi->setFocus(); }

// The detail is held by reference and the texts in TPopis as bare pointers, so both must outlive
// the window.
TOknoStatistikySkupin::TOknoStatistikySkupin(const QString &nazev, const QString &titulek, const TPopis &popis,
                                             hx::tisk::TPametovyDataset &detail, QWidget *parent)
    : TOknoGenerovani(nazev, titulek, parent), m_popis(popis), m_detail(detail) {
  // The third column takes its name from the description; the order here must match the values
  // kroky adds to each row.
  MD_Skupiny.nastavPole({QStringLiteral("kod"), QStringLiteral("nazev"), QLatin1String(popis.pocitadlo)});
  // This is the link between the two datasets: moving to a group row refills that group's detail.
  MD_Skupiny.poPresunu = [this](int r) { presunSkupiny(r); };
}

TOknoStatistikySkupin::~TOknoStatistikySkupin() = default;

void TOknoStatistikySkupin::VytvorSestavu(const THX_F_REP72_Nastaveni &nastaveni) {
  Nastaveni = nastaveni;
  ShowModal();
}

void TOknoStatistikySkupin::presunSkupiny(int r) {
  // Moves made while the groups are being loaded, or after the report has ended, must not refill
  // the detail or advance the progress. The range check covers a position outside the groups.
  if (m_pripravaSestavy || m_konecSestavy || r < 0 || r >= Skupiny.size())
    return;
  m_detail.vyprazdni();
  // Row r of MD_Skupiny is also index r of Skupiny; kroky keeps the two aligned.
  naplnDetail(Skupiny[r]);
  posun(PB_Strpeni->value() + 1);
}

QList<TSkupinaStatistiky> TOknoStatistikySkupin::nactiSkupiny() {
  return SkupinyStatistiky(spojeni(), m_popis.druh, Nastaveni);
}

void TOknoStatistikySkupin::kroky() {
  // Blocks presunSkupiny while the datasets are emptied and filled.
  m_pripravaSestavy = true;
  m_konecSestavy = false;
  MD_Skupiny.vyprazdni();
  m_detail.vyprazdni();
  const THX_F_REP72_Nastaveni &n = Nastaveni;
  const QString text = QString::fromUtf8(n.trideni != 0 ? m_popis.textSkupin : m_popis.textCelku);
  krok(n.trideni != 0 ? QStringLiteral("Probíhá načítání skupin...") : QString(), 1);
  Skupiny = nactiSkupiny();
  krok(text, int(Skupiny.size()));
  for (int i = 0; i < Skupiny.size(); ++i) {
    // The count goes to the osetreni field whatever the derived window counts, and decides below
    // whether the group is printed.
    Skupiny[i].osetreni = spocitej(Skupiny[i]);
    posun(i + 1);
  }
  // Groups without a count have to go before the rows are added, or the row numbers would no
  // longer match. Counts 4, 0 and 7 leave rows 0 and 1 with 4 and 7.
  Skupiny.removeIf([](const TSkupinaStatistiky &s) { return s.osetreni == 0; });
  for (const TSkupinaStatistiky &s : Skupiny)
    MD_Skupiny.pridej({s.kod, s.nazev, s.osetreni});
  // Must be lowered before the report runs, otherwise each group would print with an empty detail.
  m_pripravaSestavy = false;
  // The second pass has as many steps as groups that remain, since presunSkupiny moves the
  // progress by one for each row reached.
  krok(text, int(Skupiny.size()));
  hx::tisk::TZdrojDat zdroj;
  zdroj.pridej(QLatin1String(m_popis.datasetSkupin), &MD_Skupiny);
  zdroj.pridej(QLatin1String(m_popis.datasetDetailu), &m_detail);
  QMap<QString, QVariant> par;
  par.insert(QStringLiteral("KodTrideni"), QString::number(n.trideni));
  par.insert(QStringLiteral("Trideni"), TextTrideniStatistiky(n.trideni));
  par.insert(QStringLiteral("TextTrideni"), TextNazvuTrideniStatistiky(n.trideni));
  par.insert(QStringLiteral("TextVybery"), TextVyberuStatistiky(n));
  par.insert(QStringLiteral("TiskVyberu"), n.tiskVyberu ? QStringLiteral("true") : QStringLiteral("false"));
  par.insert(QStringLiteral("NadpisSestavy"), titulek());
  tiskSestavy()(this, titulek(), QLatin1String(m_popis.sestava), par, zdroj);
  // From here on, further moves in the group dataset leave the detail as it is.
  m_konecSestavy = true;
}
