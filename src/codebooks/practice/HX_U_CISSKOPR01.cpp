// The rights groups codebook: list and the group dialog with its rights edited in memory.
#include "codebooks/practice/HX_U_CISSKOPR01.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_FCE_Tabulky.h"
#include "core/common/HX_U_FCE_Text.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_CISSKOPR01, HX_F_CISSKOPR01)
HX_FORMULAR(THX_F_CISSKOPR03, HX_F_CISSKOPR03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisSkupin() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_CISSKOPR01");
  p.titulek = QStringLiteral("Číselník skupin oprávnění");
  p.pravo = QStringLiteral("CISSKOPR");
  p.tabulka = QStringLiteral("CisSkupinyOpravneni");
  p.slovo = QStringLiteral("CisSkupOpravneni");
  p.menu = QStringLiteral("&Skupiny oprávnění");
  p.genitiv = QStringLiteral("skupin oprávnění");
  p.sloupecNazev = QStringLiteral("nazev");
  p.popisHledani.clear();
  p.sloupce = {{QStringLiteral("kod"), QStringLiteral("Kód"), 140}, {QStringLiteral("nazev"), QStringLiteral("Název"), 360}};
  p.oprava = QStringLiteral("Oprava skupiny");
  p.novy = QStringLiteral("Nová skupina oprávnění");
  p.zrus = QStringLiteral("Zrušení skupiny");
  p.triKod = QStringLiteral("Kód skupiny");
  p.triNazev = QStringLiteral("Název skupiny");
  p.ulozitTrideni = false;
  p.vychoziTrideni = TSeznamCiselniku::TrideniKod;
  p.zavritBezPravaZruseni = true;
  p.poradiTrideni = {QStringLiteral("kod, nazev"), QStringLiteral("nazev, kod")};
  return p;
}

const QString kZruseni = QStringLiteral("Zrušení skupiny oprávnění");

} // namespace

THX_F_CISSKOPR01::THX_F_CISSKOPR01(QWidget *parent) : TSeznamCiselniku(popisSkupin(), parent) {
  Act_CisSkupOpravneni_Detail = akce(QStringLiteral("Act_CisSkupOpravneni_Detail"), QStringLiteral("Detail položky"),
                                     QStringLiteral("Detail položky číselníku skupin oprávnění"));
  connect(Act_CisSkupOpravneni_Detail, &QAction::triggered, this, &THX_F_CISSKOPR01::Detail);
  sestav();
}

void THX_F_CISSKOPR01::naplnMenu(QMenu *menu, bool popup) { naplnMenuSDetailem(menu, popup, nullptr); }

void THX_F_CISSKOPR01::podminky(Podminky &) const {}

void THX_F_CISSKOPR01::prvniNaplneni(bool) { Obnov(rec_CisSkupinyopravneni.id); }

void THX_F_CISSKOPR01::aktivace() { nastavTrideniBezObnovy(TrideniKod); }

void THX_F_CISSKOPR01::Detail() {
  TRec_CisSkupinyOpravneni rec;
  NaplnRec_CisSkupinyOpravneni(AktualniRadek(), rec);
  if (rec.id == 0) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Prohlížení položky číselníku skupin oprávnění"),
                        QStringLiteral("Číselník skupin oprávnění je prázdný."));
    return;
  }
  Vytvor_HX_F_CISSKOPR03();
  if (HX_F_CISSKOPR03)
    HX_F_CISSKOPR03->DetailSkupiny(rec);
  Uvolni_HX_F_CISSKOPR03();
}

bool THX_F_CISSKOPR01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisSkupinyOpravneni(radek, rec_CisSkupinyopravneni);
  const bool ok = spustDetail(HX_F_CISSKOPR03, &Vytvor_HX_F_CISSKOPR03, &Uvolni_HX_F_CISSKOPR03,
                              &THX_F_CISSKOPR03::OpravaSkupiny, rec_CisSkupinyopravneni);
  klic = rec_CisSkupinyopravneni.id;
  return ok;
}

