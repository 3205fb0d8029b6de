// The register of the open picture windows with the sequential-scanning option, and the scanner
// connection shared by all picture windows.
#include "ui/multimedia/HX_U_Images.h"

#include "ui/multimedia/HX_U_IMG01.h"
#include "core/common/HX_U_FCE_Cisla.h"
#include "ui/multimedia/multimedia.h"
#include "ui/multimedia/skener.h"

#include <QtCore/QCoreApplication>

// Keeps one list entry per registered picture window, holding a guarded pointer, the raw window
// address and a picture id. Lookups scan that list from the front and return an index, which stays
// valid only until the list changes. The first register and the first scanner connection created
// publish themselves in the global pointers, and the same object clears its pointer when
// destroyed.
THX_O_Images *HX_O_Images = nullptr;
THX_O_Twain *HX_O_Twain = nullptr;

namespace {

const QString kOkno = QStringLiteral("HX_F_IMG01");
const QString kParametr = QStringLiteral("TwainSekvencniSnimkovani");

} // namespace

THX_O_Images::THX_O_Images(QObject *Owner) : QObject(Owner) {
  setObjectName(QStringLiteral("HX_O_Images"));
  if (!HX_O_Images)
    HX_O_Images = this;
  // Not stored: off; stored but unreadable: on.
  if (const std::optional<QString> ulozeno = hx::ui::nactiParametrOkna(kOkno, kParametr))
    TwainSekvencniSnimkovani = PrevedTextNaLogickou(*ulozeno).value_or(true);
}

THX_O_Images::~THX_O_Images() {
  // The option is written only here, so a change made by toggling reaches the settings when the
  // register is destroyed.
  hx::ui::ulozParametrOkna(kOkno, kParametr, TwainSekvencniSnimkovani ? QStringLiteral("-1") : QStringLiteral("0"));
  if (HX_O_Images == this)
    HX_O_Images = nullptr;
}

THX_O_Images *ImageRegistr() {
  // The constructor sets HX_O_Images itself, so the result of new is not needed; the application
  // object owns the register.
  if (!HX_O_Images)
    new THX_O_Images(QCoreApplication::instance());
  return HX_O_Images;
}

void THX_O_Images::PridejImageForm(THX_F_IMG01 *pointHX_F_IMG01, const QUuid &imageId) {
  // The guarded pointer turns null when the window is destroyed, while the raw address stays and
  // still identifies the entry. The address is only compared, not dereferenced.
  ImageForms.append(Polozka{pointHX_F_IMG01, pointHX_F_IMG01, imageId});
}

bool THX_O_Images::OdeberImageForm(THX_F_IMG01 *pointHX_F_IMG01) {
  const qint32 i = NajdiImageFormHandle(pointHX_F_IMG01);
  if (i < 0)
    return false;
  ImageForms.removeAt(i);
  return true;
}

THX_F_IMG01 *THX_O_Images::PodejImageForm(qint32 imageFormIndex) const {
  if (imageFormIndex < 0 || imageFormIndex >= ImageForms.size())
    return nullptr;
  return ImageForms.at(imageFormIndex).okno;
}

qint32 THX_O_Images::NajdiImageFormHandle(TImageFormHandle ImageFormHandle) const {
  for (qsizetype i = 0; i < ImageForms.size(); ++i)
    if (ImageForms.at(i).handle == ImageFormHandle)
      return qint32(i);
  return -1;
}

// With several entries for one picture the lowest index wins; a null id matches an entry that has
// a null id.
qint32 THX_O_Images::NajdiImageFormImageId(const QUuid &ImageId) const {
  for (qsizetype i = 0; i < ImageForms.size(); ++i)
    if (ImageForms.at(i).imageId == ImageId)
      return qint32(i);
  return -1;
}

bool THX_O_Images::SetImageId(TImageFormHandle ImageFormHandle, const QUuid &ImageId) {
  const qint32 i = NajdiImageFormHandle(ImageFormHandle);
  if (i < 0)
    return false;
  ImageForms[i].imageId = ImageId;
  return true;
}

void THX_O_Images::ZmenaTwainSekvencniSnimkovani() {
  TwainSekvencniSnimkovani = !TwainSekvencniSnimkovani;
  for (const Polozka &p : std::as_const(ImageForms))
    if (p.okno)
      p.okno->NastavVolbuTwainSekvencniSnimkovani();
}

void THX_O_Images::ZobrazFormulare() {
  // Iterates over a copy, so a window that changes the register while being shown does not disturb
  // the loop.
  const QList<Polozka> okna = ImageForms;
  for (const Polozka &p : okna)
    if (p.okno)
      p.okno->Zobraz();
}

void THX_O_Images::UzavriFormulare() {
  while (!ImageForms.isEmpty()) {
    // Each round must shrink the list: with three windows, a count still at 3 after closing ends
    // the loop instead of asking the same window forever.
    const qsizetype pred = ImageForms.size();
    THX_F_IMG01 *posledni = ImageForms.last().okno;
    if (!posledni) {
      ImageForms.removeLast();
      continue;
    }
    // The window's close handler takes it out of the register; a refusal leaves it in and stops.
    if (!posledni->Zavri() || ImageForms.size() >= pred)
      return;
  }
}

THX_O_Twain::THX_O_Twain(QObject *Owner) : QObject(Owner), Twain(hx::ui::SpravceSkeneru::vytvor()) {
  setObjectName(QStringLiteral("HX_O_Twain"));
  if (!HX_O_Twain)
    HX_O_Twain = this;
}

THX_O_Twain::~THX_O_Twain() {
  // Released explicitly while HX_O_Twain is still set; left to the member's own destruction, it
  // would go only after the pointer was cleared.
  Twain.reset();
  if (HX_O_Twain == this)
    HX_O_Twain = nullptr;
}
