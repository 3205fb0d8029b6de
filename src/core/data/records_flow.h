// Sick-leave, appointment, vaccination and preventive-check records: certificates with their events and the
// e-service log, the sales-registration log, appointments, vaccinations, checks, statistics, capitation
// tables, vaccination and check definitions, municipalities, and the colour evaluation settings.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

/// A sick-leave certificate with the data of the electronic certificate (table `Neschopenky`; the
/// column of `spravcepojisteni` is `spravcePojisteni`). The outing windows are times of day.
#define TRec_Neschopenky_FIELDS(F, C, N)                                                            \
  F(QUuid, id)                                                                                      \
  F(qint32, pacId)                                                                                  \
  F(QString, icp)                                                                                   \
  F(QString, ordinace)                                                                              \
  F(QString, pracoviste)                                                                            \
  F(QString, kodSSZ)                                                                                \
  F(QString, spravcepojisteni)                                                                      \
  F(QString, cisloRozhodnuti)                                                                       \
  F(qint16, cisloRozhodnutiIcpeDen)                                                                 \
  F(bool, opravnePodani)                                                                            \
  F(QString, pojistenecJmeno)                                                                       \
  F(QString, pojistenecPrijmeni)                                                                    \
  F(QString, pojistenecTitul)                                                                       \
  F(QString, pojistenecRodneCislo)                                                                  \
  F(QString, pojistenecCsszEcp)                                                                     \
  F(TDateTime, pojistenecDatumNarozeni)                                                             \
  F(QString, pojistenecTelefon)                                                                     \
  F(QString, pobytUlice)                                                                            \
  F(qint32, pobytCisloPopisne)                                                                      \
  F(QString, pobytCisloOrientacni)                                                                  \
  F(QString, pobytObec)                                                                             \
  F(QString, pobytDodatek)                                                                          \
  F(QString, pobytPSC)                                                                              \
  F(QString, pobytKodStatu)                                                                         \
  F(QString, zamestnaniId)                                                                          \
  F(QString, zamestnaniNazevZamestnavatele)                                                         \
  F(QString, zamestnaniVariabilniSymbol)                                                            \
  F(QString, zamestnaniProfese)                                                                     \
  F(QString, zamestnaniAdresaUlice)                                                                 \
  F(qint32, zamestnaniAdresaCisloPopisne)                                                           \
  F(QString, zamestnaniAdresaCisloOrientacni)                                                       \
  F(QString, zamestnaniAdresaObec)                                                                  \
  F(QString, zamestnaniAdresaPSC)                                                                   \
  F(QString, zamestnaniAdresaKodStatu)                                                              \
  F(TDateTime, dpnDatumVystaveni)                                                                   \
  F(TDateTime, dpnDatumNeschopenOd)                                                                 \
  F(QString, dpnKodDiagnozy)                                                                        \
  F(QString, dpnIcpe)                                                                               \
  F(QString, dpnVystavilJmenoLekare)                                                                \
  F(bool, dpnUraz)                                                                                  \
  F(bool, dpnPracovniUraz)                                                                          \
  F(bool, dpnUrazJinaOsoba)                                                                         \
  F(bool, dpnAlkoholOmamneLatky)                                                                    \
  F(TDateTime, dpnDatumVystaveniUkonceni)                                                           \
  F(TDateTime, dpnDatumNeschopenDo)                                                                 \
  F(QString, dpnKodKonecneDiagnozy)                                                                 \
  F(QString, dpnRozhodlJmenoLekare)                                                                 \
  F(TDateTime, vychazkyDatumOd)                                                                     \
  F(TDateTime, vychazkyDatumDo)                                                                     \
  F(TDateTime, vychazkyOd1)                                                                         \
  F(TDateTime, vychazkyDo1)                                                                         \
  F(TDateTime, vychazkyOd2)                                                                         \
  F(TDateTime, vychazkyDo2)                                                                         \
  F(TDateTime, vychazkyOd3)                                                                         \
  F(TDateTime, vychazkyDo3)                                                                         \
  F(TDateTime, vychazkyOd4)                                                                         \
  F(TDateTime, vychazkyDo4)                                                                         \
  F(TDateTime, vychazkyOd5)                                                                         \
  F(TDateTime, vychazkyDo5)                                                                         \
  F(TDateTime, vychazkyOd6)                                                                         \
  F(TDateTime, vychazkyDo6)                                                                         \
  F(QUuid, jednotneEvidencniCislo)                                                                  \
  F(bool, stavElPodani)
