// Contents of the paper request forms, the glasses prescription, and the print settings of the card pages.
#pragma once

#include "core/types/currency.h"
#include "core/types/datetime.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

// The content of a request is stored as a document in `Zadanky.dataZadanky`, every field under its own
// name. Most forms begin with the same header; the ones that differ spell their beginning out.
#define HX_ZADANKA_HLAVA7                                                                               \
  QString typ;    /**< code of the form, the value of `Zadanky.typ` ("DESK16_K") */                    \
  QString nazev;  /**< name of the form */                                                              \
  QString kodPoj;                                                                                       \
  QString icpZad; /**< requesting provider site */                                                      \
  QString odbZad;                                                                                       \
  QString stredZad;                                                                                     \
  TDateTime datZad;
#define HX_ZADANKA_HLAVA                                                                                \
  HX_ZADANKA_HLAVA7                                                                                     \
  QString pacient; /**< the patient's name as printed */                                                \
  QString cisPojist;

/// "Poukaz na vyšetření/ošetření"
struct TRec_Zadanka_DESK16_OB {
  HX_ZADANKA_HLAVA
  QString dia, oDia1, oDia2, oDia3, oDia4;
  QString nah1, nah2;
  QString odeslanAd, pozadovano, poznamka;
  bool operator==(const TRec_Zadanka_DESK16_OB &) const = default;
};

/// "Poukaz na vyšetření/ošetření K"
struct TRec_Zadanka_DESK16_K {
  HX_ZADANKA_HLAVA
  QString dia, oDia1, oDia2, nah1, nah2, odeslanAd;
  bool konsVys = false;
  bool vysetreni = false;
  QString textVysetreni;
  bool osetreni = false;
  QString textOsetreni;
  bool prevzeti = false;
  QString textPrevzeti;
  bool hospitalizace = false;
  QString textHospitalizace;
  QString duvod, anamneza, vysledky, rozvaha, lecba, dokumentace;
  bool operator==(const TRec_Zadanka_DESK16_K &) const = default;
};

/// "Poukaz na vyšetření/ošetření Z" (imaging)
struct TRec_Zadanka_DESK16_Z {
  HX_ZADANKA_HLAVA
  QString dia, oDia1, oDia2, nah1, nah2, odeslanAd;
  bool pozadRTG = false, pozadUS = false, pozadCT = false, pozadMR = false, pozadNM = false, pozadOst = false;
  QString pozadOstText;
  QString specifikace, specialniPozadavek, klinickaDiagnoza, duvodPozadavku, adresaPojistence;
  TDateTime posVysKdy;
  QString posVysKde, posVysVykon;
  bool zapujcenaDokumAno = false, zapujcenaDokumNe = false;
  bool pacientChodi = false, pacientNechodi = false;
  qint32 hmotnost = 0, vyska = 0;
  QString alergieVAnamneze, dalsiInformace;
  bool operator==(const TRec_Zadanka_DESK16_Z &) const = default;
};

/// X-ray request form of one radiology provider.
struct TRec_Zadanka_DESK16_RTG {
  QString typ, nazev, druhVysetreni;
  QString kodPoj, icpZad, odbZad, stredZad;
  TDateTime datZad;
  QString prijmeni, jmeno, cisPojist, bydliste, vyskaVaha, dia, textVysetreni, textKlinickeUdaje;
  bool operator==(const TRec_Zadanka_DESK16_RTG &) const = default;
};

/// Clinical biochemistry request form of one laboratory.
struct TRec_Zadanka_DESK16_OKB {
  HX_ZADANKA_HLAVA
  QString dia1, dia2, dia3, dia4;
  bool operator==(const TRec_Zadanka_DESK16_OKB &) const = default;
};

/// Clinical biochemistry request form of another laboratory.
struct TRec_Zadanka_DESK16_OKBEUC {
  HX_ZADANKA_HLAVA7
  QString rodCis, cisPojist, pohlavi;
  TDateTime datNar;
  bool samoplatce = false;
  QString prijmeni, jmeno, titul, titulZa, dia1, dia2;
  bool statim = false;
  bool vysledkyOsobne = false;
  QString telefon, fax;
  bool operator==(const TRec_Zadanka_DESK16_OKBEUC &) const = default;
};

