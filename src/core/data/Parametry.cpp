// Reading and writing the practice parameters: every name, its conversion and its default.
#include "core/data/Parametry.h"

#include "core/data/HX_U_DM.h"
#include "core/common/HX_U_FCE_Cisla.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include <iterator>
#include <limits>

QString TParametry::IZipVychoziAdresa;

TDatoveRozhrani VychoziDatoveRozhrani(const QDate &den) {
  return den <= QDate(2024, 12, 31) ? DatoveRozhrani_DR62_072024 : DatoveRozhrani_DR62_012025;
}

namespace {

enum class Druh {
  Text,
  Cele32,
  Cele16,
  Logicka,
  Rozhrani,   ///< TDatoveRozhrani stored as ordinal + 1
  Aktualizace ///< an update flag, read leniently
};

struct Parametr {
  const char *nazev;
  Druh druh;
  void *(*pole)(TRec_Parametry &);
  bool vychoziPriChybe = false; ///< an update flag whose stored text is not a Boolean
  bool zapisovat = true;
};

#define HX_PAR(nazev, druh, pole) Parametr{nazev, Druh::druh, [](TRec_Parametry &r) -> void * { return &r.pole; }}
#define HX_AKT(nazev, pole, priChybe)                                                                    \
  Parametr{nazev, Druh::Aktualizace, [](TRec_Parametry &r) -> void * { return &r.pole; }, priChybe}

// In the order in which they are written.
const Parametr kParametry[] = {
    HX_PAR("ic", Text, ic),
    HX_PAR("dic", Text, dic),
    HX_PAR("dicSkupina", Text, dicSkupina),
    HX_PAR("nazev", Text, nazev),
    HX_PAR("doplnujiciNazev", Text, doplnujiciNazev),
    HX_PAR("ulice", Text, ulice),
    HX_PAR("psc", Text, psc),
    HX_PAR("obec", Text, obec),
    HX_PAR("stat", Text, stat),
    HX_PAR("rejstrik", Text, rejstrik),
    HX_PAR("b_kod", Text, banka.b_kod),
    HX_PAR("b_nazev", Text, banka.b_nazev),
    HX_PAR("b_ucet", Text, banka.b_ucet),
    HX_PAR("b_sidlo", Text, banka.b_sidlo),
    HX_PAR("b_dnysp", Cele32, banka.b_dnysp),
    HX_PAR("b_oznaceniPrikazce", Text, banka.b_oznaceniPrikazce),
    HX_PAR("b_oznaceniUctuPrikazce", Text, banka.b_oznaceniUctuPrikazce),
    HX_PAR("fakZaokrouhlovani", Cele16, fakturace.fakZaokrouhlovani),
    HX_PAR("fakRok", Logicka, fakturace.fakRok),
    HX_PAR("fakKodPoj", Logicka, fakturace.fakKodPoj),
    HX_PAR("fakRozsah", Cele32, fakturace.fakRozsah),
    HX_PAR("recAutomatickyCislovat", Logicka, recepty.recAutomatickyCislovat),
    HX_PAR("recPrefix", Text, recepty.recPrefix),
    HX_PAR("recRok", Logicka, recepty.recRok),
    HX_PAR("recRozsah", Cele32, recepty.recRozsah),
    HX_PAR("zadPrefix", Text, zadanky.zadPrefix),
    HX_PAR("zadRokRRRR", Logicka, zadanky.zadRokRRRR),
    HX_PAR("zadRokRR", Logicka, zadanky.zadRokRR),
    HX_PAR("zadRozsah", Cele32, zadanky.zadRozsah),
    HX_PAR("obdRok", Cele32, obdobi.rok),
    HX_PAR("obdMesic", Cele16, obdobi.mesic),
    HX_PAR("IZipURL", Text, izip.IZipURL),
    HX_PAR("IZipKnihovna", Text, izip.IZipKnihovna),
    HX_PAR("eRpURL1", Text, eRp.eRpURL1),
    HX_PAR("eRpURL2", Text, eRp.eRpURL2),
    HX_PAR("eRpKodAmbulantnihoPracoviste", Text, eRp.eRpKodAmbulantnihoPracoviste),
    HX_PAR("eRpSslCertifikatSN", Text, eRp.eRpSslCertifikatSN),
    HX_PAR("eRpNeprovadetAutKontroluDostupnostiPortalu", Logicka, eRp.eRpNeprovadetAutKontroluDostupnostiPortalu),
    HX_PAR("eRpTimeout", Cele32, eRp.eRpTimeout),
    HX_PAR("VZPB2BURL", Text, VZPB2B.VZPB2BURL),
    HX_PAR("VZPB2BSerioveCisloCertifikatu", Text, VZPB2B.VZPB2BSerioveCisloCertifikatu),
    HX_PAR("VZPB2BTimeout", Cele32, VZPB2B.VZPB2BTimeout),
    HX_PAR("eNeschopURL", Text, eNeschop.eNeschopURL),
    HX_PAR("eNeschopICPE", Text, eNeschop.eNeschopICPE),
    HX_PAR("eNeschopKodSSZ", Text, eNeschop.eNeschopKodSSZ),
    HX_PAR("eNeschopSslCertifikatSN", Text, eNeschop.eNeschopSslCertifikatSN),
    HX_PAR("eNeschopPodaniElektronickyPodepisovat", Logicka, eNeschop.eNeschopPodaniElektronickyPodepisovat),
    HX_PAR("eNeschopTimeout", Cele32, eNeschop.eNeschopTimeout),
    HX_PAR("eetURL", Text, eet.eetURL),
    HX_PAR("eetProvozovna", Text, eet.eetProvozovna),
    HX_PAR("eetPodpisCertifikatSN", Text, eet.eetPodpisCertifikatSN),
    HX_PAR("eetTimeout", Cele32, eet.eetTimeout),
    HX_PAR("eetTrzbyAutomatickyRegistrovat", Logicka, eet.eetTrzbyAutomatickyRegistrovat),
    HX_PAR("eetRegistrovatBezhotovostniPlatby", Logicka, eet.eetRegistrovatBezhotovostniPlatby),
    HX_PAR("datoveRozhrani", Rozhrani, datoveRozhrani),
    HX_PAR("kdavkyVcetneCenovychAtributu", Logicka, kdavkyVcetneCenovychAtributu),
    HX_PAR("objednavkyPouzivatNovyRozvrh", Logicka, ObjednavkyPouzivatNovyRozvrh),
    HX_AKT("aktCisVZP_VYK", aktCisVZP.VYK, true),
    HX_AKT("aktCisVZP_SVY", aktCisVZP.SVY, true),
    HX_AKT("aktCisVZP_DOP", aktCisVZP.DOP, true),
    HX_AKT("aktCisVZP_ODB", aktCisVZP.ODB, true),
    HX_AKT("aktCisVZP_MKN", aktCisVZP.MKN, true),
    HX_AKT("aktCisVZP_HVL", aktCisVZP.HVL, true),
    HX_AKT("aktCisVZP_IVL", aktCisVZP.IVL, true),
    HX_AKT("aktCisVZP_PZT", aktCisVZP.PZT, false),
    HX_AKT("aktCisVZP_STO", aktCisVZP.STO, true),
    HX_AKT("aktCisVZP_FON", aktCisVZP.FON, true),
    HX_AKT("aktCisVZP_DPECE", aktCisVZP.DPECE, true),
    HX_AKT("aktCisVZP_NLEKY", aktCisVZP.NLEKY, false),
    HX_AKT("aktCisVZP_AMBULEKY", aktCisVZP.AMBULEKY, false),
    HX_AKT("aktCisVZP_VYKFROM", aktCisVZP.VYKFROM, false),
    HX_AKT("aktCisVZP_OMEODB", aktCisVZP.OMEODB, false),
    HX_AKT("aktCisSUKL_HrazeneLP", aktCisSUKL.HrazeneLP, false),
    HX_AKT("aktCisSUKL_NehrazeneLP", aktCisSUKL.NehrazeneLP, false),
    HX_AKT("aktCisSUKL_IPLP", aktCisSUKL.IPLP, false),
    HX_PAR("metodaZip", Text, metodaZip),
    Parametr{"metodaInternet", Druh::Text, [](TRec_Parametry &r) -> void * { return &r.metodaInternet; }, false, false},
};

#undef HX_PAR
#undef HX_AKT

// A Boolean text: a number (0 false, any other true), or the words True and False in any case.
bool prectiLogickou(const QString &text, bool &hodnota) {
  const std::optional<bool> b = PrevedTextNaLogickou(text);
  if (b)
    hodnota = *b;
  return b.has_value();
}

bool prectiCele(const QString &text, qint64 min, qint64 max, qint64 &hodnota) {
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok);
  if (!ok || n < min || n > max)
    return false;
  hodnota = n;
  return true;
}

