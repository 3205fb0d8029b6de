// What the patient card shows of one lab report: the result kinds, the method blocks of its items, the rows of
// each kind with their number, limit, uncertainty and scale texts, evaluation marks and colours, the
// microbiology items with their agents, and the plain text copied into the daily note or the clipboard.
#pragma once

#include "core/data/records_lab.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

namespace hx::lab {

/// One kind of result: its `typVety` code, the Tag of its tab and the tab's caption.
struct TTypVysledku {
  QString typ;
  qint32 tag = 0;
  QString nazTyp;
};

/// The five kinds in tab order: num, mbio, form, sest, pozn.
const QList<TTypVysledku> &TypyVysledku();

struct TRec_ExistujiciTypyVysledku {
  TTypVysledku TypVysledku;
  bool VysledekExistuje = false;
};

/// One row of the block list: the special rows "*" (all methods, `poradi` 0) and "-" (methods in no
/// block, `poradi` 2) carry the all-zero id.
struct TRadekBloku {
  qint16 poradi = 1;
  QUuid id;
  QString kod;
  QString nazev;

  bool jeVse() const { return id.isNull() && kod == QLatin1String("*"); }
  bool jeOstatni() const { return id.isNull() && kod != QLatin1String("*"); }
};

/// The block list of a header: "Všechny metody" first, the blocks holding any of its items (by name, then
/// code, case-insensitively), "Ostatní metody" last when some block was found and some item is in none.
QList<TRadekBloku> NactiBlokyVysledku(const QSqlDatabase &db, const TRec_LabHlav &hlav);

/// The kinds present for the header and block, in tab order; none for a header whose `pacId` is not above 0.
QList<TRec_ExistujiciTypyVysledku> ZjistiExistujiciTypyVysledku(const QSqlDatabase &db, const TRec_LabHlav &hlav,
                                                               const TRadekBloku &blok);

/// A numeric result row as the list shows it.
struct TRadekNum {
  QString typCispol;
  QString kodMetody;
  QString nazevMetodyLCLP;
  QString nazevMetodyNCLP;
  TDateTime cas;
  QString cislo;
  QString jedn;
  QString hodM;
  QString hod;
  QString hodP;
  QString barva; ///< a colour text, empty: the grid's own colour
  QString meze;
  QString interpret_g_z;
  QString nejist;
  QString s[8];
  QString skala;
  QString jenMesicRok; ///< "MR" or "R": `cas` stands for its month or year
};

struct TRadekForm {
  QString kodMetody;
  QString nazevMetody;
  TDateTime cas;
  QString hodnotaKod;
  QString hodnotaText;
  QString pozn;
  QString jenMesicRok; ///< "MR" or "R": `cas` stands for its month or year
};

struct TRadekSest {
  QString kodMetody;
  QString nazevMetody;
  TDateTime cas;
  QString autor;
  QString text;
  QString jenMesicRok; ///< "MR" or "R": `cas` stands for its month or year
};

struct TRadekPozn {
  QString kodMetody;
  QString nazevMetody;
  TDateTime cas;
  QString poznamka;
  QString jenMesicRok; ///< "MR" or "R": `cas` stands for its month or year
};

/// A microbiology item with its agents, each with its properties (sensitivities, presences).
struct TAgensMbio {
  TRec_LabVyslMbioA agens;
  QList<TRec_LabVyslMbioV> vlastnosti;
};
struct TRadekMbio {
  QString kodMetody;
  QString nazevMetody;
  TDateTime cas;
  TRec_LabVyslMbio mbio;
  QList<TAgensMbio> agens;

  QString jenMesicRok; ///< "MR" or "R": `cas` stands for its month or year

  QString specifikace() const;
  QString material() const;
  /// The evaluation texts of the item (its `vrmahn`, `vrmlpn`, `vrmzhl`), one a line.
  QString hodnoceni() const;
};

/// The values of one numeric row as the tables give them; a database NULL is 0 or empty.
struct TVstupNum {
  QString typCispol;
  QString typpolFh; ///< the item's format code
  QString formh;    ///< the codebook's format code, used when the item has none
  QString formrm;   ///< the codebook's limit form
  QString njedn;
  QString priznakKvant;
  QString jednotka;
  double hodnota = 0;
  double nejistotaV1Hnejist = 0;
  double nejistotaV2HnejistN = 0;
  double nejistotaV2KAnalN = 0;
  double nejistotaV2HnejistV = 0;
  double nejistotaV2KAnalV = 0;
  double skala[8] = {};
  QString skalaSHodnO;
};

/// The number text of a result: "< " for the qualifier "M", "> " for "V"; format code 0–6 fixed with that
/// many decimals (8 significant digits), "T" a titre "1: n", "E" scientific (8 digits, exponent of 4),
/// anything else the shortest form. Decimal comma, as the program's Czech locale writes numbers.
/// A sampling date as the laboratory sent it: a month alone ("MR") as "MM.yyyy", a year alone ("R") as "yyyy", a
/// whole date by `format` (of the toolkit's date formats); empty for no date.
QString TextDataOdberu(TDateTime datum, const QString &jenMesicRok, const QString &format);

QString FormatujCisloVysledku(const QString &priznak, const QString &kodFormatu, double cislo);
/// The evaluation marks of the step text: "<" or ">" repeated (at most 10), "*" for 0; with colour evaluation
/// the colour text of the level (none above level 4). A text that is not a whole number gives nothing.
void HodnoceniVysledku(const QString &skalaSHodnO, const TRec_Param_HodnoceniLabVys &barvy, QString &hodM, QString &hod,
                       QString &hodP, QString &barva);
QString MezeVysledku(const TVstupNum &v);
QString NejistotaVysledku(const TVstupNum &v);
QString SkalaVysledku(const TVstupNum &v);
/// The whole shown row of a numeric result, fields cut to their widths.
TRadekNum SestavRadekNum(const QString &kodMetody, const QString &nazLCLP, const QString &nazNCLP, TDateTime cas,
                         const QString &interpret, const TVstupNum &v, const TRec_Param_HodnoceniLabVys &barvy);

// The rows of one kind for the header and block, sorted as the lists show them.
QList<TRadekNum> NactiVysledkyNum(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok,
                                  const TRec_Param_HodnoceniLabVys &barvy);
QList<TRadekForm> NactiVysledkyForm(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok);
QList<TRadekSest> NactiVysledkySest(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok);
QList<TRadekPozn> NactiVysledkyPozn(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok);
QList<TRadekMbio> NactiVysledkyMbio(const QSqlDatabase &db, const TRec_LabHlav &hlav, const TRadekBloku &blok);

/// What the copy takes: the chosen block, whether "Pouze zvolený blok" is chosen, "Přepis po blocích", and
/// the kinds whose boxes are both enabled and checked.
struct TVolbyPrepisu {
  TRadekBloku blok;
  bool pouzeZvolenyBlok = false;
  bool poBlocich = false;
  QSet<QString> typy;
};

/// The text of the chosen results for the daily note: empty when nothing was chosen, else a line feed,
/// "Laboratorní vyšetření (dd.mm.yyyy):", a line feed, the kinds' texts (block by block, each headed by its
/// name and ":", when so chosen) and a final line feed.
QString SestavTextPrepisu(const QSqlDatabase &db, const TRec_LabHlav &hlav, const QList<TRadekBloku> &bloky,
                          const TVolbyPrepisu &volby, const TRec_Param_HodnoceniLabVys &barvy);

} // namespace hx::lab
