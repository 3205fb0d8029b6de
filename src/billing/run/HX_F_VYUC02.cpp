// The billing run: the batches assembled with the wizard's conditions, then after each batch file the file itself,
// the invoices and capitation invoices of its batches, and the e-submissions.
#include "billing/run/HX_F_VYUC02.h"

#include "billing/run/HX_F_FAK03.h"
#include "billing/run/HX_F_VYUC04.h"
#include "billing/run/HX_F_VYUC06.h"
#include "billing/run/HX_F_ZPKOM01.h"
#include "billing/run/dopodani.h"
#include "billing/run/fakturace.h"
#include "billing/run/portal_podani.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/Parametry.h"
#include "patients/register/kapitace.h"
#include "ui/infra/zprava.h"

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

// Runs the whole billing inside one modal window: the conditions are stored, a one-shot timer
// starts the work once the modal loop turns, and the batch builder reports back through a set of
// hooks. Batches move through two member lists: those waiting for a file are collected in
// PoleDavekProExport, and a written file passes them on to PoleDavekProFakturu, from which the
// invoices are made. The step that consumes a list empties it before working, so a failed batch
// isn't picked up again at the next file boundary. Three error flags and the export settings, with
// their running file counter, are shared by the steps.
HX_FORMULAR(THX_F_VYUC02, HX_F_VYUC02)

using namespace hx::billing;

namespace {

const QString kTitulek = QStringLiteral("Vyúčtování péče zdravotním pojišťovnám");

// Returns the same pointer it was given, so a widget can be created, named, stored in its member
// and laid out in one expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QString::fromLatin1(nazev));
  return w;
}

} // namespace

// The form works on its own named connection, attached here through the data module and ended in
// the destructor; both places allow for the data module being absent.
THX_F_VYUC02::THX_F_VYUC02(QWidget *parent) : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_VYUC02")) {
  setObjectName(QStringLiteral("HX_F_VYUC02"));
  setFormCaption(kTitulek);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  if (HX_F_DM)
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
  auto *l = new QVBoxLayout(this);
  l->addWidget(L_Pojistovna = pojmenuj(new QLabel(this), "L_Pojistovna"));
  l->addWidget(L_Davka = pojmenuj(new QLabel(this), "L_Davka"));
  l->addWidget(L_Celkem = pojmenuj(new QLabel(this), "L_Celkem"));
  l->addWidget(L_Faze = pojmenuj(new QLabel(this), "L_Faze"));
  l->addWidget(PB_Prubeh = pojmenuj(new QProgressBar(this), "PB_Prubeh"));
  setMinimumWidth(520);
  Timer1 = pojmenuj(new QTimer(this), "Timer1");
  // One shot is enough: a repeating timer could start a second run while the first is pumping
  // events.
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, [this] { ProvedVyuctovani(); });
}

