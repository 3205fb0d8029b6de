// The batch writer: the passes under the file limit and the medium's room, one file per insurer, to a folder or
// into a stream, each pass's batches marked with their file in its transaction.
#include "billing/run/zapis_davek.h"
#include "billing/run/zapis_davek_typy.h"

#include "billing/codec/datove_rozhrani.h"
#include "billing/codec/kdav_davka.h"
#include "billing/run/vyuctovani.h"
#include "core/common/HX_U_FCE_System.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/bunky_vysledku.h"
#include "core/data/prikazy.h"
#include "platform/system.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

namespace hx::billing {

using namespace hx::billing::kdav;

TZapisDavek::TZapisDavek(const QSqlDatabase &db, const TKontextZaznamu &kontext, TDatoveRozhrani dr)
    : m_db(db), m_k(kontext), m_dr(dr) {}

bool TZapisDavek::ulozSoubor(THX_F_VYUC04_Nastaveni &n, QIODevice *stream, const QByteArray &obsah,
                             const QString &expKodPoj, const QUuid &guid) {
  ++n.CisloExportu;
  if (n.TypVystupuSouboru == VystupSouboruStream) {
    if (!stream || stream->write(obsah) != obsah.size()) {
      if (chyba)
        chyba(QStringLiteral("Chyba při exportu dávek"),
              QStringLiteral("Během exportu souboru dávek došlo k chybě.\n\nSoubor dávek nebyl vyexportován!"));
      return false;
    }
    PoleVyexportovanychSouboru << guid;
    return true;
  }
  QString cesta = QDir(n.CilDavek).filePath(NazevSouboru(
      QStringLiteral("KDAVKA"), expKodPoj, n.AutomatickyCislovat && n.TypVystupuSouboru == VystupSouboruNaDisk,
      n.CisloExportu));
  while (QFile::exists(cesta)) {
    const THX_F_VYUC08_Akce a = existujiciSoubor ? existujiciSoubor(expKodPoj, cesta) : AkcePrerusit;
    if (a == AkcePrepsat)
      break;
    if (a == AkcePrerusit)
      return false;
  }
  QSaveFile f(cesta);
  if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !hx::platform::potvrdSoubor(f)) {
    if (chyba)
      chyba(QStringLiteral("Chyba při zápisu souboru dávek"),
            QStringLiteral("Během zápisu souboru dávek došlo k chybě.\n\nSoubor dávek nebyl zapsán!"));
    return false;
  }
  PoleVyexportovanychSouboru << guid;
  return true;
}

// The batches of one pass: as many not yet written as the file limit and the medium's free space take; false when
// none fit and the user does not try another medium.
bool TZapisDavek::vyberDavky(THX_F_VYUC04_Nastaveni &n, const QSet<int> &zapsane, QList<int> &vybrane) {
  qint64 celkem = 0;
  for (;;) {
    if (n.TypVystupuSouboru == VystupSouboruNaDisketu && pripravMedium && !pripravMedium(n.CilDavek))
      return false;
    // The capacity of the medium, and the batches of this pass under it and the file limit.
    qint64 kapacita = MaxVelikostSouboruDavek;
    if (n.TypVystupuSouboru != VystupSouboruStream)
      kapacita = volneMisto ? volneMisto(n.CilDavek) : QStorageInfo(n.CilDavek).bytesAvailable();
    vybrane.clear();
    celkem = 0;
    for (int i = 0; i < n.ExportovaneDavky.size(); ++i) {
      if (zapsane.contains(i))
        continue;
      const TRec_PojDavky &b = n.ExportovaneDavky[i];
      if (celkem + b.deldav + RezervaSouboruDavek >= MaxVelikostSouboruDavek ||
          celkem + b.deldav + RezervaSouboruDavek >= kapacita) {
        if (!b.soubor.isNull())
          vybrane.clear(); // a repeated export keeps its file whole or not at all
        break;
      }
      celkem += b.deldav;
      vybrane << i;
    }
    if (!vybrane.isEmpty() && celkem > 0)
      return true;
    if (n.TypVystupuSouboru == VystupSouboruStream) {
      if (chyba)
        chyba(QStringLiteral("Vytvoření souboru dávek"),
              QStringLiteral("Soubor dávek překročil maximální možnou velikost %1 bytů!").arg(MaxVelikostSouboruDavek));
      return false;
    }
    const bool disketa = n.TypVystupuSouboru == VystupSouboruNaDisketu;
    const QString titulek = disketa ? QStringLiteral("Zápis souboru dávek na disketu") : QStringLiteral("Zápis souboru dávek");
    const QString text = disketa ? QStringLiteral("Na disketě není dostatek volného místa!")
                                 : QStringLiteral("Na cílovém zařízení není dostatek volného místa!");
    if (opakovat) {
      if (!opakovat(titulek, text))
        return false;
      continue;
    }
    if (chyba)
      chyba(titulek, text);
    return false;
  }
}

