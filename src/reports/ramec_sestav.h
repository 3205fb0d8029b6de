// What every management report shares: conditions collected with bound values, the user's data-level
// rights over the insurer documents, the conditions dialog (an MDI child with "Vytvořit sestavu"), the
// small modal window that gathers the data with its progress and hands them to the report host.
#pragma once

#include "core/common/podminky.h"
#include "print/sestava.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <memory>

class QBoxLayout;
class QDate;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class TVkComboEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class THX_Spojeni;

namespace hx::sestavy {

// The bound conditions of the SQL helpers, under the names the reports have always used.
using ::PodminkaRozsahuCislo;
using ::PodminkaRozsahuText;
using ::PodminkaSeznamu;
using ::TPodminka;
using ::TPodminky;

/// The six data rights of the insurer documents, in the order the reports apply them.
struct TDatovePravo {
  const char *kod;
  const char *sloupec; ///< column of `PojDoklady as dok`
};
inline constexpr TDatovePravo kDatovaPrava[] = {{"OPRICP", "dok.icp"},         {"OPRSTRED", "dok.stred"},
                                                {"OPRPSYM", "dok.psymbol"},    {"OPRODB", "dok.odb"},
                                                {"OPRPRAC", "dok.pracoviste"}, {"OPRORD", "dok.ordinace"}};

/// The signed-in user's name.
QString Uzivatel();
/// The condition of one data right on a column, empty when the user holds all its values (or no user
/// is subject to rights checks).
TPodminka PodminkaDatovehoPrava(const QString &kod, const QString &sloupec);
/// The allowed values as one text for the selection text; empty when the user holds all values.
QString PrehledDatovehoPrava(const QString &kod);

/// Leaves out the invalid rows of a table alias: "((a.neplatny is null) or (a.neplatny != 1))".
QString PlatneRadky(const QString &alias);
/// The first column of the first row, empty when there is none.
QString PrvniHodnota(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty);

/// The selection text of a report: one line per condition, an empty value gives no line.
class TTextVyberu {
public:
  void radek(const QString &text) { m_radky << text; }
  /// The line of a typed value.
  void hodnota(const char *popis, const QString &hodnota);
  /// The line of a data right's allowed values, when the user does not hold them all.
  void pravo(const char *popis, const char *kod);
  QString text() const { return m_radky.join(QLatin1Char('\n')); }

private:
  QStringList m_radky;
};

/// The whole number of days of a month and its last day.
int PocetDnuMesice(int rok, int mesic);

/// Runs a named report of the report host over the datasets with the parameters, as a preview. False
/// with a message when the program carries no report of that name.
bool TiskSestavy(QWidget *rodic, const QString &titulek, const QString &nazev, const QMap<QString, QVariant> &parametry,
                 hx::tisk::IZdrojDat &zdroj);
/// The print step the windows run; tests replace it to look at the datasets and parameters.
using TTiskSestavy = std::function<bool(QWidget *rodic, const QString &titulek, const QString &nazev,
                                        const QMap<QString, QVariant> &parametry, hx::tisk::IZdrojDat &zdroj)>;
TTiskSestavy &tiskSestavy();

// The controls of the conditions dialogs.

/// A check list of codes with the columns "Kód" and the description.
QTreeWidget *SeznamKodu(QWidget *rodic, const char *nazev, const QString &popis);
/// Fills a check list from a query of code and text, nothing ticked; an unreadable list stays empty.
void NaplnSeznam(QTreeWidget *v, const QSqlDatabase &db, const QString &sql);
QStringList ZaskrtnuteKody(const QTreeWidget *v);
void ZaskrtniKody(QTreeWidget *v, const QStringList &kody);
QStringList VsechnyKody(const QTreeWidget *v);
/// A box with a code-list edit, its syntax and its example.
QGroupBox *BoxKodu(QWidget *rodic, const char *titulek, TVkComboEdit *&edit, const char *nazev, const char *priklad);
/// The year (1900 to 9999) and month edits `E_Rok` and `E_Mesic` of the one-month reports, in a form.
void PridejRokAMesic(QWidget *rodic, QBoxLayout *layout, QSpinBox *&rok, QSpinBox *&mesic);
/// Sets them to the current billing period (today's month without one).
void NastavAktualniObdobi(QSpinBox *rok, QSpinBox *mesic);
/// The box of a date range, "Datum od:" and "do:" with the edits `E_DatumOd` and `E_DatumDo`.
QGroupBox *BoxObdobi(QWidget *rodic, const QString &titulek, QDateEdit *&od, QDateEdit *&do_);
/// The first and the last day of the current billing period (today's month without one).
void DnyAktualnihoObdobi(QDate &od, QDate &do_);
/// The drop-down button of a code-list edit appends the picked code.
void PripojVyber(QObject *kontext, TVkComboEdit *edit, bool (*vyber)(QLineEdit *));

} // namespace hx::sestavy

/// The conditions dialog of a report: an MDI child, not sizeable, with "Vytvořit sestavu" and "Zavřít".
class TDialogSestavy : public TVkForm {
  Q_OBJECT
public:
  TDialogSestavy(const QString &nazev, const QString &titulek, const QString &pravo, QWidget *parent);
  ~TDialogSestavy() override;

  /// The main menu's entry: without the view right the rights box and the dialog closes; else the
  /// dialog comes to the front with the focus on `prvniOvladac()`.
  void PodminkySestavy();

  QPushButton *B_Vytvorit = nullptr;
  QPushButton *B_Konec = nullptr;
  /// The connection the generation reads; unset, the generation window's own (tests set it).
  QSqlDatabase Spojeni;

protected:
  /// The controls go into this layout, above the buttons.
  class QVBoxLayout *obsah() const { return m_obsah; }
  /// Finishes the layout and restores the placement; call at the end of the derived constructor.
  void dokonci();
  /// The error box of invalid conditions with the focus on the control; returns false.
  bool chyba(const QString &text, QWidget *ovladac);
  virtual QWidget *prvniOvladac() = 0;
  /// Reads and checks the controls, runs the generation window; the dialog stays open.
  virtual void vytvorSestavu() = 0;
  /// Before the dialog is shown again (the month pairs reset their period).
  virtual void predZobrazenim() {}

private:
  QString m_pravo;
  class QVBoxLayout *m_obsah = nullptr;
};

/// The generation window: label `L_Strpeni`, bar `PB_Strpeni` and the one-shot `Timer` that starts the
/// steps 200 ms after it is shown; the steps run in one transaction of its own connection. A server
/// error is reported, the transaction rolled back and the window closed.
class TOknoGenerovani : public TVkForm {
  Q_OBJECT
public:
  TOknoGenerovani(const QString &nazev, const QString &titulek, QWidget *parent);
  ~TOknoGenerovani() override;

  /// The connection the steps read; unset, the window's own.
  QSqlDatabase Spojeni;
  /// Whether the last run completed.
  bool Dokonceno = false;

  QLabel *L_Strpeni = nullptr;
  QProgressBar *PB_Strpeni = nullptr;
  QTimer *Timer = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  /// The gathering and the print step.
  virtual void kroky() = 0;
  QSqlDatabase spojeni();
  /// A step's text and the bar reset to its row count.
  void krok(const QString &text, int pocet);
  void posun(int pozice);
  QString titulek() const { return m_titulek; }

private:
  void spust();
  QString m_titulek;
  std::unique_ptr<THX_Spojeni> m_spojeni;
};
