// Practice codebook records and their loaders: doctors, centres, workplaces, insurers and rates, users, rights, certificates.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

/// A kind of health insurance (table `CisDruhPojisteni`).
#define TRec_CisDruhPojisteni_FIELDS(F, C, N)                                                          \
  F(qint32, id)                                                                                         \
  F(QString, druhPojisteni)                                                                             \
  F(QString, nazDruhPojisteni)
HX_RECORD(CisDruhPojisteni, TRec_CisDruhPojisteni_FIELDS)

/// A currency (table `CisMeny`).
#define TRec_CisMeny_FIELDS(F, C, N)                                                                    \
  F(qint32, id)                                                                                         \
  F(QString, kodMeny)                                                                                   \
  F(QString, nazMeny)                                                                                   \
  F(QString, symbol)
HX_RECORD(CisMeny, TRec_CisMeny_FIELDS)

/// A cost centre (table `CisStrediska`); one code may have rows for successive periods.
#define TRec_CisVar_FIELDS(F, C, N)                                                                     \
  F(qint32, id)                                                                                         \
  F(QString, kod)                                                                                       \
  F(TDateTime, datz)                                                                                    \
  F(TDateTime, datu)                                                                                    \
  F(QString, naz)
HX_RECORD(CisVar, TRec_CisVar_FIELDS)

/// An auxiliary symbol (table `CisPomocneSymboly`), validity-dated like the cost centres.
#define TRec_CisPSym_FIELDS(F, C, N) TRec_CisVar_FIELDS(F, C, N)
HX_RECORD(CisPSym, TRec_CisPSym_FIELDS)

/// A workplace (table `CisPracoviste`).
#define TRec_CisPrac_FIELDS(F, C, N)                                                                    \
  F(qint32, id)                                                                                         \
  F(QString, kod)                                                                                       \
  F(QString, naz)                                                                                       \
  F(QString, popis)
HX_RECORD(CisPrac, TRec_CisPrac_FIELDS)

/// A surgery (table `CisOrdinace`), keyed by a GUID made by the client.
#define TRec_CisOrd_FIELDS(F, C, N)                                                                     \
  F(QUuid, id)                                                                                          \
  F(QString, kod)                                                                                       \
  F(QString, nazev)                                                                                     \
  F(QString, popis)
HX_RECORD(CisOrd, TRec_CisOrd_FIELDS)

/// An outside laboratory (table `CisLaboratore`).
#define TRec_CisLab_FIELDS(F, C, N) TRec_CisOrd_FIELDS(F, C, N)
HX_RECORD(CisLab, TRec_CisLab_FIELDS)

/// An appointment book (table `CisObjednaciKnihy`).
#define TRec_CisObjednaciKnihy_FIELDS(F, C, N)                                                          \
  F(QUuid, id)                                                                                          \
  F(QString, kod)                                                                                       \
  F(QString, nazev)                                                                                     \
  F(QString, vzorSms)
HX_RECORD(CisObjednaciKnihy, TRec_CisObjednaciKnihy_FIELDS)

/// A waiting room (table `CisCekarny`).
#define TRec_CisCek_FIELDS(F, C, N)                                                                     \
  F(qint32, id)                                                                                         \
  F(QString, kod)                                                                                       \
  F(QString, naz)                                                                                       \
  F(bool, hlidatOdchod)
HX_RECORD(CisCek, TRec_CisCek_FIELDS)

/// A dispensary group (table `CisDispenzarniSkupiny`). The table lost its workplace column; the member
/// stays, always empty.
#define TRec_CisDispSkup_FIELDS(F, C, N)                                                                \
  F(qint32, id)                                                                                         \
  C(QString, pracoviste)                                                                                \
  F(QString, kod)                                                                                       \
  F(QString, naz)                                                                                       \
  F(QString, dia)                                                                                       \
  F(qint16, perioda)                                                                                    \
  F(QString, poznamka)
HX_RECORD(CisDispSkup, TRec_CisDispSkup_FIELDS)

/// A statistical group (table `CisStatistickeSkupiny`).
#define TRec_CisStatSkup_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                          \
  F(QString, kod)                                                                                       \
  F(QString, nazev)                                                                                     \
  F(bool, moznostDenniDuplicity)
HX_RECORD(CisStatSkup, TRec_CisStatSkup_FIELDS)

/// A patient group of a workplace (table `CisSkupinyPacientu`); an empty workplace holds for all.
#define TRec_CisSkupPac_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                         \
  F(QString, pracoviste)                                                                                \
  F(QString, kod)                                                                                       \
  F(QString, naz)
HX_RECORD(CisSkupPac, TRec_CisSkupPac_FIELDS)

