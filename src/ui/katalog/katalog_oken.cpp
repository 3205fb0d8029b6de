// The register of open windows and the catalogue of the module windows with its fixed table.
#include "ui/katalog/katalog_oken.h"
#include "ui/katalog/odlozeny_zapis.h"

#include <QtCore/QHash>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <atomic>
#include <exception>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace hx::session {

namespace {

// The module codes of every registered window, by owning subsystem, in the catalogue's order.
struct SkupinaOken {
  int subsystem;
  const char *kody;
};

constexpr SkupinaOken kSkupiny[] = {
    {2, "DB01 DMOPR SYS03 SYS04 UZI01 UZI03"},
    {3, "IMG02 PRIL01 SYS01 SYS05"},
    {4, "AutoCreateForm Aktualizace Implementace Informace KopieAktualizace StazeniAktualizace"},
    {5, "HISPOJ01 HISREG01 KAP01 KAP02 KAP03 KAP04 NAPPOJ01 POJ01 POJ02 POJ03 POJ04 REG01 REG02 REG03 REG04 "
        "REG05 REG06 REG07 REG08 REG09 REG_KONB2B"},
    {6, "AKTKODY01 AKTKODY02 CISAKT01 CISINF01 CISNAC01 CISNAC02 CISNAC03 CISNAC04 CISROZ01 CISROZ02 CISSMAZ01 "
        "CISSMAZ02 CISSUKLINF01 CISSUKLNAC01 CISSUKLNAC02 CISSUKLNAC03 CISSUKLNAC04 CISSUKLNASTAKT01 CISSUKLROZ01 "
        "CISSUKLROZ02 CISSUKLSMAZ01 CISSUKLSMAZ02 CISSUKLZRU01 CISSUKLZRU02 CISZRU01 CISZRU02 NASTCISAKT01"},
    {7, "DESK01 DESK01G DESK02 DESK03 DESK04 DESK05 DESK06 DESK07 DESK0A1 DESK0C1 DESK141 DESK142 DESK151 DESK172 "
        "DESK181 DESK191 DESK21 DESK22 DESK23 DESK24"},
    {8, "DESK101 DESK102 DESK112 DESK121 DESK122"},
    {9, "FastRep01 FastRep02 FastRep03 FastRep04 REP01 REP02 REP03 REP78 REP81 REP82 REP89 REP90 REP91 REP92 REP93 "
        "REP94 REP95 REP96 REP101 REP102 REP103 REP104 REP105 REP106 REP109 REP110 REP114 REP116 REP117 REP118 "
        "REP119 REP120 REP121 REP122 SABLONY01"},
    {10, "DOK01 DOK02 DOK03"},
    {12, "CHY01 CHY02 CHY03 DAV01 DAV02 DAVNAC01 DAVNAC02 DOK04 DOK05 DOK06 DOK07 FAK01 FAK02 FAK03 POD01 POD02 "
         "VYUC01 VYUC02 VYUC04 VYUC06 VYUC07 VYUC08 ZPKOM01 ZPKOM02 ZPKOM03"},
    {13, "CERT_PIN CERT_VYBER DESK131 DESK132 DESK133 ERPDIAG01 ERPPAR01 LEKZAZ01 LOGERP01"},
    {15, "DESK163 DESK16_BAK DESK16_BAK1 DESK16_DP DESK16_FT DESK16_HIS DESK16_K DESK16_LAZ DESK16_OB DESK16_OKB "
         "DESK16_OKBEUC DESK16_OP DESK16_OPT DESK16_ORT DESK16_RTG DESK16_SCHV DESK16_TRANS DESK16_VYM DESK16_Z"},
    {16, "DESK30 DESK31 DESK32 DESK35 ExpElKomIn01 ExpElKomIn02 KONZVYS02 LABI01 LABI02 LABI03 LABI04 LABI05 "
         "LABI06 LABI07 LABVYS02 LABZ01"},
    {17, "LOGENESCHOP01 NESCHOP02 SMS01 SMS03 SMSKOM01"},
    {18, "CEK01 CEK03 CEK11 CEK12 CEK13 CEK14 DESK01B DESK01D DESK01E DESK01F DESK0B1 DESK0E1 DESK0F1 OBJ03 OBJ04 "
         "OBJ05 OBJ06 POZVANKY01"},
    {19, "JIZDY01 JIZDY02 JIZDY04 KALK01 MAGMA01 MAGMA02 UCT01 UCT02 UCT03 UCTY02 UCTY03 VYKAZYJIZD02"},
    {20, "ANA01 REP53 REP54 REP55 REP56 REP57 REP58 REP59 REP60 REP61 REP62 REP63 REP64 REP65 REP66 REP67 REP68 "
         "REP69 REP70 REP71 REP72 REP73 REP74 REP75 REP76 REP79 REP80 REP83 REP84 REP85 REP86 REP87 REP88 REP97 "
         "REP98 REP107 REP108 REP111 REP112"},
    {21, "AMBULEKY01 AMBULEKY02 DOP01 DOP02 DPECE01 DPECE02 FON01 FON02 HVL01 HVL02 IVL01 IVL02 MKN01 MKN02 "
         "NLEKY01 NLEKY02 ODB01 ODB02 PZL01 PZT01 PZT02 SHLP01 SHLP02 SIPLP01 SIPLP02 SLP01 SLP02 SNLP01 SNLP02 "
         "STO01 STO02 SVY01 SVY02 VYK01 VYK02"},
    {22, "CISCER01 CISCER02 CISCER03 CISOCK01 CISOCK02 CISOCK03 CISOPR01 CISOPR03 CISPROHL01 CISPROHL03 CISSKOPR01 "
         "CISSKOPR03 DIS01 DIS03 LAB01 LAB03 LEK01 LEK02 LEK03 MAT01 MAT02 MAT03 OBCE01 OBCE03 OBJKNIH01 OBJKNIH03 "
         "ORD01 ORD03 PAR01 PRC01 PRC03 PSYM01 PSYM02 PSYM03 SKU01 SKU03 STATSK01 STATSK03 VAR01 VAR02 VAR03 ZAD01 "
         "ZAD02 ZAD03"},
    {23, "CEN01 CEN02 CEN03 CEN04 CENSKUP01 CENSKUP03 DEGKOEF01 DEGKOEF02 DEGKOEF03 OFR01 OFR02 OFR03 PRO01 PRO02 "
         "PRO03 PRO04 SAZDOP01 SAZDOP02 SAZDOP03 SML01 SML02 SML03 SMLVYK01 SMLVYK02 SMLVYK03 VEKIND01 VEKIND02 "
         "VEKIND03"},
    {24, "PRE01 PRE02 PRE03 PRE04 PRE05 PRE06 PRE07"},
};

const char *const kBezUvolneni =
    "AMBULEKY01 ANA01 CEK01 CENSKUP01 CHY01 CISCER01 CISCER03 CISOCK01 CISPROHL01 CISSKOPR01 DAV01 DAVNAC01 "
    "DEGKOEF01 DESK01 DESK01D DESK35 DIS01 DOK01 FAK01 JIZDY01 KALK01 KAP01 KAP03 LABI01 MAGMA01 NLEKY01 OBJKNIH01 "
    "OFR01 POD01 POZVANKY01 PRO01 REP02 REP03 REP53 REP55 REP57 REP59 REP61 REP63 REP65 REP67 REP69 REP71 REP73 "
    "REP75 REP79 REP83 REP85 REP87 REP97 REP107 REP111 SABLONY01 SAZDOP01 SHLP01 SML01 SMLVYK01 SMS01 SMSKOM01 "
    "SNLP01 SVY01 UCT01 UZI01 VEKIND01 VYUC01";

struct Titulek {
  const char *kod;
  const char16_t *titulek;
};

// The windows with a reopen entry, in the order in which the reopen operation compares the names.
const Titulek kZnovuOtevreni[] = {
    {"VYK01", u"Číselník zdravotních výkonů"},
    {"SVY01", u"Číselník výkonů s povinnou lokalizací zubu"},
    {"ODB01", u"Číselník smluvních odborností pracovišť"},
    {"MKN01", u"Číselník diagnóz"},
    {"DOP01", u"Číselník kódů dopravy"},
    {"HVL01", u"Číselník hromadně vyráběných léčivých přípravků"},
    {"IVL01", u"Číselník individuálně připravovaných léčivých přípravků"},
    {"PZT01", u"Číselník prostředků zdravotnické techniky"},
    {"STO01", u"Číselník stomatologických výrobků"},
    {"FON01", u"Číselník výdajových fondů"},
    {"DPECE01", u"Číselník druhů péče"},
    {"NLEKY01", u"Číselník nemocničních léčivých přípravků"},
    {"AMBULEKY01", u"Pozitivní list VZP"},
    {"SHLP01", u"Číselník hrazených léčivých přípravků a potravin pro zvláštní lékařské účely"},
    {"SNLP01", u"Číselník nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely"},
    {"SLP01", u"Číselník hrazených i nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely"},
    {"SIPLP01", u"Číselník hrazených individuálně připravovaných léčivých přípravků"},
    {"LEK01", u"Číselník lékařů"},
    {"VAR01", u"Číselník středisek"},
    {"PSYM01", u"Číselník pomocných symbolů"},
    {"CISOPR01", u"Číselník oprávnění"},
    {"CISSKOPR01", u"Číselník skupin oprávnění"},
    {"UZI01", u"Číselník uživatelů"},
    {"CISCER01", u"Číselník certifikátů"},
    {"PRC01", u"Číselník pracovišť"},
    {"ORD01", u"Číselník ordinací"},
    {"OBJKNIH01", u"Číselník objednacích knih"},
    {"LAB01", u"Číselník laboratoří"},
    {"POJ01", u"Číselník zdravotních pojišťoven"},
    {"ZAD01", u"Číselník žadatelů péče"},
    {"SML01", u"Číselník smluvních kódů"},
    {"SMLVYK01", u"Číselník smluvních zdravotních výkonů"},
    {"SAZDOP01", u"Číselník smluvních sazeb za dopravu"},
    {"OFR01", u"Číselník omezení frekvence"},
    {"MAT01", u"Číselník materiálů"},
    {"CEN01", u"Ceník"},
    {"DIS01", u"Číselník dispenzárních skupin"},
    {"STATSK01", u"Číselník statistických skupin"},
    {"OBCE01", u"Číselník měst a obcí"},
    {"SKU01", u"Číselník skupin pacientů"},
    {"CEK01", u"Číselník čekáren"},
    {"CEK11", u"Přehled pacientů v čekárně"},
    {"PRO01", u"Číselník provizních skupin"},
    {"DESK01", u"Karta pacienta"},
    {"DESK01B", u"Protetické štítky"},
    {"DESK01D", u"Objednávky"},
    {"DESK01E", u"Očkování"},
    {"DESK01F", u"Periodické prohlídky"},
    {"DESK01G", u"Poznámky"},
    {"DESK21", u"Textové vzory"},
    {"DESK23", u"Magistralitér"},
    {"REG01", u"Kartotéka pacientů"},
    {"DOK01", u"Přehled individuálních dokladů pro zdravotní pojišťovny"},
    {"DAV01", u"Přehled dávek dokladů"},
    {"FAK01", u"Přehled faktur"},
    {"POD01", u"Přehled elektronických podání"},
    {"UCT01", u"Přehled účtů, přímých úhrad"},
    {"JIZDY01", u"Evidence jízd"},
    {"SMS01", u"Přehled SMS"},
    {"SMSKOM01", u"SMS Komunikace"},
    {"CHY01", u"Chybový protokol - přehled"},
    {"VEKIND01", u"Číselník věkových indexů"},
    {"DEGKOEF01", u"Číselník degresních koeficientů"},
    {"CISOCK01", u"Číselník očkování"},
    {"CISPROHL01", u"Číselník periodických prohlídek"},
    {"PZL01", u"Pozitivní list"},
    {"LABI01", u"Import výsledků vyšetření"},
    {"SABLONY01", u"Číselník tiskových šablon"},
    {"ANA01", u"Analýza dat zdravotních pojišťoven"},
};

// Windows that carry the mark but have no reopen entry: saved at logout, skipped after login.
const Titulek kZnackaBezVstupu[] = {
    {"DB01", u"Aktualizace databázové struktury"},
    {"LABZ01", u"Definice laboratorní žádanky"},
    {"CENSKUP01", u"Číselník ceníkových skupin"},
    {"DESK22", u"Textové vzory - výběr"},
    {"DESK24", u"Magistralitér - výběr"},
    {"POD02", u"Přehled elektronických podání - výběr"},
    {"LOGERP01", u"Přehled komunikace s CÚER"},
    {"LEKZAZ01", u"Lékový záznam pacienta"},
    {"LOGENESCHOP01", u"Přehled komunikace s ČSSZ"},
    {"JIZDY02", u"Evidence jízd - výběr"},
    {"JIZDY04", u"Sestavení dokladů vyúčtování cest v návštěvní službě"},
    {"VYKAZYJIZD02", u"Hromadná změna dne jízdy na celém výkazu jízd"},
    {"SMS03", u"SMS Komunikace - detail"},
    {"ZPKOM01", u"Komunikace s portály zdravotních pojišťoven"},
    {"ZPKOM02", u"Vytvoření elektronického podání pro zdravotní pojišťovny"},
    {"ZPKOM03", u"Výsledek elektronické komunikace s portály zdravotních pojišťoven"},
};

const Titulek kDalsiTitulky[] = {
    {"DMOPR", u"Oprávnění"},
    {"UZI03", u"Číselník uživatelů - detail"},
    {"SYS03", u"Vytvoření archivu databáze"},
    {"SYS04", u"Obnova databáze z archivu"},
    {"SYS01", u"Nastavení vzhledu přehledu"},
    {"SYS05", u"Nastavení vzhledu stránek"},
    {"IMG02", u"Zachycení obrázku z videa"},
    {"PRIL01", u"Příloha - Detail"},
    {"AutoCreateForm", u"Uživatelské formuláře"},
    {"Informace", u"O aplikaci HX"},
    {"Implementace", u"Implementace aplikace"},
    {"KONZVYS02", u"Nastavení tisku"},
    {"DESK133", u"Nastavení tisku receptů"},
    {"NESCHOP02", u"eNeschopenka - výběry dat"},
    // The management reports' pairs: the conditions dialog and its generation window share the title.
    {"REP53", u"Provize z vyžádané péče"},
    {"REP54", u"Provize z vyžádané péče"},
    {"REP55", u"Objem vyžádané péče"},
    {"REP56", u"Objem vyžádané péče"},
    {"REP57", u"Výsledky kódů výkonů, dopravy a ZÚM"},
    {"REP58", u"Výsledky kódů výkonů, dopravy a ZÚM"},
    {"REP59", u"Denní přehled kódů výkonů, dopravy a ZÚM"},
    {"REP60", u"Denní přehled kódů výkonů, dopravy a ZÚM"},
    {"REP61", u"Přehled předepsaných léčivých přípravků"},
    {"REP62", u"Přehled předepsaných léčivých přípravků"},
    {"REP63", u"Přehled registrací pacientů"},
    {"REP64", u"Přehled registrací pacientů"},
    {"REP65", u"Přehled vybraných předepsaných léčivých přípravků"},
    {"REP66", u"Přehled vybraných předepsaných léčivých přípravků"},
    {"REP67", u"Statistika ošetření pacientů"},
    {"REP68", u"Statistika ošetření pacientů"},
    {"REP69", u"Přehled časů výkonů"},
    {"REP70", u"Přehled časů výkonů"},
    {"REP71", u"Statistika diagnóz"},
    {"REP72", u"Statistika diagnóz"},
    {"REP73", u"Statistika kódů"},
    {"REP74", u"Statistika kódů"},
    {"REP75", u"Přehled vybraných účtovaných výkonů a ZÚM"},
    {"REP76", u"Přehled vybraných účtovaných výkonů a ZÚM"},
    {"REP79", u"Přehled účtovaného stom. ZÚM"},
    {"REP80", u"Přehled účtovaného stom. ZÚM"},
    {"REP83", u"Denní přehled přímých úhrad pacientů"},
    {"REP84", u"Denní přehled přímých úhrad pacientů"},
    {"REP85", u"Výsledky přímých úhrad pacientů"},
    {"REP86", u"Výsledky přímých úhrad pacientů"},
    {"REP87", u"Rozúčtování faktur"},
    {"REP88", u"Rozúčtování faktur"},
    {"REP97", u"Přehled vybraných kódů přímých úhrad pacientů"},
    {"REP98", u"Přehled vybraných kódů přímých úhrad pacientů"},
    {"REP107", u"Přehled vystavených účtů za ošetření"},
    {"REP108", u"Přehled vystavených účtů za ošetření"},
    {"REP111", u"Přehled regulačních poplatků"},
    {"REP112", u"Přehled regulačních poplatků"},
};

struct Varianta {
  const char *kody;
  TVariantaOkna varianta;
};

const Varianta kVarianty[] = {
    {"LABI01 LABI02 LABI03 LABI04 LABI05 LABI06 LABI07", TVariantaOkna::ZpracujPoRegistraci},
    {"DESK01", TVariantaOkna::ZpracujPredRegistraci},
    {"DMOPR DB01", TVariantaOkna::UvolnitIhned},
    {"DESK102 DESK112 DESK122 DESK172 KONZVYS02 DESK133 NESCHOP02", TVariantaOkna::UlozitPoziciPredUvolnenim},
};

// The right codes that the entry operations of the main menu's windows check.
struct Pravo {
  const char *kod;
  const char *pravo;
};

const Pravo kPrava[] = {
    {"CISOPR01", "CISOPR"},   {"CISSKOPR01", "CISSKOPR"}, {"UZI01", "CISUZI"},       {"CISCER01", "CISCER"},
    {"ORD01", "CISORD"},      {"CEK01", "CISCEK"},        {"LAB01", "CISLAB"},       {"PRC01", "CISPRC"},
    {"VAR01", "CISVAR"},      {"PSYM01", "CISPSYM"},      {"LEK01", "CISLEK"},       {"ZAD01", "CISZAD"},
    {"OBJKNIH01", "CISOBJKNIH"}, {"CEN01", "CISCEN"},     {"MAT01", "CISMAT"},       {"POJ01", "CISPOJ"},
    {"SML01", "CISSML"},      {"SMLVYK01", "CISSMLVYK"},  {"PZL01", "CISPZL"},       {"SKU01", "CISSKU"},
    {"DIS01", "CISDIS"},      {"STATSK01", "CISSTATSK"},  {"CISPROHL01", "CISPROHLIDKY"}, {"CISOCK01", "CISOCKODEF"},
    {"VYK01", "CISVYK"},      {"SVY01", "CISSVY"},        {"ODB01", "CISODB"},       {"MKN01", "CISMKN"},
    {"DOP01", "CISDOP"},      {"HVL01", "CISHVL"},        {"NLEKY01", "CISNLEKY"},   {"AMBULEKY01", "CISAMBULEKY"},
    {"IVL01", "CISIVL"},      {"PZT01", "CISPZT"},        {"STO01", "CISSTO"},       {"FON01", "CISFON"},
    {"DPECE01", "CISDPECE"},  {"NASTCISAKT01", "AKTCISVZP"}, {"SHLP01", "CISSHLP"},  {"SNLP01", "CISSNLP"},
    {"SIPLP01", "CISSIPLP"},  {"CISSUKLNASTAKT01", "AKTCISVZP"}, {"CISAKT01", "AKTCISVZP"}, {"OBCE01", "CISOBCE"},
    {"SABLONY01", "TiskoveSablony"}, {"REG01", "REG"},    {"UCT01", "UCTY"},         {"POZVANKY01", "REG"},
    {"LABI01", "LABIMP"},     {"DESK21", "CISVZO"},       {"SMS01", "SMS"},          {"VYUC01", "VYUC"},
    {"DOK01", "DOK"},         {"DAV01", "DAV"},           {"FAK01", "FAK"},          {"POD01", "POD"},
    {"DAVNAC01", "DAVNAC"},   {"AKTKODY01", "AKTKODY"},   {"KAP01", "KAP01"},        {"REG08", "REG07"},
    {"KAP03", "KAP03"},       {"REG04", "REG04"},         {"REG06", "REG06"},        {"NAPPOJ01", "NAPPOJ01"},
    {"DOK04", "DOK04"},       {"DOK06", "DOK06"},         {"ANA01", "ANA01"},        {"PRE01", "PRE01"},
    {"PRE03", "PRE03"},       {"PRE04", "PRE04"},         {"PRE05", "PRE05"},        {"PRE06", "PRE06"},
    {"PRE07", "PRE07"},       {"SYS03", "SYS03"},         {"SYS04", "SYS04"},        {"DB01", "DB01"},
    // The report dialogs check the right of their own number.
    {"REP53", "REP53"}, {"REP55", "REP55"}, {"REP57", "REP57"}, {"REP59", "REP59"}, {"REP61", "REP61"},
    {"REP63", "REP63"}, {"REP65", "REP65"}, {"REP67", "REP67"}, {"REP69", "REP69"}, {"REP71", "REP71"},
    {"REP73", "REP73"}, {"REP75", "REP75"}, {"REP79", "REP79"}, {"REP83", "REP83"}, {"REP85", "REP85"},
    {"REP87", "REP87"}, {"REP97", "REP97"}, {"REP107", "REP107"}, {"REP111", "REP111"},
};

// Each code of a blank-separated list of the tables above, as a view into the table.
template <class F> constexpr void kazdyKod(std::string_view t, const F &f) {
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t konec = std::min(t.find(' ', i), t.size());
    if (konec > i)
      f(t.substr(i, konec - i));
    i = konec + 1;
  }
}

