// The three statistics of the insurer documents.
#include "reports/statistiky.h"

#include "core/common/HX_U_FCE_RC.h"
#include "core/data/HX_U_DM.h"
#include "core/data/prikazy.h"
#include "reports/vysledky_kodu.h"

#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

namespace hx::sestavy {

namespace {

// The columns every part of the derived tables takes from the document; `%1` is the line's alias, `%2` the
// alias of the document whose type counts.
const char *const kSloupceDokladu =
    "dok.pacId, dok.neplatny as dokNeplatny, %1.neplatny as radNeplatny, %2.typdok as typDok, dok.kodpoj as kodPoj, "
    "dok.icp, dok.stred, dok.psymbol, dok.odb, dok.pracoviste, dok.ordinace, dok.rok, dok.mesic";

const char *const kVykonDokladu = " from PojVykony vyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl";
/// A per-patient line of a document (05 or 36) with its procedure line and document.
const char *const kRadekPacienta =
    " from %1 p join PojVykony vyk on vyk.id = p.idVyk join PojDoklady dok on dok.rok = vyk.rok and dok.dokl = vyk.dokl";
/// The per-patient line names its own patient: the document has none and another insured number.
const char *const kVlastniPacient = "(coalesce(dok.pacId, 0) = 0 and coalesce(p.cisPojist, '') <> coalesce(dok.cispojist, ''))";

QString sloupce(const char *radek, const char *typDokladu = "dok") {
  return QString::fromLatin1(kSloupceDokladu).arg(QLatin1String(radek), QLatin1String(typDokladu));
}

/// The diagnoses of the procedure lines: those of the document on its lines, and those of each line.
QString zdrojDiagnoz() {
  const QString vyk = sloupce("vyk") + QStringLiteral(", ");
  const QString dia = QStringLiteral(", vyk.datVyk::date as datDia, btrim(d.dia) as dia, d.typ as typDia");
  const QString pacienta = QStringLiteral("select distinct ") + vyk + QStringLiteral("p.cisPojist") + dia +
                           QString::fromLatin1(kRadekPacienta) +
                           QStringLiteral(" join PojDiagnozy d on d.idVyk = vyk.id where ") + QLatin1String(kVlastniPacient) +
                           QStringLiteral(" and btrim(coalesce(d.dia, '')) <> ''");
  return QStringLiteral("(select distinct ") + vyk + QStringLiteral("dok.cispojist") + dia + QLatin1String(kVykonDokladu) +
         QStringLiteral(" join PojDiagnozy d on d.rok = dok.rok and d.dokl = dok.dokl and d.typ in ('H', 'O') where "
                        "btrim(coalesce(dok.cispojist, '')) <> '' and btrim(coalesce(d.dia, '')) <> '' union all ") +
         pacienta.arg(QStringLiteral("PojVykony05")) + QStringLiteral(" union all ") +
         pacienta.arg(QStringLiteral("PojVykony36")) + QStringLiteral(" union all select distinct ") + vyk +
         QStringLiteral("dok.cispojist") + dia + QLatin1String(kVykonDokladu) +
         QStringLiteral(" join PojDiagnozy d on d.idVyk = vyk.id where coalesce(dok.pacId, 0) <> 0 and "
                        "btrim(coalesce(dok.cispojist, '')) <> '' and btrim(coalesce(d.dia, '')) <> '')");
}

/// The code lines: procedures, per-patient procedures and transport, transport documents and the four product
/// kinds, one select each. A per-patient line is read once, with the insured number of the patient it names.
/// Every select names its columns, so each stands as the source of its own sums too.
QStringList vetveKodu() {
  const QString vyk = sloupce("vyk") + QStringLiteral(", ");
  // `%2` the code kind; `%1` stays for the per-patient table of kRadekPacienta.
  const QString kodVyk = QStringLiteral(", vyk.datVyk::date as datKod, vyk.kod, '%2'::text as typKod, ''::text as "
                                        "typKodCis, vyk.pocet::double precision as mnoz");
  const QString dokladu = QStringLiteral("select ") + vyk + QStringLiteral("dok.cispojist as cisPojist") + kodVyk +
                          QString::fromLatin1(kRadekPacienta) +
                          QStringLiteral(" where btrim(coalesce(dok.cispojist, '')) <> '' and not ") +
                          QLatin1String(kVlastniPacient);
  const QString pacienta = QStringLiteral("select ") + vyk + QStringLiteral("p.cisPojist") + kodVyk +
                           QString::fromLatin1(kRadekPacienta) + QStringLiteral(" where ") + QLatin1String(kVlastniPacient);
  QStringList v;
  v << QStringLiteral("select ") + vyk + QStringLiteral("dok.cispojist as cisPojist") + kodVyk.arg(QStringLiteral("VYK")) +
           QLatin1String(kVykonDokladu) + QStringLiteral(" where dok.typdok in ('01', '01s', '06')");
  v << dokladu.arg(QStringLiteral("PojVykony05"), QStringLiteral("VYK"));
  v << pacienta.arg(QStringLiteral("PojVykony05"), QStringLiteral("VYK"));
  v << dokladu.arg(QStringLiteral("PojVykony36"), QStringLiteral("DOP"));
  v << pacienta.arg(QStringLiteral("PojVykony36"), QStringLiteral("DOP"));
  v << QStringLiteral("select ") + vyk + QStringLiteral("dok.cispojist") + kodVyk.arg(QStringLiteral("DOP")) +
           QLatin1String(kVykonDokladu) +
           QStringLiteral(" where dok.typdok = '34' and btrim(coalesce(dok.cispojist, '')) <> ''");
  // Drug and material lines count by the type of the document their document is linked to.
  v << QStringLiteral("select ") + sloupce("lec", "dok1") +
           QStringLiteral(", dok.cispojist, lec.datLec::date as datKod, lec.kod, case lec.typKod when '1' then 'HVL' "
                          "when '2' then 'IVL' when '3' then 'PZT' else 'STO' end as typKod, case lec.typKod when '5' "
                          "then '4' else lec.typKod end as typKodCis, lec.mno::double precision as mnoz from PojLeciva "
                          "lec join PojDoklady dok on dok.rok = lec.rok and dok.dokl = lec.dokl left join PojDoklady "
                          "dok1 on dok1.rok = dok.rok and dok1.dokl = dok.ldoklpo where btrim(coalesce(dok.cispojist, "
                          "'')) <> '' and lec.typKod in ('1', '2', '3', '4', '5')");
  return v;
}

/// The selects of `vetveKodu` that hold the bulk of a year's lines: the procedures, the transport documents and the
/// products; the others read the per-patient lines of the irregular-care and transport documents.
const QList<qsizetype> &vetveSRadkyRoku() {
  static const QList<qsizetype> v{0, 5, 6};
  return v;
}

QString zdrojKodu() { return QLatin1Char('(') + vetveKodu().join(QLatin1String(" union all ")) + QLatin1Char(')'); }

/// The source of a statistic with its alias.
QString zdroj(TStatistika druh) {
  switch (druh) {
  case TStatistika::Osetreni: return QStringLiteral("V_PojOsetreni as ose");
  case TStatistika::Diagnozy: return zdrojDiagnoz() + QStringLiteral(" as dia");
  case TStatistika::Kody: return zdrojKodu() + QStringLiteral(" as kody");
  }
  return {};
}

QString alias(TStatistika druh) {
  switch (druh) {
  case TStatistika::Osetreni: return QStringLiteral("ose");
  case TStatistika::Diagnozy: return QStringLiteral("dia");
  case TStatistika::Kody: return QStringLiteral("kody");
  }
  return {};
}

QString sloupecData(TStatistika druh) {
  switch (druh) {
  case TStatistika::Osetreni: return QStringLiteral("ose.dat::date");
  case TStatistika::Diagnozy: return QStringLiteral("dia.datDia");
  case TStatistika::Kody: return QStringLiteral("kody.datKod");
  }
  return {};
}

/// The group's expression over the source; empty for the whole facility.
QString vyrazSkupiny(TStatistika druh, int trideni) {
  const QString a = alias(druh);
  switch (trideni) {
  case 1: return a + QStringLiteral(".kodPoj");
  case 2: return a + QStringLiteral(".icp");
  case 3: return a + QStringLiteral(".stred");
  case 4: return a + QStringLiteral(".psymbol");
  case 5: return a + QStringLiteral(".odb");
  case 6: return QStringLiteral("(lpad(%1.rok::text, 4, ' ') || '/' || lpad(%1.mesic::text, 2, '0'))").arg(a);
  default: return {};
  }
}

TPodminka podminky(TStatistika druh, const THX_F_REP72_Nastaveni &n, const THX_F_REP68_Nastaveni *o,
                   const TSkupinaStatistiky *skupina) {
  const QString a = alias(druh);
  const auto sl = [&a](const char *c) { return a + QLatin1Char('.') + QLatin1String(c); };
  TPodminky p;
  p.pridej(QStringLiteral("(coalesce(%1.dokNeplatny, 0) <> 1 and coalesce(%1.radNeplatny, 0) <> 1)").arg(a));
  p.pridej(PodminkaSeznamu(n.dokladyPoj, sl("typDok")));
  if (o) {
    // A document without a kind of insurance, or with blanks in it, is of kind "1".
    p.pridej(PodminkaSeznamu(o->druhyPojisteni,
                             QStringLiteral("coalesce(nullif(btrim(%1.druhPojisteni), ''), '1')").arg(a)));
  }
  p.pridej(PodminkaRozsahuText(n.pojistovny, sl("kodPoj")));
  p.pridej(PodminkaRozsahuText(n.lekari, sl("icp")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRICP"), sl("icp")));
  p.pridej(PodminkaRozsahuText(n.strediska, sl("stred")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRSTRED"), sl("stred")));
  p.pridej(PodminkaRozsahuText(n.psymboly, sl("psymbol")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPSYM"), sl("psymbol")));
  p.pridej(PodminkaRozsahuText(n.odbornosti, sl("odb")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRODB"), sl("odb")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRPRAC"), sl("pracoviste")));
  p.pridej(PodminkaDatovehoPrava(QStringLiteral("OPRORD"), sl("ordinace")));
  if (n.typ_vyberObdobi == 0)
    p.pridej(QStringLiteral("(%1.rok = ? and %1.mesic >= ? and %1.mesic <= ?)").arg(a),
             {int(n.rok), int(n.mesicOd), int(n.mesicDo)});
  else
    p.pridej(QStringLiteral("(%1 >= ? and %1 <= ?)").arg(sloupecData(druh)), {n.datumOd, n.datumDo});
  const QString v = vyrazSkupiny(druh, n.trideni);
  if (skupina && !v.isEmpty()) {
    if (skupina->prazdnyKod)
      p.pridej(QStringLiteral("(%1 is null or %1 = '')").arg(v));
    else
      p.pridej(QStringLiteral("(%1 = ?)").arg(v), {skupina->kod});
  }
  return p.spoj();
}

QString nazevSkupiny(const QSqlDatabase &db, int trideni, const QString &kod, const QDate &den) {
  const QString platny = QStringLiteral(" and datz::date <= ? and datu::date >= ? order by datz desc limit 1");
  switch (trideni) {
  case 1: return PrvniHodnota(db, QStringLiteral("select nazev from CisPojistovny where kodpoj = ? limit 1"), {kod});
  case 2: return PrvniHodnota(db, QStringLiteral("select naz from CisLekari where kod_icl = ?") + platny, {kod, den, den});
  case 3: return PrvniHodnota(db, QStringLiteral("select naz from CisStrediska where kod = ?") + platny, {kod, den, den});
  case 4:
    return PrvniHodnota(db, QStringLiteral("select naz from CisPomocneSymboly where kod = ?") + platny, {kod, den, den});
  case 5: return PrvniHodnota(db, QStringLiteral("select naz from CisVZP_Odbornosti where kod = ?") + platny, {kod, den, den});
  default: return {};
  }
}

QSqlQuery dotaz(const QSqlDatabase &db, TStatistika druh, const QString &sloupce, const QString &spojeni,
                const THX_F_REP72_Nastaveni &n, const THX_F_REP68_Nastaveni *o, const TSkupinaStatistiky *skupina,
                const QString &poradi = {}) {
  const TPodminka p = podminky(druh, n, o, skupina);
  return hx::data::spust(db,
                         QStringLiteral("select ") + sloupce + QStringLiteral(" from ") + zdroj(druh) + spojeni +
                             QStringLiteral(" where ") + p.sql + poradi,
                         p.hodnoty);
}

const QString kKartoteka = QStringLiteral(" left join Kartoteka kar on %1.pacId = kar.id");

/// The name of a row's patient key: the patient row when there is one, else the insured number.
QString klicPacienta(qint64 pacId, const QString &cisPojist) {
  return pacId > 0 ? QStringLiteral("P%1").arg(pacId) : QStringLiteral("C") + cisPojist;
}

} // namespace

QString TextTrideniStatistiky(int trideni) {
  static const char *const t[] = {"", "Pojišťovna", "IČL/IČP", "Středisko", "P.symbol", "Odbornost", "Období"};
  return trideni >= 0 && trideni <= 6 ? QString::fromUtf8(t[trideni]) : QString();
}

QString TextNazvuTrideniStatistiky(int trideni) {
  if (trideni == 6)
    return {};
  return trideni == 2 ? QStringLiteral("Jméno/Název") : QStringLiteral("Název");
}

QDate DatumZjistovaniStatistiky(const THX_F_REP72_Nastaveni &n) {
  if (n.typ_vyberObdobi == 0)
    return QDate(n.rok, n.mesicDo, PocetDnuMesice(n.rok, n.mesicDo));
  return n.datumDo;
}

QList<TSkupinaStatistiky> SkupinyStatistiky(const QSqlDatabase &db, TStatistika druh, const THX_F_REP72_Nastaveni &n,
                                            const THX_F_REP68_Nastaveni *o) {
  QList<TSkupinaStatistiky> v;
  const QString vyraz = vyrazSkupiny(druh, n.trideni);
  if (vyraz.isEmpty()) {
    TSkupinaStatistiky s;
    s.nazev = QStringLiteral("Celé zařízení");
    v << s;
    return v;
  }
  QSqlQuery q = dotaz(db, druh, QStringLiteral("distinct ") + vyraz + QStringLiteral(" as kod"), {}, n, o, nullptr,
                      QStringLiteral(" order by kod nulls first"));
  bool prazdna = false;
  while (q.next()) {
    TSkupinaStatistiky s;
    s.kod = q.value(0).toString();
    s.prazdnyKod = s.kod.isEmpty();
    if (s.prazdnyKod) {
      // NULL and the empty text make one group.
      if (prazdna)
        continue;
      prazdna = true;
      s.nazev = kNevyplneno;
    } else {
      s.nazev = nazevSkupiny(db, n.trideni, s.kod, n.datumZjistovani).left(50);
    }
    s.kod = s.kod.left(10);
    v << s;
  }
  return v;
}

TVekPohlavi VekAPohlavi(const QDate &datNar, const QString &pohlavi, const QString &cisPojist, const QDate &datumZjistovani) {
  TVekPohlavi v;
  QDate narozeni = datNar;
  TDateTime rc;
  if (!narozeni.isValid() && ZjistiDatumNarozeni(cisPojist, rc))
    narozeni = rc.toDate();
  // The zero date of the date arithmetic stands for an unknown birth date.
  if (!narozeni.isValid())
    narozeni = QDate(1899, 12, 30);
  if (narozeni < datumZjistovani) {
    v.vek = datumZjistovani.year() - narozeni.year();
    if (datumZjistovani.month() < narozeni.month() ||
        (datumZjistovani.month() == narozeni.month() && datumZjistovani.day() < narozeni.day()))
      --v.vek;
  }
  v.pohlavi = pohlavi.trimmed();
  if (v.pohlavi.isEmpty())
    v.pohlavi = ZjistiPohlaviRC(cisPojist);
  return v;
}

bool VPasmuVeku(const THX_F_REP72_Nastaveni &n, qint32 vek) { return !n.vyberVek || (n.vekOd <= vek && vek <= n.vekDo); }

bool SpocitejOsetreni(const QSqlDatabase &db, const THX_F_REP68_Nastaveni &n, const TSkupinaStatistiky *skupina,
                      TSkupinaStatistiky &soucty, const std::function<bool(int, int)> &konec) {
  // A patient is an insured number: its rows are read together, each day with one doctor a treatment of its
  // own, and the patient counted once at the end of its rows with the birth date and sex of its patient row.
  QSqlQuery q = dotaz(db, TStatistika::Osetreni,
                      QStringLiteral("rtrim(coalesce(ose.cisPojist, '')), coalesce(ose.icp, ''), ose.dat::date, "
                                     "coalesce(ose.pacId, 0), kar.datNar, kar.pohlavi"),
                      kKartoteka.arg(QStringLiteral("ose")), n, &n, skupina,
                      QStringLiteral(" order by 1, 2, 3, 4 desc"));
  const int pocet = q.size();
  QString pacient, icp;
  QDate den;
  bool prvni = true;
  qint32 osetreniPacienta = 0;
  QDate datNar;
  QString pohlavi;
  const auto uzavriPacienta = [&] {
    if (prvni || pacient.isEmpty() || osetreniPacienta == 0)
      return;
    const TVekPohlavi vp = VekAPohlavi(datNar, pohlavi, pacient, n.datumZjistovani);
    if (!VPasmuVeku(n, vp.vek))
      return;
    ++soucty.pacienti;
    soucty.muzi += vp.pohlavi == u"M";
    soucty.zeny += vp.pohlavi == u"F";
    soucty.osetreni += osetreniPacienta;
  };
  int radek = 0;
  while (q.next()) {
    const QString cp = q.value(0).toString();
    const QString ic = q.value(1).toString();
    const QDate d = q.value(2).toDate();
    const bool novyPacient = prvni || cp != pacient;
    if (novyPacient) {
      uzavriPacienta();
      pacient = cp;
      osetreniPacienta = 0;
      datNar = QDate();
      pohlavi.clear();
    }
    // The rows with a patient row come first within a day: their birth date and sex name the patient.
    if (!datNar.isValid())
      datNar = q.value(4).toDate();
    if (pohlavi.isEmpty())
      pohlavi = q.value(5).toString().trimmed();
    if (novyPacient || ic != icp || d != den) {
      if (cp.isEmpty()) {
        // Rows without an insured number are treatments of nobody: each by its own birth date.
        if (VPasmuVeku(n, VekAPohlavi(q.value(4).toDate(), q.value(5).toString(), cp, n.datumZjistovani).vek))
          ++soucty.osetreni;
      } else {
        ++osetreniPacienta;
      }
      icp = ic;
      den = d;
    }
    prvni = false;
    if (konec && konec(++radek, pocet))
      return false;
  }
  uzavriPacienta();
  return true;
}

qint32 SpocitejDiagnozy(const QSqlDatabase &db, const THX_F_REP72_Nastaveni &n, const TSkupinaStatistiky &skupina) {
  QSqlQuery q = dotaz(db, TStatistika::Diagnozy,
                      QStringLiteral("count(*), r.datNar, r.pohlavi, r.cisPojist from (select distinct dia.pacId, "
                                     "rtrim(coalesce(dia.cisPojist, '')) as cisPojist, kar.datNar, kar.pohlavi, dia.dia, "
                                     "cd.naz, dia.datDia"),
                      kKartoteka.arg(QStringLiteral("dia")) +
                          QStringLiteral(" left join lateral (select c.naz from CisVZP_Diagnozy c where c.kod = dia.dia "
                                         "and c.datz::date <= dia.datDia and dia.datDia <= c.datu::date order by c.datz "
                                         "desc limit 1) cd on true"),
                      n, nullptr, &skupina, QStringLiteral(") r group by 2, 3, 4"));
  qint32 pocet = 0;
  while (q.next())
    if (VPasmuVeku(n, VekAPohlavi(q.value(1).toDate(), q.value(2).toString(), q.value(3).toString(), n.datumZjistovani).vek))
      pocet += q.value(0).toInt();
  return pocet;
}

QList<TRadekDiagnozy> DiagnozySkupiny(const QSqlDatabase &db, const THX_F_REP72_Nastaveni &n,
                                      const TSkupinaStatistiky &skupina) {
  QSqlQuery q = dotaz(db, TStatistika::Diagnozy,
                      QStringLiteral("distinct coalesce(dia.pacId, 0), rtrim(coalesce(dia.cisPojist, '')), kar.datNar, "
                                     "kar.pohlavi, dia.dia, coalesce(cd.naz, ''), dia.datDia"),
                      kKartoteka.arg(QStringLiteral("dia")) +
                          QStringLiteral(" left join lateral (select c.naz from CisVZP_Diagnozy c where c.kod = dia.dia "
                                         "and c.datz::date <= dia.datDia and dia.datDia <= c.datu::date order by c.datz "
                                         "desc limit 1) cd on true"),
                      n, nullptr, &skupina, QStringLiteral(" order by 5, 6, 1, 2, 7"));
  QList<TRadekDiagnozy> v;
  // A patient counts once per diagnosis however its rows interleave.
  QSet<QString> pacienti;
  while (q.next()) {
    const QString cp = q.value(1).toString();
    const TVekPohlavi vp = VekAPohlavi(q.value(2).toDate(), q.value(3).toString(), cp, n.datumZjistovani);
    if (!VPasmuVeku(n, vp.vek))
      continue;
    const QString dia = q.value(4).toString().trimmed().left(5);
    const QString naz = q.value(5).toString().left(100);
    if (v.isEmpty() || v.last().dia != dia || v.last().nazDia != naz) {
      TRadekDiagnozy r;
      r.dia = dia;
      r.nazDia = naz;
      v << r;
      pacienti.clear();
    }
    const QString klic = klicPacienta(q.value(0).toLongLong(), cp);
    if (pacienti.contains(klic))
      continue;
    pacienti.insert(klic);
    TRadekDiagnozy &r = v.last();
    (vp.pohlavi == u"M" ? r.pocMuzi : vp.pohlavi == u"F" ? r.pocZeny : r.pocOstatni) += 1;
    ++r.pocCelkem;
  }
  return v;
}


namespace {

/// One aggregated row of the code pass: the lines of one group, code and patient kind with their quantity.
struct TRadekKodu {
  QString skupina;
  QString typKodCis;
  QString kod;
  QString nazKod;
  QDate datNar;
  QString pohlavi;
  QString cisPojist;
  double mnoz = 0;
  qint32 pocet = 0;
};

/// The columns the pass groups the lines by. A patient matters only through the age and sex the rules give:
/// the card's sex stands for itself, the birth date only when there is an age band, and the insured number only
/// where the card leaves one of them to it; so the lines of one code fall into a few rows per group. The card's
/// values are trimmed once per card, not once per line. `sPojistencem` false: lines whose card gives all it is
/// asked for, which need no insured number.
QString sloupceKodu(const THX_F_REP74_Nastaveni &n, bool sPojistencem = true) {
  const QString v = vyrazSkupiny(TStatistika::Kody, n.trideni);
  return (v.isEmpty() ? QStringLiteral("''") : QStringLiteral("coalesce(%1, '')").arg(v)) +
         QStringLiteral(" as g, kody.typKod, kody.typKodCis, kody.kod, kar.pohlavi, ") +
         (n.vyberVek ? QStringLiteral("kar.datNar") : QStringLiteral("null::timestamp")) +
         (sPojistencem ? QStringLiteral(" as datNar, case when kar.pohlavi is null") +
                             (n.vyberVek ? QStringLiteral(" or kar.datNar is null") : QString()) +
                             QStringLiteral(" then kody.cisPojist end as cisPojist")
                       : QStringLiteral(" as datNar, null::varchar as cisPojist"));
}

/// Lines whose card gives the sex (and the birth date for an age band), or the rest.
QString kartaStaci(const THX_F_REP74_Nastaveni &n, bool staci) {
  if (staci)
    return n.vyberVek ? QStringLiteral("(kar.pohlavi is not null and kar.datNar is not null)")
                      : QStringLiteral("(kar.pohlavi is not null)");
  return n.vyberVek ? QStringLiteral("(kar.pohlavi is null or kar.datNar is null)") : QStringLiteral("(kar.pohlavi is null)");
}

/// The passes are planned for their values every time: a plan kept for any period and document types expects a
/// few lines and sorts them all to group them.
constexpr bool kNaplanovatSHodnotami = false;

const QString kKartotekaKodu =
    QStringLiteral(" left join (select id, nullif(btrim(pohlavi, E' \\t\\r\\n'), '') as pohlavi, datNar from Kartoteka) "
                   "kar on kody.pacId = kar.id");

/// The code lines of the report summed by the columns of `sloupceKodu`, and by their day when `poDnech`: the
/// quantity, the lines, the first and the last day and the lines with a day. Over the union of the sources, with the
/// insured numbers in the key, the planner expected a group for almost every line and sorted the lines of the whole
/// year on disk to group them. So the sources that hold a year's lines (procedures, transport documents, products)
/// are each summed on their own, once for the lines whose card gives what the rules ask and once for the rest; the
/// few per-patient lines are summed together as they come. Every source split costs the planner a plan more.
TPodminka souhrnKodu(const THX_F_REP74_Nastaveni &n, const TSkupinaStatistiky *skupina, bool poDnech) {
  const TPodminka p = podminky(TStatistika::Kody, n, nullptr, skupina);
  const QString den = poDnech ? QStringLiteral(", kody.datKod") : QString();
  const QString skupiny =
      poDnech ? QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7, 8") : QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7");
  TPodminka v;
  QStringList casti;
  const auto cast = [&](const QString &zdroj, bool sPojistencem, const QString &karta) {
    casti << QStringLiteral("select ") + sloupceKodu(n, sPojistencem) + den +
                 QStringLiteral(", sum(kody.mnoz) as mnoz, count(*) as pocet, min(kody.datKod) as od, "
                                "max(kody.datKod) as doo, count(kody.datKod) as dny from ") +
                 zdroj + QStringLiteral(" as kody") + kKartotekaKodu + QStringLiteral(" where ") + p.sql + karta +
                 skupiny;
    v.hodnoty << p.hodnoty;
  };
  const QStringList vetve = vetveKodu();
  QStringList pacientu;
  for (qsizetype i = 0; i < vetve.size(); ++i) {
    if (!vetveSRadkyRoku().contains(i)) {
      pacientu << vetve[i];
      continue;
    }
    const QString zdroj = QLatin1Char('(') + vetve[i] + QLatin1Char(')');
    cast(zdroj, false, QStringLiteral(" and ") + kartaStaci(n, true));
    cast(zdroj, true, QStringLiteral(" and ") + kartaStaci(n, false));
  }
  cast(QLatin1Char('(') + pacientu.join(QLatin1String(" union all ")) + QLatin1Char(')'), true, {});
  v.sql = QStringLiteral("(select a.g, a.typKod, a.typKodCis, a.kod, a.pohlavi, a.datNar, a.cisPojist") +
          (poDnech ? QStringLiteral(", a.datKod") : QString()) +
          QStringLiteral(", sum(a.mnoz) as mnoz, sum(a.pocet)::bigint as pocet, min(a.od) as od, max(a.doo) as doo, "
                         "sum(a.dny)::bigint as dny from (") +
          casti.join(QLatin1String(" union all ")) + QStringLiteral(") a") + skupiny + QLatin1Char(')');
  return v;
}

/// The insured number as the rules read it: without the trailing blanks.
QString cisPojistKodu(const QVariant &v) {
  QString t = v.toString();
  while (t.endsWith(QLatin1Char(' ')))
    t.chop(1);
  return t;
}

/// The names one code had in the codebook, the latest beginning first.
struct TNazevKodu {
  QDate od;
  QDate doo;
  QString naz;
};

QString nazevKoduKeDni(const QList<TNazevKodu> &nazvy, const QDate &den) {
  for (const TNazevKodu &z : nazvy)
    if (z.od <= den && den <= z.doo)
      return z.naz;
  return {};
}

/// The name of a code over the days from `od` to `doo` when it is one name all along; false when the codebook
/// changes it in between (a day without a date has no name).
bool jedenNazevKodu(const QList<TNazevKodu> &nazvy, const QDate &od, const QDate &doo, bool denBezData, QString &naz) {
  naz = od.isValid() ? nazevKoduKeDni(nazvy, od) : QString();
  if (denBezData && !naz.isEmpty())
    return false;
  if (!od.isValid())
    return true;
  // The name can change only where a period begins or the day after one ends.
  for (const TNazevKodu &z : nazvy)
    for (const QDate &hranice : {z.od, z.doo.addDays(1)})
      if (od < hranice && hranice <= doo && nazevKoduKeDni(nazvy, hranice) != naz)
        return false;
  return true;
}

/// A server array literal of texts.
QString poleTextu(const QStringList &texty) {
  QString t = QStringLiteral("{");
  for (const QString &x : texty) {
    if (t.size() > 1)
      t += QLatin1Char(',');
    t += QLatin1Char('"');
    for (const QChar c : x) {
      if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
        t += QLatin1Char('\\');
      t += c;
    }
    t += QLatin1Char('"');
  }
  return t + QLatin1Char('}');
}

/// The pass with the names of the codes taken on the client: the server sums each code over all its days, and
/// the codebook rows of the codes read give the name, as long as a code keeps one name over the days of its
/// lines and within its row of the report. False when some code does not; `v` is then incomplete.
bool radkyKoduSJednimNazvem(const QSqlDatabase &db, const THX_F_REP74_Nastaveni &n, const TSkupinaStatistiky *skupina,
                            QList<TRadekKodu> &v) {
  struct TSouhrn {
    TRadekKodu r;
    QString typKod;
    QDate od, doo;
    bool denBezData = false;
  };
  QList<TSouhrn> souhrny;
  QHash<QString, QSet<QString>> kodyDruhu;
  {
    const TPodminka p = souhrnKodu(n, skupina, false);
    QSqlQuery q = hx::data::spustPrikaz(
        db,
        QStringLiteral("select s.g, s.typKod, s.typKodCis, s.kod, s.pohlavi, s.datNar, s.cisPojist, s.mnoz, s.pocet, "
                       "s.od, s.doo, s.dny from ") +
            p.sql + QStringLiteral(" s order by 1, 3, 4"),
        p.hodnoty, kNaplanovatSHodnotami);
    while (q.next()) {
      TSouhrn s;
      s.r.skupina = q.value(0).toString();
      s.typKod = q.value(1).toString();
      s.r.typKodCis = q.value(2).toString();
      s.r.kod = q.value(3).toString();
      s.r.pohlavi = q.value(4).toString();
      s.r.datNar = q.value(5).toDate();
      s.r.cisPojist = cisPojistKodu(q.value(6));
      s.r.mnoz = q.value(7).toDouble();
      s.r.pocet = q.value(8).toInt();
      s.od = q.value(9).toDate();
      s.doo = q.value(10).toDate();
      s.denBezData = q.value(11).toInt() < s.r.pocet;
      kodyDruhu[s.typKod].insert(s.r.kod);
      souhrny << s;
    }
  }
  QHash<QString, QList<TNazevKodu>> nazvy; // by kind and code
  const auto klic = [](const QString &typKod, const QString &kod) { return typKod + QLatin1Char('\x1f') + kod; };
  for (auto d = kodyDruhu.cbegin(); d != kodyDruhu.cend(); ++d) {
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select kod, datz::date, datu::date, coalesce(naz, '') from "
                                                 "V_CisVZP_Zdroje where typKod = ? and kod = any(?::text[]) order by kod, "
                                                 "datz desc"),
                                  {d.key(), poleTextu(QStringList(d.value().cbegin(), d.value().cend()))});
    while (q.next())
      nazvy[klic(d.key(), q.value(0).toString())] << TNazevKodu{q.value(1).toDate(), q.value(2).toDate(), q.value(3).toString()};
  }
  v.clear();
  for (TSouhrn &s : souhrny) {
    if (!jedenNazevKodu(nazvy.value(klic(s.typKod, s.r.kod)), s.od, s.doo, s.denBezData, s.r.nazKod))
      return false;
    // A procedure and a transport code of one code in one group under two names: two rows ordered by name.
    if (!v.isEmpty() && v.last().skupina == s.r.skupina && v.last().typKodCis == s.r.typKodCis &&
        v.last().kod == s.r.kod && v.last().nazKod != s.r.nazKod)
      return false;
    v << s.r;
  }
  return true;
}

/// The pass with the names taken on the server, day by day: for codes whose name changes within the report.
QList<TRadekKodu> radkyKoduPoDnech(const QSqlDatabase &db, const THX_F_REP74_Nastaveni &n,
                                   const TSkupinaStatistiky *skupina) {
  const TPodminka p = souhrnKodu(n, skupina, true);
  QSqlQuery q = hx::data::spustPrikaz(
      db,
      QStringLiteral("select a.g, a.typKodCis, a.kod, coalesce(cisZdr.naz, ''), a.pohlavi, a.datNar, a.cisPojist, "
                     "sum(a.mnoz), sum(a.pocet) from ") +
          p.sql + QStringLiteral(" a left join lateral (select z.naz from V_CisVZP_Zdroje z "
                         "where z.typKod = a.typKod and z.kod = a.kod and z.datz::date <= a.datKod and a.datKod <= "
                         "z.datu::date order by z.datz desc limit 1) cisZdr on true group by 1, 2, 3, 4, 5, 6, 7 order "
                         "by 1, 2, 3, 4"),
      p.hodnoty, kNaplanovatSHodnotami);
  QList<TRadekKodu> v;
  while (q.next()) {
    TRadekKodu r;
    r.skupina = q.value(0).toString();
    r.typKodCis = q.value(1).toString();
    r.kod = q.value(2).toString();
    r.nazKod = q.value(3).toString();
    r.pohlavi = q.value(4).toString();
    r.datNar = q.value(5).toDate();
    r.cisPojist = cisPojistKodu(q.value(6));
    r.mnoz = q.value(7).toDouble();
    r.pocet = q.value(8).toInt();
    v << r;
  }
  return v;
}

} // namespace

TKodyStatistiky KodyStatistiky(const QSqlDatabase &db, const THX_F_REP74_Nastaveni &n, const TSkupinaStatistiky *skupina) {
  QList<TRadekKodu> radky;
  if (!radkyKoduSJednimNazvem(db, n, skupina, radky))
    radky = radkyKoduPoDnech(db, n, skupina);
  TKodyStatistiky v;
  const bool celek = skupina || vyrazSkupiny(TStatistika::Kody, n.trideni).isEmpty();
  if (celek) {
    if (skupina) {
      v.skupiny << *skupina;
      v.skupiny.last().osetreni = 0;
    } else {
      v.skupiny << TSkupinaStatistiky{};
      v.skupiny.last().nazev = QStringLiteral("Celé zařízení");
    }
    v.kody << QList<TRadekKoduStatistiky>{};
  }
  QString skupinaRadku;
  for (const TRadekKodu &r : radky) {
    if (!celek && (v.skupiny.isEmpty() || r.skupina != skupinaRadku)) {
      // The groups come in the order of their codes; a missing value and the empty text make one.
      skupinaRadku = r.skupina;
      TSkupinaStatistiky s;
      s.prazdnyKod = r.skupina.isEmpty();
      s.nazev = s.prazdnyKod ? kNevyplneno : nazevSkupiny(db, n.trideni, r.skupina, n.datumZjistovani).left(50);
      s.kod = r.skupina.left(10);
      v.skupiny << s;
      v.kody << QList<TRadekKoduStatistiky>{};
    }
    const TVekPohlavi vp = VekAPohlavi(r.datNar, r.pohlavi, r.cisPojist, n.datumZjistovani);
    if (!VPasmuVeku(n, vp.vek))
      continue;
    v.skupiny.last().osetreni += r.pocet;
    QList<TRadekKoduStatistiky> &kody = v.kody.last();
    const QString kod = r.kod.left(7);
    const QString naz = r.nazKod.left(100);
    if (kody.isEmpty() || kody.last().kod != kod || kody.last().nazKod != naz) {
      TRadekKoduStatistiky k;
      k.typKod = r.typKodCis.left(1);
      k.kod = kod;
      k.nazKod = naz;
      kody << k;
    }
    TRadekKoduStatistiky &k = kody.last();
    (vp.pohlavi == u"M" ? k.pocMuzi : vp.pohlavi == u"F" ? k.pocZeny : k.pocOstatni) += r.mnoz;
    k.pocCelkem += r.mnoz;
  }
  return v;
}

qint32 SpocitejKody(const QSqlDatabase &db, const THX_F_REP74_Nastaveni &n, const TSkupinaStatistiky &skupina) {
  return KodyStatistiky(db, n, &skupina).skupiny.first().osetreni;
}

QList<TRadekKoduStatistiky> KodySkupiny(const QSqlDatabase &db, const THX_F_REP74_Nastaveni &n,
                                        const TSkupinaStatistiky &skupina) {
  return KodyStatistiky(db, n, &skupina).kody.first();
}

QString TextVyberuStatistiky(const THX_F_REP72_Nastaveni &n, const THX_F_REP68_Nastaveni *o) {
  TTextVyberu r;
  if (n.typ_vyberObdobi == 0)
    r.radek(QStringLiteral("Výběr období: Rok: %1 Měsíc - od: %2 do: %3").arg(n.rok).arg(n.mesicOd).arg(n.mesicDo));
  else
    r.radek(QStringLiteral("Výběr období: Datum - od: ") + n.datumOd.toString(QStringLiteral("d.M.yyyy")) +
            QStringLiteral(" do: ") + n.datumDo.toString(QStringLiteral("d.M.yyyy")));
  r.hodnota("Výběr typů dokladů: ", n.dokladyPoj.join(QStringLiteral(", ")));
  if (o)
    r.hodnota("Výběr druhů pojištění: ", o->druhyPojisteni.join(QStringLiteral(", ")));
  r.pravo("Výběr pracovišť dle oprávnění: ", "OPRPRAC");
  r.pravo("Výběr ordinací dle oprávnění: ", "OPRORD");
  r.hodnota("Výběr pojišťoven: ", n.pojistovny);
  r.pravo("Výběr lékařů dle oprávnění: ", "OPRICP");
  r.hodnota("Výběr lékařů: ", n.lekari);
  r.pravo("Výběr středisek dle oprávnění: ", "OPRSTRED");
  r.hodnota("Výběr středisek: ", n.strediska);
  r.pravo("Výběr pomocných symbolů dle oprávnění: ", "OPRPSYM");
  r.hodnota("Výběr pomocných symbolů: ", n.psymboly);
  r.pravo("Výběr odborností dle oprávnění: ", "OPRODB");
  r.hodnota("Výběr odborností: ", n.odbornosti);
  if (n.vyberVek)
    r.radek(QStringLiteral("Výběr věkové skupiny pacientů: %1 - %2").arg(n.vekOd).arg(n.vekDo));
  return r.text();
}

} // namespace hx::sestavy