/// The doctor as the e-prescription service knows him.
struct TRec_CisLek_eRecept {
  QString eRpPrijmeni;
  QString eRpJmena;
  QString eRpTitulPred;
  QString eRpTitulZa;
  QString eRpTelefon;
};

/// A doctor or workplace as registered with the insurers (table `CisLekari`), validity-dated; a facility's
/// own row has `kod_icz` equal to `kod_icl`.
struct TRec_CisLek {
  qint32 id{};
  QString kod_icl;
  TDateTime datz;
  TDateTime datu;
  QString kod_icz;
  QString naz;
  QString kod_odb;
  QString kod_var;
  QString registrator;
  bool kapitace{};
  double uvazek{};
  QString vychoziKodDop;
  QString pracoviste;
  QString ordinace;
  QString psymbol;
  QString telefon;
  TRec_CisLek_eRecept eRecept;
  QString specPreOme;
  static const hx::data::RecordInfo &recordInfo();
};
inline TRec_CisLek VratPrazdnyRec_CisLek() { return TRec_CisLek{}; }
inline bool NaplnRec_CisLek(const QSqlRecord &row, TRec_CisLek &rec) { return hx::data::NaplnRec(row, rec); }

/// A requester of care who sends patients (table `CisZadatele`), validity-dated.
#define TRec_CisZad_FIELDS(F, C, N)                                                                     \
  F(qint32, id)                                                                                         \
  F(QString, kod_icl)                                                                                   \
  F(TDateTime, datz)                                                                                    \
  F(TDateTime, datu)                                                                                    \
  F(QString, naz)                                                                                       \
  F(QString, kod_icz)                                                                                   \
  F(QString, kod_odb)                                                                                   \
  F(QString, kod_var)                                                                                   \
  F(bool, provize)                                                                                      \
  F(QString, pro_tab)                                                                                   \
  F(QString, b_ucet)                                                                                    \
  F(bool, elKom)                                                                                        \
  F(QString, komEmail)                                                                                  \
  F(qint16, komRozhrani)                                                                                \
  F(QString, telefon)                                                                                   \
  F(QString, poznamka)                                                                                  \
  F(QString, icpZad)                                                                                    \
  F(bool, provizePrikUh)                                                                                \
  F(bool, nekontrolovat_VZP_B2B)
HX_RECORD(CisZad, TRec_CisZad_FIELDS)

/// A health insurer (table `CisPojistovny`).
#define TRec_CisPoj_FIELDS(F, C, N)                                                                     \
  F(qint32, id)                                                                                         \
  F(QString, kodpoj)                                                                                    \
  F(QString, kodpob)                                                                                    \
  F(QString, nazev)                                                                                     \
  F(bool, iczico)                                                                                       \
  F(QString, ico)                                                                                       \
  F(QString, dic)                                                                                       \
  F(QString, dicSkupina)                                                                                \
  F(QString, adr1)                                                                                      \
  F(QString, adr2)                                                                                      \
  F(QString, ulice)                                                                                     \
  F(QString, mesto)                                                                                     \
  F(QString, psc)                                                                                       \
  F(QString, kontakt)                                                                                   \
  F(QString, tel)                                                                                       \
  F(QString, b_kod)                                                                                     \
  F(QString, b_nazev)                                                                                   \
  F(QString, b_ucet)                                                                                    \
  F(QString, b_sidlo)                                                                                   \
  F(QString, b_ksym)                                                                                    \
  F(qint32, b_dnysp)                                                                                    \
  F(QString, exportKodpoj)                                                                              \
  F(bool, ZumVPlneVysi)                                                                                 \
  F(bool, nevyzadujeStomRegistrace)                                                                     \
  F(QString, adresnyBox)                                                                                \
  F(qint32, cisloAdresy)                                                                                \
  F(QString, vychoziKodDop)                                                                             \
  F(bool, elektronickePodani)                                                                           \
  F(QString, typPortalu)                                                                                \
  F(QString, zkratkaPoj)                                                                                \
  F(QString, adresaBrany)                                                                               \
  F(bool, vychoziPojistovna)
HX_RECORD(CisPoj, TRec_CisPoj_FIELDS)

