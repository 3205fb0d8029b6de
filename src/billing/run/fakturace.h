// Invoices to insurers without their windows: the number series, the rounding rule, the dates and lines, saving
// with the batch links, cancelling an invoice or a batch file, and the invoice the billing run proposes.
#pragma once

#include "billing/run/vyuctovani.h"
#include "core/data/Parametry.h"
#include "core/data/records_invoices.h"
#include "core/data/records_practice.h"

#include <QtSql/QSqlDatabase>

#include <functional>
#include <optional>

namespace hx::billing {

/// The note every new invoice proposes.
QString PoznamkaFaktury();
/// The name of the issuing fund of a code valid today; empty for an empty or unknown code or a read that fails.
QString NazevVydavajicihoFondu(const QSqlDatabase &db, const QString &kod);
/// The meaning of the kind of care of a code valid today; empty as the fund's name is.
QString NazevDruhuPece(const QSqlDatabase &db, const QString &kod);
/// The payer's insurer row of a code; false for an unknown code or a read that fails.
bool PojistovnaPlatce(const QSqlDatabase &db, const QString &kodPoj, TRec_CisPoj &poj);

/// The bounds of the invoice numbers of a year and insurer code under the parameters.
struct TRozsahCiselFaktur {
  qint64 od = 0;
  qint64 po = 0;
};
/// Null when the pattern forms no number (no year, no insurer and no digits).
std::optional<TRozsahCiselFaktur> RozsahCiselFaktur(const TRec_Parametry_Fakturace &p, qint16 rok,
                                                    const QString &kodPojCisla);
/// The insurer code an invoice number carries: the insurer's export code when it has another, else the code.
QString KodPojistovnyCislaFaktury(const QSqlDatabase &db, const QString &kodPoj);
/// The next free number of the series in the year, past the invoices and the batches that still carry a number,
/// proposed or (`vydat`, under the invoices' lock) drawn, `vlastni` first when it may be kept; 0 when the series is
/// exhausted or forms no number.
qint64 ZjistiDalsiCisloFaktury(const QSqlDatabase &db, const TRec_Parametry_Fakturace &p, qint16 rok,
                               const QString &kodPoj, qint64 vlastni = 0, bool vydat = false);

/// The amount to pay: total less deductions, rounded by the practice's rule (0 exact, 1 to half crowns, 2 to
/// whole crowns, halves to the even neighbour); another rule keeps `dosavadni`.
Currency ZaokrouhliKUhrade(Currency celkem, Currency srazky, qint16 pravidlo, Currency dosavadni = {});
/// (points + category points) × point value + material + drugs + flat amounts, to four decimal places.
Currency CastkaDavky(const TRec_PojDavky &davka);
TDateTime PosledniDenMesice(int rok, int mesic);
/// The date of the taxable supply: the last day of the invoiced month, or the date of issue when that is
/// earlier (an invoice for batches; an invoice for a period always takes the month's last day).
TDateTime DatumDanovehoPlneni(int rok, int mesic, TDateTime datVys, bool zaObdobi);

/// The lines of an invoice: kind 1 one line per loaded batch (kind of payment "3" written as "1"), kind 2 the
/// period line when its amount is above 0; then the capitation line when its amount is above 0.
QList<TRec_FakturyPolozky> SestavPolozkyFaktury(qint16 typFak, const QList<TRec_PojDavky> &davky,
                                                const TRec_FakturyPolozky &obdobi, const TRec_FakturyPolozky &kapitace);

/// The message of a number that cannot be saved: empty, or already used in the year by an invoice or by batches
/// that still carry it; empty text when it can.
QString KontrolaCislaFaktury(const QSqlDatabase &db, qint16 rok, qint64 cisFak);

/// What a save ended with.
struct TUlozeniFaktury {
  bool ulozeno = false;
  bool chybaCisla = false; ///< the number is at fault: the window puts the focus there
  QString titulek;
  QString zprava;
};
/// Saves a new invoice with its lines and links the batches to it, all in one transaction, its number checked
/// under the series lock. When `f.cisFak` is the series' proposal `navrzeneCislo` and another
/// workstation took it since, the next free number of the series is drawn; a number the user typed that is
/// taken is refused. A batch invoiced meanwhile by another invoice fails the save. On success `f` holds the
/// stored invoice with its `id` and number.
TUlozeniFaktury UlozFakturu(const QSqlDatabase &db, const TRec_Parametry_Fakturace &p, TRec_Faktury &f,
                            const QList<TRec_FakturyPolozky> &polozky, const QList<TRec_PojDavky> &davky,
                            qint64 navrzeneCislo = 0);
/// The message of an invoice stored under another number of the series than the window showed.
QString ZpravaJinehoCislaFaktury(qint64 navrzene, qint64 ulozene);
/// The message of an invoice that was stored but whose file or printout failed afterwards.
QString ZpravaPoUlozeniFaktury(const TRec_Faktury &f, const QString &co);

/// The electronic submission that holds a file or an invoice (its `PodaniPolozky.idTyp`).
struct TPodaniObsahu {
  bool nalezeno = false;
  bool odeslano = false;
};
TPodaniObsahu ZjistiPodaniObsahu(const QSqlDatabase &db, const QUuid &idTyp);
/// The submissions that hold the invoice itself or the file of one of its batches, the sent one first.
TPodaniObsahu ZjistiPodaniFaktury(const QSqlDatabase &db, const TRec_Faktury &f);

/// Cancels a stored invoice in one transaction: its lines, then its batches' links unless `uvolnitDavky` is
/// false or a submission of it was sent by then, then its row, locked without waiting. False when the row is
/// gone; a row another workstation holds (the invoice, or a submission being sent) throws the locked-row error.
bool ZrusFakturu(const QSqlDatabase &db, const TRec_Faktury &f, bool uvolnitDavky);

/// The checks before a batch is cancelled: a refusal, or a question to confirm, or neither.
struct TKontrolaZruseniDavky {
  QString odmitnuti;    ///< a warning that ends the cancel
  QStringList dotazy;   ///< warnings to confirm, in order
  bool celySoubor = false; ///< the batch was exported: the batches of its whole file go with it
};
/// Invoiced batches refuse the cancel; for an exported batch every batch of its file is checked, since the
/// whole file goes. A batch file in a submission not sent yet refuses it, one in a sent submission asks.
TKontrolaZruseniDavky KontrolaZruseniDavky(const QSqlDatabase &db, const TRec_PojDavky &davka);
/// Cancels the batch (or the batches of its file when it was exported) in one transaction: its documents
/// lose their batch and place, the batch rows go; rows locked without waiting. The number of batches
/// cancelled; 0 when they are gone. A batch invoiced or a file put into an unsent submission since the checks
/// throws, with nothing cancelled.
int ZrusDavky(const QSqlDatabase &db, const TRec_PojDavky &davka);

/// What the billing run may invoice of a list of its batches.
struct TMoznostFakturace {
  bool moznost = false;
  bool sazbaNalezena = false;
  bool bezObdobi = true; ///< no batch of the processing period
  TRec_CisSaz sazba;
};
TMoznostFakturace MoznostFakturace(const QSqlDatabase &db, const QList<TRec_PojDavky> &davky,
                                   const TRec_Obdobi &obdZprac);

/// The invoices the billing run proposes for its batches waiting for an invoice.
struct TNavrhFaktur {
  bool fakturovat = false; ///< false when the batches may not be invoiced
  TRec_Faktury faktura;
  TRec_FakturyPolozky kapitace; ///< the capitation line of the batch invoice (`rok` 0 for none)
  bool obdobniNeexportovat = false; ///< a period invoice whose rate row keeps it out of the batch submission
  bool samostatnaKapitace = false;
  TRec_Faktury kapitacniFaktura;
  TRec_FakturyPolozky kapitacniPolozka;
};
/// `spoctiKapitaci` gives the capitation amount for the first batch and its rate row; null when it fails.
TNavrhFaktur NavrhniFaktury(const QSqlDatabase &db, const QList<TRec_PojDavky> &davky, const THX_F_VYUC01_Nastaveni &n,
                            const std::function<std::optional<Currency>(const TRec_PojDavky &, const TRec_CisSaz &)>
                                &spoctiKapitaci);

} // namespace hx::billing
