// What the update windows and steps share: the update folder, signed manifests, their files and services.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace hx::shell {

inline constexpr char kManifestAplikace[] = "verze.xml";
inline constexpr char kManifestCiselniku[] = "verzeCis.xml";
/// A manifest's detached signature lies beside it under its name and this extension.
inline constexpr char kPriponaPodpisu[] = ".sig";

/// A file the manifest lists, with the SHA-256 its `sha256` attribute gives and the size in bytes its
/// `velikost` attribute gives: of a ZIP package, the size of everything it unpacks to.
struct TPolozkaManifestu {
  QString nazev;
  QString sha256;
  qint64 velikost = -1; ///< -1 when the manifest gives none
};

/// The application manifest `verze.xml`.
struct TManifestAplikace {
  bool maVerze = false; ///< the document element is `verze`
  bool maObsah = false; ///< it has the child `obsah`
  QString id;
  QString datumText;
  TDateTime datum;
  QString verzeDB;
  QString soubor;                 ///< the package
  QString souborSha256;           ///< the package's hash
  qint64 souborVelikost = -1;     ///< what the package unpacks to, in bytes; -1 when not given
  QList<TPolozkaManifestu> obsah; ///< the files copied into the installation folder, in document order
};

/// Reads the manifest; false, with the parser's message, when it is not well-formed XML.
bool NactiManifestAplikace(const QByteArray &xml, TManifestAplikace &manifest, QString *chyba = nullptr);
/// The codebook manifest `verzeCis.xml`: each child `soubor` of `verze`, in document order.
bool NactiManifestCiselniku(const QByteArray &xml, QList<TPolozkaManifestu> &soubory, QString *chyba = nullptr);

/// True when the signature signs the manifest under the installation's update key.
bool OverPodpisManifestu(const QByteArray &manifest, const QByteArray &podpis, QString *chyba = nullptr);

/// The signed manifest of an update folder: `verze.xml` and its signature, checked, read and, with
/// `soubory`, every listed file present with its hash; every listed name must be a bare file name with
/// a hash. False with the reason.
bool OverAktualizaciVeSlozce(const QString &slozka, TManifestAplikace &manifest, bool soubory,
                             QString *chyba = nullptr);
/// Every file the manifest lists lies in the folder with the hash it gives.
bool OverSouboryManifestu(const QString &slozka, const TManifestAplikace &manifest, QString *chyba = nullptr);

/// The whole file; empty, with `ok` false, when it cannot be read.
QByteArray PrectiSoubor(const QString &soubor, bool *ok = nullptr);
/// The manifest's date as the offers show it (d.M.yyyy).
QString TextDatumu(TDateTime datum);

/// The program, the folders and the services the update uses; each has the running program's default
/// and tests replace them.
struct TKontextAktualizace {
  QString programSoubor; ///< the running program file
  QString verzeProgramu; ///< its FileVersion
  QStringList argumenty; ///< its command-line arguments without the program name
  int prodlevaMs = 1000; ///< the pause each run makes after showing its window

  /// Starts a program detached with arguments and a working folder; false when it did not start.
  std::function<bool(const QString &program, const QStringList &argumenty, const QString &slozka)> spustProgram;
  /// The signed-in user's update right on a right code.
  std::function<bool(const QString &pravo)> maPravoAktualizace;
  /// The signed-in login is a database administrator.
  std::function<bool()> jeSpravceDatabaze;

  /// `update.tmp` beside the program file, with a trailing separator.
  QString slozkaAktualizace() const;
  /// The folder of the program file, with a trailing separator.
  QString slozkaProgramu() const;
  QString nazevProgramu() const;
};

/// The process's one context, filled with the running program's values at the first call.
TKontextAktualizace &KontextAktualizace();

} // namespace hx::shell