bool THX_F_CISSKOPR01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  TRec_CisSkupinyOpravneni rec;
  const bool ok =
      spustDetail(HX_F_CISSKOPR03, &Vytvor_HX_F_CISSKOPR03, &Uvolni_HX_F_CISSKOPR03, &THX_F_CISSKOPR03::NovaSkupina, rec);
  if (ok)
    rec_CisSkupinyopravneni = rec;
  klic = rec.id;
  return ok;
}

void THX_F_CISSKOPR01::Zrus() {
  if (!hx::session::MaPravo(Popis().pravo, OpravneniZruseni, FormCaption())) {
    Zavri();
    return;
  }
  TRec_CisSkupinyOpravneni rec;
  NaplnRec_CisSkupinyOpravneni(AktualniRadek(), rec);
  if (rec.id == 0)
    return;
  QVariant klic = AktualniKlic();
  const bool zruseno = spustDetail(HX_F_CISSKOPR03, &Vytvor_HX_F_CISSKOPR03, &Uvolni_HX_F_CISSKOPR03,
                                   &THX_F_CISSKOPR03::ZruseniSkupiny, rec);
  if (zruseno)
    klic = KlicPoZruseni(rec.id);
  Obnov(klic);
  G_Ciselnik->setFocus();
}

// --- the group dialog ------------------------------------------------------------------------------

