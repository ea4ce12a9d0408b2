#include "foundation/services/BoiteDeDialogue.h"

#include <cstdio>
#include <utility>

#include "foundation/object/CrochetsPartages.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

// The answer of a box not shown: the planner chose not to be asked.
int32_t ReponseParDefaut(uint32_t boutons) { return (boutons & BD_OK) ? BD_ReponseOK : BD_ReponseOui; }

// The button Enter presses when no one is there to choose: a question whose
// Yes loses data is refused (Cancel, else No), as the program's own box does.
int32_t ReponseDuBoutonParDefaut(uint32_t boutons) {
  if (boutons & BD_DefautRefus) {
    if (boutons & BD_Annuler) return BD_ReponseAnnuler;
    if (boutons & BD_Non) return BD_ReponseNon;
  }
  return ReponseParDefaut(boutons);
}

int32_t BoiteSurErreurStandard(const std::string& texte, const std::string& titre, bool, int32_t, int32_t,
                               int32_t, TObject*, uint32_t boutons, uint8_t) {
  if (titre.empty())
    std::fprintf(stderr, "%s\n", texte.c_str());
  else
    std::fprintf(stderr, "%s\n%s\n", titre.c_str(), texte.c_str());
  return ReponseDuBoutonParDefaut(boutons);
}

VT_INSTANCE_STATIQUE(BoiteInstallee, TCrochetsPartages<TBoiteDeDialogue>)

}  // namespace

int32_t AfficherBoiteDeDialogue(bool afficher, const std::string& texte, const std::string& titre, bool option,
                                int32_t valeur1, int32_t valeur2, int32_t valeur3, TObject* controle,
                                uint32_t boutons, uint8_t genre) {
  if (!afficher) return ReponseParDefaut(boutons);
  const TBoiteDeDialogue boite = BoiteInstallee().Lire();
  if (!boite) return BoiteSurErreurStandard(texte, titre, option, valeur1, valeur2, valeur3, controle, boutons, genre);
  return boite(texte, titre, option, valeur1, valeur2, valeur3, controle, boutons, genre);
}

TBoiteDeDialogue InstallerBoiteDeDialogue(TBoiteDeDialogue boite) {
  return BoiteInstallee().Installer(std::move(boite));
}

}  // namespace vt
