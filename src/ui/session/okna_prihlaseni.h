// The sign-in and password-change dialogs as the shell reaches them, without their window classes.
#pragma once

#include <QtCore/QString>

#include <memory>

struct TRec_CisUzi;

namespace hx::ui::sezeni {

class IOknaPrihlaseni {
public:
  virtual ~IOknaPrihlaseni() = default;
  /// Signs a user in by the data module's login type (the dialog for type 0).
  virtual bool Prihlaseni() = 0;
  /// Signs in with the given credentials without the dialog; when that fails, runs `Prihlaseni`.
  virtual bool AutomatickePrihlaseni(const QString &userName, const QString &password) = 0;
  /// The last sign-in was an administrator without a row in `Users`.
  virtual bool BezZaznamuUzivatele() const = 0;
  virtual void ZapisPrihlaseniBezZaznamu() const = 0;
  /// The password dialog for the user's row; true with the new password in `rec.Password`.
  virtual bool ZmenaHesla(TRec_CisUzi &rec) = 0;
};

/// Creates both dialogs, which stay until the returned object goes; the names of the last users are
/// kept under `klicRegistruZakladni`.
std::unique_ptr<IOknaPrihlaseni> VytvorOknaPrihlaseni(const QString &klicRegistruZakladni);

/// The dialogs that exist (created by `VytvorOknaPrihlaseni` or by a test); null without them.
IOknaPrihlaseni *oknaPrihlaseni();

} // namespace hx::ui::sezeni
