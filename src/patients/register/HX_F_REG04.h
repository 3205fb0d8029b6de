// The birth-number check file export "Export rodných čísel pro kontrolu ve VZP": the dialog asking for the file and
// the progress window that writes the marked patients' birth numbers into it.
#pragma once

#include "patients/register/dialog_souboru.h"
#include "patients/register/vlakno_kroku.h"
#include "ui/infra/okno_prubehu.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <memory>

struct THX_F_REG04_Nastaveni {
  QString soubor;
};

class THX_F_REG04 : public hx::registr::TDialogSouboru {
  Q_OBJECT
public:
  explicit THX_F_REG04(QWidget *parent = nullptr);
  /// The update right on "REG04", then the dialog; true with the file when "Exportovat" accepted it.
  bool ZadaniExport(THX_F_REG04_Nastaveni &Nastaveni);
  THX_F_REG04_Nastaveni Nastaveni;

protected:
  bool KontrolaSouboru(const QString &soubor) override;
};

class THX_F_REG05 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Strpeni = nullptr;

  explicit THX_F_REG05(QWidget *parent = nullptr);
  ~THX_F_REG05() override;

  /// Writes the file while the window is shown modally; after a normal end with numbers the success message.
  void VyexportujRC(const QString &soubor);

  THX_F_REG04_Nastaveni Nastaveni;
  bool ExportDokoncen = false;
  bool EmptyResult = false;
  bool ExportPozastaven() const { return m_vlakno && m_vlakno->Pozastaveno(); }
  /// Birth numbers written into the file per step of the worker.
  int RadkuNaKrok = 200;
  /// Called on the window's thread after each step that wrote lines, with the count written so far.
  std::function<void(int radku)> PoKroku;

protected:
  bool FormCloseQuery() override;
  void FormClose() override;
  void showEvent(QShowEvent *event) override;

private:
  bool krok();
  void zavriSoubor();

  std::unique_ptr<hx::registr::TVlaknoKroku> m_vlakno;
  QFile vystSoubor;
  QStringList m_rodnaCisla;
  int m_radka = 0;
  bool m_otevreno = false;
  bool m_chyba = false;
};

HX_FORMULAR_DEKLARACE(THX_F_REG04, HX_F_REG04)
HX_FORMULAR_DEKLARACE(THX_F_REG05, HX_F_REG05)

namespace hx::registr {
/// The main menu's export: the dialog, then the export window, each created and released around its entry.
void ExportRodnychCisel();
} // namespace hx::registr
