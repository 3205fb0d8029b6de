// The request prints' suite: the print suite with the template catalogue, every job the printer receives kept with
// the variables it was printed with, a template made the type's default by its file, and the jobs written out as
// PDF when HX_TISK_PDF names a folder.
#pragma once

#include "desk/requests/tisk_zadanek.h"

#include "print/tests/doklady_fixture.h"

#include <QtXml/QDomDocument>

namespace hx::desk::zadanky::testing {

/// One job the printer received.
struct Uloha {
  QString tiskarna;
  hx::tisk::TPripravenaSestava sestava;
  QMap<QString, QVariant> promenne;
};

class TiskZadanekSuite : public hx::tisk::testing::DokladySuite {
protected:
  void SetUp() override {
    DokladySuite::SetUp();
    ::vystupSestavy().tiskni = [this](const hx::tisk::TPripravenaSestava &r, const QString &t, int kopie, bool dialog) {
      tisky.push_back({t, kopie, dialog, int(r.strany.size())});
      ulohy.push_back({t, r, HX_F_FastRep->FR_Report.Variables});
    };
    sql("delete from CisZadatele");
    sql("delete from CisLekari");
  }

  /// Makes the built-in template of that file the only default of its key.
  static QUuid vychozi(const QString &soubor) {
    QString formular;
    QUuid id;
    for (const TRadekKatalogu &r : MD_TiskoveSablony())
      if (r.soubor.compare(soubor, Qt::CaseInsensitive) == 0) {
        formular = r.formular;
        id = r.id;
      }
    for (TRadekKatalogu &r : MD_TiskoveSablony())
      if (r.formular == formular)
        r.vychoziSablona = r.id == id;
    return id;
  }
  /// No template of the key is its default.
  static void zadnaVychozi(const QString &formular) {
    for (TRadekKatalogu &r : MD_TiskoveSablony())
      if (r.formular == formular)
        r.vychoziSablona = false;
  }
  /// The built-in templates of a key, by file.
  static QStringList sablonyTypu(const QString &formular) {
    QStringList out;
    for (const TRadekKatalogu &r : MD_TiskoveSablony())
      if (r.formular == formular && !r.soubor.isEmpty())
        out << r.soubor;
    return out;
  }

  static TRec_Kartoteka pacientKarty() {
    TRec_Kartoteka p;
    p.id = 1;
    p.rodCis = QStringLiteral("8551011234");
    p.prijmeni = QStringLiteral("Nováková");
    p.jmeno = QStringLiteral("Eva");
    p.pUlice = QStringLiteral("Lesní 4");
    p.pObec = QStringLiteral("Tišnov");
    p.pPSC = QStringLiteral("66601");
    p.tUlice = QStringLiteral("Nádražní 1");
    p.tObec = QStringLiteral("Brno");
    p.tPSC = QStringLiteral("60200");
    return p;
  }
  static TRec_Zadanky radek(const QString &typ, const QString &dokument, TDateTime datZad = TDateTime::fromDate(2025, 1, 7)) {
    TRec_Zadanky z;
    z.id = QUuid::createUuid();
    z.pacId = 1;
    z.typ = typ;
    z.datZad = datZad;
    z.dataZadanky = dokument;
    return z;
  }

  /// The texts of a job's pages, page by page.
  static QStringList textyUlohy(const Uloha &u) {
    QStringList out;
    for (const hx::tisk::TPripravenaStrana &s : u.sestava.strany) {
      QStringList radky;
      for (const hx::tisk::TPolozka &p : s.polozky)
        if (!p.radky.isEmpty())
          radky << p.radky.join(u' ').replace(QChar(0xA0), u' ');
      out << radky.join(u'\n');
    }
    return out;
  }
  /// The jobs of the last print as one PDF for a person to look at.
  void ulozUlohy(const QString &nazev) const {
    const QString dir = qEnvironmentVariable("HX_TISK_PDF");
    if (dir.isEmpty())
      return;
    hx::tisk::TPripravenaSestava vse;
    for (const Uloha &u : ulohy)
      vse.strany << u.sestava.strany;
    QFile f(QDir(dir).filePath(nazev + QStringLiteral(".pdf")));
    if (f.open(QIODevice::WriteOnly))
      f.write(hx::tisk::exportujPdf(vse, {QStringLiteral("HX"), nazev, {}, {}, {}, {}}, false));
  }

  std::vector<Uloha> ulohy;
};

} // namespace hx::desk::zadanky::testing
