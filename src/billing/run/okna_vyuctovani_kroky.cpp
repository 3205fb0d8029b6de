// The steps of the billing run after each batch file: the file itself, the invoices and capitation invoices of its
// batches, the e-submissions, and the prompt for a diskette before the next file.
#include "billing/run/HX_F_FAK03.h"
#include "billing/run/HX_F_VYUC04.h"
#include "billing/run/HX_F_ZPKOM01.h"
#include "billing/run/dopodani.h"
#include "billing/run/fakturace.h"
#include "billing/run/HX_F_VYUC01.h"
#include "billing/run/portal_podani.h"

#include "core/common/HX_U_FCE_System.h"
#include "patients/register/kapitace.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtCore/QBuffer>
#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Carries each finished group of batches through export, invoicing and electronic submission.
// `zpracujSoubor` drives the chain: `exportujDavky` empties `PoleDavekProExport` and passes the
// exported batches on in `PoleDavekProFakturu`, which `vytvorFaktury` empties in turn, and
// `vytvorPodani` sends off the resulting streams. The shared `HX_F_VYUC04_Nastaveni` carries the
// output type and file counter from the export to the invoices, so the export must come first.
// `overMedium` stands apart and asks for a diskette through the small dialog defined here.
HX_FORMULAR(THX_F_VYUC06, HX_F_VYUC06)

using namespace hx::billing;

namespace {

const QString kTitulekVyuctovani = QStringLiteral("Vyúčtování péče zdravotním pojišťovnám");

} // namespace

THX_F_VYUC06::THX_F_VYUC06(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_VYUC06"));
  setFormCaption(kTitulekVyuctovani);
  setBorderStyle(bsDialog);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  L_Vyzva = new QLabel(this);
  L_Vyzva->setObjectName(QStringLiteral("L_Vyzva"));
  QFont f = L_Vyzva->font();
  f.setBold(true);
  L_Vyzva->setFont(f);
  L_Pojistovna = new QLabel(this);
  L_Pojistovna->setObjectName(QStringLiteral("L_Pojistovna"));
  L_Davka = new QLabel(this);
  L_Davka->setObjectName(QStringLiteral("L_Davka"));
  l->addWidget(L_Vyzva);
  l->addWidget(L_Pojistovna);
  l->addWidget(L_Davka);
  Act_Pokracovat = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Pokracovat"), QStringLiteral("Pokračovat"),
                                           QStringLiteral("Pokračovat v procesu vyúčtování"));
  Act_Prerusit = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Prerusit"), QStringLiteral("Přerušit"),
                                         QStringLiteral("Přerušit proces vyúčtování"));
  auto *t = new QHBoxLayout;
  t->addStretch();
  for (QAction *a : {Act_Pokracovat, Act_Prerusit}) {
    addAction(a);
    auto *b = new QPushButton(a->text(), this);
    // Cuts the four characters of "Act_", so `Act_Pokracovat` gets the button `B_Pokracovat`.
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setToolTip(a->toolTip());
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    t->addWidget(b);
  }
  l->addLayout(t);
  // The dialog closes with success only once the target is ready. Otherwise it warns and stays
  // open, so the user can insert the medium and try again.
  connect(Act_Pokracovat, &QAction::triggered, this, [this] {
    if (JeDiskPripraven(CilDavek)) {
      VysledekVyzvyVlozeniMedia = true;
      Zavri();
      return;
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Příprava média pro zápis souboru dávek"),
                                QStringLiteral("Vložte disketu do mechaniky ") + disk() +
                                    QStringLiteral(" a pokračujte v procesu vyúčtování.")});
  });
  // Interrupting needs a confirmation, with No preselected; a refusal returns to the open prompt.
  connect(Act_Prerusit, &QAction::triggered, this, [this] {
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Přerušení procesu vyúčtování"),
                                    QStringLiteral("Opravdu si přejete přerušit proces vyúčtování?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
      return;
    VysledekVyzvyVlozeniMedia = false;
    Zavri();
  });
}

