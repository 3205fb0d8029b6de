// The cost calculator window by control names: a first calculation with its items and price, the next one after
// it with the offer of the items, the "Platná" question, refusals of a valid calculation, a row another
// workstation holds, and closing with unsaved changes.
#include "economics/HX_U_KALK01.h"

#include "economics/tests/ucty_fixture.h"

#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>

#include <deque>

namespace hx::kalkulace {
namespace {

using hx::registr::testing::den;

// Drives the calculator window against the test database through the names of its actions and line
// edits. Every message the window raises goes to a handler that records it in zpravy and answers
// from odpovedi, so a test queues answers before the step that asks and checks the text
// afterwards.
class KalkulaceOkno : public hx::ucty::testing::UctySuite {
protected:
  void SetUp() override {
    UctySuite::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the lines below would run on a half-prepared fixture.
    if (HasFatalFailure())
      return;
    // Items go before the calculations. Both tables start empty, which the row counts and the
    // default dates in the tests rely on.
    sql(QStringLiteral("delete from KalkulacePolozky"));
    sql(QStringLiteral("delete from Kalkulace"));
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek + QStringLiteral(": ") + z.text;
      // Each message takes one queued answer, even one that asks nothing. With the queue empty a
      // question gets Yes and a plain notice gets Ok.
      if (!odpovedi.empty()) {
        const auto o = odpovedi.front();
        odpovedi.pop_front();
        return o;
      }
      return z.tlacitka & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
    };
    okno = new THX_F_KALK01;
    okno->resize(1366, 768);
    TRec_CisOrd o{};
    o.kod = QStringLiteral("ORD1");
    o.nazev = QStringLiteral("Ordinace 1");
    okno->ZobrazKalkulaci(o);
    okno->window()->resize(1366, 768);
  }
  void TearDown() override {
    // Null when SetUp returned early. The change flag is cleared first because a test may end in
    // the middle of editing.
    if (okno) {
      okno->Zmeny = false;
      delete okno.data();
    }
    // The handler captures this fixture, so it is removed before the fixture goes, but after the
    // window, which may still raise messages while it is destroyed.
    hx::ui::odpovedZpravy() = nullptr;
    UctySuite::TearDown();
  }
  // Fails with the action's name if it is missing or disabled. The assertions leave only this
  // helper; the calling test goes on.
  void spust(const char *a) const {
    QAction *x = okno->findChild<QAction *>(QString::fromLatin1(a));
    ASSERT_NE(x, nullptr) << a;
    ASSERT_TRUE(x->isEnabled()) << a;
    x->trigger();
  }
  void text(const char *pole, const QString &t) const { okno->findChild<QLineEdit *>(QString::fromLatin1(pole))->setText(t); }
  // Needs a calculation open for editing. The value is typed text with a decimal comma, such as
  // 7,50. A refused item does not fail here; it shows only in zpravy.
  void polozka(int cislo, const QString &nazev, const QString &hodnota) {
    spust("Act_KpolNovy");
    text("EV_KpolCislo", QString::number(cislo));
    text("E_KpolPolozka", nazev);
    text("EV_KpolHodnota", hodnota);
    spust("Act_KpolPotvrzeni");
  }

  /// A stored calculation of 2025 without items, price 2.00, shown in the list.
  void ulozenaKalkulace2025() {
    TRec_Kalkulace k{};
    k.kodOrd = QStringLiteral("ORD1");
    k.platnost_od = den(1, 1, 2025);
    k.platnost_do = den(31, 12, 2025);
    k.prac_dny = 200;
    k.prac_doba = 8;
    // The price is stored directly, not computed from items.
    k.cenaMin = Currency(2);
    hx::data::Transakce t(db());
    ASSERT_TRUE(hx::kalkulace::UlozKalkulaci(db(), k, {}, true));
    // Committed before the list is loaded, so the row is stored and this transaction holds no lock
    // on it.
    t.commit();
    okno->ZobrazSeznamKalkulaci();
  }

