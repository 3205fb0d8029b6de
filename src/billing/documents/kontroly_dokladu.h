// The checks an insurer document passes before the editor stores its header or a line, the valuation of its
// lines and the frequency limits of codes per patient.
#pragma once

#include "billing/documents/model_dokladu.h"

#include "core/data/records_contract.h"
#include "core/data/records_documents.h"
#include "core/data/records_lines.h"
#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <functional>

class QLineEdit;
class TObj_Anamneza;

namespace hx::doklady {

// Every check shows its own message ("Chyba zadaných údajů", error icon) or question and returns false when
// the field group is not acceptable; the codebooks are read through the data module's connection, the
// settings from the data module's records and the practice parameters.

/// The error box of every failed check.
void ZobrazChybuUdaju(const QString &text);

// ---- header checks -------------------------------------------------------------------------------------

/// `povinne`: the number must be given (the editor decides by type, see the header sequences).
bool KontrolaCislaPojistence(const TRec_PojDoklady &hlavicka, bool povinne);
bool KontrolaKoduPojistovny(const TRec_PojDoklady &hlavicka);
/// `pokracovat` is set to false (and `zalozit` to true) when the user wants the unknown requester created;
/// `zalozit` is cleared at the start. "Not found, go on" appends its warning to `varovani`.
bool KontrolaZadatele(const TRec_PojDoklady &hlavicka, QStringList &varovani, bool &pokracovat, bool &zalozit);
bool KontrolaZadatele34(const TRec_PojDoklady34 &hlavicka, QStringList &varovani, bool &pokracovat, bool &zalozit);
bool KontrolaOdbornostiZadatele(const TRec_PojDoklady &hlavicka);
bool KontrolaDatumuVyzadani(const TRec_PojDoklady &hlavicka);
bool KontrolaSmlouvyZadateleB2B(const TRec_PojDoklady &hlavicka);
bool KontrolaICP(const TRec_PojDoklady &hlavicka);
bool KontrolaOdbornosti(const TRec_PojDoklady &hlavicka);
bool KontrolaStrediska(const TRec_PojDoklady &hlavicka);
bool KontrolaPomocnehoSymbolu(const TRec_PojDoklady &hlavicka);
bool KontrolaHlavniDiagnozy(const TRec_PojDoklady &hlavicka);
/// `diagnozy`: the other diagnoses in order; on failure `index` is the 1-based position of the failing one.
bool KontrolaOstatnichDiagnoz(const TRec_PojDoklady &hlavicka, const QStringList &diagnozy, int &index);
bool KontrolaPricinyDiagnozy(const TRec_PojDoklady &hlavicka, const QStringList &diagnozy);
bool KontrolaHradi12(const TRec_PojDoklady12 &hlavicka);
bool KontrolaHradi14(const TRec_PojDoklady14 &hlavicka);
bool KontrolaZvlastniPolozky12(const TRec_PojDoklady12 &hlavicka);
bool KontrolaZvlastniPolozky14(const TRec_PojDoklady14 &hlavicka);
bool KontrolaRodinnehoPrislusnika12(const TRec_PojDoklady12 &hlavicka);
bool KontrolaRodinnehoPrislusnika14(const TRec_PojDoklady14 &hlavicka);
bool KontrolaDatumuVydani12(const TRec_PojDoklady12 &hlavicka);
bool KontrolaDatumuVydani14(const TRec_PojDoklady14 &hlavicka);
bool KontrolaIndikacniSkupiny(const TRec_PojDoklady14 &hlavicka);
bool KontrolaOdkudUlice(const TRec_PojDoklady34 &hlavicka);
bool KontrolaOdkudObce(const TRec_PojDoklady34 &hlavicka);
bool KontrolaOdkudPSC(const TRec_PojDoklady34 &hlavicka);
bool KontrolaKamUlice(const TRec_PojDoklady34 &hlavicka);
bool KontrolaKamObce(const TRec_PojDoklady34 &hlavicka);
bool KontrolaKamPSC(const TRec_PojDoklady34 &hlavicka);
bool KontrolaSPZ(const TRec_PojDoklady34 &hlavicka);
bool KontrolaDatumuTransportu(const TRec_PojDoklady34 &hlavicka);
bool KontrolaCasuOdjezdu(const TRec_PojDoklady34 &hlavicka);
bool KontrolaCasuPrijezdu(const TRec_PojDoklady34 &hlavicka);
bool KontrolaKoduDopravy36(const TRec_PojDoklady36 &hlavicka);

/// Writes the configured cause diagnosis into the first empty other-diagnosis field when the main diagnosis is
/// an injury and no other diagnosis already begins with the cause's letter.
void DoplnDiagnozuPriciny(QLineEdit *hlavni, QLineEdit *ostatni1, QLineEdit *ostatni2, QLineEdit *ostatni3,
                          QLineEdit *ostatni4);
/// The text-level rule of `DoplnDiagnozuPriciny`: the index (0..3) of the field to write, or -1.
int poziceDiagnozyPriciny(const QString &hlavni, const QStringList &ostatni);
/// Copies the diagnoses of the open patient's last anamnesis (read by `nactiPosledni`, the desk's reader) into a
/// new header: the first becomes `dia`, the others are appended to `diagnozy`. False, nothing changed, when
/// there is none or it has no diagnosis.
bool DoplnDiagnozyZAnamnezy(const std::function<bool(TObj_Anamneza *)> &nactiPosledni, QString &dia,
                            QStringList &diagnozy);

// ---- line checks ---------------------------------------------------------------------------------------

/// `nejpozdejsi`, `nejdrivejsi`: the latest and earliest date of the document's other lines (0 when none).
bool KontrolaDatumuVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek, TDateTime nejpozdejsi,
                          TDateTime nejdrivejsi);
