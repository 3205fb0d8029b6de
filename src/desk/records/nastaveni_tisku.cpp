// The print-settings dialogs of the clinical records and the user's print defaults they store.
#include "desk/records/nastaveni_tisku.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/dialogy.h"
#include "desk/records/tisk_dekursu.h"
#include "print/HX_U_FastRep01.h"
#include "print/katalog_sablon.h"
#include "print/sestava.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/zprava.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::desk::tisk {

// Runs the modal print-settings dialogs of the daily notes, the findings and the anamnesis, and
// keeps the user's defaults for them. Each dialog fills its own widgets, hands the shared ones to
// `spust`, and copies the choices back to the caller's settings only after OK. One table per
// printout ties each stored key to its settings field and its print parameter, and the same table
// drives reading the defaults, updating them in memory and writing their rows. A stored option is
// the text "True" or "False". Two further functions pad a report for double-sided printing and ask
// a printer whether it can do it.
QString TextVolby(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Deletes the user's rows of the given keys and inserts them anew, so keys without a row yet need
// no separate case and his other settings stay. `volby` must not be empty, since the `in` list is
// built from it; `radkyVoleb` always supplies at least the printer.
void UlozVychoziVolby(const QSqlDatabase &db, const QString &userName, const QList<QPair<QString, QString>> &volby) {
  QStringList jmena;
  QVariantList parametry{userName};
  // One placeholder for each key, with the user's name bound first: three keys give "in (?,?,?)"
  // and four values.
  for (const auto &v : volby) {
    jmena << QStringLiteral("?");
    parametry << v.first;
  }
  // The deletion and the inserts belong to one transaction, so that other connections don't see
  // the user without his defaults in between.
  hx::data::Transakce t(db);
  hx::data::spust(db,
                  QStringLiteral("delete from UsersNastaveni where UserName = ? and typPar in (") +
                      jmena.join(QLatin1Char(',')) + QLatin1Char(')'),
                  parametry);
  for (const auto &v : volby)
    hx::data::spust(db, QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, ?, ?)"),
                    {userName, v.first, v.second});
  t.commit();
}

