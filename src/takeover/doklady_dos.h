// The document step of the DOS take-over: each insurer document gathered from its header, procedure and drug lines
// and written with its procedure, drug, diagnosis and compensation rows and the extra rows of its kind, on the
// caller's connection inside its open transaction.
#pragma once

#include "core/data/davka_radku.h"
#include "takeover/soubory_dos.h"

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <memory>

namespace hx::prevzeti {

class ZapisDavkou;

class ImportDokladuDos {
public:
  ImportDokladuDos(const QSqlDatabase &db, const QString &pracoviste);
  ~ImportDokladuDos();

  /// Reads the year's batch list ("pjddok" + yy), replacing the previous year's; false when it is empty, and the
  /// year's document files are then not read.
  bool NactiSeznam(const QString &nazevSouboru, const QList<QByteArray> &radky);
  /// One document file of the kind for the year and month; `prubeh` hears of every header line (the number of
  /// lines read before it). Returns the number of documents written.
  int ImportDokladu(DruhDokladuDos druh, const QString &nazevSouboru, const QList<QByteArray> &radky, int rok,
                    int mesic, const std::function<void(int)> &prubeh = {});
  /// Writes what is still gathered; call before the transaction commits.
  void Dokonci();
  qint64 pocetDokladu() const { return m_dokladu; }

private:
  struct Doklad {
    QUuid id;
    qint32 pacId = 0;
    qint64 dokl = 0, ldoklpo = 0;
    QString typdok, icp, odb, stred, kodpoj, cispojist, icpZad, odbZad, stredZad;
    TDateTime datZad, minDat, maxDat;
    QString spz, odkud, kam, kodDop;
    bool doprovod = false;
  };
  enum class Pojistenec { Zadny, Jeden, Vice };

  void ZapisDoklad();
  void hlavicka(DruhDokladuDos druh, const HlavickaDokladu &h, const MistoRadku &m);
  void vykon(DruhDokladuDos druh, const VykonDokladu &v, const MistoRadku &m);
  void lek(DruhDokladuDos druh, const LekDokladu &l, const MistoRadku &m);
  void pojistenecRadku(const QString &cisPojist);
  void datumRadku(TDateTime d);
  void diagnozy(const QStringList &kody, QStringView typ, qint64 dokl, const QUuid &idVyk, const MistoRadku &m);
  void nahrady(const QStringList &kody, QStringView typ, qint64 dokl, const QUuid &idVyk, const MistoRadku &m);
  qint32 pacient(const QString &cisPojist);
  double bodyZaKilometr(const QString &kodDop, TDateTime den);

  QSqlDatabase m_db;
  QString m_pracoviste;
  SeznamDavek m_seznam;
  QHash<QString, qint32> m_pacienti; ///< birth number → patient, read once: the step asks for every document
  QHash<QString, double> m_body;     ///< transport code and day → points a kilometre
  hx::data::ZdrojKlicu m_klice;      ///< the rows' new keys: drawn from the system's source they would cost more than the rows
  int m_rok = 0, m_mesic = 0;
  MistoRadku m_mistoDokladu;
  Doklad m_doklad;
  Pojistenec m_pojistenec = Pojistenec::Zadny;
  qint64 m_dokladu = 0;
  std::unique_ptr<ZapisDavkou> m_pojDoklady, m_doklady34, m_doklady36, m_vykony, m_vykony05, m_vykony36, m_leciva,
      m_diagnozy, m_nahrady;
};

} // namespace hx::prevzeti
