// The billed lines of chosen code kinds and codes, and the billed dental material by patient: line by line
// with the group, the codebook name on the line's date, the amounts and the patient. Window-free.
#pragma once

#include "core/types/currency.h"
#include "reports/ramec_sestav.h"

#include <QtCore/QDate>
#include <QtSql/QSqlDatabase>

/// The conditions of the selected billed procedures and material.
struct THX_F_REP76_Nastaveni {
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 4
  QString pojistovny;
  QString pracoviste;
  QString lekari;
  QString strediska;
  QString psymboly;
  bool vykony = true;
  QString kodyVykony;
  bool doprava = true;
  QString kodyDoprava;
  bool hvlp = true;
  QString kodyHvlp;
  bool ivlp = true;
  QString kodyIvlp;
  bool pzt = true;
  QString kodyPzt;
  bool sto = true;
  QString kodySto;
  bool tiskVyberu = true;
};

/// The conditions of the billed dental material.
struct THX_F_REP80_Nastaveni {
  QDate datumOd;
  QDate datumDo;
  qint32 trideni = 0; ///< 0 to 4
  QString pojistovny;
  QString pracoviste;
  QString lekari;
  QString strediska;
  bool tiskVyberu = true;
};

namespace hx::sestavy {

/// The labels of the group code column of the two reports' five groupings.
QString TextTrideniUctovanychKodu(int trideni);

/// One billed line.
struct TRadekUctovanehoKodu {
  QString kodTri;
  QString nazTri;
  QString cisPojist;
  QString typKod;
  QString typKodTri;
  QDateTime dat;
  QString kod;
  QString naz;
  double mno = 0;
  QString prijmeni;
  QString jmeno;
  QString titul;
  QString titulZa;
  QString rodCis;
  double body = 0;
  Currency cena;
  QString pacient;
  QString rodCisTxt;
  QString cisPojistTxt;
  // The dental material's own columns.
  QString kva;
  QString zub;
  QString kodPoj;
  QString lok;
};

/// The lines of the chosen kinds and codes, ordered by group, kind, code, name, date and patient.
QList<TRadekUctovanehoKodu> RadkyVybranychKodu(const QSqlDatabase &db, const THX_F_REP76_Nastaveni &n);
QString TextVyberuVybranychKodu(const THX_F_REP76_Nastaveni &n);
/// The dental material lines (kinds "4" and "5"), ordered by group, patient, date and code.
QList<TRadekUctovanehoKodu> RadkyStomZUM(const QSqlDatabase &db, const THX_F_REP80_Nastaveni &n);
QString TextVyberuStomZUM(const THX_F_REP80_Nastaveni &n);

} // namespace hx::sestavy
