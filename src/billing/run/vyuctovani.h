// The billing run without its window: the run's settings, loading the unbilled documents with their
// rates, the batch keys, the size of each document in the batch file and the assembly of the batches.
#pragma once

#include "core/common/podminky.h"
#include "core/data/records_documents.h"
#include "core/data/records_lines.h"
#include "core/data/records_practice.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <QtCore/QHash>

#include <functional>
#include <memory>

namespace hx::data {
class Transakce;
}

namespace hx::billing {

class TDokladyBehu;

enum TTypDeleniDavek : qint8 {
  TypDeleniDavekMesice,
  TypDeleniDavekCtvrtleti,
  TypDeleniDavekPololeti,
  TypDeleniDavekRoky,
};
enum TTypDeleniSouboru : qint8 {
  TypDeleniSouboruMesice,
  TypDeleniSouboruCtvrtleti,
  TypDeleniSouboruPololeti,
  TypDeleniSouboruRoky,
};

/// One rate row offered by the wizard, with the kind of insurance of the documents that use it.
struct TRec_Sazby {
  TRec_CisSaz Rec_CisSazby;
  QString druhPoj;
  bool stav = false; ///< ticked
};

/// The conditions of one billing run, filled by the wizard.
struct THX_F_VYUC01_Nastaveni {
  TRec_Obdobi obdZprac;
  qint16 rok = 0;
  qint8 mesicOd = 1;
  qint8 mesicDo = 12;
  QStringList dokladyPoj;
  QStringList druhyPojisteni;
  bool charDokPuvodni = true;
  bool charDokOpravne = true;
  QString pojistovny;
  QString lekari;
  QList<TRec_Sazby> TabSazby;
  TDateTime datVyuct;
  TTypDeleniDavek typDeleniDavek = TypDeleniDavekMesice;
  TTypDeleniSouboru typDeleniSouboru = TypDeleniSouboruRoky;
  bool automatickyExportovat = false;
  QString cilDavek;
  bool automatickyFakturovat = false;
  bool automatickyExportovatFaktury = false;
  bool automatickyFakturovatKapitaci = false;
  bool pripocitavatKapitaci = false;
  bool automatickyCislovat = false;
  bool zpracRegDok = false;
  bool zpracCestDok = false;
  bool automatickyVytvaretPodani = false;
  bool podaniAutomatickyOdesilat = false;
};

/// One selected document with the keys of its batch.
struct TRec_MD_Doklad {
  QString kodPoj;
  QString charDav; ///< "1" original, "2" corrective
  QString vydFond;
  QString druhPece;
  QString druhUhrady;
  QString pobocka;
  qint16 poradiZprac = 0;
  qint16 typSaz = 0;
  QString sazOdb;
  QString sazIcp;
  Currency sazBod;
  QString sazPozn;
  QString typDav;
  QString typDok;
  qint16 rok = 0;
  qint16 mesic = 0;
  qint16 ctvrtleti = 0;
  qint16 pololeti = 0;
  QString icz;
  qint16 dokVykLec = 1; ///< 1 lead document of its chain, 2 linked
  qint32 dokl = 0;
  qint32 ldoklpo = 0;
  QString druhPoj;
  QString vnitrniTypDav;
};

/// True when two months fall into different periods of the split (months, quarters, half-years, year).
bool ZmenaObdobi(int typDeleni, int a, int b);
/// The text of an int[] parameter: "{1,2,3}".
QString PoleCisel(const QList<qint32> &cisla);
/// The batch type of a lead document's type ("01" → "98"); empty for a type that is never billed.
QString TypDavkyDokladu(const QString &typDokVedouciho);

/// The rate row a document uses: the first row, in the wizard's order, of its insurer and kind of
/// insurance that is valid on the document's last date and names its doctor and specialty, its doctor
/// only, its specialty only, or neither. Null when none; the caller bills only a ticked row.
const TRec_Sazby *NajdiSazbuDokladu(const QList<TRec_Sazby> &sazby, const QString &kodPoj, const QString &odb,
                                    const QString &icp, const QString &druhPoj, TDateTime maxDat);

/// The selection of the run's documents: a condition on `dok` (the document) and `dok1` (its chain's
/// lead document), with every user value bound.
TPodminka PodminkaDokladuVyuctovani(const THX_F_VYUC01_Nastaveni &n);
/// The unbilled documents of the run that have a ticked rate row, in no order; with `nactene`, their rows are kept
/// there for the assembly and the export.
QList<TRec_MD_Doklad> NactiDoklady(const QSqlDatabase &db, const THX_F_VYUC01_Nastaveni &n,
                                   TDokladyBehu *nactene = nullptr);
/// Sorts on the batch keys, so that a chain stays together with its lead first.
void SetridDoklady(QList<TRec_MD_Doklad> &doklady, TTypDeleniDavek typDeleni);

/// Bytes of a batch header line with its line end: 64, or 90 with the two version texts.
qint32 VelikostHlavickyDavky(const TRec_PojDavky &davka);
/// The two version texts of a batch of the type under the release ("01:6.2.46", "03:6.2.46").
void NastavVerzeDavky(TRec_PojDavky &davka, TDatoveRozhrani dr);
/// The document kinds the run bills; a linked document of any other kind is left unbilled.
bool JeUctovanyTypDokladu(const QString &typDok);

/// What a document adds to its batch: its bytes in the batch file and its amounts.
struct TPrispevekDokladu {
  qint32 velikost = 0;
  double body = 0;
  Currency pma;
  Currency zum;
};

/// The steps the assembly hands to its caller; each may be left empty.
struct TKrokyVyuctovani {
  /// A batch was started (shown in the window).
  std::function<void(const TRec_PojDavky &)> zobrazDavku;
  /// Before the first batch: ask for the medium; false interrupts the run.
  std::function<bool(const TRec_PojDavky &)> prvniDavka;
  /// A batch was written and the next one started (not numbered yet): the follow-up of a file boundary;
  /// false stops the run.
  std::function<bool(const TRec_PojDavky &)> hraniceSouboru;
  /// The last batch was written.
  std::function<void()> konecBehu;
  /// Called before each batch row is inserted, inside its transaction (a throw rolls the batch back).
  std::function<void(const TRec_PojDavky &)> predUlozenim;
  /// After each document: the batch with the document counted; and once more when the batch got its number.
  std::function<void(const TRec_PojDavky &)> zobrazSoucty;
  /// After each document.
  std::function<void(int)> krok;
};

/// The assembly of the sorted documents into batches, one transaction per batch: a batch's documents
/// are stamped and its row inserted together or not at all.
class TSestaveniDavek {
public:
  TSestaveniDavek(const QSqlDatabase &db, const THX_F_VYUC01_Nastaveni &nastaveni, TDatoveRozhrani dr,
                  TRec_CisRada rada);
  ~TSestaveniDavek();