namespace {

using TParametry = TRec_Param_TiskDokum;

/// One option of a printout as its settings, the user's print parameters and the stored rows name it.
template <class N> struct TVolbaTisku {
  // The value of `typPar` in the stored rows; with a changed key, the rows users have already
  // saved would no longer match.
  const char *klic;
  bool N::*nastaveni;
  bool TParametry::*parametr;
};

/// The options of a printout in their stored order, then its chosen printer, stored last.
template <class N> struct TVolbyTisku {
  QList<TVolbaTisku<N>> volby;
  const char *klicTiskarny;
  // Kept apart from the options because it is a text, while the list holds pointers to bool
  // members.
  QString TParametry::*tiskarna;
};

// A new option of this printout has to be added here to be stored and offered as a default. The
// table is built on the first call and shared afterwards.
const TVolbyTisku<THX_F_DESK122_Nastaveni> &volbyDekursu() {
  using N = THX_F_DESK122_Nastaveni;
  // The three entries of a line must name the same option. All the members are bool, so the
  // compiler accepts a mixed-up pair, and one option would then be saved as another.
  static const TVolbyTisku<N> v{{{"DekTiskAnamnez", &N::TiskAnamnez, &TParametry::DekTiskAnamnez},
                                 {"DekTiskZadanek", &N::TiskZadanek, &TParametry::DekTiskZadanek},
                                 {"DekTiskReceptu", &N::TiskReceptu, &TParametry::DekTiskReceptu},
                                 {"DekTiskLeku", &N::TiskLeku, &TParametry::DekTiskLeku},
                                 {"DekTiskVykonu", &N::TiskVykonu, &TParametry::DekTiskVykonu},
                                 {"DekTiskPodpisu", &N::TiskPodpisu, &TParametry::DekTiskPodpisu},
                                 {"DekTiskZobNah", &N::ZobrazeniNahledu, &TParametry::DekTiskZobrazeniNahledu},
                                 {"DekTiskDuplex", &N::DuplexniTisk, &TParametry::DekTiskDuplexniTisk},
                                 {"DekTiskVychTis", &N::TiskNaVychoziTiskarnu, &TParametry::DekTiskNaVychoziTiskarnu}},
                                "DekTiskZvolTis",
                                &TParametry::DekTiskZvolenaTiskarna};
  return v;
}

// The findings have no options for the anamnesis, the procedures or double-sided printing, so no
// such keys are stored for them.
const TVolbyTisku<THX_F_DESK102_Nastaveni> &volbyNalezu() {
  using N = THX_F_DESK102_Nastaveni;
  static const TVolbyTisku<N> v{{{"ZprTiskZadanek", &N::TiskZadanek, &TParametry::ZprTiskZadanek},
                                 {"ZprTiskReceptu", &N::TiskReceptu, &TParametry::ZprTiskReceptu},
                                 {"ZprTiskLeku", &N::TiskLeku, &TParametry::ZprTiskLeku},
                                 {"ZprTiskPodpisu", &N::TiskPodpisu, &TParametry::ZprTiskPodpisu},
                                 {"ZprTiskZobNah", &N::ZobrazeniNahledu, &TParametry::ZprTiskZobrazeniNahledu},
                                 {"ZprTiskVychTis", &N::TiskNaVychoziTiskarnu, &TParametry::ZprTiskNaVychoziTiskarnu}},
                                "ZprTiskZvolTis",
                                &TParametry::ZprTiskZvolenaTiskarna};
  return v;
}

const TVolbyTisku<THX_F_DESK112_Nastaveni> &volbyAnamnezy() {
  using N = THX_F_DESK112_Nastaveni;
  static const TVolbyTisku<N> v{{{"AnamTiskPodpisu", &N::TiskPodpisu, &TParametry::AnamTiskPodpisu},
                                 {"AnamTiskZobNah", &N::ZobrazeniNahledu, &TParametry::AnamTiskZobrazeniNahledu},
                                 {"AnamTiskVychTis", &N::TiskNaVychoziTiskarnu, &TParametry::AnamTiskNaVychoziTiskarnu}},
                                "AnamTiskZvolTis",
                                &TParametry::AnamTiskZvolenaTiskarna};
  return v;
}

// Gives the options in table order and then the printer: ten rows for a daily note, seven for a
// finding and four for the anamnesis. The printer is read by its member name, so each settings
// type must have `ZvolenaTiskarna`.
template <class N> QList<QPair<QString, QString>> radkyVoleb(const TVolbyTisku<N> &t, const N &n) {
  QList<QPair<QString, QString>> radky;
  for (const TVolbaTisku<N> &v : t.volby)
    radky.append({QString::fromLatin1(v.klic), TextVolby(n.*v.nastaveni)});
  radky.append({QString::fromLatin1(t.klicTiskarny), n.ZvolenaTiskarna});
  return radky;
}

// Takes the defaults from the parameters held in the data module, not from the database. Without
// the module, and for fields outside the table such as the dates, the values of a newly created
// `N` remain.
template <class N> N vychoziNastaveni(const TVolbyTisku<N> &t) {
  N n;
  if (!HX_F_DM)
    return n;
  const TParametry &p = HX_F_DM->Rec_Param_TiskDokum;
  for (const TVolbaTisku<N> &v : t.volby)
    n.*v.nastaveni = p.*v.parametr;
  n.ZvolenaTiskarna = p.*t.tiskarna;
  return n;
}

/// The confirmed options become the user's print parameters and his stored defaults.
template <class N> void ulozJakoVychozi(const TVolbyTisku<N> &t, const N &n) {
  if (!HX_F_DM)
    return;
  // The parameters in memory are changed along with the stored rows, so the next dialog opens with
  // the new defaults without reading them again.
  TParametry &p = HX_F_DM->Rec_Param_TiskDokum;
  for (const TVolbaTisku<N> &v : t.volby)
    p.*v.parametr = n.*v.nastaveni;
  p.*t.tiskarna = n.ZvolenaTiskarna;
  hx::data::VypujceneSpojeni spojeni;
  UlozVychoziVolby(spojeni.db(), HX_F_DM->Rec_Akt_Uzivatel.UserName, radkyVoleb(t, n));
}

} // namespace

QList<QPair<QString, QString>> VolbyDekursu(const THX_F_DESK122_Nastaveni &n) { return radkyVoleb(volbyDekursu(), n); }
QList<QPair<QString, QString>> VolbyNalezu(const THX_F_DESK102_Nastaveni &n) { return radkyVoleb(volbyNalezu(), n); }
QList<QPair<QString, QString>> VolbyAnamnezy(const THX_F_DESK112_Nastaveni &n) {
  return radkyVoleb(volbyAnamnezy(), n);
}

