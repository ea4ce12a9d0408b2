#pragma once
// Families: the planner's own classifications of subjects, teachers,
// diplomas, students, rooms, cursus and modules. A family says which kinds
// of element it may classify; its values are its sub-families, and an
// element is classified by its relations to sub-families. In the
// apprenticeship-centre mode the family "CFA" of subjects is the default
// one, which the centre's weekly follow-up counts hours by.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "services/contrats/TypesReference.h"

namespace vt {

using TypeChaineCourte15 = TypeChaineCourte<15>;
using TypeChaineCourte30 = TypeChaineCourte<30>;

inline const TChaineRessource SupFamille_SupConstMatieres1{"SupConstMatieres1", "Matières"};
inline const TChaineRessource SupFamille_SupConstEnseignants1{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource SupFamille_SupConstDiplomes2{"SupConstDiplomes2", "Diplômes"};
inline const TChaineRessource SupFamille_EcrOngletDonneeEleves{"EcrOngletDonneeEleves", "Étudiants"};
inline const TChaineRessource SupFamille_SupConstSalles1{"SupConstSalles1", "Salles"};
inline const TChaineRessource SupFamille_SupConstCursus1{"SupConstCursus1", "Cursus"};
inline const TChaineRessource SupFamille_SupConstModules{"SupConstModules", "Modules"};
inline const TChaineRessource SupFamille_SupConstVoulez_vous_supprimer3{"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"};
inline const TChaineRessource SupFamille_SupAffFamilleLaFamilleSelectionnee{"SupAffFamilleLaFamilleSelectionnee", "la famille sélectionnée ?"};
inline const TChaineRessource SupFamille_SupAffFamilleLesFamillesSelectionnees{"SupAffFamilleLesFamillesSelectionnees", "les familles sélectionnées ?"};
inline const TChaineRessource SupFamille_SupConstSuppression_impossible__4{"SupConstSuppression_impossible_:4", "Suppression impossible :"};
inline const TChaineRessource SupFamille_SupAffFamilleCetteFamilleEstUtilisee{"SupAffFamilleCetteFamilleEstUtilisee", "cette famille est utilisée."};
inline const TChaineRessource SupFamille_SupAffFamilleCesFamillesSontUtilisees{"SupAffFamilleCesFamillesSontUtilisees", "ces familles sont utilisées."};
inline const TChaineRessource SupFamille_SupAffFamilleUneFamilleSur{"SupAffFamilleUneFamilleSur", "Une famille sur"};
inline const TChaineRessource SupFamille_SupAffFamilleFamillesSur{"SupAffFamilleFamillesSur", "familles sur"};
inline const TChaineRessource SupFamille_SupConstEst_utilisee__4{"SupConstEst_utilisée_!4", "est utilisée !"};
inline const TChaineRessource SupFamille_SupConstSont_utilisees__4{"SupConstSont_utilisées_!4", "sont utilisées !"};
inline const TChaineRessource SupFamille_SupConstVoulez_vous_supprimer_les_autres__7{"SupConstVoulez-vous_supprimer_les_autres_?7", "Voulez-vous supprimer les autres ?"};
inline const TChaineRessource SupFamille_SupConstTraitement_en_cours____7{"SupConstTraitement_en_cours_...7", "Traitement en cours ..."};

#pragma pack(push, 1)
VT_ENREGISTREMENTS_XI(TypeFamille,
  TypeGenresFamilles Genres;
  TypeChaineCourte30 Nom;
)
// The three older layouts: the old kind byte, then the name (13 characters).
struct TypeFamilleAncienne {
  uint8_t Genre;
  TypeChaineCourte13 Nom;
};
#pragma pack(pop)
static_assert(sizeof(TypeFamilleStocke) == 36 && sizeof(TypeFamilleXi) == 40 && sizeof(TypeFamilleAncienne) == 15);

inline constexpr int32_t IndexFamilleNom = 3;
inline constexpr const char* NomFamilleCFA = "CFA";

VT_POIGNEE_TABLE(XiFamille, TypeFamilleXi, FamilleCourante)

class TNetFamille : public TNetXiVT {
  VT_TABLE_XI_COPIEE(TNetFamille, TypeFamilleStocke, TypeFamilleXi, 3)
  VT_TABLE_XI_LECTEURS
  VT_TABLE_XI_DEFAUTS(TypeFamilleXi)

 protected:
  // An older record: a new IDENT, the name made unique against the families
  // already read (so that the name index takes every one), the kind mapped.
  IPtr<IResultat> ConvertirAncien(const void* stocke, void* xi, TypeGenreFamilles (*genre)(uint8_t));
};

// Older layouts; each maps the old kind byte in its own way.
VT_CLASSE_LECTEUR_ANCIEN(TNetFamilleAvant4_0_2, TNetFamille, sizeof(TypeFamilleAncienne))
VT_CLASSE_LECTEUR_ANCIEN(TNetFamilleAvant4_0_6, TNetFamille, sizeof(TypeFamilleAncienne))
VT_CLASSE_LECTEUR_ANCIEN(TNetFamilleAvant7_0_0, TNetFamille, sizeof(TypeFamilleAncienne))

// The kind mappings of the older layouts (exposed for their tests).
TypeGenreFamilles GenreFamilleAvant4_0_2(uint8_t ancien);
TypeGenreFamilles GenreFamilleAvant4_0_6(uint8_t ancien);
TypeGenreFamilles GenreFamilleAvant7_0_0(uint8_t ancien);

void EnregistrerTableFamilles();

// The apprenticeship-centre mode of the current base.
bool ModeCFAActif();

void InitialiserFamille(TypeFamilleXi& famille);
VT_ROUTINES_POSITION(Famille)
std::string NomFamilleCourante();
std::string NomFamille(uint32_t numero);
TypeGenresFamilles GenresDeLaFamille(uint32_t numero);
bool ChercherFamilleParNomEtGenre(const TypeChaineCourte30& nom, TypeGenreFamilles genre);
uint32_t NumeroFamilleParNomEtGenre(const TypeChaineCourte30& nom, TypeGenreFamilles genre);
uint32_t NumeroFamilleDeNom(const TypeChaineCourte30& nom);
bool ExisteFamilleDuGenre(TypeGenreFamilles genre);
uint32_t NombreFamillesDuGenre(TypeGenreFamilles genre);
uint32_t CompterFamillesDuGenre(TypeGenreFamilles genre);
uint32_t FamillesDuGenre(TypeGenreFamilles genre, TArrayOfNumero* familles);
// Walks the families of the kind in name order, each current; true stops.
bool ParcourirFamillesDuGenre(TypeGenreFamilles genre, const TypeRoutineParcours& routine, void* donnees,
                              bool sauver);
void AllerAuRangFamilleDuGenre(uint32_t rang, TypeGenreFamilles genre);
bool PositionnerFamilleDuGenreAuRang(uint32_t rang, TypeGenreFamilles genre);
uint32_t NumeroFamilleDuGenreAuRang(uint32_t rang, TypeGenreFamilles genre);
uint32_t RangFamilleCouranteDansLeGenre(TypeGenreFamilles genre);
bool FamilleCouranteUtilisee();
bool FamilleUtilisee(uint32_t numero);
TypeGenreFamilles GenreFamilleDuGenreRessource(TypeGenreRessource genre);
std::string NomGenreFamille(TypeGenreFamilles genre);
std::string LibelleGenreFamille(TypeGenreFamilles genre);
std::string TexteGenresFamille(TypeGenresFamilles genres);
// The deletion from the families view: asks through the message box, never
// deletes a family in use; true when the user said Yes and every family
// handed on was deleted. A deletion refused in whole or in part is told to
// the user with the names of the families that stayed, which `echecs`, when
// given, receives.
bool SupprimerFamillesSelectionnees(const TCardinalDynArray& selection, TCardinalDynArray* echecs = nullptr);

// The families view's deletion of an array of families: the family
// service's array deletion unless another is installed (an empty function
// puts it back). Like the service's, it answers false on failure and
// leaves in the array the families that stayed.
using TSuppressionFamilles = std::function<bool(TArrayOfNumero* familles)>;
void InstallerSuppressionFamilles(TSuppressionFamilles suppression);

}  // namespace vt
