// The drug-record service of the central e-prescription repository, release 202501A: its own copies of the
// shared types (written in its own namespace), the drug record's request and answer with their wrapped
// lists, the duplicity check and the notes on a registered drug, and the interface `CUERLekarServiceSoap`.
// The service maps no fault to a type of its own: a fault is the SOAP layer's remote error.
#pragma once

#include "platform/soap/klient.h"
#include "platform/soap/soap.h"

#include <optional>

namespace hx::erp::lekarservice {

/// The number of characters of the ATC code; the XML carries the digits.
enum class PocetZnakuATC { _5, _7 };
// The enumerators have no text of their own. HX_SOAP_VYCET at the end of the file pairs them with
// the XML words by position alone, so a new note type needs its word at the same place in that
// list.
enum class PoznamkaTyp { EM, DHPC, DI, OP };
enum class Priorita { Vysoka, Stredni, Nizka };
enum class Role { Lekar, Lekarnik, Pacient };
enum class rob_ztotozneni { ECD, JPDN, JPDNA };
enum class jednotka { g, ks };

// Common head of every request and answer here that carries a Zprava. The plain strings exist even
// when nothing was read into them, so only Odeslano can tell "not given" from a value.
struct zprava_type {
  QString ID_Zpravy;
  QString Verze;
  std::optional<QDateTime> Odeslano;
  // Declares the static `typ()` through which the SOAP layer reaches the table of members. A
  // derived struct has to repeat the macro: without it `typ()` would resolve to the base's table
  // and the members it adds would not be seen.
  HX_SOAP_TYP
};
struct zprava_dotaz_type : zprava_type {
  QString SW_Klienta;
  HX_SOAP_TYP
};
struct zprava_odpoved_type : zprava_type {
  QString Aplikace;
  QString ID_Podani;
  std::optional<QDateTime> Prijato;
  HX_SOAP_TYP
};
struct jmeno_osoby_type {
  QString Prijmeni;
  QString Jmena;
  HX_SOAP_TYP
};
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
// Every part is optional, so a person can be given by name, birth date and address, by kind and
// number of a document, or by a mix. The type checks no combination; that is left to whoever fills
// it.
struct totoznost_type {
  std::optional<::hx::erp::lekarservice::jmeno_osoby_type> Jmeno;
  std::optional<QDate> DatumNarozeni;
  std::optional<::hx::erp::lekarservice::adresa_type> Adresa;
  std::optional<QString> DruhDokladu;
  std::optional<QString> CisloDokladu;
  // Optional because the enum has no "unknown" member: a plain field would start as ECD and claim
  // a result nobody had set.
  std::optional<::hx::erp::lekarservice::rob_ztotozneni> ROB;
  HX_SOAP_TYP
};
struct identifikace_pristupujiciho_type {
  QString Uzivatel;
  QString Pracoviste;
  HX_SOAP_TYP
};
struct pristupujici_doklad_dotaz_type {
  std::optional<::hx::erp::lekarservice::identifikace_pristupujiciho_type> Pristupujici;
  HX_SOAP_TYP
};
// Shared shape of the requests that carry only the accessing user and the message head;
// AppPingDotaz, VerzeDotaz and CisChybDotaz derive from it and add nothing but their element
// names.
struct zprava_bez_dotaz_type {
  std::optional<::hx::erp::lekarservice::pristupujici_doklad_dotaz_type> Doklad;
  std::optional<::hx::erp::lekarservice::zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
struct zprava_bez_odpoved_type {
  std::optional<::hx::erp::lekarservice::zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
struct identifikovana_osoba_type {
  std::optional<QString> Kod;
  std::optional<::hx::erp::lekarservice::jmeno_osoby_type> Jmeno;
  HX_SOAP_TYP
};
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
// One component of a prescribed preparation. Jednotka is value-initialised and so starts as `g`: a
// Mnozstvi of 10 meant as pieces reads as 10 g unless `ks` is set along with it.
struct slozka_iplp_predpis_type {
  std::optional<::hx::soap::TDecimal> Mnozstvi;
  ::hx::erp::lekarservice::jednotka Jednotka{};
  QString Nazev;
  std::optional<QString> Surovina;
  std::optional<QString> HVLPReg;
  HX_SOAP_TYP
};
struct iplp_predpis_type {
  QString PostupPripravy;
  QString Nazev;
  std::optional<QString> CestaPodani;
  std::optional<QString> Forma;
  // Repeated elements go straight into the list. With none of them the list is empty, and nothing
  // tells "left out" from "no components".
  QList<::hx::erp::lekarservice::slozka_iplp_predpis_type> Slozka;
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
// Component of a dispensed preparation: besides the prescribed quantity, unit and name it holds
// the batch and what was paid. The same default applies, so Jednotka is `g` until set.
struct slozka_iplp_type {
  std::optional<::hx::soap::TDecimal> Mnozstvi;
  ::hx::erp::lekarservice::jednotka Jednotka{};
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
  QList<::hx::erp::lekarservice::slozka_iplp_type> Slozka;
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
// Used in two ways: as the AktualniVerze member inside the application info answer and, through
// VerzeOdpoved, as the base of an answer element of its own. A change here alters both messages.
struct verze_aplikace_type {
  QString Verze;
  QString Nazev;
  QList<::hx::erp::lekarservice::typ_dokladu_type> Doklad;
  HX_SOAP_TYP
};
// Has no members, yet it must exist as a type: GetAppInfo names its request as a template argument
// of `Volej`, and AppInfoDotaz inherits from this.
struct app_info_dotaz_type {
  HX_SOAP_TYP
};
struct app_info_odpoved_type {
  std::optional<::hx::erp::lekarservice::verze_aplikace_type> AktualniVerze;
  std::optional<QDateTime> DatumCasServeru;
  HX_SOAP_TYP
};
// The error with its group, Skupina. Chyba2 below is a separate type without the group, so the two
// can't be assigned to one another.
struct chyba_type {
  QString Kod;
  QString Skupina;
  QString Popis;
  std::optional<QString> Doporuceni;
  HX_SOAP_TYP
};
struct nacteni_zkraceny_lp_type {
  std::optional<::hx::soap::TDecimal> Mnozstvi;
  QString Nazev;
  std::optional<QString> Kod;
  QString Navod;
  HX_SOAP_TYP
};
struct nacteni_zkraceny_vlp_type : nacteni_zkraceny_lp_type {
  std::optional<qint32> PoradoveCisloVydeje;
  std::optional<QString> IdLpErp;
  HX_SOAP_TYP
};
struct lz_pacient_dotaz_type {
  std::optional<::hx::erp::lekarservice::totoznost_type> Totoznost;
  HX_SOAP_TYP
};
// The representative is known only by a document. Both the drug record request and the duplicity
// check use this type, so a member added for one shows up in the other.
struct NacistLekovyZaznamDotazZastupce {
  std::optional<QString> DruhDokladu;
  std::optional<QString> CisloDokladu;
  HX_SOAP_TYP
};
// The part of the record request common to the doctor's and the pharmacist's variant.
// PocetZnakuATC is not optional and starts as `_5`, so a caller who wants seven characters must
// say so; PocetMesicu can be left unset.
struct NacistLekovyZaznamDotazDoklad {
  std::optional<::hx::erp::lekarservice::identifikace_pristupujiciho_type> Pristupujici;
  ::hx::erp::lekarservice::PocetZnakuATC PocetZnakuATC{};
  std::optional<qint32> PocetMesicu;
  HX_SOAP_TYP
};
struct NacistLekovyZaznamDotazDokladLekar : NacistLekovyZaznamDotazDoklad {
  std::optional<::hx::erp::lekarservice::lz_pacient_dotaz_type> Pacient;
  std::optional<::hx::erp::lekarservice::NacistLekovyZaznamDotazZastupce> Zastupce;
  HX_SOAP_TYP
};
// Usual two-part layout of a message: Doklad with the content and Zprava with the head. Both are
// optional in C++, so a freshly built request holds neither, and the caller has to create each
// before filling its fields.
struct NacistLekovyZaznamLekarDotaz2 {
  std::optional<::hx::erp::lekarservice::NacistLekovyZaznamDotazDokladLekar> Doklad;
  std::optional<::hx::erp::lekarservice::zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
struct lz_totoznost_type {
  std::optional<::hx::erp::lekarservice::jmeno_osoby_type> Jmeno;
  std::optional<QDate> DatumNarozeni;
  HX_SOAP_TYP
};
struct lz_identifikovany_poskytovatel_type {
  QString Nazev;
  std::optional<QString> Telefon;
  std::optional<::hx::erp::lekarservice::adresa_type> Adresa;
  HX_SOAP_TYP
};
struct lz_nacteni_predepisujici_type {
  std::optional<::hx::erp::lekarservice::identifikovana_osoba_type> Lekar;
  std::optional<QString> ICZ;
  QString ICP;
  std::optional<::hx::erp::lekarservice::lz_identifikovany_poskytovatel_type> PZS;
  std::optional<QString> Telefon;
  HX_SOAP_TYP
};
struct lz_nacteni_vydavajici_type {
  std::optional<::hx::erp::lekarservice::identifikovana_osoba_type> Lekarnik;
  std::optional<::hx::erp::lekarservice::lz_identifikovany_poskytovatel_type> PZS;
  HX_SOAP_TYP
};
// A prescribed item of the record. The drug sits in one of HVLPReg, HVLPNereg, IPLP or INN;
// nothing in the type makes them exclusive, so a reader tests each optional before using it.
// Mnozstvi is a whole number here, while the dispensed item has an optional decimal, so the two
// need converting before they are compared.
struct lz_nacteni_predepsany_lp_erp_type {
  QString ID_LP_Predpis;
  QString KodPredepisujiciho;
  std::optional<QDate> DatumVystaveni;
  qint32 Mnozstvi = 0;
  QString Navod;
  std::optional<qint32> Opakovani;
  std::optional<::hx::erp::lekarservice::hvlp_type> HVLPReg;
  std::optional<::hx::erp::lekarservice::hvlp_type> HVLPNereg;
  std::optional<::hx::erp::lekarservice::iplp_predpis_type> IPLP;
  std::optional<::hx::erp::lekarservice::inn_predpis_type> INN;
  std::optional<bool> ModryPruh;
  HX_SOAP_TYP
};
struct lz_nacteni_vydany_lp_erp_type {
  QString ID_LP_Vydej;
  // Optional, while ID_LP_Vydej is plain: a dispensed item need not name a prescribed one, so code
  // that joins the two lists has to cope with items that have no counterpart.
  std::optional<QString> ID_LP_Predpis;
  QString KodVydavajiciho;
  std::optional<QDate> DatumVydeje;
  std::optional<::hx::soap::TDecimal> Mnozstvi;
  QString Navod;
  std::optional<QDate> Exspirace;
  QString Sarze;
  std::optional<QString> SerioveCislo;
  std::optional<QString> Pozn;
  std::optional<::hx::erp::lekarservice::hvlp_type> HVLPReg;
  std::optional<::hx::erp::lekarservice::hvlp_type> HVLPNereg;
  std::optional<::hx::erp::lekarservice::iplp_type> IPLP;
  HX_SOAP_TYP
};
// One member of a duplicity, pointing at a dispensed item, a prescribed one, or both. Test the
// optionals before looking an identifier up.
struct lz_nacteni_duplicita_idlp_type {
  std::optional<QString> ID_LP_Vydej;
  std::optional<QString> ID_LP_Predpis;
  HX_SOAP_TYP
};
// One group of items that duplicate each other. The answer holds a list of such groups, so two
// duplicities of two and three items give an outer list of 2 with inner lists of 2 and 3.
struct lz_duplicita_type {
  QList<::hx::erp::lekarservice::lz_nacteni_duplicita_idlp_type> Polozka;
  HX_SOAP_TYP
};
struct NacistLekovyZaznamOdpovedDoklad {
  std::optional<::hx::erp::lekarservice::lz_totoznost_type> Pacient;
  // The five lists are wrapped: the optional stands for the enclosing element and the QList for
  // the entries in it. An empty optional means no wrapper, an empty list a wrapper without
  // entries. Check the optional before iterating, as dereferencing an empty one is undefined
  // behaviour.
  std::optional<QList<::hx::erp::lekarservice::lz_nacteni_predepisujici_type>> PredepisujiciSeznam;
  std::optional<QList<::hx::erp::lekarservice::lz_nacteni_vydavajici_type>> VydavajiciSeznam;
  std::optional<QList<::hx::erp::lekarservice::lz_nacteni_predepsany_lp_erp_type>> PredpisSeznam;
  std::optional<QList<::hx::erp::lekarservice::lz_nacteni_vydany_lp_erp_type>> VydejSeznam;
  std::optional<QList<::hx::erp::lekarservice::lz_duplicita_type>> DuplicitaSeznam;
  HX_SOAP_TYP
};
struct NacistLekovyZaznamOdpoved2 {
  std::optional<::hx::erp::lekarservice::NacistLekovyZaznamOdpovedDoklad> Doklad;
  std::optional<::hx::erp::lekarservice::zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
// Asks about one drug, HVLPKod, for one patient. PocetZnakuATC sets how much of the ATC code
// counts: C09AA02 and C09AA05 are both C09AA at five characters but differ at seven. It starts as
// `_5`, the broader choice.
struct OverDuplicityDoklad {
  std::optional<::hx::erp::lekarservice::totoznost_type> Pacient;
  std::optional<::hx::erp::lekarservice::NacistLekovyZaznamDotazZastupce> Zastupce;
  std::optional<::hx::erp::lekarservice::identifikace_pristupujiciho_type> Pristupujici;
  QString HVLPKod;
  ::hx::erp::lekarservice::PocetZnakuATC PocetZnakuATC{};
  HX_SOAP_TYP
};
struct OverDuplicityDotaz2 {
  std::optional<::hx::erp::lekarservice::OverDuplicityDoklad> Doklad;
  std::optional<::hx::erp::lekarservice::zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
struct dpl_poskytovatel_type {
  QString Nazev;
  std::optional<::hx::erp::lekarservice::adresa_type> Adresa;
  std::optional<QString> AdresaTextem;
  HX_SOAP_TYP
};
struct dpl_nacteni_predepisujici_type {
  std::optional<::hx::erp::lekarservice::jmeno_osoby_type> Lekar;
  std::optional<QString> Telefon;
  std::optional<QString> Email;
  std::optional<QString> KontaktniUdaje;
  std::optional<::hx::erp::lekarservice::dpl_poskytovatel_type> PZS;
  HX_SOAP_TYP
};
struct dpl_nacteni_vydavajici_type {
  std::optional<::hx::erp::lekarservice::jmeno_osoby_type> Lekarnik;
  std::optional<QString> Telefon;
  std::optional<::hx::erp::lekarservice::dpl_poskytovatel_type> PZS;
  HX_SOAP_TYP
};
// One duplicity found. Both dates and both persons are optional, so a reader must be ready for an
// entry with only the prescribing or only the dispensing side.
struct OverDuplicityOdpovedDokladDuplicita {
  std::optional<QDate> DatumVystaveni;
  std::optional<QDate> DatumVydeje;
  std::optional<::hx::erp::lekarservice::dpl_nacteni_predepisujici_type> Predepisujici;
  std::optional<::hx::erp::lekarservice::dpl_nacteni_vydavajici_type> Vydavajici;
  std::optional<::hx::erp::lekarservice::nacteni_zkraceny_lp_type> PLP;
  HX_SOAP_TYP
};
struct OverDuplicityOdpoved2 {
  // Here Doklad is itself the repeated element, one per duplicity, not a wrapper as in the drug
  // record answer. No entry simply leaves the list empty.
  QList<::hx::erp::lekarservice::OverDuplicityOdpovedDokladDuplicita> Doklad;
  std::optional<::hx::erp::lekarservice::zprava_odpoved_type> Zprava;
  HX_SOAP_TYP
};
// Like identifikace_pristupujiciho_type but with an optional workplace. They are unrelated types,
// so a value of one has to be copied field by field into the other.
struct identifikace_pristupujiciho_bez_praccoviste_type {
  QString Uzivatel;
  std::optional<QString> Pracoviste;
  HX_SOAP_TYP
};
struct ZjistitPoznamkyHvlpDotaz2 {
  QString KodHvlp;
  QList<::hx::erp::lekarservice::Role> Prijemce;
  std::optional<::hx::erp::lekarservice::identifikace_pristupujiciho_bez_praccoviste_type> Pristupujici;
  std::optional<::hx::erp::lekarservice::zprava_dotaz_type> Zprava;
  HX_SOAP_TYP
};
// Without members of its own, so a note can show only that a Zneni was present; no text is kept
// from it.
struct Zneni {
  HX_SOAP_TYP
};
// Typ and Priorita are not optional and start at their first enumerators, EM and Vysoka. A note in
// which Priorita was never set therefore looks like one of high priority.
struct Poznamka {
  qint64 Id = 0;
  std::optional<QDate> PlatnostOd;
  std::optional<QDate> PlatnostDo;
  ::hx::erp::lekarservice::PoznamkaTyp Typ{};
  QString Odkaz;
  ::hx::erp::lekarservice::Priorita Priorita{};
  QList<::hx::erp::lekarservice::Role> Prijemce;
  // The member has the name of its type, which is why the type is written with its full path: with
  // the short name the meaning of `Zneni` would change inside the struct, which C++ does not
  // allow.
  std::optional<::hx::erp::lekarservice::Zneni> Zneni;
  HX_SOAP_TYP
};
struct HvlpPoznamka {
  QString Kod;
  QString Nazev;
  QList<::hx::erp::lekarservice::Poznamka> Poznamky;
  HX_SOAP_TYP
};
struct Chyba2 {
  QString Kod;
  QString Popis;
  std::optional<QString> Doporuceni;
  HX_SOAP_TYP
};
// Carries the notes of the drug or an error, each in its own optional. Nothing enforces that
// exactly one is set, so check Chyba as well before treating a missing HvlpPoznamka as "no notes".
struct ZjistitPoznamkyHvlpOdpovedDoklad {
  std::optional<::hx::erp::lekarservice::HvlpPoznamka> HvlpPoznamka;
  std::optional<::hx::erp::lekarservice::Chyba2> Chyba;
  HX_SOAP_TYP
};
// Errors can arrive at two levels: a single Chyba2 inside Doklad and a list of chyba_type beside
// it. A caller that looks at one level only can miss the other.
struct ZjistitPoznamkyHvlpOdpoved2 {
  std::optional<::hx::erp::lekarservice::ZjistitPoznamkyHvlpOdpovedDoklad> Doklad;
  std::optional<::hx::erp::lekarservice::zprava_odpoved_type> Zprava;
  QList<::hx::erp::lekarservice::chyba_type> Chyba;
  HX_SOAP_TYP
};
// Not the same as totoznost_type, from which it differs by more than the capital letter: it has
// just the document and ROB, with no name, birth date or address.
struct Totoznost {
  std::optional<QString> DruhDokladu;
  std::optional<QString> CisloDokladu;
  std::optional<::hx::erp::lekarservice::rob_ztotozneni> ROB;
  HX_SOAP_TYP
};
struct lz_pacient_doklady_dotaz_type {
  std::optional<::hx::erp::lekarservice::Totoznost> Totoznost;
  HX_SOAP_TYP
};
// The pharmacist's variant of the record request. It shares the ATC and month settings with the
// doctor's one through the base, but its Pacient is the narrower type that identifies a person by
// document only.
struct NacistLekovyZaznamDotazDokladLekarnik : NacistLekovyZaznamDotazDoklad {
  std::optional<QString> ID_Dokladu;
  std::optional<::hx::erp::lekarservice::lz_pacient_doklady_dotaz_type> Pacient;
  HX_SOAP_TYP
};
struct TotoznostRCType : totoznost_type {
  QString RC;
  HX_SOAP_TYP
};
struct TotoznostKodType : totoznost_type {
  QString Kod;
  HX_SOAP_TYP
};
// A plain data struct, not an exception. The `Chyba` that gets thrown belongs to the namespace
// `hx::erp::lekar`; a handler for this one would catch nothing from there.
struct Chyba : chyba_type {
  HX_SOAP_TYP
};

// The request and answer elements: each is written as the Body's element under its own name.
struct NacistLekovyZaznamLekarDotaz : NacistLekovyZaznamLekarDotaz2 {
  // The struct adds no data, but its own `typ()` gives it its own table and so its own element
  // name. Inheriting the accessor would present the message under the name of the base type.
  HX_SOAP_TYP
};
struct NacistLekovyZaznamOdpoved : NacistLekovyZaznamOdpoved2 {
  HX_SOAP_TYP
};
struct OverDuplicityDotaz : OverDuplicityDotaz2 {
  HX_SOAP_TYP
};
struct OverDuplicityOdpoved : OverDuplicityOdpoved2 {
  HX_SOAP_TYP
};
struct ZjistitPoznamkyHvlpDotaz : ZjistitPoznamkyHvlpDotaz2 {
  HX_SOAP_TYP
};
struct ZjistitPoznamkyHvlpOdpoved : ZjistitPoznamkyHvlpOdpoved2 {
  HX_SOAP_TYP
};
struct AppInfoDotaz : app_info_dotaz_type {
  HX_SOAP_TYP
};
struct AppInfoOdpoved : app_info_odpoved_type {
  HX_SOAP_TYP
};
struct AppPingDotaz : zprava_bez_dotaz_type {
  HX_SOAP_TYP
};
struct AppPingOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct VerzeDotaz : zprava_bez_dotaz_type {
  HX_SOAP_TYP
};
struct CisChybDotaz : zprava_bez_dotaz_type {
  HX_SOAP_TYP
};
struct VerzeOdpoved : verze_aplikace_type {
  HX_SOAP_TYP
};
struct PrevzetiVydejuOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct PrevzetiVydejuPredepisujicihoOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct PripravaVydejuOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct PripravaVydejuPredepisujicihoOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct AppPingZEPOdpoved : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};
struct UlozeniMobiluOdpovedSSO : zprava_bez_odpoved_type {
  HX_SOAP_TYP
};

/// The service's namespace, in which every element of its messages is written.
inline constexpr char kNs[] = "http://www.sukl.cz/erp/201912";

const ::hx::soap::TRozhrani &Rozhrani();

/// The operations; the SOAPAction of each is its name.
class CUERLekarServiceSoap {
public:
  // Keeps a reference, not a copy, so the client must outlive this object. The class has no other
  // state: several instances over one client share that client and its settings.
  explicit CUERLekarServiceSoap(::hx::soap::TSoapKlient &klient) : m_klient(klient) {}

