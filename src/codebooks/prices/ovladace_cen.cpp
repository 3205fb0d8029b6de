// The contract details' shared fields, number columns and fields, code kinds and range groups of the price and
// contract codebook windows.
#include "codebooks/prices/ovladace_cen.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "codebooks/prices/sluzby_cen.h"
#include "codebooks/prices/smlouvy.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QLocale>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace hx::ciselniky;

namespace hx::ceny {

// The row passed in is not used, so the question is the same for whichever row is deleted. No is
// the default button, and any answer but Yes returns false.
bool TSeznamSmluv::potvrdZruseni(const QSqlRecord &) {
  return hx::session::Zprava(this, QMessageBox::Warning, Popis().titulekZruseni, m_otazkaZruseni,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Text made up of digits filters by code, anything else by name: "205" goes to the code, "205a" to
// the name. An empty field passes the digit test as well and takes the code branch with an empty
// filter. The filter fields are set before the list is refreshed.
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

TVkComboEdit *TDetailSmluv::polePojistovny() {
  TVkComboEdit *e = pridej(QStringLiteral("Pojišťovna:"), kodovePoleSTlacitkem(3, ZnakyKodu::Cislice, [](QLineEdit *e) {
                             VyberKodCisPoj_ComboEdit(e);
                           }),
                           "E_KodPoj");
  // Whether the button is offered is decided here, once, so the picker has to be registered before
  // the detail is built.
  NastavTlacitko(e, bool(sluzbyCen().vyberCisPoj));
  return e;
}

TVkComboEdit *TDetailSmluv::poleICP() {
  return pridej(QStringLiteral("IČL/IČP:"), kodovePoleSTlacitkem(8, ZnakyKodu::Cislice, [](QLineEdit *e) {
                  VyberKodCisLek_ComboEdit(e);
                }),
                "E_ICP");
}

TVkComboEdit *TDetailSmluv::poleStrediska() {
  return pridej(QStringLiteral("Středisko:"), kodovePoleSTlacitkem(6, ZnakyKodu::Cislice, [](QLineEdit *e) {
                  VyberKodCisVar_ComboEdit(e);
                }),
                "E_Stred");
}

TVkComboEdit *TDetailSmluv::poleKoduTypu(TVkComboBox *typy) {
  // The kind is read when the button is clicked, not when the field is built, so the picker
  // follows the box's current choice. The 7 is just a starting length; it holds until the kind
  // changes or nastavTypKodu runs.
  TVkComboEdit *kod = pridej(QStringLiteral("Kód:"), kodovePoleSTlacitkem(7, ZnakyKodu::Cislice, [this, typy](QLineEdit *e) {
                               if (VyberKodTypu_ComboEdit(typKodu(typy), e))
                                 activateWindow();
                             }),
                             "E_Kod");
  connect(typy, &QComboBox::currentIndexChanged, this, [typy, kod] { zmenaTypuKodu(typy, kod); });
  return kod;
}

QString TDetailSmluv::typKodu(const TVkComboBox *typy) {
  return ZjistiKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyKodu")), typy);
}

void TDetailSmluv::nastavTypKodu(TVkComboBox *typy, TVkComboEdit *kod, const QString &typ) {
  NastavKod_ComboBox(ciselnikShellu(QStringLiteral("CisTypyKodu")), typy, typ);
  // Called directly because the box emits currentIndexChanged only when its index really changes;
  // setting the kind it already shows would otherwise leave the field's length and button as they
  // were.
  zmenaTypuKodu(typy, kod);
}

void TDetailSmluv::zmenaTypuKodu(const TVkComboBox *typy, TVkComboEdit *kod) {
  const QString t = typKodu(typy);
  // A line edit cuts text longer than its new maximum, so switching to a kind with shorter codes
  // shortens what is typed. When filling a record, set the kind first and the code after it.
  kod->setMaxLength(DelkaKodu(t));
  NastavTlacitko(kod, MaVyberTypu(t));
}

bool ZahoditZadane(TVkForm *okno) {
  return hx::session::Zprava(okno, QMessageBox::Warning, okno->FormCaption(),
                             QStringLiteral("Zadané údaje nebyly uloženy.\n\nOpravdu si přejete je zahodit?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

hx::ciselniky::TSloupecSeznamu sloupecCisla(const QString &pole, const QString &titulek, int sirka, int desetin,
                                           bool skryty) {
  hx::ciselniky::TSloupecSeznamu s{pole, titulek, sirka, skryty, hx::ciselniky::TSloupecSeznamu::Castka};
  // The text is worked out per row from copies of the field name and the decimals. A null value
  // gives an empty cell, not a zero; 1234.5 with two decimals reads 1 234,50 in the Czech format.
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
  // Without a range of its own the spin box would stop at Qt's default maximum of 99.99. Negative
  // numbers cannot be entered.
  e->setRange(0, max);
  e->setGroupSeparatorShown(true);
  // Two characters beyond `znaku` leave room for separators and 32 pixels for the frame and
  // arrows: `znaku` 8 gives the width of ten nines plus 32.
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(znaku + 2, QLatin1Char('9'))) + 32);
  return e;
}

QCheckBox *zaskrtnutiTypuKodu(QWidget *rodic, const char *kod) {
  auto *cb = new QCheckBox(rodic);
  cb->setObjectName(QStringLiteral("CB_") + QString::fromLatin1(kod));
  // A code that TypyKodu does not list leaves the box without a caption.
  for (const TTypKodu &t : TypyKodu())
    if (qstrcmp(t.kod, kod) == 0)
      cb->setText(QString::fromUtf8(t.nazev));
  return cb;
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
  // The handler keeps its own copy of the pointer, so it does not depend on the caller's `edit`
  // variable later on. With the edit as context, the connection ends with it.
  QObject::connect(edit, &hx::ui::VkEditSTlacitkem::ButtonClick, edit, [e, pridej] { pridej(e); });
  NastavTlacitko(edit, maVyber);
  return g;
}

} // namespace hx::ceny
