// Placeholder bodies of the document checks until their real ones land.
#include "billing/documents/kontroly_dokladu.h"

namespace hx::doklady {

// Ignores `text` and opens no box.
void ZobrazChybuUdaju(const QString &text) {}
// Gives true whatever the number is; an empty one passes even with `povinne` set.
bool KontrolaCislaPojistence(const TRec_PojDoklady &hlavicka, bool povinne) { return true; }
bool KontrolaKoduPojistovny(const TRec_PojDoklady &hlavicka) { return true; }
// Leaves `varovani`, `pokracovat` and `zalozit` as they were passed in. A caller that reads the
// two flags afterwards sees its own starting values, so both need a definite value before the
// call.
bool KontrolaZadatele(const TRec_PojDoklady &hlavicka, QStringList &varovani, bool &pokracovat, bool &zalozit) { return true; }
// Leaves its three output parameters untouched, as the general requester check above does.
bool KontrolaZadatele34(const TRec_PojDoklady34 &hlavicka, QStringList &varovani, bool &pokracovat, bool &zalozit) { return true; }
bool KontrolaOdbornostiZadatele(const TRec_PojDoklady &hlavicka) { return true; }
bool KontrolaDatumuVyzadani(const TRec_PojDoklady &hlavicka) { return true; }
bool KontrolaSmlouvyZadateleB2B(const TRec_PojDoklady &hlavicka) { return true; }
bool KontrolaICP(const TRec_PojDoklady &hlavicka) { return true; }
bool KontrolaOdbornosti(const TRec_PojDoklady &hlavicka) { return true; }
bool KontrolaStrediska(const TRec_PojDoklady &hlavicka) { return true; }
bool KontrolaPomocnehoSymbolu(const TRec_PojDoklady &hlavicka) { return true; }
bool KontrolaHlavniDiagnozy(const TRec_PojDoklady &hlavicka) { return true; }
// `index` is not written, which fits a result of true: the position has a meaning after a failure.
bool KontrolaOstatnichDiagnoz(const TRec_PojDoklady &hlavicka, const QStringList &diagnozy, int &index) { return true; }
bool KontrolaPricinyDiagnozy(const TRec_PojDoklady &hlavicka, const QStringList &diagnozy) { return true; }
bool KontrolaHradi12(const TRec_PojDoklady12 &hlavicka) { return true; }
bool KontrolaHradi14(const TRec_PojDoklady14 &hlavicka) { return true; }
bool KontrolaZvlastniPolozky12(const TRec_PojDoklady12 &hlavicka) { return true; }
bool KontrolaZvlastniPolozky14(const TRec_PojDoklady14 &hlavicka) { return true; }
bool KontrolaRodinnehoPrislusnika12(const TRec_PojDoklady12 &hlavicka) { return true; }
bool KontrolaRodinnehoPrislusnika14(const TRec_PojDoklady14 &hlavicka) { return true; }
bool KontrolaDatumuVydani12(const TRec_PojDoklady12 &hlavicka) { return true; }
bool KontrolaDatumuVydani14(const TRec_PojDoklady14 &hlavicka) { return true; }
bool KontrolaIndikacniSkupiny(const TRec_PojDoklady14 &hlavicka) { return true; }
bool KontrolaOdkudUlice(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaOdkudObce(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaOdkudPSC(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaKamUlice(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaKamObce(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaKamPSC(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaSPZ(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaDatumuTransportu(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaCasuOdjezdu(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaCasuPrijezdu(const TRec_PojDoklady34 &hlavicka) { return true; }
bool KontrolaKoduDopravy36(const TRec_PojDoklady36 &hlavicka) { return true; }
// No field is read or written, so null pointers are accepted here.
void DoplnDiagnozuPriciny(QLineEdit *hlavni, QLineEdit *ostatni1, QLineEdit *ostatni2, QLineEdit *ostatni3, QLineEdit *ostatni4) {}
// -1 stands for no field to write; 0 would already name the first of the other diagnoses.
int poziceDiagnozyPriciny(const QString &hlavni, const QStringList &ostatni) { return -1; }
// Returns false without calling `nactiPosledni`, so an empty function object does no harm and
// `dia` and `diagnozy` keep their content.
bool DoplnDiagnozyZAnamnezy(const std::function<bool(TObj_Anamneza *)> &nactiPosledni, QString &dia, QStringList &diagnozy) { return false; }
// The two bounds are not compared with the line's date, so their value 0 for no other lines makes
// no difference to the result.
bool KontrolaDatumuVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek, TDateTime nejpozdejsi, TDateTime nejdrivejsi) { return true; }
// Does not look at the birth date, so a known and an unknown one give the same answer.
bool KontrolaKoduVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek, TDateTime datumNarozeni) { return true; }
bool KontrolaKoduDopravy(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek) { return true; }
bool KontrolaLokalizaceVykonu(const TRec_PojVykony &radek) { return true; }
bool KontrolaPoctuVykonu(const TRec_PojVykony &radek) { return true; }
bool KontrolaOdbornostiRadku(const TRec_PojVykony &radek) { return true; }
bool KontrolaDiagnozyRadku(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek) { return true; }
// The line is not compared with the header; both parameters are left unread.
bool KontrolaCislaPojistence05(const TRec_PojDoklady &hlavicka, const TRec_PojVykony05 &radek) { return true; }
bool KontrolaCislaPojistence36(const TRec_PojDoklady &hlavicka, const TRec_PojVykony36 &radek) { return true; }
bool KontrolaNahrady05(const TRec_PojVykony05 &radek) { return true; }
bool KontrolaNahrady36(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaOdjezdu36(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaPrijezdu36(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaKoduPojistovny36(const TRec_PojDoklady &hlavicka, const TRec_PojVykony36 &radek) { return true; }
bool KontrolaZacatkuCestyUlice(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaZacatkuCestyObce(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaZacatkuCestyPSC(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaCileCestyUlice(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaCileCestyObce(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaCileCestyPSC(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaDiagnozyRadku36(const TRec_PojVykony36 &radek) { return true; }
bool KontrolaPrijmeni80(const TRec_PojVykony80 &radek) { return true; }
bool KontrolaJmena80(const TRec_PojVykony80 &radek) { return true; }
bool KontrolaDatumuLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek, TDateTime nejpozdejsi, TDateTime nejdrivejsi) { return true; }
bool KontrolaTypuLeciva(const TRec_PojLeciva &radek) { return true; }
bool KontrolaKoduLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek) { return true; }
// `zprava` is not written. It carries a text after a failure, so a caller should not show it after
// true.
bool KontrolaLimituLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek, const QString &limit, QString &zprava) { return true; }
bool KontrolaLokalizaceLeciva(const TRec_PojLeciva &radek) { return true; }
bool KontrolaZvlastniPolozkyLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek) { return true; }
bool KontrolaDiagnozyLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek) { return true; }
bool KontrolaMnozstviLeciva(const TRec_PojLeciva &radek) { return true; }
// The line and `nazev` keep the values they came with; amounts from an earlier valuation are not
// reset to zero here.
void OcenVykon(const TRec_PojDoklady &hlavicka, TRec_PojVykony &radek, QString &nazev) {}
void OcenVykon05(const TRec_PojDoklady &hlavicka, TRec_PojVykony05 &radek, QString &nazev) {}
// Takes no header, unlike the procedure valuations above, and changes neither the line nor the
// name.
void OcenDopravu34(TRec_PojVykony &radek, QString &nazev) {}
void OcenVykon36(TRec_PojVykony36 &radek, QString &nazev) {}
// Leaves the amounts of the drug line and `nazev` unchanged.
void OcenLecivo(TRec_PojLeciva &radek, QString &nazev) {}
// `pomOFR` is neither emptied nor filled, so rows already in it remain for the next reader.
// `radky` is not dereferenced, which makes null acceptable.
bool KontrolaOmezeniFrekvenceVykonu(const TRec_PojDoklady &hlavicka, const TRec_PojVykony &radek, bool NovyDoklad_InProgress, TTabulkaOFR &pomOFR, const TPametovaTabulka *radky, TTypOperace TypOperace) { return true; }
// Behaves like the procedure variant: true, with the counting table left as it was and a null
// `radky` accepted.
bool KontrolaOmezeniFrekvenceLeciva(const TRec_PojDoklady &hlavicka, const TRec_PojLeciva &radek, bool NovyDoklad_InProgress, TTabulkaOFR &pomOFR, const TPametovaTabulka *radky, TTypOperace TypOperace) { return true; }

} // namespace hx::doklady
