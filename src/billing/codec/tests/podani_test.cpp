// Internal batch types and the duplicate e-submission checks over fake lookups and a scripted message box.
#include "billing/codec/podani.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using hx::billing::TIkonaZpravy;
using hx::billing::TSluzbyPodani;
using hx::billing::TVolbaZpravy;
using hx::billing::TZpravaPodani;

TEST(VnitrniTypDavky, GroupsOfBatchTypes) {
  const std::pair<const char *, const char *> pripady[] = {
      {"98", "1"}, {"81", "1"}, {"05", "1"}, {"90", "1"}, {"34", "1"}, {"36", "1"},
      {"80", "0"}, {"12", "2"}, {"13", "3"}, {"14", "4"}, {"99", ""},  {"", "0"}, {"9", ""}, {"980", ""},
  };
  for (const auto &[kod, typ] : pripady)
    EXPECT_EQ(ZjistiVnitrniTypDavky(QString::fromLatin1(kod)), QString::fromLatin1(typ)) << kod;
  EXPECT_EQ(ZjistiVnitrniTypDavky(QStringLiteral("98")), ZjistiVnitrniTypDavky(QStringLiteral("90")));
  EXPECT_NE(ZjistiVnitrniTypDavky(QStringLiteral("98")), ZjistiVnitrniTypDavky(QStringLiteral("12")));
}

struct Prostredi {
  QHash<QUuid, QUuid> polozky; ///< idTyp → idPodani
  bool selhat = false;
  int dotazy = 0;
  QList<TZpravaPodani> zpravy;
  QList<TVolbaZpravy> odpovedi; ///< answers given in turn; Cancel when they run out
  std::function<void()> poZprave;

  TSluzbyPodani sluzby() {
    TSluzbyPodani s;
    s.najdiPodaniPolozky = [this](const QUuid &id) -> std::optional<QUuid> {
      ++dotazy;
      if (selhat)
        throw std::runtime_error("server closed the connection unexpectedly");
      const auto it = polozky.constFind(id);
      return it == polozky.cend() ? std::nullopt : std::optional<QUuid>(*it);
    };
    s.elektronickePodaniPojistovny = [](const QString &kod) -> std::optional<bool> {
      if (kod == u"111")
        return true;
      if (kod == u"201")
        return false;
      return std::nullopt;
    };
    s.zobrazZpravu = [this](const TZpravaPodani &z) {
      zpravy.append(z);
      if (poZprave)
        poZprave();
      return odpovedi.isEmpty() ? TVolbaZpravy::Zrusit : odpovedi.takeFirst();
    };
    return s;
  }
};

struct Faktura {
  QUuid id = QUuid::createUuid();
  qint16 rok = 2024;
  qint16 mesic = 3;
  qint64 cisFak = 2024000123;
};

struct Davka {
  QUuid soubor = QUuid::createUuid();
  qint16 rok = 2024;
  qint8 mesic = 11;
  qint32 davka = 17;
};

TEST(KontrolaPodani, AFreeInvoicePassesSilently) {
  Prostredi p;
  EXPECT_TRUE(ZkontrolujPodaniFaktury(Faktura{}, p.sluzby()));
  EXPECT_TRUE(p.zpravy.isEmpty());
}

TEST(KontrolaPodani, AnInvoiceAlreadySubmittedIsRefusedWithItsPeriod) {
  Prostredi p;
  const Faktura f;
  p.polozky.insert(f.id, QUuid::createUuid());
  EXPECT_FALSE(ZkontrolujPodaniFaktury(f, p.sluzby()));
  ASSERT_EQ(p.zpravy.size(), 1);
  EXPECT_EQ(p.zpravy[0].titulek, QStringLiteral("Vytvoření elektronického podání faktury zdravotní pojišťovně"));
  EXPECT_EQ(p.zpravy[0].text, QStringLiteral("Faktura č. 2024000123 z období 2024/03 již byla zahrnuta do jiného "
                                             "podání.\n\nTato faktura nelze zahrnout do dalšího elektronického "
                                             "podání zdravotní pojišťovně."));
  EXPECT_EQ(p.zpravy[0].ikona, TIkonaZpravy::Varovani);
}