/// An insurer's rates and billing settings (table `CisSazby`), validity-dated; an empty doctor or specialty
/// holds for all.
#define TRec_CisSaz_FIELDS(F, C, N)                                                                     \
  F(qint32, id)                                                                                         \
  F(QString, kod_poj)                                                                                   \
  F(QString, druhPojisteni)                                                                             \
  F(QString, druhUhrady)                                                                                \
  F(TDateTime, datz)                                                                                    \
  F(TDateTime, datu)                                                                                    \
  F(QString, kod_icl)                                                                                   \
  F(QString, kod_odb)                                                                                   \
  F(QString, vydFond)                                                                                   \
  F(QString, druhPece)                                                                                  \
  F(QString, pobocka)                                                                                   \
  F(qint16, typSaz)                                                                                     \
  F(Currency, mesPau)                                                                                   \
  F(bool, fakOprDav)                                                                                    \
  F(bool, autFakObdZP)                                                                                  \
  F(bool, neexpAutFakObdZP)                                                                             \
  F(qint16, poradiZprac)                                                                                \
  F(Currency, sazBod)                                                                                   \
  F(Currency, sazBodProvize)                                                                            \
  F(Currency, sazBodDoprava)                                                                            \
  F(Currency, sazKap)                                                                                   \
  F(QString, pozn)                                                                                      \
  F(QString, kodReg)                                                                                    \
  F(QString, icz)                                                                                       \
  F(bool, povIcpZadDok36)
HX_RECORD(CisSaz, TRec_CisSaz_FIELDS)

/// A commission group (table `CisProvize`).
#define TRec_CisProvize_FIELDS(F, C, N)                                                                 \
  F(qint32, id)                                                                                         \
  F(QString, kod)                                                                                       \
  F(QString, nazev)
HX_RECORD(CisProvize, TRec_CisProvize_FIELDS)

/// A commission step of a group (table `CisProvizniStupne`), linked to the group by its code.
#define TRec_CisProvizniStupne_FIELDS(F, C, N)                                                          \
  F(qint32, id)                                                                                         \
  F(QString, kod)                                                                                       \
  F(Currency, castkaOd)                                                                                 \
  F(Currency, castkaDo)                                                                                 \
  F(double, procenta)
HX_RECORD(CisProvizniStupne, TRec_CisProvizniStupne_FIELDS)

/// The user's account with the electronic health-record service; the passwords stay as stored.
struct TRec_CisUzi_iZip {
  bool iZip{};
  QString idcZp;       ///< column iZipIdcZp
  QString pristHeslo;  ///< column iZipPristHeslo
  QString osobniHeslo; ///< column iZipOsobniHeslo
};

/// An application user (table `Users`). Database passwords are never stored: PostgreSQL authenticates the
/// login, and the `Password` column stays empty. The mailbox and gateway passwords are copied as stored.
struct TRec_CisUzi {
  qint32 UserID{};
  QUuid UserIDGuid; ///< column UserIdGuid, the user id of the other tables
  QString prijmeni;
  QString jmeno;
  QString titul;
  QString titulZa;
  QString UserName;
  QString Password;
  QString tel;
  QString email;
  QString podpis;
  bool elKom{};
  QString komEmail;
  QString komUserName;
  QString komPassword;
  QString komPOP3;
  QString komSMTP;
  TRec_CisUzi_iZip iZip;
  QString okruh_MUDR;
  bool duplicitniLogin{};
  bool zablokovany{};
  bool kontrolaOpravneni{};
  static const hx::data::RecordInfo &recordInfo();
};
inline TRec_CisUzi VratPrazdnyRec_CisUzi() { return TRec_CisUzi{}; }
inline bool NaplnRec_CisUzi(const QSqlRecord &row, TRec_CisUzi &rec) { return hx::data::NaplnRec(row, rec); }

/// A right code (table `CisOpravneni`); `typOpr` 0 is a function right, 1 to 6 a data right over one codebook.
#define TRec_CisOpravneni_FIELDS(F, C, N)                                                               \
  F(qint32, id)                                                                                         \
  F(QString, kod)                                                                                       \
  F(QString, nazev)                                                                                     \
  F(qint16, typOpr)
HX_RECORD(CisOpravneni, TRec_CisOpravneni_FIELDS)

/// A rights group (table `CisSkupinyOpravneni`).
#define TRec_CisSkupinyOpravneni_FIELDS(F, C, N)                                                        \
  F(qint32, id)                                                                                         \
  F(QString, kod)                                                                                       \
  F(QString, nazev)
HX_RECORD(CisSkupinyOpravneni, TRec_CisSkupinyOpravneni_FIELDS)

/// A right granted to a group (table `CisOpravneniSkupin`): value mask ("*" for all values) and the flags
/// view, update, new, delete.
#define TRec_CisOpravneniSkupin_FIELDS(F, C, N)                                                         \
  F(qint32, id)                                                                                         \
  F(QString, skupina)                                                                                   \
  F(QString, opravneni)                                                                                 \
  F(QString, hodnoty)                                                                                   \
  F(bool, actP)                                                                                         \
  F(bool, actA)                                                                                         \
  F(bool, actN)                                                                                         \
  F(bool, actZ)
HX_RECORD(CisOpravneniSkupin, TRec_CisOpravneniSkupin_FIELDS)

