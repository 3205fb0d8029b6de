// Number columns and fields and the range groups of the price and contract codebook windows.
#include "codebooks/prices/ovladace_cen.h"

#include "codebooks/prices/sluzby_cen.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QLocale>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace hx::ceny {

bool TSeznamSmluv::potvrdZruseni(const QSqlRecord &) {
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni, m_otazkaZruseni,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void TSeznamSmluv::hledejKodNeboNazev(QLineEdit *pole, const QString &sloupecKodu) {
  const QString text = pole->text();
  const bool cislice = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
  if (cislice) {
    TypFiltr = TypFiltrKod;
    FiltrKod = text;
    obnovADopln(pole, sloupecKodu);
    return;
  }
  TypFiltr = TypFiltrNazev;
  FiltrNazev = text;
  Obnov(QVariant());
}

hx::ciselniky::TSloupecSeznamu sloupecCisla(const QString &pole, const QString &titulek, int sirka, int desetin,
                                           bool skryty) {
  hx::ciselniky::TSloupecSeznamu s{pole, titulek, sirka, skryty, hx::ciselniky::TSloupecSeznamu::Castka};
  s.vypocet = [pole, desetin](const hx::ciselniky::RadkySeznamu &r, int radek) {
    const QVariant v = r.hodnota(radek, pole);
    if (v.isNull() || !v.isValid())
      return QString();
    return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(v.toDouble(), 'f', desetin);
  };
  return s;
}

QDoubleSpinBox *poleCisla(QWidget *rodic, const char *nazev, int desetin, double max, int znaku) {
  auto *e = new QDoubleSpinBox(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setDecimals(desetin);
  e->setRange(0, max);
  e->setGroupSeparatorShown(true);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(znaku + 2, QLatin1Char('9'))) + 32);
  return e;
}

QGroupBox *skupinaRozsahu(QWidget *rodic, const QString &titulek, const QString &priklad, TVkComboEdit *&edit,
                          const char *nazev, bool (*pridej)(QLineEdit *), bool maVyber) {
  auto *g = new QGroupBox(titulek, rodic);
  auto *l = new QVBoxLayout(g);
  l->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou."), g));
  edit = new TVkComboEdit(g);
  edit->setObjectName(QString::fromLatin1(nazev));
  edit->setMinimumWidth(360);
  l->addWidget(edit);
  l->addWidget(new QLabel(priklad, g));
  TVkComboEdit *e = edit;
  QObject::connect(edit, &hx::ui::VkEditSTlacitkem::ButtonClick, edit, [e, pridej] { pridej(e); });
  NastavTlacitko(edit, maVyber);
  return g;
}

} // namespace hx::ceny
