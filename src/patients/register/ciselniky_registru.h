// The codebooks the register's windows fill their lists from, read from their tables for the signed-in user.
#pragma once

#include "core/data/HX_F_Ciselnik.h"

class QSqlDatabase;

namespace hx::registr {

/// One set per window, read when the window is created.
struct CiselnikyRegistru {
  THX_F_Ciselnik CisNarodnosti;
  THX_F_Ciselnik CisStPrislusnosti;
  THX_F_Ciselnik CisStavy;
  THX_F_Ciselnik CisZamestnani;
  THX_F_Ciselnik CisPohlavi;
  THX_F_Ciselnik CisPece;
  THX_F_Ciselnik CisStavReg;
  THX_F_Ciselnik CisDruhPojisteni;
  /// The fixed list of the e-prescription guide sheet; it has no default item.
  THX_F_Ciselnik CisErpPruvodka;
  /// The registrar functions set up for the workplaces the user may work at.
  THX_F_Ciselnik CisAktRegistratori;
  /// The user's waiting rooms.
  THX_F_Ciselnik CisAktCekarny;
  /// All registrator codes and the kinds of payment, which the rates and the capitation choose from.
  THX_F_Ciselnik CisRegistratori;
  THX_F_Ciselnik CisDruhUhrady;

  /// Reads them all, the user's own lists on `db` (the session's connection); server errors are thrown.
  void nacti(const QSqlDatabase &db);
  /// Only the registrar functions and the registration states, which the registration history needs.
  void nactiRegistrace(const QSqlDatabase &db);
  /// Only the registrators and the kinds of payment.
  void nactiSazby();
  /// The default code, else the first one, else empty.
  static QString vychoziNeboPrvni(const THX_F_Ciselnik &cis);
};

} // namespace hx::registr
