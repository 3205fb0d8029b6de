// The window of the day's export to the health-record service.
#include "comm/lab/HX_U_DESK31.h"

#include "comm/lab/HX_U_DESK30.h"
#include "comm/lab/HX_U_DESK32.h"
#include "comm/lab/zprava_zadateli.h"
#include "core/data/IZipKlice.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

// Offers one patient's records of a day on four tabs and puts the chosen ones into the outgoing
// queue. ExportZaznamuIZIP loads them into Zaznamy, which zobraz copies into the widgets before
// the window is shown modally. The check boxes write their flags back to Zaznamy at once, while
// edited texts stay in the editors until ZaradExportIZIP collects them. nastaveniKlicu lets the
// user change the text keys and reloads one kind of record with them. All database work goes
// through m_spojeni, set up in the constructor and ended in the destructor.
HX_FORMULAR(THX_F_DESK31, HX_F_DESK31)

namespace {

// Picks the key list for the dekurs or the nález texts. Without the data module or the key set the
// list is empty, and loading goes on with no keys.
QList<TRec_IZipKlice> klice(bool dekurs) {
  if (!HX_F_DM)
    return {};
  const TIZipKlice *k = dekurs ? HX_F_DM->IZipKliceDekurs : HX_F_DM->IZipKliceNalez;
  return k ? k->Tab_IZipKlice : QList<TRec_IZipKlice>{};
}

QCheckBox *zaskrtavatko(QWidget *rodic, const char *nazev, const QString &text) {
  auto *c = new QCheckBox(text, rodic);
  c->setObjectName(QLatin1String(nazev));
  return c;
}

QPlainTextEdit *editor(QWidget *rodic, const char *nazev) {
  auto *e = new QPlainTextEdit(rodic);
  e->setObjectName(QLatin1String(nazev));
  return e;
}

QPushButton *tlacitko(QWidget *rodic, const char *nazev, const QString &text, const QString &napoveda = {}) {
  auto *b = new QPushButton(text, rodic);
  b->setObjectName(QLatin1String(nazev));
  b->setToolTip(napoveda);
  // In a Qt dialog an auto-default button takes over Enter when it gets the focus; with this off,
  // B_Zaradit remains the default button.
  b->setAutoDefault(false);
  return b;
}

} // namespace

