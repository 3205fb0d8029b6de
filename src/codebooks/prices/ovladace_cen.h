// What the windows of the price and contract codebooks build alike: the lists' deletion question and quick
// search, the details' insurer, provider and centre fields and their code of a chosen kind, number columns of
// the lists, number fields of the details, the code kinds and the groups of range texts in the selection
// settings.
#pragma once

#include "codebooks/practice/detail_ciselniku.h"
#include "codebooks/practice/seznam_ciselniku.h"

#include <QtCore/QString>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QWidget;
class TVkComboEdit;
class TVkForm;

namespace hx::ceny {

/// A list of the contract codebooks: the deletion asks one question without the row's code, and the quick
/// search of a list that completes only codes.
class TSeznamSmluv : public hx::ciselniky::TSeznamCiselniku {
  Q_OBJECT
protected:
  TSeznamSmluv(hx::ciselniky::TPopisSeznamu popis, QString otazkaZruseni, QWidget *parent)
      : TSeznamCiselniku(std::move(popis), parent), m_otazkaZruseni(std::move(otazkaZruseni)) {}
  bool potvrdZruseni(const QSqlRecord &radek) override;
  /// Digits search the code and complete it from the first row's `sloupecKodu`; any other text searches
  /// the name without completing it.
  void hledejKodNeboNazev(QLineEdit *pole, const QString &sloupecKodu);
  /// The detail on the list's row read into `rec`; the key is the row's, whether it was saved or not.
  template <class Detail, class Rec>
  bool spustOpravu(Detail *&detail, void (*vytvor)(), void (*uvolni)(), bool (Detail::*vstup)(Rec &),
                   const QSqlRecord &radek, Rec &rec, QVariant &klic) {
    hx::data::NaplnRec(radek, rec);
    const bool ok = hx::ciselniky::spustDetail(detail, vytvor, uvolni, vstup, rec);
    klic = rec.id;
    return ok;
  }
  /// The detail on a new row begun as `rec`: the stored row becomes `ulozeny`; the key is the new row's.
  template <class Detail, class Rec>
  bool spustNovy(Detail *&detail, void (*vytvor)(), void (*uvolni)(), bool (Detail::*vstup)(Rec &), Rec &rec,
                 Rec &ulozeny, QVariant &klic) {
    const bool ok = hx::ciselniky::spustDetail(detail, vytvor, uvolni, vstup, rec);
    if (ok)
      ulozeny = rec;
    klic = rec.id;
    return ok;
  }
  /// A new row with nothing to start from is valid from today without an end.
  template <class Rec> static void platnostOdDnes(Rec &rec) {
    rec.datz = TDateTime::today();
    rec.datu = TDateTime::openEnd();
  }

private:
  QString m_otazkaZruseni;
};

/// A detail of the contract codebooks.
class TDetailSmluv : public hx::ciselniky::TDetailCiselniku {
  Q_OBJECT
protected:
  using TDetailCiselniku::TDetailCiselniku;

  /// Opens the dialog on `rec` as the dialog's record `akt`; the stored row comes back in `rec` when saved.
  template <class Rec> bool otevriZaznam(TTypOperace operace, const QVariant &klic, Rec &akt, Rec &rec) {
    akt = rec;
    if (!otevri(operace, klic))
      return false;
    rec = akt;
    return true;
  }

  /// The rows "Pojišťovna:", "IČL/IČP:" and "Středisko:" with their pickers.
  TVkComboEdit *polePojistovny();
  TVkComboEdit *poleICP();
  TVkComboEdit *poleStrediska();
  /// The row "Kód:" of the kind chosen in `typy` (the shell's "CisTypyKodu"): its length and picker follow
  /// the kind.
  TVkComboEdit *poleKoduTypu(TVkComboBox *typy);
  /// The kind chosen in `typy`, and the kind set into it with the code field following.
  static QString typKodu(const TVkComboBox *typy);
  static void nastavTypKodu(TVkComboBox *typy, TVkComboEdit *kod, const QString &typ);
  /// The code field's length and picker of the kind chosen in `typy`.
  static void zmenaTypuKodu(const TVkComboBox *typy, TVkComboEdit *kod);
};

/// The question before typed values that were not saved are dropped, under the window's caption; true to drop.
bool ZahoditZadane(TVkForm *okno);

/// A list column of a number with the decimals, in thousands (",#0.00").
hx::ciselniky::TSloupecSeznamu sloupecCisla(const QString &pole, const QString &titulek, int sirka, int desetin,
                                           bool skryty = false);
/// A number field: the decimals, 0 to `max`, as wide as `znaku` characters.
QDoubleSpinBox *poleCisla(QWidget *rodic, const char *nazev, int desetin, double max, int znaku);
/// The check box of a code kind (`kod` of `TypyKodu`, the name "CB_<kod>") with the kind's name.
QCheckBox *zaskrtnutiTypuKodu(QWidget *rodic, const char *kod);
/// The group of a range text: its caption, "Zadejte kódy nebo rozsahy kódů oddělené čárkou.", the example and
/// the edit whose button appends a picked code (hidden without a picker).
QGroupBox *skupinaRozsahu(QWidget *rodic, const QString &titulek, const QString &priklad, TVkComboEdit *&edit,
                          const char *nazev, bool (*pridej)(QLineEdit *), bool maVyber);

} // namespace hx::ceny
