// The pick dialog of service data: only the requested list shown, rows in answer order, Enter on an empty list
// keeps it open, Esc returns no choice, and the chosen row's number goes back to the reader.
#include "comm/services/HX_U_NESCHOP02.h"

#include "ui/infra/VkDBGrid.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

using namespace hx::eneschop;

namespace {

// Just the second address has a postal code, so finding 60200 in model row 1 shows that a row
// takes its own value. The table joins street and house number, hence "Krátká 7" in its first
// column.
TTabulkaVyberu dveAdresy() {
  AdresaUplnaType a, b;
  a.Ulice = QStringLiteral("Dlouhá");
  a.CisloPopisne = QStringLiteral("5");
  a.NazevObce = QStringLiteral("Praha");
  b.Ulice = QStringLiteral("Krátká");
  b.CisloPopisne = QStringLiteral("7");
  b.NazevObce = QStringLiteral("Brno");
  b.PostovniSmerovaciCislo = QStringLiteral("60200");
  return NaplnMD_Adresy({a, b});
}

// Saves a picture of the window when HX_SNIMKY names a folder. The result of the save is ignored,
// so a picture cannot fail a test.
void snimek(QWidget &w, const char *soubor) {
  if (const QByteArray slozka = qgetenv("HX_SNIMKY"); !slozka.isEmpty())
    w.grab().save(QString::fromLocal8Bit(slozka) + QLatin1Char('/') + QString::fromLatin1(soubor));
}

} // namespace

TEST(Neschop02, VyberRadkuVraciJehoCisloAJenPanelDruhu) {
  THX_F_NESCHOP02 okno;
  okno.NaplnTabulku(dveAdresy());
  bool videno = false;
  // VyberAdresu blocks until the dialog closes, so the steps must be queued before the call. The
  // zero timer fires in the dialog's event loop, while the captured locals are still alive.
  QTimer::singleShot(0, &okno, [&] {
    videno = okno.P_Adresy->isVisible() && !okno.P_Zamestnani->isVisible() && !okno.P_Pripady->isVisible() &&
             !okno.P_RegistraceIcpe->isVisible();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("eNeschopenka - výběry dat (adresy pacienta z portálu ČSSZ)"));
    const auto *m = okno.G_Adresy->model();
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("Krátká 7"));
    EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("60200"));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("PSČ"));
    okno.resize(1366 * 2 / 3, 360);
    snimek(okno, "NESCHOP02.png");
    okno.G_Adresy->setCurrentIndex(m->index(1, 0));
    okno.Act_VyberDat_Vyber->trigger();
  });
  qint32 index = 0;
  EXPECT_TRUE(okno.VyberAdresu(index));
  EXPECT_TRUE(videno);
  // The returned number counts from one: model row 1 comes back as 2.
  EXPECT_EQ(index, 2);
}

TEST(Neschop02, PrazdnySeznamZustaneOtevrenyEscNevybere) {
  THX_F_NESCHOP02 okno;
  okno.NaplnTabulku(NaplnMD_Pripady({}));
  bool otevreno = false;
  QTimer::singleShot(0, &okno, [&] {
    okno.Act_VyberDat_Vyber->trigger();
    otevreno = okno.isVisible();
    okno.Atc_VyberDat_Zavrit->trigger();
  });
  // The starting 7 must survive the call, which shows that closing without a choice leaves the
  // caller's index untouched.
  qint32 index = 7;
  EXPECT_FALSE(okno.VyberPripad(index));
  EXPECT_TRUE(otevreno);
  EXPECT_EQ(index, 7);
}

TEST(Neschop02, CtenarOdpovediVybiraDialogem) {
  VyberPolozkyENeschop() = VyberPolozkyDialogem;
  IkrDpnVratPripadyVystupDataType data;
  PripadDpnType p;
  p.CisloRozhodnuti = QStringLiteral("000999992403050001");
  p.DatumVystaveni = QDate(2024, 3, 5);
  data.PripadDpn = {p};
  QTimer::singleShot(0, [] {
    // The dialog is opened inside ZvolPripad, so the queued step reaches it through the global
    // pointer. No row is made current here, yet the single case is still chosen.
    THX_F_NESCHOP02 *okno = HX_F_NESCHOP02;
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->P_Pripady->isVisible());
    EXPECT_EQ(okno->G_Pripady->model()->index(0, 1).data().toString(), QStringLiteral("05.03.2024"));
    okno->Act_VyberDat_Vyber->trigger();
  });
  TRec_eNeschop_PripadDpn r;
  EXPECT_TRUE(ZvolPripad(data, r));
  EXPECT_EQ(r.CisloRozhodnuti, QStringLiteral("000999992403050001"));
  // Without the register of open windows the test's window is not released by the registry.
  delete HX_F_NESCHOP02;
  HX_F_NESCHOP02 = nullptr;
  // The chooser is global state; emptying it keeps later tests in the same process from opening a
  // dialog.
  VyberPolozkyENeschop() = {};
}
