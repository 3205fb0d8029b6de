// The proposals and checks of the load dialogs, without the dialogs.
#include "codebooks/import/zadani.h"

#include "codebooks/import/rozlozeni.h"
#include "core/session/HX_U_DB01.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace hx::ciselniky {

namespace {

// Placeholder in the agency file names from VstupniSouborDruhu; it is replaced by six digits of
// the version or by six question marks.
const QString kZnackaVerze = QStringLiteral("#VERZE#");

// One minimum of the database structure. A rule has no upper version, so HVL 1051 must also meet
// the HVL rules from 644, 650, 660, 860 and 1010. When several fail, the order of the rows decides
// which message the user sees.
struct PravidloStruktury {
  const char *typy;  ///< the kinds, separated by blanks
  qint32 odVerze;    ///< the first version it applies to; 0 for every version
  const char *struktura;
  const char *predmet;
};

// The insurer's rules in the order of the difference import, whose rules the loads need as much: the
// load of a file the structure cannot hold would fail halfway.
const PravidloStruktury kPravidlaVZP[] = {
    {"HVL", 650, "1.19.1.251", "číselníky HVL, IVL v. 650"},
    {"IVL", 650, "1.19.1.251", "číselník HVL, IVL v. 650"},
    {"HVL MKN", 644, "1.19.1.295", "číselníky HVL, MKN v. 644"},
    {"MKN", 690, "1.27.1.480", "číselník MKN v. 690"},
    {"DOP", 700, "1.28.1.510", "číselník DOP v. 700"},
    {"IVL", 700, "1.28.1.510", "číselník IVL v. 700"},
    {"HVL", 660, "1.28.1.510", "číselník HVL v. 660"},
    {"PZT", 730, "1.31.1.601", "číselník PZT v. 730"},
    {"NLEKY", 0, "1.38.1.791", "číselník NLEKY"},
    {"HVL NLEKY", 860, "1.43.1.845", "číselníky HVL, NLEKY v. 860"},
    {"AMBULEKY", 0, "1.60.2.933", "číselník AMBULEKY"},
    {"HVL", 1010, "1.70.1.1021", "číselníky HVL v. 1010"},
    {"NLEKY", 1000, "1.70.1.1021", "číselníky NLEKY v. 1000"},
    {"VYK", 1171, "1.75.1.1056", "číselníky VYK v. 1171"},
    {"HVL", 1051, "1.80.1.1090", "číselníky HVL v. 1051"},
    {"NLEKY", 1044, "1.80.1.1090", "číselníky NLEKY v. 1044"},
    {"PZT", 1022, "1.80.1.1090", "číselníky PZT v. 1022"},
};

// These are macros and not constants because the table joins them with the version by placing
// string literals side by side, which works only for literals.
#define HRAZENE "Číselník hrazených léčivých přípravků a potravin pro zvláštní lékařské účely v. "
#define NEHRAZENE "Číselník nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely v. "

const PravidloStruktury kPravidlaSUKL[] = {
    {"HrazeneLP NehrazeneLP IPLP", 0, "1.39.1.804", "číselníky SÚKL"},
    {"HrazeneLP", 20111130, "1.40.1.820", HRAZENE "20111130"},
    {"NehrazeneLP", 20111202, "1.40.1.820", NEHRAZENE "20111202"},
    {"HrazeneLP", 20140901, "1.63.2.965", HRAZENE "20140901"},
    {"NehrazeneLP", 20140901, "1.63.2.965", NEHRAZENE "20140901"},
    {"HrazeneLP", 20170101, "1.70.1.1021", HRAZENE "20170101"},
    {"NehrazeneLP", 20170101, "1.70.1.1021", NEHRAZENE "20170101"},
    {"HrazeneLP", 20191001, "1.80.1.1090", HRAZENE "20191001"},
    {"NehrazeneLP", 20191001, "1.80.1.1090", NEHRAZENE "20191001"},
    {"HrazeneLP", 20200101, "1.81.7.1112", HRAZENE "20200101"},
    {"NehrazeneLP", 20200101, "1.81.7.1112", NEHRAZENE "20200101"},
};

// The folder part of a path with its delimiter, and the name after it.
std::pair<QString, QString> rozdelCestu(const QString &soubor) {
  // Both kinds of slash are accepted. Without any, the index is -1, so the folder is empty and the
  // whole path is taken as the name.
  const qsizetype i = std::max(soubor.lastIndexOf(QLatin1Char('/')), soubor.lastIndexOf(QLatin1Char('\\')));
  return {soubor.left(i + 1), soubor.mid(i + 1)};
}

// The extension includes its dot and starts at the last one: "VYKONY.01350" gives ".01350", a name
// without a dot gives an empty text.
QString pripona(const QString &nazev) {
  const qsizetype i = nazev.lastIndexOf(QLatin1Char('.'));
  return i < 0 ? QString() : nazev.mid(i);
}

} // namespace

