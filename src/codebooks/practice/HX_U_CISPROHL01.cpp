// The periodic check codebook: list with deletion or invalidation, detail with the template editor.
#include "codebooks/practice/HX_U_CISPROHL01.h"

#include "codebooks/practice/HX_U_CISOCK01.h"

#include "codebooks/practice/ockovani.h"
#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/richtext/HX_U_RichView.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

// Keeps the codebook of periodic checks: a list filtered by workplace and name, and a detail
// window with a rich-text template. The detail is opened for viewing, editing or adding; it loads
// Akt_Rec_CisProhlidky into the controls, gathers the input in Rec_CisProhlidky, and after a save
// takes the stored row back into the first record. Deletion is handled by the list itself, under a
// row lock on a connection of its own: an unused check is deleted, a used one can only be marked
// invalid.
HX_FORMULAR(THX_F_CISPROHL01, HX_F_CISPROHL01)
HX_FORMULAR(THX_F_CISPROHL03, HX_F_CISPROHL03)

using namespace hx::ciselniky;

namespace {

TPopisSeznamu popisProhlidek() {
  TPopisSeznamu p;
  p.nazev = QStringLiteral("HX_F_CISPROHL01");
  p.titulek = QStringLiteral("Číselník periodických prohlídek");
  p.pravo = QStringLiteral("CISPROHLIDKY");
  p.tabulka = QStringLiteral("CisProhlidky");
  p.slovo = QStringLiteral("CisProhlidky");
  p.menu = QStringLiteral("&Periodické prohlídky");
  p.genitiv = QStringLiteral("periodických prohlídek");
  p.sloupecNazev = QStringLiteral("nazev");
  p.sloupce = {{QStringLiteral("aktivni"), QStringLiteral("Aktivní"), 60, false, TSloupecSeznamu::Zaskrtnuti},
               {QStringLiteral("neplatna"), QStringLiteral("Neplatná"), 65, false, TSloupecSeznamu::Neplatnost},
               {QStringLiteral("pracoviste"), QStringLiteral("Pracoviště"), 80},
               {QStringLiteral("nazev"), QStringLiteral("Název"), 260},
               {QStringLiteral("typTxt"), QStringLiteral("Typ"), 90, false, TSloupecSeznamu::Text,
                [](const RadkySeznamu &r, int i) {
                  // The shown text is computed from the typ column and the name looked up in
                  // CisTypyProhlidek, so a code "A" appears as "A - " followed by its name. There
                  // is no typTxt column among the sort orders for the same reason: they use typ.
                  const QString typ = r.hodnota(i, QStringLiteral("typ")).toString();
                  return typ + QStringLiteral(" - ") + ciselnikShellu(QStringLiteral("CisTypyProhlidek")).ZjistiHodnotu_Kod(typ);
                }},
               {QStringLiteral("roky"), QStringLiteral("Roky"), 45},
               {QStringLiteral("tydny"), QStringLiteral("Týdny"), 45},
               {QStringLiteral("mesice"), QStringLiteral("Měsíce"), 50},
               {QStringLiteral("odRoku"), QStringLiteral("Od věku"), 60},
               {QStringLiteral("doRoku"), QStringLiteral("Do věku"), 60},
               {QStringLiteral("dobaOsetreni"), QStringLiteral("Doba oš. (min)"), 90}};
  p.oprava = QStringLiteral("Oprava periodické prohlídky");
  p.novy = QStringLiteral("Nová periodická prohlídka");
  p.zrus = QStringLiteral("Zrušení periodické prohlídky");
  p.triKod = QStringLiteral("Typ, název periodické prohlídky");
  p.triNazev = QStringLiteral("Název periodické prohlídky");
  p.vyberEnterem = false;
  p.zavritBezPravaZruseni = true;
  // Both orders group by workplace first; the chosen sort only decides whether type or name orders
  // the rows within a workplace.
  p.poradiTrideni = {QStringLiteral("pracoviste, typ"), QStringLiteral("pracoviste, nazev")};
  return p;
}

const QString kZruseni = QStringLiteral("Zrušení periodické prohlídky");

} // namespace