namespace {

// The query order of the batches: insurer, practice, period and rate keys.
void seradDavky(const THX_F_VYUC04_Nastaveni &n, QList<int> &vybrane) {
  std::stable_sort(vybrane.begin(), vybrane.end(), [&](int a, int b) {
    const TRec_PojDavky &x = n.ExportovaneDavky[a], &y = n.ExportovaneDavky[b];
    return std::tie(x.rok, x.kodpoj, x.icz, x.mesic, x.druhpoj, x.vydFond, x.druhPece, x.typSaz, x.sazodb, x.sazicp,
                    x.typ, x.charakter) < std::tie(y.rok, y.kodpoj, y.icz, y.mesic, y.druhpoj, y.vydFond, y.druhPece,
                                                   y.typSaz, y.sazodb, y.sazicp, y.typ, y.charakter);
  });
}

/// The documents and rows of the pass's batches of one year, loaded with one query per table for all of them
/// when the first of these batches is written: the pass holds no more than a file's worth, and each query reads
/// the year's lines once, whatever number of insurers share them.
struct TDokladyPruchodu {
  QHash<qint32, QList<const TRec_PojDoklady *>> dokladyDavek;
  QHash<qint32, QList<TRec_PojDoklady>> prectene;
  TRadkyDokladu precteneRadky;
  const TRadkyDokladu *radky = &precteneRadky;
  /// The run's own rows are written in the order it stored them; rows read again keep their stored places.
  bool vlastniPoradi = false;

  TDokladyPruchodu() = default;
  TDokladyPruchodu(const TDokladyPruchodu &) = delete;
  TDokladyPruchodu &operator=(const TDokladyPruchodu &) = delete;

  /// The year of the pass's batch `j` and of those after it up to the next year.
  void nactiRok(const QSqlDatabase &db, const THX_F_VYUC04_Nastaveni &n, const QList<int> &vybrane, qsizetype j) {
    const TRec_PojDavky &b = n.ExportovaneDavky[vybrane[j]];
    QList<qint32> davky;
    for (qsizetype k = j; k < vybrane.size(); ++k) {
      const TRec_PojDavky &x = n.ExportovaneDavky[vybrane[k]];
      if (x.rok != b.rok)
        break;
      davky << x.davka;
    }
    // The batches the run just stored are written from the rows it read; any other is read again.
    vlastniPoradi = n.NacteneDoklady && n.NacteneDoklady->dokladyDavek(b.rok, davky, dokladyDavek, radky);
    if (vlastniPoradi)
      return;
    radky = &precteneRadky;
    nactiDokladyDavek(db, b.rok, davky, prectene, precteneRadky);
    dokladyDavek.clear();
    for (auto d = prectene.cbegin(); d != prectene.cend(); ++d) {
      QList<const TRec_PojDoklady *> &u = dokladyDavek[d.key()];
      u.reserve(d->size());
      for (const TRec_PojDoklady &dok : *d)
        u.append(&dok);
    }
  }
};

} // namespace

void TZapisDavek::zapisDokladyDavky(const QList<const TRec_PojDoklady *> &doklady, const TRadkyDokladu &radky,
                                    bool poradim, const QString &expKodPoj, bool iczico, QByteArray &obsah,
                                    int &hotovo, int vsech) {
  qint16 poradi = 0;
  QList<TRec_KDAVTXT> vety;
  for (const TRec_PojDoklady *dok : doklady) {
    ++poradi;
    // A document the run stored but no longer holds writes nothing, as a row of no kind.
    if (dok) {
      vety.clear();
      zapisDoklad(*dok, expKodPoj, radky, poradim ? poradi : dok->porDav, iczico, vety);
      for (const TRec_KDAVTXT &v : vety)
        PripojRadekSouboru(v, obsah);
    }
    if (prubeh)
      prubeh(++hotovo, vsech);
  }
}

