// The accounts frame's headers and lines composed without its window.
#include "economics/sestaveni_uctu.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QLocale>
#include <QtCore/QUuid>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace hx::ucty {

QString PenizeUctu(Currency c) { return c.toString(2); }

Currency CtiPenizeUctu(const QString &t) {
  return Currency::parse(QString(t).remove(u' ').replace(u'.', u','), QLatin1Char(',')).value_or(Currency());
}

QString MnozstviUctu(double m) { return QLocale(QLocale::Czech).toString(m, 'f', 3); }

double CtiMnozstviUctu(const QString &t) { return QString(t).remove(u' ').replace(u',', u'.').toDouble(); }

QString TextCeniku(const TRec_Cenik &c) { return c.nazVar.isEmpty() ? c.naz : c.naz + QStringLiteral(", ") + c.nazVar; }

bool LekarUctu(const QString &icp, TDateTime datum, TRec_CisLek &lek) {
  lek = {};
  lek.kod_icl = icp.trimmed();
  lek.datz = datum;
  return !lek.kod_icl.isEmpty() && !datum.isNull() && NactiRec_CisLek(lek);
}

QString CisloPojistenceUctu(const TRec_Kartoteka &pac, TDateTime datum) {
  TRec_KartotekaPojisteni p{};
  p.pacId = pac.id;
  p.datz = datum;
  if (pac.id != 0 && NactiRec_KartotekaPojisteni(p) && !p.cisPojist.trimmed().isEmpty())
    return p.cisPojist.trimmed();
  return pac.rodCis.trimmed();
}

TRec_Ucty NoveZahlaviUctu(const QString &typ, const TRec_Kartoteka *pacient, const TRec_Ucty *zdroj) {
  TRec_Ucty z{};
  z.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
  z.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
  if (pacient) {
    z.pacId = pacient->id;
    z.cispojist = CisloPojistenceUctu(*pacient, KonecMesiceUctu(z));
  }
  z.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
  z.ordinace = HX_F_DM->Rec_Param_DokPoj.Ordinace;
  z.typUcet = typ;
  if (zdroj) {
    z.icp = zdroj->icp;
    z.odb = zdroj->odb;
    z.stred = zdroj->stred;
    z.kodMeny = zdroj->kodMeny;
  } else {
    z.icp = HX_F_DM->Rec_Param_DokPoj.ICP;
    z.stred = HX_F_DM->Rec_Param_DokPoj.Stredisko;
    TRec_CisLek lek;
    if (LekarUctu(z.icp, TDateTime::today(), lek)) {
      z.odb = lek.kod_odb;
      if (z.stred.isEmpty())
        z.stred = lek.kod_var;
    }
  }
  return z;
}

TRec_Ucty ZahlaviRegulacnihoPoplatku(const TRec_PojDoklady &doklad, const TRec_Kartoteka &pac) {
  TRec_Ucty z{};
  z.rok = HX_F_DM->Rec_Akt_Obdobi.rok;
  z.mesic = HX_F_DM->Rec_Akt_Obdobi.mesic;
  z.pacId = pac.id;
  TRec_KartotekaPojisteni p{};
  p.pacId = pac.id;
  p.datz = KonecMesiceUctu(z);
  z.cispojist = pac.id != 0 && NactiRec_KartotekaPojisteni(p) && !p.cisPojist.isEmpty() ? p.cisPojist : doklad.cispojist;
  z.typUcet = QStringLiteral("U");
  z.pracoviste = doklad.pracoviste;
  z.icp = doklad.icp;
  z.odb = doklad.odb;
  z.stred = doklad.stred;
  const TRec_Param_DokPoj &dp = HX_F_DM->Rec_Param_DokPoj;
  TRec_CisLek lek;
  if (doklad.pracoviste == HX_F_DM->Rec_Akt_Pracoviste.kod && doklad.icp == dp.ICP && doklad.stred == dp.Stredisko &&
      !dp.Ordinace.isEmpty())
    z.ordinace = dp.Ordinace;
  else if (LekarUctu(doklad.icp, KonecMesiceUctu(z), lek))
    z.ordinace = lek.ordinace;
  return z;
}