HX_RECORD_STRUCT(Neschopenky, TRec_Neschopenky_FIELDS)
/// Keeps only the time of day of the outing windows `vychazkyOd1` .. `vychazkyDo6`.
bool NaplnRec_Neschopenky(const QSqlRecord &row, TRec_Neschopenky &rec);

/// An event of a sick leave (table `NeschopenkyUdalosti`).
#define TRec_NeschopenkyUdalosti_FIELDS(F, C, N)                                                    \
  F(QUuid, id)                                                                                      \
  F(QUuid, neschopenkaId)                                                                           \
  F(QString, typUdalosti)                                                                           \
  F(QUuid, jednotneEvidencniCislo)                                                                  \
  F(bool, stavElPodani)                                                                             \
  F(TDateTime, datumTrvaKeDni)                                                                      \
  F(bool, prevzetiDoPece)                                                                           \
  F(TDateTime, datumVystaveni)                                                                      \
  F(QString, vystavilJmenoLekare)
HX_RECORD(NeschopenkyUdalosti, TRec_NeschopenkyUdalosti_FIELDS)

/// A message exchanged with the e-sick-leave service (table `LogENeschop`). `metoda` is written by the
/// log writer and not read back; `obsah` holds the bytes of the SOAP document exactly as sent or received.
#define TRec_LogENeschop_FIELDS(F, C, N)                                                            \
  F(QUuid, id)                                                                                      \
  F(QUuid, neschopenkaId)                                                                           \
  F(QUuid, neschopenkaPohybId)                                                                      \
  C(QString, metoda)                                                                                \
  F(QString, smer)                                                                                  \
  F(TDateTime, datumCasPodani)                                                                      \
  F(TDateTime, datumCasKomunikace)                                                                  \
  F(QString, stanice)                                                                               \
  F(QUuid, userId)                                                                                  \
  F(QByteArray, obsah)
HX_RECORD(LogENeschop, TRec_LogENeschop_FIELDS)

/// A message exchanged with the sales-registration service (table `LogEET`).
#define TRec_LogEET_FIELDS(F, C, N)                                                                 \
  F(QUuid, id)                                                                                      \
  F(QUuid, ucetDokladId)                                                                            \
  F(QString, metoda)                                                                                \
  F(QString, smer)                                                                                  \
  F(TDateTime, datumCasPodani)                                                                      \
  F(TDateTime, datumCasKomunikace)                                                                  \
  F(QString, stanice)                                                                               \
  F(QUuid, userId)                                                                                  \
  F(QString, obsah)
HX_RECORD(LogEET, TRec_LogEET_FIELDS)

/// An appointment (table `Objednavky`); the note is stored as bytes.
#define TRec_Objednavky_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                      \
  F(QUuid, knihaId)                                                                                 \
  F(qint32, pacId)                                                                                  \
  F(QString, pacient)                                                                               \
  F(TDateTime, zacatekOsetreni)                                                                     \
  F(qint32, dobaOsetreni)                                                                           \
  F(QString, textOsetreni)                                                                          \
  F(QString, lekar)                                                                                 \
  F(TDateTime, datCasObjednani)                                                                     \
  F(QString, UserName)                                                                              \
  F(bool, neplatna)                                                                                 \
  F(QString, zadatel)                                                                               \
  F(QString, telefon)                                                                               \
  F(QString, poznamka)
HX_RECORD(Objednavky, TRec_Objednavky_FIELDS)

