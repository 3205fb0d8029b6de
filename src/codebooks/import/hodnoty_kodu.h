// Recomputing the points and prices of unbilled insurer document lines and of prescribed medicines from
// the codebook row valid on each line's date, all groups in one transaction.
#pragma once

#include "core/common/podminky.h"
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QSqlDatabase;

/// The settings of one recomputation.
struct THX_F_AKTKODY02_Nastaveni {
  bool vykony = true;  ///< procedure and transport lines
  bool leciva = true;  ///< medicine and device lines
  bool recepty = true; ///< prescribed medicines
  QDate datumOd;
  QDate datumDo;
  bool vyuctovaneDoklady = false; ///< also documents already put into a batch
  QStringList dokladyPoj;
  QString pojistovny; ///< insurer codes and ranges
  QString lekari;     ///< provider numbers and ranges
  QString strediska;
  QString psymboly;
  QString odbornosti;
};

namespace hx::ciselniky {

/// A line that kept its values because no codebook row of its code is valid on its date.
struct TRadekBezPolozky {
  QString zdroj; ///< "doklad 2024/15" or "recept 12.03.2024"
  QString kod;
  QDate datum;
};

struct TVysledekAktualizaceKodu {
  int aktualizovano = 0;                ///< lines written
  int bezPolozky = 0;                   ///< lines kept for want of a valid codebook row
  QList<TRadekBezPolozky> prikladyBezPolozky; ///< the first of them
};

/// The condition that selects documents (alias `PojDoklady`) or prescriptions (alias `Recepty`) by the
/// settings' lists, followed by " and "; empty without a list. The typed values are bound.
TPodminka SestavPodminkuVyberu(const THX_F_AKTKODY02_Nastaveni &nastaveni, const QString &alias);

/// Runs every group the settings ask for in one transaction on `db`; `skupina` is told the text of each
/// group before it runs. A line whose code has no codebook row valid on its date keeps its values and is
/// counted; prescriptions sent to the repository, numbered or invalid are left as they are. Any error
/// rolls everything back and is thrown.
TVysledekAktualizaceKodu AktualizujHodnotyKodu(const QSqlDatabase &db, const THX_F_AKTKODY02_Nastaveni &nastaveni,
                                               const std::function<void(const QString &)> &skupina = {});

} // namespace hx::ciselniky
