// The dialog of the take-over from the DOS edition: the folder, the workplace, the steps and the deletions, and the
// run on a worker thread with its protocol.
#pragma once

#include "takeover/beh_dos.h"
#include "takeover/okno_prevodu.h"
#include "ui/katalog/katalog_oken.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TVkComboBox;
class TVkDirectoryEdit;
class TVkEdit;
class TVkMemo;

class THX_F_PRE01 : public TOknoPrevodu {
  Q_OBJECT
public:
  explicit THX_F_PRE01(QWidget *parent = nullptr);
  ~THX_F_PRE01() override;

  /// Entry from the main window: the administrator and the right, then the dialog, modally.
  void ImportDat();
  TVkDirectoryEdit *e_directory = nullptr;
  TVkComboBox *LE_pracov = nullptr;
  QGroupBox *GB_nastaveni = nullptr;
  QCheckBox *CB_nahkart = nullptr;
  QCheckBox *cb_nahdok = nullptr;
  QCheckBox *CB_nahnal = nullptr;
  QCheckBox *CB_nahvzor = nullptr;
  QCheckBox *CB_mazkart = nullptr;
  QCheckBox *CB_maznal = nullptr;
  QLabel *Label8 = nullptr;
  TVkMemo *m_protokol = nullptr;
  QPushButton *b_import = nullptr;
  QPushButton *B_konec = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  void KonecBehu(bool ok) override;

private:
  void b_importClick();
  bool KontrolaZadani();
  bool KontrolaSouboru();
  bool KontrolaPracoviste(const QString &kod);
  void CB_nahkartClick();
  void CB_nahnalClick();
  void NactiPracoviste();
  QString m_cilNalezu; ///< "nalezy" or "dekursy" once asked; asked once per dialog
};

HX_FORMULAR_DEKLARACE(THX_F_PRE01, HX_F_PRE01)
