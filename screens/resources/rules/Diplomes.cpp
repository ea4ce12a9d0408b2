/*
 * Reads and changes the state that tells whether a diploma's components are unfolded, and counts
 * diplomas, TD groups and options for the list's label. That state has no record of its own: it is
 * the deplie mark stored on each composition link. LiensComposantesDiplome gathers the links, the
 * first one is read as the state of the whole diploma, and MarquerLiens writes the same mark on
 * all of them.
 */
#include "screens/resources/rules/Diplomes.h"

#include "base/parametres/ParametresConfiguration.h"
#include "data/relations/ParcoursCours.h"
#include "database/bases/NetBaseApplication.h"
#include "services/contrats/Accesseurs.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

}  // namespace

const TParametresConfiguration* ConfigurationBaseCourante() {
  return ParametresConfigurationDe(NetBaseApplication(ContexteParDefaut));
}

TCardinalDynArray LiensComposantesDiplome(uint32_t diplome) {
  TCardinalDynArray liens;
  if (!XiRelationRessources || diplome == 0) return liens;
  TypeRelationRessourcesXi cle{};
  cle.genre1 = G::Classe;
  cle.ressource1 = diplome;
  cle.genre2 = G::Professeur;
  ParcourirIndex(XiRelationRessources, IRR_Ressource1Ressource2, &cle,
                 [&](const TypeRelationRessourcesXi& l, uint32_t n) {
                   // The walk ends at the first link of another diploma, which relies on the index
                   // keeping one diploma's links together. Links to other kinds are passed over
                   // without ending it.
                   if (l.genre1 != G::Classe || l.ressource1 != diplome) return false;
                   if (l.genre2 == G::TD || l.genre2 == G::Option) liens.push_back(n);
                   return true;
                 });
  return liens;
}

bool ComposantesDiplomeAffichees(uint32_t diplome) {
  const TCardinalDynArray liens = LiensComposantesDiplome(diplome);
  if (liens.empty()) return false;
  // Reading a link moves the table's shared cursor; this object puts it back on return.
  TPositionXi position(XiRelationRessources);
  return XiLire(XiRelationRessources, liens.front()) && XiRelationRessources->deplie != 0;
}

namespace {

void MarquerLiens(const TCardinalDynArray& liens, uint8_t marque) {
  TPositionXi position(XiRelationRessources);
  for (uint32_t n : liens) {
    // A link that already has the mark is not written again, and one that can't be read is left
    // out.
    if (!XiLire(XiRelationRessources, n) || XiRelationRessources->deplie == marque) continue;
    XiRelationRessources->deplie = marque;
    XiModifier(XiRelationRessources);
  }
}

}  // namespace

bool BasculerComposantesDiplome(uint32_t diplome) {
  const TCardinalDynArray liens = LiensComposantesDiplome(diplome);
  if (liens.empty()) return false;
  // The state is read once, before any link is written. Marks that differ are evened out: 1, 0, 1
  // reads as shown, so all three become 0.
  MarquerLiens(liens, ComposantesDiplomeAffichees(diplome) ? 0 : 1);
  return true;
}

TCardinalDynArray DiplomesDeLaBase() {
  TCardinalDynArray diplomes;
  if (!XiRessource) return diplomes;
  TPositionXi position(XiRessource);
  ParcourirRessourcesDuGenre(G::Classe, [&] {
    diplomes.push_back(XiArticleCourant(XiRessource));
    return false;
  });
  return diplomes;
}

void DefinirComposantesDiplomes(bool affichees) {
  for (uint32_t d : DiplomesDeLaBase()) MarquerLiens(LiensComposantesDiplome(d), affichees ? 1 : 0);
}

TCompteursDiplomes CompterDiplomes() {
  TCompteursDiplomes c;
  for (int32_t i = 0; i < 2; ++i) {
    // Index 0 is counted with mode 2 (shown) and index 1 with mode 1 (that may be shown). Both
    // texts below write index 0 first.
    const int32_t mode = 2 - i;
    c.diplomes[i] = NombreRessourcesDuGenre(G::Classe, mode);
    c.td[i] = NombreRessourcesDuGenre(G::TD, mode);
    c.options[i] = NombreRessourcesDuGenre(G::Option, mode);
  }
  return c;
}

std::string TexteCompteursDiplomes(const TCompteursDiplomes& c) {
  // Counts of 12 shown out of 40 read "12 / 40" here, and "12/40" in the longer text below.
  const auto paire = [](const uint32_t (&v)[2]) { return std::to_string(v[0]) + " / " + std::to_string(v[1]); };
  return paire(c.diplomes) + " - " + paire(c.td) + " - " + paire(c.options);
}

std::string IndicationCompteursDiplomes(const TCompteursDiplomes& c) {
  const auto paire = [](const uint32_t (&v)[2]) { return std::to_string(v[0]) + "/" + std::to_string(v[1]); };
  return Diplomes_Diplomes.Texte() + " : " + paire(c.diplomes) + " - " + Diplomes_TD.Texte() + " : " + paire(c.td) +
         " - " + Diplomes_Options.Texte() + " : " + paire(c.options);
}

}  // namespace vt
