// The whole-road test's fixture: the practice's windows driven by their control names, the boxes and printouts
// the road reads, and its steps at the online services.
#pragma once

#include "shell_fixture.h"

#include "billing/documents/HX_U_DESK14.h"
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/run/HX_F_VYUC01.h"
#include "billing/run/HX_F_VYUC04.h"
#include "app/shell/sluzby_shellu.h"
#include "codebooks/practice/HX_U_LEK01.h"
#include "codebooks/practice/HX_U_OBJKNIH01.h"
#include "codebooks/practice/HX_U_PAR01.h"
#include "codebooks/practice/HX_U_PRC01.h"
#include "codebooks/practice/HX_U_VAR01.h"
#include "comm/lab/HX_U_DESK19.h"
#include "comm/lab/HX_U_LABI01.h"
#include "comm/lab/HX_U_LABI03.h"
#include "comm/lab/tests/import_fixture.h"
#include "comm/services/HX_U_SMS01.h"
#include "comm/services/HX_U_SMS03.h"
#include "comm/services/tests/b2b_fixture.h"
#include "comm/services/tests/eneschop_fixture.h"
#include "comm/services/tests/eet_fixture.h"
#include "comm/services/tests/sms_fixture.h"
#include "codebooks/prices/HX_U_CEN01.h"
#include "codebooks/prices/HX_U_CEN03.h"
#include "desk/HX_U_DESK01.h"
#include "desk/flow/HX_U_CEK01.h"
#include "desk/flow/HX_U_CEK11.h"
#include "desk/flow/HX_U_CEK13.h"
#include "desk/flow/HX_U_DESK01D.h"
#include "desk/flow/HX_U_DESK0D.h"
#include "desk/flow/HX_U_OBJ03.h"
#include "desk/flow/tests/flow_fixture.h"
#include "desk/prescriptions/HX_U_DESK13.h"
#include "desk/prescriptions/HX_U_ERPPAR01.h"
#include "desk/prescriptions/tests/erp_fixture.h"
#include "desk/requests/HX_U_DESK16.h"
#include "desk/requests/editory_zadanek.h"
#include "desk/records/HX_U_DESK12.h"
#include "economics/HX_U_JIZDY01.h"
#include "economics/HX_U_VYKAZYJIZD01.h"
#include "patients/register/HX_U_POJ01.h"
#include "patients/register/HX_U_POJ03.h"
#include "patients/register/HX_U_POJ04.h"
#include "patients/register/HX_U_REG03.h"
#include "print/HX_U_FastRep.h"
#include "print/HX_U_REP01.h"
#include "print/HX_U_REP81.h"
#include "print/okna_tisku.h"
#include "print/tests/texty_sestavy.h"
#include "reports/HX_U_REP59.h"
#include "takeover/HX_U_PRE04.h"
#include "takeover/okno_prevodu.h"
#include "takeover/tests/prevod_fixture.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkListView.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/richtext/HX_U_RichView.h"
#include "ui/session/HX_F_UZI01.h"
#include "ui/session/HX_F_UZI03.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItem>

#include <iostream>

namespace hx::shelltest::cesta {


using namespace hx::shelltest;

inline QByteArray L(const QByteArray &s, int w) { return s.leftJustified(w, ' ', true); }
inline QByteArray R(const QByteArray &s, int w) { return s.rightJustified(w, ' ', true); }

inline constexpr const char *kChyba = "Chyba zadaných údajů";

class Cesta : public ShellSuite {
protected:
  void SetUp() override {
    ShellSuite::SetUp();
    // The report datasets, the report host and the template catalogue's reload, as the program's start makes them.
    m_moduly.push_back(hx::tisk::VytvorDatovyModulSestav());
    m_moduly.push_back(hx::tisk::VytvorHostitelSestav());
    m_nactiSablony = hx::shell::SluzbyShellu().NactiTiskoveSablony;
    hx::shell::SluzbyShellu().NactiTiskoveSablony = &hx::tisk::ObnovKatalogSablon;
    // The printer and the preview are the practice's eyes on a printout: the road reads the pages' texts.
    m_vystup = vystupSestavy();
    vystupSestavy().nahled = [this](THX_F_FastRep &h) { nahledy << hx::tisk::testing::textSestavy(h.FR_Report.Pripravena); };
    vystupSestavy().tiskni = [this](const hx::tisk::TPripravenaSestava &r, const QString &, int, bool) {
      tisky << hx::tisk::testing::textSestavy(r);
    };
  }
  void TearDown() override {
    vystupSestavy() = m_vystup;
    m_casovace.reset();
    hx::shell::SluzbyShellu().NactiTiskoveSablony = m_nactiSablony;
    if (::testing::Test::HasFailure())
      for (const Zprava &z : zpravy)
        std::cerr << "box: " << z.titulek.toStdString() << ": " << z.text.toStdString() << "\n";
    ShellSuite::TearDown();
    m_moduly.clear();
  }

