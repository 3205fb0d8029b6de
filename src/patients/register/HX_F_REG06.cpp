// The birth-number check answer import: the file dialog, the three phases of the import window, the report.
#include "patients/register/HX_F_REG06.h"

#include "print/HX_U_REP01.h"
#include "print/sestava.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

// Imports the answer to the birth number check: a dialog yields the file, a modal window processes
// it, and a report can list the wrong numbers. A worker started on show calls krok() repeatedly,
// and m_faze says what a step does: open the file, read it, rewrite the patients' insurance
// histories, or describe the wrong numbers. zacniFazi() moves on to the last two phases and skips
// those with nothing to do. NaimportujRC() waits for the window to close and reports the result,
// offering TiskChybnychRC() when wrong numbers were found.
HX_FORMULAR(THX_F_REG06, HX_F_REG06)
HX_FORMULAR(THX_F_REG07, HX_F_REG07)

namespace {

const QString kTitulek = QStringLiteral("Import kontroly rodných čísel");
const QString kTitulekZprav = QStringLiteral("Import rodných čísel");
const QString kDoporuceni = QStringLiteral("Vzhledem k možným změnám v průběhu pojištění jednotlivých pacientů, doporučujeme "
                                           "provést nápravu inf. o pojištění jednotlivých individuálních dokladů");

} // namespace

THX_F_REG06::THX_F_REG06(QWidget *parent)
    : TDialogSouboru(QStringLiteral("HX_F_REG06"), kTitulek, Otevrit, QStringLiteral("Import"), "Act_Import",
                     QStringLiteral("Import"), parent) {}

bool THX_F_REG06::ZadaniImport(THX_F_REG07_Nastaveni &n) {
  QString soubor;
  if (!zadej(QStringLiteral("REG06"), hx::registr::NavrhSouboruIcp(QStringLiteral(".O01")), soubor))
    return false;
  Nastaveni.soubor = soubor;
  n = Nastaveni;
  return true;
}

bool THX_F_REG06::KontrolaSouboru(const QString &soubor) { return existujeSoubor(soubor); }

THX_F_REG07::THX_F_REG07(QWidget *parent)
    : TOknoPrubehu(QStringLiteral("HX_F_REG07"), kTitulek, parent), ADO_SpojeniChybna(QStringLiteral("HX_F_REG07_chybna")) {
  L_Stav = pridejPopisek("L_Stav", 440);
  PB_Strpeni = pridejPruh("PB_Strpeni");
  otevriSpojeni();
  PB_Strpeni->setRange(1, 100);
  pridejKonec(rozvrzeni(), QStringLiteral("Konec importu rodných čísel"));
  // The wrong numbers are looked up over a connection of their own, apart from spojeni(), which
  // the rewriting uses. Failure to set it up does not stop the import.
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniChybna);
    } catch (const EHX_Databaze &) {
      // The wrong numbers are then listed without their patients.
    }
  }
  m_vlakno = std::make_unique<hx::registr::TVlaknoKroku>(this, [this] { return krok(); }, [this] {
    // Set at the worker's end whether or not the import succeeded, so that FormCloseQuery() asks
    // nothing; ImportDokoncen alone stands for success.
    m_ukonceno = true;
    Zavri();
  });
}

THX_F_REG07::~THX_F_REG07() {
  // The worker must be gone before the connection its steps use is released.
  m_vlakno.reset();
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniChybna);
}

void THX_F_REG07::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (!m_vlakno->isRunning() && !m_vlakno->isFinished())
    m_vlakno->start();
}

void THX_F_REG07::chyba(const QString &text) {
  hx::session::Zprava(this, QMessageBox::Critical, kTitulekZprav, text);
}

// Enters `faze` or the next phase that has work, and returns the value krok() passes on. With no
// groups but 3 wrong numbers, a call for Prepis goes straight to Popis with the range 0 to 3. With
// neither, ImportDokoncen is set and false ends the run. Both phases share m_index, so it restarts
// at 0.
bool THX_F_REG07::zacniFazi(Faze faze) {
  m_index = 0;
  const hx::registr::TOdpovedO01 &o = m_cteni.odpoved();
  if (faze == Faze::Prepis && o.skupiny.isEmpty())
    faze = Faze::Popis;
  if (faze == Faze::Popis && o.chybnaRC.isEmpty()) {
    ImportDokoncen = true;
    return false;
  }
  m_faze = faze;
  if (faze == Faze::Prepis) {
    L_Stav->setText(QStringLiteral("Provádím změny v údajích o pojištění pacientů..."));
    PB_Strpeni->setRange(0, int(o.skupiny.size()));
  } else {
    L_Stav->setText(QStringLiteral("Zjišťuji informace o pacientech s chybným rodným číslem..."));
    PB_Strpeni->setRange(0, int(o.chybnaRC.size()));
  }
  PB_Strpeni->setValue(0);
  return true;
}