TRadekUctu RadekRegulacnihoPoplatku(const TRec_PojVykony &vykon, const TRec_Cenik &cenik) {
  TRadekUctu r;
  r.p.id = QUuid::createUuid();
  r.p.datPol = vykon.datVyk;
  r.p.typPol = cenik.typ;
  r.p.kodPol = cenik.kod;
  r.p.varPol = cenik.kodVar;
  r.p.textPol = TextCeniku(cenik);
  r.p.dphPol = cenik.dph;
  r.p.mnoPol = 1;
  r.p.trvaniPol = cenik.trvani;
  r.p.cenaPol = cenik.cena;
  r.p.regPopl = cenik.regPopl;
  r.p.zaloha = cenik.zaloha;
  SpocitejCenyPolozky(r.p, r.d);
  return r;
}

TRadekUctu KopieRadku(const TPolozkaUctu &polozka, const QString &typ) {
  TRadekUctu r{true, polozka.Polozka, polozka.Doklad};
  r.p.id = QUuid::createUuid();
  r.p.datPol = TDateTime::today();
  if (typ == QLatin1String("U"))
    SpocitejCenyPolozky(r.p, r.d);
  return r;
}

void DoplnRadekZCeniku(TRadekUctu &r, const TRec_Cenik &c, bool nova) {
  r.p.regPopl = c.regPopl;
  r.p.zaloha = c.zaloha;
  if (nova || r.p.trvaniPol == 0)
    r.p.trvaniPol = qint32(std::lround(c.trvani * r.p.mnoPol));
  r.p.dphPol = c.dph;
  SpocitejCenyPolozky(r.p, r.d);
}

void PrevezmiUlozenyRadek(TRadekUctu &r, const QList<TRadekUctu> &radky, bool nova, int i) {
  if (!nova && i >= 0) {
    r.p.id = radky.at(i).p.id;
    r.nova = radky.at(i).nova;
    r.p.trvaniPol = radky.at(i).p.trvaniPol;
  } else {
    r.p.id = QUuid::createUuid();
  }
}

void ZaradRadek(TRec_Ucty &zahlavi, QList<TRadekUctu> &radky, TRadekUctu r, const TRec_Cenik &c, bool nova, int i) {
  DoplnRadekZCeniku(r, c, nova);
  if ((nova && radky.isEmpty()) || (!nova && radky.size() == 1))
    zahlavi.kodMeny = c.kodMeny;
  if (nova)
    radky << r;
  else
    radky[i] = r;
  if (r.p.zaloha)
    zahlavi.zaloha = true;
  PrepocitejObdobi(zahlavi, radky);
}

void OdeberRadek(TRec_Ucty &zahlavi, QList<TRadekUctu> &radky, int i) {
  radky.removeAt(i);
  if (radky.isEmpty())
    zahlavi.kodMeny.clear();
}

QList<std::function<TChybaUctu()>> KontrolyZahlaviUctu(const TRec_Ucty &z, bool samostatny) {
  QList<std::function<TChybaUctu()>> kontroly;
  if (samostatny)
    kontroly << [z] { return KontrolaPracovisteUctu(z); } << [z] { return KontrolaOrdinaceUctu(z); };
  kontroly << [z] { return KontrolaCislaPojistenceUctu(false, z); } << [z] { return KontrolaICPUctu(z); }
           << [z] { return KontrolaOdbornostiUctu(z); } << [z] { return KontrolaStrediskaUctu(z); };
  return kontroly;
}

TOstatniPolozky OstatniPolozky(const QList<TRadekUctu> &radky, bool nova, int i) {
  TOstatniPolozky o;
  o.nova = nova;
  o.pocet = qint32(radky.size());
  for (int j = 0; j < radky.size(); ++j) {
    if (!nova && j == i)
      continue;
    const TDateTime d = radky.at(j).p.datPol;
    if (o.minDat.isNull() || d < o.minDat)
      o.minDat = d;
    if (o.maxDat.isNull() || o.maxDat < d)
      o.maxDat = d;
  }
  return o;
}

QList<TRadekUctu> UlozeneRadky(const QList<TPolozkaUctu> &polozky, bool precenit) {
  QList<TRadekUctu> radky;
  for (const TPolozkaUctu &p : polozky) {
    TRadekUctu r{false, p.Polozka, p.Doklad};
    if (precenit)
      SpocitejCenyPolozky(r.p, r.d);
    radky << r;
  }
  return radky;
}