// The catalogue is made at every start: its rows' codes, registry names and classes are made here, when the
// program is compiled, as one UTF-16 text "THX_F_<code>" for each code, so that the rows share it and no code list
// is split, nor a string made, at start. The registry name is the class without its "T", the code its end.
constexpr std::u16string_view kPredponaTridy = u"THX_F_";

constexpr std::size_t pocetKodu() {
  std::size_t n = 0;
  for (const SkupinaOken &s : kSkupiny)
    kazdyKod(s.kody, [&n](std::string_view) { ++n; });
  return n;
}
constexpr std::size_t delkaNazvu() {
  std::size_t n = 0;
  for (const SkupinaOken &s : kSkupiny)
    kazdyKod(s.kody, [&n](std::string_view k) { n += kPredponaTridy.size() + k.size() + 1; });
  return n;
}

struct RadekNazvu {
  std::size_t zacatek = 0; ///< where "THX_F_<code>" starts in the text
  std::size_t delkaKodu = 0;
  int subsystem = 0;
};
struct NazvyOken {
  std::array<char16_t, delkaNazvu()> text{};
  std::array<RadekNazvu, pocetKodu()> radky{};
};

constexpr NazvyOken nazvyOken() {
  NazvyOken n;
  std::size_t pozice = 0, radek = 0;
  for (const SkupinaOken &s : kSkupiny)
    kazdyKod(s.kody, [&](std::string_view k) {
      n.radky[radek++] = {pozice, k.size(), s.subsystem};
      for (char16_t c : kPredponaTridy)
        n.text[pozice++] = c;
      for (char c : k)
        n.text[pozice++] = char16_t(c);
      n.text[pozice++] = u'\0'; // the class, name and code end where a C string does
    });
  return n;
}
constexpr NazvyOken kNazvyOken = nazvyOken();

