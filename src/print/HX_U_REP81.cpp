// The print-settings dialogs of the document printouts.
#include "print/HX_U_REP81.h"

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/records_practice.h"
#include "core/data/parametry_formularu.h"
#include "print/HX_U_FastRep01.h"
#include "print/katalog_sablon.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Runs the modal settings dialogs shown before a document is printed, all built on one shared base
// dialog configured by a description record. The base constructor builds the controls and loads
// stored defaults under the dialog's object name. A member's ZadejParametry prepares its own
// controls and calls ZadejObecne, which fills the template list, shows the dialog and collects the
// common result. The member then copies that result into its own record. A cancelled dialog
// returns false, so callers must test the return value before printing.
HX_FORMULAR(THX_F_REP81, HX_F_REP81)
HX_FORMULAR(THX_F_REP89, HX_F_REP89)
HX_FORMULAR(THX_F_REP117, HX_F_REP117)
HX_FORMULAR(THX_F_REP91, HX_F_REP91)
HX_FORMULAR(THX_F_REP93, HX_F_REP93)
HX_FORMULAR(THX_F_REP121, HX_F_REP121)
HX_FORMULAR(THX_F_REP103, HX_F_REP103)
HX_FORMULAR(THX_F_REP105, HX_F_REP105)
HX_FORMULAR(THX_F_REP109, HX_F_REP109)
HX_FORMULAR(THX_F_REP101, HX_F_REP101)
HX_FORMULAR(THX_F_REP95, HX_F_REP95)

namespace {

/// A stored Boolean: any number (non-zero is true) or the words True / False.
bool ctiBool(const QString &form, const char *nazev, bool vychozi) {
  // Numbers are tried before words: "-1" gives true, " 0 " gives false after trimming, and "true"
  // matches in any letter case. A missing parameter, an empty value or any other text yields the
  // caller's default.
  TRec_Params p{form, QLatin1String(nazev), {}};
  if (!NactiParametr(p))
    return vychozi;
  const QString v = p.paramValue.trimmed();
  bool ok = false;
  const int n = v.toInt(&ok);
  if (ok)
    return n != 0;
  if (v.compare(u"True", Qt::CaseInsensitive) == 0)
    return true;
  if (v.compare(u"False", Qt::CaseInsensitive) == 0)
    return false;
  return vychozi;
}

// Writes the numeric form that ctiBool reads back, where -1 counts as true because it is non-zero.
void pisBool(const QString &form, const char *nazev, bool v) {
  UlozParametr({form, QLatin1String(nazev), v ? QStringLiteral("-1") : QStringLiteral("0")});
}

// A missing parameter and one stored as empty text look the same to the caller.
QString ctiText(const QString &form, const char *nazev) {
  TRec_Params p{form, QLatin1String(nazev), {}};
  return NactiParametr(p) ? p.paramValue : QString();
}

// Links an examination type's id to the heading shown in the dialog and to the form name under
// which its templates are looked up.
struct TypProhlidky {
  const char *id;
  const char *nazev;
  const char *formular;
};
// THX_F_REP105::ZadejParametry searches this table. A new type needs its row here, otherwise
// Formular stays empty and no template id is returned for it.
const TypProhlidky kTypyProhlidek[] = {
    {"{292EC19F-9E17-4DD3-8266-47FABE73AA92}", "Obecný formulář", "REP106_TiskZaznamuPeriodickeProhlidky_001"},
    {"{89237B42-8DD1-48C0-95E4-8CACC952543A}", "Formulář předškolní prohlídky", "REP106_TiskZaznamuPeriodickeProhlidky_002"},
    {"{B5B5447F-AA6C-4D47-B093-788C8799A771}", "Formulář školní prohlídky", "REP106_TiskZaznamuPeriodickeProhlidky_003"},
};

} // namespace