  // Becomes null by itself if the window is deleted earlier, so TearDown cannot delete it twice.
  QPointer<THX_F_KALK01> okno;
  QStringList zpravy;
  std::deque<QMessageBox::StandardButton> odpovedi;
};

TEST_F(KalkulaceOkno, PrvniADalsiKalkulace) {
  spust("Act_Novy");
  EXPECT_EQ(okno->ED_Od->Datum(), TDateTime::today().addDays(1));
  // The year is that of tomorrow, not today: on 31 December the offered period is the whole next
  // year.
  EXPECT_EQ(okno->ED_Do->Datum(), TDateTime::fromDate(QDate::currentDate().addDays(1).year(), 12, 31));
  okno->ED_Od->setDatum(den(1, 1, 2024));
  okno->ED_Do->setDatum(den(31, 12, 2024));
  text("EV_Dny", QStringLiteral("220"));
  text("EV_Dovolena", QStringLiteral("20"));
  text("EV_Doba", QStringLiteral("8"));
  polozka(1, QStringLiteral("Nájem"), QStringLiteral("120000"));
  polozka(2, QStringLiteral("Energie"), QStringLiteral("30000"));
  // Minutes per year: (220 + 20) days * 8 hours * 60 = 115200. The price per minute is 150000 /
  // 115200 = 1.302, shown as 1,30.
  EXPECT_EQ(okno->EV_MinRok->text(), QStringLiteral("115200"));
  EXPECT_EQ(okno->EV_MinCena->text(), QStringLiteral("1,30"));
  // A repeated number is refused and the typed values stay.
  spust("Act_KpolNovy");
  text("EV_KpolCislo", QStringLiteral("2"));
  text("E_KpolPolozka", QStringLiteral("Voda"));
  text("EV_KpolHodnota", QStringLiteral("100"));
  spust("Act_KpolPotvrzeni");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Chyba zadaných údajů: Opakuje se číslo kalk. položky"));
  EXPECT_EQ(okno->E_KpolPolozka->text(), QStringLiteral("Voda"));
  // Abandons the refused item, so that only the two confirmed ones are saved.
  spust("Act_KpolPrerus");
  ASSERT_TRUE(okno->UlozKalkulaci()) << zpravy.join(u'\n').toStdString();
  EXPECT_EQ(radky("select cenaMin, prac_dny, dovolena from Kalkulace"), QStringList{"1.3|220|20"});
  EXPECT_EQ(pocet("select count(*) from KalkulacePolozky"), 2);
  // The next one starts the day after and offers the items; No leaves the list empty.
  odpovedi = {QMessageBox::No};
  spust("Act_Novy");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Nová kalkulace: Chcete pro novou kalkulaci zkopírovat kalk. položky \nz období "
                                          "1.1.2024 - 31.12.2024?"));
  EXPECT_EQ(okno->ED_Od->Datum(), den(1, 1, 2025));
  EXPECT_EQ(okno->ED_Do->Datum(), den(31, 12, 2025));
  EXPECT_TRUE(okno->MD_Kpol.isEmpty());
  EXPECT_TRUE(okno->EV_NaklCel->text().isEmpty());
  // Starting on the day the stored one ends overlaps.
  okno->ED_Od->setDatum(den(31, 12, 2024));
  text("EV_Dny", QStringLiteral("1"));
  text("EV_Doba", QStringLiteral("1"));
  polozka(1, QStringLiteral("Náplast"), QStringLiteral("7,50"));
  EXPECT_FALSE(okno->UlozKalkulaci());
  EXPECT_EQ(zpravy.last(), QStringLiteral("Chyba zadaných údajů: Datum se překrývá s kalkulací pro období \n1.1.2024-31.12.2024"));
  // The refused save left the entry open, so correcting the date is enough to go on.
  okno->ED_Od->setDatum(den(1, 1, 2025));
  // "Platná": No unchecks it and stops; the question does not come again.
  okno->ChB_Plat->setChecked(true);
  odpovedi = {QMessageBox::No};
  EXPECT_FALSE(okno->UlozKalkulaci());
  EXPECT_FALSE(okno->ChB_Plat->isChecked());
  okno->ChB_Plat->setChecked(true);
  const int predtim = int(zpravy.size());
  ASSERT_TRUE(okno->UlozKalkulaci());
  // An unchanged message count proves that the second attempt asked nothing.
  EXPECT_EQ(int(zpravy.size()), predtim);
  // The second price is 7.50 / (1 day * 1 hour * 60) = 0.125, stored as 0.12.
  EXPECT_EQ(radky("select cenaMin, platnost from Kalkulace order by platnost_od"), (QStringList{"1.3|0", "0.12|1"}));
  // A valid calculation cannot be corrected but can be deleted.
  spust("Act_Oprava");
  EXPECT_EQ(zpravy.last(), QStringLiteral("Oprava kalkulace: Nelze opravovat kalkulaci, která je označena jako platná !"));
  EXPECT_EQ(okno->Rezim, 0);
  // No answer is queued, so any question about deleting gets Yes.
  spust("Act_Zrus");
  EXPECT_EQ(pocet("select count(*) from Kalkulace"), 1);
  hx::ui::testing::snimekOkna(okno);
}