QString textTabulky(const char16_t *text, std::size_t delka) {
  return QString::fromRawData(reinterpret_cast<const QChar *>(text), qsizetype(delka));
}
QString textTabulky(const char16_t *text) { return textTabulky(text, std::char_traits<char16_t>::length(text)); }

// The widgets given to the application: deleted when its event loop ends, unless gone before. Widgets
// must not outlive that moment into the application object's own destruction.
class VlastnikOken : public QObject {
public:
  explicit VlastnikOken(QObject *parent) : QObject(parent) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &VlastnikOken::uklid);
  }
  void pridej(QWidget *w) { m_okna.append(QPointer<QWidget>(w)); }
  void uklid() {
    const QList<QPointer<QWidget>> okna = std::exchange(m_okna, {});
    for (const QPointer<QWidget> &w : okna)
      delete w.data();
  }

private:
  QList<QPointer<QWidget>> m_okna;
};

} // namespace

RegistrOken &RegistrOken::instance() {
  static RegistrOken r;
  return r;
}

void RegistrOken::aktivuj() {
  m_polozky.clear();
  m_aktivni = true;
}

void RegistrOken::deaktivuj() { m_aktivni = false; }

bool RegistrOken::jeOtevreny(const QString &nazev) const {
  if (!m_aktivni)
    return false;
  for (const Polozka &p : m_polozky)
    if (p.nazev == nazev)
      return true;
  return false;
}

