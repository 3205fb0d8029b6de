// The capitation window: conditions, the result table with its marks, the export options and the invoicing walk.
#include "patients/register/HX_U_KAP01.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/UzivatelParametry.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "patients/register/HX_U_KAP02.h"
#include "patients/register/dialog_souboru.h"
#include "patients/register/sluzby_registru.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Computes capitation for one period and turns the ticked rows into invoices. Zpracovat stores the
// conditions in HX_F_KAP01_Nastaveni, loads the rows, has HX_F_KAP02 compute each one and hands
// them to the table model. Vyfakturovat then walks the model's own rows and passes an invoice for
// each ticked one to the register service. It takes the period from the stored conditions, not
// from the fields, so a computation has to come first. The model holds the tick marks, which
// mouse, keyboard and invoicing all change.
HX_FORMULAR(THX_F_KAP01, HX_F_KAP01)

namespace hx::registr {

// Replaces all rows inside a model reset, so views drop their old indexes; an empty list clears
// the table.
void ModelKapitace::nastav(QList<TRadekKapitace> radky) {
  beginResetModel();
  m_radky = std::move(radky);
  endResetModel();
}

// Repaints a whole row. Code that changes a row through radky() has to call this itself, as
// Vyfakturovat does, or the grid keeps showing the old tick.
void ModelKapitace::zmeneno(int radek) { Q_EMIT dataChanged(index(radek, 0), index(radek, PocetSloupcu - 1)); }

// Flips the invoicing tick. A row whose amount is zero or negative cannot be ticked, and a row
// number out of range, such as -1 from an index that is not valid, is ignored.
void ModelKapitace::prepni(int radek) {
  if (radek < 0 || radek >= m_radky.size() || m_radky.at(radek).vysledek.vyseKapitace <= Currency())
    return;
  m_radky[radek].vyfakturovat = !m_radky.at(radek).vyfakturovat;
  zmeneno(radek);
}

// The table is flat: a valid parent is a cell, and cells have no children.
int ModelKapitace::rowCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : int(m_radky.size()); }
int ModelKapitace::columnCount(const QModelIndex &rodic) const { return rodic.isValid() ? 0 : PocetSloupcu; }

QVariant ModelKapitace::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= m_radky.size())
    return {};
  const TRadekKapitace &r = m_radky.at(index.row());
  // The tick column answers only the check state, so it shows a box without text.
  if (index.column() == Vyfakturovat) {
    if (role == Qt::CheckStateRole)
      return r.vyfakturovat ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  // Relies on the column order: Pacientu and the columns after it hold numbers and are aligned
  // right.
  if (role == Qt::TextAlignmentRole && index.column() >= Pacientu)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole)
    return {};
  // Numbers are written the Czech way whatever the system locale: 12.5 units show as 12,500 and an
  // amount of 950.5 as 950,50.
  const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
  switch (index.column()) {
  case Kod: return r.kodPoj;
  case Nazev: return r.nazev;
  case Registrator: return r.registrator;
  case Pacientu: return QString::number(r.vysledek.pacientuPojistovna);
  case Jednic: return cz.toString(r.vysledek.jednicPojistovna, 'f', 3);
  case SazKap: return cz.toString(r.vysledek.sazKap.toDouble(), 'f', 2);
  case Celkem: return cz.toString(r.vysledek.vyseKapitace.toDouble(), 'f', 2);
  default: return {};
  }
}

QVariant ModelKapitace::headerData(int sekce, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  // The titles stand in the order of the column enum; a new column needs its title here and its
  // width in the window's constructor.
  static const char *const kTitulky[] = {"Kód", "Název", "Vyfakturovat", "Regist.", "Pacientů", "Jednic. poj.",
                                         "Saz. kap. Kč", "Celkem Kč"};
  return sekce >= 0 && sekce < PocetSloupcu ? QString::fromUtf8(kTitulky[sekce]) : QVariant();
}

} // namespace hx::registr

