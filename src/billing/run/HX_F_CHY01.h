// The general insurer's error protocol windows: the overview of the loaded rows with its actions (load, delete the
// chosen protocol, export of error 12209, overview settings) and the load dialog.
#pragma once

#include "billing/run/chybovy_protokol.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSqlQueryModel;
class TVkDBGrid;
class TVkFilenameEdit;

class THX_F_CHY02 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CHY02(QWidget *parent = nullptr);
  /// The dialog; true with the protocol's header and file when "Načtení" accepted them.
  bool ZadaniNacteniProtokolu(hx::billing::TZahlaviProtokolu &zahlavi, QString &soubor);

  QLineEdit *E_Pojistovna = nullptr;
  TVkFilenameEdit *E_Soubor = nullptr;
  QLineEdit *E_Identifikator = nullptr;
  QLineEdit *E_Datum = nullptr;
  QAction *Act_Nacteni = nullptr;
  QAction *Act_Zavrit = nullptr;

private:
  void nacteni();
  bool m_potvrzeno = false;
};

/// The import of one protocol file, modal: read, parsed and stored a row at a time with its progress; asks before it
/// stops, and a stopped or failed import stores nothing.
class THX_F_CHY03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CHY03(QWidget *parent = nullptr);
  /// The import with its completion or failure message; true when it ran to its end.
  bool NactiProtokol(const hx::billing::TZahlaviProtokolu &zahlavi, const QString &soubor);

  QLabel *L_Stav = nullptr;
  QProgressBar *PB_Prubeh = nullptr;
  QPushButton *B_Konec = nullptr;
  bool NacteniDokonceno = false;
  bool NacteniPozastaveno = false;

protected:
  bool FormCloseQuery() override;

private:
  void nacteni();
  hx::billing::TZahlaviProtokolu m_zahlavi;
  QString m_soubor;
  bool m_bezi = false;
  bool m_zastavit = false;
};

class THX_F_CHY01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CHY01(QWidget *parent = nullptr);
  ~THX_F_CHY01() override;

  void ZobrazPrehled();
  void ChybyShow();
  /// The dialog, then the file read and stored as one transaction, with the completion or the failure message.
  void NacteniChybovehoProtokolu();
  /// The rows with a doctor code, by doctor, in the report "R_Chyby".
  void TiskChybovehoProtokolu();
  /// Deletes the protocol of the chosen row after the question.
  void ZruseniChybovehoProtokolu();
  /// The documents of error 12209 into one file per insurer in the chosen folder.
  void ExportChyb12209(const QString &slozka);

  TVkDBGrid *G_Chyby = nullptr;
  QAction *Act_Nacteni = nullptr;
  QAction *Act_Zruseni = nullptr;
  QAction *Act_Tisk = nullptr;
  QAction *Act_Export12209 = nullptr;
  QAction *Act_Nastaveni = nullptr;

private:
  QSqlQueryModel *m_model = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_CHY01, HX_F_CHY01)
HX_FORMULAR_DEKLARACE(THX_F_CHY02, HX_F_CHY02)
HX_FORMULAR_DEKLARACE(THX_F_CHY03, HX_F_CHY03)