qint32 NavrhVerzeVZP(const QDate &dnes) {
  int n = 0;
  // Counts the quarter starts before the given day. The comparison is strict, so a quarter's first
  // day still belongs to the previous number, and a date up to 1 April 1994 gives zero.
  for (QDate d(1994, 4, 1); d < dnes; d = d.addMonths(3))
    ++n;
  const qint32 verze = 90 + 10 * n;
  // The numbers 770 and 780 are left out, so 760 is followed by 790 and all later ones are shifted
  // by 20. For 7 January 2025 there are 124 quarters: 90 + 1240 = 1330, which gives 1350.
  return verze >= 770 ? verze + 20 : verze;
}

qint32 NavrhVerzeSUKL(const QDate &dnes) { return dnes.year() * 10000 + dnes.month() * 100 + 1; }

QString TextVerzeDialogu(TRodina rodina, qint32 verze) {
  // The width is a minimum filled with zeros, so 90 becomes "00090" for the insurer; a longer
  // number is not cut.
  return QStringLiteral("%1").arg(verze, rodina == TRodina::VZP ? 5 : 8, 10, QLatin1Char('0'));
}

QString NazevSouboruSUKL(const QString &typ, const QString &verze) {
  // Skips the century and takes the six characters after it: "20250101" becomes "250101", hence
  // SCAU250101. The version has to be trimmed and eight characters long for this to fit.
  return VstupniSouborDruhu(TRodina::SUKL, typ).replace(kZnackaVerze, verze.mid(2, 6));
}

QString VzorSouboruSUKL(const QString &typ) {
  return VstupniSouborDruhu(TRodina::SUKL, typ).replace(kZnackaVerze, QStringLiteral("??????"));
}

// The result is a chain of description and pattern pairs separated by "|", so the parts joined
// here must each end in "|" except the last.
QString FiltrSouboru(TRodina rodina, const QString &typ, const QString &verze) {
  const QString vse = QStringLiteral("Všechny soubory (*.*)|*.*");
  if (rodina == TRodina::VZP)
    return QStringLiteral("Číselníky VZP verze %1 (*.%1)|*.%1|").arg(verze) + vse;
  const QString zkratka = ZkratkaDruhu(rodina, typ);
  const QString vzor = VzorSouboruSUKL(typ);
  const QString podleVzoru = QStringLiteral("Číselníky SÚKL - %1 (%2.txt)|%2.txt|").arg(zkratka, vzor);
  // The exact file name can be built only from a full version; until then the pattern with
  // question marks stands in front.
  if (verze.trimmed().size() != 8)
    return podleVzoru + vse;
  const QString nazev = NazevSouboruSUKL(typ, verze.trimmed());
  return QStringLiteral("Číselníky SÚKL - %1 verze %2(%3.txt)|%3.txt|").arg(zkratka, verze.trimmed().mid(2, 6), nazev) +
         podleVzoru + vse;
}

// The folder must already end in its delimiter. The version is used as given, without trimming.
QString NavrhSouboru(TRodina rodina, const QString &typ, const QString &verze, const QString &slozka) {
  const QString nazev = rodina == TRodina::VZP ? VstupniSouborDruhu(rodina, typ) + QLatin1Char('.') + verze
                                               : NazevSouboruSUKL(typ, verze) + QStringLiteral(".txt");
  return slozka + nazev;
}

