// The older reports' host on the report engine.
#include "print/HX_U_REP01.h"

#include "core/data/HX_U_DM.h"
#include "platform/system.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/pdf.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_FCE_Tiskarny.h"
#include "ui/infra/tisk_qt.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Turns a named report template into finished pages and previews, prints or exports them.
// VyberSestavu loads the template and must succeed before VytvorSestavu, whose timer starts
// generuj once the modal window is running. generuj prepares the pages, writes them to a temporary
// file and passes the file's name to the preview or to the print window. The preview prints and
// exports through the same print window, which reads the pages from the file again. The file
// therefore has to outlive the windows that use it, and THX_F_REP01 holds it in m_soubor.
HX_FORMULAR(THX_F_REP01, HX_F_REP01)
HX_FORMULAR(THX_F_REP02, HX_F_REP02)
HX_FORMULAR(THX_F_REP03, HX_F_REP03)

namespace hx::tisk {

/// A report the program carries: its template, or the file it is read from when first chosen.
struct TVestavenaSestava {
  // While soubor is filled in, the template has not been read yet; once soubor is empty, sablona
  // is what counts.
  QByteArray sablona;
  QString soubor;
};

/// The reports the program carries, by name.
static QMap<QString, TVestavenaSestava> &vestaveneSestavy() {
  // A local static is built on first use, so reports can be registered even while other static
  // objects are still being initialised.
  static QMap<QString, TVestavenaSestava> s;
  return s;
}

// A second registration under the same name replaces the first.
void ZapisSestavu(const QString &nazev, const QByteArray &sablona) { vestaveneSestavy().insert(nazev, {sablona, {}}); }

void ZapisSestavuZeSouboru(const QString &nazev, const QString &soubor) {
  // A file that does not exist registers nothing and leaves an earlier entry of the name in place.
  if (QFile::exists(soubor))
    vestaveneSestavy().insert(nazev, {{}, soubor});
}

/// The carried report's template, read from its file the first time; false when the program carries none of the
/// name or its file can no longer be read.
static bool vestavenaSablona(const QString &nazev, QByteArray &sablona) {
  const auto it = vestaveneSestavy().find(nazev);
  if (it == vestaveneSestavy().end())
    return false;
  if (!it->soubor.isEmpty()) {
    QFile f(it->soubor);
    // The file name stays in the entry when opening fails, so the next call tries again.
    if (!f.open(QIODevice::ReadOnly))
      return false;
    it->sablona = f.readAll();
    // Clearing the name marks the template as loaded; later calls answer from memory.
    it->soubor.clear();
  }
  sablona = it->sablona;
  return true;
}

// Splits the project XML into templates by report name. A root other than Sestavy gives an empty
// map, elements other than Sestava are skipped, and of two reports with the same name the later
// one stays.
QMap<QString, QByteArray> NactiProjektSestav(const QByteArray &projekt) {
  QMap<QString, QByteArray> out;
  QXmlStreamReader r(projekt);
  if (!r.readNextStartElement() || r.name() != u"Sestavy")
    return out;
  while (r.readNextStartElement()) {
    if (r.name() != u"Sestava") {
      r.skipCurrentElement();
      continue;
    }
    const QString nazev = r.attributes().value(QLatin1String("nazev")).toString();
    // The report's template is the element's one child, copied as it stands.
    QByteArray sablona;
    QXmlStreamWriter w(&sablona);
    // Counts the open elements inside Sestava, so that its own end tag can be told from those of
    // the template. For a template <A><B/></A> the depth goes 1, 2, 1, 0, and the next end tag,
    // met at depth 0, closes Sestava and is not copied.
    int hloubka = 0;
    while (!r.atEnd()) {
      r.readNext();
      if (r.isEndElement() && hloubka == 0)
        break;
      if (r.isStartElement())
        ++hloubka;
      if (r.isEndElement())
        --hloubka;
      // Only tags and text are copied; comments and processing instructions are dropped.
      if (r.isStartElement() || r.isEndElement() || r.isCharacters())
        w.writeCurrentToken(r);
    }
    // A report without a name is read to its end all the same, which leaves the reader in place
    // for the next one, but it is not kept.
    if (!nazev.isEmpty())
      out.insert(nazev, sablona);
  }
  return out;
}

bool UlozStrany(const TPripravenaSestava &r, const QString &soubor) {
  QFile f(soubor);
  if (!f.open(QIODevice::WriteOnly))
    return false;
  QDataStream s(&f);
  s << r;
  // The pages wait in the file's buffer: only its flush tells whether the disk took them.
  return s.status() == QDataStream::Ok && f.flush();
}

bool NactiStrany(const QString &soubor, TPripravenaSestava &r) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  QDataStream s(&f);
  s >> r;
  // The stream's status turns bad when the file ends before the pages do.
  return s.status() == QDataStream::Ok;
}

} // namespace hx::tisk

