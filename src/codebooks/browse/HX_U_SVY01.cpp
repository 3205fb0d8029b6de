// The procedures with tooth location: the list over CisVZP_Stomagvy with its check images, and its selection settings.
#include "codebooks/browse/HX_U_SVY01.h"

#include "codebooks/browse/obrazky.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"

// Most of the list comes from popisSVY, which the constructor gives to the base class along with
// the settings form and the SQL source. Two methods add behaviour of its own: one reloads the rows
// after the settings were confirmed, the other paints check images into two columns. The painting
// relies on the model for both the column's field name and the row's value, so it follows the
// columns and not fixed positions.
HX_FORMULAR(THX_F_SVY01, HX_F_SVY01)
HX_FORMULAR(THX_F_SVY02, HX_F_SVY02)

using namespace hx::prohlizece;

namespace {

TPopisProhlizece popisSVY() {
  TPopisProhlizece p;
  p.nazev = QStringLiteral("HX_F_SVY01");
  p.slovo = QStringLiteral("CisSVY");
  p.titulek = QStringLiteral("Číselník výkonů s povinnou lokalizací zubu");
  p.menu = QStringLiteral("&Stom. výkony");
  p.prava = {QStringLiteral("CISSVY")};
  p.tabulka = QStringLiteral("CisVZP_Stomagvy");
  p.vyber = QStringLiteral("Výběr výkonu");
  p.typ = QStringLiteral("SVY");
  p.vymaz = false;
  p.trideniNaGrid = false;
  // The fields kva and zub are also named in dokresliBunku; renaming one only here would leave its
  // cells without an image.
  p.sloupce = {{"kod", "Kód", 40},
               {"datz", "Platnost od", 0, true},
               {"datu", "Platnost do", 0, true},
               {"naz", "Zkrácený název výkonu", 350},
               {"kva", "Kód k.", 0, false, {}, true},
               {"zub", "Kód z.", 35, false, {}, true},
               {"lok", "Lok.", 35}};
  return p;
}

} // namespace

THX_F_SVY01::THX_F_SVY01(QWidget *parent)
    : TProhlizecZaznamu(popisSVY(), HX_F_SVY02, &Vytvor_HX_F_SVY02, &Uvolni_HX_F_SVY02,
                        [](const THX_F_SVY_Filtr &f) { return f.SestavFiltrSQL(); }, parent) {}

void THX_F_SVY01::poNastaveniVyberu(bool zmeneno) {
  // A cancelled dialog changes nothing; after OK the row that was current stays current.
  if (zmeneno)
    Aktualizuj();
}

void THX_F_SVY01::dokresliBunku(QPainter *painter, const QStyleOptionViewItem &option, int radek, int sloupec) const {
  const QString pole = model()->sloupce().value(sloupec).pole;
  // Other columns get nothing extra, lok included, although it stands right beside zub.
  if (pole != QLatin1String("kva") && pole != QLatin1String("zub"))
    return;
  const QString hodnota = model()->radky().hodnota(radek, pole).toString();
  // A gives image 1, N image 0 and Z image 2. Anything else, such as an empty field or a
  // lower-case a, gives -1 and no image is drawn; 0 is a valid image, hence the test for >= 0
  // below.
  const int obrazek = hodnota == QLatin1String("A") ? 1 : hodnota == QLatin1String("N") ? 0 : hodnota == QLatin1String("Z") ? 2 : -1;
  if (obrazek >= 0)
    VykresliZaskrtnuti(painter, option.rect, ObrazekZaskrtnuti(obrazek, option.state & QStyle::State_Selected));
}

THX_F_SVY02::THX_F_SVY02(QWidget *parent)
    : TDialogFiltru({QStringLiteral("HX_F_SVY02"), QStringLiteral("Číselník výkonů s povinnou lokalizací zubu - nastavení výběru"),
                     QStringLiteral("Výběr platnosti výkonů"), false, false},
                    parent) {}
