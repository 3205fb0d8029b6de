// The report host of a test: the report datasets module, the host and the built-in templates, with the
// preview replaced by one that keeps the texts of the prepared pages, and the message boxes answered and kept,
// so that a report that fails shows its message in the test instead of waiting for a click.
#pragma once

#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"
#include "ui/infra/zprava.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

#include <gtest/gtest.h>

#include <algorithm>

namespace hx::testing {

class ZachytNahledu {
public:
  ZachytNahledu() : m_puvodni(vystupSestavy()) {
    HX_F_DM_REP = &m_dm;
    HX_F_FastRep = &m_host;
    NactiTiskoveSablony();
    hx::ui::odpovedZpravy() = [this](const hx::ui::Zprava &z) {
      zpravy << z.text;
      return QMessageBox::Ok;
    };
    vystupSestavy().nahled = [this](THX_F_FastRep &h) {
      ++nahledu;
      for (const hx::tisk::TPripravenaStrana &s : h.FR_Report.Pripravena.strany)
        for (const hx::tisk::TPolozka &p : s.polozky)
          texty << p.radky.join(QLatin1Char(' '));
    };
  }
  ~ZachytNahledu() {
    vystupSestavy() = m_puvodni;
    hx::ui::odpovedZpravy() = nullptr;
    HX_F_FastRep = nullptr;
    HX_F_DM_REP = nullptr;
  }
  ZachytNahledu(const ZachytNahledu &) = delete;
  ZachytNahledu &operator=(const ZachytNahledu &) = delete;

  /// Generates the report of a generation window on the connection: it must reach the preview once, without a message.
  template <class Okno, class Nastaveni>
  void vytvor(const QSqlDatabase &db, const Nastaveni &n) {
    Okno okno;
    okno.Spojeni = db;
    okno.VytvorSestavu(n);
    EXPECT_TRUE(okno.Dokonceno);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
    EXPECT_EQ(nahledu, 1);
  }

  /// Each of `texty` begins an item of the prepared pages, none of `chybi` does.
  void over(const QStringList &texty, const QStringList &chybi) const {
    const auto ma = [this](const QString &t) {
      return std::any_of(this->texty.cbegin(), this->texty.cend(), [&](const QString &x) { return x.startsWith(t); });
    };
    for (const QString &t : texty)
      EXPECT_TRUE(ma(t)) << t.toStdString() << "\n" << this->texty.join(u'|').toStdString();
    for (const QString &t : chybi)
      EXPECT_FALSE(ma(t)) << t.toStdString() << "\n" << this->texty.join(u'|').toStdString();
  }

  int nahledu = 0;
  QStringList texty;
  QStringList zpravy;

private:
  TVystupSestavy m_puvodni;
  THX_F_DM_REP m_dm;
  THX_F_FastRep m_host;
};

} // namespace hx::testing