// --- generation --------------------------------------------------------------------------------------

THX_F_REP01::THX_F_REP01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_REP01"));
  setFormCaption(QStringLiteral("Vytváření sestavy"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *lay = new QVBoxLayout(this);
  LB_Tisk = new QLabel(QStringLiteral("Vytváření sestavy"), this);
  LB_Tisk->setObjectName(QStringLiteral("LB_Tisk"));
  lay->addWidget(LB_Tisk);
  B_Konec = new QPushButton(QStringLiteral("Konec"), this);
  B_Konec->setObjectName(QStringLiteral("B_Konec"));
  lay->addWidget(B_Konec, 0, Qt::AlignHCenter);
  TlacitkoZrusit = B_Konec;
  // Both the stopped timer and the flag keep generuj from starting. generuj looks at the flag only
  // on entry, so a preparation already under way is not cut short by it.
  connect(B_Konec, &QPushButton::clicked, this, [this] {
    m_preruseno = true;
    Timer1->stop();
    setModalResult(mrAbort);
  });
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &THX_F_REP01::generuj);
  // A replaceable function, so the printer can be chosen without the system dialog. On cancel it
  // returns false before touching the printer or the number of copies.
  dialogTisku = [this](QString &tiskarna, int &kopie) {
    const std::unique_ptr<hx::ui::TiskovaUloha> uloha = hx::ui::novaTiskovaUloha();
    uloha->nastavKopie(1);
    if (!uloha->dialog(this))
      return false;
    tiskarna = uloha->tiskarna();
    kopie = uloha->kopie();
    return true;
  };
  resize(320, 90);
}

THX_F_REP01::~THX_F_REP01() = default;

// Loads the report's template and takes the orientation from it. On failure the previous Report,
// Sestava and orientation stay, because they are assigned only after the template has been parsed.
// A project template that cannot be parsed gives false; the carried one is not tried instead.
bool THX_F_REP01::VyberSestavu(const QString &nazev) {
  // The project file's report of the name before the one the program carries.
  QByteArray sablona;
  bool nalezena = false;
  if (HX_F_DM && HX_F_DM->SestavyStream) {
    const QMap<QString, QByteArray> projekt = hx::tisk::NactiProjektSestav(*HX_F_DM->SestavyStream);
    if (const auto it = projekt.constFind(nazev); it != projekt.cend()) {
      sablona = it.value();
      nalezena = true;
    }
  }
  if (!nalezena && !hx::tisk::vestavenaSablona(nazev, sablona))
    return false;
  try {
    Report = hx::tisk::nactiSablonu(sablona);
  } catch (const hx::tisk::ChybaSablony &) {
    return false;
  }
  Sestava = nazev;
  // The first page decides: 297 × 210 is landscape, while a square page or a template without
  // pages counts as portrait. Since this overwrites the orientation, NastavOrientace_Portrait and
  // NastavOrientace_LandScape have an effect only when called afterwards.
  m_naSirku = !Report.stranky.isEmpty() && Report.stranky.first().sirka > Report.stranky.first().vyska;
  return true;
}