THX_F_CISPROHL01::THX_F_CISPROHL01(QWidget *parent) : TSeznamCiselniku(popisProhlidek(), parent) {
  // naplnMenu hands this action on, so it is created ahead of sestav().
  Act_CisProhlidky_Detail = akce(QStringLiteral("Act_CisProhlidky_Detail"), QStringLiteral("Detail periodické prohlídky"),
                                 QStringLiteral("Detail položky číselníku periodických prohlídek"));
  connect(Act_CisProhlidky_Detail, &QAction::triggered, this, &THX_F_CISPROHL01::Detail);
  sestav();
}

void THX_F_CISPROHL01::naplnMenu(QMenu *menu, bool popup) { naplnMenuSDetailem(menu, popup, Act_CisProhlidky_Detail); }

void THX_F_CISPROHL01::vytvorHledani(QVBoxLayout *layout) {
  auto *p = new QWidget(this);
  p->setObjectName(QStringLiteral("P_Vyber"));
  auto *l = new QHBoxLayout(p);
  l->setContentsMargins(6, 4, 6, 4);
  l->addWidget(new QLabel(QStringLiteral("Prac.:"), p));
  E_VyberPracovisteNaz = new TVkComboEdit(p);
  E_VyberPracovisteNaz->setObjectName(QStringLiteral("E_VyberPracovisteNaz"));
  E_VyberPracovisteNaz->setMaxLength(10);
  // The asterisk lets the field be emptied, which removes the workplace filter; otherwise only
  // unaccented letters and digits can be typed.
  E_VyberPracovisteNaz->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), p));
  E_VyberPracovisteNaz->setFixedWidth(130);
  connect(E_VyberPracovisteNaz, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [this] {
    // A cancelled pick returns early and leaves the typed workplace as it was. After a pick the
    // code is selected, so the next keystroke replaces it.
    TRec_CisPrac r;
    if (!VyberCisPrac(r))
      return;
    E_VyberPracovisteNaz->setText(r.kod);
    E_VyberPracovisteNaz->selectAll();
    E_VyberPracovisteNaz->setFocus();
  });
  l->addWidget(E_VyberPracovisteNaz);
  l->addSpacing(12);
  l->addWidget(new QLabel(QStringLiteral("Název skup.:"), p));
  E_VyberNazev = new TVkEdit(p);
  E_VyberNazev->setObjectName(QStringLiteral("E_VyberNaz"));
  E_VyberNazev->setMinimumWidth(240);
  l->addWidget(E_VyberNazev);
  l->addStretch();
  layout->addWidget(p);
  // Both fields are registered, and zmenaHledani tells them apart by the pointer it receives.
  registrujPoleHledani(E_VyberPracovisteNaz);
  registrujPoleHledani(E_VyberNazev);
}

// The workplace filter applies in every sort order, the name filter only when the list is sorted
// by name. With FiltrPracoviste "12" and FiltrNazev "Pre" under the other order, just the "12"
// condition is added; the name text stays stored and takes effect again after switching the sort.
void THX_F_CISPROHL01::podminky(Podminky &p) const {
  if (!FiltrPracoviste.isEmpty())
    p << zacinaNa(QStringLiteral("pracoviste"), FiltrPracoviste);
  if (Trideni() == TrideniNazev && !FiltrNazev.isEmpty())
    p << zacinaNa(QStringLiteral("nazev"), FiltrNazev);
}

QLineEdit *THX_F_CISPROHL01::poleHledaniGridu() const { return E_VyberNazev; }

void THX_F_CISPROHL01::zmenaHledani(QLineEdit *pole) {
  // The workplace filter is taken from its field only when that field changed. Typing a name
  // therefore leaves a FiltrPracoviste set from outside untouched, even if the field shows
  // something else.
  if (pole == E_VyberPracovisteNaz)
    FiltrPracoviste = pole->text();
  FiltrNazev = E_VyberNazev->text();
  TypFiltr = TypFiltrNazev;
  obnovADopln(E_VyberNazev, QStringLiteral("nazev"));
}

