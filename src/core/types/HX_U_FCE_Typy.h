// Value types and enumerations of the common data layer, used by every module.
#pragma once

#include "core/types/currency.h"
#include "core/types/datetime.h"

#include <QtCore/QFlags>
#include <QtCore/QString>
#include <QtCore/QUuid>

using TGUID = QUuid;

/// One validity interval of a codebook row; both ends are whole days and belong to the interval.
struct TRec_Platnost {
  TDateTime datz; ///< first valid day
  TDateTime datu; ///< last valid day, 31.12.9999 for an open end
};

/// A billing period.
struct TRec_Obdobi {
  qint16 rok = 0;  ///< four-digit year
  qint8 mesic = 0; ///< 1 to 12
};

/// A number series (insurer documents, batches, patient accounts).
struct TRec_CisRada {
  qint32 hranice_od = 0;
  qint32 hranice_do = 0;
};

/// A program version offered by an update source.
struct TRec_Verze {
  QString id;      ///< version number as text
  TDateTime datum; ///< release date
  QString soubor;  ///< file name of the update package
  QString verzeDB; ///< database structure version the program version needs
};

/// One per-form parameter of the user's settings document.
struct TRec_Params {
  QString formName; ///< empty for a general parameter
  QString paramName;
  QString paramValue;
};

enum TTypAktualizace : qint8 {
  TypAktualizaceInternet, ///< downloaded from the update server
  TypAktualizaceAdresar,  ///< taken from a folder
};

/// The user's choice of the update source.
struct TRec_VolbaAktualizace {
  TTypAktualizace typAktualizace = TypAktualizaceInternet;
  QString cestaAktualizace; ///< folder of the update when it comes from a folder
};

enum TTypImplementaceEKG : qint8 {
  ImplementaceEKG_BTL08,
};

enum TTypImplementaceRVG : qint8 {
  ImplementaceRVG_PlanmecaDimaxisClassic,
  ImplementaceRVG_DrSuni,
  ImplementaceRVG_KodakTrophy,
  ImplementaceRVG_Sidexis,
  ImplementaceRVG_xVisionViewer,
  ImplementaceRVG_Digora,
  ImplementaceRVG_VixWin,
  ImplementaceRVG_CarestreamDentalImagingSoftware,
  ImplementaceRVG_PlanmecaRomexis,
  ImplementaceRVG_WorklistManager,
  ImplementaceRVG_SoproImaging,
  ImplementaceRVG_ActeonImagingSuite,
  ImplementaceRVG_EzDent,
};
inline constexpr int TTypImplementaceRVG_Count = ImplementaceRVG_EzDent + 1;

enum TTypImplementaceRust : qint8 {
  ImplementaceRust_KPA2005,
};

/// The names under which the integrated device programs are offered, in ordinal order.
QString NazevImplementaceEKG(TTypImplementaceEKG typ);
QString NazevImplementaceRVG(TTypImplementaceRVG typ);
QString NazevImplementaceRust(TTypImplementaceRust typ);

/// Integration with the programs of diagnostic devices.
struct TRec_Implementace {
  bool ImplementaceEKG = false;
  TTypImplementaceEKG TypImplementaceEKG = ImplementaceEKG_BTL08;
  QString ProgramEKG;
  bool ImplementaceRVG = false;
  TTypImplementaceRVG TypImplementaceRVG = ImplementaceRVG_PlanmecaDimaxisClassic;
  QString ProgramRVG;
  QString Param1RVG; ///< a communication file or a data folder, by program
  bool ImplementaceRust = false;
  TTypImplementaceRust TypImplementaceRust = ImplementaceRust_KPA2005;
  QString ProgramRust;
  QString Cesta_PKCS11_ICA; ///< folder of the PKCS#11 library of the ICA certificates on tokens
};

/// Operational parameters.
struct TRec_ProvozniParam {
  /// true: the billing period follows today's date at login; false: the period of the practice parameters
  bool ObdZpracSystem = false;
};

/// How far the date of a clinical record may lie from today.
struct TRec_CasoveTolerance {
  qint32 CasovaToleranceZaznamuVpred = 0; ///< days after today
  qint32 CasovaToleranceZaznamuVzad = 0;  ///< days before today
};