QString THX_F_REP01::Orientace() const { return m_naSirku ? QStringLiteral("poLandScape") : QStringLiteral("poPortrait"); }
void THX_F_REP01::NastavOrientace_Portrait() { m_naSirku = false; }
void THX_F_REP01::NastavOrientace_LandScape() { m_naSirku = true; }

QString THX_F_REP01::SouborStran() const { return m_soubor ? m_soubor->fileName() : QString(); }

void THX_F_REP01::VytvorSestavu(TAkceSestava akce, bool automatickyTisk, const QString &printerName, qint32 countOfCopies,
                               bool noAskPrinter) {
  AkceSestava = akce;
  AutomatickyTisk = automatickyTisk;
  PrinterName = printerName;
  CountOfCopies = countOfCopies;
  NoAskPrinter = noAskPrinter;
  m_preruseno = false;
  // Started before ShowModal, which returns only when the window is done; the timeout arrives
  // inside its event loop.
  Timer1->start();
  ShowModal();
}

void THX_F_REP01::generuj() {
  if (m_preruseno)
    return;
  // Only the form print settles its printer here, before the work of preparing pages; a cancelled
  // dialog ends the run with no file written. THX_F_REP03::TiskFormulare then prints without
  // asking again.
  if (AkceSestava == AkceSestavaTiskFormulare) {
    int kopie = 1;
    QString tiskarna = PrinterName;
    if (NoAskPrinter) {
      tiskarna = ZjistiVychoziTiskarnu();
    } else if (!dialogTisku(tiskarna, kopie)) {
      setModalResult(mrCancel);
      return;
    }
    PrinterName = tiskarna;
    CountOfCopies = kopie;
  }
  QString chyba;
  try {
    // A copy, so turning the pages below leaves Report as loaded for the next run.
    hx::tisk::TSablona t = Report;
    for (hx::tisk::TStranka &s : t.stranky)
      if ((s.sirka > s.vyska) != m_naSirku)
        std::swap(s.sirka, s.vyska);
    // Without a data source of its own the report takes its data from HX_F_DM_REP.
    hx::tisk::TSestavovac sestavovac(t, ZdrojDat ? ZdrojDat : HX_F_DM_REP, Parametry);
    hx::tisk::TPripravenaSestava r = sestavovac.priprav();
    r.nazev = Sestava;
    // A fresh page file per run: never a fixed name another run or user could be made to read.
    m_soubor = std::make_unique<QTemporaryFile>(QDir(hx::platform::tempFolder()).filePath(Sestava + QStringLiteral("_XXXXXX.NDR")));
    // open() creates the file and settles its unique name, so it has to come before fileName().
    // UlozStrany then writes through a file object of its own.
    if (!m_soubor->open() || !hx::tisk::UlozStrany(r, m_soubor->fileName()))
      throw std::runtime_error(QStringLiteral("Soubor sestavy nelze zapsat.").toStdString());
    // Closing keeps the file on disk and its name valid. It is removed when m_soubor is replaced
    // by the next run or destroyed with this window.
    m_soubor->close();
  } catch (const std::exception &e) {
    // toStdString above encodes the message as UTF-8, hence the matching decoding here.
    chyba = QString::fromUtf8(e.what());
  }
  if (!chyba.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Vytváření sestavy"),
                                QStringLiteral("Sestavu „%1“ se nepodařilo vytvořit.\n%2").arg(Sestava, chyba)});
    setModalResult(mrAbort);
    return;
  }
  const QString soubor = SouborStran();
  setModalResult(mrOk);
  // The next window runs its own modal loop inside this timer handler, so VytvorSestavu returns
  // only after the preview or print has finished.
  if (AkceSestava == AkceSestavaProhlizeni) {
    Vytvor_HX_F_REP02();
    if (HX_F_REP02)
      HX_F_REP02->UkazSestavu(soubor, AutomatickyTisk);
    Uvolni_HX_F_REP02();
  } else {
    Vytvor_HX_F_REP03();
    if (HX_F_REP03) {
      if (AkceSestava == AkceSestavaTisk)
        HX_F_REP03->Tisk(soubor, NoAskPrinter, PrinterName, CountOfCopies);
      else
        HX_F_REP03->TiskFormulare(soubor, CountOfCopies, PrinterName);
    }
    Uvolni_HX_F_REP03();
  }
}

