// The batch import: lines re-coded and dispatched by record letter into documents, then each document with its
// drug documents numbered and stored in one transaction.
#include "billing/run/nacteni_davek.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "core/data/Parametry.h"
#include "core/data/record.h"
#include "core/data/cisla_dokladu.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <optional>

namespace hx::billing {

using hx::data::spust;

namespace {

// Imports batch files: the settings are checked first, then each file is read into lines, the
// lines are assembled into documents, and each document is stored. A file is parsed to its end
// before its first document is written, so a bad line stops the import before anything of that
// file is stored. Every document has its own transaction together with its drug documents; an
// error later on leaves those already committed in place. The settings and the reading context are
// shared by all steps, while the notes on passed-over lines and the count of stored documents
// build up over the files.
QVariant text(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }
QVariant datum(TDateTime d) { return d.isNull() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d.toDateTime()); }
QVariant guid(const QUuid &u) { return QVariant(u.toString(QUuid::WithoutBraces)); }
QVariant penize(const Currency &c) { return hx::data::fieldValue(hx::data::FieldType::Currency, &c); }
// Zero or a negative number means no patient and is stored as null.
QVariant cisloPacienta(qint32 pacId) { return pacId > 0 ? QVariant(pacId) : QVariant(QMetaType(QMetaType::Int)); }

// `typ` tells what the diagnosis hangs on: "H" the document header, "O" the list of further
// diagnoses, "V" a procedure line, "L" a drug line. Only the last two pass the id of their line;
// for the others `idVyk` is stored as null.
void vlozDiagnozu(const QSqlDatabase &db, qint16 rok, qint32 dokl, const char *typ, const QUuid &idVyk, const QString &dia) {
  spust(db, QStringLiteral("insert into PojDiagnozy (id, rok, dokl, typ, idVyk, dia) values (?, ?, ?, ?, ?, ?)"),
        {guid(QUuid::createUuid()), rok, dokl, QLatin1String(typ),
         idVyk.isNull() ? QVariant(QMetaType(QMetaType::QString)) : guid(idVyk), dia});
}
void vlozNahradu(const QSqlDatabase &db, qint16 rok, qint32 dokl, const char *typ, const QUuid &idVyk, const QString &nah) {
  spust(db, QStringLiteral("insert into PojNahrady (id, rok, dokl, typ, idVyk, nah) values (?, ?, ?, ?, ?, ?)"),
        {guid(QUuid::createUuid()), rok, dokl, QLatin1String(typ),
         idVyk.isNull() ? QVariant(QMetaType(QMetaType::QString)) : guid(idVyk), nah});
}

/// Year and month of the document from its last line date; a document without dated lines keeps the batch's.
template <class D> void datumyDokladu(D &d, TRec_PojDoklady &h) {
  // `h` has to be the header inside `d`, because this call refreshes the dates read from `h` right
  // after it. A last date of 3.2.2024 then gives year 2024 and month 2.
  d.UpdateDatesZahlavi();
  if (h.maxDat.isNull())
    return;
  const QDate den = h.maxDat.toDate();
  h.rok = qint16(den.year());
  h.mesic = qint8(den.month());
}

// Being `[[noreturn]]`, it lets callers go on below the check as if the condition held, for
// example to take the last drug document of a list just found not empty.
[[noreturn]] void odmitniRadek(const QString &nazev, qint32 radka, const QString &duvod) {
  throw EHX_NacteniDavek(QStringLiteral("Soubor „%1“, řádek %2: %3").arg(nazev).arg(radka).arg(duvod));
}

} // namespace