void RegistrOken::pridej(const QString &nazev, bool znovuOtevrit) {
  if (!m_aktivni || nazev.isEmpty())
    return;
  for (const Polozka &p : m_polozky)
    if (p.nazev == nazev)
      return;
  m_polozky.append({nazev, znovuOtevrit});
}

void RegistrOken::odeber(const QString &nazev) {
  if (!m_aktivni)
    return;
  for (qsizetype i = 0; i < m_polozky.size(); ++i)
    if (m_polozky.at(i).nazev == nazev) {
      m_polozky.removeAt(i);
      return;
    }
}

namespace {

std::function<void()> &odlozenyZapis() {
  static std::function<void()> zapis;
  return zapis;
}

// Asked at every look-up of the catalogue, from any thread; the entry itself is the window thread's.
std::atomic<bool> g_zapisCeka{false};

} // namespace

KatalogOken &KatalogOken::instance() {
  static KatalogOken k;
  if (g_zapisCeka.load(std::memory_order_acquire)) [[unlikely]]
    zapisOdlozenaOkna();
  return k;
}

void odlozZapisOken(std::function<void()> zapis) {
  odlozenyZapis() = std::move(zapis);
  g_zapisCeka.store(bool(odlozenyZapis()), std::memory_order_release);
}

void zapisOdlozenaOkna() {
  if (!g_zapisCeka.load(std::memory_order_acquire))
    return;
  // Taken out first: the entry itself asks for the catalogue.
  g_zapisCeka.store(false, std::memory_order_release);
  if (const std::function<void()> zapis = std::exchange(odlozenyZapis(), {}))
    zapis();
}

