// Economic records: invoices, portal submissions, patient accounts and receipts, travel logs, print
// templates, error-protocol lines and the four-flag answer of a rights question.
#pragma once

#include "core/data/record.h"

#include <QtCore/QList>

/// An invoice to an insurer (table `Faktury`); `cisFak` is unique within `rok`. `uzaverkaId` has no
/// column and stays the zero GUID.
#define TRec_Faktury_FIELDS(F, C, N)                                                                    \
  F(QUuid, id)                                                                                          \
  F(qint16, typFak)                                                                                     \
  F(QString, vydFond)                                                                                   \
  F(QString, druhPece)                                                                                  \
  F(QString, druhPojisteni)                                                                             \
  F(qint16, rok)                                                                                        \
  F(qint16, mesic)                                                                                      \
  F(qint64, cisFak)                                                                                     \
  F(QString, poskytIcz)                                                                                 \
  F(QString, poskytIc)                                                                                  \
  F(QString, poskytPobocka)                                                                             \
  F(QString, poskytDic)                                                                                 \
  F(QString, poskytDicSkupina)                                                                          \
  F(QString, poskytNaz1)                                                                                \
  F(QString, poskytNaz2)                                                                                \
  F(QString, poskytUlice)                                                                               \
  F(QString, poskytPSC)                                                                                 \
  F(QString, poskytObec)                                                                                \
  F(QString, poskytRejstrik)                                                                            \
  F(QString, poskytPoznamka)                                                                            \
  F(QString, poskytBNazev)                                                                              \
  F(QString, poskytBSidlo)                                                                              \
  F(QString, poskytBUcet)                                                                               \
  F(QString, poskytBKod)                                                                                \
  F(QString, platceKodPoj)                                                                              \
  F(QString, platceIc)                                                                                  \
  F(QString, platceDic)                                                                                 \
  F(QString, platceDicSkupina)                                                                          \
  F(QString, platceNaz1)                                                                                \
  F(QString, platceNaz2)                                                                                \
  F(QString, platceUlice)                                                                               \
  F(QString, platcePSC)                                                                                 \
  F(QString, platceObec)                                                                                \
  F(QString, prijemceNaz1)                                                                              \
  F(QString, prijemceNaz2)                                                                              \
  F(QString, prijemceUlice)                                                                             \
  F(QString, prijemcePSC)                                                                               \
  F(QString, prijemceObec)                                                                              \
  F(TDateTime, datVys)                                                                                  \
  F(TDateTime, datDan)                                                                                  \
  F(TDateTime, datSpl)                                                                                  \
  F(QString, poznamka)                                                                                  \
  F(Currency, celkem)                                                                                   \
  F(Currency, srazky)                                                                                   \
  F(Currency, celkemKUhrade)                                                                            \
  F(QString, UserName)                                                                                  \
  F(QString, vystavil)                                                                                  \
  C(QUuid, uzaverkaId)
HX_RECORD(Faktury, TRec_Faktury_FIELDS)

/// One line of an invoice, one per batch (table `FakturyPolozky`; its `poradi` is not carried).
#define TRec_FakturyPolozky_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                          \
  F(QUuid, fakId)                                                                                       \
  F(qint16, rok)                                                                                        \
  F(qint16, mesic)                                                                                      \
  F(qint32, davka)                                                                                      \
  F(Currency, kcBDph)                                                                                   \
  F(double, dph)                                                                                        \
  F(QString, druhUhrady)
HX_RECORD(FakturyPolozky, TRec_FakturyPolozky_FIELDS)

/// An electronic submission to an insurer's portal (table `Podani`). The answer fields lost their
/// columns when answers moved to `PodaniPolozkyOdpoved`; they stay empty.
#define TRec_Podani_FIELDS(F, C, N)                                                                     \
  F(QUuid, id)                                                                                          \
  F(QString, kodPoj)                                                                                    \
  F(QString, typ)                                                                                       \
  F(TDateTime, datCasVytvoreni)                                                                         \
  F(TDateTime, datCasPodani)                                                                            \
  C(QString, souborOdpovedPodani)                                                                       \
  C(QString, obsahOdpovedPodani)
