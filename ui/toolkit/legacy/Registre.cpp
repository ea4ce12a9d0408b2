/*
 * Reads and writes settings in two INI stores, one per scope. Calls that take a key and a name go
 * through Lire, which stops at the first scope holding the value, and through Ecrire or
 * EcrirePlacementSous, which write and sync the user's store. LireEntier and LireValeur instead
 * look in a single scope and leave their outcome in enErreur_ and texteErreur_. Nombre decides for
 * both ways of reading what counts as a number.
 */
#include "ui/toolkit/legacy/Registre.h"

#include <QCoreApplication>

#include "foundation/text/Format.h"

namespace vt {

namespace {

// Brings a key to the form QSettings uses for groups: "\Fenetres\Main\" becomes "Fenetres/Main". A
// key made only of separators becomes empty, which means the root.
QString Chemin(const std::string& cle) {
  QString c = QString::fromStdString(cle);
  c.replace('\\', '/');
  while (c.endsWith('/')) c.chop(1);
  while (c.startsWith('/')) c.remove(0, 1);
  return c;
}

QString Nom(const std::string& cle, const std::string& nom) {
  QString c = Chemin(cle);
  return c.isEmpty() ? QString::fromStdString(nom) : c + '/' + QString::fromStdString(nom);
}

// A stored value as a 32-bit number, when it is one.
std::optional<int32_t> Nombre(const QVariant& v) {
  // Bytes are joined low byte first: 34 12 in hexadecimal gives 0x1234, or 4660. Empty data gives
  // 0, and more than four bytes is no number.
  if (v.typeId() == QMetaType::QByteArray) {
    const QByteArray octets = v.toByteArray();
    if (octets.size() > 4) return std::nullopt;
    uint32_t n = 0;
    for (int i = 0; i < octets.size(); ++i) n |= uint32_t(uint8_t(octets[i])) << (8 * i);
    return int32_t(n);
  }
  bool ok = false;
  // An INI file gives numbers back as text, hence the parsing. Base 0 accepts prefixes: "0x10" is
  // 16 and "010" is octal 8.
  const qlonglong n = v.toString().trimmed().toLongLong(&ok, 0);
  // Signed and unsigned 32-bit spellings are both accepted, the upper half wrapping to negative:
  // 4294967295 gives -1, while 4294967296 is refused.
  if (!ok || n < INT32_MIN || n > qlonglong(UINT32_MAX)) return std::nullopt;
  return int32_t(uint32_t(n));
}

}  // namespace

TRegistre::TRegistre(const QString& organisation, const QString& application) {
  QString org = organisation, app = application;
  // Each name falls back separately, first to Qt's and then to a fixed one, so neither is left
  // empty when the stores are opened.
  if (org.isEmpty()) org = QCoreApplication::organizationName();
  if (org.isEmpty()) org = QStringLiteral("VELTARO");
  if (app.isEmpty()) app = QCoreApplication::applicationName();
  if (app.isEmpty()) app = QStringLiteral("VELTARO");
  utilisateur_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, org, app);
  // The machine's settings are opened only to be read: nothing is ever set
  // on this object, so nothing is ever written back.
  machine_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope, org, app);
  // Each scope answers for itself; the user-then-machine order is ours.
  utilisateur_->setFallbacksEnabled(false);
  // With fallbacks on, QSettings would also search the organisation-wide files and, from the
  // user's store, the system ones, so LireValeur could report a value its scope does not hold.
  machine_->setFallbacksEnabled(false);
}

TRegistre::~TRegistre() = default;

QSettings& TRegistre::Portee(TPorteeRegistre portee) {
  return portee == TPorteeRegistre::Machine ? *machine_ : *utilisateur_;
}

int32_t TRegistre::LireEntier(const std::string& nom, int32_t defaut) {
  int32_t valeur = defaut;
  // A failure leaves valeur alone, so the default comes back; EnErreur tells that case from a
  // stored number equal to the default.
  LireValeur(TPorteeRegistre::Machine, racine_, nom, valeur);
  return valeur;
}

void TRegistre::LireValeur(TPorteeRegistre portee, const std::string& chemin, const std::string& nom,
                           int32_t& valeur) {
  // Only the flag is cleared here: texteErreur_ keeps the text of an earlier failure and means
  // something only while EnErreur is true.
  enErreur_ = false;
  QSettings& s = Portee(portee);
  // Picks up what other processes have written to the file since the last read.
  s.sync();
  const QString groupe = Chemin(chemin);
  if (!groupe.isEmpty()) s.beginGroup(groupe);
  // QSettings has no test for a group, so a key exists when it holds a value or a subkey. The root
  // is taken as existing.
  const bool cleExiste = groupe.isEmpty() || !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
  const QString n = QString::fromStdString(nom);
  std::optional<QVariant> lu;
  if (cleExiste && s.contains(n)) lu = s.value(n);
  // The group stays open on the shared object until it is ended, so it is closed before any
  // return; otherwise later lookups would start below it.
  if (!groupe.isEmpty()) s.endGroup();
  if (!cleExiste) {
    texteErreur_ = Format("OpenKey failed for path \"%s\"", {chemin});
    enErreur_ = true;
    return;
  }
  std::optional<int32_t> nombre = lu ? Nombre(*lu) : std::nullopt;
  // A value that is present but is not a number is reported with the same text as an absent one.
  if (!nombre) {
    texteErreur_ = Format("Key \"%s\" not found in path \"%s\"", {nom, chemin});
    enErreur_ = true;
    return;
  }
  valeur = *nombre;
}