THX_F_CISSKOPR03::THX_F_CISSKOPR03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_CISSKOPR03"), QStringLiteral("Číselník oprávnění vybrané skupiny oprávnění"),
                        QStringLiteral("CISSKOPR"), QStringLiteral("CisSkupinyOpravneni"), QStringLiteral("skupiny oprávnění"),
                        QStringLiteral("Skupina nebyla uložena!"), QStringLiteral("Uložení skupiny oprávnění")},
                       parent),
      m_titulekNavrh(QStringLiteral("Číselník oprávnění vybrané skupiny oprávnění")) {
  Act_Ulozit->setObjectName(QStringLiteral("Act_CisOprSkup_Ulozit"));
  Act_Ulozit->setToolTip(QStringLiteral("Uložit skupinu oprávnění"));
  Act_Zavrit->setObjectName(QStringLiteral("Act_CisOprSkup_Zavrit"));
  Act_Zavrit->setToolTip(QStringLiteral("Zavřít"));
  E_Kod = pridej(QStringLiteral("Kód skupiny:"), textovePole(20), "E_Kod");
  E_Nazev = pridej(QStringLiteral("Název skupiny:"), textovePole(50), "E_Nazev");
  vaz(E_Kod, QStringLiteral("kod"), true);
  vaz(E_Nazev, QStringLiteral("nazev"));
  m_poleKodu = E_Kod;
  m_poleNazvu = E_Nazev;
  m_kodEditovatelny = true;

  G_CisOprSkup = new QTableWidget(0, 7, this);
  G_CisOprSkup->setObjectName(QStringLiteral("G_CisOprSkup"));
  G_CisOprSkup->setHorizontalHeaderLabels({QStringLiteral("Oprávnění"), QStringLiteral("Název oprávnění"),
                                           QStringLiteral("Hodnoty"), QStringLiteral("Prohlížení"),
                                           QStringLiteral("Aktualizace"), QStringLiteral("Nový"), QStringLiteral("Zrušení")});
  G_CisOprSkup->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_CisOprSkup->setSelectionMode(QAbstractItemView::SingleSelection);
  G_CisOprSkup->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_CisOprSkup->verticalHeader()->hide();
  G_CisOprSkup->horizontalHeader()->setDefaultSectionSize(60);
  G_CisOprSkup->horizontalHeader()->resizeSection(0, 100);
  G_CisOprSkup->horizontalHeader()->resizeSection(1, 260);
  G_CisOprSkup->horizontalHeader()->resizeSection(2, 140);
  SirkaPodleSloupcu(G_CisOprSkup);
  G_CisOprSkup->setMinimumHeight(240);
  obsah()->addWidget(G_CisOprSkup, 1);
  connect(G_CisOprSkup, &QTableWidget::currentCellChanged, this, [this] { zobrazRadek(); });

  auto *panel = new QGroupBox(QStringLiteral("Oprávnění"), this);
  panel->setObjectName(QStringLiteral("P_Opravneni"));
  auto *pf = new QFormLayout(panel);
  E_Opravneni = kodovePoleSTlacitkem(20, ZnakyKodu::Libovolne, [](QLineEdit *e) { VyberKodCisOpravneni_ComboEdit(e); });
  E_Opravneni->setParent(panel);
  pojmenuj(E_Opravneni, "E_Opravneni");
  E_NazevOpravneni = new TVkEdit(panel);
  pojmenuj(E_NazevOpravneni, "E_NazevOpravneni");
  E_NazevOpravneni->setReadOnly(true);
  E_NazevOpravneni->setMinimumWidth(420);
  E_Hodnoty = new TVkEdit(panel);
  pojmenuj(E_Hodnoty, "E_Hodnoty");
  E_Hodnoty->setMaxLength(255);
  E_Hodnoty->setMinimumWidth(420);
  pf->addRow(QStringLiteral("Oprávnění:"), E_Opravneni);
  pf->addRow(QStringLiteral("Název:"), E_NazevOpravneni);
  pf->addRow(QStringLiteral("Hodnoty:"), E_Hodnoty);
  auto *zaskrtnuti = new QHBoxLayout;
  const auto box = [panel, zaskrtnuti](const char *nazev, const QString &text) {
    auto *c = new QCheckBox(text, panel);
    c->setObjectName(QString::fromLatin1(nazev));
    zaskrtnuti->addWidget(c);
    return c;
  };
  CB_Prohlizeni = box("CB_Prohlizeni", QStringLiteral("Prohlížení"));
  CB_Aktualizace = box("CB_Aktualizace", QStringLiteral("Aktualizace"));
  CB_Novy = box("CB_Novy", QStringLiteral("Nový"));
  CB_Zruseni = box("CB_Zruseni", QStringLiteral("Zrušení"));
  zaskrtnuti->addStretch();
  pf->addRow(zaskrtnuti);
  obsah()->addWidget(panel);
  connect(E_Opravneni, &QLineEdit::textChanged, this, [this] { zmenaKoduOpravneni(); });
  connect(CB_Aktualizace, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      CB_Prohlizeni->setChecked(true);
    CB_Prohlizeni->setEnabled(!on && TypOperaceDetail != OperaceDetail);
  });

  const auto akceRadku = [this](const char *nazev, const QString &text, const QString &napoveda, Qt::Key klavesa) {
    return hx::ui::akceOkna(this, nazev, text, napoveda, klavesa);
  };
  Act_CisOpr_Ulozit = akceRadku("Act_CisOpr_Ulozit", QStringLiteral("Uložit"), QStringLiteral("Uložit detail oprávnění"), Qt::Key_F2);
  Act_CisOpr_Zpet = akceRadku("Act_CisOpr_Zpet", QStringLiteral("Zpět"), QStringLiteral("Zpět detail oprávnění"), Qt::Key_Escape);
  Act_CisOpr_Oprava = akceRadku("Act_CisOpr_Oprava", QStringLiteral("Oprava oprávnění "), QStringLiteral("Oprava hodnot v řádce seznamu"),
                                Qt::Key_F3);
  Act_CisOpr_Novy = akceRadku("Act_CisOpr_Novy", QStringLiteral("Nové oprávnění"), QStringLiteral("Nové oprávnění v seznamu"), Qt::Key_F4);
  Act_CisOpr_Zrus = akceRadku("Act_CisOpr_Zrus", QStringLiteral("Zrušení oprávnění"), QStringLiteral("Vypuštění oprávnění ze seznamu"),
                              Qt::Key_F5);
  Act_Ulozit->setShortcut({});
  connect(Act_CisOpr_Ulozit, &QAction::triggered, this, &THX_F_CISSKOPR03::UlozitRadek);
  connect(Act_CisOpr_Zpet, &QAction::triggered, this, &THX_F_CISSKOPR03::Zpet);
  connect(Act_CisOpr_Oprava, &QAction::triggered, this, &THX_F_CISSKOPR03::OpravaRadku);
  connect(Act_CisOpr_Novy, &QAction::triggered, this, &THX_F_CISSKOPR03::NovyRadek);
  connect(Act_CisOpr_Zrus, &QAction::triggered, this, &THX_F_CISSKOPR03::ZrusRadek);
  auto *radky = new QHBoxLayout;
  for (QAction *a : {Act_CisOpr_Oprava, Act_CisOpr_Novy, Act_CisOpr_Zrus, Act_CisOpr_Ulozit, Act_CisOpr_Zpet}) {
    auto *b = new QPushButton(a->text().trimmed(), this);
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setEnabled(a->isEnabled());
    connect(a, &QAction::enabledChanged, b, &QWidget::setEnabled);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    radky->addWidget(b);
  }
  radky->addStretch();
  obsah()->addLayout(radky);
  resize(820, 640);
}