bool THX_F_CISPROHL01::VyberCiselnik(TRec_CisProhlidky &Rec) {
  // A caller that wants a single workplace sets FiltrPracoviste before this call; the field is
  // then disabled so the user can't widen the choice. With an empty filter the field is enabled
  // again, which matters when the same window is reused.
  VyberProhlidkyPracoviste = !FiltrPracoviste.isEmpty();
  E_VyberPracovisteNaz->setEnabled(!VyberProhlidkyPracoviste);
  QSqlRecord r;
  const bool v = vyberModal(r);
  if (!vyberDoZaznamu(v, r, Rec_CisProhlidky))
    return false;
  Rec = Rec_CisProhlidky;
  return true;
}

void THX_F_CISPROHL01::Detail() {
  TRec_CisProhlidky rec;
  NaplnRec_CisProhlidky(AktualniRadek(), rec);
  // A null id means there is no current row, so the user gets a message instead of an empty
  // detail.
  if (rec.id.isNull()) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Detail položky číselníku periodických prohlídek"),
                        QStringLiteral("Číselník definic periodických prohlídek je prázdný."));
    return;
  }
  spustDetail(HX_F_CISPROHL03, &Vytvor_HX_F_CISPROHL03, &Uvolni_HX_F_CISPROHL03, &THX_F_CISPROHL03::Detail, rec);
}

// Tells the user about an empty list before the base class starts the edit.
void THX_F_CISPROHL01::Oprava() {
  if (jePrazdnyKlic(AktualniKlic())) {
    hx::session::Zprava(this, QMessageBox::Information, QStringLiteral("Oprava položky číselníku periodických prohlídek"),
                        QStringLiteral("Číselník definic periodických prohlídek je prázdný."));
    return;
  }
  TSeznamCiselniku::Oprava();
}

bool THX_F_CISPROHL01::otevriOpravu(const QSqlRecord &radek, QVariant &klic) {
  NaplnRec_CisProhlidky(radek, Rec_CisProhlidky);
  const bool ok = spustDetail(HX_F_CISPROHL03, &Vytvor_HX_F_CISPROHL03, &Uvolni_HX_F_CISPROHL03,
                              &THX_F_CISPROHL03::OpravaProhlidky, Rec_CisProhlidky);
  // Set even when the edit was cancelled, so the list can stay on the same row.
  klic = Rec_CisProhlidky.id;
  return ok;
}

// The new record is local, so Rec_CisProhlidky keeps its earlier value; the new id reaches the
// list only through klic, and is null after a cancelled dialog on a fresh record.
bool THX_F_CISPROHL01::otevriNovy(const QSqlRecord &, QVariant &klic) {
  TRec_CisProhlidky rec;
  const bool ok =
      spustDetail(HX_F_CISPROHL03, &Vytvor_HX_F_CISPROHL03, &Uvolni_HX_F_CISPROHL03, &THX_F_CISPROHL03::NovaProhlidka, rec);
  klic = rec.id;
  return ok;
}