QString SouborPoZmeneVerze(TRodina rodina, const QString &typ, const QString &soubor, const QString &verze) {
  const auto [slozka, nazev] = rozdelCestu(soubor);
  const QString v = verze.trimmed();
  const QString staraPripona = pripona(nazev);
  // The insurer's version is the extension, so only that part is swapped and a base name chosen by
  // the user survives.
  if (rodina == TRodina::VZP) {
    QString bezPripony = nazev;
    if (!staraPripona.isEmpty())
      bezPripony.remove(bezPripony.indexOf(staraPripona), staraPripona.size());
    return slozka + bezPripony + QLatin1Char('.') + v;
  }
  // An incomplete version changes nothing, so the path does not flicker through half-built names
  // while the user types.
  if (v.size() != 8)
    return soubor;
  // The agency's version is inside the name, so the whole name is built anew and only the folder
  // and the extension are kept.
  return slozka + NazevSouboruSUKL(typ, v) + staraPripona;
}

int ZjistiPocetSloupcu(QByteArrayView radek) {
  // Starts at one because columns outnumber separators by one; an empty line therefore counts as
  // one column.
  int pocet = 1;
  bool vUvozovkach = false;
  for (const char c : radek) {
    // Each quote flips the state, so a doubled quote flips it twice and leaves it unchanged.
    if (c == '"')
      vUvozovkach = !vUvozovkach;
    else if (c == ',' && !vUvozovkach)
      ++pocet;
  }
  // A closing comma inside an unclosed quoted part still counts as a column.
  if (!radek.isEmpty() && radek.back() == ',' && vUvozovkach)
    ++pocet;
  return pocet;
}

int ZjistiPocetSloupcuStrednik(QByteArrayView radek) {
  int pocet = 1;
  for (const char c : radek)
    if (c == ';')
      ++pocet;
  // A comma at the very end adds a column although commas do not separate here: "a;b," gives
  // three.
  if (!radek.isEmpty() && radek.back() == ',')
    ++pocet;
  return pocet;
}

// A bar at the end of the line counts one more column, so 34 values each followed by "|" give 35.
int ZjistiPocetSloupcuSUKL(QByteArrayView radek) { return int(radek.count('|')) + 1; }

// The exact column count that KontrolaZadaniNacteni demands of the first line. An unknown kind
// gives 0, which no line can match because the counters start at one.
int OcekavanyPocetSloupcu(TRodina rodina, const QString &typ, qint32 v) {
  const auto je = [&typ](const char *t) { return typ == QLatin1String(t); };
  if (rodina == TRodina::SUKL) {
    if (je("HrazeneLP"))
      return v < 20111130 ? 57 : 122;
    // The change comes two days later than for HrazeneLP: version 20111201 still has 57 columns
    // here but 122 there.
    if (je("NehrazeneLP"))
      return v < 20111202 ? 57 : 122;
    return je("IPLP") ? 34 : 0;
  }
  if (je("VYK"))
    return 16;
  if (je("SVY") || je("MKN"))
    return 6;
  if (je("ODB"))
    return 10;
  if (je("DOP"))
    return v < 700 ? 30 : 28;
  // The upper bounds are inclusive and tested in rising order, so the first that fits wins: 589
  // gives 31, 590 gives 39, 663 gives 44, 664 gives 46 and 860 gives 80.
  if (je("HVL"))
    return v <= 589 ? 31 : v <= 649 ? 39 : v <= 663 ? 44 : v <= 859 ? 46 : 80;
  if (je("IVL"))
    return v <= 589 ? 23 : v <= 649 ? 29 : 34;
  if (je("PZT"))
    return v <= 589 ? 24 : v <= 1021 ? 25 : 36;
  if (je("STO"))
    return 29;
  if (je("FON"))
    return 5;
  if (je("DPECE"))
    return 2;
  if (je("NLEKY"))
    return v < 860 ? 46 : 80;
  if (je("AMBULEKY"))
    return 26;
  return 0;
}

// Returns the message of the first rule that applies and is not met, or an empty text when the
// structure suffices.
QString KontrolaStruktury(TRodina rodina, const QString &typ, qint32 verze, qint64 struktura, bool importRozdilu) {
  // The two tables are arrays of different lengths and so of different types; copying them into
  // lists gives both branches one type.
  const auto pravidla = rodina == TRodina::VZP ? QList<PravidloStruktury>(std::begin(kPravidlaVZP), std::end(kPravidlaVZP))
                                               : QList<PravidloStruktury>(std::begin(kPravidlaSUKL), std::end(kPravidlaSUKL));
  for (const PravidloStruktury &p : pravidla) {
    // The kinds are split and compared as whole names, so one row can serve several kinds without
    // matching a part of a name.
    if (!QString::fromLatin1(p.typy).split(QLatin1Char(' ')).contains(typ) || verze < p.odVerze)
      continue;
    const QString potreba = QString::fromLatin1(p.struktura);
    if (struktura >= VerzeNaCislo(potreba))
      continue;
    QString predmet = QString::fromUtf8(p.predmet);
    // The difference import words this one subject in the plural; the choice of the rule is not
    // affected.
    if (importRozdilu && predmet == QStringLiteral("číselník HVL, IVL v. 650"))
      predmet = QStringLiteral("číselníky HVL, IVL v. 650");
    return QStringLiteral("Minimální požadovaná verze databázové struktury pro %1 je %2.\n\nPřed načtením číselníku je "
                          "nezbytné provést aktualizaci databázové struktury!")
        .arg(predmet, potreba);
  }
  return {};
}