THX_F_DESK31::THX_F_DESK31(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_DESK31"), QStringLiteral("IZIP"));
  auto *l = new QVBoxLayout(this);
  PC_Zaznamy = new QTabWidget(this);
  PC_Zaznamy->setObjectName(QStringLiteral("PC_Zaznamy"));
  // Tabs appear in the order of these calls, and aktivujPrvni goes through the pages in the same
  // order, so a new page has to be placed alike in both.
  auto stranka = [this](const char *nazev, const QString &titulek) {
    auto *w = new QWidget(PC_Zaznamy);
    w->setObjectName(QLatin1String(nazev));
    PC_Zaznamy->addTab(w, titulek);
    return w;
  };
  TS_Anamneza = stranka("TS_Anamneza", QStringLiteral("Anamnéza"));
  TS_Nalezy = stranka("TS_Nalezy", QStringLiteral("Zprávy, nálezy"));
  TS_Dekurs = stranka("TS_Dekurs", QStringLiteral("Dekurs"));
  TS_Leky = stranka("TS_Leky", QStringLiteral("Předepsané léky"));

  auto *la = new QVBoxLayout(TS_Anamneza);
  CB_OdeslatAnamnezu = zaskrtavatko(TS_Anamneza, "CB_OdeslatAnamnezu", QStringLiteral("Odeslat anamnézu"));
  M_Anamneza = editor(TS_Anamneza, "M_Anamneza");
  la->addWidget(CB_OdeslatAnamnezu);
  la->addWidget(M_Anamneza, 1);

  auto *ln = new QVBoxLayout(TS_Nalezy);
  auto *hn = new QHBoxLayout;
  CB_OdeslatZpravu = zaskrtavatko(TS_Nalezy, "CB_OdeslatZpravu", QStringLiteral("Odeslat zprávu"));
  B_NastaveniNalezu = tlacitko(TS_Nalezy, "B_NastaveniNalezu", QStringLiteral("Nastavení zpracování nálezu"));
  hn->addWidget(CB_OdeslatZpravu);
  hn->addStretch();
  hn->addWidget(B_NastaveniNalezu);
  M_Nalez = editor(TS_Nalezy, "M_Nalez");
  ln->addLayout(hn);
  ln->addWidget(M_Nalez, 1);

  auto *ld = new QVBoxLayout(TS_Dekurs);
  auto *hd = new QHBoxLayout;
  CB_OdeslatDekurs = zaskrtavatko(TS_Dekurs, "CB_OdeslatDekurs", QStringLiteral("Odeslat dekurs"));
  B_NastaveniDekursu = tlacitko(TS_Dekurs, "B_NastaveniDekursu", QStringLiteral("Nastavení zpracování dekursu"));
  hd->addWidget(CB_OdeslatDekurs);
  hd->addStretch();
  hd->addWidget(B_NastaveniDekursu);
  M_Dekurs = editor(TS_Dekurs, "M_Dekurs");
  ld->addLayout(hd);
  ld->addWidget(M_Dekurs, 1);

  auto *ll = new QVBoxLayout(TS_Leky);
  G_Leky = new QTableWidget(0, 5, TS_Leky);
  G_Leky->setObjectName(QStringLiteral("G_Leky"));
  G_Leky->setHorizontalHeaderLabels({QStringLiteral("Dat. předepsání"), QStringLiteral("Kód"), QStringLiteral("Název"),
                                     QStringLiteral("Dávkování"), QStringLiteral("Typ")});
  G_Leky->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Must follow the call for all columns, which would otherwise overwrite the stretching of the
  // name column.
  G_Leky->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  G_Leky->verticalHeader()->hide();
  G_Leky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_Leky->setSelectionBehavior(QAbstractItemView::SelectRows);
  CB_OdeslatLeky = zaskrtavatko(TS_Leky, "CB_OdeslatLeky", QStringLiteral("Odeslat předepsané léky"));
  ll->addWidget(G_Leky, 1);
  ll->addWidget(CB_OdeslatLeky);
  l->addWidget(PC_Zaznamy, 1);

  auto *dole = new QHBoxLayout;
  dole->addWidget(new QLabel(QStringLiteral("Datum:"), this));
  E_Datum = new TVkDateEdit(this);
  E_Datum->setObjectName(QStringLiteral("E_Datum"));
  dole->addWidget(E_Datum);
  dole->addStretch();
  B_OdeslatIhned = tlacitko(this, "B_OdeslatIhned", QStringLiteral("Odeslat ihned"), QStringLiteral("Uložit záznam a ihned jej odeslat"));
  B_Zaradit = tlacitko(this, "B_Zaradit", QStringLiteral("Zařadit k odeslání"), QStringLiteral("Zařadit do fronty zpráv k odeslání"));
  B_Zaradit->setDefault(true);
  B_Zavrit = tlacitko(this, "B_Zavrit", QStringLiteral("Zavřít"), QStringLiteral("Ukončit bez odeslání"));
  dole->addWidget(B_OdeslatIhned);
  dole->addWidget(B_Zaradit);
  dole->addWidget(B_Zavrit);
  l->addLayout(dole);
  TlacitkoZrusit = B_Zavrit;

  // One handler serves the four boxes and stores all four flags whichever box changed, then
  // recomputes what is enabled, because one choice may affect the others.
  for (QCheckBox *c : {CB_OdeslatAnamnezu, CB_OdeslatZpravu, CB_OdeslatDekurs, CB_OdeslatLeky})
    connect(c, &QCheckBox::toggled, this, [this] {
      // While zobraz fills the boxes, the handler must not run. With the first two flags true and
      // all boxes still off, ticking the first box would copy the second, still empty one into
      // poslatNalez and lose that choice.
      if (m_plneni)
        return;
      Zaznamy.Anamneza.poslatAnamnezu = CB_OdeslatAnamnezu->isChecked();
      Zaznamy.Nalez.poslatNalez = CB_OdeslatZpravu->isChecked();
      Zaznamy.Dekurs.poslatDekurs = CB_OdeslatDekurs->isChecked();
      Zaznamy.Leky.poslatLeky = CB_OdeslatLeky->isChecked();
      povoleni();
    });
  connect(B_NastaveniNalezu, &QPushButton::clicked, this, [this] { nastaveniKlicu(false); });
  connect(B_NastaveniDekursu, &QPushButton::clicked, this, [this] { nastaveniKlicu(true); });
  connect(B_OdeslatIhned, &QPushButton::clicked, this, [this] { ZaradExportIZIP(true); });
  connect(B_Zaradit, &QPushButton::clicked, this, [this] { ZaradExportIZIP(false); });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(m_spojeni);
  resize(820, 560);
}

