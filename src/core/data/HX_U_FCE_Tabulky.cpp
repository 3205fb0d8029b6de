// The codebook kind registries, their lookups and the table titles.
#include "core/data/HX_U_FCE_Tabulky.h"

#include <iterator>

namespace {

// The kind codes in the order of the registries; a lookup takes the row at the position of its code.
const char *const kKodyVZP[] = {"VYK", "SVY", "DOP", "ODB", "MKN", "HVL", "IVL", "PZT",
                                "STO", "FON", "DPECE", "NLEKY", "AMBULEKY", "VYKFROM", "OMEODB"};
// Must stay in step with kRadkySUKL: the position found here picks the row, and the code stored in
// the row itself is not compared. A new kind goes into both arrays at the same place, and the same
// holds for kKodyVZP and kRadkyVZP.
const char *const kKodySUKL[] = {"HrazeneLP", "NehrazeneLP", "IPLP"};

// Start contents of the registry only. The lookups read the list returned by CisVZP_Ciselniky, so
// a change made to that list is what they report, not these rows.
const TCisVZP_Ciselnik kRadkyVZP[] = {
    {"VYK", "Zdravotní výkony", "Výkony", "VYKONY", "VYKONY", "CisVZP_Vykony"},
    {"SVY", "Výkony s povinnou lokalizací zubu", "Stom. výkony", "STOMAGVY", "STOMAGVY", "CisVZP_Stomagvy"},
    {"DOP", "Kódy dopravy", "Doprava", "DOPRAVA", "DOPRAVA", "CisVZP_Doprava"},
    {"ODB", "Odbornosti", "Odbornosti", "ODBORN", "ODBORN", "CisVZP_Odbornosti"},
    {"MKN", "Diagnózy", "Diagnózy", "JDG4", "JDG4", "CisVZP_Diagnozy"},
    {"HVL", "Hromadně vyráběné léčivé přípravky", "HVL", "LEKY", "LEKY", "CisVZP_HVLP"},
    {"IVL", "Individuálně připravované léčivé přípravky", "IVL", "IVLP", "IVLP", "CisVZP_IVLP"},
    {"PZT", "Prostředky zdravotnické techniky", "PZT", "PZT", "PZT", "CisVZP_PZT"},
    {"STO", "Stomatologické výrobky", "Stom. výrobky", "STOMAG", "STOMAG", "CisVZP_STO"},
    {"FON", "Výdajové fondy", "Výd. fondy", "VYDFOND", "VYDFOND", "CisVZP_VydFondy"},
    {"DPECE", "Druhy péče", "Druhy péče", "DPECE", "DPECE", "CisVZP_DruhyPece"},
    {"NLEKY", "Nemocniční léčivé přípravky", "Nem. léč. přípravky", "NLEKY", "NLEKY", "CisVZP_NLEKY"},
    {"AMBULEKY", "Pozitivní list", "Pozitivní list", "AMBULEKY", "AMBULEKY", "CisVZP_AMBULEKY"},
    {"VYKFROM", "Frekvenční omezení zdravotních výkonů", "Frekvenční omezení zdravotních výkonů", "VYKFROM", "VYKFROM", "CisVZP_VYKFROM"},
    {"OMEODB", "Preskripční omezení", "Preskripční omezení", "OMEODB", "OMEODB", "CisVZP_OMEODB"},
};

// The #VERZE# marker is stored and handed out as it stands; nothing here replaces it. In the
// NehrazeneLP row the two file texts differ: one has the marker before _BEZ_UHRAD, the other after
// it, so they are not interchangeable.
const TCisSUKL_Ciselnik kRadkySUKL[] = {
    {"HrazeneLP", "Hrazené léčivé přípravky a potraviny pro zvláštní lékařské účely", "Hrazené léčivé přípravky", "SCAU#VERZE#", "SCAU#VERZE#", "CisSUKL_HrazeneLP"},
    {"NehrazeneLP", "Nehrazené léčivé přípravky a potraviny pro zvláštní lékařské účely", "Nehrazené léčivé přípravky", "SCAU#VERZE#_BEZ_UHRAD", "SCAU_BEZ_UHRAD#VERZE#", "CisSUKL_NehrazeneLP"},
    {"IPLP", "Individuálně připravované léčivé přípravky", "Individuálně připravované léčivé přípravky", "IPLP#VERZE#", "IPLP#VERZE#", "CisSUKL_IPLP"},
};

// Both members point at string literals, which live as long as the program, so nothing here is
// owned or released.
struct Titulek {
  // Compared as Latin-1 text, so table names have to stay in plain ASCII.
  const char *tabulka;
  // Read as UTF-8, which the Czech letters need. Titles are not unique: UsersNastaveni and
  // Settings share one, so a title cannot be turned back into its table.
  const char *titulek;
};

// Compared in this order; the titles are the program's own, typing slips included.
const Titulek kTitulky[] = {
    {"CisNarodnosti", "Číselník národností"},
    {"CisStPrislusnosti", "Číselník státních příslušností"},
    {"CisStavy", "Číselník stavů"},
    {"CisZamestnani", "Číselník zaměstnání"},
    {"CisPohlavi", "Číselník pohlaví"},
    {"CisRegistratori", "Číselník registrátorů"},
    {"CisPece", "Číselník péče"},
    {"CisStavReg", "Číselník stavů registrací"},
    {"CisVychoziVzory", "Číselník výchozích textových vzorů"},
    {"CisKrevSkup", "Číselník krevních skupin"},
    {"CisDuchod", "Číselník důchodů"},
    {"CisBezmocnost", "Číselník bezmocností"},
    {"CisPrukaz", "Číselník průkazů"},
    {"CisNastaveni", "Číselník nastavení"},
    {"CisParametry", "Číselník parametrů"},
    {"CisLekari", "Číselník lékařů"},
    {"CisStrediska", "Číselník středisek"},
    {"CisPracoviste", "Číselník pracovišť"},
    {"CisPojistovny", "Číselník pojišťoven"},
    {"CisSazby", "Číselník sazeb pojišťoven"},
    {"CisZadatele", "Číselník žadatelů péče"},
    {"CisProvize", "Číselník provizí"},
    {"CisProvizniStupne", "Číselník provizních stupňů"},
    {"CisSmluvniKody", "Číselník smluvních kódů výkonů/léčiv"},
    {"CisSmluvniVykony", "Číselník smluvních zdravotních výkonů"},
    {"CisVykonyVazby", "Číselník vazebných výkonů"},
    {"CisZastupciKodu", "Číselník zástupců kódů"},
    {"CisZastupciKoduPolozky", "Číselník položek zástupců kódů"},
    {"CisVZP_Vykony", "Zdravotní výkony"},
    {"CisVZP_Stomagvy", "Výkony s povinnou lokalizací zubu"},
    {"CisVZP_Doprava", "Kódy dopravy"},
    {"CisVZP_Odbornosti", "Odbornosti"},
    {"CisVZP_Diagnozy", "Diagnózy"},
    {"CisVZP_HVLP", "Hromadně vyráběné léčivé přípravky"},
    {"CisVZP_IVLP", "Individuálně připravované léčivé přípravky"},
    {"CisVZP_PZT", "Prostředky zdravotnické techniky"},
    {"CisVZP_STO", "Stomatologické výrobky"},
    {"CisVZP_VydFondy", "Výdajové fondy"},
    {"CisVZP_DruhyPece", "Druhy péče"},
    {"CisVZP_NLEKY", "Nemocniční léčivé přípravky"},
    {"CisVZP_AMBULEKY", "Pozitivní list"},
    {"CisSUKL_HrazeneLP", "Hrazené léčivé přípravky a potraviny pro zvláštní lékařské účely"},
    {"CisSUKL_NehrazeneLP", "Nehrazené léčivé přípravky a potraviny pro zvláštní lékařské účely"},
    {"V_SuklLP", "Hrazené i nehrazené léčivé přípravky a potraviny pro zvláštní lékařské účely"},
    {"CisSUKL_IPLP", "Individuálně připravované léčivé přípravky"},
    {"Kartoteka", "Kartotéka pacientů"},
    {"KartotekaEvidence", "Evidenční údaje pacientů"},
    {"KartotekaPojisteni", "Údaje o pojištění pacientů"},
    {"KartotekaRegistrace", "Údaje o registracích pacientů"},
    {"Nalezy", "Lékařské zprávy, nálezy"},
    {"Anamnezy", "Anamnézy"},
    {"Dekursy", "Dekursy"},
    {"Recepty", "Recepty"},
    {"ReceptyCisla", "Čísla receptů"},
    {"ReceptyLeky", "Léky na receptech"},
    {"LogErp", "LogErp"},
    {"PozitivniListy", "Pozitivní listy"},
    {"Dispenzarizace", "Dispenzarizace pacienta"},
    {"TextoveVzory", "Textové vzory"},
    {"PojDoklady", "Pojišťovna - doklady"},
    {"PojVykony", "Pojišťovna - výkony"},
    {"PojVykony05", "Pojišťovna - výkony 05"},
    {"PojLeciva", "Pojišťovna - léčiva"},
    {"PojDiagnozy", "Pojišťovna - diagnózy"},
    {"PojNahrady", "Pojišťovna - náhrady"},
    {"Faktury", "Přehled faktur"},
    {"FakturyPolozky", "Položky faktur"},
    {"Podani", "Elektronická podání zdravotním pojišťovnám"},
    {"PodaniPolozky", "Položky elektronických podání zdravotním pojišťovnám"},
    {"PodaniPolozkyOdpoved", "Položky odpovědi na elektronická podání zdravotním pojišťovnám"},
    {"Zadanky", "Žádanky"},
    {"ElZadanky", "Elektronické žádanky"},
    {"ElZadankyCisla", "Čísla elektronických žádanek"},
    {"ElZadankyPolozky", "Elektronické žádanky - položky"},
    {"ElKomOut", "Elektronická komunikace (odchozí zprávy)"},
    {"Chyby", "Chybový protokol"},
    {"CisOpravneni", "Číselník oprávnění"},
    {"CisSkupinyOpravneni", "Číselník skupin oprávnění"},
    {"CisOpravneniSkupin", "Číselník oprávnění skupin"},
    {"CisOckoDef", "Číselník definice očkování"},
    {"CisDaSta_LOCTO", "Číselník typů očkování"},
    {"CisDaSta_LOCKOL", "Číselník kódů očkovacích látek"},
    {"CisOckoTerm", "Číselník termínů očkování"},
    {"CisProhlidky", "Číselník periodických prohlídek"},
    {"Users", "Uživatelé"},
    {"UsersOpravneni", "Číselník oprávnění uživatelů"},
    {"UsersNastaveni", "Uživatelská nastavení"},
    {"UsersVychoziNastaveniFormularu", "Uživatelské výchozí nastavení formulářů"},
    {"Settings", "Uživatelská nastavení"},
    {"Params", "Uživatelské parametry"},
    {"AplikacniLog", "Aplikační log"},
    {"MultimDok", "Multimediální dokumentace (obrázky, video)"},
    {"LabHlav", "Zpráva z laboratoře - hlavička"},
    {"Ucty", "Cenové plány/účty za ošetření pacientů"},
    {"UctyDoklady", "Pokladní doklady"},
    {"UctyPolozky", "Položky cenových plánů/účtů za ošetření pacientů"},
    {"UctyDokladyPolozky", "Položky příjmových pokladních dokladů účtů za ošetření pacientů"},
    {"VykazyJizd", "Výkazy jízd"},
    {"VykazyJizdJizdy", "Položky výkazů jízd"},
    {"CisSkladovanyMaterial", "Číselník skladovaného materiálu"},
    {"CisPohyby", "Číselník pohybů skladovaného materiálu"},
    {"SkladKarta", "Karta skladovaného materiálu"},
    {"SkladKartaDetail", "Detail karty skladovaného materiálu"},
    {"SkladPohyby", "Pohyby skladu"},
    {"KonzZpravy", "Konziliární zprávy"},
    {"ProtetickeStitky", "Protetické štítky pacienta"},
    {"Neschopenky", "Neschopenky pacientů"},
    {"LogENeschop", "LogENeschop"},
    {"Objednavky", "Objednávky pacientů"},
    {"Ockovani", "Evidence očkování"},
    {"Prohlidky", "Periodické prohlídky"},
    {"CisDispenzarniSkupiny", "Číselník dispenzárních skupin"},
    {"CisStatistickeSkupiny", "Číselník statistických skupin"},
    {"CisStatSkupinPrirazeni", "Číselník přiřazení statistických skupin pracovištím"},
    {"Statistika", "Statistika"},
    {"Cekarna", "Čekárna"},
    {"Poznamky", "Poznámky"},
    {"SMSKomunikace", "SMS Komunikace"},
    {"V_SMSKomunikace", "SMS Komunikace"},
    {"SMSKomunikaceVazba", "Vazba SMS Komunikace"},
};

// Finds the code in `kody` and returns the registry row at the same position: "DOP" is at index 2,
// so the third row is returned. The comparison is case sensitive and an unknown code gives null. N
// is taken from the array, so the loop follows its length. The pointer leads into the registry and
// is valid only until the list is refilled or changed.
template <std::size_t N>
const TCisVZP_Ciselnik *radek(const QList<TCisVZP_Ciselnik> &registr, const char *const (&kody)[N], const QString &typ) {
  // The registry can be changed through its accessor and may be shorter than the code array, so
  // the position is checked against its size before the row is taken.
  for (std::size_t i = 0; i < N; ++i)
    if (typ == QLatin1String(kody[i]))
      return qsizetype(i) < registr.size() ? &registr.at(qsizetype(i)) : nullptr;
  return nullptr;
}

// Calling the accessor here builds the registry on first use, so a lookup needs no earlier call to
// NaplnRegistrCiselniku.
const TCisVZP_Ciselnik *radekVZP(const QString &typ) { return radek(CisVZP_Ciselniky(), kKodyVZP, typ); }
// Passing this list to `radek` and returning its result compiles only because both row types are
// one and the same type; giving the SUKL rows a type of their own would require `radek` to take
// the row type as a template parameter.
const TCisSUKL_Ciselnik *radekSUKL(const QString &typ) { return radek(CisSUKL_Ciselniky(), kKodySUKL, typ); }

} // namespace