// --- preview -----------------------------------------------------------------------------------------

THX_F_REP02::THX_F_REP02(QWidget *parent) : TNahledSestavy(parent) {
  setObjectName(QStringLiteral("HX_F_REP02"));
  setFormCaption(QStringLiteral("Prohlížení sestavy"));
  NactiPoziciOkna(this, true);
}

THX_F_REP02::~THX_F_REP02() { UlozPoziciOkna(this, true); }

void THX_F_REP02::UkazSestavu(const QString &soubor, bool automaticky) {
  // Kept because tisk and export_ pass on the file's name, not the pages loaded here.
  sestava = soubor;
  automatickyTisk = automaticky;
  hx::tisk::TPripravenaSestava r;
  hx::tisk::NactiStrany(soubor, r);
  NastavSestavu(r);
  // Queued before ShowModal so that printing starts from its event loop, with the preview already
  // open.
  if (automaticky)
    QTimer::singleShot(1, this, [this] { tisk(); });
  ShowModal();
}

void THX_F_REP02::tisk() {
  Vytvor_HX_F_REP03();
  if (HX_F_REP03)
    HX_F_REP03->Tisk(sestava, false, QString(), 1);
  Uvolni_HX_F_REP03();
}

void THX_F_REP02::export_(bool pdf) {
  Vytvor_HX_F_REP03();
  if (HX_F_REP03) {
    // Only a chooser that is set is passed on; an empty one would replace the default of the print
    // window and fail when called.
    if (zvolSoubor)
      HX_F_REP03->zvolSoubor = zvolSoubor;
    if (pdf)
      HX_F_REP03->ExportPDF(sestava);
    else
      HX_F_REP03->ExportRTF(sestava);
  }
  Uvolni_HX_F_REP03();
}

// --- print and export --------------------------------------------------------------------------------

