// Fixtures of the lab import tests: DASTA files composed from their blocks, fictional patients, the rows left.
#pragma once

#include "comm/lab/import_spolecne.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/common/tests/tisk.h"
#include "core/data/HX_U_DM.h"
#include "testing/pacienti.h"
#include "testing/pgtest.h"

#include <QtCore/QTemporaryDir>

namespace labtest {

/// One result item: method code, correction indicator, sampling time and the value block's XML.
inline QString vr(const QString &klic, const QString &ind, const QString &odber, const QString &blok) {
  // A null `ind` leaves the correction attribute out, while an empty but non-null one writes it
  // with an empty value. CorrectionIndicators relies on that difference.
  QString a = QStringLiteral("<vr klic_nclp=\"%1\"").arg(klic);
  if (!ind.isNull())
    a += QStringLiteral(" ind_oprav_sd=\"%1\"").arg(ind);
  // Both values go in with one call, so a percent sign inside `blok` is not taken for a
  // placeholder.
  return a + QStringLiteral("><dat_du format=\"DTS\">%1</dat_du>%2</vr>").arg(odber, blok);
}
inline QString num(double hodnota, const QString &jednotka = QStringLiteral("mmol/l")) {
  // The number is written with a dot whatever the locale, so 5.4 gives `<hodnota>5.4</hodnota>`.
  return QStringLiteral("<vrn><hodnota>%1</hodnota><jednotka>%2</jednotka></vrn>").arg(hodnota).arg(jednotka);
}
inline QString ip(const QString &rodcis, const QString &prijmeni, const QString &obsah, const QString &idPac = {}) {
  // An empty birth number drops the `rodcis` element. `id_pac` falls back to the birth number
  // unless `idPac` is given. Nothing is escaped, so callers pass ready XML.
  QString r = rodcis.isEmpty() ? QString() : QStringLiteral("<rodcis>%1</rodcis>").arg(rodcis);
  return QStringLiteral("<ip id_pac=\"%1\">%2<prijmeni>%3</prijmeni><jmeno>Jana</jmeno>%4</ip>")
      .arg(idPac.isEmpty() ? rodcis : idPac, r, prijmeni, obsah);
}
/// The whole file in Windows-1250, as laboratories send it.
inline QByteArray dasta(const QString &idSoubor, const QString &verze, const QStringList &pacienti) {
  const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\n"
                                     "<!DOCTYPE dasta SYSTEM \"ds030101.dtd\">\n"
                                     "<dasta id_soubor=\"%1\" verze_ds=\"%2\"><pm icp=\"11111111\"/>"
                                     "<is icp=\"22222222\">%3</is></dasta>\n")
                          .arg(idSoubor, verze, pacienti.join(QString()));
  // The bytes must match the encoding the XML declaration names, or the Czech letters would be
  // misread.
  return hx::text::zakoduj(xml, hx::text::KodovaStranka::Win1250);
}

class LabSuite : public hx::testing::DatabaseSuite {
protected:
  void SetUp() override {
    DatabaseSuite::SetUp();
    // Value rows go first, then results, headers and patients, so no row is deleted while another
    // still refers to it.
    for (const char *t : {"LabVyslNum", "LabVyslForm", "LabVyslText", "LabVyslMbioV", "LabVyslMbioA", "LabVyslMbio",
                          "LabVysl", "LabHlav", "KonzZpravy", "ElKomInPacienti", "ElKomIn", "Kartoteka"})
      hx::data::spust(db(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // Tests call SetUp again inside their loops, so the log and the counters must start empty
    // here. The temporary folder is not emptied.
    protokol.clear();
    pocty = {};
  }
  qint32 pacient(const QString &rodcis, const QString &prijmeni) {
    return hx::testing::VlozPacienta(db(), {.prijmeni = prijmeni, .jmeno = QStringLiteral("Jana"), .rodCis = rodcis});
  }
  // Returns the first column of the first row. With no row it gives -1, which cannot be mistaken
  // for a count of 0.
  qint64 pocet(const QString &sql, const QVariantList &h = {}) {
    QSqlQuery q = hx::data::spust(db(), sql, h);
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  // The context points into this fixture through `pocty` and the captured `this`, so it must not
  // outlive the test.
  hx::lab::TKontextImportu kontext() {
    hx::lab::TKontextImportu k;
    k.db = db();
    k.pocty = &pocty;
    k.protokol = [this](const hx::lab::TRadekProtokolu &r) { protokol << r; };
    return k;
  }
  /// The source written into a temporary folder, as the import window hands it over.
  hx::lab::TSouborImportu zapis(const QByteArray &obsah, const QString &nazev = QStringLiteral("vysledky.xml")) {
    hx::lab::TSouborImportu s;
    s.impSoubor = slozka.filePath(nazev);
    // Just the path is composed; the `archiv` folder is made by the tests that need it.
    s.bakSoubor = slozka.filePath(QStringLiteral("archiv/") + nazev + QStringLiteral(".bak"));
    s.obsah = obsah;
    // The file is closed when `f` leaves scope, so its content is on disk before the import
    // starts.
    QFile f(s.impSoubor);
    if (f.open(QIODevice::WriteOnly))
      f.write(obsah);
    return s;
  }
  QStringList poznamky() const {
    QStringList p;
    for (const auto &r : protokol)
      p << r.pozn;
    return p;
  }

  QTemporaryDir slozka;
  QList<hx::lab::TRadekProtokolu> protokol;
  hx::lab::TPocetZpracovanychVysledku pocty;
};

} // namespace labtest
