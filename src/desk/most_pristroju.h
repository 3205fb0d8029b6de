// The hand-over of the desk's patient to the ECG and dental imaging programs: the command lines of each program,
// the patient file of the imaging program that reads one, the worklist file, the automation sequence and the
// vendor's bridge library.
#pragma once

#include "core/data/records_patients.h"
#include "core/data/records_practice.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace hx::desk {

/// The caption and hint of the two desk actions for the configured programs.
struct PopisAkce {
  QString titulek;
  QString napoveda;
};
PopisAkce NastavPopisEKG(const TRec_Implementace &impl);
PopisAkce NastavPopisRVG(const TRec_Implementace &impl);

/// What a program start hands over: the program path (already cleaned) and the pieces that follow it on the
/// command line, exactly as the program's documentation lists them (blanks and quotes are part of the pieces).
struct SpusteniProgramu {
  QString program;
  QString parametry;
  /// The whole command line: the program in double quotes followed directly by the pieces.
  QString PrikazovyRadek() const;
  /// The arguments the program receives, split as its platform's start-up code splits a command line (blanks
  /// separate, double quotes group and are dropped, backslashes before a quote escape it).
  QStringList Argumenty() const;
};

/// Splits a command line's argument part as Windows programs do (so a program gets the same arguments here).
QStringList RozdelPrikazovyRadek(const QString &radek);

/// The pieces after the program for the ECG program and for each imaging program started by a command line.
QString ParametryEKG_BTL08(const TRec_Kartoteka &p);
/// Empty for the products that are not started with arguments (the bridge library, the automation object, the
/// worklist, and the patient-file product, which is started with none).
QString ParametryRVG(TTypImplementaceRVG typ, const TRec_Implementace &impl, const TRec_Kartoteka &p);

/// The communication file of the patient-file product, byte for byte. The date and time formats are the
/// workstation's unless given.
struct FormatySidexis {
  QString kratkeDatum;
  QString dlouhyCas;
  QString pocitac;
  QDateTime ted;
  static FormatySidexis zPocitace();
};
QByteArray SouborSidexis(const TRec_Kartoteka &p, const FormatySidexis &f);

/// The worklist document, in Windows-1250.
QByteArray DokumentWorklistu(const TRec_Kartoteka &p, const TRec_CisUzi &uzivatel, const QDateTime &ted);

/// The imaging product's automation object as far as the hand-over uses it; an installed factory makes it.
class IAutomatizaceRVG {
public:
  virtual ~IAutomatizaceRVG() = default;
  virtual void NastavVlastnost(const QString &nazev, const QVariant &hodnota) = 0;
  /// Arguments passed by reference may be changed by the object.
  virtual void ZavolejMetodu(const QString &nazev, QVariantList &argumenty) = 0;
};
/// The factory of the automation object by its program identifier; empty where none is installed.
std::function<std::unique_ptr<IAutomatizaceRVG>(const QString &progId)> &tovarnaAutomatizaceRVG();
/// The automation sequence of the hand-over; throws what the object throws.
void PredejAutomatizaci(IAutomatizaceRVG &objekt, const TRec_Kartoteka &p);

/// The result-code texts of the two bridge libraries; empty for a code outside the table.
QString TextChybyDimaxis(qint32 kod);
QString TextChybyRomexis(qint32 kod);

/// The bridge libraries the desk loaded; each stays loaded until `Ukonci` (the desk window closes).
class TMostPlanmeca {
public:
  TMostPlanmeca() = default;
  ~TMostPlanmeca();
  TMostPlanmeca(const TMostPlanmeca &) = delete;
  TMostPlanmeca &operator=(const TMostPlanmeca &) = delete;

  void SpustRVG_Dimaxis(QWidget *rodic, const QString &knihovna, const TRec_Kartoteka &p);
  void SpustRVG_Romexis(QWidget *rodic, const QString &knihovna, const TRec_Kartoteka &p);
  /// Calls the exit function of each loaded library and unloads it.
  void UkonciDimaxis();
  void UkonciRomexis();

  bool DimaxisLibraryLoaded = false;
  void *DimaxisLibraryHandle = nullptr;
  bool RomexisLibraryLoaded = false;
  void *RomexisLibraryHandle = nullptr;

private:
  void spust(QWidget *rodic, const QString &knihovna, const TRec_Kartoteka &p, bool romexis);
};

/// The desk's single set of loaded bridge libraries.
TMostPlanmeca &mostPlanmeca();

/// The two desk actions: the configured program gets the patient, or the user gets the failure's message.
void SpustVysetreniEKG(QWidget *rodic, const TRec_Implementace &impl, const TRec_Kartoteka &p);
void SpustVysetreniRVG(QWidget *rodic, const TRec_Implementace &impl, const TRec_Kartoteka &p,
                       const TRec_CisUzi &uzivatel);
/// The program or library of the imaging product exists (the automation and worklist products need none); a
/// message box otherwise.
bool KontrolaProgramuRVG(QWidget *rodic, const TRec_Implementace &impl);

/// Installs the desk's services for the two actions and for closing the desk.
void RegistrujMostPristroju();

} // namespace hx::desk