THX_F_DESK31::~THX_F_DESK31() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(m_spojeni);
}

// Entry point of the window. The patient and the day are kept in members because a later reload
// and the queueing need them again. When loading fails, the message is shown and the window does
// not open.
void THX_F_DESK31::ExportZaznamuIZIP(const TRec_Kartoteka &pacient, TDateTime den) {
  Akt_Rec_Kartoteka = pacient;
  DatumZjistovani = den;
  const QString pracoviste = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
  try {
    // The dekurs keys come before the nález keys; both lists have the same type, so the compiler
    // would not notice a swap.
    Zaznamy = hx::lab::NactiZaznamyDneIZip(m_spojeni.db(), pacient.id, pracoviste, den, klice(true), klice(false));
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("IZIP"),
                                QStringLiteral("Záznamy dne se nepodařilo načíst.\n\n") + e.zprava()});
    return;
  }
  // The preselection sets the flags in Zaznamy, so it has to come before zobraz copies them into
  // the boxes.
  hx::lab::PredvyberZaznamyIZip(Zaznamy);
  zobraz();
  // The date field starts at today, whereas the day of the records stays in DatumZjistovani.
  E_Datum->setDatum(TDateTime::today());
  aktivujPrvni(false);
  HlidejZmeny(true);
  ShowModal();
}

// Rebuilds the widgets from Zaznamy and hides the tabs of kinds without a record. It overwrites
// all three editors, so a caller that wants to keep typed text must save it first, as
// nastaveniKlicu does.
void THX_F_DESK31::zobraz() {
  m_plneni = true;
  PC_Zaznamy->setTabVisible(PC_Zaznamy->indexOf(TS_Anamneza), Zaznamy.Anamneza.jeAnamneza);
  PC_Zaznamy->setTabVisible(PC_Zaznamy->indexOf(TS_Nalezy), Zaznamy.Nalez.jeNalez);
  PC_Zaznamy->setTabVisible(PC_Zaznamy->indexOf(TS_Dekurs), Zaznamy.Dekurs.jeDekurs);
  PC_Zaznamy->setTabVisible(PC_Zaznamy->indexOf(TS_Leky), Zaznamy.Leky.jsouLeky);
  M_Anamneza->setPlainText(Zaznamy.Anamneza.textAnamnezy);
  M_Nalez->setPlainText(Zaznamy.Nalez.textNalezu);
  M_Dekurs->setPlainText(Zaznamy.Dekurs.textDekursu);
  G_Leky->setRowCount(int(Zaznamy.Leky.leky.size()));
  for (int i = 0; i < Zaznamy.Leky.leky.size(); ++i) {
    const hx::lab::TLekIZip &lek = Zaznamy.Leky.leky.at(i);
    // The cells follow the order of the header labels set in the constructor. The table owns its
    // items and setItem deletes the one it replaces, so filling again is fine.
    const QStringList bunky{lek.datRecept.toDate().toString(QStringLiteral("d.M.yyyy")), lek.kod, lek.naz, lek.ds,
                            hx::lab::TypLekuIZip(lek.typKod)};
    for (int s = 0; s < bunky.size(); ++s)
      G_Leky->setItem(i, s, new QTableWidgetItem(bunky.at(s)));
  }
  CB_OdeslatAnamnezu->setChecked(Zaznamy.Anamneza.poslatAnamnezu);
  CB_OdeslatZpravu->setChecked(Zaznamy.Nalez.poslatNalez);
  CB_OdeslatDekurs->setChecked(Zaznamy.Dekurs.poslatDekurs);
  CB_OdeslatLeky->setChecked(Zaznamy.Leky.poslatLeky);
  m_plneni = false;
  // Called explicitly, as the handler that normally does it was held back by m_plneni.
  povoleni();
}

