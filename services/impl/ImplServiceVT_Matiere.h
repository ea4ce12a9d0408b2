#pragma once
// TServiceMatiere: the subjects taught. Creating, changing and deleting each
// asks its own right (create, delete, modify subjects). The default subject
// is never changed nor deleted.
//
// A new subject is incompatible with itself, but the room-reservation and
// placeholder subjects, which stand for no teaching. A subject that a course
// or a room-reservation request uses is not deleted; otherwise it goes in one
// transaction with its incompatibilities, contributions, family memberships
// and resource links, and leaves its programmes without it.

#include "services/contrats/ServiceVT_Matiere.h"
#include "services/impl/ServicesVT.h"

namespace vt {

struct TypeMatiereXi;

// The subject setters that store one field each: method, value, field.
#define VT_CHAMPS_MATIERE(X, ...)                                  \
  X(ModifierCoeff, uint32_t, Coefficient, __VA_ARGS__)             \
  X(ModifierMaxHeuresJour, uint32_t, MaxHeuresJour, __VA_ARGS__)   \
  X(ModifierMaxHeuresHebdo, uint32_t, MaxHeuresHebdo, __VA_ARGS__) \
  X(ModifierPublication, bool, EstPublie, __VA_ARGS__)             \
  X(ModifierNonImprimable, bool, NonImprimable, __VA_ARGS__)

class TServiceMatiere : public TServicesVT, public IServiceMatiere {
  VT_SERVICE_VT(TServiceMatiere, IServiceMatiere)

  IPtr<IResultat> Creer(const std::string& ACode, const std::string& ALibelle, uint32_t& ANumeroCree) override;
  // Every field at once, without the identifier test.
  IPtr<IResultat> ModifierChampsImportation(uint32_t ANumeroMatiere, const std::string& ACode,
                                            const std::string& ALibelle, const std::string& ALibelleLong,
                                            uint32_t AMaxHeuresJour, uint32_t AMaxHeuresHebdo,
                                            const std::string& AIdentifiant) override;
  // These three leave the record untouched when the text, cut to its field, is the stored one.
  IPtr<IResultat> ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) override;
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) override;
  IPtr<IResultat> ModifierNomComplet(uint32_t ANumeroMatiere, const std::string& ANomComplet) override;
  // A non-empty identifier that any subject holds, this one too, is refused.
  IPtr<IResultat> ModifierIdentifiant(uint32_t ANumeroMatiere, const std::string& AIdentifiant) override;
  VT_CHAMPS_MATIERE(VT_DECLARER_CHAMP)
  IPtr<IResultat> ModifierMHJDuTableau(const TCardinalDynArray& ATableauMatieres, uint32_t AMaxHeuresJour,
                                       TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierMHHDuTableau(const TCardinalDynArray& ATableauMatieres, uint32_t AMaxHeuresHebdo,
                                       TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleur) override;
  IPtr<IResultat> ModifierCouleurTableau(const TCardinalDynArray& ATableauMatieres, TColor ACouleur,
                                         TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierPublicationTableau(const TCardinalDynArray& ATableauMatieres, bool AEstPublie,
                                             TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierProprio(uint32_t ANumeroMatiere, const std::string& AProprietaire) override;
  IPtr<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauMatieres, const std::string& ACodeUtilisateur,
                                         TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> EffacerIdentifiantTableau(const TCardinalDynArray& ATableauMatieres,
                                            TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroMatiere) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauMatieres, TypeOptionOperationTableau AOption) override;

 private:
  // Right, read refusing the default subject, change, write; the change
  // answers false to leave the record as it is.
  template <class F>
  IPtr<IResultat> Modifier(uint32_t numero, F&& changement);
  template <class F>
  IPtr<IResultat> ModifierTableau(const TCardinalDynArray& numeros, TypeOptionOperationTableau option, F&& operation);
};

// The subject, incompatibility and weighting services join the product base's services.
void EnregistrerServicesMatieres();

}  // namespace vt
