// Fixtures of the record pages' tests: the desk's signed-in session with doctors and diagnoses in the codebooks,
// the tolerances of the user, the desk with a patient open on a page, and a doctor's certificate in the store.
#pragma once

#include "desk/records/strany_zaznamu.h"
#include "desk/tests/desk_fixture.h"
#include "desk/texty.h"
#include "platform/crypto/HX_U_FCE_CERT.h"
#include "platform/crypto/tests/certifikaty_fixture.h"
#include "ui/infra/tests/ui_fixture.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <functional>

namespace hx::desk::records::testing {

using hx::desk::testing::den;

class ZaznamySuite : public hx::desk::testing::DeskSuite {
protected:
  /// A global template of the text-template window, with RTF text when `rtf` is set.
  static void vzorTextu(const QString &nazev, const QString &text, bool rtf) {
    TRec_Vzory v = VratPrazdnyRec_Vzory();
    v.nazev = nazev;
    v.platnost = hx::desk::PlatnostGlobalni;
    (rtf ? v.textVzorRTF : v.textVzor) = text;
    hx::desk::UlozVzorDoDb(db(), v);
  }
  static void SetUpTestSuite() {
    DeskSuite::SetUpTestSuite();
    for (const char *s : {
             "insert into CisLekari (kod_icl, datz, datu, naz, kod_odb) values ('11223344', '2000-01-01', "
             "'9999-12-31', 'MUDr. Anna Dvořáková', '001'), ('22334455', '1899-12-30', '9999-12-31', "
             "'MUDr. Karel Starý', '001'), ('33445566', '2000-01-01', '2010-12-31', 'MUDr. Ukončený', '001')",
             "insert into CisLekari (kod_icl, datz, datu, naz) values ('55667788', '2000-01-01', '9999-12-31', "
             "'Bez odbornosti')",
             "insert into CisVZP_Diagnozy (kod, datz, datu, naz) values ('J06', '2000-01-01', '9999-12-31', 'Akutní infekce'), "
             "('I10', '2000-01-01', '9999-12-31', 'Hypertenze'), ('Z00', '2000-01-01', '2005-12-31', 'Vyšetření')",
         })
      hx::data::spust(db(), QString::fromUtf8(s));
  }
  void SetUp() override {
    DeskSuite::SetUp();
    if (HasFatalFailure())
      return;
    hx::data::spust(db(), QStringLiteral("delete from Dekursy"));
    dm->Rec_CasoveTolerance = {10, 10};
    dm->Rec_Param_DokPoj.ICP = QStringLiteral("11223344");
    dm->zobrazInformaci = [this](const QString &t, const QString &x) { zpravy << t + QStringLiteral(": ") + x; };
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek + QStringLiteral(": ") + z.text;
      return odpovedi.isEmpty() ? z.vychozi : odpovedi.takeFirst();
    };
    RegistrujStranyZaznamu();
  }
  void TearDown() override {
    hx::ui::odpovedZpravy() = nullptr;
    DeskSuite::TearDown();
  }

  /// The desk with the patient open and the page of that caption in front.
  THX_F_DESK01 *deskSPacientem(qint32 pacId, const char *stranka) {
    THX_F_DESK01 *d = desk();
    if (!qEnvironmentVariableIsEmpty("HX_SNIMEK_OKEN"))
      d->window()->resize(1366, 768);
    TRec_Kartoteka k;
    k.id = pacId;
    d->PacientVyhledan(k, false);
    EXPECT_TRUE(d->PacientOtevren);
    d->TB_Karta->setCurrentIndex(zalozka(d, stranka));
    EXPECT_EQ(d->VybranaStrana(), QString::fromUtf8(stranka));
    return d;
  }

  /// Runs `krok` on the dialog of that class once it is shown modally (each call answers one showing).
  template <class T> void naDialog(std::function<void(T *)> krok) {
    auto *t = new QTimer(casovace.get());
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, t, [t, krok] {
      for (QWidget *w : QApplication::topLevelWidgets()) {
        T *d = qobject_cast<T *>(w);
        if (!d)
          d = w->findChild<T *>();
        if (d && d->isVisible()) {
          t->stop();
          t->deleteLater();
          snimek(d);
          krok(d);
          return;
        }
      }
    });
    t->start();
  }

  static void snimek(QWidget *okno) { hx::ui::testing::snimekOkna(okno); }

  QStringList zpravy;
  QList<QMessageBox::StandardButton> odpovedi;
};

} // namespace hx::desk::records::testing
