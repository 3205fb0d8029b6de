// Batch files read back into insurer documents without their windows: the settings, the line dispatch by
// record letter, the drug documents attached to their lead, the numbering ranges, the patient link by insured
// number and one transaction per document.
#pragma once

#include "billing/run/cteni_zaznamu.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <stdexcept>

namespace hx::billing {

/// The settings of one import, filled by the settings window.
struct THX_F_DAVNAC02_Nastaveni {
  QString kodovani = QStringLiteral("CP852");
  bool dokladyPriraditPracovisti = false;
  QString pracoviste;
  bool dokladyPriraditStredisku = false;
  QString stredisko;
  bool dokladyPriraditPSymbolu = false;
  QString psymbol;
  bool dokladyPriraditPacientum = true;
  bool ecdz = false;
  bool aktualizovat = false;
  bool precislovat = false;
  qint32 precislovatOd = 0;
  qint32 precislovatDo = 0;
  qint32 duplicityOd = 0;
  qint32 duplicityDo = 0;
  QString cesta;
  QStringList soubory;
};

/// The control a refused setting belongs to.
enum class TPoleNacteni { Zadne, Pracoviste, Stredisko, PSymbol, PrecislovatOd, PrecislovatDo, DuplicityOd, DuplicityDo, Soubory };

/// The checks of the settings before anything is read, in the window's order: the first message, with the control
/// at fault, or an empty text. Centre and auxiliary symbol must be valid on `den` (the last day of the billing
/// period's month).
QString ChybaNastaveniNacteni(const QSqlDatabase &db, const THX_F_DAVNAC02_Nastaveni &n, TDateTime den, TPoleNacteni &pole);

/// The practice's side of the records: its number, the price attributes and the compensation codebook.
TKontextZaznamu KontextZaznamuPraxe(const QSqlDatabase &db);

/// An import that cannot go on: the message names the file and, where it lies in one, the line and field.
class EHX_NacteniDavek : public std::runtime_error {
public:
  explicit EHX_NacteniDavek(const QString &zprava) : std::runtime_error(zprava.toStdString()), m_zprava(zprava) {}
  const QString &zprava() const { return m_zprava; }

private:
  QString m_zprava;
};

/// One document read from a file: a lead 01, 01s, 06 or 05 with the drug documents attached to it.
struct TNactenyDoklad {
  QString typdok;
  qint32 radka = 0; ///< line of the header record, for messages
  TDokladPoj_Vyk Vyk;    ///< 01, 01s and 06
  TDokladPoj_05 D05;
  std::vector<TDokladPoj_Lec> Leciva; ///< 03 or 03s, in file order
  TRec_PojDoklady &zahlavi() { return typdok == QLatin1String("05") ? D05.Zahlavi.Rec_PojDoklady : Vyk.Zahlavi.Rec_PojDoklady; }
};

class TNacteniDavek {
public:
  TNacteniDavek(const QSqlDatabase &db, const THX_F_DAVNAC02_Nastaveni &nastaveni, const TKontextZaznamu &kontext);

  /// The lines of a file, re-coded from code page 852; a file that cannot be read is refused.
  static QList<QByteArray> PrectiRadky(const QString &soubor);
  /// Every document of the lines, by record letter. Nothing is stored, so a refused file stores nothing: a
  /// record that does not convert, a drug line of a length no layout has, and a drug record without a
  /// document to hang on are refused with the file's name, the line and the field. What the import does not
  /// take (a document of another kind or batch type with its lines, a line of no document) is passed over and
  /// named in `Vynechane`.
  QList<TNactenyDoklad> PrectiDoklady(const QString &nazev, const QList<QByteArray> &radky);
  /// Stores the document and its drug documents in one transaction, numbered as the settings say; a full
  /// number range is refused (nothing of the document stored), never answered with a number that may be taken.
  void UlozDoklad(TNactenyDoklad &d);

  /// The whole import, file by file: read, then store each document. Each step reports its progress and
  /// asks whether to go on (false stops; what is stored stays). True when every file was imported.
  bool NactiSoubory();
  /// Progress: the file's name, what is done and of how much; false stops the import.
  std::function<bool(const QString &soubor, int hotovo, int celkem)> prubeh;
  qint32 UlozenoDokladu = 0;
  /// What the files held and the import passed over, each with its file and line: a document with the count of
  /// its lines, or a line alone.
  QStringList Vynechane;

private:
  qint32 cisloDokladu(qint16 rok, qint32 dokl);
  void ulozHlavicku(TRec_PojDoklady &h);
  void ulozVykony(const TNactenyDoklad &d);
  void ulozLeciva(const TDokladPoj_Lec &l);
  qint32 pacientPodleCisla(const QString &cisPojist);

  QSqlDatabase m_db;
  THX_F_DAVNAC02_Nastaveni m_n;
  TKontextCteni m_k;
};

} // namespace hx::billing
