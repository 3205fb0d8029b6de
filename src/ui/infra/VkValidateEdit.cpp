// Edit of the own control set that accepts whole numbers, decimal numbers or amounts only.
#include "ui/infra/VkValidateEdit.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>

#include <cmath>

TVkValidateEdit::TVkValidateEdit(QWidget *parent) : VkOvladani(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  obnovValidator();
}

void TVkValidateEdit::setDisplayFormat(TDisplayFormat format) {
  m_format = format;
  obnovValidator();
}

void TVkValidateEdit::setDecimalPlaces(int mist) {
  m_desetinna = qBound(0, mist, 4);
  obnovValidator();
}

void TVkValidateEdit::obnovValidator() {
  const QString vzor = m_format == dfInteger ? QStringLiteral("-?\\d*")
                                             : QStringLiteral("-?\\d*([.,]\\d{0,%1})?").arg(m_desetinna);
  setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), this));
}

double TVkValidateEdit::Value() const {
  QString t = text().trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t.toDouble();
}

void TVkValidateEdit::setValue(double hodnota) {
  if (m_format == dfInteger) {
    setText(QString::number(std::llround(hodnota)));
    return;
  }
  setText(QString::number(hodnota, 'f', m_desetinna).replace(QLatin1Char('.'), QLatin1Char(',')));
}

qint64 TVkValidateEdit::AsInteger() const { return std::llround(Value()); }

Currency TVkValidateEdit::AsCurrency() const {
  QString t = text().trimmed();
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t.isEmpty() ? Currency() : Currency::parse(t).value_or(Currency());
}

void TVkValidateEdit::setAsCurrency(const Currency &hodnota) { setText(hodnota.toString(m_desetinna)); }
