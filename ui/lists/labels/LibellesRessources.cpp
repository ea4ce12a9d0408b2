/*
 * Names resources in the current user's formats, lists the subjects linked to a resource and sums
 * up a list's selection in words. The naming functions look up the format of a category and place,
 * remove pieces where the view already shows them, and pass through one helper that tests
 * existence before the label is built. The subject list comes from an index walk, then a sort and
 * the removal of duplicates. The selection summary first resolves each item to its kind, then
 * counts by kind.
 */
#include "ui/lists/labels/LibellesRessources.h"

#include <algorithm>
#include <cstdio>

#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

using G = TypeGenreRessource;

namespace {

// The existence test makes every text built here empty for an unknown resource. `marque` becomes
// the `extra` of the label builder.
std::string Libelle(TypeCategorieRessource categorie, TypeFormatAffichage format, uint32_t ressource, bool marque) {
  if (!TRessource::Existe(ressource)) return {};
  return LibelleAffichage(format, categorie, ressource, marque);
}

// Works on a copy, so the user's stored format is untouched. Removing bit 1 from binary 1011
// leaves 1001; a piece that is absent changes nothing.
TypeFormatAffichage Sans(TypeFormatAffichage format, std::initializer_list<TypeParametreAffichage> pieces) {
  for (TypeParametreAffichage p : pieces) format &= ~(1u << p);
  return format;
}

std::string CompteEtNom(int64_t compte, const TChaineRessource& nom) {
  return std::to_string(compte) + " " + nom.Texte();
}

}  // namespace

// Teachers and rooms have no marked form, so `marque` goes only to diplomas, their parts and
// groupings.
std::string LibelleRessourceSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte) {
  if (!TRessource::Existe(ressource)) return {};
  switch (TRessource::Genre(ressource)) {
    case G::Professeur: return LibelleEnseignantSelonAffichage(ressource, contexte);
    case G::Classe:
    case G::TD:
    case G::Option: return LibelleDiplomeSelonAffichage(ressource, marque, contexte);
    case G::Groupe: return LibelleRegroupementSelonAffichage(ressource, marque, contexte);
    case G::Salle: return LibelleSalleSelonAffichage(ressource, contexte);
  }
  return {};
}

std::string LibelleDiplomeSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte) {
  return Libelle(CR_Diplomes, FormatAffichageUtilisateur(CR_Diplomes, contexte), ressource, marque);
}

// Clearing PAI_Diplome is enough to hide the diploma of a TD group or option, since its code and
// name are read only under that bit. If no partition is shown either, `marque` puts "<>" in front.
std::string LibelleTDOptionSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte) {
  return Libelle(CR_Diplomes, Sans(FormatAffichageUtilisateur(CR_Diplomes, contexte), {PAI_Diplome}), ressource,
                 marque);
}

// With both pieces gone nothing can precede the code or name, so a marked TD group or option that
// has any text opens with "<>".
std::string LibelleTDOptionSansPartitionSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte) {
  return Libelle(CR_Diplomes, Sans(FormatAffichageUtilisateur(CR_Diplomes, contexte), {PAI_Partition, PAI_Diplome}),
                 ressource, marque);
}

std::string LibelleEnseignantSelonAffichage(uint32_t ressource, TypeGenreAffichage contexte) {
  return Libelle(CR_Enseignants, FormatAffichageUtilisateur(CR_Enseignants, contexte), ressource, false);
}

std::string LibelleEnseignantSelonParametres(uint32_t ressource, TypeFormatAffichage format) {
  return Libelle(CR_Enseignants, format, ressource, false);
}

std::string LibelleRegroupementSelonAffichage(uint32_t ressource, bool marque, TypeGenreAffichage contexte) {
  return Libelle(CR_Regroupements, FormatAffichageUtilisateur(CR_Regroupements, contexte), ressource, marque);
}

std::string LibelleSalleSelonAffichage(uint32_t ressource, TypeGenreAffichage contexte) {
  return Libelle(CR_Salles, FormatAffichageUtilisateur(CR_Salles, contexte), ressource, false);
}

// Each subject is collected with its rank, because the relation index follows subject numbers and
// not labels. Without the relation or subject table, or for an unknown resource, the list is
// empty.
std::vector<uint32_t> MatieresDeLaRessource(uint32_t ressource) {
  if (!XiRelationRessourceMatiere || !XiMatiere || !TRessource::Existe(ressource)) return {};
  std::vector<std::pair<uint32_t, uint32_t>> matieres;  // rank in the label order, subject
  // Index 3: kind, resource, subject.
  TypeRelationRessourceMatiereXi cle{};
  // The subject stays at zero in the key, so that the walk begins ahead of the resource's first
  // subject.
  cle.Genre = TRessource::Genre(ressource);
  cle.Ressource = ressource;
  ParcourirIndex(XiRelationRessourceMatiere, IndexPersoRessource, &cle,
                 [&](const TypeRelationRessourceMatiereXi& l, uint32_t) {
                   // The index keeps a resource's relations together, so the first one of another
                   // kind or resource ends the walk.
                   if (l.Genre != cle.Genre || l.Ressource != ressource) return false;
                   // A relation without a subject is passed over, and the walk goes on.
                   if (l.Matiere) matieres.emplace_back(XiRangArticle(XiMatiere, l.Matiere, 3), l.Matiere);
                   return true;
                 });
  // Sorting on the rank first gives the label order and brings repeats side by side, which
  // std::unique needs. Pairs (5, 12), (2, 40), (5, 12) become (2, 40), (5, 12), and the result is
  // 40, 12.
  std::sort(matieres.begin(), matieres.end());
  matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
  std::vector<uint32_t> numeros;
  numeros.reserve(matieres.size());
  for (const auto& [rang, matiere] : matieres) numeros.push_back(matiere);
  return numeros;
}

