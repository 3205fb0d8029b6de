// The doctor service of the central e-prescription repository, release 202501A: its types in schema order
// (base members first, optional members with their presence, nested objects owned by value), its request
// and answer elements, its fault `Chyba` and the interface `CUERLekar` of its 18 operations. The
// signature of the two signed requests is added to the written envelope, not held here.
#pragma once

#include "desk/prescriptions/stav_erp.h"
#include "platform/soap/klient.h"
#include "platform/soap/soap.h"

#include <optional>

namespace hx::erp {

/// The release of the interface, the `Verze` of every request header.
inline constexpr char kVerzeRozhrani[] = "202501A";

} // namespace hx::erp


namespace hx::erp::lekar {

// Enumerators count from 0 in the order written, and the HX_SOAP_VYCET lines at the end of the
// header list their texts in the same order: BEZODKLADNE is 1 and its text is the second one. An
// enumerator added, removed or moved here needs the same change there.
enum class upozornit_lekare { PRISTI_NAVSTEVA, BEZODKLADNE };
enum class druh_pojisteni { VEREJNE, SMLUVNI_PRIPOJISTENI, CESTOVNI_PRIPOJISTENI, POJISTENI_EU };
// PACIENT is 0, so the `uhrada Uhrada{}` of a prescribed item starts as PACIENT. An item whose
// value was never set therefore looks the same as one set to PACIENT on purpose.
enum class uhrada { PACIENT, ZAKLADNI, ZVYSENA, PACIENT_ZAM, ZAKLADNI_ZAM, ZVYSENA_ZAM };
enum class pohlavi { M, F };
enum class notifikace { EMAIL, SMS };
// The enumerators keep the lower case of their texts "g" and "ks". A component declared with
// `jednotka Jednotka{}` starts as g, the enumerator with value 0.
enum class jednotka { g, ks };
enum class rob_ztotozneni { ECD, JPDN, JPDNA };

// Common part of the request and answer headers. The members have no initial values here, Verze
// included, so kVerzeRozhrani has to be put into it by code outside the struct.
struct zprava_type {
  QString ID_Zpravy;
  QString Verze;
  std::optional<QDateTime> Odeslano;
  HX_SOAP_TYP
};
// Requests hold this header and answers hold zprava_odpoved_type, so mixing the two up fails to
// compile. Copying either into a plain zprava_type keeps only the three base members.
struct zprava_dotaz_type : zprava_type {
  QString SW_Klienta;
  HX_SOAP_TYP
};
// ID_Podani has its counterpart in identifikace_dokladu_type, where a document can be named by it
// as well as by ID_Dokladu. It is therefore worth keeping from the answer to a stored document.
struct zprava_odpoved_type : zprava_type {
  QString ID_Podani;
  std::optional<QDateTime> Prijato;
  HX_SOAP_TYP
};
struct jmeno_osoby_type {
  QString Prijmeni;
  QString Jmena;
  HX_SOAP_TYP
};
// Only NazevObce and PSC are without a presence of their own. For the others a missing value is a
// disengaged optional; an optional holding an empty string still counts as present.
struct adresa_type {
  std::optional<QString> NazevUlice;
  std::optional<QString> CisloPopisne;
  std::optional<QString> CisloEvidencni;
  std::optional<QString> CisloOrientacni;
  QString NazevObce;
  std::optional<QString> NazevCastiObce;
  std::optional<QString> NazevOkresu;
  QString PSC;
  HX_SOAP_TYP
};
// std::optional needs a complete type, so jmeno_osoby_type and adresa_type must stay defined above
// this struct. The same holds for the nested types further down, which is why the definitions run
// from the innermost to the outermost.
struct totoznost_type {
  std::optional<jmeno_osoby_type> Jmeno;
  std::optional<QDate> DatumNarozeni;
  std::optional<adresa_type> Adresa;
  std::optional<QString> DruhDokladu;
  std::optional<QString> CisloDokladu;
  std::optional<rob_ztotozneni> ROB;
  HX_SOAP_TYP
};
// The patient as sent. Every member is optional, so a default-built value is valid C++ but says
// nothing about the patient, and the struct itself does not object. The patient as read back is
// nacteni_pacient_type, where ZP is an object and not a string.
struct ulozeni_pacient_type {
  std::optional<totoznost_type> Totoznost;
  std::optional<QString> CP;
  std::optional<QString> ZP;
  std::optional<QString> Telefon;
  std::optional<QString> Email;
  std::optional<notifikace> Notifikace;
  std::optional<QString> Veznice;
  std::optional<::hx::soap::TDecimal> Hmotnost;
  std::optional<pohlavi> Pohlavi;
  std::optional<QString> KontaktniAdresa;
  HX_SOAP_TYP
};
// The prescriber as sent: Lekar, PZS and Odbornost are plain strings here but objects in
// nacteni_predepisujici_type. Telefon is required here and optional there, so carrying a read
// prescriber over to a request has to deal with a missing phone.
struct ulozeni_predepisujici_type {
  QString Lekar;
  std::optional<QString> Oddeleni;
  std::optional<QString> ICZ;
  QString ICP;
  QString PZS;
  QString Telefon;
  std::optional<QString> Email;
  std::optional<QString> Odbornost;
  std::optional<QString> KrajKod;
  HX_SOAP_TYP
};
// Serves registered and unregistered items alike; nothing inside tells which. That is known only
// from the member holding it, HVLPReg or HVLPNereg, so the distinction is lost once the value is
// passed on alone.
struct hvlp_type {
  std::optional<QString> Kod;
  std::optional<QString> ATC;
  QString Nazev;
  std::optional<QString> Forma;
  std::optional<QString> Sila;
  std::optional<QString> CestaPodani;
  std::optional<QString> Baleni;
  HX_SOAP_TYP
};
// One component of a prepared item. HVLPReg is a string here, unlike the hvlp_type member of the
// same name in the item types. Mnozstvi may be absent while Jednotka always has a value, so the
// unit alone does not show that an amount was given.
struct slozka_iplp_predpis_type {
  std::optional<::hx::soap::TDecimal> Mnozstvi;
  jednotka Jednotka{};
  QString Nazev;
  std::optional<QString> Surovina;
  std::optional<QString> HVLPReg;
  HX_SOAP_TYP
};
// The components lie in a list, whose empty state is the only sign that none were given. The
// dispensed counterpart is iplp_type, with PostupPripravy optional and richer components, so the
// two do not convert into each other.
struct iplp_predpis_type {
  QString PostupPripravy;
  QString Nazev;
  std::optional<QString> CestaPodani;
  std::optional<QString> Forma;
  QList<slozka_iplp_predpis_type> Slozka;
  HX_SOAP_TYP
};
struct inn_predpis_type {
  QString Nazev;
  QString Forma;
  QString Sila;
  std::optional<QString> CestaPodani;
  QString Baleni;
  HX_SOAP_TYP
};
// One prescribed item as sent. What is prescribed sits in one of four optional members: HVLPReg,
// HVLPNereg, IPLP or INN. The struct accepts none or several of them, so the choice is kept by the
// code that fills it, and a reader has to test each one.
struct ulozeni_predepsany_lp_erp_type {
  // A whole number here and in the full read-back item, but a TDecimal in the shortened and
  // dispensed items. Comparing prescribed with dispensed amounts needs a conversion, and a
  // dispensed amount need not be whole.
  qint32 Mnozstvi = 0;
  QString Navod;
  std::optional<QString> Diagnoza;
  std::optional<QString> PridruzenaDiagnoza;
  uhrada Uhrada{};
  std::optional<hvlp_type> HVLPReg;
  std::optional<hvlp_type> HVLPNereg;
  std::optional<iplp_predpis_type> IPLP;
  std::optional<inn_predpis_type> INN;
  // An optional flag has three states: absent, false and true. Testing the optional itself asks
  // whether the flag is present, not whether it is true: an engaged false passes `if
  // (Nezamenovat)`.
  std::optional<bool> Nezamenovat;
  std::optional<bool> Prekroceni;
  std::optional<qint64> ZadankaZP;
  // The sender's number for the item, which comes back in ulozeni_lp_odpoved_type next to ID_LP.
  // Items left at the default 0 could not be told apart by it: with two items numbered 1 and 2,
  // the answer's entry with 2 belongs to the second.
  qint64 ID_LP_Zdroj = 0;
  HX_SOAP_TYP
};
struct doporucujici_poskytovatel_type {
  QString Nazev;
  std::optional<QString> ICZ;
  QString ICP;
  std::optional<QString> IC;
  std::optional<QString> DIC;
  QString Telefon;
  HX_SOAP_TYP
};
struct ulozeni_doporucujici_type {
  std::optional<jmeno_osoby_type> Jmeno;
  std::optional<doporucujici_poskytovatel_type> PZS;
  QString Odbornost;
  HX_SOAP_TYP
};
// The body of a new prescription, and also the base of the body of a change,
// zmena_predpisu_erp_doklad_dotaz_type. A member added here therefore appears in both requests,
// ahead of the members the change adds.
struct zalozeni_predpisu_erp_doklad_dotaz_type {
  std::optional<QDate> DatumVystaveni;
  std::optional<QDate> PlatnostDo;
  std::optional<bool> Akutni;
  std::optional<bool> Rodina;
  std::optional<bool> Preshranicni;
  std::optional<qint32> Opakovani;
  std::optional<ulozeni_pacient_type> Pacient;
  std::optional<ulozeni_predepisujici_type> Predepisujici;
  std::optional<ulozeni_doporucujici_type> Doporucujici;
  // The prescribed items, held by value: copying the document copies its items too, and changing
  // one copy leaves the other alone. An empty list is representable and is not refused here.
  QList<ulozeni_predepsany_lp_erp_type> PLP;
  std::optional<QString> Pozn;
  std::optional<upozornit_lekare> UpozornitLekare;
  // Value-initialised, so it begins at the enumerator with value 0 and is never absent, unlike
  // UpozornitLekare and DruhPojisteni beside it. Code that builds the document sets it whenever
  // another state is meant.
  stav_elektronickeho_receptu Stav{};
  std::optional<druh_pojisteni> DruhPojisteni;
  std::optional<bool> ModryPruh;
  HX_SOAP_TYP
};
// The usual shape of a request: Doklad for the content, Zprava for the header. Both are optional,
// so a new object has neither, and each has to be engaged, for example with emplace(), before its
// members are written.
struct zalozeni_predpisu_erp_dotaz_type {
  std::optional<zalozeni_predpisu_erp_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
// One error as a plain value. It is used in two ways: as the errors listed in an answer to a
// stored document and as the entries of the error list that NacistCiselnikChyb returns. It is not
// an exception; that is the class Chyba below.
struct chyba_type {
  QString Kod;
  QString Skupina;
  QString Popis;
  std::optional<QString> Doporuceni;
  HX_SOAP_TYP
};
// Links an item of the request to the identifier it was given: ID_LP_Zdroj is the number from the
// request, ID_LP the identifier. Matching by that number does not depend on the order of the list.
struct ulozeni_lp_odpoved_type {
  qint64 ID_LP_Zdroj = 0;
  QString ID_LP;
  HX_SOAP_TYP
};
struct ulozeni_dokladu_doklad_odpoved_type {
  QString ID_Dokladu;
  QList<ulozeni_lp_odpoved_type> LP;
  HX_SOAP_TYP
};
// Shared by creating, changing and cancelling. A call that returns without throwing may still
// bring entries in Chyba, and Doklad may be absent, so a caller looks at both before reading
// ID_Dokladu. Within this struct the name Chyba means the list, not the exception class.
struct ulozeni_dokladu_odpoved_type {
  std::optional<ulozeni_dokladu_doklad_odpoved_type> Doklad;
  QList<chyba_type> Chyba;
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
struct identifikace_pristupujiciho_type {
  QString Uzivatel;
  QString Pracoviste;
  HX_SOAP_TYP
};
// Names a document by ID_Podani or by ID_Dokladu. Both are optional and the struct does not
// require either, so an object with neither can be built and identifies nothing.
struct identifikace_dokladu_type {
  std::optional<QString> ID_Podani;
  std::optional<QString> ID_Dokladu;
  HX_SOAP_TYP
};
struct nacteni_dokladu_doklad_dotaz_type {
  std::optional<identifikace_pristupujiciho_type> Pristupujici;
  std::optional<identifikace_dokladu_type> Identifikator;
  HX_SOAP_TYP
};
struct nacteni_dokladu_dotaz_type {
  std::optional<nacteni_dokladu_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
// Here Uzivatel and Pracoviste stand directly in the document, whereas the reading requests wrap
// the same two in identifikace_pristupujiciho_type. Code that fills in the user for all requests
// has to handle both shapes.
struct zruseni_dokladu_doklad_dotaz_type {
  QString Uzivatel;
  QString Pracoviste;
  QString ID_Dokladu;
  std::optional<QString> AutorizacniID;
  std::optional<QDate> DatumZruseni;
  QString DuvodZruseni;
  HX_SOAP_TYP
};
struct zruseni_dokladu_dotaz_type {
  std::optional<zruseni_dokladu_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
struct pristupujici_doklad_dotaz_type {
  std::optional<identifikace_pristupujiciho_type> Pristupujici;
  HX_SOAP_TYP
};
struct zprava_bez_dotaz_type {
  std::optional<pristupujici_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
// Has the same members as zprava_bez_dotaz_type but is a separate type, so the request of
// AppPingZEP cannot be passed where that of AppPing is expected.
struct zprava_zep_dotaz_type {
  std::optional<pristupujici_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
struct zprava_bez_odpoved_type {
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
// Has no members of its own, neither Doklad nor Zprava: GetAppInfo is called with nothing to fill
// in.
struct app_info_dotaz_type {
  HX_SOAP_TYP
};
struct typ_dokladu_type {
  QString Verze;
  QString Prefix;
  QString Popis;
  std::optional<QDate> PlatOd;
  std::optional<QDate> PlatDo;
  HX_SOAP_TYP
};
// Here Doklad is a list of document types with the dates between which they apply, not a document.
// As the answer of NacistVerze it carries no Zprava, so generic code that reads the header of any
// answer does not fit it.
struct verze_aplikace_type {
  QString Verze;
  QString Nazev;
  QList<typ_dokladu_type> Doklad;
  HX_SOAP_TYP
};
struct app_info_odpoved_type {
  std::optional<verze_aplikace_type> AktualniVerze;
  std::optional<QDateTime> DatumCasServeru;
  HX_SOAP_TYP
};
struct diagnoza_type {
  QString Kod;
  QString Nazev;
  HX_SOAP_TYP
};
struct odbornost_type {
  QString Kod;
  QString Nazev;
  HX_SOAP_TYP
};
struct zdravotni_pojistovna_type {
  QString Kod;
  QString Nazev;
  HX_SOAP_TYP
};
// A person with an optional code and an optional name. Either may be missing, so code that
// displays a doctor or pharmacist needs a fallback for both.
struct identifikovana_osoba_type {
  std::optional<QString> Kod;
  std::optional<jmeno_osoby_type> Jmeno;
  HX_SOAP_TYP
};
// The address may come in parts in Adresa or as a single text in AdresaTextem. The two are
// independent optionals, so a reader checks one and then the other.
struct identifikovany_poskytovatel_type {
  std::optional<QString> Kod;
  QString Nazev;
  std::optional<QString> IC;
  std::optional<QString> DIC;
  std::optional<QString> Telefon;
  std::optional<adresa_type> Adresa;
  std::optional<QString> AdresaTextem;
  HX_SOAP_TYP
};
// The patient as read. ZP is an object with Kod and Nazev where ulozeni_pacient_type has one
// string, so the struct cannot be assigned to the sent form and has to be converted member by
// member.
struct nacteni_pacient_type {
  std::optional<totoznost_type> Totoznost;
  std::optional<QString> CP;
  std::optional<zdravotni_pojistovna_type> ZP;
  std::optional<QString> Telefon;
  std::optional<QString> Email;
  std::optional<notifikace> Notifikace;
  std::optional<QString> Veznice;
  std::optional<::hx::soap::TDecimal> Hmotnost;
  std::optional<pohlavi> Pohlavi;
  std::optional<QString> KontaktniAdresa;
  HX_SOAP_TYP
};
struct nacteni_predepisujici_type {
  std::optional<identifikovana_osoba_type> Lekar;
  std::optional<QString> Oddeleni;
  std::optional<QString> ICZ;
  QString ICP;
  std::optional<identifikovany_poskytovatel_type> PZS;
  std::optional<QString> Telefon;
  std::optional<QString> Email;
  std::optional<odbornost_type> Odbornost;
  std::optional<QString> KontaktniUdaje;
  std::optional<QString> KrajKod;
  HX_SOAP_TYP
};
struct nacteni_doporucujici_type {
  std::optional<jmeno_osoby_type> Jmeno;
  std::optional<doporucujici_poskytovatel_type> PZS;
  std::optional<odbornost_type> Odbornost;
  HX_SOAP_TYP
};
struct nacteni_revize_type {
  std::optional<identifikovana_osoba_type> Lekar;
  QString Telefon;
  std::optional<QDate> Schvaleno;
  HX_SOAP_TYP
};
// The item as read differs from the sent one in two ways: the diagnoses are objects with code and
// name, and ID_LP is added. Sending a read prescription back as a change therefore means building
// new ulozeni_predepsany_lp_erp_type items.
struct nacteni_predepsany_lp_erp_type {
  qint32 Mnozstvi = 0;
  QString Navod;
  std::optional<diagnoza_type> Diagnoza;
  std::optional<diagnoza_type> PridruzenaDiagnoza;
  uhrada Uhrada{};
  std::optional<hvlp_type> HVLPReg;
  std::optional<hvlp_type> HVLPNereg;
  std::optional<iplp_predpis_type> IPLP;
  std::optional<inn_predpis_type> INN;
  std::optional<bool> Nezamenovat;
  std::optional<bool> Prekroceni;
  std::optional<qint64> ZadankaZP;
  qint64 ID_LP_Zdroj = 0;
  QString ID_LP;
  HX_SOAP_TYP
};
// The short item of the lists: one name and an optional code replace the four alternatives of the
// full item, so it does not show which of them was used.
struct nacteni_zkraceny_lp_type {
  std::optional<::hx::soap::TDecimal> Mnozstvi;
  QString Nazev;
  std::optional<QString> Kod;
  QString Navod;
  HX_SOAP_TYP
};
// Adds the dispensing data to the short item. The member is spelled IdLpErp here but ID_LP_ERP in
// nacteni_vydany_lp_erp_type, so code handling both forms cannot use one name.
struct nacteni_zkraceny_vlp_type : nacteni_zkraceny_lp_type {
  std::optional<qint32> PoradoveCisloVydeje;
  std::optional<QString> IdLpErp;
  HX_SOAP_TYP
};
struct zruseni_type {
  std::optional<QDateTime> DatumCasZruseni;
  QString DuvodZruseni;
  HX_SOAP_TYP
};
// Used in two places: as the entries of Vydej within a read prescription and as the rows of
// SeznamVydejuPredepisujiciho. ID_Dokladu is the dispensing's own identifier; ID_Dokladu_ERP is
// kept separately, so the two must not be swapped when the full dispensing is loaded.
struct nacteni_zkraceny_vydej_erp_doklad_odpoved_type {
  QString ID_Dokladu;
  QString ID_Dokladu_ERP;
  std::optional<QDate> DatumVydeje;
  QString NazevPZS;
  QString JmenoVydavajiciho;
  QList<nacteni_zkraceny_vlp_type> VLP;
  std::optional<QString> Pozn;
  std::optional<upozornit_lekare> UpozornitLekare;
  std::optional<QDateTime> Zmena;
  std::optional<QDateTime> Zalozeni;
  std::optional<zruseni_type> Zruseni;
  HX_SOAP_TYP
};
// The full prescription as read. It has no cancellation member; the time and reason of a
// cancellation come from NacistInformaceOZrusenemPredpisu or from Zruseni in the short rows of the
// list.
struct nacteni_predpisu_doklad_odpoved_type {
  QString ID_Dokladu;
  std::optional<QDate> DatumVystaveni;
  std::optional<QDate> PlatnostDo;
  std::optional<QDate> VypisDo;
  std::optional<bool> Akutni;
  std::optional<bool> Rodina;
  std::optional<bool> Preshranicni;
  std::optional<qint32> Opakovani;
  std::optional<nacteni_pacient_type> Pacient;
  std::optional<nacteni_predepisujici_type> Predepisujici;
  std::optional<nacteni_doporucujici_type> Doporucujici;
  std::optional<nacteni_revize_type> Revize;
  QList<nacteni_predepsany_lp_erp_type> PLP;
  std::optional<QString> Pozn;
  std::optional<upozornit_lekare> UpozornitLekare;
  stav_elektronickeho_receptu Stav{};
  // Dispensings in their short form, by value. The prices, batches and payment amounts are not in
  // them; those are in nacteni_vydeje_doklad_odpoved_type, returned by NacistVydej.
  QList<nacteni_zkraceny_vydej_erp_doklad_odpoved_type> Vydej;
  std::optional<QDateTime> Zmena;
  std::optional<QDateTime> Zalozeni;
  std::optional<druh_pojisteni> DruhPojisteni;
  std::optional<bool> ModryPruh;
  std::optional<bool> Papirovy;
  std::optional<::hx::soap::TDecimal> ZapocitatelnyDoplatekZbyvaDoLimitu;
  HX_SOAP_TYP
};
struct nacteni_predpisu_erp_odpoved_type {
  std::optional<nacteni_predpisu_doklad_odpoved_type> Doklad;
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
// The filter for listing prescriptions. Each bound is split into a date and a time with separate
// presence, so a time can be set without its date and the struct does not notice. From 8:00 on 3
// May takes DatumOd = 3 May and CasOd = 8:00.
struct filtr_doklady_type {
  std::optional<QDate> DatumOd;
  std::optional<QTime> CasOd;
  std::optional<QDate> DatumDo;
  std::optional<QTime> CasDo;
  // Not optional, so it always has a value, and that value is 0 unless the caller sets it.
  qint32 Limit = 0;
  std::optional<QString> ID_Pacienta;
  std::optional<QString> CP_Pacienta;
  std::optional<QString> Obsah;
  // A list, so several states can be asked for at once; leaving it empty names no state.
  QList<stav_elektronickeho_receptu> Stav;
  std::optional<bool> Vlastni;
  std::optional<bool> LP;
  std::optional<QString> Duvod;
  HX_SOAP_TYP
};
struct seznam_dokladu_doklad_dotaz_type {
  std::optional<identifikace_pristupujiciho_type> Pristupujici;
  std::optional<filtr_doklady_type> Filtr;
  HX_SOAP_TYP
};
struct seznam_dokladu_dotaz_type {
  std::optional<seznam_dokladu_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
// Unlike filtr_doklady_type, date and time form a single QDateTime here, so a bound is either
// complete or absent. The time specification of the QDateTime belongs to the value and has to be
// chosen by the caller.
struct filtr_doklady_datumcas_type {
  std::optional<QDateTime> DatumCasOd;
  std::optional<QDateTime> DatumCasDo;
  qint32 Limit = 0;
  std::optional<bool> LP;
  HX_SOAP_TYP
};
struct seznam_dokladu_pracoviste_doklad_dotaz_type {
  std::optional<identifikace_pristupujiciho_type> Pristupujici;
  std::optional<filtr_doklady_datumcas_type> Filtr;
  HX_SOAP_TYP
};
struct seznam_dokladu_pracoviste_dotaz_type {
  std::optional<seznam_dokladu_pracoviste_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
// A row of the prescription list. Provider and prescriber are reduced to plain names, and the
// patient is not included; ID_Dokladu is what leads to the full document through NacistPredpis.
struct nacteni_zkraceny_predpis_erp_doklad_odpoved_type {
  QString ID_Dokladu;
  std::optional<QDate> DatumVystaveni;
  std::optional<QDate> PlatnostDo;
  std::optional<QDate> VypisDo;
  QString NazevPZS;
  QString JmenoPredepisujiciho;
  std::optional<qint32> Opakovani;
  QList<nacteni_zkraceny_lp_type> PLP;
  std::optional<QString> Pozn;
  stav_elektronickeho_receptu Stav{};
  std::optional<QDateTime> Zmena;
  std::optional<QDateTime> Zalozeni;
  std::optional<zruseni_type> Zruseni;
  std::optional<druh_pojisteni> DruhPojisteni;
  std::optional<bool> ModryPruh;
  std::optional<QString> KrajKod;
  HX_SOAP_TYP
};
// Doklad is a list here, while the answers to reading a single document have it as an optional.
// Finding nothing is thus an empty list, not a missing member.
struct seznam_predpisu_erp_odpoved_type {
  QList<nacteni_zkraceny_predpis_erp_doklad_odpoved_type> Doklad;
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
struct seznam_vydeju_erp_odpoved_type {
  QList<nacteni_zkraceny_vydej_erp_doklad_odpoved_type> Doklad;
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
struct ceny_lp_type {
  std::optional<::hx::soap::TDecimal> CenaPuvodce;
  std::optional<::hx::soap::TDecimal> CenaCelkem;
  HX_SOAP_TYP
};
// Amounts are TDecimal, each with its own presence. An absent amount differs from zero, so a sum
// has to decide what to do with a missing part and must not dereference it unchecked.
struct uhrada_lp_type {
  std::optional<::hx::soap::TDecimal> HrazenoZP;
  std::optional<::hx::soap::TDecimal> ZapocitatelnyDoplatek;
  std::optional<::hx::soap::TDecimal> ZapocitatelnyDoplatekPacient;
  std::optional<::hx::soap::TDecimal> ZapocitatelnyDoplatekZP;
  HX_SOAP_TYP
};
struct slozka_iplp_type {
  std::optional<::hx::soap::TDecimal> Mnozstvi;
  jednotka Jednotka{};
  QString Nazev;
  std::optional<::hx::soap::TDecimal> HrazenoZP;
  std::optional<QString> Surovina;
  std::optional<QString> HVLPReg;
  QString Sarze;
  std::optional<QString> EAN;
  std::optional<QString> SerioveCislo;
  std::optional<::hx::soap::TDecimal> MnozstviKonopiZP;
  HX_SOAP_TYP
};
struct iplp_type {
  std::optional<QString> KodVZP;
  std::optional<QString> PostupPripravy;
  QString Nazev;
  std::optional<QString> CestaPodani;
  QList<slozka_iplp_type> Slozka;
  HX_SOAP_TYP
};
// The dispensed item. It holds three optional kinds of content, HVLPReg, HVLPNereg and IPLP; there
// is no INN, which exists only on the prescribed side.
struct nacteni_vydany_lp_erp_type {
  std::optional<::hx::soap::TDecimal> Mnozstvi;
  QString Navod;
  std::optional<QDate> Exspirace;
  std::optional<ceny_lp_type> Cena;
  // The payment category is called UhradaTyp here because Uhrada below holds the amounts. In the
  // prescribed items the name Uhrada is the category itself, so code copied between the two would
  // read a different thing.
  std::optional<uhrada> UhradaTyp;
  std::optional<uhrada_lp_type> Uhrada;
  QString Sarze;
  std::optional<QString> EAN;
  std::optional<QString> SerioveCislo;
  std::optional<qint32> PoradoveCisloVydeje;
  std::optional<hvlp_type> HVLPReg;
  std::optional<hvlp_type> HVLPNereg;
  std::optional<iplp_type> IPLP;
  qint64 ID_LP_Zdroj = 0;
  QString ID_LP;
  std::optional<QString> ID_LP_ERP;
  std::optional<bool> Nezamenovat;
  std::optional<bool> Doprodej;
  HX_SOAP_TYP
};
struct nacteni_vydavajici_type {
  std::optional<identifikovana_osoba_type> Lekarnik;
  std::optional<QString> ICZ;
  QString Telefon;
  std::optional<identifikovany_poskytovatel_type> PZS;
  HX_SOAP_TYP
};
// The full dispensing as read. As with the full prescription, the cancellation is not part of it:
// it is fetched with NacistInformaceOZrusenemVydeji or read from Zruseni in the short form.
struct nacteni_vydeje_doklad_odpoved_type {
  QString ID_Dokladu;
  QString ID_Dokladu_ERP;
  std::optional<QDate> DatumVydeje;
  std::optional<nacteni_vydavajici_type> Vydavajici;
  QList<nacteni_vydany_lp_erp_type> VLP;
  std::optional<QString> Pozn;
  std::optional<upozornit_lekare> UpozornitLekare;
  std::optional<QDateTime> Zmena;
  std::optional<QDateTime> Zalozeni;
  HX_SOAP_TYP
};
struct nacteni_vydeje_erp_odpoved_type {
  std::optional<nacteni_vydeje_doklad_odpoved_type> Doklad;
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
// InformaceOZruseni is optional within an optional Doklad, so a reader checks two levels before it
// reaches DatumCasZruseni, which is itself optional.
struct nacteni_informace_o_zrusenem_dokladu_doklad_odpoved_type {
  std::optional<zruseni_type> InformaceOZruseni;
  HX_SOAP_TYP
};
struct nacteni_informace_o_zrusenem_dokladu_odpoved_type {
  std::optional<nacteni_informace_o_zrusenem_dokladu_doklad_odpoved_type> Doklad;
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
// A single day, not a range: covering three days takes three requests.
struct filtr_doklady_datum_type {
  std::optional<QDate> Datum;
  HX_SOAP_TYP
};
struct davka_dokladu_doklad_dotaz_type {
  std::optional<identifikace_pristupujiciho_type> Pristupujici;
  std::optional<filtr_doklady_datum_type> Filtr;
  HX_SOAP_TYP
};
struct davka_dokladu_dotaz_type {
  std::optional<davka_dokladu_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
// The content comes as bytes in Doklad, without a name or type beside it. The array is not
// optional, so an empty one is the only sign that there is no content.
struct stazeni_souboru_odpoved_type {
  QByteArray Doklad;
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
// Inherits all that a new prescription holds and adds the identifier of the one to change.
// Assigning a zalozeni_predpisu_erp_doklad_dotaz_type to the base part replaces the whole content
// and leaves ID_Dokladu and AutorizacniID as they were.
struct zmena_predpisu_erp_doklad_dotaz_type : zalozeni_predpisu_erp_doklad_dotaz_type {
  QString ID_Dokladu;
  std::optional<QString> AutorizacniID;
  HX_SOAP_TYP
};
struct zmena_predpisu_erp_dotaz_type {
  std::optional<zmena_predpisu_erp_doklad_dotaz_type> Doklad;
  std::optional<zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
struct cis_chyb_verze_odpoved_type {
  QList<chyba_type> Chyba;
  std::optional<zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
struct zruseni_vydeje_erp_doklad_dotaz_type : zruseni_dokladu_doklad_dotaz_type {
  QString ID_Dokladu_ERP;
  stav_elektronickeho_receptu Stav_ERP{};
  std::optional<QDate> VypisDo_ERP;
  HX_SOAP_TYP
};

// The request and answer elements: each is written as the Body's element under its own name.
struct ZalozeniPredpisuDotaz : zalozeni_predpisu_erp_dotaz_type {
  HX_SOAP_TYP
};
// The element types add no data to their bases; they exist so that each element has its own C++
// type. Creating, changing and cancelling share the base ulozeni_dokladu_odpoved_type, so one
// function taking that base by reference can evaluate all three answers.
struct ZalozeniPredpisuOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZruseniPredpisuDotaz : zruseni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct ZruseniPredpisuOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct NacteniPredpisuDotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct NacteniPredpisuOdpoved : nacteni_predpisu_erp_odpoved_type {
  HX_SOAP_TYP
};
struct AppPingDotaz : zprava_bez_dotaz_type {
  HX_SOAP_TYP
};
struct AppPingOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct AppPingZEPDotaz : zprava_zep_dotaz_type {
  HX_SOAP_TYP
};
struct AppPingZEPOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct AppInfoDotaz : app_info_dotaz_type {
  HX_SOAP_TYP
};
struct AppInfoOdpoved : app_info_odpoved_type {
  HX_SOAP_TYP
};
struct SeznamPredpisuDotaz : seznam_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct SeznamPredpisuOdpoved : seznam_predpisu_erp_odpoved_type {
  HX_SOAP_TYP
};
struct NacteniInformaceOZrusenemVydejiDotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct NacteniInformaceOZrusenemVydejiOdpoved : nacteni_informace_o_zrusenem_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct NacteniInformaceOZrusenemPredpisuDotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct NacteniInformaceOZrusenemPredpisuOdpoved : nacteni_informace_o_zrusenem_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct CisChybDotaz : zprava_bez_dotaz_type {
  HX_SOAP_TYP
};
struct CisChybOdpoved : cis_chyb_verze_odpoved_type {
  HX_SOAP_TYP
};
// Preparing, taking over and downloading a day's dispensings all use the base
// davka_dokladu_dotaz_type, but their requests are three types. A request built for one cannot be
// handed to another; the common part can be copied through the base.
struct PrevzetiVydejuPredepisujicihoDotaz : davka_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct PrevzetiVydejuPredepisujicihoOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct VerzeDotaz : zprava_bez_dotaz_type {
  HX_SOAP_TYP
};
struct VerzeOdpoved : verze_aplikace_type {
  HX_SOAP_TYP
};
struct PripravaVydejuPredepisujicihoDotaz : davka_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct PripravaVydejuPredepisujicihoOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct SeznamVydejuPredepisujicihoDotaz : seznam_dokladu_pracoviste_dotaz_type {
  HX_SOAP_TYP
};
struct SeznamVydejuPredepisujicihoOdpoved : seznam_vydeju_erp_odpoved_type {
  HX_SOAP_TYP
};
struct NacteniVydejeDotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct NacteniVydejeOdpoved : nacteni_vydeje_erp_odpoved_type {
  HX_SOAP_TYP
};
struct StazeniVydejuPredepisujicihoDotaz : davka_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct StazeniVydejuPredepisujicihoOdpoved : stazeni_souboru_odpoved_type {
  HX_SOAP_TYP
};
struct StazeniPruvodkyDotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct StazeniPruvodkyOdpoved : stazeni_souboru_odpoved_type {
  HX_SOAP_TYP
};
struct ZmenaPredpisuDotaz : zmena_predpisu_erp_dotaz_type {
  HX_SOAP_TYP
};
struct ZmenaPredpisuOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct NacteniInformaceOZrusenemVydejiOTCDotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct NacteniInformaceOZrusenemVydejiLPODotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct NacteniVydejeLPODotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct NacteniVydejeOTCDotaz : nacteni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct NacteniInformaceOZrusenemVydejiOTCOdpoved : nacteni_informace_o_zrusenem_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct NacteniInformaceOZrusenemVydejiLPOOdpoved : nacteni_informace_o_zrusenem_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct SeznamZaznamuDotaz : seznam_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct StazeniVypisuDotaz : seznam_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct ZruseniVydejeLPODotaz : zruseni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct ZruseniVydejeOTCDotaz : zruseni_dokladu_dotaz_type {
  HX_SOAP_TYP
};
// Has the same base as NacteniVydejeOdpoved, so code written against
// nacteni_vydeje_erp_odpoved_type handles both.
struct NacteniVydejeOdpovedSSO : nacteni_vydeje_erp_odpoved_type {
  HX_SOAP_TYP
};
struct NacteniPredpisuOdpovedSSO : nacteni_predpisu_erp_odpoved_type {
  HX_SOAP_TYP
};
struct SeznamPredpisuOdpovedSSO : seznam_predpisu_erp_odpoved_type {
  HX_SOAP_TYP
};
struct UlozeniMobiluOdpovedSSO : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct PrevzetiVydejuOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct PripravaVydejuOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct ZalozeniVydejeOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZalozeniVydejeOTCOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZalozeniVydejeLPOOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZmenaVydejeOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZmenaVydejeOTCOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZmenaVydejeLPOOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZruseniVydejeOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZruseniVydejeOTCOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZruseniVydejeLPOOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZmenaStavuPredpisuOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct ZmenaPojistovnyPredpisuOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct DigitalizacePredpisuOdpoved : ulozeni_dokladu_odpoved_type {
  HX_SOAP_TYP
};
struct PrevzetiVydejuDotaz : davka_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct PripravaVydejuDotaz : davka_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct StazeniVydejuDotaz : davka_dokladu_dotaz_type {
  HX_SOAP_TYP
};
struct StazeniVydejuOdpoved : stazeni_souboru_odpoved_type {
  HX_SOAP_TYP
};
struct StazeniPruvodkyOdpovedSSO : stazeni_souboru_odpoved_type {
  HX_SOAP_TYP
};
struct StazeniVypisuOdpoved : stazeni_souboru_odpoved_type {
  HX_SOAP_TYP
};
struct StazeniVypisuOdpovedSSO : stazeni_souboru_odpoved_type {
  HX_SOAP_TYP
};

/// The service's namespace, in which every element of its messages is written.
inline constexpr char kNs[] = "http://www.sukl.cz/erp/201704";

/// The repository's fault: the fault string as the message and the detail's four values.
class Chyba : public ::hx::soap::EVzdalenaChyba {
public:
  using EVzdalenaChyba::EVzdalenaChyba;
  // The inherited constructors know nothing of these four members, so they start empty and are
  // filled after construction. Catch the exception by reference and ahead of EVzdalenaChyba: a
  // copy into the base type would lose them.
  QString Kod;
  QString Skupina;
  QString Popis;
  // A plain string here, though chyba_type has it as an optional, so a missing recommendation and
  // an empty one look the same.
  QString Doporuceni;
};

/// The service's namespace and its fault type.
const ::hx::soap::TRozhrani &Rozhrani();

/// The operations; the SOAPAction of each is its name. Each throws what the call throws (Chyba for a
/// fault of the service).
class CUERLekar {
public:
  // Only a reference is kept, so the client must outlive this object. Copies share the same
  // client, and the reference member rules out assignment. `explicit` stops a client from turning
  // silently into a service object.
  explicit CUERLekar(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  // The pattern of all the operations: the request goes to Volej with the operation's name, and
  // the answer is returned by value. Both types are spelled out because the answer type cannot be
  // deduced from the arguments. The name is a separate literal, so the compiler does not notice if
  // it stops matching the method.
  SeznamPredpisuOdpoved SeznamPredpisu(const SeznamPredpisuDotaz &dotaz) { return m_klient.Volej<SeznamPredpisuDotaz, SeznamPredpisuOdpoved>(QStringLiteral("SeznamPredpisu"), dotaz); }
  NacteniInformaceOZrusenemVydejiOdpoved NacistInformaceOZrusenemVydeji(const NacteniInformaceOZrusenemVydejiDotaz &dotaz) { return m_klient.Volej<NacteniInformaceOZrusenemVydejiDotaz, NacteniInformaceOZrusenemVydejiOdpoved>(QStringLiteral("NacistInformaceOZrusenemVydeji"), dotaz); }
  // The request has no content, so `GetAppInfo({})` or a default-built AppInfoDotaz is enough. The
  // answer brings the server's time in DatumCasServeru, which may be absent.
  AppInfoOdpoved GetAppInfo(const AppInfoDotaz &dotaz) { return m_klient.Volej<AppInfoDotaz, AppInfoOdpoved>(QStringLiteral("GetAppInfo"), dotaz); }
  NacteniInformaceOZrusenemPredpisuOdpoved NacistInformaceOZrusenemPredpisu(const NacteniInformaceOZrusenemPredpisuDotaz &dotaz) { return m_klient.Volej<NacteniInformaceOZrusenemPredpisuDotaz, NacteniInformaceOZrusenemPredpisuOdpoved>(QStringLiteral("NacistInformaceOZrusenemPredpisu"), dotaz); }
  // The returned Chyba list is the requested data, not a sign of failure. The same member in the
  // answer of ZalozitPredpis reports errors, so a shared check for a non-empty Chyba must not be
  // applied here.
  CisChybOdpoved NacistCiselnikChyb(const CisChybDotaz &dotaz) { return m_klient.Volej<CisChybDotaz, CisChybOdpoved>(QStringLiteral("NacistCiselnikChyb"), dotaz); }
  ZruseniPredpisuOdpoved ZrusitPredpis(const ZruseniPredpisuDotaz &dotaz) { return m_klient.Volej<ZruseniPredpisuDotaz, ZruseniPredpisuOdpoved>(QStringLiteral("ZrusitPredpis"), dotaz); }
  NacteniPredpisuOdpoved NacistPredpis(const NacteniPredpisuDotaz &dotaz) { return m_klient.Volej<NacteniPredpisuDotaz, NacteniPredpisuOdpoved>(QStringLiteral("NacistPredpis"), dotaz); }
  // The answer holds only the header; no dispensing data comes back. The bytes are returned by
  // StahnoutVydejePredepisujiciho, for a request with the same shape.
  PrevzetiVydejuPredepisujicihoOdpoved PrevzitVydejePredepisujiciho(const PrevzetiVydejuPredepisujicihoDotaz &dotaz) { return m_klient.Volej<PrevzetiVydejuPredepisujicihoDotaz, PrevzetiVydejuPredepisujicihoOdpoved>(QStringLiteral("PrevzitVydejePredepisujiciho"), dotaz); }
  AppPingOdpoved AppPing(const AppPingDotaz &dotaz) { return m_klient.Volej<AppPingDotaz, AppPingOdpoved>(QStringLiteral("AppPing"), dotaz); }
  // ID_Dokladu in the returned Doklad is the identifier that NacistPredpis, ZmenitPredpis and
  // ZrusitPredpis take later, so the caller has to store it.
  ZalozeniPredpisuOdpoved ZalozitPredpis(const ZalozeniPredpisuDotaz &dotaz) { return m_klient.Volej<ZalozeniPredpisuDotaz, ZalozeniPredpisuOdpoved>(QStringLiteral("ZalozitPredpis"), dotaz); }
  VerzeOdpoved NacistVerze(const VerzeDotaz &dotaz) { return m_klient.Volej<VerzeDotaz, VerzeOdpoved>(QStringLiteral("NacistVerze"), dotaz); }
  PripravaVydejuPredepisujicihoOdpoved PripravitVydejePredepisujiciho(const PripravaVydejuPredepisujicihoDotaz &dotaz) { return m_klient.Volej<PripravaVydejuPredepisujicihoDotaz, PripravaVydejuPredepisujicihoOdpoved>(QStringLiteral("PripravitVydejePredepisujiciho"), dotaz); }
  // Filters by QDateTime bounds, whereas SeznamPredpisu takes date and time apart, so a filter
  // made for one cannot be reused for the other.
  SeznamVydejuPredepisujicihoOdpoved SeznamVydejuPredepisujiciho(const SeznamVydejuPredepisujicihoDotaz &dotaz) { return m_klient.Volej<SeznamVydejuPredepisujicihoDotaz, SeznamVydejuPredepisujicihoOdpoved>(QStringLiteral("SeznamVydejuPredepisujiciho"), dotaz); }
  NacteniVydejeOdpoved NacistVydej(const NacteniVydejeDotaz &dotaz) { return m_klient.Volej<NacteniVydejeDotaz, NacteniVydejeOdpoved>(QStringLiteral("NacistVydej"), dotaz); }
  AppPingZEPOdpoved AppPingZEP(const AppPingZEPDotaz &dotaz) { return m_klient.Volej<AppPingZEPDotaz, AppPingZEPOdpoved>(QStringLiteral("AppPingZEP"), dotaz); }
  StazeniVydejuPredepisujicihoOdpoved StahnoutVydejePredepisujiciho(const StazeniVydejuPredepisujicihoDotaz &dotaz) { return m_klient.Volej<StazeniVydejuPredepisujicihoDotaz, StazeniVydejuPredepisujicihoOdpoved>(QStringLiteral("StahnoutVydejePredepisujiciho"), dotaz); }
  // Takes a document identifier, like the reading operations, but returns bytes like
  // StahnoutVydejePredepisujiciho. It works on one document, not on a day.
  StazeniPruvodkyOdpoved StahnoutPruvodku(const StazeniPruvodkyDotaz &dotaz) { return m_klient.Volej<StazeniPruvodkyDotaz, StazeniPruvodkyOdpoved>(QStringLiteral("StahnoutPruvodku"), dotaz); }
  // The request carries the full content of a prescription, not a list of differences: the members
  // of a new one come with it through the base, beside the ID_Dokladu of the one to change.
  ZmenaPredpisuOdpoved ZmenitPredpis(const ZmenaPredpisuDotaz &dotaz) { return m_klient.Volej<ZmenaPredpisuDotaz, ZmenaPredpisuOdpoved>(QStringLiteral("ZmenitPredpis"), dotaz); }

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::erp::lekar

// The macro receives only the type and the texts, so position is what ties a text to its
// enumerator: "ZVYSENA" is third and uhrada::ZVYSENA is 2. For this first type the order to follow
// is that of the enum in stav_erp.h. The lines stand outside the namespaces, hence the full type
// names.
HX_SOAP_VYCET(hx::erp::lekar::stav_elektronickeho_receptu, "KE_SCHVALENI", "ZAMITNUTY", "PREDEPSANY", "PRIPRAVOVANY", "CASTECNE_VYDANY", "PLNE_VYDANY", "NEDOKONCENY_VYDEJ", "UZAVRENY")
HX_SOAP_VYCET(hx::erp::lekar::upozornit_lekare, "PRISTI_NAVSTEVA", "BEZODKLADNE")
HX_SOAP_VYCET(hx::erp::lekar::druh_pojisteni, "VEREJNE", "SMLUVNI_PRIPOJISTENI", "CESTOVNI_PRIPOJISTENI", "POJISTENI_EU")
HX_SOAP_VYCET(hx::erp::lekar::uhrada, "PACIENT", "ZAKLADNI", "ZVYSENA", "PACIENT_ZAM", "ZAKLADNI_ZAM", "ZVYSENA_ZAM")
HX_SOAP_VYCET(hx::erp::lekar::pohlavi, "M", "F")
HX_SOAP_VYCET(hx::erp::lekar::notifikace, "EMAIL", "SMS")
HX_SOAP_VYCET(hx::erp::lekar::jednotka, "g", "ks")
HX_SOAP_VYCET(hx::erp::lekar::rob_ztotozneni, "ECD", "JPDN", "JPDNA")