/// `datumNarozeni`: the patient's birth date, 0 when unknown.
bool KontrolaKoduVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek, TDateTime datumNarozeni);
bool KontrolaKoduDopravy(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek);
bool KontrolaLokalizaceVykonu(const TRec_PojVykony &radek);
bool KontrolaPoctuVykonu(const TRec_PojVykony &radek);
bool KontrolaOdbornostiRadku(const TRec_PojVykony &radek);
bool KontrolaDiagnozyRadku(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek);
bool KontrolaCislaPojistence05(const TRec_PojDoklady &hlavicka, const TRec_PojVykony05 &radek);
bool KontrolaCislaPojistence36(const TRec_PojDoklady &hlavicka, const TRec_PojVykony36 &radek);
bool KontrolaNahrady05(const TRec_PojVykony05 &radek);
bool KontrolaNahrady36(const TRec_PojVykony36 &radek);
bool KontrolaOdjezdu36(const TRec_PojVykony36 &radek);
bool KontrolaPrijezdu36(const TRec_PojVykony36 &radek);
bool KontrolaKoduPojistovny36(const TRec_PojDoklady &hlavicka, const TRec_PojVykony36 &radek);
bool KontrolaZacatkuCestyUlice(const TRec_PojVykony36 &radek);
bool KontrolaZacatkuCestyObce(const TRec_PojVykony36 &radek);
bool KontrolaZacatkuCestyPSC(const TRec_PojVykony36 &radek);
bool KontrolaCileCestyUlice(const TRec_PojVykony36 &radek);
bool KontrolaCileCestyObce(const TRec_PojVykony36 &radek);
bool KontrolaCileCestyPSC(const TRec_PojVykony36 &radek);
bool KontrolaDiagnozyRadku36(const TRec_PojVykony36 &radek);
bool KontrolaPrijmeni80(const TRec_PojVykony80 &radek);
bool KontrolaJmena80(const TRec_PojVykony80 &radek);

bool KontrolaDatumuLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek, TDateTime nejpozdejsi,
                          TDateTime nejdrivejsi);
bool KontrolaTypuLeciva(const TRec_PojLeciva &radek);
bool KontrolaKoduLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek);
/// The drug limit letters `limit` against the document type and specialty; on failure `zprava` holds the text.
bool KontrolaLimituLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek, const QString &limit,
                          QString &zprava);