KatalogOken::KatalogOken() {
  // The rows first, then each table marks its rows: one look-up per table entry, not one per row and
  // table. The rows' texts stand in the compiled tables and are not copied.
  m_okna.reserve(qsizetype(kNazvyOken.radky.size()));
  m_index.reserve(qsizetype(kNazvyOken.radky.size()));
  for (const RadekNazvu &n : kNazvyOken.radky) {
    const char16_t *trida = kNazvyOken.text.data() + n.zacatek;
    TOknoKatalogu r;
    r.kod = textTabulky(trida + kPredponaTridy.size(), n.delkaKodu);
    r.nazev = textTabulky(trida + 1, kPredponaTridy.size() - 1 + n.delkaKodu);
    // The one class spelled in lower case keeps the registry name of the common rule.
    r.trida = r.kod == QLatin1String("PRE02") ? QStringLiteral("Thx_f_pre02")
                                               : textTabulky(trida, kPredponaTridy.size() + n.delkaKodu);
    r.subsystem = n.subsystem;
    // The first row of a name is the one found by it.
    if (!m_index.contains(r.nazev))
      m_index.insert(r.nazev, m_okna.size());
    m_okna.append(std::move(r));
  }
  // A table's code looked up as its registry name, made on the stack.
  const auto radek = [this](std::string_view kod) -> TOknoKatalogu * {
    char16_t nazev[64];
    const std::size_t predpona = kPredponaTridy.size() - 1;
    if (predpona + kod.size() > std::size(nazev))
      return nullptr;
    std::copy(kPredponaTridy.begin() + 1, kPredponaTridy.end(), nazev);
    std::copy(kod.begin(), kod.end(), nazev + predpona);
    return najdi(textTabulky(nazev, predpona + kod.size()));
  };
  const auto kazdy = [&radek](const char *kody, const auto &f) {
    kazdyKod(kody, [&](std::string_view k) {
      if (TOknoKatalogu *r = radek(k))
        f(*r);
    });
  };
  int i = 0;
  for (const Titulek &t : kZnovuOtevreni) {
    ++i;
    if (TOknoKatalogu *r = radek(t.kod)) {
      r->titulek = textTabulky(t.titulek);
      r->poradiZnovuOtevreni = i;
      r->znovuOtevrit = true;
    }
  }
  for (const Titulek &t : kZnackaBezVstupu)
    if (TOknoKatalogu *r = radek(t.kod)) {
      r->titulek = textTabulky(t.titulek);
      r->znovuOtevrit = true;
    }
  for (const Titulek &t : kDalsiTitulky)
    if (TOknoKatalogu *r = radek(t.kod))
      r->titulek = textTabulky(t.titulek);
  kazdy(kBezUvolneni, [](TOknoKatalogu &r) { r.maUvolneni = false; });
  for (const Varianta &v : kVarianty)
    kazdy(v.kody, [&v](TOknoKatalogu &r) { r.varianta = v.varianta; });
  for (const Pravo &p : kPrava)
    if (TOknoKatalogu *r = radek(p.kod))
      r->pravo = QString::fromLatin1(p.pravo);
}