// Stops at the first setting that fails, returning its message and naming the field in `pole`. An
// empty result with `pole` at `Zadne` means that all the checks passed. Only options switched on
// are checked, and of the two number ranges only the one that this import will draw from.
QString ChybaNastaveniNacteni(const QSqlDatabase &db, const THX_F_DAVNAC02_Nastaveni &n, TDateTime den, TPoleNacteni &pole) {
  using hx::data::Podminka;
  const auto chyba = [&pole](TPoleNacteni p, const char *text) {
    pole = p;
    return QString::fromUtf8(text);
  };
  const auto platny = [&](const char *tabulka, const QString &kod) {
    QSqlRecord r;
    return hx::data::prvniRadekTabulky(db, QString::fromLatin1(tabulka),
                                       {Podminka::rovno(QStringLiteral("kod"), kod), Podminka::platnaKeDni(den)}, r);
  };
  pole = TPoleNacteni::Zadne;
  if (n.dokladyPriraditPracovisti) {
    if (n.pracoviste.trimmed().isEmpty())
      return chyba(TPoleNacteni::Pracoviste, "Pracoviště musí být vyplněné!");
    QSqlRecord r;
    // A workplace needs only to exist under its code, whereas the centre and the symbol must also
    // be valid on the day `den`.
    if (!hx::data::prvniRadek(db, QStringLiteral("select 1 from CisPracoviste where kod = ?"), {n.pracoviste.trimmed()}, r))
      return chyba(TPoleNacteni::Pracoviste, "Zadané pracoviště neexistuje!");
  }
  if (n.dokladyPriraditStredisku) {
    if (n.stredisko.trimmed().isEmpty())
      return chyba(TPoleNacteni::Stredisko, "Středisko musí být vyplněné!");
    if (!platny("CisStrediska", n.stredisko.trimmed()))
      return chyba(TPoleNacteni::Stredisko, "Zadané středisko neexistuje!");
  }
  if (n.dokladyPriraditPSymbolu) {
    if (n.psymbol.trimmed().isEmpty())
      return chyba(TPoleNacteni::PSymbol, "Pomocný symbol musí být vyplněný!");
    if (!platny("CisPomocneSymboly", n.psymbol.trimmed()))
      return chyba(TPoleNacteni::PSymbol, "Zadaný pomocný symbol neexistuje!");
  }
  if (n.precislovat) {
    if (n.precislovatOd == 0)
      return chyba(TPoleNacteni::PrecislovatOd, "Dolní mez číselné řady pro přečíslování dokladů musí být zadaná!");
    if (n.precislovatDo == 0)
      return chyba(TPoleNacteni::PrecislovatDo, "Horní mez číselné řady pro přečíslování dokladů musí být zadaná!");
    if (n.precislovatDo < n.precislovatOd)
      return chyba(TPoleNacteni::PrecislovatOd, "Chybně zadaná číselná řada pro přečíslování dokladů!");
  } else {
    // Without renumbering, the range for duplicates is required even if no duplicate turns up,
    // since that is known only while storing. Equal bounds pass: 500 to 500 is a range of one
    // number.
    if (n.duplicityOd == 0)
      return chyba(TPoleNacteni::DuplicityOd, "Dolní mez číselné řady pro přečíslování duplicitních dokladů musí být zadaná!");
    if (n.duplicityDo == 0)
      return chyba(TPoleNacteni::DuplicityDo, "Horní mez číselné řady pro přečíslování duplicitních dokladů musí být zadaná!");
    if (n.duplicityDo < n.duplicityOd)
      return chyba(TPoleNacteni::DuplicityOd, "Chybně zadaná číselná řada pro přečíslování duplicitních dokladů!");
  }
  if (n.soubory.isEmpty())
    return chyba(TPoleNacteni::Soubory, "Alespoň jeden soubor musí být vybraný!");
  return {};
}

TKontextZaznamu KontextZaznamuPraxe(const QSqlDatabase &db) {
  TKontextZaznamu k;
  // Without the data module or its loaded parameters, both fields keep their defaults instead of
  // failing.
  if (HX_F_DM && HX_F_DM->Akt_Parametry) {
    k.ic = HX_F_DM->Akt_Parametry->Rec_Parametry.ic;
    k.kdavkyVcetneCenovychAtributu = HX_F_DM->Akt_Parametry->Rec_Parametry.kdavkyVcetneCenovychAtributu;
  }
  // `Kody` and `KodyNah` are parallel lists: the same index means the same row. The `coalesce`
  // puts an empty text where there is no `kodNah`, so the pairs stay aligned.
  QSqlQuery q = spust(db, QStringLiteral("select kod, coalesce(kodNah, '') from CisNahrady order by kod"));
  while (q.next()) {
    k.Kody << q.value(0).toString();
    k.KodyNah << q.value(1).toString();
  }
  return k;
}

TNacteniDavek::TNacteniDavek(const QSqlDatabase &db, const THX_F_DAVNAC02_Nastaveni &nastaveni,
                             const TKontextZaznamu &kontext)
    : m_db(db), m_n(nastaveni) {
  m_k.Zaznamy = kontext;
  m_k.Aktualizovat = nastaveni.aktualizovat;
  m_k.Ciselniky = db;
}

QList<QByteArray> TNacteniDavek::PrectiRadky(const QString &soubor) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly))
    throw EHX_NacteniDavek(QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(soubor, f.errorString()));
  const QByteArray obsah = f.readAll();
  if (f.error() != QFileDevice::NoError)
    throw EHX_NacteniDavek(QStringLiteral("Soubor „%1“ nelze přečíst: %2").arg(soubor, f.errorString()));
  QList<QByteArray> radky = obsah.split('\n');
  // A file ending in a line break yields one empty piece after the last split, which is dropped.
  // Blank lines inside the file stay, because the line numbers in messages are counted from the
  // position in this list.
  if (!radky.isEmpty() && radky.last().isEmpty())
    radky.removeLast();
  for (QByteArray &r : radky) {
    if (r.endsWith('\r'))
      r.chop(1);
    r = TextLatin2NaWin1250(r);
  }
  return radky;
}

