// The birth-number check answer import "Import kontroly rodných čísel": the dialog asking for the insurer's answer
// and the progress window that reads it, rewrites the patients' histories one transaction each and describes the
// wrong numbers, with the report of them afterwards.
#pragma once

#include "patients/register/kontrola_rc.h"
#include "patients/register/dialog_souboru.h"
#include "patients/register/vlakno_kroku.h"
#include "ui/infra/okno_prubehu.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>

#include <memory>

struct THX_F_REG07_Nastaveni {
  QString soubor;
};

class THX_F_REG06 : public hx::registr::TDialogSouboru {
  Q_OBJECT
public:
  explicit THX_F_REG06(QWidget *parent = nullptr);
  /// The update right on "REG06", then the dialog; true with an existing file.
  bool ZadaniImport(THX_F_REG07_Nastaveni &Nastaveni);
  THX_F_REG07_Nastaveni Nastaveni;

protected:
  bool KontrolaSouboru(const QString &soubor) override;
};

class THX_F_REG07 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Strpeni = nullptr;

  explicit THX_F_REG07(QWidget *parent = nullptr);
  ~THX_F_REG07() override;

  /// Imports the answer while the window is shown modally, then the closing messages and the report question.
  void NaimportujRC(const QString &soubor);

  THX_F_REG07_Nastaveni Nastaveni;
  bool ImportDokoncen = false;
  bool ImportPozastaven() const { return m_vlakno && m_vlakno->Pozastaveno(); }
  /// The wrong numbers as the report shows them (`DS_REG07_ChybnaRC`).
  QList<hx::registr::TChybneRC> ChybnaRC;
  /// Birth numbers of the answer that no patient of the register has: their periods go nowhere.
  qsizetype BezPacienta = 0;
  /// Lines read per step of the worker.
  int RadkuNaKrok = 500;
  /// Patients rewritten per step of the worker, in one transaction (one by one when the block fails).
  int PacientuNaKrok = 1000;

protected:
  bool FormCloseQuery() override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;

private:
  enum class Faze { Otevreni, Cteni, Prepis, Popis };
  bool krok();
  bool zacniFazi(Faze faze);
  void chyba(const QString &text);

  THX_Spojeni ADO_SpojeniChybna;
  std::unique_ptr<hx::registr::TVlaknoKroku> m_vlakno;
  QFile m_soubor;
  hx::registr::CteniO01 m_cteni;
  Faze m_faze = Faze::Otevreni;
  int m_index = 0;
  qint64 m_precteno = 0;
  bool m_ukonceno = false; ///< the worker ended by itself: the window closes without the end question
};

HX_FORMULAR_DEKLARACE(THX_F_REG06, HX_F_REG06)
HX_FORMULAR_DEKLARACE(THX_F_REG07, HX_F_REG07)

namespace hx::registr {
/// The main menu's import: the dialog, then the import window.
void ImportRodnychCisel();
/// The report of wrong numbers through the older reports' host: true when it was shown.
bool TiskChybnychRC(const QList<TChybneRC> &chybna);
} // namespace hx::registr
