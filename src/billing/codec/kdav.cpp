// The conversion error and the field formatters of the batch records.
#include "billing/codec/kdav.h"

#include "billing/codec/cp1250.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

EKDAV_Chyba::EKDAV_Chyba(QString zaznam, QString pole, int pozice, int sirka, QString popis)
    : std::runtime_error(std::string()), m_zaznam(std::move(zaznam)), m_pole(std::move(pole)), m_pozice(pozice),
      m_sirka(sirka), m_popis(std::move(popis)) {
  m_what = zprava().toStdString();
}

void EKDAV_Chyba::pridejKontext(const QString &kde) {
  m_kontext = m_kontext.isEmpty() ? kde : kde + QStringLiteral(", ") + m_kontext;
  m_what = zprava().toStdString();
}

QString EKDAV_Chyba::zprava() const {
  QString s = QStringLiteral("věta %1, pole %2 (pozice %3, šířka %4): %5")
                  .arg(m_zaznam, m_pole)
                  .arg(m_pozice)
                  .arg(m_sirka)
                  .arg(m_popis);
  if (!m_kontext.isEmpty())
    s = m_kontext + QStringLiteral(": ") + s;
  else
    s[0] = s[0].toUpper();
  return s;
}

const char *EKDAV_Chyba::what() const noexcept { return m_what.c_str(); }

QByteArray FormatujDatumKDAV(TDateTime datum) {
  const QDate d = datum.toDate();
  if (!d.isValid())
    return QByteArray(8, ' ');
  return QByteArray::number(d.day()).rightJustified(2, '0') + QByteArray::number(d.month()).rightJustified(2, '0') +
         QByteArray::number(d.year()).rightJustified(4, '0');
}

QByteArray FormatujCasKDAV(TDateTime cas) {
  const QTime t = cas.toTime();
  return QByteArray::number(t.hour()).rightJustified(2, '0') + QByteArray::number(t.minute()).rightJustified(2, '0');
}

QByteArray DoplnZprava(const QString &text, int n) {
  return hx::billing::kdav::naWin1250(QStringView(text)).leftJustified(n, ' ', true);
}

QByteArray DoplnZleva(const QString &text, int n) {
  const QByteArray t = hx::billing::kdav::naWin1250(QStringView(text));
  return t.size() >= n ? t.left(n) : t.rightJustified(n, ' ');
}

QByteArray DoplnCisloZleva(const QString &text, int n) {
  return hx::billing::kdav::naWin1250(QStringView(text)).rightJustified(n, ' ');
}

QByteArray OrizniZleva(const QString &text, int n) {
  const QByteArray t = hx::billing::kdav::naWin1250(QStringView(text));
  return t.size() > n ? t.right(n) : t;
}