enum TFontStyle : quint8 {
  fsBold = 0x1,
  fsItalic = 0x2,
  fsUnderline = 0x4,
  fsStrikeOut = 0x8,
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

/// A font description of the user options.
struct TFontRecord {
  QString Name;
  qint32 Size = 0;    ///< points
  qint32 Color = 0;   ///< Windows colour encoding; system colours have the high byte set
  quint8 Charset = 0;
  TFontStyles Style;
};

/// A postal address split into its parts.
struct TRec_PodrobnaAdresa {
  QString NazevUlice;
  qint32 CisloPopisne = 0;
  QString CisloOrientacni; ///< with its letter
  QString CisloDomu;       ///< house number as one text (the address splitter leaves it empty)
  QString NazevCastiObce;
  QString NazevMestskeCasti;
  QString NazevObce;
  QString PSC;
  QString NazevOkresu;
  QString KodStatu;
  QString NazevStatu;
};

/// The operation an editor window is opened for.
enum TTypOperace : qint8 {
  OperaceDetail,  ///< view only
  OperaceOprava,  ///< correction of an existing row
  OperaceNovy,    ///< new row
  OperaceZmena,   ///< change of an existing row
  OperaceKopie,   ///< new row as a copy of an existing one
  OperaceZruseni, ///< cancellation of an existing row
};

/// Where a produced file goes.
enum TTypVystupuSouboru : qint8 {
  VystupSouboruNone,
  VystupSouboruNaDisk,
  VystupSouboruNaDisketu, ///< the exchange drive of the user options
  VystupSouboruStream,    ///< a stream in memory, handed on for an electronic submission
};

/// Releases of the insurers' data interface, in the order of the releases: comparing ordinals
/// compares releases.
enum TDatoveRozhrani : qint8 {
  DatoveRozhrani_DR6,
  DatoveRozhrani_DR6_072006,
  DatoveRozhrani_DR62,
  DatoveRozhrani_DR62_072009,
  DatoveRozhrani_DR62_012010,
  DatoveRozhrani_DR62_012012,
  DatoveRozhrani_DR62_042012,
  DatoveRozhrani_DR62_072012,
  DatoveRozhrani_DR62_062013,
  DatoveRozhrani_DR62_072013,
  DatoveRozhrani_DR62_012014,
  DatoveRozhrani_DR62_102014,
  DatoveRozhrani_DR62_012015,
  DatoveRozhrani_DR62_012016,
  DatoveRozhrani_DR62_072016,
  DatoveRozhrani_DR62_012017,
  DatoveRozhrani_DR62_072017,
  DatoveRozhrani_DR62_032018,
  DatoveRozhrani_DR62_042018,
  DatoveRozhrani_DR62_072018,
  DatoveRozhrani_DR62_012019,
  DatoveRozhrani_DR62_102019,
  DatoveRozhrani_DR62_012020,
  DatoveRozhrani_DR62_062020,
  DatoveRozhrani_DR62_012021,
  DatoveRozhrani_DR62_092021,
  DatoveRozhrani_DR62_032022,
  DatoveRozhrani_DR62_012024,
  DatoveRozhrani_DR62_072024,
  DatoveRozhrani_DR62_012025,
};
inline constexpr int TDatoveRozhrani_Count = DatoveRozhrani_DR62_012025 + 1;
static_assert(TDatoveRozhrani_Count == 30);

/// The identifier of a release as the code spells it ("DatoveRozhrani_DR62_072024").
QString NazevDatovehoRozhrani(TDatoveRozhrani dr);

/// What the older report engine does with a named report.
enum TAkceSestava : qint8 {
  AkceSestavaProhlizeni,
  AkceSestavaTisk,
  AkceSestavaTiskFormulare, ///< onto a pre-printed form
};

/// What the report host does with a printout.
enum TAkceReport : qint8 {
  AkceReportPrintNoAsk,
  AkceReportPrintAsk,
  AkceReportShow,
  AkceReportShowPrintAsk,
};

/// Level of an application event.
enum TTypUdalosti : qint8 {
  Log_Info,
  Log_Warning,
  Log_Error,
};

/// Which texts the health-data gateway's section keys are meant for.
enum TTypKlicuIZip : qint8 {
  TypKlicuIZipDekurs,
  TypKlicuIZipNalez,
};
