// The accounting export's conditions dialog.
#include "economics/HX_U_MAGMA01.h"

#include "core/data/HX_U_DM.h"
#include "economics/HX_U_MAGMA02.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>

// Gathers the month, the header data and the target path of an accounting export and passes them
// to a modal progress window that does the writing. PodminkyExportu reads the settings file before
// anything is shown, because the default file name needs the mandant from it. Button1Click copies
// the fields to Nastaveni, checks the path, reads the settings again and only then starts the run.
// The dialog stays open afterwards, so another month can follow.
HX_FORMULAR(THX_F_MAGMA01, HX_F_MAGMA01)

namespace {
const QString kTitulek = QStringLiteral("Převod dat do účetního systému MAGMA");
const QString kChybaUdaju = QStringLiteral("Chyba zadaných údajů");

// Returns the same pointer with its concrete type, so a widget is created, named and assigned to
// its member in one expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}
} // namespace

THX_F_MAGMA01::THX_F_MAGMA01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_MAGMA01"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(kTitulek);
  setFormStyle(fsMDIChild);
  setBorderStyle(bsSingle);
  auto *hlavni = new QVBoxLayout(this);
  auto *f = new QFormLayout;
  f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  E_Rok = pojmenuj(new QSpinBox(this), "E_Rok");
  E_Rok->setRange(1900, 9999);
  E_Mesic = pojmenuj(new QSpinBox(this), "E_Mesic");
  E_Mesic->setRange(1, 12);
  E_DatExport = pojmenuj(new TVkDateEdit(this), "E_DatExport");
  E_CasExport = pojmenuj(new QTimeEdit(this), "E_CasExport");
  E_CasExport->setDisplayFormat(QStringLiteral("HH:mm"));
  E_CisloExport = pojmenuj(new QSpinBox(this), "E_CisloExport");
  E_CisloExport->setRange(1, 9999);
  E_Soubor = pojmenuj(new TVkFilenameEdit(this), "E_Soubor");
  E_Soubor->Filter = QStringLiteral("Všechny soubory (*.*)");
  E_Soubor->DialogTitle = QStringLiteral("Exportní soubor");
  E_Soubor->setMinimumWidth(420);
  // The overwrite question is switched off here because Button1Click asks it for typed and picked
  // paths alike; otherwise a picked file would be asked about twice.
  E_Soubor->vyberSoubor = [this](const QString &aktualni) {
    return QFileDialog::getSaveFileName(this, E_Soubor->DialogTitle, aktualni, E_Soubor->Filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  f->addRow(QStringLiteral("Rok:"), E_Rok);
  f->addRow(QStringLiteral("Měsíc:"), E_Mesic);
  f->addRow(QStringLiteral("Datum exportu:"), E_DatExport);
  f->addRow(QStringLiteral("Čas exportu:"), E_CasExport);
  f->addRow(QStringLiteral("Číslo exportu:"), E_CisloExport);
  f->addRow(QStringLiteral("Exportní soubor:"), E_Soubor);
  hlavni->addLayout(f);
  auto *b = new QHBoxLayout;
  b->addStretch();
  Button1 = pojmenuj(new QPushButton(QStringLiteral("Vytvořit exportní soubor"), this), "Button1");
  Button1->setDefault(true);
  Button2 = pojmenuj(new QPushButton(QStringLiteral("Zavřít"), this), "Button2");
  Button2->setAutoDefault(false);
  b->addWidget(Button1);
  b->addWidget(Button2);
  hlavni->addLayout(b);
  TlacitkoZrusit = Button2;
  connect(Button1, &QPushButton::clicked, this, &THX_F_MAGMA01::Button1Click);
  connect(Button2, &QPushButton::clicked, this, [this] { Zavri(); });

  // Without HX_F_DM an empty record stands in, and the const reference keeps that temporary alive
  // to the end of the constructor.
  const TRec_Obdobi &o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  // Year and month fall back to today separately: a period with rok 2024 and mesic 0 gives 2024
  // with the current month.
  E_Rok->setValue(o.rok > 0 ? o.rok : QDate::currentDate().year());
  E_Mesic->setValue(o.mesic > 0 ? o.mesic : QDate::currentDate().month());
  E_DatExport->setDatum(TDateTime::today());
  E_CasExport->setTime(QTime::currentTime());
  E_CisloExport->setValue(1);
  resize(sizeHint());
  NactiPoziciOkna(this, false);
}

THX_F_MAGMA01::~THX_F_MAGMA01() { UlozPoziciOkna(this, false); }

// Reports a failure itself, so callers only have to back out on false.
bool THX_F_MAGMA01::nactiNastaveni() {
  QString chyba;
  if (!hx::ekonomika::NactiNastaveniMagma(SouborNastaveni, m_nastaveni, chyba)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kTitulek, chyba});
    return false;
  }
  return true;
}

void THX_F_MAGMA01::PodminkyExportu() {
  if (!nactiNastaveni()) {
    Zavri();
    return;
  }
  // A path already in the field is kept; the default is built only for an empty one, from the year
  // and month shown at this moment.
  if (E_Soubor->text().isEmpty())
    E_Soubor->setText(hx::ekonomika::VychoziSouborMagma(m_nastaveni.mandant, E_Rok->value(), E_Mesic->value()));
  ZobrazMDI();
  E_Mesic->setFocus();
}

void THX_F_MAGMA01::Button1Click() {
  // The spin box ranges end at 9999, so the narrowing to qint16 loses nothing; a wider range would
  // have to stay below 32768.
  Nastaveni.rok = qint16(E_Rok->value());
  Nastaveni.mesic = qint16(E_Mesic->value());
  Nastaveni.datExport = E_DatExport->Datum();
  Nastaveni.casExport = E_CasExport->time();
  Nastaveni.cisloExport = qint16(E_CisloExport->value());
  Nastaveni.soubor = E_Soubor->text().trimmed();
  if (Nastaveni.soubor.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kChybaUdaju, QStringLiteral("Exportní soubor musí být zadaný!")});
    E_Soubor->setFocus();
    return;
  }
  if (QFileInfo::exists(Nastaveni.soubor)) {
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Question, QStringLiteral("Existence zadaného souboru"),
                                    QStringLiteral("Pozor, zadaný soubor existuje. Přejete si jej přepsat?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes) {
      E_Soubor->setFocus();
      return;
    }
  } else {
    // Only a path that does not exist yet is tried by opening it, since WriteOnly would empty an
    // existing file before the export has produced anything.
    QFile test(Nastaveni.soubor);
    if (!test.open(QIODevice::WriteOnly)) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, kChybaUdaju, QStringLiteral("Chybně zadaný výstupní soubor!")});
      E_Soubor->setFocus();
      return;
    }
    test.close();
    // The trial file is removed again, so a run that fails later leaves no empty file and the next
    // click does not ask about overwriting it.
    test.remove();
  }
  // The settings are read again for every run: the practice may have edited them meanwhile.
  if (!nactiNastaveni()) {
    E_Soubor->setFocus();
    return;
  }
  Vytvor_HX_F_MAGMA02();
  if (HX_F_MAGMA02) {
    // Everything the run needs is set before VytvorExport, which returns only when the modal
    // window has closed. Its result is not needed here because the progress window reports success
    // and failure itself.
    HX_F_MAGMA02->Spojeni = Spojeni;
    HX_F_MAGMA02->TiskRozuctovani = TiskRozuctovani;
    HX_F_MAGMA02->VytvorExport(Nastaveni, m_nastaveni);
  }
  Uvolni_HX_F_MAGMA02();
  E_Mesic->setFocus();
}
