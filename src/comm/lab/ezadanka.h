// The electronic lab request: its definition XML and built-in default, the request object with its loading and
// DASTA file, the yearly request number, the patient precondition, the checks before save and the save itself.
#pragma once

#include "core/data/records_patients.h"
#include "core/data/records_requests.h"
#include "core/types/datetime.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <optional>

class THX_F_VysledekKontroly;
struct TRec_Parametry_Zadanky;

namespace hx::lab {

/// The request form of a practice that has stored none (Windows-1250 declaration, standalone "yes").
QString VychoziDefiniceEZadanky();
/// The stored definition (the first row of `ElZadanky_Definice`), or the built-in default when there is none.
QString NactiDefiniciEZadanky(const QSqlDatabase &db);
/// Writes the text into the stored row, or appends the row when there is none; the text is stored as typed.
void UlozDefiniciEZadanky(const QSqlDatabase &db, const QString &obsah);

/// One chosen method of the form, as the form and the page pass it.
struct TRec_MetodaEZadanky {
  QString lclp;
  QString lclpNazev;
  QString nclp;
  QString typHodnoty;
  QString hodnota;
};

/// The chosen methods; a request holds at most this many.
inline constexpr int MaxMetodEZadanky = 1000;
struct TTabulkaMetodEZadanky {
  QList<TRec_MetodaEZadanky> Metody;
  int PocetMetodZadanky() const { return int(Metody.size()); }
};

class TeZadanka {
public:
  struct {
    TRec_ElZadanky Rec_ElZadanky;
    TRec_ElZadankyCisla Rec_ElZadankyCisla;
  } Zahlavi;
  QList<TRec_ElZadankyPolozky> Polozky;

  int PolozkyPocet() const { return int(Polozky.size()); }
  void Vymaz();
  void SetZahlavi(const TRec_ElZadanky &rec);
  void SetZahlavi(const TRec_ElZadanky &rec, const TRec_ElZadankyCisla &cislo);
  /// Appends the item under the header's `id`.
  void PridejPolozku(TRec_ElZadankyPolozky polozka);
  /// Header, number and items of the stored request; true only when header and number were found.
  bool NactiEZadanku(const QSqlDatabase &db, const TRec_ElZadanky &rec);
  /// The request's DASTA 03.17.03 file without its numbering (`id_soubor` and `ozn_soub` empty); the doctor of
  /// `icp` is looked up at `datCas`. False when anything fails.
  bool VytvorEZadankuXML(const TRec_Kartoteka &pacient, QString &xml, TDateTime ted = TDateTime::now(),
                         qint64 citac = -1) const;
};

/// The bounds of the year's numbers by the practice's settings: `zadRozsah` serial digits, the year in front
/// as the flags say. False with a Czech reason when the settings give no usable range.
bool RozsahCiselEZadanek(const TRec_Parametry_Zadanky &nastaveni, int rok, qint64 &dolni, qint64 &horni,
                         QString &chyba);
/// Draws the next number of the request's year inside the transaction open on `db`, under the lock of the
/// number series, so that two workstations saving at once get consecutive numbers. The range includes its top.
/// False with a Czech reason when the range is used up or the series stays locked.
bool PridelCisloEZadanky(const QSqlDatabase &db, const TRec_Parametry_Zadanky &nastaveni, TDateTime datCas,
                         qint64 &cislo, QString &cisloText, QString &chyba);

/// The patient precondition: a date of birth; its finding is an error (16) with `chyba`, else a warning (48).
bool KontrolaPacientaEZadanky(const TRec_Kartoteka &pacient, bool chyba, THX_F_VysledekKontroly &vysledek);

/// The first check of the request that fails: its number (1–13), message and the control to focus (empty for
/// none).
struct TChybaEZadanky {
  int cislo = 0;
  QString zprava;
  QString prvek;
};
/// What the checks compare with: today and the record-date tolerances, the diagnosis leaf rule.
struct TKontextKontrolyEZadanky {
  TDateTime dnes = TDateTime::today();
  qint32 tolerancePred = 0;
  qint32 toleranceZpet = 0;
  bool kontrolaDia5 = false;
};
std::optional<TChybaEZadanky> KontrolaEZadanky(const TRec_ElZadanky &rec, const TKontextKontrolyEZadanky &k);

/// What the save writes besides the request: the user, the patient and the moment (the practice's company
/// number is the session's).
struct TKontextUlozeniEZadanky {
  TRec_Kartoteka pacient;
  QString userName;
  TDateTime ted = TDateTime::now();
  /// Called after each written step ("zahlavi", "cislo", "polozky", "soubor", "fronta"); what it throws rolls
  /// the whole save back.
  std::function<void(const char *krok)> poKroku;
};

/// Saves a new request in one transaction on `db`: header, number, items, its DASTA file as a row of the
/// outgoing queue and the header's link to it. Returns the stored header; any failure is thrown (EHX_Databaze
/// or std::runtime_error with a Czech text) and nothing stays stored.
TRec_ElZadanky UlozEZadanku(const QSqlDatabase &db, TeZadanka &zadanka, const TRec_Parametry_Zadanky &nastaveni,
                            const TKontextUlozeniEZadanky &k);

} // namespace hx::lab
