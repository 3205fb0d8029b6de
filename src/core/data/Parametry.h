// The practice parameters: pairs of name and value text in table Parametry, held in memory as one record.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QDate>
#include <QtCore/QObject>
#include <QtCore/QString>

struct TRec_Parametry_Banka {
  QString b_kod;
  QString b_nazev;
  QString b_ucet;
  QString b_sidlo;
  qint32 b_dnysp = 0; ///< days to maturity of invoices
  QString b_oznaceniPrikazce;
  QString b_oznaceniUctuPrikazce;
};

struct TRec_Parametry_Fakturace {
  qint16 fakZaokrouhlovani = 0; ///< 0 exact, 1 to fifty hellers, 2 to whole crowns
  bool fakRok = false;
  bool fakKodPoj = false;
  qint32 fakRozsah = 0;
};

struct TRec_Parametry_Recepty {
  bool recAutomatickyCislovat = false;
  QString recPrefix;
  bool recRok = false;
  qint32 recRozsah = 0;
};

struct TRec_Parametry_Zadanky {
  QString zadPrefix;
  bool zadRokRRRR = false;
  bool zadRokRR = false;
  qint32 zadRozsah = 0;
};

struct TRec_Parametry_Obdobi {
  qint32 rok = 0;
  qint16 mesic = 0;
};

struct TRec_Parametry_IZip {
  QString IZipURL;
  /// The gateway's client library (a file path); empty: the library by its name on the system's path.
  QString IZipKnihovna;
};

struct TRec_Parametry_eRp {
  QString eRpURL1;
  QString eRpURL2;
  QString eRpKodAmbulantnihoPracoviste;
  QString eRpSslCertifikatSN;
  bool eRpNeprovadetAutKontroluDostupnostiPortalu = false;
  qint32 eRpTimeout = 0; ///< seconds
};

struct TRec_Parametry_VZPB2B {
  QString VZPB2BURL;
  QString VZPB2BSerioveCisloCertifikatu;
  qint32 VZPB2BTimeout = 0;
};

struct TRec_Parametry_eNeschop {
  QString eNeschopURL;
  QString eNeschopICPE;
  QString eNeschopKodSSZ;
  QString eNeschopSslCertifikatSN;
  bool eNeschopPodaniElektronickyPodepisovat = false;
  qint32 eNeschopTimeout = 0;
};

struct TRec_Parametry_eet {
  QString eetURL;
  QString eetProvozovna;
  QString eetPodpisCertifikatSN;
  qint32 eetTimeout = 0;
  bool eetTrzbyAutomatickyRegistrovat = false;
  bool eetRegistrovatBezhotovostniPlatby = false;
};

/// Which insurer codebooks are updated automatically, one flag per codebook kind.
struct TRec_Parametry_AktCisVZP {
  bool VYK = false, SVY = false, DOP = false, ODB = false, MKN = false, HVL = false, IVL = false, PZT = false,
       STO = false, FON = false, DPECE = false, NLEKY = false, AMBULEKY = false, VYKFROM = false, OMEODB = false;
};

/// Which drug-agency codebooks are updated automatically.
struct TRec_Parametry_AktCisSUKL {
  bool HrazeneLP = false, NehrazeneLP = false, IPLP = false;
};

struct TRec_Parametry {
  QString ic;
  QString dic;
  QString dicSkupina;
  QString nazev;
  QString doplnujiciNazev;
  QString ulice;
  QString psc;
  QString obec;
  QString stat;
  QString telefon; ///< no parameter holds it; always empty
  QString rejstrik;
  TRec_Parametry_Banka banka;
  TRec_Parametry_Fakturace fakturace;
  TRec_Parametry_Recepty recepty;
  TRec_Parametry_Zadanky zadanky;
  TRec_Parametry_Obdobi obdobi;
  TDatoveRozhrani datoveRozhrani = DatoveRozhrani_DR6;
  bool kdavkyVcetneCenovychAtributu = false;
  bool ObjednavkyPouzivatNovyRozvrh = false;
  TRec_Parametry_IZip izip;
  TRec_Parametry_eRp eRp;
  TRec_Parametry_VZPB2B VZPB2B;
  TRec_Parametry_eNeschop eNeschop;
  TRec_Parametry_eet eet;
  TRec_Parametry_AktCisVZP aktCisVZP;
  TRec_Parametry_AktCisSUKL aktCisSUKL;
  QString metodaZip;
  QString metodaInternet;
};

/// The interface release in force on a day. The release of January 2025 applies from 1.1.2025; the
/// parameters use this one rule both for a new object and for a stored value out of range.
TDatoveRozhrani VychoziDatoveRozhrani(const QDate &den = QDate::currentDate());

/// The practice parameters of table `Parametry`. Reading and writing run on a connection of the object's
/// own, opened for the one operation, so they never disturb the data module's connection.
class TParametry : public QObject {
  Q_OBJECT
public:
  explicit TParametry(QObject *owner = nullptr);

  TRec_Parametry Rec_Parametry;

  /// Every field zero, false or empty.
  void Clear();
  /// Reads all rows into `Rec_Parametry`; fields without a row keep their values. False when a value does
  /// not convert (the rows after it are not read) or the table cannot be read.
  bool NactiParametry();
  /// Writes every parameter in one transaction; false, with nothing written, on any error.
  bool UlozParametry();
  /// Writes the data-interface release alone.
  bool UlozParametrAktDR();

  /// The address an empty `IZipURL` is read as: a setting of the installation, empty unless the
  /// installation names its health-record service's gateway, so that nothing goes to a test gateway unasked.
  static QString IZipVychoziAdresa;
};
