// The elements of the eighteen request types' documents, in the order their writers write them.
#include "desk/requests/zadanky_xml.h"

#include "desk/requests/popis_obsahu.h"

namespace hx::desk::zadanky {

namespace {

using D = DruhPrvku;

// `R` is looked up where `P` is expanded, not here, so each table below defines `R` as its record
// first and undefines it afterwards for the next one. `__VA_OPT__` adds the comma only when a kind
// is passed, as in `P(hodina, D::Cas)`; the other uses name just the field.
#define P(pole, ...) HX_PRVEK(R, pole __VA_OPT__(, ) __VA_ARGS__)
// The header of most forms: type, title, insurer, requester and the date of issue.
#define HLAVA7 P(typ), P(nazev), P(kodPoj), P(icpZad), P(odbZad), P(stredZad), P(datZad)

#define R TRec_Zadanka_DESK16_OB
// The order of the entries is the order of the elements in the document, so moving one changes
// what is written. `HLAVA7` stands for seven entries and takes its record from `R` just as `P`
// does.
constexpr TPrvekObsahu kOB[] = {HLAVA7,    P(pacient), P(cisPojist), P(dia),        P(oDia1),
                                P(oDia2),  P(oDia3),   P(oDia4),     P(nah1),       P(nah2),
                                P(odeslanAd), P(pozadovano), P(poznamka)};
#undef R
#define R TRec_Zadanka_DESK16_K
// Each of the four choices `vysetreni`, `osetreni`, `prevzeti` and `hospitalizace` is followed
// directly by its own text element. Keep the pairs together when adding a choice.
constexpr TPrvekObsahu kK[] = {HLAVA7,           P(pacient),       P(cisPojist),     P(dia),
                               P(oDia1),         P(oDia2),         P(nah1),          P(nah2),
                               P(odeslanAd),     P(konsVys),       P(vysetreni),     P(textVysetreni),
                               P(osetreni),      P(textOsetreni),  P(prevzeti),      P(textPrevzeti),
                               P(hospitalizace), P(textHospitalizace), P(duvod),     P(anamneza),
                               P(vysledky),      P(rozvaha),       P(lecba),         P(dokumentace)};
#undef R
#define R TRec_Zadanka_DESK16_Z
// `zapujcenaDokumAno` and `zapujcenaDokumNe`, like `pacientChodi` and `pacientNechodi`, are
// separate elements. Nothing in the table makes them exclude each other, so the document can hold
// both or neither.
constexpr TPrvekObsahu kZ[] = {HLAVA7,
                               P(pacient),
                               P(cisPojist),
                               P(dia),
                               P(oDia1),
                               P(oDia2),
                               P(nah1),
                               P(nah2),
                               P(odeslanAd),
                               P(pozadRTG),
                               P(pozadUS),
                               P(pozadCT),
                               P(pozadMR),
                               P(pozadNM),
                               P(pozadOst),
                               P(pozadOstText),
                               P(specifikace),
                               P(specialniPozadavek),
                               P(klinickaDiagnoza),
                               P(duvodPozadavku),
                               P(adresaPojistence),
                               P(posVysKdy),
                               P(posVysKde),
                               P(posVysVykon),
                               P(zapujcenaDokumAno),
                               P(zapujcenaDokumNe),
                               P(pacientChodi),
                               P(pacientNechodi),
                               P(hmotnost),
                               P(vyska),
                               P(alergieVAnamneze),
                               P(dalsiInformace)};
#undef R
#define R TRec_Zadanka_DESK16_FT
// The six rows of procedures are written flat, as numbered triples of code, name and description.
// The name and the description stay two elements here, and `poPrecteni` below joins them after the
// reading, so this table alone does not show what a reader returns.
constexpr TPrvekObsahu kFT[] = {HLAVA7,     P(pacient), P(cisPojist),  P(dia),   P(oDia1),  P(oDia2),  P(nah1),
                                P(nah2),    P(adresaPoskytnuti), P(kontrolaDne), P(odeslanAd), P(stav), P(cil),
                                P(upozorneni), P(kod1), P(naz1), P(popis1), P(kod2), P(naz2), P(popis2),
                                P(kod3),    P(naz3),    P(popis3),     P(kod4),  P(naz4),   P(popis4), P(kod5),
                                P(naz5),    P(popis5),  P(kod6),       P(naz6),  P(popis6)};
#undef R
#define R TRec_Zadanka_DESK16_RTG
// The header is spelled out instead of using `HLAVA7` because `druhVysetreni` stands between the
// title and the insurer. The patient is held as a surname and a first name, not as the single
// `pacient` of most forms.
constexpr TPrvekObsahu kRTG[] = {P(typ),      P(nazev),   P(druhVysetreni), P(kodPoj),   P(icpZad),    P(odbZad),
                                 P(stredZad), P(datZad),  P(prijmeni),      P(jmeno),    P(cisPojist), P(bydliste),
                                 P(vyskaVaha), P(dia),    P(textVysetreni), P(textKlinickeUdaje)};
#undef R
#define R TRec_Zadanka_DESK16_OKB
// The diagnoses are `dia1` to `dia4` here, while most forms have `dia` followed by `oDia1` and so
// on. Code that asks for a field by its name has to allow for both.
constexpr TPrvekObsahu kOKB[] = {HLAVA7, P(pacient), P(cisPojist), P(dia1), P(dia2), P(dia3), P(dia4)};
#undef R
#define R TRec_Zadanka_DESK16_OKBEUC
// The patient's name is split into four elements, with the titles after the names, and both the
// birth number and the insured number are kept.
constexpr TPrvekObsahu kOKBEUC[] = {HLAVA7,      P(rodCis), P(cisPojist), P(pohlavi), P(datNar),
                                    P(samoplatce), P(prijmeni), P(jmeno), P(titul),   P(titulZa),
                                    P(dia1),     P(dia2),   P(statim),    P(vysledkyOsobne), P(telefon),
                                    P(fax)};
#undef R
#define R TRec_Zadanka_DESK16_TRANS
// `hodina` is the one field in these tables whose kind is given through `P`. Without `D::Cas` it
// would get the kind `HX_PRVEK` takes by default, and its element could be written in another
// form. The day is a separate element just before it.
constexpr TPrvekObsahu kTRANS[] = {HLAVA7,
                                   P(den),
                                   P(hodina, D::Cas),
                                   P(pacient),
                                   P(cisPojist),
                                   P(dia),
                                   P(oDia1),
                                   P(oDia2),
                                   P(nah1),
                                   P(nah2),
                                   P(duvod),
                                   P(trvalyPobyt),
                                   P(odkud),
                                   P(odkudHradiZp),
                                   P(nejblizsiSzz),
                                   P(nejblizsiSzzHradiZp),
                                   P(kam),
                                   P(kamHradiZp),
                                   P(dojde),
                                   P(dojdeSPomoci),
                                   P(odnestVsede),
                                   P(odnestVleze),
                                   P(dvouposadka),
                                   P(jinePokyny),
                                   P(jinePokynyText),
                                   P(doprovodAno),
                                   P(doprovodNe),
                                   P(duvodDoprovodu)};
#undef R
#define R TRec_Zadanka_DESK16_SCHV
// `proPacienta` and `proZarizeni` come between the title and the insurer, so `HLAVA7` cannot be
// used. The rest of the header follows in its usual order, and `textPro` then stands where most
// forms have the patient.
constexpr TPrvekObsahu kSCHV[] = {P(typ),        P(nazev),     P(proPacienta),  P(proZarizeni), P(kodPoj),
                                  P(icpZad),     P(odbZad),    P(stredZad),     P(datZad),      P(textPro),
                                  P(cisPojist),  P(skupina),   P(kod),          P(naz),         P(specifikace),
                                  P(zduvodneni), P(pocProvedeni), P(pocBaleni), P(pocKs),       P(pocKm),
                                  P(platnostDo)};
#undef R
#define R TRec_Zadanka_DESK16_ORT
// The group stands after the refurbished mark here, before the new mark in the record.
constexpr TPrvekObsahu kORT[] = {HLAVA7,     P(pacient),  P(cisPojist), P(bydliste), P(uhrada), P(dia),
                                 P(trvala),  P(docasna),  P(mesice),    P(nova),     P(repasovana), P(skupina),
                                 P(kod),     P(naz),      P(pocet),     P(cena),     P(doplatek)};
#undef R
#define R TRec_Zadanka_DESK16_VYM
// There are no requester elements here, only the insurer and the date, which agrees with the false
// flag of this type in `kTypy`. Adding `icpZad`, `odbZad` and `stredZad` would mean changing that
// flag too, or the row would still be saved without them.
constexpr TPrvekObsahu kVYM[] = {P(typ),          P(nazev),          P(kodPoj),            P(datZad),
                                 P(pacient),      P(rodCis),         P(cisPojist),         P(rokNar),
                                 P(bydliste),     P(zamestnavatel),  P(subjektivniPotize), P(objektivniNalez),
                                 P(dia),          P(dosavadniLecba), P(pozadovano)};
#undef R
#define R TRec_Zadanka_DESK16_BAK
// This list has no requester either. It carries the patient's age in `stari`, which
// `DoplnIdentituZadanky` fills together with the birth number, the name and the address.
constexpr TPrvekObsahu kBAK[] = {P(typ),          P(nazev),           P(kodPoj),          P(datZad),
                                 P(pacient),      P(rodCis),          P(stari),           P(bydliste),
                                 P(diagnoza),     P(material),        P(antibiotika),     P(vysMikroskopicke),
                                 P(vysKultivacni), P(vysCitlivost),   P(vysBacilonosicstvi)};
#undef R
// The two sampling elements cannot go through `P`, which takes one field and no separate element
// name. They are described directly: both point at `datCasOdberu`, and the name and the kind tell
// the two entries apart.
#define R TRec_Zadanka_DESK16_BAK1
// The sampling moment is one field kept as two elements, its day and its time.
constexpr TPrvekObsahu kBAK1[] = {P(typ),
                                  P(nazev),
                                  P(rodCis),
                                  P(kodPoj),
                                  P(icpZad),
                                  P(odbZad),
                                  P(stredZad),
                                  P(datZad),
                                  P(samoplatce),
                                  P(prijmeni),
                                  P(jmeno),
                                  P(titul),
                                  P(titulZa),
                                  P(ulice),
                                  P(obec),
                                  P(psc),
                                  P(diaKMaterialu),
                                  P(diaZakladni),
                                  P(klinickeUdaje),
                                  popis::prvek<R, &R::datCasOdberu>("datOdberu", D::DenOkamziku),
                                  popis::prvek<R, &R::datCasOdberu>("casOdberu", D::CasOkamziku),
                                  P(odebral)};
#undef R
// The four `zas` elements form one block after the patient's own employer. The diagnosis in words
// and the indication come before `dia` here, whereas in most tables `dia` follows the patient's
// data at once.
#define R TRec_Zadanka_DESK16_LAZ
// The employer stands after the address here, after the patient in the record.
constexpr TPrvekObsahu kLAZ[] = {HLAVA7,       P(pacient),  P(cisPojist), P(bydliste),  P(zamest),
                                 P(zasPriJm),  P(zasCisPojist), P(zasZamest), P(zasBydliste), P(diaSlovy),
                                 P(indikace),  P(dia),      P(dopMisto1), P(dopMisto2), P(zprava)};
#undef R
#define R TRec_Zadanka_DESK16_OPT
// Expands to five entries for one `TRec_Bryle` member of the record. `#o` turns the member's name
// into text that joins the suffix, so `OKO(dalkaPraveOko)` begins with the element
// `dalkaPraveOko_sferaDioptrie`. Renaming a member therefore renames five elements, and documents
// already stored would no longer match them.
#define OKO(o)                                                                                                  \
  popis::vnoreny<R, &R::o, &TRec_Bryle::sferaDioptrie>(#o "_sferaDioptrie", D::DesetinneCarkou),                \
      popis::vnoreny<R, &R::o, &TRec_Bryle::cylindrDp>(#o "_cylindrDp", D::DesetinneCarkou),                    \
      popis::vnoreny<R, &R::o, &TRec_Bryle::cylindrOsa>(#o "_cylindrOsa", D::Cele16),                           \
      popis::vnoreny<R, &R::o, &TRec_Bryle::prismaDp>(#o "_prismaDp", D::DesetinneCarkou),                      \
      popis::vnoreny<R, &R::o, &TRec_Bryle::prismaBasis>(#o "_prismaBasis", D::Cele16)
// The four `OKO` lines make 20 elements, distance before near and the right eye before the left.
// The `posledni` elements at the end describe earlier aids, each mark followed by its year, with
// the other aid's text in between.
constexpr TPrvekObsahu kOPT[] = {HLAVA7,
                                 P(prijmeni),
                                 P(jmeno),
                                 P(cisPojist),
                                 P(bydliste),
                                 P(dia),
                                 P(uhrada),
                                 OKO(dalkaPraveOko),
                                 OKO(dalkaLeveOko),
                                 OKO(blizkoPraveOko),
                                 OKO(blizkoLeveOko),
                                 P(jinaOptickaPomucka),
                                 P(bifokalniZatavene),
                                 P(bifokalniFranklin),
                                 P(vykony),
                                 P(obruba),
                                 P(vymenaSkel),
                                 P(tvrzeni),
                                 P(absorpcniVrstva),
                                 P(brylePoprve),
                                 P(posledniBryle),
                                 P(posledniBryleVRoce),
                                 P(posledniVymenaSkel),
                                 P(posledniVymenaSkelVRoce),
                                 P(posledniJinaOptickaPomucka),
                                 P(posledniJinaOptickaPomuckaText),
                                 P(posledniJinaOptickaPomuckaVRoce)};
#undef OKO
#undef R
// The ten procedures are numbered pairs of a code and its text. `mobilita` and `sebeobsluha` each
// follow their own two marks, so a level and its explanation stay side by side in the document.
#define R TRec_Zadanka_DESK16_OP
// The voucher's number stands before the patient here.
constexpr TPrvekObsahu kOP[] = {HLAVA7,        P(cisDok),       P(pacient),      P(cisPojist),  P(dia),
                                P(oDia1),      P(oDia2),        P(nah1),         P(nah2),       P(platnostDo),
                                P(adresaPoskytnuti), P(mobilitaPlna), P(mobilitaOmezena), P(mobilita),
                                P(smyslovaOmezeni), P(sebeobsluhaPlna), P(sebeobsluhaOmezena), P(sebeobsluha),
                                P(stupenZavislosti), P(medikace), P(dalsiInformace), P(cil), P(kod1),
                                P(textKod1),   P(kod2),         P(textKod2),     P(kod3),       P(textKod3),
                                P(kod4),       P(textKod4),     P(kod5),         P(textKod5),   P(kod6),
                                P(textKod6),   P(kod7),         P(textKod7),     P(kod8),       P(textKod8),
                                P(kod9),       P(textKod9),     P(kod10),        P(textKod10)};
#undef R
// As this table has only five procedure pairs, a value placed in rows 6 to 10 of the record is
// lost on writing, and after a reading those rows hold just their defaults.
#define R TRec_Zadanka_DESK16_DP
// The place of care stands before the agency here, after it in the record; the record's rows 6 to 10 of
// procedures are never written.
constexpr TPrvekObsahu kDP[] = {HLAVA7,         P(pacient),       P(cisPojist),     P(dia),
                                P(oDia1),       P(oDia2),         P(oDia3),         P(oDia4),
                                P(nah1),        P(nah2),          P(platnostDo),    P(adresaPoskytnuti),
                                P(adZarizeniDP), P(dalsiPrislusniciAno), P(dalsiPrislusniciNe), P(kontaktProDP),
                                P(vPeciOsSluzbyAno), P(vPeciOsSluzbyNe), P(mobilitaPlna), P(mobilitaOmezena),
                                P(mobilita),    P(smyslovaOmezeni), P(sebeobsluhaPlna), P(sebeobsluhaOmezena),
                                P(sebeobsluha), P(medikace),      P(dalsiInformace), P(cil),
                                P(kod1),        P(textKod1),      P(kod2),          P(textKod2),
                                P(kod3),        P(textKod3),      P(kod4),          P(textKod4),
                                P(kod5),        P(textKod5)};
#undef R
// This list does have the full header with the requester. The birth number and the age are both
// stored, so the age stays as it was when the request was made and is not worked out again on
// reading.
#define R TRec_Zadanka_DESK16_HIS
constexpr TPrvekObsahu kHIS[] = {HLAVA7,
                                 P(pacient),
                                 P(rodCis),
                                 P(stari),
                                 P(bydliste),
                                 P(cisloChorobopisu),
                                 P(predmetVysetreni),
                                 P(trvaniNemoci),
                                 P(predchoziOzarovani),
                                 P(predchoziHisVysetreni),
                                 P(fixacniTekutina),
                                 P(klinickaDiagnoza)};
#undef R
#undef HLAVA7
#undef P

// Booleans that do not convert stop the reading except in the approval request, the aids voucher and the two
// nursing referrals; the spectacles voucher reads its numbers and Booleans strictly.
constexpr TPopisObsahu kPopisy[] = {
    {"DESK16_OB", kOB},         {"DESK16_K", kK},
    {"DESK16_Z", kZ},           {"DESK16_FT", kFT},
    {"DESK16_RTG", kRTG},       {"DESK16_OKB", kOKB},
    {"DESK16_OKBEUC", kOKBEUC}, {"DESK16_TRANS", kTRANS},
    {"DESK16_SCHV", kSCHV, true}, {"DESK16_ORT", kORT, true},
    {"DESK16_VYM", kVYM},       {"DESK16_BAK", kBAK},
    {"DESK16_BAK1", kBAK1},     {"DESK16_LAZ", kLAZ},
    {"DESK16_OPT", kOPT, false, true}, {"DESK16_OP", kOP, true},
    {"DESK16_DP", kDP, true},   {"DESK16_HIS", kHIS},
};

// The values are positions: they index `kPopisy`, and `OverObsahZadanky` compares them with
// positions in `kTypy`. All three lists must keep the same order, so a new type goes to the same
// place in each. The names must also equal the endings of the record types, because the macros
// below paste them into `TRec_Zadanka_DESK16_` and use them as an index at once.
enum Typ { OB, K, Z, FT, RTG, OKB, OKBEUC, TRANS, SCHV, ORT, VYM, BAK, BAK1, LAZ, OPT, OP, DP, HIS };

// The last flag says whether the type has a requester. It is false just for `VYM` and `BAK`, whose
// tables have no requester elements, and `SestavRadekZadanky` copies the requester into the row by
// it. The titles hold Czech letters and are read as UTF-8, while the codes are plain Latin-1.
const TTypZadanky kTypy[] = {
    {"DESK16_OB", "Poukaz na vyšetření/ošetření", &kPopisy[OB], true},
    {"DESK16_K", "Poukaz na vyšetření/ošetření K", &kPopisy[K], true},
    {"DESK16_Z", "Poukaz na vyšetření/ošetření Z", &kPopisy[Z], true},
    {"DESK16_FT", "Poukaz na vyšetření/ošetření FT", &kPopisy[FT], true},
    {"DESK16_RTG", "RTG Medipont", &kPopisy[RTG], true},
    {"DESK16_OKB", "OKB Medipont", &kPopisy[OKB], true},
    {"DESK16_OKBEUC", "OKB Euroclinicum", &kPopisy[OKBEUC], true},
    {"DESK16_TRANS", "Příkaz ke zdravotnímu transportu", &kPopisy[TRANS], true},
    {"DESK16_SCHV", "Žádanka o schválení (povolení)", &kPopisy[SCHV], true},
    {"DESK16_ORT", "Poukaz na léčebnou a ortopedickou pomůcku", &kPopisy[ORT], true},
    {"DESK16_VYM", "Výměnný list - poukaz", &kPopisy[VYM], false},
    {"DESK16_BAK", "Žádanka o bakteriologické vyšetření", &kPopisy[BAK], false},
    {"DESK16_BAK1", "Žádanka o bakteriologické vyšetření (Nem.ČB)", &kPopisy[BAK1], true},
    {"DESK16_LAZ", "Návrh na lázeňskou péči", &kPopisy[LAZ], true},
    {"DESK16_OPT", "Poukaz na brýle a optickou pomůcku", &kPopisy[OPT], true},
    {"DESK16_OP", "Poukaz na vyšetření/ošetření OP", &kPopisy[OP], true},
    {"DESK16_DP", "Poukaz na vyšetření/ošetření DP", &kPopisy[DP], true},
    {"DESK16_HIS", "Průvodní list k zásilce histologického materiálu", &kPopisy[HIS], true},
};

// The step after reading does nothing unless a record has an overload of its own. For an exact
// match the compiler prefers the plain function to this template, so the generated readers can
// call `poPrecteni` for every type. An overload must stand above those readers, or they would
// silently use this empty one.
template <class Rec> void poPrecteni(Rec &) {}
// Earlier editions kept the codebook's name beside a free description; both are shown as one description.
void poPrecteni(TRec_Zadanka_DESK16_FT &r) {
  // The first pair is spelled `std::pair` so that the type of the whole list can be deduced; the
  // bare braces after it follow that type. The pairs hold pointers, so the assignment changes the
  // record itself. A name "A" with the description "B" becomes the description "A B", and a row
  // with only one of them keeps that one without an extra space.
  for (auto [naz, popis] : {std::pair{&r.naz1, &r.popis1}, {&r.naz2, &r.popis2}, {&r.naz3, &r.popis3},
                            {&r.naz4, &r.popis4}, {&r.naz5, &r.popis5}, {&r.naz6, &r.popis6}})
    *popis = SpojTextyMezerou(*naz, *popis);
}

} // namespace

// The span views the static table, so it stays valid for the whole run, and its order is that of
// `kTypy`.
std::span<const TTypZadanky> TypyZadanek() { return kTypy; }

// The code must match exactly, including upper and lower case. The result points into `kTypy`
// itself, not to a copy, and `OverObsahZadanky` relies on that when it works out the position from
// the pointer.
const TTypZadanky *TypZadanky(const QString &kod) {
  for (const TTypZadanky &t : kTypy)
    if (kod == QLatin1String(t.kod))
      return &t;
  return nullptr;
}

// An unknown type is shown by its code, so a row of such a type still gets a title that is not
// blank unless the code is.
QString NazevTypuZadanky(const QString &typ) {
  const TTypZadanky *t = TypZadanky(typ);
  return t ? QString::fromUtf8(t->nazev) : typ;
}

// The check is a full reading by the type's own reader, with the record thrown away. Returning
// normally means the document was read; whatever the reader throws goes on to the caller.
void OverObsahZadanky(const QString &typ, const QString &dokument) {
  const TTypZadanky *t = TypZadanky(typ);
  // This has to come before the switch, because the position there is the distance from the start
  // of `kTypy` and means nothing for a null pointer.
  if (!t)
    throw EHX_Zadanka(typ, {}, QStringLiteral("neznámý druh žádanky „%1“").arg(typ));
  // The distance is the row's position and so equals the enumerator: "DESK16_FT" is in row 3, `FT`
  // is 3, and `NactiZadankuXML_DESK16_FT` runs. Each generated case returns, so none falls through
  // into the next reader. A type with no case from `HX_TYPY_ZADANEK` would leave the switch
  // without being read at all.
  switch (t - kTypy) {
#define HX_OVER(T)                                                                                                \
  case T:                                                                                                         \
    NactiZadankuXML_DESK16_##T(dokument);                                                                         \
    return;
    HX_TYPY_ZADANEK(HX_OVER)
#undef HX_OVER
  }
}

// The space is added only between two texts that are both filled. Nothing is trimmed, so a text
// made of blanks counts as filled.
QString SpojTextyMezerou(const QString &prvni, const QString &druhy) {
  if (prvni.isEmpty())
    return druhy;
  if (druhy.isEmpty())
    return prvni;
  return prvni + QLatin1Char(' ') + druhy;
}

// Makes the writer and the reader of one type. The same `T` picks the record and its description,
// and that is the only link between them: `kPopisy` has one element type for all forms, so the
// compiler would not notice a description of another record. The reader starts from a default
// record, fills it and then runs `poPrecteni`; the writer has no such step and writes the fields
// as they are.
#define HX_ZADANKA_XML(T)                                                                                         \
  QString VytvorZadankuXML_DESK16_##T(const TRec_Zadanka_DESK16_##T &obsah) { return ZapisObsah(kPopisy[T], &obsah); } \
  TRec_Zadanka_DESK16_##T NactiZadankuXML_DESK16_##T(const QString &dokument) {                                     \
    TRec_Zadanka_DESK16_##T r;                                                                                    \
    CtiObsah(dokument, kPopisy[T], &r);                                                                           \
    poPrecteni(r);                                                                                                \
    return r;                                                                                                     \
  }
// The functions exist only for types on this list, which also makes the cases in
// `OverObsahZadanky`. One entry there therefore gives a type its writer, reader and check
// together, provided the enumerator and both table rows exist.
HX_TYPY_ZADANEK(HX_ZADANKA_XML)
#undef HX_ZADANKA_XML


} // namespace hx::desk::zadanky
