// The report host: loading, running, printing and exporting the one report of the program.
#include "print/HX_U_FastRep.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_clinical.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep03.h"
#include "print/HX_U_FastRep04.h"
#include "print/katalog_sablon.h"
#include "print/kresleni.h"
#include "print/nahled_reportu.h"
#include "platform/proces.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/HX_U_PRIL01.h"
#include "ui/infra/tisk_qt.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>

#include <cmath>
#include <stdexcept>

// Takes one template through loading, preparation and output. NastavTiskovouSablonu loads it and
// wipes the record binding, so NastavVazbuReportu has to come after it; variables are set before
// VytvorReport, which prepares the pages and hands them to printing or preview. Output goes
// through the function table of vystupSestavy(), whose entries can be replaced. FR_Report is the
// state shared by these steps, the designer and the functions that templates call. Saving the PDF
// to a record waits for a timer.
THX_F_FastRep *HX_F_FastRep = nullptr;

namespace {

/// What the template's events see: the report's variables.
class KontextPromennych : public hx::tisk::KontextVyrazu {
public:
  explicit KontextPromennych(const QMap<QString, QVariant> &p) : m_p(p) {}
  // The map's keys are case-sensitive but this lookup is not, hence the walk through them; of two
  // keys that differ in case alone, the first in key order wins.
  bool promenna(const QString &nazev, QVariant &v) const override {
    for (auto it = m_p.cbegin(); it != m_p.cend(); ++it)
      if (it.key().compare(nazev, Qt::CaseInsensitive) == 0) {
        v = it.value();
        return true;
      }
    return false;
  }
  bool pole(const QString &, const QString &, QVariant &) const override { return false; }

private:
  const QMap<QString, QVariant> &m_p;
};

void tiskniNaTiskarne(const hx::tisk::TPripravenaSestava &r, const QString &tiskarna, int kopie, bool dialog) {
  if (r.strany.isEmpty())
    return;
  const std::unique_ptr<hx::ui::TiskovaUloha> uloha = hx::ui::novaTiskovaUloha(true);
  if (!tiskarna.isEmpty())
    uloha->nastavTiskarnu(tiskarna);
  uloha->nastavNazevDokumentu(r.nazev);
  uloha->nastavCelouStranu(true);
  uloha->nastavKopie(std::max(1, kopie));
  uloha->nastavOboustranne(r.duplex());
  // The paper size is given with the short side first, and the orientation says the rest: a 297 x
  // 210 mm page becomes 210 x 297 mm with Landscape. A square page counts as portrait.
  const auto velikost = [&uloha](const hx::tisk::TPripravenaStrana &s) {
    uloha->nastavPapir(QPageSize(QSizeF(std::min(s.sirka, s.vyska), std::max(s.sirka, s.vyska)), QPageSize::Millimeter),
                       s.sirka > s.vyska ? QPageLayout::Landscape : QPageLayout::Portrait);
  };
  // The first page's paper has to be set before the painter begins, since that starts the first
  // page.
  velikost(r.strany.first());
  if (dialog && !uloha->dialog(nullptr))
    return;
  QPainter p;
  if (!p.begin(uloha->zarizeni()))
    throw std::runtime_error(QStringLiteral("Tiskárnu „%1“ nelze otevřít.").arg(uloha->tiskarna()).toStdString());
  for (qsizetype i = 0; i < r.strany.size(); ++i) {
    if (i > 0) {
      // Qt applies a new page layout from the next page on, so it is set before newPage().
      velikost(r.strany[i]);
      uloha->zarizeni()->newPage();
    }
    // The scale is device dots per millimetre: at 600 dpi, 600 / 25.4 is about 23.6.
    hx::tisk::nakresliStranu(p, r.strany[i], uloha->rozliseni() / 25.4);
  }
  p.end();
}

/// One raw job through the print system's spooler; the label printer gets the bytes as they are.
void rawTiskSpoolerem(const QString &tiskarna, const QString &nazevDokumentu, const QByteArray &data) {
  QProcess lp;
  // A job refused on its way (a write that failed, a spooler that hangs) does not leave lp behind.
  const auto konec = qScopeGuard([&lp] { hx::platform::UkonciProces(lp); });
  // The final dash makes lp read the job from standard input, and raw keeps the print system from
  // converting it.
  lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), tiskarna, QStringLiteral("-o"), QStringLiteral("raw"),
                                  QStringLiteral("-t"), nazevDokumentu, QStringLiteral("-")});
  if (!lp.waitForStarted())
    throw std::runtime_error("print error 0");
  if (lp.write(data) != data.size())
    throw std::runtime_error("print error 2");
  // Marks the end of the input; without it lp would go on waiting for data, and the wait below
  // would run its full 60 seconds into error 3.
  lp.closeWriteChannel();
  if (!lp.waitForFinished(60000))
    throw std::runtime_error("print error 3");
  // A printer that lp reports as missing gives the same error 0 as an lp that did not start; other
  // failures here give 4.
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
    throw std::runtime_error(lp.readAllStandardError().contains("does not exist") ? "print error 0" : "print error 4");
}