// Builds the window in a fixed order: connection and code lists, actions, controls, saved layout,
// default values. The defaults come last because setting them fires the handlers connected above,
// which use the finished controls.
THX_F_KAP01::THX_F_KAP01(QWidget *parent) : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_KAP01")) {
  setObjectName(QStringLiteral("HX_F_KAP01"));
  // The window deletes itself when it is closed, so nothing may use it after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(QStringLiteral("Výpočet kapitační platby"));
  setFormStyle(fsMDIChild);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
      Ciselniky.nactiSazby();
    } catch (const EHX_Databaze &) {
      // The computation then tells why nothing can be read.
    }
  }
  const auto akce = [this](const char *nazev, const QString &text, const QString &napoveda) {
    return hx::ui::akceOkna(this, nazev, text, napoveda);
  };
  Act_Zpracovat = akce("Act_Zpracovat", QStringLiteral("Vypočítat kapitaci"), QStringLiteral("Vypočítat hodnotu kapitační platby"));
  Act_Vyfakturovat = akce("Act_Vyfakturovat", QStringLiteral("Vyfakturovat"), QStringLiteral("Vyfakturovat vybrané položky"));
  Act_Zavrit = akce("Act_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Zavřít"));
  connect(Act_Zpracovat, &QAction::triggered, this, [this] { Zpracovat(); });
  connect(Act_Vyfakturovat, &QAction::triggered, this, [this] { Vyfakturovat(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });

  auto *hlavni = new QVBoxLayout(this);
  auto *podminky = new QHBoxLayout;
  const auto popis = [this, podminky](const QString &t) { podminky->addWidget(new QLabel(t, this)); };
  popis(QStringLiteral("Rok:"));
  E_Rok = new TVkSpinEdit(this);
  E_Rok->setObjectName(QStringLiteral("E_Rok"));
  E_Rok->setRange(1900, 9999);
  podminky->addWidget(E_Rok);
  popis(QStringLiteral("Měsíc:"));
  E_Mesic = new TVkSpinEdit(this);
  E_Mesic->setObjectName(QStringLiteral("E_Mesic"));
  E_Mesic->setRange(0, 99); // a month outside 1..12 is refused with its message
  podminky->addWidget(E_Mesic);
  popis(QStringLiteral("IČP/IČL:"));
  E_ICP = new TVkComboEdit(this);
  E_ICP->setObjectName(QStringLiteral("E_ICP"));
  E_ICP->setMaxLength(8);
  // Only digits pass, up to the eight set above; a shorter or empty text is accepted too.
  E_ICP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), E_ICP));
  E_ICP->setFixedWidth(E_ICP->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")) + 40);
  connect(E_ICP, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] {
    QString kod = E_ICP->text();
    if (hx::registr::VyberKodCisLek(kod))
      hx::ciselniky::VlozKod_ComboEdit(E_ICP, kod);
  });
  // Runs for typing, for a code picked from the list and for the default set at the end of the
  // constructor.
  connect(E_ICP, &QLineEdit::textChanged, this, [this] { ZmenaICP(); });
  podminky->addWidget(E_ICP);
  popis(QStringLiteral("Registrátor:"));
  CB_Registrator = new TVkComboBox(this);
  CB_Registrator->setObjectName(QStringLiteral("CB_Registrator"));
  CB_Registrator->setMinimumWidth(200);
  // The filter lets the Delete key empty the choice, see eventFilter.
  CB_Registrator->installEventFilter(this);
  Napln_ComboBox(Ciselniky.CisRegistratori, CB_Registrator);
  CB_Registrator->setCurrentIndex(-1);
  podminky->addWidget(CB_Registrator);
  auto *vypocet = new QPushButton(Act_Zpracovat->text(), this);
  vypocet->setObjectName(QStringLiteral("B_Zpracovat"));
  vypocet->setToolTip(Act_Zpracovat->toolTip());
  vypocet->setDefault(true);
  connect(vypocet, &QPushButton::clicked, Act_Zpracovat, &QAction::trigger);
  podminky->addWidget(vypocet);
  podminky->addStretch();
  hlavni->addLayout(podminky);

  G_Pojistovny = new TVkDBGrid(this);
  G_Pojistovny->setObjectName(QStringLiteral("G_Pojistovny"));
  MD_Pojistovny = new hx::registr::ModelKapitace(this);
  G_Pojistovny->setModel(MD_Pojistovny);
  G_Pojistovny->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Pojistovny->setSelectionMode(QAbstractItemView::SingleSelection);
  // The cells have no editors; ticks change only through the click handler below and the space key
  // in eventFilter.
  G_Pojistovny->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One width per column in the order of the enum; the loop reads PocetSloupcu of them, so the
  // array must not be shorter.
  const int sirky[] = {45, 230, 80, 55, 70, 95, 90, 100};
  for (int i = 0; i < hx::registr::ModelKapitace::PocetSloupcu; ++i)
    G_Pojistovny->NastavSirkuSloupce(i, sirky[i]);
  G_Pojistovny->horizontalHeader()->setStretchLastSection(true);
  G_Pojistovny->installEventFilter(this);
  connect(G_Pojistovny, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
    if (i.column() == hx::registr::ModelKapitace::Vyfakturovat)
      MD_Pojistovny->prepni(i.row());
  });
  hlavni->addWidget(G_Pojistovny, 1);

  auto *exportDavek = new QGroupBox(QStringLiteral("Export dávek"), this);
  exportDavek->setObjectName(QStringLiteral("GB_ExportDavek"));
  auto *ex = new QFormLayout(exportDavek);
  CB_AutomatickyExportovatFaktury = new QCheckBox(QStringLiteral("Vytvořené faktury automaticky exportovat"), exportDavek);
  CB_AutomatickyExportovatFaktury->setObjectName(QStringLiteral("CB_AutomatickyExportovatFaktury"));
  ex->addRow(CB_AutomatickyExportovatFaktury);
  E_CilDavek = new TVkDirectoryEdit(exportDavek);
  E_CilDavek->setObjectName(QStringLiteral("E_CilDavek"));
  E_CilDavek->DialogTitle = QStringLiteral("Vyberte disk/adresář pro export souboru dávek");
  E_CilDavek->setMinimumWidth(320);
  ex->addRow(QStringLiteral("Cíl:"), E_CilDavek);
  CB_AutomatickyCislovatSoubory = new QCheckBox(QStringLiteral("Exportované soubory automaticky číslovat"), exportDavek);
  CB_AutomatickyCislovatSoubory->setObjectName(QStringLiteral("CB_AutomatickyCislovatSoubory"));
  ex->addRow(CB_AutomatickyCislovatSoubory);
  // The clicked signal comes only from the user and not from setChecked, so code that sets the box
  // has to call NastavExport itself.
  connect(CB_AutomatickyExportovatFaktury, &QCheckBox::clicked, this, [this] { NastavExport(); });
  connect(E_CilDavek, &QLineEdit::textChanged, this, [this] { NastavExport(); });
  hlavni->addWidget(exportDavek);

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  auto *faktury = new QPushButton(Act_Vyfakturovat->text(), this);
  faktury->setObjectName(QStringLiteral("B_Vyfakturovat"));
  faktury->setToolTip(Act_Vyfakturovat->toolTip());
  connect(faktury, &QPushButton::clicked, Act_Vyfakturovat, &QAction::trigger);
  auto *zavrit = new QPushButton(Act_Zavrit->text(), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  connect(zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  tlacitka->addWidget(faktury);
  tlacitka->addWidget(zavrit);
  hlavni->addLayout(tlacitka);
  TlacitkoZrusit = zavrit;
  resize(820, 520);

  // The stored position and grid settings are loaded after the size and widths above, which serve
  // as the defaults.
  NactiPoziciOkna(this, false);
  NactiNastaveniGridu(this, G_Pojistovny);
  // The defaults: the current period, the workplace's document IČP with its doctor's registrator, no export.
  const TRec_Obdobi obdobi = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  E_Rok->setValue(obdobi.rok);
  E_Mesic->setValue(obdobi.mesic);
  // Fires ZmenaICP, which preselects the registrator when the code has eight characters.
  E_ICP->setText(HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.ICP : QString());
  E_CilDavek->setText(hx::registr::KorenIODisku());
  NastavExport();
}

// The layout is saved here while the grid still exists; Qt deletes the child widgets only after
// this body has run.
THX_F_KAP01::~THX_F_KAP01() {
  UlozPoziciOkna(this, false);
  UlozNastaveniGridu(this, G_Pojistovny);
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

void THX_F_KAP01::PodminkyVypoctuKapitace() {
  if (!hx::session::MaPravo(QStringLiteral("KAP01"), OpravneniProhlizeni, FormCaption())) {
    // Zavri closes a window that deletes itself, hence the return without touching any member.
    Zavri();
    return;
  }
  ZobrazMDI();
  E_Rok->setFocus();
}

void THX_F_KAP01::ZmenaICP() {
  // Called on each change of the text, so the database is asked only for a full code; with seven
  // characters the registrator chosen before stays.
  if (E_ICP->text().size() != 8)
    return;
  TRec_CisLek l;
  l.kod_icl = E_ICP->text();
  // The doctor's record valid today is used, whatever period is set in the window.
  l.datz = TDateTime::today();
  try {
    if (NactiRec_CisLek(l))
      NastavKod_ComboBox(Ciselniky.CisRegistratori, CB_Registrator, l.registrator);
  } catch (const EHX_Databaze &) {
  }
}

// Derives which export controls are enabled. The target can be edited only with automatic export
// on, and file numbering also needs a target of media type 1. Typ starts at 1, the value that
// holds if ZjistiTypMedia leaves it alone.
void THX_F_KAP01::NastavExport() {
  const bool exportovat = CB_AutomatickyExportovatFaktury->isChecked();
  qint32 typ = 1;
  ZjistiTypMedia(E_CilDavek->text(), typ);
  E_CilDavek->setEnabled(exportovat);
  CB_AutomatickyCislovatSoubory->setEnabled(exportovat && typ == 1);
}

void THX_F_KAP01::Zpracovat() {
  VypocetProveden = true;
  // The old rows go first, so a refused month or a failed reading leaves no results of earlier
  // conditions that could be invoiced.
  MD_Pojistovny->nastav({});
  // The narrowing loses nothing: the fields allow years up to 9999 and months up to 99.
  // Vyfakturovat reads the period from here, so editing the fields after the computation does not
  // move the invoices to another month.
  HX_F_KAP01_Nastaveni.obdobi = {qint16(E_Rok->value()), qint8(E_Mesic->value())};
  HX_F_KAP01_Nastaveni.icp = E_ICP->text();
  HX_F_KAP01_Nastaveni.registrator = ZjistiKod_ComboBox(Ciselniky.CisRegistratori, CB_Registrator);
  if (E_Mesic->value() < 1 || E_Mesic->value() > 12) {
    hx::session::ZobrazChybuZadani(this, {QStringLiteral("Chybně zadaný měsíc zpracování!"), QStringLiteral("E_Mesic")});
    return;
  }
  QList<hx::registr::TRadekKapitace> radky;
  try {
    radky = hx::registr::NactiRadkyKapitace(ADO_Spojeni.db(), HX_F_KAP01_Nastaveni.obdobi, HX_F_KAP01_Nastaveni.icp,
                                            HX_F_KAP01_Nastaveni.registrator);
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
    return;
  }
  for (hx::registr::TRadekKapitace &r : radky) {
    hx::registr::THX_F_KAP02_Nastaveni n;
    n.obdobi = HX_F_KAP01_Nastaveni.obdobi;
    n.icp = HX_F_KAP01_Nastaveni.icp;
    // The registrator comes from the row and not from the condition, as the rows can differ in it.
    n.registrator = r.registrator;
    n.kodPoj = r.kodPoj;
    // Each row computes its own registrations: the whole insurer's result on every row was paid twice.
    n.kodovani = r.kodovani;
    // HX_F_KAP02 is created and freed anew for each row, so no state of one computation reaches
    // the next; the result is copied from v before the form goes.
    Vytvor_HX_F_KAP02();
    hx::registr::THX_F_KAP02_Vysledek v;
    if (HX_F_KAP02 && HX_F_KAP02->ZpracujKapitaci(n, v)) {
      r.vysledek = v;
      // Rows with an amount above zero start ticked, the same limit prepni keeps. A row whose
      // computation failed is not ticked here.
      r.vyfakturovat = v.vyseKapitace > Currency();
    }
    Uvolni_HX_F_KAP02();
  }
  MD_Pojistovny->nastav(radky);
  if (!radky.isEmpty())
    G_Pojistovny->setCurrentIndex(MD_Pojistovny->index(0, 0));
  G_Pojistovny->setFocus();
}

// Invoices the ticked rows from top to bottom. Success clears the tick, so a second run takes only
// what is left. With A, B and C ticked and B failing, the user is asked before C; Yes stops the
// walk with B and C still ticked, No goes on with C.
void THX_F_KAP01::Vyfakturovat() {
  if (!VypocetProveden) {
    hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Fakturace kapitace"),
                        QStringLiteral("Před fakturací kapitace je nutné provést výpočet."));
    return;
  }
  hx::registr::THX_F_FAK03_Nastaveni nastaveni;
  nastaveni.AutomatickyExportovatFaktury = CB_AutomatickyExportovatFaktury->isChecked();
  nastaveni.CilDavekFaktur = E_CilDavek->text();
  qint32 typ = 1;
  ZjistiTypMedia(nastaveni.CilDavekFaktur, typ);
  nastaveni.TypVystupuSouboru = typ == 2 ? VystupSouboruNaDisketu : VystupSouboruNaDisk;
  nastaveni.AutomatickyCislovat = CB_AutomatickyCislovatSoubory->isChecked();
  // A reference, not a copy: the ticks cleared below have to change the model itself.
  QList<hx::registr::TRadekKapitace> &radky = MD_Pojistovny->radky();
  bool predchoziNeuspesna = false;
  qint32 cisloExportu = 0;
  for (int i = 0; i < radky.size(); ++i) {
    hx::registr::TRadekKapitace &r = radky[i];
    if (!r.vyfakturovat)
      continue;
    // Asked only when another ticked row follows the failure; after a failed last row there is
    // nothing left to interrupt.
    if (predchoziNeuspesna &&
        hx::session::Zprava(this, QMessageBox::Question, QStringLiteral("Přerušení fakturace"),
                            QStringLiteral("Přerušit fakturaci kapitace?"), QMessageBox::Yes | QMessageBox::No) ==
            QMessageBox::Yes)
      break;
    TRec_Faktury f{};
    f.typFak = 2;
    f.rok = HX_F_KAP01_Nastaveni.obdobi.rok;
    f.mesic = HX_F_KAP01_Nastaveni.obdobi.mesic;
    f.platceKodPoj = r.kodPoj;
    f.vydFond = r.kodovani.vydFond;
    f.druhPece = r.kodovani.druhPece;
    f.druhPojisteni = QStringLiteral("1");
    f.poskytIcz = r.kodovani.poskytIcz;
    f.poskytPobocka = r.kodovani.pobocka;
    f.datVys = TDateTime::today();
    f.poskytPoznamka = SpojTexty({r.kodovani.pozn, QStringLiteral("Kapitační platba")}, QStringLiteral(" - "));
    f.celkem = r.vysledek.vyseKapitace;
    TRec_FakturyPolozky kapitace{};
    kapitace.rok = f.rok;
    kapitace.mesic = f.mesic;
    // The single item carries the same amount as the invoice total and has to change together with
    // it.
    kapitace.kcBDph = r.vysledek.vyseKapitace;
    kapitace.druhUhrady = QStringLiteral("2");
    // Counts attempts and not successes: if the second of three invoices fails, the third still
    // gets number 3.
    nastaveni.CisloExportu = ++cisloExportu;
    const auto &faktura = hx::registr::sluzbyRegistru().novaAutomatickaFakturaObdobi;
    // When no service is registered, the empty function counts as a failed invoice and the tick
    // stays.
    const bool ok = faktura && faktura(f, kapitace, nastaveni, TRec_FakturyPolozky{});
    if (ok) {
      r.vyfakturovat = false;
      MD_Pojistovny->zmeneno(i);
    }
    predchoziNeuspesna = !ok;
  }
  if (!radky.isEmpty())
    G_Pojistovny->setCurrentIndex(MD_Pojistovny->index(0, 0));
}

// Returning true swallows the key, so the control itself never sees it. Delete empties the
// registrator, which sets no code as the condition; Space flips the tick only while the current
// cell is in the tick column, and elsewhere it goes on to the grid.
bool THX_F_KAP01::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int klavesa = static_cast<QKeyEvent *>(event)->key();
    if (watched == CB_Registrator && klavesa == Qt::Key_Delete) {
      CB_Registrator->setCurrentIndex(-1);
      return true;
    }
    if (watched == G_Pojistovny && klavesa == Qt::Key_Space &&
        G_Pojistovny->currentIndex().column() == hx::registr::ModelKapitace::Vyfakturovat) {
      MD_Pojistovny->prepni(G_Pojistovny->currentIndex().row());
      return true;
    }
  }
  return TVkForm::eventFilter(watched, event);
}
