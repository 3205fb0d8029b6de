// The document printouts' suite: the print suite with the template catalogue read, the texts of the
// prepared pages to look for, and the pages written out as PDF when HX_TISK_PDF names a folder.
#pragma once

#include "print/pdf.h"
#include "print/tests/texty_sestavy.h"
#include "testing/pacienti.h"
#include "tisk_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace hx::tisk::testing {

class DokladySuite : public TiskSuite {
protected:
  void SetUp() override {
    TiskSuite::SetUp();
    NactiTiskoveSablony();
  }

  /// Every text line of the report the host prepared last, page by page, one line each.
  static QStringList strany() { return textyStran(HX_F_FastRep->FR_Report.Pripravena); }
  static QString vse() { return strany().join(u'\n'); }

  /// Writes the prepared report for a person to look at.
  static void ulozPdf(const QString &nazev) {
    const QString dir = qEnvironmentVariable("HX_TISK_PDF");
    if (dir.isEmpty())
      return;
    QFile f(QDir(dir).filePath(nazev + QStringLiteral(".pdf")));
    if (f.open(QIODevice::WriteOnly))
      f.write(exportujPdf(HX_F_FastRep->FR_Report.Pripravena, {QStringLiteral("HX"), nazev, {}, {}, {}, {}}, false));
  }

  /// The id of a built-in template by its file.
  static QUuid sablona(const QString &soubor) {
    for (const TRadekKatalogu &r : MD_TiskoveSablony())
      if (r.soubor.compare(soubor, Qt::CaseInsensitive) == 0)
        return r.id;
    return {};
  }

  static qint32 pacient(const QString &prijmeni, const QString &jmeno, const QString &rodCis, const QString &tUlice = {},
                        const QString &pUlice = {}) {
    hx::testing::FiktivniPacient p{.prijmeni = prijmeni, .jmeno = jmeno, .titul = QStringLiteral("Ing."), .rodCis = rodCis,
                                   .kodPoj = QStringLiteral("111"), .datNar = QDate(1978, 6, 15), .tUlice = tUlice,
                                   .tObec = QStringLiteral("Brno"), .tPSC = QStringLiteral("60200")};
    p.dalsi = {{QStringLiteral("pUlice"), pUlice}, {QStringLiteral("pObec"), QStringLiteral("Tišnov")},
               {QStringLiteral("pPSC"), QStringLiteral("66601")}};
    return hx::testing::VlozPacienta(db(), p);
  }
};

} // namespace hx::tisk::testing
