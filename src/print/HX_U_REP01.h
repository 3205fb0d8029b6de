// The older reports' host: named reports of the report project run on the report engine into a page
// file ("Vytváření sestavy"), previewed ("Prohlížení sestavy"), printed or exported ("Tisk/Export sestavy").
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "print/nahled_sestavy.h"
#include "print/sablona.h"
#include "ui/infra/VkForm.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QMap>
#include <QtCore/QTemporaryFile>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace hx::tisk {
/// Named reports the program carries (modules add theirs at start); the project file's reports of the
/// same name take precedence.
void ZapisSestavu(const QString &nazev, const QByteArray &sablona);
/// The same for a report whose template lies in a file (a resource of the program): read when the report is first
/// chosen, so that the start decompresses none of them. A file that is not there registers nothing.
void ZapisSestavuZeSouboru(const QString &nazev, const QString &soubor);
/// The project file: `<Sestavy><Sestava nazev="…"><Sablona …/></Sestava>…</Sestavy>`; its reports by name.
QMap<QString, QByteArray> NactiProjektSestav(const QByteArray &projekt);
/// Writes a prepared report into a page file; false when it cannot be written.
bool UlozStrany(const TPripravenaSestava &r, const QString &soubor);
/// Reads a page file; false for a file that is not one.
bool NactiStrany(const QString &soubor, TPripravenaSestava &r);
} // namespace hx::tisk

class THX_F_REP01 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_REP01(QWidget *parent = nullptr);
  ~THX_F_REP01() override;

  /// Selects the named report; false when the project has no such report.
  bool VyberSestavu(const QString &nazev);
  QString Sestava;
  hx::tisk::TSablona Report;
  /// The report's parameters (`TextCopyright`, `NadpisSestavy` and its own).
  QMap<QString, QVariant> Parametry;
  /// The datasets the report reads; the report datasets module unless set.
  hx::tisk::IZdrojDat *ZdrojDat = nullptr;

  /// Runs the whole chain (generation, then preview or print) modally.
  void VytvorSestavu(TAkceSestava akce, bool automatickyTisk, const QString &printerName, qint32 countOfCopies,
                     bool noAskPrinter);
  QString Orientace() const;
  void NastavOrientace_Portrait();
  void NastavOrientace_LandScape();

  TAkceSestava AkceSestava = AkceSestavaProhlizeni;
  bool AutomatickyTisk = false;
  QString PrinterName;
  qint32 CountOfCopies = 1;
  bool NoAskPrinter = false;
  /// The page file of the last run; it lives until the next run or the window goes.
  QString SouborStran() const;

  QLabel *LB_Tisk = nullptr;
  QPushButton *B_Konec = nullptr;
  QTimer *Timer1 = nullptr;
  /// The print form's printer dialog: the chosen printer and copies, false when cancelled.
  std::function<bool(QString &tiskarna, int &kopie)> dialogTisku;

private:
  void generuj();
  bool m_preruseno = false;
  std::unique_ptr<QTemporaryFile> m_soubor;
  bool m_naSirku = false;
};

class THX_F_REP03;

class THX_F_REP02 : public TNahledSestavy {
  Q_OBJECT
public:
  explicit THX_F_REP02(QWidget *parent = nullptr);
  ~THX_F_REP02() override;
  void UkazSestavu(const QString &sestava, bool automatickyTisk);
  QString sestava;
  bool automatickyTisk = false;

protected:
  void tisk() override;
  void export_(bool pdf) override;
};

class THX_F_REP03 : public TVkForm {
  Q_OBJECT
public:
  explicit THX_F_REP03(QWidget *parent = nullptr);
  ~THX_F_REP03() override;
  void Tisk(const QString &sestava, bool NoAskPrinter, const QString &PrinterName, qint32 CountOfCopies);
  void TiskFormulare(const QString &sestava, qint32 CountOfCopies, const QString &PrinterName);
  void ExportPDF(const QString &sestava);
  void ExportRTF(const QString &sestava);

  QLabel *L_TiskExport = nullptr;
  QTimer *T_Zacatek = nullptr;
  /// The export's save dialog, in the Documents folder; tests answer it.
  std::function<QString(const QString &filtr, const QString &pripona)> zvolSoubor;

private:
  void spust();
  enum Akce { Zadna, TiskSestavy, TiskFormulareSestavy, PDF, RTF } m_akce = Zadna;
  QString m_sestava;
  QString m_nazevExportu; ///< the prepared report's name, offered as the file name of an export
  bool m_noAsk = false;
  QString m_tiskarna;
  qint32 m_kopie = 1;
};

HX_FORMULAR_DEKLARACE(THX_F_REP01, HX_F_REP01)
HX_FORMULAR_DEKLARACE(THX_F_REP02, HX_F_REP02)
HX_FORMULAR_DEKLARACE(THX_F_REP03, HX_F_REP03)