QString THX_F_VYUC06::disk() const {
  // "A:\" names its drive; on this system a folder stands for it.
  const int dvojtecka = CilDavek.indexOf(QLatin1Char(':'));
  // A colon in second place marks a drive, so "a:\davky" is shown as "A:". A path without one is
  // shown whole.
  return dvojtecka == 1 ? CilDavek.left(2).toUpper() : CilDavek;
}

// Blocks until the dialog is closed and returns true only if the user continued with a ready
// medium.
bool THX_F_VYUC06::VyzvaVlozeniMedia(const TRec_PojDavky &davka, const QString &cil) {
  Rec_PojDavky = davka;
  // Must be set before the texts are built, as `disk()` reads it, and so does the readiness test
  // behind the continue button.
  CilDavek = cil;
  // Reset on each call, so closing the window without choosing an action counts as an
  // interruption.
  VysledekVyzvyVlozeniMedia = false;
  L_Vyzva->setText(QStringLiteral("Vložte disketu do mechaniky ") + disk() +
                   QStringLiteral(" a pokračujte v procesu vyúčtování"));
  // Without the data module the record stays empty and the label shows the insurer's code without
  // a name.
  const TRec_CisPoj poj = HX_F_DM ? NactiPojistovnu(HX_F_DM->ADO_Spojeni(), davka.kodpoj) : TRec_CisPoj{};
  L_Pojistovna->setText(davka.kodpoj + QStringLiteral(" - ") + poj.nazev);
  L_Davka->setText(QStringLiteral("Typ %1, charakter %2, DP %3, %4, hodnota bodu %5")
                       .arg(davka.typ, davka.charakter, davka.druhpoj, davka.pozn, davka.sazbod.toString(2)));
  QApplication::beep();
  ShowModal();
  return VysledekVyzvyVlozeniMedia;
}

// True means the run may go on, which includes the cases where no prompt is needed.
bool THX_F_VYUC02::overMedium(const TRec_PojDavky &d) {
  if (!Nastaveni.automatickyExportovat)
    return true;
  qint32 typ = 1;
  // An output type already set in the shared settings takes precedence; only without one is the
  // medium worked out from the target path. Type 2 is the diskette, the one case that prompts.
  if (HX_F_VYUC04_Nastaveni.TypVystupuSouboru != VystupSouboruNone)
    typ = HX_F_VYUC04_Nastaveni.TypVystupuSouboru == VystupSouboruNaDisketu ? 2 : 1;
  else
    ZjistiTypMedia(Nastaveni.cilDavek, typ);
  if (typ != 2)
    return true;
  Vytvor_HX_F_VYUC06();
  const bool ok = HX_F_VYUC06 && HX_F_VYUC06->VyzvaVlozeniMedia(d, Nastaveni.cilDavek);
  Uvolni_HX_F_VYUC06();
  return ok;
}

bool THX_F_VYUC02::exportujDavky(QByteArray &stream, QUuid &soubor) {
  // The list is copied and emptied before anything can fail, so batches of a failed export do not
  // slip into the next file.
  const QList<TRec_PojDavky> davky = PoleDavekProExport;
  PoleDavekProExport.clear();
  if (davky.isEmpty())
    return false;
  HX_F_VYUC04_Nastaveni.ExportovaneDavky = davky;
  HX_F_VYUC04_Nastaveni.CilDavek = Nastaveni.cilDavek;
  HX_F_VYUC04_Nastaveni.AutomatickyCislovat = Nastaveni.automatickyCislovat;
  bool elektronicky = false;
  // Both checks are skipped when their setting is off. A database error in either is reported here
  // and ends as a failed export, before the export window is created.
  try {
    HX_F_VYUC04_Nastaveni.moznostExportuFaktury =
        Nastaveni.automatickyExportovatFaktury && MoznostFakturace(db(), davky, Nastaveni.obdZprac).moznost;
    // The first batch speaks for the whole file, which relies on a file holding one insurer;
    // `JeNovySouborDavek` splits at a change of `kodpoj`.
    elektronicky = Nastaveni.automatickyVytvaretPodani && ZjistiElektronickePodaniPojistovny(db(), davky.first().kodpoj);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při exportu souboru dávek"), e.zprava()});
    return false;
  }
  // For an electronic submission the output is directed to the stream, which the caller later
  // hands to `vytvorPodani`.
  HX_F_VYUC04_Nastaveni.TypVystupuSouboru = elektronicky ? VystupSouboruStream : VystupSouboruNone;
  QBuffer b(&stream);
  b.open(QIODevice::WriteOnly);
  Vytvor_HX_F_VYUC04();
  const bool ok = HX_F_VYUC04 && HX_F_VYUC04->ExportDavek(HX_F_VYUC04_Nastaveni, &b);
  Uvolni_HX_F_VYUC04();
  if (!ok)
    return false;
  // The batches are read back from the settings rather than from `davky`, because the file's
  // identifier is taken from there. They are queued for invoicing only after a successful export.
  soubor = HX_F_VYUC04_Nastaveni.ExportovaneDavky.first().soubor;
  PoleDavekProFakturu << HX_F_VYUC04_Nastaveni.ExportovaneDavky;
  return true;
}

