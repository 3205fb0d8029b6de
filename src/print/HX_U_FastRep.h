// The report host: the one report object of the program, its print protocol and actions, the practice's
// variables, the binding of a printout to a record, label printing as raw ZPL, designer runs and the
// PDF/A attachment.
#pragma once

#include "core/data/records_clinical.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "print/pdf.h"
#include "print/sablona.h"
#include "print/sestava.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtCore/QVariant>

#include <functional>

class QTimer;
class QWidget;
class THX_F_FastRep;

/// The report object `FR_Report`: the loaded template, its variables, its name and prepared pages.
struct TFR_Report {
  hx::tisk::TSablona Sablona;
  QMap<QString, QVariant> Variables;
  QString Name;   ///< `ReportOptions.Name`: the PDF subject and the attachment's note
  QString Author;
  QString PrinterName;
  hx::tisk::TPripravenaSestava Pripravena;

  void Clear();
  /// Throws hx::tisk::ChybaSablony for bytes that are not a template.
  void LoadFromStream(const QByteArray &sablona);
  /// The first report page (margins, visibility); null for an empty report.
  hx::tisk::TStranka *PrvniStrana();
  /// Both passes over the datasets; engine errors are thrown.
  void PrepareReport(hx::tisk::IZdrojDat *data);
};

/// What the host hands to printers and windows; the print system's and the program's windows unless a
/// test replaced them.
struct TVystupSestavy {
  /// Prints the pages on the printer (empty: the default one); `dialog` opens the printer dialog
  /// preset to it. Print-system errors are thrown as std::runtime_error.
  std::function<void(const hx::tisk::TPripravenaSestava &, const QString &tiskarna, int kopie, bool dialog)> tiskni;
  /// Shows the preview of the host's prepared report modally.
  std::function<void(THX_F_FastRep &)> nahled;
  /// One raw spooler job; throws std::runtime_error with "print error N".
  std::function<void(const QString &tiskarna, const QString &nazevDokumentu, const QByteArray &data)> rawTisk;
  /// The designer window over the host's report; true when a template was stored.
  std::function<bool(THX_F_FastRep &)> navrhar;
  /// Offers the attachment to the user (the attachment window); true when stored.
  std::function<bool(const TRec_MultimDok &)> priloha;
};
TVystupSestavy &vystupSestavy();

class THX_F_FastRep : public QObject {
  Q_OBJECT
public:
  explicit THX_F_FastRep(QObject *parent = nullptr);
  ~THX_F_FastRep() override;

  TFR_Report FR_Report;
  /// The datasets the templates read; the report datasets module unless set.
  hx::tisk::IZdrojDat *ZdrojDat = nullptr;
  /// Runs on the prepared pages of `VytvorReport` before they are shown or printed (a run's two-sided sheets);
  /// the caller that sets it clears it after its run.
  std::function<void(hx::tisk::TPripravenaSestava &)> PoPripraveni;

  TAkceReport AkceReport = AkceReportShow;
  qint32 CountOfCopies = 1;
  QString PrinterName;
  bool VysledekUlozeniTiskoveSablony = false;
  QString Vazba_pracoviste;
  qint32 Vazba_pacId = 0;
  QString Vazba_typVazby;
  qint32 Vazba_idVazbyInt = 0;
  QUuid Vazba_idVazbyGuid;
  TTypOperace DR_TypOperace = OperaceNovy;
  bool DR_MoznostUrceniFormulare = false;
  QUuid DR_SablonaId;
  /// The printout key a run of the template manager is for: a blank design is saved under it.
  QString DR_Formular;

  QTimer *TimerShowReport = nullptr;
  QTimer *Timer_UlozReport_MultimDok = nullptr;

  /// Clears the binding and the report and loads the template.
  void NastavTiskovouSablonu(const QByteArray &TiskovaSablona);
  void NastavVazbuReportu(const QString &pracoviste, qint32 pacId, const QUuid &IdVazbyGuid, qint32 IdVazbyInt,
                          const QString &TypVazby);
  void DoplnUdajeOrganizace();
  void VytvorReport(TAkceReport akce, qint32 countOfCopies, const QString &printerName);
  void TiskReport();
  void VytvorReportZPL(const QString &printerName);
  bool DesignReport(TTypOperace TypOperace, bool MoznostUrceniFormulare, QUuid &SablonaId);
  bool DesignReport(TTypOperace TypOperace, bool MoznostUrceniFormulare, const QByteArray &TiskovaSablona, QUuid &SablonaId);
  void UlozReport_MultimDok();

  /// The preview's event: starts `TimerShowReport`.
  void FR_ReportPreview();
  /// The document properties of an export: creator "HX", the report's name, the practice, the user.
  hx::tisk::MetadataPdf MetadataExportu() const;
  /// The prepared report as PDF/A-3b bytes with the export's metadata.
  QByteArray PdfA() const;

  /// The designer restrictions of a run (no new report, no preview, no recent files).
  bool OmezeniNavrhare = false;

private:
  void TimerShowReportTimer();
  void Timer_UlozReport_MultimDokTimer();
  bool spustNavrhar(QUuid &sablonaId);
};

/// The one instance, created at program start.
extern THX_F_FastRep *HX_F_FastRep;

namespace hx::tisk {
/// Installs the program's functions that templates may call.
void RegistrujFunkceSablon();
}
