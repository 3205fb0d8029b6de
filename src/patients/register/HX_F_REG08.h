// The registered-patients check "Kontrola registrací pacientů": the dialog asking for the insurer's list and the
// window that reads it, compares it with the card file and prints the differences, then closes itself.
#pragma once

#include "patients/register/kontrola_registraci.h"
#include "patients/register/dialog_souboru.h"
#include "ui/infra/okno_prubehu.h"
#include "ui/katalog/katalog_oken.h"

class QTimer;

struct THX_F_REG09_Nastaveni {
  QString soubor;
};

class THX_F_REG08 : public hx::registr::TDialogSouboru {
  Q_OBJECT
public:
  explicit THX_F_REG08(QWidget *parent = nullptr);
  /// The update right on "REG07", then the dialog; true with an existing file.
  bool ZadaniKontrola(THX_F_REG09_Nastaveni &Nastaveni);
  THX_F_REG09_Nastaveni Nastaveni;

protected:
  bool KontrolaSouboru(const QString &soubor) override;
};

class THX_F_REG09 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Strpeni = nullptr;

  explicit THX_F_REG09(QWidget *parent = nullptr);
  ~THX_F_REG09() override;

  /// Reads, compares and prints while the window is shown modally; afterwards a read list without items is told.
  void NaimportujSeznam(const QString &soubor);

  THX_F_REG09_Nastaveni Nastaveni;
  bool ImportDokoncen = false;
  hx::registr::TSeznamRegistrovanych Seznam;
  /// The differences as printed (`REG09_MD_PacientiTisk`).
  QList<hx::registr::TRozdilRegistrace> Rozdily;

  QTimer *TimerStart = nullptr;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void ProvedKontrolu();
  bool OtevriSoubor();
  void TiskKontroly();
};

HX_FORMULAR_DEKLARACE(THX_F_REG08, HX_F_REG08)
HX_FORMULAR_DEKLARACE(THX_F_REG09, HX_F_REG09)

namespace hx::registr {
/// The main menu's check: the dialog, then the check window.
void KontrolaRegistraciPacientu();
} // namespace hx::registr