// Returns false when the run must stop. With `hranice` set the user may choose to go on after a
// failure; without it a failure stops the run with no question. `PoleDavekProExport` must not be
// empty, as its first batch is read at once.
bool THX_F_VYUC02::zpracujSoubor(bool hranice) {
  // Copied now because `exportujDavky` empties the list.
  TRec_PojDavky exportovana = PoleDavekProExport.first();
  QByteArray davky;
  QUuid soubor;
  if (!exportujDavky(davky, soubor)) {
    if (!hranice) {
      chybaPriSestaveni = true;
      return false;
    }
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při exportu souboru dávek"),
                                    QStringLiteral("Při exportu souboru dávek došlo k chybě.\n\nPřejete si pokračovat ve "
                                                   "vyúčtování?"),
                                    QMessageBox::Yes | QMessageBox::No}) == QMessageBox::No) {
      chybaPriSestaveni = true;
      return false;
    }
    // Going on after a failed export leaves out the invoices and submission of this file too.
    return true;
  }
  exportovana.soubor = soubor;
  TRec_Faktury faktura, kapitace;
  QByteArray faktury, kapitaceStream;
  bool obdobni = false, bezFaktury = false;
  if (Nastaveni.automatickyFakturovat && !vytvorFaktury(faktura, faktury, kapitace, kapitaceStream, obdobni)) {
    // Tells a missing main invoice from a failed capitation invoice. If only the latter failed,
    // `faktura.id` is still set, and once the user agrees to continue, the batch file and its
    // invoice are still submitted.
    bezFaktury = faktura.id.isNull();
    if (!hranice ||
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přerušení fakturace"),
                                    QStringLiteral("Při fakturaci péče, výkonů došlo k přerušení.\n\nPřejete si "
                                                   "pokračovat ve vyúčtování?"),
                                    QMessageBox::Yes | QMessageBox::No}) == QMessageBox::No)
      chybaPriFakturaci = true;
  }
  if (Nastaveni.automatickyVytvaretPodani) {
    // A failed invoice keeps its batch file out of a submission: the two go to the insurer together.
    if (((exportovana.davka != 0 && !davky.isEmpty()) || (!faktura.id.isNull() && !faktury.isEmpty())) &&
        !chybaPriFakturaci && !bezFaktury)
      vytvorPodani(exportovana, davky, faktura, faktury, obdobni);
    // The capitation invoice gets a submission of its own, without batches, and does not depend on
    // the outcome of the main invoice.
    if (!kapitace.id.isNull() && !kapitaceStream.isEmpty())
      vytvorPodani({}, {}, kapitace, kapitaceStream, false);
  }
  return !chybaPriFakturaci;
}

