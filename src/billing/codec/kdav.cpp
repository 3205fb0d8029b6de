// The conversion error and the field formatters of the batch records.
#include "billing/codec/kdav.h"

#include "core/common/HX_U_FCE_Text.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

EKDAV_Chyba::EKDAV_Chyba(QString zaznam, QString pole, int pozice, int sirka, QString popis)
    : EHX_Konverze(popis), m_zaznam(std::move(zaznam)), m_pole(std::move(pole)), m_pozice(pozice),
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

namespace {

QByteArray win1250(const QString &text) { return hx::text::zakoduj(text, hx::text::KodovaStranka::Win1250); }

} // namespace

QByteArray FormatujDatumKDAV(TDateTime datum) {
  const QDate d = datum.toDate();
  if (!d.isValid())
    return QByteArray(8, ' ');
  return d.toString(QStringLiteral("ddMMyyyy")).toLatin1();
}

QByteArray FormatujCasKDAV(TDateTime cas) { return cas.toTime().toString(QStringLiteral("HHmm")).toLatin1(); }

QByteArray DoplnZprava(const QString &text, int n) { return DoplnMezerami(win1250(text), n, QStringLiteral("L")); }

QByteArray DoplnZleva(const QString &text, int n) { return DoplnMezerami(win1250(text), n, QStringLiteral("R")); }

QByteArray DoplnCisloZleva(const QString &text, int n) { return win1250(text).rightJustified(n, ' '); }

QByteArray OrizniZleva(const QString &text, int n) {
  const QByteArray t = win1250(text);
  return t.size() > n ? t.right(n) : t;
}
