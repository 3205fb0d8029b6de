// Fixtures of the desk's tests: the register's signed-in session, patients with cards at the workplace, pages that
// stand in for the record pages of later modules (one of them holding typed work), and waiting for a modal window
// or a condition.
#pragma once

#include "desk/HX_U_DESK01.h"
#include "desk/okna_desky.h"
#include "desk/strany.h"

#include "patients/register/okna_registru.h"
#include "ui/infra/VkDBGrid.h"
#include "patients/register/tests/registr_fixture.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <functional>

namespace hx::desk::testing {

using hx::registr::testing::den;
using hx::registr::testing::rc;
using hx::registr::testing::vModalnimOkne;

/// Processes events until the condition holds; false when it still does not after the time given.
inline bool pockej(const std::function<bool()> &podminka, int ms = 10000) {
  QElapsedTimer t;
  t.start();
  while (!podminka() && t.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  return podminka();
}

/// Runs `krok` once a modal window of the class is shown (windows made on the spot, without a global instance).
template <class Okno> void poOtevreniOkna(std::function<void(Okno *)> krok) {
  auto *casovac = new QTimer;
  casovac->setInterval(5);
  QObject::connect(casovac, &QTimer::timeout, [casovac, krok] {
    // A form shown modally sits in a dialog of its own.
    QWidget *m = QApplication::activeModalWidget();
    auto *o = m ? (qobject_cast<Okno *>(m) ? qobject_cast<Okno *>(m) : m->findChild<Okno *>()) : nullptr;
    if (!o || !o->isVisible())
      return;
    casovac->stop();
    casovac->deleteLater();
    krok(o);
  });
  casovac->start();
}

/// A record page as the pages of later modules behave: it logs the protocol's calls, may hold typed work (then it
/// comes to the front and asks before the patient closes) and may refuse to be left.
class ZkusebniStrana : public TStranaDesky {
public:
  using TStranaDesky::TStranaDesky;
  void Aktivace() override {
    udalosti() << Titulek() + QStringLiteral(": aktivace ") + QString::number(Pacient().id);
  }
  bool Deaktivace() override {
    udalosti() << Titulek() + QStringLiteral(": deaktivace");
    return !odmitnoutOdchod;
  }
  bool UzavreniPacienta() override {
    udalosti() << Titulek() + QStringLiteral(": uzavreni");
    if (!rozepsano)
      return true;
    PrenesDopredu();
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsané zprávy pacienta"),
                                    QStringLiteral("Opravdu si přejete uzavřít rozepsanou zprávu bez uložení?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
      return false;
    rozepsano = false;
    return true;
  }
  void AktualizaceKarty() override { udalosti() << Titulek() + QStringLiteral(": aktualizace"); }

  bool rozepsano = false;
  bool odmitnoutOdchod = false;

  static QStringList &udalosti() {
    static QStringList u;
    return u;
  }
};

/// The grid's column captions in the order shown, a hidden column in brackets.
inline QStringList sloupceGridu(const TVkDBGrid *g) {
  QStringList out;
  for (int p = 0; p < g->PocetSloupcu(); ++p) {
    const int s = g->SloupecNaPozici(p);
    out << (g->JeSloupecViditelny(s) ? g->TitleCaption(s) : QLatin1Char('[') + g->TitleCaption(s) + QLatin1Char(']'));
  }
  return out;
}

class DeskSuite : public hx::registr::testing::RegistrSuite {
protected:
  void SetUp() override {
    RegistrSuite::SetUp();
    if (HasFatalFailure())
      return;
    hx::registr::RegistrujOknaRegistru();
    RegistrujOknaDesky();
    ZkusebniStrana::udalosti().clear();
    for (const char *t : {"THX_F_DESK10", "THX_F_DESK11"})
      tovarnyStran().insert(QString::fromLatin1(t), [](QWidget *p) { return new ZkusebniStrana(p); });
    for (const char *t : {"Poznamky", "Cekarna", "Objednavky", "PojVykony", "PojDoklady"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
  }
  void TearDown() override {
    if (HX_F_DESK01) {
      HX_F_DESK01->PacientOtevren = false;
      Uvolni_HX_F_DESK01();
    }
    tovarnyStran().clear();
    RegistrSuite::TearDown();
  }

  /// A statement with a function body or one changing the structure: run unprepared, since the driver would
  /// read its dollar quotes as placeholders.
  static void ddl(const QString &prikaz) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(prikaz)) << prikaz.toStdString() << ": " << q.lastError().text().toStdString();
  }

  /// While the guard lives, the server refuses an update that sets the column of the table to the value, as a
  /// save that fails meets it.
  [[nodiscard]] static auto odmitniZmenu(const QString &tabulka, const QString &sloupec, const QString &hodnota) {
    ddl(QStringLiteral("create function hx_test_odmitni() returns trigger language plpgsql as $$ begin if new.%1 = "
                       "'%2' then raise exception 'hodnota odmítnuta'; end if; return new; end $$")
            .arg(sloupec, hodnota));
    ddl(QStringLiteral("create trigger hx_test_odmitni before update on %1 for each row execute function "
                       "hx_test_odmitni()")
            .arg(tabulka));
    return qScopeGuard([tabulka] {
      ddl(QStringLiteral("drop trigger hx_test_odmitni on %1").arg(tabulka));
      ddl(QStringLiteral("drop function hx_test_odmitni()"));
    });
  }

  /// A patient with a card at the workplace.
  static qint32 pacientSKartou(const QString &prijmeni, const QString &jmeno, const char *datum6, int poradi = 100) {
    const qint32 id = pacient(prijmeni, jmeno, rc(datum6, poradi), QStringLiteral("111"));
    sql(QStringLiteral("insert into KartotekaEvidence (pacId, pracoviste, kontakt) values (?, 'PRAK', 'karta PRAK')"), {id});
    return id;
  }

  /// The desk shown, as the main menu's action opens it.
  THX_F_DESK01 *desk() {
    Vytvor_HX_F_DESK01();
    EXPECT_TRUE(HX_F_DESK01 && HX_F_DESK01->ShowDesk());
    return HX_F_DESK01;
  }

  /// The patient `pacId` while `otevren` holds, handed to the page as the desk hands him at each change.
  static void predejPacienta(TStranaDesky *s, qint32 pacId, bool otevren) {
    TRec_Kartoteka p;
    p.id = otevren ? pacId : 0;
    s->PrevezmiPacienta(p, {});
  }
  /// A page of the desk for the patient `pacId` while `otevren` holds, handed the callbacks and the patient, shown
  /// and activated as the desk does it.
  template <class Strana> static Strana *stranaPacienta(const qint32 &pacId, const bool &otevren, QSize velikost) {
    auto *s = new Strana;
    s->FrameCreate(nullptr);
    s->SetFunction_ParentObject_GetPacientOtevren([&otevren] { return otevren; });
    predejPacienta(s, pacId, otevren);
    s->resize(velikost);
    s->show();
    s->Aktivace();
    return s;
  }

  static ZkusebniStrana *strana(THX_F_DESK01 *d, const char *titulek) {
    return dynamic_cast<ZkusebniStrana *>(d->Strana(QString::fromUtf8(titulek)));
  }
  static int zalozka(THX_F_DESK01 *d, const char *titulek) {
    for (int i = 0; i < d->TB_Karta->count(); ++i)
      if (d->TB_Karta->tabText(i) == QString::fromUtf8(titulek))
        return i;
    return -1;
  }
};

} // namespace hx::desk::testing