THX_F_VYUC02::~THX_F_VYUC02() {
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

void THX_F_VYUC02::ZpracujVyuctovani(const THX_F_VYUC01_Nastaveni &n) {
  Nastaveni = n;
  // Started before ShowModal because that call holds control until the window closes; the timeout
  // is then delivered by the modal loop, with the window already up.
  Timer1->start();
  ShowModal();
}

// Called when a batch begins. It reads the insurer's name from the database, which is why the
// frequent refresh of the totals goes through zobrazSoucty alone.
void THX_F_VYUC02::zobrazDavku(const TRec_PojDavky &d) {
  const TRec_CisPoj poj = NactiPojistovnu(db(), d.kodpoj);
  L_Pojistovna->setText(d.kodpoj + QStringLiteral(" - ") + poj.nazev);
  zobrazSoucty(d);
  // Lets the labels repaint during the long run while keeping clicks and keys out, so the user
  // can't close the window or start something in the middle of a batch.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Restarts the clock that the totals hook checks, so the next repaint of growing totals waits at
  // least 100 ms.
  m_posledniZobrazeni.start();
}

void THX_F_VYUC02::zobrazSoucty(const TRec_PojDavky &d) {
  // The texts go into one multi-argument arg call, which substitutes them together; a percent sign
  // with a digit inside the note is therefore not taken for another placeholder.
  L_Davka->setText(QStringLiteral("Dávka č. %1, typ %2, charakter %3, DP %4, %5, hodnota bodu %6")
                       .arg(d.davka)
                       .arg(d.typ, d.charakter, d.druhpoj, d.pozn, d.sazbod.toString(2)));
  // Both kinds of points are priced at the same rate. With body 1000, katb 200, a rate of 1.10,
  // zum 50, pma 30 and pau 0, the total is 1200 * 1.10 + 80 = 1400.00. Rounding to whole points
  // affects just the displayed count, not the money.
  const double body = d.body + d.katb;
  L_Celkem->setText(QStringLiteral("Dokladů: %1, bodů: %2, ZUM: %3, celkem: %4 Kč")
                        .arg(d.pocet)
                        .arg(qRound64(body))
                        .arg(d.zum.toString(2),
                             (Currency::fromDouble(body).value_or(Currency()) * d.sazbod + d.pma + d.zum + d.pau).toString(2)));
}

void THX_F_VYUC02::ProvedVyuctovani() {
  Timer1->stop();
  // The lists, flags and export settings are members, so they are reset here before anything from
  // this run is added.
  chybaPriSestaveni = chybaPriFakturaci = chybaPriVlozeniMedia = false;
  PoleSestavenychDavek.clear();
  PoleDavekProExport.clear();
  PoleDavekProFakturu.clear();
  HX_F_VYUC04_Nastaveni = {};
  HX_F_VYUC04_Nastaveni.CilDavek = Nastaveni.cilDavek;
  HX_F_VYUC04_Nastaveni.AutomatickyCislovat = Nastaveni.automatickyCislovat;
  try {
    L_Faze->setText(QStringLiteral("Načítání dokladů ke zpracování..."));
    // A run that writes its files reads its documents and lines once: the files are written from them.
    const auto nactene = Nastaveni.automatickyExportovat ? std::make_shared<TDokladyBehu>() : nullptr;
    // The export window gets the loaded documents through these settings, sharing ownership with
    // the local pointer; it is null when no files are to be written.
    HX_F_VYUC04_Nastaveni.NacteneDoklady = nactene;
    QList<TRec_MD_Doklad> doklady = NactiDoklady(db(), Nastaveni, nactene.get());
    L_Faze->setText(QStringLiteral("Třídění načtených dokladů..."));
    SetridDoklady(doklady, Nastaveni.typDeleniDavek);
    L_Faze->setText(QStringLiteral("Sestavování dávek..."));
    // The maximum is kept at 1 or more because a range of 0 to 0 turns a QProgressBar into a busy
    // indicator.
    PB_Prubeh->setRange(0, int(qMax<qsizetype>(doklady.size(), 1)));
    TSestaveniDavek s(db(), Nastaveni,
                      HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.datoveRozhrani
                                                        : DatoveRozhrani_DR62_012025,
                      HX_F_DM ? HX_F_DM->Rec_CisRada_Davky : TRec_CisRada{});
    // The hooks capture this and the builder by reference, so they are valid only within this
    // call, and the builder has to be declared before them.
    TKrokyVyuctovani k;
    k.zobrazDavku = [this](const TRec_PojDavky &d) { zobrazDavku(d); };
    k.zobrazSoucty = [this](const TRec_PojDavky &d) {
      zobrazSoucty(d);
      // Drawn a few times a second: a run of many documents is not slowed by painting each.
      if (!m_posledniZobrazeni.isValid() || m_posledniZobrazeni.elapsed() >= 100) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_posledniZobrazeni.start();
      }
    };
    // Checks the medium for the first file; later files are checked in the boundary hook, after
    // the previous file is finished.
    k.prvniDavka = [this](const TRec_PojDavky &d) {
      if (!overMedium(d)) {
        chybaPriVlozeniMedia = true;
        return false;
      }
      return true;
    };
    // Moves the builder's finished batches into the form's list and clears the source, so that no
    // batch is collected twice. Returning false asks for the run to stop.
    k.hraniceSouboru = [this, &s](const TRec_PojDavky &nova) {
      PoleSestavenychDavek = s.PoleSestavenychDavek;
      PoleDavekProExport << s.PoleDavekProExport;
      s.PoleDavekProExport.clear();
      // Without file export the collected batches are dropped here. The invoice list is filled
      // only by a successful export, so such a run makes no invoices either.
      if (!Nastaveni.automatickyExportovat) {
        PoleDavekProExport.clear();
        return true;
      }
      // The batch just written is part of the file being collected; a new file starts with `nova`.
      if (!JeNovySouborDavek(PoleDavekProExport, nova, Nastaveni.typDeleniSouboru))
        return true;
      // The finished file is exported, invoiced and submitted before the user is asked for a
      // medium for the next one.
      if (!zpracujSoubor(true))
        return false;
      if (!overMedium(nova)) {
        chybaPriVlozeniMedia = true;
        return false;
      }
      return true;
    };
    // The last file has no following batch to mark its boundary, so it is written here. Passing
    // false means a failure is recorded without asking whether to continue.
    k.konecBehu = [this, &s] {
      PoleSestavenychDavek = s.PoleSestavenychDavek;
      PoleDavekProExport << s.PoleDavekProExport;
      s.PoleDavekProExport.clear();
      if (Nastaveni.automatickyExportovat && !PoleDavekProExport.isEmpty())
        zpracujSoubor(false);
    };
    k.krok = [this](int i) { PB_Prubeh->setValue(i); };
    s.SestavDavky(doklady, k, nactene.get());
    HX_F_VYUC04_Nastaveni.NacteneDoklady.reset();
    PoleSestavenychDavek = s.PoleSestavenychDavek;
    if (!chybaPriSestaveni && !chybaPriFakturaci && !chybaPriVlozeniMedia)
      hx::ui::informace(this, QStringLiteral("Sestavení dávek dokladů"),
                        QStringLiteral("Sestavení dávek dokladů bylo dokončeno"));
    // Batches still waiting for their invoice (a file whose invoice was not made at its boundary).
    if (!PoleDavekProFakturu.isEmpty() && Nastaveni.automatickyFakturovat) {
      TRec_Faktury f, kf;
      QByteArray fs, ks;
      bool obdobni = false;
      if (vytvorFaktury(f, fs, kf, ks, obdobni) && Nastaveni.automatickyVytvaretPodani) {
        if (!f.id.isNull() && !fs.isEmpty())
          vytvorPodani({}, {}, f, fs, obdobni);
        if (!kf.id.isNull() && !ks.isEmpty())
          vytvorPodani({}, {}, kf, ks, false);
      }
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Sestavení dávek dokladů"),
                                QString::fromUtf8(e.what()) + QStringLiteral("\n\nRozpracovaná dávka nebyla uložena.")});
  }
  // Repeated after the try block because an exception skips the release above; otherwise the
  // settings would keep all the loaded documents in memory.
  HX_F_VYUC04_Nastaveni.NacteneDoklady.reset();
  L_Faze->clear();
  Zavri();
}