TNastaveniTiskuDokladu::TNastaveniTiskuDokladu(const TPopisNastaveniTisku &popis, QWidget *parent)
    : TVkForm(parent), m_popis(popis) {
  // The object name doubles as the key under which all stored parameters of this dialog are read
  // and written, so it has to be set before the loading at the end of the constructor. Renaming a
  // form would orphan its saved defaults.
  setObjectName(QLatin1String(popis.nazevFormulare));
  setFormCaption(QString::fromUtf8(popis.titulek));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  Formular = popis.formular;
  auto *lay = new QVBoxLayout(this);
  auto *sablona = new QHBoxLayout;
  sablona->addWidget(new QLabel(QStringLiteral("Šablona sestavy:"), this));
  CB_Sestava = new QComboBox(this);
  CB_Sestava->setObjectName(QStringLiteral("CB_Sestava"));
  CB_Sestava->setMinimumContentsLength(36);
  sablona->addWidget(CB_Sestava, 1);
  Act_Sablony = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Sablony"), QStringLiteral("..."),
                                        QStringLiteral("Údržba tiskových šablon"));
  Button1 = new QPushButton(QStringLiteral("..."), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setToolTip(Act_Sablony->toolTip());
  Button1->setAutoDefault(false);
  Button1->setFixedWidth(30);
  connect(Button1, &QPushButton::clicked, Act_Sablony, &QAction::trigger);
  connect(Act_Sablony, &QAction::triggered, this, &TNastaveniTiskuDokladu::Sablony);
  sablona->addWidget(Button1);
  lay->addLayout(sablona);
  // Place for the controls of a derived dialog. Its layout is always a QFormLayout, which is what
  // the static_cast in the derived constructors relies on. ZadejObecne hides the widget when
  // nothing was added.
  m_misto = new QWidget(this);
  m_misto->setObjectName(QStringLiteral("P_Vlastni"));
  new QFormLayout(m_misto);
  m_misto->layout()->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(m_misto);
  CB_Nahled = new QCheckBox(QStringLiteral("Zobrazení náhledu tisku"), this);
  CB_Nahled->setObjectName(QStringLiteral("CB_Nahled"));
  // Hidden controls are still created, so the rest of the class can read and set them without null
  // checks. Their values are filtered later through m_popis.
  CB_Nahled->setVisible(popis.nahled);
  lay->addWidget(CB_Nahled);
  GroupBox1 = new QGroupBox(QStringLiteral("Volba tiskárny"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto *g = new QFormLayout(GroupBox1);
  CB_TiskNaVychoziTiskarnu = new QCheckBox(QStringLiteral("Tisknout na výchozí tiskárnu"), GroupBox1);
  CB_TiskNaVychoziTiskarnu->setObjectName(QStringLiteral("CB_TiskNaVychoziTiskarnu"));
  g->addRow(CB_TiskNaVychoziTiskarnu);
  CB_ZvolenaTiskarna = new QComboBox(GroupBox1);
  CB_ZvolenaTiskarna->setObjectName(QStringLiteral("CB_ZvolenaTiskarna"));
  CB_ZvolenaTiskarna->setMinimumContentsLength(30);
  // Lets eventFilter catch the Delete key in the printer list.
  CB_ZvolenaTiskarna->installEventFilter(this);
  g->addRow(QStringLiteral("Tisknout na zvolenou tiskárnu:"), CB_ZvolenaTiskarna);
  E_PocetKopii = new QSpinBox(GroupBox1);
  E_PocetKopii->setObjectName(QStringLiteral("E_PocetKopii"));
  E_PocetKopii->setRange(1, 10);
  E_PocetKopii->setVisible(popis.kopie);
  // The row is added only when copies are offered, because its label would otherwise stay visible
  // beside a hidden spin box.
  if (popis.kopie)
    g->addRow(QStringLiteral("Počet kopií:"), E_PocetKopii);
  GroupBox1->setVisible(popis.tiskarna);
  lay->addWidget(GroupBox1);
  CB_VychoziVolby = new QCheckBox(QStringLiteral("Nastavené volby uložit jako výchozí"), this);
  CB_VychoziVolby->setObjectName(QStringLiteral("CB_VychoziVolby"));
  CB_VychoziVolby->setFocusPolicy(Qt::NoFocus);
  CB_VychoziVolby->setVisible(popis.vychoziVolby);
  lay->addWidget(CB_VychoziVolby);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  Act_OK = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_OK"), QStringLiteral("OK"));
  B_OK = new QPushButton(QStringLiteral("OK"), this);
  B_OK->setObjectName(QStringLiteral("B_OK"));
  B_OK->setDefault(true);
  connect(B_OK, &QPushButton::clicked, Act_OK, &QAction::trigger);
  // The button is tied to the action only by signals, so its enabled state has to be copied by
  // hand. KontrolaSablon disables the action, and PoKontrole then looks at the button.
  connect(Act_OK, &QAction::changed, this, [this] { B_OK->setEnabled(Act_OK->isEnabled()); });
  connect(Act_OK, &QAction::triggered, this, &TNastaveniTiskuDokladu::Ok);
  Act_Zavrit = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Zavrit"), QStringLiteral("Zavřít"));
  Button2 = new QPushButton(QStringLiteral("Zavřít"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  TlacitkoZrusit = Button2;
  connect(Button2, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  // Clears TiskNastaven, the flag ZadejObecne tests after the modal run; the modal result itself
  // is not examined there.
  connect(Act_Zavrit, &QAction::triggered, this, [this] {
    TiskNastaven = false;
    setModalResult(mrCancel);
  });
  tlacitka->addWidget(B_OK);
  tlacitka->addWidget(Button2);
  lay->addLayout(tlacitka);
  // One-shot timer started by showEvent. It moves the template check and the focus change into the
  // event loop, so the message box or template editor opens after the dialog's show handling has
  // finished.
  T_Show = new QTimer(this);
  T_Show->setObjectName(QStringLiteral("T_Show"));
  T_Show->setInterval(1);
  T_Show->setSingleShot(true);
  connect(T_Show, &QTimer::timeout, this, [this] {
    T_Show->stop();
    if (m_popis.kontrolaPriZobrazeni)
      KontrolaSablon(true);
    PoKontrole();
  });
  connect(CB_Nahled, &QCheckBox::toggled, this, &TNastaveniTiskuDokladu::NastavPovoleni);
  connect(CB_TiskNaVychoziTiskarnu, &QCheckBox::toggled, this, &TNastaveniTiskuDokladu::NastavPovoleni);

  NaplnTiskarny(CB_ZvolenaTiskarna);
  // Stored defaults only go into Rec_NastaveniTisku here. ZadejObecne moves them into the
  // controls, which lets a derived ZadejParametry change them in between, as THX_F_REP105 does
  // with the copy count.
  const QString f = objectName();
  Rec_NastaveniTisku = THX_F_REP82_Nastaveni();
  Rec_NastaveniTisku.ZobrazeniNahledu = ctiBool(f, "zobrazeniNahledu", popis.nahledVychozi);
  TRec_Params kopie{f, QStringLiteral("pocetKopii"), {}};
  bool ok = false;
  const int n = NactiParametr(kopie) ? kopie.paramValue.toInt(&ok) : 1;
  // A missing or non-numeric count becomes 1. An out-of-range number is kept here and limited in
  // ZadejObecne, so a stored 25 is shown as 10.
  Rec_NastaveniTisku.PocetKopii = ok ? n : 1;
  Rec_NastaveniTisku.TiskNaVychoziTiskarnu = ctiBool(f, "tiskNaVychoziTiskarnu", true);
  Rec_NastaveniTisku.ZvolenaTiskarna = ctiText(f, "zvolenaTiskarna");
}

TNastaveniTiskuDokladu::~TNastaveniTiskuDokladu() = default;

// Delete on the printer list clears the selection, which the user could not otherwise do once a
// printer is chosen. The key is consumed; other events go on to the base class.
bool TNastaveniTiskuDokladu::eventFilter(QObject *watched, QEvent *event) {
  if (watched == CB_ZvolenaTiskarna && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
    CB_ZvolenaTiskarna->setCurrentIndex(-1);
    return true;
  }
  return TVkForm::eventFilter(watched, event);
}

// Preview takes precedence: while it is ticked, the default-printer box, the copies and the
// printer list are all disabled. Without preview the list is enabled only when the default printer
// is not chosen. The list's state is derived from the box's enabled state, so the box must be set
// first.
void TNastaveniTiskuDokladu::NastavPovoleni() {
  const bool nahled = m_popis.nahled && CB_Nahled->isChecked();
  CB_TiskNaVychoziTiskarnu->setEnabled(!nahled);
  E_PocetKopii->setEnabled(!nahled);
  CB_ZvolenaTiskarna->setEnabled(CB_TiskNaVychoziTiskarnu->isEnabled() && !CB_TiskNaVychoziTiskarnu->isChecked());
}

// The timer is restarted on each show event, so the template check and focus are repeated whenever
// the dialog is shown again.
void TNastaveniTiskuDokladu::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  T_Show->start();
}

// Default focus after the check: OK when printing is possible, otherwise the template list.
// THX_F_REP105 replaces it to start in its position field.
void TNastaveniTiskuDokladu::PoKontrole() {
  if (B_OK->isEnabled())
    B_OK->setFocus();
  else
    CB_Sestava->setFocus();
}

// Enables OK only while the template list has an entry. With an empty list it informs the user,
// and with znovu true it opens template maintenance at once. Sablony calls back with false, which
// stops the two methods from calling each other endlessly while the list stays empty.
void TNastaveniTiskuDokladu::KontrolaSablon(bool znovu) {
  if (CB_Sestava->count() > 0) {
    Act_OK->setEnabled(true);
    return;
  }
  hx::ui::zobrazZpravu(this, {QMessageBox::Information, QStringLiteral("Nastavení tiskových šablon"),
                              QStringLiteral("Nebylo nalezeno žádné nastavení tiskových šablon.\n\nProveďte nastavení tiskových šablon.")});
  Act_OK->setEnabled(false);
  if (znovu)
    Sablony();
}

void TNastaveniTiskuDokladu::Sablony() {
  // The selection is remembered before maintenance, because refilling the combo box below loses
  // it.
  const QUuid predtim = VybranaTiskovaSablona(Formular, CB_Sestava);
  Vytvor_HX_F_FastRep01();
  if (HX_F_FastRep01)
    HX_F_FastRep01->NastavTiskoveSablonyFormulare(Formular, m_popis.okraje);
  Uvolni_HX_F_FastRep01();
  // Order matters: the templates are reloaded first, then the list is refilled from them, then OK
  // is re-evaluated, and finally the earlier selection is requested again.
  NactiTiskoveSablony();
  NaplnTiskoveSablonyFormulare(Formular, CB_Sestava);
  KontrolaSablon(false);
  NastavVybranouTiskovouSablonu(Formular, CB_Sestava, predtim);
}

// One destination is enough: preview, the default printer or a selected printer. In dialogs with
// the printer group hidden, the default-printer box still counts here, and it loads as ticked when
// no value is stored.
bool TNastaveniTiskuDokladu::PlatnaVolba() const {
  return (m_popis.nahled && CB_Nahled->isChecked()) || CB_TiskNaVychoziTiskarnu->isChecked() ||
         CB_ZvolenaTiskarna->currentIndex() >= 0;
}

// An invalid choice leaves the dialog open with focus on the printer list. TiskNastaven has to be
// set before the modal run ends, since ZadejObecne decides by it.
void TNastaveniTiskuDokladu::Ok() {
  if (!PlatnaVolba()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                QStringLiteral("Zvolte jednu z instalovaných tiskáren!")});
    CB_ZvolenaTiskarna->setFocus();
    return;
  }
  TiskNastaven = true;
  setModalResult(mrOk);
}

// Preview and copies are saved only by dialogs that offer them, so values from hidden controls are
// not stored. The printer name is empty when nothing is selected, and the constructor reads the
// same keys next time.
void TNastaveniTiskuDokladu::ulozParametry(const THX_F_REP82_Nastaveni &r) {
  const QString f = objectName();
  if (m_popis.nahled)
    pisBool(f, "zobrazeniNahledu", r.ZobrazeniNahledu);
  if (m_popis.kopie)
    UlozParametr({f, QStringLiteral("pocetKopii"), QString::number(r.PocetKopii)});
  pisBool(f, "tiskNaVychoziTiskarnu", r.TiskNaVychoziTiskarnu);
  UlozParametr({f, QStringLiteral("zvolenaTiskarna"), CB_ZvolenaTiskarna->currentText()});
}

// Common part of every ZadejParametry. Formular must already hold the wanted form name, because
// the template list is filled from it first. The result record is written only after OK; on cancel
// it is left untouched.
bool TNastaveniTiskuDokladu::ZadejObecne(THX_F_REP82_Nastaveni &vysledek) {
  NaplnTiskoveSablonyFormulare(Formular, CB_Sestava);
  CB_Nahled->setChecked(Rec_NastaveniTisku.ZobrazeniNahledu);
  CB_TiskNaVychoziTiskarnu->setChecked(Rec_NastaveniTisku.TiskNaVychoziTiskarnu);
  VyberTiskarnu(CB_ZvolenaTiskarna, Rec_NastaveniTisku.ZvolenaTiskarna);
  E_PocetKopii->setValue(std::clamp(Rec_NastaveniTisku.PocetKopii, 1, 10));
  CB_VychoziVolby->setChecked(false);
  // Called explicitly because toggled fires only when a box really changes; if the stored values
  // equal the current ones, no signal would set the enabled states.
  NastavPovoleni();
  // Hides the empty area for dialogs without own controls; this precedes adjustSize so that the
  // window is sized without it.
  m_misto->setVisible(m_misto->layout()->count() > 0);
  adjustSize();
  ShowModal();
  if (!TiskNastaven)
    return false;
  vysledek.IdSablony = VybranaTiskovaSablona(Formular, CB_Sestava);
  // The description is checked again so that a stored preview value in the hidden box cannot reach
  // the result of a dialog without preview.
  vysledek.ZobrazeniNahledu = m_popis.nahled && CB_Nahled->isChecked();
  vysledek.TiskNaVychoziTiskarnu = CB_TiskNaVychoziTiskarnu->isChecked();
  vysledek.ZvolenaTiskarna = CB_ZvolenaTiskarna->currentIndex() >= 0 ? CB_ZvolenaTiskarna->currentText() : QString();
  vysledek.PocetKopii = E_PocetKopii->value();
  if (m_popis.vychoziVolby && CB_VychoziVolby->isChecked())
    ulozParametry(vysledek);
  return true;
}

// --- the members -------------------------------------------------------------------------------------

namespace {
// Fills only the three texts; the remaining switches keep the defaults declared in
// TPopisNastaveniTisku, and the helpers below change them as needed.
TPopisNastaveniTisku popis(const char *nazev, const char *titulek, const char *formular) {
  return TPopisNastaveniTisku{nazev, titulek, QLatin1String(formular)};
}
} // namespace

// Generates the constructor and ZadejParametry of a dialog without controls of its own. Popis may
// contain commas because they sit inside the call's parentheses. Kopie is the statement that
// copies r into the caller's record, and it is passed as a named macro because commas inside bare
// braces would split the argument.
#define HX_CLEN(Trida, Zaznam, Popis, Kopie)                                                               \
  Trida::Trida(QWidget *parent) : TNastaveniTiskuDokladu(Popis, parent) {}                                 \
  bool Trida::ZadejParametry(Zaznam &nastaveni) {                                                          \
    THX_F_REP82_Nastaveni r;                                                                               \
    if (!ZadejObecne(r))                                                                                   \
      return false;                                                                                        \
    Kopie;                                                                                                 \
    return true;                                                                                           \
  }

// For records that can be assigned from the common result directly.
#define HX_KOPIE_VSE nastaveni = r
// Starts from a fresh record, so whatever the caller had in the other members is reset and only
// the template and printer choice are filled.
#define HX_KOPIE_REGISTRACE                                                                                \
  nastaveni = THX_F_REP104_Nastaveni();                                                                    \
  nastaveni.IdSablony = r.IdSablony;                                                                       \
  nastaveni.TiskNaVychoziTiskarnu = r.TiskNaVychoziTiskarnu;                                               \
  nastaveni.ZvolenaTiskarna = r.ZvolenaTiskarna
// Positional initialisation: the values must stay in the order of the members of
// THX_F_REP94_Nastaveni. The copy count is dropped, as these dialogs do not offer it.
#define HX_KOPIE_BEZ_KOPII                                                                                 \
  nastaveni = THX_F_REP94_Nastaveni{r.IdSablony, r.ZobrazeniNahledu, r.TiskNaVychoziTiskarnu, r.ZvolenaTiskarna}

HX_CLEN(THX_F_REP81, THX_F_REP82_Nastaveni,
        popis("HX_F_REP81", "Nastavení tisku příjmového pokladního dokladu", "REP82_TiskUctuZaOsetreni"), HX_KOPIE_VSE)
HX_CLEN(THX_F_REP117, THX_F_REP118_Nastaveni,
        popis("HX_F_REP117", "Nastavení tisku bezhotovostního daňového dokladu", "REP118_TiskDanovehoDokladuZaOsetreni"),
        HX_KOPIE_VSE)
HX_CLEN(THX_F_REP91, THX_F_REP92_Nastaveni, popis("HX_F_REP91", "Nastavení tisku protetického štítku", "REP92_TiskProtStitku"),
        HX_KOPIE_VSE)

namespace {
TPopisNastaveniTisku popisBezKopii(const char *nazev, const char *formular) {
  TPopisNastaveniTisku p = popis(nazev, "Nastavení tisku potvrzení prac. neschopnosti", formular);
  p.kopie = false;
  return p;
}
// With preview off, NastavPovoleni never locks the printer controls, and the result always reports
// preview as false.
TPopisNastaveniTisku popisBezNahledu(const char *nazev, const char *titulek, const char *formular) {
  TPopisNastaveniTisku p = popis(nazev, titulek, formular);
  p.nahled = false;
  p.kopie = false;
  return p;
}
// For dialogs where only the template and their own controls matter. Turning off vychoziVolby also
// means ZadejObecne never stores anything for them, while okraje is passed on to template
// maintenance.
TPopisNastaveniTisku popisBezTiskarny(const char *nazev, const char *titulek, const char *formular) {
  TPopisNastaveniTisku p = popis(nazev, titulek, formular);
  p.nahled = p.tiskarna = p.kopie = p.vychoziVolby = false;
  p.okraje = false;
  return p;
}
} // namespace

HX_CLEN(THX_F_REP93, THX_F_REP94_Nastaveni, popisBezKopii("HX_F_REP93", "REP94_TiskPotvrzeniPracNeschopnosti"), HX_KOPIE_BEZ_KOPII)
HX_CLEN(THX_F_REP121, THX_F_REP122_Nastaveni, popisBezKopii("HX_F_REP121", "REP122_TiskPotvrzeniOTrvaniPracNeschopnosti"),
        HX_KOPIE_BEZ_KOPII)
// The patient goes into the record after the dialog, by the caller.
HX_CLEN(THX_F_REP103, THX_F_REP104_Nastaveni,
        popisBezNahledu("HX_F_REP103", "Nastavení tisku registračního listu", "REP104_TiskRegistracnihoListu"),
        HX_KOPIE_REGISTRACE)

THX_F_REP89::THX_F_REP89(QWidget *parent)
    : TNastaveniTiskuDokladu(
          [] {
            // Built in a lambda because the base constructor needs the finished description before
            // this constructor's body runs. The check on showing is switched off here, so an empty
            // template list brings up no message on opening; PoKontrole still sets the focus.
            TPopisNastaveniTisku p = popis("HX_F_REP89", "Nastavení tisku cenového plánu ošetření", "REP90_TiskCenovehoPlanuOsetreni");
            p.kontrolaPriZobrazeni = false;
            return p;
          }(),
          parent) {
  // Removes the stored "sestava" parameter of this dialog each time it is constructed; nothing
  // here reads it.
  SmazParametr({objectName(), QStringLiteral("sestava"), {}});
}

bool THX_F_REP89::ZadejParametry(THX_F_REP90_Nastaveni &nastaveni) {
  THX_F_REP82_Nastaveni r;
  if (!ZadejObecne(r))
    return false;
  nastaveni = r;
  return true;
}

THX_F_REP105::THX_F_REP105(QWidget *parent)
    : TNastaveniTiskuDokladu(
          [] {
            // The form name is left empty because it depends on the examination type, which is
            // known only in ZadejParametry.
            TPopisNastaveniTisku p = popis("HX_F_REP105", "Nastavení tisku záznamu periodické prohlídky", "");
            // Preview starts ticked only while no readable value is stored; a saved choice wins.
            p.nahledVychozi = true;
            return p;
          }(),
          parent) {
  auto *f = static_cast<QFormLayout *>(MistoProOvladace()->layout());
  L_TypFormulareProhlidky = new QLabel(QStringLiteral("Typ formuláře prohlídky"), this);
  L_TypFormulareProhlidky->setObjectName(QStringLiteral("L_TypFormulareProhlidky"));
  QFont tucne = L_TypFormulareProhlidky->font();
  tucne.setBold(true);
  L_TypFormulareProhlidky->setFont(tucne);
  f->addRow(L_TypFormulareProhlidky);
  E_PoziceTisku = new QSpinBox(this);
  E_PoziceTisku->setObjectName(QStringLiteral("E_PoziceTisku"));
  E_PoziceTisku->setRange(1, 30);
  f->addRow(QStringLiteral("Zadejte pozici od které se bude tisknout (cm):"), E_PoziceTisku);
}

void THX_F_REP105::PoKontrole() { E_PoziceTisku->setFocus(); }

bool THX_F_REP105::ZadejParametry(THX_F_REP106_Nastaveni &nastaveni) {
  AktTypFormulareProhlidky = nastaveni.TypFormulareProhlidky;
  // Clearing first prevents the form of a previous opening from surviving when the type is not in
  // the table. Ids are compared as QUuid values, so letter case does not matter. This must precede
  // ZadejObecne, which fills the template list from Formular.
  Formular.clear();
  for (const TypProhlidky &t : kTypyProhlidek)
    if (QUuid::fromString(QLatin1String(t.id)) == AktTypFormulareProhlidky) {
      Formular = QLatin1String(t.formular);
      L_TypFormulareProhlidky->setText(QString::fromUtf8(t.nazev));
    }
  // Copies and the print position start at their lowest values at every opening.
  Rec_NastaveniTisku.PocetKopii = 1;
  E_PoziceTisku->setValue(1);
  THX_F_REP82_Nastaveni r;
  if (!ZadejObecne(r))
    return false;
  // Replaces the caller's whole record, in the order of its members. The first id is returned
  // null, and the template id is also null when the type had no form in the table.
  nastaveni = THX_F_REP106_Nastaveni{QUuid(), Formular.isEmpty() ? QUuid() : r.IdSablony, E_PoziceTisku->value(),
                                     r.ZobrazeniNahledu, r.TiskNaVychoziTiskarnu, r.ZvolenaTiskarna, r.PocetKopii};
  return true;
}

THX_F_REP109::THX_F_REP109(QWidget *parent)
    : TNastaveniTiskuDokladu(
          [] {
            // The "save as default" checkbox is switched off because this dialog saves through its
            // own button instead.
            TPopisNastaveniTisku p = popisBezNahledu("HX_F_REP109", "Nastavení tisku identifikačních údajů", "REP110_TiskIdentifikacnichUdaju");
            p.vychoziVolby = false;
            return p;
          }(),
          parent) {
  Act_UlozitVychozi =
      hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_UlozitVychozi"), QStringLiteral("Uložit výchozí parametry"),
                              QStringLiteral("Nastavené parametry uložit jako výchozí"));
  B_UlozitVychozi = new QPushButton(Act_UlozitVychozi->text(), this);
  B_UlozitVychozi->setObjectName(QStringLiteral("B_UlozitVychozi"));
  B_UlozitVychozi->setToolTip(Act_UlozitVychozi->toolTip());
  B_UlozitVychozi->setAutoDefault(false);
  static_cast<QFormLayout *>(MistoProOvladace()->layout())->addRow(B_UlozitVychozi);
  connect(B_UlozitVychozi, &QPushButton::clicked, Act_UlozitVychozi, &QAction::trigger);
  // Saves immediately, without closing the dialog, so the defaults stay stored even if the user
  // then cancels. The two printer keys are those the base constructor loads, while idSablony is
  // read by ZadejParametry at each opening.
  connect(Act_UlozitVychozi, &QAction::triggered, this, [this] {
    const QString f = objectName();
    UlozParametr({f, QStringLiteral("idSablony"), VybranaTiskovaSablona(Formular, CB_Sestava).toString(QUuid::WithBraces).toUpper()});
    UlozParametr({f, QStringLiteral("tiskNaVychoziTiskarnu"), CB_TiskNaVychoziTiskarnu->isChecked() ? QStringLiteral("-1") : QStringLiteral("0")});
    UlozParametr({f, QStringLiteral("zvolenaTiskarna"), CB_ZvolenaTiskarna->currentText()});
    hx::ui::informace(this, QStringLiteral("Uložení výchozích parametrů"), QStringLiteral("Nastavené parametry byly uloženy jako výchozí."));
  });
}

bool THX_F_REP109::ZadejParametry(THX_F_REP110_Nastaveni &nastaveni) {
  TRec_Params p{objectName(), QStringLiteral("idSablony"), {}};
  const QUuid ulozena = NactiParametr(p) ? QUuid::fromString(p.paramValue) : QUuid();
  // The stored defaults are put into the caller's record before the dialog opens, so unlike in the
  // other dialogs the record is changed even when the result is false.
  nastaveni.IdSablony = ulozena;
  nastaveni.TiskNaVychoziTiskarnu = Rec_NastaveniTisku.TiskNaVychoziTiskarnu;
  nastaveni.ZvolenaTiskarna = Rec_NastaveniTisku.ZvolenaTiskarna;
  // The stored template is selected once the list is filled; one no longer listed leaves the default.
  QTimer::singleShot(0, this, [this, ulozena] { NastavVybranouTiskovouSablonu(Formular, CB_Sestava, ulozena); });
  THX_F_REP82_Nastaveni r;
  if (!ZadejObecne(r))
    return false;
  nastaveni = THX_F_REP110_Nastaveni{r.IdSablony, r.TiskNaVychoziTiskarnu, r.ZvolenaTiskarna};
  return true;
}

THX_F_REP101::THX_F_REP101(QWidget *parent)
    : TNastaveniTiskuDokladu(popisBezTiskarny("HX_F_REP101", "Nastavení tisku rozpisu objednávek", "REP102_TiskRozpisuObjednavek"),
                             parent) {
  auto *f = static_cast<QFormLayout *>(MistoProOvladace()->layout());
  CB_ObjednaciKnihy = new QComboBox(this);
  CB_ObjednaciKnihy->setObjectName(QStringLiteral("CB_ObjednaciKnihy"));
  // The code-list service and the list itself may both be absent; the combo box then simply stays
  // empty.
  if (const auto &c = hx::ui::sluzbyShellu().ciselnik)
    if (THX_F_Ciselnik *cis = c(QStringLiteral("CisAktObjednaciKnihy")))
      Napln_ComboBox(*cis, CB_ObjednaciKnihy);
  f->addRow(QStringLiteral("Objednací kniha:"), CB_ObjednaciKnihy);
  E_DatObjednani = new QDateEdit(this);
  E_DatObjednani->setObjectName(QStringLiteral("E_DatObjednani"));
  E_DatObjednani->setCalendarPopup(true);
  E_DatObjednani->setDisplayFormat(QStringLiteral("d.M.yyyy"));
  f->addRow(QStringLiteral("Datum objednání:"), E_DatObjednani);
}

// The record carries the book's id while the combo box works with codes, so the id is translated
// to a code before the dialog and back afterwards.
bool THX_F_REP101::ZadejParametry(THX_F_REP102_Nastaveni &nastaveni) {
  TRec_CisObjednaciKnihy kniha;
  kniha.id = nastaveni.ObjednaciKnihaId;
  // Clears the choice first, so a null or unknown id opens the dialog with no book selected
  // instead of the one left from before.
  CB_ObjednaciKnihy->setCurrentIndex(-1);
  if (const auto &c = hx::ui::sluzbyShellu().ciselnik)
    if (THX_F_Ciselnik *cis = c(QStringLiteral("CisAktObjednaciKnihy")); cis && !kniha.id.isNull() && NactiRec_CisObjednaciKnihy_Id(kniha))
      NastavKod_ComboBox(*cis, CB_ObjednaciKnihy, kniha.kod);
  // An invalid or missing day falls back to today.
  E_DatObjednani->setDate(nastaveni.DenObjednavek.toDate().isValid() ? nastaveni.DenObjednavek.toDate() : QDate::currentDate());
  THX_F_REP82_Nastaveni r;
  if (!ZadejObecne(r))
    return false;
  // Stays null when no book is selected or its code cannot be loaded; the caller still gets true
  // in that case.
  QUuid idKnihy;
  if (const auto &c = hx::ui::sluzbyShellu().ciselnik)
    if (THX_F_Ciselnik *cis = c(QStringLiteral("CisAktObjednaciKnihy"))) {
      TRec_CisObjednaciKnihy k;
      k.kod = ZjistiKod_ComboBox(*cis, CB_ObjednaciKnihy);
      if (!k.kod.isEmpty() && NactiRec_CisObjednaciKnihy(k))
        idKnihy = k.id;
    }
  nastaveni = THX_F_REP102_Nastaveni{idKnihy, TDateTime::fromDate(E_DatObjednani->date()), r.IdSablony};
  return true;
}

THX_F_REP95::THX_F_REP95(QWidget *parent)
    : TNastaveniTiskuDokladu(popisBezTiskarny("HX_F_REP95", "Nastavení tisku ceníku", "REP96_TiskCeniku"), parent) {
  auto *f = static_cast<QFormLayout *>(MistoProOvladace()->layout());
  E_PlatnostKeDni = new QDateEdit(this);
  E_PlatnostKeDni->setObjectName(QStringLiteral("E_PlatnostKeDni"));
  E_PlatnostKeDni->setCalendarPopup(true);
  E_PlatnostKeDni->setDisplayFormat(QStringLiteral("d.M.yyyy"));
  f->addRow(QStringLiteral("Ceník platný ke dni:"), E_PlatnostKeDni);
  auto *g = new QGroupBox(QStringLiteral("Třídění ceníku"), this);
  g->setObjectName(QStringLiteral("RG_Trideni"));
  auto *l = new QHBoxLayout(g);
  RB_TrideniKod = new QRadioButton(QStringLiteral("Kód cen. položky"), g);
  RB_TrideniKod->setObjectName(QStringLiteral("RB_TrideniKod"));
  RB_TrideniNazev = new QRadioButton(QStringLiteral("Název cen. položky"), g);
  RB_TrideniNazev->setObjectName(QStringLiteral("RB_TrideniNazev"));
  l->addWidget(RB_TrideniKod);
  l->addWidget(RB_TrideniNazev);
  f->addRow(g);
}

bool THX_F_REP95::ZadejParametry(THX_F_REP96_Nastaveni &nastaveni) {
  // Today and by code, whatever the caller passed.
  E_PlatnostKeDni->setDate(QDate::currentDate());
  // Radio buttons with the same parent exclude each other, so ticking this one also clears a
  // choice by name from an earlier opening.
  RB_TrideniKod->setChecked(true);
  THX_F_REP82_Nastaveni r;
  if (!ZadejObecne(r))
    return false;
  // The sort order is returned as a number: 0 by code, 1 by name.
  nastaveni = THX_F_REP96_Nastaveni{TDateTime::fromDate(E_PlatnostKeDni->date()), RB_TrideniNazev->isChecked() ? 1 : 0, r.IdSablony};
  return true;
}