THX_F_DESK122_Nastaveni VychoziNastaveniDekursu() { return vychoziNastaveni(volbyDekursu()); }
THX_F_DESK102_Nastaveni VychoziNastaveniNalezu() { return vychoziNastaveni(volbyNalezu()); }
THX_F_DESK112_Nastaveni VychoziNastaveniAnamnezy() { return vychoziNastaveni(volbyAnamnezy()); }

void UlozJakoVychoziDekursu(const THX_F_DESK122_Nastaveni &n) { ulozJakoVychozi(volbyDekursu(), n); }
void UlozJakoVychoziNalezu(const THX_F_DESK102_Nastaveni &n) { ulozJakoVychozi(volbyNalezu(), n); }
void UlozJakoVychoziAnamnezy(const THX_F_DESK112_Nastaveni &n) { ulozJakoVychozi(volbyAnamnezy(), n); }

// Marks all pages and, for double-sided printing, adds blank ones so that the report fills whole
// sheets. Two pages starting on the second side become blank, 1, 2, blank; three pages starting
// there need just the leading blank.
void UpravOboustrannyTisk(hx::tisk::TPripravenaSestava &r, bool duplex, bool zacatekNaDruheStrane) {
  for (hx::tisk::TPripravenaStrana &s : r.strany)
    s.duplex = duplex;
  // Single-sided printing needs no blanks, and the calls of `first` and `last` below require at
  // least one page.
  if (!duplex || r.strany.isEmpty())
    return;
  // A blank page takes the size of its neighbour, so both sides of a sheet have the same format.
  const auto prazdna = [](const hx::tisk::TPripravenaStrana &vzor) {
    hx::tisk::TPripravenaStrana s;
    s.sirka = vzor.sirka;
    s.vyska = vzor.vyska;
    s.duplex = true;
    return s;
  };
  if (zacatekNaDruheStrane)
    r.strany.prepend(prazdna(r.strany.first()));
  // Tested after the leading blank was added, because that page changes whether the count is odd.
  if (r.strany.size() % 2 != 0)
    r.strany.append(prazdna(r.strany.last()));
}

// For a printer that was not found `duplex` is forced to false, whatever the call left in it, so a
// true value implies an existing printer.
TOboustrannost ZjistiOboustrannost(bool vychozi, const QString &tiskarna) {
  TOboustrannost o;
  o.tiskarnaExistuje = NastavTiskarnu(vychozi, tiskarna, o.duplex);
  if (!o.tiskarnaExistuje)
    o.duplex = false;
  return o;
}

} // namespace hx::desk::tisk


