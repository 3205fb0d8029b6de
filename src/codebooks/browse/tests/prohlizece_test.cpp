// Every browser of the module through the main menu and through its pick helper: it opens with its
// settings, finds rows by code and by name, and hands the chosen row's code to a caller's field while the
// user's own list of the same codebook stays open; and the drug lists' ratings and ATC selection.
#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/browse/HX_U_HVL01.h"
#include "codebooks/browse/HX_U_NLEKY01.h"
#include "codebooks/browse/HX_U_SLP01.h"
#include "codebooks/browse/HX_U_SNLP01.h"

#include "prohlizec_fixture.h"

#include "core/data/parametry_formularu.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

namespace {

using namespace hx::prohlizece;
using namespace hx::prohlizece::testing;
namespace c = hx::ciselniky;

/// One codebook of the table: where its rows live, two of them, and how a caller picks from it.
struct Ciselnik {
  const char *okno = "";   ///< the catalogue's name of the list
  const char *tabulka = "";
  const char *nazev = "naz"; ///< the name column
  bool uuid = false;         ///< the key is a GUID the writer gives
  const char *kod1 = "", *naz1 = "", *kod2 = "", *naz2 = "";
  /// Picks into the field the way callers do; null for a list without a pick helper.
  std::function<bool(QLineEdit *)> vyber = nullptr;
  bool pridava = false; ///< the helper adds to a list of codes
};

template <class Rec> std::function<bool(QLineEdit *)> zaznamem(bool (*vyber)(Rec &)) {
  return [vyber](QLineEdit *e) {
    Rec r;
    if (!vyber(r))
      return false;
    c::VlozKod_ComboEdit(e, r.kod);
    return true;
  };
}

class Prohlizece : public ProhlizecSuite {
protected:
  void SetUp() override {
    ProhlizecSuite::SetUp();
    // Rows valid over the fixed today, the procedures' own tests left aside.
    for (const char *t : {"CisVZP_Vykony", "CisVZP_Odbornosti", "CisVZP_Doprava", "CisVZP_VydFondy", "CisVZP_DruhyPece",
                          "CisVZP_Stomagvy", "CisVZP_Diagnozy", "CisVZP_HVLP", "CisVZP_NLEKY", "CisVZP_IVLP", "CisVZP_PZT",
                          "CisVZP_STO", "CisVZP_AMBULEKY", "CisSUKL_HrazeneLP", "CisSUKL_NehrazeneLP", "CisSUKL_IPLP",
                          "PozitivniListy"})
      sql(QString("delete from %1").arg(t));
  }
  static void zapis(const Ciselnik &k, const QString &kod, const QString &naz, const QString &atc = {}) {
    QStringList sloupce{"kod", "datz", "datu", k.nazev};
    QVariantList hodnoty{kod, "2020-01-01", "9999-12-31", naz};
    if (k.uuid) {
      sloupce << "id";
      hodnoty << QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    if (!atc.isEmpty()) {
      sloupce << "atc";
      hodnoty << atc;
    }
    radek(k.tabulka, sloupce, hodnoty);
  }
  /// The list opened from the main menu, as its window.
  static TProhlizecCiselniku *zMenu(const QString &okno) {
    const hx::session::TOknoKatalogu *r = hx::session::KatalogOken::instance().najdi(okno);
    if (!r || !r->otevri)
      return nullptr;
    r->otevri({});
    for (QWidget *w : QApplication::allWidgets())
      if (auto *p = qobject_cast<TProhlizecCiselniku *>(w); p && p->objectName() == okno && !p->RezimVyberu) {
        hx::ui::testing::hlidejModelyOkna(p);
        return p;
      }
    return nullptr;
  }
  /// Types into the search edit of the text's kind and waits for the list the search gives. The lists of
  /// two edits show the one of their order.
  static bool hledej(TProhlizecCiselniku *okno, const QString &text, const QString &ocekavany, bool kodem) {
    TVkEdit *pole = okno->E_Vyber;
    if (okno->Popis().dvePole) {
      (kodem ? okno->Act_TriKod : okno->Act_TriNazev)->trigger();
      pole = kodem ? okno->E_VyberKod : okno->E_VyberNazev;
    }
    pole->clear();
    pole->setFocus();
    pis(pole, text);
    return pockej([&] { return hodnoty(okno, "kod") == QStringList{ocekavany}; });
  }
};

TEST_F(Prohlizece, EachListOpensFindsByCodeAndNameAndPicksIntoAFieldLeavingTheUsersListOpen) {
  // The reimbursed and non-reimbursed drug lists are read through one view, so both go into it.
  const Ciselnik ciselniky[] = {
      {"HX_F_VYK01", "CisVZP_Vykony", "naz", false, "01021", "Komplexní vyšetření", "09513", "Telefonická konzultace",
       &c::VyberKodCisVYK_ComboEdit},
      {"HX_F_ODB01", "CisVZP_Odbornosti", "naz", false, "001", "Všeobecné praktické lékařství", "101",
       "Interna", &c::PridejKodCisODB_ComboEdit, true},
      {"HX_F_DOP01", "CisVZP_Doprava", "naz", false, "11", "Dopravní služba", "21", "Rychlá zdravotnická",
       &c::PridejKodCisDOP_ComboEdit, true},
      {"HX_F_FON01", "CisVZP_VydFondy", "naz", false, "101", "Základní fond", "202", "Preventivní fond",
       &c::VyberKodCisFON_ComboEdit},
      {"HX_F_DPECE01", "CisVZP_DruhyPece", "vyznam", false, "01", "Ambulantní péče", "02", "Domácí péče",
       &c::VyberKodCisDPECE_ComboEdit},
      {"HX_F_SVY01", "CisVZP_Stomagvy", "naz", false, "00901", "Extrakce zubu", "00902", "Výplň zubu",
       zaznamem(&c::VyberCisSVY)},
      {"HX_F_MKN01", "CisVZP_Diagnozy", "naz", false, "J069", "Akutní infekce", "I10", "Hypertenze",
       &c::VyberKodCisMKN_ComboEdit},
      {"HX_F_HVL01", "CisVZP_HVLP", "naz", false, "0012345", "Paralen", "0054321", "Ibalgin", &c::PridejKodCisHVL_ComboEdit,
       true},
      {"HX_F_NLEKY01", "CisVZP_NLEKY", "naz", false, "0070001", "Infuze", "0070002", "Heparin",
       zaznamem(&c::VyberCisNLEKY)},
      {"HX_F_IVL01", "CisVZP_IVLP", "naz", false, "0900001", "Mast", "0900002", "Roztok", &c::VyberKodCisIVL_ComboEdit},
      {"HX_F_PZT01", "CisVZP_PZT", "naz", false, "0080001", "Obvaz", "0080002", "Berle", &c::PridejKodCisPZT_ComboEdit, true},
      {"HX_F_STO01", "CisVZP_STO", "naz", false, "0060001", "Korunka", "0060002", "Můstek", &c::PridejKodCisSTO_ComboEdit,
       true},
      {"HX_F_SHLP01", "CisSUKL_HrazeneLP", "naz", true, "0011111", "Acylpyrin", "0022222", "Brufen", nullptr},
      {"HX_F_SNLP01", "CisSUKL_NehrazeneLP", "naz", true, "0033333", "Coldrex", "0044444", "Dexoket", nullptr},
      {"HX_F_SLP01", "CisSUKL_NehrazeneLP", "naz", true, "0055555", "Emulgel", "0066666", "Fenistil",
       &c::VyberKodCisSLP_ComboEdit},
      {"HX_F_SIPLP01", "CisSUKL_IPLP", "naz", true, "0500001", "Kapky", "0500002", "Lotio", &c::VyberKodCisSIPLP_ComboEdit},
      {"HX_F_AMBULEKY01", "CisVZP_AMBULEKY", "naz", false, "0012345", "Paralen", "0054321", "Ibalgin",
       zaznamem(&c::VyberCisAMBULEKY)},
  };
  for (const Ciselnik &k : ciselniky) {
    SCOPED_TRACE(k.okno);
    zapis(k, k.kod1, k.naz1);
    zapis(k, k.kod2, k.naz2);
    TProhlizecCiselniku *seznam = zMenu(k.okno);
    ASSERT_NE(seznam, nullptr);
    ASSERT_NE(seznam->mdiSubWindow(), nullptr);
    ASSERT_TRUE(pockej([&] { return seznam->Radky().pocet() == 2; })) << seznam->PosledniDotaz().toStdString();
    EXPECT_TRUE(texty(seznam->FormCaption()).isEmpty());
    ASSERT_NE(seznam->Act_Filtr, nullptr);
    EXPECT_TRUE(seznam->Act_Filtr->isEnabled()) << "the selection settings";
    EXPECT_NE(seznam->Platnost(), nullptr);
    EXPECT_TRUE(hledej(seznam, k.kod2, k.kod2, true)) << "by code";
    EXPECT_TRUE(hledej(seznam, QString::fromUtf8(k.naz1).left(3).toLower(), k.kod1, false)) << "by name";

    if (k.vyber) {
      // The picker is a window of its own: found through the modal dialog it runs in.
      QTimer::singleShot(0, [&k] {
        pockej([] { return QApplication::activeModalWidget() != nullptr; });
        auto *okno = QApplication::activeModalWidget()->findChild<TProhlizecCiselniku *>();
        ASSERT_NE(okno, nullptr);
        pockej([okno] { return okno->Radky().pocet() > 0; });
        hledej(okno, QString::fromUtf8(k.naz2).left(3), k.kod2, false);
        QTest::keyClick(okno->Popis().dvePole ? okno->E_VyberNazev : okno->E_Vyber, Qt::Key_Return);
      });
      QLineEdit pole;
      pole.setText(k.pridava ? "000," : "");
      EXPECT_TRUE(k.vyber(&pole));
      EXPECT_EQ(pole.text(), (k.pridava ? "000," : "") + QString(k.kod2));
      hx::session::zpracujUdalosti();
      int okna = 0;
      for (QWidget *w : QApplication::allWidgets())
        if (auto *p = qobject_cast<TProhlizecCiselniku *>(w); p && p->objectName() == k.okno)
          ++okna;
      EXPECT_EQ(okna, 1) << "the picker is gone, the list stays";
      EXPECT_EQ(hodnoty(seznam, "kod"), QStringList{k.kod1}) << "with its search";
    }
    delete seznam;
    sql(QString("delete from %1").arg(k.tabulka));
  }
}

TEST_F(Prohlizece, APickCancelledWithEscLeavesTheFieldAndAReadOnlyFieldTakesNoCode) {
  zapis({"", "CisVZP_Diagnozy", "naz", false}, "J069", "Akutní infekce");
  // The field's text, blanks around it dropped, is the diagnoses' first search.
  QString hledano;
  QTimer::singleShot(0, [&hledano] {
    pockej([] { return QApplication::activeModalWidget() != nullptr; });
    auto *okno = QApplication::activeModalWidget()->findChild<TProhlizecCiselniku *>();
    pockej([okno] { return okno->Radky().pocet() > 0; });
    hledano = okno->E_VyberKod->text();
    QTest::keyClick(okno->G_Ciselnik, Qt::Key_Escape);
  });
  QLineEdit pole;
  pole.setText("  J0  ");
  EXPECT_FALSE(c::VyberKodCisMKN_ComboEdit(&pole));
  EXPECT_EQ(pole.text(), "  J0  ");
  EXPECT_TRUE(hledano.startsWith("J0")) << hledano.toStdString();

  QTimer::singleShot(0, [] {
    pockej([] { return QApplication::activeModalWidget() != nullptr; });
    auto *okno = QApplication::activeModalWidget()->findChild<TProhlizecCiselniku *>();
    pockej([okno] { return okno->Radky().pocet() > 0; });
    QTest::keyClick(okno->G_Ciselnik, Qt::Key_Return);
  });
  pole.setText("J");
  pole.setReadOnly(true);
  EXPECT_TRUE(c::VyberKodCisMKN_ComboEdit(&pole)) << "chosen, though the field does not take it";
  EXPECT_EQ(pole.text(), "J");
}

TEST_F(Prohlizece, ADiagnosisPickerOpenedOnAThreeCharacterCodeCompletesItAndKeepsTheCompletionSelected) {
  zapis({"", "CisVZP_Diagnozy", "naz", false}, "J069", "Akutní infekce");
  zapis({"", "CisVZP_Diagnozy", "naz", false}, "J40", "Bronchitida");
  // Remembered order by name: the picker turns to the code order for the text.
  TRec_Params p{QStringLiteral("HX_F_MKN01"), QStringLiteral("trideni"), QStringLiteral("2")};
  UlozParametr(p);
  QString text, vybrane, fokus;
  QTimer::singleShot(0, [&] {
    pockej([] { return QApplication::activeModalWidget() != nullptr; });
    auto *okno = QApplication::activeModalWidget()->findChild<TProhlizecCiselniku *>();
    pockej([okno] { return okno->Radky().pocet() > 0 && okno->E_VyberKod->text().size() > 3; });
    hx::session::zpracujUdalosti();
    text = okno->E_VyberKod->text();
    vybrane = okno->E_VyberKod->selectedText();
    fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    hx::ui::testing::snimekOkna(okno);
    QTest::keyClick(okno->E_VyberKod, Qt::Key_Return);
  });
  QLineEdit pole;
  pole.setText("J06");
  EXPECT_TRUE(c::VyberKodCisMKN_ComboEdit(&pole));
  EXPECT_EQ(text, "J069");
  EXPECT_EQ(vybrane, "9") << "the completed part stays selected, so typing on replaces it";
  EXPECT_EQ(fokus, "E_VyberKod");
  EXPECT_EQ(pole.text(), "J069") << "Enter returns the completed row";
  TRec_Params po{QStringLiteral("HX_F_MKN01"), QStringLiteral("trideni"), {}};
  ASSERT_TRUE(NactiParametr(po));
  EXPECT_EQ(po.paramValue, "1") << "the code order stays";
}

// Each drug list opens from the structure its Part gives; below the structure of the rating functions it lists
// without them. The insurer's positive list is a table of that later structure and asks for it.
TEST_F(Prohlizece, EachDrugListIsGatedAtItsOwnStructureAndListsWithoutRatingsBelowTheRatingFunctions) {
  const struct {
    const char *okno;
    const char *titulek;
    const char *brana;
    const char *podBranou;
  } pripady[] = {
      {"HX_F_HVL01", "Číselník hromadně vyráběných léčivých přípravků", "1.43.1.845", "1.43.1.844"},
      {"HX_F_NLEKY01", "Číselník nemocničních léčivých přípravků", "1.43.1.845", "1.43.1.844"},
      {"HX_F_SLP01", "Číselník hrazených i nehrazených léčivých přípravků a potravin pro zvláštní lékařské účely", "1.40.1.820",
       "1.40.1.819"},
      {"HX_F_SHLP01", "Číselník hrazených léčivých přípravků a potravin pro zvláštní lékařské účely", "1.40.1.820",
       "1.40.1.819"},
      {"HX_F_AMBULEKY01", "Pozitivní list VZP", "1.60.2.933", "1.60.2.932"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.okno);
    zpravy.clear();
    dm.DatabaseVersionInt = VerzeNaCislo(QString::fromLatin1(p.podBranou));
    const QPointer<TProhlizecCiselniku> zavrene = zMenu(QString::fromLatin1(p.okno));
    hx::session::zpracujUdalosti();
    EXPECT_TRUE(!zavrene || !zavrene->isVisible()) << "the window closes";
    const QString titulek = QString::fromUtf8(p.titulek);
    ASSERT_EQ(texty(titulek).size(), 1);
    EXPECT_EQ(texty(titulek).first(), QStringLiteral("Minimální požadovaná verze databázové struktury pro %1 je %2.\n\n"
                                                     "Před prohlížením číselníku je nezbytné provést aktualizaci "
                                                     "databázové struktury!")
                                          .arg(titulek, QString::fromLatin1(p.brana)));
    dm.DatabaseVersionInt = VerzeNaCislo(QString::fromLatin1(p.brana));
    TProhlizecCiselniku *s = zMenu(QString::fromLatin1(p.okno));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(pockej([s] { return !s->PosledniDotaz().isEmpty(); }));
    if (QByteArrayView(p.brana) != "1.60.2.933") {
      EXPECT_FALSE(s->PosledniDotaz().contains("GetHodnoceniPL")) << s->PosledniDotaz().toStdString();
    }
    s->Zavri();
    hx::session::zpracujUdalosti();
  }
  dm.DatabaseVersionInt = VerzeNaCislo(QStringLiteral("1.92.2.1226"));
}

TEST_F(Prohlizece, DrugListsRateTheirRowsByBothPositiveListsAndSelectByATC) {
  const Ciselnik hvl{"", "CisVZP_HVLP", "naz", false};
  zapis(hvl, "0000001", "Na listu", "N02BE01");
  zapis(hvl, "0000002", "Ve skupině", "N02BE01");
  zapis(hvl, "0000003", "Jinde", "M01AE01");
  // The insurer's list: on it, and second of a category; the practice's own list governs N02BE01.
  sql("insert into CisVZP_AMBULEKY (kod, datz, datu, naz, pl, kat, kat_pocet) values "
      "('0000001', '2020-01-01', '9999-12-31', 'Na listu', 1, 'A', 1), "
      "('0000002', '2020-01-01', '9999-12-31', 'Ve skupině', 0, 'B', 2)");
  sql("insert into PozitivniListy (id, atc, kod, poradi, pozitivniList, datz, datu) values "
      "(?, 'N02BE01', '0000001', 1, 1, '2020-01-01', '9999-12-31')",
      {QUuid::createUuid().toString(QUuid::WithoutBraces)});
  const Ciselnik slp{"", "CisSUKL_HrazeneLP", "naz", true};
  zapis(slp, "0000001", "Na listu", "N02BE01");
  zapis(slp, "0000002", "Ve skupině", "N02BE01");
  const Ciselnik snlp{"", "CisSUKL_NehrazeneLP", "naz", true};
  zapis(snlp, "0000002", "Ve skupině", "N02BE01");
  zapis(snlp, "0000003", "Jinde", "M01AE01");

  struct Pripad {
    const char *okno;
    QStringList kody;      ///< by name
    QList<int> vzp;        ///< the insurer's rating of each
    QList<bool> zelena, cervena; ///< the practice's rating as the background, once switched on
  };
  const Pripad pripady[] = {
      {"HX_F_HVL01", {"0000003", "0000001", "0000002"}, {0, 1, 3}, {false, true, false}, {false, false, true}},
      // The combined list holds both agency lists, the shared code twice.
      {"HX_F_SLP01", {"0000003", "0000001", "0000002", "0000002"}, {0, 1, 3, 3}, {false, true, false, false},
       {false, false, true, true}},
      // The non-reimbursed drugs have no insurer's rating, and mark the practice's by two flags.
      {"HX_F_SNLP01", {"0000003", "0000002"}, {0, 0}, {false, false}, {false, true}},
  };
  const QColor zelena = c::BarvaHodnoceniPZL(1), cervena = c::BarvaHodnoceniPZL(0);
  for (const Pripad &p : pripady) {
    SCOPED_TRACE(p.okno);
    TProhlizecCiselniku *s = zMenu(p.okno);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(pockej([&] { return s->Radky().pocet() == p.kody.size(); })) << s->PosledniDotaz().toStdString();
    EXPECT_EQ(hodnoty(s, "kod"), p.kody);
    QList<int> vzp;
    for (int i = 0; i < s->Radky().pocet(); ++i)
      vzp << s->Radky().hodnota(i, "hodnoceniPL_VZP").toInt();
    EXPECT_EQ(vzp, p.vzp);
    EXPECT_FALSE(s->pozadiBunky(0, 1).isValid()) << "the practice's rating is off at first";
    s->Act_ZobrazovatHodnoceniPZL->trigger();
    ASSERT_TRUE(pockej([&] { return s->Radky().pocet() == p.kody.size(); }));
    for (int i = 0; i < p.kody.size(); ++i) {
      const QColor b = s->pozadiBunky(i, 1);
      EXPECT_EQ(b == zelena, p.zelena[i]) << i;
      EXPECT_EQ(b == cervena, p.cervena[i]) << i;
    }
    s->Act_ZobrazovatHodnoceniPZL->trigger();
    delete s;
  }

  // The ATC selection of the insurer's list: a range of whole groups.
  auto *s = static_cast<THX_F_HVL01 *>(zMenu("HX_F_HVL01"));
  ASSERT_NE(s, nullptr);
  s->Filtr_Ciselnik->atc = "N02BE01";
  s->Obnov();
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"0000001", "0000002"}));
  s->Filtr_Ciselnik->atc.clear();
  s->Filtr_Ciselnik->atc3 = "M01";
  sql("update CisVZP_HVLP set atc3 = left(atc, 3)");
  s->Obnov();
  EXPECT_EQ(hodnoty(s, "kod"), QStringList({"0000003"}));
  delete s;
}

