/*
 * Sorts the selected rows of a resource list ahead of their deletion and builds the texts that
 * explain a refusal. The sorting walks the links one at a time and makes each link's resource
 * current, because the protection and use tests take no argument and read the current one. The two
 * text functions work only from counts and codes, so they can be called after the sorting.
 */
#include "screens/resources/rules/SuppressionRessources.h"

#include "data/commun/GenresListes.h"
#include "data/commun/TableEntite.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"

namespace vt {

TBilanSuppressionRessources ClasserSelectionASupprimer(const std::vector<uint32_t>& liens, uint8_t genreListe) {
  TBilanSuppressionRessources bilan;
  TPositionXi positionLiens(XiRelationRessources);
  TPositionXi positionRessources(XiRessource);
  for (uint32_t lien : liens) {
    TypeRelationRessourcesXi relation{};
    // A link that cannot be read or has no resource to position on is counted nowhere, so the
    // totals may be lower than the selection.
    if (!TRelationRessources::Lire(lien, relation) || !PositionnerRessourceDeLaRelation(lien)) continue;
    // Protection is tested first: a resource both protected and used counts once, as protected.
    if (RessourceCouranteProtegee()) {
      ++bilan.protegees;
    } else if (genreListe == GenreListeGroupes) {
      // The group list makes no use test, so a used group still goes among the deletable rows.
      if (relation.genre1 != relation.genre2)
        bilan.composantes.push_back(lien);
      else
        bilan.supprimables.push_back(lien);
    } else if (RessourceCouranteUtilisee()) {
      ++bilan.utilisees;
    } else {
      bilan.supprimables.push_back(lien);
      if (XiRessource->genre == TypeGenreRessource::Salle && XiRessource->salle.nombreSalles > 1)
        bilan.retrierSalles = true;
    }
  }
  return bilan;
}

std::string TexteRessourcesRefusees(uint32_t protegees, uint32_t utilisees) {
  std::string texte;
  if (protegees > 0) {
    // The protected wording carries its own leading space, unlike the used one: 2 gives "... sur 2
    // ressources protégées."
    texte = Ressources_PasDeDroit.Texte() + " " + std::to_string(protegees) + " " +
            (protegees == 1 ? SupAffRessource.Texte() + SupAffRessourceProtegee.Texte()
                            : SupAffRessources.Texte() + SupAffRessourceProtegees.Texte());
    if (utilisees > 0) texte += "\r\n";
  }
  if (utilisees > 0)
    texte += std::to_string(utilisees) + " " +
             (utilisees == 1 ? SupAffRessource.Texte() + " " + SupAffRessourceUtilisee.Texte()
                             : SupAffRessources.Texte() + " " + SupAffRessourceUtilisees.Texte());
  return texte;
}

std::string TexteRefusNombreSalles(int32_t code, uint32_t sallesUtilisees) {
  // An empty text does not mean allowed, since code 6 gives one as well as code 0;
  // NombreSallesAdmis tells them apart.
  switch (code) {
    case 5:
      return SupAffRessourceSalleAppartientRegroupement.Texte();
    case 7:
      return SupAffRessourceIlyaDeja.Texte() + " " + std::to_string(sallesUtilisees) + " " +
             SupAffRessourceSallesUtiliseesDansRegroupement.Texte();
    case 8:
      return SupAffRessourceTransformationImpossibleEnSalleRaison.Texte() + "\r\n" +
             SupAffRessourceTransformationEnSalleImpossible.Texte();
    case 9:
      return SupAffRessourceTransformationDeGroupeEnSalleImpossible.Texte() + "\r\n" +
             SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite.Texte();
    case 10:
      return SupAffRessourceTransformationDeGroupeEnSalleImpossible.Texte() + "\r\n" +
             SupAffRessourceTransformationDeGroupeEnSalleImpossibleSuite2.Texte();
    default:
      return {};
  }
}

}  // namespace vt
