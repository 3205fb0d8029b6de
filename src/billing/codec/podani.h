// Internal batch types and the checks that keep an invoice or a batch file out of a second e-submission.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>

#include <functional>
#include <optional>

/// The internal batch type of a batch type code, "0" to "4"; empty for a code of no group. Batches
/// share a batch file only when their internal types are equal.
QString ZjistiVnitrniTypDavky(const QString &typDav);

namespace hx::billing {

enum class TVolbaZpravy : quint8 { Opakovat, Zrusit };
enum class TIkonaZpravy : quint8 { Varovani, Chyba };

/// A message of the checks; it always offers Retry and Cancel.
struct TZpravaPodani {
  QString titulek;
  QString text;
  TIkonaZpravy ikona = TIkonaZpravy::Varovani;
};

/// What the billing module lends the checks, so that the codec holds no SQL and no window. The two
/// lookups throw on a failure (lost connection, failing query); the checks then refuse, because an
/// item that cannot be checked may already have gone to the insurer.
struct TSluzbyPodani {
  /// `idPodani` of a submission item whose `idTyp` is the GUID; nothing when no submission holds it.
  std::function<std::optional<TGUID>(const TGUID &idTyp)> najdiPodaniPolozky;
  /// `elektronickePodani` of the insurer's codebook row; nothing when the insurer is not in the codebook.
  std::function<std::optional<bool>(const QString &kodpoj)> elektronickePodaniPojistovny;
  /// Shows the message modally and returns the button the user chose.
  std::function<TVolbaZpravy(const TZpravaPodani &zprava)> zobrazZpravu;
};

} // namespace hx::billing

/// True when the insurer is in the codebook and accepts electronic submissions. A failing lookup throws.
bool ZjistiElektronickePodaniPojistovny(const QString &kodpoj, const hx::billing::TSluzbyPodani &sluzby);
/// True and the submission's GUID when some submission holds the item; false when none does. A
/// failing lookup throws instead of answering "none", so that no caller mistakes it for a free item.
bool ZjistiPodaniPolozky(const TGUID &idTyp, TGUID &idPodani, const hx::billing::TSluzbyPodani &sluzby);

/// True when the invoice may go into a new electronic submission. False after a warning when a
/// submission already holds it, and after an error message when that cannot be checked; Retry checks again.
bool ZkontrolujPodaniFaktury(const TGUID &id, qint64 cisFak, qint16 rok, qint16 mesic,
                             const hx::billing::TSluzbyPodani &sluzby);
/// The same for a batch by its batch file `soubor`, which all batches exported in one file share.
bool ZkontrolujPodaniDavky(const TGUID &soubor, qint32 davka, qint16 rok, qint16 mesic,
                           const hx::billing::TSluzbyPodani &sluzby);

/// For `TRec_Faktury`.
template <class Faktura>
  requires requires(const Faktura &f) { f.id; f.cisFak; f.rok; f.mesic; }
bool ZkontrolujPodaniFaktury(const Faktura &f, const hx::billing::TSluzbyPodani &sluzby) {
  return ZkontrolujPodaniFaktury(f.id, qint64(f.cisFak), qint16(f.rok), qint16(f.mesic), sluzby);
}

/// For `TRec_PojDavky`.
template <class Davka>
  requires requires(const Davka &d) { d.soubor; d.davka; d.rok; d.mesic; }
bool ZkontrolujPodaniDavky(const Davka &d, const hx::billing::TSluzbyPodani &sluzby) {
  return ZkontrolujPodaniDavky(d.soubor, qint32(d.davka), qint16(d.rok), qint16(d.mesic), sluzby);
}