// Does one limited piece of work; true asks for another step, false ends the run. The whole file
// is read and checked in Cteni before Prepis writes to the database.
bool THX_F_REG07::krok() {
  const hx::registr::TOdpovedO01 &o = m_cteni.odpoved();
  switch (m_faze) {
  case Faze::Otevreni:
    m_soubor.setFileName(Nastaveni.soubor);
    if (!m_soubor.open(QIODevice::ReadOnly)) {
      chyba(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(Nastaveni.soubor));
      return false;
    }
    m_faze = Faze::Cteni;
    L_Stav->setText(QStringLiteral("Načítám vstupní soubor..."));
    // The bar takes an int, so sizes above INT_MAX are capped here and in the setValue() of the
    // reading phase.
    PB_Strpeni->setRange(0, int(qMin<qint64>(m_soubor.size(), INT_MAX)));
    PB_Strpeni->setValue(0);
    return true;
  case Faze::Cteni:
    for (int i = 0; i < RadkuNaKrok && !m_soubor.atEnd(); ++i) {
      QByteArray radka = m_soubor.readLine();
      // Counted before the line end is cut off, so that the sum matches the file size: 10
      // characters with CR LF add 12.
      m_precteno += radka.size();
      while (radka.endsWith('\n') || radka.endsWith('\r'))
        radka.chop(1);
      QString ch;
      if (!m_cteni.pridejRadku(radka, ch)) {
        m_soubor.close();
        // Nothing was written yet: the database stays as it was.
        chyba(QStringLiteral("Chybný obsah souboru \"%1\".\n%2\n\nImport nebyl proveden.").arg(Nastaveni.soubor, ch));
        return false;
      }
    }
    PB_Strpeni->setValue(int(qMin<qint64>(m_precteno, PB_Strpeni->maximum())));
    if (!m_soubor.atEnd())
      return true;
    m_soubor.close();
    L_Stav->clear();
    return zacniFazi(Faze::Prepis);
  case Faze::Prepis: {
    // Declared outside the try block because the handler needs it: it holds the groups finished in
    // this call even when PrepisPacienty throws. With m_index 100 and hotovo 7, the failed group
    // has index 107 and the bar stops at 107 finished.
    qsizetype hotovo = 0;
    try {
      hx::registr::PrepisPacienty(spojeni(), o.skupiny, m_index, PacientuNaKrok, hotovo, &BezPacienta);
    } catch (const EHX_Databaze &e) {
      // The patient's rewrite was rolled back whole; those before him keep their new histories.
      chyba(QStringLiteral("Při importu rodných čísel došlo k chybě u rodného čísla %1!\n%2\n\nImport byl ukončen.")
                .arg(o.skupiny.at(m_index + hotovo).rodCis,
                     e.jeZamceno() ? QStringLiteral("Pacienta právě upravuje jiný uživatel.") : e.zprava()));
      PB_Strpeni->setValue(int(m_index + hotovo));
      return false;
    }
    m_index += int(hotovo);
    PB_Strpeni->setValue(int(m_index));
    // After the last group zacniFazi() decides whether the wrong numbers follow or the import is
    // complete.
    return m_index < o.skupiny.size() || zacniFazi(Faze::Popis);
  }
  // Handles one number per step; zacniFazi() enters this phase only with a non-empty list, so the
  // index is valid. A database error does not end the import here: the number is listed with the
  // first 40 characters of the error text instead of the patient's data.
  case Faze::Popis:
    try {
      ChybnaRC << hx::registr::PopisChybnehoRC(ADO_SpojeniChybna.db(), o.chybnaRC.at(m_index));
    } catch (const EHX_Databaze &e) {
      ChybnaRC << hx::registr::TChybneRC{o.chybnaRC.at(m_index), e.zprava().left(40), {}};
    }
    PB_Strpeni->setValue(++m_index);
    if (m_index < o.chybnaRC.size())
      return true;
    ImportDokoncen = true;
    return false;
  }
  return false;
}