const TOknoKatalogu *KatalogOken::najdi(const QString &nazev) const {
  const auto it = m_index.constFind(nazev);
  return it == m_index.cend() ? nullptr : &m_okna.at(it.value());
}

TOknoKatalogu *KatalogOken::najdi(const QString &nazev) {
  const auto it = m_index.constFind(nazev);
  return it == m_index.cend() ? nullptr : &m_okna[it.value()];
}

QStringList KatalogOken::nazvyZnovuOtevreni() const {
  QList<const TOknoKatalogu *> radky;
  for (const TOknoKatalogu &r : m_okna)
    if (r.poradiZnovuOtevreni > 0)
      radky.append(&r);
  std::sort(radky.begin(), radky.end(),
            [](const TOknoKatalogu *a, const TOknoKatalogu *b) { return a->poradiZnovuOtevreni < b->poradiZnovuOtevreni; });
  QStringList out;
  for (const TOknoKatalogu *r : radky)
    out << r->nazev;
  return out;
}

bool KatalogOken::zapis(const TZapisOkna &zapis, std::function<void(const QString &)> otevri) {
  TOknoKatalogu *r = najdi(zapis.nazev);
  Q_ASSERT_X(r, "KatalogOken::zapis", qPrintable(QStringLiteral("okno mimo katalog: ") + zapis.nazev));
  if (!r)
    return false;
  r->vytvor = zapis.vytvor;
  r->uvolni = r->maUvolneni ? zapis.uvolni : std::function<void()>();
  r->autoCreateForm = r->poradiZnovuOtevreni > 0 ? zapis.autoCreateForm : std::function<void()>();
  r->instance = zapis.instance;
  r->otevri = std::move(otevri);
  return true;
}