HX_RECORD(Podani, TRec_Podani_FIELDS)

/// One file of a submission (table `PodaniPolozky`): "KDAVKA" batch file, "FDAVKA" invoice file.
#define TRec_PodaniPolozky_FIELDS(F, C, N)                                                              \
  F(QUuid, id)                                                                                          \
  F(QUuid, idPodani)                                                                                    \
  F(QString, typ)                                                                                       \
  F(QUuid, idTyp)                                                                                       \
  F(QByteArray, obsah)
HX_RECORD(PodaniPolozky, TRec_PodaniPolozky_FIELDS)

/// One answer file of a submission (table `PodaniPolozkyOdpoved`; its `poradi` is not carried).
#define TRec_PodaniPolozkyOdpoved_FIELDS(F, C, N)                                                       \
  F(QUuid, id)                                                                                          \
  F(QUuid, idPodani)                                                                                    \
  F(QString, jmSoubor)                                                                                  \
  F(QByteArray, obsah)
HX_RECORD(PodaniPolozkyOdpoved, TRec_PodaniPolozkyOdpoved_FIELDS)

/// A patient's account ('U') or price plan ('P') (table `Ucty`).
#define TRec_Ucty_FIELDS(F, C, N)                                                                       \
  F(QUuid, id)                                                                                          \
  F(qint32, pacId)                                                                                      \
  F(qint16, rok)                                                                                        \
  F(qint8, mesic)                                                                                       \
  F(QString, typUcet)                                                                                   \
  F(QString, ordinace)                                                                                  \
  F(QString, pracoviste)                                                                                \
  F(QString, icp)                                                                                       \
  F(QString, odb)                                                                                       \
  F(QString, stred)                                                                                     \
  F(QString, psymbol)                                                                                   \
  F(QString, cispojist)                                                                                 \
  F(TDateTime, minDat)                                                                                  \
  F(TDateTime, maxDat)                                                                                  \
  F(bool, neplatny)                                                                                     \
  F(QString, kodMeny)                                                                                   \
  F(QString, poznamka)                                                                                  \
  F(Currency, cenaPrace)                                                                                \
  F(Currency, cenaMaterial)                                                                             \
  F(bool, zaloha)
HX_RECORD(Ucty, TRec_Ucty_FIELDS)

/// The receipt of an account (table `UctyDoklady`), at most one per account.
#define TRec_UctyDoklady_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                          \
  F(QUuid, ucetId)                                                                                      \
  F(QString, typRad)                                                                                    \
  F(QString, kodRad)                                                                                    \
  F(qint16, rok)                                                                                        \
  F(qint64, cisDok)                                                                                     \
  F(TDateTime, datVys)                                                                                  \
  F(QString, poskytIc)                                                                                  \
  F(QString, poskytDic)                                                                                 \
  F(QString, poskytNaz1)                                                                                \
  F(QString, poskytNaz2)                                                                                \
  F(QString, poskytUlice)                                                                               \
  F(QString, poskytPsc)                                                                                 \
  F(QString, poskytObec)                                                                                \
  F(QString, poskytStat)                                                                                \
  F(QString, poskytRejstrik)                                                                            \
  F(QString, UserName)                                                                                  \
  F(QString, vystavil)                                                                                  \
  F(bool, bezhotovostniDoklad)                                                                          \
  F(QString, eetProvozovna)                                                                             \
  F(QString, eetPokladna)                                                                               \
  F(QString, eetCisloUctenky)                                                                           \
  F(QString, eetPpk)                                                                                    \
  F(QString, eetBpk)                                                                                    \
  F(QString, eetFik)
HX_RECORD(UctyDoklady, TRec_UctyDoklady_FIELDS)

