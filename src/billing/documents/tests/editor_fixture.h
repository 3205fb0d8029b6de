// The document editor tests' fixture: the editor on a patient with insurance, typing into its boxes and its actions.
#pragma once

#include "billing/documents/HX_U_DESK142.h"
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/prehled_dokladu.h"

#include "ui/session/vybery.h"

#include "billing/documents/tests/kontroly_fixture.h"
#include "ui/infra/VkDBGrid.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/session/HX_LOGAPP.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkForm.h"
#include "ui/infra/sluzby.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "billing/documents/tests/modalni.h"
#include "ui/infra/tests/rozlozeni.h"
#include "ui/infra/tests/ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace editor_testy {

using namespace hx::doklady;

class EditorSuite : public hx::doklady::testing::KontrolySuite {
protected:
  void SetUp() override {
    KontrolySuite::SetUp();
    if (HasFatalFailure())
      return;
    for (const char *t : {"PojDoklady", "PojDoklady12", "PojDoklady14", "PojDoklady34", "PojDoklady36", "PojVykony",
                          "PojVykony05", "PojVykony36", "PojVykony80", "PojLeciva", "PojDiagnozy", "PojNahrady"})
      sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    dm->Rec_CisRada_Doklady = {1000, 9999999};
    // The doctor's cost centre of the workplace, which the header takes (the box is not typed into).
    dm->Rec_Param_DokPoj.Stredisko = QStringLiteral("S1");
    pacId = pacient(QStringLiteral("Dvořáková"), QStringLiteral("Jana"), hx::registr::testing::rc("805512"), QStringLiteral("111"));
    sql(QStringLiteral("insert into KartotekaPojisteni (pacId, datz, cisPojist, kodPoj, pojisteni, druhPojisteni) values "
                       "(?, '2000-01-01', ?, '111', '1', '1')"),
        {pacId, hx::registr::testing::rc("805512")});
    zpravy.clear();
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.titulek;
      texty << z.text;
      return odpoved;
    };
    editor = std::make_unique<THX_F_DOKPOJ01>();
    editor->FrameCreate(nullptr);
    editor->SetFunkcnostKarta();
    sql(QStringLiteral("delete from CisZadatele"));
    sql(QStringLiteral("insert into CisZadatele (kod_icl, datz, datu, naz, kod_odb, kod_var) values ('11112222', "
                       "'2000-01-01', '9999-12-31', 'MUDr. Žádající', '001', 'S1')"));
    TRec_Kartoteka k{};
    k.id = pacId;
    k.prijmeni = QStringLiteral("Dvořáková");
    k.jmeno = QStringLiteral("Jana");
    k.kodPoj = QStringLiteral("111");
    k.rodCis = hx::registr::testing::rc("805512");
    editor->SetAkt_Rec_Kartoteka(k);
    editor->PacientOtevren = true;
    editor->resize(1300, 700);
    editor->show();
    // As its host shows it: until then no action of it answers.
    editor->AktivaceDOKPOJ();
  }
  void TearDown() override {
    if (HasFailure())
      std::cerr << "texty: " << texty.join(QStringLiteral(" | ")).toStdString() << "\n";
    hx::ui::odpovedZpravy() = nullptr;
    if (editor)
      editor->FrameDestroy();
    editor.reset();
    KontrolySuite::TearDown();
  }

  QLineEdit *box(const QString &nazev) {
    auto *e = editor->findChild<QLineEdit *>(nazev);
    EXPECT_TRUE(e) << nazev.toStdString();
    return e;
  }
  /// Types into a box that the mode must have made editable.
  void napis(const QString &nazev, const QString &text) {
    QLineEdit *e = box(nazev);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->isReadOnly()) << nazev.toStdString() << " is read-only";
    e->setText(text);
  }
  /// Types into a box when the type has it and the mode lets it be typed into.
  void vypln(const QString &nazev, const QString &text) {
    if (auto *e = editor->findChild<QLineEdit *>(nazev); e && !e->isReadOnly())
      e->setText(text);
    else if (auto *cb = editor->findChild<QComboBox *>(nazev); cb && cb->isEnabled())
      cb->setCurrentIndex(cb->findText(text + QStringLiteral(" - "), Qt::MatchStartsWith));
  }
  /// A header of the type that passes the header checks over the suite's codebooks.
  void vyplnZahlavi(const QString &t) {
    vypln("E_ICP" + t, QStringLiteral("22223333"));
    vypln("E_Odb" + t, QStringLiteral("001"));
    vypln("E_Stred" + t, QStringLiteral("S1"));
    vypln("E_Dia" + t, QStringLiteral("J069"));
    if (t == "06" || t == "12" || t == "14" || t == "34") {
      vypln("E_ICPZad" + t, QStringLiteral("11112222"));
      vypln("E_OdbZad" + t, QStringLiteral("001"));
      vypln("E_DatZad" + t, QStringLiteral("01.03.2026"));
    }
    vypln("CB_Uhrada" + t, QStringLiteral("I"));
    vypln("E_DatVyd" + t, QStringLiteral("02.03.2026"));
    vypln("E_IndSkupina14", QStringLiteral("0000004"));
    const char *const pole34[][2] = {{"E_OdkudUlice34", "Dlouhá 5"}, {"E_OdkudObec34", "Brno"}, {"E_OdkudPsc34", "60200"},
                                     {"E_KamUlice34", "Krátká 1"},  {"E_KamObec34", "Brno"},   {"E_KamPsc34", "60300"},
                                     {"E_Spz34", "1B2 3456"},       {"E_Odjezd34", "08:00"},  {"E_Prijezd34", "08:30"},
                                     {"E_DatTrans34", "02.03.2026"}};
    if (t == "34")
      for (const auto &p : pole34)
        vypln(QString::fromLatin1(p[0]), QString::fromUtf8(p[1]));
    vypln("E_KodDop36", QStringLiteral("31"));
  }
  bool akce(const char *nazev) {
    auto *a = editor->findChild<QAction *>(QString::fromLatin1(nazev));
    EXPECT_TRUE(a) << nazev;
    if (!a || !a->isEnabled())
      return false;
    a->trigger();
    return true;
  }

  /// A new ambulatory document whose header, typed as a user types its IČP, is saved; the first line is open.
  void ulozeneZahlavi01() {
    editor->NovyDoklad(QStringLiteral("01"));
    vyplnZahlavi(QStringLiteral("01"));
    napis("E_ICP01", QStringLiteral("22223333"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
  }

  /// A stored type-06 document of one procedure line, shown in the editor.
  void ulozenyDoklad06() {
    editor->NovyDoklad(QStringLiteral("06"));
    vyplnZahlavi(QStringLiteral("06"));
    napis("E_ICP06", QStringLiteral("22223333"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
    napis("E_RKod06", QStringLiteral("01021"));
    ASSERT_TRUE(editor->UlozeniDokladu());
  }

  /// A new document of the type with its header saved, in the line the header's save starts; with `leky` the
  /// first drug line after one procedure.
  void novyRadek(const QString &t, bool leky = false) {
    editor->NovyDoklad(t);
    vyplnZahlavi(t);
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniZahlavi"));
    ASSERT_GE(editor->AktRezim(), RezimUpravaRadkyVykonu);
    if (!leky)
      return;
    napis("E_RDat" + t, QStringLiteral("02.03.2026"));
    napis("E_RKod" + t, QStringLiteral("01021"));
    ASSERT_TRUE(akce("Act_Pojistovna_UlozeniRadkuV"));
    ASSERT_TRUE(akce("Act_Pojistovna_ZpetRadekV"));
    ASSERT_TRUE(akce("Act_Pojistovna_NovyRadekL"));
    ASSERT_EQ(editor->AktRezim(), RezimUpravaRadkyLeciva);
  }
  /// Tabs on from the box until a button has the focus.
  static QPushButton *tabemNaTlacitko(QWidget *od) {
    od->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12 && QApplication::focusWidget(); ++i) {
      if (auto *b = qobject_cast<QPushButton *>(QApplication::focusWidget()))
        return b;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return nullptr;
  }

  std::unique_ptr<THX_F_DOKPOJ01> editor;
  qint32 pacId = 0;
  QStringList zpravy;
  QMessageBox::StandardButton odpoved = QMessageBox::Yes;
};


inline QString kodProTyp(const QString &t) {
  if (t == "34" || t == "36")
    return QStringLiteral("31");
  if (t == "12" || t == "14")
    return QStringLiteral("0000004");
  return QStringLiteral("01021");
}

} // namespace editor_testy