bool precti(const Parametr &p, TRec_Parametry &rec, const QString &text) {
  void *pole = p.pole(rec);
  switch (p.druh) {
  case Druh::Text: *static_cast<QString *>(pole) = text; return true;
  case Druh::Cele32: {
    qint64 n = 0;
    if (!prectiCele(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), n))
      return false;
    *static_cast<qint32 *>(pole) = qint32(n);
    return true;
  }
  case Druh::Cele16: {
    qint64 n = 0;
    if (!prectiCele(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), n))
      return false;
    *static_cast<qint16 *>(pole) = qint16(n);
    return true;
  }
  case Druh::Logicka: return prectiLogickou(text, *static_cast<bool *>(pole));
  case Druh::Rozhrani: {
    qint64 n = 0;
    if (!prectiCele(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), n))
      return false;
    *static_cast<TDatoveRozhrani *>(pole) =
        n >= 1 && n <= TDatoveRozhrani_Count ? TDatoveRozhrani(n - 1) : VychoziDatoveRozhrani();
    return true;
  }
  case Druh::Aktualizace: {
    bool b = false;
    *static_cast<bool *>(pole) = prectiLogickou(text, b) ? b : p.vychoziPriChybe;
    return true;
  }
  }
  return false;
}

QString text(const Parametr &p, TRec_Parametry &rec) {
  void *pole = p.pole(rec);
  switch (p.druh) {
  case Druh::Text: return *static_cast<QString *>(pole);
  case Druh::Cele32: return QString::number(*static_cast<qint32 *>(pole));
  case Druh::Cele16: return QString::number(*static_cast<qint16 *>(pole));
  case Druh::Logicka:
  case Druh::Aktualizace: return *static_cast<bool *>(pole) ? QStringLiteral("-1") : QStringLiteral("0");
  case Druh::Rozhrani: return QString::number(int(*static_cast<TDatoveRozhrani *>(pole)) + 1);
  }
  return {};
}

