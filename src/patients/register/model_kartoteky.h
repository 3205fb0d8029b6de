// The rows of the patient lists (the register and the desk's patient search) as a table model with the grids'
// columns, each under its field name.
#pragma once

#include "patients/register/kartoteka.h"

#include "core/common/HX_U_FCE_RC.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkDBGrid.h"

#include <QtCore/QAbstractTableModel>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QVBoxLayout;
class TVkEdit;

namespace hx::registr {

/// The list's rows with the grid's columns, each under its field name.
class ModelKartoteky : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;

  struct Sloupec {
    const char *pole;
    const char *titulek;
    bool viditelny;
  };
  static constexpr Sloupec kSloupce[] = {
      {"archiv", "Archiv", false},         {"titul", "Titul před", true},
      {"prijmeni", "Příjmení", true},      {"jmeno", "Jméno", true},
      {"titulZa", "Titul za", true},       {"pacient", "Pacient", false},
      {"rodCis", "Rodné číslo", true},     {"kodPoj", "Pojišťovna", true},
      {"tUlice", "Bydliště - ulice", true}, {"tObec", "Bydliště - obec", true},
      {"tPSC", "Bydliště - psč", false},   {"tTelefon", "Telefon", true},
      {"tMobTelefon", "Mobilní telefon", true}, {"tEmail", "Email", true},
      {"kontakt", "Kontakt", false},       {"poznamka", "Poznámka", true},
      {"osLekar", "Oš. lékař", true},      {"skupina", "Skupina", true},
      {"kontrolaPoj", "Kon. poj.", false}, {"import", "Import", false},
  };

  void nastav(QList<TRec_RadekKartoteky> radky) {
    beginResetModel();
    m_radky = std::move(radky);
    endResetModel();
  }
  const QList<TRec_RadekKartoteky> &radky() const { return m_radky; }

  int rowCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(m_radky.size()); }
  int columnCount(const QModelIndex &rodic = {}) const override { return rodic.isValid() ? 0 : int(std::size(kSloupce)); }

  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= m_radky.size())
      return {};
    const TRec_RadekKartoteky &r = m_radky.at(index.row());
    const QLatin1String pole(kSloupce[index.column()].pole);
    // The two flags are drawn as check marks in the middle of their cells.
    if (pole == QLatin1String("archiv") || pole == QLatin1String("kontrolaPoj") || pole == QLatin1String("import")) {
      const bool hodnota = pole == QLatin1String("archiv") ? r.archiv : pole == QLatin1String("import") ? r.import_ : r.kontrolaPoj;
      if (role == Qt::CheckStateRole)
        return hodnota ? Qt::Checked : Qt::Unchecked;
      if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
      return {};
    }
    if (role != Qt::DisplayRole)
      return {};
    if (pole == QLatin1String("pacient"))
      return SestavJmeno(r.titul, r.prijmeni, r.jmeno, r.titulZa);
    if (pole == QLatin1String("rodCis"))
      return RodneCisloSeznamu(r.rodCis);
    for (const hx::data::FieldInfo &f : TRec_RadekKartoteky::recordInfo())
      if (pole == QLatin1String(f.name) && f.type == hx::data::FieldType::String)
        return *static_cast<const QString *>(f.constMember(&r));
    return {};
  }

  QVariant headerData(int sekce, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || sekce < 0 || sekce >= columnCount())
      return {};
    if (role == Qt::DisplayRole)
      return QString::fromUtf8(kSloupce[sekce].titulek);
    if (role == hx::ui::RoleNazevPole)
      return QString::fromLatin1(kSloupce[sekce].pole);
    return {};
  }

private:
  QList<TRec_RadekKartoteky> m_radky;
};


/// The search panel and the grid of a patient list, as both lists lay them out.
struct SeznamKartoteky {
  TVkEdit *E_Vyber = nullptr;
  QLabel *L_PocetZaznamu = nullptr;
  TVkDBGrid *G_Kartoteka = nullptr;
  ModelKartoteky *model = nullptr;

  /// Reads the list (a server error shown with the window's caption and the list emptied) and stands on the patient
  /// of the id when he is listed, else on the first row; the row count beside the box. True when the rows are a
  /// selection (a filter, a search text or a row limit applies).
  bool nacti(QWidget *okno, const QString &titulek, const QSqlDatabase &db, const VyberKartoteky &v, qint32 pacId) const;
  /// The patient of the current row, id 0 without one.
  TRec_Kartoteka aktualni() const;
  /// The id of the row after the current one (the last row's own), 0 without a current row.
  qint32 dalsi() const;
  /// Completes the typed text in the box from the current row (the birth number, or surname and first name) with
  /// the added part selected; an empty list beeps.
  void dopln(bool rodneCislo) const;
  /// The keys of the box and the grid: Enter, Up and Down in the box go on to a grid with rows, Esc in the box goes
  /// to the grid; Enter in the grid runs `volba`; a search character typed in the grid goes on to the box. True when
  /// the key was taken; a key typed in the box sets `doplnit` to whether it asks for completion.
  bool klavesa(QObject *watched, QKeyEvent *k, QAction *volba, bool &doplnit) const;
};
/// Adds the panel "Zadejte příjmení a jméno nebo rodné číslo:" with its search box and row count, and the grid
/// over a new model with the columns shown by default, to the window's layout; the window filters the events of
/// the box and the grid and opens the popup menu.
SeznamKartoteky VytvorSeznamKartoteky(QWidget *okno, QVBoxLayout *layout, QMenu *popup);

/// The kind of a typed search text: digits only (or nothing) search birth numbers, anything else names; the text
/// becomes that kind's last text.
void UrciHledani(const QString &text, TTypFiltr &typ, QString &filtrRC, QString &filtrPriJm);

/// The list's order and its two search switches, kept per user under the window's name ("trideni": "1" birth-number
/// order, "2" name order, missing: name order; the switches as Boolean texts, missing: off).
void NactiParametryKartoteky(const QString &formular, TTrideni &trideni, bool &dleOsLekare, bool &dleTelefonu);
void UlozParametryKartoteky(const QString &formular, TTrideni trideni, bool dleOsLekare, bool dleTelefonu);

/// The patient of a list row: the columns the list carries, the rest empty.
TRec_Kartoteka PacientZRadku(const TRec_RadekKartoteky &r);

} // namespace hx::registr