// Builds the widgets common to the dialogs and, as `casti` says, the date range and the
// double-sided options. A dialog without those parts has no such widgets, so shared code must test
// their pointers first, as `NastavPovoleni` and `spust` do.
TNastaveniTiskuZaznamu::TNastaveniTiskuZaznamu(QWidget *parent, const QString &nazev, const TCasti &casti)
    : TVkForm(parent) {
  setObjectName(nazev);
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Nastavení tisku"));
  auto *l = new QVBoxLayout(this);
  const auto jmeno = [](QWidget *w, const char *n) {
    w->setObjectName(QString::fromLatin1(n));
    return w;
  };
  if (casti.rozsah) {
    auto *g = new QGroupBox(QStringLiteral("Výběr záznamů pro tisk"), this);
    auto *gl = new QGridLayout(g);
    RB_AktZaznam = new QRadioButton(QStringLiteral("Pouze akt. záznam"), g);
    RB_HromadnyTisk = new QRadioButton(QStringLiteral("Hromadný tisk"), g);
    E_DatOd = new TVkDateEdit(g);
    E_DatDo = new TVkDateEdit(g);
    jmeno(RB_AktZaznam, "RB_AktZaznam");
    jmeno(RB_HromadnyTisk, "RB_HromadnyTisk");
    jmeno(E_DatOd, "E_DatOd");
    jmeno(E_DatDo, "E_DatDo");
    gl->addWidget(RB_AktZaznam, 0, 0, 1, 4);
    gl->addWidget(RB_HromadnyTisk, 1, 0, 1, 4);
    gl->addWidget(new QLabel(QStringLiteral("Záznamy od:"), g), 2, 0);
    gl->addWidget(E_DatOd, 2, 1);
    gl->addWidget(new QLabel(QStringLiteral("do:"), g), 2, 2);
    gl->addWidget(E_DatDo, 2, 3);
    // The room the box has to spare stays right of the range, not between "do:" and its date.
    gl->setColumnStretch(4, 1);
    l->addWidget(g);
    // One connection serves both radio buttons: they share a parent and exclude each other, so
    // choosing either one toggles this one.
    connect(RB_AktZaznam, &QRadioButton::toggled, this, &TNastaveniTiskuZaznamu::NastavPovoleni);
  }
  auto *moznosti = new QGroupBox(QStringLiteral("Možnosti (obsah) tisku"), this);
  auto *ml = new QGridLayout(moznosti);
  // Boxes are laid three to a row: the fifth, with i = 4, lands in row 1, column 1. Their order in
  // `Obsah` is the order by which `ukazObsah` and `prevezmiObsah` address them.
  for (int i = 0; i < casti.obsah.size(); ++i) {
    auto *c = new QCheckBox(casti.obsah.at(i), moznosti);
    c->setObjectName(casti.jmenaObsahu.value(i));
    ml->addWidget(c, i / 3, i % 3);
    Obsah << c;
  }
  l->addWidget(moznosti);
  auto *sablona = new QHBoxLayout;
  sablona->addWidget(new QLabel(QStringLiteral("Šablona sestavy:"), this));
  CB_Sestava = new QComboBox(this);
  jmeno(CB_Sestava, "CB_Sestava");
  CB_Sestava->setMinimumWidth(300);
  sablona->addWidget(CB_Sestava, 1);
  B_Sablony = new QToolButton(this);
  jmeno(B_Sablony, "B_Sablony");
  B_Sablony->setText(QStringLiteral("..."));
  B_Sablony->setToolTip(QStringLiteral("Údržba tiskových šablon"));
  sablona->addWidget(B_Sablony);
  l->addLayout(sablona);
  CB_Hlavicka = new QCheckBox(QStringLiteral("Tisk s hlavičkou"), this);
  jmeno(CB_Hlavicka, "CB_Hlavicka");
  l->addWidget(CB_Hlavicka);
  auto *pozice = new QHBoxLayout;
  pozice->addWidget(new QLabel(QStringLiteral("Zadejte pozici od které se bude tisknout (cm):"), this));
  E_PoziceTisku = new QSpinBox(this);
  jmeno(E_PoziceTisku, "E_PoziceTisku");
  E_PoziceTisku->setRange(1, 30);
  pozice->addWidget(E_PoziceTisku);
  pozice->addStretch();
  l->addLayout(pozice);
  CB_Nahled = new QCheckBox(QStringLiteral("Zobrazení náhledu tisku"), this);
  jmeno(CB_Nahled, "CB_Nahled");
  l->addWidget(CB_Nahled);
  if (casti.duplex) {
    CB_Duplex = new QCheckBox(QStringLiteral("Oboustranný tisk"), this);
    CB_DruhaStrana = new QCheckBox(QStringLiteral("Začátek na druhé straně listu"), this);
    jmeno(CB_Duplex, "CB_Duplex");
    jmeno(CB_DruhaStrana, "CB_DruhaStrana");
    l->addWidget(CB_Duplex);
    l->addWidget(CB_DruhaStrana);
    connect(CB_Duplex, &QCheckBox::toggled, this, &TNastaveniTiskuZaznamu::NastavPovoleni);
  }
  auto *tiskarna = new QGroupBox(QStringLiteral("Volba tiskárny"), this);
  auto *tl = new QVBoxLayout(tiskarna);
  CB_TiskNaVychoziTiskarnu = new QCheckBox(QStringLiteral("Tisknout na výchozí tiskárnu"), tiskarna);
  jmeno(CB_TiskNaVychoziTiskarnu, "CB_TiskNaVychoziTiskarnu");
  tl->addWidget(CB_TiskNaVychoziTiskarnu);
  tl->addWidget(new QLabel(QStringLiteral("Tisknout na zvolenou tiskárnu:"), tiskarna));
  CB_ZvolenaTiskarna = new QComboBox(tiskarna);
  jmeno(CB_ZvolenaTiskarna, "CB_ZvolenaTiskarna");
  // Lets `eventFilter` see the Delete key before the combo box does.
  CB_ZvolenaTiskarna->installEventFilter(this);
  tl->addWidget(CB_ZvolenaTiskarna);
  l->addWidget(tiskarna);
  auto *tlacitka = new QHBoxLayout;
  CB_VychoziVolby = new QCheckBox(QStringLiteral("Nastavené volby uložit jako výchozí"), this);
  jmeno(CB_VychoziVolby, "CB_VychoziVolby");
  tlacitka->addWidget(CB_VychoziVolby);
  tlacitka->addStretch();
  B_OK = new QPushButton(QStringLiteral("OK"), this);
  jmeno(B_OK, "B_OK");
  B_OK->setDefault(true);
  B_Zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  jmeno(B_Zavrit, "B_Zavrit");
  TlacitkoZrusit = B_Zavrit;
  tlacitka->addWidget(B_OK);
  tlacitka->addWidget(B_Zavrit);
  l->addLayout(tlacitka);
  // The one place that sets the result to true; closing the dialog in another way leaves the false
  // set by `spust`.
  connect(B_OK, &QPushButton::clicked, this, [this] {
    m_vysledek = true;
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  connect(B_Sablony, &QToolButton::clicked, this, &TNastaveniTiskuZaznamu::SpravaSablon);
  connect(CB_Nahled, &QCheckBox::toggled, this, &TNastaveniTiskuZaznamu::NastavPovoleni);
  connect(CB_TiskNaVychoziTiskarnu, &QCheckBox::toggled, this, &TNastaveniTiskuZaznamu::NastavPovoleni);
  connect(CB_ZvolenaTiskarna, &QComboBox::currentIndexChanged, this, &TNastaveniTiskuZaznamu::NastavPovoleni);
  // Filling the list can emit `currentIndexChanged`, which runs `NastavPovoleni`, so this has to
  // come after all the widgets were created.
  NaplnTiskarny(CB_ZvolenaTiskarna);
}

// Recomputes what is enabled from the current choices. The steps depend on each other in this
// order: the preview decides on the default-printer box, that box on the printer list, and both on
// the double-sided options.
void TNastaveniTiskuZaznamu::NastavPovoleni() {
  if (E_DatOd) {
    E_DatOd->setEnabled(RB_HromadnyTisk->isChecked());
    E_DatDo->setEnabled(RB_HromadnyTisk->isChecked());
  }
  CB_TiskNaVychoziTiskarnu->setEnabled(!CB_Nahled->isChecked());
  // A particular printer can be chosen only when neither the preview nor the default printer is
  // ticked.
  CB_ZvolenaTiskarna->setEnabled(CB_TiskNaVychoziTiskarnu->isEnabled() && !CB_TiskNaVychoziTiskarnu->isChecked());
  if (CB_Duplex) {
    // A tick in a disabled box does not count as the choice of the default printer.
    const bool vychozi = CB_TiskNaVychoziTiskarnu->isEnabled() && CB_TiskNaVychoziTiskarnu->isChecked();
    const auto o = hx::desk::tisk::ZjistiOboustrannost(vychozi, CB_ZvolenaTiskarna->currentText());
    CB_Duplex->setEnabled(o.tiskarnaExistuje && o.duplex);
    // Reads the state just given to `CB_Duplex`, so it must follow the line above.
    CB_DruhaStrana->setEnabled(CB_Duplex->isEnabled() && CB_Duplex->isChecked());
  }
}

// Delete in the printer list clears the choice, which leaves an empty printer name. The key is
// then consumed; other events go on to the base form.
bool TNastaveniTiskuZaznamu::eventFilter(QObject *objekt, QEvent *udalost) {
  if (objekt == CB_ZvolenaTiskarna && udalost->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_Delete) {
    CB_ZvolenaTiskarna->setCurrentIndex(-1);
    return true;
  }
  return TVkForm::eventFilter(objekt, udalost);
}

void TNastaveniTiskuZaznamu::SpravaSablon() {
  // Remembered before the templates are edited, because refilling the list loses the selection; it
  // is set again at the end, once the new entries are there.
  const QUuid predtim = VybranaTiskovaSablona(m_formular, CB_Sestava);
  Vytvor_HX_F_FastRep01();
  if (HX_F_FastRep01)
    HX_F_FastRep01->NastavTiskoveSablonyFormulare(m_formular, true);
  Uvolni_HX_F_FastRep01();
  // The templates are loaded again before the combo box is filled, so that it shows the changes
  // just made.
  NactiTiskoveSablony();
  NaplnTiskoveSablonyFormulare(m_formular, CB_Sestava);
  if (CB_Sestava->count() == 0) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Nastavení tiskových šablon"),
                                QStringLiteral("Nebylo nalezeno žádné nastavení tiskových šablon.\n\nProveďte "
                                               "nastavení tiskových šablon.")});
    // Without a template there is nothing to print by, so OK stays disabled until a later visit to
    // the template editor finds one.
    B_OK->setEnabled(false);
  } else {
    B_OK->setEnabled(true);
  }
  NastavVybranouTiskovouSablonu(m_formular, CB_Sestava, predtim);
}