TEST_F(KalkulaceOkno, ZamcenaKalkulaceAZavreniSeZmenami) {
  ulozenaKalkulace2025();
  {
    // A row lock blocks only other transactions, so it has to be held through a second connection.
    QSqlDatabase jina = hx::data::OtevriSpojeni(QStringLiteral("jina_kalk"), database().host(), -1, database().name(), {}, {});
    hx::data::Transakce t(jina);
    hx::data::spust(jina, QStringLiteral("select * from Kalkulace for update"));
    zamceno.clear();
    spust("Act_Oprava");
    EXPECT_EQ(zamceno.size(), 1);
    EXPECT_EQ(okno->Rezim, 0);
  }
  // The block above has already ended the transaction and destroyed the connection object; Qt
  // requires that no copy is in use when a connection is removed.
  QSqlDatabase::removeDatabase(QStringLiteral("jina_kalk"));
  spust("Act_Oprava");
  ASSERT_EQ(okno->Rezim, 1);
  text("EV_Dny", QStringLiteral("210"));
  odpovedi = {QMessageBox::No};
  EXPECT_FALSE(okno->Zavri());
  EXPECT_EQ(zpravy.last(), QStringLiteral("Ukončení: Chcete ukončit práci bez uložení změn ?"));
  ASSERT_TRUE(okno->UlozKalkulaci());
  // The price stays 2 although the days changed from 200 to 210, as this calculation has no items.
  EXPECT_EQ(radky("select prac_dny, cenaMin from Kalkulace"), QStringList{"210|2"});
}

TEST_F(KalkulaceOkno, OpravaJenSPravemAktualizace) {
  ulozenaKalkulace2025();
  // A user who may view and write new calculations but not correct them.
  sql(QStringLiteral("insert into CisOpravneniSkupin (skupina, opravneni, hodnoty, actP, actA, actN, actZ) values "
                     "('KALKNOVE', 'KALK', '*', 1, 0, 1, 0)"));
  sql(QStringLiteral("insert into UsersOpravneni (username, skupina) values (?, 'KALKNOVE')"), {uzivatel()});
  // Rights are checked only from here on, after the calculation has been stored and listed.
  dmopr->nekontrolovat = false;
  QStringList chyby;
  dmopr->zobrazChybu = [&](const QString &t, const QString &x) { chyby << t + QStringLiteral(": ") + x; };
  spust("Act_Oprava");
  EXPECT_EQ(okno->Rezim, 0);
  EXPECT_EQ(chyby, QStringList{QStringLiteral("Minutová nákladová kalkulace: K této operaci nemáte oprávnění.")});
  spust("Act_Novy");
  // Rezim is 2 for a new calculation, 1 during a correction and 0 when nothing is being edited.
  EXPECT_EQ(okno->Rezim, 2);
  // The handler refers to the local chyby and must not outlive this test. The checks above do not
  // end the test when they fail, so the restoring lines still run.
  dmopr->zobrazChybu = nullptr;
  dmopr->nekontrolovat = true;
  sql(QStringLiteral("delete from UsersOpravneni"));
  sql(QStringLiteral("delete from CisOpravneniSkupin where skupina = 'KALKNOVE'"));
}

} // namespace
} // namespace hx::kalkulace