bool THX_F_VYUC02::vytvorFaktury(TRec_Faktury &faktura, QByteArray &fakturyStream, TRec_Faktury &kapitace,
                                 QByteArray &kapitaceStream, bool &neexpAutFakObdZP) {
  const QList<TRec_PojDavky> davky = PoleDavekProFakturu;
  PoleDavekProFakturu.clear();
  TNavrhFaktur navrh;
  try {
    // The callback supplies the capitation amount for a batch's month and the doctor on the rate.
    // Its own database error becomes an empty value and does not end the proposal, unlike an error
    // in the proposal itself, which is reported below.
    navrh = NavrhniFaktury(db(), davky, Nastaveni, [this](const TRec_PojDavky &d, const TRec_CisSaz &r) {
      hx::registr::THX_F_KAP02_Nastaveni k;
      k.obdobi = {d.rok, d.mesic};
      k.icp = r.kod_icl;
      k.kodPoj = d.kodpoj;
      try {
        const hx::registr::THX_F_KAP02_Vysledek v = hx::registr::SpocitejKapitaci(db(), k);
        return std::optional<Currency>(v.vyseKapitace);
      } catch (const EHX_Databaze &) {
        return std::optional<Currency>();
      }
    });
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přerušení fakturace"), e.zprava()});
    return false;
  }
  // Nothing to invoice is a success: `faktura` stays empty, and the caller can still submit the
  // batch file.
  if (!navrh.fakturovat)
    return true;
  THX_F_FAK03_Nastaveni n;
  n.AutomatickyExportovatFaktury = Nastaveni.automatickyExportovatFaktury;
  n.CilDavekFaktur = Nastaveni.cilDavek;
  n.TypVystupuSouboru = HX_F_VYUC04_Nastaveni.TypVystupuSouboru;
  n.CisloExportu = HX_F_VYUC04_Nastaveni.CisloExportu;
  n.AutomatickyCislovat = Nastaveni.automatickyCislovat;
  faktura = navrh.faktura;
  Vytvor_HX_F_FAK03();
  bool ok = HX_F_FAK03 && HX_F_FAK03->NovaAutomatickaFakturaDavky(faktura, davky, navrh.kapitace, n, fakturyStream);
  Uvolni_HX_F_FAK03();
  // Cleared on failure, because the caller recognises a missing invoice by its null identifier.
  if (!ok)
    faktura = {};
  neexpAutFakObdZP = navrh.obdobniNeexportovat;
  if (navrh.samostatnaKapitace) {
    // The capitation invoice takes the next file counter, and the run keeps it taken.
    n.CisloExportu = ++HX_F_VYUC04_Nastaveni.CisloExportu;
    kapitace = navrh.kapitacniFaktura;
    Vytvor_HX_F_FAK03();
    const bool k = HX_F_FAK03 &&
                   HX_F_FAK03->NovaAutomatickaFakturaObdobi(kapitace, navrh.kapitacniPolozka, {}, n, kapitaceStream);
    Uvolni_HX_F_FAK03();
    if (!k)
      kapitace = {};
    // The capitation invoice is attempted even when the main one failed, but the result is true
    // only if both succeeded.
    ok = ok && k;
  }
  return ok;
}

void THX_F_VYUC02::vytvorPodani(const TRec_PojDavky &davka, const QByteArray &davky, const TRec_Faktury &faktura,
                                const QByteArray &faktury, bool neexpAutFakObdZP) {
  TRec_Podani p;
  Vytvor_HX_F_ZPKOM02();
  // Empty batch data selects the submission that holds an invoice alone, the way the capitation
  // invoice goes; `neexpAutFakObdZP` then plays no part.
  const bool vytvoreno = HX_F_ZPKOM02 && (davky.isEmpty() ? HX_F_ZPKOM02->VytvorElPodani(faktura, faktury, p)
                                                          : HX_F_ZPKOM02->VytvorElPodani(davka, davky, faktura, faktury,
                                                                                         neexpAutFakObdZP, p));
  Uvolni_HX_F_ZPKOM02();
  // With automatic sending off, the submission is created but not passed on for sending.
  if (!vytvoreno || !Nastaveni.podaniAutomatickyOdesilat)
    return;
  Vytvor_HX_F_ZPKOM01();
  if (HX_F_ZPKOM01)
    HX_F_ZPKOM01->ElPodani(p);
  Uvolni_HX_F_ZPKOM01();
}