std::optional<QVariant> TRegistre::Lire(const std::string& cle, const std::string& nom) {
  const QString n = Nom(cle, nom);
  for (QSettings* s : {utilisateur_.get(), machine_.get()})
    if (s->contains(n)) return s->value(n);
  return std::nullopt;
}

bool TRegistre::Ecrire(const std::string& cle, const std::string& nom, const QVariant& valeur) {
  utilisateur_->setValue(Nom(cle, nom), valeur);
  // setValue changes only the copy in memory; the sync writes the file, and only then can status
  // tell whether that worked.
  utilisateur_->sync();
  return utilisateur_->status() == QSettings::NoError;
}

std::string TRegistre::LireChaine(const std::string& cle, const std::string& nom, const std::string& defaut) {
  std::optional<QVariant> v = Lire(cle, nom);
  return v ? v->toString().toStdString() : defaut;
}

int32_t TRegistre::LireNombre(const std::string& cle, const std::string& nom, int32_t defaut) {
  std::optional<QVariant> v = Lire(cle, nom);
  // A user's value that is not a number gives the default, without trying the machine's, because
  // Lire has already stopped at the user's.
  std::optional<int32_t> n = v ? Nombre(*v) : std::nullopt;
  return n ? *n : defaut;
}

bool TRegistre::EcrireChaine(const std::string& cle, const std::string& nom, const std::string& valeur) {
  return Ecrire(cle, nom, QString::fromStdString(valeur));
}

bool TRegistre::EcrireNombre(const std::string& cle, const std::string& nom, int32_t valeur) {
  return Ecrire(cle, nom, valeur);
}

std::optional<std::string> TRegistre::LireOctets(const std::string& cle, const std::string& nom) {
  std::optional<QVariant> v = Lire(cle, nom);
  if (!v || v->typeId() != QMetaType::QByteArray) return std::nullopt;
  return v->toByteArray().toStdString();
}

bool TRegistre::EcrireOctets(const std::string& cle, const std::string& nom, const std::string& octets) {
  // The explicit length keeps zero bytes inside the data.
  return Ecrire(cle, nom, QByteArray(octets.data(), qsizetype(octets.size())));
}

bool TRegistre::ValeurExiste(const std::string& cle, const std::string& nom) { return Lire(cle, nom).has_value(); }

bool TRegistre::CleExiste(const std::string& cle) {
  const QString groupe = Chemin(cle);
  for (QSettings* s : {utilisateur_.get(), machine_.get()}) {
    // The machine's store is consulted only when the user's has nothing under the key.
    s->sync();
    s->beginGroup(groupe);
    const bool existe = !s->childKeys().isEmpty() || !s->childGroups().isEmpty();
    s->endGroup();
    if (existe) return true;
  }
  return false;
}

std::string TRegistre::FichierUtilisateur() const { return utilisateur_->fileName().toStdString(); }

std::optional<TPlacementFenetre> TRegistre::LirePlacement(const std::string& fenetre) {
  return LirePlacementSous("Fenetres/" + fenetre, NomsPlacementFenetre);
}

bool TRegistre::EcrirePlacement(const std::string& fenetre, const TPlacementFenetre& p) {
  return EcrirePlacementSous("Fenetres/" + fenetre, NomsPlacementFenetre, p);
}

std::optional<TPlacementFenetre> TRegistre::LirePlacementSous(const std::string& cle, const TNomsPlacement& noms) {
  TPlacementFenetre p;
  int32_t* champs[] = {&p.gauche, &p.haut, &p.largeur, &p.hauteur};
  const char* nomsChamps[] = {noms.gauche, noms.haut, noms.largeur, noms.hauteur};
  // The two arrays are paired by index, so their order must match. One missing or non-numeric
  // bound rejects the whole placement.
  for (int i = 0; i < 4; ++i) {
    std::optional<QVariant> v = Lire(cle, nomsChamps[i]);
    std::optional<int32_t> n = v ? Nombre(*v) : std::nullopt;
    if (!n) return std::nullopt;
    *champs[i] = *n;
  }
  // A placement too small to show anything is not one.
  if (p.largeur <= 0 || p.hauteur <= 0) return std::nullopt;
  // Unlike the bounds, this value may be missing: the window then counts as not maximised.
  p.agrandie = LireNombre(cle, noms.agrandie, 0) != 0;
  return p;
}

bool TRegistre::EcrirePlacementSous(const std::string& cle, const TNomsPlacement& noms, const TPlacementFenetre& p) {
  utilisateur_->setValue(Nom(cle, noms.gauche), p.gauche);
  utilisateur_->setValue(Nom(cle, noms.haut), p.haut);
  utilisateur_->setValue(Nom(cle, noms.largeur), p.largeur);
  utilisateur_->setValue(Nom(cle, noms.hauteur), p.hauteur);
  utilisateur_->setValue(Nom(cle, noms.agrandie), p.agrandie ? 1 : 0);
  // One sync after the five values writes them together and gives a single result for all.
  utilisateur_->sync();
  return utilisateur_->status() == QSettings::NoError;
}

}  // namespace vt