// True when writing may go on. Output type 2 is the one that needs the user to insert a medium.
// Once an output type is set in the export settings it decides; until then the target folder is
// examined. A stream output, for example, gives 1 and passes without a prompt.
bool THX_F_VYUC02::overMedium(const TRec_PojDavky &d) {
  if (!Nastaveni.automatickyExportovat)
    return true;
  qint32 typ = 1;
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
  // Copied and cleared before the export, so after a failure the next file starts with its own
  // batches only.
  const QList<TRec_PojDavky> davky = PoleDavekProExport;
  PoleDavekProExport.clear();
  if (davky.isEmpty())
    return false;
  HX_F_VYUC04_Nastaveni.ExportovaneDavky = davky;
  HX_F_VYUC04_Nastaveni.CilDavek = Nastaveni.cilDavek;
  HX_F_VYUC04_Nastaveni.AutomatickyCislovat = Nastaveni.automatickyCislovat;
  bool elektronicky = false;
  try {
    HX_F_VYUC04_Nastaveni.moznostExportuFaktury =
        Nastaveni.automatickyExportovatFaktury && MoznostFakturace(db(), davky, Nastaveni.obdZprac).moznost;
    // The first batch's insurer decides for the whole file whether it is written into the stream.
    elektronicky = Nastaveni.automatickyVytvaretPodani && ZjistiElektronickePodaniPojistovny(db(), davky.first().kodpoj);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při exportu souboru dávek"), e.zprava()});
    return false;
  }
  HX_F_VYUC04_Nastaveni.TypVystupuSouboru = elektronicky ? VystupSouboruStream : VystupSouboruNone;
  QBuffer b(&stream);
  b.open(QIODevice::WriteOnly);
  Vytvor_HX_F_VYUC04();
  const bool ok = HX_F_VYUC04 && HX_F_VYUC04->ExportDavek(HX_F_VYUC04_Nastaveni, &b);
  Uvolni_HX_F_VYUC04();
  if (!ok)
    return false;
  // The GUID and the batches passed on to invoicing are read from the settings, not from the local
  // copy, because the export works on the list held there.
  soubor = HX_F_VYUC04_Nastaveni.ExportovaneDavky.first().soubor;
  PoleDavekProFakturu << HX_F_VYUC04_Nastaveni.ExportovaneDavky;
  return true;
}