/// "Poukaz na vyšetření/ošetření FT" (physiotherapy)
struct TRec_Zadanka_DESK16_FT {
  HX_ZADANKA_HLAVA
  QString dia, oDia1, oDia2, nah1, nah2, adresaPoskytnuti;
  TDateTime kontrolaDne;
  QString odeslanAd, stav, cil, upozorneni;
  QString kod1, naz1, popis1, kod2, naz2, popis2, kod3, naz3, popis3;
  QString kod4, naz4, popis4, kod5, naz5, popis5, kod6, naz6, popis6;
  bool operator==(const TRec_Zadanka_DESK16_FT &) const = default;
};

/// "Příkaz ke zdravotnímu transportu"
struct TRec_Zadanka_DESK16_TRANS {
  HX_ZADANKA_HLAVA7
  TDateTime den, hodina;
  QString pacient, cisPojist;
  QString dia, oDia1, oDia2, nah1, nah2, duvod, trvalyPobyt;
  QString odkud;
  bool odkudHradiZp = false;
  QString nejblizsiSzz;
  bool nejblizsiSzzHradiZp = false;
  QString kam;
  bool kamHradiZp = false;
  bool dojde = false, dojdeSPomoci = false, odnestVsede = false, odnestVleze = false, dvouposadka = false;
  bool jinePokyny = false;
  QString jinePokynyText;
  bool doprovodAno = false, doprovodNe = false;
  QString duvodDoprovodu;
  bool operator==(const TRec_Zadanka_DESK16_TRANS &) const = default;
};

/// "Žádanka o schválení (povolení)"
struct TRec_Zadanka_DESK16_SCHV {
  QString typ, nazev;
  bool proPacienta = false, proZarizeni = false;
  QString kodPoj, icpZad, odbZad, stredZad;
  TDateTime datZad;
  QString textPro, cisPojist;
  QString skupina; ///< "1" HVLP, "2" IVLP, "3" PZT
  QString kod, naz, specifikace, zduvodneni;
  qint32 pocProvedeni = 0, pocBaleni = 0, pocKs = 0, pocKm = 0;
  TDateTime platnostDo;
  bool operator==(const TRec_Zadanka_DESK16_SCHV &) const = default;
};

/// "Poukaz na léčebnou a ortopedickou pomůcku"
struct TRec_Zadanka_DESK16_ORT {
  HX_ZADANKA_HLAVA
  QString bydliste, uhrada, dia;
  bool trvala = false, docasna = false;
  qint32 mesice = 0;
  QString skupina;
  bool nova = false, repasovana = false;
  QString kod, naz;
  double pocet = 0.0;
  Currency cena, doplatek;
  bool operator==(const TRec_Zadanka_DESK16_ORT &) const = default;
};

/// "Výměnný list - poukaz"
struct TRec_Zadanka_DESK16_VYM {
  QString typ, nazev, kodPoj;
  TDateTime datZad;
  QString pacient, rodCis, cisPojist;
  qint32 rokNar = 0;
  QString bydliste, zamestnavatel, subjektivniPotize, objektivniNalez, dia, dosavadniLecba, pozadovano;
  bool operator==(const TRec_Zadanka_DESK16_VYM &) const = default;
};

/// "Žádanka o bakteriologické vyšetření"
struct TRec_Zadanka_DESK16_BAK {
  QString typ, nazev, kodPoj;
  TDateTime datZad;
  QString pacient, rodCis;
  qint32 stari = 0;
  QString bydliste, diagnoza, material, antibiotika;
  bool vysMikroskopicke = false, vysKultivacni = false, vysCitlivost = false;
  QString vysBacilonosicstvi; ///< what the carrier examination is to look for
  bool operator==(const TRec_Zadanka_DESK16_BAK &) const = default;
};

/// Bacteriology request form of one hospital laboratory.
struct TRec_Zadanka_DESK16_BAK1 {
  QString typ, nazev, rodCis, kodPoj, icpZad, odbZad, stredZad;
  TDateTime datZad;
  bool samoplatce = false;
  QString prijmeni, jmeno, titul, titulZa, ulice, obec, psc, diaKMaterialu, diaZakladni, klinickeUdaje;
  TDateTime datCasOdberu; ///< kept in the content document as `datOdberu` and `casOdberu`
  QString odebral;
  bool operator==(const TRec_Zadanka_DESK16_BAK1 &) const = default;
};

