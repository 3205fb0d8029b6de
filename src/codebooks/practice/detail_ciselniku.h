// The detail dialog of every practice codebook: one row edited or entered under a row lock, saved in one
// write transaction of its own connection, with the frame's checks, messages and controls bound to the
// row's fields. A codebook's detail derives from it and adds its controls, checks and columns.
#pragma once

#include "codebooks/practice/ciselnik_data.h"
#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "core/types/HX_U_FCE_Typy.h"
#include "ui/infra/VkForm.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

class QAction;
class QFormLayout;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TVkDateEdit;
class TVkEdit;
class TVkMaskEdit;
class TVkComboBox;
class TVkComboEdit;
class QLineEdit;
class THX_F_Ciselnik;

class QTableWidget;

namespace hx::ciselniky {

/// A dialog the user never sized opens at the size its content asks for.
void VelikostPodleObsahu(QWidget *okno);

/// A grid of a detail as wide as all its columns, each at least as wide as its caption, so that the
/// dialog shows every column without scrolling.
void SirkaPodleSloupcu(QTableWidget *grid);

/// What a detail says of itself.
struct TPopisDetailu {
  QString nazev;          ///< "HX_F_VAR03"
  QString titulek;        ///< "Číselník středisek - detail"
  QString pravo;          ///< "CISVAR"
  QString tabulka;        ///< "CisStrediska"
  QString slovo;          ///< "střediska": "Při pokusu o uložení střediska došlo k chybě!"
  QString neulozeno;      ///< "Středisko nebylo uloženo!"
  QString titulekUlozeni; ///< "Uložení střediska"
};

/// The characters a code field accepts.
enum class ZnakyKodu { Cislice, Alfanumericke, Libovolne };

class TDetailCiselniku : public TVkForm {
  Q_OBJECT
public:
  TTypOperace TypOperace = OperaceNovy;
  bool VysledekFormular = false;

  QAction *Act_Ulozit = nullptr;
  QAction *Act_Zavrit = nullptr;
  QPushButton *B_Ulozit = nullptr;
  QPushButton *B_Zavrit = nullptr;
  QTimer *TimerOnShow = nullptr;

  const TPopisDetailu &Popis() const { return m_popis; }

protected:
  explicit TDetailCiselniku(TPopisDetailu popis, QWidget *parent = nullptr);
  ~TDetailCiselniku() override;

  /// The right of the operation (view, update, new, delete), then the dialog shown modally for the row of
  /// the key or a new row; the result is `VysledekFormular`. A detail shows the row without a lock; a
  /// deletion locks it as an edit does and leaves the rest to `poOtevreni`.
  bool otevri(TTypOperace operace, const QVariant &klic);

  /// The row as the lock read it (edit): the dialog's record and its controls.
  virtual void naplnZeZaznamu(const QSqlRecord &radek) = 0;
  /// A new row: the controls from the record handed in.
  virtual void naplnNovy() = 0;
  /// Reads the controls into the dialog's record and checks it; the first failure, or a passed check.
  virtual ChybaZadani kontroluj() = 0;
  /// Writes the row (and what goes with it) in the open write transaction; the row as stored.
  virtual QSqlRecord zapis(const QSqlDatabase &db) = 0;
  /// The stored row becomes the dialog's result.
  virtual void poUlozeni(const QSqlRecord &radek) = 0;
  /// Control states of the operation before the dialog shows (the code read-only when editing).
  virtual void nastavRezim();
  /// Work after the row was locked or the new row's transaction begun (a contract check's panel…).
  virtual void poOtevreni() {}

  /// The lock of the row (edit, delete) or the transaction of a new row.
  ZamekRadku &zamek() { return *m_zamek; }
  /// The checks' database: the dialog's write connection, inside its transaction.
  QSqlDatabase dbZapisu() const { return ADO_SpojeniUpdate.db(); }
  QSqlDatabase dbCteni() const { return ADO_Spojeni.db(); }
  bool jeOprava() const { return TypOperace == OperaceOprava; }
  QVariant klic() const { return m_klic; }

  // Building the controls: rows of label and control in the dialog's form, in order.
  QFormLayout *formular() const { return m_formular; }
  QVBoxLayout *obsah() const { return m_obsah; }
  template <class W> W *pridej(const QString &popis, W *ovladac, const char *nazev) {
    return pridej(m_formular, popis, ovladac, nazev);
  }
  /// The same in another form of the dialog (a column of its own).
  template <class W> W *pridej(QFormLayout *formular, const QString &popis, W *ovladac, const char *nazev) {
    pojmenuj(ovladac, nazev);
    pridejRadek(formular, popis, ovladac);
    return ovladac;
  }
  void pridejRadek(const QString &popis, QWidget *ovladac) { pridejRadek(m_formular, popis, ovladac); }
  static void pridejRadek(QFormLayout *formular, const QString &popis, QWidget *ovladac);
  static void pojmenuj(QWidget *w, const char *nazev);
  /// A code field of at most `delka` characters of the class, upper case unless `velka` is off.
  TVkMaskEdit *kodovePole(int delka, ZnakyKodu znaky, bool velka = true);
  /// The same with a pick button; `vyber` runs when it is pressed (no button action when empty).
  TVkComboEdit *kodovePoleSTlacitkem(int delka, ZnakyKodu znaky, std::function<void(QLineEdit *)> vyber,
                                     bool velka = true);
  TVkEdit *textovePole(int delka);
  /// A drop-down list of a codebook's items (code, " - ", value); Delete clears the choice.
  TVkComboBox *seznamCiselniku(const THX_F_Ciselnik &ciselnik);
  TVkDateEdit *datumovePole();

  /// Binds a control to a field of the record: texts (trimmed when `orizni`), dates, check boxes, numbers.
  void vaz(QWidget *ovladac, const QString &pole, bool orizni = false);
  void naplnOvladace(const void *zaznam, const hx::data::RecordInfo &info);
  void ctiOvladace(void *zaznam, const hx::data::RecordInfo &info) const;
  template <class Rec> void naplnOvladace(const Rec &rec) { naplnOvladace(&rec, Rec::recordInfo()); }
  template <class Rec> void ctiOvladace(Rec &rec) const { ctiOvladace(&rec, Rec::recordInfo()); }

  /// The controls focused after the opening: the code of a new row, the name of an edited one.
  QWidget *m_poleKodu = nullptr;
  QWidget *m_poleNazvu = nullptr;
  /// Set by `kontroluj` when the user refused the save in a question of its own: the dialog stays open
  /// without a further box.
  bool odmitnoutBezZpravy = false;
  /// The code stays editable also when a row is edited.
  bool m_kodEditovatelny = false;

  THX_Spojeni ADO_Spojeni;
  THX_Spojeni ADO_SpojeniUpdate;

  void Ulozit();
  void FormClose() override;
  void showEvent(class QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  struct Vazba {
    QWidget *ovladac;
    QString pole;
    bool orizni;
  };
  void timerOnShow();

  TPopisDetailu m_popis;
  QVBoxLayout *m_obsah = nullptr;
  QFormLayout *m_formular = nullptr;
  QList<Vazba> m_vazby;
  std::unique_ptr<ZamekRadku> m_zamek;
  QVariant m_klic;
};

} // namespace hx::ciselniky