// Deletes the current check or, if other records use it, offers to invalidate it. The right is
// tested first, and without it the list closes. The order inside is lock, usage test, question,
// write: the usage test runs only after the row is locked, so the decision and the write belong to
// the same lock.
void THX_F_CISPROHL01::Zrus() {
  if (!hx::session::MaPravo(Popis().pravo, OpravneniZruseni, FormCaption())) {
    Zavri();
    return;
  }
  TRec_CisProhlidky rec;
  NaplnRec_CisProhlidky(AktualniRadek(), rec);
  if (rec.id.isNull())
    return;
  // The key to select after the reload. It stays on this row unless the row is locked or really
  // deleted, since an invalidated check remains in the table.
  QVariant poZruseni = rec.id;
  THX_Spojeni ADO_SpojeniUpdate(Popis().nazev + QStringLiteral("_zruseni"));
  try {
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate);
    // Declared inside the try block, so the lock object is destroyed before the connection is
    // ended below, also when an exception leaves the block.
    ZamekRadku zamek(ADO_SpojeniUpdate.db());
    if (!zamek.zamkni(Popis().tabulka, rec.id)) {
      HX_F_DM->ZobrazInfZamceno();
      // A row locked elsewhere is left alone and the selection moves to the following one.
      poZruseni = KlicDalsihoRadku();
    } else if (!JeProhlidkaPouzita(zamek.db(), rec.id)) {
      if (hx::session::Zprava(this, QMessageBox::Warning, kZruseni,
                              QStringLiteral("Opravdu si přejete zrušit periodickou prohlídku:\n") + rec.nazev + QLatin1Char('?'),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
        // Must be found before the reload, while the list still contains the row being deleted.
        poZruseni = KlicPoZruseni(rec.id);
        smazRadek(zamek.db(), Popis().tabulka, rec.id);
      }
    } else if (rec.neplatna) {
      hx::session::Zprava(this, QMessageBox::Information, kZruseni,
                          QStringLiteral("Vybranou periodickou prohlídku nelze zrušit z důvodu návaznosti dalších záznamů!"));
    } else if (hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Zneplatnění periodické prohlídky"),
                                   QStringLiteral("Vybranou prohlídku nelze zrušit vzhledem k návaznosti dalších záznamů, lze ji "
                                                  "pouze označit jako neplatnou.\n\nPřejete si zneplatnit periodickou prohlídku:\n") +
                                       rec.nazev + QLatin1Char('?'),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
      ZneplatniProhlidku(zamek.db(), rec.id);
    }
    // Also reached when the user answered No or was only informed; then nothing has been written.
    // The test skips the confirmation when no lock is active.
    if (zamek.aktivni())
      zamek.potvrd();
  } catch (const EHX_Databaze &e) {
    // The key may already point to a neighbour when the deletion fails, so it is set back to the
    // row that still exists.
    poZruseni = rec.id;
    zobrazChybu(kZruseni, e.zprava());
  }
  // Runs after success and after a caught EHX_Databaze alike, so the connection is ended before
  // the list reloads.
  HX_F_DM->UkonciSpojeniForm(ADO_SpojeniUpdate);
  Obnov(poZruseni);
  G_Ciselnik->setFocus();
}

// --- the detail ------------------------------------------------------------------------------------