/// One line of an account or price plan (table `UctyPolozky`).
#define TRec_UctyPolozky_FIELDS(F, C, N)                                                                \
  F(QUuid, id)                                                                                          \
  F(QUuid, ucetId)                                                                                      \
  F(TDateTime, datPol)                                                                                  \
  F(QString, typPol)                                                                                    \
  F(QString, kodPol)                                                                                    \
  F(QString, varPol)                                                                                    \
  F(QString, lokPol)                                                                                    \
  F(QString, textPol)                                                                                   \
  F(double, mnoPol)                                                                                     \
  F(qint32, trvaniPol)                                                                                  \
  F(Currency, cenaPol)                                                                                  \
  F(double, dphPol)                                                                                     \
  F(bool, regPopl)                                                                                      \
  F(bool, zaloha)
HX_RECORD(UctyPolozky, TRec_UctyPolozky_FIELDS)

/// The receipt's prices of one account line (table `UctyDokladyPolozky`).
#define TRec_UctyDokladyPolozky_FIELDS(F, C, N)                                                         \
  F(QUuid, id)                                                                                          \
  F(QUuid, polozkaId)                                                                                   \
  F(Currency, cenaDphPol)                                                                               \
  F(Currency, cenaCelkemPol)                                                                            \
  F(bool, podlehajiciDph)
HX_RECORD(UctyDokladyPolozky, TRec_UctyDokladyPolozky_FIELDS)

/// A monthly travel log of home visits (table `VykazyJizd`).
#define TRec_VykazyJizd_FIELDS(F, C, N)                                                                 \
  F(QUuid, id)                                                                                          \
  F(qint16, rok)                                                                                        \
  F(qint8, mesic)                                                                                       \
  F(QString, pracoviste)                                                                                \
  F(QString, icp)                                                                                       \
  F(QString, odb)                                                                                       \
  F(QString, stred)                                                                                     \
  F(QString, ordinace)                                                                                  \
  F(QString, psymbol)                                                                                   \
  F(TDateTime, minDat)                                                                                  \
  F(TDateTime, maxDat)                                                                                  \
  F(TDateTime, datCasZpracovani)
HX_RECORD(VykazyJizd, TRec_VykazyJizd_FIELDS)

/// One journey of a travel log (table `VykazyJizdJizdy`); the log is the column `vykazId`.
#define TRec_VykazyJizdJizdy_FIELDS(F, C, N)                                                            \
  F(QUuid, id)                                                                                          \
  N(QUuid, vykazJizdId, "vykazId")                                                                      \
  F(TDateTime, datCasPol)                                                                               \
  F(TDateTime, datCasPolDo)                                                                             \
  F(qint16, porPol)                                                                                     \
  F(qint32, pacId)                                                                                      \
  F(QString, cispojist)                                                                                 \
  F(QString, kodPoj)                                                                                    \
  F(QString, odkudUlice)                                                                                \
  F(QString, odkudObec)                                                                                 \
  F(QString, odkudPsc)                                                                                  \
  F(QString, cilUlice)                                                                                  \
  F(QString, cilObec)                                                                                   \
  F(QString, cilPsc)                                                                                    \
  F(QString, dia)                                                                                       \
  F(qint16, pocetKm)                                                                                    \
  F(bool, posledniJizda)                                                                                \
  F(bool, laborator)                                                                                    \
  F(bool, objizdka)                                                                                     \
  F(QString, icpZad)
HX_RECORD(VykazyJizdJizdy, TRec_VykazyJizdJizdy_FIELDS)

/// A print template stored by a user (table `TiskoveSablony`); `tiskovaSablona` holds the template
/// file's bytes unchanged.
#define TRec_TiskoveSablony_FIELDS(F, C, N)                                                             \
  F(QUuid, id)                                                                                          \
  F(QString, formular)                                                                                  \
  F(QString, jmeno)                                                                                     \
  F(QString, autor)                                                                                     \
  F(TDateTime, datum)                                                                                   \
  F(QByteArray, tiskovaSablona)
HX_RECORD(TiskoveSablony, TRec_TiskoveSablony_FIELDS)