bool THX_F_CISSKOPR03::spustRezim(TTypOperace operace, const QString &pripona, TRec_CisSkupinyOpravneni &Rec) {
  setFormCaption(m_titulekNavrh + pripona);
  Akt_Rec_CisSkupinyOpravneni = Rec;
  m_puvodniKod = Rec.kod;
  if (!otevri(operace, operace == OperaceNovy ? QVariant() : QVariant(Rec.id)))
    return false;
  Rec = Akt_Rec_CisSkupinyOpravneni;
  return true;
}

void THX_F_CISSKOPR03::DetailSkupiny(TRec_CisSkupinyOpravneni &Rec) { spustRezim(OperaceDetail, QStringLiteral(" - Detail skupiny"), Rec); }

bool THX_F_CISSKOPR03::OpravaSkupiny(TRec_CisSkupinyOpravneni &Rec) {
  return spustRezim(OperaceOprava, QStringLiteral(" - Oprava skupiny"), Rec);
}

bool THX_F_CISSKOPR03::NovaSkupina(TRec_CisSkupinyOpravneni &Rec) {
  Rec = TRec_CisSkupinyOpravneni{};
  return spustRezim(OperaceNovy, QStringLiteral(" - Nová skupina"), Rec);
}

bool THX_F_CISSKOPR03::ZruseniSkupiny(TRec_CisSkupinyOpravneni &Rec) {
  return spustRezim(OperaceZruseni, QStringLiteral(" - Zrušení skupiny"), Rec);
}

void THX_F_CISSKOPR03::nastavRezim() {
  TypOperaceDetail = OperaceDetail;
  nastavStavy();
}

void THX_F_CISSKOPR03::nastavStavy() {
  const bool upravy = TypOperace == OperaceOprava || TypOperace == OperaceNovy;
  const bool radek = TypOperaceDetail != OperaceDetail;
  E_Kod->setReadOnly(!upravy || radek);
  E_Nazev->setReadOnly(!upravy || radek);
  G_CisOprSkup->setEnabled(!radek);
  E_Opravneni->setReadOnly(!radek);
  E_Hodnoty->setReadOnly(!radek);
  E_Hodnoty->setEnabled(Akt_Rec_CisOpravneni.typOpr != 0);
  for (QCheckBox *c : {CB_Prohlizeni, CB_Aktualizace, CB_Novy, CB_Zruseni})
    c->setEnabled(radek);
  if (radek && CB_Aktualizace->isChecked())
    CB_Prohlizeni->setEnabled(false);
  Act_CisOpr_Ulozit->setEnabled(radek);
  Act_CisOpr_Zpet->setEnabled(radek);
  for (QAction *a : {Act_CisOpr_Oprava, Act_CisOpr_Novy, Act_CisOpr_Zrus})
    a->setEnabled(upravy && !radek);
  Act_Ulozit->setEnabled(upravy && !radek);
  Act_Zavrit->setEnabled(!radek);
  B_Zavrit->setEnabled(!radek);
  Act_Ulozit->setShortcut(upravy && !radek ? QKeySequence(Qt::Key_F2) : QKeySequence());
  TlacitkoZrusit = radek ? nullptr : B_Zavrit;
}

