// The toolkit's own Czech texts: the buttons of message boxes, the file dialog, the context menus.
#include "ui/infra/preklady.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

namespace hx::ui {

bool NactiCeskePreklady() {
  static QTranslator *prelozeno = nullptr;
  if (prelozeno)
    return true;
  auto *t = new QTranslator(QCoreApplication::instance());
  // qt_cs pulls in the translations of every installed Qt module (qtbase_cs, qtmultimedia_cs, ...).
  if (!t->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qt"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  prelozeno = t;
  return true;
}

} // namespace hx::ui