std::string TexteMatieresRessource(uint32_t ressource) {
  std::string texte;
  for (uint32_t matiere : MatieresDeLaRessource(ressource)) {
    if (!texte.empty()) texte += ", ";
    texte += LibelleSelonAffichage(CR_Matieres, matiere, GA_Liste);
  }
  return texte;
}

// `numero` keeps the item as it stands in the list, even when `ressource` ends up different.
bool LireElementSelection(uint8_t genreListe, uint32_t element, uint32_t& numero, TypeGenreRessource& genre,
                          uint32_t& ressource) {
  numero = element;
  ressource = element;
  // The outputs are filled before the link is looked at, so they hold a value on every path. The
  // kind is asked only of a resource that exists; otherwise Professeur stands in.
  genre = TRessource::Existe(element) ? TRessource::Genre(element) : G::Professeur;
  // In these lists the item is a relation's number, and the resource shown is the second one of
  // the relation. If the relation cannot be read, the values above remain.
  if (genreListe == 4 || genreListe == 6) {
    TypeRelationRessourcesXi l{};
    if (XiRelationRessources && XiLireDans(XiRelationRessources, element, &l)) {
      ressource = l.ressource2;
      genre = l.genre2;
    }
  }
  return true;
}

std::string TexteNombreElementsSelection(uint8_t genreListe, const std::vector<uint32_t>& selection, int32_t nombre,
                                         bool diplomesSeulement) {
  // These lists hold one sort of item, so the caller's count is used directly and the selection is
  // not read.
  switch (genreListe) {
    case 2: return CompteEtNom(nombre, SupConstModules3);
    case 3: return CompteEtNom(nombre, SupConstEnseignants);
    case 5: return CompteEtNom(nombre, SupConstEtudiants);
    case 7: return CompteEtNom(nombre, SupConstSalles);
    case 9: return CompteEtNom(nombre, SupConstCursus);
    case 4:
    case 6: break;
    default: return "???";
  }
  int64_t groupes = 0, diplomes = 0, tds = 0, options = 0;
  // Bounded on both sides: a negative count reads nothing, and a count of 5 on a selection of 3
  // reads 3.
  const size_t lus = std::min(selection.size(), size_t(std::max(nombre, 0)));
  for (size_t i = 0; i < lus; ++i) {
    uint32_t numero = 0, ressource = 0;
    G genre = G::Professeur;
    LireElementSelection(genreListe, selection[i], numero, genre, ressource);
    // Each comparison adds 0 or 1. An item whose kind is none of these four adds to no total.
    groupes += genre == G::Groupe;
    diplomes += genre == G::Classe;
    tds += genre == G::TD;
    options += genre == G::Option;
  }
  if (genreListe == 6) {
    // The group list sets groupings against everything else: 2 groupings, 1 class and 1 TD group
    // give "2 regroupements, 2 composantes". A part that is zero is left out, but with both at
    // zero the first return still answers "0 composantes".
    const int64_t composantes = diplomes + tds + options;
    const TChaineRessource& nomGroupe = groupes == 1 ? SupConstRegroupement : SupConstRegroupements;
    const TChaineRessource& nomComposante = composantes == 1 ? SupConstComposante2 : SupConstComposantes2;
    if (groupes == 0) return CompteEtNom(composantes, nomComposante);
    if (composantes == 0) return CompteEtNom(groupes, nomGroupe);
    return CompteEtNom(groupes, nomGroupe) + ", " + CompteEtNom(composantes, nomComposante);
  }
  std::string texte;
  if (diplomes > 0) texte = CompteEtNom(diplomes, diplomes == 1 ? SupConstDiplome1 : SupConstDiplomes1);
  // Gives an empty text when the selection holds no diploma, whatever TD groups or options it has.
  if (diplomesSeulement) return texte;
  // The comma depends on the text so far, so 2 TD groups without a diploma give "2 TD" with
  // nothing in front. With nothing counted the summary is empty.
  if (tds > 0) texte += (texte.empty() ? "" : ", ") + CompteEtNom(tds, SupConstTd2);
  if (options > 0) texte += (texte.empty() ? "" : ", ") + CompteEtNom(options, options == 1 ? SupConstOption2 : SupConstOptions2);
  return texte;
}

}  // namespace vt
