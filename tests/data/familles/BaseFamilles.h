#pragma once
// The product's base with the reference, resource, family and student
// tables, and small makers of families, sub-families and relations.

#include "base/parametres/EnregistrementParametres.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupRelationFamille.h"
#include "tests/data/familles/FamillesEssai.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {

class BaseFamilles : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerParametresBaseProduit();  // the configuration set (the apprenticeship-centre mode, links)
    EnregistrerTablesFamillesEtEleves();
  }
  void TearDown() override {
    InstallerSuppressionFamilles({});
    InstallerMiseAJourClassementMatiere({});
    BaseRessources::TearDown();
  }
  // The apprenticeship-centre mode, through the tables' port.
  void ModeCFA(bool actif) {
    TypePortsTables ports = PortsTables();
    ports.ActivationCFA = [actif] { return actif; };
    InstallerPortsTables(ports);
  }

  uint32_t Famille(const std::string& nom, TypeGenresFamilles genres) {
    return CreerFamilleDansTable(Table("FAMILLE"), nom, genres);
  }
  uint32_t SousFamille(uint32_t famille, const std::string& nom) {
    return CreerSousFamilleDansTable(Table("SOUSFAMILLE"), famille, nom);
  }
  uint32_t Relation(uint32_t sousFamille, uint32_t element, TypeGenreFamilles genre) {
    return CreerRelationFamilleDansTable(Table("RELATIONFAMILLE"), sousFamille, element, genre);
  }
  // Names of the sub-families of a family, in name order.
  static std::vector<std::string> NomsSousFamilles(uint32_t famille) {
    std::vector<std::string> noms;
    TPossede<TArrayOfNumero> liste(TArrayOfNumero::Create(false, false));
    SousFamillesDeLaFamille(famille, liste.get());
    TypeChaineCourte30 nom;
    for (int32_t i = 0; i < liste->GetNombreElements(); ++i) {
      NomSousFamille(liste->Element(i), nom);
      noms.push_back(nom.Texte());
    }
    return noms;
  }
};

}  // namespace vt::essai
