// The designer's changes of a template and its property table, over a template alone.
#include "print/upravy_navrhu.h"
#include "print/vlastnosti_navrhu.h"

#include <gtest/gtest.h>

namespace {

using namespace hx::tisk;

// Page 0 has two bands of two objects, page 1 one band with a single object. The word "účet"
// stands in three contents on page 0, one of them a picture's. The tests below expect these exact
// indices, so moving an object here changes their results.
TSablona navrhovanaSablona() {
  TSablona t;
  t.stranky << TStranka() << TStranka();
  const auto objekt = [](const char *nazev, const char *obsah, TypObjektu typ = TypObjektu::Text) {
    TObjekt o;
    o.nazev = QString::fromUtf8(nazev);
    o.obsah = QString::fromUtf8(obsah);
    o.typ = typ;
    return o;
  };
  TPas p1, p2, p3;
  p1.objekty << objekt("Nadpis", "Účet pacienta") << objekt("Logo", "účet.png", TypObjektu::Obrazek);
  p2.objekty << objekt("Cena", "[Cena]") << objekt("Text3", "Celkem za účet");
  p3.objekty << objekt("Podpis", "razítko");
  t.stranky[0].pasy << p1 << p2;
  t.stranky[1].pasy << p3;
  return t;
}

TEST(NavrhSablony, FindingGoesOnAfterTheObjectGivenInPageBandObjectOrder) {
  const TSablona t = navrhovanaSablona();
  // The search starts behind the object in po, or at the very beginning for nullopt. The first
  // three rows walk through the three hits {0,0,0}, {0,0,1} and {0,1,1}; the fourth shows that the
  // search does not wrap round after the last one.
  const struct {
    const char *text;
    std::optional<TMistoObjektu> po;
    int strana, pas, objekt; // -1: none
  } pripady[] = {
      {"ÚČET", std::nullopt, 0, 0, 0},
      {"účet", TMistoObjektu{0, 0, 0}, 0, 0, 1}, // a picture is found by its content too
      {"účet", TMistoObjektu{0, 0, 1}, 0, 1, 1},
      {"účet", TMistoObjektu{0, 1, 1}, -1, -1, -1},
      {"podpis", std::nullopt, 1, 0, 0}, // by its name
      {"nic", std::nullopt, -1, -1, -1},
  };
  for (const auto &p : pripady) {
    const std::optional<TMistoObjektu> m = NajdiObjekt(t, QString::fromUtf8(p.text), p.po);
    ASSERT_EQ(m.has_value(), p.strana >= 0) << p.text;
    if (m) {
      EXPECT_EQ(m->strana, p.strana) << p.text;
      EXPECT_EQ(m->pas, p.pas) << p.text;
      EXPECT_EQ(m->objekt, p.objekt) << p.text;
    }
  }
}

TEST(NavrhSablony, ReplacingSkipsPicturesAndGroupsGetAFreeName) {
  TSablona t = navrhovanaSablona();
  // Two, not three: the picture's content "účet.png" holds the word too and NajdiObjekt finds it
  // there, but it is a file name and must survive a change of text.
  EXPECT_EQ(PocetNahrazeni(t, QStringLiteral("ÚČET")), 2);
  NahradText(t, QStringLiteral("ÚČET"), QStringLiteral("doklad"));
  EXPECT_EQ(t.stranky[0].pasy[0].objekty[0].obsah, QStringLiteral("doklad pacienta"));
  EXPECT_EQ(t.stranky[0].pasy[0].objekty[1].obsah, QStringLiteral("účet.png"));
  EXPECT_EQ(t.stranky[0].pasy[1].objekty[1].obsah, QStringLiteral("Celkem za doklad"));

  EXPECT_EQ(NovaSkupina(t), QStringLiteral("Skupina1"));
  t.stranky[1].pasy[0].objekty[0].skupina = QStringLiteral("Skupina7");
  t.stranky[0].pasy[0].objekty[0].skupina = QStringLiteral("Moje");
  // The new number is one above the highest in use, 7 + 1 = 8, although lower ones are free.
  // "Moje" carries no number and has no influence.
  EXPECT_EQ(NovaSkupina(t), QStringLiteral("Skupina8"));
}

TEST(NavrhSablony, SelectedObjectsGoToTheFrontOrBackOfEachBandInTheirOrder) {
  const auto nazvy = [](const TStranka &s) {
    QStringList n;
    for (const TPas &p : s.pasy) {
      for (const TObjekt &o : p.objekty)
        n << o.nazev;
      n << QStringLiteral("|");
    }
    return n.join(u' ');
  };
  TSablona t = navrhovanaSablona();
  t.stranky[0].pasy[1].objekty << TObjekt();
  t.stranky[0].pasy[1].objekty.last().nazev = QStringLiteral("Pata");
  // Pairs of band and object index: Nadpis in band 0, Cena and Pata in band 1. The front is the
  // end of the list, so true gives "Text3 Cena Pata" and false "Cena Pata Text3".
  const QList<QPair<int, int>> vybrane{{0, 0}, {1, 0}, {1, 2}};
  TStranka s = t.stranky[0];
  PresunVybrane(s, vybrane, true);
  EXPECT_EQ(nazvy(s), QStringLiteral("Logo Nadpis | Text3 Cena Pata |"));
  // PresunVybrane changes the page in place, so the second direction needs a new copy of the
  // untouched page.
  s = t.stranky[0];
  PresunVybrane(s, vybrane, false);
  EXPECT_EQ(nazvy(s), QStringLiteral("Nadpis Logo | Cena Pata Text3 |"));
}

TEST(NavrhSablony, PropertiesReadAndSetWhatIsSelected) {
  TSablona t = navrhovanaSablona();
  const auto najdi = [](const QList<TVlastnostNavrhu> &v, const char *nazev) {
    for (const TVlastnostNavrhu &x : v)
      if (x.nazev == QString::fromUtf8(nazev))
        return x;
    ADD_FAILURE() << nazev;
    return TVlastnostNavrhu{};
  };
  const TVlastnostNavrhu sirka = najdi(VlastnostiNavrhu(t, 0, -1, -1), "Šířka stránky (mm)");
  // The property is given the template on each call. Writing accepts a decimal comma, while
  // reading gives a point, as the check of "148.5" shows.
  sirka.pis(t, QStringLiteral("148,5"));
  EXPECT_EQ(t.stranky[0].sirka, 148.5);
  sirka.pis(t, QStringLiteral("široká"));
  EXPECT_EQ(sirka.cti(t), QStringLiteral("148.5")) << "a text that is no number keeps the value";
  const TVlastnostNavrhu novaStrana = najdi(VlastnostiNavrhu(t, 0, 1, -1), "Nová stránka");
  // The expected values alternate, so each write after the first has to change the flag. The last
  // one leaves it true for the reading below.
  const std::pair<const char *, bool> hodnoty[] = {{"Ano", true}, {"0", false}, {"TRUE", true}, {"ne", false}, {"1", true}};
  for (const auto &[text, ano] : hodnoty) {
    novaStrana.pis(t, QString::fromUtf8(text));
    EXPECT_EQ(t.stranky[0].pasy[1].novaStrana, ano) << text;
  }
  EXPECT_EQ(novaStrana.cti(t), QStringLiteral("ano"));
  const TVlastnostNavrhu obsah = najdi(VlastnostiNavrhu(t, 1, 0, 0), "Obsah");
  EXPECT_EQ(obsah.cti(t), QStringLiteral("razítko"));
  EXPECT_TRUE(VlastnostiNavrhu(t, 5, -1, -1).size() == 3) << "a page not there has only the template's own";
}

} // namespace