// Works from two sources: PovoleniIZip decides from the flags in Zaznamy which boxes may be used,
// and the editors with their settings buttons follow the state of their own box. The flags must
// therefore be current before the call. The medicine table follows the permission, not its box, as
// there is nothing in it to edit.
void THX_F_DESK31::povoleni() {
  const hx::lab::TPovoleniIZip p = hx::lab::PovoleniIZip(Zaznamy);
  CB_OdeslatAnamnezu->setEnabled(p.anamneza);
  CB_OdeslatZpravu->setEnabled(p.nalez);
  CB_OdeslatDekurs->setEnabled(p.dekurs);
  CB_OdeslatLeky->setEnabled(p.leky);
  G_Leky->setEnabled(p.leky);
  M_Anamneza->setEnabled(CB_OdeslatAnamnezu->isChecked());
  M_Nalez->setEnabled(CB_OdeslatZpravu->isChecked());
  B_NastaveniNalezu->setEnabled(CB_OdeslatZpravu->isChecked());
  M_Dekurs->setEnabled(CB_OdeslatDekurs->isChecked());
  B_NastaveniDekursu->setEnabled(CB_OdeslatDekurs->isChecked());
  // Just immediate sending depends on a permission; B_Zaradit is left enabled and an unsuitable
  // choice is refused by the check in ZaradExportIZIP.
  B_OdeslatIhned->setEnabled(p.odeslatIhned);
}

// Opens the first tab that has a record and focuses either its content or its check box. The two
// arrays are parallel: without an anamnesis but with a nález the loop stops at i = 1, opens
// TS_Nalezy and focuses M_Nalez, or CB_OdeslatZpravu when naZaskrtavatko is true. With no record
// at all nothing happens.
void THX_F_DESK31::aktivujPrvni(bool naZaskrtavatko) {
  const std::pair<QWidget *, bool> poradi[] = {{TS_Anamneza, Zaznamy.Anamneza.jeAnamneza},
                                               {TS_Nalezy, Zaznamy.Nalez.jeNalez},
                                               {TS_Dekurs, Zaznamy.Dekurs.jeDekurs},
                                               {TS_Leky, Zaznamy.Leky.jsouLeky}};
  const std::pair<QWidget *, QWidget *> fokus[] = {{M_Anamneza, CB_OdeslatAnamnezu},
                                                   {M_Nalez, CB_OdeslatZpravu},
                                                   {M_Dekurs, CB_OdeslatDekurs},
                                                   {G_Leky, CB_OdeslatLeky}};
  for (int i = 0; i < 4; ++i)
    if (poradi[i].second) {
      PC_Zaznamy->setCurrentWidget(poradi[i].first);
      (naZaskrtavatko ? fokus[i].second : fokus[i].first)->setFocus();
      return;
    }
}