bool THX_F_REG07::FormCloseQuery() {
  // The question is asked only while work remains; an import that ended, even with an error,
  // closes straight away.
  if (ImportDokoncen || m_ukonceno)
    return true;
  m_vlakno->Pozastav(true);
  const bool konec = hx::session::Zprava(this, QMessageBox::Question, QStringLiteral("Ukončení importu rodných čísel"),
                                         QStringLiteral("Opravdu si přejete ukončit průběh importu rodných čísel?"),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  m_vlakno->Pozastav(false);
  return konec;
}

// The worker stops first, so that no step reads from a closed file. Patients already rewritten
// keep their new histories.
void THX_F_REG07::FormClose() {
  m_vlakno->Zastav();
  if (m_soubor.isOpen())
    m_soubor.close();
}

void THX_F_REG07::NaimportujRC(const QString &soubor) {
  Nastaveni.soubor = soubor;
  BezPacienta = 0;
  ShowModal();
  // Stays false after an error, which krok() has already reported, and after a stop by the user,
  // so neither gets a closing message.
  if (!ImportDokoncen)
    return;
  // Periods of a birth number no patient has are stored nowhere: the end says how many, not a plain success.
  const QString bezPacienta =
      BezPacienta ? QStringLiteral("\n\nRodná čísla z odpovědi, která nemá žádný pacient kartotéky (jejich průběh "
                                   "pojištění nebyl uložen): %1")
                        .arg(BezPacienta)
                  : QString();
  if (!ChybnaRC.isEmpty()) {
    if (hx::session::Zprava(nullptr, QMessageBox::Warning, kTitulekZprav,
                            QStringLiteral("Import opravy rodných čísel a jejich průběhu pojištění byl úspěšně dokončen.") +
                                bezPacienta +
                                QStringLiteral("\n\nBěhem importu rodných čísel byly zjištěny chyby.\nPřejete si "
                                               "vytvořit sestavu - přehled chybných rodných čísel?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
      hx::registr::TiskChybnychRC(ChybnaRC);
    hx::session::Zprava(nullptr, QMessageBox::Information, kTitulekZprav, kDoporuceni);
    return;
  }
  hx::session::Zprava(nullptr, QMessageBox::Information, kTitulekZprav,
                      QStringLiteral("Import opravy rodných čísel a jejich průběhu pojištění byl úspěšně dokončen.") +
                          bezPacienta + QStringLiteral("\n\n") + kDoporuceni);
}

namespace hx::registr {

void ImportRodnychCisel() {
  THX_F_REG07_Nastaveni n;
  Vytvor_HX_F_REG06();
  const bool ok = HX_F_REG06 && HX_F_REG06->ZadaniImport(n);
  Uvolni_HX_F_REG06();
  if (!ok)
    return;
  Vytvor_HX_F_REG07();
  if (HX_F_REG07)
    HX_F_REG07->NaimportujRC(n.soubor);
  Uvolni_HX_F_REG07();
}

// Returns false when the report window or the report is not available. Whether the window was
// already open must be noted before Vytvor_HX_F_REP01(); if it was, it is left open at the end.
bool TiskChybnychRC(const QList<TChybneRC> &chybna) {
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_REP01"));
  Vytvor_HX_F_REP01();
  bool ukazano = false;
  if (HX_F_REP01 && HX_F_REP01->VyberSestavu(QStringLiteral("REG07_ChybnaRC"))) {
    hx::tisk::TPametovyDataset ds({QStringLiteral("rodCis"), QStringLiteral("pacient"), QStringLiteral("pracoviste")});
    for (const TChybneRC &c : chybna)
      ds.pridej({c.rodCis, c.pacient, c.pracoviste});
    hx::tisk::TZdrojDat zdroj;
    zdroj.pridej(QStringLiteral("DS_REG07_ChybnaRC"), &ds);
    // `ds` and `zdroj` are locals and the report window may outlive them, so the pointer is set
    // back to null before they go out of scope.
    HX_F_REP01->ZdrojDat = &zdroj;
    HX_F_REP01->Parametry.insert(QStringLiteral("TextCopyright"), QStringLiteral("Copyright © Tarvin"));
    HX_F_REP01->Parametry.insert(QStringLiteral("NadpisSestavy"), QStringLiteral("Přehled chybných rodných čísel"));
    HX_F_REP01->VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 1, false);
    HX_F_REP01->Parametry.clear();
    HX_F_REP01->ZdrojDat = nullptr;
    ukazano = true;
  }
  if (!otevreny)
    Uvolni_HX_F_REP01();
  return ukazano;
}

} // namespace hx::registr
