// One run of the take-over from the DOS edition, window-free.
#include "takeover/beh_dos.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "takeover/chyby_prevodu.h"
#include "takeover/doklady_dos.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <QtSql/QSqlQuery>

namespace hx::prevzeti {

namespace {

// The first column of the first row, or 0 when the query gives no row, so that a caller can show
// it as a count straight away.
qint64 pocet(const QSqlDatabase &db, const QString &sql) {
  QSqlQuery q = hx::data::spust(db, sql);
  return q.next() ? q.value(0).toLongLong() : 0;
}

const QString kDos = QString::fromLatin1(kPrevodDos);

// These are the nine tables that ImportDokladuDos fills. A table added there must be added here
// too, or a second run would leave the first run's rows beside its own.
const char *const kTabulkyDokladu[] = {"PojDoklady34", "PojDoklady36", "PojDoklady", "PojVykony05", "PojVykony36",
                                       "PojVykony", "PojLeciva", "PojDiagnozy", "PojNahrady"};

bool existuje(const QString &adresar, const QString &soubor) { return QFileInfo::exists(QDir(adresar).filePath(soubor)); }

/// One file of a step: its protocol line, its progress, its end line, and its messages named after it.
class SouborBehu {
public:
  // The line is added here, and prubeh() and konec() then rewrite the protocol's last line.
  // Nothing else may add a protocol line between the construction and konec(), or that line would
  // be overwritten.
  SouborBehu(ProtokolPrevodu &p, QString nazev) : m_p(p), m_nazev(std::move(nazev)) { m_p.Pridej(m_nazev); }
  // The returned function holds this object's address, so it must not be called after the object
  // is gone. Every use below hands it to an import that ends before the object's scope does.
  std::function<void(int)> prubeh() {
    return [this](int n) { m_p.NahradPosledni(m_nazev + QStringLiteral(" nahrává se položka: ") + QString::number(n)); };
  }
  // The callers pass the number of lines read from the file, not the number of rows written to the
  // database.
  void konec(const QString &stav, const QString &oddelovac, qsizetype radku) {
    m_p.NahradPosledni(m_nazev + QStringLiteral(" - ") + stav + oddelovac + QStringLiteral("nahráno položek: ") +
                       QString::number(radku));
  }
  const QString &nazev() const { return m_nazev; }

private:
  ProtokolPrevodu &m_p;
  QString m_nazev;
};

QString stav(bool chyby) { return chyby ? QStringLiteral("chyby") : QStringLiteral("OK"); }

// The import and nenacteneRoku() both go through this list, so a kind left out here would be
// neither read nor reported by them.
constexpr DruhDokladuDos kDruhy[] = {DruhDokladuDos::Pidv, DruhDokladuDos::Psdv, DruhDokladuDos::Pvdv,
                                     DruhDokladuDos::Pndv, DruhDokladuDos::Padv, DruhDokladuDos::Pcdv};

// The month is padded to two digits: month 1 with yy "13" gives the prefix followed by "0113.txt".
QString nazevDokladu(DruhDokladuDos druh, int mesic, const QString &yy) {
  return Predpona(druh) + QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0')) + yy + QStringLiteral(".txt");
}

/// A document file the run does not read leaves its line in the protocol and in the error file, so that no
/// document is left out unseen.
void nenacteny(ProtokolPrevodu &protokol, ChybyPrevodu &chyby, const QString &soubor, const QString &duvod) {
  protokol.Pridej(soubor + QStringLiteral(" - nenačten: ") + duvod);
  chyby.Zapis(QStringLiteral("*Doklady* Soubor ") + soubor + QStringLiteral(" nenačten: ") + duvod);
}

/// The year's document files, when its list is missing or empty.
void nenacteneRoku(const QString &adresar, const QString &yy, const QString &duvod, ProtokolPrevodu &protokol,
                   ChybyPrevodu &chyby) {
  // All 72 possible names of the year (12 months by 6 kinds) are tried, and only files that exist
  // are reported.
  for (int mesic = 1; mesic <= 12; ++mesic)
    for (DruhDokladuDos druh : kDruhy)
      if (const QString nazev = nazevDokladu(druh, mesic, yy); existuje(adresar, nazev))
        nenacteny(protokol, chyby, nazev, duvod);
}

/// Files that look like document files but whose names are no kind, month and year the run reads.
void nenacteneNazvy(const QString &adresar, ProtokolPrevodu &protokol, ChybyPrevodu &chyby) {
  // The loose pattern picks the candidates and the strict one checks them: "pidv1313.txt" matches
  // the first but fails the second because there is no month 13, so it is reported.
  static const QRegularExpression podobny(QStringLiteral("^p.dv.*\\.txt$"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression platny(QStringLiteral("^p[a-z]dv(?:0[1-9]|1[0-2])\\d\\d\\.txt$"));
  for (const QString &soubor : QDir(adresar).entryList(QDir::Files, QDir::Name)) {
    if (!podobny.match(soubor).hasMatch())
      continue;
    // The strict pattern accepts any letter as the second character, so the first four characters
    // must also name a kind that DruhZNazvu knows.
    const auto druh = DruhZNazvu(QStringView(soubor).left(4));
    if (!platny.match(soubor).hasMatch() || !druh)
      nenacteny(protokol, chyby, soubor, QStringLiteral("název neodpovídá druhu dokladu, měsíci a roku (např. pidv0113.txt)"));
  }
}

// The order of the steps matters: the chosen deletions run first, and the patients are written
// before the documents and findings, which look for their patient in the card index.
void spustKroky(const QSqlDatabase &db, const NastaveniPrevoduDos &n, ProtokolPrevodu &protokol, ChybyPrevodu &chyby) {
  const QDir adr(n.adresar);
  const QStringList roky = PriponyRoku(n.adresar, n.dnes);
  const QString prac = n.pracoviste.left(10);

  if (n.kartoteka && n.smazatKartoteku)
    SmazKartotekuPrevodu(db, kDos);
  if (n.nalezy && n.smazatNalezy) {
    // The rows of the two dependent tables go before Nalezy, because they are found through the
    // marked rows there. Once those were deleted, the subquery would find nothing and the
    // dependent rows would stay.
    hx::data::spust(db, QStringLiteral("delete from NalezyDiagnozy where nalezId in (select id from Nalezy where prevod = 'HXDOS')"));
    hx::data::spust(db, QStringLiteral("delete from NalezyUkony where nalezId in (select id from Nalezy where prevod = 'HXDOS')"));
    hx::data::spust(db, QStringLiteral("delete from Nalezy where prevod = 'HXDOS'"));
    hx::data::spust(db, QStringLiteral("delete from Dekursy where prevod = 'HXDOS'"));
  }

  if (n.kartoteka) {
    // One set serves the files of all years, so a birth number met in one year's file is
    // recognised in the next one.
    RodnaCislaPrevodu videna;
    for (const QString &yy : roky) {
      const QString nazev = QStringLiteral("medpac%1.txt").arg(yy);
      if (!existuje(n.adresar, nazev))
        continue;
      SouborBehu s(protokol, nazev);
      const QList<QByteArray> radky = NactiSoubor(adr.filePath(nazev));
      const VysledekKartoteky v = ImportKartoteky(db, radky, prac, videna, chyby, SouborKroku{nazev, s.prubeh()});
      s.konec(stav(v.chyby), QStringLiteral(", "), radky.size());
    }
    // Old registrations are replaced only when this file exists, so a folder without it leaves
    // them as they are. SpoctiMazani() tests the same file for its count.
    if (existuje(n.adresar, QStringLiteral("medrep.txt"))) {
      SouborBehu s(protokol, QStringLiteral("medrep.txt"));
      const QList<QByteArray> radky = NactiSoubor(adr.filePath(s.nazev()));
      // The registrations of earlier take-overs are replaced; those made in HX stay, and one of the same
      // patient, start, insurer and doctor is not written twice.
      hx::data::spust(db, QStringLiteral("delete from KartotekaRegistrace where prevod = 'HXDOS'"));
      bool zapsany = false;
      ImportRegistraci(db, s.nazev(), radky, chyby, zapsany, s.prubeh());
      s.konec(stav(zapsany), QStringLiteral(", "), radky.size());
    }
  }

  if (n.doklady) {
    // Earlier document rows are deleted in every run with documents switched on, without a setting
    // of their own and even if the folder holds no document file.
    for (const char *t : kTabulkyDokladu)
      hx::data::spust(db, QStringLiteral("delete from %1 where prevod = 'HXDOS'").arg(QLatin1String(t)));
    // This must be built after the patient step, because its constructor loads the patients from
    // Kartoteka once and would not see any added later. One object serves all years.
    ImportDokladuDos doklady(db, prac);
    for (const QString &yy : roky) {
      const QString seznam = QStringLiteral("pjddok%1.txt").arg(yy);
      if (!existuje(n.adresar, seznam)) {
        // Without the list the year's documents have no source for their batch numbers, so none of
        // them is read and each existing file is reported instead.
        nenacteneRoku(n.adresar, yy, QStringLiteral("chybí seznam dokladů ") + seznam, protokol, chyby);
        continue;
      }
      if (!doklady.NactiSeznam(seznam, NactiSoubor(adr.filePath(seznam)))) {
        nenacteneRoku(n.adresar, yy, QStringLiteral("seznam dokladů ") + seznam + QStringLiteral(" je prázdný"), protokol, chyby);
        continue;
      }
      const int rok = RokZDvouCislic(yy.toInt(), n.dnes);
      for (int mesic = 1; mesic <= 12; ++mesic)
        for (DruhDokladuDos druh : kDruhy) {
          const QString nazev = nazevDokladu(druh, mesic, yy);
          if (!existuje(n.adresar, nazev))
            continue;
          SouborBehu s(protokol, nazev);
          const QList<QByteArray> radky = NactiSoubor(adr.filePath(nazev));
          doklady.ImportDokladu(druh, nazev, radky, rok, mesic, s.prubeh());
          // ImportDokladu is given no error file and returns no error flag, so the state is "OK"
          // whenever this line is reached.
          s.konec(QStringLiteral("OK"), druh == DruhDokladuDos::Pndv ? QStringLiteral(" - ") : QStringLiteral(", "),
                  radky.size());
        }
    }
    // The table writers are shared by all files, so they are told to write what they still hold
    // only once, after the last year.
    doklady.Dokonci();
    nenacteneNazvy(n.adresar, protokol, chyby);
  }

  if (n.nalezy)
    for (const QString &yy : roky) {
      const QString nazev = QStringLiteral("mednal%1.txt").arg(yy);
      if (!existuje(n.adresar, nazev))
        continue;
      SouborBehu s(protokol, nazev);
      const QList<QByteArray> radky = NactiSoubor(adr.filePath(nazev));
      bool zapsany = false;
      ImportNalezu(db, radky, prac, n.cilNalezu, chyby, zapsany, n.dnes, SouborKroku{nazev, s.prubeh()});
      s.konec(stav(zapsany), QStringLiteral(", "), radky.size());
    }

  if (n.vzory && existuje(n.adresar, QStringLiteral("medvzo.txt"))) {
    SouborBehu s(protokol, QStringLiteral("medvzo.txt"));
    const QList<QByteArray> radky = NactiSoubor(adr.filePath(s.nazev()));
    ImportVzoru(db, radky, prac, TDateTime::fromDate(n.dnes), SouborKroku{s.nazev(), s.prubeh()});
    s.konec(stav(false), QStringLiteral(", "), radky.size());
  }
}

} // namespace

// The conditions here mirror those of the deletions in spustKroky(). A change to one side must be
// made on the other, or the user is shown counts that differ from what the run deletes.
PoctyMazani SpoctiMazani(const QSqlDatabase &db, const NastaveniPrevoduDos &n) {
  PoctyMazani p;
  if (n.kartoteka && n.smazatKartoteku) {
    p = SpoctiMazaniKartoteky(db, kDos);
  } else if (n.nalezy && n.smazatNalezy) {
    // Findings and Dekursy rows are added into one number: 3 of the first and 4 of the second give
    // 7.
    p.nalezu = pocet(db, QStringLiteral("select (select count(*) from Nalezy where prevod = 'HXDOS') + "
                                        "(select count(*) from Dekursy where prevod = 'HXDOS')"));
  }
  // When the card index is deleted as well, the figures of SpoctiMazaniKartoteky stand and are not
  // overwritten here.
  if (n.kartoteka && existuje(n.adresar, QStringLiteral("medrep.txt")) && !n.smazatKartoteku)
    p.registraci = pocet(db, QStringLiteral("select count(*) from KartotekaRegistrace where prevod = 'HXDOS'"));
  if (n.doklady)
    p.dokladu = pocet(db, QStringLiteral("select count(*) from PojDoklady where prevod = 'HXDOS'"));
  return p;
}

bool MaSouborNalezu(const QString &adresar) {
  static const QRegularExpression vzor(QStringLiteral("^mednal\\d\\d\\.txt$"));
  const QStringList soubory = QDir(adresar).entryList(QDir::Files);
  return std::any_of(soubory.begin(), soubory.end(), [](const QString &s) { return vzor.match(s).hasMatch(); });
}

VysledekPrevodu ProvedPrevodDos(const QSqlDatabase &db, const NastaveniPrevoduDos &n, ProtokolPrevodu &protokol) {
  const QDir adr(n.adresar);
  return ProvedVTransakci(db, protokol, adr.filePath(QStringLiteral("protokol.txt")), [&] {
    // The error file is opened and closed inside the transaction's work, so a failure to create,
    // write or flush it throws there and counts as a failed step.
    ChybyPrevodu chyby(adr.filePath(QStringLiteral("chyby.txt")));
    spustKroky(db, n, protokol, chyby);
    chyby.Zavri();
  });
}

} // namespace hx::prevzeti