const Parametr *najdi(const QString &nazev) {
  static const QHash<QString, const Parametr *> podleNazvu = [] {
    QHash<QString, const Parametr *> h;
    for (const Parametr &p : kParametry)
      h.insert(QString::fromLatin1(p.nazev).toLower(), &p);
    return h;
  }();
  return podleNazvu.value(nazev.toLower(), nullptr);
}

void zapis(const QSqlDatabase &db, const QString &nazev, const QString &hodnota) {
  // One row per name; a name stored in another letter case is the same parameter.
  hx::data::spust(db,
                  QStringLiteral("insert into Parametry (parName, parValue) values (?, ?) "
                                 "on conflict ((lower(parName))) do update set parValue = excluded.parValue"),
                  {nazev, hodnota});
}

bool zapisVTransakci(const QList<const Parametr *> &parametry, TRec_Parametry &rec) {
  if (!HX_F_DM)
    return false;
  try {
    const hx::data::VypujceneSpojeni spojeni;
    hx::data::Transakce t(spojeni.db());
    for (const Parametr *p : parametry)
      zapis(spojeni.db(), QString::fromLatin1(p->nazev), text(*p, rec));
    t.commit();
    return true;
  } catch (const EHX_Databaze &) {
    return false;
  }
}

void pripojLomitko(QString &url) {
  if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
    url += QLatin1Char('/');
}

} // namespace

