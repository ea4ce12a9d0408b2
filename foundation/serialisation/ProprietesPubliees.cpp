/*
 * Builds the list of descriptors for a class's published properties by walking its declarations in
 * order. Each declaration goes through the descriptor class, so a list can hold a subclass of
 * TProprietePubliee without knowing it. Gaps between declared indexes are filled with blank
 * descriptors.
 */
#include "foundation/serialisation/ProprietesPubliees.h"

#include "foundation/object/MetaInfo.h"

namespace vt {

TProprietePubliee* TClasseProprietePubliee::CreateDepuisPropriete(TClass proprietaire,
                                                                  const TDeclarationPropriete& p) const {
  // A class-typed property whose Classe() is null also falls back to the root class, so the
  // descriptor gets a non-null class here.
  TClass classe = p.genre == tkClass && p.Classe() ? p.Classe() : &TObject::ReferenceClasse();
  return Create(proprietaire, p.stocke, classe, p.genre, p.NomDuType(), p.nom ? p.nom : "");
}

TProprietePubliee::TProprietePubliee(TClass proprietaire, bool stocke, TClass classe, TypeGenreType type,
                                     const std::string& nomDuType, const std::string& libelle)
    : TObjetInterfacable(nullptr, false),
      proprietaire_(proprietaire),
      libelle_(libelle),
      nomDuType_(MajusculesAscii(nomDuType)),
      type_(type),
      classe_(classe),
      stocke_(stocke) {}

std::string TProprietePubliee::TracerProprietes(TCustomTraceur* traceur) {
  if (!traceActive_) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  std::string texte = t.Propriete("Libelle", libelle_);
  texte += t.Propriete("NomDuType", nomDuType_);
  texte += t.Propriete("Type", NomGenreType(type_));
  if (type_ == tkClass) texte += t.Propriete("Classe", classe_ ? classe_->NomClasse() : "NIL");
  return texte;
}

TListeProprietesPubliees::TListeProprietesPubliees(TClass objet, const TClasseProprietePubliee* classeDescripteur)
    : objet_(objet),
      classeDescripteur_(classeDescripteur ? classeDescripteur : &TProprietePubliee::ReferenceClasse()) {
  InitialiserAvecTaille(0, 100);
  // Makes the list the owner of the descriptors, which do not free themselves by reference count.
  LibererElements = true;
  if (!objet_) return;
  int32_t position = 0;
  for (const TDeclarationPropriete* propriete : objet_->Proprietes()) {
    // With declared indexes 0 and 3, blanks go in at 1 and 2 before the second property is added.
    // An index below position adds no blank, and its descriptor simply goes next.
    for (; position < propriete->index; ++position) AjouterVide();
    Ajouter(classeDescripteur_->CreateDepuisPropriete(objet_, *propriete));
    ++position;
  }
}

void TListeProprietesPubliees::AjouterVide() {
  Ajouter(classeDescripteur_->Create(objet_, false, &TObject::ReferenceClasse(), tkUnknown, "", ""));
}

}  // namespace vt