  /// Limits of one batch: bytes and documents; a batch that reached either takes no further chain.
  static constexpr qint32 MaxVelikostDavky = 1400000;
  static constexpr qint32 MaxPocetDokladu = 990;

  /// Walks the documents; false when a step stopped the run. Database errors are thrown after the open
  /// batch was rolled back. With `nactene`, for a run that writes its batch files, the documents' rows and lines
  /// are read into it whole (what `NactiDoklady` kept there is not read again), the sizes summed from them, and
  /// each stored batch noted there; without it, only the line sums are read.
  bool SestavDavky(const QList<TRec_MD_Doklad> &doklady, const TKrokyVyuctovani &kroky,
                   TDokladyBehu *nactene = nullptr);
  /// True when the document continues the open batch.
  static bool PokracujeDavka(const TRec_MD_Doklad &d, const TRec_PojDavky &davka, TTypDeleniDavek typ);
  /// A batch started from a document (number 0 until the transaction draws it).
  TRec_PojDavky ZalozDavku(const TRec_MD_Doklad &d) const;
  /// The next free number of the workplace's series in the year, drawn (`vydat`, under the batches' lock) or proposed;
  /// thrown when the series is exhausted.
  qint32 ZjistiCisloDavky(qint16 rok, bool vydat) const;

