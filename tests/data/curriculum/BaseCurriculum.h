#pragma once
// The product's base with the resource tables and the curriculum tables
// registered, on disk in a folder of each test's own.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/parametres/EnregistrementParametres.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "data/modules/SupModule.h"
#include "data/programmes/EnregistrementCurriculum.h"
#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {

class BaseCurriculum : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerParametresBaseProduit();
    EnregistrerClasseTable("CURSUS", TNetCursus::ReferenceClasse(), &XiCursus);
    EnregistrerTablesCurriculum();
  }

  TNetFichierExterne* Fichiers() const { return TableFichiersExternes(base_.get()); }
  // Read again without saving first: what was never saved is lost.
  void RelireSansEnregistrer() {
    base_.reset();
    base_.reset(Nouveau<TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    IPtr<IResultat> erreurs = base_->Lire(Chemin("Base.vlt"), {}, nullptr);
    ASSERT_EQ(Messages(erreurs.get()), "");
  }
  static std::string LireFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }
  static void EcrireFichier(const std::string& chemin, const std::string& contenu) {
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    std::ofstream(chemin, std::ios::binary) << contenu;
  }
  std::string DossierDocuments() const { return Chemin("Base/DocumentsJoints"); }
  // Adds a file of kind 1; its record number.
  uint32_t Ajouter(const std::string& relatif, const std::string& contenu) {
    TMemoryStream flux(contenu);
    uint32_t n = 0;
    Fichiers()->AjouterFichier(relatif, GFE_DocumentJoint, n, flux);
    return n;
  }
  // The code of the external-file result the call raises: -1 for another
  // refusal, -2 when it raises nothing.
  template <class F>
  static int64_t CodeLeve(F&& appel) {
    try {
      appel();
    } catch (const std::exception& e) {
      return CodeFichierExterneDe(e);
    }
    return -2;
  }
};

}  // namespace vt::essai