// Fills the shared widgets, shows the dialog and returns true only after OK. The range, the
// contents and the double-sided box belong to the caller, who must set them before this call and
// read them after it.
bool TNastaveniTiskuZaznamu::spust(const QString &formular, bool hlavicka, bool nahled, bool vychozi,
                                   const QString &tiskarna) {
  m_formular = formular;
  // Cleared on each run, otherwise an OK from an earlier showing of the same dialog would count
  // again.
  m_vysledek = false;
  NaplnTiskoveSablonyFormulare(formular, CB_Sestava);
  CB_Hlavicka->setChecked(hlavicka);
  E_PoziceTisku->setValue(1);
  CB_Nahled->setChecked(nahled);
  CB_TiskNaVychoziTiskarnu->setChecked(vychozi);
  VyberTiskarnu(CB_ZvolenaTiskarna, tiskarna);
  CB_VychoziVolby->setChecked(false);
  // The start on the second side is not kept between runs, and neither are the print position and
  // the request to save the defaults, which are reset above.
  if (CB_DruhaStrana)
    CB_DruhaStrana->setChecked(false);
  // `SpravaSablon` may have disabled the button during an earlier run.
  B_OK->setEnabled(true);
  // Called directly because setting a box to the state it already has emits no signal, and the
  // enabled states could be left from the previous run.
  NastavPovoleni();
  (CB_Hlavicka->isChecked() ? static_cast<QWidget *>(B_OK) : E_PoziceTisku)->setFocus();
  // Resizing sets this attribute, so the size is computed on the first run and a size the user
  // gave the dialog later is kept.
  if (!testAttribute(Qt::WA_Resized))
    resize(sizeHint());
  ShowModal();
  NastavPovoleni();
  return m_vysledek;
}

