// Clinical records (findings, daily notes, anamneses, multimedia, dispensary care, notes) and text templates.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

#include <functional>

// Rich texts and signatures are kept in blob columns; their records hold them as text (RTF is 7-bit
// text, a signature is Base64). Writers bind them as UTF-8 bytes, never as text, because the server
// would read the backslashes of RTF as escapes of a blob literal.

/// A finding, report or nursing record (table `Nalezy`) with a copy of the patient's identity.
#define TRec_Nalezy_FIELDS(F, C, N)                                                                     \
  F(qint32, id)                                                                                         \
  F(QString, typNalez)                                                                                  \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(QString, icp)                                                                                       \
  F(QString, stred)                                                                                     \
  F(QString, rodCis)                                                                                    \
  F(QString, kodPoj)                                                                                    \
  F(QString, prijmeni)                                                                                  \
  F(QString, jmeno)                                                                                     \
  F(QString, titul)                                                                                     \
  F(QString, titulZa)                                                                                   \
  F(QString, ulice)                                                                                     \
  F(QString, obec)                                                                                      \
  F(QString, psc)                                                                                       \
  F(QString, osLekarICL)                                                                                \
  F(QString, osLekar)                                                                                   \
  F(TDateTime, datIndikace)                                                                             \
  F(QString, casovyRozvrhPece)                                                                          \
  F(QString, osetrovatelskyPlan)                                                                        \
  F(TDateTime, datVysetreni)                                                                            \
  F(QString, diagnoza)                                                                                  \
  F(QString, vysetreni)                                                                                 \
  F(QString, textNalez)                                                                                 \
  F(bool, neplatna)                                                                                     \
  F(QString, UserName)                                                                                  \
  F(QString, textNalezRTF)                                                                              \
  F(QString, sign)
HX_RECORD(Nalezy, TRec_Nalezy_FIELDS)

/// A diagnosis of a nursing record (table `NalezyDiagnozy`), `porDia` counting from 1.
#define TRec_NalezyDiagnozy_FIELDS(F, C, N)                                                             \
  F(qint32, id)                                                                                         \
  F(qint32, nalezId)                                                                                    \
  F(qint32, porDia)                                                                                     \
  F(QString, dia)
HX_RECORD(NalezyDiagnozy, TRec_NalezyDiagnozy_FIELDS)

/// A nursing act done within a nursing record (table `NalezyUkony`).
#define TRec_NalezyUkony_FIELDS(F, C, N)                                                                \
  F(qint32, id)                                                                                         \
  F(qint32, nalezId)                                                                                    \
  F(QUuid, ukonId)
HX_RECORD(NalezyUkony, TRec_NalezyUkony_FIELDS)

/// A daily note (table `Dekursy`).
#define TRec_Dekursy_FIELDS(F, C, N)                                                                    \
  F(qint32, id)                                                                                         \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(QString, icp)                                                                                       \
  F(QString, stred)                                                                                     \
  F(TDateTime, datDekurs)                                                                               \
  F(TDateTime, casDekursDo)                                                                             \
  F(QString, dia1)                                                                                      \
  F(QString, dia2)                                                                                      \
  F(QString, textDekurs)                                                                                \
  F(bool, neplatny)                                                                                     \
  F(QString, UserName)                                                                                  \
  F(QString, textDekursRTF)                                                                             \
  F(QString, sign)
HX_RECORD(Dekursy, TRec_Dekursy_FIELDS)

/// An anamnesis (table `Anamnezy`).
#define TRec_Anamnezy_FIELDS(F, C, N)                                                                   \
  F(qint32, id)                                                                                         \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(QString, icp)                                                                                       \
  F(QString, stred)                                                                                     \
  F(TDateTime, datAnamneza)                                                                             \
  F(qint32, vyska)                                                                                      \
  F(qint32, vaha)                                                                                       \
  F(QString, krevSkup)                                                                                  \
  F(qint32, tlak1)                                                                                      \
  F(qint32, tlak2)                                                                                      \
  F(QString, duchod)                                                                                    \
  F(QString, bezmocnost)                                                                                \
  F(QString, prukaz)                                                                                    \
  F(TDateTime, prukazDne)                                                                               \
  F(QString, textAnamneza)                                                                              \
  F(bool, neplatny)                                                                                     \
  F(QString, UserName)                                                                                  \
  F(QString, textAnamnezaRTF)                                                                           \
  F(QString, sign)
HX_RECORD(Anamnezy, TRec_Anamnezy_FIELDS)

/// A diagnosis of an anamnesis (table `AnamnezyDiagnozy`), `poradi` 1 to 10 without gaps.
#define TRec_AnamnezyDiagnozy_FIELDS(F, C, N)                                                           \
  F(qint32, id)                                                                                         \
  F(qint32, anamnezaId)                                                                                 \
  F(qint16, poradi)                                                                                     \
  F(QString, dia)
HX_RECORD(AnamnezyDiagnozy, TRec_AnamnezyDiagnozy_FIELDS)

