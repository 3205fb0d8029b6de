// Edit of the own control set that accepts whole numbers, decimal numbers or amounts only.
#pragma once

#include "core/types/currency.h"
#include "ui/infra/vkovladani.h"

#include <QtWidgets/QLineEdit>

class TVkValidateEdit : public hx::ui::VkOvladani<QLineEdit, true> {
  Q_OBJECT
public:
  enum TDisplayFormat { dfInteger, dfFloat, dfCurrency };

  explicit TVkValidateEdit(QWidget *parent = nullptr);

  TDisplayFormat DisplayFormat() const { return m_format; }
  void setDisplayFormat(TDisplayFormat format);
  /// Decimal places of dfFloat and dfCurrency (2 for amounts unless set).
  int DecimalPlaces() const { return m_desetinna; }
  void setDecimalPlaces(int mist);

  /// The value typed; 0 for an empty edit. Decimal comma or point are both accepted.
  double Value() const;
  void setValue(double hodnota);
  qint64 AsInteger() const;
  Currency AsCurrency() const;
  void setAsCurrency(const Currency &hodnota);

private:
  void obnovValidator();

  TDisplayFormat m_format = dfInteger;
  int m_desetinna = 2;
};
