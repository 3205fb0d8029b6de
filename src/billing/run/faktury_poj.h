// Invoices to insurers held in memory: the request for payment of batches (V and D records) and the
// request for advance payment (Z record), with their totals.
#pragma once

#include "billing/codec/kdav_davka.h"
#include "core/data/records_invoices.h"
#include "core/data/records_lines.h"

#include <vector>

namespace hx::billing {

/// Batch numbers that stand for an invoice item without a batch: written, never counted.
inline bool jePseudoDavka(qint32 davka) { return davka == 0 || davka == 999998; }
/// Points of a batch as the invoice carries them: `body` + `katb` to the nearest whole, halves to even.
qint32 bodyDavky(const TRec_PojDavky &d);
/// Crowns of a batch: material, special material and flat amount.
inline Currency kcDavky(const TRec_PojDavky &d) { return d.pma + d.zum + d.pau; }

class TFaktura {};

/// Request for payment of batches.
class TFaktura_ZadostOVyuctovani : public TFaktura {
public:
  TRec_Faktury Zahlavi;
  qint32 DavkyPocet = 0;
  qint32 DavkyInd = -1;
  std::vector<TRec_PojDavky> Davky;
  qint32 CelkemBody = 0;
  Currency CelkemKc;
  qint32 CelkemDavek = 0;

  void Clear();
  void SetZahlavi(const TRec_Faktury &rec) { Zahlavi = rec; }
  void AddDavku(const TRec_PojDavky &rec);
  /// The invoice record V; the invoice number is written whole.
  TRec_KDAVTXT_Faktura_ZadostOVyuctovani GetZahlavi_KDAVTXT() const;
  TRec_KDAVTXT_Faktura_Davka GetDavku_KDAVTXT(qint32 davkaId) const;
};

/// Request for advance payment.
class TFaktura_ZadostOPredbeznouUhradu : public TFaktura {
public:
  TRec_Faktury Zahlavi;
  qint32 PolozkyPocet = 0;
  qint32 PolozkyInd = -1;
  std::vector<TRec_FakturyPolozky> Polozky;
  Currency CelkemKc;

  void Clear();
  void SetZahlavi(const TRec_Faktury &rec) { Zahlavi = rec; }
  void AddPolozku(const TRec_FakturyPolozky &rec);
  TRec_KDAVTXT_Faktura_ZadostOPredbeznouUhradu GetZahlavi_KDAVTXT() const;
};

} // namespace hx::billing