TEST_F(Prohlizece, ThePracticesListPicksWithinItsATCGroupUnderTheListsOwnRight) {
  const Ciselnik slp{"", "CisSUKL_HrazeneLP", "naz", true};
  zapis(slp, "0000001", "Paralen", "N02BE01");
  zapis(slp, "0000002", "Panadol", "N02BE01");
  zapis(slp, "0000003", "Ibalgin", "M01AE01");
  for (const auto &[kod, atc, poradi] : {std::tuple{"0000002", "N02BE01", 1}, {"0000001", "N02BE01", 2}, {"0000003", "M01AE01", 1}})
    sql("insert into PozitivniListy (id, atc, kod, poradi, pozitivniList, datz, datu) values (?, ?, ?, ?, 1, '2020-01-01', "
        "'9999-12-31')",
        {QUuid::createUuid().toString(QUuid::WithoutBraces), atc, kod, poradi});
  QStringList nabidnuto;
  QTimer::singleShot(0, [&nabidnuto] {
    pockej([] { return QApplication::activeModalWidget() != nullptr; });
    auto *okno = QApplication::activeModalWidget()->findChild<TProhlizecCiselniku *>();
    pockej([okno] { return okno->Radky().pocet() > 0; });
    nabidnuto = hodnoty(okno, "naz");
    QTest::keyClick(okno->G_Ciselnik, Qt::Key_Return);
  });
  TRec_PozitivniListy rec;
  ASSERT_TRUE(c::VyberPozitivniList("SUKL", "N02BE01", rec));
  EXPECT_EQ(nabidnuto, QStringList({"Panadol", "Paralen"})) << "the group in the practice's order, named from the agency";
  EXPECT_EQ(rec.kod, "0000002");
  EXPECT_EQ(rec.atc, "N02BE01");

  // A user with the drug lists' rights but not the list's own sees neither the list nor its picker.
  jenPrava({"CISSHLP", "CISSNLP"});
  EXPECT_FALSE(c::VyberPozitivniList("SUKL", "N02BE01", rec));
  EXPECT_EQ(texty("Pozitivní list"), QStringList({"K této operaci nemáte oprávnění."}));
}

} // namespace