THX_F_CISPROHL03::THX_F_CISPROHL03(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_CISPROHL03"), QStringLiteral("Číselník periodických prohlídek - detail"),
                        QStringLiteral("CISPROHLIDKY"), QStringLiteral("CisProhlidky"), QStringLiteral("prohlídky"),
                        QStringLiteral("Záznam nebyl uložen!"), QStringLiteral("Uložení záznamu")},
                       parent) {
  setBorderStyle(bsSizeable);
  E_nazev = pridej(QStringLiteral("Název:"), textovePole(90), "E_nazev");
  E_nazev->setMinimumWidth(420);
  CB_Typ = pridej(QStringLiteral("Typ:"), seznamCiselniku(ciselnikShellu(QStringLiteral("CisTypyProhlidek"))), "CB_Typ");
  E_pracoviste = pridej(QStringLiteral("Pracoviště:"),
                        kodovePoleSTlacitkem(10, ZnakyKodu::Alfanumericke, [](QLineEdit *e) { VyberKodCisPrac_ComboEdit(e); }),
                        "E_pracoviste");
  // The helpers create the spin boxes and store them through the pointer references, so these
  // members are usable only from here on; the bindings and the signal connection below depend on
  // that.
  pridejInterval(this, formular(), "E_", E_Roky, E_Mesice, E_Tydny);
  pridejVeky(this, formular(), "E_", E_OdRoku, E_DoRoku);
  E_DobaOsetreni = poleCelehoCisla(this, "E_DobaOsetreni");
  pridejRadek(QStringLiteral("Doba trvání ošetření (min):"), E_DobaOsetreni);
  CB_Aktivni = pridej(QString(), new QCheckBox(QStringLiteral("Aktivní prohlídka"), this), "CB_Aktivni");
  CB_Neplatna = pridej(QString(), new QCheckBox(QStringLiteral("Neplatná prohlídka"), this), "CB_Neplatna");
  CB_TypFormulareProhlidky = new TVkComboBox(this);
  NaplnHodnota_ComboBox(ciselnikShellu(QStringLiteral("CisTypyFormularuProhlidek")), CB_TypFormulareProhlidky);
  // Starts with no form type chosen, because the type is optional.
  CB_TypFormulareProhlidky->setCurrentIndex(-1);
  CB_TypFormulareProhlidky->installEventFilter(this);
  CB_TypFormulareProhlidky->setMinimumWidth(260);
  pridej(QStringLiteral("Typ formuláře:"), CB_TypFormulareProhlidky, "CB_TypFormulareProhlidky");
  obsah()->addWidget(new QLabel(QStringLiteral("Šablona periodické prohlídky"), this));
  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("P_Sablona"));
  panel->setMinimumSize(560, 220);
  auto *lp = new QVBoxLayout(panel);
  lp->setContentsMargins(0, 0, 0, 0);
  HX_FR_RichView = new THX_F_RichView(panel);
  HX_FR_RichView->setObjectName(QStringLiteral("HX_F_CISPROHL03_HX_FR_RichView"));
  lp->addWidget(HX_FR_RichView);
  // The stretch factor gives the template the extra height when the window is enlarged.
  obsah()->addWidget(panel, 1);
  // FrameCreate is paired with FrameDestroy in the destructor.
  HX_FR_RichView->FrameCreate(this);
  HX_FR_RichView->FrameResize();
  // Bound fields travel through naplnOvladace and ctiOvladace. The two combo boxes and the
  // template are not bound, so napln and kontroluj must each handle them; a new unbound control
  // needs a line in both.
  vaz(E_nazev, QStringLiteral("nazev"));
  vaz(E_pracoviste, QStringLiteral("pracoviste"), true);
  vaz(E_Roky, QStringLiteral("roky"));
  vaz(E_Mesice, QStringLiteral("mesice"));
  vaz(E_Tydny, QStringLiteral("tydny"));
  vaz(E_OdRoku, QStringLiteral("odRoku"));
  vaz(E_DoRoku, QStringLiteral("doRoku"));
  vaz(E_DobaOsetreni, QStringLiteral("dobaOsetreni"));
  vaz(CB_Aktivni, QStringLiteral("aktivni"));
  vaz(CB_Neplatna, QStringLiteral("neplatna"));
  m_poleKodu = E_nazev;
  m_poleNazvu = E_nazev;
  // An invalid check can't be active, so ticking one box disables the other. This changes only
  // whether the box can be used, not its tick; kontroluj clears the value. The mode test keeps the
  // box disabled in the read-only detail.
  connect(CB_Neplatna, &QCheckBox::toggled, CB_Aktivni, [this](bool on) { CB_Aktivni->setEnabled(!on && TypOperace != OperaceDetail); });
  resize(760, 680);
}

// The frame is closed here while it still exists; Qt deletes the child widgets later, in the base
// class destructor.
THX_F_CISPROHL03::~THX_F_CISPROHL03() {
  if (HX_FR_RichView)
    HX_FR_RichView->FrameDestroy();
}

bool THX_F_CISPROHL03::Detail(TRec_CisProhlidky &Rec) {
  Akt_Rec_CisProhlidky = Rec;
  otevri(OperaceDetail, Rec.id);
  // Viewing never changes the record, so the result is false however the window was closed.
  return false;
}

bool THX_F_CISPROHL03::OpravaProhlidky(TRec_CisProhlidky &Rec) {
  Akt_Rec_CisProhlidky = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  // Akt_Rec_CisProhlidky now holds the row as stored, because poUlozeni reloaded it; on cancel Rec
  // is not touched.
  Rec = Akt_Rec_CisProhlidky;
  return true;
}

bool THX_F_CISPROHL03::NovaProhlidka(TRec_CisProhlidky &Rec) {
  Akt_Rec_CisProhlidky = TRec_CisProhlidky{};
  // A new check is offered as active; napln later shows this preset in the checkbox.
  Akt_Rec_CisProhlidky.aktivni = true;
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisProhlidky;
  return true;
}