void KatalogOken::vymaz(const QString &nazev) {
  if (TOknoKatalogu *r = najdi(nazev)) {
    r->vytvor = {};
    r->uvolni = {};
    r->autoCreateForm = {};
    r->instance = {};
    r->otevri = {};
    r->predUvolnenim = {};
    r->pripravaZmenaPracoviste = {};
    r->zmenaPracoviste = {};
  }
}

QString TitulekOkna(const QString &nazev) {
  // What the user sees on the window itself comes first; a window that is gone, or shows no caption,
  // is told by the catalogue's title.
  const auto titulekWidgetu = [](const QObject *o) {
    const auto *w = qobject_cast<const QWidget *>(o);
    if (!w)
      return QString();
    QString t = w->windowTitle();
    if (t.trimmed().isEmpty())
      if (const auto *ram = qobject_cast<const QMdiSubWindow *>(w->parentWidget()))
        t = ram->windowTitle();
    // The mark of unsaved edits is no part of the name.
    t = t.trimmed();
    if (t.endsWith(QLatin1String(" *")))
      t.chop(2);
    return t;
  };
  const TOknoKatalogu *r = KatalogOken::instance().najdi(nazev);
  if (r && r->instance)
    if (const QString t = titulekWidgetu(r->instance()); !t.isEmpty())
      return t;
  const QWidgetList okna = QApplication::allWidgets();
  for (const QWidget *w : okna)
    if (w->objectName() == nazev)
      if (const QString t = titulekWidgetu(w); !t.isEmpty())
        return t;
  if (r && !r->titulek.isEmpty())
    return r->titulek;
  return nazev;
}

