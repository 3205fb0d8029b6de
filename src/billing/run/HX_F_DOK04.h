// The insured-number check files of the insurer documents: the export dialog and window ("*.I01") and the import
// dialog and window ("*.O01") that corrects the documents and offers the report of the unconfirmed numbers.
#pragma once

#include "billing/run/kontrola_cp.h"
#include "patients/register/dialog_souboru.h"
#include "patients/register/vlakno_kroku.h"
#include "ui/infra/okno_prubehu.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>

#include <memory>

struct THX_F_DOK05_Nastaveni {
  QString soubor;
};
struct THX_F_DOK07_Nastaveni {
  QString soubor;
};

class THX_F_DOK04 : public hx::registr::TDialogSouboru {
  Q_OBJECT
public:
  explicit THX_F_DOK04(QWidget *parent = nullptr);
  bool ZadaniExport(THX_F_DOK05_Nastaveni &Nastaveni);

protected:
  bool KontrolaSouboru(const QString &soubor) override;
};

class THX_F_DOK05 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Strpeni = nullptr;

  explicit THX_F_DOK05(QWidget *parent = nullptr);
  ~THX_F_DOK05() override;
  void VyexportujRC(const THX_F_DOK05_Nastaveni &Nastaveni);

  THX_F_DOK05_Nastaveni Nastaveni;
  bool ExportDokoncen = false;
  bool EmptyResult = false;
  int RadkuNaKrok = 200;

protected:
  bool FormCloseQuery() override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;

private:
  bool krok();
  std::unique_ptr<hx::registr::TVlaknoKroku> m_vlakno;
  QFile m_soubor;
  QStringList m_cisla;
  int m_radka = -1;
  bool m_chyba = false;
};

class THX_F_DOK06 : public hx::registr::TDialogSouboru {
  Q_OBJECT
public:
  explicit THX_F_DOK06(QWidget *parent = nullptr);
  bool ZadaniImport(THX_F_DOK07_Nastaveni &Nastaveni);

protected:
  bool KontrolaSouboru(const QString &soubor) override;
};

class THX_F_DOK07 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Strpeni = nullptr;

  explicit THX_F_DOK07(QWidget *parent = nullptr);
  ~THX_F_DOK07() override;
  void NaimportujRC(const THX_F_DOK07_Nastaveni &Nastaveni);

  THX_F_DOK07_Nastaveni Nastaveni;
  bool ImportDokoncen = false;
  int PocZmen = 0;
  int PocNepokrytych = 0; ///< documents no period of the answer covers, left as they are
  /// The numbers the insurer did not confirm (`MD_ChybnaCisPojist`).
  QStringList ChybnaCisPojist;

protected:
  bool FormCloseQuery() override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;

private:
  bool krok();
  std::unique_ptr<hx::registr::TVlaknoKroku> m_vlakno;
  hx::billing::TOdpovedCP m_odpoved;
  bool m_precteno = false;
  int m_index = 0;
  bool m_ukonceno = false;
};

HX_FORMULAR_DEKLARACE(THX_F_DOK04, HX_F_DOK04)
HX_FORMULAR_DEKLARACE(THX_F_DOK05, HX_F_DOK05)
HX_FORMULAR_DEKLARACE(THX_F_DOK06, HX_F_DOK06)
HX_FORMULAR_DEKLARACE(THX_F_DOK07, HX_F_DOK07)

namespace hx::billing {
/// The main menu's export: the dialog, then the export window.
void ExportCiselPojistencu();
/// The main menu's import: the dialog, then the import window and its report.
void ImportPrubehuPojisteni();
} // namespace hx::billing