/// "Návrh na lázeňskou péči"
struct TRec_Zadanka_DESK16_LAZ {
  HX_ZADANKA_HLAVA7
  QString pacient;
  QString zamest, cisPojist, bydliste;
  QString zasPriJm, zasCisPojist, zasZamest, zasBydliste;
  QString diaSlovy, indikace, dia, dopMisto1, dopMisto2, zprava;
  bool operator==(const TRec_Zadanka_DESK16_LAZ &) const = default;
};

/// One eye's lens prescription.
struct TRec_Bryle {
  double sferaDioptrie = 0.0;
  double cylindrDp = 0.0;
  qint16 cylindrOsa = 0; ///< degrees
  double prismaDp = 0.0;
  qint16 prismaBasis = 0; ///< degrees
  bool operator==(const TRec_Bryle &) const = default;
};

/// "Poukaz na brýle a optickou pomůcku"; the eyes are kept in the content document field by field as
/// `dalkaPraveOko_sferaDioptrie` and so on.
struct TRec_Zadanka_DESK16_OPT {
  HX_ZADANKA_HLAVA7
  QString prijmeni, jmeno, cisPojist, bydliste, dia, uhrada;
  TRec_Bryle dalkaPraveOko, dalkaLeveOko, blizkoPraveOko, blizkoLeveOko;
  QString jinaOptickaPomucka;
  bool bifokalniZatavene = false, bifokalniFranklin = false;
  QString vykony;
  bool obruba = false, vymenaSkel = false, tvrzeni = false;
  qint16 absorpcniVrstva = 0;
  bool brylePoprve = false;
  bool posledniBryle = false;
  qint16 posledniBryleVRoce = 0;
  bool posledniVymenaSkel = false;
  qint16 posledniVymenaSkelVRoce = 0;
  bool posledniJinaOptickaPomucka = false;
  QString posledniJinaOptickaPomuckaText;
  qint16 posledniJinaOptickaPomuckaVRoce = 0;
  bool operator==(const TRec_Zadanka_DESK16_OPT &) const = default;
};

/// "Poukaz na vyšetření/ošetření OP" (home nursing care)
struct TRec_Zadanka_DESK16_OP {
  HX_ZADANKA_HLAVA
  QString dia, oDia1, oDia2, nah1, nah2;
  TDateTime platnostDo;
  qint32 cisDok = 0;
  QString adresaPoskytnuti;
  bool mobilitaPlna = false, mobilitaOmezena = false;
  QString mobilita, smyslovaOmezeni;
  bool sebeobsluhaPlna = false, sebeobsluhaOmezena = false;
  QString sebeobsluha, stupenZavislosti, medikace, dalsiInformace, cil;
  QString kod1, textKod1, kod2, textKod2, kod3, textKod3, kod4, textKod4, kod5, textKod5;
  QString kod6, textKod6, kod7, textKod7, kod8, textKod8, kod9, textKod9, kod10, textKod10;
  bool operator==(const TRec_Zadanka_DESK16_OP &) const = default;
};

/// "Poukaz na vyšetření/ošetření DP" (home care)
struct TRec_Zadanka_DESK16_DP {
  HX_ZADANKA_HLAVA
  QString dia, oDia1, oDia2, oDia3, oDia4, nah1, nah2;
  TDateTime platnostDo;
  QString adZarizeniDP, adresaPoskytnuti;
  bool dalsiPrislusniciAno = false, dalsiPrislusniciNe = false;
  QString kontaktProDP;
  bool vPeciOsSluzbyAno = false, vPeciOsSluzbyNe = false;
  bool mobilitaPlna = false, mobilitaOmezena = false;
  QString mobilita, smyslovaOmezeni;
  bool sebeobsluhaPlna = false, sebeobsluhaOmezena = false;
  QString sebeobsluha, medikace, dalsiInformace, cil;
  QString kod1, textKod1, kod2, textKod2, kod3, textKod3, kod4, textKod4, kod5, textKod5;
  QString kod6, textKod6, kod7, textKod7, kod8, textKod8, kod9, textKod9, kod10, textKod10;
  bool operator==(const TRec_Zadanka_DESK16_DP &) const = default;
};