/// An image, video or PDF of the patient (table `MultimDok`). The object columns hold a picture's or
/// a document's bytes, so they are carried as bytes: as text they would not survive a round trip.
#define TRec_MultimDok_FIELDS(F, C, N)                                                                  \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(TDateTime, datum)                                                                                   \
  F(QString, typObjektu)                                                                                \
  F(QByteArray, objekt)                                                                                 \
  F(QByteArray, puvodniObjekt)                                                                          \
  F(QString, poznamka)                                                                                  \
  F(QString, poznamkaRTF)                                                                               \
  F(QString, typVazby)                                                                                  \
  F(qint32, idVazbyInt)                                                                                 \
  F(QUuid, idVazbyGuid)
HX_RECORD(MultimDok, TRec_MultimDok_FIELDS)

/// A period of dispensary care (table `Dispenzarizace`).
#define TRec_Dispenzarizace_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(QString, disSkup)                                                                                   \
  F(QString, dia)                                                                                       \
  F(TDateTime, datz)                                                                                    \
  F(TDateTime, datu)                                                                                    \
  F(QString, naz)                                                                                       \
  F(QString, pracoviste)                                                                                \
  F(QString, typDispenzarizace)                                                                         \
  F(qint16, perioda)                                                                                    \
  F(QString, poznamka)
HX_RECORD(Dispenzarizace, TRec_Dispenzarizace_FIELDS)

/// A free note about the patient at a workplace (table `Poznamky`).
#define TRec_Poznamky_FIELDS(F, C, N)                                                                   \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(QString, pracoviste)                                                                                \
  F(QString, typPoznamky)                                                                               \
  F(QString, poznamka)
HX_RECORD(Poznamky, TRec_Poznamky_FIELDS)

/// A text template (table `TextoveVzory`); `platnost` 0 global, 1 one workplace (`kod_prac`), 2 one
/// user (`UserName`).
#define TRec_Vzory_FIELDS(F, C, N)                                                                      \
  F(qint32, id)                                                                                         \
  F(bool, vychozi)                                                                                      \
  F(QString, identifikace)                                                                              \
  F(qint32, platnost)                                                                                   \
  F(QString, UserName)                                                                                  \
  F(QString, kod_prac)                                                                                  \
  F(QString, nazev)                                                                                     \
  F(QString, textVzor)                                                                                  \
  F(QString, klavesa)                                                                                   \
  F(QString, klicoveSlovo)                                                                              \
  F(TDateTime, datUprava)                                                                               \
  F(TDateTime, datPouziti)                                                                              \
  F(QString, textVzorRTF)
HX_RECORD(Vzory, TRec_Vzory_FIELDS)

/// A magistraliter template (table `Magistraliter`), with the scopes of the text templates.
#define TRec_Magistr_FIELDS(F, C, N)                                                                    \
  F(qint32, id)                                                                                         \
  F(qint32, platnost)                                                                                   \
  F(QString, UserName)                                                                                  \
  F(QString, kod_prac)                                                                                  \
  F(QString, nazev)                                                                                     \
  F(QString, textLek)                                                                                   \
  F(QString, ds)                                                                                        \
  F(TDateTime, datUprava)                                                                               \
  F(TDateTime, datPouziti)
HX_RECORD(Magistr, TRec_Magistr_FIELDS)

/// The text of a template expanded by Ctrl+Space in the own edit controls.
struct TRec_VkGlobVzory {
  QString textVzor;
  QString textVzorRTF;
};

/// The template whose hot key is `klavesa` ("Shift+Ctrl+F5"): the user's own, else the current
/// workplace's, else a global one. The record is emptied first; false when none exists.
bool NactiRec_Vzory_Klavesa(const QString &klavesa, TRec_Vzory &rec);
/// The template whose keyword is `klicoveSlovo`, by the same precedence.
bool NactiRec_Vzory_KlicoveSlovo(const QString &klicoveSlovo, TRec_Vzory &rec);
/// The default template of a kind ("zprava", "anamneza", "dekurs"), by the same precedence.
bool NactiRec_Vzory_Vychozi(const QString &identifikace, TRec_Vzory &rec);
/// The keyword lookup of the own edit controls: both texts of the template, or false and the record
/// untouched.
bool NactiRec_VkGlobVzory_KlicoveSlovo(const QString &klicoveSlovo, TRec_VkGlobVzory &rec);

namespace hx::data {

/// Whose templates take precedence: the signed-in user and the current workplace.
struct RozsahVzoru {
  QString userName;
  QString pracoviste; ///< code of the current workplace
};

/// The session set-up installs this after login (the data module's user and workplace); without it
/// only global templates are found.
extern std::function<RozsahVzoru()> aktualniRozsahVzoru;

/// The three lookups for an explicit user and workplace.
bool nactiVzorKlavesa(const QString &klavesa, const RozsahVzoru &rozsah, TRec_Vzory &rec);
bool nactiVzorKlicoveSlovo(const QString &klicoveSlovo, const RozsahVzoru &rozsah, TRec_Vzory &rec);
bool nactiVzorVychozi(const QString &identifikace, const RozsahVzoru &rozsah, TRec_Vzory &rec);

QList<const RecordInfo *> recordsClinical();

} // namespace hx::data
