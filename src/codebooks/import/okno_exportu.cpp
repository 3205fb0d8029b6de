// The export window of the codebook difference files.
#include "codebooks/import/okno_exportu.h"

#include "codebooks/import/export_rozdilu.h"
#include "ui/infra/zprava.h"

#include <algorithm>

namespace hx::ciselniky {

// Exports the chosen versions of one codebook kind into a single XML document kept in memory,
// whose save is reached only after every version has gone through. VyexportujRozdily prepares the
// document, reads the version list over a short-lived connection of its own, then runs the base
// window's SpustPraci once per version in list order. A refused preparation, an empty list, or a
// failed or stopped pass returns before the save.
OknoExportu::OknoExportu(TRodina rodina, const QString &nazev, QWidget *parent)
    : OknoPrubehu(rodina, nazev, "Button1", parent) {
  Act_Konec->setToolTip(QStringLiteral("Ukončení exportu rozdílového souboru číselníku"));
  B_Konec->setToolTip(Act_Konec->toolTip());
}

QString OknoExportu::TextDotazu() const {
  return QStringLiteral("Opravdu si přejete ukončit průběh exportu číselníku %1?").arg(Oznaceni());
}

void OknoExportu::VyexportujRozdily(const QString &typ, qint32 zvolenaVerze, const QString &souborExportu,
                                    bool prepsat, int typ_Export, bool plna) {
  TypCis = typ;
  m_typ = typ;
  verze = zvolenaVerze;
  soubor = souborExportu;
  prepsatSoubor = prepsat;
  typExport = typ_Export;
  prvniVerzePlna = plna;
  const QString titulek = QStringLiteral("Export rozdílového souboru číselníku");
  const QString nedokoncen =
      QStringLiteral("Export rozdílového souboru číselníku %1 nebyl dokončen.\n\n%2\n\nSoubor zůstal beze změny.");
  setFormCaption(QStringLiteral("Export rozdílového souboru číselníku ") + Oznaceni());

  TXmlDokument dokument;
  QString chyba;
  if (!PripravDokumentExportu(dokument, m_rodina, TypCis, soubor, prepsatSoubor, chyba)) {
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek, nedokoncen.arg(Oznaceni(), chyba)});
    return;
  }
  QList<TVerzeRegistru> verzeExportu;
  {
    THX_Spojeni spojeni(QStringLiteral("export_verze"));
    OtevriSpojeniOkna(spojeni);
    // Caught inside the block so that the connection is ended after an error too; the text left in
    // chyba then leads to the refusal below.
    try {
      verzeExportu = VerzeExportu(PripojenaDatabaze(spojeni), m_rodina, TypCis, verze, typExport);
    } catch (const EHX_Databaze &e) {
      chyba = e.zprava();
    }
    THX_F_DM::UkonciSpojeniForm(spojeni);
  }
  if (!chyba.isEmpty() || verzeExportu.isEmpty()) {
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek,
                                   nedokoncen.arg(Oznaceni(), chyba.isEmpty() ? QStringLiteral("Zvolená verze v číselníku není.") : chyba)});
    return;
  }
  const TXmlUzel koren = dokument.koren();
  ExportDokoncen = false;
  for (qsizetype i = 0; i < verzeExportu.size(); ++i) {
    prvniVerze = i == 0;
    datz = verzeExportu.at(i).datz;
    datu = datz.addDays(-1);
    ExportDokoncen = false;
    // Only the first pass can be full: with prvniVerzePlna set and three versions, the last field
    // is true, false, false.
    const TTabulkaExportu tabulka{m_rodina, TypCis, verzeExportu.at(i), prvniVerzePlna && prvniVerze};
    // koren is taken from the local dokument, which must outlive the job. It does, because
    // SpustPraci waits for the job's thread before it returns; for the same reason two passes
    // never write to the document at once.
    const TVysledekPrace vysledek = SpustPraci([koren, tabulka](const QSqlDatabase &db, TPrubehNacteni &p) {
      return ExportujVerzi(db, koren, tabulka, p);
    });
    ExportDokoncen = vysledek == Hotovo;
    if (vysledek == Chyba)
      hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek, nedokoncen.arg(Oznaceni(), ChybaPrace)});
    // A stopped pass leaves without a message, a failed one after its message above. Stopping at
    // the second of three versions drops the first as well, since nothing has been saved yet.
    if (!ExportDokoncen)
      return;
  }
  if (!dokument.uloz(soubor, chyba)) {
    ExportDokoncen = false;
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek, nedokoncen.arg(Oznaceni(), chyba)});
    return;
  }
  hx::ui::informace(nullptr, titulek,
                    QStringLiteral("Export rozdílového souboru číselníku %1 byl úspěšně dokončen.").arg(Oznaceni()));
}

} // namespace hx::ciselniky
