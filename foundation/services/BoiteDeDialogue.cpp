#include "foundation/services/BoiteDeDialogue.h"

#include <cstdio>
#include <mutex>

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

int32_t ReponseParDefaut(uint32_t boutons) { return (boutons & BD_OK) ? BD_ReponseOK : BD_ReponseOui; }

int32_t BoiteSurErreurStandard(const std::string& texte, const std::string& titre, bool, int32_t, int32_t,
                               int32_t, TObject*, uint32_t boutons, uint8_t) {
  if (titre.empty())
    std::fprintf(stderr, "%s\n", texte.c_str());
  else
    std::fprintf(stderr, "%s\n%s\n", titre.c_str(), texte.c_str());
  return ReponseParDefaut(boutons);
}

std::mutex verrou;
VT_INSTANCE_STATIQUE(BoiteInstallee, TBoiteDeDialogue)

}  // namespace

int32_t AfficherBoiteDeDialogue(bool afficher, const std::string& texte, const std::string& titre, bool option,
                                int32_t valeur1, int32_t valeur2, int32_t valeur3, TObject* controle,
                                uint32_t boutons, uint8_t genre) {
  if (!afficher) return ReponseParDefaut(boutons);
  TBoiteDeDialogue boite;
  {
    std::lock_guard garde(verrou);
    boite = BoiteInstallee();
  }
  if (!boite) return BoiteSurErreurStandard(texte, titre, option, valeur1, valeur2, valeur3, controle, boutons, genre);
  return boite(texte, titre, option, valeur1, valeur2, valeur3, controle, boutons, genre);
}

TBoiteDeDialogue InstallerBoiteDeDialogue(TBoiteDeDialogue boite) {
  std::lock_guard garde(verrou);
  std::swap(BoiteInstallee(), boite);
  return boite;
}

}  // namespace vt