/// "Průvodní list k zásilce histologického materiálu"
struct TRec_Zadanka_DESK16_HIS {
  HX_ZADANKA_HLAVA7
  QString pacient, rodCis;
  qint32 stari = 0;
  QString bydliste, cisloChorobopisu, predmetVysetreni, trvaniNemoci, predchoziOzarovani, predchoziHisVysetreni;
  QString fixacniTekutina, klinickaDiagnoza;
  bool operator==(const TRec_Zadanka_DESK16_HIS &) const = default;
};

#undef HX_ZADANKA_HLAVA
#undef HX_ZADANKA_HLAVA7

// Print settings of the patient-card pages, each filled by its "Nastavení tisku" dialog. `IdSablony` is
// the template chosen, `PoziceTisku`/`Pozice` the position in cm where printing starts on the sheet.

/// Findings and reports.
struct THX_F_DESK102_Nastaveni {
  qint32 TypTisk = 0; ///< bulk print of a date range, or the current record only
  QString TypNalez;
  TDateTime DatOd, DatDo;
  bool TiskReceptu = false, TiskLeku = false, TiskZadanek = false, TiskPodpisu = false;
  QUuid IdSablony;
  bool Hlavicka = false;
  qint32 PoziceTisku = 0;
  bool ZobrazeniNahledu = false, TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
};

/// Anamneses.
struct THX_F_DESK112_Nastaveni {
  bool TiskPodpisu = false;
  QUuid IdSablony;
  bool Hlavicka = false;
  qint32 PoziceTisku = 0;
  bool ZobrazeniNahledu = false, TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
};

/// Daily notes.
struct THX_F_DESK122_Nastaveni {
  qint32 TypTisk = 0;
  TDateTime DatOd, DatDo;
  bool TiskAnamnez = false, TiskReceptu = false, TiskVykonu = false, TiskLeku = false, TiskZadanek = false;
  bool TiskPodpisu = false;
  QUuid IdSablony;
  bool Hlavicka = false;
  qint32 PoziceTisku = 0;
  bool DuplexniTisk = false, ZacatekNaDruheStraneListu = false;
  bool ZobrazeniNahledu = false, TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
};

/// The doctor's report page.
struct TRec_DESK172 {
  qint32 Format = 0; ///< "A4 (na výšku)" or "A5 (na šířku)"
  bool Hlavicka = false;
  qint32 Pozice = 0;
  bool ZobrazeniNahledu = false, TiskNaVychoziTiskarnu = false;
  QString ZvolenaTiskarna;
};

/// The user's print options, held by the data module; formats are "A4" or "A5".
struct TRec_Param_TiskDokum {
  bool AnamTiskPodpisu = false, AnamTiskZobrazeniNahledu = false, AnamTiskNaVychoziTiskarnu = false;
  QString AnamTiskZvolenaTiskarna, AnamTiskFormatA4A5;

  bool DekTiskAnamnez = false, DekTiskZadanek = false, DekTiskReceptu = false, DekTiskVykonu = false;
  bool DekTiskLeku = false, DekTiskPodpisu = false, DekTiskZobrazeniNahledu = false, DekTiskDuplexniTisk = false;
  bool DekTiskNaVychoziTiskarnu = false;
  QString DekTiskZvolenaTiskarna, DekTiskFormatA4A5;

  bool ZprTiskZadanek = false, ZprTiskReceptu = false, ZprTiskLeku = false, ZprTiskPodpisu = false;
  bool ZprTiskPokZprav = false, ZprTiskZobrazeniNahledu = false, ZprTiskNaVychoziTiskarnu = false;
  QString ZprTiskZvolenaTiskarna, ZprTiskFormatA4A5;

  bool MUDrTiskZobrazeniNahledu = false, MUDrTiskNaVychoziTiskarnu = false;
  QString MUDrTiskZvolenaTiskarna, MUDrTiskFormatA4A5;

  bool KonzVysTiskZobrazeniNahledu = false, KonzVysTiskNaVychoziTiskarnu = false;
  QString KonzVysTiskZvolenaTiskarna, KonzVysTiskFormatA4A5;
};