QString jmenoUzivatele() {
  if (!HX_F_DM)
    return {};
  return HX_F_DM->Rec_Akt_Uzivatel.prijmeni + QLatin1Char(' ') + HX_F_DM->Rec_Akt_Uzivatel.jmeno;
}

} // namespace

TVystupSestavy &vystupSestavy() {
  static TVystupSestavy v{
      &tiskniNaTiskarne,
      [](THX_F_FastRep &host) {
        TNahledReportu nahled;
        nahled.ZobrazSestavu(host.FR_Report.Pripravena, &host);
      },
      &rawTiskSpoolerem,
      [](THX_F_FastRep &) {
        Vytvor_HX_F_FastRep03();
        if (!HX_F_FastRep03)
          return false;
        HX_F_FastRep03->DesignReport();
        Uvolni_HX_F_FastRep03();
        // The result is read from the host, because the form is already released. spustNavrhar
        // sets the flag to false beforehand, so true means a save in this run.
        return HX_F_FastRep ? HX_F_FastRep->VysledekUlozeniTiskoveSablony : false;
      },
      [](const TRec_MultimDok &rec) {
        Vytvor_HX_F_PRIL01();
        if (!HX_F_PRIL01)
          return false;
        const bool ok = HX_F_PRIL01->NovaPrilohaAutomat(rec);
        Uvolni_HX_F_PRIL01();
        return ok;
      }};
  return v;
}

// Variables, Author and PrinterName stay, so a value from an earlier report remains until it is
// overwritten.
void TFR_Report::Clear() {
  Sablona = hx::tisk::TSablona();
  Pripravena = hx::tisk::TPripravenaSestava();
  Name.clear();
}

// If reading throws, the old template and its pages both stay. After a successful load the old
// pages are dropped, as they belong to the former template.
void TFR_Report::LoadFromStream(const QByteArray &sablona) {
  Sablona = hx::tisk::nactiSablonu(sablona);
  Pripravena = hx::tisk::TPripravenaSestava();
}

hx::tisk::TStranka *TFR_Report::PrvniStrana() { return Sablona.stranky.isEmpty() ? nullptr : &Sablona.stranky.first(); }

// The opening event runs before the pages are composed, so a function it calls, such as
// ZachyceniMalovanehoPodpisu, can still change an object of Sablona. The closing event runs last
// and finds Pripravena complete and named.
void TFR_Report::PrepareReport(hx::tisk::IZdrojDat *data) {
  const KontextPromennych k(Variables);
  hx::tisk::proved(Sablona.predPripravou, k);
  hx::tisk::TSestavovac s(Sablona, data, Variables);
  Pripravena = s.priprav();
  if (!Name.isEmpty())
    Pripravena.nazev = Name;
  hx::tisk::proved(Sablona.poPripraveni, k);
}