// Opens the key editor on the shared key set and then offers to build the texts of that kind
// again. The editor's answer is not used: the question also comes after closing without saving,
// and the reload then works with the keys as they stand.
void THX_F_DESK31::nastaveniKlicu(bool dekurs) {
  TIZipKlice *k = HX_F_DM ? (dekurs ? HX_F_DM->IZipKliceDekurs : HX_F_DM->IZipKliceNalez) : nullptr;
  if (!k)
    return;
  Vytvor_HX_F_DESK32();
  if (HX_F_DESK32)
    HX_F_DESK32->NastaveniKlicuIZip(k);
  Uvolni_HX_F_DESK32();
  const QString otazka = dekurs ? QStringLiteral("Přejete si zpracovat text dekursu dle aktuálního nastavení?")
                                : QStringLiteral("Přejete si zpracovat text nálezu dle aktuálního nastavení?");
  const QString titulek = dekurs ? QStringLiteral("Zpracování textu dekursu") : QStringLiteral("Zpracování textu nálezu");
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, otazka, QMessageBox::Yes | QMessageBox::No}) !=
      QMessageBox::Yes)
    return;
  const QString pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
  try {
    if (dekurs) {
      // Loading replaces the whole structure including the flag, so the user's choice is carried
      // over. It survives only if the new keys still yield a record: true before and jeDekurs
      // false now gives false.
      const bool poslat = Zaznamy.Dekurs.poslatDekurs;
      Zaznamy.Dekurs = hx::lab::NactiDekursyIZip(m_spojeni.db(), Akt_Rec_Kartoteka.id, pracoviste, DatumZjistovani,
                                                 klice(true));
      Zaznamy.Dekurs.poslatDekurs = poslat && Zaznamy.Dekurs.jeDekurs;
    } else {
      const bool poslat = Zaznamy.Nalez.poslatNalez;
      Zaznamy.Nalez =
          hx::lab::NactiNalezyIZip(m_spojeni.db(), Akt_Rec_Kartoteka.id, pracoviste, DatumZjistovani, klice(false));
      Zaznamy.Nalez.poslatNalez = poslat && Zaznamy.Nalez.jeNalez;
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, e.zprava()});
    return;
  }
  // Typed changes are in the editors and not in Zaznamy, so zobraz would discard them. All three
  // texts are saved, but the one of the reloaded kind is not put back.
  const QString anamneza = M_Anamneza->toPlainText();
  const QString nalez = M_Nalez->toPlainText();
  const QString dekursText = M_Dekurs->toPlainText();
  zobraz();
  // Only the texts of the kind processed again are replaced; what the user typed in the others stays.
  M_Anamneza->setPlainText(anamneza);
  if (dekurs)
    M_Nalez->setPlainText(nalez);
  else
    M_Dekurs->setPlainText(dekursText);
}

// Returns true once the row is in the queue. After a refusal or a database error it returns false
// and the window stays open with the user's texts.
bool THX_F_DESK31::ZaradExportIZIP(bool odeslatIhned) {
  // The editors do not write back while typing, so the texts must be collected before both the
  // check and the export.
  Zaznamy.Anamneza.textAnamnezy = M_Anamneza->toPlainText();
  Zaznamy.Nalez.textNalezu = M_Nalez->toPlainText();
  Zaznamy.Dekurs.textDekursu = M_Dekurs->toPlainText();
  const QString chyba = hx::lab::KontrolaExportuIZip(Zaznamy, E_Datum->Datum());
  if (!chyba.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba});
    // The focus goes to the date only when it is missing and one of the three text kinds is
    // selected. With a missing date and just the medicines ticked, it goes to the check box of the
    // first tab with a record.
    if (E_Datum->Datum().isNull() && (Zaznamy.Anamneza.poslatAnamnezu || Zaznamy.Nalez.poslatNalez ||
                                      Zaznamy.Dekurs.poslatDekurs))
      E_Datum->setFocus();
    else
      aktivujPrvni(true);
    return false;
  }
  try {
    const TDateTime dnes = TDateTime::today();
    hx::lab::TDastaZdroj zdroj = hx::lab::ZdrojDastaRelace();
    const hx::lab::TAutorIZip autor{HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.iZip.idcZp : QString(), zdroj.podpis};
    // The doctor is looked up for today, while the records keep the day they were loaded for. The
    // returned row is kept because immediate sending needs it.
    Rec_ElKomOut = hx::lab::ZaradExportIZIP(m_spojeni.db(), Akt_Rec_Kartoteka,
                                            HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(), Zaznamy,
                                            DatumZjistovani, hx::lab::LekarPraxe(dnes), autor, zdroj,
                                            HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString());
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("IZIP"),
                                QStringLiteral("Záznamy se nepodařilo zařadit k odeslání.\n\n") + e.zprava()});
    return false;
  }
  ZapomenZmeny();
  // The row is already queued here, so the outcome of sending does not change the result: the
  // window closes and the answer is true either way.
  if (odeslatIhned)
    OdesliZaznamIhned(Rec_ElKomOut);
  setModalResult(mrOk);
  Zavri();
  return true;
}
