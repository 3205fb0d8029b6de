// The designer's changes of a template without its window: a free group name, finding an object by its text,
// replacing text in the objects' content and moving objects to the front or the back of their bands.
#pragma once

#include "print/sablona.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <optional>

namespace hx::tisk {

/// An object's place: page, band and object.
struct TMistoObjektu {
  int strana = 0, pas = 0, objekt = 0;
};

/// "Skupina<n>" with an n above every group name of the template that has the form.
QString NovaSkupina(const TSablona &t);

/// The first object in the order of pages, bands and objects (after `po` where given) whose content or name holds
/// the text in any case.
std::optional<TMistoObjektu> NajdiObjekt(const TSablona &t, const QString &text, std::optional<TMistoObjektu> po);

/// How many objects other than pictures hold the text in their content (in any case).
int PocetNahrazeni(const TSablona &t, const QString &co);
/// The text replaced by `cim` in the content of every object but pictures, in any case.
void NahradText(TSablona &t, const QString &co, const QString &cim);

/// In each band of the page the selected objects (band, object) go last (`dopredu`) or first, in the order they
/// stood.
void PresunVybrane(TStranka &stranka, const QList<QPair<int, int>> &vybrane, bool dopredu);

} // namespace hx::tisk