THX_F_FastRep::THX_F_FastRep(QObject *parent) : QObject(parent) {
  setObjectName(QStringLiteral("HX_F_FastRep"));
  TimerShowReport = new QTimer(this);
  TimerShowReport->setObjectName(QStringLiteral("TimerShowReport"));
  TimerShowReport->setInterval(100);
  TimerShowReport->setSingleShot(true);
  connect(TimerShowReport, &QTimer::timeout, this, &THX_F_FastRep::TimerShowReportTimer);
  Timer_UlozReport_MultimDok = new QTimer(this);
  Timer_UlozReport_MultimDok->setObjectName(QStringLiteral("Timer_UlozReport_MultimDok"));
  Timer_UlozReport_MultimDok->setInterval(500);
  Timer_UlozReport_MultimDok->setSingleShot(true);
  connect(Timer_UlozReport_MultimDok, &QTimer::timeout, this, &THX_F_FastRep::Timer_UlozReport_MultimDokTimer);
  hx::tisk::RegistrujFunkceSablon();
}

THX_F_FastRep::~THX_F_FastRep() {
  if (HX_F_FastRep == this)
    HX_F_FastRep = nullptr;
}

// The binding is cleared so that a PDF is not filed under the record of the previous report. An
// unreadable template throws and leaves the report empty.
void THX_F_FastRep::NastavTiskovouSablonu(const QByteArray &TiskovaSablona) {
  Vazba_pracoviste.clear();
  Vazba_typVazby.clear();
  Vazba_pacId = 0;
  Vazba_idVazbyInt = 0;
  Vazba_idVazbyGuid = QUuid();
  FR_Report.Clear();
  FR_Report.LoadFromStream(TiskovaSablona);
}

void THX_F_FastRep::NastavVazbuReportu(const QString &pracoviste, qint32 pacId, const QUuid &IdVazbyGuid,
                                       qint32 IdVazbyInt, const QString &TypVazby) {
  Vazba_pracoviste = pracoviste;
  Vazba_pacId = pacId;
  Vazba_idVazbyGuid = IdVazbyGuid;
  Vazba_idVazbyInt = IdVazbyInt;
  Vazba_typVazby = TypVazby;
}

// Without loaded parameters the variables are still set, to empty texts, so that an event looking
// them up finds the names.
void THX_F_FastRep::DoplnUdajeOrganizace() {
  const TRec_Parametry *p = HX_F_DM && HX_F_DM->Akt_Parametry ? &HX_F_DM->Akt_Parametry->Rec_Parametry : nullptr;
  const auto nastav = [this](const char *n, const QString &v) { FR_Report.Variables.insert(QLatin1String(n), v); };
  nastav("Organizace_IC", p ? p->ic : QString());
  nastav("Organizace_DIC", p ? p->dic : QString());
  nastav("Organizace_Nazev", p ? p->nazev : QString());
  nastav("Organizace_DoplnujiciNazev", p ? p->doplnujiciNazev : QString());
  nastav("Organizace_Ulice", p ? p->ulice : QString());
  nastav("Organizace_PSC", p ? p->psc : QString());
  nastav("Organizace_Obec", p ? p->obec : QString());
  nastav("Organizace_Stat", p ? p->stat : QString());
  nastav("Organizace_Rejstrik", p ? p->rejstrik : QString());
}

void THX_F_FastRep::VytvorReport(TAkceReport akce, qint32 countOfCopies, const QString &printerName) {
  AkceReport = akce;
  FR_Report.Author = jmenoUzivatele();
  CountOfCopies = countOfCopies == 0 ? 1 : countOfCopies;
  // The printer the program has selected (the printer set-up's choice, else the system's default).
  const QString vybrana = hx::ui::aktualniTiskarna();
  PrinterName = !printerName.isEmpty() ? printerName : !vybrana.isEmpty() ? vybrana : ZjistiVychoziTiskarnu();
  FR_Report.PrinterName = PrinterName;
  FR_Report.PrepareReport(ZdrojDat ? ZdrojDat : HX_F_DM_REP);
  // The handler can still change the pages here, before they are printed or shown; VytvorReportZPL
  // does not call it.
  if (PoPripraveni)
    PoPripraveni(FR_Report.Pripravena);
  if (akce == AkceReportPrintNoAsk || akce == AkceReportPrintAsk) {
    TiskReport();
    return;
  }
  vystupSestavy().nahled(*this);
}

