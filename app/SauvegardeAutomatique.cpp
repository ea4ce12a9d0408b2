#include "app/SauvegardeAutomatique.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "base/product/SupNetBase.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "domain/ParametresTaches.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/settings/establishment/PagesGenerales.h"
#include "screens/settings/rules/ReglesEtablissement.h"

namespace vt {

namespace {

VT_TEXTE(SupArchivageEtSauvegardeRepertoireDeSauvegarde, "Le dossier de sauvegarde")
VT_TEXTE(SupArchivageEtSauvegardeNAPuEtreCree, "n'a pas pu être créé.")

// Owned by the application, so that it goes with it.
QTimer& Minuterie() {
  static QPointer<QTimer> m;
  if (!m) {
    m = new QTimer(QCoreApplication::instance());
    m->setSingleShot(true);
    QObject::connect(m, &QTimer::timeout, [] { ProgrammerSauvegardeAutomatique(); });
  }
  return *m;
}

}  // namespace

std::string CheminSauvegardeAutomatique(const std::string& fichierBase, const std::string& dossier) {
  const QFileInfo f(QString::fromStdString(fichierBase));
  const QString suffixe = f.suffix().isEmpty() ? QString() : "." + f.suffix();
  return QDir(QString::fromStdString(dossier)).filePath(f.completeBaseName() + "_SAUV" + suffixe).toStdString();
}

bool SauvegardeAutomatique() {
  TNetBase* base = BaseCourante();
  const TParametresParametresTaches* t = ParametresTachesDe(base);
  if (!base || !t || base->NomFichier().empty()) return false;
  std::string dossier = t->SauvegardeAutomatique().Repertoire;
  if (dossier.empty()) dossier = QFileInfo(QString::fromStdString(base->NomFichier())).absolutePath().toStdString();
  if (!QDir().mkpath(QString::fromStdString(dossier))) {
    AfficherBoiteDeDialogue(true,
                            SupArchivageEtSauvegardeRepertoireDeSauvegarde.Texte() + " " + dossier + " " +
                                SupArchivageEtSauvegardeNAPuEtreCree.Texte(),
                            "", false, 5, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  }
  return CopierFichierDisque(base->NomFichier(), CheminSauvegardeAutomatique(base->NomFichier(), dossier));
}

void ProgrammerSauvegardeAutomatique() {
  if (!QCoreApplication::instance()) return;
  Minuterie().stop();
  TParametresParametresTaches* t = ParametresTachesDe(BaseCourante());
  if (!t || !t->SauvegardeAutomatique().Active) return;
  const TDateTime intervalle =
      IntervalleSauvegarde(t->SauvegardeAutomatique().Frequence, OptionsDebug().SauvegardeEnMinutes);
  TDateTime maintenant = Maintenant();
  if (t->SauvegardeAutomatique().DateProchaine <= maintenant) {
    SauvegardeAutomatique();
    maintenant = Maintenant();
    t->ModifierDateProchaineSauvegardeAutomatique(maintenant + intervalle);
  }
  const double ms = (t->SauvegardeAutomatique().DateProchaine - maintenant) * 86400000.0;
  Minuterie().start(int(std::clamp(std::ceil(ms), 1000.0, 86400000.0 * 7)));
}

void InstallerSauvegardeAutomatique() {
  InstallerProgrammationSauvegarde(ProgrammerSauvegardeAutomatique);
  static bool abonne = false;
  if (abonne) return;
  abonne = true;
  // A base opened with the backup on is copied when its time has passed
  // while it was closed, and its timer runs from then on; a closed base
  // leaves no timer that would copy the next one too early.
  AbonnerEtapeBase(TypeEtapeBase::ApresOuvertureMonoposte, [](TSupNetBase&) { ProgrammerSauvegardeAutomatique(); });
  AbonnerEtapeBase(TypeEtapeBase::AvantViderMonoposte, [](TSupNetBase&) {
    if (QCoreApplication::instance()) Minuterie().stop();
  });
}

bool SauvegardeAutomatiqueProgrammee() { return QCoreApplication::instance() && Minuterie().isActive(); }

}  // namespace vt