// The current record alone is preselected even though a range is proposed; the dates wait in their
// disabled fields until bulk printing is chosen. Only for dialogs built with the range part.
void TNastaveniTiskuZaznamu::ukazRozsah(TDateTime od, TDateTime do_) {
  RB_AktZaznam->setChecked(true);
  E_DatOd->setDatum(od);
  E_DatDo->setDatum(do_);
}

// Values go to the boxes by position, so their order must be that of the captions in the dialog's
// constructor, and there must not be more of them than boxes.
void TNastaveniTiskuZaznamu::ukazObsah(std::initializer_list<bool> hodnoty) {
  int i = 0;
  for (bool h : hodnoty)
    Obsah.at(i++)->setChecked(h);
}

// The pointers must stand in the same order as the values given to `ukazObsah`, or the choices
// come back in the wrong fields.
void TNastaveniTiskuZaznamu::prevezmiObsah(std::initializer_list<bool *> pole) const {
  int i = 0;
  for (bool *p : pole)
    *p = Obsah.at(i++)->isChecked();
}

// The two leading flags ask for the date range and the double-sided options. Captions and object
// names are parallel lists, and procedures come before applied medicines here, the reverse of
// their order in `volbyDekursu`.
THX_F_DESK122::THX_F_DESK122(QWidget *parent)
    : TNastaveniTiskuZaznamu(parent, QStringLiteral("HX_F_DESK122"),
                             {true,
                              true,
                              {QStringLiteral("Anamnéza"), QStringLiteral("Žádanky"), QStringLiteral("Předepsané léky"),
                               QStringLiteral("Provedené výkony"), QStringLiteral("Aplikované léky"),
                               QStringLiteral("Podpis")},
                              {QStringLiteral("CB_TiskAnamnez"), QStringLiteral("CB_TiskZadanek"),
                               QStringLiteral("CB_TiskReceptu"), QStringLiteral("CB_TiskVykonu"),
                               QStringLiteral("CB_TiskLeku"), QStringLiteral("CB_TiskPodpisu")}}) {}