namespace {

// A procedure line of the open document, in the layout of its kind and release.
void pridejVykon(TNactenyDoklad &doklad, const QString &typ, const QByteArray &r, TKontextCteni &k) {
  // The releases since 07/2018 write the procedure line of 01 and 01s two characters longer (wider points).
  if (typ == QLatin1String("01")) {
    auto &d = static_cast<TDokladPoj_01 &>(doklad.Vyk);
    // Only a line of exactly 31 bytes is split by the newer layout; any other length goes to the
    // older one. The dental line below is told apart in the same way at 35.
    if (r.size() == 31)
      AddVykon_KDAVTXT_DR62_072018(d, RozlozVetuKDAVTXT_Vykon_01_DR62_072018(r), k);
    else
      AddVykon_KDAVTXT(d, RozlozVetuKDAVTXT_Vykon_01(r), k);
  } else if (typ == QLatin1String("01s")) {
    auto &d = static_cast<TDokladPoj_01s &>(doklad.Vyk);
    if (r.size() == 35)
      AddVykon_KDAVTXT_DR62_072018(d, RozlozVetuKDAVTXT_Vykon_01s_DR62_072018(r), k);
    else
      AddVykon_KDAVTXT(d, RozlozVetuKDAVTXT_Vykon_01s(r), k);
  } else if (typ == QLatin1String("06")) {
    AddVykon_KDAVTXT(static_cast<TDokladPoj_06 &>(doklad.Vyk), RozlozVetuKDAVTXT_Vykon_06(r), k);
  } else if (typ == QLatin1String("05")) {
    // Document 05 keeps its lines in `D05`, not in `Vyk` as the other kinds do.
    AddVykon_KDAVTXT(doklad.D05, RozlozVetuKDAVTXT_Vykon_05(r), k);
  }
}

// The header of a drug document, which follows the document it belongs to.
void pridejDokladLeciv(std::optional<TNactenyDoklad> &otevreny, const QString &dtyp, const QString &typ, const QString &nazev,
                       qint32 cislo, const QByteArray &r, const TRec_KDAV_CommDavka &davka) {
  // The batch type and the open document must agree: 98 with 01, 81 with 01s, 90 with 06. With no
  // document open `typ` is empty, so all three are false and the line is refused before `otevreny`
  // is dereferenced.
  const bool pod01 = dtyp == QLatin1String("98") && typ == QLatin1String("01");
  const bool pod01s = dtyp == QLatin1String("81") && typ == QLatin1String("01s");
  const bool pod06 = dtyp == QLatin1String("90") && typ == QLatin1String("06");
  if (!pod01 && !pod01s && !pod06)
    odmitniRadek(nazev, cislo, QStringLiteral("doklad léčiv nenásleduje doklad, ke kterému patří."));
  // The reference stays valid while the list of drug documents grows, because the header lies in
  // another member of the same document.
  const TRec_PojDoklady &hlava = otevreny->Vyk.Zahlavi.Rec_PojDoklady;
  TDokladPoj_Lec &l = otevreny->Leciva.emplace_back();
  if (pod01s)
    SetZahlavi_KDAVTXT(static_cast<TDokladPoj_03s &>(l), RozlozVetuKDAVTXT_Doklad_03s(r), davka, hlava);
  else
    SetZahlavi_KDAVTXT(static_cast<TDokladPoj_03 &>(l), RozlozVetuKDAVTXT_Doklad_03(r), davka, hlava);
}

// A drug line of the last drug document, by its length.
void pridejLecivo(std::optional<TNactenyDoklad> &otevreny, const QString &nazev, qint32 cislo, const QByteArray &r,
                  TKontextCteni &k) {
  if (!otevreny || otevreny->Leciva.empty())
    odmitniRadek(nazev, cislo, QStringLiteral("položka léčiva nenásleduje hlavičku dokladu léčiv."));
  // Drug lines always join the drug document opened last, so one lead document may carry several,
  // each with its own items.
  TDokladPoj_Lec &l = otevreny->Leciva.back();
  const qsizetype n = r.size();
  // A drug line of a length no layout has would lose an item of the bill: the file is refused instead.
  if (l.Zahlavi.Rec_PojDoklady.typdok == QLatin1String("03s")) {
    auto &d = static_cast<TDokladPoj_03s &>(l);
    if (n == 42)
      AddLecivo_KDAVTXT_DR6(d, RozlozVetuKDAVTXT_Lecivo_03s_DR6(r), k);
    else if (n == 44)
      AddLecivo_KDAVTXT_DR6_072006(d, RozlozVetuKDAVTXT_Lecivo_03s_DR6_072006(r), k);
    else
      odmitniRadek(nazev, cislo, QStringLiteral("položka léčiva má délku %1 znaků, očekává se 42 nebo 44.").arg(n));
  } else {
    auto &d = static_cast<TDokladPoj_03 &>(l);
    if (n == 38)
      AddLecivo_KDAVTXT_DR6(d, RozlozVetuKDAVTXT_Lecivo_03_DR6(r), k);
    else if (n == 40)
      AddLecivo_KDAVTXT_DR6_072006(d, RozlozVetuKDAVTXT_Lecivo_03_DR6_072006(r), k);
    else if (n == 45)
      AddLecivo_KDAVTXT_DR62_042012(d, RozlozVetuKDAVTXT_Lecivo_03_DR62_042012(r), k);
    else
      odmitniRadek(nazev, cislo, QStringLiteral("položka léčiva má délku %1 znaků, očekává se 38, 40 nebo 45.").arg(n));
  }
}

// The workplace, centre and symbol the settings give every document read.
void priradNastaveni(TRec_PojDoklady &h, const THX_F_DAVNAC02_Nastaveni &n) {
  // Runs for lead documents only; their drug documents take over the same three values when
  // stored. An option switched on with an empty value leaves what the file gave.
  if (n.dokladyPriraditPracovisti && !n.pracoviste.isEmpty())
    h.pracoviste = n.pracoviste;
  if (n.dokladyPriraditStredisku && !n.stredisko.isEmpty())
    h.stred = n.stredisko;
  if (n.dokladyPriraditPSymbolu && !n.psymbol.isEmpty())
    h.psymbol = n.psymbol;
}

} // namespace