  QList<TRec_PojDavky> PoleSestavenychDavek;
  QList<TRec_PojDavky> PoleDavekProExport;

private:
  /// A batch started from the document, with the number it is to get, for the window to show.
  TRec_PojDavky zalozZobrazenou(const TRec_MD_Doklad &d) const;
  void ulozDavku(TRec_PojDavky &davka, const TKrokyVyuctovani &kroky);
  void pridejDoklad(const TRec_MD_Doklad &d, TRec_PojDavky &davka);

  QSqlDatabase m_db;
  THX_F_VYUC01_Nastaveni m_n;
  TDatoveRozhrani m_dr;
  TRec_CisRada m_rada;
  std::unique_ptr<hx::data::Transakce> m_transakce;
  QHash<qint32, TPrispevekDokladu> m_prispevky; ///< of the selection's documents of one year
  TDokladyBehu *m_nactene = nullptr;
  QList<qint32> m_dokladyDavky;
  QList<qint32> m_poradiDavky;
};

} // namespace hx::billing

namespace hx::billing {

/// True when the batch just started does not belong to the file of the batches collected for export: another
/// year, file period, insurer, practice, kind of insurance, character, rate keys or internal batch type.
bool JeNovySouborDavek(const QList<TRec_PojDavky> &poleProExport, const TRec_PojDavky &nova, TTypDeleniSouboru typ);

/// The defaults of the wizard: the processing period (with `obdobiZData` the month before today until the
/// 15th), all document types and kinds of insurance, export to the exchange folder (`SlozkaVymeny`).
THX_F_VYUC01_Nastaveni VychoziNastaveniVyuctovani(TDateTime dnes, TRec_Obdobi aktObdobi, bool obdobiZData,
                                                  const QStringList &typyDokladu, const QStringList &druhyPojisteni,
                                                  const QString &slozkaVymeny);
/// May the run first make the registration documents: valid months, a registering doctor (001, 002, 014) valid
/// on the period's last day, and an unrequested registration of a patient not archived that starts in the
/// months (001, 002) or by their end (014).
bool LzeZpracovatRegistrace(const QSqlDatabase &db, int rok, int mesicOd, int mesicDo);
/// May the run first make the travel documents: the processing period ends the months, which are valid, and a
/// travel log not processed yet ends within them.
bool LzeZpracovatVykazyJizd(const QSqlDatabase &db, const TRec_Obdobi &obdZprac, int rok, int mesicOd, int mesicDo);

/// The rate rows the selected documents use, each with the kind of insurance of its documents, ticked, in
/// the wizard's order.
QList<TRec_Sazby> NactiSazby(const QSqlDatabase &db, const THX_F_VYUC01_Nastaveni &n);

/// Selected documents of one insurer, doctor and specialty that no rate row serves on their last date, with the
/// rows of those keys that hold on other days ("IČL/IČP …, odbornost … platná od … do …").
struct TDokladyBezSazby {
  QString kodPoj, icp, odb;
  qint32 pocet = 0;
  QVariant od, po; ///< the first and the last of their last dates
  QStringList sazby;
};
struct TChybejiciSazby {
  qint32 dokladu = 0; ///< all selected documents
  QList<TDokladyBezSazby> skupiny;
};
/// What the rates of the selected documents lack, so that the wizard can say what to set up.
TChybejiciSazby ChybejiciSazby(const QSqlDatabase &db, const THX_F_VYUC01_Nastaveni &n);
/// The wizard's words for it: empty when every selected document has its rate.
QString TextChybejicichSazeb(const TChybejiciSazby &v);

} // namespace hx::billing
