// Codebook kind lookups of the insurer and drug-agency codebooks, Czech table titles, line-feed replacement.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

/// One kind of an imported codebook: its code, names, the files of its delivery and its table.
struct TCisVZP_Ciselnik {
  QString typ;
  QString nazev;
  QString zkratka;
  QString inputFile;
  QString transFile;
  QString tableName;
};
using TCisSUKL_Ciselnik = TCisVZP_Ciselnik;

/// The kind registries the data module fills at start: fifteen kinds of the general health insurer and three
/// of the drug agency, in their fixed order. The lookups read them at the time of the call.
QList<TCisVZP_Ciselnik> &CisVZP_Ciselniky();
QList<TCisSUKL_Ciselnik> &CisSUKL_Ciselniky();
/// Fills both registries with their rows (done once at start; again it restores them).
void NaplnRegistrCiselniku();

/// A field of the registry row of a kind; the code is compared exactly, an unknown code gives an empty text.
QString ZjistiCisVZP_Zkratka(const QString &typ);
QString ZjistiCisVZP_InputFile(const QString &typ);
QString ZjistiCisVZP_TransFile(const QString &typ);
QString ZjistiCisVZP_TableName(const QString &typ);
QString ZjistiCisSUKL_Zkratka(const QString &typ);
QString ZjistiCisSUKL_InputFile(const QString &typ);
QString ZjistiCisSUKL_TransFile(const QString &typ);
QString ZjistiCisSUKL_TableName(const QString &typ);

/// The Czech title of a table for the messages about dependent rows; empty for a table it does not know.
QString ZjistiNazevTabulky(const QString &tabulka);
/// The name of a table with a Czech title as its title list spells it, for a name in any case (the server's
/// catalog folds names to lower case); empty for a table it does not know.
QString JmenoTabulkySTitulkem(const QString &jmeno);

/// Every line feed becomes one blank; carriage returns stay.
QString NahradKonceRadku(const QString &text);
