// What the windows of the price and contract codebooks build alike: the lists' deletion question and quick
// search, number columns of the lists, number fields of the details, the groups of range texts in the
// selection settings.
#pragma once

#include "codebooks/practice/seznam_ciselniku.h"

#include <QtCore/QString>

class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QWidget;
class TVkComboEdit;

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

private:
  QString m_otazkaZruseni;
};

/// A list column of a number with the decimals, in thousands (",#0.00").
hx::ciselniky::TSloupecSeznamu sloupecCisla(const QString &pole, const QString &titulek, int sirka, int desetin,
                                           bool skryty = false);
/// A number field: the decimals, 0 to `max`, as wide as `znaku` characters.
QDoubleSpinBox *poleCisla(QWidget *rodic, const char *nazev, int desetin, double max, int znaku);
/// The group of a range text: its caption, "Zadejte kódy nebo rozsahy kódů oddělené čárkou.", the example and
/// the edit whose button appends a picked code (hidden without a picker).
QGroupBox *skupinaRozsahu(QWidget *rodic, const QString &titulek, const QString &priklad, TVkComboEdit *&edit,
                          const char *nazev, bool (*pridej)(QLineEdit *), bool maVyber);

} // namespace hx::ceny
