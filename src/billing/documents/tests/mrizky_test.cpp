// The line grids: the designed order of the flag columns and the fix-ups of layouts stored before columns existed.
#include "billing/documents/model_dokladu.h"
#include "billing/documents/mrizky_dokladu.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDBGrid.h"

#include <gtest/gtest.h>

using namespace hx::doklady;

namespace {

// Sets up line grids over in-memory tables and compares their columns by field name, in the order
// the grid shows them. The first test compares the visible columns of a freshly designed grid with
// a fixed list for each table. The second pushes columns to the end, as a layout stored before
// they existed would have them, and expects the fix-up functions to bring them back. The order
// read here includes hidden columns, so a test that wants visible ones must filter them itself.
QStringList poradi(const TVkDBGrid &g) {
  QStringList p;
  for (int i = 0; i < g.PocetSloupcu(); ++i)
    p << g.FieldName(g.SloupecNaPozici(i));
  return p;
}
// Each column goes to the last position in turn, so the list's order becomes the order at the end:
// {"a", "b"} leaves a, b as the last two. Positions count from 0, hence the minus one.
void naKonec(TVkDBGrid &g, const QStringList &pole) {
  for (const QString &f : pole)
    g.PresunSloupec(NajdiSloupecGridu(&g, f), g.PocetSloupcu() - 1);
}

TEST(MrizkyDokladu, KazdaMrizkaMaSveNavrzeneSloupce) {
  const std::pair<const char *, QStringList> mrizky[] = {
      {"MD_Vykony01", {"porCis", "ozn", "datVyk", "kod", "naz", "pocet", "odb", "dia", "body", "bodyCiste", "pma", "neplatny"}},
      {"MD_Vykony01s",
       {"porCis", "ozn", "datVyk", "kod", "naz", "lok", "pocet", "odb", "dia", "body", "bodyCiste", "pma", "neplatny"}},
      {"MD_Vykony05",
       {"porCis", "ozn", "datVyk", "cisPojist", "kod", "naz", "dia", "pocet", "nah", "body", "bodyCiste", "pma", "neplatny"}},
      {"MD_Vykony06", {"porCis", "ozn", "datVyk", "kod", "naz", "pocet", "body", "bodyCiste", "pma", "neplatny"}},
      {"MD_Vykony34", {"porCis", "ozn", "datVyk", "kod", "naz", "pocet", "body", "pma", "neplatny"}},
      {"MD_Vykony36",
       {"porCis", "ozn", "datVyk", "cisPojist", "kodPoj", "odkudUlice", "odkudObec", "odkudPsc", "cilUlice", "cilObec",
        "cilPsc", "pocet", "nah", "body", "pma", "neplatny"}},
      {"MD_Vykony80", {"porCis", "ozn", "datVyk", "cisPojist", "prijmeni", "jmeno", "neplatny"}},
      {"MD_Leciva03", {"porCis", "ozn", "dokLec", "datLec", "typKod", "kod", "naz", "zvl", "dia", "mno", "cena", "neplatny"}},
      {"MD_Leciva03s",
       {"porCis", "ozn", "dokLec", "datLec", "typKod", "kod", "naz", "lok", "zvl", "mno", "cena", "neplatny"}},
      {"MD_Pomucky12", {"porCis", "ozn", "datLec", "typKod", "kod", "naz", "mno", "cena", "neplatny"}},
      {"MD_Pomucky14",
       {"porCis", "ozn", "datLec", "typKod", "kod", "naz", "zvl", "mno", "cena", "konecnaCena", "neplatny"}},
  };
  for (const auto &[tabulka, sloupce] : mrizky) {
    SCOPED_TRACE(tabulka);
    // The table is declared before the grid, so the grid is destroyed first and its model outlives
    // it.
    TPametovaTabulka t{QString::fromLatin1(tabulka)};
    TVkDBGrid g;
    g.setModel(&t);
    nastavMrizku(&g, nullptr);
    QStringList viditelne;
    // Hidden columns are dropped without disturbing the order, so they may sit anywhere, but an
    // extra visible column fails the comparison.
    for (const QString &f : poradi(g))
      if (g.JeSloupecViditelny(NajdiSloupecGridu(&g, f)))
        viditelne << f;
    EXPECT_EQ(viditelne, sloupce);
  }
}

TEST(MrizkyDokladu, NavrzenePoradiAOpravyUlozenehoRozlozeni) {
  TPametovaTabulka t(QStringLiteral("MD_Vykony36"));
  TVkDBGrid g;
  g.setModel(&t);
  nastavMrizku(&g, nullptr);
  EXPECT_EQ(g.objectName(), QStringLiteral("G_Vykony36"));
  EXPECT_EQ(poradi(g).mid(0, 3), (QStringList{"porCis", "ozn", "datVyk"}));
  EXPECT_EQ(poradi(g).last(), QStringLiteral("neplatny"));

  // A layout stored before the addresses existed: they come last, and come back to their designed places.
  const QStringList navrzene = poradi(g);
  // Comparing the whole order afterwards also proves that the fix-up leaves the other columns
  // where they were designed.
  naKonec(g, {"odkudUlice", "odkudObec", "odkudPsc", "cilUlice", "cilObec", "cilPsc"});
  UpravPoradiSloupcu36(&g);
  EXPECT_EQ(poradi(g), navrzene);
  EXPECT_EQ(poradi(g).mid(5, 6), (QStringList{"odkudUlice", "odkudObec", "odkudPsc", "cilUlice", "cilObec", "cilPsc"}));
  // The insurer moved away from the insured number comes back right after it.
  naKonec(g, {"kodPoj"});
  UpravPoradiSloupcu36(&g);
  const QStringList p = poradi(g);
  EXPECT_EQ(p.indexOf("kodPoj"), p.indexOf("cisPojist") + 1);

  // A visible position number moved last comes first again; a hidden one stays.
  naKonec(g, {"porCis"});
  PresunSloupecPorCis(&g);
  EXPECT_EQ(poradi(g).first(), QStringLiteral("porCis"));
  naKonec(g, {"porCis"});
  g.NastavViditelnostSloupce(NajdiSloupecGridu(&g, "porCis"), false);
  PresunSloupecPorCis(&g);
  // The hidden column still counts in the order, so it can be seen to have stayed last.
  EXPECT_EQ(poradi(g).last(), QStringLiteral("porCis"));

  // This grid skips nastavMrizku: the fix-up has to work on the plain column order of the model,
  // where the name must land right behind the code.
  TPametovaTabulka l(QStringLiteral("MD_Leciva03"));
  TVkDBGrid gl;
  gl.setModel(&l);
  naKonec(gl, {"naz"});
  PresunSloupecNaz(&gl);
  const QStringList pl = poradi(gl);
  EXPECT_EQ(pl.indexOf("naz"), pl.indexOf("kod") + 1);
}

} // namespace
