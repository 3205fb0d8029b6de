// The register of open windows and the catalogue of the module windows with its fixed table.
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QHash>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <exception>
#include <utility>

namespace hx::session {

namespace {

// The module codes of every registered window, by owning subsystem, in the catalogue's order.
struct SkupinaOken {
  int subsystem;
  const char *kody;
};

const SkupinaOken kSkupiny[] = {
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
  const char *titulek;
};

// The windows with a reopen entry, in the order in which the reopen operation compares the names.
const Titulek kZnovuOtevreni[] = {
    {"VYK01", "Číselník zdravotních výkonů"},
    {"SVY01", "Číselník výkonů s povinnou lokalizací zubu"},
    {"ODB01", "Číselník smluvních odborností pracovišť"},
    {"MKN01", "Číselník diagnóz"},
    {"DOP01", "Číselník kódů dopravy"},
    {"HVL01", "Číselník hromadně vyráběných léčivých přípravků"},
    {"IVL01", "Číselník individuálně připravovaných léčivých přípravků"},
    {"PZT01", "Číselník prostředků zdravotnické techniky"},
    {"STO01", "Číselník stomatologických výrobků"},
    {"FON01", "Číselník výdajových fondů"},
    {"DPECE01", "Číselník druhů péče"},
    {"NLEKY01", "Číselník nemocničních léčivých přípravků"},
    {"AMBULEKY01", "Pozitivní list VZP"},
    {"SHLP01", "Číselník hrazených léčivých přípravků a potravin pro zvláštní lékařské účely"},
    {"SNLP01", "Číselník nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely"},
    {"SLP01", "Číselník hrazených i nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely"},
    {"SIPLP01", "Číselník hrazených individuálně připravovaných léčivých přípravků"},
    {"LEK01", "Číselník lékařů"},
    {"VAR01", "Číselník středisek"},
    {"PSYM01", "Číselník pomocných symbolů"},
    {"CISOPR01", "Číselník oprávnění"},
    {"CISSKOPR01", "Číselník skupin oprávnění"},
    {"UZI01", "Číselník uživatelů"},
    {"CISCER01", "Číselník certifikátů"},
    {"PRC01", "Číselník pracovišť"},
    {"ORD01", "Číselník ordinací"},
    {"OBJKNIH01", "Číselník objednacích knih"},
    {"LAB01", "Číselník laboratoří"},
    {"POJ01", "Číselník zdravotních pojišťoven"},
    {"ZAD01", "Číselník žadatelů péče"},
    {"SML01", "Číselník smluvních kódů"},
    {"SMLVYK01", "Číselník smluvních zdravotních výkonů"},
    {"SAZDOP01", "Číselník smluvních sazeb za dopravu"},
    {"OFR01", "Číselník omezení frekvence"},
    {"MAT01", "Číselník materiálů"},
    {"CEN01", "Ceník"},
    {"DIS01", "Číselník dispenzárních skupin"},
    {"STATSK01", "Číselník statistických skupin"},
    {"OBCE01", "Číselník měst a obcí"},
    {"SKU01", "Číselník skupin pacientů"},
    {"CEK01", "Číselník čekáren"},
    {"CEK11", "Přehled pacientů v čekárně"},
    {"PRO01", "Číselník provizních skupin"},
    {"DESK01", "Karta pacienta"},
    {"DESK01B", "Protetické štítky"},
    {"DESK01D", "Objednávky"},
    {"DESK01E", "Očkování"},
    {"DESK01F", "Periodické prohlídky"},
    {"DESK01G", "Poznámky"},
    {"DESK21", "Textové vzory"},
    {"DESK23", "Magistralitér"},
    {"REG01", "Kartotéka pacientů"},
    {"DOK01", "Přehled individuálních dokladů pro zdravotní pojišťovny"},
    {"DAV01", "Přehled dávek dokladů"},
    {"FAK01", "Přehled faktur"},
    {"POD01", "Přehled elektronických podání"},
    {"UCT01", "Přehled účtů, přímých úhrad"},
    {"JIZDY01", "Evidence jízd"},
    {"SMS01", "Přehled SMS"},
    {"SMSKOM01", "SMS Komunikace"},
    {"CHY01", "Chybový protokol - přehled"},
    {"VEKIND01", "Číselník věkových indexů"},
    {"DEGKOEF01", "Číselník degresních koeficientů"},
    {"CISOCK01", "Číselník očkování"},
    {"CISPROHL01", "Číselník periodických prohlídek"},
    {"PZL01", "Pozitivní list"},
    {"LABI01", "Import výsledků vyšetření"},
    {"SABLONY01", "Číselník tiskových šablon"},
    {"ANA01", "Analýza dat zdravotních pojišťoven"},
};

// Windows that carry the mark but have no reopen entry: saved at logout, skipped after login.
const Titulek kZnackaBezVstupu[] = {
    {"DB01", "Aktualizace databázové struktury"},
    {"LABZ01", "Definice laboratorní žádanky"},
    {"CENSKUP01", "Číselník ceníkových skupin"},
    {"DESK22", "Textové vzory - výběr"},
    {"DESK24", "Magistralitér - výběr"},
    {"POD02", "Přehled elektronických podání - výběr"},
    {"LOGERP01", "Přehled komunikace s CÚER"},
    {"LEKZAZ01", "Lékový záznam pacienta"},
    {"LOGENESCHOP01", "Přehled komunikace s ČSSZ"},
    {"JIZDY02", "Evidence jízd - výběr"},
    {"JIZDY04", "Sestavení dokladů vyúčtování cest v návštěvní službě"},
    {"VYKAZYJIZD02", "Hromadná změna dne jízdy na celém výkazu jízd"},
    {"SMS03", "SMS Komunikace - detail"},
    {"ZPKOM01", "Komunikace s portály zdravotních pojišťoven"},
    {"ZPKOM02", "Vytvoření elektronického podání pro zdravotní pojišťovny"},
    {"ZPKOM03", "Výsledek elektronické komunikace s portály zdravotních pojišťoven"},
};

const Titulek kDalsiTitulky[] = {
    {"DMOPR", "Oprávnění"},
    {"UZI03", "Číselník uživatelů - detail"},
    {"SYS03", "Vytvoření archivu databáze"},
    {"SYS04", "Obnova databáze z archivu"},
    {"SYS01", "Nastavení vzhledu přehledu"},
    {"SYS05", "Nastavení vzhledu stránek"},
    {"IMG02", "Zachycení obrázku z videa"},
    {"PRIL01", "Příloha - Detail"},
    {"AutoCreateForm", "Uživatelské formuláře"},
    {"Informace", "O aplikaci HX"},
    {"Implementace", "Implementace aplikace"},
    {"KONZVYS02", "Nastavení tisku"},
    {"DESK133", "Nastavení tisku receptů"},
    {"NESCHOP02", "eNeschopenka - výběry dat"},
    // The management reports' pairs: the conditions dialog and its generation window share the title.
    {"REP53", "Provize z vyžádané péče"},
    {"REP54", "Provize z vyžádané péče"},
    {"REP55", "Objem vyžádané péče"},
    {"REP56", "Objem vyžádané péče"},
    {"REP57", "Výsledky kódů výkonů, dopravy a ZÚM"},
    {"REP58", "Výsledky kódů výkonů, dopravy a ZÚM"},
    {"REP59", "Denní přehled kódů výkonů, dopravy a ZÚM"},
    {"REP60", "Denní přehled kódů výkonů, dopravy a ZÚM"},
    {"REP61", "Přehled předepsaných léčivých přípravků"},
    {"REP62", "Přehled předepsaných léčivých přípravků"},
    {"REP63", "Přehled registrací pacientů"},
    {"REP64", "Přehled registrací pacientů"},
    {"REP65", "Přehled vybraných předepsaných léčivých přípravků"},
    {"REP66", "Přehled vybraných předepsaných léčivých přípravků"},
    {"REP67", "Statistika ošetření pacientů"},
    {"REP68", "Statistika ošetření pacientů"},
    {"REP69", "Přehled časů výkonů"},
    {"REP70", "Přehled časů výkonů"},
    {"REP71", "Statistika diagnóz"},
    {"REP72", "Statistika diagnóz"},
    {"REP73", "Statistika kódů"},
    {"REP74", "Statistika kódů"},
    {"REP75", "Přehled vybraných účtovaných výkonů a ZÚM"},
    {"REP76", "Přehled vybraných účtovaných výkonů a ZÚM"},
    {"REP79", "Přehled účtovaného stom. ZÚM"},
    {"REP80", "Přehled účtovaného stom. ZÚM"},
    {"REP83", "Denní přehled přímých úhrad pacientů"},
    {"REP84", "Denní přehled přímých úhrad pacientů"},
    {"REP85", "Výsledky přímých úhrad pacientů"},
    {"REP86", "Výsledky přímých úhrad pacientů"},
    {"REP87", "Rozúčtování faktur"},
    {"REP88", "Rozúčtování faktur"},
    {"REP97", "Přehled vybraných kódů přímých úhrad pacientů"},
    {"REP98", "Přehled vybraných kódů přímých úhrad pacientů"},
    {"REP107", "Přehled vystavených účtů za ošetření"},
    {"REP108", "Přehled vystavených účtů za ošetření"},
    {"REP111", "Přehled regulačních poplatků"},
    {"REP112", "Přehled regulačních poplatků"},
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

QStringList kody(const char *text) { return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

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

KatalogOken &KatalogOken::instance() {
  static KatalogOken k;
  return k;
}

KatalogOken::KatalogOken() {
  // The rows first, then each table marks its rows: one look-up per table entry, not one per row and
  // table, as the catalogue is made with every start.
  m_okna.reserve(400);
  m_index.reserve(400);
  for (const SkupinaOken &s : kSkupiny)
    for (const QString &kod : kody(s.kody)) {
      TOknoKatalogu r;
      r.kod = kod;
      r.nazev = QStringLiteral("HX_F_") + kod;
      // The one class spelled in lower case keeps the registry name of the common rule.
      r.trida = kod == QLatin1String("PRE02") ? QStringLiteral("Thx_f_pre02") : QStringLiteral("THX_F_") + kod;
      r.subsystem = s.subsystem;
      // The first row of a name is the one found by it.
      if (!m_index.contains(r.nazev))
        m_index.insert(r.nazev, m_okna.size());
      m_okna.append(std::move(r));
    }
  const auto radek = [this](const auto &kod) { return najdi(QStringLiteral("HX_F_") + kod); };
  const auto kazdy = [&radek](const char *kody, const auto &f) {
    for (const QString &k : hx::session::kody(kody))
      if (TOknoKatalogu *r = radek(k))
        f(*r);
  };
  int i = 0;
  for (const Titulek &t : kZnovuOtevreni) {
    ++i;
    if (TOknoKatalogu *r = radek(QLatin1StringView(t.kod))) {
      r->titulek = QString::fromUtf8(t.titulek);
      r->poradiZnovuOtevreni = i;
      r->znovuOtevrit = true;
    }
  }
  for (const Titulek &t : kZnackaBezVstupu)
    if (TOknoKatalogu *r = radek(QLatin1StringView(t.kod))) {
      r->titulek = QString::fromUtf8(t.titulek);
      r->znovuOtevrit = true;
    }
  for (const Titulek &t : kDalsiTitulky)
    if (TOknoKatalogu *r = radek(QLatin1StringView(t.kod)))
      r->titulek = QString::fromUtf8(t.titulek);
  kazdy(kBezUvolneni, [](TOknoKatalogu &r) { r.maUvolneni = false; });
  for (const Varianta &v : kVarianty)
    kazdy(v.kody, [&v](TOknoKatalogu &r) { r.varianta = v.varianta; });
  for (const Pravo &p : kPrava)
    if (TOknoKatalogu *r = radek(QLatin1StringView(p.kod)))
      r->pravo = QString::fromUtf8(p.pravo);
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