TVstupyOken &vstupyOken() {
  static TVstupyOken v;
  zapisOdlozenaOkna();
  return v;
}

void zpracujUdalosti() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace detail {

void predejAplikaci(QWidget *okno) {
  static QPointer<VlastnikOken> vlastnik;
  if (!vlastnik)
    vlastnik = new VlastnikOken(QCoreApplication::instance());
  vlastnik->pridej(okno);
}

TVariantaOkna variantaOkna(const QString &nazev) {
  const TOknoKatalogu *r = KatalogOken::instance().najdi(nazev);
  return r ? r->varianta : TVariantaOkna::Bezna;
}

bool znackaOkna(const QString &nazev) {
  const TOknoKatalogu *r = KatalogOken::instance().najdi(nazev);
  return r && r->znovuOtevrit;
}

void odstran(QObject *okno, bool ihned) {
  if (!okno)
    return;
  // An MDI module window goes with its frame, so that no empty frame stays in the MDI area.
  QObject *cil = okno;
  if (auto *w = qobject_cast<QWidget *>(okno))
    if (auto *ram = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
      cil = ram;
  if (ihned)
    delete cil;
  else
    cil->deleteLater();
}

void hlidejZanik(QObject *okno, std::function<void()> priZaniku) {
  QObject::connect(okno, &QObject::destroyed, [f = std::move(priZaniku)] { f(); });
}

} // namespace detail

} // namespace hx::session

using hx::session::RegistrOken;

bool JeOtevrenyFormular(const QString &nazev) {
  try {
    return RegistrOken::instance().jeOtevreny(nazev);
  } catch (const std::exception &) {
    return false;
  }
}

void PridejOtevrenyFormular(const QString &nazev, bool znovuOtevrit) {
  try {
    RegistrOken::instance().pridej(nazev, znovuOtevrit);
  } catch (const std::exception &) {
  }
}

void OdeberOtevrenyFormular(const QString &nazev) {
  try {
    RegistrOken::instance().odeber(nazev);
  } catch (const std::exception &) {
  }
}

void VytvorFormularDleJmena(const QString &nazev) {
  // Every one of the known names is compared, in the fixed order.
  const hx::session::KatalogOken &k = hx::session::KatalogOken::instance();
  for (const QString &jmeno : k.nazvyZnovuOtevreni()) {
    if (jmeno != nazev)
      continue;
    const hx::session::TOknoKatalogu *r = k.najdi(jmeno);
    if (!r || !r->autoCreateForm)
      continue;
    try {
      r->autoCreateForm();
    } catch (...) {
      // A window that cannot be reopened is skipped; the others still open.
    }
  }
}
