// The template reports on treatment accounts and fees: the selected direct-payment codes, the issued accounts
// with their cash and non-cash totals, and the regulatory fees, each as a query over the report datasets
// module with its conditions and selection text; the currency totals the templates ask for. Window-free.
#pragma once

#include "reports/prime_uhrady.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

class TDatasetSestavy;

/// The conditions of the selected direct-payment codes.
struct THX_F_REP98_Nastaveni {
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 4
  QString ordinace;
  QString pracoviste;
  QString lekari;
  QString strediska;
  bool vlastniCenikovePolozky = true;
  QString kodyVlastniCenikovePolozky;
  bool vykony = false;
  QString kodyVykony;
  bool stomatologickeVyrobky = false;
  QString kodyStomatologickeVyrobky;
  bool tiskVyberu = true;
};

/// The conditions of the issued treatment accounts.
struct THX_F_REP108_Nastaveni {
  qint32 typ_vyberObdobi = 1; ///< 0 accounting period, 1 receipt date
  quint16 rok = 0;
  quint8 mesicOd = 1;
  quint8 mesicDo = 1;
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 5
  QString pracoviste;
  QString ordinace;
  QString lekari;
  QString strediska;
  bool hotovostniDoklady = true;
  bool bezhotovostniDoklady = true;
  bool sestavaSPolozkami = true;
  bool zaSkupinamiNestrankovat = false;
  bool tiskVyberu = true;
};

/// The conditions of the regulatory fees.
struct THX_F_REP112_Nastaveni {
  qint32 typ_vyberObdobi = 1; ///< 0 accounting period of the document, 1 date of the fee line
  quint16 rok = 0;
  quint8 mesicOd = 1;
  quint8 mesicDo = 1;
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 6
  QString pojistovny;
  QString lekari;
  QString strediska;
  QString psymboly;
  QString odbornosti;
  bool sestavaSPolozkami = false;
  bool zaSkupinamiNestrankovat = false;
  bool tiskVyberu = true;
};

namespace hx::sestavy {

QString TextTrideniRegulacnichPoplatku(int trideni);
QString TextNazvuTrideniRegulacnichPoplatku(int trideni);

TPodminka DotazVybranychKoduUhrad(const THX_F_REP98_Nastaveni &n);
QString TextVyberuVybranychKoduUhrad(const THX_F_REP98_Nastaveni &n);
TPodminka DotazVystavenychUctu(const THX_F_REP108_Nastaveni &n);
QString TextVyberuVystavenychUctu(const THX_F_REP108_Nastaveni &n);
TPodminka DotazRegulacnichPoplatku(const THX_F_REP112_Nastaveni &n);
QString TextVyberuRegulacnichPoplatku(const THX_F_REP112_Nastaveni &n);

/// The calculated fields of the account and fee rows: the group text, the name with titles and the birth number.
void VypocitejPoleUctu(TDatasetSestavy &d);

/// Totals per currency that a template fills row by row and prints: every currency, in code order.
class TSouctyMen {
public:
  explicit TSouctyMen(TDatasetSestavy *tabulka = nullptr) : m_tabulka(tabulka) {}
  void vynuluj();
  void pridej(const QString &kodMeny, const QString &symbolMeny, Currency castka);
  const QList<TSoucetMeny> &soucty() const { return m_soucty; }

private:
  void zobraz();
  TDatasetSestavy *m_tabulka;
  QList<TSoucetMeny> m_soucty;
};

} // namespace hx::sestavy
