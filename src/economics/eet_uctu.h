// The accounts' way to the sales-registration client: the receipt is handed over and the answer's codes are
// stored with it. The program installs the portal's client at start (tests may install their own); without it, or
// with the practice's registration off, the user is told that the settings are missing.
#pragma once

#include "core/data/records_invoices.h"

#include <QtCore/QString>

#include <functional>

class QWidget;
class QSqlDatabase;

namespace hx::ucty {

/// The codes the registration returns for a receipt.
struct TOdpovedEet {
  QString fik, bkp, pkp;
};

class TEetUctu {
public:
  static TEetUctu &instance();

  /// Registers the receipt with the state's service: true with the codes, false with the error text. `db` is the
  /// connection the receipt's lines are read on.
  using Klient =
      std::function<bool(const QSqlDatabase &db, const TRec_UctyDoklady &doklad, TOdpovedEet &odpoved, QString &chyba)>;
  Klient klient;
  /// The client of the tax portal: the receipt sent with the total of its stored lines.
  static Klient KlientPortalu();

  /// The frame's action: the receipt registered and its codes stored on `db`; the messages are its own.
  bool ZaregistrujTrzbu(QWidget *rodic, const QSqlDatabase &db, const TRec_UctyDoklady &doklad);
  /// Stores the codes of the answer with the receipt.
  static void UlozOdpoved(const QSqlDatabase &db, const QUuid &dokladId, const TOdpovedEet &odpoved);
};

} // namespace hx::ucty
