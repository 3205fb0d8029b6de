// The general insurer's error protocol windows: the overview of the loaded rows with its actions (load, delete the
// chosen protocol, export of error 12209, overview settings) and the load dialog.
#pragma once

#include "billing/run/chybovy_protokol.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

class QAction;
class QLineEdit;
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

class THX_F_CHY01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_CHY01(QWidget *parent = nullptr);
  ~THX_F_CHY01() override;

  void ZobrazPrehled();
  void ChybyShow();
  /// The dialog, then the file read and stored as one transaction, with the completion or the failure message.
  void NacteniChybovehoProtokolu();
  /// Deletes the protocol of the chosen row after the question.
  void ZruseniChybovehoProtokolu();
  /// The documents of error 12209 into one file per insurer in the chosen folder.
  void ExportChyb12209(const QString &slozka);

  TVkDBGrid *G_Chyby = nullptr;
  QAction *Act_Nacteni = nullptr;
  QAction *Act_Zruseni = nullptr;
  QAction *Act_Export12209 = nullptr;
  QAction *Act_Nastaveni = nullptr;

private:
  QSqlQueryModel *m_model = nullptr;
};

HX_FORMULAR_DEKLARACE(THX_F_CHY01, HX_F_CHY01)
HX_FORMULAR_DEKLARACE(THX_F_CHY02, HX_F_CHY02)
