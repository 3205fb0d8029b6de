// What the document printouts share: the print run's own read connection with its datasets, loading the
// chosen template into the report host with the user's offsets, and running it as the settings ask.
#pragma once

#include "core/types/currency.h"
#include "core/types/datetime.h"
#include "print/HX_U_DM_REP.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

#include <memory>

class THX_Spojeni;

namespace hx::tisk {

/// The product's notice every printout's footer carries.
QString TextCopyright();

/// One print run's connection: opened on creation with the report datasets it names pointed to it and
/// a read transaction begun; on destruction the datasets are closed and detached, and a transaction not
/// committed is rolled back, whatever ended the run.
class TSpojeniTisku {
public:
  explicit TSpojeniTisku(const QStringList &komponenty);
  ~TSpojeniTisku();
  TSpojeniTisku(const TSpojeniTisku &) = delete;
  TSpojeniTisku &operator=(const TSpojeniTisku &) = delete;

  QSqlDatabase db() const;
  /// A named dataset of the report datasets module; throws for a name the module does not have.
  TDatasetSestavy &operator[](const QString &komponenta) const;
  void Commit();

private:
  std::unique_ptr<THX_Spojeni> m_spojeni;
  QStringList m_komponenty;
  bool m_transakce = false;
};

/// Clears the host's report and loads the template `id` into it under `nazev`; with `okraje` the user's
/// offsets are added to the first page's margins. False when the template cannot be loaded.
bool PripravReport(const QUuid &id, bool okraje, const QString &nazev);
/// The same for the default template of a printout key (always with the offsets).
bool PripravVychoziReport(const QString &formular, const QString &nazev);
/// Adds the offsets (mm) to a report page's left and top margins.
void PridejOkraje(TStranka &strana, qint32 levy, qint32 horni);

/// Runs the prepared report: the preview, or a print without a dialog of `kopie` copies on the default
/// printer (`naVychozi`) or on `zvolena`.
void SpustReport(bool nahled, bool naVychozi, const QString &zvolena, qint32 kopie);

/// Sets the report variables of the practice as provider: PoskytNaz1, PoskytNaz2, PoskytUlice,
/// PoskytObec, PoskytPsc, PoskytStat.
void NastavPoskytovatele();

/// A database amount; null as zero.
Currency Castka(const QVariant &v);
/// A database date and time; null as zero.
TDateTime Datum(const QVariant &v);

/// Text helpers of the printouts' calculated fields.
QString Text(const TDatasetSestavy &d, const char *pole);
/// The text of the row's fields joined by `oddelovac`, blank ones left out.
QString Spoj(const TDatasetSestavy &d, std::initializer_list<const char *> pole, const QString &oddelovac);
/// The contact address when its street is filled (after trimming), else the permanent one.
QString AdresaPobytu(const TDatasetSestavy &d, const char *pUlice, const char *pObec, const char *pPsc,
                     const char *tUlice, const char *tObec, const char *tPsc);

} // namespace hx::tisk
