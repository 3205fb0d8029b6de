// The steps of one restore from an archive over the state they share: each step a function of its own.
#pragma once

#include "core/session/analyza_obnovy.h"
#include "core/session/obnova.h"
#include "core/session/nastroje_archivu.h"
#include "core/session/nastroje_obnovy.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <memory>
#include <utility>

namespace hx::session::nastroje {

/// One run of Obnova::ProvedObnovu. Its members are what the steps hand on to each other; they go in
/// the reverse order of their declaration, the working folder and the restore lock last.
class KrokyObnovy {
public:
  KrokyObnovy(Obnova &obnova, const QSqlDatabase &master, const QString &databaze, const TRec_Obnova &zadani);
  ~KrokyObnovy();
  KrokyObnovy(const KrokyObnovy &) = delete;
  KrokyObnovy &operator=(const KrokyObnovy &) = delete;

  /// The steps in their order; true when the database was replaced by the archive's state.
  bool proved();

private:
  // The structure the upgrade script makes for the structure version of the restored database, and the
  // rights it grants; rights the archive carries beyond them refuse it.
  struct Vzor {
    QString verzeTxt;
    QMap<QString, QString> struktura;
    QStringList prava;
  };
  // pg_restore on the new database as the owner role: the program, its fixed arguments, the archive's
  // file, and the connections and environment of the runs.
  struct SpusteniObnovy {
    QString program;
    QStringList zaklad;
    QString soubor;
    QList<std::pair<QByteArray, QByteArray>> pripojeni;
    QProcessEnvironment prostredi;
    /// The arguments of one run: with `jobs` parallel jobs, of the items listed in `seznam` (all when empty).
    QStringList beh(int jobs, const QString &seznam) const;
  };

  void zapis(const QString &radek) const;
  void krok(const char *nazev);
  void hotovo();
  void zrusStareStruktury();
  bool selhani();
  void chybaKroku(const QString &radek, const QString &text, const QString &podrobnost = {});
  bool krokObnovy(const QString &uvod, const QString &radek, const QString &text, const std::function<void()> &prace);

  bool rozbalZalohu();
  void obnovDatabazi();
  void zamkniObnovu();
  void obnovJakoVlastnik(const QList<PolozkaObsahu> &obsah, const QByteArray *sql);
  bool obnovPoCastech(const SpusteniObnovy &s, const QList<PolozkaObsahu> &obsah, const QByteArray &sql,
                      const RozdeleniObnovy &rozdeleni);
  void zrusVzory();
  void zrusNovou();
  void zkontrolujNovou();
  bool ulozenyVzor(const QString &ulozeny, const QByteArray &klic, Vzor &v);
  Vzor pripravVzor(const QSqlDatabase &obnovena);
  void postavVzor(const QList<TRec_VerzeDB> &kroky, const QString &ulozeny, const QByteArray &klic, Vzor &vysledek);
  void odmitniCiziPrava(const QSqlDatabase &obnovena, const Vzor &vysledek);
  void porovnejSeVzorem(const QSqlDatabase &obnovena, const Vzor &v);
  void zamenDatabaze();
  void dokonciRuseni();
  void obnovUzivatele();
  void dokonciAnalyzuPoZamene();
  void cekejNaKonecSpojeni();
  bool oznamVysledek();

  Obnova &o;
  const Prubeh &prubeh;
  const QSqlDatabase &master;
  const QString &databaze;
  const TRec_Obnova &zadani;
  QStringList &uzivateleBezHesla = o.uzivateleBezHesla;
  QStringList &vynechaniUzivatele = o.vynechaniUzivatele;
  QString &chybaUzivatelu = o.chybaUzivatelu;

  Prihlaseni prihlaseni;
  std::unique_ptr<PracovniAdresar> pracovni;
  std::unique_ptr<ZamekObnovy> zamek;
  std::unique_ptr<PrihlaseniVlastnika> vlastnik;
  std::unique_ptr<RuseniNaPozadi> rusenePuvodni;
  // A session on the practice database while the archive's statements run (see obnovDatabazi).
  std::unique_ptr<VlastniSpojeni> straz;
  QStringList pravaArchivu;
  std::unique_ptr<AnalyzaTabulek> analyza;
  // The tables the last run of the restore made done, analysed once the swap is made, while the old
  // database goes and the users' roles are made.
  std::unique_ptr<AnalyzaTabulek> poZamene;
  KonecSpojeni konecSpojeni;
  const QString zaloha;
  const qint32 verze;
  const int uloh;
  QString soubor;
  // The new database, the old one's name until it is dropped, and the database the upgrade script builds
  // for the archive's structure version when its kept reference is missing or does not hold.
  QString nova;
  QString puvodni;
  QString vzor;
  bool novaVytvorena = false;
  QStringList vzory;
  // The archive's large objects, left out: no practice database has one.
  int velkeObjekty = 0;
};

} // namespace hx::session::nastroje