bool NactiUcetSRadky(const QSqlDatabase &db, const QUuid &id, TRec_Ucty &z, TRec_UctyDoklady &d, QList<TRadekUctu> &radky) {
  hx::data::Transakce t(db);
  if (!NactiUcet(db, id, z, d)) {
    t.commit();
    return false;
  }
  const QList<TPolozkaUctu> pol = NactiPolozkyUctu(db, z.id);
  t.commit();
  radky = UlozeneRadky(pol, z.typUcet != QLatin1String("P") && d.cisDok == 0);
  return true;
}

TUcet_Ucet SestavUcet(const TRec_Ucty &zahlavi, const QList<TRadekUctu> &radky) {
  TUcet_Ucet u;
  u.SetZahlavi(zahlavi);
  for (const TRadekUctu &r : radky)
    u.AddPolozka(r.p, r.d);
  u.Zahlavi.zaloha = zahlavi.zaloha || std::any_of(radky.begin(), radky.end(), [](const TRadekUctu &r) { return r.p.zaloha; });
  return u;
}

TUcet_Plan SestavPlan(const TRec_Ucty &zahlavi, const QList<TRadekUctu> &radky) {
  TUcet_Plan u;
  u.SetZahlavi(zahlavi);
  for (const TRadekUctu &r : radky)
    u.AddPolozka(r.p, r.d);
  return u;
}

bool PacientDleCislaPojistence(const QSqlDatabase &db, const QString &cislo, TRec_Kartoteka &pacient) {
  QSqlRecord r;
  if (!hx::data::prvniRadek(db,
                            QStringLiteral("select k.id, k.titul, k.prijmeni, k.jmeno, k.titulZa from KartotekaPojisteni p "
                                           "join Kartoteka k on k.id = p.pacId where p.cisPojist = ? order by p.datz desc limit 1"),
                            {cislo}, r))
    return false;
  pacient.id = r.value(0).toInt();
  pacient.titul = r.value(1).toString();
  pacient.prijmeni = r.value(2).toString();
  pacient.jmeno = r.value(3).toString();
  pacient.titulZa = r.value(4).toString();
  return true;
}

TZamekUctu ZamkniUcetKUprave(hx::data::ZamekRadku &zamek, const QSqlDatabase &db, const QUuid &id, TRec_UctyDoklady &doklad) {
  bool ok = false;
  try {
    ok = zamek.zamkni([&] {
      QSqlRecord r;
      return hx::data::zamkniRadek(db, QStringLiteral("Ucty"), QStringLiteral("id"), id.toString(QUuid::WithoutBraces), r);
    });
  } catch (const EHX_Databaze &e) {
    if (!e.jeZamceno())
      throw;
  }
  if (!ok)
    return TZamekUctu::Obsazen;
  // The row as stored now: another workstation may have numbered it since it was shown.
  TRec_Ucty z;
  if (NactiUcet(db, id, z, doklad) && doklad.cisDok != 0 && z.typUcet == QLatin1String("U"))
    return TZamekUctu::Uzavren;
  return TZamekUctu::Zamcen;
}

void SeradRadky(QList<TRadekUctu> &radky) {
  std::stable_sort(radky.begin(), radky.end(), [](const TRadekUctu &a, const TRadekUctu &b) {
    const auto ka = std::make_tuple(a.p.datPol.toDate(), a.p.typPol, a.p.kodPol, a.p.lokPol);
    const auto kb = std::make_tuple(b.p.datPol.toDate(), b.p.typPol, b.p.kodPol, b.p.lokPol);
    return ka < kb;
  });
}

void PrepocitejObdobi(TRec_Ucty &zahlavi, const QList<TRadekUctu> &radky) {
  TDateTime max;
  for (const TRadekUctu &r : radky)
    if (max.isNull() || max < r.p.datPol)
      max = r.p.datPol;
  if (!max.isNull()) {
    zahlavi.rok = qint16(max.toDate().year());
    zahlavi.mesic = qint8(max.toDate().month());
  }
}

} // namespace hx::ucty