THX_F_REP03::THX_F_REP03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_REP03"));
  setFormCaption(QStringLiteral("Tisk/Export sestavy"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *lay = new QVBoxLayout(this);
  L_TiskExport = new QLabel(QStringLiteral("Tisk/Export sestavy..."), this);
  L_TiskExport->setObjectName(QStringLiteral("L_TiskExport"));
  lay->addWidget(L_TiskExport);
  T_Zacatek = new QTimer(this);
  T_Zacatek->setObjectName(QStringLiteral("T_Zacatek"));
  T_Zacatek->setInterval(10);
  T_Zacatek->setSingleShot(true);
  connect(T_Zacatek, &QTimer::timeout, this, &THX_F_REP03::spust);
  // Reads m_nazevExportu when called, not now; spust fills it from the loaded pages before asking
  // for a file.
  zvolSoubor = [this](const QString &filtr, const QString &pripona) {
    return hx::tisk::ZvolSouborExportu(this, filtr, pripona, m_nazevExportu);
  };
  resize(320, 80);
}

THX_F_REP03::~THX_F_REP03() = default;

// Only stores the job and starts the timer; the printing itself happens in spust, once the modal
// window is running. The other three entry points work the same way.
void THX_F_REP03::Tisk(const QString &sestava, bool noAsk, const QString &printer, qint32 kopie) {
  m_akce = TiskSestavy;
  m_sestava = sestava;
  m_noAsk = noAsk;
  m_tiskarna = printer;
  m_kopie = kopie;
  setFormCaption(QStringLiteral("Tisk sestavy"));
  L_TiskExport->setText(QStringLiteral("Probíhá tisk sestavy..."));
  T_Zacatek->start();
  ShowModal();
}

void THX_F_REP03::TiskFormulare(const QString &sestava, qint32 kopie, const QString &printer) {
  m_akce = TiskFormulareSestavy;
  m_sestava = sestava;
  // No dialog here: the printer was already settled in THX_F_REP01::generuj.
  m_noAsk = true;
  m_tiskarna = printer;
  m_kopie = kopie;
  setFormCaption(QStringLiteral("Tisk formuláře"));
  L_TiskExport->setText(QStringLiteral("Probíhá tisk formuláře..."));
  T_Zacatek->start();
  ShowModal();
}

void THX_F_REP03::ExportPDF(const QString &sestava) {
  m_akce = PDF;
  m_sestava = sestava;
  T_Zacatek->start();
  ShowModal();
}

void THX_F_REP03::ExportRTF(const QString &sestava) {
  m_akce = RTF;
  m_sestava = sestava;
  T_Zacatek->start();
  ShowModal();
}

// Carries out the stored job. Errors from printing and exporting are shown here and not passed on,
// and the window ends with mrOk after a failure or a cancelled file choice too.
void THX_F_REP03::spust() {
  hx::tisk::TPripravenaSestava r;
  hx::tisk::NactiStrany(m_sestava, r);
  m_nazevExportu = r.nazev;
  // Zero or a negative number of copies prints one.
  const int kopie = m_kopie <= 0 ? 1 : m_kopie;
  try {
    if (m_akce == TiskSestavy || m_akce == TiskFormulareSestavy) {
      if (hx::ui::zdrojTiskaren().nazvy().isEmpty()) {
        hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Kontrola instalace tiskárny"),
                                    QStringLiteral("V systému nebyla nalezena žádná tiskárna! Před tiskem musíte nainstalovat tiskárnu!")});
      } else if (m_noAsk) {
        // A printer that is not installed leaves the print on the current one.
        const QString tiskarna = NajdiTiskarnu(m_tiskarna) >= 0 ? m_tiskarna : QString();
        // Without the dialog each copy is a print of its own: kopie = 3 calls tiskni three times
        // with one copy. With the dialog, a single call gets the whole number as its starting
        // value.
        for (int i = 0; i < kopie; ++i)
          vystupSestavy().tiskni(r, tiskarna, 1, false);
      } else {
        vystupSestavy().tiskni(r, m_tiskarna, kopie, true);
      }
    } else {
      const bool pdf = m_akce == PDF;
      const QString soubor = pdf ? zvolSoubor(QStringLiteral("Formát Adobe PDF (*.pdf);;Všechny soubory (*.*)"), QStringLiteral("pdf"))
                                 : zvolSoubor(QStringLiteral("Formát RTF (*.rtf);;Všechny soubory (*.*)"), QStringLiteral("rtf"));
      // An empty name means that no file was chosen, and nothing is exported.
      if (!soubor.isEmpty()) {
        setFormCaption(QStringLiteral("Export sestavy"));
        L_TiskExport->setText(QStringLiteral("Probíhá export sestavy..."));
        // The whole export is built in memory first, so an error while building it leaves an
        // existing file of that name untouched.
        const QByteArray data = pdf ? hx::tisk::exportujPdf(r, {QStringLiteral("HX"), r.nazev, {}, {}, {}, {}}, false)
                                    : hx::tisk::exportujRtf(r);
        hx::tisk::ulozExport(soubor, data);
        hx::ui::informace(this, QStringLiteral("Export sestavy"), QStringLiteral("Export sestavy byl úspěšně dokončen."));
      }
    }
  } catch (const std::exception &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, FormCaption(), QString::fromUtf8(e.what())});
  }
  setModalResult(mrOk);
}