/// One line of an insurer's error protocol about a batch (table `Chyby`).
#define TRec_ProtChyby_FIELDS(F, C, N)                                                                  \
  F(qint32, id)                                                                                         \
  F(QString, kodPoj)                                                                                    \
  F(QString, protId)                                                                                    \
  F(TDateTime, datNac)                                                                                  \
  F(QString, icz)                                                                                       \
  F(QString, nazevICZ)                                                                                  \
  F(qint32, davka)                                                                                      \
  F(QString, typ)                                                                                       \
  F(QString, charakter)                                                                                 \
  F(QString, obdobi)                                                                                    \
  F(qint32, pocetDokladu)                                                                               \
  F(qint32, pocetChyb)                                                                                  \
  F(QString, odmitnutaSystemem)                                                                         \
  F(QString, odmitnutaTypovanim)                                                                        \
  F(QString, odmitnutaLikvidatorem)                                                                     \
  F(QString, davka_kod)                                                                                 \
  F(QString, davka_popisChyby)                                                                          \
  F(QString, davka_vyjadreniLikvidatora)                                                                \
  F(qint32, doklad)                                                                                     \
  F(QString, icp)                                                                                       \
  F(QString, odbornost)                                                                                 \
  F(QString, cisloPojistence)                                                                           \
  F(Currency, cenaDokladu)                                                                              \
  F(qint32, chyba)                                                                                      \
  F(QString, odmitnutoSystemem)                                                                         \
  F(QString, odmitnutoTypovanim)                                                                        \
  F(QString, odmitnutoLikvidatorem)                                                                     \
  F(QString, odmitnutoIndukovane)                                                                       \
  F(QString, lokalizaceChyby)                                                                           \
  F(qint32, list)                                                                                       \
  F(qint32, radek)                                                                                      \
  F(TDateTime, datum)                                                                                   \
  F(QString, skupina)                                                                                   \
  F(QString, kod)                                                                                       \
  F(double, mnozstvi)                                                                                   \
  F(Currency, cenaVykazana)                                                                             \
  F(QString, kodChyby)                                                                                  \
  F(QString, popisChyby)                                                                                \
  F(QString, vyjadreniLikvidatora)                                                                      \
  F(bool, opraveno)
HX_RECORD(ProtChyby, TRec_ProtChyby_FIELDS)

/// The answer of a rights question: view, update, new, delete of one function.
struct TRec_PANZ {
  bool p = false;
  bool a = false;
  bool n = false;
  bool z = false;

  /// The answer as callers test it: byte 0 `p`, byte 1 `a`, byte 2 `n`, byte 3 `z`, each 1 or 0.
  constexpr quint32 hodnota() const {
    return quint32(p) | quint32(a) << 8 | quint32(n) << 16 | quint32(z) << 24;
  }
  static constexpr TRec_PANZ zHodnoty(quint32 h) {
    return TRec_PANZ{(h & 0xFFu) != 0, (h >> 8 & 0xFFu) != 0, (h >> 16 & 0xFFu) != 0, (h >> 24 & 0xFFu) != 0};
  }
  friend constexpr bool operator==(const TRec_PANZ &, const TRec_PANZ &) = default;
};

/// The submission with that `id`, read on a connection of its own, so it may be called while the
/// caller's queries are open. False when not found and on any failure, the record then unchanged.
bool NactiRec_Podani_Id(const QUuid &id, TRec_Podani &rec);

/// The account line and its receipt prices from the current row of the account editor's in-memory
/// table; the editor keeps no duration (`trvaniPol` stays 0) and the receipt's keys stay zero.
bool NaplnRec_UctyPolozky_MD(const QSqlRecord &row, TRec_UctyPolozky &rec, TRec_UctyDokladyPolozky &recDokl);

/// The journey from the current row of the travel-log editor's in-memory table, and the patient's shown
/// name from its column `pacient` (left as it was when the row has none).
bool NaplnRec_VykazyJizdJizdy_MD(const QSqlRecord &row, TRec_VykazyJizdJizdy &rec, QString &pacient);

namespace hx::data {
QList<const RecordInfo *> recordsInvoices();
} // namespace hx::data