void THX_F_CISPROHL03::nastavRezim() {
  const bool jenCteni = TypOperace == OperaceDetail;
  // The text fields become read-only instead of disabled, so their content can still be selected
  // and copied; the remaining controls are disabled.
  for (QLineEdit *e : {static_cast<QLineEdit *>(E_nazev), static_cast<QLineEdit *>(E_pracoviste)})
    e->setReadOnly(jenCteni);
  for (QWidget *w : std::initializer_list<QWidget *>{CB_Typ, E_Roky, E_Mesice, E_Tydny, E_OdRoku, E_DoRoku, E_DobaOsetreni,
                                                       CB_Aktivni, CB_Neplatna, CB_TypFormulareProhlidky})
    w->setEnabled(!jenCteni);
  // Relies on the frame having a QTextEdit among its children, as the result of findChild is used
  // directly.
  HX_FR_RichView->findChild<QTextEdit *>()->setReadOnly(jenCteni);
  HX_FR_RichView->UmozniZakazFunkce(false);
  Act_Ulozit->setEnabled(!jenCteni);
}

void THX_F_CISPROHL03::napln() {
  naplnOvladace(Akt_Rec_CisProhlidky);
  CB_Typ->setCurrentIndex(-1);
  NastavKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyProhlidek")), CB_Typ, Akt_Rec_CisProhlidky.typ);
  // For a record without a form type no lookup follows, so this reset is what removes the choice
  // of the previously shown record.
  CB_TypFormulareProhlidky->setCurrentIndex(-1);
  // The codebook is searched by text, so the identifier is written with braces and in upper case,
  // such as {0A1B...}; kontroluj turns the chosen code back into a QUuid.
  if (!Akt_Rec_CisProhlidky.typFormulareProhlidky.isNull())
    NastavKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyFormularuProhlidek")), CB_TypFormulareProhlidky,
                       Akt_Rec_CisProhlidky.typFormulareProhlidky.toString(QUuid::WithBraces).toUpper());
  HX_FR_RichView->SetContent(Akt_Rec_CisProhlidky.sablona);
  // Set explicitly because toggled is emitted only on a change: if the box was already ticked and
  // the record is invalid too, the connected handler would not run.
  CB_Aktivni->setEnabled(!CB_Neplatna->isChecked() && TypOperace != OperaceDetail);
}

void THX_F_CISPROHL03::naplnZeZaznamu(const QSqlRecord &radek) {
  NaplnRec_CisProhlidky(radek, Akt_Rec_CisProhlidky);
  napln();
}

// Takes the same path as a loaded record, showing the defaults that NovaProhlidka prepared.
void THX_F_CISPROHL03::naplnNovy() { napln(); }

ChybaZadani THX_F_CISPROHL03::kontroluj() {
  // Copying the loaded record first keeps the id and other values without a control; the input
  // then overwrites the rest.
  Rec_CisProhlidky = Akt_Rec_CisProhlidky;
  ctiOvladace(Rec_CisProhlidky);
  Rec_CisProhlidky.typ = ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyProhlidek")), CB_Typ);
  const QString forma = ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyFormularuProhlidek")), CB_TypFormulareProhlidky);
  // With no form chosen, text that is not a valid identifier becomes a null QUuid, which napln
  // shows as an empty choice.
  Rec_CisProhlidky.typFormulareProhlidky = QUuid::fromString(forma);
  // The disabled active box may still be ticked, so the flag is cleared here: input of active and
  // invalid is saved as inactive and invalid.
  if (Rec_CisProhlidky.neplatna)
    Rec_CisProhlidky.aktivni = false;
  Rec_CisProhlidky.sablona = HX_FR_RichView->GetContent();
  return KontrolaProhlidky(dbZapisu(), Rec_CisProhlidky);
}

// Stores what kontroluj prepared, so it depends on that check having run; the last argument is
// true for a new record.
QSqlRecord THX_F_CISPROHL03::zapis(const QSqlDatabase &db) { return UlozProhlidku(db, Rec_CisProhlidky, !jeOprava()); }

// Takes over the row as stored, which OpravaProhlidky and NovaProhlidka then return to the caller.
void THX_F_CISPROHL03::poUlozeni(const QSqlRecord &radek) { NaplnRec_CisProhlidky(radek, Akt_Rec_CisProhlidky); }