  // Both template arguments are spelled out because the answer type can't be deduced from the
  // parameter. The operation is passed as text as well, since it does not follow from the request
  // type: here NacistLekovyZaznam goes with NacistLekovyZaznamLekarDotaz.
  NacistLekovyZaznamOdpoved NacistLekovyZaznam(const NacistLekovyZaznamLekarDotaz &dotaz) { return m_klient.Volej<NacistLekovyZaznamLekarDotaz, NacistLekovyZaznamOdpoved>(QStringLiteral("NacistLekovyZaznam"), dotaz); }
  OverDuplicityOdpoved OverDuplicity(const OverDuplicityDotaz &dotaz) { return m_klient.Volej<OverDuplicityDotaz, OverDuplicityOdpoved>(QStringLiteral("OverDuplicity"), dotaz); }
  ZjistitPoznamkyHvlpOdpoved ZjistitPoznamkyHvlp(const ZjistitPoznamkyHvlpDotaz &dotaz) { return m_klient.Volej<ZjistitPoznamkyHvlpDotaz, ZjistitPoznamkyHvlpOdpoved>(QStringLiteral("ZjistitPoznamkyHvlp"), dotaz); }
  // Another operation whose name differs from its types: GetAppInfo sends AppInfoDotaz. Renaming a
  // struct must not change the text given to `Volej`.
  AppInfoOdpoved GetAppInfo(const AppInfoDotaz &dotaz) { return m_klient.Volej<AppInfoDotaz, AppInfoOdpoved>(QStringLiteral("GetAppInfo"), dotaz); }
  AppPingOdpoved AppPing(const AppPingDotaz &dotaz) { return m_klient.Volej<AppPingDotaz, AppPingOdpoved>(QStringLiteral("AppPing"), dotaz); }

private:
  ::hx::soap::TSoapKlient &m_klient;
};

} // namespace hx::erp::lekarservice

// The words are matched to the enumerators by order: `_5` is the first and gets "5", `_7` the
// second and gets "7". Swapping either side alone would compile and send the wrong value. The
// names are fully qualified because these lines stand outside the namespace.
HX_SOAP_VYCET(hx::erp::lekarservice::PocetZnakuATC, "5", "7")
HX_SOAP_VYCET(hx::erp::lekarservice::PoznamkaTyp, "EM", "DHPC", "DI", "OP")
HX_SOAP_VYCET(hx::erp::lekarservice::Priorita, "Vysoka", "Stredni", "Nizka")
HX_SOAP_VYCET(hx::erp::lekarservice::Role, "Lekar", "Lekarnik", "Pacient")
HX_SOAP_VYCET(hx::erp::lekarservice::rob_ztotozneni, "ECD", "JPDN", "JPDNA")
HX_SOAP_VYCET(hx::erp::lekarservice::jednotka, "g", "ks")
