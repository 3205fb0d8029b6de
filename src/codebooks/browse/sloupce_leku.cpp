// The drug lists' grid columns: the insurer's drugs and the drug agency's products.
#include "codebooks/browse/sloupce_leku.h"

namespace hx::prohlizece {

namespace {

// Puts together the column lists of the two drug codebooks, each column tying a field name to a
// title and a display format. SloupceLekuVZP and SloupceLekuSUKL each return a new list, and their
// flags add or leave out single columns. Columns that repeat for several reimbursements are made
// in loops, where the number becomes part of the field name. NastavLekySUKL is separate from the
// lists and fills settings of a browser's description. The format constants are shared by both
// lists and must be initialized before either is built.
const QString D = QStringLiteral("dd/mm/yyyy");
const QString M = QStringLiteral(",#0.00");
const QString DAVKA = QStringLiteral(",#0.0000");

/// A column of a name the list builds.
TSloupec sloupec(const QString &pole, const QString &titulek, const QString &format = {}, bool skryty = false) {
  // Whatever is not set below, the width among it, keeps the default of TSloupec.
  TSloupec s;
  s.pole = pole;
  s.titulek = titulek;
  s.format = format;
  s.skryty = skryty;
  return s;
}

/// The words of the second and the third reimbursement in the columns' titles.
struct Uhrada {
  // Goes into the field names: "2" gives uhr2, lim2 and juhr2_platdo.
  const char *cislo;
  // Opens a title, as in "Druhá úhrada". The words hold Czech letters and are therefore read as
  // UTF-8, unlike cislo.
  const char *velke; ///< "Druhá"
  // Stands inside a title before a noun in the genitive, as in "Právní základ druhé úhrady".
  const char *druhy; ///< "druhé" ("of the second")
  const char *prvni; ///< "druhá" / "druhou", as the title needs it
};

// Takes 1 to 3 only, because the number less one indexes the array unchecked: 2 gives " (druhá
// úhrada)". The leading space lets the result be appended straight to a title.
QString pripona(int uhrada) {
  static const char *const pripony[] = {" (úhrada)", " (druhá úhrada)", " (třetí úhrada)"};
  return QString::fromUtf8(pripony[uhrada - 1]);
}

} // namespace

// With hromadne the list also has naz_reg and poc_uhr, so the statement behind it must return
// those two as well. The fixed columns of the first reimbursement come first, then the loop for
// the second and third, then the groups that cover all three.
QList<TSloupec> SloupceLekuVZP(bool hromadne) {
  QList<TSloupec> s;
  s.append(TSloupec("hodnoceniPL_VZP", "PL VZP", 40, false, {}, true));
  // Wide enough for the seven digits of a drug code.
  s.append(TSloupec("kod", "Kód", 60));
  s.append(TSloupec("datz", "Platnost od", 0, true, D));
  s.append(TSloupec("datu", "Platnost do", 0, true, D));
  s.append(TSloupec("naz", "Název", 350));
  s.append(TSloupec("dop", "Doplněk názvu", 350));
  if (hromadne)
    s.append(TSloupec("naz_reg", "Registrační název LP", 200));
  s.append(TSloupec("cesta", "Cesta podání"));
  s.append(TSloupec("forma", "Forma podání"));
  s.append(TSloupec("baleni", "Balení"));
  s.append(TSloupec("sila", "Síla"));
  s.append(TSloupec("obal", "Obal"));
  s.append(TSloupec("vyr", "Výrobce"));
  s.append(TSloupec("zem", "Země výrobce"));
  s.append(TSloupec("drz", "Držitel rozh. o reg."));
  s.append(TSloupec("zemdrz", "Země držitele"));
  // The first reimbursement is written out instead of joining the loop below, since its titles
  // carry no ordinal and its limit column is set up differently. A column added for every
  // reimbursement therefore belongs in both places.
  s.append(TSloupec("uhr1", "Úhrada", 0, false, M));
  s.append(TSloupec("leg_juhr1", "Právní základ úhrady", 0, true));
  s.append(TSloupec("lim1", "Limit (úhrada)", 0, false, {}, true));
  s.append(TSloupec("ome1", "Specifikace preskripčního omezení (úhrada)"));
  s.append(TSloupec("ind1", "Ind. omezení (úhrada)"));
  s.append(TSloupec("puhr1", "Způsob úh. (úhrada)"));
  s.append(TSloupec("juhr1_platdo", "Platnost dočasné úhrady (úhrada)", 0, true, D));
  s.append(TSloupec("uhrproc", "Proc. úh.", 0, false, QStringLiteral(",#0.00")));
  s.append(TSloupec("dnc", "Dohodnutá nejvyšší cena", 0, false, {}, true));
  // The second and the third reimbursement.
  for (const Uhrada &u : {Uhrada{"2", "Druhá", "druhé", "druhá"}, Uhrada{"3", "Třetí", "třetí", "třetí"}}) {
    // For "2" the pass appends uhr2, leg_juhr2, lim2, ome2, ind2, puhr2 and juhr2_platdo, in that
    // order; for "3" the same fields with a 3.
    const QString n = QString::fromLatin1(u.cislo);
    // Made once per pass with its leading space, so "Limit" becomes "Limit (druhá úhrada)".
    const QString z = QStringLiteral(" (%1 úhrada)").arg(QString::fromUtf8(u.prvni));
    s.append(sloupec("uhr" + n, QString::fromUtf8(u.velke) + QStringLiteral(" úhrada"), M));
    s.append(sloupec("leg_juhr" + n, QStringLiteral("Právní základ %1 úhrady").arg(QString::fromUtf8(u.druhy)), {}, true));
    s.append(sloupec("lim" + n, QStringLiteral("Limit") + z));
    s.append(sloupec("ome" + n, QStringLiteral("Specifikace preskripčního omezení") + z));
    // The third reimbursement has the title in full, the second has it shortened, so the number
    // decides the wording.
    s.append(sloupec("ind" + n, (n == QLatin1String("3") ? QStringLiteral("Indikační omezení") : QStringLiteral("Ind. omezení")) + z));
    s.append(sloupec("puhr" + n, QStringLiteral("Způsob úh.") + z));
    // Here the number stands in the middle of the field name, not at its end.
    s.append(sloupec("juhr" + n + "_platdo", QStringLiteral("Platnost dočasné úhrady") + z, D, true));
  }
  s.append(TSloupec("orc", "Orientační cena", 0, false, M));
  s.append(TSloupec("mfc", "Konečná cena", 0, false, M));
  s.append(TSloupec("ennv", "Úhrada nejméně náročné var.", 0, false, M));
  s.append(TSloupec("pocdav", "Počet dávek v bal.", 0, false, QStringLiteral(",#0")));
  s.append(TSloupec("zvl", "Zvl. pol."));
  s.append(TSloupec("txl", "Ozn. taxy laborum"));
  s.append(TSloupec("tax", "Taxa laborum", 0, false, M));
  s.append(TSloupec("atc", "A-T-Ch skupina"));
  s.append(TSloupec("atc3", "A-T skupina"));
  s.append(TSloupec("atc1", "Anatomická skupina"));
  // The daily doses, hidden, and their cost, of the three reimbursements.
  for (int i = 1; i <= 3; ++i) {
    // This loop starts at 1, so the first reimbursement is included and takes its words from
    // pripona instead of Uhrada.
    const QString n = QString::number(i);
    const QString z = pripona(i);
    s.append(sloupec("odtd" + n, QStringLiteral("Obv. denní terap. dávka") + z, DAVKA, true));
    // The unit is text and gets no format; the empty braces only hold its place so that the hidden
    // flag can follow.
    s.append(sloupec("odtdj" + n, QStringLiteral("Obv. denní terap. dávka - jednotka") + z, {}, true));
    s.append(sloupec("odtdbal" + n, QStringLiteral("Obv. denní terap. dávka - poč. balení") + z, DAVKA, true));
  }
  // A loop of its own keeps the three costs side by side behind all the dose columns. Merged with
  // the loop above, each cost would land between the doses of two reimbursements.
  for (int i = 1; i <= 3; ++i)
    s.append(sloupec("ekv" + QString::number(i), QStringLiteral("Úhrada obv. denní terapeut dávky") + pripona(i), M));
  // The amount and its flag alternate: zap1, nezap1, zap2, nezap2, zap3, nezap3.
  for (int i = 1; i <= 3; ++i) {
    s.append(sloupec("zap" + QString::number(i), QStringLiteral("Započitatelný doplatek") + pripona(i), M));
    s.append(sloupec("nezap" + QString::number(i), QStringLiteral("Příznak kategorie") + pripona(i)));
  }
  s.append(TSloupec("s_reg", "Stav reg."));
  s.append(TSloupec("tcr", "Typ cenové regulace"));
  s.append(TSloupec("end_", "Výběh. přípr."));
  s.append(TSloupec("dat", "Datum změny", 0, false, D));
  s.append(TSloupec("zpvyd", "Způsob výdeje"));
  // Under the format "#" formatujHodnotu leaves a count of zero blank.
  if (hromadne)
    s.append(TSloupec("poc_uhr", "Počet úhrad", 0, false, QStringLiteral("#")));
  return s;
}

// Changes only the fields assigned here and leaves the rest of the description as it was. It does
// not set the columns; those come from SloupceLekuSUKL.
void NastavLekySUKL(TPopisProhlizece &p, const char *alias) {
  p.alias = QString::fromLatin1(alias);
  p.rodina = hx::ciselniky::TRodina::SUKL;
  p.vyber = QStringLiteral("Výběr léčivého přípravku");
  p.zpozdeniHledani = 400;
  // Lower than the version verzeHodnoceniLeku returns, so a database between the two meets this
  // minimum but not that of the rating functions.
  p.minimalniVerze = QStringLiteral("1.40.1.820");
  p.branaVyberu = true;
  p.trideniNaGrid = false;
  p.rozvrzeni = TRozvrzeni::SUKL;
}

// The two flags work independently. hodnoceniVZP puts the rating column in front, and the
// statement must then return it; kombinovany leaves out naz_reg, ennv2 and dph, which a combined
// statement thus need not supply.
QList<TSloupec> SloupceLekuSUKL(bool hodnoceniVZP, bool kombinovany) {
  QList<TSloupec> s;
  if (hodnoceniVZP)
    s.append(TSloupec("hodnoceniPL_VZP", "PL VZP", 40, false, {}, true));
  s.append(TSloupec("kod", "Kód", 60));
  s.append(TSloupec("datz", "Platnost od", 0, true, D));
  s.append(TSloupec("datu", "Platnost do", 0, true, D));
  s.append(TSloupec("naz", "Název", 300));
  s.append(TSloupec("dop", "Doplněk názvu", 250));
  if (!kombinovany)
    s.append(TSloupec("naz_reg", "Registrační název LP", 200, true));
  s.append(TSloupec("cesta", "Cesta podání"));
  s.append(TSloupec("forma", "Léková forma"));
  s.append(TSloupec("baleni", "Balení"));
  s.append(TSloupec("sila", "Síla"));
  s.append(TSloupec("obal", "Obal"));
  s.append(TSloupec("drz", "Zkratka drž."));
  s.append(TSloupec("zemdrz", "Země držitele"));
  s.append(TSloupec("rc", "Registrační číslo"));
  s.append(TSloupec("soubdov", "Souběžný dovoz"));
  s.append(TSloupec("t_reg", "Typ reg."));
  s.append(TSloupec("s_reg", "Stav reg."));
  s.append(TSloupec("tcr", "Typ cen.reg."));
  s.append(TSloupec("cp", "Cena původce", 0, false, M));
  s.append(TSloupec("leg_cp", "Práv.zákl.ceny pův."));
  s.append(TSloupec("odkaz_cp", "Odůvodnění stan.ceny pův."));
  // The first reimbursement is again written out by hand. This list also has the juhr and
  // odkaz_juhr fields, which the insurer's list lacks, so the two loops cannot simply be shared.
  s.append(TSloupec("uhr1", "Úhrada", 0, false, M));
  s.append(TSloupec("juhr1", "Jádrová úhrada", 0, false, M));
  s.append(TSloupec("leg_juhr1", "Práv.zákl.jádr.úhrady"));
  s.append(TSloupec("odkaz_juhr1", "Odůvodnění stan.výše jádr.úhr."));
  s.append(TSloupec("lim1", "Vyk.Limit"));
  s.append(TSloupec("ome1", "Spec.předepisujícího lékaře"));
  s.append(TSloupec("ind1", "Příznak ind.ome."));
  s.append(TSloupec("puhr1", "Příznak plné úhrady"));
  s.append(TSloupec("juhr1_platdo", "Platnost doč.úhr.do", 0, false, D));
  s.append(TSloupec("uhrproc", "Proc.úhrada", 0, false, QStringLiteral(",#0.00")));
  s.append(TSloupec("dnc", "Doj.o ceně ve veř.zájmu"));
  // Each pass appends nine columns, from uhr2 to juhr2_platdo and then from uhr3 to juhr3_platdo.
  for (const Uhrada &u : {Uhrada{"2", "Druhá", "druhé", "druhou"}, Uhrada{"3", "Třetí", "třetí", "třetí"}}) {
    const QString n = QString::fromLatin1(u.cislo);
    const QString velke = QString::fromUtf8(u.velke);
    const QString druhy = QString::fromUtf8(u.druhy);
    s.append(sloupec("uhr" + n, velke + QStringLiteral(" úhrada"), M));
    s.append(sloupec("juhr" + n, velke + QStringLiteral(" jádrová úhrada"), M));
    // The ordinal lands in the middle of the title: "Práv.zákl.druhé jádr.úhrady".
    s.append(sloupec("leg_juhr" + n, QStringLiteral("Práv.zákl.%1 jádr.úhrady").arg(druhy)));
    s.append(sloupec("odkaz_juhr" + n, QStringLiteral("Odůvodnění stan.výše %1 jádr.úhr.").arg(druhy)));
    s.append(sloupec("lim" + n, QStringLiteral("Limit %1 úhrady").arg(druhy)));
    // This title and the next two carry no ordinal and repeat those of the first reimbursement, so
    // three columns share each of them. Only the field name tells them apart; a lookup by title
    // would be ambiguous.
    s.append(sloupec("ome" + n, QStringLiteral("Spec.předepisujícího lékaře")));
    s.append(sloupec("ind" + n, QStringLiteral("Příznak ind.ome.")));
    s.append(sloupec("puhr" + n, QStringLiteral("Příznak plné úhrady")));
    // Left visible, whereas the insurer's list hides the same field.
    s.append(sloupec("juhr" + n + "_platdo", QStringLiteral("Platnost %1 úhr.do").arg(druhy), D));
  }
  s.append(TSloupec("rs", "Referenční skupina"));
  s.append(TSloupec("ts", "Terapeutická skupina"));
  s.append(TSloupec("ts_p", "Podskupina TS"));
  s.append(TSloupec("atc", "A-T-Ch skupina"));
  s.append(TSloupec("v_platod", "Plat.reg. od", 0, false, D));
  s.append(TSloupec("v_platdo", "Plat.reg. do", 0, false, D));
  s.append(TSloupec("neomez", "Neomez.plat.reg."));
  s.append(TSloupec("hl_uv_od", "Uvedení na trh", 0, false, D));
  s.append(TSloupec("hl_uk_do", "Ukončení dodávek", 0, false, D));
  s.append(TSloupec("dddm", "Denní dávka - množství"));
  s.append(TSloupec("dddj", "Denní dávka - jednotka"));
  s.append(TSloupec("dddbal", "Dávek v balení", 0, false, DAVKA));
  for (int i = 1; i <= 3; ++i) {
    const QString n = QString::number(i);
    // Two decimals here, four in the insurer's list; the package count below keeps four in both.
    s.append(sloupec("odtd" + n, "ODTD" + n, QStringLiteral(",#0.00")));
    s.append(sloupec("odtdj" + n, "ODTDJ" + n));
    s.append(sloupec("odtdbal" + n, "ODTDBAL" + n, DAVKA));
  }
  for (int i = 1; i <= 3; ++i) {
    const QString n = QString::number(i);
    // Four decimals, where the insurer's list shows two: 1.23456 appears as "1,2346" here and as
    // "1,23" there. Each cost is followed at once by its reason.
    s.append(sloupec("ekv" + n, QStringLiteral("Úhrada za ODTD") + n, DAVKA));
    s.append(sloupec("odkaz_ekv" + n, QStringLiteral("Důvod stanovení EKV") + n));
  }
  s.append(TSloupec("dat_cp", "Platnost CP", 0, false, D));
  s.append(TSloupec("dat_uhr", "Platnost UHR", 0, false, D));
  // Written out because the titles follow no common pattern and zakl_zap1 exists for the first
  // reimbursement alone.
  s.append(TSloupec("zap1", "Započitatelný doplatek", 0, false, M));
  s.append(TSloupec("nezap1", "Zap.do limitu"));
  s.append(TSloupec("zakl_zap1", "ZAKL_ZAP1"));
  s.append(TSloupec("zap2", "Zap.dop. pro druhou úhr.", 0, false, M));
  s.append(TSloupec("nezap2", "Zap.do limitu"));
  s.append(TSloupec("zap3", "Zap.dop. pro třetí úhr.", 0, false, M));
  s.append(TSloupec("nezap3", "Zap.do limitu"));
  s.append(TSloupec("zpvyd", "Způsob výdeje"));
  s.append(TSloupec("ennv", "Nejméně náročná varianta", 0, false, M));
  if (!kombinovany)
    s.append(TSloupec("ennv2", "Nejméně náročná varianta OL", 0, true, M));
  s.append(TSloupec("mfc", "Konečná cena", 0, false, M));
  if (!kombinovany)
    s.append(TSloupec("dph", "Sazba DPH", 0, true, QStringLiteral(",#0")));
  s.append(TSloupec("pocdav", "Poč.dáv.očk.látky", 0, false, QStringLiteral(",#0")));
  // Part of every variant of this list, while the insurer's list has it only with hromadne.
  s.append(TSloupec("poc_uhr", "Počet úhrad", 0, false, QStringLiteral("#")));
  return s;
}

} // namespace hx::prohlizece