/// A vaccination of a patient (table `Ockovani`).
#define TRec_Ockovani_FIELDS(F, C, N)                                                               \
  F(QUuid, id)                                                                                      \
  F(qint32, pacId)                                                                                  \
  F(QString, ordinace)                                                                              \
  F(QString, pracoviste)                                                                            \
  F(QString, icp)                                                                                   \
  F(QString, odb)                                                                                   \
  F(QString, stred)                                                                                 \
  F(QUuid, cisDefId)                                                                                \
  F(QUuid, cisTermId)                                                                               \
  F(QString, nazev)                                                                                 \
  F(QString, typ)                                                                                   \
  F(qint32, roky)                                                                                   \
  F(qint32, mesice)                                                                                 \
  F(qint32, tydny)                                                                                  \
  F(TDateTime, datum)                                                                               \
  F(QString, kodOL)                                                                                 \
  F(QString, nazOL)                                                                                 \
  F(QString, davka)                                                                                 \
  F(QString, sarze)                                                                                 \
  F(QString, autor)                                                                                 \
  F(QString, reakce)                                                                                \
  F(QString, poznamka)                                                                              \
  F(bool, neplatne)                                                                                 \
  F(QString, username)
HX_RECORD(Ockovani, TRec_Ockovani_FIELDS)

/// A preventive check of a patient with its measurements and findings (table `Prohlidky`).
#define TRec_Prohlidky_FIELDS(F, C, N)                                                              \
  F(QUuid, id)                                                                                      \
  F(QUuid, typFormulareProhlidky)                                                                   \
  F(qint32, pacId)                                                                                  \
  F(QString, ordinace)                                                                              \
  F(QString, pracoviste)                                                                            \
  F(QString, icp)                                                                                   \
  F(QString, odb)                                                                                   \
  F(QString, stred)                                                                                 \
  F(QUuid, cisProhId)                                                                               \
  F(QString, nazev)                                                                                 \
  F(QString, typ)                                                                                   \
  F(qint32, roky)                                                                                   \
  F(qint32, mesice)                                                                                 \
  F(qint32, tydny)                                                                                  \
  F(TDateTime, datum)                                                                               \
  F(QString, zaznam)                                                                                \
  F(double, vyska)                                                                                  \
  F(double, vaha)                                                                                   \
  F(double, obvodHlavy)                                                                             \
  F(double, obvodHrudniku)                                                                          \
  F(QString, velkaFontanela)                                                                        \
  F(QString, kuze)                                                                                  \
  F(QString, zrakOstr)                                                                              \
  F(QString, zrakStrab)                                                                             \
  F(QString, sluch)                                                                                 \
  F(QString, rec)                                                                                   \
  F(QString, chrup)                                                                                 \
  F(QString, nosohltan)                                                                             \
  F(QString, vrozeneVady)                                                                           \
  F(QString, koncetiny)                                                                             \
  F(QString, pater)                                                                                 \
  F(QString, drzeniTela)                                                                            \
  F(QString, srdce)                                                                                 \
  F(QString, plice)                                                                                 \
  F(QString, bricho)                                                                                \
  F(QString, lymfatickeUzliny)                                                                      \
  F(QString, stitnaZlaza)                                                                           \
  F(QString, ledviny)                                                                               \
  F(QString, puls)                                                                                  \
  F(QString, neurologVys)                                                                           \
  F(QString, PMVyvoj)                                                                               \
  F(QString, pupecnik)                                                                              \
  F(QString, cistota)                                                                               \
  F(QString, lateralita)                                                                            \
  F(QString, skolniZralost)                                                                         \
  F(QString, moc)                                                                                   \
  F(QString, tlak)                                                                                  \
  F(QString, vazneOnemocneni)                                                                       \
  F(QString, infekcniOnemocneni)                                                                    \
  F(QString, choroby)                                                                               \
  F(QString, urazy)                                                                                 \
  F(QString, lecebny)                                                                               \
  F(QString, rodinneProstredi)                                                                      \
  F(QString, pohlavniVyvoj)                                                                         \
  F(QString, posudkoveRizeni)                                                                       \
  F(QString, specializovanaPece)                                                                    \
  F(QString, stavVyzivy)                                                                            \
  F(QString, doporuceni)                                                                            \
  F(QString, skola)                                                                                 \
  F(QString, trida)                                                                                 \
  F(QString, sliznice)                                                                              \
  F(QString, svalstvo)                                                                              \
  F(QString, kostra)                                                                                \
  F(QString, ortopedickeVady)                                                                       \
  F(QString, jatra)                                                                                 \
  F(QString, slezina)                                                                               \
  F(QString, prospech)                                                                              \
  F(QString, dodatek)                                                                               \
  F(QString, tv)                                                                                    \
  F(bool, neplatna)                                                                                 \
  F(QString, username)