TParametry::TParametry(QObject *owner) : QObject(owner) {
  Clear();
  const QDate dnes = QDate::currentDate();
  Rec_Parametry.fakturace.fakRozsah = 6;
  Rec_Parametry.recepty.recRozsah = 6;
  Rec_Parametry.zadanky.zadRokRR = true;
  Rec_Parametry.zadanky.zadRozsah = 6;
  Rec_Parametry.obdobi.rok = dnes.year();
  Rec_Parametry.obdobi.mesic = qint16(dnes.month());
  Rec_Parametry.datoveRozhrani = VychoziDatoveRozhrani(dnes);
}

void TParametry::Clear() { Rec_Parametry = TRec_Parametry{}; }

bool TParametry::NactiParametry() {
  QSet<const Parametr *> nactene;
  bool ok = HX_F_DM != nullptr;
  if (ok) {
    try {
      const hx::data::VypujceneSpojeni spojeni;
      QSqlQuery q = hx::data::spust(spojeni.db(), QStringLiteral("select parName, parValue from Parametry"));
      // A value that does not convert ends the reading at its row; what was read before stays.
      while (ok && q.next()) {
        const Parametr *p = najdi(q.value(0).toString());
        if (!p)
          continue;
        ok = precti(*p, Rec_Parametry, q.value(1).toString());
        if (ok)
          nactene.insert(p);
      }
    } catch (const EHX_Databaze &) {
      ok = false;
    }
  }
  if (ok) {
    for (const Parametr &p : kParametry)
      if (p.druh == Druh::Aktualizace && !nactene.contains(&p))
        *static_cast<bool *>(p.pole(Rec_Parametry)) =
            &p != najdi(QStringLiteral("aktCisVZP_PZT")) && &p != najdi(QStringLiteral("aktCisVZP_NLEKY"));
    Rec_Parametry.metodaZip = QStringLiteral("TZipMaster");
    Rec_Parametry.metodaInternet = QStringLiteral("Synapse");
  }
  pripojLomitko(Rec_Parametry.izip.IZipURL);
  pripojLomitko(Rec_Parametry.eRp.eRpURL1);
  pripojLomitko(Rec_Parametry.eRp.eRpURL2);
  pripojLomitko(Rec_Parametry.VZPB2B.VZPB2BURL);
  pripojLomitko(Rec_Parametry.eNeschop.eNeschopURL);
  if (Rec_Parametry.izip.IZipURL.isEmpty())
    Rec_Parametry.izip.IZipURL = IZipVychoziAdresa;
  // A shorter time-out than 5 seconds may be stored; it takes effect as 5.
  for (const char *nazev : {"eRpTimeout", "VZPB2BTimeout", "eNeschopTimeout", "eetTimeout"}) {
    const Parametr *p = najdi(QString::fromLatin1(nazev));
    qint32 &timeout = *static_cast<qint32 *>(p->pole(Rec_Parametry));
    timeout = nactene.contains(p) ? qMax(timeout, 5) : 5;
  }
  return ok;
}

bool TParametry::UlozParametry() {
  QList<const Parametr *> vse;
  for (const Parametr &p : kParametry)
    if (p.zapisovat)
      vse << &p;
  return zapisVTransakci(vse, Rec_Parametry);
}

bool TParametry::UlozParametrAktDR() { return zapisVTransakci({najdi(QStringLiteral("datoveRozhrani"))}, Rec_Parametry); }