// The first failed check ends the function, and its result names the field at fault. The checks on
// the dialog's values come first, then the register, and the file's content is read last, when the
// version is known to have a layout.
hx::session::ChybaZadani KontrolaZadaniNacteni(const QSqlDatabase &db, const TZadaniDialogu &z, qint64 struktura) {
  const QString text = z.verze.trimmed();
  if (text.isEmpty())
    return {QStringLiteral("Číslo verze musí být uvedené!"), QStringLiteral("E_Verze")};
  bool cislo = false;
  const qint32 verze = text.toInt(&cislo);
  // A drug-agency version between the ranges of its layouts names no file format.
  if (!cislo || !Rozlozeni(z.rodina, z.typ, verze))
    return {QStringLiteral("Chybně uvedené číslo verze!"), QStringLiteral("E_Verze")};
  if (z.platnostOd.isNull())
    return {QStringLiteral("Chybně uvedený datum začátku platnosti!"), QStringLiteral("E_PlatnostOd")};
  if (z.platnostDo.isNull())
    return {QStringLiteral("Chybně uvedený datum konce platnosti!"), QStringLiteral("E_PlatnostDo")};
  TVerzeRegistru nejnovejsi;
  // A kind with no registered version skips both comparisons and accepts any number and start.
  if (NejnovejsiVerze(db, z.rodina, z.typ, nejnovejsi)) {
    if (nejnovejsi.verze >= verze)
      return {QStringLiteral("Chybně uvedené číslo verze!"), QStringLiteral("E_Verze")};
    // The new start must be later than that of the newest version; the same day is refused. The
    // null test above has to come first for this comparison to have a meaning.
    if (z.platnostOd <= nejnovejsi.datz)
      return {QStringLiteral("Chybně uvedený datum začátku platnosti!"), QStringLiteral("E_PlatnostOd")};
  }
  if (!QFileInfo(z.soubor).isFile())
    return {QStringLiteral("Zadaný soubor neexistuje!"), QStringLiteral("E_Soubor")};
  // Runs before the file is opened, so an outdated structure is reported even when the file would
  // not fit either.
  if (const QString chyba = KontrolaStruktury(z.rodina, z.typ, verze, struktura); !chyba.isEmpty())
    return {chyba, QStringLiteral("E_Verze")};
  const QString nesedi = QStringLiteral("Zadaný vstupní soubor neodpovídá popisu!");
  QFile f(z.soubor);
  // A file that exists but cannot be opened or read gets the message without a field name, unlike
  // a wrong column count.
  if (!f.open(QIODevice::ReadOnly))
    return {nesedi, QString()};
  // Only the first line is read and measured; later lines are not looked at here.
  QByteArray radek = f.readLine();
  if (f.error() != QFileDevice::NoError)
    return {nesedi, QString()};
  // The line end has to go before counting, because the counters test the last character for a
  // comma.
  while (radek.endsWith('\n') || radek.endsWith('\r'))
    radek.chop(1);
  // The counter must follow the syntax of the file: bars for the agency, semicolons for AMBULEKY,
  // commas with quotes for the other insurer kinds.
  const int pocet = z.rodina == TRodina::SUKL             ? ZjistiPocetSloupcuSUKL(radek)
                    : z.typ == QLatin1String("AMBULEKY") ? ZjistiPocetSloupcuStrednik(radek)
                                                          : ZjistiPocetSloupcu(radek);
  if (pocet != OcekavanyPocetSloupcu(z.rodina, z.typ, verze))
    return {nesedi, QStringLiteral("E_Soubor")};
  return {};
}

} // namespace hx::ciselniky