// The list is built at the first call, so code that runs during static initialisation can use it
// too. C++ makes that construction thread safe, but later changes through the returned reference
// have no lock.
QList<TCisVZP_Ciselnik> &CisVZP_Ciselniky() {
  static QList<TCisVZP_Ciselnik> registr(std::begin(kRadkyVZP), std::end(kRadkyVZP));
  return registr;
}

// Built and shared in the same way as the VZP list, and independent of it.
QList<TCisSUKL_Ciselnik> &CisSUKL_Ciselniky() {
  static QList<TCisSUKL_Ciselnik> registr(std::begin(kRadkySUKL), std::end(kRadkySUKL));
  return registr;
}

// Puts both registries back to the built-in rows and drops any change made to them. The list
// objects stay, so references from the accessors remain valid, while pointers to single rows do
// not.
void NaplnRegistrCiselniku() {
  CisVZP_Ciselniky() = QList<TCisVZP_Ciselnik>(std::begin(kRadkyVZP), std::end(kRadkyVZP));
  CisSUKL_Ciselniky() = QList<TCisSUKL_Ciselnik>(std::begin(kRadkySUKL), std::end(kRadkySUKL));
}

// The lookups from here on share one pattern: find the row, then copy one field. An unknown code
// gives a null string, which isEmpty() does not distinguish from a field left blank. The result is
// a copy, so it outlives a refill of the registry.
QString ZjistiCisVZP_Zkratka(const QString &typ) {
  const auto *r = radekVZP(typ);
  return r ? r->zkratka : QString();
}
// The text comes from the registry as it is at the moment of the call; it is not checked that such
// a file exists.
QString ZjistiCisVZP_InputFile(const QString &typ) {
  const auto *r = radekVZP(typ);
  return r ? r->inputFile : QString();
}
QString ZjistiCisVZP_TransFile(const QString &typ) {
  const auto *r = radekVZP(typ);
  return r ? r->transFile : QString();
}
// The kind code and the table name can differ widely: "MKN" leads to CisVZP_Diagnozy, so the name
// cannot be built from the code.
QString ZjistiCisVZP_TableName(const QString &typ) {
  const auto *r = radekVZP(typ);
  return r ? r->tableName : QString();
}
// Searches the SUKL codes only; a VZP code such as "VYK" gives a null string here.
QString ZjistiCisSUKL_Zkratka(const QString &typ) {
  const auto *r = radekSUKL(typ);
  return r ? r->zkratka : QString();
}
// The result still carries the #VERZE# marker, so it is a pattern and not yet a usable file name.
QString ZjistiCisSUKL_InputFile(const QString &typ) {
  const auto *r = radekSUKL(typ);
  return r ? r->inputFile : QString();
}
// Kept apart from the input file because the two differ for NehrazeneLP; the marker is still
// inside here as well.
QString ZjistiCisSUKL_TransFile(const QString &typ) {
  const auto *r = radekSUKL(typ);
  return r ? r->transFile : QString();
}
QString ZjistiCisSUKL_TableName(const QString &typ) {
  const auto *r = radekSUKL(typ);
  return r ? r->tableName : QString();
}

// Goes through the list to the first exact match, with case significant: "Kartoteka" gives its
// title, "kartoteka" a null string. A name in another case can first go through
// JmenoTabulkySTitulkem.
QString ZjistiNazevTabulky(const QString &tabulka) {
  for (const Titulek &t : kTitulky)
    if (tabulka == QLatin1String(t.tabulka))
      return QString::fromUtf8(t.titulek);
  return {};
}

// Ignores case and returns the spelling of the list, not the caller's: "kartoteka" gives
// "Kartoteka". The result is therefore one of the listed names or a null string, and
// ZjistiNazevTabulky will find it.
QString JmenoTabulkySTitulkem(const QString &jmeno) {
  for (const Titulek &t : kTitulky)
    if (jmeno.compare(QLatin1String(t.tabulka), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(t.tabulka);
  return {};
}

QString NahradKonceRadku(const QString &text) {
  QString vysledek = text;
  // Each line feed becomes one space, so the length does not change and empty lines leave several
  // spaces in a row. A carriage return is not touched: "a\r\nb" becomes "a\r b".
  vysledek.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return vysledek;
}
