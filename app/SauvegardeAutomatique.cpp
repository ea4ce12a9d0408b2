#include "app/SauvegardeAutomatique.h"

#include <QDir>
#include <QFileInfo>

#include "app/TacheMinutee.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "domain/ParametresTaches.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "screens/settings/establishment/PagesGenerales.h"
#include "screens/settings/rules/ReglesEtablissement.h"

namespace vt {

namespace {

VT_TEXTE(SupArchivageEtSauvegardeRepertoireDeSauvegarde, "Le dossier de sauvegarde")
VT_TEXTE(SupArchivageEtSauvegardeNAPuEtreCree, "n'a pas pu être créé.")

TTacheMinutee& Tache() {
  static TTacheMinutee t(ProgrammerSauvegardeAutomatique);
  return t;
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
  const std::string copie = CheminSauvegardeAutomatique(base->NomFichier(), dossier);
  if (CopierFichierDisque(base->NomFichier(), copie)) return true;
  // The planner counts on this copy: one that could not be made is told,
  // not left for him to find missing the day he needs it.
  AfficherBoiteDeDialogue(true, Format(NetFichier_RS_CopieImpossible_SS.Texte(), {base->NomFichier(), copie}),
                          SupConstPreferenceSauvegarde.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  return false;
}

void ProgrammerSauvegardeAutomatique() {
  if (!Tache().Arreter()) return;
  TNetBase* base = BaseCourante();
  TParametresParametresTaches* t = ParametresTachesDe(base);
  if (!t || !t->SauvegardeAutomatique().Active) return;
  const TDateTime intervalle =
      IntervalleSauvegarde(t->SauvegardeAutomatique().Frequence, OptionsDebug().SauvegardeEnMinutes);
  TDateTime maintenant = Maintenant();
  if (t->SauvegardeAutomatique().DateProchaine <= maintenant) {
    SauvegardeAutomatique();
    maintenant = Maintenant();
    // The next date is the timer's own reckoning, not the planner's work: it
    // goes with the next save, and leaves a session with nothing changed
    // as it was ("Quitter" right after opening a base whose copy was due
    // asks nothing; the copy is made again at the next opening).
    const bool modifiee = base->EstModifie();
    t->ModifierDateProchaineSauvegardeAutomatique(maintenant + intervalle);
    if (!modifiee) base->MarquerEnregistre();
  }
  Tache().Armer(t->SauvegardeAutomatique().DateProchaine - maintenant, 7);
}

void InstallerSauvegardeAutomatique() {
  InstallerProgrammationSauvegarde(ProgrammerSauvegardeAutomatique);
  // A base opened with the backup on is copied when its time has passed
  // while it was closed, and its timer runs from then on; a closed base
  // leaves no timer that would copy the next one too early.
  Tache().SuivreBases();
}

bool SauvegardeAutomatiqueProgrammee() { return Tache().Programmee(); }

}  // namespace vt
