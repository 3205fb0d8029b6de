// The growth-data export for the auxology program.
#include "desk/flow/rust.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace hx::objednavky {

namespace {

// Turns a patient record and a list of checks into an XML text, saves it to one path per process
// and starts an outside program on it. RustovaDiagnostika drives the chain: it tests the program
// path, reads the rows, has the document built from them, writes it to the path from SouborRustu
// and launches. Each step returns false on failure, so a later step can rely on the earlier ones.
// The builder itself touches neither database nor disk and depends on its two arguments alone.
QString xml(QString t) {
  // The ampersand has to go first: were "<" replaced before it, the "&" of "&lt;" would be escaped
  // again and give "&amp;lt;".
  return t.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
      .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
      .replace(QLatin1Char('>'), QStringLiteral("&gt;"))
      .replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

// A null date becomes an empty attribute value, so the element is still written.
QString datum(TDateTime d) { return d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd.MM.yyyy")); }

// Fifteen significant digits hide binary rounding noise and 'g' drops trailing zeros: 12.5 gives
// "12,5" and 110.0 gives "110".
QString hodnota(double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

} // namespace

QByteArray SestavRustovyDokument(const TRec_Kartoteka &pacient, const QList<TRec_Prohlidky> &prohlidky) {
  const QString konec = QStringLiteral("\r\n");
  // The street alone decides for the whole address: with a blank pUlice all three parts come from
  // the t fields, even if pObec or pPSC is filled.
  const QString adresa = pacient.pUlice.trimmed().isEmpty() ? SestavAdresu(pacient.tUlice, pacient.tObec, pacient.tPSC)
                                                            : SestavAdresu(pacient.pUlice, pacient.pObec, pacient.pPSC);
  // Both "F" and "Z" count as female; any other value leaves the attribute empty. The result is
  // one of three fixed texts, so it goes into the XML unescaped.
  const QString pohlavi = pacient.pohlavi == QLatin1String("M")                                   ? QStringLiteral("male")
                          : pacient.pohlavi == QLatin1String("F") || pacient.pohlavi == QLatin1String("Z") ? QStringLiteral("female")
                                                                                                  : QString();
  // The encoding named here must stay the same as the code page used in the return statement, or
  // accented names would be misread.
  QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"no\"?>") + konec +
              QStringLiteral("<!DOCTYPE p_record SYSTEM \"proband.dtd\">") + konec + QStringLiteral("<p_record>") + konec;
  t += QStringLiteral(" <p_name>") + xml(SestavJmeno(pacient.titul, pacient.prijmeni, pacient.jmeno, pacient.titulZa)) +
       QStringLiteral("</p_name>") + konec;
  t += QStringLiteral(" <p_comment>") + xml(adresa) + QStringLiteral("</p_comment>") + konec;
  t += QStringLiteral(" <proband>") + konec;
  t += QStringLiteral("  <info sex=\"") + pohlavi + QStringLiteral("\" dob=\"") + datum(pacient.datNar) +
       QStringLiteral("\"/>") + konec;
  if (prohlidky.isEmpty()) {
    t += QStringLiteral("  <data/>") + konec;
  } else {
    t += QStringLiteral("  <data>") + konec;
    for (const TRec_Prohlidky &p : prohlidky) {
      QString vals;
      // Zero stands for "not measured" and is left out: height 110 with weight 0 and head 0 writes
      // a single val line.
      for (const auto &[nazev, v] : {std::pair{"height", p.vyska}, std::pair{"weight", p.vaha}, std::pair{"foh", p.obvodHlavy}})
        if (v != 0)
          vals += QStringLiteral("    <val var=\"") + QLatin1String(nazev) + QStringLiteral("\">") + hodnota(v) +
                  QStringLiteral("</val>") + konec;
      // A check without measurements still keeps its date, as a self-closed record.
      if (vals.isEmpty())
        t += QStringLiteral("   <record date=\"") + datum(p.datum) + QStringLiteral("\"/>") + konec;
      else
        t += QStringLiteral("   <record date=\"") + datum(p.datum) + QStringLiteral("\">") + konec + vals +
             QStringLiteral("   </record>") + konec;
    }
    t += QStringLiteral("  </data>") + konec;
  }
  t += QStringLiteral(" </proband>") + konec + QStringLiteral("</p_record>") + konec;
  return hx::text::zakoduj(t, hx::text::KodovaStranka::Win1250);
}

QString SouborRustu() {
  // One private folder per session: the program reads the file after the export has returned.
  static std::unique_ptr<QTemporaryDir> slozka;
  // A folder that could not be made is tried again on the next call; a valid one is reused, so
  // each export replaces the previous HX.xml.
  if (!slozka || !slozka->isValid())
    slozka = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/hx-rust-XXXXXX"));
  if (!slozka->isValid())
    return {};
  // The execute right is what lets the owner enter a folder; without it the file inside could not
  // be opened.
  QFile::setPermissions(slozka->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return slozka->filePath(QStringLiteral("HX.xml"));
}

bool RustovaDiagnostika(QWidget *okno, const QSqlDatabase &db, const TRec_Kartoteka &pacient, const QString &pracoviste,
                        const QString &program) {
  QString cesta = program.trimmed();
  // Strips one pair of enclosing quotes, which would otherwise be taken as part of the file name.
  // The length test keeps a lone quote from counting as both ends.
  if (cesta.size() >= 2 && cesta.startsWith(QLatin1Char('"')) && cesta.endsWith(QLatin1Char('"')))
    cesta = cesta.mid(1, cesta.size() - 2);
  const QFileInfo info(cesta);
  // Tested before the query, so a wrong path costs no database read and leaves the earlier export
  // file as it was.
  if (cesta.isEmpty() || !info.isFile() || !info.isExecutable()) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, QStringLiteral("Chyba volání implementovaného programu/knihovny"),
                                QStringLiteral("Implementovaný program/knihovna neexistuje!\n\n") + cesta});
    return false;
  }
  QList<TRec_Prohlidky> prohlidky;
  try {
    QSqlQuery q = hx::data::spust(db,
                                  QStringLiteral("select * from Prohlidky where pacId = ? and pracoviste = ? "
                                                 "order by datum, id"),
                                  {pacient.id, pracoviste});
    prohlidky = hx::data::nactiRadky<TRec_Prohlidky>(q);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, QStringLiteral("Růstová diagnostika"), e.zprava()});
    return false;
  }
  const QString soubor = SouborRustu();
  QSaveFile f(soubor);
  // The order of the conditions matters: an empty path stops before the open, and the commit comes
  // last because only it puts the finished file in place. On an earlier failure QSaveFile drops
  // its temporary data and the old file stays.
  if (soubor.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(SestavRustovyDokument(pacient, prohlidky)) < 0 ||
      !f.commit()) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, QStringLiteral("Růstová diagnostika"),
                                QStringLiteral("Soubor pro růstovou diagnostiku nelze zapsat!\n\n") + soubor});
    return false;
  }
  // The program gets the file as its one argument, never through a shell, and runs on its own.
  if (!QProcess::startDetached(info.absoluteFilePath(), {soubor}, info.absolutePath())) {
    hx::ui::zobrazZpravu(okno, {QMessageBox::Critical, QStringLiteral("Kompendium pediatrické auxologie 2005"),
                                QStringLiteral("Během procesu volání externí aplikace došlo k chybě!")});
    return false;
  }
  // True means the program was started; its later run and exit code are not followed.
  return true;
}

} // namespace hx::objednavky
