// The windows of the difference files shared by the insurer and the drug-agency codebooks: the export
// dialog and the export window with one pass per version, the import dialog and the import window.
#pragma once

#include "codebooks/import/okno_prubehu.h"
#include "core/data/HX_U_DM.h"

class QAction;
class QCheckBox;
class QPushButton;
class QStandardItemModel;
class TVkDBGrid;
class TVkFilenameEdit;

namespace hx::ui {
class RadioGroup;
}

namespace hx::ciselniky {

class OknoZadaniExportu : public TVkForm {
  Q_OBJECT
public:
  OknoZadaniExportu(TRodina rodina, const QString &nazev, QWidget *parent);
  ~OknoZadaniExportu() override;

  /// "Číselník je prázdný." for a kind without versions; otherwise the dialog, true with the confirmed
  /// choice.
  bool ZadaniExportRozdilu(const QString &typ, qint32 &verzeOut, QString &souborOut, bool &prepsatSouborOut,
                           int &typExportOut, bool &prvniVerzePlnaOut);

  QString TypCis;
  qint32 verze = 0;
  bool prvniVerzePlna = false;
  bool Default_CB_PrvniVerzePlna = false;
  bool ExternalSetting_CB_PrvniVerzePlna = false;
  int typExport = 0;
  bool prepsatSoubor = true;
  QString soubor;
  bool exportovatRozdily = false;

  TVkFilenameEdit *E_Soubor = nullptr;
  TVkDBGrid *G_CisVZP = nullptr;
  hx::ui::RadioGroup *RG_TypExport = nullptr;
  QCheckBox *CB_PrvniVerzePlna = nullptr;
  QPushButton *B_Export = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  void FormShow();
  void ZmenaVyberu();
  void NastavPrvniVerzePlnaProgramem(bool zaskrtnout, bool povolit);
  bool KontrolaSouboru();
  void B_ExportClick();

  TRodina m_rodina;
  THX_Spojeni m_spojeni;
  QStandardItemModel *m_model;
  QList<TVerzeRegistru> m_verze; ///< the grid's rows, newest first
};

class OknoExportu : public OknoPrubehu {
  Q_OBJECT
public:
  OknoExportu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Writes the chosen versions, one pass of the window each, and saves the file once after the last
  /// pass; a cancelled or failed export leaves the file as it was.
  void VyexportujRozdily(const QString &typ, qint32 verze, const QString &soubor, bool prepsatSoubor, int typExport,
                         bool prvniVerzePlna);

  QString TypCis;
  qint32 verze = 0;
  QString soubor;
  bool prepsatSoubor = true;
  int typExport = 0;
  bool prvniVerzePlna = false;
  bool prvniVerze = false;
  TDateTime datz;
  TDateTime datu;
  bool ExportDokoncen = false;

protected:
  QString TitulekDotazu() const override { return QStringLiteral("Ukončení exportu číselníku"); }
  QString TextDotazu() const override;
};

class OknoZadaniImportu : public TVkForm {
  Q_OBJECT
public:
  OknoZadaniImportu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Checks the update right on the kind, then the dialog; true with the checked file.
  bool ZadaniImportRozdilu(const QString &typ, QString &souborOut);
  /// The dialog's file check; its failure is shown with the caption "Chyba zadaného souboru".
  bool KontrolaImportRozdilu();

  QString TypCis;
  QString soubor;
  bool importovatRozdily = false;

  TVkFilenameEdit *E_Soubor = nullptr;
  QAction *Act_Import = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Import = nullptr;
  QPushButton *B_Zavrit = nullptr;

private:
  TRodina m_rodina;
};

class OknoImportu : public OknoPrubehu {
  Q_OBJECT
public:
  OknoImportu(TRodina rodina, const QString &nazev, QWidget *parent);

  /// Applies the file while the window is shown modally; true when every version the database lacked
  /// was applied and committed. The two last arguments always get what this file did. Outside the
  /// automatic mode a success ends with its message, naming the date to recompute from when a version
  /// applies backwards. The automatic mode checks the kind's update right itself.
  bool NaimportujRozdily(const QString &typ, const QString &soubor, bool rezimAutomat, bool &opozdenaAktualizaceOut,
                         TDateTime &minDatPlatnostiOut);

  QString TypCis;
  QString soubor;
  bool rezimAutomat = false;
  bool importDokoncen = false;
  bool importKonec = false;
  bool opozdenaAktualizace = false;
  TDateTime minDatPlatnosti;
};

/// The right code of a kind that travels in difference files; empty for any other code.
QString PravoDruhu(TRodina rodina, const QString &typ);

} // namespace hx::ciselniky
