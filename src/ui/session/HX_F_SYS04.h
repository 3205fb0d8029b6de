// The database restore dialog "Obnova databáze z archivu".
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/session/obnova.h"
#include "ui/katalog/katalog_oken.h"
#include "ui/infra/okno_prubehu.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class TVkFilenameEdit;

class THX_F_SYS04 : public hx::ui::TOknoPrubehu {
  Q_OBJECT
public:
  explicit THX_F_SYS04(QWidget *parent = nullptr);
  ~THX_F_SYS04() override;

  /// Connects to the server's maintenance database with the login, then shows the dialog modally.
  /// A login that does not connect ends it at once; a connection error is thrown (EHX_Databaze).
  void ObnovaDatabaze(const QString &userName, const QString &password);

  QString UserName;
  TTypOperaceObnova TypOperaceObnova = ZadaniObnova;
  TRec_Obnova Rec_Obnova;
  /// The run itself; tests set its working folder and waits.
  hx::session::Obnova &obnova() { return m_obnova; }

  QGroupBox *GB_Nastaveni = nullptr;
  TVkFilenameEdit *E_ZdrojObnovy = nullptr;
  QGroupBox *GB_Kroky = nullptr;
  QCheckBox *CB_KontrolaDatabaze = nullptr;
  QCheckBox *CB_ObnovaUzivatelu = nullptr;
  /// The check of every table's and index's pages, asked for by the user; off when the dialog opens.
  QCheckBox *CB_UplnaKontrola = nullptr;
  QAction *Act_Obnova = nullptr;
  QPushButton *B_Obnova = nullptr;

protected:
  bool FormCloseQuery() override;

private:
  void Act_ObnovaExecute();
  void ZobrazZadaniObnovy();
  void NactiZadaniObnovy();
  bool KontrolaZadaniObnovy();
  void ProvedObnovu();
  void NastavStavObnovy(TTypOperaceObnova stav);
  bool PripojSpojeniMaster(const QString &password);

  THX_Spojeni ADO_Spojeni{QStringLiteral("obnova_master")};
  hx::session::Obnova m_obnova;
};

HX_FORMULAR_DEKLARACE(THX_F_SYS04, HX_F_SYS04)
