// Cutting texts by the text keys of the health-record export.
#include "comm/lab/klice_izip.h"

#include "core/common/HX_U_FCE_Text.h"

namespace hx::lab {

void ZpracujTextDleKlicu(QString &text, const QList<TRec_IZipKlice> &klice) {
  QList<QPair<QString, QString>> useky;
  for (const TRec_IZipKlice &k : klice) {
    if (k.text.isEmpty())
      continue;
    const qsizetype kde = text.indexOf(k.text);
    if (kde < 0)
      continue;
    QString kus = text.mid(kde + k.text.size());
    for (const TRec_IZipKlice &dalsi : klice) {
      if (dalsi.text.isEmpty())
        continue;
      const qsizetype konec = kus.indexOf(dalsi.text);
      if (konec >= 0)
        kus.truncate(konec);
    }
    if (!kus.isEmpty())
      useky.append({k.hodnota, OrizniBileZnaky(kus)});
  }
  if (!useky.isEmpty()) {
    QStringList casti;
    for (const auto &[kod, kus] : std::as_const(useky))
      if (!kod.isEmpty() && !kus.isEmpty())
        casti << kod + QStringLiteral("\r\n") + kus;
    text = casti.join(QStringLiteral("\r\n"));
    return;
  }
  for (const TRec_IZipKlice &k : klice)
    if (k.vychozi) {
      if (!k.hodnota.isEmpty())
        text = k.hodnota + QStringLiteral("\r\n") + text;
      return;
    }
}

QStringList HodnotyKlicuIZip() {
  return {QStringLiteral("---------- ZAVER ----------"), QStringLiteral("---------- TERAPIE ----------"),
          QStringLiteral("---------- VYSETRENI ----------")};
}

} // namespace hx::lab