bool THX_F_VYUC02::zpracujSoubor(bool hranice) {
  // Taken before the export empties the list, which must not be empty here. The copy has no file
  // GUID yet, so it is added once the export succeeds.
  TRec_PojDavky exportovana = PoleDavekProExport.first();
  QByteArray davky;
  QUuid soubor;
  if (!exportujDavky(davky, soubor)) {
    if (!hranice) {
      chybaPriSestaveni = true;
      return false;
    }
    // Answering Yes abandons this file, with no invoice or submission for it, and the run goes on
    // to the next one.
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba při exportu souboru dávek"),
                                    QStringLiteral("Při exportu souboru dávek došlo k chybě.\n\nPřejete si pokračovat ve "
                                                   "vyúčtování?"),
                                    QMessageBox::Yes | QMessageBox::No}) == QMessageBox::No) {
      chybaPriSestaveni = true;
      return false;
    }
    return true;
  }
  exportovana.soubor = soubor;
  TRec_Faktury faktura, kapitace;
  QByteArray faktury, kapitaceStream;
  bool obdobni = false, bezFaktury = false;
  if (Nastaveni.automatickyFakturovat && !vytvorFaktury(faktura, faktury, kapitace, kapitaceStream, obdobni)) {
    // Invoicing can fail on the main invoice or just on the separate capitation one. A null id
    // means the main one is missing, which holds back the batch file's submission; if only the
    // capitation invoice failed and the user goes on, the batch file and its invoice are still
    // submitted.
    bezFaktury = faktura.id.isNull();
    if (!hranice ||
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Přerušení fakturace"),
                                    QStringLiteral("Při fakturaci péče, výkonů došlo k přerušení.\n\nPřejete si "
                                                   "pokračovat ve vyúčtování?"),
                                    QMessageBox::Yes | QMessageBox::No}) == QMessageBox::No)
      chybaPriFakturaci = true;
  }
  // With invoicing switched off, the batch file is submitted alone. The capitation invoice always
  // gets a submission of its own and depends only on having an id and data.
  if (Nastaveni.automatickyVytvaretPodani) {
    // A failed invoice keeps its batch file out of a submission: the two go to the insurer together.
    if (((exportovana.davka != 0 && !davky.isEmpty()) || (!faktura.id.isNull() && !faktury.isEmpty())) &&
        !chybaPriFakturaci && !bezFaktury)
      vytvorPodani(exportovana, davky, faktura, faktury, obdobni);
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
    // The callback computes the capitation for the batch's year and month, the doctor's icp and
    // the insurer. A database error there yields no amount instead of ending the whole proposal.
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
  // Nothing to invoice counts as success; the caller recognises it by the ids that stay null.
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
  // Clearing the record gives the caller a null id, its sign that no invoice was made.
  if (!ok)
    faktura = {};
  neexpAutFakObdZP = navrh.obdobniNeexportovat;
  // Attempted even when the main invoice failed. If the counter stands at 7, the main invoice is
  // given 7 and this one 8, and 8 stays in the shared settings.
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
    ok = ok && k;
  }
  return ok;
}

// An empty batch stream selects the invoice-only submission, which is how the capitation invoice
// is sent. The record filled on creation is then handed to the sending window, but only if
// creation succeeded and automatic sending is on.
void THX_F_VYUC02::vytvorPodani(const TRec_PojDavky &davka, const QByteArray &davky, const TRec_Faktury &faktura,
                                const QByteArray &faktury, bool neexpAutFakObdZP) {
  TRec_Podani p;
  Vytvor_HX_F_ZPKOM02();
  const bool vytvoreno = HX_F_ZPKOM02 && (davky.isEmpty() ? HX_F_ZPKOM02->VytvorElPodani(faktura, faktury, p)
                                                          : HX_F_ZPKOM02->VytvorElPodani(davka, davky, faktura, faktury,
                                                                                         neexpAutFakObdZP, p));
  Uvolni_HX_F_ZPKOM02();
  if (!vytvoreno || !Nastaveni.podaniAutomatickyOdesilat)
    return;
  Vytvor_HX_F_ZPKOM01();
  if (HX_F_ZPKOM01)
    HX_F_ZPKOM01->ElPodani(p);
  Uvolni_HX_F_ZPKOM01();
}