// `n` brings the proposed values in and takes the confirmed ones out; when the dialog is cancelled
// it is left unchanged.
bool THX_F_DESK122::ZadejParametry(THX_F_DESK122_Nastaveni &n) {
  ukazRozsah(n.DatOd, n.DatDo);
  ukazObsah({n.TiskAnamnez, n.TiskZadanek, n.TiskReceptu, n.TiskVykonu, n.TiskLeku, n.TiskPodpisu});
  CB_Duplex->setChecked(n.DuplexniTisk);
  if (!spust(QStringLiteral("DESK12_TiskDekursu"), n.Hlavicka, n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu,
             n.ZvolenaTiskarna))
    return false;
  prevezmiRozsah(n);
  prevezmiObsah({&n.TiskAnamnez, &n.TiskZadanek, &n.TiskReceptu, &n.TiskVykonu, &n.TiskLeku, &n.TiskPodpisu});
  prevezmi(n);
  n.DuplexniTisk = CB_Duplex->isChecked();
  n.ZacatekNaDruheStraneListu = CB_DruhaStrana->isChecked();
  // Comes after all the fields were taken over, because the stored defaults are read from `n`.
  if (CB_VychoziVolby->isChecked())
    hx::desk::tisk::UlozJakoVychoziDekursu(n);
  return true;
}

THX_F_DESK102::THX_F_DESK102(QWidget *parent)
    : TNastaveniTiskuZaznamu(parent, QStringLiteral("HX_F_DESK102"),
                             {true,
                              false,
                              {QStringLiteral("Předepsané léky"), QStringLiteral("Aplikované léky"),
                               QStringLiteral("Žádanky"), QStringLiteral("Podpis")},
                              {QStringLiteral("CB_TiskReceptu"), QStringLiteral("CB_TiskLeku"),
                               QStringLiteral("CB_TiskZadanek"), QStringLiteral("CB_TiskPodpisu")}}) {}

// Works as in the daily notes' dialog, but with the four boxes in this dialog's own order and no
// double-sided options to set or read.
bool THX_F_DESK102::ZadejParametry(THX_F_DESK102_Nastaveni &n) {
  ukazRozsah(n.DatOd, n.DatDo);
  ukazObsah({n.TiskReceptu, n.TiskLeku, n.TiskZadanek, n.TiskPodpisu});
  // The type selects whose templates are offered: "002" has its own set, and any other value, an
  // empty one included, uses those of a finding.
  const QString formular = n.TypNalez == QLatin1String("002") ? QStringLiteral("DESK10_TiskOsDokum")
                                                              : QStringLiteral("DESK10_TiskNalezu");
  if (!spust(formular, n.Hlavicka, n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu, n.ZvolenaTiskarna))
    return false;
  prevezmiRozsah(n);
  prevezmiObsah({&n.TiskReceptu, &n.TiskLeku, &n.TiskZadanek, &n.TiskPodpisu});
  prevezmi(n);
  if (CB_VychoziVolby->isChecked())
    hx::desk::tisk::UlozJakoVychoziNalezu(n);
  return true;
}

// Has neither a date range nor double-sided options, and a single content box.
THX_F_DESK112::THX_F_DESK112(QWidget *parent)
    : TNastaveniTiskuZaznamu(parent, QStringLiteral("HX_F_DESK112"),
                             {false, false, {QStringLiteral("Podpis")}, {QStringLiteral("CB_TiskPodpisu")}}) {}

// `ukazRozsah` must not be called here, as the dialog has no range widgets. The only content box
// is reached directly as the first of `Obsah`.
bool THX_F_DESK112::ZadejParametry(THX_F_DESK112_Nastaveni &n) {
  Obsah.first()->setChecked(n.TiskPodpisu);
  if (!spust(QStringLiteral("DESK11_TiskAnamnezy"), n.Hlavicka, n.ZobrazeniNahledu, n.TiskNaVychoziTiskarnu,
             n.ZvolenaTiskarna))
    return false;
  n.TiskPodpisu = Obsah.first()->isChecked();
  prevezmi(n);
  if (CB_VychoziVolby->isChecked())
    hx::desk::tisk::UlozJakoVychoziAnamnezy(n);
  return true;
}
