// The two process-wide option objects of the own controls: emphasis colour and Enter as Tab.
#pragma once

#include <QtCore/QString>

class TUzivatelParametry;

/// The colour options of the own controls.
class TVkBarvyNastaveni {
public:
  /// Colour changing on; when false the controls never touch their colour.
  bool menitBarvy = false;
  /// The emphasis colour as colour text (a name such as "clInfoBk" or a number); empty means clInfoBk.
  QString barvaZvyraznenehoObjektu;
};

/// The control-behaviour options of the own controls.
class TVkOvladaniNastaveni {
public:
  /// Enter moves the focus like Tab (the user's option).
  bool EnterAsTab = false;
};

/// The one instance of each, created by the main window before any login and freed at its end; null
/// while they do not exist, which switches both behaviours off. Controls read them at every use.
extern TVkBarvyNastaveni *VkBarvyNastaveni;
extern TVkOvladaniNastaveni *VkOvladaniNastaveni;

/// Copies the user's options into the two objects, where they exist: `EmphasisingObjects` and
/// `EmphasisingObjectsColor` into the colours, `EnterAsTab` into the behaviour. The login calls it after
/// reading the settings document, the options dialog after saving the options.
void PrevezmiVolbyOvladani(const TUzivatelParametry &volby);