// Walks the lines with at most one document open. The records D, A, E and P close it and the end
// of the file does too; A, E and P may open the next one, while the other known letters add to
// what is open. The batch header in `davka` stays in force until the next D line, and its type
// decides what an A line means.
QList<TNactenyDoklad> TNacteniDavek::PrectiDoklady(const QString &nazev, const QList<QByteArray> &radky) {
  QList<TNactenyDoklad> doklady;
  std::optional<TNactenyDoklad> otevreny;
  TRec_KDAV_CommDavka davka;
  const auto zavri = [&] {
    if (otevreny)
      doklady << std::move(*otevreny);
    // Moving the content out does not empty the optional itself; without the reset the document
    // would still count as open.
    otevreny.reset();
  };
  const auto otevri = [&](const char *typdok, qint32 radka) {
    otevreny.emplace();
    otevreny->typdok = QString::fromLatin1(typdok);
    otevreny->radka = radka;
  };
  const auto prirad = [&](TRec_PojDoklady &h) { priradNastaveni(h, m_n); };
  // What is passed over: a document of a kind or batch type the import does not take, its lines counted with it,
  // or a line that belongs to no document read.
  struct TVynechano {
    QString popis;
    int radku = 0;
  };
  QList<TVynechano> vynechano;
  bool vynechanyDoklad = false; ///< the lines that follow belong to the last document passed over
  const auto vynechejDoklad = [&](qint32 radka, const QString &co) {
    vynechano << TVynechano{QStringLiteral("Soubor „%1“, řádek %2: %3").arg(nazev).arg(radka).arg(co)};
    vynechanyDoklad = true;
  };
  const auto vynechejRadek = [&](qint32 radka, char typ) {
    // The flag is raised only together with a new entry in `vynechano`, so the list has a last
    // entry to count on.
    if (vynechanyDoklad) {
      ++vynechano.last().radku;
      return;
    }
    vynechano << TVynechano{QStringLiteral("Soubor „%1“, řádek %2: věta %3 nepatří k žádnému načítanému dokladu")
                                .arg(nazev)
                                .arg(radka)
                                .arg(QLatin1Char(typ))};
  };

  for (qsizetype i = 0; i < radky.size(); ++i) {
    const QByteArray &r = radky[i];
    const qint32 cislo = qint32(i + 1);
    // A blank line is skipped without closing the open document, and the test also protects the
    // reads of `r[0]` below.
    if (r.isEmpty())
      continue;
    const QString &dtyp = davka.dtyp;
    // A copy, not a reference, because closing the document inside the switch destroys the text it
    // comes from.
    const QString typ = otevreny ? otevreny->typdok : QString();
    try {
      // A header the import takes ends a document passed over.
      if (r[0] == 'D' || r[0] == 'E' || r[0] == 'P' ||
          (r[0] == 'A' && (dtyp == QLatin1String("98") || dtyp == QLatin1String("81"))))
        vynechanyDoklad = false;
      switch (r[0]) {
      case 'D':
        zavri();
        // A batch header of 88 bytes has its own layout. Both ways end in the same common record,
        // so the rest of the reading need not know which one it was.
        davka = r.size() == 88 ? PrevedKDAVNaCommDavka_Davka_DR62_012012(
                                     PrevedKDAVTXTNaKDAV_Davka_DR62_012012(RozlozVetuKDAVTXT_Davka_DR62_012012(r)))
                               : PrevedKDAVNaCommDavka_Davka(PrevedKDAVTXTNaKDAV_Davka(RozlozVetuKDAVTXT_Davka(r)));
        break;
      case 'A':
        zavri();
        if (dtyp == QLatin1String("98")) {
          otevri("01", cislo);
          SetZahlavi_KDAVTXT(static_cast<TDokladPoj_01 &>(otevreny->Vyk), RozlozVetuKDAVTXT_Doklad_01(r), davka);
        } else if (dtyp == QLatin1String("81")) {
          otevri("01s", cislo);
          SetZahlavi_KDAVTXT(static_cast<TDokladPoj_01s &>(otevreny->Vyk), RozlozVetuKDAVTXT_Doklad_01s(r), davka);
        } else {
          vynechejDoklad(cislo, QStringLiteral("doklad věty A v dávce typu „%1“ se nenačítá").arg(dtyp));
          // Leaves the switch before the settings are applied: no document is open here, so there
          // is no header to write them to. The V lines that follow are then counted with the
          // passed-over document.
          break;
        }
        prirad(otevreny->Vyk.Zahlavi.Rec_PojDoklady);
        break;
      case 'E': {
        zavri();
        otevri("06", cislo);
        // Kept in a variable because the split line is used twice, for the header and for the
        // number read below.
        const TRec_KDAVTXT_Doklad_06 txt = RozlozVetuKDAVTXT_Doklad_06(r);
        SetZahlavi_KDAVTXT(static_cast<TDokladPoj_06 &>(otevreny->Vyk), txt, davka);
        TRec_PojDoklady &h = otevreny->Vyk.Zahlavi.Rec_PojDoklady;
        prirad(h);
        // With this option on, a non-zero `ecdz` replaces the `stredZad` of the header; zero
        // leaves it as it was.
        if (m_n.ecdz) {
          const qint32 ecdz = PrevedKDAVTXTNaKDAV_Doklad_06(txt).ecdz;
          if (ecdz != 0)
            h.stredZad = QString::number(ecdz);
        }
        break;
      }
      case 'P':
        zavri();
        otevri("05", cislo);
        SetZahlavi_KDAVTXT(otevreny->D05, RozlozVetuKDAVTXT_Doklad_05(r), davka);
        prirad(otevreny->D05.Zahlavi.Rec_PojDoklady);
        break;
      case 'V':
        if (otevreny)
          pridejVykon(*otevreny, typ, r, m_k);
        else
          vynechejRadek(cislo, r[0]);
        break;
      case 'G':
        // An empty `typ` means that no document is open. Document 05 is kept apart because its G
        // line earns a note of its own, although the document itself is read.
        if (!typ.isEmpty() && typ != QLatin1String("05"))
          AddODiagnoza_KDAVTXT(otevreny->Vyk.ODiagnozy, RozlozVetuKDAVTXT_ODiagnoza(r));
        else if (typ == QLatin1String("05"))
          vynechano << TVynechano{QStringLiteral("Soubor „%1“, řádek %2: doklad 05 nemá další diagnózy, věta G se "
                                                 "nenačítá")
                                      .arg(nazev)
                                      .arg(cislo)};
        else
          vynechejRadek(cislo, r[0]);
        break;
      case 'N':
        if (typ == QLatin1String("05"))
          AddNahrada_KDAVTXT(otevreny->D05, RozlozVetuKDAVTXT_Nahrada_05(r), m_k);
        else if (!typ.isEmpty())
          AddNahrada_KDAVTXT(otevreny->Vyk.Nahrady, RozlozVetuKDAVTXT_Nahrada(r), m_k);
        else
          vynechejRadek(cislo, r[0]);
        break;
      case 'Z':
        // Drug documents do not close the lead but nest in it: in a batch of type 98 the lines A,
        // V, Z, L, L make one document with one procedure and one drug document of two items.
        pridejDokladLeciv(otevreny, dtyp, typ, nazev, cislo, r, davka);
        break;
      case 'L':
        pridejLecivo(otevreny, nazev, cislo, r, m_k);
        break;
      default:
        // A record of a document kind the import does not take (12, 14, 34, 36, 80…) heads what follows it.
        if (vynechanyDoklad)
          ++vynechano.last().radku;
        else
          vynechejDoklad(cislo, QStringLiteral("věta %1 (doklad, který se nenačítá)").arg(QLatin1Char(r[0])));
        break;
      }
    } catch (EKDAV_Chyba &e) {
      // Errors of the record format and of the database both leave as the import's own exception,
      // naming the file and the line.
      e.pridejKontext(QStringLiteral("Soubor „%1“, řádek %2").arg(nazev).arg(cislo));
      throw EHX_NacteniDavek(e.zprava());
    } catch (const EHX_Databaze &e) {
      odmitniRadek(nazev, cislo, e.zprava());
    }
  }
  zavri();
  // The notes are worded only now because their counts grow while reading: an entry with three
  // further lines ends in "ani jeho další věty (3)". A file that fails earlier adds none.
  for (const TVynechano &v : std::as_const(vynechano))
    Vynechane << v.popis + (v.radku ? QStringLiteral(", ani jeho další věty (%1)").arg(v.radku) : QString()) +
                     QLatin1Char('.');
  return doklady;
}