bool TZapisDavek::jedenPruchod(THX_F_VYUC04_Nastaveni &n, QIODevice *stream, QSet<int> &zapsane, bool &pokracovat) {
  pokracovat = false;
  QList<int> vybrane;
  if (!vyberDavky(n, zapsane, vybrane))
    return false;
  seradDavky(n, vybrane);
  int hotovo = 0;
  int vsech = 0;
  for (int i : vybrane)
    vsech += n.ExportovaneDavky[i].pocet;

  hx::data::Transakce tx(m_db);
  bool vysledek = true;
  QByteArray obsah;
  QString kodPoj, expKodPoj;
  QUuid guid;
  QHash<QString, TRec_CisPoj> pojistovny;
  // The batches of the file being collected that get its GUID, written with one statement per file.
  QList<qint32> rokyKeSouboru, davkyKeSouboru;
  auto dokonci = [&] {
    if (!davkyKeSouboru.isEmpty()) {
      hx::data::spust(m_db,
                      QStringLiteral("update PojDavky d set soubor = ? from unnest(?::int[], ?::int[]) as s(rok, davka) "
                                     "where d.rok = s.rok and d.davka = s.davka"),
                      {guid.toString(QUuid::WithoutBraces), PoleCisel(rokyKeSouboru), PoleCisel(davkyKeSouboru)});
      rokyKeSouboru.clear();
      davkyKeSouboru.clear();
    }
    if (!obsah.isNull() && !ulozSoubor(n, stream, obsah, expKodPoj, guid))
      vysledek = false;
    obsah = QByteArray();
  };
  TDokladyPruchodu p;
  for (qsizetype j = 0; j < vybrane.size(); ++j) {
    TRec_PojDavky &b = n.ExportovaneDavky[vybrane[j]];
    const bool jinyRok = j == 0 || n.ExportovaneDavky[vybrane[j - 1]].rok != b.rok;
    if (obsah.isNull() || b.kodpoj != kodPoj) {
      dokonci();
      obsah = QByteArray("");
      kodPoj = b.kodpoj;
      guid = b.soubor.isNull() ? QUuid::createUuid() : b.soubor;
    }
    if (!pojistovny.contains(b.kodpoj))
      pojistovny.insert(b.kodpoj, NactiPojistovnu(m_db, b.kodpoj));
    const TRec_CisPoj &poj = pojistovny[b.kodpoj];
    expKodPoj = ExportniKodPojistovny(poj);
    if (jinyRok)
      p.nactiRok(m_db, n, vybrane, j);
    PripojRadekSouboru(VetaZahlaviDavky(b, poj, m_k.ic), obsah);
    const QList<const TRec_PojDoklady *> &doklady = p.dokladyDavek[b.davka];
    const bool poradim = p.vlastniPoradi || (!doklady.isEmpty() && doklady.first()->porDav == 0);
    zapisDokladyDavky(doklady, *p.radky, poradim, expKodPoj, poj.iczico, obsah, hotovo, vsech);
    if (b.soubor != guid) {
      rokyKeSouboru << b.rok;
      davkyKeSouboru << b.davka;
      b.soubor = guid;
    }
    zapsane.insert(vybrane[j]);
  }
  dokonci();
  tx.commit();
  for (int i = 0; i < n.ExportovaneDavky.size(); ++i)
    if (!zapsane.contains(i))
      pokracovat = true;
  return vysledek;
}

bool TZapisDavek::ExportDavek(THX_F_VYUC04_Nastaveni &n, QIODevice *stream) {
  PoleVyexportovanychSouboru.clear();
  if (n.TypVystupuSouboru != VystupSouboruStream) {
    qint32 typ = 1;
    ZjistiTypMedia(n.CilDavek, typ);
    n.TypVystupuSouboru = typ == 2 ? VystupSouboruNaDisketu : VystupSouboruNaDisk;
  }
  QSet<int> zapsane;
  bool vysledek = true, dalsi = true;
  while (dalsi) {
    if (!jedenPruchod(n, stream, zapsane, dalsi))
      vysledek = false;
    if (zapsane.isEmpty())
      return false;
  }
  return vysledek;
}

} // namespace hx::billing
