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

void ProtokolPrevodu::Pridej(const QString &radek) {
  QMutexLocker z(&m_zamek);
  m_radky << radek;
  ++m_zmena;
}

void ProtokolPrevodu::NahradPosledni(const QString &radek) {
  QMutexLocker z(&m_zamek);
  if (m_radky.isEmpty())
    m_radky << radek;
  else
    m_radky.last() = radek;
  ++m_zmena;
}

QStringList ProtokolPrevodu::radky() const {
  QMutexLocker z(&m_zamek);
  return m_radky;
}

quint64 ProtokolPrevodu::zmena() const {
  QMutexLocker z(&m_zamek);
  return m_zmena;
}

bool ProtokolPrevodu::Uloz(const QString &cesta) const {
  QFile f(cesta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  const QByteArray obsah = hx::text::zakoduj(radky().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                             hx::text::KodovaStranka::Win1250);
  return f.write(obsah) == obsah.size() && f.flush();
}

namespace {

const QString kPacienti = QStringLiteral("(select id from Kartoteka where prevod = 'HXDOS')");

qint64 pocet(const QSqlDatabase &db, const QString &sql) {
  QSqlQuery q = hx::data::spust(db, sql);
  return q.next() ? q.value(0).toLongLong() : 0;
}

/// The deletions of "Kartotéka + nálezy": the patients of earlier take-overs with everything recorded for them,
/// and what the take-overs added to other patients. Children before their parents.
QStringList mazaniKartoteky() {
  const QString p = kPacienti;
  const QString hlav = QStringLiteral("(select id from LabHlav where pacId in %1)").arg(p);
  const QString vysl = QStringLiteral("(select idz from LabVysl where idHlav in %1)").arg(hlav);
  return {
      QStringLiteral("delete from NalezyDiagnozy where nalezId in (select id from Nalezy where pacId in %1 or prevod = 'HXDOS')").arg(p),
      QStringLiteral("delete from NalezyUkony where nalezId in (select id from Nalezy where pacId in %1 or prevod = 'HXDOS')").arg(p),
      QStringLiteral("delete from Nalezy where pacId in %1 or prevod = 'HXDOS'").arg(p),
      QStringLiteral("delete from Dekursy where pacId in %1 or prevod = 'HXDOS'").arg(p),
      QStringLiteral("delete from Anamnezy where pacId in %1").arg(p),
      QStringLiteral("delete from ReceptyLeky where recId in (select id from Recepty where pacId in %1)").arg(p),
      QStringLiteral("delete from Recepty where pacId in %1").arg(p),
      QStringLiteral("delete from Zadanky where pacId in %1").arg(p),
      QStringLiteral("delete from MultimDok where pacId in %1").arg(p),
      QStringLiteral("delete from LabVyslMbioV where ida in (select ida from LabVyslMbioA where idz in %1)").arg(vysl),
      QStringLiteral("delete from LabVyslMbioA where idz in %1").arg(vysl),
      QStringLiteral("delete from LabVyslMbio where idz in %1").arg(vysl),
      QStringLiteral("delete from LabVyslNum where idz in %1").arg(vysl),
      QStringLiteral("delete from LabVyslText where idz in %1").arg(vysl),
      QStringLiteral("delete from LabVyslForm where idz in %1").arg(vysl),
      QStringLiteral("delete from LabVysl where idHlav in %1").arg(hlav),
      QStringLiteral("delete from LabHlav where pacId in %1").arg(p),
      QStringLiteral("delete from ElKomOut where pacId in %1").arg(p),
      QStringLiteral("delete from KartotekaPojisteni where pacId in %1 or prevod = 'HXDOS'").arg(p),
      QStringLiteral("delete from KartotekaRegistrace where pacId in %1 or prevod = 'HXDOS'").arg(p),
      QStringLiteral("delete from KartotekaEvidence where pacId in %1 or prevod = 'HXDOS'").arg(p),
      QStringLiteral("delete from Kartoteka where prevod = 'HXDOS'"),
  };
}

const char *const kTabulkyDokladu[] = {"PojDoklady34", "PojDoklady36", "PojDoklady", "PojVykony05", "PojVykony36",
                                       "PojVykony", "PojLeciva", "PojDiagnozy", "PojNahrady"};

bool existuje(const QString &adresar, const QString &soubor) { return QFileInfo::exists(QDir(adresar).filePath(soubor)); }

/// One file of a step: its protocol line, its progress, its end line, and its messages named after it.
class SouborBehu {
public:
  SouborBehu(ProtokolPrevodu &p, QString nazev) : m_p(p), m_nazev(std::move(nazev)) { m_p.Pridej(m_nazev); }
  std::function<void(int)> prubeh() {
    return [this](int n) { m_p.NahradPosledni(m_nazev + QStringLiteral(" nahrává se položka: ") + QString::number(n)); };
  }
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

void spustKroky(const QSqlDatabase &db, const NastaveniPrevoduDos &n, ProtokolPrevodu &protokol, ChybyPrevodu &chyby) {
  const QDir adr(n.adresar);
  const QStringList roky = PriponyRoku(n.adresar, n.dnes);
  const QString prac = n.pracoviste.left(10);

  if (n.kartoteka && n.smazatKartoteku)
    for (const QString &sql : mazaniKartoteky())
      hx::data::spust(db, sql);
  if (n.nalezy && n.smazatNalezy) {
    hx::data::spust(db, QStringLiteral("delete from NalezyDiagnozy where nalezId in (select id from Nalezy where prevod = 'HXDOS')"));
    hx::data::spust(db, QStringLiteral("delete from NalezyUkony where nalezId in (select id from Nalezy where prevod = 'HXDOS')"));
    hx::data::spust(db, QStringLiteral("delete from Nalezy where prevod = 'HXDOS'"));
    hx::data::spust(db, QStringLiteral("delete from Dekursy where prevod = 'HXDOS'"));
  }

  if (n.kartoteka) {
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
    for (const char *t : kTabulkyDokladu)
      hx::data::spust(db, QStringLiteral("delete from %1 where prevod = 'HXDOS'").arg(QLatin1String(t)));
    ImportDokladuDos doklady(db, prac);
    for (const QString &yy : roky) {
      const QString seznam = QStringLiteral("pjddok%1.txt").arg(yy);
      if (!existuje(n.adresar, seznam))
        continue;
      if (!doklady.NactiSeznam(seznam, NactiSoubor(adr.filePath(seznam))))
        continue;
      const int rok = RokZDvouCislic(yy.toInt(), n.dnes);
      for (int mesic = 1; mesic <= 12; ++mesic)
        for (DruhDokladuDos druh : {DruhDokladuDos::Pidv, DruhDokladuDos::Psdv, DruhDokladuDos::Pvdv, DruhDokladuDos::Pndv,
                                    DruhDokladuDos::Padv, DruhDokladuDos::Pcdv}) {
          const QString nazev = QStringLiteral("%1%2%3.txt").arg(Predpona(druh)).arg(mesic, 2, 10, QLatin1Char('0')).arg(yy);
          if (!existuje(n.adresar, nazev))
            continue;
          SouborBehu s(protokol, nazev);
          const QList<QByteArray> radky = NactiSoubor(adr.filePath(nazev));
          doklady.ImportDokladu(druh, nazev, radky, rok, mesic, s.prubeh());
          s.konec(QStringLiteral("OK"), druh == DruhDokladuDos::Pndv ? QStringLiteral(" - ") : QStringLiteral(", "),
                  radky.size());
        }
    }
    doklady.Dokonci();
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

PoctyMazani SpoctiMazani(const QSqlDatabase &db, const NastaveniPrevoduDos &n) {
  PoctyMazani p;
  const QString pac = kPacienti;
  if (n.kartoteka && n.smazatKartoteku) {
    p.pacientu = pocet(db, QStringLiteral("select count(*) from Kartoteka where prevod = 'HXDOS'"));
    p.zaznamu = pocet(db, QStringLiteral(
        "select (select count(*) from KartotekaEvidence where pacId in %1 or prevod = 'HXDOS') + "
        "(select count(*) from KartotekaPojisteni where pacId in %1 or prevod = 'HXDOS') + "
        "(select count(*) from KartotekaRegistrace where pacId in %1 or prevod = 'HXDOS') + "
        "(select count(*) from Anamnezy where pacId in %1) + (select count(*) from Recepty where pacId in %1) + "
        "(select count(*) from Zadanky where pacId in %1) + (select count(*) from MultimDok where pacId in %1) + "
        "(select count(*) from LabHlav where pacId in %1) + (select count(*) from ElKomOut where pacId in %1)")
                                  .arg(pac));
    p.nalezu = pocet(db, QStringLiteral("select (select count(*) from Nalezy where pacId in %1 or prevod = 'HXDOS') + "
                                        "(select count(*) from Dekursy where pacId in %1 or prevod = 'HXDOS')")
                             .arg(pac));
  } else if (n.nalezy && n.smazatNalezy) {
    p.nalezu = pocet(db, QStringLiteral("select (select count(*) from Nalezy where prevod = 'HXDOS') + "
                                        "(select count(*) from Dekursy where prevod = 'HXDOS')"));
  }
  if (n.kartoteka && existuje(n.adresar, QStringLiteral("medrep.txt")) && !n.smazatKartoteku)
    p.registraci = pocet(db, QStringLiteral("select count(*) from KartotekaRegistrace where prevod = 'HXDOS'"));
  if (n.doklady)
    p.dokladu = pocet(db, QStringLiteral("select count(*) from PojDoklady where prevod = 'HXDOS'"));
  return p;
}

QString OtazkaMazani(const PoctyMazani &p) {
  QStringList co;
  if (p.pacientu)
    co << QStringLiteral("pacienti z předchozího převodu: %1").arg(p.pacientu);
  if (p.zaznamu)
    co << QStringLiteral("jejich karty, pojištění, registrace a záznamy: %1").arg(p.zaznamu);
  if (p.nalezu)
    co << QStringLiteral("převedené nálezy a dekurzy: %1").arg(p.nalezu);
  if (p.registraci)
    co << QStringLiteral("převedené registrace (nahradí je nové): %1").arg(p.registraci);
  if (p.dokladu)
    co << QStringLiteral("převedené doklady pojišťovnám (nahradí je nové): %1").arg(p.dokladu);
  if (co.isEmpty())
    return {};
  return QStringLiteral("Před převodem budou smazány záznamy předchozích převodů z programu HX DOS:\n\n") +
         co.join(QLatin1Char('\n')) + QStringLiteral("\n\nZáznamy pořízené v HX zůstanou zachovány. Pokračovat?");
}

bool MaSouborNalezu(const QString &adresar) {
  static const QRegularExpression vzor(QStringLiteral("^mednal\\d\\d\\.txt$"));
  const QStringList soubory = QDir(adresar).entryList(QDir::Files);
  return std::any_of(soubory.begin(), soubory.end(), [](const QString &s) { return vzor.match(s).hasMatch(); });
}

VysledekPrevodu ProvedPrevodDos(const QSqlDatabase &db, const NastaveniPrevoduDos &n, ProtokolPrevodu &protokol) {
  VysledekPrevodu v;
  const QDir adr(n.adresar);
  try {
    ChybyPrevodu chyby(adr.filePath(QStringLiteral("chyby.txt")));
    hx::data::Transakce transakce(db);
    spustKroky(db, n, protokol, chyby);
    chyby.Zavri();
    transakce.commit();
    v.ok = v.potvrzeno = true;
  } catch (const ChybaSouboruDos &e) {
    v.chyba = e.zprava();
  } catch (const EHX_Databaze &e) {
    v.chyba = e.zprava();
  }
  if (!v.ok) {
    protokol.Pridej(QStringLiteral("Převod byl přerušen, databáze zůstala beze změny:"));
    protokol.Pridej(v.chyba);
  }
  if (!protokol.Uloz(adr.filePath(QStringLiteral("protokol.txt"))) && v.ok) {
    v.ok = false;
    v.chyba = QStringLiteral("Data byla převedena, ale protokol %1 nelze uložit.")
                  .arg(QDir::toNativeSeparators(adr.filePath(QStringLiteral("protokol.txt"))));
  }
  return v;
}

} // namespace hx::prevzeti