bool KontrolaLokalizaceLeciva(const TRec_PojLeciva &radek);
bool KontrolaZvlastniPolozkyLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek);
bool KontrolaDiagnozyLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek);
bool KontrolaMnozstviLeciva(const TRec_PojLeciva &radek);

// ---- valuation (never fails; a code found nowhere gives zero amounts and an empty name) -----------------

void OcenVykon(const TRec_PojDoklady &hlavicka, TRec_PojVykony &radek, QString &nazev);
void OcenVykon05(const TRec_PojDoklady &hlavicka, TRec_PojVykony05 &radek, QString &nazev);
void OcenDopravu34(TRec_PojVykony &radek, QString &nazev);
void OcenVykon36(TRec_PojVykony36 &radek, QString &nazev);
void OcenLecivo(TRec_PojLeciva &radek, QString &nazev);

// ---- frequency limits ----------------------------------------------------------------------------------

/// One row of the editor's counting table.
struct TRadekOFR {
  QString typKod;
  QString kod;
  TDateTime dat;
  QString kva;
  QString zub;
  double pocet = 0;
  qint32 rok = 0;
  qint32 dokl = 0;
  bool aktDokl = false;
};
/// The editor's counting table (emptied at the start of every window).
using TTabulkaOFR = QList<TRadekOFR>;

/// The windows of a limit for a line dated `den`, in the order days, months, years; `pocet` is their number.
void SestavKontrolyOFR(const TRec_CisOmezeniFrekvence &omezeni, TDateTime den, QList<TRec_KontrolyOFR> &kontroly,
                       int &pocet);
/// The patient's stored lines of the code dated `od`..`den` appended to `pomOFR`. Lines and documents marked
/// invalid do not count; the open document's stored group (`rok`, `ldoklpo` of the header, both non-zero) is
/// left out, and with `rozlisovatLekare` only documents of the header's doctor count.
void NactiVykonyOFR(const QSqlDatabase &db, const TRec_PojDoklady &hlavicka, TTabulkaOFR &pomOFR, TDateTime od,
                    TDateTime den, const QString &kod, const QString &kva, const QString &zub, bool rozlisovatLekare);
void NactiLecivaOFR(const QSqlDatabase &db, const TRec_PojDoklady &hlavicka, TTabulkaOFR &pomOFR, TDateTime od,
                    TDateTime den, const QString &typKod, const QString &kod, const QString &kva, const QString &zub,
                    bool rozlisovatLekare);
/// The matching lines of the open document's table (the corrected line itself left out), marked `aktDokl`.
void NactiVykonyDokladuOFR(const QString &typdok, TTypOperace TypOperace, const QUuid &idRadku, TTabulkaOFR &pomOFR,
                           const TPametovaTabulka *radky, TDateTime od, TDateTime den, const QString &kod,
                           const QString &kva, const QString &zub);
void NactiLecivaDokladuOFR(const QString &typdok, TTypOperace TypOperace, const QUuid &idRadku, TTabulkaOFR &pomOFR,
                           const TPametovaTabulka *radky, TDateTime od, TDateTime den, const QString &typKod,
                           const QString &kod, const QString &kva, const QString &zub);

/// A procedure or transport line against the limit of its code; true when no limit is broken or the user
/// chose to ignore it. `radky`: the editor's procedure table of the open document (may be null).
bool KontrolaOmezeniFrekvenceVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek,
                                    bool NovyDoklad_InProgress, TTabulkaOFR &pomOFR, const TPametovaTabulka *radky,
                                    TTypOperace TypOperace);
/// The same for a drug or aid line; `radky`: the editor's drug (or aid) table.
bool KontrolaOmezeniFrekvenceLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek,
                                    bool NovyDoklad_InProgress, TTabulkaOFR &pomOFR, const TPametovaTabulka *radky,
                                    TTypOperace TypOperace);

} // namespace hx::doklady