// Needs the transaction of the caller, so that the number chosen is still free when the row is
// inserted. With duplicates set to 500 to 599, number 120 stays 120 if the year has no such
// document; if it has, or if the file gave 0, the next number of the range is used. When
// renumbering, the file's number is never kept.
qint32 TNacteniDavek::cisloDokladu(qint16 rok, qint32 dokl) {
  TRec_CisRada rada;
  rada.hranice_od = m_n.precislovat ? m_n.precislovatOd : m_n.duplicityOd;
  rada.hranice_do = m_n.precislovat ? m_n.precislovatDo : m_n.duplicityDo;
  qint32 dalsi = 0;
  // Asked for even when the file's number may be kept, because the call also locks the numbering
  // before the check below. A full range matters only once a number from it is needed.
  const bool volna = hx::data::DalsiCisloDokladu(m_db, rok, rada, dalsi); // holds the year's numbering
  if (!m_n.precislovat && dokl > 0) {
    QSqlRecord r;
    if (!hx::data::prvniRadek(m_db, QStringLiteral("select 1 from PojDoklady where rok = ? and dokl = ?"), {rok, dokl}, r))
      return dokl;
  }
  // A full range gives no number at all: keeping the file's number could take one that is in use.
  if (!volna)
    throw EHX_NacteniDavek(
        QStringLiteral("Číselná řada %1 (%2 – %3) je vyčerpaná.")
            .arg(m_n.precislovat ? QStringLiteral("pro přečíslování dokladů") : QStringLiteral("pro duplicitní doklady"))
            .arg(rada.hranice_od)
            .arg(rada.hranice_do));
  return dalsi;
}

