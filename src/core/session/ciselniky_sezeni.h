// The session codebooks without the main window: loaded from tables, from queries over the user's and
// the workplace's assignments, and fixed lists; the main window holds them for the modules.
#pragma once

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

class THX_F_Ciselnik;
class THX_F_CisNahrady;

namespace hx::session {

/// The in-memory codebooks of one signed-in session. Each is null until it is loaded and after the
/// release; the set owns them.
struct TCiselnikySezeni {
  TCiselnikySezeni() = default;
  ~TCiselnikySezeni();
  TCiselnikySezeni(const TCiselnikySezeni &) = delete;
  TCiselnikySezeni &operator=(const TCiselnikySezeni &) = delete;

  /// Every codebook that does not depend on the workplace, after releasing all; the table codebooks
  /// read on the data module's connection, the user's assignments on `db`. Server errors are thrown
  /// (the districts and the insurance administrators may be missing in a database and stay empty).
  void vytvor(const QSqlDatabase &db, const QString &userName);
  /// The user's workplaces, waiting rooms and appointment books, read again when they change during the
  /// session (`vytvor` reads them first).
  void nactiPrirazeni(const QSqlDatabase &db, const QString &userName);
  /// The codebooks of the user's workplaces, and the statistical groups of the current `pracoviste`; an
  /// administrator (`spravce`) whose workplaces have none gets those of every workplace.
  void nactiPracoviste(const QSqlDatabase &db, const QString &userName, const QString &pracoviste, bool spravce);
  void uvolni();
  /// The codebook of that member name ("CisRegistratori") that the modules may ask for, null otherwise.
  THX_F_Ciselnik *ciselnikDleJmena(const QString &nazev) const;

  THX_F_Ciselnik *CisNarodnosti = nullptr;
  THX_F_Ciselnik *CisStPrislusnosti = nullptr;
  THX_F_Ciselnik *CisStavy = nullptr;
  THX_F_Ciselnik *CisZamestnani = nullptr;
  THX_F_Ciselnik *CisPohlavi = nullptr;
  THX_F_Ciselnik *CisRegistratori = nullptr;
  THX_F_Ciselnik *CisPece = nullptr;
  THX_F_Ciselnik *CisStavReg = nullptr;
  THX_F_Ciselnik *CisVychoziVzory = nullptr;
  THX_F_Ciselnik *CisKrevSkup = nullptr;
  THX_F_Ciselnik *CisDuchod = nullptr;
  THX_F_Ciselnik *CisBezmocnost = nullptr;
  THX_F_Ciselnik *CisPrukaz = nullptr;
  THX_F_Ciselnik *CisDokladyPoj = nullptr;
  THX_F_Ciselnik *CisTypyKodu = nullptr;
  THX_F_CisNahrady *CisNahrady = nullptr;
  THX_F_Ciselnik *CisMerneJednotky = nullptr;
  THX_F_Ciselnik *CisDruhPojisteni = nullptr;
  THX_F_Ciselnik *CisDruhUhrady = nullptr;
  THX_F_Ciselnik *CisMeny = nullptr;
  THX_F_Ciselnik *CisAktPracoviste = nullptr;
  THX_F_Ciselnik *CisAktCekarny = nullptr;
  THX_F_Ciselnik *CisAktObjednaciKnihy = nullptr;
  THX_F_Ciselnik *CisOkresyCSSZ = nullptr;
  THX_F_Ciselnik *CisSpravcePojisteni = nullptr;
  THX_F_Ciselnik *CisStaty = nullptr;
  THX_F_Ciselnik *CisZadanky = nullptr;
  THX_F_Ciselnik *CisCharakteryDokladu = nullptr;
  THX_F_Ciselnik *CisTypyDispenzarizace = nullptr;
  THX_F_Ciselnik *CisTypyCenikovychPolozek = nullptr;
  THX_F_Ciselnik *CisTypyProtetickychPolozek = nullptr;
  THX_F_Ciselnik *CisTypyImportovanychSouboru = nullptr;
  THX_F_Ciselnik *CisUhrada = nullptr;
  THX_F_Ciselnik *CisTiskoveFormulare = nullptr;
  THX_F_Ciselnik *CisTypyProhlidek = nullptr;
  THX_F_Ciselnik *CisTypyFormularuProhlidek = nullptr;
  THX_F_Ciselnik *CisTypyOckovani = nullptr;
  THX_F_Ciselnik *CisErpPruvodka = nullptr;
  THX_F_Ciselnik *CisAktRegistratori = nullptr;
  THX_F_Ciselnik *CisAktDokladyPoj = nullptr;
  THX_F_Ciselnik *CisAktPocDokladyPoj = nullptr;
  THX_F_Ciselnik *CisAktNahrady = nullptr;
  THX_F_Ciselnik *CisAktStatistickeSkupiny = nullptr;
};

} // namespace hx::session