  /// Runs `krok` on the modal window of that class once it is shown and `pripraven` holds (each call answers
  /// one showing); the window found is handed over.
  template <class T>
  void naDialog(std::function<void(T *)> krok, std::function<bool(T *)> pripraven = [](T *) { return true; }) {
    auto *t = new QTimer(m_casovace.get());
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [t, krok, pripraven] {
      for (QWidget *w : QApplication::topLevelWidgets()) {
        T *d = qobject_cast<T *>(w);
        if (!d)
          d = w->findChild<T *>();
        if (d && d->isVisible() && pripraven(d)) {
          t->stop();
          t->deleteLater();
          krok(d);
          return;
        }
      }
    });
    t->start();
  }
  /// A codebook detail, once its opening step (a timer of its own) is done.
  template <class T> void naDetail(std::function<void(T *)> krok) {
    naDialog<T>(krok, [](T *d) {
      const auto *c = d->template findChild<QTimer *>();
      return !c || !c->isActive();
    });
  }
  /// A row of code and name entered in its codebook's detail, from the codebook's list the menu opens.
  template <class Detail, class Seznam>
  void novyRadekCiselniku(const char *akceMenu, Seznam *&seznam, const QString &kod, const QString &nazev) {
    okno->akce(QString::fromLatin1(akceMenu))->trigger();
    ASSERT_NE(seznam, nullptr);
    naDetail<Detail>([this, kod, nazev](Detail *d) {
      d->E_Kod->setText(kod);
      d->E_Naz->setText(nazev);
      d->Act_Ulozit->trigger();
      zavriOdmitnuty(d, "B_Zavrit");
    });
    seznam->Act_Novy->trigger();
    seznam->Zavri();
  }
  /// A window still open after its save was refused: the refusal is a failure, and the window goes without
  /// keeping the test in its loop.
  void zavriOdmitnuty(QWidget *o, const char *tlacitko) {
    if (!o->isVisible())
      return;
    ADD_FAILURE() << o->objectName().toStdString() << " refused the save: " << nove(kChyba).join('|').toStdString();
    odpoved = [](const QString &, const QString &) { return QMessageBox::Yes; };
    // The window's close button, or its close action where it has no button.
    if (auto *b = o->findChild<QPushButton *>(QString::fromLatin1(tlacitko)))
      b->click();
    else
      akce(o, tlacitko)->trigger();
    odpoved = nullptr;
  }
  template <class T> static T *prvek(QObject *w, const char *jmeno) {
    T *p = w->findChild<T *>(QString::fromLatin1(jmeno));
    EXPECT_NE(p, nullptr) << jmeno;
    return p;
  }
  static QAction *akce(QObject *w, const char *jmeno) { return prvek<QAction>(w, jmeno); }
  static void napis(QObject *w, const char *jmeno, const QString &text) {
    if (QLineEdit *e = prvek<QLineEdit>(w, jmeno)) {
      EXPECT_TRUE(e->isEnabled() && !e->isReadOnly()) << jmeno << " takes no typing";
      e->setText(text);
    }
  }
  static void zaskrtni(QTreeWidget *v, const QString &kod, int sloupec = 1) {
    bool nalezen = false;
    for (int i = 0; i < v->topLevelItemCount(); ++i)
      if (v->topLevelItem(i)->text(sloupec) == kod) {
        v->topLevelItem(i)->setCheckState(0, Qt::Checked);
        nalezen = true;
      }
    EXPECT_TRUE(nalezen) << kod.toStdString();
  }
  /// The texts of the boxes of that caption shown since the last look, and forgets them.
  QStringList nove(const QString &titulek) {
    QStringList out;
    for (size_t i = m_videno; i < zpravy.size(); ++i)
      if (zpravy[i].titulek == titulek)
        out << zpravy[i].text;
    m_videno = zpravy.size();
    return out;
  }
  void zapomen() { m_videno = zpravy.size(); }
  QVariant hodnota(const QString &sql, const QVariantList &h = {}) {
    QSqlRecord r;
    return hx::data::prvniRadek(dm->ADO_Spojeni(), sql, h, r) ? r.value(0) : QVariant();
  }
  static void otevriStranu(THX_F_DESK01 *d, const QString &titulek) {
    for (int i = 0; i < d->TB_Karta->count(); ++i)
      if (d->TB_Karta->tabText(i).remove(QLatin1Char('&')) == titulek)
        d->TB_Karta->setCurrentIndex(i);
    EXPECT_EQ(d->VybranaStrana(), titulek);
  }

  // The road's steps at the online services (cesta_sluzby.cpp): each a local peer on 127.0.0.1.
  void kontrolaPojisteni(THX_F_DESK01 *desk, hx::soap::testing::SoapPeer &vzp);
  void podaniERecept(THX_F_DESK13 *recepty, hx::soap::testing::SoapPeer &cuer,
                     hx::eneschop::testing::CertifikatyENeschop &certifikaty, const QString &ssl, qint32 pacId);
  void neschopenka(THX_F_DESK01 *desk, hx::eneschop::testing::CertifikatyENeschop &certifikaty, qint32 pacId);
  void registraceTrzby(QWidget *ucty, hx::soap::testing::SoapPeer &eet, const std::string &fik, qint32 pacId);
  void pripominkaSms(THX_F_DESK01 *desk, qint32 pacId);

  std::unique_ptr<QObject> m_casovace = std::make_unique<QObject>();
  size_t m_videno = 0;
  TVystupSestavy m_vystup;
  std::vector<std::unique_ptr<QObject>> m_moduly;
  decltype(hx::shell::SluzbyShellu().NactiTiskoveSablony) m_nactiSablony;
  /// The texts of the previews and of the printed reports, in their order.
  QStringList nahledy, tisky;
};

} // namespace hx::shelltest::cesta
