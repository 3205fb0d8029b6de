// The printed day summary of a daily note: the anamnesis of the day, the prescribed drugs, the procedures, the
// applied drugs and the requests of the note's patient, workplace, day and doctor.
#pragma once

#include "core/data/records_clinical.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::desk::souhrn {

/// Which sections a print run includes.
struct TVolbySouhrnu {
  bool TiskAnamnez = true, TiskReceptu = true, TiskVykonu = true, TiskLeku = true, TiskZadanek = true;
};

struct TAnamnezaSouhrnu {
  TDateTime datAnamneza;
  QString textAnamneza, textAnamnezaRTF;
  bool typTextuRTF = false;
};
struct TLekSouhrnu {
  QString Rp, Poc, Lek;
};
struct TVykonSouhrnu {
  QString Poc, Kod, Naz;
};
struct TLecivoSouhrnu {
  QString Mno, Kod, Naz;
};

/// The five memory tables of the summary.
struct TSouhrnDne {
  QList<TAnamnezaSouhrnu> anamnezy;
  QList<TLekSouhrnu> leky;
  QList<TVykonSouhrnu> vykony;
  QList<TLecivoSouhrnu> leciva;
  QStringList zadanky;
};

/// The text of a request in the summary by its type, date of issue and content document; the request library
/// installs it. Without it only the two biochemistry types, which print their fixed names, have a text.
std::function<QString(const QString &typ, TDateTime datZad, const QString &dataZadanky)> &textZadanky();

/// Builds the summary of the note. The anamnesis of a day goes only under the first printed note of that day:
/// `posledniDenAnamnezy` holds the day last put in (0 at the start of a run).
TSouhrnDne SestavSouhrnDne(const QSqlDatabase &db, const TRec_Dekursy &dekurs, const TVolbySouhrnu &volby,
                           TDateTime &posledniDenAnamnezy);

} // namespace hx::desk::souhrn
