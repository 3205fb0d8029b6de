// The print-settings dialogs of the clinical records ("Nastavení tisku" of the daily notes, the findings and the
// anamnesis): the records to print, the content, the template with its maintenance, header, start position,
// preview, duplex and printer, the user's defaults they store, and the two-sided page handling of a run.
#pragma once

#include "core/data/records_requestforms.h"
#include "print/katalog_sablon.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkForm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TVkDateEdit;

namespace hx::tisk {
struct TPripravenaSestava;
}

namespace hx::desk::tisk {

/// Replaces the user's rows of these names in `UsersNastaveni` by the given ones, in their order, in one
/// transaction: saving twice leaves one row of each name.
void UlozVychoziVolby(const QSqlDatabase &db, const QString &userName, const QList<QPair<QString, QString>> &volby);
QString TextVolby(bool b);

/// The rows a confirmed dialog stores as the user's defaults.
QList<QPair<QString, QString>> VolbyDekursu(const THX_F_DESK122_Nastaveni &n);
QList<QPair<QString, QString>> VolbyNalezu(const THX_F_DESK102_Nastaveni &n);
QList<QPair<QString, QString>> VolbyAnamnezy(const THX_F_DESK112_Nastaveni &n);
/// The confirmed options become the signed-in user's print parameters and are stored as his defaults.
void UlozJakoVychoziDekursu(const THX_F_DESK122_Nastaveni &n);
void UlozJakoVychoziNalezu(const THX_F_DESK102_Nastaveni &n);
void UlozJakoVychoziAnamnezy(const THX_F_DESK112_Nastaveni &n);

/// Two-sided printing of a prepared run: every page two-sided, an empty page before the first when the run begins
/// on the back of the sheet, and an empty page after an odd count so that the next printout starts on a new sheet.
/// Without duplex the pages stay one-sided and nothing is added.
void UpravOboustrannyTisk(hx::tisk::TPripravenaSestava &r, bool duplex, bool zacatekNaDruheStrane);

/// What the printer part of a dialog decides: whether the printer that would be used exists and prints
/// two-sided.
struct TOboustrannost {
  bool tiskarnaExistuje = false;
  bool duplex = false;
};
TOboustrannost ZjistiOboustrannost(bool vychozi, const QString &tiskarna);

} // namespace hx::desk::tisk

/// The dialog the three records' printouts share; each shows only its own parts.
class TNastaveniTiskuZaznamu : public TVkForm {
  Q_OBJECT
public:
  struct TCasti {
    bool rozsah = false; ///< the current record or a batch of days
    bool duplex = false;
    QStringList obsah;   ///< captions of the content boxes, in order
    QStringList jmenaObsahu; ///< their control names
  };
  TNastaveniTiskuZaznamu(QWidget *parent, const QString &nazev, const TCasti &casti);

  QRadioButton *RB_AktZaznam = nullptr, *RB_HromadnyTisk = nullptr;
  TVkDateEdit *E_DatOd = nullptr, *E_DatDo = nullptr;
  QList<QCheckBox *> Obsah;
  QComboBox *CB_Sestava = nullptr;
  QToolButton *B_Sablony = nullptr;
  QCheckBox *CB_Hlavicka = nullptr;
  QSpinBox *E_PoziceTisku = nullptr;
  QCheckBox *CB_Nahled = nullptr, *CB_Duplex = nullptr, *CB_DruhaStrana = nullptr;
  QCheckBox *CB_TiskNaVychoziTiskarnu = nullptr;
  QComboBox *CB_ZvolenaTiskarna = nullptr;
  QCheckBox *CB_VychoziVolby = nullptr;
  QPushButton *B_OK = nullptr, *B_Zavrit = nullptr;

  /// The enabling rules of the range, the printer choice and duplex.
  void NastavPovoleni();
  /// "...": the template manager for the key, then the list refilled with the chosen template kept.
  void SpravaSablon();

protected:
  /// The options every dialog writes back on OK.
  template <class N> void prevezmi(N &n) const {
    n.IdSablony = VybranaTiskovaSablona(m_formular, CB_Sestava);
    n.Hlavicka = CB_Hlavicka->isChecked();
    n.ZobrazeniNahledu = CB_Nahled->isChecked();
    n.PoziceTisku = E_PoziceTisku->value();
    n.TiskNaVychoziTiskarnu = CB_TiskNaVychoziTiskarnu->isChecked();
    n.ZvolenaTiskarna = CB_ZvolenaTiskarna->currentText();
  }
  /// The range part: the current record chosen, the dates shown; and back on OK.
  void ukazRozsah(TDateTime od, TDateTime do_);
  template <class N> void prevezmiRozsah(N &n) const {
    n.TypTisk = RB_HromadnyTisk->isChecked() ? 2 : 1;
    n.DatOd = E_DatOd->Datum();
    n.DatDo = E_DatDo->Datum();
  }
  void ukazObsah(std::initializer_list<bool> hodnoty);
  void prevezmiObsah(std::initializer_list<bool *> pole) const;
  /// Fills the template list and the printer part, resets position and save box, and runs the dialog; true on OK.
  bool spust(const QString &formular, bool hlavicka, bool nahled, bool vychozi, const QString &tiskarna);
  bool eventFilter(QObject *objekt, QEvent *udalost) override;
  QString m_formular;

private:
  bool m_vysledek = false;
};

class THX_F_DESK122 : public TNastaveniTiskuZaznamu {
  Q_OBJECT
public:
  explicit THX_F_DESK122(QWidget *parent = nullptr);
  bool ZadejParametry(THX_F_DESK122_Nastaveni &n);
};

class THX_F_DESK102 : public TNastaveniTiskuZaznamu {
  Q_OBJECT
public:
  explicit THX_F_DESK102(QWidget *parent = nullptr);
  bool ZadejParametry(THX_F_DESK102_Nastaveni &n);
};

class THX_F_DESK112 : public TNastaveniTiskuZaznamu {
  Q_OBJECT
public:
  explicit THX_F_DESK112(QWidget *parent = nullptr);
  bool ZadejParametry(THX_F_DESK112_Nastaveni &n);
};