void THX_F_CISSKOPR03::obnovSeznam(int radek) {
  const QSignalBlocker b(G_CisOprSkup);
  G_CisOprSkup->setRowCount(int(MD_CisOprSkup.size()));
  const auto anoNe = [](bool b) { return b ? QStringLiteral("Ano") : QStringLiteral("Ne"); };
  for (int i = 0; i < MD_CisOprSkup.size(); ++i) {
    const TRadekOpravneni &r = MD_CisOprSkup.at(i);
    const QStringList hodnoty{r.pravo.opravneni, r.nazopr, r.pravo.hodnoty, anoNe(r.pravo.actP),
                              anoNe(r.pravo.actA), anoNe(r.pravo.actN), anoNe(r.pravo.actZ)};
    for (int s = 0; s < hodnoty.size(); ++s)
      G_CisOprSkup->setItem(i, s, new QTableWidgetItem(hodnoty.at(s)));
  }
  if (radek >= 0 && radek < MD_CisOprSkup.size())
    G_CisOprSkup->setCurrentCell(radek, 0);
  zobrazRadek();
}

void THX_F_CISSKOPR03::zobrazRadek() {
  const int i = G_CisOprSkup->currentRow();
  TRadekOpravneni r;
  if (i >= 0 && i < MD_CisOprSkup.size())
    r = MD_CisOprSkup.at(i);
  {
    const QSignalBlocker b(E_Opravneni);
    E_Opravneni->setText(r.pravo.opravneni);
  }
  E_NazevOpravneni->setText(r.nazopr);
  E_Hodnoty->setText(r.pravo.hodnoty);
  CB_Prohlizeni->setChecked(r.pravo.actP);
  CB_Aktualizace->setChecked(r.pravo.actA);
  CB_Novy->setChecked(r.pravo.actN);
  CB_Zruseni->setChecked(r.pravo.actZ);
  Akt_Rec_CisOpravneni = TRec_CisOpravneni{};
  Akt_Rec_CisOpravneni.kod = r.pravo.opravneni;
  Akt_Rec_CisOpravneni.typOpr = qint16(r.typOpr);
  nastavStavy();
}

void THX_F_CISSKOPR03::zmenaKoduOpravneni() {
  TRec_CisOpravneni o;
  o.kod = E_Opravneni->text().trimmed();
  try {
    if (o.kod.isEmpty() || !NactiRec_CisOpravneni(o))
      o = TRec_CisOpravneni{};
  } catch (const EHX_Databaze &) {
    o = TRec_CisOpravneni{};
  }
  Akt_Rec_CisOpravneni = o;
  E_NazevOpravneni->setText(o.nazev);
  E_Hodnoty->setEnabled(o.typOpr != 0);
}

void THX_F_CISSKOPR03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisSkupinyOpravneni(radek, Akt_Rec_CisSkupinyOpravneni);
  m_puvodniKod = Akt_Rec_CisSkupinyOpravneni.kod;
  naplnOvladace(Akt_Rec_CisSkupinyOpravneni);
  MD_CisOprSkup = NactiOpravneniSkupiny(dbCteni(), Akt_Rec_CisSkupinyOpravneni.kod);
  obnovSeznam(0);
}

void THX_F_CISSKOPR03::naplnNovy() {
  MD_CisOprSkup.clear();
  naplnOvladace(Akt_Rec_CisSkupinyOpravneni);
  obnovSeznam(-1);
}