TEST(KontrolaPodani, ABatchIsRefusedWhenAnySubmissionHoldsItsFile) {
  Prostredi p;
  const Davka d;
  p.polozky.insert(d.soubor, QUuid::createUuid());
  EXPECT_FALSE(ZkontrolujPodaniDavky(d, p.sluzby()));
  ASSERT_EQ(p.zpravy.size(), 1);
  EXPECT_EQ(p.zpravy[0].titulek, QStringLiteral("Vytvoření elektronického podání dávek zdravotní pojišťovně"));
  EXPECT_EQ(p.zpravy[0].text, QStringLiteral("Dávka č. 17 z období 2024/11 již byla zahrnuta do jiného podání.\n\n"
                                             "Tato dávka nelze zahrnout do dalšího elektronického podání zdravotní "
                                             "pojišťovně."));
}

TEST(KontrolaPodani, AFailingLookupRefusesInsteadOfLettingTheItemThrough) {
  Prostredi p;
  p.selhat = true;
  EXPECT_FALSE(ZkontrolujPodaniFaktury(Faktura{}, p.sluzby()));
  ASSERT_EQ(p.zpravy.size(), 1);
  EXPECT_EQ(p.zpravy[0].ikona, TIkonaZpravy::Chyba);
  EXPECT_TRUE(p.zpravy[0].text.startsWith(QStringLiteral("Nelze ověřit, zda faktura č. 2024000123 z období 2024/03")))
      << p.zpravy[0].text.toStdString();
  EXPECT_TRUE(p.zpravy[0].text.contains(QStringLiteral("server closed the connection unexpectedly")));

  Prostredi b;
  b.selhat = true;
  EXPECT_FALSE(ZkontrolujPodaniDavky(Davka{}, b.sluzby()));
  // Without a lookup installed nothing is let through either.
  TSluzbyPodani bezDotazu = b.sluzby();
  bezDotazu.najdiPodaniPolozky = nullptr;
  EXPECT_FALSE(ZkontrolujPodaniDavky(Davka{}, bezDotazu));
  TGUID idPodani;
  EXPECT_THROW(ZjistiPodaniPolozky(QUuid::createUuid(), idPodani, b.sluzby()), std::runtime_error);
}

TEST(KontrolaPodani, RetryChecksAgain) {
  // Retry after the connection came back: the item is free now.
  Prostredi p;
  p.selhat = true;
  p.odpovedi = {TVolbaZpravy::Opakovat};
  p.poZprave = [&p] { p.selhat = false; };
  EXPECT_TRUE(ZkontrolujPodaniFaktury(Faktura{}, p.sluzby()));
  EXPECT_EQ(p.dotazy, 2);

  // Retry after the other submission was removed elsewhere.
  Prostredi q;
  const Faktura f;
  q.polozky.insert(f.id, QUuid::createUuid());
  q.odpovedi = {TVolbaZpravy::Opakovat, TVolbaZpravy::Opakovat};
  int kolikrat = 0;
  q.poZprave = [&] {
    if (++kolikrat == 2)
      q.polozky.clear();
  };
  EXPECT_TRUE(ZkontrolujPodaniFaktury(f, q.sluzby()));
  EXPECT_EQ(q.zpravy.size(), 2);
}

TEST(KontrolaPodani, LookupOfTheSubmissionHoldingAnItem) {
  Prostredi p;
  const QUuid polozka = QUuid::createUuid();
  const QUuid podani = QUuid::createUuid();
  p.polozky.insert(polozka, podani);
  TGUID nalezeno;
  EXPECT_TRUE(ZjistiPodaniPolozky(polozka, nalezeno, p.sluzby()));
  EXPECT_EQ(nalezeno, podani);
  EXPECT_FALSE(ZjistiPodaniPolozky(QUuid::createUuid(), nalezeno, p.sluzby()));
}

TEST(KontrolaPodani, InsurerAcceptsElectronicSubmissions) {
  Prostredi p;
  EXPECT_TRUE(ZjistiElektronickePodaniPojistovny(QStringLiteral("111"), p.sluzby()));
  EXPECT_FALSE(ZjistiElektronickePodaniPojistovny(QStringLiteral("201"), p.sluzby()));
  EXPECT_FALSE(ZjistiElektronickePodaniPojistovny(QStringLiteral("999"), p.sluzby()));
}

} // namespace