void THX_F_FastRep::TiskReport() {
  if (AkceReport == AkceReportPrintAsk) {
    // Copies and printer are the dialog's.
    vystupSestavy().tiskni(FR_Report.Pripravena, FR_Report.PrinterName, FR_Report.Sablona.kopie, true);
    return;
  }
  if (!PrinterName.isEmpty())
    FR_Report.PrinterName = PrinterName;
  // A count above 1 overrides the template's; 0, which VytvorReport turns into 1, and 1 itself do
  // not. With 3 copies in the template, a call with 1 prints 3 and a call with 2 prints 2.
  const int kopie = CountOfCopies > 1 ? CountOfCopies : FR_Report.Sablona.kopie;
  vystupSestavy().tiskni(FR_Report.Pripravena, FR_Report.PrinterName, kopie, false);
}

// Returns at once; the print dialog comes from the timer after 100 ms, when the event loop runs
// again, and for AkceReportShowPrintAsk alone.
void THX_F_FastRep::FR_ReportPreview() { TimerShowReport->start(); }

void THX_F_FastRep::TimerShowReportTimer() {
  TimerShowReport->stop();
  if (AkceReport != AkceReportShowPrintAsk)
    return;
  vystupSestavy().tiskni(FR_Report.Pripravena, FR_Report.PrinterName, FR_Report.Sablona.kopie, true);
}

// Sends the job to the printer name as given, without the fallback to the selected printer that
// VytvorReport has.
void THX_F_FastRep::VytvorReportZPL(const QString &printerName) {
  FR_Report.Author = jmenoUzivatele();
  FR_Report.PrepareReport(ZdrojDat ? ZdrojDat : HX_F_DM_REP);
  const QByteArray zpl = hx::tisk::exportujZpl(FR_Report.Pripravena);
  vystupSestavy().rawTisk(printerName, QStringLiteral("Spooler Document Name"), zpl);
}

// The caller's sablonaId changes only when the designer has saved, and then takes DR_SablonaId. A
// true return needs both the designer's own result and the save flag.
bool THX_F_FastRep::spustNavrhar(QUuid &sablonaId) {
  // The restrictions hold for the run only, whatever ends it.
  OmezeniNavrhare = true;
  VysledekUlozeniTiskoveSablony = false;
  bool vysledek = false;
  try {
    vysledek = vystupSestavy().navrhar(*this);
  } catch (...) {
    OmezeniNavrhare = false;
    throw;
  }
  OmezeniNavrhare = false;
  if (VysledekUlozeniTiskoveSablony)
    sablonaId = DR_SablonaId;
  return vysledek && VysledekUlozeniTiskoveSablony;
}

bool THX_F_FastRep::DesignReport(TTypOperace TypOperace, bool MoznostUrceniFormulare, QUuid &SablonaId) {
  DR_TypOperace = TypOperace;
  DR_MoznostUrceniFormulare = MoznostUrceniFormulare;
  DR_SablonaId = SablonaId;
  FR_Report.Clear();
  QByteArray s;
  qint32 l = 0, h = 0;
  if (!SablonaId.isNull() && NactiTiskovouSablonuOkraje(SablonaId, s, l, h)) {
    try {
      FR_Report.LoadFromStream(s);
    } catch (const hx::tisk::ChybaSablony &) {
      // A template that cannot be read opens as an empty design.
      FR_Report.Clear();
    }
  }
  return spustNavrhar(SablonaId);
}

// Unlike the overload that loads by id, this one lets an unreadable template throw, before the
// designer opens.
bool THX_F_FastRep::DesignReport(TTypOperace TypOperace, bool MoznostUrceniFormulare, const QByteArray &TiskovaSablona,
                                 QUuid &SablonaId) {
  DR_TypOperace = TypOperace;
  DR_MoznostUrceniFormulare = MoznostUrceniFormulare;
  DR_SablonaId = SablonaId;
  FR_Report.Clear();
  FR_Report.LoadFromStream(TiskovaSablona);
  return spustNavrhar(SablonaId);
}