void THX_F_CISSKOPR03::poOtevreni() {
  nastavStavy();
  if (TypOperace != OperaceZruseni)
    return;
  const TRec_CisSkupinyOpravneni &rec = Akt_Rec_CisSkupinyOpravneni;
  try {
    if (JeSkupinaPouzita(dbZapisu(), rec.kod)) {
      hx::session::Zprava(this, QMessageBox::Critical, kZruseni,
                          PripojSeznamKeZprave(QStringLiteral("Vybranou skupinu oprávnění nelze zrušit z důvodu závislosti "
                                                              "dalších záznamů!"),
                                               {ZjistiNazevTabulky(QStringLiteral("UsersOpravneni"))}));
    } else if (hx::session::Zprava(this, QMessageBox::Warning, kZruseni,
                                   QStringLiteral("Opravdu si přejete zrušit vybranou skupinu oprávnění:\n") + rec.kod +
                                       QStringLiteral(" - ") + rec.nazev + QLatin1Char('?'),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
      SmazSkupinuOpravneni(dbZapisu(), rec);
      VysledekFormular = true;
    }
    zamek().potvrd();
  } catch (const EHX_Databaze &e) {
    VysledekFormular = false;
    zamek().zrus();
    hx::session::Zprava(this, QMessageBox::Critical, kZruseni, e.zprava());
  }
  Zavri();
}

ChybaZadani THX_F_CISSKOPR03::kontroluj() {
  TRec_CisSkupinyOpravneni r = Akt_Rec_CisSkupinyOpravneni;
  ctiOvladace(r);
  Akt_Rec_CisSkupinyOpravneni.kod = r.kod;
  Akt_Rec_CisSkupinyOpravneni.nazev = r.nazev;
  return KontrolaSkupinyOpravneni(dbZapisu(), r);
}

QSqlRecord THX_F_CISSKOPR03::zapis(const QSqlDatabase &db) {
  return UlozSkupinuOpravneni(db, m_puvodniKod, Akt_Rec_CisSkupinyOpravneni, MD_CisOprSkup, !jeOprava());
}

void THX_F_CISSKOPR03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisSkupinyOpravneni(radek, Akt_Rec_CisSkupinyOpravneni); }

void THX_F_CISSKOPR03::OpravaRadku() {
  if (G_CisOprSkup->currentRow() < 0)
    return;
  TypOperaceDetail = OperaceOprava;
  nastavStavy();
  E_Opravneni->setFocus();
}

void THX_F_CISSKOPR03::NovyRadek() {
  TypOperaceDetail = OperaceNovy;
  {
    const QSignalBlocker b(E_Opravneni);
    E_Opravneni->clear();
  }
  E_NazevOpravneni->clear();
  E_Hodnoty->clear();
  for (QCheckBox *c : {CB_Prohlizeni, CB_Aktualizace, CB_Novy, CB_Zruseni})
    c->setChecked(false);
  Akt_Rec_CisOpravneni = TRec_CisOpravneni{};
  nastavStavy();
  E_Opravneni->setFocus();
}

void THX_F_CISSKOPR03::UlozitRadek() {
  TRadekOpravneni r;
  r.pravo.opravneni = E_Opravneni->text().trimmed();
  r.pravo.hodnoty = E_Hodnoty->text();
  r.pravo.actP = CB_Prohlizeni->isChecked();
  r.pravo.actA = CB_Aktualizace->isChecked();
  r.pravo.actN = CB_Novy->isChecked();
  r.pravo.actZ = CB_Zruseni->isChecked();
  const int upravovany = TypOperaceDetail == OperaceOprava ? G_CisOprSkup->currentRow() : -1;
  ChybaZadani c;
  try {
    c = KontrolaRadkuOpravneni(r, MD_CisOprSkup, upravovany);
  } catch (const EHX_Databaze &e) {
    c = {e.zprava(), QString()};
  }
  if (!hx::session::ZobrazChybuZadani(this, c))
    return;
  E_Hodnoty->setText(r.pravo.hodnoty);
  if (upravovany >= 0)
    MD_CisOprSkup[upravovany] = r;
  else
    MD_CisOprSkup << r;
  SeradOpravneni(MD_CisOprSkup);
  int pozice = 0;
  for (int i = 0; i < MD_CisOprSkup.size(); ++i)
    if (MD_CisOprSkup.at(i).pravo.opravneni == r.pravo.opravneni && MD_CisOprSkup.at(i).pravo.hodnoty == r.pravo.hodnoty)
      pozice = i;
  TypOperaceDetail = OperaceDetail;
  obnovSeznam(pozice);
}

void THX_F_CISSKOPR03::Zpet() {
  TypOperaceDetail = OperaceDetail;
  zobrazRadek();
}

void THX_F_CISSKOPR03::ZrusRadek() {
  const int i = G_CisOprSkup->currentRow();
  if (i < 0 || i >= MD_CisOprSkup.size())
    return;
  if (hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Zrušení oprávnění"),
                          QStringLiteral("Opravdu si přejete zrušit oprávnění?\n\n") + MD_CisOprSkup.at(i).nazopr,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  MD_CisOprSkup.removeAt(i);
  obnovSeznam(qMin(i, int(MD_CisOprSkup.size()) - 1));
}
