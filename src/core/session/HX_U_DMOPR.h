// The permission service: what the signed-in user may do, by right code and by data value.
#pragma once

#include "core/common/podminky.h"
#include "core/data/records_invoices.h"
#include "core/data/records_practice.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class THX_Spojeni;

/// The kind of right asked for; as a letter "P", "A", "N", "Z".
enum TTypOpravneni : qint8 {
  OpravneniProhlizeni,
  OpravneniAktualizace,
  OpravneniNovy,
  OpravneniZruseni,
};

/// One data codebook over which rights restrict the rows a user sees.
struct ttabcis {
  qint32 kod = 0;
  QString jmTab;
  QString jmKlice;
  QString jmPole;
  QString formKlice; ///< "N08": numeric keys compared zero-padded to 8; "A06": keys compared as they are
  bool nacteno = false;
  QString minKlic;
  QString maxKlic;
};

/// Created after login, freed at logout. The user's rights are read at the first question and answered
/// from memory for the rest of the login.
class THX_F_DMOPR : public QObject {
  Q_OBJECT
public:
  explicit THX_F_DMOPR(QObject *parent = nullptr);
  ~THX_F_DMOPR() override;

  TRec_PANZ OpravneniFce(const QString &userName, const QString &kod);
  TRec_PANZ OpravneniData(const QString &userName, const QString &kod, const QString &hodnota);
  bool OpravneniDataVse(const QString &userName, const QString &kod, TTypOpravneni typ);
  /// The allowed values, sorted, never empty (one empty entry when there is none).
  QStringList OpravneniDataList(const QString &userName, const QString &kod, TTypOpravneni typ);
  /// A condition for a list's WHERE: the column equals an allowed value, or is empty; the values bound.
  TPodminka OpravneniDataListSQLPodminka(const QString &userName, const QString &kod, TTypOpravneni typ,
                                         const QString &sloupec);
  QString OpravneniDataListPrehled(const QString &userName, const QString &kod, TTypOpravneni typ);
  /// The box of a missing right, with the caller's caption.
  void ZobrazChybuOpravneni(const QString &titulek);

  /// The error box; replaceable by tests and installed by the shell.
  std::function<void(const QString &titulek, const QString &text)> zobrazChybu;

  bool prvni_spusteni = true;
  bool nekontrolovat = false;

  /// The six data codebooks, by number.
  static QList<ttabcis> DatoveCiselniky();
  /// Mask test of a value ("*", "a", "a-b", lists separated by commas; blanks ignored).
  static bool HodnotaVyhovujeMasce(const QString &hodnota, const QString &maska, ttabcis &prac, bool nekontrolovat);

private:
  void NactiOpravneniUzivatele(const QString &userName);
  void NactiOpravneniSkupiny(const QString &skupina);
  bool NactiDatovyCiselnikOpravneni(const QString &kod);
  void NactiHodnotyDatovehoCiselniku(const QString &kod);

  std::unique_ptr<THX_Spojeni> m_spojeni;
  QList<TRec_CisOpravneniSkupin> m_tabulka; ///< one entry per (right code, mask), flags OR-ed over the groups
  bool m_zadneOpravneni = true;
  QList<ttabcis> m_ciselniky;
  ttabcis m_prac;
  QStringList m_hodnoty; ///< "<number>,<level>,<key>"
};

/// The one instance while a user is signed in.
extern THX_F_DMOPR *HX_F_DMOPR;