/// A user's default values of one window (table `UsersVychoziNastaveniFormularu`).
#define TRec_UsersVychoziNastaveniFormularu_FIELDS(F, C, N)                                             \
  F(QUuid, UserId)                                                                                      \
  F(QString, formular)                                                                                  \
  F(QString, dataFormulare)
HX_RECORD(UsersVychoziNastaveniFormularu, TRec_UsersVychoziNastaveniFormularu_FIELDS)

/// A certificate kept in the database (table `CisCertifikaty`); `heslo` is the file's password as scrambled
/// by the forms infrastructure.
#define TRec_CisCertifikaty_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                          \
  F(QString, sn)                                                                                        \
  F(QString, nazev)                                                                                     \
  F(QString, vydavatel)                                                                                 \
  F(TDateTime, platnostOd)                                                                              \
  F(TDateTime, platnostDo)                                                                              \
  F(QString, format)                                                                                    \
  F(QByteArray, certifikat)                                                                             \
  F(bool, privatniKlic)                                                                                 \
  F(QString, heslo)
HX_RECORD(CisCertifikaty, TRec_CisCertifikaty_FIELDS)

/// One section key of a user's export to the health-record service (table `UsersIZipKlice`).
#define TRec_UsersIZipKlice_FIELDS(F, C, N)                                                             \
  F(QString, UserName)                                                                                  \
  F(QString, typ)                                                                                       \
  F(qint32, poradi)                                                                                     \
  F(QString, text)                                                                                      \
  F(QString, hodnota)                                                                                   \
  F(bool, vychozi)
HX_RECORD(UsersIZipKlice, TRec_UsersIZipKlice_FIELDS)

// Loaders. Each takes the record with its key fields set and returns true when a row was found and read;
// the record is then replaced by the row. Validity-dated loaders work in point or interval mode by the
// record's `datz` and `datu` (see HX_U_FCE_Platnost.h). Server errors are thrown as EHX_Databaze.
bool NactiRec_CisDruhPojisteni(TRec_CisDruhPojisteni &rec);
bool NactiRec_CisMeny(TRec_CisMeny &rec);
bool NactiRec_CisVar(TRec_CisVar &rec);
bool NactiRec_CisPSym(TRec_CisPSym &rec);
bool NactiRec_CisOpravneni(TRec_CisOpravneni &rec);
/// On a connection of its own, so that it may run while the data module's connection is busy.
bool NactiRec_CisUzi(TRec_CisUzi &rec);
/// The certificate whose serial number, upper-cased, equals `sn`; the one valid longest when several match.
bool NactiRec_CisCertifikaty_SN(TRec_CisCertifikaty &rec);
bool NactiRec_CisPrac(TRec_CisPrac &rec);
bool NactiRec_CisOrd(TRec_CisOrd &rec);
bool NactiRec_CisObjednaciKnihy(TRec_CisObjednaciKnihy &rec);
bool NactiRec_CisObjednaciKnihy_Id(TRec_CisObjednaciKnihy &rec);
bool NactiRec_CisLab(TRec_CisLab &rec);
bool NactiRec_CisCek(TRec_CisCek &rec);
bool NactiRec_CisDispSkup(TRec_CisDispSkup &rec);
bool NactiRec_CisStatSkup(TRec_CisStatSkup &rec);
/// By `kod`, and by `pracoviste` too when that is not empty.
bool NactiRec_CisSkupPac(TRec_CisSkupPac &rec);
bool NactiRec_CisLek(TRec_CisLek &rec);
/// Point mode: the row of the facility number valid on `datz`, whatever its IČL. Interval mode: the
/// facility's own rows (IČL equal to the IČZ) must cover `datz`..`datu` without a gap.
bool NactiRec_CisLek_ICZ(TRec_CisLek &rec);
bool NactiRec_CisPoj(TRec_CisPoj &rec);
/// The default insurer: the first one marked so, by insurer code.
bool NactiRec_CisPoj_Vychozi(TRec_CisPoj &rec);
/// The insurer's rate valid on `datz`: the doctor's rate for the specialty, else the doctor's rate for all
/// specialties, else the specialty's rate for all doctors, else the insurer's general rate.
bool NactiRec_CisSaz(TRec_CisSaz &rec);
/// Point mode only; a record asking for interval mode is answered false.
bool NactiRec_CisZad(TRec_CisZad &rec);

/// True when a doctor row uses the centre over the centre row's whole validity; the title of the doctors'
/// table is then added to `tabulky` (the tables that keep the centre from being deleted).
bool KontrolaPouzitiStrediska(TRec_CisVar rec, QStringList &tabulky);

namespace hx::data {

/// The records of the practice codebooks, for the catalogue test.
QList<const RecordInfo *> recordsPractice();

} // namespace hx::data