HX_RECORD(Prohlidky, TRec_Prohlidky_FIELDS)

/// A statistical record of a patient (table `Statistika`).
#define TRec_Statistika_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                      \
  F(qint32, pacId)                                                                                  \
  F(QString, pracoviste)                                                                            \
  F(QString, ordinace)                                                                              \
  F(TDateTime, datStat)                                                                             \
  F(QString, icp)                                                                                   \
  F(QString, stred)                                                                                 \
  F(QString, psymbol)                                                                               \
  F(QString, statSkup)                                                                              \
  F(QString, popisStatSkup)                                                                         \
  F(bool, neplatny)                                                                                 \
  F(QString, username)
HX_RECORD(Statistika, TRec_Statistika_FIELDS)

/// An age index of capitation (table `CisVekoveIndexy`, no key of its own).
#define TRec_CisVekoveIndexy_FIELDS(F, C, N)                                                        \
  F(QString, registrator)                                                                           \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(qint16, vekOd)                                                                                  \
  F(qint16, vekDo)                                                                                  \
  F(double, vekIndex)
HX_RECORD(CisVekoveIndexy, TRec_CisVekoveIndexy_FIELDS)

/// A degressive capitation coefficient (table `CisDegresniKoeficienty`, no key of its own).
#define TRec_CisDegresniKoeficienty_FIELDS(F, C, N)                                                 \
  F(QString, registrator)                                                                           \
  F(TDateTime, datz)                                                                                \
  F(TDateTime, datu)                                                                                \
  F(qint16, procenta)                                                                               \
  F(double, degKoef)
HX_RECORD(CisDegresniKoeficienty, TRec_CisDegresniKoeficienty_FIELDS)

/// A vaccination definition (table `CisOckoDef`): "T" terms at fixed ages, "P" a repeating vaccination.
#define TRec_CisOckoDef_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                      \
  F(QString, nazev)                                                                                 \
  F(QString, typ)                                                                                   \
  F(QString, pracoviste)                                                                            \
  F(bool, aktivni)                                                                                  \
  F(bool, dobrovolne)                                                                               \
  F(bool, neplatne)
HX_RECORD_STRUCT(CisOckoDef, TRec_CisOckoDef_FIELDS)
/// With a prefix ("def_") the member `nazev` comes from the column "def_nazev", so that a row of a query
/// that returns a definition and its term side by side fills each from its own columns.
bool NaplnRec_CisOckoDef(const QSqlRecord &row, TRec_CisOckoDef &rec, const QString &prefix = {});

/// One term (dose) of a vaccination definition (table `CisOckoTerm`).
#define TRec_CisOckoTerm_FIELDS(F, C, N)                                                            \
  F(QUuid, id)                                                                                      \
  F(QUuid, defId)                                                                                   \
  F(QString, nazev)                                                                                 \
  F(qint32, roky)                                                                                   \
  F(qint32, mesice)                                                                                 \
  F(qint32, tydny)                                                                                  \
  F(TDateTime, posloupnost)                                                                         \
  F(double, odRoku)                                                                                 \
  F(double, doRoku)                                                                                 \
  F(qint32, dobaOsetreni)                                                                           \
  F(QString, davka)                                                                                 \
  F(QString, typOckoMZ)