// Returns 0 for no patient: when linking is off, the number is empty or the register does not know
// it. Where several rows share the number, the one with the lowest id decides.
qint32 TNacteniDavek::pacientPodleCisla(const QString &cisPojist) {
  if (!m_n.dokladyPriraditPacientum || cisPojist.isEmpty())
    return 0;
  QSqlRecord r;
  if (!hx::data::prvniRadek(m_db, QStringLiteral("select pacId from KartotekaPojisteni where cisPojist = ? order by id limit 1"),
                            {cisPojist}, r))
    return 0;
  return r.value(0).toInt();
}

void TNacteniDavek::ulozHlavicku(TRec_PojDoklady &h) {
  h.id = QUuid::createUuid();
  // The columns of the requesting side are filled for document 06 only; for other kinds they are
  // stored as null, whatever the record holds.
  const bool s06 = h.typdok == QLatin1String("06");
  spust(m_db,
        QStringLiteral("insert into PojDoklady (id, pacId, pracoviste, rok, mesic, dokl, ldoklpo, typdok, charDok, icp, odb, "
                       "stred, psymbol, kodpoj, cispojist, icpZad, odbZad, stredZad, datZad, minDat, maxDat, druhPojisteni) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {guid(h.id), cisloPacienta(h.pacId), text(h.pracoviste), h.rok, h.mesic, h.dokl, h.ldoklpo, h.typdok,
         text(h.charDok), text(h.icp), text(h.odb), text(h.stred), text(h.psymbol), text(h.kodpoj), text(h.cispojist),
         text(s06 ? h.icpZad : QString()), text(s06 ? h.odbZad : QString()), text(s06 ? h.stredZad : QString()),
         datum(s06 ? h.datZad : TDateTime()), datum(h.minDat), datum(h.maxDat), text(h.druhPojisteni)});
}

