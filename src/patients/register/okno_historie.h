// What the insurance and the registration history windows share: the patient at the top, the list of rows, the
// detail group, browsing and editing, the lock on the patient's row, and the actions.
#pragma once

#include "core/data/HX_U_DM.h"
#include "core/data/records_patients.h"
#include "core/session/kontrola.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QAbstractTableModel>

#include <functional>

class QAction;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class TVkComboEdit;
class TVkDBGrid;
class TVkDateEdit;
class TVkMaskEdit;

namespace hx::registr {

/// The rows of a history as the list shows them: one column per field, titled.
class ModelHistorie : public QAbstractTableModel {
public:
  struct Sloupec {
    QString pole;
    QString titulek;
    std::function<QVariant(int radek)> hodnota;
  };
  ModelHistorie(QObject *rodic, QList<Sloupec> sloupce) : QAbstractTableModel(rodic), m_sloupce(std::move(sloupce)) {}

  void obnov(int pocet) {
    beginResetModel();
    m_pocet = pocet;
    endResetModel();
  }
  int rowCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : m_pocet; }
  int columnCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(m_sloupce.size()); }
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int sekce, Qt::Orientation o, int role) const override;

private:
  QList<Sloupec> m_sloupce;
  int m_pocet = 0;
};

/// The dates of the lists: day, month and four-digit year; empty for a date not set.
QString textData(TDateTime datum);

class OknoHistorie : public TVkForm {
  Q_OBJECT
public:
  /// `predpona` names the actions ("HisPoj" gives `Act_HisPoj_Oprava`); the captions come from the window.
  OknoHistorie(const QString &nazevOkna, const QString &titulek, const QString &predpona, QWidget *parent);
  ~OknoHistorie() override;

  TRec_Kartoteka Akt_Rec_Kartoteka;
  /// The caller (the patient detail in correction) holds the patient's row locked.
  bool PacientUzamcen = false;
  TTypOperace TypOperace = OperaceOprava;
  bool RezimUpravy = false;

  QLabel *L_Pacient = nullptr;
  QLabel *L_RodCis = nullptr;
  TVkDBGrid *G_Historie = nullptr;
  QGroupBox *GB_Detail = nullptr;
  QToolBar *TB_Historie = nullptr;
  QAction *Act_Oprava = nullptr;
  QAction *Act_Novy = nullptr;
  QAction *Act_Zrus = nullptr;
  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zpet = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zpet = nullptr;
  QPushButton *B_Zavrit = nullptr;
  // The detail's fields both histories have.
  TVkDateEdit *E_Datz = nullptr;
  TVkDateEdit *E_Datu = nullptr;
  TVkMaskEdit *E_CisPojist = nullptr;
  TVkComboEdit *E_KodPoj = nullptr;

  /// The list's current row, -1 without one.
  int AktualniRadek() const;

protected:
  /// The entry: the view right, the window modally. Subclasses call it from their entry operation.
  void Zobraz(const TRec_Kartoteka &pacient, bool pacientUzamcen);

  /// Before anything is read: false closes the window (the registrations without a registrar function).
  virtual bool Pripravit() { return true; }
  /// Above the list, after the patient was read (the registrar choice).
  virtual void PoNacteniPacienta() {}
  virtual void NactiSeznam() = 0;
  virtual int PocetRadku() const = 0;
  virtual void ZobrazRadek(int radek) = 0;
  virtual void ZobrazBuffer() = 0;
  /// The edit buffer for a new row.
  virtual void NovyBuffer() = 0;
  /// The buffer gets the current row (correction, deletion).
  virtual void RadekDoBufferu(int radek) = 0;
  /// Reads the detail into the buffer and checks it.
  virtual hx::session::ChybaZadani CtiAKontroluj() = 0;
  /// Writes the buffer (a correction of the current row or a new row).
  virtual void ZapisBuffer() = 0;
  /// The question before the buffer's row is deleted, and the deletion.
  virtual QString OtazkaZruseni() const = 0;
  virtual QString TitulekZruseni() const = 0;
  virtual void ZrusBuffer() = 0;
  /// After a write or deletion, inside its transaction (the insurer of the patient follows the history).
  virtual void PoZmene() {}
  /// After the change was committed.
  virtual void PoPotvrzeni() {}
  /// The detail's fields are writable while editing.
  virtual void NastavEditaciDetailu(bool upravy) = 0;
  virtual QString CaptionDetailu() const = 0;
  virtual QString CaptionUpravy(bool novy) const = 0;

  bool FormCloseQuery() override;
  void FormClose() override;

  /// The detail's form with the period, the insured number and the insurer, under the window's captions; the
  /// window adds its own fields below.
  QFormLayout *PoleDetailu = nullptr;
  void VytvorPoleDetailu(const QString &od, const QString &po);
  /// The period, the insured number and the insurer of a row into the detail, and back; the insured number
  /// without its mask's characters.
  template <class Rec> void ZobrazSpolecnaPole(const Rec &r) { zobrazSpolecna(r.datz, r.datu, r.cisPojist, r.kodPoj); }
  template <class Rec> void CtiSpolecnaPole(Rec &b) const { ctiSpolecna(b.datz, b.datu, b.cisPojist, b.kodPoj); }
  /// A new row: from today, open-ended, insured under the patient's birth number.
  template <class Rec> void ZacniNovyRadek(Rec &b) const {
    b.id = 0;
    b.datz = TDateTime::today();
    b.datu = TDateTime::openEnd();
    b.cisPojist = Akt_Rec_Kartoteka.rodCis;
  }
  /// The period and the insurer writable while editing; the insured number stays read-only.
  void NastavEditaciSpolecnych(bool upravy);
  QVBoxLayout *RozlozeniDetailu = nullptr;
  QVBoxLayout *RozlozeniNadSeznamem = nullptr;
  ModelHistorie *Model = nullptr;
  QSqlDatabase db() const { return ADO_SpojeniUpdate.db(); }
  /// Reloads the list and shows its current row.
  void ObnovSeznam();
  void NastavModel(ModelHistorie *model);

private:
  void zobrazSpolecna(TDateTime datz, TDateTime datu, const QString &cisPojist, const QString &kodPoj);
  void ctiSpolecna(TDateTime &datz, TDateTime &datu, QString &cisPojist, QString &kodPoj) const;
  bool zamkni();
  /// Commits the change and, when this window holds the lock, takes it again.
  void potvrd();
  void Prohlizeni();
  void Oprava();
  void Novy();
  void Ulozit();
  void Zpet();
  void Zrus();
  void NastavAkce();
  bool pravoUpravy();

  THX_Spojeni ADO_SpojeniUpdate;
  QString m_titulek;
  bool m_zamceno = false;
};

} // namespace hx::registr