// Template events can call this through UlozPDF while the report is still being prepared. The PDF
// is made later, from the pages FR_Report holds when the timer fires, so these have to stay loaded
// until then.
void THX_F_FastRep::UlozReport_MultimDok() {
  // A second call before the save runs leaves the one save scheduled.
  if (!Timer_UlozReport_MultimDok->isActive())
    Timer_UlozReport_MultimDok->start();
}

hx::tisk::MetadataPdf THX_F_FastRep::MetadataExportu() const {
  hx::tisk::MetadataPdf m;
  m.creator = QStringLiteral("HX");
  m.subject = FR_Report.Name;
  m.producer = HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.nazev : QString();
  m.title = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.titul : QString();
  m.author = jmenoUzivatele();
  return m;
}

QByteArray THX_F_FastRep::PdfA() const { return hx::tisk::exportujPdf(FR_Report.Pripravena, MetadataExportu(), true); }

void THX_F_FastRep::Timer_UlozReport_MultimDokTimer() {
  Timer_UlozReport_MultimDok->stop();
  // Pending events run before the export, so a change they make to the report is still in the PDF.
  QCoreApplication::processEvents();
  // The document goes to the record as it was made: a round trip through a temporary file could only cut it.
  const QByteArray obsah = PdfA();
  TRec_MultimDok rec;
  rec.id = QUuid::createUuid();
  // Zero, empty and null mean not bound; the record then keeps its own initial value for that
  // field.
  if (Vazba_pacId != 0)
    rec.pacId = Vazba_pacId;
  if (!Vazba_pracoviste.isEmpty())
    rec.pracoviste = Vazba_pracoviste;
  if (!Vazba_typVazby.isEmpty())
    rec.typVazby = Vazba_typVazby;
  if (Vazba_idVazbyInt != 0)
    rec.idVazbyInt = Vazba_idVazbyInt;
  if (!Vazba_idVazbyGuid.isNull())
    rec.idVazbyGuid = Vazba_idVazbyGuid;
  rec.datum = TDateTime::fromDate(QDate::currentDate());
  rec.typObjektu = QStringLiteral("PDF");
  rec.objekt = obsah;
  rec.poznamka = FR_Report.Name;
  vystupSestavy().priloha(rec);
}

namespace hx::tisk {

// The functions reach the report through the global HX_F_FastRep, not a captured host, so they
// follow it when it is replaced and do nothing without one.
void RegistrujFunkceSablon() {
  zapisFunkci({QStringLiteral("ZachyceniMalovanehoPodpisu"),
               QStringLiteral("function ZachyceniMalovanehoPodpisu(Obrazek_NazevObjektu: String)"),
               [](const QVariantList &a) -> QVariant {
                 if (!HX_F_FastRep || a.isEmpty())
                   return false;
                 // The object belongs to the template, not to the prepared pages, so the signature
                 // shows in pages composed after this call.
                 TObjekt *o = HX_F_FastRep->FR_Report.Sablona.najdiObjekt(jakoText(a[0]));
                 if (!o)
                   return false;
                 // The report's pixels: 96 per inch.
                 const int sirka = int(o->sirka * 96.0 / 25.4);
                 const int vyska = int(o->vyska * 96.0 / 25.4);
                 Vytvor_HX_F_FastRep04();
                 if (!HX_F_FastRep04)
                   return false;
                 QByteArray podpis;
                 const bool ok = HX_F_FastRep04->ZachytMalovanyPodpis(sirka, vyska, podpis);
                 Uvolni_HX_F_FastRep04();
                 // Without a captured signature the object stays as it was, and the template gets
                 // false.
                 if (ok) {
                   o->obrazek = podpis;
                   o->obsah.clear();
                 }
                 return ok;
               }});
  zapisFunkci({QStringLiteral("UlozPDF"), QStringLiteral("procedure UlozPDF()"), [](const QVariantList &) -> QVariant {
                 if (HX_F_FastRep)
                   HX_F_FastRep->UlozReport_MultimDok();
                 return {};
               }});
}

} // namespace hx::tisk