HX_RECORD_STRUCT(CisOckoTerm, TRec_CisOckoTerm_FIELDS)
/// As `NaplnRec_CisOckoDef`, with the prefix "term_" for the term of a joined row.
bool NaplnRec_CisOckoTerm(const QSqlRecord &row, TRec_CisOckoTerm &rec, const QString &prefix = {});

/// A definition of a periodic preventive check (table `CisProhlidky`); `sablona` is the RTF template.
#define TRec_CisProhlidky_FIELDS(F, C, N)                                                           \
  F(QUuid, id)                                                                                      \
  F(QUuid, typFormulareProhlidky)                                                                   \
  F(QString, nazev)                                                                                 \
  F(QString, typ)                                                                                   \
  F(QString, pracoviste)                                                                            \
  F(qint32, roky)                                                                                   \
  F(qint32, mesice)                                                                                 \
  F(qint32, tydny)                                                                                  \
  F(TDateTime, posloupnost)                                                                         \
  F(double, odRoku)                                                                                 \
  F(double, doRoku)                                                                                 \
  F(qint32, dobaOsetreni)                                                                           \
  F(bool, aktivni)                                                                                  \
  F(bool, neplatna)                                                                                 \
  F(QString, sablona)
HX_RECORD(CisProhlidky, TRec_CisProhlidky_FIELDS)

/// A municipality (table `CisObce`).
#define TRec_CisObce_FIELDS(F, C, N)                                                                \
  F(qint32, id)                                                                                     \
  F(QString, nazObce)                                                                               \
  F(QString, psc)                                                                                   \
  F(QString, nazPost)                                                                               \
  F(QString, kodOkresu)                                                                             \
  F(QString, nazOkresu)
HX_RECORD(CisObce, TRec_CisObce_FIELDS)

// The definitions by their GUID `id`; false, with the record unchanged, when there is none.
bool NactiRec_CisOckoDef_Id(TRec_CisOckoDef &rec);
bool NactiRec_CisOckoTerm_Id(TRec_CisOckoTerm &rec);
bool NactiRec_CisProhlidky_Id(TRec_CisProhlidky &rec);

// Colour evaluations of the logged-in user, stored in `UsersNastaveni` under the keys named at each
// member; a colour is a colour name or number, empty for the default colour.

struct TRec_Param_HodnoceniObjednavek {
  bool BarevneHodnoceniObjednavek = false;          ///< "BarHodObj"
  QString BarevneHodnoceniObjednavek_MimoPracDobu; ///< "BarHodObjMimoPracDobu"
  QString BarevneHodnoceniObjednavek_Prekryte;     ///< "BarHodObjPrekryte"
  QString BarevneHodnoceniObjednavek_VolnyCas;     ///< "BarHodObjVolnyCas"
  QString BarevneHodnoceniObjednavek_Ok;           ///< "BarHodObjOk"
};

struct TRec_Param_HodnoceniProhlidek {
  bool BarevneHodnoceniProhlidek = false;      ///< "BarHodProh"
  QString BarevneHodnoceniProhlidek_Planovane; ///< "BarHodProhPlanovane"
  QString BarevneHodnoceniProhlidek_Zmeskane;  ///< "BarHodProhZmeskane"
  QString BarevneHodnoceniProhlidek_Ok;        ///< "BarHodProhOk"
};

struct TRec_Param_HodnoceniOckovani {
  bool BarevneHodnoceniOckovani = false;      ///< "BarHodOck"
  QString BarevneHodnoceniOckovani_Planovane; ///< "BarHodOckPlanovane"
  QString BarevneHodnoceniOckovani_Zmeskane;  ///< "BarHodOckZmeskane"
  QString BarevneHodnoceniOckovani_Ok;        ///< "BarHodOckOk"
};

namespace hx::data {

QList<const RecordInfo *> recordsFlow();

} // namespace hx::data