void TNacteniDavek::ulozVykony(const TNactenyDoklad &d) {
  const QString sql = QStringLiteral("insert into PojVykony (id, rok, dokl, datVyk, kod, kva, zub, pocet, odb, body, bodyCiste, "
                                     "pma, porCis) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  if (d.typdok == QLatin1String("05")) {
    for (qint32 i = 0; i < d.D05.VykonyPocet; ++i) {
      const TRec_PojVykony05 &v = d.D05.Vykony[size_t(i)];
      // The id is made here rather than by the database because the diagnosis, insured number and
      // replacement stored next refer to the line by it.
      const QUuid id = QUuid::createUuid();
      spust(m_db, sql,
            {guid(id), v.rok, v.dokl, datum(v.datVyk), v.kod, text({}), text({}), v.pocet, text({}), v.body, v.bodyCiste,
             penize(v.pma), qint16(i + 1)});
      if (!v.dia.isEmpty())
        vlozDiagnozu(m_db, v.rok, v.dokl, "V", id, v.dia);
      if (!v.cisPojist.isEmpty())
        spust(m_db, QStringLiteral("insert into PojVykony05 (id, rok, dokl, idVyk, cisPojist) values (?, ?, ?, ?, ?)"),
              {guid(QUuid::createUuid()), v.rok, v.dokl, guid(id), v.cisPojist});
      if (!v.nah.isEmpty())
        vlozNahradu(m_db, v.rok, v.dokl, "V", id, v.nah);
    }
    return;
  }
  // The tooth columns are kept only for 01s, and the specialty for every kind but 06. `porCis`
  // numbers the lines from 1 in file order.
  const bool zubni = d.typdok == QLatin1String("01s");
  const bool sOdbornosti = d.typdok != QLatin1String("06");
  for (qint32 i = 0; i < d.Vyk.VykonyPocet; ++i) {
    const TRec_PojVykony &v = d.Vyk.Vykony[size_t(i)];
    const QUuid id = QUuid::createUuid();
    spust(m_db, sql,
          {guid(id), v.rok, v.dokl, datum(v.datVyk), v.kod, text(zubni ? v.kva : QString()), text(zubni ? v.zub : QString()),
           v.pocet, text(sOdbornosti ? v.odb : QString()), v.body, v.bodyCiste, penize(v.pma), qint16(i + 1)});
    if (!v.dia.isEmpty())
      vlozDiagnozu(m_db, v.rok, v.dokl, "V", id, v.dia);
  }
}

void TNacteniDavek::ulozLeciva(const TDokladPoj_Lec &l) {
  // The tooth columns belong to 03s alone. Year, number and `ldoklpo` are taken from each item, so
  // the caller must have set them before.
  const bool zubni = l.Zahlavi.Rec_PojDoklady.typdok == QLatin1String("03s");
  for (qint32 i = 0; i < l.LecivaPocet; ++i) {
    const TRec_PojLeciva &p = l.Leciva[size_t(i)];
    const QUuid id = QUuid::createUuid();
    spust(m_db,
          QStringLiteral("insert into PojLeciva (id, rok, dokl, ldoklpo, datLec, typKod, kod, kva, zub, zvl, mno, cena, porCis) "
                         "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          {guid(id), p.rok, p.dokl, p.ldoklpo, datum(p.datLec), p.typKod, p.kod, text(zubni ? p.kva : QString()),
           text(zubni ? p.zub : QString()), text(p.zvl), p.mno, penize(p.cena), qint16(i + 1)});
    if (!p.dia.isEmpty())
      vlozDiagnozu(m_db, p.rok, p.dokl, "L", id, p.dia);
  }
}

// The order matters: the dates fix the year, the year is needed for the number, and year and
// number must be in all the lines before any is inserted. If a step throws, the commit is not
// reached and neither the lead nor its drug documents are stored.
void TNacteniDavek::UlozDoklad(TNactenyDoklad &d) {
  hx::data::Transakce t(m_db);
  TRec_PojDoklady &h = d.zahlavi();
  const bool s05 = d.typdok == QLatin1String("05");
  if (s05)
    datumyDokladu(d.D05, h);
  else
    datumyDokladu(d.Vyk, h);
  h.dokl = cisloDokladu(h.rok, h.dokl);
  // A lead document points to itself; its drug documents get the same value below and so hang on
  // it.
  h.ldoklpo = h.dokl;
  if (s05) {
    QString cislo = d.D05.VykonyPocet > 0 ? d.D05.Vykony[0].cisPojist : QString();
    for (qint32 i = 0; i < d.D05.VykonyPocet; ++i) {
      TRec_PojVykony05 &v = d.D05.Vykony[size_t(i)];
      v.rok = h.rok;
      v.dokl = h.dokl;
      // The header gets an insured number only if all lines share it: A, A gives A, while A, B
      // gives an empty one. Once cleared it cannot come back, as an empty line matches it and any
      // other clears it again.
      if (v.cisPojist != cislo)
        cislo.clear();
    }
    h.cispojist = cislo;
  } else {
    for (qint32 i = 0; i < d.Vyk.VykonyPocet; ++i) {
      d.Vyk.Vykony[size_t(i)].rok = h.rok;
      d.Vyk.Vykony[size_t(i)].dokl = h.dokl;
    }
  }
  // Must follow the loop above, which is what sets the insured number of a document 05.
  h.pacId = pacientPodleCisla(h.cispojist);
  ulozHlavicku(h);
  // Document 05 has no diagnoses or replacements at header level here; it carries them on its
  // lines, where `ulozVykony` stores them.
  if (!s05) {
    if (!h.dia.isEmpty())
      vlozDiagnozu(m_db, h.rok, h.dokl, "H", {}, h.dia);
    for (qint32 i = 0; i < d.Vyk.ODiagnozy.Pocet; ++i)
      vlozDiagnozu(m_db, h.rok, h.dokl, "O", {}, d.Vyk.ODiagnozy.ODiagnozy[size_t(i)].dia);
  }
  ulozVykony(d);
  if (!s05)
    for (qint32 i = 0; i < d.Vyk.Nahrady.Pocet; ++i)
      vlozNahradu(m_db, h.rok, h.dokl, "H", {}, d.Vyk.Nahrady.Nahrady[size_t(i)].nah);
  for (TDokladPoj_Lec &l : d.Leciva) {
    TRec_PojDoklady &lh = l.Zahlavi.Rec_PojDoklady;
    datumyDokladu(l, lh);
    // A document hangs on its lead by year and number: drugs dated in another year keep the lead's period, or the
    // document would belong to no lead and never be billed.
    if (lh.rok != h.rok) {
      lh.rok = h.rok;
      lh.mesic = h.mesic;
    }
    // The lead is already inserted in this transaction, so its number counts as taken. If both had
    // 120 in the file and are not renumbered, the lead keeps 120 and the drug document gets one
    // from the range for duplicates.
    lh.dokl = cisloDokladu(lh.rok, lh.dokl);
    lh.ldoklpo = h.dokl;
    // Centre, symbol, patient and workplace come from the lead, which carries the settings and the
    // patient found.
    lh.stred = h.stred;
    lh.psymbol = h.psymbol;
    lh.pacId = h.pacId;
    lh.pracoviste = h.pracoviste;
    for (qint32 i = 0; i < l.LecivaPocet; ++i) {
      TRec_PojLeciva &p = l.Leciva[size_t(i)];
      p.rok = lh.rok;
      p.dokl = lh.dokl;
      p.ldoklpo = lh.ldoklpo;
    }
    ulozHlavicku(lh);
    ulozLeciva(l);
  }
  t.commit();
  // Counted after the commit, so a document that failed is not included; drug documents do not
  // count separately.
  ++UlozenoDokladu;
  if (h.pacId > 0) {
    // Marking the patient's insurance for a check is a courtesy: the document stands without it.
    try {
      // Sent after the commit, so an error here cannot take the document back. Patients without a
      // `rodCis` or already marked are left alone.
      spust(m_db, QStringLiteral("update Kartoteka set kontrolaPoj = 1 where id = ? and coalesce(rodCis, '') <> '' and "
                                 "coalesce(kontrolaPoj, 0) = 0"),
            {h.pacId});
    } catch (const EHX_Databaze &) {
    }
  }
}

// False means that the progress callback asked to stop, not that something failed; errors are
// thrown. Documents stored before the stop remain.
bool TNacteniDavek::NactiSoubory() {
  for (const QString &soubor : m_n.soubory) {
    const QString cesta = QDir(m_n.cesta).filePath(soubor);
    const QString nazev = QFileInfo(cesta).fileName();
    QList<TNactenyDoklad> doklady = PrectiDoklady(nazev, PrectiRadky(cesta));
    for (qsizetype i = 0; i < doklady.size(); ++i) {
      if (prubeh && !prubeh(nazev, int(i), int(doklady.size())))
        return false;
      TNactenyDoklad &d = doklady[i];
      // Remembered before storing, which may overwrite it with a new number: the message has to
      // quote the one the user finds in the file.
      const qint32 dokl = d.zahlavi().dokl;
      try {
        UlozDoklad(d);
      } catch (const EHX_NacteniDavek &e) {
        throw EHX_NacteniDavek(QStringLiteral("Soubor „%1“, doklad č. %2 (řádek %3) nebyl uložen: %4")
                                   .arg(nazev).arg(dokl).arg(d.radka).arg(e.zprava()));
      } catch (const EHX_Databaze &e) {
        throw EHX_NacteniDavek(QStringLiteral("Soubor „%1“, doklad č. %2 (řádek %3) nebyl uložen: %4")
                                   .arg(nazev).arg(dokl).arg(d.radka).arg(e.zprava()));
      }
    }
    // The closing call reports the file as complete. It comes even for a file with no documents,
    // as 0 of 0, and can still stop the import before the next file.
    if (prubeh && !prubeh(nazev, int(doklady.size()), int(doklady.size())))
      return false;
  }
  return true;
}

} // namespace hx::billing
